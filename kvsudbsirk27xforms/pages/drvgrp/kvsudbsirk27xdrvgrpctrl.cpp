/*
 * Translates the drive group page's function and signal indexes into value ids and passes reads,
 * writes and commands through the inherited ReadValue, WriteValue and SendCommand. Init stores the
 * form, which GetForm then hands to the update path. The indexed accessors check their index first
 * and answer 0 without touching the logic when it is out of range; otherwise they return the
 * result of the underlying call. In the other direction, a changed value reported by the logic
 * redraws the page, which can then fetch its contents through the getters.
 */
#include "kvsudbsirk27xdrvgrpctrl.h"
#include "../../base/kvsudbsirk27xformkinds.h"

#include "../../base/kvsudbsirk27xbaseform.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xdrvgrpctrl"
#include "../../base/kvsudbsirk27xformsuitrace.h"

constexpr int kTrcClass = KVRK27X_TRC_DRVGRP;

namespace {
// The two FDI id helpers below convert without a check of their own, so callers test the index
// here first. A short can be negative, hence the lower bound as well.
bool validFunction(short nFktIdx)
{
    return nFktIdx >= 0 && nFktIdx < KvSuDbSIRk27xDrvgrpCtrl::kFunctionCount;
}

// Same gate for signalValue, with its own count: a valid function index need not be a valid signal
// index.
bool validSignal(short nSigIdx)
{
    return nSigIdx >= 0 && nSigIdx < KvSuDbSIRk27xDrvgrpCtrl::kSignalCount;
}

// Function f has its selected index and, right after it, its choice texts.
enValTypeEnum fdiIndexValue(short nFktIdx)
{
    return static_cast<enValTypeEnum>(kRk27xFdiChoices.index(nFktIdx));
}

enValTypeEnum fdiListValue(short nFktIdx)
{
    return static_cast<enValTypeEnum>(kRk27xFdiChoices.list(nFktIdx));
}

enValTypeEnum signalValue(short nSigIdx)
{
    // Relies on the signal ids being consecutive and in the page's index order: index 0 gives
    // eDrvValSigPowerRemoved itself, index 2 the id two above it. Inserting or reordering
    // enumerators in that range redirects reads and writes alike.
    return static_cast<enValTypeEnum>(eDrvValSigPowerRemoved + nSigIdx);
}
} // namespace

KvSuDbSIRk27xDrvgrpCtrl::KvSuDbSIRk27xDrvgrpCtrl()
{
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xDrvgrpCtrl::KvSuDbSIRk27xDrvgrpCtrl() >>>>>");
}

KvSuDbSIRk27xDrvgrpCtrl::~KvSuDbSIRk27xDrvgrpCtrl()
{
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xDrvgrpCtrl::~KvSuDbSIRk27xDrvgrpCtrl() <<<<<");
}

long KvSuDbSIRk27xDrvgrpCtrl::Init(KvSuDbSIRk27xBaseForm *pForm)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpCtrl::Init");
    // Stored before the base Init runs, so GetForm already returns this form if it is called
    // during that step.
    m_pForm = pForm;
    const long lRet = KvSuDbSIRk27xBaseCtrl::Init(pForm);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpCtrl::Init lRet=0x%08lx", lRet);
    return lRet;
}

void KvSuDbSIRk27xDrvgrpCtrl::SetFormIsActive(bool bAktiv)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xDrvgrpCtrl::SetFormIsActive bAktiv=%d", int(bAktiv));
    KvSuDbSIRk27xBaseCtrl::SetFormIsActive(bAktiv);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xDrvgrpCtrl::SetFormIsActive");
}

long KvSuDbSIRk27xDrvgrpCtrl::SetLoadFormData()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpCtrl::SetLoadFormData");
    // Requests the load and returns the command's result; no value is handed to the form here.
    const long lRet = SendCommand(eLoadDrvGrp);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpCtrl::SetLoadFormData lRet=0x%08lx", lRet);
    return lRet;
}

KvSuDbSIRk27xBaseForm *KvSuDbSIRk27xDrvgrpCtrl::GetForm()
{
    return m_pForm;
}

long KvSuDbSIRk27xDrvgrpCtrl::GetParamListType()
{
    KVRK27X_TRC(METHODS, "<>KvSuDbSIRk27xDrvgrpCtrl::GetParamListType lRet=0x%08lx", long(eFormDrvGrp));
    return eFormDrvGrp;
}

// ---- reads ------------------------------------------------------------------

long KvSuDbSIRk27xDrvgrpCtrl::GetCurrDrvGrpIdx(short &r_nDrvGrpIdx)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xDrvgrpCtrl::GetCurrDrvGrpIdx");
    QVariant qvValue;
    const long lRet = ReadValue(eValCurrDrvGrp, qvValue);
    // Without a logic the caller's index stays as it was. With one it is overwritten whatever the
    // read returned, and an empty variant converts to 0, so lRet has to be consulted before 0 is
    // taken as the first group.
    if (logic())
        r_nDrvGrpIdx = static_cast<short>(qvValue.toInt());
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xDrvgrpCtrl::GetCurrDrvGrpIdx r_nDrvGrpIdx=%d lRet=0x%08lx",
                 int(r_nDrvGrpIdx), lRet);
    return lRet;
}

long KvSuDbSIRk27xDrvgrpCtrl::GetDrvgrpFdiList(QStringList &r_qslCboList, short &r_nListIdx, short nFktIdx)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xDrvgrpCtrl::GetDrvgrpFdiList nFktIdx=%d", int(nFktIdx));
    // Cleared ahead of the range check, so an invalid function leaves an empty list rather than
    // the caller's earlier texts.
    r_qslCboList.clear();
    long lRet = 0;
    if (validFunction(nFktIdx)) {
        QVariant qvList;
        lRet = ReadValue(fdiListValue(nFktIdx), qvList);
        r_qslCboList = qvList.toStringList();
        KVRK27X_TRC(METHODS, "r_qslCboList.count=%d lRet=0x%08lx", int(r_qslCboList.count()), lRet);
        // Non-zero counts as success. The selection is read only once the texts have arrived, and
        // its result replaces lRet, so a non-zero return means both reads succeeded. If the list
        // read yields 0, r_nListIdx keeps the caller's value.
        if (lRet) {
            QVariant qvIndex;
            lRet = ReadValue(fdiIndexValue(nFktIdx), qvIndex);
            if (logic())
                r_nListIdx = static_cast<short>(qvIndex.toInt());
            KVRK27X_TRC(METHODS, "GetValue(%d)=%s", int(fdiIndexValue(nFktIdx)),
                         KVRK27X_CZ(qvIndex.toString()));
        }
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xDrvgrpCtrl::GetDrvgrpFdiList r_nListIdx=%d lRet=0x%08lx",
                 int(r_nListIdx), lRet);
    return lRet;
}

long KvSuDbSIRk27xDrvgrpCtrl::GetSelSignal(bool &r_bSelSignal, short nSigIdx)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xDrvgrpCtrl::GetSelSignal nSigIdx=%d", int(nSigIdx));
    long lRet = 0;
    if (validSignal(nSigIdx)) {
        QVariant qvValue;
        lRet = ReadValue(signalValue(nSigIdx), qvValue);
        // For text values toBool gives false for an empty string, "0" and "false", which fits the
        // "1" and "0" that SetSelSignal writes.
        if (logic())
            r_bSelSignal = qvValue.toBool();
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xDrvgrpCtrl::GetSelSignal r_bSelSignal=%d lRet=0x%08lx",
                 int(r_bSelSignal), lRet);
    return lRet;
}

// ---- writes -----------------------------------------------------------------

long KvSuDbSIRk27xDrvgrpCtrl::SetDrvgrpFdiListIdx(short nListIdx, short nFktIdx)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xDrvgrpCtrl::SetDrvgrpFdiListIdx nListIdx=%d nFktIdx=%d",
                 int(nListIdx), int(nFktIdx));
    long lRet = 0;
    // Only the function index is checked here; the list position is passed on as decimal text, so
    // 3 becomes "3". It goes to the same id from which GetDrvgrpFdiList reads the selection.
    if (validFunction(nFktIdx))
        lRet = WriteValue(fdiIndexValue(nFktIdx), QString::number(nListIdx));
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xDrvgrpCtrl::SetDrvgrpFdiListIdx lRet=0x%08lx", lRet);
    return lRet;
}

// Here nFktIdx is a signal index, despite its name: it is checked against kSignalCount and mapped
// by signalValue, exactly as nSigIdx is in GetSelSignal.
long KvSuDbSIRk27xDrvgrpCtrl::SetSelSignal(bool bSelSignal, short nFktIdx)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xDrvgrpCtrl::SetSelSignal bSelSignal=%d nFktIdx=%d",
                 int(bSelSignal), int(nFktIdx));
    long lRet = 0;
    if (validSignal(nFktIdx))
        lRet = WriteValue(signalValue(nFktIdx), bSelSignal ? QString::fromLatin1("1") : QString::fromLatin1("0"));
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xDrvgrpCtrl::SetSelSignal lRet=0x%08lx", lRet);
    return lRet;
}

// ---- commands ---------------------------------------------------------------

long KvSuDbSIRk27xDrvgrpCtrl::SetNextDrvGrp()
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xDrvgrpCtrl::SetNextDrvGrp");
    // The new group index is not returned; GetCurrDrvGrpIdx has to be asked for it afterwards.
    const long lRet = SendCommand(eNextDrvGrp);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xDrvgrpCtrl::SetNextDrvGrp lRet=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xDrvgrpCtrl::SetPrevDrvGrp()
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xDrvgrpCtrl::SetPrevDrvGrp");
    const long lRet = SendCommand(ePrevDrvGrp);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xDrvgrpCtrl::SetPrevDrvGrp lRet=0x%08lx", lRet);
    return lRet;
}

// ---- the logic's signals ----------------------------------------------------

void KvSuDbSIRk27xDrvgrpCtrl::onMessage(const QString &rqsTitle, const QString &rqsText, bool lError,
                                        enComTypeEnum eComType, enCommandStatus eComStatus)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xDrvgrpCtrl::onMessage");
    ShowMessage(rqsTitle, rqsText, lError, eComType, eComStatus);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xDrvgrpCtrl::onMessage");
}

void KvSuDbSIRk27xDrvgrpCtrl::onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                                         enProgressStatus enStatus)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xDrvgrpCtrl::onProgress");
    ShowProgress(rqsTitle, nPercent, strText, enStatus);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xDrvgrpCtrl::onProgress");
}

void KvSuDbSIRk27xDrvgrpCtrl::onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                                       enDialogType eDiaType)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xDrvgrpCtrl::onDialog");
    // The class qualifier is essential: an unqualified call would resolve to this same method and
    // recurse without end.
    KvSuDbSIRk27xBaseCtrl::onDialog(rqsTitle, rqsText, rqsSkText, eDiaType);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xDrvgrpCtrl::onDialog");
}

void KvSuDbSIRk27xDrvgrpCtrl::onUpdateValue(enValTypeEnum eValType)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xDrvgrpCtrl::onUpdateValue eValType=%ld", long(eValType));
    // The reported id does not narrow the redraw: any change refreshes the whole page, and
    // eValType serves just the trace and the base handler. The form is redrawn before the base
    // class handles the update, and the redraw is skipped while no form is set.
    if (KvSuDbSIRk27xBaseForm *pForm = GetForm())
        pForm->updateForm(KvSuDbSIRk27xFormKinds::kWholePage, 0, 0);
    KvSuDbSIRk27xBaseCtrl::onUpdateValue(eValType);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xDrvgrpCtrl::onUpdateValue");
}
