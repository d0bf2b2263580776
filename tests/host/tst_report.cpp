// The commissioning record (--report and the checksum screen's Report softkey) and the
// comparison of module files (--compare), driven through the panel program as an operator or a
// service script would, the record read back with pdftotext.
#include "kvsudbsirk27xlogic.h"
#include "kvsudbsirk27xsimdata.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "hostrun.h"
#include "outputtargets.h"
#include "kvtestshard.h"

using namespace KvSuDbSIRk27xSim;

namespace {

using Run = HostRun;

// What a module file holds besides the shipped settings.
enum class Sums {
    // The state without open points: targets match actuals and both sides are equal. The three
    // others each break one or both of these conditions, and report_openPoints_data() lists which.
    Confirmed,        // slave = master, targets = actuals
    MasterEdited,     // master changed after the confirm
    CopiedUnconfirmed,// master changed and copied to the slave, not confirmed
    ConfirmedApart    // each side's targets are its own actuals, but the sides differ
};

// An edit on every page of module 1 (the master side, which the pages show) and a module text
// that looks like markup.
void editEveryPage(ModuleData &m)
{
    // Only the master is touched. The slave keeps the settings it got from freshModules(), so
    // until a caller copies the master over, the two sides differ. Indexes count from 0 while the
    // record counts drive groups from 1: drvGroups[3] is drive group 4.
    SafetyData &d = m.master;
    // The time is held in hundredths of a millisecond. The value also sets how long two contacts
    // may disagree in the scripts further down, where "clock 200" has to exceed it.
    d.nDisTime = 12345;                 // 123.45 ms
    d.nSafetyAlarm = 1;
    d.nRetractLogic = 2;
    d.drvObj[3] = 40;
    d.drvGrp[5] = 3;
    d.fdiMode[4] = 3;
    d.fdiTest[4] = true;
    // Output 2, fourth row, shown as "F-DO 2 (X533) 4". The 2 appears as entry 3 of list value 160
    // and the 5 as entry 5 of list value 162, as the "outputs" row of compare_data() expects.
    d.outRows[2][3] = {2, 5};
    d.testMode[1] = 2;
    d.testState[2] = true;
    d.drvGroups[2].fdi[9] = 8;          // F-DI 7 for SLP select of drive group 3
    d.drvGroups[3].sig[6] = true;
    // A rich text view would swallow the tags, an unescaped "&" could be lost, and a later arg()
    // call would replace the "%1". The tests look for this text unchanged.
    m.qsHeader = QStringLiteral("<b>Rk27x & Co</b> %1");
}

// Builds the bytes of a module file in which only the first module has the state asked for; the
// second stays as freshModules() made it. The count has to be at least 1, since modules[0] is
// taken without a check.
QByteArray moduleFile(Sums sums, int count = 2)
{
    QVector<ModuleData> modules = freshModules();
    modules.resize(count);
    ModuleData &m = modules[0];
    // Where the master is copied, the copy comes before confirm(): targets taken earlier would
    // belong to the old slave and no longer match its actual checksums.
    switch (sums) {
    case Sums::Confirmed:
        editEveryPage(m);
        m.slave = m.master;
        m.confirm();
        break;
    // The targets and the slave both stay on the old settings, so the edited master disagrees with
    // both. That gives two open points at once.
    case Sums::MasterEdited:
        editEveryPage(m);
        break;
    case Sums::CopiedUnconfirmed:
        editEveryPage(m);
        m.slave = m.master;
        break;
    // The four targets are computed here one by one, each from the bytes of its own side and part.
    // Targets and actuals therefore agree although master and slave do not, which isolates the
    // open point about differing sides.
    case Sums::ConfirmedApart:
        editEveryPage(m);
        m.targets.ulMasterFkt = crc32Of(m.master.functionBytes());
        m.targets.ulMasterHw = crc32Of(m.master.hardwareBytes());
        m.targets.ulSlaveFkt = crc32Of(m.slave.functionBytes());
        m.targets.ulSlaveHw = crc32Of(m.slave.hardwareBytes());
        break;
    }
    return toFileBytes(modules);
}

// Flattens a widget tree depth first, a parent before its children. It appends to rOut without
// clearing it. A node without "children" yields an empty array, which ends the recursion there.
void walk(const QJsonObject &node, QList<QJsonObject> &rOut)
{
    rOut.append(node);
    for (const QJsonValue &child : node.value(QStringLiteral("children")).toArray())
        walk(child.toObject(), rOut);
}

// pdftotext writes the ligatures of the PDF's font as single characters.
QString plain(QString text)
{
    // Without this a search for "differ" would miss the word wherever the font joined its two f
    // into the single character U+FB00.
    text.replace(QChar(0xfb00), QLatin1String("ff")).replace(QChar(0xfb01), QLatin1String("fi"));
    text.replace(QChar(0xfb02), QLatin1String("fl"));
    // A page break starts a line.
    text.replace(QLatin1Char('\f'), QLatin1Char('\n'));
    // With page breaks turned into line breaks, a heading that opens a page is still found by
    // searches such as "\nChecksums\n", which need a line break in front.
    return text;
}

// The tests address these by index, so the order is fixed: 0 targets, 1 sides, 2 unsaved changes,
// 3 setup mode, 4 input contacts, 5 read-back. Entry 2 is only the start of its sentence, as the
// changes follow it. Entry 4 contains the discrepancy time set by editEveryPage() and has to
// change along with it.
const QStringList kOpenPoints = {QStringLiteral("Target and actual checksum differ"),
                                 QStringLiteral("The checksums of master and slave differ."),
                                 QStringLiteral("Unsaved changes: "), QStringLiteral("Setup mode is still on."),
                                 QStringLiteral("F-DI 1: contacts X521.4 and X521.5 disagree for longer than 123.45 ms: "
                                                "check the wiring."),
                                 QStringLiteral("F-DO 0: read-back input DI 20 (X523.1) does not follow the output "
                                                "(X523.2, X523.3): check the wiring of the read-back input.")};

} // namespace

// The tests share one pattern: write module files into the temporary directory, start the panel
// program as a process of its own, then judge its exit code, its messages, the files it left and
// the text of the PDF. What the panel showed comes back as JSON dumps that a script asked for.
// Rows of one test reuse file names, so results of an earlier row are removed before a run where
// they could be mistaken for new ones.
class TstReport : public QObject
{
    Q_OBJECT

private:
    // Holds nearly all files of the tests and is deleted with the test object. Its validity is
    // checked once in initTestCase().
    QTemporaryDir m_tmp;
    // KV_SOURCE_DIR has to be a string literal, since it is joined with the rest of the path at
    // compile time.
    const QString m_config = QStringLiteral(KV_SOURCE_DIR "/config/kvsudbsirk27xscreens.json");

    QString path(const QString &name) const { return m_tmp.filePath(name); }

    QString writeFile(const QString &name, const QByteArray &content) const
    {
        return writeTestFile(path(name), content);
    }

    // Starts from the caller's environment, so programs such as pdftotext are still found through
    // PATH, and overrides a few variables on top. With an empty reportDir the variable for the
    // records' folder is left as inherited.
    Run run(const QString &program, const QStringList &args, const QString &reportDir = QString()) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform of Qt draws without a display, so the tests also run where no
        // window system exists.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // This path and the default module file below both lie in the temporary directory, which
        // keeps the runs away from the files of the user's own session.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_tmp.path());
        env.insert(QStringLiteral("KVSUDBSIRK27X_MODULE_FILE"), path(QStringLiteral("default-modules.json")));
        if (!reportDir.isEmpty())
            env.insert(QStringLiteral("KVGFWHOST_REPORT_DIR"), reportDir);
        return runProgram(program, args, env);
    }

    Run host(const QStringList &args, const QString &reportDir = QString()) const
    {
        return run(QStringLiteral(KVGFWHOST_EXE), args, reportDir);
    }

    // The option -layout keeps the columns of the tables apart by blanks, which valuesUnder()
    // relies on, and "-" sends the text to standard output. A failed conversion is only warned
    // about here; the caller's search for its expected text then fails, with the reason in the
    // log.
    QString pdfText(const QString &file) const
    {
        const Run r = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        if (r.exitCode != 0)
            qWarning("pdftotext %s: %s", qPrintable(file), qPrintable(r.err));
        return plain(r.out);
    }

    // Runs a scenario on a module file; the dumps it writes are read back by name.
    QJsonObject dump(const QString &name) const
    {
        // Only reads a dump that an earlier run has written. A missing file or one that is no JSON
        // object gives an empty object, and chained value() calls on it give empty strings, so the
        // caller's comparison fails rather than the test crashing.
        QFile f(path(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    // A page title in English, as the plug-in's text file has it.
    static QString pageTitle(const char *id)
    {
        // The id comes without its prefix: "INPUTS_TITLE" looks up RK27X_INPUTS_TITLE. An unknown
        // id or unreadable file gives an empty text. Placeholders stay in the result, so callers
        // of "DRVGRP_TITLE" fill in the group number with arg().
        QFile f(QStringLiteral(KV_SOURCE_DIR "/config/kvsudbsirk27xforms_eng.ts"));
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        const QRegularExpression re(QStringLiteral("<source>RK27X_%1</source>\\s*<translation>([^<]*)</translation>")
                                        .arg(QLatin1String(id)));
        return re.match(QString::fromUtf8(f.readAll())).captured(1);
    }

    // Entry @p index of the list value @p n of the simulated module, in English.
    static QString listText(int n, int index)
    {
        // Asks the module logic within the test's own process, so the expected words come from the
        // same lists the module offers and are not typed into the tests. An index past the end
        // gives a text such as "(no entry 7 in value 60)", which then shows up in the failure
        // message.
        KvSuDbSIRk27xLogic logic;
        logic.Init(QStringLiteral("eng"));
        QVariant v;
        logic.GetValue(static_cast<enValTypeEnum>(n), v, false);
        return v.toStringList().value(index, QStringLiteral("(no entry %1 in value %2)").arg(index).arg(n));
    }

    // @Ln:i@: entry i of the module's list value n; @T:ID@: the page text RK27X_ID.
    static QString expand(QString text)
    {
        // Each replacement shifts the positions behind it, so the search starts again from the
        // beginning until no placeholder is left. This ends only because the inserted texts
        // contain no such placeholder themselves. "@L37:1@" becomes entry 1 of list value 37.
        static const QRegularExpression reList(QStringLiteral("@L(\\d+):(\\d+)@"));
        for (QRegularExpressionMatch m = reList.match(text); m.hasMatch(); m = reList.match(text))
            text.replace(m.capturedStart(), m.capturedLength(), listText(m.captured(1).toInt(), m.captured(2).toInt()));
        static const QRegularExpression reText(QStringLiteral("@T:([A-Z0-9_]+)@"));
        for (QRegularExpressionMatch m = reText.match(text); m.hasMatch(); m = reText.match(text))
            text.replace(m.capturedStart(), m.capturedLength(), pageTitle(qPrintable(m.captured(1))));
        return text;
    }

    // Returns those entries of kOpenPoints that the record contains, in the order of that list and
    // not of the record. Expected lists have to be written in the same order to compare equal.
    static QStringList openPointsIn(const QString &text)
    {
        // The open points stand between their heading and the overview.
        const int from = text.indexOf(QLatin1String("Open points"));
        const int to = text.indexOf(QLatin1String("Terminal overview"));
        // If one of the headings is missing or they stand in the wrong order, the part is empty
        // and no point is found.
        const QString part = from >= 0 && to > from ? text.mid(from, to - from) : QString();
        QStringList found;
        // simplified() turns line breaks and column gaps into single blanks, so a point wrapped
        // over several lines still matches its one-line text.
        for (const QString &point : kOpenPoints)
            if (part.simplified().contains(point))
                found << point;
        return found;
    }

    // The value column of the settings table under the heading @p caption: the last cell of each
    // line (cells are separated by two or more blanks).
    static QStringList valuesUnder(const QString &text, const QString &caption, const QStringList &headings)
    {
        // Reads line by line and remembers whether the wanted section is open. A line equal to the
        // caption opens it, and a line equal to another heading closes it. A heading missing from
        // the list would let the values of the next section run into this one.
        QStringList values;
        const QStringList lines = text.split(QLatin1Char('\n'));
        bool inside = false;
        for (const QString &line : lines) {
            const QString t = line.trimmed();
            // The whole trimmed line has to equal a heading, so a caption that merely occurs
            // within a sentence does not switch sections.
            if (headings.contains(t)) {
                inside = t == caption;
                continue;
            }
            if (!inside || t.isEmpty())
                continue;
            const QStringList cells = t.split(QRegularExpression(QStringLiteral("\\s{2,}")));
            // "Discrepancy time    123.45 ms" splits into two cells and gives "123.45 ms". Lines
            // with a single cell, such as the rest of a wrapped name, carry no value and are
            // dropped.
            if (cells.size() >= 2)
                values << cells.last();
        }
        return values;
    }

private slots:
    // Qt Test runs this before the other test functions and skips them if it fails, so a missing
    // tool gives one clear message in place of many failures. The tools pdfinfo and pdffonts used
    // further down come with the same package.
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is missing: run scripts/install-deps");
    }

    // Every value each page shows, on all its widgets and for every drive group, is in the record
    // under that page's caption; every checksum of the checksum page is in the record.
    void report_holdsWhatThePagesShow()
    {
        // One module file serves two runs: the first writes the record, the second walks through
        // the pages and dumps them. Both therefore describe the same settings, and each value seen
        // on a page can be looked up in the record.
        const QString modules = writeFile(QStringLiteral("pages.json"), moduleFile(Sums::Confirmed));
        const QString pdf = path(QStringLiteral("pages.pdf"));
        Run r = host({QStringLiteral("--config"), m_config, QStringLiteral("--module-file"), modules,
                      QStringLiteral("--report"), pdf});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
        const QString text = pdfText(pdf);

        // These names are also the file names in the script below, and their position ties each
        // page to its entry in captions. A page added here needs its dump in the script too.
        const QStringList dumps = {QStringLiteral("conf"), QStringLiteral("inputs"), QStringLiteral("outputs"),
                                   QStringLiteral("dg1"),  QStringLiteral("dg2"),    QStringLiteral("dg3"),
                                   QStringLiteral("dg4"),  QStringLiteral("checksum")};
        // Drive groups 2 to 4 are reached by stepping on from group 1, so the order of the steps
        // matters. The single arg() call fills in all eight places marked %1.
        const QString script = QStringLiteral("dump %1/conf.json\nkey F2\ndump %1/inputs.json\nkey F3\n"
                                              "dump %1/outputs.json\nkey F4\ndump %1/dg1.json\npress DrvGrpNext\n"
                                              "dump %1/dg2.json\npress DrvGrpNext\ndump %1/dg3.json\n"
                                              "press DrvGrpNext\ndump %1/dg4.json\npress Checksum\n"
                                              "dump %1/checksum.json\n")
                                   .arg(m_tmp.path());
        r = host({QStringLiteral("--config"), m_config, QStringLiteral("--module-file"), modules,
                  QStringLiteral("--script"), writeFile(QStringLiteral("pages.txt"), script.toUtf8())});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));

        QStringList captions;
        for (const QString &d : dumps)
            captions << dump(d + QStringLiteral(".json")).value(QStringLiteral("caption")).toArray().at(0).toString();
        QStringList headings = captions;
        // The record has sections that are no pages. They have to be known as headings too, or
        // valuesUnder() would count their cells as values of the page before. The last entry stops
        // at its comma because headings are compared with one line of text at a time.
        headings << QStringLiteral("Unsaved changes") << QStringLiteral("Acceptance test") << QStringLiteral("Signatures")
                 << QStringLiteral("Terminal overview: which F-DI and F-DO are used,");

        // The module text is data: shown as it stands, never taken as markup or a format.
        QVERIFY2(text.contains(QLatin1String("<b>Rk27x & Co</b> %1")), qPrintable(text.left(600)));
        // The settings name the wiring beside the pages' names: both contacts of each F-DI, the
        // output and read-back clips of each F-DO.
        for (const QString &name : {QStringLiteral("F-DI 0 (X521.6; contacts X521.2 and X521.3/X521.6)"),
                                    QStringLiteral("F-DI 4 (X522.9; contacts X522.5 and X522.6/X522.9): Test"),
                                    QStringLiteral("F-DI 9 (X532.9; contacts X532.5 and X532.6/X532.9)"),
                                    // a long name is broken in its table cell
                                    QStringLiteral("F-DO 3 (X535; output X535.2/X535.3, read-back"),
                                    QStringLiteral("input X535.1): Test mode"),
                                    // kept while the test is off, and said not to act then
                                    QStringLiteral("Test with read-back input (not in effect: test mode")})
            QVERIFY2(text.contains(name), qPrintable(name));

        // For each page, first collect what its widgets show, then look up each of these values in
        // the record.
        for (int i = 0; i < dumps.size(); ++i) {
            QList<QJsonObject> widgets;
            walk(dump(dumps.at(i) + QStringLiteral(".json")).value(QStringLiteral("form")).toObject(), widgets);
            QStringList shown;
            for (const QJsonObject &w : widgets) {
                const QString cls = w.value(QStringLiteral("class")).toString();
                const QString name = w.value(QStringLiteral("name")).toString();
                // Each kind of widget keeps its value under another key. A check box is translated
                // to "yes" or "no", the words the record uses. Labels count only if their name
                // ends in "_S" or "_I"; the others are passed over.
                if (cls == QLatin1String("KvGfwComboBox"))
                    shown << w.value(QStringLiteral("currentText")).toString();
                else if (cls == QLatin1String("KvGfwLineEdit"))
                    shown << w.value(QStringLiteral("text")).toString();
                else if (cls == QLatin1String("KvGfwCheckBox"))
                    shown << (w.value(QStringLiteral("checked")).toBool() ? QStringLiteral("yes") : QStringLiteral("no"));
                else if (cls == QLatin1String("KvGfwLabel") && (name.endsWith(QLatin1String("_S")) || name.endsWith(QLatin1String("_I"))))
                    shown << w.value(QStringLiteral("text")).toString();
            }
            // Without a lower limit an empty or missing dump would leave nothing to compare, and
            // the page would pass unchecked.
            QVERIFY2(shown.size() >= 8, qPrintable(dumps.at(i)));
            if (dumps.at(i) == QLatin1String("checksum")) {
                // Target and actual of each row, in the page's order, on the record's checksum table.
                const int at = text.indexOf(QLatin1String("\nChecksums\n"));
                QVERIFY(at >= 0);
                // The window of 800 characters limits the search to the table and its
                // surroundings, so that a checksum printed elsewhere in the record does not count.
                const QString table = text.mid(at, 800).simplified();
                QString expected;
                for (int k = 0; k < shown.size(); ++k)
                    QVERIFY2(table.contains(shown.at(k)), qPrintable(shown.at(k) + QStringLiteral(" in ") + table));
                continue;
            }
            // The list is used up while the page is checked: each value found is taken out.
            QStringList values = valuesUnder(text, captions.at(i), headings);
            for (const QString &v : shown) {
                // A time is shown with its unit in the record: "123.45" on the page is "123.45 ms".
                int found = -1;
                // The blank after the value keeps the match to whole numbers or words: "123.45"
                // matches "123.45 ms", but "5" does not match "50.00 ms".
                for (int k = 0; k < values.size() && found < 0; ++k)
                    if (values.at(k) == v || values.at(k).startsWith(v + QLatin1Char(' ')))
                        found = k;
                QVERIFY2(found >= 0, qPrintable(QStringLiteral("%1: \"%2\" is not in the record (left: %3)")
                                                    .arg(captions.at(i), v, values.join(QStringLiteral(" | ")))));
                // Taking the cell out means that two widgets showing the same value need two cells
                // in the record. Otherwise one "yes" would serve for all ticked boxes.
                values.removeAt(found);
            }
        }
        // Signature lines for both parties of the acceptance test.
        for (const char *word : {"Commissioning engineer", "Acceptance witness", "Name", "Date", "Signature"})
            QVERIFY2(text.contains(QLatin1String(word)), word);
    }

    // The open points of a record read from its module file: exactly those that hold.
    void report_openPoints_data()
    {
        // The enum travels as int, as its type is not registered with Qt's meta-type system; the
        // test casts it back.
        QTest::addColumn<int>("sums");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("confirmed") << int(Sums::Confirmed) << QStringList();
        QTest::newRow("master edited") << int(Sums::MasterEdited) << QStringList{kOpenPoints[0], kOpenPoints[1]};
        QTest::newRow("copied, not confirmed") << int(Sums::CopiedUnconfirmed) << QStringList{kOpenPoints[0]};
        QTest::newRow("sides confirmed apart") << int(Sums::ConfirmedApart) << QStringList{kOpenPoints[1]};
    }

    void report_openPoints()
    {
        QFETCH(int, sums);
        QFETCH(QStringList, expected);
        const QString modules = writeFile(QStringLiteral("open.json"), moduleFile(Sums(sums)));
        const QString pdf = path(QStringLiteral("open.pdf"));
        // All rows write to the same file name. Removing it first makes sure the text read below
        // comes from this row's run and not from an earlier one.
        QFile::remove(pdf);
        const Run r = host({QStringLiteral("--config"), m_config, QStringLiteral("--module-file"), modules,
                            QStringLiteral("--report"), pdf});
        QCOMPARE(r.exitCode, 0);
        const QString text = pdfText(pdf);
        QCOMPARE(openPointsIn(text), expected);
        // The sentence for a record without open points has to be there exactly when the expected
        // list is empty, so it can neither be missing nor stand beside a listed point.
        QCOMPARE(text.contains(QLatin1String("None: target and actual checksums agree")), expected.isEmpty());
    }

    // The Report softkey of the checksum screen records the shown module with its unsaved changes
    // and setup mode, and says in the dialog bar where the record went.
    void softkey_recordsTheShownModule_data()
    {
        // "steps" runs before the checksum screen is opened, "expected" names the open points, and
        // "change" is the line wanted under the unsaved changes. An empty "change" means that the
        // record has to say there are none.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("change");
        // The answer stands before the press that raises the question, so it is ready when the
        // dialog opens.
        const QString setup = QStringLiteral("answer yes\npress ChangeMode\n");
        // The 2 in the widget's name counts from 0 and so means drive group 3, as the expected
        // text says. The selection moves from entry 1 of list value 37 to entry 3.
        const QString edit = QStringLiteral("select m_pcbDrvGroup2 3\n");
        QTest::newRow("as saved") << QString() << QStringList() << QString();
        QTest::newRow("setup mode on") << setup << QStringList{kOpenPoints[3]} << QString();
        // The file starts out confirmed. The edit reaches the master alone, so its actual checksum
        // leaves both the target and the slave behind, on top of the unsaved change and the setup
        // mode.
        QTest::newRow("edited in setup mode")
            << setup + edit << QStringList{kOpenPoints[0], kOpenPoints[1], kOpenPoints[2], kOpenPoints[3]}
            << QStringLiteral("@T:DRIVE_GROUPS@ 3 @L37:1@ @L37:3@");
        // Leaving setup mode removes only that point. The change is still unsaved and the
        // checksums still differ.
        QTest::newRow("edited, setup left unsaved")
            << setup + edit + QStringLiteral("answer ok\npress OK\n")
            << QStringList{kOpenPoints[0], kOpenPoints[1], kOpenPoints[2]} << QStringLiteral("@T:DRIVE_GROUPS@ 3 @L37:1@ @L37:3@");
        // One contact goes high and its partner stays, and the clock then moves past the
        // discrepancy time of 123.45 ms. The read-back fault adds the second point independently
        // of this.
        QTest::newRow("terminal faults present")
            << QStringLiteral("input X521.4 high\nclock 200\nreadback-fault F-DO 0 on\n")
            << QStringList{kOpenPoints[4], kOpenPoints[5]} << QString();
        // The same discrepancy, but the second contact follows afterwards. The record shows the
        // state at the press of the softkey, so a fault that has gone is not listed.
        QTest::newRow("a discrepancy that cleared")
            << QStringLiteral("input X521.4 high\nclock 200\ninput X521.5 high\n") << QStringList() << QString();
        // The second module of the file was not edited, so it has no open points. Leaving its page
        // on group 3 shows that the record does not depend on the group in view.
        QTest::newRow("second module, drive group 3 shown")
            << QStringLiteral("press NextRk27x\nkey F4\npress DrvGrpNext\npress DrvGrpNext\n") << QStringList() << QString();
    }

    void softkey_recordsTheShownModule()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, expected);
        QFETCH(QString, change);
        // Resolved here and not in the data function, so only the rows that run read the text file
        // and the module's lists.
        change = expand(change);
        const QString modules = writeFile(QStringLiteral("live.json"), moduleFile(Sums::Confirmed));
        // Each row gets a folder of its own, named after the row: "as saved" becomes
        // "records-as_saved". It is emptied first, because the test counts the files in it
        // afterwards.
        QDir dir(path(QStringLiteral("records-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
        dir.removeRecursively();
        // arg() applies to the literal alone and not to the joined text, so a percent sign in the
        // steps would be left as it is.
        const QString script = steps + QStringLiteral("press Checksum\npress HostReport\ndump %1\n")
                                           .arg(path(QStringLiteral("live-dump.json")));
        const Run r = host({QStringLiteral("--config"), m_config, QStringLiteral("--module-file"), modules,
                            QStringLiteral("--script"), writeFile(QStringLiteral("live.txt"), script.toUtf8())},
                           dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QStringList files = dir.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString file = dir.absoluteFilePath(files.first());
        const QString message = dump(QStringLiteral("live-dump.json"))
                                    .value(QStringLiteral("dialogBar")).toObject()
                                    .value(QStringLiteral("message")).toString();
        // The full path is compared, so the message has to name the very file found in the folder.
        QCOMPARE(message, QStringLiteral("Commissioning record written to ") + file);

        const QString text = pdfText(file);
        QCOMPARE(openPointsIn(text), expected);
        const bool second = steps.contains(QLatin1String("NextRk27x"));
        QVERIFY(text.contains(second ? QLatin1String("Rk27x.2") : QLatin1String("<b>Rk27x & Co</b>")));
        // Every drive group is in the record, whichever one the page showed.
        for (int g = 1; g <= 4; ++g)
            QVERIFY(text.contains(pageTitle("DRVGRP_TITLE").arg(g) + QLatin1Char('\n')));
        // The line breaks on both sides pick the heading itself and not the open point "Unsaved
        // changes: ", which begins with the same words.
        const int unsaved = text.indexOf(QLatin1String("\nUnsaved changes\n"));
        QVERIFY(unsaved >= 0);
        // Up to the first settings table.
        const int end = text.indexOf(QRegularExpression(QStringLiteral("\n\\s*Setting\\s+Value")), unsaved);
        const QString section = text.mid(unsaved, end - unsaved).simplified();
        // Both cases search only the section cut out above. The same words elsewhere in the record
        // would prove nothing about the list of changes.
        if (change.isEmpty())
            QVERIFY2(section.contains(QLatin1String("None: the module holds what its module file holds.")),
                     qPrintable(section));
        else
            QVERIFY2(section.contains(change), qPrintable(section));
    }

    // The printed layout: each page names the module and the date and counts "page x of N"; the
    // checksum table stands whole on one page with the master's and the slave's rows under their
    // headings; the identity shows the module's name without the caption's marks; the file is
    // PDF/A-1b with every font embedded.
    void report_layoutForKeeping()
    {
        const QString modules = writeFile(QStringLiteral("layout.json"), moduleFile(Sums::Confirmed));
        QDir dir(path(QStringLiteral("records-layout")));
        dir.removeRecursively();
        // Setup mode and an unsaved edit are switched on so that the caption carries its marks.
        // Only then does the check of the identity further down show that the record leaves them
        // out.
        const QString script = QStringLiteral("answer yes\npress ChangeMode\nselect m_pcbDrvGroup2 3\n"
                                              "press Checksum\npress HostReport\n");
        const Run r = host({QStringLiteral("--config"), m_config, QStringLiteral("--module-file"), modules,
                            QStringLiteral("--script"), writeFile(QStringLiteral("layout.txt"), script.toUtf8())},
                           dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QStringList files = dir.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString file = dir.absoluteFilePath(files.first());

        // Called directly and not through pdfText(), as that turns page breaks into line breaks
        // and the pages could no longer be told apart.
        const Run raw = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QStringList pages = raw.out.split(QLatin1Char('\f'));
        // pdftotext ends each page with a form feed, so the split leaves an empty piece at the
        // end. Kept, it would make the number of pages one too high for "page x of N".
        if (pages.last().trimmed().isEmpty())
            pages.removeLast();
        QVERIFY(pages.size() > 2);
        // Matches the year followed by the time, with one or two digits for the hour. The day and
        // month before it are left open.
        const QRegularExpression date(QStringLiteral("\\d{4} \\d{1,2}:\\d{2}:\\d{2}"));
        for (int i = 0; i < pages.size(); ++i) {
            // The first line with text on a page is its running header.
            const QString first = pages.at(i).trimmed().section(QLatin1Char('\n'), 0, 0);
            QVERIFY2(first.contains(QLatin1String("Commissioning record - <b>Rk27x & Co</b> %1")) && first.contains(date),
                     qPrintable(first));
            QVERIFY2(pages.at(i).contains(QStringLiteral("page %1 of %2").arg(i + 1).arg(pages.size())),
                     qPrintable(pages.at(i).right(200)));
        }
        // The checksum table: heading, column headings, master rows, slave rows, on one page.
        int on = -1;
        // Looks for the page that holds the heading. The pattern below is then matched against the
        // text of this page alone, so a table split over two pages fails.
        for (int i = 0; i < pages.size() && on < 0; ++i)
            if (pages.at(i).contains(QLatin1String("\nChecksums\n")))
                on = i;
        QVERIFY(on >= 0);
        const QString sums = plain(pages.at(on)).section(QLatin1String("\nChecksums\n"), 1).simplified();
        // After simplified() the table is one line of text. Each row is its name followed by
        // target, actual and one word for the comparison, and the words "Master" and "Slave" in
        // front of their rows are the group headings.
        QVERIFY2(QRegularExpression(QStringLiteral("^Target Actual Target = actual Master Master, Functions \\S+ \\S+ \\w+ "
                                                   "Master, Hardware \\S+ \\S+ \\w+ Slave Slave, Functions \\S+ \\S+ \\w+ "
                                                   "Slave, Hardware \\S+ \\S+ \\w+ "))
                     .match(sums).hasMatch(),
                 qPrintable(sums.left(300)));
        // The caption shows the pencil and the star; the record names the module without them.
        const QString identity = pages.first().section(QLatin1String("Module"), 1).section(QLatin1Char('\n'), 0, 0);
        // The identity is what follows the first "Module" on the first page, up to the end of that
        // line.
        QCOMPARE(identity.trimmed(), QStringLiteral("<b>Rk27x & Co</b> %1"));
        QVERIFY(!pages.first().contains(QChar(0x270E)));
        // Kept for years: PDF/A-1b, fonts embedded.
        const Run meta = run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), file});
        // These two entries in the XMP metadata are how a PDF declares itself as PDF/A: part 1,
        // conformance level B.
        QVERIFY2(meta.out.contains(QLatin1String("pdfaid:part=\"1\"")) && meta.out.contains(QLatin1String("pdfaid:conformance=\"B\"")),
                 qPrintable(meta.out.left(400)));
        const Run fonts = run(QStringLiteral("pdffonts"), {file});
        // The first two lines of pdffonts are the column headings and a row of dashes.
        const QStringList lines = fonts.out.trimmed().split(QLatin1Char('\n')).mid(2);
        QVERIFY(!lines.isEmpty());
        for (const QString &line : lines) {
            // name, type, encoding, then emb, sub, uni and the object number
            const QStringList cells = line.split(QRegularExpression(QStringLiteral("\\s+")));
            // Counted from the end, because the type of a font may contain blanks and shift the
            // columns in front. In a line ending in "yes yes no 12 0" the last two cells are the
            // object number and generation, so the fifth from the end is the column for embedding.
            QVERIFY2(cells.size() > 5 && cells.at(cells.size() - 5) == QLatin1String("yes"), qPrintable(line));
        }
    }

    // The acceptance test in the record: after the passing scenario the record shows its date,
    // verdict, checksums and steps; after a saved change of a safety setting it no longer holds
    // and its verdict is not shown as passed; a broken results file is said and taken as no test.
    void report_acceptanceTest()
    {
        // The scenario names the results file of "modules.json".
        QVERIFY(QDir().mkpath(path(QStringLiteral("acc"))));
        const QString modules = writeFile(QStringLiteral("acc/modules.json"), toFileBytes(freshModules()));
        const QString results = path(QStringLiteral("acc/modules.acceptance.json"));
        // A results file from an earlier run would make the check for its existence below pass
        // without a new test.
        QFile::remove(results);
        Run r = host({QStringLiteral("--config"), m_config, QStringLiteral("--module-file"), modules,
                      QStringLiteral("--script"), QStringLiteral(KV_SOURCE_DIR "/scenarios/acceptance-test-passes.scenario")});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFile::exists(results));
        const QString pdf = path(QStringLiteral("acc.pdf"));
        // Called three times, each time with the module file or the results file in another state.
        // On failure it returns the exit code and the error text as if they were the record, so
        // the next text check fails and prints the reason.
        auto record = [&] {
            QFile::remove(pdf);
            const Run rr = host({QStringLiteral("--config"), m_config, QStringLiteral("--module-file"), modules,
                                 QStringLiteral("--report"), pdf});
            return rr.exitCode == 0 ? pdfText(pdf) : QStringLiteral("exit %1: %2").arg(rr.exitCode).arg(rr.err);
        };
        QString text = record();
        const QString section = text.section(QLatin1String("\nAcceptance test\n"), 1).section(QLatin1String("\nSignatures\n"), 0, 0);
        // The word "test" is optional because the cell may wrap, which puts it on the next line
        // behind the verdict.
        QVERIFY2(section.contains(QRegularExpression(QStringLiteral("Verdict of the acceptance (test)?\\s+passed \\(acceptance test of "))),
                 qPrintable(section.left(600)));
        QVERIFY(section.contains(QLatin1String("Checksum made with: Master, Functions")));
        // The 30 steps, numbered, each with its verdict (a row that goes on on the next page
        // is read twice by pdftotext, so numbers are counted, not rows).
        QSet<int> numbers;
        // Matches a line that begins with a number of one or two digits followed by text. The
        // multiline option lets the anchor match at each line and not only at the start of the
        // section.
        const QRegularExpression numbered(QStringLiteral("^ *(\\d{1,2}) +\\S"), QRegularExpression::MultilineOption);
        for (auto it = numbered.globalMatch(section); it.hasNext();)
            numbers.insert(it.next().captured(1).toInt());
        // The set drops repeated numbers, so exactly 30 different ones have to be present. The
        // next check makes sure that the first and the last step are among them.
        QCOMPARE(numbers.size(), 30);
        QVERIFY(numbers.contains(1) && numbers.contains(30));
        QVERIFY(section.contains(QLatin1String("skipped: tested otherwise")));
        QVERIFY(!section.contains(QLatin1String("failed")));
        QVERIFY(section.contains(QRegularExpression(QStringLiteral("\\n +1 +Open the contacts +Drive group 1: STO +F-DI 0 opened"))));
        QVERIFY(!text.contains(QLatin1String("no longer holds")));
        const QString signatures = text.section(QLatin1String("\nSignatures\n"), 1).simplified();
        // The heading of the verdict's cell may wrap beside it.
        auto verdictIs = [](const QString &block, const QString &verdict) {
            // The verdict has to be escaped, as texts such as "passed (acceptance test of "
            // contain an opening bracket that would make the pattern invalid. The anchor requires
            // the verdict right at the start of the signature block.
            return QRegularExpression(QStringLiteral("^Verdict of the acceptance (test )?%1").arg(QRegularExpression::escape(verdict)))
                .match(block)
                .hasMatch();
        };
        QVERIFY2(verdictIs(signatures, QStringLiteral("passed (acceptance test of ")), qPrintable(signatures.left(200)));

        // A saved change of a safety setting: the test no longer holds.
        const QString change = QStringLiteral("answer yes\npress ChangeMode\ntype \"Discrepancy time\" \"600\"\n"
                                              "press MORE\nanswer ok\npress Save\npress BACK\npress OK\n");
        // This run saves a new discrepancy time to the same module file and does no new acceptance
        // test. The next record therefore meets a test made with other settings.
        r = host({QStringLiteral("--config"), m_config, QStringLiteral("--module-file"), modules, QStringLiteral("--script"),
                  writeFile(QStringLiteral("acc-change.txt"), change.toUtf8())});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        text = record();
        const QString open = text.section(QLatin1String("Open points"), 1).section(QLatin1String("Checksums"), 0, 0).simplified();
        const QRegularExpressionMatch voidedBy =
            QRegularExpression(QStringLiteral("The acceptance test of (.+) no longer holds: the safety configuration changed since\\."))
                .match(open);
        QVERIFY2(voidedBy.hasMatch(), qPrintable(open));
        // The record is kept for years: its dates name the year in full.
        QVERIFY2(voidedBy.captured(1).contains(QRegularExpression(QStringLiteral("\\b\\d{4}\\b"))), qPrintable(voidedBy.captured(1)));
        const QString voided = text.section(QLatin1String("\nSignatures\n"), 1).simplified();
        QVERIFY2(verdictIs(voided, QStringLiteral("no longer holds")), qPrintable(voided.left(200)));
        QVERIFY(!verdictIs(voided, QStringLiteral("passed")));

        // A results file edited by hand or cut off is no acceptance test.
        QFile f(results);
        // Opened for reading and writing, since opening for writing alone would empty the file
        // before its content could be read. Cutting it to half its length leaves the JSON
        // incomplete.
        QVERIFY(f.open(QIODevice::ReadWrite));
        const QByteArray bytes = f.readAll();
        f.resize(bytes.size() / 2);
        f.close();
        text = record();
        QVERIFY2(text.simplified().contains(QLatin1String("The results of the acceptance test cannot be read")), qPrintable(text.left(1500)));
        QVERIFY(verdictIs(text.section(QLatin1String("\nSignatures\n"), 1).simplified(),
                          QStringLiteral("none: the results file cannot be read")));
    }

    // The acceptance test starts only outside setup mode, with nothing unsaved and the checksums
    // of both sides agreeing; otherwise it says which of these is missing and shows nothing.
    void acceptance_startsOnlyWhenReady_data()
    {
        // An empty "message" means that the test starts. Otherwise the dialog bar has to show
        // exactly this text, in which "@" stands for the temporary directory.
        QTest::addColumn<int>("sums");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("message");
        // Content put in place of the results file before the run; empty means there is no such
        // file. The row with a broken file uses ten bytes that end after the first key, hence
        // "offset 10" in its message.
        QTest::addColumn<QByteArray>("results");
        const QString start = QStringLiteral("The acceptance test does not start: ");
        QTest::newRow("ready") << int(Sums::Confirmed) << QString() << QString() << QByteArray();
        // The outcome could not be kept: said before the first step.
        QTest::newRow("broken results file") << int(Sums::Confirmed) << QString()
                                             << start + QStringLiteral("results file @/ready.acceptance.json: not a JSON object "
                                                                       "(unterminated object at offset 10).")
                                             << QByteArray("{\"format\":");
        QTest::newRow("setup mode") << int(Sums::Confirmed) << QStringLiteral("answer yes\npress ChangeMode\n")
                                    << start + QStringLiteral("setup mode is on.") << QByteArray();
        // Several reasons are joined by a semicolon in one message. Selecting another drive group
        // setting changes the master's hardware part alone, so only that checksum is named.
        QTest::newRow("unsaved, setup left")
            << int(Sums::Confirmed) << QStringLiteral("answer yes\npress ChangeMode\nselect m_pcbDrvGroup2 3\nanswer ok\npress OK\n")
            << start + QStringLiteral("there are unsaved changes; target and actual checksums differ (Master, Hardware).")
            << QByteArray();
        QTest::newRow("saved, not confirmed")
            << int(Sums::MasterEdited) << QString()
            << start + QStringLiteral("target and actual checksums differ (Master, Functions; Master, Hardware).")
            << QByteArray();
        // Copying brought the slave to the same new settings as the master while all four targets
        // are still the old ones. In the row before, only the two of the master differed.
        QTest::newRow("copied, not confirmed")
            << int(Sums::CopiedUnconfirmed) << QString()
            << start + QStringLiteral("target and actual checksums differ (Master, Functions; Master, Hardware; "
                                      "Slave, Functions; Slave, Hardware).")
            << QByteArray();
    }

    void acceptance_startsOnlyWhenReady()
    {
        QFETCH(int, sums);
        QFETCH(QString, steps);
        QFETCH(QString, message);
        QFETCH(QByteArray, results);
        message.replace(QLatin1Char('@'), m_tmp.path());
        const QString modules = writeFile(QStringLiteral("ready.json"), moduleFile(Sums(sums)));
        // The rows share one module file name and so one results file name: "ready.json" goes with
        // "ready.acceptance.json". A file left by the row before would change the outcome.
        QFile::remove(path(QStringLiteral("ready.acceptance.json")));
        if (!results.isEmpty())
            writeFile(QStringLiteral("ready.acceptance.json"), results);
        const QString script = steps + QStringLiteral("press Checksum\npress HostAcceptance\ndump %1\n")
                                           .arg(path(QStringLiteral("ready-dump.json")));
        const Run r = host({QStringLiteral("--config"), m_config, QStringLiteral("--module-file"), modules,
                            QStringLiteral("--script"), writeFile(QStringLiteral("ready.txt"), script.toUtf8())});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QJsonObject d = dump(QStringLiteral("ready-dump.json"));
        const QJsonArray log = d.value(QStringLiteral("modalLog")).toArray();
        // The log lists the screens that were opened, so its last entry tells whether the softkey
        // led to the acceptance screen.
        const bool opened = !log.isEmpty()
                            && log.last().toObject().value(QStringLiteral("screen")).toString() == QLatin1String("KvGfwAcceptanceScreen");
        QCOMPARE(opened, message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(d.value(QStringLiteral("dialogBar")).toObject().value(QStringLiteral("message")).toString(), message);
        // Nothing is kept of a test that did not start, and a file in the way stays as it was.
        QFile kept(path(QStringLiteral("ready.acceptance.json")));
        // This also holds for the row that starts: opening the screen without carrying out a step
        // leaves no results file.
        QCOMPARE(kept.exists(), !results.isEmpty());
        if (!results.isEmpty()) {
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), results);
        }
    }

    // A record the panel cannot write is said in the dialog bar; nothing is left behind.
    void softkey_saysWhenTheRecordCannotBeWritten()
    {
        const QString modules = writeFile(QStringLiteral("fail.json"), moduleFile(Sums::Confirmed));
        // The records' folder cannot be made: a file stands in its way.
        const QString blocker = writeFile(QStringLiteral("not-a-folder"), "x");
        const QString script = QStringLiteral("press Checksum\npress HostReport\ndump %1\n").arg(path(QStringLiteral("fail-dump.json")));
        // The folder asked for would lie below a regular file. Creating it fails for root as well,
        // which a mere lack of rights would not.
        const Run r = host({QStringLiteral("--config"), m_config, QStringLiteral("--module-file"), modules,
                            QStringLiteral("--script"), writeFile(QStringLiteral("fail.txt"), script.toUtf8())},
                           blocker + QStringLiteral("/records"));
        // The program itself still ends with 0: the failed record is a message to the operator and
        // not an error of the run.
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QString message = dump(QStringLiteral("fail-dump.json"))
                                    .value(QStringLiteral("dialogBar")).toObject()
                                    .value(QStringLiteral("message")).toString();
        QVERIFY2(message.startsWith(QLatin1String("The commissioning record could not be written: "))
                     && message.contains(blocker),
                 qPrintable(message));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("x"));
    }

    // A module's header with a window title and a clear-screen: the record shows it escaped, in
    // its text and in the PDF's title.
    void report_quotesTheModulesTextsSafely()
    {
        QVector<ModuleData> modules = freshModules();
        // The text starts with the terminal sequences that set a window title and clear the
        // screen. The 200 letters behind them make the name long enough to test the limit on the
        // PDF's title below.
        modules[0].qsHeader = QStringLiteral("\x1b]0;owned\x07\x1b[2JRk27x") + QString(200, QLatin1Char('y'));
        const QString file = writeFile(QStringLiteral("hostile.json"), toFileBytes(modules));
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("hostile.pdf"));
        const Run r = host({QStringLiteral("--config"), m_config, QStringLiteral("--module-file"), file,
                            QStringLiteral("--report"), pdf});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QString text = pdfText(pdf);
        // The escape character has to appear as the two characters \e and the bell as \x07, so
        // that nothing in the record can act on a terminal.
        QVERIFY2(text.contains(QLatin1String("\\e]0;owned\\x07\\e[2JRk27xyyy")), qPrintable(text.left(2000)));
        QVERIFY(!text.contains(QChar(0x1b)) && !text.contains(QChar(0x07)));
        const Run info = run(QStringLiteral("pdfinfo"), {pdf});
        // pdfinfo prints the title as its first line.
        const QString title = info.out.section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(title.startsWith(QLatin1String("Title:")) && title.contains(QLatin1String("\\e]0;owned\\x07"))
                     && !title.contains(QChar(0x1b)) && title.size() < 400,
                 qPrintable(info.out));
    }

    // Two records are two files: a record never replaces one already there, even of the same second.
    void softkey_twoRecordsAreTwoFiles()
    {
        const QString modules = writeFile(QStringLiteral("twice.json"), moduleFile(Sums::Confirmed));
        QDir dir(path(QStringLiteral("records-twice")));
        dir.removeRecursively();
        // Two presses in a row normally fall into the same second, which would give both records
        // the same name.
        const QString script = QStringLiteral("press Checksum\npress HostReport\npress HostReport\ndump %1\n")
                                   .arg(path(QStringLiteral("twice-dump.json")));
        const Run r = host({QStringLiteral("--config"), m_config, QStringLiteral("--module-file"), modules,
                            QStringLiteral("--script"), writeFile(QStringLiteral("twice.txt"), script.toUtf8())},
                           dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Hidden entries are listed too, so a temporary file left behind would raise the count
        // above 2.
        const QStringList files = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QCOMPARE(files.size(), 2);
        for (const QString &file : files) {
            // The ending "-2" is optional because the first record goes without it, and so do both
            // if the clock moves on to the next second between the presses.
            QVERIFY2(QRegularExpression(QStringLiteral("^rk27x-record-\\w+-\\d{8}-\\d{6}(-2)?\\.pdf$")).match(file).hasMatch(),
                     qPrintable(file));
            QFile pdf(dir.absoluteFilePath(file));
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY(pdf.read(5) == "%PDF-" && pdf.size() > 1000);
        }
        const QString message = dump(QStringLiteral("twice-dump.json"))
                                    .value(QStringLiteral("dialogBar")).toObject()
                                    .value(QStringLiteral("message")).toString();
        // "Commissioning record written to " is 32 characters long, so mid(32) leaves the path.
        // Changing the wording of the message means changing this number.
        QVERIFY2(message.startsWith(QLatin1String("Commissioning record written to "))
                     && files.contains(QFileInfo(message.mid(32)).fileName()),
                 qPrintable(message));
    }

    // A record replaces only a regular file of its own or makes a new one: what else stands at
    // its target is left as it is, with one message and exit 1 (also as root). Dumps and
    // screenshots: tst_kvgfwhost.
    void report_leavesWhatIsNotItsOwn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a device") << "chardev";
        QTest::newRow("a named pipe") << "fifo";
        QTest::newRow("a socket") << "socket";
        QTest::newRow("a read-only file") << "readonly";
        QTest::newRow("a link") << "link";
    }

    void report_leavesWhatIsNotItsOwn()
    {
        QFETCH(QString, kind);
        const QString message = KvOutputTargets::refusal(kind);
        // Creating a device node needs root, so this row is skipped for other users and not
        // failed.
        if (!KvOutputTargets::canMake(kind))
            QSKIP("device nodes are made only by root");
        KvOutputTargets::Scene scene;
        QVERIFY(scene.make(kind));
        const QString modules = writeFile(QStringLiteral("outputs.json"), moduleFile(Sums::Confirmed));
        const Run r = host({QStringLiteral("--config"), m_config, QStringLiteral("--module-file"), modules,
                            QStringLiteral("--report"), scene.target()});
        QCOMPARE(r.exitCode, 1);
        // The whole error output is compared, so a second message or a different reason fails the
        // test.
        QCOMPARE(r.err.trimmed(), QStringLiteral("kvgfwhost: report %1: cannot be written: %2").arg(scene.target(), message));
        // An empty text means that the scene found its target unchanged after the refused record.
        QCOMPARE(scene.changed(), QString());
    }

    // Bad input: one message, exit 1, nothing written.
    void report_badInput_data()
    {
        // In "target" the "@" stands for a fresh output folder. "modules" picks a good, damaged or
        // missing module file, and an empty "module" leaves out the option --module.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("modules");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing folder") << QStringLiteral("@/missing/r.pdf") << QStringLiteral("good") << QString()
                                        << QStringLiteral("the folder");
        QTest::newRow("a folder") << QStringLiteral("@") << QStringLiteral("good") << QString()
                                  << QStringLiteral("not a regular file but a folder, left as it is");
        // The proc file system accepts no new files, not even from root, so this row works for any
        // user.
        QTest::newRow("no rights") << QStringLiteral("/proc/kvgfwhost-record.pdf") << QStringLiteral("good") << QString()
                                   << QStringLiteral("cannot be written");
        QTest::newRow("damaged module file") << QStringLiteral("@/r.pdf") << QStringLiteral("damaged") << QString()
                                             << QStringLiteral("damaged");
        QTest::newRow("missing module file") << QStringLiteral("@/r.pdf") << QStringLiteral("missing") << QString()
                                             << QStringLiteral("does not exist");
        // The good file holds two modules, so 3 is the first number out of range.
        QTest::newRow("module beyond the last") << QStringLiteral("@/r.pdf") << QStringLiteral("good")
                                                << QStringLiteral("3") << QStringLiteral("--module must be 1 to 2");
        QTest::newRow("module not a number") << QStringLiteral("@/r.pdf") << QStringLiteral("good")
                                             << QStringLiteral("x") << QStringLiteral("--module must be");
    }

    void report_badInput()
    {
        QFETCH(QString, target);
        QFETCH(QString, modules);
        QFETCH(QString, module);
        QFETCH(QString, message);
        QTemporaryDir out;
        target.replace(QLatin1Char('@'), out.path());
        QString file = path(QStringLiteral("bad-good.json"));
        // The damaged file is a good one cut off after 200 bytes. For the missing one only a path
        // is made and no file.
        if (modules == QLatin1String("good"))
            writeFile(QStringLiteral("bad-good.json"), moduleFile(Sums::Confirmed));
        else if (modules == QLatin1String("damaged"))
            file = writeFile(QStringLiteral("bad-damaged.json"), moduleFile(Sums::Confirmed).left(200));
        else
            file = path(QStringLiteral("bad-missing.json"));
        QStringList args{QStringLiteral("--config"), m_config, QStringLiteral("--module-file"), file,
                         QStringLiteral("--report"), target};
        if (!module.isEmpty())
            args << QStringLiteral("--module") << module;
        // Keeps the module file's bytes from before the run for the comparison at the end. A
        // missing file gives an empty array, which skips that comparison.
        const QByteArray before = QFile::exists(file) ? [&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }()
                                                      : QByteArray();
        const Run r = host(args);
        QCOMPARE(r.exitCode, 1);
        const QStringList lines = r.err.trimmed().split(QLatin1Char('\n'));
        QVERIFY2(lines.size() == 1 && lines.first().startsWith(QLatin1String("kvgfwhost: "))
                     && lines.first().contains(message),
                 qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        // Hidden entries count as well, so a half-written or temporary file in the output folder
        // would be noticed.
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        // In the row "a folder" the target is the output folder itself, which of course still
        // exists. In the others nothing may stand there.
        QVERIFY(!QFile::exists(target) || QFileInfo(target).isDir());
        if (!before.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
        }
    }

    void compare_data()
    {
        // "lines" need not be the complete output: each listed line has to occur, and others may
        // stand beside it.
        QTest::addColumn<QString>("language");
        // The number selects the change made to the second file in compare(); 0 changes no
        // setting. The exit code is 0 for equal files and 3 for files that differ.
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("countB");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("equal") << "eng" << 0 << 2 << 0
                               << QStringList{QStringLiteral("a.json and b.json hold the same settings and checksums.")};
        QTest::newRow("configuration") << "eng" << 1 << 2 << 3
                                       << QStringList{QStringLiteral("Module 1 (Rk27x.1 Master DO 3):"),
                                                      QStringLiteral("  @CONFIG_TITLE@ | Discrepancy time: 500.00 ms | 123.45 ms"),
                                                      QStringLiteral("  Checksums in a.json:"), QStringLiteral("  Checksums in b.json:")};
        QTest::newRow("inputs") << "eng" << 2 << 2 << 3
                                << QStringList{QStringLiteral("  @INPUTS_TITLE@ | F-DI 4 (X522.9; contacts X522.5 and X522.6/X522.9): @L60:0@ | @L60:3@")};
        // The single assignment in compare() sets two fields of one output row, so the comparison
        // has two lines. The check on the number of lines at the end allows for this.
        QTest::newRow("outputs") << "eng" << 3 << 2 << 3
                                 << QStringList{QStringLiteral("  @OUTPUTS_TITLE@ | F-DO 2 (X533) 4: Drive group: @L160:0@ | @L160:3@"),
                                                QStringLiteral("  @OUTPUTS_TITLE@ | F-DO 2 (X533) 4: Function: @L162:0@ | @L162:5@")};
        QTest::newRow("drive group") << "eng" << 4 << 2 << 3
                                     << QStringList{QStringLiteral("  @DRVGRP_TITLE@ | State signals: SDI negative active: no | yes")};
        QTest::newRow("module count") << "eng" << 0 << 3 << 3
                                      << QStringList{QStringLiteral("Module 3 (Rk27x.3 Master DO 5) is only in b.json.")};
        QTest::newRow("German") << "deu" << 2 << 2 << 3
                                << QStringList{QStringLiteral("Modul 1 (Rk27x.1 Master DO 3):")};
        // Only the header differs, and it carries a window title and a clear-screen: said, escaped.
        QTest::newRow("header only") << "eng" << 5 << 2 << 3
                                     << QStringList{QStringLiteral("Module 1 (Rk27x.1 Master DO 3):"),
                                                    QStringLiteral("  Module | Header: Rk27x.1  Master DO 3 | "
                                                                   "\\e]0;owned\\x07\\e[2JRk27x.1")};
        QTest::newRow("header only, German") << "deu" << 5 << 2 << 3
                                             << QStringList{QStringLiteral("  Modul | Kopfzeile: Rk27x.1  Master DO 3 | "
                                                                           "\\e]0;owned\\x07\\e[2JRk27x.1")};
    }

    void compare()
    {
        QFETCH(QString, language);
        QFETCH(int, edit);
        QFETCH(int, countB);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);
        QVector<ModuleData> a = freshModules();
        QVector<ModuleData> b = a;
        if (countB > b.size()) {
            // The third module is a copy of the first with handles and a header of its own, so
            // nothing but its presence differs between the files.
            ModuleData third = a.first();
            third.ulMasterHdl = 0x00030005;
            third.ulSlaveHdl = 0x00030006;
            // The header has two blanks in the middle. The line naming the module shows only one,
            // "Rk27x.3 Master DO 5", while a header listed as a difference keeps both.
            third.qsHeader = QStringLiteral("Rk27x.3  Master DO 5");
            b.append(third);
        }
        // Taken only after the append above, which may move the modules to other memory and would
        // leave an earlier reference dangling.
        SafetyData &d = b[0].master;
        switch (edit) {
        case 1: d.nDisTime = 12345; break;
        case 2: d.fdiMode[4] = 3; break;
        case 3: d.outRows[2][3] = {2, 5}; break;
        case 4: d.drvGroups[3].sig[6] = true; break;
        case 5: b[0].qsHeader = QStringLiteral("\x1b]0;owned\x07\x1b[2JRk27x.1"); break;
        default: break;
        }
        const QString fileA = writeFile(QStringLiteral("a.json"), toFileBytes(a));
        const QString fileB = writeFile(QStringLiteral("b.json"), toFileBytes(b));
        const Run r = host({QStringLiteral("--compare"), fileA, fileB, QStringLiteral("--language"), language});
        QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
        // Apart from line breaks no control character may reach the terminal, whichever file or
        // header it came from.
        for (const QChar c : r.out)
            QVERIFY2(c == QLatin1Char('\n') || (c.unicode() >= 0x20 && c.unicode() != 0x7f), qPrintable(r.out));
        const QStringList out = r.out.split(QLatin1Char('\n'));
        // Each line is taken as a copy, since its placeholders are replaced in place.
        for (QString line : lines) {
            for (const char *id : {"CONFIG_TITLE", "INPUTS_TITLE", "OUTPUTS_TITLE"})
                line.replace(QStringLiteral("@%1@").arg(QLatin1String(id)), pageTitle(id));
            // This title contains a place for the number of the group. It is 4 because edit 4
            // changes drvGroups[3].
            line.replace(QStringLiteral("@DRVGRP_TITLE@"), pageTitle("DRVGRP_TITLE").arg(4));
            line = expand(line);
            // The list is searched for the complete line, leading blanks included, not for a part
            // of it.
            QVERIFY2(out.contains(line), qPrintable(line + QStringLiteral("\n--- not in ---\n") + r.out));
        }
        // Left out are equal files, a differing number of modules, a changed header and German
        // output, since the count below is about single settings in English.
        if (exitCode == 3 && edit != 0 && edit != 5 && language == QLatin1String("eng")) {
            // Only the changed setting differs, and the checksums of both files are listed.
            int settingLines = 0;
            for (const QString &line : out)
                if (line.contains(QLatin1String(" | ")) && !line.startsWith(QLatin1String("  Checksums | ")))
                    ++settingLines;
            // Edit 3 sets the drive group and the function of a row, hence two lines; the other
            // settings give one each.
            QCOMPARE(settingLines, edit == 3 ? 2 : 1);
            QVERIFY(r.out.contains(QRegularExpression(QStringLiteral("[0-9A-F]+H, \\S+ [0-9A-F]+H"))));
        }
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates for it is included right below, where the class is already known.
KV_TEST_SHARDED_GUILESS_MAIN(TstReport)
#include "tst_report.moc"
