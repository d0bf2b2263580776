/*
 * Checks that the texts shown to the operator exist, agree between English and German and keep to
 * the agreed wording, all without opening a window. The ids come from scanning sources, from the
 * softkeys of the screens and from a list kept by hand, and are looked up in the translation files
 * of the build directory. The wording rules work on the text files themselves, the machine-data
 * names and the module's entries. Apart from the page captions, the tests gather their faults in
 * lists and report them together at the end. They share no state, so their order does not matter.
 */
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include "tsfile.h"
#include <QXmlStreamReader>

#include <kvsudbsirk27xsimtexts.h>

// Every text id that the plug-in, the simulated module and the screen configuration use must
// have a text in both languages, with the same placeholders, or the panel shows the bare id.
class TstTextResources : public QObject
{
    Q_OBJECT

private:
    // Reads the .cpp and .h files below the given directories, subdirectories included, and picks
    // the ids out of the raw text without regard to syntax. An id in a comment counts too if it
    // stands in quotes. The set keeps an id used in several places just once.
    static QSet<QString> idsInSources(const QStringList &dirs)
    {
        QSet<QString> ids;
        // Both quotes belong to the pattern, so the id must be the whole literal; the capture
        // leaves them out. At least one character must follow the prefix, so a bare "RK27X_" used
        // to build an id is not taken for one.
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

    // Returns the markers sorted, because word order may differ between languages: "%2 of %1" and
    // "%1: %2" both give %1, %2. Repeats are kept, so a text that uses %1 twice does not match one
    // that uses it once.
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
        // An id known to be in use proves that the scan reached the sources. With a wrong
        // directory the set would be almost empty and the test would pass for lack of ids.
        QVERIFY(plugin.contains(QStringLiteral("RK27X_CONFIG_TITLE")));
        const QSet<QString> softkeys = softkeyTextIdsOfScreens();
        QVERIFY(!softkeys.isEmpty());
        QSet<QString> host;
        // The prefix decides which translation file must hold a softkey's text: KVGFW_ ids belong
        // to the panel program, the others to the plug-in. The conditional yields a reference to
        // the chosen set, so the insert changes that set itself.
        for (const QString &id : qAsConst(softkeys))
            (id.startsWith(QLatin1String("KVGFW_")) ? host : plugin).insert(id);
        // The scan above finds only RK27X_ ids, so the panel program's ids are written out here. A
        // new one must be added by hand to be checked, unless a screen's softkey already brings it
        // in.
        host += QSet<QString>{QStringLiteral("KVGFW_SELECT_MODULE"), QStringLiteral("KVGFW_SELECT_ENTRY"),
                              QStringLiteral("KVGFW_MD_NOT_IN_MODULE"), QStringLiteral("KVGFW_MD_NOT_IN_MODULE_TITLE"),
                              QStringLiteral("KVGFW_MD_NOT_IN_MODULE_TEXT"), QStringLiteral("KVGFW_FUNCTION_UNKNOWN"),
                              QStringLiteral("KVGFW_LEFT_TEXT"), QStringLiteral("KVGFW_LEFT_NOWHERE")};
        // The texts of the host's BICO and bit editors.
        for (const char *id : {"KVGFW_BICO_TITLE", "KVGFW_BICO_CURRENT", "KVGFW_BICO_NUMBER", "KVGFW_BICO_SOURCE",
                               "KVGFW_BICO_CURRENT_ENTRY", "KVGFW_BICO_SRC_0", "KVGFW_BICO_SRC_1",
                               "KVGFW_BICO_SRC_722", "KVGFW_BICO_SRC_723", "KVGFW_BICO_SRC_1500",
                               "KVGFW_BICO_SRC_1501", "KVGFW_BICO_SRC_3000", "KVGFW_BIT_EDITOR", "KVGFW_BIT",
                               "KVGFW_EDITOR_CLOSE", "KVGFW_SK_OK", "KVGFW_SK_CANCEL"})
            host.insert(QString::fromLatin1(id));
        // A set has no fixed order; sorting makes the list of missing ids read the same on each
        // run.
        QStringList p = plugin.values();
        QStringList h = host.values();
        p.sort();
        h.sort();
        // The second column is the translation context. It must be the one stored in the file,
        // because the lookup goes by context and id together.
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
        // These are the compiled files of the build directory, so they must be built before the
        // test runs, and a changed text shows here only after a rebuild.
        QVERIFY(eng.load(QStringLiteral(KV_BUILD_DIR "/lang/%1_eng.qm").arg(file)));
        QVERIFY(deu.load(QStringLiteral(KV_BUILD_DIR "/lang/%1_deu.qm").arg(file)));
        const QByteArray ctx = context.toLatin1();
        QStringList missing;
        QStringList badPlaceholders;
        for (const QString &id : ids) {
            const QByteArray src = id.toLatin1();
            // The id itself is the source text of the translation. translate() gives an empty
            // result when the context and id have no entry, and that is how a missing text is
            // recognised.
            const QString e = eng.translate(ctx.constData(), src.constData());
            const QString d = deu.translate(ctx.constData(), src.constData());
            // Placeholders are compared only when both texts exist; otherwise a missing text would
            // be reported a second time as a placeholder fault.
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
        // Qt Test turns these literals into QString as UTF-8, so this source file must stay saved
        // in UTF-8 for the umlauts to compare equal.
        QTest::newRow("inputs, German") << "deu" << "RK27X_INPUTS_TITLE" << "Rk27x: fehlersichere Eingänge";
        QTest::newRow("outputs, English") << "eng" << "RK27X_OUTPUTS_TITLE" << "Rk27x: fail-safe outputs";
        QTest::newRow("outputs, German") << "deu" << "RK27X_OUTPUTS_TITLE" << "Rk27x: fehlersichere Ausgänge";
        // The caption is compared as stored, before any arg() call, so the %1 for the group stays
        // in the expected text.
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

    // The letters "SI" of the class names are no word of the operator's: no text, list entry
    // or machine-data name may show them (nor words spelling them out, which no text needs).
    void noOperatorTextShowsTheLettersOfTheClassNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pattern");
        // Matches translation elements without attributes whose text holds no further element. The
        // capture is the bare text between the tags.
        const QString ts = QStringLiteral("<translation>([^<]*)</translation>");
        // Covers the keys "name" and "name_deu" alike. The optional part is a group that does not
        // capture, so the text is capture 1 here just as in the pattern above.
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
        // The word boundaries restrict this to the two letters standing alone, in either case: "SI
        // module" and "si-Modul" are found, "simulation" and "Sicherheit" are not. Digits and
        // underscores count as part of a word, so "SI_1" is not found either.
        static const QRegularExpression forbidden(QStringLiteral("\\bSI\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        QStringList found;
        int nTexts = 0;
        auto m = QRegularExpression(pattern).globalMatch(content);
        while (m.hasNext()) {
            // soft hyphens only mark where a long word may break
            const QString text = m.next().captured(1).remove(QChar(0x00AD));
            ++nTexts;
            if (forbidden.match(text).hasMatch())
                found.append(text);
        }
        // A pattern that no longer suits the layout of its file would match nothing, and an empty
        // list of faults would then look like success.
        QVERIFY2(nTexts > 0, "no texts found: the pattern does not fit the file");
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

private slots:
    // One concept, one term, in each language: every text of every text file, the module's
    // messages and the machine-data names use it and no other word for the same thing.
    void oneTermPerConcept_data()
    {
        // Each row names one language, the term to use and the words it replaces. The term must
        // turn up somewhere and the others nowhere.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("others");  // a pattern of the words not to use
        // The alternatives are word stems matched anywhere in a text and in either case, so
        // "dynamis" catches "dynamisation" as well as "Dynamisierung".
        QTest::newRow("eng: test stop") << "eng" << "test stop" << "dynamis|forced";
        QTest::newRow("deu: Testhalt") << "deu" << "Testhalt" << "dynamis|zwangs|erzwung";
        QTest::newRow("eng: read-back delay") << "eng" << "delay" << "latenc";
        // The term is shorter than the row name so that it is found both on its own and inside
        // compounds such as "Rückleseverzögerung".
        QTest::newRow("deu: Rückleseverzögerung") << "deu" << "verzögerung" << "latenz|rücklesezeit";
    }
    void oneTermPerConcept()
    {
        QFETCH(QString, lang);
        QFETCH(QString, term);
        QFETCH(QString, others);
        QMap<QString, QString> texts;
        for (const QString &file : {QStringLiteral("kvsudbsirk27xforms"), QStringLiteral("kvgfwhost")}) {
            const QMap<QString, QString> one = textsOfTsFile(QStringLiteral("%1_%2.ts").arg(file, lang));
            QVERIFY2(!one.isEmpty(), qPrintable(file));
            // The key starts with the source of the text. The same id in a text file and in the
            // module thus stays two entries, for example "kvgfwhost:X" and "module:X", and a fault
            // report says where the wrong word stands.
            for (auto it = one.cbegin(); it != one.cend(); ++it)
                texts.insert(file + QLatin1Char(':') + it.key(), it.value());
        }
        // The module's entries carry both languages side by side as UTF-8, so the row's language
        // only picks the field.
        for (const auto &entry : KvSuDbSIRk27xSimText::kEntries)
            texts.insert(QStringLiteral("module:") + QLatin1String(entry.id),
                         QString::fromUtf8(lang == QLatin1String("deu") ? entry.deu : entry.eng));
        QFile md(QStringLiteral(KV_SOURCE_DIR "/config/kvmachinedata.json"));
        QVERIFY(md.open(QIODevice::ReadOnly));
        for (const QJsonValue &v : QJsonDocument::fromJson(md.readAll()).object().value(QStringLiteral("parameters")).toArray()) {
            const QJsonObject o = v.toObject();
            // Machine data have a number instead of a text id, so the number makes the key; German
            // names stand under a key of their own.
            texts.insert(QStringLiteral("machine data %1").arg(o.value(QStringLiteral("number")).toInt()),
                         o.value(lang == QLatin1String("deu") ? QStringLiteral("name_deu") : QStringLiteral("name")).toString());
        }
        const QRegularExpression wrong(others, QRegularExpression::CaseInsensitiveOption);
        QStringList found;
        bool bTermUsed = false;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            if (wrong.match(it.value()).hasMatch())
                found << it.key() + QStringLiteral(" \"") + it.value() + QLatin1Char('"');
            // One use in any of the texts is enough. This shows that the term is really in use;
            // otherwise a row with an outdated term would still pass as long as its other words
            // are absent.
            bTermUsed = bTermUsed || it.value().contains(term, Qt::CaseInsensitive);
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
        QVERIFY2(bTermUsed, qPrintable(term));
    }

    // The module's messages are the texts of the text files, word for word.
    void moduleTextsAreThoseOfTheTextFiles()
    {
        const QMap<QString, QString> eng = textsOfTsFile(QStringLiteral("kvsudbsirk27xforms_eng.ts"));
        const QMap<QString, QString> deu = textsOfTsFile(QStringLiteral("kvsudbsirk27xforms_deu.ts"));
        QStringList differ;
        for (const auto &entry : KvSuDbSIRk27xSimText::kEntries) {
            const QString id = QLatin1String(entry.id);
            // value() is empty for an id the file does not have, so a module message without an
            // entry there counts as different too. The comparison runs from the module to the
            // files only: they may hold further texts that the module does not use.
            if (eng.value(id) != QString::fromUtf8(entry.eng) || deu.value(id) != QString::fromUtf8(entry.deu))
                differ << id;
        }
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QStringLiteral(", "))));
    }
};

// Translators, files and patterns need no window system, so the core application object is enough
// and the test runs without a display.
QTEST_GUILESS_MAIN(TstTextResources)
#include "tst_textresources.moc"
