/*
 * Moves the settings and states of the outputs page between its form and the logic. A read or
 * write addressed to a terminal or row first checks the indexes, then works out a value number
 * from them and hands it to ReadValue or WriteValue; the readers go on only after a nonzero
 * result. In the other direction onUpdateValue turns a changed value number back into kind,
 * terminal and row, and asks the form to redraw that part. Init stores the form which that redraw
 * uses. Values are not cached here, so each getter asks again.
 */
#include "kvsudbsirk27xoutputsctrl.h"
#include "kvsudbsirk27xoutputskinds.h"

#include "../../base/kvsudbsirk27xbaseform.h"

// Defined ahead of the trace header, so that the name is already known when the header is read.
#define KVRK27X_TRC_FILE "kvsudbsirk27xoutputsctrl"
#include "../../base/kvsudbsirk27xformsuitrace.h"

// Reads, set-up and slots trace under the outputs bit; the writes and the value updates under
// the configuration page's bit, as the page's trace configuration expects them.
constexpr int kTrcClass = KVRK27X_TRC_OUTPUTS;

namespace {

using namespace KvSuDbSIRk27xOutRows;

// Accepts 0 to kTerminalCount - 1. The index is signed, so negative values have to be ruled out as
// well; the sums of the form "first value + terminal" below rely on this check.
bool validTerminal(short nTerminalIdx)
{
    return nTerminalIdx >= 0 && nTerminalIdx < KvSuDbSIRk27xOutputsCtrl::kTerminalCount;
}

// The terminal is tested first, then the row against 0 to kRowCount - 1. Both must hold before
// rowValue is called.
bool validRow(short nTerminalIdx, short nDrvGrpIdx)
{
    return validTerminal(nTerminalIdx) && nDrvGrpIdx >= 0 && nDrvGrpIdx < KvSuDbSIRk27xOutputsCtrl::kRowCount;
}

// Gives the value number for one part (group, function or one of their lists) of a row. It checks
// no range itself, so callers go through validRow first. onUpdateValue takes the opposite way with
// placeOf.
int rowValue(short nTerminalIdx, short nDrvGrpIdx, int nPart)
{
    return KvSuDbSIRk27xOutRows::number(nTerminalIdx, nDrvGrpIdx, nPart);
}

// Value numbers are calculated as int, and C++ does not turn an int into an enum by itself, hence
// the one cast in this place. It does not test whether the number belongs to a known value.
enValTypeEnum valueOf(int nNumber)
{
    return static_cast<enValTypeEnum>(nNumber);
}

} // namespace

KvSuDbSIRk27xOutputsCtrl::KvSuDbSIRk27xOutputsCtrl()
{
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xOutputsCtrl::KvSuDbSIRk27xOutputsCtrl() >>>>>");
}

KvSuDbSIRk27xOutputsCtrl::~KvSuDbSIRk27xOutputsCtrl()
{
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xOutputsCtrl::~KvSuDbSIRk27xOutputsCtrl() <<<<<");
}

long KvSuDbSIRk27xOutputsCtrl::Init(KvSuDbSIRk27xBaseForm *pForm)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xOutputsCtrl::Init");
    // Stored before the base class is initialised, so that GetForm already returns this form while
    // the base Init runs.
    m_pForm = pForm;
    const long lRet = KvSuDbSIRk27xBaseCtrl::Init(pForm);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xOutputsCtrl::Init lRet=0x%08lx", lRet);
    return lRet;
}

void KvSuDbSIRk27xOutputsCtrl::SetFormIsActive(bool bAktiv)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xOutputsCtrl::SetFormIsActive bAktiv=%d", bAktiv ? 1 : 0);
    KvSuDbSIRk27xBaseCtrl::SetFormIsActive(bAktiv);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xOutputsCtrl::SetFormIsActive");
}

// Only sends the load command and returns its result; the values themselves are fetched by the
// getters.
long KvSuDbSIRk27xOutputsCtrl::SetLoadFormData()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xOutputsCtrl::SetLoadFormData");
    const long lRet = SendCommand(eLoadOutputs);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xOutputsCtrl::SetLoadFormData lRet=0x%08lx", lRet);
    return lRet;
}

// Returns the pointer kept by Init without testing it; onUpdateValue checks it for null before
// use.
KvSuDbSIRk27xBaseForm *KvSuDbSIRk27xOutputsCtrl::GetForm()
{
    KVRK27X_TRC(METHODS, "<>KvSuDbSIRk27xOutputsCtrl::GetForm");
    return m_pForm;
}

long KvSuDbSIRk27xOutputsCtrl::GetParamListType()
{
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xOutputsCtrl::GetParamListType eFormOutputs");
    return eFormOutputs;
}

// ---- reads ------------------------------------------------------------------

long KvSuDbSIRk27xOutputsCtrl::readList(int nValType, QStringList &r_qslList)
{
    QVariant qvValue;
    const long lRet = ReadValue(valueOf(nValType), qvValue);
    // Converted whatever the result was: the caller's list is replaced in either case, and a
    // variant left empty gives an empty list.
    r_qslList = qvValue.toStringList();
    return lRet;
}

// Reads one number. After a failed read r_nValue keeps what the caller had in it, whereas r_qsRaw
// is set in either case, as callers use it for their trace. Text that is not a number becomes 0,
// because toInt returns 0 for it.
long KvSuDbSIRk27xOutputsCtrl::readShort(int nValType, short &r_nValue, QString &r_qsRaw)
{
    QVariant qvValue;
    const long lRet = ReadValue(valueOf(nValType), qvValue);
    if (lRet)
        r_nValue = static_cast<short>(qvValue.toInt());
    r_qsRaw = qvValue.toString();
    return lRet;
}

// Fills the drive-group list of a row and finds the selected position. Up to three reads follow
// one another, each only if the one before succeeded, and the last one made decides the result. An
// invalid row returns 0 with an empty list and leaves r_nListIdx alone.
long KvSuDbSIRk27xOutputsCtrl::GetOutputsDrvGrpList(QStringList &r_qslDrvGrp, short &r_nListIdx, short nTerminalIdx,
                                                    short nDrvGrpIdx)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsCtrl::GetOutputsDrvGrpList nTerminalIdx=%d nDrvGrpIdx=%d",
              int(nTerminalIdx), int(nDrvGrpIdx));
    // Emptied before the check, so that a rejected index does not leave the entries of an earlier
    // call in the list.
    r_qslDrvGrp.clear();
    long lRet = 0;
    if (validRow(nTerminalIdx, nDrvGrpIdx)) {
        lRet = readList(rowValue(nTerminalIdx, nDrvGrpIdx, kDrvGrpList), r_qslDrvGrp);
        KVRK27X_TRC(METHODS,
                  "KvSuDbSIRk27xOutputsCtrl::GetOutputsDrvGrpList m_pLogic->GetValue r_qslDrvGrp.count=%d lRet=0x%lX",
                  int(r_qslDrvGrp.count()), lRet);
        if (lRet) {
            // The logic keeps the drive-group number; the list has "no assignment" in front
            // and drive group 0 with a function chosen at position 1.
            const int nNumberValue = rowValue(nTerminalIdx, nDrvGrpIdx, kDrvGrp);
            // Read into a local variable because the group number is not yet a list position;
            // r_nListIdx is written only once the position is known.
            short nDrvGrp = 0;
            short nFkt = 0;
            QString qsRaw;
            // A group number other than 0 ends the reading here, and groupPosition then gets
            // function 0. With group 0 the function is read too, since it separates "no
            // assignment" from drive group 0.
            lRet = readShort(nNumberValue, nDrvGrp, qsRaw);
            // The function matters only without a group number.
            if (lRet && nDrvGrp == 0)
                lRet = readShort(rowValue(nTerminalIdx, nDrvGrpIdx, kFkt), nFkt, qsRaw);
            if (lRet)
                r_nListIdx = static_cast<short>(KvSuDbSIRk27xOutRows::groupPosition(nDrvGrp, nFkt));
            // The field eTerminal shows the value number that was read, not the terminal index.
            KVRK27X_TRC(METHODS,
                      "KvSuDbSIRk27xOutputsCtrl::GetOutputsDrvGrpList m_pLogic->GetValue(eTerminal=%d) r_nListIdx=%d",
                      nNumberValue, int(r_nListIdx));
        }
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsCtrl::GetOutputsDrvGrpList lRet=0x%08lX", lRet);
    return lRet;
}

// Fills the function list of a row and its selection. Unlike the drive group, the stored function
// number serves directly as list position, with no conversion. If the list cannot be read, the
// selection is not asked for.
long KvSuDbSIRk27xOutputsCtrl::GetDriveGroupCboList(QStringList &r_qslFkt, short &r_nListIdx, short nTerminalIdx,
                                                    short nDrvGrpIdx)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsCtrl::GetDriveGroupCboList nTerminalIdx=%d nDrvGrpIdx=%d",
              int(nTerminalIdx), int(nDrvGrpIdx));
    r_qslFkt.clear();
    long lRet = 0;
    if (validRow(nTerminalIdx, nDrvGrpIdx)) {
        lRet = readList(rowValue(nTerminalIdx, nDrvGrpIdx, kFktList), r_qslFkt);
        KVRK27X_TRC(METHODS, "r_qslFkt.count=%d", int(r_qslFkt.count()));
        if (lRet) {
            QString qsRaw;
            lRet = readShort(rowValue(nTerminalIdx, nDrvGrpIdx, kFkt), r_nListIdx, qsRaw);
            KVRK27X_TRC(METHODS, "GetValue(eTerminal)=%s", KVRK27X_CZ(qsRaw));
        }
    }
    // The index is traced even if no read has set it, so the caller has to pass an initialised
    // variable.
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsCtrl::GetDriveGroupCboList r_nListIdx=%d lRet=0x%08lx",
              int(r_nListIdx), lRet);
    return lRet;
}

// The test mode belongs to the terminal, not to a row, so the terminal index alone selects both
// the list and the selection. The selection keeps the caller's value when the terminal is invalid
// or a read fails.
long KvSuDbSIRk27xOutputsCtrl::GetTestModeList(QStringList &r_qslTestMode, short &r_nListIdx, short nTerminalIdx)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsCtrl::GetTestModeList nTerminalIdx=%d", int(nTerminalIdx));
    r_qslTestMode.clear();
    long lRet = 0;
    if (validTerminal(nTerminalIdx)) {
        lRet = readList(kRk27xTestModes.list(nTerminalIdx), r_qslTestMode);
        KVRK27X_TRC(METHODS, "r_qslTestMode.count=%d", int(r_qslTestMode.count()));
        if (lRet) {
            QString qsRaw;
            lRet = readShort(kRk27xTestModes.index(nTerminalIdx), r_nListIdx, qsRaw);
            KVRK27X_TRC(METHODS, "GetValue(eTerminal)=%s", KVRK27X_CZ(qsRaw));
        }
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsCtrl::GetTestModeList r_nListIdx=%d lRet=0x%08lx",
              int(r_nListIdx), lRet);
    return lRet;
}

long KvSuDbSIRk27xOutputsCtrl::GetTestModeState(bool &r_bTestmode, short nTerminalIdx)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsCtrl::GetTestModeState nTerminalIdx=%d", int(nTerminalIdx));
    long lRet = 0;
    if (validTerminal(nTerminalIdx)) {
        QVariant qvValue;
        // The states are numbered one after another by terminal: terminal 2 reads
        // eOutValFdo0TestState + 2. SetTestModeState writes to the same number.
        lRet = ReadValue(valueOf(eOutValFdo0TestState + nTerminalIdx), qvValue);
        if (lRet)
            r_bTestmode = qvValue.toBool();
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsCtrl::GetTestModeState r_bTestmode=%d lRet=0x%08lx",
              r_bTestmode ? 1 : 0, lRet);
    return lRet;
}

// Adds the terminal to the first LED number; onUpdateValue subtracts the same base to get the
// terminal back, so both must change together. On failure r_nLedState stays as it was.
long KvSuDbSIRk27xOutputsCtrl::GetLedStateFdo(short &r_nLedState, short nTerminalIdx)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsCtrl::GetLedStateFdo nTerminalIdx=%d", int(nTerminalIdx));
    long lRet = 0;
    if (validTerminal(nTerminalIdx)) {
        QString qsRaw;
        lRet = readShort(eOutValFdo0Led + nTerminalIdx, r_nLedState, qsRaw);
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsCtrl::GetLedStateFdo r_nLedState=%d lRet=0x%08lx",
              int(r_nLedState), lRet);
    return lRet;
}

// Works like GetLedStateFdo, but counts from eOutValDi20Led: terminal 3 reads eOutValDi20Led + 3.
long KvSuDbSIRk27xOutputsCtrl::GetLedStateDi(short &r_nLedState, short nTerminalIdx)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsCtrl::GetLedStateDi nTerminalIdx=%d", int(nTerminalIdx));
    long lRet = 0;
    if (validTerminal(nTerminalIdx)) {
        QString qsRaw;
        lRet = readShort(eOutValDi20Led + nTerminalIdx, r_nLedState, qsRaw);
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsCtrl::GetLedStateDi r_nLedState=%d lRet=0x%08lx",
              int(r_nLedState), lRet);
    return lRet;
}

// One time serves the whole page, hence no terminal index. The caller's text is replaced only
// after a successful read.
long KvSuDbSIRk27xOutputsCtrl::GetWaitTimeDi(QString &r_qsTime)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsCtrl::GetWaitTimeDi");
    QVariant qvValue;
    const long lRet = ReadValue(eOutValWaitTimeDi, qvValue);
    if (lRet)
        r_qsTime = qvValue.toString();
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsCtrl::GetWaitTimeDi r_qsTime=%s lRet=0x%08lx",
              KVRK27X_CZ(r_qsTime), lRet);
    return lRet;
}

// The unit is a value of its own, read separately from the time, and is likewise left unchanged on
// failure.
long KvSuDbSIRk27xOutputsCtrl::GetUnitWaitTimeDi(QString &r_qsTimeUnit)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsCtrl::GetUnitWaitTimeDi");
    QVariant qvValue;
    const long lRet = ReadValue(eOutValWaitTimeDiUnit, qvValue);
    if (lRet)
        r_qsTimeUnit = qvValue.toString();
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsCtrl::GetUnitWaitTimeDi r_qsTimeUnit=%s lRet=0x%08lx",
              KVRK27X_CZ(r_qsTimeUnit), lRet);
    return lRet;
}

// ---- writes -----------------------------------------------------------------

long KvSuDbSIRk27xOutputsCtrl::writeRowIndex(int nPart, short nListIdx, short nTerminalIdx, short nDrvGrpIdx,
                                             int &rnNumber)
{
    // Set to 0 first, so that the caller's closing trace has a defined number even when the row is
    // rejected and nothing is written.
    rnNumber = 0;
    if (!validRow(nTerminalIdx, nDrvGrpIdx))
        return 0;
    rnNumber = rowValue(nTerminalIdx, nDrvGrpIdx, nPart);
    // The index travels as decimal text, position 3 as "3". It is not compared with the length of
    // the list here.
    return WriteValue(valueOf(rnNumber), QString::number(nListIdx));
}

// Not the mirror image of GetOutputsDrvGrpList: reading yields a group number that is converted to
// a position here, while writing passes the position on unconverted.
long KvSuDbSIRk27xOutputsCtrl::SetOutputsDrvGrpListIdx(short nListIdx, short nTerminalIdx, short nDrvGrpIdx)
{
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_METHODS,
                ">KvSuDbSIRk27xOutputsCtrl::SetOutputsDrvGrpListIdx nListIdx=%d nTerminalIdx=%d nDrvGrpIdx=%d",
                int(nListIdx), int(nTerminalIdx), int(nDrvGrpIdx));
    // the list position itself; the logic turns it into the drive-group number
    int nNumber = 0;
    const long lRet = writeRowIndex(kDrvGrp, nListIdx, nTerminalIdx, nDrvGrpIdx, nNumber);
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_METHODS,
                "<KvSuDbSIRk27xOutputsCtrl::SetOutputsDrvGrpListIdx m_pLogic->SetValue(eTerminal=%d, nListIdx=%d) "
                "lError=0x%08lX",
                nNumber, int(nListIdx), lRet);
    return lRet;
}

long KvSuDbSIRk27xOutputsCtrl::SetOutputsFktListIdx(short nListIdx, short nTerminalIdx, short nDrvGrpIdx)
{
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_METHODS,
                ">KvSuDbSIRk27xOutputsCtrl::SetOutputsFktListIdx nListIdx=%d nTerminalIdx=%d nDrvGrpIdx=%d",
                int(nListIdx), int(nTerminalIdx), int(nDrvGrpIdx));
    int nNumber = 0;
    const long lRet = writeRowIndex(kFkt, nListIdx, nTerminalIdx, nDrvGrpIdx, nNumber);
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_METHODS,
                "<KvSuDbSIRk27xOutputsCtrl::SetOutputsFktListIdx m_pLogic->SetValue(eTerminal=%d, nListIdx=%d) "
                "lError=0x%08lX",
                nNumber, int(nListIdx), lRet);
    return lRet;
}

// Writes to the number from which GetTestModeList takes the selection. An invalid terminal returns
// 0 without a write.
long KvSuDbSIRk27xOutputsCtrl::SetTestModeListIdx(short nListIdx, short nTerminalIdx)
{
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_METHODS,
                  ">KvSuDbSIRk27xOutputsCtrl::SetTestModeListIdx nListIdx=%d nTerminalIdx=%d",
                int(nListIdx), int(nTerminalIdx));
    const long lRet = validTerminal(nTerminalIdx)
                          ? WriteValue(valueOf(kRk27xTestModes.index(nTerminalIdx)), QString::number(nListIdx))
                          : 0;
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_METHODS,
                "<KvSuDbSIRk27xOutputsCtrl::SetTestModeListIdx lError=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xOutputsCtrl::SetTestModeState(bool bTestmode, short nTerminalIdx)
{
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_METHODS,
                  ">KvSuDbSIRk27xOutputsCtrl::SetTestModeState bTestmode=%d nTerminalIdx=%d",
                bTestmode ? 1 : 0, int(nTerminalIdx));
    // The state is sent as "1" or "0"; QVariant::toBool, used by GetTestModeState, takes the text
    // "0" as false.
    const long lRet = validTerminal(nTerminalIdx)
                          ? WriteValue(valueOf(eOutValFdo0TestState + nTerminalIdx),
                                       bTestmode ? QString::fromLatin1("1") : QString::fromLatin1("0"))
                          : 0;
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_METHODS,
                "<KvSuDbSIRk27xOutputsCtrl::SetTestModeState lError=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xOutputsCtrl::SetWaitTimeDi(const QString &rqsTime)
{
    // The latency time is a property of the read-back inputs that the logic reports
    // (eOutValWaitTimeDi) but takes from nowhere: nothing is written, the edit shows the typed
    // text until the next redraw.
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_METHODS, ">KvSuDbSIRk27xOutputsCtrl::SetWaitTimeDi rqsTime=%s",
                  KVRK27X_CZ(rqsTime));
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_METHODS, "<KvSuDbSIRk27xOutputsCtrl::SetWaitTimeDi lError=0x%08lx", 0L);
    return 0;
}

// ---- slots ------------------------------------------------------------------

void KvSuDbSIRk27xOutputsCtrl::onMessage(const QString &rqsTitle, const QString &rqsText, bool lError,
                                         enComTypeEnum eComType, enCommandStatus eComStatus)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xOutputsCtrl::onMessage");
    ShowMessage(rqsTitle, rqsText, lError, eComType, eComStatus);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xOutputsCtrl::onMessage");
}

void KvSuDbSIRk27xOutputsCtrl::onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                                          enProgressStatus enStatus)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xOutputsCtrl::onProgress nPercent=%d strText=%s lStatus=%d", nPercent,
              KVRK27X_CZ(strText), int(enStatus));
    ShowProgress(rqsTitle, nPercent, strText, enStatus);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xOutputsCtrl::onProgress");
}

void KvSuDbSIRk27xOutputsCtrl::onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                                        enDialogType eDiaType)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xOutputsCtrl::onDialog");
    // The class name is needed here: without it the call would resolve to this same method and
    // recurse without end.
    KvSuDbSIRk27xBaseCtrl::onDialog(rqsTitle, rqsText, rqsSkText, eDiaType);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xOutputsCtrl::onDialog");
}

// Translates a changed value into the smallest redraw the form offers. Example: eOutValFdo0Led + 2
// becomes kind kLedFdo, terminal 2, row 0. A value with no kind assigned below, such as the
// latency time, redraws the whole page.
void KvSuDbSIRk27xOutputsCtrl::onUpdateValue(enValTypeEnum eValType)
{
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_SLOTS, ">KvSuDbSIRk27xOutputsCtrl::onUpdateValue eValType=%ld",
                  long(eValType));
    const int nNumber = int(eValType);
    namespace Kinds = KvSuDbSIRk27xOutputsKinds;
    // The fallback for numbers that no branch below recognises; terminal and row then stay 0.
    int nKind = Kinds::kWholePage;
    int nTerminal = 0;
    int nRow = 0;
    if (KvSuDbSIRk27xOutRows::contains(nNumber)) {
        const KvSuDbSIRk27xOutRows::Place place = KvSuDbSIRk27xOutRows::placeOf(nNumber);
        // Only the group and function selections have a redraw of their own. Any other part of a
        // row keeps kWholePage.
        if (place.j == kDrvGrp || place.j == kFkt) {
            nKind = place.j == kDrvGrp ? Kinds::kDrvGrp : Kinds::kFkt;
            nTerminal = place.t;
            nRow = place.k;
        }
    } else if (nNumber >= eOutValFdo0Led && nNumber <= eOutValFdo3Led) {
        nKind = Kinds::kLedFdo;
        nTerminal = nNumber - eOutValFdo0Led;
    } else if (nNumber >= eOutValDi20Led && nNumber <= eOutValDi23Led) {
        nKind = Kinds::kLedDi;
        nTerminal = nNumber - eOutValDi20Led;
    }
    // An update may find no form set, in which case only the redraw is skipped.
    if (KvSuDbSIRk27xBaseForm *pForm = GetForm())
        pForm->updateForm(nKind, nTerminal, nRow);
    // The base class gets the original value number, not the form's kind, and is called whether or
    // not a form was there to redraw.
    KvSuDbSIRk27xBaseCtrl::onUpdateValue(eValType);
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_SLOTS,
                  "<KvSuDbSIRk27xOutputsCtrl::onUpdateValue eValTyp=%ld iWindex=%d; index=%d",
                long(nKind), nTerminal, nRow);
}
