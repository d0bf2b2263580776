/*
 * Leads the operator through the acceptance plan of the module shown last and keeps the outcome.
 * start() checks that the module and the results file allow a test, copies the plan into a result
 * with one entry per step, and opens the guided screen. From then on value updates and deadlines
 * lead to poll(), which feeds a fresh sample to the StepRun of the current step; softkeys come in
 * through onFunction(). A passed, skipped or continued step moves on through next(), and after the
 * last step or a cancel, end() forms the verdict and writes the file. The open and ended flags
 * decide which of these calls still act.
 */
#include "kvgfwhostacceptancerun.h"

#include "kvgfwacceptanceform.h"
#include "kvgfwdialogbar.h"
#include "kvgfwhmidialog.h"
#include "kvgfwhostmodal.h"
#include "kvgfwhostreport.h"
#include "kvgfwscreen.h"
#include "kvgfwsoftkey.h"
#include "kvgfwsoftkeybar.h"
#include "kvsudbsirk27xlogic.h"
#include "kvsudbsirk27xsimmodule.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <limits>

using namespace KvGfwHostAcceptance;

namespace {

// Turns the decimal text of a checksum into the "%XH" form used in the record, so 48879 becomes
// "BEEFH". Text that is no decimal number, or exceeds 32 bits, gives "0H".
QString hexOf(const QVariant &v)
{
    bool bOk = false;
    const uint ul = v.toString().toUInt(&bOk, 10);
    return QString::asprintf("%XH", bOk ? ul : 0u);
}

// The softkeys of the step screen.
const QString kSkipNotWired = QStringLiteral("AccSkipNotWired");
const QString kSkipOtherwise = QStringLiteral("AccSkipOtherwise");
const QString kRepeat = QStringLiteral("AccRepeat");
const QString kContinue = QStringLiteral("AccContinue");
const QString kCancel = QStringLiteral("AccCancel");
const QString kClose = QStringLiteral("AccClose");

} // namespace

KvGfwHostAcceptanceRun::KvGfwHostAcceptanceRun(KvGfwHmiDialog *dialog, KvGfwHostModal *modal,
                                               const QString &version, QObject *parent)
    : QObject(parent)
    , m_dialog(dialog)
    , m_modal(modal)
    , m_version(version)
{
    // Without a simulated module the panel's clock has its own timer for a step's time-out.
    m_poll.setSingleShot(true);
    // A coarse timer may be off by about 5 %, which on an action time of 60000 ms would be 3 s.
    m_poll.setTimerType(Qt::PreciseTimer);
    connect(&m_poll, &QTimer::timeout, this, &KvGfwHostAcceptanceRun::poll);
    // Started once and never restarted: step starts and deadlines are both counted on this clock,
    // so they can be subtracted from each other.
    m_clock.start();
}

KvGfwHostAcceptanceRun::~KvGfwHostAcceptanceRun()
{
    // The deadline callback is held by the simulated module, not by this object, so it is
    // withdrawn here.
    if (KvSuDbSIRk27xSimModule *sim = KvSuDbSIRk27xSimModule::current())
        sim->setDeadline(-1, nullptr);
}

qint64 KvGfwHostAcceptanceRun::now()
{
    // The module's own clock where it has one (the simulated module: scripts step it), else the
    // panel's. Reading it brings it to the live time, which may announce LEDs: the poll after
    // the read sees them, none runs inside it.
    if (KvSuDbSIRk27xSimModule *sim = KvSuDbSIRk27xSimModule::current()) {
        // While the flag is set poll() returns at once, so an LED signal raised by the read cannot
        // feed the step recursively. The flag falls back only after the return value has been
        // formed.
        const QScopedValueRollback<bool> reading(m_bReadingClock, true);
        return sim->readClock();
    }
    return m_clock.elapsed();
}

void KvGfwHostAcceptanceRun::say(const QString &text, bool bError)
{
    long id = 0;
    m_dialog->dialogBar()->setMessage(text, id, bError ? 1 : 0, 0);
}

// What keeps the test from starting, read through the logic as the pages read it; empty when nothing.
QString KvGfwHostAcceptanceRun::why() const
{
    // Reasons are collected rather than returned one by one, so the operator sees everything to be
    // put right in one message. A value that cannot be read counts as a reason too.
    QStringList missing;
    QVariant v;
    KvSuDbSIRk27xLogic &logic = *m_logic;
    if (!logic.GetValue(eValSetupMode, v, false) || v.toBool())
        missing << hostText("KVGFW_ACC_WHY_SETUP");
    // Only the unsaved bit is tested; other bits of the module state do not hold up the test.
    if (!logic.GetValue(eValModuleState, v, false) || (v.toInt() & KvSuDbSIRk27xSimModule::eStateUnsaved))
        missing << hostText("KVGFW_ACC_WHY_UNSAVED");
    struct Row {
        const char *side, *kind;
        int target, actual, status;
    };
    const Row rows[4] = {
        {"RK27X_CHECKSUM_MASTER_TXT", "RK27X_CHECKSUM_FKT_TXT", eChkValMasterFktTarget, eChkValMasterFktActual, eChkValMasterFktStatus},
        {"RK27X_CHECKSUM_MASTER_TXT", "RK27X_CHECKSUM_HARDWARE_TXT", eChkValMasterHwTarget, eChkValMasterHwActual, eChkValMasterHwStatus},
        {"RK27X_CHECKSUM_SLAVE_TXT", "RK27X_CHECKSUM_FKT_TXT", eChkValSlaveFktTarget, eChkValSlaveFktActual, eChkValSlaveFktStatus},
        {"RK27X_CHECKSUM_SLAVE_TXT", "RK27X_CHECKSUM_HARDWARE_TXT", eChkValSlaveHwTarget, eChkValSlaveHwActual, eChkValSlaveHwStatus}};
    QStringList differ;
    for (const Row &r : rows) {
        QVariant target, actual, status;
        const bool bRead = logic.GetValue(enValTypeEnum(r.target), target, false)
                           && logic.GetValue(enValTypeEnum(r.actual), actual, false)
                           && logic.GetValue(enValTypeEnum(r.status), status, false);
        // A checksum is in order only when all three values can be read, the status is "1" and
        // both numbers agree. Target and actual 255 both give "FFH", but with status "0" the row
        // is still listed.
        if (!bRead || status.toString() != QLatin1String("1") || hexOf(target) != hexOf(actual))
            differ << pageText(r.side) + QStringLiteral(", ") + pageText(r.kind);
    }
    if (!differ.isEmpty())
        missing << hostText("KVGFW_ACC_WHY_CHECKSUMS").arg(differ.join(QStringLiteral("; ")));
    return missing.join(QStringLiteral("; "));
}

void KvGfwHostAcceptanceRun::start()
{
    // The flag stays set while the verdict is on show, so a new test can begin only after the
    // screen has been closed.
    if (m_bOpen)
        return;
    const QList<KvSuDbSIRk27xLogic *> live = KvSuDbSIRk27xLogic::liveInstances();
    if (live.isEmpty()) {
        say(hostText("KVGFW_ACC_CANNOT_START").arg(hostText("KVGFW_ACC_WHY_NO_MODULE")), true);
        return;
    }
    m_logic = live.last();
    const QString missing = why();
    if (!missing.isEmpty()) {
        say(hostText("KVGFW_ACC_CANNOT_START").arg(missing), true);
        return;
    }
    Configuration config;
    QString error;
    if (!readConfiguration(*m_logic, config, error)) {
        say(hostText("KVGFW_ACC_CANNOT_START").arg(error), true);
        return;
    }
    m_plan = plan(config);
    if (m_plan.isEmpty()) {
        say(hostText("KVGFW_ACC_CANNOT_START").arg(hostText("KVGFW_ACC_WHY_NO_STEP")), true);
        return;
    }
    m_timing.dDisTimeMs = config.dDisTimeMs;
    // The sampling time sets the response limit, twice its value rounded up to whole milliseconds:
    // 12.3 ms gives 24.6 + 0.999, cut to 25 ms.
    m_timing.dSampleTimeMs = config.dSampleTimeMs;

    // What the test is made with: the module, its four checksums, the panel's version.
    QVariant v;
    m_result = ModuleResult();
    // From here a value that cannot be read no longer stops the start: the handle becomes 0, and
    // texts become "#".
    m_result.ulMasterHdl = m_logic->GetValue(eValMasterHdl, v, false) ? quint32(v.toULongLong()) : 0;
    m_result.header = m_logic->GetValue(eValHeaderText, v, false) ? v.toString() : QStringLiteral("#");
    m_result.started = QDateTime::currentDateTimeUtc();
    // The version as the record names it.
    m_result.panelVersion = KvGfwHostReport::versionLine(m_version);
    // The order is that of the checksums field, master before slave and functions before hardware;
    // readers of the record tell the four apart by position alone.
    for (int n : {eChkValMasterFktActual, eChkValMasterHwActual, eChkValSlaveFktActual, eChkValSlaveHwActual})
        m_result.checksums << (m_logic->GetValue(enValTypeEnum(n), v, false) ? hexOf(v) : QStringLiteral("#"));
    // Results and plan share their index, so m_nStep serves both. Entries begin as NotRun, which
    // is what steps never reached keep after a cancel.
    for (const Step &s : m_plan) {
        StepResult r;
        r.instruction = s.instruction;
        r.expectation = s.expectation;
        m_result.steps << r;
    }
    const KvSuDbSIRk27xSimModule *sim = KvSuDbSIRk27xSimModule::current();
    m_resultsFile = resultsFileOf(sim ? sim->filePath() : KvSuDbSIRk27xSimModule::moduleFile());
    // A results file that could not take the outcome is said before the operator works through the steps.
    QList<ModuleResult> kept;
    // The list read here is dropped; only the success of reading counts. A file that does not
    // exist yet is no obstacle.
    if (!readResults(m_resultsFile, kept, error)) {
        say(hostText("KVGFW_ACC_CANNOT_START").arg(error), true);
        return;
    }

    if (!m_modal->openGuided(QLatin1String(kScreen), QString(), [this](const QString &f) { return onFunction(f); })) {
        say(hostText("KVGFW_ACC_CANNOT_START").arg(QLatin1String(kScreen)), true);
        return;
    }
    // Both flags must be set before beginStep(), because its poll() does nothing while the run is
    // not open or already ended.
    m_bOpen = true;
    m_bEnded = false;
    // The connection is kept so that end() can cut exactly this one.
    m_values = connect(m_logic.data(), &KvSuDbSIRk27xLogic::sigUpdateValue, this, [this] { poll(); });
    beginStep(0);
}

// Used for a first attempt and for a repeat alike: a new StepRun drops the phase and times of the
// one before. The closing poll() takes a first sample and arms the deadline without waiting for
// the module to report a change.
void KvGfwHostAcceptanceRun::beginStep(int nStep)
{
    m_nStep = nStep;
    m_run = std::make_unique<StepRun>(m_plan.at(nStep), m_timing, now());
    enableSoftkeys(true, false);
    showStep();
    poll();
}

void KvGfwHostAcceptanceRun::poll()
{
    if (m_bReadingClock || !m_bOpen || m_bEnded || !m_run || !m_logic || m_run->state() != State::Running)
        return;
    // The clock is read before the LEDs, since reading it can bring the simulated module forward;
    // the sample then shows the state belonging to this time.
    const qint64 llNow = now();
    const Sample sample = sampleOf(*m_logic, llNow);
    const State state = m_run->feed(sample);
    // The form may be absent; the step is judged all the same, only the display is left out.
    auto *form = qobject_cast<KvGfwAcceptanceForm *>(m_modal->current().form);
    if (form)
        form->setLive(liveLine(sample));
    // Armed anew after each sample, because feeding it can move the step into a phase with another
    // time limit.
    armDeadline();
    if (state == State::Running) {
        // While the step runs only what to do now can change.
        if (form)
            form->setPrompt(m_run->prompt());
        return;
    }
    const bool bPassed = state == State::Passed;
    // Observation and measured time are taken over before next(), which replaces the StepRun they
    // come from.
    stepEnded(bPassed ? StepVerdict::Passed : StepVerdict::Failed, m_run->observation(), m_run->measuredMs());
    if (bPassed) {
        // This can start the next step and poll again inside this call, several steps deep if they
        // end at once. Nothing after it may rely on the old step.
        next();
    } else {
        // A failed step stays shown with what was seen, until the operator repeats it or goes on.
        enableSoftkeys(true, true);
        showStep();
    }
}

void KvGfwHostAcceptanceRun::armDeadline()
{
    // Woken only when the running step's time can run out; nothing is armed otherwise.
    const qint64 llAt = m_bOpen && !m_bEnded && m_run ? m_run->nextDeadline() : -1;
    // Just one clock wakes the step: the simulated module's where there is one, with the panel's
    // timer stopped, otherwise the panel's timer.
    KvSuDbSIRk27xSimModule *sim = KvSuDbSIRk27xSimModule::current();
    if (sim) {
        if (llAt < 0)
            sim->setDeadline(-1, nullptr);
        else
            sim->setDeadline(llAt, [self = QPointer<KvGfwHostAcceptanceRun>(this)] {
                if (self)
                    self->poll();
            });
    }
    // The timer gets the time left: a deadline at 60000 with the clock at 45500 gives 14500 ms.
    // One already past gives 0 and fires from the event loop, and the upper bound keeps the value
    // within int.
    if (sim || llAt < 0)
        m_poll.stop();
    else
        m_poll.start(int(qBound<qint64>(0, llAt - m_clock.elapsed(), std::numeric_limits<int>::max())));
}

// Writes to the entry of the current step, so it must run before next() moves m_nStep. A later
// outcome of the same step replaces the earlier one.
void KvGfwHostAcceptanceRun::stepEnded(StepVerdict eVerdict, const QString &observation, qint64 llMeasured)
{
    StepResult &r = m_result.steps[m_nStep];
    r.eVerdict = eVerdict;
    r.observation = observation;
    r.llMeasuredMs = llMeasured;
    r.time = QDateTime::currentDateTimeUtc();
    // The texts go in with a single arg() call, so a percent sign in an observation is not taken
    // for a placeholder. Steps are counted from 1 for the operator.
    const QString text = hostText("KVGFW_ACC_STEP_ENDED")
                             .arg(QString::number(m_nStep + 1), QString::number(m_plan.size()), stepVerdictText(eVerdict),
                                  observation);
    say(text.trimmed(), eVerdict == StepVerdict::Failed);
}

void KvGfwHostAcceptanceRun::next()
{
    // In a plan of 5 steps, index 3 leads to step index 4, and index 4 leads to end().
    if (m_nStep + 1 < m_plan.size())
        beginStep(m_nStep + 1);
    else
        end();
}

// Returns true for a function dealt with or deliberately ignored, false for a name not known here.
// RECALL has two meanings: it cancels a running test and closes the screen once the verdict is
// shown.
bool KvGfwHostAcceptanceRun::onFunction(const QString &function)
{
    const bool bRunning = !m_bEnded && m_run && m_run->state() == State::Running;
    const bool bFailed = !m_bEnded && m_run && m_run->state() == State::Failed;
    if (function == kClose || (m_bEnded && function == QLatin1String("RECALL"))) {
        if (!m_bEnded)
            return true;
        m_modal->closeGuided();
        m_bOpen = false;
        return true;
    }
    // Once the result is stored, the remaining keys are swallowed so that it cannot change any
    // more.
    if (m_bEnded)
        return true;
    if (function == kSkipNotWired || function == kSkipOtherwise) {
        if (bRunning || bFailed) {
            stepEnded(function == kSkipNotWired ? StepVerdict::SkippedNotWired : StepVerdict::SkippedTestedOtherwise,
                      QString(), -1);
            next();
        }
    } else if (function == kRepeat) {
        // Cleared before the new attempt, so a repeat that is cancelled halfway counts as not run
        // instead of keeping the earlier outcome.
        m_result.steps[m_nStep].eVerdict = StepVerdict::NotRun;
        m_result.steps[m_nStep].observation.clear();
        beginStep(m_nStep);
    } else if (function == kContinue) {
        // Goes on with the Failed verdict left in the record; a step still running cannot be
        // passed over this way.
        if (bFailed)
            next();
    } else if (function == kCancel || function == QLatin1String("RECALL")) {
        // A cancelled test is stored as well, with the steps not reached left as NotRun.
        end();
    } else {
        return false;
    }
    return true;
}

void KvGfwHostAcceptanceRun::end()
{
    // Set first, because armDeadline() then finds no deadline and clears whatever was armed.
    m_bEnded = true;
    armDeadline();
    disconnect(m_values);
    // The verdict is part of the stored record and so has to be formed before storeResult().
    m_result.eVerdict = verdictOf(m_result.steps);
    QString error;
    const bool bStored = storeResult(m_resultsFile, m_result, error);
    enableSoftkeys(false, false);
    showVerdict();
    // Anything but a pass is shown as an error message, even though storing succeeded.
    if (bStored)
        say(hostText("KVGFW_ACC_STORED").arg(verdictText(m_result.eVerdict), QFileInfo(m_resultsFile).fileName()),
            m_result.eVerdict != Verdict::Passed);
    else
        say(hostText("KVGFW_ACC_NOT_STORED").arg(error), true);
}

// bRunning means that the test has not ended, not that the step is still being watched: a failed
// step passes true for both. Close is the exact opposite, so it is usable only after the end.
void KvGfwHostAcceptanceRun::enableSoftkeys(bool bRunning, bool bFailed)
{
    KvGfwScreen *screen = m_modal->current().screen;
    if (!screen)
        return;
    auto set = [screen](const QString &function, bool bOn) {
        if (KvGfwSoftkey *sk = screen->functionSoftkey(function))
            sk->setEnabled(bOn);
    };
    set(kSkipNotWired, bRunning);
    set(kSkipOtherwise, bRunning);
    set(kRepeat, bRunning);
    set(kContinue, bRunning && bFailed);
    set(kCancel, bRunning);
    set(kClose, !bRunning);
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
        m_dialog->softkeyBar(o)->refresh();
}

void KvGfwHostAcceptanceRun::showStep()
{
    auto *form = qobject_cast<KvGfwAcceptanceForm *>(m_modal->current().form);
    if (!form || !m_run)
        return;
    KvGfwAcceptanceForm::Texts t;
    t.caption = hostText("KVGFW_ACC_TITLE") + QStringLiteral("  ") + m_result.header;
    t.step = hostText("KVGFW_ACC_STEP_OF").arg(QString::number(m_nStep + 1), QString::number(m_plan.size()));
    const Step &s = m_plan.at(m_nStep);
    t.instruction = s.instruction;
    t.expectation = s.expectation;
    // Takes over the live line last set by poll(), so that redrawing the step does not lose it.
    t.live = form->liveText();
    switch (m_run->state()) {
    case State::Running: t.prompt = m_run->prompt(); break;
    case State::Passed: t.result = stepVerdictText(StepVerdict::Passed) + QStringLiteral(": ") + m_run->observation(); break;
    case State::Failed:
        t.prompt = hostText("KVGFW_ACC_FAILED_NEXT");
        t.result = stepVerdictText(StepVerdict::Failed) + QStringLiteral(": ") + m_run->observation();
        t.bFailed = true;
        break;
    }
    form->show(t);
}

void KvGfwHostAcceptanceRun::showVerdict()
{
    auto *form = qobject_cast<KvGfwAcceptanceForm *>(m_modal->current().form);
    if (!form)
        return;
    int nPassed = 0, nFailed = 0, nSkipped = 0, nNotRun = 0;
    for (const StepResult &r : m_result.steps) {
        switch (r.eVerdict) {
        case StepVerdict::Passed: ++nPassed; break;
        case StepVerdict::Failed: ++nFailed; break;
        case StepVerdict::NotRun: ++nNotRun; break;
        // Both kinds of skipped step are counted together: three passed, one not wired and one not
        // reached give 3, 0, 1, 1.
        default: ++nSkipped; break;
        }
    }
    // Indexed by the verdict's number, so the order must follow the enum: Passed 0, Failed 1,
    // Incomplete 2.
    static const char *const next[] = {"KVGFW_ACC_NEXT_PASSED", "KVGFW_ACC_NEXT_FAILED", "KVGFW_ACC_NEXT_INCOMPLETE"};
    KvGfwAcceptanceForm::Texts t;
    t.caption = hostText("KVGFW_ACC_TITLE") + QStringLiteral("  ") + m_result.header;
    t.step = hostText("KVGFW_ACC_VERDICT_IS").arg(verdictText(m_result.eVerdict));
    t.result = hostText("KVGFW_ACC_COUNTS")
                        .arg(QString::number(nPassed), QString::number(nFailed), QString::number(nSkipped),
                             QString::number(nNotRun));
    t.prompt = hostText(next[int(m_result.eVerdict)]);
    // An incomplete test is marked like a failed one; only a full pass is shown without the mark.
    t.bFailed = m_result.eVerdict != Verdict::Passed;
    form->show(t);
}
