#pragma once

#include "kvsudbsirk27xlogicbackend.h"
#include "kvsudbsirk27xsimdata.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <memory>

class KvMdSource;
class QTimer;

/**
 * The default logic backend: a machine with two simulated Rk27x modules, each
 * with a master and a slave side and four drive groups.
 *
 * - Every value number 1 to 265 is answered; the pages show and edit the master
 *   side of the current module. Writes are checked against their limits and list
 *   sizes and accepted only in setup mode; a refused write stores nothing and is
 *   explained by sigMessage (error flag set). An accepted write is announced with
 *   sigUpdateValue for its number, for the numbers that follow from it, and then
 *   for 265 (checksums and unsaved state changed). Value 6 stands for the whole
 *   drive-group block, value 3 for the whole module.
 * - Questions: change mode, cancel with edits of the setup session, activate/
 *   deactivate, reset and saving over a damaged file ask yes/no (dialog type 1;
 *   answer 1 = yes, anything else = no, which changes nothing). Leaving with unsaved changes
 *   asks with a full-form request (type 0) whose softkeys are Save, Discard,
 *   Stay; the answer is the 1-based number of the softkey, 0 for none.
 * - The data live in one JSON file (see moduleFile()), written atomically. A
 *   damaged or unreadable file is reported at the first load command, left as it
 *   is, and the module stays read-only until the operator agrees to overwrite it.
 *
 * Titles, messages, questions and progress texts go out as texts of
 * kvsudbsirk27xsimtexts.h in the current language (Init, value 7); only the
 * title and softkeys of the full-form request go out as text ids.
 */
class KVSUDBSIRK27XLOGIC_EXPORT KvSuDbSIRk27xSimModule : public KvSuDbSIRk27xLogicBackend
{
public:
    /// Simulated signal with an LED.
    enum class Signal {
        Fdi,           // F-DI 0 to 9 (values 87 to 96)
        Fdo,           // F-DO 0 to 3 (values 207 to 210)
        ReadBack,      // read-back inputs DI 20 to 23 (values 211 to 214)
        Dynamisation   // test stop source (value 16); index 0
    };

    /// Value 265, read: bits of the module state.
    enum StateBits {
        eStateUnsaved = 0x1,          // data differ from the module file
        eStateReadOnly = 0x2,         // the module file was damaged
        eStateChecksumsDiffer = 0x4   // some target differs from its actual checksum
    };

    static constexpr const char *kModuleFileVariable = "KVSUDBSIRK27X_MODULE_FILE";

    explicit KvSuDbSIRk27xSimModule(KvSuDbSIRk27xLogic *pFacade);
    ~KvSuDbSIRk27xSimModule() override;

    /// Process-wide module file for modules created from now on; an empty path
    /// restores the default: the environment variable KVSUDBSIRK27X_MODULE_FILE,
    /// else "kvsudbsirk27x-modules.json" under QStandardPaths::AppDataLocation.
    static void setModuleFile(const QString &rqsPath);
    /// The module file a module created now would use.
    static QString moduleFile();

    // ---- live terminals ----------------------------------------------------------
    // Each module keeps the level of every input terminal clip (DI 0 to 19: F-DI i reads
    // DI 2i and DI 2i + 1, on the clips KvSuDbSIRk27xClips::fdi names); a clip is high while
    // its contact is closed. An F-DI's state follows from its two levels and its input mode:
    // NC/NC high while both contacts are closed, NC/NO while the NC contact is closed and the NO
    // contact open, NC while its contact is closed, NO while its contact is open. At start every
    // F-DI reads low with agreeing contacts (every NC contact open, every NO contact closed).
    // A change of the input mode wires the simulated contacts anew, so the F-DI keeps what it
    // reads. Two contacts that disagree for longer than the discrepancy time are a discrepancy fault
    // (red LED) until they agree again. Fail-safe polarity: a safety function of a drive group
    // is selected while the F-DI assigned to it is low or faulty, and deselected only while it
    // is high without fault; an F-DO is on while a function assigned to one of its rows is
    // selected; its read-back input follows it unless a fault is set.
    // Every LED change of the current module is announced with its value number.

    /// The levels of the two contacts of an F-DI in input mode @p nMode (0 NC/NC, 1 NC/NO, 2 NC,
    /// 3 NO) that make it read @p bHigh without a discrepancy.
    static void contactLevels(int nMode, bool bHigh, bool &rbFirst, bool &rbSecond);
    /// "X521.2": terminal 0 to 3 (X521, X522, X531, X532) and clip; false for another text.
    static bool parseInputClip(const QString &rqsClip, int &rnTerminal, int &rnClip);
    /// The DI a clip of an input terminal carries; -1 for a clip without one.
    static int inputOfClip(int nTerminal, int nClip);
    /// Sets the level of one DI (0 to 19) of a module (-1: the current one).
    bool setInputLevel(int nDi, bool bHigh, int nModule = -1);
    bool inputLevel(int nDi, int nModule = -1) const;
    /// Sets both contacts of F-DI @p nIndex so that it reads @p bHigh in its input mode
    /// (Signal::Fdi), or the level of the test stop source (Signal::Dynamisation).
    void setSignalLevel(Signal eSignal, int nIndex, bool bHigh, int nModule = -1);
    /// A faulty signal shows the red LED; a faulty read-back input no longer follows its output.
    void setSignalFault(Signal eSignal, int nIndex, bool bFault, int nModule = -1);
    /// A fault of the live terminals that the operator must clear at the wiring.
    struct Fault {
        enum class Kind {
            Discrepancy,  // the two contacts of F-DI nIndex disagree for longer than the discrepancy time
            ReadBack      // the read-back input of F-DO nIndex does not follow it
        };
        Kind eKind;
        int nIndex;
        int nDisTime;  // the discrepancy time, hundredths of ms
        bool operator==(const Fault &o) const { return eKind == o.eKind && nIndex == o.nIndex; }
    };
    /// The faults present now on a module (-1: the current one), F-DIs first.
    QVector<Fault> presentFaults(int nModule = -1) const;
    /// Called for every fault of the module the pages use when it appears (true) and when it
    /// clears (false); one listener for the process, empty for none.
    using FaultListener = std::function<void(const Fault &, bool)>;
    static void setFaultListener(FaultListener listener);

    /// The simulated clock of every module, in ms: discrepancy faults appear as it runs.
    /// Tests and scripts step it; with a live time (setLiveTime) it runs with that time as well.
    void advanceClock(qint64 llMs);
    qint64 clockMs() const { return m_llClockMs; }
    /// The clock, brought to the live time first as every level change does (which may announce
    /// the LEDs that change meanwhile).
    qint64 readClock();
    /// A monotonic time in ms that the clocks of all modules follow besides their steps (the
    /// panel with a person at it); empty, the default: they move only by advanceClock. The clock
    /// is brought to it at every level change and every readClock(), and a one-shot timer is
    /// armed for the module's next due time only: none while nothing is pending.
    using LiveTime = std::function<qint64()>;
    static void setLiveTime(LiveTime now);
    /// Calls @p onDue once when the clock reaches @p llAtMs, stepped or live; one deadline per
    /// module, a new one replaces the one before, an empty @p onDue clears it.
    void setDeadline(qint64 llAtMs, std::function<void()> onDue);
    /// The clock time at which something changes by itself: the first discrepancy time to run
    /// out, or the deadline; -1 when nothing is pending.
    qint64 nextDueMs() const;
    /// Milliseconds the due timer was last armed for, -1 while it is not armed.
    int dueTimerMs() const;
    /// The module created last (the one the pages use), null when there is none.
    static KvSuDbSIRk27xSimModule *current();

    /// Data area of the module parameters in the host's data cache.
    static constexpr long kParameterArea = 5;
    /// The module and side whose handle has the bus unit @p lUnit (its lowest byte).
    bool unitSide(long lUnit, int &rnModule, bool &rbSlave) const;
    /// A module value as the parameter list reads it (config/kvmachinedata.json names it):
    /// times in hundredths of their unit, lists as their index, flags as bit fields. The
    /// drive-group values are those of the current drive group. False: no such value.
    bool readParameter(long lUnit, const QString &rqsValue, long lIndex, qint64 &rllValue, bool &rbWritable) const;
    /// Writes a module value by the rules of a page edit (current module, setup mode, limits)
    /// and announces it as a page edit would; 0, or the data cache's error number.
    long writeParameter(long lUnit, const QString &rqsValue, long lIndex, qint64 llValue);

    QString filePath() const { return m_qsFile; }
    bool isReadOnly() const { return m_bReadOnly; }
    bool isSetupMode() const { return m_bSetup; }
    bool hasUnsavedEdits() const;
    /// The header text with the marks of setup mode and of unsaved edits.
    QString markedHeader(const QString &qsHeader) const;
    int currentModule() const { return m_nModule; }
    int currentDriveGroup() const { return m_nDrvGrp; }
    bool isDialogPending() const { return m_ePending != Pending::None; }

    bool Init(const QString &rqsLang) override;
    bool GetValue(enValTypeEnum eValType, QVariant &rqvValue, bool bEx) override;
    bool SetValue(enValTypeEnum eValType, const QString &rqsValue) override;
    bool SetCommand(enComTypeEnum eComType) override;
    bool SetDialogResult(int nResult) override;

private:
    enum class Pending { None, ChangeMode, Leave, OverwriteDamaged, CancelSetup, ActDeact, Reset, Copy, Confirm };

    struct Levels {
        std::array<bool, 2 * KvSuDbSIRk27xSim::kFdiCount> di{};
        std::array<int, KvSuDbSIRk27xSim::kFdiCount> mode{};  // the input mode the contacts are wired for
        std::array<qint64, KvSuDbSIRk27xSim::kFdiCount> disagreeSince{};  // -1: contacts agree
        std::array<bool, KvSuDbSIRk27xSim::kFdiCount> fdiFault{};
        std::array<bool, KvSuDbSIRk27xSim::kFdoCount> fdoFault{};
        std::array<bool, KvSuDbSIRk27xSim::kFdoCount> readBackFault{};
        bool bDyna = false;
        bool bDynaFault = false;
        QVector<Fault> faults;  // the faults last reported
        // LED states last announced: F-DI, F-DO, read-back inputs
        std::array<int, KvSuDbSIRk27xSim::kFdiCount + 2 * KvSuDbSIRk27xSim::kFdoCount> shown{};
    };

    /// Sets both contacts of F-DI @p i so that it reads @p bHigh in input mode @p nMode.
    static void setContacts(Levels &rLevels, int i, int nMode, bool bHigh);
    /// State of F-DI @p i of module @p m: high, and whether it has a fault.
    void fdiState(int m, int i, bool &rbHigh, bool &rbFault) const;
    /// Clock time at which the disagreeing contacts of two-channel F-DI @p i of module @p m become a
    /// discrepancy fault; -1 while they agree or the input has one channel.
    qint64 discrepancyDueMs(int m, int i) const;
    /// The two contacts of F-DI @p i of module @p m have disagreed for longer than the discrepancy time.
    bool discrepancyExpired(int m, int i) const;
    bool fdoOn(int m, int t) const;
    int ledOf(int m, int nLed) const;
    /// Recomputes the LEDs of module @p m and announces those of the current module that changed.
    void refreshLeds(int m);
    void refreshAllLeds();
    /// The clock as it would read at the live time now.
    qint64 liveClockMs() const;
    /// Moves the clock on to the live time, without looking at what that changes; true when it moved.
    bool followLiveTime();
    /// Brings the clock to the live time through each due time reached, and shows what that
    /// changes; also what the due timer does.
    void syncClock();
    /// After the clock moved: the LEDs, the deadline, the due timer.
    void clockMoved();
    void armDueTimer();
    /// Reports the faults of module @p m that appeared or cleared since it last did.
    void reportFaults(int m);
    void load();
    bool writeFile();
    bool save(bool bAnnounceDone);
    void leave(enComTypeEnum eComType);
    /// Leaves setup mode, keeping the edits or going back to where setup mode began.
    void endSetup(bool bDiscard);
    void refuseWrite(const char *pszWhy);
    bool refuseCommand(enComTypeEnum eComType, const char *pszWhy);
    // The command groups of SetCommand.
    bool stepCommand(enComTypeEnum eComType);
    bool setupCommand(enComTypeEnum eComType);
    bool moduleCommand(enComTypeEnum eComType);
    bool saveCommand(enComTypeEnum eComType);
    bool leaveCommand(enComTypeEnum eComType);
    bool loadCommand(enComTypeEnum eComType);
    void announce(int nValType);
    /// The text of an id of kvsudbsirk27xsimtexts.h in the current language.
    QString text(const char *pszId) const;
    bool selectModule(int nModule);
    bool applyDataWrite(KvSuDbSIRk27xSim::SafetyData &rData, int nValType, const QString &rqsValue,
                        QVector<int> &rDependents, const char *&rpszWhy);
    bool readDataValue(int nValType, QVariant &rqvValue) const;
    bool readSingleValue(int nValType, QVariant &rqvValue) const;
    bool readConfTableValue(int nValType, QVariant &rqvValue) const;
    bool readInputsValue(int nValType, QVariant &rqvValue) const;
    bool readOutputsValue(int nValType, QVariant &rqvValue) const;
    bool readDriveGroupValue(int nValType, QVariant &rqvValue) const;
    /// The entries of a list value in the current language, built once per language and list.
    QStringList choices(int nValType) const;
    QStringList makeChoices(int nValType) const;
    int ledState(Signal eSignal, int nIndex) const;
    quint32 actualChecksum(int nWhich) const;
    /// Setup flag @p i of module @p m (p10004): 0 setup mode, 1 safety functions active,
    /// 2 unsaved changes.
    bool setupFlag(int m, int i) const;
    int stateBits() const;

    KvSuDbSIRk27xSim::ModuleData &module() { return m_modules[m_nModule]; }
    const KvSuDbSIRk27xSim::ModuleData &module() const { return m_modules[m_nModule]; }

    QString m_qsFile;
    std::unique_ptr<KvMdSource> m_pMdSource;
    QVector<KvSuDbSIRk27xSim::ModuleData> m_modules;
    QVector<KvSuDbSIRk27xSim::ModuleData> m_saved;       // as in the module file
    QVector<KvSuDbSIRk27xSim::ModuleData> m_setupStart;  // when setup mode was entered
    QVector<Levels> m_levels;
    qint64 m_llClockMs = 0;
    qint64 m_llLiveMs = 0;  // the live time the clock was last brought to
    qint64 m_llDeadline = -1;
    std::function<void()> m_onDeadline;
    std::unique_ptr<QTimer> m_pDueTimer;  // made once a live time runs
    bool m_bAtDueTime = false;            // the clock stands at a due time while it is shown
    int m_nModule = 0;
    int m_nDrvGrp = 0;
    bool m_bSetup = false;
    bool m_bReadOnly = false;
    bool m_bDamageReported = false;
    bool m_bGerman = false;
    // the header's marks, each with the blank before it, in the language m_nMarksGerman names (-1 none yet)
    mutable QString m_qsMarkSetup;
    mutable QString m_qsMarkUnsaved;
    mutable int m_nMarksGerman = -1;
    mutable QHash<int, QStringList> m_choices[2]; // English, German: the page reads them on every redraw
    QString m_qsLanguage;
    Pending m_ePending = Pending::None;
    enComTypeEnum m_eLeaveCommand = eRecall;
};
