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
                              QStringLiteral("KVGFW_MODULE_ENTRY"), QStringLiteral("KVGFW_FUNCTION_UNKNOWN"),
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
};

QTEST_GUILESS_MAIN(TstTextResources)
#include "tst_textresources.moc"
