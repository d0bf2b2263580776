/*
 * Ties a page form to its controller, to the data cache and to the softkeys of the active host
 * screen. While the form is shown, cache signals switch the controller on and off, and
 * m_bFormActive remembers the last state so that only changes act. Softkey presses enter through
 * onFunction, which sends them to the controller, opens another screen or passes them to the
 * host's dialog form. Setup mode, read from the controller on each request, and the diagnosis flag
 * together decide the field lock, the enabled softkeys and the hint in the dialog bar. The
 * controller comes from the virtual GetCtrl and may be null, so its users here test it first.
 */
#include "kvsudbsirk27xbaseform.h"
#include "kvsudbsirk27xformkinds.h"

#include "kvsudbsirk27xbasectrl.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xbaseform"
#include "kvsudbsirk27xformsuitrace.h"

// A bit number, not a mask: onDisabledFunction shifts 1UL by this same constant to build its trace
// mask.
constexpr int kTrcClass = KVRK27X_TRC_BASEFORM;

#include <kvdcadapter.h>
#include <kvgfwdialogbar.h>
#include <kvgfwguicomponent.h>
#include <kvgfwhmidialog.h>
#include <kvgfwscreen.h>
#include <kvgfwsoftkey.h>

#include <QFontMetrics>
#include <QMap>

namespace {

// The data-cache queries of the configuration check (area 0 for both): the object type whose
// count must not be zero, and the object type whose value must be readable.
constexpr long kCfgCountedObjType = 100000;
constexpr long kCfgReadObjType = 4;
constexpr long kCfgArea = 0;

// A softkey the screen does not have is skipped, so callers may name keys without asking first.
// The screen itself must not be null.
void enableSoftkey(KvGfwScreen *pScreen, const char *szFunction, bool bEnable)
{
    if (KvGfwSoftkey *pSk = pScreen->functionSoftkey(QString::fromLatin1(szFunction), QString(), QString()))
        pSk->setEnabled(bEnable);
}

} // namespace

// Only fetches the adapter; its signals are connected in showEvent, so a form that was never shown
// gets no cache notices. No controller exists yet at this point, because the page form creates it
// after this constructor has run.
KvSuDbSIRk27xBaseForm::KvSuDbSIRk27xBaseForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags)
    : KvGfwDialogForm(pParent, rqsName, flags)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xBaseForm::KvSuDbSIRk27xBaseForm() >>>>>");
    m_pDcAdapter = KvDcAdapter::getObject();
    setCaptionBarVisible(true);
    setSafetyForm(true);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xBaseForm::KvSuDbSIRk27xBaseForm() <<<<<");
}

KvSuDbSIRk27xBaseForm::~KvSuDbSIRk27xBaseForm()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xBaseForm::~KvSuDbSIRk27xBaseForm() >>>>>");
    // Dropping every connection from the adapter to this form before giving the adapter back also
    // covers a form that is destroyed without a preceding hideEvent. The release pairs with
    // getObject in the constructor.
    if (m_pDcAdapter) {
        disconnect(m_pDcAdapter, nullptr, this, nullptr);
        KvDcAdapter::releaseObject(m_pDcAdapter);
        m_pDcAdapter = nullptr;
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xBaseForm::~KvSuDbSIRk27xBaseForm() <<<<<");
}

// Page forms override this. During this class's constructor and destructor a virtual call still
// ends here and yields null, whatever the page form returns otherwise.
KvSuDbSIRk27xBaseCtrl *KvSuDbSIRk27xBaseForm::GetCtrl()
{
    return nullptr;
}

qlonglong KvSuDbSIRk27xBaseForm::GetCtrlPtrLong()
{
    // Goes through qintptr, which has the width of a pointer, before widening to the property's
    // 64-bit type. The number carries no ownership and is valid only as long as the controller
    // lives.
    return static_cast<qlonglong>(reinterpret_cast<qintptr>(GetCtrl()));
}

void KvSuDbSIRk27xBaseForm::SetAreaToSwitch(const QStringList &rqslArea)
{
    // value(0) gives an empty string for an empty list, so tracing needs no size check.
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xBaseForm::SetAreaToSwitch Area=%s", KVRK27X_CZ(rqslArea.value(0)));
    m_qslAreaToSwitch = rqslArea;
}

void KvSuDbSIRk27xBaseForm::SetDiagnosisMode(bool bDiagnosisMode)
{
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xBaseForm::SetDiagnosisMode");
    m_bDiagnosisMode = bDiagnosisMode;
    // Level 0 is enough: ChangeMode is the one softkey that depends on diagnosis mode, while the
    // level 1 keys follow setup mode alone. The field lock picks up the new flag when decideLock
    // is next called.
    updateVskEtc0();
}

// The state is read once here because the signals connected just before report later changes only.
// This is a plain comparison of the state; the object count and value checks of isConfigStateValid
// come into play with the first change-count signal.
void KvSuDbSIRk27xBaseForm::showEvent(QShowEvent *pEvent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xBaseForm::showEvent");
    long lCfgState = 0;
    if (m_pDcAdapter) {
        connect(m_pDcAdapter, SIGNAL(kvDcQSigCfgStateChanged(long)), this, SLOT(dcCfgStateChanged(long)));
        connect(m_pDcAdapter, SIGNAL(kvDcQSigGlobalChgCntChanged(long)), this, SLOT(dcGlobalChgCntChanged(long)));
        if (m_pDcAdapter->getCfgState(lCfgState) < 0)
            lCfgState = 0;
    }
    m_bFormActive = (lCfgState == KvDcAdapter::CfgStateValid);
    KvGfwDialogForm::showEvent(pEvent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xBaseForm::showEvent m_bFormActive=%d", m_bFormActive ? 1 : 0);
}

// Undoes exactly the two connections made in showEvent. If they stayed, the next show would add a
// second pair and each slot would run twice per signal. m_bFormActive is not reset, since
// showEvent sets it anew.
void KvSuDbSIRk27xBaseForm::hideEvent(QHideEvent *pEvent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xBaseForm::hideEvent");
    if (m_pDcAdapter) {
        disconnect(m_pDcAdapter, SIGNAL(kvDcQSigCfgStateChanged(long)), this, SLOT(dcCfgStateChanged(long)));
        disconnect(m_pDcAdapter, SIGNAL(kvDcQSigGlobalChgCntChanged(long)), this,
                   SLOT(dcGlobalChgCntChanged(long)));
    }
    KvGfwDialogForm::hideEvent(pEvent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xBaseForm::hideEvent");
}

// Three conditions must hold in turn: the state is valid, the counted objects are not zero in
// number, and one value can be read. A negative return code is a failure, so each out value is
// looked at only after its code.
bool KvSuDbSIRk27xBaseForm::isConfigStateValid()
{
    if (!m_pDcAdapter)
        return false;
    long lState = 0;
    if (m_pDcAdapter->getCfgState(lState) < 0 || lState != KvDcAdapter::CfgStateValid)
        return false;
    long lCount = 0;
    if (m_pDcAdapter->getCfgObjCount(kCfgCountedObjType, kCfgArea, lCount) < 0 || lCount == 0)
        return false;
    // Only the success of this read matters; the value itself is not evaluated.
    long lValue = 0;
    if (m_pDcAdapter->getCfgObjValue(kCfgReadObjType, kCfgArea, lValue) < 0)
        return false;
    return true;
}

// Unlocking needs both an accepted read (result 1) and the flag set. With result 0 the flag is
// ignored and the answer is "1", so a mode that cannot be read locks the page.
QString KvSuDbSIRk27xBaseForm::lockValue()
{
    bool bIsSetup = false;
    KvSuDbSIRk27xBaseCtrl *pCtrl = GetCtrl();
    const bool bUnlocked = pCtrl && pCtrl->GetSetupMode(bIsSetup) == 1 && bIsSetup;
    return QString::fromLatin1(bUnlocked ? "0" : "1");
}

// Diagnosis is tested first and wins: with diagnosis mode on and setup mode active the answer is
// still Diagnosis, not None.
KvSuDbSIRk27xBaseForm::LockReason KvSuDbSIRk27xBaseForm::lockReason()
{
    if (m_bDiagnosisMode)
        return LockReason::Diagnosis;
    return lockValue() != QLatin1String("0") ? LockReason::Setup : LockReason::None;
}

// Besides answering, this clears a stale hint. Example: the hint names Setup and setup mode
// begins; lockReason gives None, which differs from Setup, so the message is removed and false is
// returned. A change from Setup to Diagnosis removes it too, as the text would name the wrong
// reason. If there is no dialog bar, the remembered reason is still reset.
bool KvSuDbSIRk27xBaseForm::decideLock()
{
    const LockReason eReason = lockReason();
    if (m_eLockHint != LockReason::None && m_eLockHint != eReason) {
        if (KvGfwHmiDialog *pDialog = dialog(); pDialog && pDialog->dialogBar())
            pDialog->dialogBar()->removeMessage(m_lLockMsgId);
        m_eLockHint = LockReason::None;
    }
    return eReason != LockReason::None;
}

// Every hint is set with the one member m_lMsgId, which is why onLockedInput keeps its own copy
// for the locked hint. Without a dialog or dialog bar nothing is shown and the id stays as it was.
void KvSuDbSIRk27xBaseForm::showHint(const char *pszId)
{
    if (KvGfwHmiDialog *pDialog = dialog()) {
        if (KvGfwDialogBar *pBar = pDialog->dialogBar())
            pBar->setMessage(readText(QString::fromLatin1(pszId), "", -2, -2), m_lMsgId, KvGfwDialogBar::kHintType,
                             KvGfwDialogBar::kHintTimeoutMs);
    }
}

// Handles the loss of a valid state only. Reactivation is left to dcGlobalChgCntChanged, which
// checks more than the state. The flag makes a second invalid notice do nothing, so the controller
// is switched off once.
void KvSuDbSIRk27xBaseForm::dcCfgStateChanged(long lCfgState)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xBaseForm::dcCfgStateChanged lCfgState=%ld m_bFormActive=%d", lCfgState,
                m_bFormActive ? 1 : 0);
    if (lCfgState != KvDcAdapter::CfgStateValid && m_bFormActive) {
        m_bFormActive = false;
        if (KvSuDbSIRk27xBaseCtrl *pCtrl = GetCtrl())
            pCtrl->SetFormIsActive(false);
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xBaseForm::dcCfgStateChanged");
}

// The count is merely traced; the signal serves as a prompt to check the configuration again. The
// controller is called only when the result differs from m_bFormActive: valid while already
// active, or invalid while already inactive, changes nothing.
void KvSuDbSIRk27xBaseForm::dcGlobalChgCntChanged(long lCfgChgCnt)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xBaseForm::dcGlobalChgCntChanged lCfgChgCnt=%ld", lCfgChgCnt);
    const bool bValid = isConfigStateValid();
    if (bValid && !m_bFormActive) {
        m_bFormActive = true;
        if (KvSuDbSIRk27xBaseCtrl *pCtrl = GetCtrl())
            pCtrl->SetFormIsActive(true);
        // What the module did while the page did not hear it (setup mode ended, say) shows at
        // once, softkeys included.
        updateVskEtc();
    } else if (!bValid && m_bFormActive) {
        m_bFormActive = false;
        if (KvSuDbSIRk27xBaseCtrl *pCtrl = GetCtrl())
            pCtrl->SetFormIsActive(false);
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xBaseForm::dcGlobalChgCntChanged bValid=%d", bValid ? 1 : 0);
}

void KvSuDbSIRk27xBaseForm::updateForm(int eValTyp, int iWindex, int index)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseForm::updateForm eValTyp=%d iWindex=%d index=%d", eValTyp, iWindex, index);
    // These are kWholePage and kInputLock of the shared form kinds. Both can go with a change of
    // setup mode, on which the softkeys depend; kCaption, for example, leaves them alone. The two
    // indexes are only traced here.
    if (eValTyp == 0 || eValTyp == 1) {
        updateVskEtc();
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseForm::updateForm");
}

// Works on whichever screen is active at the time of the call, so it has to run again after a
// change of mode.
void KvSuDbSIRk27xBaseForm::updateVskEtc0()
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xBaseForm::updateVskEtc0");
    KvGfwHmiDialog *pDialog = dialog();
    KvGfwScreen *pScreen = pDialog ? pDialog->screen(pDialog->activeScreen()) : nullptr;
    KvSuDbSIRk27xBaseCtrl *pCtrl = GetCtrl();
    if (!pScreen || !pCtrl) {
        KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xBaseForm::updateVskEtc0 no screen or controller");
        return;
    }
    short nNumTMs = 0;
    pCtrl->GetNumTmModule(nNumTMs);
    // The count starts at 0, and with no logic instance it stays 0; then no softkey is touched.
    // With one module there is nothing to step to or select. Example: one module in setup mode
    // disables the three module keys and ChangeMode, and enables CANCEL and OK.
    if (nNumTMs != 0) {
        if (nNumTMs == 1) {
            enableSoftkey(pScreen, "NextRk27x", false);
            enableSoftkey(pScreen, "PrevRk27x", false);
            enableSoftkey(pScreen, "SelRk27x", false);
        }
        bool bIsSetup = false;
        pCtrl->GetSetupMode(bIsSetup);
        enableSoftkey(pScreen, "CANCEL", bIsSetup);
        enableSoftkey(pScreen, "OK", bIsSetup);
        // In diagnosis mode the fields stay locked: no setup mode is offered in which nothing
        // could be edited.
        enableSoftkey(pScreen, "ChangeMode", !bIsSetup && !m_bDiagnosisMode);
    }
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xBaseForm::updateVskEtc0 nNumTMs=%d", int(nNumTMs));
}

void KvSuDbSIRk27xBaseForm::updateVskEtc1()
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xBaseForm::updateVskEtc1");
    KvGfwHmiDialog *pDialog = dialog();
    // The file softkeys belong to the Rk27x screen only; the base asks the screen's class by name so
    // that it does not depend on the screen's header.
    KvGfwScreen *pScreen = pDialog ? pDialog->screen(pDialog->activeScreen()) : nullptr;
    // Treating another screen as no screen lets the one test below cover every case in which there
    // is nothing to do.
    if (pScreen && !pScreen->inherits("KvSuDbSIRk27xMainScreen"))
        pScreen = nullptr;
    KvSuDbSIRk27xBaseCtrl *pCtrl = GetCtrl();
    if (!pScreen || !pCtrl) {
        KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xBaseForm::updateVskEtc1 not on the main screen");
        return;
    }
    // Starts as false, so without a logic instance the three keys end up disabled. Unlike level 0,
    // the module count plays no part here.
    bool bIsSetup = false;
    pCtrl->GetSetupMode(bIsSetup);
    enableSoftkey(pScreen, "Save", bIsSetup);
    enableSoftkey(pScreen, "Copy", bIsSetup);
    enableSoftkey(pScreen, "Confirm", bIsSetup);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xBaseForm::updateVskEtc1 bIsSetup=%d", bIsSetup ? 1 : 0);
}

namespace {

// The shared softkeys that only pass a command to the controller, and whether the host's own
// handling of the function is left out.
struct CtrlCommand {
    const char *pszFunction;
    // With false, onFunction runs the command and then still passes the function to the host's
    // dialog form, unless the caller had already marked it as handled.
    bool bHandled;
    // Takes no arguments, and onFunction drops the result. A softkey that needs either, such as
    // ChangeMode, which redraws only after a result of 1, has its own branch there instead of an
    // entry in this table.
    long (KvSuDbSIRk27xBaseCtrl::*pCommand)();
};
constexpr CtrlCommand kCtrlCommands[] = {
    {"NextRk27x", false, &KvSuDbSIRk27xBaseCtrl::SetNextTm},
    {"PrevRk27x", false, &KvSuDbSIRk27xBaseCtrl::SetPrevTm},
    {"CANCEL", true, &KvSuDbSIRk27xBaseCtrl::SetSetupCancel},
    {"OK", true, &KvSuDbSIRk27xBaseCtrl::SetSetupOk},
    {"ActDeact", true, &KvSuDbSIRk27xBaseCtrl::SetActDeact},
    {"Copy", false, &KvSuDbSIRk27xBaseCtrl::SetCopyAll},
    {"Confirm", true, &KvSuDbSIRk27xBaseCtrl::SetConfirmAll},
    {"Save", true, &KvSuDbSIRk27xBaseCtrl::SetSaveAll},
    {"ResetPo", true, &KvSuDbSIRk27xBaseCtrl::SetReset},
    {"RECALL", false, &KvSuDbSIRk27xBaseCtrl::OnRecall},
};

// Compares whole names with case, so "OK" matches and "Ok" does not. The result points into the
// constant table and needs no freeing; null means that the function is not a plain controller
// command.
const CtrlCommand *ctrlCommand(const QString &rqsFunction)
{
    for (const CtrlCommand &command : kCtrlCommands)
        if (rqsFunction == QLatin1String(command.pszFunction))
            return &command;
    return nullptr;
}

} // namespace

// Waits for the modal screen to close and uses its result as the new module handle. The screen
// opens even without a controller, but the choice then has no effect.
void KvSuDbSIRk27xBaseForm::selectModule(KvSuDbSIRk27xBaseCtrl *pCtrl, const QString &rqsActive)
{
    KvGfwHmiDialog *pDialog = dialog();
    if (!pDialog)
        return;
    QMap<QString, QString> args;
    args.insert(QString::fromLatin1("kvgfwprop1"), QString::fromLatin1("KvSuMDDlgDev.Device=29"));
    args.insert(QString::fromLatin1("kvGfwDynamicScreen"), rqsActive);
    const QVariant qvResult = pDialog->execModalScreen(QString::fromLatin1("KvSuMDDlgDirectScreen"),
                                                       KvGfwGuiComponent::encodeArgString(args));
    // An invalid result leaves the current module as it is. A valid one is read as a 64-bit number
    // and cut to 32 bits; a value that cannot be converted gives 0, which is passed on as well.
    if (qvResult.isValid() && pCtrl)
        pCtrl->SetCurrTmHdl(static_cast<quint32>(qvResult.toULongLong()));
}

void KvSuDbSIRk27xBaseForm::showParamList(KvSuDbSIRk27xBaseCtrl *pCtrl, const QString &rqsActive)
{
    // Recorded before the switch, because the parameter-list page goes by this record to know
    // whose parameters to show. The record is static in the controller base, so it does not depend
    // on this page's controller staying current.
    if (pCtrl)
        pCtrl->SetCurrParamListType();
    if (KvGfwHmiDialog *pDialog = dialog()) {
        QMap<QString, QString> args;
        args.insert(QString::fromLatin1("kvGfwDynamicScreen"), rqsActive);
        pDialog->switchToScreen(QString::fromLatin1("KvSuDbSIRk27xParamScreen"),
                                KvGfwGuiComponent::encodeArgString(args));
    }
}

// A page form's override may call this with rbHandled already true. The flag is only ever raised
// here, and it stops the call to the host's dialog form at the end, not the shared commands before
// it.
void KvSuDbSIRk27xBaseForm::onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseForm::onFunction rszFunction=%s rszArgs=%s", KVRK27X_CZ(rszFunction),
                  KVRK27X_CZ(rszArgs));
    KvSuDbSIRk27xBaseCtrl *pCtrl = GetCtrl();
    KvGfwHmiDialog *pDialog = dialog();
    const QString qsActive = pDialog ? pDialog->activeScreen() : QString();

    if (const CtrlCommand *pCommand = ctrlCommand(rszFunction)) {
        rbHandled = rbHandled || pCommand->bHandled;
        if (pCtrl)
            (pCtrl->*pCommand->pCommand)();
    } else if (rszFunction == QLatin1String("SelRk27x")) {
        rbHandled = true;
        selectModule(pCtrl, qsActive);
    } else if (rszFunction == QLatin1String("ChangeMode")) {
        rbHandled = true;
        // The redraw follows only an accepted change. updateForm is virtual, so the page form's
        // own version runs and can redraw its widgets.
        if (pCtrl && pCtrl->SetChangeMode() == 1)
            updateForm(KvSuDbSIRk27xFormKinds::kWholePage, 0, 0);
    } else if (rszFunction == QLatin1String("Checksum")) {
        rbHandled = true;
        if (pDialog)
            pDialog->switchToScreen(QString::fromLatin1("KvSuDbSIRk27xChecksumScreen"),
                                    QString::fromLatin1("-kvGfwDynamicScreen ") + qsActive);
    } else if (rszFunction == QLatin1String("ParamList")) {
        rbHandled = true;
        showParamList(pCtrl, qsActive);
    } else if (rszFunction == QLatin1String("MORE") || rszFunction == QLatin1String("BACK")) {
        // rbHandled is left alone, so the host still receives "MORE" and "BACK" and can go on to
        // request the level switch.
        m_bEtcSwitchPending = true;
    }

    // The etc level changes only right after "MORE" or "BACK".
    if (rszFunction == QLatin1String("switchEtcLevel")) {
        // One press permits one switch. Example: "MORE" sets the flag, the first "switchEtcLevel"
        // clears it and goes to the host, and a second one without a new press is marked as
        // handled and stops here. Other functions in between do not use up the permission.
        if (!m_bEtcSwitchPending) {
            rbHandled = true;
            KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseForm::onFunction switchEtcLevel held back");
            return;
        }
        m_bEtcSwitchPending = false;
    }
    if (!rbHandled)
        KvGfwDialogForm::onFunction(rszFunction, rszArgs, rbHandled);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseForm::onFunction rbHandled=%d", rbHandled ? 1 : 0);
}

void KvSuDbSIRk27xBaseForm::onDisabledFunction(const QString &szFunction, const QString &szArgs, bool &rbHandled)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xBaseForm::onDisabledFunction");
    KVRK27X_TRACE_LM(0x20000000UL, (1UL << KVRK27X_TRC_BASEFORM) | (1UL << KVRK27X_TRC_PARAMS),
                     "KvSuDbSIRk27xBaseForm::onDisabledFunction szFunction=%s szArgs=%s", KVRK27X_CZ(szFunction),
                     KVRK27X_CZ(szArgs));
    // Save is disabled outside setup mode (updateVskEtc1), and the hint answers a press on it.
    // ChangeMode gets a hint only in diagnosis mode; when it is disabled because setup mode is
    // already running, nothing is shown. The host's dialog form is called in every case, unlike in
    // onFunction.
    if (szFunction == QLatin1String("Save")) {
        rbHandled = true;
        showHint("RK27X_SAVE_SK_DISABLED_MES");
    } else if (szFunction == QLatin1String("ChangeMode") && m_bDiagnosisMode) {
        // Setup mode is not offered in diagnosis mode: the fields would stay locked.
        rbHandled = true;
        showHint("RK27X_LOCKED_DIAGNOSIS_MES");
    }
    KvGfwDialogForm::onDisabledFunction(szFunction, szArgs, rbHandled);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xBaseForm::onDisabledFunction rbHandled=%d", rbHandled ? 1 : 0);
}

void KvSuDbSIRk27xBaseForm::onLockedInput(QWidget *pWidget)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xBaseForm::onLockedInput pWidget=%s",
                  KVRK27X_CZ(pWidget ? pWidget->objectName() : QString()));
    // The hint names the reason of the lock rule and goes when that reason ends (decideLock); a
    // field locked in setup mode for a reason of its own gets no hint.
    const LockReason eReason = lockReason();
    // Stays null when the lock rule gives no reason; then neither a hint nor the remembered reason
    // changes.
    const char *pszId = nullptr;
    if (eReason == LockReason::Diagnosis)
        pszId = "RK27X_LOCKED_DIAGNOSIS_MES";
    else if (eReason == LockReason::Setup)
        pszId = "RK27X_LOCKED_SETUP_MES";
    if (pszId) {
        showHint(pszId);
        // Must follow showHint, which works with m_lMsgId. The copy lets decideLock remove this
        // very message even if another hint has used m_lMsgId since.
        m_lLockMsgId = m_lMsgId;
        m_eLockHint = eReason;
    }
    KvGfwDialogForm::onLockedInput(pWidget);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xBaseForm::onLockedInput pszId=%s", pszId ? pszId : "");
}

// Each line is fitted on its own against the same pixel width, and the number of lines is kept. A
// null widget gives an empty string.
QString KvSuDbSIRk27xBaseForm::setTextToWidget(QWidget *pWidget, const QString &qsText, int nWidth)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseForm::setTextToWidget nWidth=%d", nWidth);
    if (!pWidget) {
        KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseForm::setTextToWidget no widget");
        return QString();
    }
    const int nUseWidth = nWidth == 0 ? pWidget->width() : nWidth;
    // a redraw fits the same text into the same widget again: the last fits are kept (and used
    // while the per-part trace is off, which traces every fit)
    struct Fit {
        QString text;
        QFont font;
        // No widget has a negative width of its own, so -1 keeps an unused entry from matching an
        // empty text.
        int width = -1;
        QString fitted;
    };
    // Being static, the eight entries are shared by all widgets and forms. That works because
    // text, font and width together determine the result, so the widget need not be part of the
    // key. There is no locking: call this from the GUI thread only.
    static Fit s_last[8];
    static int s_nNext = 0;
    const QFont font = pWidget->font();
    const bool bPartTrace = kvSuDbSIRk27xFormsUiTrcOn(0UL, 1UL << 4);
    for (const Fit &f : s_last) {
        if (!bPartTrace && f.width == nUseWidth && f.text == qsText && f.font == font) {
            KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseForm::setTextToWidget");
            return f.fitted;
        }
    }
    const QFontMetrics fm(font);
    // Keeping empty parts preserves blank lines: "A", an empty line and "B" give three parts, and
    // joining them restores the gap.
    const QStringList qslParts = qsText.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    QStringList qslFitted;
    for (const QString &qsPart : qslParts) {
        KVRK27X_TRACE_LM(0UL, 1UL << 4,
                         "qsObjName: %s <<<--- Text: %s ----- Number of char: %d  Widget length: %d Require length: %d",
                         KVRK27X_CZ(pWidget->objectName()), KVRK27X_CZ(qsPart), int(qsPart.size()), nUseWidth,
                         fm.horizontalAdvance(qsPart));
        qslFitted.append(fm.elidedText(qsPart, Qt::ElideRight, nUseWidth, 0));
    }
    const QString qsRet = qslFitted.join(QLatin1Char('\n'));
    s_last[s_nNext] = Fit{qsText, font, nUseWidth, qsRet};
    // Entries are replaced in turn: after slot 7, (7 + 1) % 8 gives 0, so the entry written
    // longest ago is overwritten next, however often it was used.
    s_nNext = (s_nNext + 1) % 8;
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseForm::setTextToWidget");
    return qsRet;
}
