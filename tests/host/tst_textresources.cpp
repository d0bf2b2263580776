#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

// Every text id that the plug-in, the simulated module and the screen configuration use must
// have a text in both languages, with the same placeholders, or the panel shows the bare id.
class TstTextResources : public QObject
{
    Q_OBJECT

private:
    static QSet<QString> idsInSources(const QStringList &dirs)
    {
        QSet<QString> ids;
        static const QRegularExpression re(QStringLiteral("\"(RK27X_[A-Z0-9_]+)\""));
        for (const QString &dir : dirs) {
            QDirIterator it(QStringLiteral(KV_SOURCE_DIR "/") + dir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                if (!f.open(QIODevice::ReadOnly))
                    continue;
                auto m = re.globalMatch(QString::fromUtf8(f.readAll()));
                while (m.hasNext())
                    ids.insert(m.next().captured(1));
            }
        }
        return ids;
    }

    static void softkeyIds(const QJsonValue &v, QSet<QString> &rIds)
    {
        if (v.isArray()) {
            for (const QJsonValue &e : v.toArray())
                softkeyIds(e, rIds);
        } else if (v.isObject()) {
            const QJsonObject o = v.toObject();
            if (o.contains(QStringLiteral("function")) && !o.value(QStringLiteral("text")).toString().trimmed().isEmpty())
                rIds.insert(o.value(QStringLiteral("text")).toString());
            for (const QJsonValue &e : o)
                softkeyIds(e, rIds);
        }
    }

    static QStringList placeholders(const QString &text)
    {
        static const QRegularExpression re(QStringLiteral("%[1-9]"));
        QStringList found;
        auto m = re.globalMatch(text);
        while (m.hasNext())
            found.append(m.next().captured(0));
        found.sort();
        return found;
    }

private slots:
    void everyTextIdHasBothLanguages_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QStringList>("ids");

        QSet<QString> plugin = idsInSources({QStringLiteral("kvsudbsirk27xforms"), QStringLiteral("platform/kvsudbsirk27xlogic")});
        QVERIFY(plugin.contains(QStringLiteral("RK27X_CONFIG_TITLE")));
        QSet<QString> softkeys;
        QFile cfg(QStringLiteral(KV_SOURCE_DIR "/config/kvsudbsirk27xscreens.json"));
        QVERIFY(cfg.open(QIODevice::ReadOnly));
        softkeyIds(QJsonDocument::fromJson(cfg.readAll()).object(), softkeys);
        QSet<QString> host;
        for (const QString &id : qAsConst(softkeys))
            (id.startsWith(QLatin1String("KVGFW_")) ? host : plugin).insert(id);
        host += QSet<QString>{QStringLiteral("KVGFW_SELECT_MODULE"), QStringLiteral("KVGFW_SELECT_ENTRY"),
                              QStringLiteral("KVGFW_MD_NOT_IN_MODULE"), QStringLiteral("KVGFW_MD_NOT_IN_MODULE_TITLE"),
                              QStringLiteral("KVGFW_MD_NOT_IN_MODULE_TEXT"), QStringLiteral("KVGFW_FUNCTION_UNKNOWN"),
                              QStringLiteral("KVGFW_LEFT_TEXT"), QStringLiteral("KVGFW_LEFT_NOWHERE")};
        QStringList p = plugin.values();
        QStringList h = host.values();
        p.sort();
        h.sort();
        QTest::newRow("texts of the plug-in, the simulated module and the page softkeys")
            << QStringLiteral("kvsudbsirk27xforms") << QStringLiteral("KvSuDbSIRk27x") << p;
        QTest::newRow("texts of the panel program") << QStringLiteral("kvgfwhost") << QStringLiteral("KvGfwHost") << h;
    }

    void everyTextIdHasBothLanguages()
    {
        QFETCH(QString, file);
        QFETCH(QString, context);
        QFETCH(QStringList, ids);
        QTranslator eng;
        QTranslator deu;
        QVERIFY(eng.load(QStringLiteral(KV_BUILD_DIR "/lang/%1_eng.qm").arg(file)));
        QVERIFY(deu.load(QStringLiteral(KV_BUILD_DIR "/lang/%1_deu.qm").arg(file)));
        const QByteArray ctx = context.toLatin1();
        QStringList missing;
        QStringList badPlaceholders;
        for (const QString &id : ids) {
            const QByteArray src = id.toLatin1();
            const QString e = eng.translate(ctx.constData(), src.constData());
            const QString d = deu.translate(ctx.constData(), src.constData());
            if (e.isEmpty() || d.isEmpty())
                missing.append(id);
            else if (placeholders(e) != placeholders(d))
                badPlaceholders.append(id);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no text for: ") + missing.join(QStringLiteral(", "))));
        QVERIFY2(badPlaceholders.isEmpty(),
                 qPrintable(QStringLiteral("placeholders differ: ") + badPlaceholders.join(QStringLiteral(", "))));
    }
    void pageCaptionsBeginWithTheModuleType_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("caption");
        QTest::newRow("configuration, English") << "eng" << "RK27X_CONFIG_TITLE" << "Rk27x: configuration";
        QTest::newRow("configuration, German") << "deu" << "RK27X_CONFIG_TITLE" << "Rk27x: Konfiguration";
        QTest::newRow("inputs, English") << "eng" << "RK27X_INPUTS_TITLE" << "Rk27x: fail-safe inputs";
        QTest::newRow("inputs, German") << "deu" << "RK27X_INPUTS_TITLE" << "Rk27x: fehlersichere Eingänge";
        QTest::newRow("outputs, English") << "eng" << "RK27X_OUTPUTS_TITLE" << "Rk27x: fail-safe outputs";
        QTest::newRow("outputs, German") << "deu" << "RK27X_OUTPUTS_TITLE" << "Rk27x: fehlersichere Ausgänge";
        QTest::newRow("drive group, English") << "eng" << "RK27X_DRVGRP_TITLE" << "Rk27x: drive group %1";
        QTest::newRow("drive group, German") << "deu" << "RK27X_DRVGRP_TITLE" << "Rk27x: Antriebsgruppe %1";
        QTest::newRow("parameter list, English") << "eng" << "RK27X_PARAM_TITLE" << "Rk27x: parameters";
        QTest::newRow("parameter list, German") << "deu" << "RK27X_PARAM_TITLE" << "Rk27x: Parameter";
    }

    void pageCaptionsBeginWithTheModuleType()
    {
        QFETCH(QString, language);
        QFETCH(QString, id);
        QFETCH(QString, caption);
        QTranslator tr;
        QVERIFY(tr.load(QStringLiteral(KV_BUILD_DIR "/lang/kvsudbsirk27xforms_%1.qm").arg(language)));
        QCOMPARE(tr.translate("KvSuDbSIRk27x", id.toLatin1().constData()), caption);
    }

    // The letters "SI" of the class names are no word of the operator's, and nothing gives
    // them an expansion: no text, list entry or machine-data name may show either.
    void noOperatorTextShowsTheLettersOfTheClassNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pattern");
        const QString ts = QStringLiteral("<translation>([^<]*)</translation>");
        const QString md = QStringLiteral("\"name(?:_deu)?\": \"([^\"]*)\"");
        QTest::newRow("plug-in texts, English") << "config/kvsudbsirk27xforms_eng.ts" << ts;
        QTest::newRow("plug-in texts, German") << "config/kvsudbsirk27xforms_deu.ts" << ts;
        QTest::newRow("panel texts, English") << "config/kvgfwhost_eng.ts" << ts;
        QTest::newRow("panel texts, German") << "config/kvgfwhost_deu.ts" << ts;
        QTest::newRow("machine-data names") << "config/kvmachinedata.json" << md;
    }

    void noOperatorTextShowsTheLettersOfTheClassNames()
    {
        QFETCH(QString, file);
        QFETCH(QString, pattern);
        QFile f(QStringLiteral(KV_SOURCE_DIR "/") + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(f.readAll());
        static const QRegularExpression forbidden(QStringLiteral("\\bSI\\b|\\bsafety\\s+integrated\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        QStringList found;
        int nTexts = 0;
        auto m = QRegularExpression(pattern).globalMatch(content);
        while (m.hasNext()) {
            const QString text = m.next().captured(1);
            ++nTexts;
            if (forbidden.match(text).hasMatch())
                found.append(text);
        }
        QVERIFY2(nTexts > 0, "no texts found: the pattern does not fit the file");
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }
};

QTEST_GUILESS_MAIN(TstTextResources)
#include "tst_textresources.moc"
