/*
 * Derives acceptance steps from a module's configuration, judges each one from timed samples of
 * the module's LED states and keeps the results as JSON. readConfiguration() supplies plan(), and
 * a StepRun then takes one planned Step through the phases Arm, Act and Restore as samples from
 * sampleOf() are passed to feed(). Finished step results are summed up by verdictOf(), and
 * storeResult() merges a module's result into its file. Only readConfiguration() and sampleOf()
 * touch the logic object; planning and judging work on plain copies.
 */
#include "kvgfwhostacceptance.h"

#include "kvgfwfiles.h"
#include "kvgfwtextcatalog.h"
#include "kvsudbsirk27xlogic.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace KvGfwHostAcceptance {

namespace {

const char *const kFormat = "kvgfwhost-acceptance";
constexpr int kVersion = 1;

// Indexed by the same function number as kSignalIds, the fdi array of a drive group and the
// entries of kRowSelectedBy, so an insertion or reordering must be made in all of them. Functions
// 4, 5 and 6 share one state signal.
const char *const kFunctionIds[kFunctions] = {"RK27X_STO",         "RK27X_SS1",         "RK27X_SS2",
                                              "RK27X_SOS",         "RK27X_SLS",         "RK27X_SLS_LIMIT_1",
                                              "RK27X_SLS_LIMIT_2", "RK27X_SDI_POSITIV", "RK27X_SDI_NEGATIV",
                                              "RK27X_SLP_ANWAHL",  "RK27X_SLP_AUSWAHL"};
// The state signal a drive reports while a safety function is active.
const char *const kSignalIds[kFunctions] = {"RK27X_PWR_REMOVED",    "RK27X_SS1_ACTIVE",     "RK27X_SS2_ACTIVE",
                                            "RK27X_SOS_ACTIVE",     "RK27X_SLS_ACTIVE",     "RK27X_SLS_ACTIVE",
                                            "RK27X_SLS_ACTIVE",     "RK27X_SDI_POS_ACTIVE", "RK27X_SDI_NEG_ACTIVE",
                                            "RK27X_SLP_ACTIVE",     "RK27X_SLP_ACTIVE"};
// The functions of an output row (1 STO active ... 8 safe state) and the safety functions
// whose selection switches them.
const QVector<QVector<int>> kRowSelectedBy = {{}, {0}, {1}, {2}, {3}, {4, 5, 6}, {7}, {8}, {0, 1}};

// Decides two things in plan(): whether an instruction names both contacts of an F-DI, and whether
// an unused F-DI gets a discrepancy step.
bool isTwoChannel(int nMode)
{
    return nMode == 0 || nMode == 1;
}

// Joins the outputs for display, so {0, 2} becomes "F-DO 0, F-DO 2"; an empty list gives an empty
// string, for which callers put their own text.
QString fdoList(const QVector<int> &fdos)
{
    QStringList names;
    for (int t : fdos)
        names << QStringLiteral("F-DO %1").arg(t);
    return names.join(QStringLiteral(", "));
}

QString ms(qint64 llMs)
{
    return QString::number(llMs);
}

QString msOf(double dMs)
{
    return QString::number(dMs, 'f', 2);
}

// Clears rv first, because callers reuse one QVariant for many reads and a failed read must not
// leave the previous number's value in it.
bool read(KvSuDbSIRk27xLogic &logic, int n, QVariant &rv)
{
    rv = QVariant();
    return logic.GetValue(static_cast<enValTypeEnum>(n), rv, false);
}

// LED states as the pages name them.
bool isHigh(int nLed)
{
    return nLed == eLedBlue1;
}
bool isFault(int nLed)
{
    return nLed == eLedRed || nLed == eLedRed0 || nLed == eLedRed1;
}
// Narrower than "not high": feedFunction() takes an F-DI as opened only in these states, and any
// other state that is neither high nor a fault keeps it waiting.
bool isLow(int nLed)
{
    return nLed == eLedGrey0 || nLed == eLedGrey;
}
bool isOn(int nLed)
{
    return nLed == eLedYellow1;
}

} // namespace

QString hostText(const char *id)
{
    return KvGfwTextCatalog::instance().text({QStringLiteral("kvgfwhost")}, QStringLiteral("KvGfwHost"),
                                             QLatin1String(id));
}

QString pageText(const char *id)
{
    return KvGfwTextCatalog::instance().text({QStringLiteral("kvsudbsirk27xforms")}, QStringLiteral("KvSuDbSIRk27x"),
                                             QLatin1String(id));
}

// ---- the configuration -------------------------------------------------------------------

bool readConfiguration(KvSuDbSIRk27xLogic &logic, Configuration &rConfig, QString &rError)
{
    // Collected in a local copy and handed over only at the end, so a failed read leaves the
    // caller's configuration as it was. Unreadable numbers are gathered so that one error can name
    // several of them.
    Configuration c;
    QVariant v;
    QStringList missing;
    // The 0 returned for an unreadable value is only a filler: the entry in missing makes the
    // whole function fail before the configuration is handed out.
    auto number = [&](int n) {
        if (!read(logic, n, v)) {
            missing << QString::number(n);
            return 0;
        }
        return v.toInt();
    };
    // Gives the value twice: the number goes to rd for the timing checks, the text is returned for
    // display. A value that reads but does not parse as a number counts as missing too.
    auto time = [&](int n, double &rd) {
        bool bOk = false;
        if (read(logic, n, v))
            rd = v.toString().toDouble(&bOk);
        if (!bOk)
            missing << QString::number(n);
        return v.toString();
    };
    // A missing unit is tolerated, since it is only shown; a missing time is not, since the
    // discrepancy step is judged by it.
    c.qsDisTime = time(eConfValDisTime, c.dDisTimeMs) + QLatin1Char(' ')
                  + (read(logic, eConfValDisTimeUnit, v) ? v.toString() : QString());
    time(eConfValSampleTime, c.dSampleTimeMs);
    c.bTestStop = number(eConfValAutoTestStop) != 0;
    c.qsTestStopSource = read(logic, eConfValDynaBico, v) ? v.toString() : QStringLiteral("#");
    for (int i = 0; i < kFdis; ++i)
        c.fdiMode[i] = number(KvSuDbSIRk27xFdiModes::number(i, KvSuDbSIRk27xFdiModes::kMode));
    for (int t = 0; t < kFdos; ++t) {
        for (int k = 0; k < 6; ++k) {
            using namespace KvSuDbSIRk27xOutRows;
            c.rows[t][k].nDrvGrp = number(KvSuDbSIRk27xOutRows::number(t, k, kDrvGrp));
            c.rows[t][k].nFkt = number(KvSuDbSIRk27xOutRows::number(t, k, kFkt));
        }
        // The test states of the outputs have consecutive value numbers, so the output index is
        // added to that of F-DO 0.
        c.testOn[t] = number(eOutValFdo0TestState + t) != 0;
        c.testMode[t] = number(kRk27xTestModes.index(t));
    }
    // Drive groups in their own order, whichever one the page shows; a full round ends where it began.
    const int nStart = number(eValCurrDrvGrp);
    QList<int> seen;
    int nGroup = nStart;
    // Walks the groups by switching the logic's current one. With groups 1, 2, 3 and 2 current, it
    // visits 2, 3, 1 and stops when 2 comes round again, which also leaves the logic where it
    // started. The cap of 64 and the check of missing end the walk if no known group returns or a
    // value cannot be read.
    for (int nVisited = 0; nVisited < 64 && !seen.contains(nGroup) && missing.isEmpty(); ++nVisited) {
        seen << nGroup;
        // These choices belong to the current drive group, so they must be read before the command
        // below moves on. Choice 0 becomes -1, meaning no F-DI, and choice 1 becomes F-DI 0.
        std::array<int, kFunctions> fdi{};
        for (int f = 0; f < kFunctions; ++f)
            fdi[f] = number(kRk27xFdiChoices.index(f)) - 1;
        c.driveGroups.append({nGroup, fdi});
        // A refused command ends the walk without an error; the groups collected so far are used.
        if (!logic.SetCommand(eNextDrvGrp))
            break;
        nGroup = number(eValCurrDrvGrp);
    }
    // Sorting makes the order of the steps independent of the group at which the walk began.
    std::sort(c.driveGroups.begin(), c.driveGroups.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    if (!missing.isEmpty()) {
        rError = hostText("KVGFW_ACC_UNREADABLE").arg(missing.join(QStringLiteral(", ")));
        return false;
    }
    rConfig = c;
    return true;
}

// ---- the plan ----------------------------------------------------------------------------

namespace {

// "X521.3/X521.6" for a contact with a + and a - clip.
QString clipsOf(const KvSuDbSIRk27xClips::Contact &c)
{
    const QString minus = KvSuDbSIRk27xClips::text(c.minus);
    return KvSuDbSIRk27xClips::text(c.plus) + (minus.isEmpty() ? QString() : QLatin1Char('/') + minus);
}

} // namespace

// An index out of range is clamped, so -1 would give the clips of F-DI 0; callers must check for
// "no F-DI" themselves. The first entry is the contact that single-channel and discrepancy
// instructions name.
QStringList fdiClips(int nFdi)
{
    const KvSuDbSIRk27xClips::FdiClips c = KvSuDbSIRk27xClips::fdi(qBound(0, nFdi, kFdis - 1));
    return {clipsOf(c.first), clipsOf(c.second)};
}

QString fdoClip(int nFdo)
{
    const KvSuDbSIRk27xClips::FdoClips c = KvSuDbSIRk27xClips::fdo(qBound(0, nFdo, kFdos - 1));
    return KvSuDbSIRk27xClips::text(c.plus) + QLatin1Char('/') + KvSuDbSIRk27xClips::text(c.minus);
}

QString readBackClip(int nFdo)
{
    const KvSuDbSIRk27xClips::FdoClips c = KvSuDbSIRk27xClips::fdo(qBound(0, nFdo, kFdos - 1));
    return QStringLiteral("DI %1, %2").arg(c.nReadBackDi).arg(KvSuDbSIRk27xClips::text(c.readBack));
}

// Finds the outputs that opening an F-DI should switch on, in ascending order and each at most
// once. For a row with function 5 it looks at the safety functions 4, 5 and 6: if one of them is
// assigned to F-DI 3 in a matching drive group, the output belongs to F-DI 3. Pass a real index,
// as -1 would match every unassigned function.
QVector<int> fdosOf(const Configuration &config, int nFdi)
{
    QVector<int> fdos;
    for (int t = 0; t < kFdos; ++t) {
        bool bOn = false;
        for (const OutputRow &row : config.rows[t]) {
            // Function 0 selects nothing and values from 9 up have no table entry, so they must be
            // skipped before at() is reached below.
            if (row.nFkt <= 0 || row.nFkt >= kRowSelectedBy.size())
                continue;
            for (const auto &group : config.driveGroups) {
                // Drive group 0 in a row stands for all groups, so such a row is compared with
                // each of them.
                if (row.nDrvGrp != 0 && row.nDrvGrp != group.first)
                    continue;
                for (int f : kRowSelectedBy.at(row.nFkt))
                    bOn = bOn || group.second[f] == nFdi;
            }
        }
        if (bOn)
            fdos << t;
    }
    return fdos;
}

// Orders the steps as functions by drive group, then discrepancy, read-back and finally the test
// stop. An empty configuration gives an empty list, which verdictOf() rates as incomplete.
QList<Step> plan(const Configuration &config)
{
    QList<Step> steps;
    QVector<bool> used(kFdis, false);
    for (const auto &group : config.driveGroups) {
        for (int f = 0; f < kFunctions; ++f) {
            const int nFdi = group.second[f];
            // Functions without an F-DI carry -1 and get no step; the check also protects the
            // index into used and fdiMode.
            if (nFdi < 0 || nFdi >= kFdis)
                continue;
            used[nFdi] = true;
            Step s;
            s.eKind = Kind::Function;
            s.nDrvGrp = group.first;
            s.nFunction = f;
            s.nFdi = nFdi;
            s.fdos = fdosOf(config, nFdi);
            const QStringList clips = fdiClips(nFdi);
            // Both arguments go into one arg() call, so a percent sign within a clip text cannot
            // be taken for a placeholder.
            s.instruction = hostText("KVGFW_ACC_FUNCTION_DO")
                                .arg(QString::number(nFdi), isTwoChannel(config.fdiMode[nFdi])
                                                                ? clips.join(QStringLiteral(", "))
                                                                : clips.first());
            s.expectation = hostText("KVGFW_ACC_FUNCTION_EXPECT")
                                .arg(QString::number(group.first), pageText(kFunctionIds[f]),
                                     pageText(kSignalIds[f]),
                                     s.fdos.isEmpty() ? hostText("KVGFW_ACC_NO_FDO") : fdoList(s.fdos));
            steps << s;
        }
    }
    for (int i = 0; i < kFdis; ++i) {
        // An F-DI that already has a function step gets no discrepancy step, and with a single
        // channel there is no second contact to disagree.
        if (!used[i] || !isTwoChannel(config.fdiMode[i]))
            continue;
        Step s;
        s.eKind = Kind::Discrepancy;
        s.nFdi = i;
        s.instruction = hostText("KVGFW_ACC_DISCREPANCY_DO").arg(QString::number(i), fdiClips(i).first());
        // States the same upper limit that feedDiscrepancy() applies: 100 ms plus a sample time of
        // 12 ms is shown as "112.00".
        s.expectation = hostText("KVGFW_ACC_DISCREPANCY_EXPECT")
                            .arg(config.qsDisTime, msOf(config.dDisTimeMs + config.dSampleTimeMs));
        steps << s;
    }
    for (int t = 0; t < kFdos; ++t) {
        bool bUsed = false;
        for (const OutputRow &row : config.rows[t])
            bUsed = bUsed || row.nFkt > 0;
        // A read-back step needs an output with at least one row in use, its test switched on and
        // test mode 0 or 1.
        if (!bUsed || !config.testOn[t] || (config.testMode[t] != 0 && config.testMode[t] != 1))
            continue;
        Step s;
        s.eKind = Kind::ReadBack;
        s.nFdo = t;
        s.instruction = hostText("KVGFW_ACC_READBACK_DO").arg(QString::number(t), readBackClip(t));
        s.expectation = hostText("KVGFW_ACC_READBACK_EXPECT").arg(t);
        steps << s;
    }
    // The test stop belongs to the module as a whole, so there is at most one such step.
    if (config.bTestStop) {
        Step s;
        s.eKind = Kind::TestStop;
        s.instruction = hostText("KVGFW_ACC_TESTSTOP_DO").arg(config.qsTestStopSource);
        s.expectation = hostText("KVGFW_ACC_TESTSTOP_EXPECT");
        steps << s;
    }
    return steps;
}

// ---- one step, watched -------------------------------------------------------------------

Sample sampleOf(KvSuDbSIRk27xLogic &logic, qint64 llMs)
{
    // All values share the time the caller passes in; StepRun measures with these times and never
    // asks a clock itself.
    Sample s;
    s.llMs = llMs;
    QVariant v;
    // A value that cannot be read counts as a fault: it never passes a step.
    auto led = [&](int n) { return read(logic, n, v) ? v.toInt() : int(eLedRed); };
    for (int i = 0; i < kFdis; ++i)
        s.fdi[i] = led(eInpValFdi0Led + i);
    for (int t = 0; t < kFdos; ++t) {
        s.fdo[t] = led(eOutValFdo0Led + t);
        s.readBack[t] = led(eOutValDi20Led + t);
    }
    s.nTestStop = led(eConfValDynaLedState);
    return s;
}

// Sorts the inputs into high, low and faulty, where anything neither high nor faulty is listed as
// low. Outputs appear only when on or faulty, so with F-DO 1 on and the rest off the output list
// is just "1".
QString liveLine(const Sample &s)
{
    QStringList high, low, faults, on;
    for (int i = 0; i < kFdis; ++i) {
        if (isFault(s.fdi[i]))
            faults << QStringLiteral("F-DI %1").arg(i);
        else
            (isHigh(s.fdi[i]) ? high : low) << QString::number(i);
    }
    for (int t = 0; t < kFdos; ++t) {
        if (isFault(s.fdo[t]))
            faults << QStringLiteral("F-DO %1").arg(t);
        else if (isOn(s.fdo[t]))
            on << QString::number(t);
        if (isFault(s.readBack[t]))
            faults << hostText("KVGFW_ACC_LIVE_READBACK").arg(t);
    }
    if (isFault(s.nTestStop))
        faults << hostText("KVGFW_ACC_LIVE_TESTSTOP");
    const QString none = QStringLiteral("-");
    // A dash stands in for an empty list, so a part of the line is never blank.
    auto list = [&](const QStringList &l) { return l.isEmpty() ? none : l.join(QLatin1Char(' ')); };
    return hostText("KVGFW_ACC_LIVE")
        .arg(list(high), list(low), list(on), faults.isEmpty() ? none : faults.join(QStringLiteral(", ")));
}

StepRun::StepRun(const Step &step, const Timing &timing, qint64 llStartMs) : m_step(step), m_timing(timing)
{
    enter(Phase::Arm, llStartMs);
}

// A change time of -1 means the awaited change has not been seen in this phase. It has to be
// cleared on every entry, since feed() applies the operator's time limit only while it is
// negative.
void StepRun::enter(Phase phase, qint64 llMs)
{
    m_ePhase = phase;
    m_llPhaseStart = llMs;
    m_llChange = -1;
}

// Ends the run: feed() returns the stored state from then on, so later samples cannot alter the
// verdict or its observation.
State StepRun::fail(const QString &observation)
{
    m_qsObservation = observation;
    m_eState = State::Failed;
    return m_eState;
}

State StepRun::pass(const QString &observation)
{
    m_qsObservation = observation;
    m_eState = State::Passed;
    return m_eState;
}

// Follows the current phase, so it must be asked again after feed() has moved the step on.
QString StepRun::prompt() const
{
    const QString fdi = QString::number(m_step.nFdi);
    // Read-back and test-stop steps have no F-DI; without this check the clamping in fdiClips()
    // would supply the clips of F-DI 0.
    const QStringList clips = m_step.nFdi >= 0 ? fdiClips(m_step.nFdi) : QStringList();
    switch (m_step.eKind) {
    case Kind::Function:
        if (m_ePhase == Phase::Arm)
            return hostText("KVGFW_ACC_PROMPT_CLOSE").arg(fdi);
        return hostText(m_ePhase == Phase::Act ? "KVGFW_ACC_PROMPT_OPEN" : "KVGFW_ACC_PROMPT_CLOSE_AGAIN").arg(fdi);
    case Kind::Discrepancy:
        if (m_ePhase == Phase::Arm)
            return hostText("KVGFW_ACC_PROMPT_CLOSE").arg(fdi);
        return hostText(m_ePhase == Phase::Act ? "KVGFW_ACC_PROMPT_OPEN_FIRST" : "KVGFW_ACC_PROMPT_CLOSE_FIRST")
            .arg(fdi, clips.value(0));
    case Kind::ReadBack:
        if (m_ePhase == Phase::Arm)
            return hostText("KVGFW_ACC_PROMPT_RB_CONNECT").arg(QString::number(m_step.nFdo), readBackClip(m_step.nFdo));
        return hostText(m_ePhase == Phase::Act ? "KVGFW_ACC_PROMPT_RB_BREAK" : "KVGFW_ACC_PROMPT_RB_CONNECT")
            .arg(QString::number(m_step.nFdo), readBackClip(m_step.nFdo));
    case Kind::TestStop:
        // Arm and Act share a text because feedTestStop() treats them as one phase.
        return hostText(m_ePhase == Phase::Restore ? "KVGFW_ACC_PROMPT_TESTSTOP_END" : "KVGFW_ACC_PROMPT_TESTSTOP");
    }
    return QString();
}

// The operator's limit is tested before the phase is looked at, so a sample that comes too late
// fails even if it shows the wanted state. With a limit of 60000 ms, a sample 60000 ms into the
// phase is still judged and one at 60001 ms fails, unless a change is already being timed.
State StepRun::feed(const Sample &s)
{
    if (m_eState != State::Running)
        return m_eState;
    // The operator has his time for each action; the module's answer has its own, shorter one.
    if (s.llMs - m_llPhaseStart > m_timing.llActMs && m_llChange < 0)
        return fail(hostText("KVGFW_ACC_OBS_TIMEOUT").arg(QString::number(m_timing.llActMs / 1000), prompt()));
    switch (m_step.eKind) {
    case Kind::Function: return feedFunction(s);
    case Kind::Discrepancy: return feedDiscrepancy(s);
    case Kind::ReadBack: return feedReadBack(s);
    case Kind::TestStop: return feedTestStop(s);
    }
    return m_eState;
}

// Tells when feed() has to be given a sample even if the module reports nothing new, because an
// answer that fails to come causes no event. It is -1 once the step is finished. With a phase
// begun at 1000 and a limit of 60000 ms, the result is 61001.
qint64 StepRun::nextDeadline() const
{
    if (m_eState != State::Running)
        return -1;
    // One past each limit: feed() fails once a time is longer than its limit.
    if (m_llChange < 0)
        return m_llPhaseStart + m_timing.llActMs + 1;
    if (m_step.eKind == Kind::Function && m_ePhase != Phase::Arm)
        return m_llChange + m_timing.responseMs() + 1;
    // The limit may have a fraction: 100 + 12.5 is 112.5, which floors to 112, and adding one
    // gives 113, the first whole millisecond beyond it.
    if (m_step.eKind == Kind::Discrepancy && m_ePhase == Phase::Act)
        return m_llChange + qint64(std::floor(m_timing.dDisTimeMs + m_timing.dSampleTimeMs)) + 1;
    // Reached while a test stop is running, for which no time limit is set.
    return -1;
}

// Arm waits for a closed F-DI with its outputs off, Act expects the outputs on after opening, and
// Restore expects them off after closing. A fault of the F-DI fails the step in every phase.
State StepRun::feedFunction(const Sample &s)
{
    const int i = m_step.nFdi;
    const QString fdi = QString::number(i);
    if (isFault(s.fdi[i]))
        return fail(hostText("KVGFW_ACC_OBS_FDI_FAULT").arg(fdi));
    // Outputs that were on before the F-DI opened are accepted as well, because something else may
    // hold them on. The baseline is filled on leaving Arm, so this is meaningful only afterwards.
    auto expected = [&](int t) { return m_baseline[t] || m_step.fdos.contains(t); };
    switch (m_ePhase) {
    case Phase::Arm: {
        // Closed, and nothing the F-DI switches already on: only then can its switching be seen.
        if (!isHigh(s.fdi[i]))
            return m_eState;
        for (int t : m_step.fdos)
            if (isOn(s.fdo[t]))
                return m_eState;
        // Taken from the very sample that ends Arm, so it shows the outputs just before the
        // operator is asked to open the F-DI.
        for (int t = 0; t < kFdos; ++t)
            m_baseline[t] = isOn(s.fdo[t]);
        enter(Phase::Act, s.llMs);
        return m_eState;
    }
    case Phase::Act: {
        if (!isLow(s.fdi[i])) {
            m_llChange = -1;  // closed again before the module answered: wait for the next opening
            return m_eState;
        }
        // Only the first low sample starts the clock; later ones must not push the response limit
        // further out.
        if (m_llChange < 0)
            m_llChange = s.llMs;
        // Checked before the missing outputs, so a wrong output fails at once instead of after the
        // response time.
        for (int t = 0; t < kFdos; ++t)
            if (isOn(s.fdo[t]) && !expected(t))
                return fail(hostText("KVGFW_ACC_OBS_WRONG_FDO").arg(QString::number(t), fdi));
        QVector<int> missing;
        for (int t : m_step.fdos)
            if (!isOn(s.fdo[t]))
                missing << t;
        // With no outputs to switch, the first low sample already completes this phase with 0 ms
        // measured. Otherwise, an opening seen at 5000 and all outputs on at 5040 gives 40 ms.
        if (missing.isEmpty()) {
            m_llMeasured = s.llMs - m_llChange;
            // Clears m_llChange, so the measured time must be taken before this call.
            enter(Phase::Restore, s.llMs);
        } else if (s.llMs - m_llChange > m_timing.responseMs()) {
            return fail(hostText("KVGFW_ACC_OBS_NOT_SWITCHED").arg(fdoList(missing), ms(m_timing.responseMs())));
        }
        return m_eState;
    }
    case Phase::Restore: {
        if (!isHigh(s.fdi[i]))
            return m_eState;
        if (m_llChange < 0)
            m_llChange = s.llMs;
        // Arm let the step go on only with its own outputs off, so none of them is in the baseline
        // and all of them must go off again here.
        QVector<int> stayed;
        for (int t = 0; t < kFdos; ++t)
            if (isOn(s.fdo[t]) && !m_baseline[t])
                stayed << t;
        if (stayed.isEmpty())
            return pass(hostText("KVGFW_ACC_OBS_FUNCTION_OK")
                            .arg(fdi, m_step.fdos.isEmpty() ? hostText("KVGFW_ACC_NO_FDO") : fdoList(m_step.fdos),
                                 ms(m_llMeasured)));
        // The response time counts from the first closed sample, not from the start of the phase,
        // so the operator's own delay is not charged to the module.
        if (s.llMs - m_llChange > m_timing.responseMs())
            return fail(hostText("KVGFW_ACC_OBS_STAYED_ON").arg(fdoList(stayed), fdi));
        return m_eState;
    }
    }
    return m_eState;
}

// Expects the fault within a window that opens at the discrepancy time and closes one sample time
// later. With 100 ms and 12 ms, a fault measured at 99 ms is early, 100 to 112 ms is right and 113
// ms is late.
State StepRun::feedDiscrepancy(const Sample &s)
{
    const int i = m_step.nFdi;
    const double dFrom = m_timing.dDisTimeMs;
    const double dTo = m_timing.dDisTimeMs + m_timing.dSampleTimeMs;
    switch (m_ePhase) {
    case Phase::Arm:
        if (isHigh(s.fdi[i]))
            enter(Phase::Act, s.llMs);
        return m_eState;
    case Phase::Act:
        if (isHigh(s.fdi[i])) {
            m_llChange = -1;  // the contacts agree again: wait for the next opening
            return m_eState;
        }
        // The first sample that is not high starts the clock. If it already shows the fault, no
        // waiting time was observed and the step fails as early with 0 ms.
        if (m_llChange < 0) {
            m_llChange = s.llMs;
            if (isFault(s.fdi[i]))
                return fail(hostText("KVGFW_ACC_OBS_DIS_EARLY").arg(ms(0), msOf(dFrom)));
            return m_eState;
        }
        if (isFault(s.fdi[i])) {
            m_llMeasured = s.llMs - m_llChange;
            if (m_llMeasured < dFrom)
                return fail(hostText("KVGFW_ACC_OBS_DIS_EARLY").arg(ms(m_llMeasured), msOf(dFrom)));
            if (m_llMeasured > dTo)
                return fail(hostText("KVGFW_ACC_OBS_DIS_LATE").arg(ms(m_llMeasured), msOf(dTo)));
            // The fault came in time, so the step now waits for the F-DI to be high again, under a
            // fresh operator limit.
            enter(Phase::Restore, s.llMs);
            return m_eState;
        }
        // Still no fault after the window has closed. This differs from the late case above, where
        // the fault is there but was first seen beyond the limit.
        if (s.llMs - m_llChange > dTo)
            return fail(hostText("KVGFW_ACC_OBS_DIS_NONE").arg(msOf(dTo)));
        return m_eState;
    case Phase::Restore:
        if (isHigh(s.fdi[i]))
            return pass(hostText("KVGFW_ACC_OBS_DIS_OK").arg(ms(m_llMeasured), msOf(dFrom), msOf(dTo)));
        return m_eState;
    }
    return m_eState;
}

// Here the fault is the wanted answer to the broken read-back. Arm waits for a state without fault
// first, so that the one seen in Act is new. No change time is set in any phase, so the operator's
// limit in feed() governs all three and no duration is measured.
State StepRun::feedReadBack(const Sample &s)
{
    const int t = m_step.nFdo;
    const bool bFault = isFault(s.readBack[t]);
    switch (m_ePhase) {
    case Phase::Arm:
        if (!bFault)
            enter(Phase::Act, s.llMs);
        return m_eState;
    case Phase::Act:
        if (bFault)
            enter(Phase::Restore, s.llMs);
        return m_eState;
    case Phase::Restore:
        if (!bFault)
            return pass(hostText("KVGFW_ACC_OBS_READBACK_OK").arg(t));
        return m_eState;
    }
    return m_eState;
}

State StepRun::feedTestStop(const Sample &s)
{
    // Applies in every phase, so the change away from high that ends the step below cannot be a
    // change to a fault.
    if (isFault(s.nTestStop))
        return fail(hostText("KVGFW_ACC_OBS_TESTSTOP_FAULT"));
    switch (m_ePhase) {
    case Phase::Arm:
    case Phase::Act:
        if (isHigh(s.nTestStop)) {
            // Set by hand instead of through enter(), which would reset m_llChange. That value is
            // the start of the measured time, and being non-negative it also keeps feed() from
            // applying the operator's limit while the test stop runs.
            m_llChange = s.llMs;
            m_ePhase = Phase::Restore;
            m_llPhaseStart = s.llMs;
        }
        return m_eState;
    case Phase::Restore:
        if (!isHigh(s.nTestStop)) {
            m_llMeasured = s.llMs - m_llChange;
            return pass(hostText("KVGFW_ACC_OBS_TESTSTOP_OK").arg(ms(m_llMeasured)));
        }
        return m_eState;
    }
    return m_eState;
}

// ---- the results ------------------------------------------------------------------------

namespace {

// The position in these arrays is the enumerator's value, both when writing and when enumOf()
// reads back, so order and length must match the enums. The words are part of the file format:
// changing one makes files that contain the old word unreadable.
const char *const kStepVerdicts[] = {"not run", "passed", "failed", "skipped: not wired", "skipped: tested otherwise"};
const char *const kVerdicts[] = {"passed", "failed", "incomplete"};

// Written in UTC and without milliseconds, so files from different time zones compare directly.
QString isoOf(const QDateTime &t)
{
    return t.toUTC().toString(Qt::ISODate);
}

} // namespace

// One failed step decides the verdict, whatever the others say. A step tested otherwise counts as
// done, while one not run or not wired leaves the module incomplete: passed, not wired, passed
// gives Incomplete. An empty list is incomplete too, so a module without steps never passes.
Verdict verdictOf(const QList<StepResult> &steps)
{
    bool bComplete = true;
    for (const StepResult &s : steps) {
        if (s.eVerdict == StepVerdict::Failed)
            return Verdict::Failed;
        if (s.eVerdict != StepVerdict::Passed && s.eVerdict != StepVerdict::SkippedTestedOtherwise)
            bComplete = false;
    }
    return bComplete && !steps.isEmpty() ? Verdict::Passed : Verdict::Incomplete;
}

QString verdictText(Verdict eVerdict)
{
    // Indexed by the enumerator's value, like kVerdicts, so a new verdict needs an entry in both.
    static const char *const ids[] = {"KVGFW_ACC_VERDICT_PASSED", "KVGFW_ACC_VERDICT_FAILED",
                                      "KVGFW_ACC_VERDICT_INCOMPLETE"};
    return hostText(ids[int(eVerdict)]);
}

QString stepVerdictText(StepVerdict eVerdict)
{
    static const char *const ids[] = {"KVGFW_ACC_STEP_NOT_RUN", "KVGFW_ACC_STEP_PASSED", "KVGFW_ACC_STEP_FAILED",
                                      "KVGFW_ACC_STEP_NOT_WIRED", "KVGFW_ACC_STEP_OTHERWISE"};
    return hostText(ids[int(eVerdict)]);
}

// Puts the results beside the module file: "a.json" gives "a.acceptance.json", and "a" gives the
// same. The comparison is case-sensitive, so "a.JSON" keeps its ending and becomes
// "a.JSON.acceptance.json".
QString resultsFileOf(const QString &moduleFile)
{
    QString base = moduleFile;
    if (base.endsWith(QLatin1String(".json")))
        base.chop(5);
    return base + QStringLiteral(".acceptance.json");
}

QByteArray toJson(const QList<ModuleResult> &results)
{
    QJsonArray modules;
    for (const ModuleResult &r : results) {
        QJsonArray steps;
        // A negative measured time means that nothing was measured and is written as null, which
        // stepOf() turns back into -1.
        for (const StepResult &s : r.steps)
            steps.append(QJsonObject{{"instruction", s.instruction},
                                     {"expectation", s.expectation},
                                     {"observation", s.observation},
                                     {"measuredMs", s.llMeasuredMs >= 0 ? QJsonValue(double(s.llMeasuredMs)) : QJsonValue()},
                                     {"verdict", QLatin1String(kStepVerdicts[int(s.eVerdict)])},
                                     {"time", isoOf(s.time)}});
        // JSON numbers are doubles, which hold every 32-bit handle exactly; fromJson() accepts no
        // larger one.
        modules.append(QJsonObject{{"masterHandle", double(r.ulMasterHdl)},
                                   {"module", r.header},
                                   {"started", isoOf(r.started)},
                                   {"checksums", QJsonArray::fromStringList(r.checksums)},
                                   {"panelVersion", r.panelVersion},
                                   {"verdict", QLatin1String(kVerdicts[int(r.eVerdict)])},
                                   {"steps", steps}});
    }
    return QJsonDocument(QJsonObject{{"format", QLatin1String(kFormat)}, {"version", kVersion}, {"modules", modules}})
        .toJson(QJsonDocument::Indented);
}

namespace {

// The array length N is deduced, so the search always covers the whole table. Without an exact
// match rE keeps its value and the caller has to reject the entry.
template <typename E, size_t N>
bool enumOf(const QJsonValue &v, const char *const (&names)[N], E &rE)
{
    for (size_t k = 0; k < N; ++k)
        if (v.isString() && v.toString() == QLatin1String(names[k])) {
            rE = E(k);
            return true;
        }
    return false;
}

// Overwrites rTime even on failure, leaving it invalid, so the result must be checked before the
// time is used.
bool timeOf(const QJsonValue &v, QDateTime &rTime)
{
    rTime = QDateTime::fromString(v.toString(), Qt::ISODate);
    return v.isString() && rTime.isValid();
}

bool stepOf(const QJsonObject &o, StepResult &rStep)
{
    // A missing key gives an undefined value, which is not null, so the key must be present even
    // when nothing was measured.
    const QJsonValue measured = o.value(QStringLiteral("measuredMs"));
    // A whole number of milliseconds, at most a year's worth, or none.
    const double dMeasured = measured.toDouble(-1);
    // The range is tested before the conversion to qint64, which is undefined for a double that
    // does not fit. A value of 12.5 converts to 12, differs from it and is refused.
    const bool bMeasured = measured.isNull()
                           || (measured.isDouble() && dMeasured >= 0 && dMeasured <= 365.0 * 24 * 3600 * 1000
                               && dMeasured == double(qint64(dMeasured)));
    // Verdict and time are stored while they are checked, so after a false return rStep may be
    // partly filled and has to be dropped.
    if (!o.value(QStringLiteral("instruction")).isString() || !o.value(QStringLiteral("expectation")).isString()
        || !o.value(QStringLiteral("observation")).isString() || !bMeasured
        || !enumOf(o.value(QStringLiteral("verdict")), kStepVerdicts, rStep.eVerdict)
        || !timeOf(o.value(QStringLiteral("time")), rStep.time))
        return false;
    rStep.instruction = o.value(QStringLiteral("instruction")).toString();
    rStep.expectation = o.value(QStringLiteral("expectation")).toString();
    rStep.observation = o.value(QStringLiteral("observation")).toString();
    rStep.llMeasuredMs = measured.isNull() ? -1 : qint64(dMeasured);
    return true;
}

} // namespace

// All or nothing: rResults is assigned only after every module entry has been accepted, so one
// damaged entry rejects the file and leaves the caller's list unchanged.
bool fromJson(const QByteArray &bytes, QList<ModuleResult> &rResults, QString &rError)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (doc.isNull() || !doc.isObject()) {
        rError = QStringLiteral("not a JSON object (%1 at offset %2)").arg(error.errorString()).arg(error.offset);
        return false;
    }
    const QJsonObject root = doc.object();
    // A missing version reads as -1 and therefore never matches.
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(kFormat)
        || root.value(QStringLiteral("version")).toInt(-1) != kVersion || !root.value(QStringLiteral("modules")).isArray()) {
        rError = QStringLiteral("not a results file of the acceptance test (format \"%1\", version %2)")
                     .arg(QLatin1String(kFormat))
                     .arg(kVersion);
        return false;
    }
    QList<ModuleResult> results;
    const QJsonArray modules = root.value(QStringLiteral("modules")).toArray();
    for (int m = 0; m < modules.size(); ++m) {
        const QJsonObject o = modules.at(m).toObject();
        ModuleResult r;
        const double dHandle = o.value(QStringLiteral("masterHandle")).toDouble(-1);
        const QJsonArray sums = o.value(QStringLiteral("checksums")).toArray();
        // The order matters: the handle's range is checked before its conversion to an integer.
        // Start time and verdict are put into r as a side effect of their checks.
        bool bOk = modules.at(m).isObject() && dHandle >= 0 && dHandle <= 0xffffffffu && dHandle == qint64(dHandle)
                   && o.value(QStringLiteral("module")).isString() && o.value(QStringLiteral("panelVersion")).isString()
                   && timeOf(o.value(QStringLiteral("started")), r.started) && sums.size() == 4
                   && enumOf(o.value(QStringLiteral("verdict")), kVerdicts, r.eVerdict)
                   && o.value(QStringLiteral("steps")).isArray();
        for (const QJsonValue &v : sums)
            bOk = bOk && v.isString();
        const QJsonArray steps = o.value(QStringLiteral("steps")).toArray();
        // Stops at the first bad step. That step is still appended, but the entry is refused right
        // after the loop.
        for (int k = 0; bOk && k < steps.size(); ++k) {
            StepResult s;
            bOk = steps.at(k).isObject() && stepOf(steps.at(k).toObject(), s);
            r.steps << s;
        }
        // The verdict written must be the one its steps give: a file edited to "passed" is not taken.
        if (!bOk || verdictOf(r.steps) != r.eVerdict) {
            rError = QStringLiteral("module entry %1 is damaged").arg(m + 1);
            return false;
        }
        r.ulMasterHdl = quint32(dHandle);
        r.header = o.value(QStringLiteral("module")).toString();
        r.panelVersion = o.value(QStringLiteral("panelVersion")).toString();
        for (const QJsonValue &v : sums)
            r.checksums << v.toString();
        results << r;
    }
    rResults = results;
    return true;
}

// A file that does not exist is no error but an empty list, as before the first stored result. On
// failure the list is empty as well, so the return value is what tells the two apart.
bool readResults(const QString &file, QList<ModuleResult> &rResults, QString &rError)
{
    rResults.clear();
    if (!QFileInfo::exists(file))
        return true;
    QByteArray bytes;
    QString why;
    if (!KvGfwFiles::readInput(file, bytes, why) || !fromJson(bytes, rResults, why)) {
        rError = QStringLiteral("results file %1: %2").arg(file, why);
        rResults.clear();
        return false;
    }
    return true;
}

// Reads the file, changes the one module's entry and writes everything back, so the results of
// other modules are kept. If the existing file cannot be read or is damaged, nothing is written
// and it stays as it is.
bool storeResult(const QString &file, const ModuleResult &result, QString &rError)
{
    QList<ModuleResult> results;
    if (!readResults(file, results, rError))
        return false;
    bool bReplaced = false;
    // A module is recognised by its master handle. A repeated test replaces the earlier result in
    // its place; a new handle is appended at the end.
    for (ModuleResult &r : results)
        if (r.ulMasterHdl == result.ulMasterHdl) {
            r = result;
            bReplaced = true;
        }
    if (!bReplaced)
        results << result;
    QString why;
    if (!KvGfwFiles::writeWhole(file, toJson(results), why)) {
        rError = QStringLiteral("results file %1: cannot be written: %2").arg(file, why);
        return false;
    }
    return true;
}

} // namespace KvGfwHostAcceptance
