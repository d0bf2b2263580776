/*
 * Simulates a safety module behind the pages' backend interface: it keeps parameters in a JSON
 * file, answers reads and writes by value number, and derives LEDs and faults from simulated
 * contact levels. Page writes and parameter-list writes meet in applyDataWrite(), which works on a
 * copy. Commands that need a yes or no store a pending question that SetDialogResult() carries out
 * later. Signal changes go through syncClock() and then refreshLeds(), which announces changed
 * LEDs, reports faults and arms the due timer. Edits live in m_modules, with m_saved and
 * m_setupStart as the states to return to.
 */
#include "kvsudbsirk27xsimmodule.h"

#include "kvsudbsirk27xsimtexts.h"

#include <kvgfwfiles.h>
#include <kvmddata.h>

#include <QDir>
#include <QList>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QTimer>
#include <QtDebug>

#include <limits>

using namespace KvSuDbSIRk27xSim;
namespace T = KvSuDbSIRk27xSimText;
namespace ConfRows = KvSuDbSIRk27xConfRows;

namespace {

// Guards g_qsModuleFile, which setModuleFile() writes and moduleFile() reads.
QMutex g_fileMutex;
// An empty path means that none was set; moduleFile() then goes on to the environment variable and
// the data folder.
QString g_qsModuleFile;

// Live modules, oldest first; the newest is the one the pages use. A module made for a while
// (the panel reads the saved state of a module for its record) hands that role back when it goes.
QList<KvSuDbSIRk27xSimModule *> g_live;
// Shared by all live modules, but reportFaults() lets just the current module call it.
KvSuDbSIRk27xSimModule::FaultListener g_faultListener;
// Source of real milliseconds. While it is empty, the module clock moves by advanceClock() alone
// and no due timer runs.
KvSuDbSIRk27xSimModule::LiveTime g_liveTime;

// The read-back delay of the outputs is fixed by the module (hundredths of ms).
constexpr int kReadBackDelay = 6000;

// The module's parameters in the host's data cache: what the parameter list reads and writes.
class SimMdSource : public KvMdSource
{
public:
    // Keeps a reference, not a copy: the module owns this source through m_pMdSource and so
    // outlives it.
    explicit SimMdSource(KvSuDbSIRk27xSimModule &rModule) : m_rModule(rModule) {}
    bool servesUnit(long lArea, long lUnit) const override
    {
        // unitSide() needs somewhere to put its results; here just its yes or no counts.
        int nModule = 0;
        bool bSlave = false;
        return lArea == KvSuDbSIRk27xSimModule::kParameterArea && m_rModule.unitSide(lUnit, nModule, bSlave);
    }
    bool readModuleValue(long lUnit, const QString &rqsValue, long lIndex, qint64 &rllValue,
                         bool &rbWritable) const override
    {
        return m_rModule.readParameter(lUnit, rqsValue, lIndex, rllValue, rbWritable);
    }
    // Returns 0 for a write that was taken, otherwise one of the error numbers defined in
    // writeParameter().
    long writeModuleValue(long lUnit, const QString &rqsValue, long lIndex, qint64 llValue) override
    {
        return m_rModule.writeParameter(lUnit, rqsValue, lIndex, llValue);
    }

private:
    KvSuDbSIRk27xSimModule &m_rModule;
};

// Where a value number lies in the output rows block, and the number of a place in it: the
// formula the pages use as well.
using OutPos = KvSuDbSIRk27xOutRows::Place;
// Gives t, the F-DO, k, the row of that F-DO, and j, the field within the row; outNumber() is the
// way back.
OutPos outPos(int n)
{
    return KvSuDbSIRk27xOutRows::placeOf(n);
}
int outNumber(int t, int k, int j)
{
    return KvSuDbSIRk27xOutRows::number(t, k, j);
}

// Decides which numbers SetValue() lets through to applyDataWrite(). Choice lists, units, LEDs and
// checksums share the number range with the data but are refused here, so a new writable value
// needs an entry here as well as a branch in one of the apply functions.
bool isWritableData(int n)
{
    if (n == eConfValSampleTime || n == eConfValDisTime || n == eConfValTestDynaTime || n == eConfValSafetyAlarm
        || n == eConfValDynaBico || n == eConfValRetractLogic || n == eConfValInputFilterTime
        || n == eConfValAutoTestStop)
        return true;
    // Each row has a number for its value and one for its choice list; isIndex() tells them apart,
    // and just the value may be written.
    if (ConfRows::kDriveObjs.contains(n) || ConfRows::kDriveGroups.contains(n))
        return ConfRows::kDriveObjs.isIndex(n) || ConfRows::kDriveGroups.isIndex(n);
    if (KvSuDbSIRk27xFdiModes::contains(n))
        return KvSuDbSIRk27xFdiModes::fieldOf(n) == KvSuDbSIRk27xFdiModes::kMode;
    if (kRk27xFdiTests.contains(n))
        return true;
    // Of the fields of an output row, the drive group and the function are data; the rest are
    // choice lists.
    if (KvSuDbSIRk27xOutRows::contains(n))
        return outPos(n).j == KvSuDbSIRk27xOutRows::kDrvGrp || outPos(n).j == KvSuDbSIRk27xOutRows::kFkt;
    if (kRk27xFdoTestStates.contains(n))
        return true;
    if (kRk27xTestModes.contains(n))
        return kRk27xTestModes.isIndex(n);
    if (kRk27xFdiChoices.contains(n))
        return kRk27xFdiChoices.isIndex(n);
    return kRk27xStateSignals.contains(n);
}

// Takes an index from 0 to nCount - 1 and leaves rnValue alone on refusal. With nCount 3, " 2 " is
// trimmed and gives 2, "3" is refused with pszRange, and "x" or an empty text with MsgNotANumber.
bool parseIndex(const QString &rqsText, int nCount, int &rnValue, const char *pszRange,
                const char *&rpszWhy)
{
    bool bOk = false;
    const int n = rqsText.trimmed().toInt(&bOk);
    if (!bOk) {
        rpszWhy = T::MsgNotANumber;
        return false;
    }
    if (n < 0 || n >= nCount) {
        rpszWhy = pszRange;
        return false;
    }
    rnValue = n;
    return true;
}

// Strict on purpose of the two-state fields: "0" and "1" pass after trimming, while "true", "01"
// or an empty text are refused.
bool parseBool(const QString &rqsText, bool &rbValue, const char *&rpszWhy)
{
    const QString qs = rqsText.trimmed();
    if (qs != QLatin1String("0") && qs != QLatin1String("1")) {
        rpszWhy = T::MsgNotBoolean;
        return false;
    }
    rbValue = qs == QLatin1String("1");
    return true;
}

// Splits the two ways a time can fail: parseHundredths() reports through bIsNumber whether the
// text was a number at all, which picks the range message or the not-a-number message.
bool parseTime(const QString &rqsText, const Limit &limit, int &rnValue, const char *pszRange,
               const char *&rpszWhy)
{
    bool bIsNumber = false;
    if (parseHundredths(rqsText, limit, rnValue, bIsNumber))
        return true;
    rpszWhy = bIsNumber ? pszRange : T::MsgNotANumber;
    return false;
}

// Builds nCount texts that count up from nFirst: prefix "F-DI ", first 0 and count 3 give "F-DI
// 0", "F-DI 1", "F-DI 2".
QStringList numbered(const QString &qsPrefix, int nFirst, int nCount)
{
    QStringList list;
    for (int i = 0; i < nCount; ++i)
        list << qsPrefix + QString::number(nFirst + i);
    return list;
}

// Lists the parameters of one page: 0 configuration, 1 inputs, 2 outputs, any other number the
// drive group. Indexed parameters are written as "number,index" with the index from 0. The order
// here is the order of the returned list.
QStringList paramList(int nPage)
{
    // Parameter numbers of config/kvmachinedata.json, per page.
    QStringList list;
    switch (nPage) {
    case 0:
        list << "10000" << "10002" << "10003" << "10006" << "10007" << "10008" << "10009";
        for (int i = 0; i < kDrvObjRows; ++i)
            list << QStringLiteral("10010,%1").arg(i);
        for (int i = 0; i < kDrvObjRows; ++i)
            list << QStringLiteral("10011,%1").arg(i);
        list << "10017";
        break;
    case 1:
        for (int i = 0; i < kFdiCount; ++i)
            list << QStringLiteral("10040,%1").arg(i);
        list << "10041";
        break;
    case 2:
        // The index runs through all rows of all outputs, F-DO by F-DO, the same flat index that
        // readParameter() splits with kOutRows. The two parameters of a row stand next to each
        // other.
        for (int i = 0; i < kFdoCount * kOutRows; ++i)
            list << QStringLiteral("10042,%1").arg(i) << QStringLiteral("10045,%1").arg(i);
        for (int i = 0; i < kFdoCount; ++i)
            list << QStringLiteral("10043,%1").arg(i);
        list << "10046" << "10044";
        break;
    default:
        for (int i = 0; i < kSafetyFunctions; ++i)
            list << QStringLiteral("10022,%1").arg(i);
        list << "10023";
        break;
    }
    return list;
}

} // namespace

KvSuDbSIRk27xSimModule::KvSuDbSIRk27xSimModule(KvSuDbSIRk27xLogic *pFacade)
    : KvSuDbSIRk27xLogicBackend(pFacade), m_qsFile(moduleFile()), m_pMdSource(new SimMdSource(*this))
{
    // The data must be there before the source is set and the module joins g_live, since from then
    // on others can read it.
    load();
    // The newest module is the one the pages use: its parameters are what the lists show.
    KvMdData::setSource(m_pMdSource.get());
    g_live.append(this);
    // Takes the present live time as the starting point, so that time that passed before this
    // module existed does not count on its clock.
    if (g_liveTime)
        m_llLiveMs = g_liveTime();
}

KvSuDbSIRk27xSimModule::~KvSuDbSIRk27xSimModule()
{
    // Asked before the removal, because afterwards last() is already the next module. A module
    // that is not the newest goes without touching the source.
    const bool bWasCurrent = !g_live.isEmpty() && g_live.last() == this;
    g_live.removeOne(this);
    if (bWasCurrent && !g_live.isEmpty())
        KvMdData::setSource(g_live.last()->m_pMdSource.get());
}

// Takes effect for modules made afterwards: each one copies the path into m_qsFile when it is
// constructed.
void KvSuDbSIRk27xSimModule::setModuleFile(const QString &rqsPath)
{
    QMutexLocker lock(&g_fileMutex);
    g_qsModuleFile = rqsPath;
}

// The first non-empty path wins: the one set by setModuleFile(), then the environment variable,
// then a file in the application's data folder.
QString KvSuDbSIRk27xSimModule::moduleFile()
{
    {
        QMutexLocker lock(&g_fileMutex);
        if (!g_qsModuleFile.isEmpty())
            return g_qsModuleFile;
    }
    const QString qsEnv = qEnvironmentVariable(kModuleFileVariable);
    if (!qsEnv.isEmpty())
        return qsEnv;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/kvsudbsirk27x-modules.json");
}

// Starts from fresh modules and replaces them if the file can be read and parsed. A missing file
// is the normal first start and leaves the module writable; a file that is there but fails makes
// it read-only.
void KvSuDbSIRk27xSimModule::load()
{
    m_modules = freshModules();
    m_bReadOnly = false;
    const QFileInfo info(m_qsFile);
    // exists() follows a link and is false for one whose target is gone. Asking for isSymLink()
    // too sends such a link to the reader, where it counts as damaged instead of as missing.
    if (info.exists() || info.isSymLink()) {
        // The host's reader refuses a link to nothing, a pipe, a device and an oversized file
        // unread, also one swapped in between its check and its open.
        QString qsWhy;
        QByteArray bytes;
        // Parsed into a vector of its own, so that a file that fails half way leaves the fresh
        // modules in place.
        QVector<ModuleData> modules;
        if (KvGfwFiles::readInput(m_qsFile, bytes, qsWhy) && fromFileBytes(bytes, modules, qsWhy)) {
            m_modules = modules;
        } else {
            // Shown read-only so that nothing overwrites the file unasked.
            m_bReadOnly = true;
            qWarning("Rk27x module file %s is damaged or unreadable: %s",
                     qUtf8Printable(m_qsFile), qUtf8Printable(qsWhy));
        }
    }
    // Also done after a damaged file: the fresh data shown then count as saved, so no unsaved mark
    // appears and leaving the screen asks nothing.
    m_saved = m_modules;
    // Runs parallel to m_modules by index. Later assignments to m_modules come from m_saved or
    // m_setupStart, which are copies of the same length, so the two stay in step.
    m_levels = QVector<Levels>(m_modules.size());
    for (int m = 0; m < m_modules.size(); ++m) {
        // At start every F-DI reads low with agreeing contacts: every NC contact open, every
        // NO contact closed, so every assigned safety function is selected.
        Levels &l = m_levels[m];
        // -1 stands for contacts that agree; a value from 0 on is the clock time at which they
        // began to disagree.
        l.disagreeSince.fill(-1);
        for (int i = 0; i < kFdiCount; ++i) {
            // Remembers the mode the contacts were set for, so that refreshLeds() can tell when a
            // later edit or discard changes it.
            l.mode[i] = m_modules[m].master.fdiMode[i];
            setContacts(l, i, l.mode[i], false);
        }
    }
    m_nModule = 0;
    m_nDrvGrp = 0;
    // Fills in the LED states without announcing them. From here on refreshLeds() announces
    // differences from these values. It comes after all contacts are set, because an output's LED
    // depends on several inputs.
    for (int m = 0; m < m_levels.size(); ++m)
        for (int n = 0; n < int(m_levels[m].shown.size()); ++n)
            m_levels[m].shown[n] = ledOf(m, n);
}

// Writes m_modules as they are, edits of an open setup session included. It leaves m_saved alone;
// save() moves that on success.
bool KvSuDbSIRk27xSimModule::writeFile()
{
    // The folder may not exist on a first start. The result is not looked at, since a folder that
    // could not be made shows up as a failed write just below.
    QDir().mkpath(QFileInfo(m_qsFile).absolutePath());
    // Replaces only a regular file, whole, keeping its mode and owner.
    QString qsWhy;
    if (!KvGfwFiles::writeWhole(m_qsFile, toFileBytes(m_modules), qsWhy)) {
        qWarning("Rk27x module file %s could not be written: %s", qUtf8Printable(m_qsFile), qUtf8Printable(qsWhy));
        return false;
    }
    return true;
}

bool KvSuDbSIRk27xSimModule::hasUnsavedEdits() const
{
    return m_modules != m_saved;
}

// Appends the setup mark and then the unsaved mark, both if both apply. hasUnsavedEdits() compares
// all modules, so an edit in one module marks the header of the others too.
QString KvSuDbSIRk27xSimModule::markedHeader(const QString &qsHeader) const
{
    // Every page shows the header in its caption and re-reads it on the setup-mode and
    // module-state announcements, so the marks follow without an announcement of their own.
    // The marks' texts are kept for the language they were read in.
    if (m_nMarksGerman != int(m_bGerman)) {
        m_qsMarkSetup = QLatin1Char(' ') + text(T::MarkSetup);
        m_qsMarkUnsaved = QLatin1Char(' ') + text(T::MarkUnsaved);
        m_nMarksGerman = int(m_bGerman);
    }
    QString qsMarked = qsHeader;
    if (m_bSetup)
        qsMarked += m_qsMarkSetup;
    if (hasUnsavedEdits())
        qsMarked += m_qsMarkUnsaved;
    return qsMarked;
}

// Also called by SetValue() when the language changes while running. "deu" in any letter case
// selects German; every other text selects English.
bool KvSuDbSIRk27xSimModule::Init(const QString &rqsLang)
{
    m_qsLanguage = rqsLang;
    m_bGerman = rqsLang.compare(QLatin1String("deu"), Qt::CaseInsensitive) == 0;
    return true;
}

// An id without an entry comes back as the text itself, so a message is still shown.
QString KvSuDbSIRk27xSimModule::text(const char *pszId) const
{
    // Each page redraw reads the header with its marks: the table is searched by a hash of the
    // ids, made once, instead of comparing every id in turn.
    static const QHash<QByteArray, int> s_index = [] {
        QHash<QByteArray, int> index;
        for (int i = 0; i < int(sizeof(T::kEntries) / sizeof(T::kEntries[0])); ++i)
            if (!index.contains(T::kEntries[i].id))
                index.insert(QByteArray(T::kEntries[i].id), i); // the first entry of an id counts
        return index;
    }();
    // The key wraps the caller's characters without copying them. That is enough for a lookup; the
    // keys stored in the table are real copies.
    const auto it = s_index.constFind(QByteArray::fromRawData(pszId, int(qstrlen(pszId))));
    if (it == s_index.constEnd())
        return QLatin1String(pszId);
    const T::Entry &entry = T::kEntries[*it];
    return QString::fromUtf8(m_bGerman ? entry.deu : entry.eng);
}

// Tells the pages that a value changed; they fetch the new value through GetValue().
void KvSuDbSIRk27xSimModule::announce(int nValType)
{
    emitUpdateValue(static_cast<enValTypeEnum>(nValType));
}

// Reports a refused write to the operator; the caller still has to return false itself.
void KvSuDbSIRk27xSimModule::refuseWrite(const char *pszWhy)
{
    emitMessage(text(T::TitleWrite), text(pszWhy), true, eComNone, eComStatusRefused);
}

// Returns false in every case, so that a command handler can refuse and return in one statement.
bool KvSuDbSIRk27xSimModule::refuseCommand(enComTypeEnum eComType, const char *pszWhy)
{
    emitMessage(text(T::TitleCommand), text(pszWhy), true, eComType, eComStatusRefused);
    return false;
}

// ---- reads ------------------------------------------------------------------

quint32 KvSuDbSIRk27xSimModule::actualChecksum(int nWhich) const
{
    // Computed anew on each call from the current parameters, so an edit shows up as a difference
    // from the stored target at once. nWhich: 0 master functions, 1 master hardware, 2 slave
    // functions, any other number slave hardware.
    const ModuleData &m = module();
    switch (nWhich) {
    case 0: return crc32Of(m.master.functionBytes());
    case 1: return crc32Of(m.master.hardwareBytes());
    case 2: return crc32Of(m.slave.functionBytes());
    default: return crc32Of(m.slave.hardwareBytes());
    }
}

// Combines independent flags: an edited module whose checksums differ reports both bits. Unsaved
// and read-only concern the whole file, the checksum bit just the selected module.
int KvSuDbSIRk27xSimModule::stateBits() const
{
    int nBits = 0;
    if (hasUnsavedEdits())
        nBits |= eStateUnsaved;
    if (m_bReadOnly)
        nBits |= eStateReadOnly;
    const Targets &t = module().targets;
    if (t.ulMasterFkt != actualChecksum(0) || t.ulMasterHw != actualChecksum(1)
        || t.ulSlaveFkt != actualChecksum(2) || t.ulSlaveHw != actualChecksum(3))
        nBits |= eStateChecksumsDiffer;
    return nBits;
}

int KvSuDbSIRk27xSimModule::ledState(Signal eSignal, int nIndex) const
{
    // The three input and output kinds share one run of LED numbers, laid out as F-DI, F-DO,
    // read-back; ledOf() takes it apart again. Dynamisation has its own state, and its fault hides
    // its level.
    switch (eSignal) {
    case Signal::Fdi: return ledOf(m_nModule, nIndex);
    case Signal::Fdo: return ledOf(m_nModule, kFdiCount + nIndex);
    case Signal::ReadBack: return ledOf(m_nModule, kFdiCount + kFdoCount + nIndex);
    case Signal::Dynamisation: {
        const Levels &l = m_levels[m_nModule];
        return l.bDynaFault ? eLedRed : (l.bDyna ? eLedBlue1 : eLedGrey0);
    }
    }
    return eLedGrey0;
}

// Built on first use and kept per language. The cache is not emptied anywhere, so makeChoices()
// may depend on nothing but the number and the language. An empty list is kept as well.
QStringList KvSuDbSIRk27xSimModule::choices(int n) const
{
    QHash<int, QStringList> &cache = m_choices[m_bGerman ? 1 : 0];
    auto it = cache.constFind(n);
    if (it == cache.constEnd())
        it = cache.insert(n, makeChoices(n));
    return *it;
}

// Position in a list is the value stored or sent for it, so the order of the texts must match the
// mode, function and choice numbers used elsewhere. The German and English lists need the same
// order.
QStringList KvSuDbSIRk27xSimModule::makeChoices(int n) const
{
    const bool de = m_bGerman;
    const QString qsGroup = de ? QStringLiteral("Antriebsgruppe ") : QStringLiteral("Drive group ");
    if (n == eConfValSafetyAlarmList)
        return de ? QStringList{"Quittieren nach Fehlerbehebung", "Erweiterte Quittierung über F-DI"}
                  : QStringList{"Acknowledge after the fault is removed", "Extended acknowledgement via F-DI"};
    if (n == eConfValRetractLogicList)
        return de ? QStringList{"Keine Rückzugslogik", "Rückzug mit SS2", "Rückzug mit SS1"}
                  : QStringList{"No retract logic", "Retract with SS2", "Retract with SS1"};
    // For drive objects the text equals the value, counted from 0. Drive groups below are shown
    // from 1 while the value stays the position, so "1" is stored as 0.
    if (ConfRows::kDriveObjs.contains(n) && !ConfRows::kDriveObjs.isIndex(n))
        return numbered(QString(), 0, kDrvObjCount);
    if (ConfRows::kDriveGroups.contains(n) && !ConfRows::kDriveGroups.isIndex(n))
        return numbered(qsGroup, 1, kDrvGrpCount);
    if (KvSuDbSIRk27xFdiModes::contains(n) && KvSuDbSIRk27xFdiModes::fieldOf(n) == KvSuDbSIRk27xFdiModes::kModeList)
        // Short enough for the mode box of the inputs page: two contacts, or one.
        return QStringList{"NC/NC", "NC/NO", "NC", "NO"};
    if (KvSuDbSIRk27xOutRows::contains(n)) {
        // The drive-group box of an output row is narrow: under its heading "Drive group" the
        // number alone, "All" for a function of the whole module.
        if (outPos(n).j == KvSuDbSIRk27xOutRows::kDrvGrpList)
            return QStringList{"---", de ? "Alle" : "All"} + numbered(QString(), 1, kDrvGrpCount);
        return de ? QStringList{"---", "STO aktiv", "SS1 aktiv", "SS2 aktiv", "SOS aktiv", "SLS aktiv",
                                "SDI positiv aktiv", "SDI negativ aktiv", "Sicherer Zustand"}
                  : QStringList{"---", "STO active", "SS1 active", "SS2 active", "SOS active",
                                "SLS active", "SDI positive active", "SDI negative active", "Safe state"};
    }
    // Relies on the test mode lists of the four outputs having consecutive numbers.
    if (n >= eOutValFdo0TestModeList && n <= eOutValFdo3TestModeList)
        return de ? QStringList{"Test mit Rücklesekanal", "Test mit zwei Rücklesekanälen", "Test ohne Rücklesen"}
                  : QStringList{"Test with read-back input", "Test with two read-back inputs",
                                "Test without read-back"};
    // Position 0 is "---" for no input, so F-DI 0 is stored as 1. fdoOn() takes the 1 off again.
    if (n >= eDrvValFdiStoList && n <= eDrvValFdiSlpChoiceList)
        return QStringList{"---"} + numbered(QStringLiteral("F-DI "), 0, kFdiCount);
    return {};
}

// Values that stand alone: times and their units, the page's choices, checksums, module state.
bool KvSuDbSIRk27xSimModule::readSingleValue(int n, QVariant &rqvValue) const
{
    // The pages see the master side; of the slave just its checksums, targets and handle are
    // readable by value number.
    const SafetyData &d = module().master;
    const Targets &t = module().targets;
    switch (n) {
    case eConfValSampleTime: rqvValue = formatHundredths(d.nSampleTime); return true;
    case eConfValSampleTimeUnit:
    case eConfValDisTimeUnit:
    case eConfValInputFilterTimeUnit: rqvValue = QStringLiteral("ms"); return true;
    case eConfValDisTime: rqvValue = formatHundredths(d.nDisTime); return true;
    case eConfValTestDynaTime: rqvValue = formatHundredths(d.nTestDynaTime); return true;
    case eConfValTestDynaTimeUnit: rqvValue = QStringLiteral("h"); return true;
    case eConfValSafetyAlarm: rqvValue = d.nSafetyAlarm; return true;
    // Read live from the signal state, not from the parameters.
    case eConfValDynaLedState: rqvValue = ledState(Signal::Dynamisation, 0); return true;
    case eConfValDynaBico: rqvValue = QString::number(d.ulDynaBico); return true;
    case eConfValRetractLogic: rqvValue = d.nRetractLogic; return true;
    case eConfValInputFilterTime: rqvValue = formatHundredths(d.nInputFilter); return true;
    case eConfValAutoTestStop: rqvValue = d.bAutoTestStop ? 1 : 0; return true;
    case eOutValWaitTimeDi: rqvValue = formatHundredths(kReadBackDelay); return true;
    case eOutValWaitTimeDiUnit: rqvValue = QStringLiteral("ms"); return true;
    case eChkValMasterFktActual: rqvValue = QString::number(actualChecksum(0)); return true;
    case eChkValMasterHwActual: rqvValue = QString::number(actualChecksum(1)); return true;
    case eChkValMasterFktTarget: rqvValue = QString::number(t.ulMasterFkt); return true;
    case eChkValMasterHwTarget: rqvValue = QString::number(t.ulMasterHw); return true;
    case eChkValSlaveFktActual: rqvValue = QString::number(actualChecksum(2)); return true;
    case eChkValSlaveHwActual: rqvValue = QString::number(actualChecksum(3)); return true;
    case eChkValSlaveFktTarget: rqvValue = QString::number(t.ulSlaveFkt); return true;
    case eChkValSlaveHwTarget: rqvValue = QString::number(t.ulSlaveHw); return true;
    // "1" when the stored target matches the checksum of the current parameters, otherwise "0". An
    // edit turns it to "0" until the checksums are confirmed again.
    case eChkValMasterFktStatus: rqvValue = QString(t.ulMasterFkt == actualChecksum(0) ? "1" : "0"); return true;
    case eChkValMasterHwStatus: rqvValue = QString(t.ulMasterHw == actualChecksum(1) ? "1" : "0"); return true;
    case eChkValSlaveFktStatus: rqvValue = QString(t.ulSlaveFkt == actualChecksum(2) ? "1" : "0"); return true;
    case eChkValSlaveHwStatus: rqvValue = QString(t.ulSlaveHw == actualChecksum(3) ? "1" : "0"); return true;
    case eValModuleState: rqvValue = stateBits(); return true;
    default: return false;
    }
}

// The configuration table: drive object and drive group of each row.
bool KvSuDbSIRk27xSimModule::readConfTableValue(int n, QVariant &rqvValue) const
{
    const SafetyData &d = module().master;
    // isIndex() excludes the choice lists of the table, which readDataValue() answers later
    // through choices().
    if (ConfRows::kDriveObjs.isIndex(n)) {
        rqvValue = d.drvObj[ConfRows::kDriveObjs.entryOf(n)];
        return true;
    }
    if (ConfRows::kDriveGroups.isIndex(n)) {
        rqvValue = d.drvGrp[ConfRows::kDriveGroups.entryOf(n)];
        return true;
    }
    return false;
}

// Mode, negation sign, test flag and LED of each F-DI.
bool KvSuDbSIRk27xSimModule::readInputsValue(int n, QVariant &rqvValue) const
{
    const SafetyData &d = module().master;
    // A mode number that is not answered here, such as its choice list, falls through the ranges
    // below and ends in false, so that readDataValue() goes on to choices().
    if (KvSuDbSIRk27xFdiModes::contains(n)) {
        const int i = KvSuDbSIRk27xFdiModes::fdiOf(n);
        switch (KvSuDbSIRk27xFdiModes::fieldOf(n)) {
        case KvSuDbSIRk27xFdiModes::kMode: rqvValue = d.fdiMode[i]; return true;
        case KvSuDbSIRk27xFdiModes::kNegSign:  // shown for a mode with an NO contact
            rqvValue = d.fdiMode[i] == kModeNcNo || d.fdiMode[i] == kModeNo;
            return true;
        default: break;  // the choices
        }
    }
    if (kRk27xFdiTests.contains(n)) {
        rqvValue = d.fdiTest[kRk27xFdiTests.entryOf(n)];
        return true;
    }
    if (kRk27xFdiLeds.contains(n)) {
        rqvValue = ledState(Signal::Fdi, kRk27xFdiLeds.entryOf(n));
        return true;
    }
    return false;
}

// Rows, test state and mode and the LEDs of each F-DO.
bool KvSuDbSIRk27xSimModule::readOutputsValue(int n, QVariant &rqvValue) const
{
    const SafetyData &d = module().master;
    if (KvSuDbSIRk27xOutRows::contains(n)) {
        const OutPos p = outPos(n);
        const OutputRow &row = d.outRows[p.t][p.k];
        // Gives the group number as stored, whereas a write to the same value number carries a
        // list position; applyOutputsWrite() converts it.
        if (p.j == KvSuDbSIRk27xOutRows::kDrvGrp) {
            rqvValue = row.nDrvGrp;
            return true;
        }
        if (p.j == KvSuDbSIRk27xOutRows::kFkt) {
            rqvValue = row.nFkt;
            return true;
        }
    }
    if (kRk27xFdoTestStates.contains(n)) {
        rqvValue = d.testState[kRk27xFdoTestStates.entryOf(n)];
        return true;
    }
    if (kRk27xTestModes.isIndex(n)) {
        rqvValue = d.testMode[kRk27xTestModes.entryOf(n)];
        return true;
    }
    if (kRk27xFdoLeds.contains(n)) {
        rqvValue = ledState(Signal::Fdo, kRk27xFdoLeds.entryOf(n));
        return true;
    }
    if (kRk27xReadBackLeds.contains(n)) {
        rqvValue = ledState(Signal::ReadBack, kRk27xReadBackLeds.entryOf(n));
        return true;
    }
    return false;
}

// The shown drive group's F-DI choices and state signals.
bool KvSuDbSIRk27xSimModule::readDriveGroupValue(int n, QVariant &rqvValue) const
{
    const SafetyData &d = module().master;
    // One set of value numbers serves all drive groups: m_nDrvGrp decides which group they mean.
    // That is why a change of group is announced and the page then reads again.
    if (kRk27xFdiChoices.isIndex(n)) {
        rqvValue = d.drvGroups[m_nDrvGrp].fdi[kRk27xFdiChoices.entryOf(n)];
        return true;
    }
    if (kRk27xStateSignals.contains(n)) {
        rqvValue = d.drvGroups[m_nDrvGrp].sig[kRk27xStateSignals.entryOf(n)];
        return true;
    }
    return false;
}

// Asks the readers in turn; each returns false for a number that is not its own. Choice lists come
// last, as they answer whatever number has a list.
bool KvSuDbSIRk27xSimModule::readDataValue(int n, QVariant &rqvValue) const
{
    if (readSingleValue(n, rqvValue) || readConfTableValue(n, rqvValue) || readInputsValue(n, rqvValue)
        || readOutputsValue(n, rqvValue) || readDriveGroupValue(n, rqvValue))
        return true;
    if (n >= eParValMasterConf && n <= eParValSlaveDrvGrp) {
        // Master and slave numbers of the same page get the same list: the difference between the
        // two first numbers is the length of a block. eParValSlaveConf + 2 leaves remainder 2, the
        // outputs page.
        rqvValue = paramList((n - eParValMasterConf) % (eParValSlaveConf - eParValMasterConf));  // the page
        return true;
    }
    const QStringList list = choices(n);
    if (!list.isEmpty()) {
        rqvValue = list;
        return true;
    }
    return false;
}

// Header, setup mode, handles and language are answered directly. Other numbers must lie within
// the module's own range before the data readers see them; false means that the value is unknown
// here.
bool KvSuDbSIRk27xSimModule::GetValue(enValTypeEnum eValType, QVariant &rqvValue, bool bEx)
{
    const int n = eValType;
    switch (n) {
    // bEx picks the extended header text; the marks are added to either.
    case eValHeaderText: rqvValue = markedHeader(bEx ? module().qsHeaderEx : module().qsHeader); return true;
    case eValSetupMode: rqvValue = m_bSetup; return true;
    case eValMasterHdl: rqvValue = qulonglong(module().ulMasterHdl); return true;
    case eValSlaveHdl: rqvValue = qulonglong(module().ulSlaveHdl); return true;
    case eValNumTmModule: rqvValue = int(m_modules.size()); return true;
    // drive groups are numbered from 1, as the lists show them
    case eValCurrDrvGrp: rqvValue = m_nDrvGrp + 1; return true;
    case eValLanguage: rqvValue = m_qsLanguage; return true;
    default: break;
    }
    if (n < kRk27xFirstValType || n > kRk27xLastValType)
        return false;
    return readDataValue(n, rqvValue);
}

// ---- writes -----------------------------------------------------------------

namespace {

// A number the BICO source field takes: decimal digits, at most 32 bits.
bool parseBico(const QString &rqsText, quint32 &rulValue, const char *&rpszWhy)
{
    // The first character must be a digit, which refuses a sign that the conversion itself would
    // accept. "4294967295" is the largest value taken; "4294967296" no longer fits 32 bits and is
    // refused.
    const QString qs = rqsText.trimmed();
    bool bNum = false;
    const qulonglong ull = qs.toULongLong(&bNum);
    if (!bNum || qs.isEmpty() || !qs.at(0).isDigit() || ull > 0xffffffffULL) {
        rpszWhy = T::MsgBicoInvalid;
        return false;
    }
    rulValue = quint32(ull);
    return true;
}

// The writes of each page, as the reads go: true when @p n is the page's and was written; a
// page leaves a number that is not its own alone.

// Times, choices and BICO source of the configuration page, and its table.
bool applyConfWrite(SafetyData &d, int n, const QString &rqsValue, const char *&rpszWhy)
{
    // False has two meanings here: the value was refused, with the reason in rpszWhy, or the
    // number is not this page's, with rpszWhy untouched. applyDataWrite() can then try the other
    // pages and still hold the right reason.
    switch (n) {
    case eConfValSampleTime: return parseTime(rqsValue, kSampleTime, d.nSampleTime, T::MsgRangeSampleTime, rpszWhy);
    case eConfValDisTime: return parseTime(rqsValue, kDisTime, d.nDisTime, T::MsgRangeDisTime, rpszWhy);
    case eConfValTestDynaTime:
        return parseTime(rqsValue, kTestDynaTime, d.nTestDynaTime, T::MsgRangeTestTime, rpszWhy);
    case eConfValInputFilterTime:
        return parseTime(rqsValue, kInputFilter, d.nInputFilter, T::MsgRangeInputFilter, rpszWhy);
    case eConfValSafetyAlarm: return parseIndex(rqsValue, kAlarmChoices, d.nSafetyAlarm, T::MsgNotInList, rpszWhy);
    case eConfValRetractLogic:
        return parseIndex(rqsValue, kRetractChoices, d.nRetractLogic, T::MsgNotInList, rpszWhy);
    case eConfValAutoTestStop: return parseBool(rqsValue, d.bAutoTestStop, rpszWhy);
    case eConfValDynaBico: return parseBico(rqsValue, d.ulDynaBico, rpszWhy);
    default: break;
    }
    if (ConfRows::kDriveObjs.isIndex(n))
        return parseIndex(rqsValue, kDrvObjCount, d.drvObj[ConfRows::kDriveObjs.entryOf(n)], T::MsgRangeDriveObject,
                          rpszWhy);
    if (ConfRows::kDriveGroups.isIndex(n))
        return parseIndex(rqsValue, kDrvGrpCount, d.drvGrp[ConfRows::kDriveGroups.entryOf(n)], T::MsgRangeDriveGroup,
                          rpszWhy);
    return false;
}

// Mode and test flag of each F-DI.
bool applyInputsWrite(SafetyData &d, int n, const QString &rqsValue, QVector<int> &rDependents, const char *&rpszWhy)
{
    // The dependent is noted before the text is checked; if the check fails, applyDataWrite()
    // clears the list again.
    if (KvSuDbSIRk27xFdiModes::contains(n) && KvSuDbSIRk27xFdiModes::fieldOf(n) == KvSuDbSIRk27xFdiModes::kMode) {
        const int i = KvSuDbSIRk27xFdiModes::fdiOf(n);
        // the negation sign follows the mode
        rDependents << KvSuDbSIRk27xFdiModes::number(i, KvSuDbSIRk27xFdiModes::kNegSign);
        return parseIndex(rqsValue, kFdiModeChoices, d.fdiMode[i], T::MsgNotInList, rpszWhy);
    }
    if (kRk27xFdiTests.contains(n))
        return parseBool(rqsValue, d.fdiTest[kRk27xFdiTests.entryOf(n)], rpszWhy);
    return false;
}

// Drive group and function of each output row, test state and test mode of each F-DO.
bool applyOutputsWrite(SafetyData &d, int n, const QString &rqsValue, QVector<int> &rDependents,
                       const char *&rpszWhy)
{
    using namespace KvSuDbSIRk27xOutRows;
    if (contains(n)) {
        const Place p = placeOf(n);
        OutputRow &row = d.outRows[p.t][p.k];
        // Kept to find out afterwards whether the write also changed the field that was not
        // written, since group and function of a row depend on each other in the lists.
        const OutputRow before = row;
        if (p.j == kDrvGrp) {
            // Parsed into a local first: what arrives is a position in the list, which must not
            // end up in the row as a group number.
            int nPos = 0;
            if (!parseIndex(rqsValue, kOutGroupChoices, nPos, T::MsgNotInList, rpszWhy))
                return false;
            // The pages send the list position; the module keeps the group number.
            row.nDrvGrp = groupOfPosition(nPos);
            // The chosen position can force another function, for example when it stands for no
            // group at all. The function box is then announced as a dependent, or it would go on
            // showing the old one.
            row.nFkt = functionAtPosition(nPos, row.nFkt);
            if (row.nFkt != before.nFkt)
                rDependents << number(p.t, p.k, kFkt);
            return true;
        }
        if (p.j == kFkt) {
            if (!parseIndex(rqsValue, kOutFunctionChoices, row.nFkt, T::MsgNotInList, rpszWhy))
                return false;
            // Group number 0 means none or the whole module, depending on the function. So a new
            // function can move the group box to another position while the stored number stays
            // the same.
            if (groupPosition(row.nDrvGrp, row.nFkt) != groupPosition(before.nDrvGrp, before.nFkt))
                rDependents << number(p.t, p.k, kDrvGrp);
            return true;
        }
        return false;
    }
    if (kRk27xFdoTestStates.contains(n))
        return parseBool(rqsValue, d.testState[kRk27xFdoTestStates.entryOf(n)], rpszWhy);
    if (kRk27xTestModes.isIndex(n))
        return parseIndex(rqsValue, kTestModeChoices, d.testMode[kRk27xTestModes.entryOf(n)], T::MsgNotInList,
                          rpszWhy);
    return false;
}

// The F-DI choices and state signals of the drive group @p g the page shows.
bool applyDriveGroupWrite(DriveGroup &g, int n, const QString &rqsValue, const char *&rpszWhy)
{
    // The group is handed in by applyDataWrite() from the copy, chosen by m_nDrvGrp.
    if (kRk27xFdiChoices.isIndex(n))
        return parseIndex(rqsValue, kFdiChoices, g.fdi[kRk27xFdiChoices.entryOf(n)], T::MsgNotInList, rpszWhy);
    if (kRk27xStateSignals.contains(n))
        return parseBool(rqsValue, g.sig[kRk27xStateSignals.entryOf(n)], rpszWhy);
    return false;
}

} // namespace

// Shared by page edits and parameter-list writes, for the master or the slave side. It changes the
// data passed in and nothing else; the caller announces the value, its dependents and the module
// state. On refusal rpszWhy holds the reason.
bool KvSuDbSIRk27xSimModule::applyDataWrite(SafetyData &rData, int n, const QString &rqsValue,
                                            QVector<int> &rDependents, const char *&rpszWhy)
{
    // On a copy: a refused value leaves the module as it was.
    SafetyData d = rData;
    // The chain stops at the first function that wrote the value. After a refusal the remaining
    // ones still run, but do not know the number and so leave the reason alone.
    if (!applyConfWrite(d, n, rqsValue, rpszWhy) && !applyInputsWrite(d, n, rqsValue, rDependents, rpszWhy)
        && !applyOutputsWrite(d, n, rqsValue, rDependents, rpszWhy)
        && !applyDriveGroupWrite(d.drvGroups[m_nDrvGrp], n, rqsValue, rpszWhy)) {
        rDependents.clear();
        return false;
    }
    rData = d;
    return true;
}

// Selecting a module, a drive group or a language is handled first, as it changes no parameters
// and so needs neither setup mode nor a sound file. Data writes then pass three gates: the number
// is writable, the file was readable, setup mode is on.
bool KvSuDbSIRk27xSimModule::SetValue(enValTypeEnum eValType, const QString &rqsValue)
{
    const int n = eValType;
    if (n < kRk27xFirstValType || n > kRk27xLastValType) {
        refuseWrite(T::MsgUnknownValue);
        return false;
    }
    if (n == eValMasterHdl) {
        bool bOk = false;
        const qulonglong ull = rqsValue.trimmed().toULongLong(&bOk);
        int nFound = -1;
        // A text that is not a number leaves the loop at once, and nFound stays -1, which gives
        // the unknown-module message.
        for (int m = 0; bOk && m < m_modules.size(); ++m) {
            if (m_modules[m].ulMasterHdl == ull)
                nFound = m;
        }
        if (nFound < 0) {
            refuseWrite(T::MsgUnknownModule);
            return false;
        }
        // A setup session belongs to the selected module. Writing the handle that is selected
        // already is allowed and just announces it again.
        if (nFound != m_nModule && m_bSetup) {
            refuseWrite(T::MsgFinishSetup);
            return false;
        }
        return selectModule(nFound);
    }
    if (n == eValCurrDrvGrp) {
        // Numbered from 1 like the drive-group lists: "1" is the first group.
        bool bNumber = false;
        const int nNo = rqsValue.trimmed().toInt(&bNumber);
        if (!bNumber || nNo < 1 || nNo > kDrvGrpCount) {
            refuseWrite(bNumber ? T::MsgRangeDriveGroup : T::MsgNotANumber);
            return false;
        }
        // Stored from 0 and shown from 1: "2" becomes index 1, and GetValue() adds the 1 again.
        m_nDrvGrp = nNo - 1;
        announce(eValCurrDrvGrp);
        return true;
    }
    if (n == eValLanguage) {
        Init(rqsValue);
        announce(eValLanguage);  // choice texts follow the language
        return true;
    }
    if (!isWritableData(n)) {
        refuseWrite(T::MsgValueReadOnly);
        return false;
    }
    if (m_bReadOnly) {
        refuseWrite(T::MsgModuleReadOnly);
        return false;
    }
    if (!m_bSetup) {
        refuseWrite(T::MsgNotInSetup);
        return false;
    }
    // Filled with values that changed along with the written one, such as the negation sign after
    // a change of mode.
    QVector<int> dependents;
    const char *pszWhy = T::MsgNotANumber;
    if (!applyDataWrite(module().master, n, rqsValue, dependents, pszWhy)) {
        refuseWrite(pszWhy);
        return false;
    }
    // Announced after the write has succeeded, so that a page which reads back at once gets the
    // new value.
    announce(n);
    for (int nDep : dependents)
        announce(nDep);
    // Each edit can change the unsaved flag and the checksum comparison.
    announce(eValModuleState);
    refreshLeds(m_nModule);  // modes and assignments decide the LEDs
    return true;
}

// ---- commands ---------------------------------------------------------------

bool KvSuDbSIRk27xSimModule::selectModule(int nModule)
{
    // Callers must pass a valid index and must have checked setup mode; neither is checked here.
    // The selected drive group stays the same.
    m_nModule = nModule;
    announce(eValHeaderText);
    announce(eValMasterHdl);
    announce(eValSlaveHdl);
    return true;
}

// Writes the file and moves the saved state along. Leaving the screen passes false, so that no
// success message appears on the way out; a failure is reported in both cases.
bool KvSuDbSIRk27xSimModule::save(bool bAnnounceDone)
{
    const QString qsTitle = text(T::TitleSave);
    const QString qsText = text(T::ProgressSaving);
    emitProgress(qsTitle, 0, qsText, eCreateProgressNoCancel);
    emitProgress(qsTitle, 50, qsText, eUpdateProgress);
    const bool bOk = writeFile();
    emitProgress(qsTitle, 100, qsText, eUpdateProgress);
    // The progress display is closed before the result is looked at, so it also goes away when
    // writing failed.
    emitProgress(qsTitle, 100, qsText, eDeleteProgress);
    if (!bOk) {
        emitMessage(qsTitle, text(T::MsgSaveFailed), true, eSaveAll, eComStatusFailed);
        return false;
    }
    // Moved just after a successful write: after a failure the edits still count as unsaved and
    // can be saved again.
    m_saved = m_modules;
    // In an open session the saved state becomes what a later cancel returns to. Otherwise
    // cancelling would bring back parameters older than those in the file.
    if (m_bSetup)
        m_setupStart = m_modules;
    // The file now holds this module's data, so edits no longer endanger anything unread.
    m_bReadOnly = false;
    announce(eValModuleState);
    if (bAnnounceDone) {
        // Saved, but not yet accepted: the message says what comes next.
        const char *pszSaved = T::MsgSaved;
        // If the slave still differs from the master, the copy has to come first, because
        // eConfirmAll is refused until both sides are equal.
        if (stateBits() & eStateChecksumsDiffer)
            pszSaved = module().slave != module().master ? T::MsgSavedCopyConfirm : T::MsgSavedConfirm;
        emitMessage(qsTitle, text(pszSaved), false, eSaveAll, eComStatusDone);
    }
    return true;
}

// Without bDiscard the edits stay in m_modules and remain unsaved; ending a session does not write
// the file.
void KvSuDbSIRk27xSimModule::endSetup(bool bDiscard)
{
    if (bDiscard)
        m_modules = m_setupStart;
    m_bSetup = false;
    announce(eValSetupMode);
    announce(eValModuleState);
    // Discarding can bring back other input modes and assignments, which the LEDs depend on.
    refreshLeds(m_nModule);
}

// Ends an open session without touching the edits; callers have saved or discarded them by then.
// The message with eComStatusLeave carries the original command, so that the host can tell a
// recall from a switch of area.
void KvSuDbSIRk27xSimModule::leave(enComTypeEnum eComType)
{
    if (m_bSetup) {
        m_bSetup = false;
        announce(eValSetupMode);
    }
    emitMessage(text(T::TitleLeave), QString(), false, eComType, eComStatusLeave);
}

// Sends each command to the handler of its group. A true result means that the command was
// accepted, which for many of them is just that a question was asked; the work then follows in
// SetDialogResult().
bool KvSuDbSIRk27xSimModule::SetCommand(enComTypeEnum eComType)
{
    // A new command drops a question left unanswered. Load commands do not: a
    // page that is shown again when the host's question screen closes loads its
    // data before the answer arrives.
    if (eComType < eLoadConf || eComType > eLoadChecksum) {
        m_ePending = Pending::None;
        dropDialog();
    }
    // These commands lead to changed parameters, checksums or setup mode, so they are refused
    // while the file is damaged. Saving is left out, because it is the way out of that state.
    const bool bEdits = eComType == eCopyAll || eComType == eConfirmAll || eComType == eActDeact
                        || eComType == eChangeMode;
    if (bEdits && m_bReadOnly)
        return refuseCommand(eComType, T::MsgModuleReadOnly);

    switch (eComType) {
    case eNextTm:
    case ePrevTm:
    case eNextDrvGrp:
    case ePrevDrvGrp:
        return stepCommand(eComType);
    case eChangeMode:
    case eSetupCancel:
    case eSetupOk:
        return setupCommand(eComType);
    case eActDeact:
    case eCopyAll:
    case eConfirmAll:
    case eReset:
        return moduleCommand(eComType);
    case eSaveAll:
        return saveCommand(eComType);
    case eRecall:
    case eSwitchToArea:
        return leaveCommand(eComType);
    case eLoadConf:
    case eLoadInputs:
    case eLoadOutputs:
    case eLoadDrvGrp:
    case eLoadChecksum:
        return loadCommand(eComType);
    default:
        return refuseCommand(eComType, T::MsgUnknownCommand);
    }
}

// Next or previous module or drive group.
bool KvSuDbSIRk27xSimModule::stepCommand(enComTypeEnum eComType)
{
    switch (eComType) {
    case eNextTm:
    case ePrevTm:
        // The session belongs to the selected module, so it has to be ended first. Stepping
        // through the drive groups below stays allowed.
        if (m_bSetup)
            return refuseCommand(eComType, T::MsgFinishSetup);
        // Wraps around at both ends. Stepping back adds size - 1 instead of subtracting 1, so the
        // remainder is not negative: with 3 modules, back from 0 is (0 + 2) % 3 = 2.
        return selectModule((m_nModule + (eComType == eNextTm ? 1 : m_modules.size() - 1)) % m_modules.size());
    case eNextDrvGrp:
    case ePrevDrvGrp:
        m_nDrvGrp = (m_nDrvGrp + (eComType == eNextDrvGrp ? 1 : kDrvGrpCount - 1)) % kDrvGrpCount;
        announce(eValCurrDrvGrp);
        return true;
    default:
        return false;
    }
}

// Setup mode: enter it after a question, leave it keeping or discarding the edits.
bool KvSuDbSIRk27xSimModule::setupCommand(enComTypeEnum eComType)
{
    switch (eComType) {
    case eChangeMode:
        if (m_bSetup)
            return refuseCommand(eComType, T::MsgFinishSetup);
        // Set before the dialog is emitted, so that an answer given straight away finds its
        // question.
        m_ePending = Pending::ChangeMode;
        emitDialog(text(T::TitleMode), text(T::AskEnterSetup), QString(), eDialogYesNo);
        return true;
    case eSetupCancel:
    case eSetupOk:
        if (!m_bSetup)
            return refuseCommand(eComType, T::MsgNoSetup);
        if (eComType == eSetupCancel && m_modules != m_setupStart) {
            // Edits of this setup session would be lost: only on the operator's word.
            m_ePending = Pending::CancelSetup;
            emitDialog(text(T::TitleMode), text(T::AskDiscardEdits), QString(), eDialogYesNo);
            return true;
        }
        // Reached for OK, and for a cancel with nothing to lose; in that second case the discard
        // restores an equal state.
        endSetup(eComType == eSetupCancel);
        // OK keeps the edits in memory alone, so the operator is told that the file does not have
        // them yet.
        if (eComType == eSetupOk && hasUnsavedEdits())
            emitMessage(text(T::TitleMode), text(T::MsgSetupEndedUnsaved), false, eComType, eComStatusDone);
        return true;
    default:
        return false;
    }
}

// Activation, copy to the slave, confirmation of the checksums and reset.
bool KvSuDbSIRk27xSimModule::moduleCommand(enComTypeEnum eComType)
{
    switch (eComType) {
    case eActDeact:
        m_ePending = Pending::ActDeact;
        // The wording follows the state at the time of the question; the change itself is a toggle
        // made when the answer arrives.
        emitDialog(text(T::TitleActivate), text(module().bActive ? T::AskDeactivate : T::AskActivate), QString(),
                   eDialogYesNo);
        return true;
    case eCopyAll:
        // Both overwrite what was there: only on the operator's word.
        m_ePending = Pending::Copy;
        emitDialog(text(T::TitleCopy), text(T::AskCopy), QString(), eDialogYesNo);
        return true;
    case eConfirmAll:
        // Confirming takes the present checksums as targets for both sides, so it requires the
        // slave to hold the master's parameters. The answer checks this once more.
        if (module().slave != module().master)
            return refuseCommand(eComType, T::MsgCopyFirst);
        m_ePending = Pending::Confirm;
        emitDialog(text(T::TitleChecksum), text(T::AskConfirm), QString(), eDialogYesNo);
        return true;
    case eReset:
        m_ePending = Pending::Reset;
        emitDialog(text(T::TitleReset), text(T::AskReset), QString(), eDialogYesNo);
        return true;
    default:
        return false;
    }
}

// Save: writes the edits made so far.
bool KvSuDbSIRk27xSimModule::saveCommand(enComTypeEnum eComType)
{
    Q_UNUSED(eComType)
    // The pages offer "Save" in setup mode only: it writes the edits made so far, which
    // then are what a later cancel returns to.
    if (m_bReadOnly) {
        // The damaged file is only replaced on the operator's word.
        m_ePending = Pending::OverwriteDamaged;
        emitDialog(text(T::TitleModuleFile), text(T::AskOverwriteDamaged), QString(), eDialogYesNo);
        return true;
    }
    save(true);
    return true;
}

// Leaving the screen or the area: asks about unsaved edits first.
bool KvSuDbSIRk27xSimModule::leaveCommand(enComTypeEnum eComType)
{
    // Leaves at once, without a question, also when a setup session is open but nothing differs
    // from the saved state.
    if (!hasUnsavedEdits()) {
        leave(eComType);
        return true;
    }
    m_ePending = Pending::Leave;
    // The answer does not carry the command, so it is kept here for leave().
    m_eLeaveCommand = eComType;
    // The request form looks its title and softkey ids up in the plug-in's
    // text resource; the question itself is shown as sent.
    emitDialog(QLatin1String(T::TitleLeave) + '|' + QLatin1String(T::TitleUnsaved), text(T::AskUnsaved),
               QLatin1String(T::SkSave) + '|' + QLatin1String(T::SkDiscard) + '|' + QLatin1String(T::SkStay),
               eDialogFullForm);
    return true;
}

// A page's load command: announces the values that make the page read itself anew.
bool KvSuDbSIRk27xSimModule::loadCommand(enComTypeEnum eComType)
{
    if (m_bReadOnly && !m_bDamageReported) {
        // The damage is reported once per module object, by the first page that loads, and not
        // again on each change of page.
        m_bDamageReported = true;
        emitMessage(text(T::TitleModuleFile), text(T::MsgFileDamaged), true, eComType, eComStatusFailed);
    }
    switch (eComType) {
    case eLoadConf:
        announce(eConfValSampleTime);
        announce(eConfValDynaLedState);
        break;
    case eLoadInputs:
        // The first input's mode stands for the whole page; the LEDs are announced one by one.
        announce(eInpValFdi0Mode);
        for (int i = 0; i < kRk27xFdiLeds.nCount; ++i)
            announce(kRk27xFdiLeds.at(i));
        break;
    case eLoadOutputs:
        announce(eOutValWaitTimeDi);
        for (int t = 0; t < kRk27xFdoLeds.nCount; ++t)
            announce(kRk27xFdoLeds.at(t));
        for (int t = 0; t < kRk27xReadBackLeds.nCount; ++t)
            announce(kRk27xReadBackLeds.at(t));
        break;
    case eLoadDrvGrp:
        announce(eValCurrDrvGrp);
        break;
    default:
        announce(eChkValMasterFktActual);
        break;
    }
    return true;
}

// Carries out the question stored in m_ePending. 1 is yes, or save in the leave question, where 2
// is discard; other results change nothing. False means that no question was open.
bool KvSuDbSIRk27xSimModule::SetDialogResult(int nResult)
{
    const Pending ePending = m_ePending;
    // Cleared before acting, so each question is answered at most once, and a new one raised
    // during the work is not wiped afterwards.
    m_ePending = Pending::None;
    switch (ePending) {
    case Pending::None:
        return false;
    case Pending::ChangeMode:
        if (nResult == 1) {
            // The state that a cancel returns to is taken when the operator agrees, not when the
            // question was asked.
            m_setupStart = m_modules;
            m_bSetup = true;
            announce(eValSetupMode);
            announce(eValModuleState);
        }
        return true;
    case Pending::OverwriteDamaged:
        if (nResult == 1)
            save(true);
        return true;
    case Pending::CancelSetup:
        // Setup mode is asked for again, since m_setupStart is meaningful just within a session.
        if (nResult == 1 && m_bSetup)
            endSetup(true);
        return true;
    case Pending::ActDeact:
        if (nResult == 1) {
            // Needs no setup mode. The change is held in memory and reaches the file with the next
            // save.
            module().bActive = !module().bActive;
            emitMessage(text(T::TitleActivate), text(module().bActive ? T::MsgActivated : T::MsgDeactivated),
                        false, eActDeact, eComStatusDone);
            announce(eValModuleState);
        }
        return true;
    case Pending::Reset:
        if (nResult == 1)
            emitNckReset(text(T::MsgReset));
        return true;
    case Pending::Copy:
        if (nResult == 1) {
            // Makes both sides equal, the condition for confirming. The checksum targets stay as
            // they were, so the slave's status usually still shows a difference until then.
            module().slave = module().master;
            emitMessage(text(T::TitleCopy), text(T::MsgCopied), false, eCopyAll, eComStatusDone);
            for (int n : {eChkValSlaveFktActual, eChkValSlaveHwActual, eChkValSlaveFktStatus, eChkValSlaveHwStatus})
                announce(n);
            announce(eValModuleState);
        }
        return true;
    case Pending::Confirm:
        // The rule of the command holds when the answer comes.
        if (nResult == 1 && module().slave == module().master) {
            module().confirm();
            emitMessage(text(T::TitleChecksum), text(T::MsgConfirmed), false, eConfirmAll, eComStatusDone);
            // Walks the numbers from the first target to the last status, which must therefore lie
            // next to each other in the enumeration.
            for (int n = eChkValMasterFktTarget; n <= eChkValSlaveHwStatus; ++n)
                announce(n);
            announce(eValModuleState);
        }
        return true;
    case Pending::Leave:
        if (nResult == 1) {
            // Saving keeps the edits of an open setup session and ends it.
            const bool bWasSetup = m_bSetup;
            m_bSetup = false;
            if (save(false))
                leave(m_eLeaveCommand);
            else if (bWasSetup)
                announce(eValSetupMode);
        } else if (nResult == 2) {
            // Returns to the last saved state, not to the start of the setup session, so edits
            // kept by an earlier OK are dropped as well.
            m_modules = m_saved;
            announce(eValModuleState);
            refreshLeds(m_nModule);
            leave(m_eLeaveCommand);
        }
        return true;
    }
    return false;
}

// ---- simulated signals ------------------------------------------------------

namespace {

// Just these modes compare two contacts, so just they can have a discrepancy.
bool isTwoChannel(int nMode)
{
    return nMode == kModeNcNc || nMode == kModeNcNo;
}

// What an F-DI in input mode nMode reads from the levels of its two contacts.
bool readsHigh(int nMode, bool bFirst, bool bSecond)
{
    // Contacts that disagree read low in both two-channel modes: NC/NC with one contact open gives
    // false, and so does NC/NO with both levels equal. The input thus goes low at once, while the
    // fault waits for the discrepancy time.
    switch (nMode) {
    case kModeNcNc: return bFirst && bSecond;
    case kModeNcNo: return bFirst && !bSecond;
    case kModeNo: return !bFirst;  // the negation the page shows: high while the contact is open
    default: return bFirst;        // one NC contact
    }
}

} // namespace

// The newest live module, or null when there is none; callers have to check.
KvSuDbSIRk27xSimModule *KvSuDbSIRk27xSimModule::current()
{
    return g_live.isEmpty() ? nullptr : g_live.last();
}

// Takes a text of terminal name, dot and clip number. The outputs are written after all checks
// have passed, so a refused text leaves them unchanged.
bool KvSuDbSIRk27xSimModule::parseInputClip(const QString &rqsClip, int &rnTerminal, int &rnClip)
{
    static const QStringList terminals = {KvSuDbSIRk27xClips::kInputTerminal[0], KvSuDbSIRk27xClips::kInputTerminal[1],
                                          KvSuDbSIRk27xClips::kInputTerminal[2], KvSuDbSIRk27xClips::kInputTerminal[3]};
    const QStringList parts = rqsClip.split(QLatin1Char('.'));
    if (parts.size() != 2 || !terminals.contains(parts.at(0)))
        return false;
    bool bOk = false;
    const int nClip = parts.at(1).toInt(&bOk);
    // toInt() would accept a leading plus, which is not part of a clip's name. A clip that exists
    // on the strip but carries no input gives a negative number and is refused too.
    if (!bOk || parts.at(1).startsWith(QLatin1Char('+')) || inputOfClip(terminals.indexOf(parts.at(0)), nClip) < 0)
        return false;
    rnTerminal = terminals.indexOf(parts.at(0));
    rnClip = nClip;
    return true;
}

// Returns the contact number for setInputLevel(), or a negative number for a position outside the
// strips or, by the table, a clip without an input.
int KvSuDbSIRk27xSimModule::inputOfClip(int nTerminal, int nClip)
{
    if (nTerminal < 0 || nTerminal >= KvSuDbSIRk27xClips::kInputTerminals || nClip < 0
        || nClip >= KvSuDbSIRk27xClips::kClipsPerStrip)
        return -1;
    return KvSuDbSIRk27xClips::kInputDi[nTerminal][nClip];
}

// The inverse of readsHigh(): the levels it gives agree and read back as bHigh. For NC/NO, high is
// first true and second false; for NO alone, high is both false.
void KvSuDbSIRk27xSimModule::contactLevels(int nMode, bool bHigh, bool &rbFirst, bool &rbSecond)
{
    // A single-channel mode ignores the second contact; it is given the first one's level.
    rbFirst = nMode == kModeNo ? !bHigh : bHigh;
    rbSecond = nMode == kModeNcNo ? !bHigh : rbFirst;
}

// Sets both contacts together, so no disagreement arises; setInputLevel() is the way to move one
// contact alone.
void KvSuDbSIRk27xSimModule::setContacts(Levels &rLevels, int i, int nMode, bool bHigh)
{
    bool bFirst = false;
    bool bSecond = false;
    contactLevels(nMode, bHigh, bFirst, bSecond);
    rLevels.di[firstContact(i)] = bFirst;
    rLevels.di[secondContact(i)] = bSecond;
}

// Level and fault are independent results: a faulty input still reports what its contacts read. It
// is up to the caller to let the fault count, as fdoOn() and ledOf() do.
void KvSuDbSIRk27xSimModule::fdiState(int m, int i, bool &rbHigh, bool &rbFault) const
{
    const Levels &l = m_levels[m];
    const int nMode = m_modules[m].master.fdiMode[i];
    rbHigh = readsHigh(nMode, l.di[firstContact(i)], l.di[secondContact(i)]);
    // A fault is either set by setSignalFault() or comes from contacts that have disagreed for too
    // long.
    rbFault = l.fdiFault[i] || discrepancyExpired(m, i);
}

// Clock time at which a disagreement becomes a fault, or -1 without one. The time is kept in
// hundredths of a millisecond and cut to whole ones: a start at 200 with nDisTime 1050 gives 200 +
// 10 + 1 = 211.
qint64 KvSuDbSIRk27xSimModule::discrepancyDueMs(int m, int i) const
{
    const SafetyData &d = m_modules[m].master;
    const qint64 llSince = m_levels[m].disagreeSince[i];
    if (llSince < 0 || !isTwoChannel(d.fdiMode[i]))
        return -1;
    // The fault holds from one ms after the discrepancy time on.
    return llSince + qint64(d.nDisTime / 100) + 1;
}

// Derived from the clock on each call and not stored, so the fault disappears by itself once
// refreshLeds() sees the contacts agree again.
bool KvSuDbSIRk27xSimModule::discrepancyExpired(int m, int i) const
{
    const qint64 llDue = discrepancyDueMs(m, i);
    return llDue >= 0 && m_llClockMs >= llDue;
}

// An output is on when at least one of its rows has a function that is selected in a matching
// drive group. Function 5, for example, looks at safety functions 4, 5 and 6, and function 8 at 0
// and 1.
bool KvSuDbSIRk27xSimModule::fdoOn(int m, int t) const
{
    // Row functions 1 to 8 and the safety functions of a drive group that select them.
    static const QVector<QVector<int>> selectedBy = {{}, {0}, {1}, {2}, {3}, {4, 5, 6}, {7}, {8}, {0, 1}};
    const SafetyData &d = m_modules[m].master;
    auto selected = [&](int g, int f) {
        // The stored choice counts from 1, with 0 for no input: 3 means F-DI 2, and 0 becomes -1,
        // which does not select anything.
        const int nFdi = d.drvGroups[g].fdi[f] - 1;
        if (nFdi < 0)
            return false;
        bool bHigh = false;
        bool bFault = false;
        fdiState(m, nFdi, bHigh, bFault);
        // Closed-circuit principle: an opened contact or a broken wire (low) selects the function.
        return !bHigh || bFault;
    };
    for (const OutputRow &row : d.outRows[t]) {
        // Function 0 is an empty row. The upper bound keeps a number outside the table from
        // indexing past its end.
        if (row.nFkt <= 0 || row.nFkt >= selectedBy.size())
            continue;
        for (int g = 0; g < kDrvGrpCount; ++g) {
            // Group 0 covers all drive groups; other numbers count from 1, whereas g counts from
            // 0.
            if (row.nDrvGrp != 0 && row.nDrvGrp != g + 1)
                continue;
            for (int f : selectedBy.at(row.nFkt))
                if (selected(g, f))
                    return true;
        }
    }
    return false;
}

// LED numbers run F-DI first, then F-DO, then read-back. A fault is tested first in each block, so
// red hides the level.
int KvSuDbSIRk27xSimModule::ledOf(int m, int nLed) const
{
    const Levels &l = m_levels[m];
    if (nLed < kFdiCount) {
        bool bHigh = false;
        bool bFault = false;
        fdiState(m, nLed, bHigh, bFault);
        return bFault ? eLedRed : (bHigh ? eLedBlue1 : eLedGrey0);
    }
    // Gives the output for both remaining blocks: kFdiCount + 2 and kFdiCount + kFdoCount + 2 both
    // lead to F-DO 2.
    const int t = (nLed - kFdiCount) % kFdoCount;
    if (nLed < kFdiCount + kFdoCount)
        return l.fdoFault[t] ? eLedRed : (fdoOn(m, t) ? eLedYellow1 : eLedGrey0);  // off must not look lit
    // The read-back follows the output itself. A fault set on an output colours its own LED and
    // leaves this one as it is.
    if (l.readBackFault[t])
        return eLedRed;
    return fdoOn(m, t) ? eLedBlue1 : eLedGrey0;
}

// Has to run after each change of contacts, faults, modes, assignments or clock. The order
// matters: clock first, then contacts and disagreement times, then the LEDs drawn from them, and
// last the fault report and the timer.
void KvSuDbSIRk27xSimModule::refreshLeds(int m)
{
    if (m < 0 || m >= m_levels.size())
        return;
    followLiveTime();  // a disagreement begins now, not when the clock was last read
    Levels &l = m_levels[m];
    for (int i = 0; i < kFdiCount; ++i) {
        const int nMode = m_modules[m].master.fdiMode[i];
        // Without this, contacts set for the old mode would at once look like a disagreement. An
        // NC/NC input that reads high has both contacts true, which in NC/NO counts as
        // disagreeing; it is rewired to true and false.
        if (nMode != l.mode[i]) {
            // The simulated sensor is wired anew for the new input mode and keeps what it reads.
            setContacts(l, i, nMode, readsHigh(l.mode[i], l.di[firstContact(i)], l.di[secondContact(i)]));
            l.mode[i] = nMode;
        }
        const bool a = l.di[firstContact(i)];
        const bool b = l.di[secondContact(i)];
        // NC/NC contacts should have equal levels, NC/NO contacts opposite ones.
        const bool bDisagree = isTwoChannel(nMode) && (nMode == kModeNcNc ? a != b : a == b);
        // The start time is set once and kept while the disagreement lasts, so repeated refreshes
        // do not restart the discrepancy time. Agreement, even a brief one, clears it.
        if (!bDisagree)
            l.disagreeSince[i] = -1;
        else if (l.disagreeSince[i] < 0)
            l.disagreeSince[i] = m_llClockMs;
    }
    for (int n = 0; n < int(l.shown.size()); ++n) {
        const int nLed = ledOf(m, n);
        if (nLed == l.shown[n])
            continue;
        l.shown[n] = nLed;
        // Other modules update their stored state silently, since the LED numbers refer to the
        // module shown.
        if (m == m_nModule)
            announce(n < kFdiCount               ? kRk27xFdiLeds.at(n)
                     : n < kFdiCount + kFdoCount ? kRk27xFdoLeds.at(n - kFdiCount)
                                                 : kRk27xReadBackLeds.at(n - kFdiCount - kFdoCount));
    }
    reportFaults(m);
    // The changes above can have started, ended or shifted a discrepancy, so the next due time is
    // worked out again.
    armDueTimer();
}

// A negative nModule means the selected module. The list holds expired discrepancies and read-back
// faults; faults set directly on an input or output show on their LEDs but are not listed.
QVector<KvSuDbSIRk27xSimModule::Fault> KvSuDbSIRk27xSimModule::presentFaults(int nModule) const
{
    const int m = nModule < 0 ? m_nModule : nModule;
    QVector<Fault> faults;
    if (m < 0 || m >= m_levels.size())
        return faults;
    const Levels &l = m_levels[m];
    const SafetyData &d = m_modules[m].master;
    for (int i = 0; i < kFdiCount; ++i)
        if (discrepancyExpired(m, i))
            faults.append({Fault::Kind::Discrepancy, i, d.nDisTime});
    for (int t = 0; t < kFdoCount; ++t)
        if (l.readBackFault[t])
            faults.append({Fault::Kind::ReadBack, t, d.nDisTime});
    return faults;
}

// Replaces the former listener; an empty one switches the reports off. Faults that are already
// present are not reported to a new listener.
void KvSuDbSIRk27xSimModule::setFaultListener(FaultListener listener)
{
    g_faultListener = std::move(listener);
}

// Compares the present faults with those of the last call and passes on the differences: false for
// one that went, true for one that came.
void KvSuDbSIRk27xSimModule::reportFaults(int m)
{
    const QVector<Fault> now = presentFaults(m);
    QVector<Fault> &said = m_levels[m].faults;
    if (now == said)
        return;
    const QVector<Fault> before = said;
    // Stored before the listener is called, so a call that leads back here compares with the new
    // list and does not report the same change twice. Silent modules store theirs too.
    said = now;
    // Only the module the pages show speaks; a module made for a record stays silent.
    if (!g_faultListener || m != m_nModule || current() != this)
        return;
    // Faults that went are reported before those that came.
    for (const Fault &f : before)
        if (!now.contains(f))
            g_faultListener(f, false);
    for (const Fault &f : now)
        if (!before.contains(f))
            g_faultListener(f, true);
}

// Used when the clock moves, since a discrepancy can run out in a module that is not selected.
void KvSuDbSIRk27xSimModule::refreshAllLeds()
{
    for (int m = 0; m < m_levels.size(); ++m)
        refreshLeds(m);
}

// Sets a single contact, numbered from 0 to 2 * kFdiCount - 1. Moving one contact of a two-channel
// input is how a discrepancy starts. Returns false for an unknown contact or module.
bool KvSuDbSIRk27xSimModule::setInputLevel(int nDi, bool bHigh, int nModule)
{
    const int m = nModule < 0 ? m_nModule : nModule;
    if (m >= m_levels.size() || nDi < 0 || nDi >= 2 * kFdiCount)
        return false;
    // Brings the clock up to date while the old level still holds. A discrepancy that ran out
    // before this change is thus seen, and a new one starts from the present time.
    syncClock();
    m_levels[m].di[nDi] = bHigh;
    refreshLeds(m);
    return true;
}

// False means low as well as an unknown contact or module. The clock is not touched, so reading
// has no side effects.
bool KvSuDbSIRk27xSimModule::inputLevel(int nDi, int nModule) const
{
    const int m = nModule < 0 ? m_nModule : nModule;
    return m < m_levels.size() && nDi >= 0 && nDi < 2 * kFdiCount && m_levels[m].di[nDi];
}

// Works for an F-DI, whose contacts are set so that they agree, and for the dynamisation. Outputs
// and read-backs are ignored, as their state follows from the inputs.
void KvSuDbSIRk27xSimModule::setSignalLevel(Signal eSignal, int nIndex, bool bHigh, int nModule)
{
    const int m = nModule < 0 ? m_nModule : nModule;
    if (m >= m_levels.size())
        return;
    syncClock();
    Levels &l = m_levels[m];
    if (eSignal == Signal::Fdi && nIndex >= 0 && nIndex < kFdiCount) {
        setContacts(l, nIndex, m_modules[m].master.fdiMode[nIndex], bHigh);
        refreshLeds(m);
    } else if (eSignal == Signal::Dynamisation && nIndex == 0) {
        // The dynamisation LED is not part of the states that refreshLeds() compares, so it is
        // announced here, even if the level did not change.
        l.bDyna = bHigh;
        if (m == m_nModule)
            announce(eConfValDynaLedState);
    }
}

// Sets or clears a fault by hand. On an F-DI it also selects the functions assigned to that input,
// because fdoOn() treats a faulty input like a low one.
void KvSuDbSIRk27xSimModule::setSignalFault(Signal eSignal, int nIndex, bool bFault, int nModule)
{
    const int m = nModule < 0 ? m_nModule : nModule;
    if (m >= m_levels.size() || nIndex < 0)
        return;
    syncClock();
    Levels &l = m_levels[m];
    switch (eSignal) {
    case Signal::Fdi:
        if (nIndex < kFdiCount)
            l.fdiFault[nIndex] = bFault;
        break;
    case Signal::Fdo:
        if (nIndex < kFdoCount)
            l.fdoFault[nIndex] = bFault;
        break;
    case Signal::ReadBack:
        if (nIndex < kFdoCount)
            l.readBackFault[nIndex] = bFault;
        break;
    case Signal::Dynamisation:
        if (nIndex == 0) {
            l.bDynaFault = bFault;
            if (m == m_nModule)
                announce(eConfValDynaLedState);
        }
        // Nothing else depends on the dynamisation fault, so the LED refresh is skipped.
        return;
    }
    refreshLeds(m);
}

// Moves the clock forward on top of the live time, if there is one. The step is taken in one go,
// so what falls due within it is handled at its end. Zero and negative steps just bring the clock
// up to date.
void KvSuDbSIRk27xSimModule::advanceClock(qint64 llMs)
{
    syncClock();
    if (llMs <= 0)
        return;
    m_llClockMs += llMs;
    clockMoved();
}

// Not a plain getter: bringing the clock up to date can raise faults, announce LEDs and run a
// deadline.
qint64 KvSuDbSIRk27xSimModule::readClock()
{
    syncClock();
    return m_llClockMs;
}

void KvSuDbSIRk27xSimModule::setLiveTime(LiveTime now)
{
    g_liveTime = std::move(now);
    for (KvSuDbSIRk27xSimModule *pModule : qAsConst(g_live)) {
        // A new source may count from another zero. Taking its present value as the base keeps the
        // module clocks from jumping.
        pModule->m_llLiveMs = g_liveTime ? g_liveTime() : 0;
        pModule->armDueTimer();
    }
}

// What the module clock would show if it were brought to the live time now. g_liveTime must be
// set; the callers check this.
qint64 KvSuDbSIRk27xSimModule::liveClockMs() const
{
    return m_llClockMs + (g_liveTime() - m_llLiveMs);
}

// Adds the live time passed since the last reading and returns whether the clock moved. It does
// not stop at due times; syncClock() does that first.
bool KvSuDbSIRk27xSimModule::followLiveTime()
{
    if (!g_liveTime || m_bAtDueTime)
        return false;
    const qint64 llNow = g_liveTime();
    const qint64 llDelta = llNow - m_llLiveMs;
    // A live time that stands still or goes back does not move the clock, which therefore does not
    // run backwards.
    if (llDelta <= 0)
        return false;
    m_llLiveMs = llNow;
    m_llClockMs += llDelta;
    return true;
}

void KvSuDbSIRk27xSimModule::syncClock()
{
    if (!g_liveTime || m_bAtDueTime)
        return;
    // The clock passes through every due time it reached, as a ticking clock would, however
    // late the timer woke or whatever came first: a discrepancy fault comes (and is read) at
    // its due time itself, and so does a deadline.
    for (qint64 llDue = nextDueMs(); llDue >= 0 && llDue <= liveClockMs();) {
        // Clock and base move by the same amount, so the live target stays put. With both at 100,
        // live time 400 and a due time of 150, both go to 150, and the remaining 250 are added
        // after the loop. An overdue deadline leaves both alone.
        if (llDue > m_llClockMs) {
            m_llLiveMs += llDue - m_llClockMs;
            m_llClockMs = llDue;
        }
        {
            // While this is set, followLiveTime() and nested calls of syncClock() do nothing, so
            // whatever runs at the due time sees exactly that time. The guard resets it however
            // the block is left.
            const QScopedValueRollback<bool> atDue(m_bAtDueTime, true);
            clockMoved();
        }
        const qint64 llNext = nextDueMs();
        // Keeps the loop from running forever when a listener sets a new deadline for the same
        // time. That deadline is taken when the clock moves on or by the timer.
        if (llNext == llDue)
            break;  // nothing fell due after all
        llDue = llNext;
    }
    if (followLiveTime())
        clockMoved();
    else
        armDueTimer();  // a timer that woke early waits on
}

// To be called after each step of m_llClockMs. Faults are brought up to date before the deadline
// runs, so its function sees the state that belongs to this time.
void KvSuDbSIRk27xSimModule::clockMoved()
{
    refreshAllLeds();
    if (m_onDeadline && m_llClockMs >= m_llDeadline) {
        // Taken before the call: the listener may set the next one.
        const std::function<void()> onDue = std::move(m_onDeadline);
        m_onDeadline = nullptr;
        m_llDeadline = -1;
        onDue();
    }
    // The deadline's function may have set a new deadline or changed signals, so the timer is set
    // after it.
    armDueTimer();
}

// Holds one deadline in module clock time; a new one replaces the old, and an empty function
// cancels it. A time already reached does not run here but with the next clock step or timer.
void KvSuDbSIRk27xSimModule::setDeadline(qint64 llAtMs, std::function<void()> onDue)
{
    m_onDeadline = std::move(onDue);
    m_llDeadline = m_onDeadline ? llAtMs : -1;
    armDueTimer();
}

// The earliest of the deadline and the running discrepancies of all modules, or -1 for none. A
// deadline that has passed is still returned, because it has not run yet.
qint64 KvSuDbSIRk27xSimModule::nextDueMs() const
{
    qint64 llDue = m_onDeadline ? m_llDeadline : -1;
    for (int m = 0; m < m_levels.size(); ++m) {
        for (int i = 0; i < kFdiCount; ++i) {
            const qint64 llAt = discrepancyDueMs(m, i);
            if (llAt < 0 || m_llClockMs >= llAt)
                continue;  // no discrepancy, or its fault is already there
            // The negative value has to be tested first, or -1 for none would pass for the
            // earliest time.
            if (llDue < 0 || llAt < llDue)
                llDue = llAt;
        }
    }
    return llDue;
}

// Sets one timer for the next due time. Without a live time there is nothing to wait for, as the
// clock then moves on request alone.
void KvSuDbSIRk27xSimModule::armDueTimer()
{
    const qint64 llDue = g_liveTime ? nextDueMs() : -1;
    if (llDue < 0) {
        if (m_pDueTimer)
            m_pDueTimer->stop();
        return;
    }
    if (!m_pDueTimer) {
        // Made on first need, so a module that does not wait for anything has no timer.
        m_pDueTimer = std::make_unique<QTimer>();
        m_pDueTimer->setSingleShot(true);
        // Precise: a discrepancy fault comes within a millisecond of its due time.
        m_pDueTimer->setTimerType(Qt::PreciseTimer);
        // The timer is its own context object and belongs to the module, so the connection ends
        // with it and the captured pointer is not used after that.
        QObject::connect(m_pDueTimer.get(), &QTimer::timeout, m_pDueTimer.get(), [this] { syncClock(); });
    }
    // Counted from the live time now, not from when the clock was last brought to it: a timer
    // armed again later (the acceptance test sets its deadline after each poll) still fires
    // in the millisecond the discrepancy runs out.
    m_pDueTimer->start(int(qBound<qint64>(0, llDue - liveClockMs(), std::numeric_limits<int>::max())));
}

// The interval the timer was started with, not what is left of it; -1 while it does not run.
int KvSuDbSIRk27xSimModule::dueTimerMs() const
{
    return m_pDueTimer && m_pDueTimer->isActive() ? m_pDueTimer->interval() : -1;
}

// ---- parameters in the host's data cache ------------------------------------

bool KvSuDbSIRk27xSimModule::unitSide(long lUnit, int &rnModule, bool &rbSlave) const
{
    for (int m = 0; m < m_modules.size(); ++m) {
        for (const bool bSlave : {false, true}) {
            const quint32 ulHdl = bSlave ? m_modules[m].ulSlaveHdl : m_modules[m].ulMasterHdl;
            // A unit is the lowest byte of a handle: 0x1234 answers to 0x34, that is 52. Should
            // several handles share that byte, the first module wins, and its master before its
            // slave.
            if (long(ulHdl & 0xffU) == lUnit) {
                rnModule = m;
                rbSlave = bSlave;
                return true;
            }
        }
    }
    return false;
}

namespace {

// Bit fields of the parameter list over flags of the module.
template <std::size_t N>
qint64 bitsOf(const std::array<bool, N> &flags)
{
    // Flag i becomes bit i, so true, false, true gives 1 + 4 = 5. The write direction is the bits
    // lambda in writeParameter().
    qint64 ll = 0;
    for (std::size_t i = 0; i < N; ++i)
        ll |= flags[i] ? qint64(1) << i : 0;
    return ll;
}

// A module value with an index: the count of its indexes, or 0 for one without.
int indexCount(const QString &rqsValue)
{
    static const QHash<QString, int> counts = {
        {"sampleTime", 0}, {"discrepancyTime", 0}, {"inputFilterTime", 0}, {"testDynamisationTime", 0},
        {"safetyAlarm", 0}, {"retractLogic", 0}, {"dynamisationSource", 0}, {"autoTestStop", 0},
        {"driveObjects", kDrvObjRows}, {"driveGroups", kDrvObjRows}, {"fdiModes", kFdiCount}, {"fdiTests", 0},
        {"outputDriveGroups", kFdoCount * kOutRows}, {"outputFunctions", kFdoCount * kOutRows},
        {"testStates", 0}, {"testModes", kFdoCount}, {"fdiSelection", kSafetyFunctions}, {"stateSignals", 0},
        {"readBackDelay", 0}, {"setupFlags", 3}};
    // -1 marks an unknown name, as 0 already means a value without an index.
    return counts.value(rqsValue, -1);
}

} // namespace

// Index 0: this module is selected and in setup mode; 1: it is active; 2: it differs from its
// saved state. Unlike the header mark, the last one looks at this module alone.
bool KvSuDbSIRk27xSimModule::setupFlag(int m, int i) const
{
    switch (i) {
    case 0: return m == m_nModule && m_bSetup;
    case 1: return m_modules[m].bActive;
    default: return m_modules[m] != m_saved.value(m);
    }
}

// Reads by name and index, for master and slave alike. False means an unknown unit, name or index.
// A new name needs an entry in indexCount() and a branch here, and one in writeParameter() if it
// can be written.
bool KvSuDbSIRk27xSimModule::readParameter(long lUnit, const QString &rqsValue, long lIndex, qint64 &rllValue,
                                           bool &rbWritable) const
{
    int m = 0;
    bool bSlave = false;
    const int nCount = indexCount(rqsValue);
    // A value without an index must be asked for with -1; one with an index takes 0 to nCount - 1.
    if (!unitSide(lUnit, m, bSlave) || nCount < 0 || (nCount == 0 ? lIndex != -1 : lIndex < 0 || lIndex >= nCount))
        return false;
    const SafetyData &d = bSlave ? m_modules[m].slave : m_modules[m].master;
    // Turns the -1 of a value without an index into 0; such values do not use it.
    const int i = int(qMax(0L, lIndex));
    // The input selection and the state signals have no group in their index: they follow the
    // drive group that the pages show.
    const DriveGroup &g = d.drvGroups[m_nDrvGrp];
    // The module fixes its read-back delay; its setup flags follow its commands, not a write.
    rbWritable = rqsValue != QLatin1String("readBackDelay") && rqsValue != QLatin1String("setupFlags");
    if (rqsValue == QLatin1String("sampleTime")) rllValue = d.nSampleTime;
    else if (rqsValue == QLatin1String("discrepancyTime")) rllValue = d.nDisTime;
    else if (rqsValue == QLatin1String("inputFilterTime")) rllValue = d.nInputFilter;
    else if (rqsValue == QLatin1String("testDynamisationTime")) rllValue = d.nTestDynaTime;
    else if (rqsValue == QLatin1String("safetyAlarm")) rllValue = d.nSafetyAlarm;
    else if (rqsValue == QLatin1String("retractLogic")) rllValue = d.nRetractLogic;
    else if (rqsValue == QLatin1String("dynamisationSource")) rllValue = d.ulDynaBico;
    else if (rqsValue == QLatin1String("autoTestStop")) rllValue = d.bAutoTestStop ? 1 : 0;
    else if (rqsValue == QLatin1String("driveObjects")) rllValue = d.drvObj[i];
    else if (rqsValue == QLatin1String("driveGroups")) rllValue = d.drvGrp[i];
    else if (rqsValue == QLatin1String("fdiModes")) rllValue = d.fdiMode[i];
    else if (rqsValue == QLatin1String("fdiTests")) rllValue = bitsOf(d.fdiTest);
    else if (rqsValue == QLatin1String("outputDriveGroups")) rllValue = d.outRows[i / kOutRows][i % kOutRows].nDrvGrp;
    else if (rqsValue == QLatin1String("outputFunctions")) rllValue = d.outRows[i / kOutRows][i % kOutRows].nFkt;
    else if (rqsValue == QLatin1String("testStates")) rllValue = bitsOf(d.testState);
    else if (rqsValue == QLatin1String("testModes")) rllValue = d.testMode[i];
    else if (rqsValue == QLatin1String("fdiSelection")) rllValue = g.fdi[i];
    else if (rqsValue == QLatin1String("stateSignals")) rllValue = bitsOf(g.sig);
    else if (rqsValue == QLatin1String("readBackDelay")) rllValue = kReadBackDelay;
    else if (rqsValue == QLatin1String("setupFlags")) rllValue = setupFlag(m, i) ? 1 : 0;
    else return false;
    return true;
}

// Turns the write into the page writes it corresponds to, so that both ways in share the same
// limits. Returns 0 on success; on an error nothing has changed and nothing is announced.
long KvSuDbSIRk27xSimModule::writeParameter(long lUnit, const QString &rqsValue, long lIndex, qint64 llValue)
{
    constexpr long kErrLimits = 1;
    constexpr long kErrNoAccess = 2;
    constexpr long kErrNotFound = 3;
    constexpr long kErrInvalid = 4;
    int m = 0;
    bool bSlave = false;
    qint64 llOld = 0;
    bool bWritable = false;
    // Reading first checks unit, name and index in one place and also tells whether the value can
    // be written; the old value is not used.
    if (!unitSide(lUnit, m, bSlave) || !readParameter(lUnit, rqsValue, lIndex, llOld, bWritable))
        return kErrNotFound;
    // The rules of a page edit: the current module, in setup mode, a sound module file.
    if (!bWritable || m_bReadOnly || !m_bSetup || m != m_nModule)
        return kErrNoAccess;
    // Bounds the value to 32 bits before it is converted or shifted further down.
    if (llValue < 0 || llValue > 0xffffffffLL)
        return kErrLimits;
    const int i = int(qMax(0L, lIndex));
    // The write as the page writes of the master side it equals (value number, text).
    QVector<QPair<int, QString>> writes;
    // Values beyond the int range are capped before the cast, so a large number cannot wrap into a
    // small one that would pass the limits.
    const QString qsTime = formatHundredths(int(qMin<qint64>(llValue, 0x7fffffff)));
    const QString qsNumber = QString::number(llValue);
    // Spreads a bit field over a run of flags, the lowest bit first. A bit beyond the run refuses
    // the write: with 3 flags, 5 writes 1, 0, 1, while 8 leaves 1 after the shift and is refused.
    auto bits = [&](const KvSuDbSIRk27xValueRun &run) {
        if (llValue >> run.nCount)
            return false;
        for (int b = 0; b < run.nCount; ++b)
            writes.append({run.at(b), (llValue >> b) & 1 ? QStringLiteral("1") : QStringLiteral("0")});
        return true;
    };
    bool bOk = true;
    if (rqsValue == QLatin1String("sampleTime")) writes.append({eConfValSampleTime, qsTime});
    else if (rqsValue == QLatin1String("discrepancyTime")) writes.append({eConfValDisTime, qsTime});
    else if (rqsValue == QLatin1String("testDynamisationTime")) writes.append({eConfValTestDynaTime, qsTime});
    else if (rqsValue == QLatin1String("inputFilterTime")) writes.append({eConfValInputFilterTime, qsTime});
    else if (rqsValue == QLatin1String("safetyAlarm")) writes.append({eConfValSafetyAlarm, qsNumber});
    else if (rqsValue == QLatin1String("retractLogic")) writes.append({eConfValRetractLogic, qsNumber});
    else if (rqsValue == QLatin1String("dynamisationSource")) writes.append({eConfValDynaBico, qsNumber});
    else if (rqsValue == QLatin1String("autoTestStop")) bOk = bits({eConfValAutoTestStop, 1});
    else if (rqsValue == QLatin1String("driveObjects")) writes.append({ConfRows::driveObj(i), qsNumber});
    else if (rqsValue == QLatin1String("driveGroups")) writes.append({ConfRows::driveGroup(i), qsNumber});
    else if (rqsValue == QLatin1String("fdiModes"))
        writes.append({KvSuDbSIRk27xFdiModes::number(i, KvSuDbSIRk27xFdiModes::kMode), qsNumber});
    else if (rqsValue == QLatin1String("fdiTests")) bOk = bits(kRk27xFdiTests);
    else if (rqsValue == QLatin1String("outputFunctions"))
        writes.append({outNumber(i / kOutRows, i % kOutRows, KvSuDbSIRk27xOutRows::kFkt), qsNumber});
    else if (rqsValue == QLatin1String("testStates")) bOk = bits(kRk27xFdoTestStates);
    else if (rqsValue == QLatin1String("testModes")) writes.append({kRk27xTestModes.index(i), qsNumber});
    else if (rqsValue == QLatin1String("fdiSelection")) writes.append({kRk27xFdiChoices.index(i), qsNumber});
    else if (rqsValue == QLatin1String("stateSignals")) bOk = bits(kRk27xStateSignals);
    if (!bOk)
        return kErrLimits;

    SafetyData &rTarget = bSlave ? module().slave : module().master;
    // All writes go to one copy, so a bit field is taken as a whole or not at all.
    SafetyData d = rTarget;
    QVector<int> changed;
    // Not sent through applyDataWrite(), because a page write of this value carries a list
    // position and would be converted to a group number.
    if (rqsValue == QLatin1String("outputDriveGroups")) {
        // The list holds the row's drive-group number itself (0: none or module-wide).
        if (llValue > kDrvGrpCount)
            return kErrLimits;
        d.outRows[i / kOutRows][i % kOutRows].nDrvGrp = int(llValue);
        changed << outNumber(i / kOutRows, i % kOutRows, KvSuDbSIRk27xOutRows::kDrvGrp);
    }
    // Empty for the output drive groups, which are already in the copy.
    for (const auto &w : qAsConst(writes)) {
        QVector<int> dependents;
        const char *pszWhy = T::MsgNotANumber;
        if (!applyDataWrite(d, w.first, w.second, dependents, pszWhy)) {
            // Compares addresses, not texts: the parsers hand back these very constants. A text
            // that could not be read is an invalid value; what remains is a value out of range.
            const bool bInvalid = pszWhy == T::MsgNotANumber || pszWhy == T::MsgNotBoolean || pszWhy == T::MsgBicoInvalid;
            return bInvalid ? kErrInvalid : kErrLimits;
        }
        changed << w.first << dependents;
    }
    rTarget = d;
    // Announced as a page edit would be: the master's values, or the slave's checksums.
    if (bSlave)
        changed = {eChkValSlaveFktActual, eChkValSlaveHwActual, eChkValSlaveFktStatus, eChkValSlaveHwStatus};
    // Comes after the copy has been taken over, so that pages reading back get the new values.
    for (int n : qAsConst(changed))
        announce(n);
    announce(eValModuleState);
    refreshLeds(m_nModule);
    return 0;
}
