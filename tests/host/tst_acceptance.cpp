// The acceptance test's plan from a configuration, the rules of its steps on what the module
// reports, and its results file.
#include "kvgfwhostacceptance.h"
#include "kvgfwtextcatalog.h"
#include "kvsudbsirk27xlogicenums.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace KvGfwHostAcceptance;

namespace {

// A configuration with nothing assigned: four drive groups, every F-DI two-channel NC/NC, the
// F-DOs without rows and with their test off, no test stop.
Configuration empty()
{
    Configuration c;
    c.dDisTimeMs = 500;
    c.dSampleTimeMs = 4;
    c.qsDisTime = QStringLiteral("500.00 ms");
    c.fdiMode.fill(0);
    // Groups are numbered from 1 but stored from index 0, so driveGroups[1] is drive group 2. The
    // -1 entries mark functions without an F-DI.
    for (int g = 1; g <= 4; ++g) {
        std::array<int, kFunctions> fdi;
        fdi.fill(-1);
        c.driveGroups.append({g, fdi});
    }
    return c;
}

// One line per step: "F 2 STO<-3 > 0 1" (function step of drive group 2, function 0 on F-DI 3,
// F-DOs 0 and 1 switching), "D 3" (discrepancy of F-DI 3), "R 1" (read-back of F-DO 1), "T".
QStringList shape(const QList<Step> &steps)
{
    QStringList out;
    for (const Step &s : steps) {
        switch (s.eKind) {
        case Kind::Function: {
            // The F-DO numbers are joined by blanks in the order the step holds them, so the
            // expected strings check their order as well.
            QStringList fdos;
            for (int t : s.fdos)
                fdos << QString::number(t);
            out << QStringLiteral("F %1 %2<-%3 > %4").arg(s.nDrvGrp).arg(s.nFunction).arg(s.nFdi).arg(fdos.join(' '));
            break;
        }
        case Kind::Discrepancy: out << QStringLiteral("D %1").arg(s.nFdi); break;
        case Kind::ReadBack: out << QStringLiteral("R %1").arg(s.nFdo); break;
        case Kind::TestStop: out << QStringLiteral("T"); break;
        }
    }
    return out;
}

// The baseline that momentOf() starts from; a test then changes just the LEDs it names.
Sample quiet(qint64 ms)
{
    // Every contact closed: F-DI high, F-DOs off, read-back inputs following.
    Sample s;
    s.llMs = ms;
    s.fdi.fill(eLedBlue1);
    s.fdo.fill(eLedYellow0);
    s.readBack.fill(eLedGrey0);
    s.nTestStop = eLedGrey0;
    return s;
}

} // namespace

// Lets a Configuration be stored in a QVariant, which a QTest data column needs.
Q_DECLARE_METATYPE(Configuration)

class TstAcceptance : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the English texts are there when steps are planned and
    // run.
    void initTestCase()
    {
        KvGfwTextCatalog::instance().setLanguage(QStringLiteral("eng"));
        KvGfwTextCatalog::instance().acquire(QStringLiteral("kvgfwhost"));
        KvGfwTextCatalog::instance().acquire(QStringLiteral("kvsudbsirk27xforms"));
    }

    // The rows build on one another: "single" and "test" are copies of "one", and "off" is a copy
    // of "test". A change to "one" therefore reaches four expectations.
    void plan_data()
    {
        QTest::addColumn<Configuration>("config");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("nothing assigned") << empty() << QStringList();

        Configuration one = empty();
        one.driveGroups[1].second[0] = 3;     // drive group 2: STO on F-DI 3
        one.driveGroups[1].second[1] = 3;     //                SS1 on F-DI 3 (it opens both)
        // The first index of rows is the F-DO, and the pair starts with the drive group. F-DO 2
        // reports group 3, which has no function assigned, so it is missing after the ">" of both
        // steps. Both functions use F-DI 3, yet it gets a single discrepancy step.
        one.rows[0][0] = {2, 1};              // F-DO 0: STO active of drive group 2
        one.rows[1][0] = {2, 8};              // F-DO 1: safe state of drive group 2
        one.rows[2][0] = {3, 1};              // F-DO 2: STO active of drive group 3 (not switched)
        QTest::newRow("one drive group, two-channel")
            << one << QStringList{"F 2 0<-3 > 0 1", "F 2 1<-3 > 0 1", "D 3"};

        Configuration single = one;
        single.fdiMode[3] = 2;                // NC: one contact, no discrepancy step
        QTest::newRow("single-channel") << single << QStringList{"F 2 0<-3 > 0 1", "F 2 1<-3 > 0 1"};

        Configuration all = empty();
        for (int g = 0; g < 4; ++g)
            all.driveGroups[g].second[4] = 2 * g;  // SLS of group g + 1 on F-DI 2g
        // The four groups use F-DIs 0, 2, 4 and 6. F-DIs 0 and 6 keep mode 0 and F-DI 2 has mode
        // 1, so these get a discrepancy step; F-DI 4 in mode 3 gets none.
        all.fdiMode[2] = 1;                        // NC/NO is two-channel too
        all.fdiMode[4] = 3;                        // NO is not
        // Group 0 in a row matches whichever group is switched, so all four function steps end in
        // "> 3".
        all.rows[3][2] = {0, 5};                   // F-DO 3: SLS active of every drive group
        QTest::newRow("all drive groups, a row for all")
            << all << QStringList{"F 1 4<-0 > 3", "F 2 4<-2 > 3", "F 3 4<-4 > 3", "F 4 4<-6 > 3", "D 0", "D 2", "D 6"};

        Configuration test = one;
        // The flags are on for all four F-DOs, but two read-back steps result. F-DO 0 (mode 0) and
        // F-DO 2 (mode 1) get one, F-DO 1 drops out by its mode 2 and F-DO 3 for want of a row.
        // F-DO 2 counts although no function step switches it.
        test.testOn = {true, true, true, true};
        test.testMode = {0, 2, 1, 0};              // F-DO 1 tests without read-back; F-DO 3 has no row
        test.bTestStop = true;
        QTest::newRow("test mode on, test stop")
            << test << QStringList{"F 2 0<-3 > 0 1", "F 2 1<-3 > 0 1", "D 3", "R 0", "R 2", "T"};

        // The test modes stay as they were, so this shows that the flags alone remove the
        // read-back steps, and bTestStop the last step.
        Configuration off = test;
        off.testOn = {false, false, false, false};
        off.bTestStop = false;
        QTest::newRow("test mode off") << off << QStringList{"F 2 0<-3 > 0 1", "F 2 1<-3 > 0 1", "D 3"};
    }

    void plan()
    {
        QFETCH(Configuration, config);
        QFETCH(QStringList, expected);
        // The namespace is needed: inside this class a bare plan would name the test slot and not
        // the planner.
        const QList<Step> steps = KvGfwHostAcceptance::plan(config);
        QCOMPARE(shape(steps), expected);
        for (const Step &s : steps)
            QVERIFY(!s.instruction.isEmpty() && !s.expectation.isEmpty());
    }

    // The clips of each step are the inputs page's: F-DI 0 on X521.2 and X521.3.
    void plan_namesTheClips()
    {
        QCOMPARE(fdiClips(0), (QStringList{"X521.2", "X521.3/X521.6"}));
        QCOMPARE(fdiClips(4), (QStringList{"X522.5", "X522.6/X522.9"}));
        QCOMPARE(readBackClip(1), QStringLiteral("DI 21, X525.1"));
        Configuration c = empty();
        c.driveGroups[0].second[0] = 0;
        const QList<Step> steps = KvGfwHostAcceptance::plan(c);
        // One function on a two-channel F-DI gives a function step and a discrepancy step. The
        // size is checked before steps[0] is read.
        QVERIFY(steps.size() == 2);
        QVERIFY2(steps[0].instruction.contains(QLatin1String("X521.2")) && steps[0].instruction.contains(QLatin1String("X521.3")),
                 qPrintable(steps[0].instruction));
    }

    // One moment of a step: "100 fdi3=0 fdo1=1" sets some LEDs on a quiet module at 100 ms.
    static Sample momentOf(const QString &moment)
    {
        const QStringList parts = moment.split(' ');
        Sample s = quiet(parts.first().toLongLong());
        for (const QString &set : parts.mid(1)) {
            const QString what = set.section('=', 0, 0);
            const QString v = set.section('=', 1);
            // The index is the last character, so it has one digit. "ts" has none and gives 0,
            // which its branch does not use.
            const int n = what.right(1).toInt();
            // "r" means red for all kinds of LED; -1 leaves the choice to the branches. For "rb"
            // and "ts" any other value sets blue.
            const int led = v == QLatin1String("r") ? int(eLedRed) : -1;
            if (what.startsWith(QLatin1String("fdi")))
                s.fdi[n] = led >= 0 ? led : (v == QLatin1String("1") ? eLedBlue1 : eLedGrey0);
            else if (what.startsWith(QLatin1String("fdo")))
                s.fdo[n] = led >= 0 ? led : (v == QLatin1String("1") ? eLedYellow1 : eLedYellow0);
            else if (what.startsWith(QLatin1String("rb")))
                s.readBack[n] = led >= 0 ? led : eLedBlue1;
            else
                s.nTestStop = led >= 0 ? led : eLedBlue1;
        }
        return s;
    }

    // The step of the table below: F-DI 3 (F-DO 1 for a read-back step), switching F-DO 0 and
    // F-DO 1; discrepancy time 500 ms, sampling time 4 ms.
    static StepRun stepOf(int kind)
    {
        // Input and output numbers are both set whatever the kind, so one step serves all the
        // rows.
        Step step;
        step.eKind = Kind(kind);
        step.nFdi = 3;
        step.nFdo = 1;
        step.fdos = {0, 1};
        Timing timing;
        timing.dDisTimeMs = 500;
        timing.dSampleTimeMs = 4;
        return StepRun(step, timing, 0);
    }

    // A step as a list of moments: each sets some LEDs on a quiet module (contacts closed).
    // "fdi3=0" F-DI 3 low, "fdi3=r" faulty, "fdo1=1" F-DO 1 on, "rb0=r" read-back fault, "ts=1".
    void steps_data()
    {
        // Enum values travel as int columns and are cast back in stepOf(). A measured value of -1
        // means that the step has no time to report.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("moments");
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("measured");

        const int F = int(Kind::Function);
        const int D = int(Kind::Discrepancy);
        const int R = int(Kind::ReadBack);
        const int T = int(Kind::TestStop);
        const int run = int(State::Running), ok = int(State::Passed), bad = int(State::Failed);
        // F-DI 3 switches F-DO 0 and F-DO 1.
        QTest::newRow("function passes") << F << QStringList{"0", "100 fdi3=0 fdo0=1 fdo1=1", "200"} << ok << qint64(0);
        // The time runs from the F-DI going low to the last expected F-DO coming on: 105 - 100 = 5
        // ms.
        QTest::newRow("function: F-DOs within the response time")
            << F << QStringList{"0", "100 fdi3=0 fdo0=1", "105 fdi3=0 fdo0=1 fdo1=1", "200"} << ok << qint64(5);
        // F-DO 2 is not among the step's F-DOs 0 and 1, so its switching fails the step although
        // both expected ones came on.
        QTest::newRow("function: an F-DO of another drive group")
            << F << QStringList{"0", "100 fdi3=0 fdo0=1 fdo1=1 fdo2=1"} << bad << qint64(-1);
        // F-DO 1 is still off 9 ms after the F-DI opened. With the 5 ms that pass in the row
        // above, this puts the response limit between the two.
        QTest::newRow("function: an F-DO does not switch")
            << F << QStringList{"0", "100 fdi3=0 fdo0=1", "109 fdi3=0 fdo0=1"} << bad << qint64(-1);
        // The contacts are closed again at 200 ms, but F-DO 1 is still on 9 ms later. The 0 ms
        // measured on opening is kept although the step fails.
        QTest::newRow("function: an F-DO stays on")
            << F << QStringList{"0", "100 fdi3=0 fdo0=1 fdo1=1", "200 fdo1=1", "209 fdo1=1"} << bad << qint64(0);
        QTest::newRow("function: a fault of the F-DI") << F << QStringList{"0", "100 fdi3=r"} << bad << qint64(-1);
        // Waiting for the contacts to open has a limit too, which is over at 60001 ms.
        QTest::newRow("function: nobody opens it") << F << QStringList{"0", "60001"} << bad << qint64(-1);
        // The contacts are open from the first sample. The step must see them closed before an
        // opening counts, so it neither passes nor measures.
        QTest::newRow("function: not closed first, waits")
            << F << QStringList{"0 fdi3=0 fdo0=1 fdo1=1", "100 fdi3=0 fdo0=1 fdo1=1"} << run << qint64(-1);
        // The closed contacts at 50 ms arm the step, so the opening at 100 ms counts and both
        // F-DOs are on in that same sample.
        QTest::newRow("function: closed first, then opened")
            << F << QStringList{"0 fdi3=0 fdo0=1 fdo1=1", "50", "100 fdi3=0 fdo0=1 fdo1=1", "150"} << ok << qint64(0);

        // Discrepancy time 500 ms, sampling time 4 ms: the fault must come in 500 ... 504 ms.
        QTest::newRow("discrepancy at the time") << D << QStringList{"0", "100 fdi3=0", "600 fdi3=r", "700"} << ok << qint64(500);
        // The upper bound belongs to the window: 604 - 100 = 504, which is 500 plus 4.
        QTest::newRow("discrepancy at the time plus one sampling time")
            << D << QStringList{"0", "100 fdi3=0", "604 fdi3=r", "700"} << ok << qint64(504);
        // One millisecond short of the window: 599 - 100 = 499. The time is still reported, so the
        // failure can be explained.
        QTest::newRow("discrepancy too early") << D << QStringList{"0", "100 fdi3=0", "599 fdi3=r"} << bad << qint64(499);
        QTest::newRow("discrepancy too late") << D << QStringList{"0", "100 fdi3=0", "605 fdi3=r"} << bad << qint64(505);
        // The fault comes without the F-DI having been seen low first, so there is no start to
        // measure from.
        QTest::newRow("discrepancy at once") << D << QStringList{"0", "100 fdi3=r"} << bad << qint64(-1);
        // At 505 ms after the opening the window is over and the F-DI is still only low, so the
        // step fails without a time.
        QTest::newRow("no discrepancy fault") << D << QStringList{"0", "100 fdi3=0", "605 fdi3=0"} << bad << qint64(-1);
        // Closing at 300 ms discards the first start. The time counts from the second opening, 900
        // - 400 = 500, and not from the first, which would give 800.
        QTest::newRow("discrepancy: contacts agree again before, then the fault")
            << D << QStringList{"0", "100 fdi3=0", "300", "400 fdi3=0", "900 fdi3=r", "950"} << ok << qint64(500);

        // A red read-back LED is what this step wants, unlike in the function step, where red
        // fails. No time is measured.
        QTest::newRow("read-back fault detected") << R << QStringList{"0", "100 rb1=r", "200"} << ok << qint64(-1);
        QTest::newRow("read-back fault never seen") << R << QStringList{"0", "100", "60101"} << bad << qint64(-1);
        // The duration runs from the LED turning blue to its return to quiet: 350 - 100 = 250 ms.
        // In the next row red ends the test stop, and no duration is reported.
        QTest::newRow("test stop runs and ends") << T << QStringList{"0", "100 ts=1", "350"} << ok << qint64(250);
        QTest::newRow("test stop reports a fault") << T << QStringList{"0", "100 ts=1", "350 ts=r"} << bad << qint64(-1);
    }

    void steps()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, moments);
        QFETCH(int, state);
        QFETCH(qint64, measured);
        StepRun run = stepOf(kind);
        // All moments are fed, even those after the step has ended, so a verdict once reached must
        // survive later samples.
        for (const QString &moment : moments)
            run.feed(momentOf(moment));
        QCOMPARE(int(run.state()), state);
        QCOMPARE(run.measuredMs(), measured);
        // An observation text must exist exactly when the step has ended: none while it runs, one
        // for a pass as for a failure.
        QCOMPARE(run.observation().isEmpty(), state == int(State::Running));
    }

    // The wake-up of a running step is exact: with nothing new reported, time alone ends the
    // step at its deadline and not a millisecond before; without a deadline it never does.
    void deadline_data() { steps_data(); }
    void deadline()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, moments);
        StepRun run = stepOf(kind);
        for (const QString &moment : moments) {
            const Sample s = momentOf(moment);
            run.feed(s);
            const qint64 llAt = run.nextDeadline();
            // An ended step must report no deadline; the remaining moments are then left out.
            if (run.state() != State::Running) {
                QCOMPARE(llAt, qint64(-1));
                break;
            }
            // Feeds the same LEDs again at a later time, into a copy, so that the probe does not
            // change the run that the next moment continues.
            auto later = [&](qint64 llMs) {
                StepRun copy = run;
                Sample again = s;
                again.llMs = llMs;
                return copy.feed(again);
            };
            // No deadline means that time alone must not end the step: 10000000 ms, more than two
            // and a half hours, later it still runs.
            if (llAt < 0) {
                QCOMPARE(int(later(s.llMs + 10000000)), int(State::Running));
                continue;
            }
            QVERIFY2(llAt > s.llMs, qPrintable(moment));
            // Both sides of the limit are probed. One millisecond before it the step still runs;
            // at the deadline itself it has failed, so running out of time never counts as a pass.
            QCOMPARE(int(later(llAt - 1)), int(State::Running));
            QCOMPARE(int(later(llAt)), int(State::Failed));
        }
    }

    void verdict_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("verdict");
        const int P = int(StepVerdict::Passed), F = int(StepVerdict::Failed), N = int(StepVerdict::NotRun);
        const int W = int(StepVerdict::SkippedNotWired), O = int(StepVerdict::SkippedTestedOtherwise);
        QTest::newRow("all passed") << QList<int>{P, P} << int(Verdict::Passed);
        QTest::newRow("tested otherwise counts") << QList<int>{P, O} << int(Verdict::Passed);
        QTest::newRow("not wired is incomplete") << QList<int>{P, W} << int(Verdict::Incomplete);
        QTest::newRow("cancelled is incomplete") << QList<int>{P, N} << int(Verdict::Incomplete);
        // A failure outranks a step that was not run; without the F this list would be incomplete.
        QTest::newRow("one failed") << QList<int>{P, F, N} << int(Verdict::Failed);
        // An empty list must not pass merely because nothing in it failed.
        QTest::newRow("no steps") << QList<int>{} << int(Verdict::Incomplete);
    }

    void verdict()
    {
        QFETCH(QList<int>, steps);
        QFETCH(int, verdict);
        QList<StepResult> results;
        for (int v : steps) {
            StepResult r;
            r.eVerdict = StepVerdict(v);
            results << r;
        }
        QCOMPARE(int(verdictOf(results)), verdict);
    }

    void results_roundTrip()
    {
        QTemporaryDir dir;
        const QString file = resultsFileOf(dir.filePath(QStringLiteral("modules.json")));
        // The results file lies beside the module file, with ".acceptance" put before the
        // extension.
        QCOMPARE(file, dir.filePath(QStringLiteral("modules.acceptance.json")));
        ModuleResult a;
        a.ulMasterHdl = 0x00010003;
        // Quotes, angle brackets and "%1" are characters that JSON escaping, markup or
        // QString::arg() could alter; the header must come back unchanged.
        a.header = QStringLiteral("Rk27x.1 \"<b>\" %1");
        a.started = QDateTime(QDate(2027, 1, 2), QTime(10, 0, 0), Qt::UTC);
        a.checksums = QStringList{"4CEECF39H", "570146F1H", "4CEECF39H", "570146F1H"};
        a.panelVersion = QStringLiteral("01.00.00.00");
        StepResult s;
        s.instruction = QStringLiteral("Open the contacts of F-DI 0");
        s.expectation = QStringLiteral("F-DO 0 on");
        s.observation = QStringLiteral("after 501 ms");
        s.llMeasuredMs = 501;
        s.eVerdict = StepVerdict::Passed;
        s.time = a.started.addSecs(30);
        a.steps << s;
        // The second step reuses the texts and time of the first and changes just the measurement
        // and the verdict. The -1 must survive the file as well.
        s.llMeasuredMs = -1;
        s.eVerdict = StepVerdict::SkippedTestedOtherwise;
        a.steps << s;
        a.eVerdict = Verdict::Passed;
        QString error;
        QVERIFY2(storeResult(file, a, error), qPrintable(error));
        // A copy under another handle, so the file should hold two entries. Its own verdict is set
        // to failed along with its step, since a passed module with a failed step is refused on
        // reading.
        ModuleResult b = a;
        b.ulMasterHdl = 0x00020005;
        b.steps[1].eVerdict = StepVerdict::Failed;
        b.eVerdict = Verdict::Failed;
        QVERIFY(storeResult(file, b, error));
        // A new test of the first module replaces its earlier one.
        a.steps.removeLast();
        QVERIFY(storeResult(file, a, error));

        QList<ModuleResult> read;
        QVERIFY2(readResults(file, read, error), qPrintable(error));
        // Three stores leave two entries. The replaced one keeps its first place and now has one
        // step, while the second module is untouched.
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].ulMasterHdl, a.ulMasterHdl);
        QCOMPARE(read[0].header, a.header);
        QCOMPARE(read[0].started, a.started);
        QCOMPARE(read[0].checksums, a.checksums);
        QCOMPARE(read[0].steps.size(), 1);
        QCOMPARE(read[0].steps[0].observation, s.observation);
        QCOMPARE(read[0].steps[0].llMeasuredMs, qint64(501));
        QCOMPARE(read[0].steps[0].time, s.time);
        QCOMPARE(int(read[1].eVerdict), int(Verdict::Failed));
        QCOMPARE(read[1].steps[1].llMeasuredMs, qint64(-1));
    }

    // A broken or foreign results file is reported, never taken as passed, and left as it is.
    void results_brokenOrForeign_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // The text ends inside a key, so it cannot be parsed at all; the next two rows are valid
        // JSON with a wrong format name or version.
        QTest::newRow("cut off") << QByteArray("{\"format\": \"kvgfwhost-acceptance\", \"vers") << "not a JSON object";
        QTest::newRow("a module file") << QByteArray("{\"format\": \"kvsudbsirk27x-modules\", \"version\": 1, \"modules\": []}")
                                       << "not a results file";
        QTest::newRow("a later version") << QByteArray("{\"format\": \"kvgfwhost-acceptance\", \"version\": 2, \"modules\": []}")
                                         << "not a results file";
        // Everything but the step's verdict is there. Entries are counted from 1 in the message,
        // so the first module is "module entry 1".
        QTest::newRow("a step without its verdict")
            << QByteArray("{\"format\":\"kvgfwhost-acceptance\",\"version\":1,\"modules\":[{\"masterHandle\":65539,"
                          "\"module\":\"m\",\"started\":\"2027-01-02T10:00:00Z\",\"checksums\":[\"1H\",\"2H\",\"3H\",\"4H\"],"
                          "\"panelVersion\":\"v\",\"verdict\":\"passed\",\"steps\":[{\"instruction\":\"i\",\"expectation\":\"e\","
                          "\"observation\":\"o\",\"measuredMs\":null,\"time\":\"2027-01-02T10:00:00Z\"}]}]}")
            << "module entry 1 is damaged";
        // Each field is well formed, but the module says passed while its step says failed. Such a
        // contradiction counts as damage, so a pass cannot be claimed against the steps.
        QTest::newRow("passed written over a failed step")
            << QByteArray("{\"format\":\"kvgfwhost-acceptance\",\"version\":1,\"modules\":[{\"masterHandle\":65539,"
                          "\"module\":\"m\",\"started\":\"2027-01-02T10:00:00Z\",\"checksums\":[\"1H\",\"2H\",\"3H\",\"4H\"],"
                          "\"panelVersion\":\"v\",\"verdict\":\"passed\",\"steps\":[{\"instruction\":\"i\",\"expectation\":\"e\","
                          "\"observation\":\"o\",\"measuredMs\":null,\"verdict\":\"failed\",\"time\":\"2027-01-02T10:00:00Z\"}]}]}")
            << "module entry 1 is damaged";
    }

    void results_brokenOrForeign()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("m.acceptance.json"));
        {
            // The inner scope closes the file, so the bytes are on disk before readResults() opens
            // it.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QList<ModuleResult> read;
        QString error;
        QVERIFY(!readResults(file, read, error));
        QVERIFY(read.isEmpty());
        // The message must name both the file and the reason.
        QVERIFY2(error.contains(file) && error.contains(message), qPrintable(error));
        ModuleResult r;
        r.started = QDateTime::currentDateTimeUtc();
        r.checksums = QStringList{"1H", "2H", "3H", "4H"};
        // Storing must fail as well, because adding an entry would mean rewriting a file that
        // could not be understood. The comparison at the end shows that the old bytes are still
        // there.
        QVERIFY(!storeResult(file, r, error));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TstAcceptance)
#include "tst_acceptance.moc"
