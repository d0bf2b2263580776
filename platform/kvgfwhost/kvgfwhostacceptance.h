#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class KvSuDbSIRk27xLogic;

/**
 * The acceptance test of an Rk27x module: its plan, derived from the configuration the pages
 * show; the rules by which one step passes or fails on what the module reports; and the results
 * file beside the module file in which it is kept.
 *
 * Safety functions are selected fail-safe: while their F-DI is low (its contacts open) or
 * faulty. A step therefore starts from the contacts closed, watches them open and the module
 * answer, and ends with them closed again.
 */
namespace KvGfwHostAcceptance {

constexpr int kFdis = 10;
constexpr int kFdos = 4;
constexpr int kFunctions = 11;   // STO select ... SLP choice, as the drive-group page lists them

/// A text of the panel's own resource (kvgfwhost) in the catalog's language.
QString hostText(const char *id);
/// A text of the pages' resource (kvsudbsirk27xforms).
QString pageText(const char *id);

// ---- the configuration, as the pages show it -------------------------------------------

struct OutputRow {
    int nDrvGrp = 0;   // 0: all drive groups (a function of the module); 1...: that drive group
    int nFkt = 0;      // 0: none; 1 STO active ... 8 safe state, as the outputs page lists them
};

struct Configuration {
    double dDisTimeMs = 0;
    double dSampleTimeMs = 0;
    QString qsDisTime;                              // as the page shows it, "500.00 ms"
    bool bTestStop = false;
    QString qsTestStopSource;
    std::array<int, kFdis> fdiMode{};               // 0 NC/NC, 1 NC/NO, 2 NC, 3 NO
    std::array<std::array<OutputRow, 6>, kFdos> rows{};
    std::array<bool, kFdos> testOn{};               // test mode of the F-DO switched on
    std::array<int, kFdos> testMode{};              // 0 one read-back input, 1 two, 2 without read-back
    /// Drive group number (1...) and, per safety function, its F-DI (-1: none).
    QList<QPair<int, std::array<int, kFunctions>>> driveGroups;
};

/// Reads the shown module through the logic; visits every drive group and returns to the shown one.
/// False when a value cannot be read (the page would show "#"): no plan is made from that.
bool readConfiguration(KvSuDbSIRk27xLogic &logic, Configuration &rConfig, QString &rError);

// ---- the plan ----------------------------------------------------------------------------

enum class Kind { Function, Discrepancy, ReadBack, TestStop };

struct Step {
    Kind eKind = Kind::Function;
    int nDrvGrp = 0;        // Function
    int nFunction = -1;     // Function: 0 STO select ... 10 SLP choice
    int nFdi = -1;          // Function, Discrepancy
    int nFdo = -1;          // ReadBack
    QVector<int> fdos;      // Function: the F-DOs that switch on while the F-DI is open
    QString instruction;    // what the operator does, with the clips
    QString expectation;    // what the module must answer
};

/// The steps, in order: functions (by drive group), discrepancy, read-back, test stop.
QList<Step> plan(const Configuration &config);

/// The F-DOs that F-DI @p nFdi switches on when it opens: every F-DO with a row whose function
/// one of the F-DI's safety functions selects, in the row's drive group (or in any, for "All").
QVector<int> fdosOf(const Configuration &config, int nFdi);

/// Clips of the two contacts of F-DI @p nFdi ("X521.2", "X521.3").
QStringList fdiClips(int nFdi);
QString fdoClip(int nFdo);
QString readBackClip(int nFdo);

// ---- one step, watched -----------------------------------------------------------------

/// What the module reports at one moment (LED states, as the pages read them).
struct Sample {
    qint64 llMs = 0;                        // the module's clock
    std::array<int, kFdis> fdi{};
    std::array<int, kFdos> fdo{};
    std::array<int, kFdos> readBack{};
    int nTestStop = 0;
};

/// Reads the LEDs of the shown module through the logic.
Sample sampleOf(KvSuDbSIRk27xLogic &logic, qint64 llMs);
/// The live line of a step screen: F-DI, F-DO, faults.
QString liveLine(const Sample &sample);

struct Timing {
    double dDisTimeMs = 0;
    double dSampleTimeMs = 0;
    qint64 llActMs = 60000;     // time the operator has for one action
    qint64 responseMs() const { return qint64(2 * dSampleTimeMs + 0.999); }
};

enum class State { Running, Passed, Failed };

/**
 * The rules of one step, fed with what the module reports. A step passes by itself when the
 * expected answer is seen within its time, and fails, saying what was seen instead, at a wrong
 * answer or when its time runs out. The discrepancy step passes only when the fault comes
 * after at least the discrepancy time and before it plus one sampling time.
 */
class StepRun
{
public:
    StepRun(const Step &step, const Timing &timing, qint64 llStartMs);

    State feed(const Sample &sample);
    State state() const { return m_eState; }
    /// What the operator is to do now.
    QString prompt() const;
    /// What was seen (filled when the step ends).
    QString observation() const { return m_qsObservation; }
    /// The time measured (the discrepancy fault, the response of the F-DOs), -1 when none.
    qint64 measuredMs() const { return m_llMeasured; }
    /// The earliest time at which the step can end by time alone, with nothing new reported
    /// (the operator's or the module's time runs out); -1 when nothing runs out.
    qint64 nextDeadline() const;

private:
    enum class Phase { Arm, Act, Restore };
    State fail(const QString &observation);
    State pass(const QString &observation);
    State feedFunction(const Sample &s);
    State feedDiscrepancy(const Sample &s);
    State feedReadBack(const Sample &s);
    State feedTestStop(const Sample &s);
    void enter(Phase phase, qint64 llMs);

    Step m_step;
    Timing m_timing;
    Phase m_ePhase = Phase::Arm;
    State m_eState = State::Running;
    qint64 m_llPhaseStart = 0;
    qint64 m_llChange = -1;           // when the F-DI (or read-back, test stop) changed
    qint64 m_llMeasured = -1;
    std::array<bool, kFdos> m_baseline{};
    QString m_qsObservation;
};

// ---- the results --------------------------------------------------------------------------

enum class StepVerdict { NotRun, Passed, Failed, SkippedNotWired, SkippedTestedOtherwise };
enum class Verdict { Passed, Failed, Incomplete };

struct StepResult {
    QString instruction;
    QString expectation;
    QString observation;
    qint64 llMeasuredMs = -1;
    StepVerdict eVerdict = StepVerdict::NotRun;
    QDateTime time;
};

struct ModuleResult {
    quint32 ulMasterHdl = 0;
    QString header;
    QDateTime started;
    QStringList checksums;    // master functions, master hardware, slave functions, slave hardware ("%XH")
    QString panelVersion;
    QList<StepResult> steps;
    Verdict eVerdict = Verdict::Incomplete;
};

/// Passed when every step passed (or was tested otherwise), failed when one failed, else incomplete.
Verdict verdictOf(const QList<StepResult> &steps);
QString verdictText(Verdict eVerdict);
QString stepVerdictText(StepVerdict eVerdict);

/// The results file of a module file: its name with ".acceptance.json".
QString resultsFileOf(const QString &moduleFile);

/// Reads a results file; a missing file is no error (no results). A broken or foreign file is.
bool readResults(const QString &file, QList<ModuleResult> &rResults, QString &rError);
/// Puts @p result in place of the module's earlier one and writes the file whole; a broken or
/// foreign file in its place is reported and left as it is.
bool storeResult(const QString &file, const ModuleResult &result, QString &rError);

QByteArray toJson(const QList<ModuleResult> &results);
bool fromJson(const QByteArray &bytes, QList<ModuleResult> &rResults, QString &rError);

} // namespace KvGfwHostAcceptance
