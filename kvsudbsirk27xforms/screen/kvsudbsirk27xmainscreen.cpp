/*
 * Intercepts the host's requests to leave the screen and lets the controller of the focused page
 * decide first. The three onSwitchTo handlers feed interceptSwitch(), which either passes the
 * request on at once or has askLogic() remember it and put the question. A remembered switch is
 * carried out by execRecallRk27x() when the controller emits exitRk27x, either during the question
 * or later. At most one switch is remembered; m_bSwitchPending tells whether there is one, and
 * forgetPending() returns to idle.
 */
#include "kvsudbsirk27xmainscreen.h"

#include "../base/kvsudbsirk27xbasectrl.h"
#include "../base/kvsudbsirk27xbaseform.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xmainscreen"
#include "../base/kvsudbsirk27xformsuitrace.h"

constexpr int kTrcClass = KVRK27X_TRC_MAINSCREEN;

#include <kvgfwdialogform.h>
#include <kvgfwguicomponent.h>
#include <kvgfwhmidialog.h>

#include <QMap>
#include <QStringList>

KvSuDbSIRk27xMainScreen::KvSuDbSIRk27xMainScreen(KvGfwHmiDialog *pDialog, const QString &rqsName)
    : KvGfwScreen(pDialog, rqsName)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xMainScreen::KvSuDbSIRk27xMainScreen() >>>>>");
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xMainScreen::KvSuDbSIRk27xMainScreen() <<<<<");
}

KvSuDbSIRk27xMainScreen::~KvSuDbSIRk27xMainScreen()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xMainScreen::~KvSuDbSIRk27xMainScreen() >>>>>");
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xMainScreen::~KvSuDbSIRk27xMainScreen() <<<<<");
}

long KvSuDbSIRk27xMainScreen::open(QString &args)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xMainScreen::open args=%s", KVRK27X_CZ(args));
    // Copied before the base call, because args is a modifiable reference and may come back
    // changed.
    m_qsOpenArgs = args;
    const long lRet = KvGfwScreen::open(args);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xMainScreen::open lRet=0x%08lx", lRet);
    return lRet;
}

KvSuDbSIRk27xBaseCtrl *KvSuDbSIRk27xMainScreen::getRk27BaseCtrlPtr()
{
    KvGfwHmiDialog *pDialog = dialog();
    if (!pDialog)
        return nullptr;
    // The cast gives null both for a missing form and for a form of another type, so the result of
    // form() needs no check of its own.
    auto *pForm = qobject_cast<KvSuDbSIRk27xBaseForm *>(pDialog->form(focusForm()));
    return pForm ? pForm->GetCtrl() : nullptr;
}

void KvSuDbSIRk27xMainScreen::onShowForm(const QString &rszForm, bool &rbHandled)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xMainScreen::onShowForm rszForm=%s", KVRK27X_CZ(rszForm));
    if (rszForm == QLatin1String("KvSuDbSIRk27xConfForm")) {
        // Only the configuration form sets a softkey selection here. The result is merely traced:
        // a failure does not stop the form from being recorded and reported as handled.
        const int nRet = setSelectedGroupSoftkey(QString::fromLatin1("KvSuDbSIRk27xMainScreenMenuHu"),
                                                 QString::fromLatin1("KvSuDbSIRk27xMainScreenMenuHuGroup"), QString(), 1,
                                                 false);
        KVRK27X_TRC(EVENTS, "setSelectedGroupSoftkey nRet=%d", nRet);
    }
    m_szActForm = rszForm;
    rbHandled = true;
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xMainScreen::onShowForm");
}

void KvSuDbSIRk27xMainScreen::onShowMenu(const QString &rszMenu, const QString &rszEtcLevel)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xMainScreen::onShowMenu() rszMenu=%s rszEtcLevel=%s", KVRK27X_CZ(rszMenu),
                  KVRK27X_CZ(rszEtcLevel));
    // Built once, at the first call. Menus outside this list skip the page form and go straight to
    // the base class.
    static const QStringList s_qslPageMenus = {
        QString::fromLatin1("KvSuDbSIRk27xConfMenuVr"), QString::fromLatin1("KvSuDbSIRk27xInputsMenuVr"),
        QString::fromLatin1("KvSuDbSIRk27xOutputsMenuVr"), QString::fromLatin1("KvSuDbSIRk27xDrvgrpMenuVr")};
    KvGfwHmiDialog *pDialog = dialog();
    auto *pForm = pDialog ? qobject_cast<KvSuDbSIRk27xBaseForm *>(pDialog->form(focusForm())) : nullptr;
    // The form refreshes its softkeys before the base class handles the menu. Levels other than 0
    // and 1 trigger no refresh.
    if (pForm && s_qslPageMenus.contains(rszMenu)) {
        if (rszEtcLevel == QLatin1String("0"))
            pForm->updateVskEtc0();
        else if (rszEtcLevel == QLatin1String("1"))
            pForm->updateVskEtc1();
    }
    KvGfwScreen::onShowMenu(rszMenu, rszEtcLevel);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xMainScreen::onShowMenu()");
}

void KvSuDbSIRk27xMainScreen::onSwitchToArea(QString &rszArea, QString &rszDialog, QString &rszArgs,
                                             bool &bSwitchNow)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xMainScreen::onSwitchToArea() rszArea=%s rszDialog=%s rszArgs=%s",
                  KVRK27X_CZ(rszArea), KVRK27X_CZ(rszDialog), KVRK27X_CZ(rszArgs));
    // Stands in for the screen name, which an area switch does not have, so that all three kinds
    // can share interceptSwitch().
    QString qsScreen;
    interceptSwitch(SwitchKind::Area, rszArea, rszDialog, qsScreen, rszArgs, bSwitchNow);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xMainScreen::onSwitchToArea() bSwitchNow=%d", bSwitchNow ? 1 : 0);
}

void KvSuDbSIRk27xMainScreen::onSwitchToDialog(QString &rstrDialog, QString &args, bool &bSwitchNow)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xMainScreen::onSwitchToDialog() rstrDialog=%s args=%s", KVRK27X_CZ(rstrDialog),
                  KVRK27X_CZ(args));
    QString qsArea;
    QString qsScreen;
    interceptSwitch(SwitchKind::Dialog, qsArea, rstrDialog, qsScreen, args, bSwitchNow);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xMainScreen::onSwitchToDialog() bSwitchNow=%d", bSwitchNow ? 1 : 0);
}

void KvSuDbSIRk27xMainScreen::onSwitchToScreen(QString &rszScreen, QString &args, bool &bSwitchNow)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xMainScreen::onSwitchToScreen() rszScreen=%s args=%s", KVRK27X_CZ(rszScreen),
                  KVRK27X_CZ(args));
    QString qsArea;
    QString qsDialog;
    interceptSwitch(SwitchKind::Screen, qsArea, qsDialog, rszScreen, args, bSwitchNow);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xMainScreen::onSwitchToScreen() bSwitchNow=%d", bSwitchNow ? 1 : 0);
}

// Calls the base class versions by qualified name. An unqualified call would reach the overrides
// of this class and enter interceptSwitch() again without end.
void KvSuDbSIRk27xMainScreen::passToHost(SwitchKind eKind, QString &rszArea, QString &rszDialog, QString &rszScreen,
                                         QString &rszArgs, bool &bSwitchNow)
{
    switch (eKind) {
    case SwitchKind::Area:
        KvGfwScreen::onSwitchToArea(rszArea, rszDialog, rszArgs, bSwitchNow);
        break;
    case SwitchKind::Dialog:
        KvGfwScreen::onSwitchToDialog(rszDialog, rszArgs, bSwitchNow);
        break;
    case SwitchKind::Screen:
        KvGfwScreen::onSwitchToScreen(rszScreen, rszArgs, bSwitchNow);
        break;
    }
}

void KvSuDbSIRk27xMainScreen::setExitCtrl(KvSuDbSIRk27xBaseCtrl *pCtrl)
{
    // A controller that is no longer the one asked must not carry out a later switch.
    if (m_pExitCtrl && m_pExitCtrl != pCtrl)
        disconnect(m_pExitCtrl, SIGNAL(exitRk27x(const QString&)), this, SLOT(execRecallRk27x(const QString&)));
    // May be null when the focused form has no controller. The guarded pointer also turns null
    // when the controller is deleted, which is why the users of this member test it first.
    m_pExitCtrl = pCtrl;
}

// Returns CarriedOut when the switch already ran during the question, Waiting when the logic
// accepted and will emit exitRk27x later, and Refused otherwise. Only after Waiting does the
// remembered switch have to survive; the caller clears it after Refused.
KvSuDbSIRk27xMainScreen::AskResult KvSuDbSIRk27xMainScreen::askLogic(KvSuDbSIRk27xBaseCtrl *pCtrl, bool bRecall,
                                                                    SwitchKind eKind, const QString &rqsArea,
                                                                    const QString &rqsDialog,
                                                                    const QString &rqsScreen, const QString &rqsArgs)
{
    // The switch is remembered and the exit signal connected before the logic is asked: a logic
    // that answers at once lets the screen go while the command is still being issued.
    m_qsPendingArea = rqsArea;
    m_qsPendingDialog = rqsDialog;
    m_qsPendingScreen = rqsScreen;
    m_qsPendingArgs = rqsArgs;
    m_bPendingAreaSwitch = (eKind == SwitchKind::Area);
    m_bSwitchPending = true;
    // The unique connection keeps a repeated request to the same controller from running the slot
    // twice per signal. A false result can therefore just mean that the connection already
    // existed.
    const bool bRet = connect(pCtrl, SIGNAL(exitRk27x(const QString&)), this, SLOT(execRecallRk27x(const QString&)),
                              Qt::UniqueConnection);
    KVRK27X_TRC(EVENTS, "connect exitRk27x bRet=%d", bRet ? 1 : 0);

    const long lRet = bRecall ? pCtrl->OnRecall() : pCtrl->OnSwitchToArea();
    // Tested before the return value: if exitRk27x was emitted inside the call, execRecallRk27x()
    // has already switched and cleared the flag, and whatever lRet says no longer matters.
    if (!m_bSwitchPending)
        return AskResult::CarriedOut;
    // Only the value 1 counts as acceptance; every other result is a refusal.
    if (lRet == 1)
        return AskResult::Waiting;
    // Refused: the request goes on to the host, which forgets what was remembered.
    return AskResult::Refused;
}

void KvSuDbSIRk27xMainScreen::forgetPending()
{
    // The host carries out another request now: a leave message that arrives later for an
    // earlier request must not switch a second time.
    if (m_bSwitchPending)
        KVRK27X_TRC(EVENTS, "KvSuDbSIRk27xMainScreen::forgetPending screen=%s dialog=%s area=%s",
                      KVRK27X_CZ(m_qsPendingScreen), KVRK27X_CZ(m_qsPendingDialog), KVRK27X_CZ(m_qsPendingArea));
    m_qsPendingArgs.clear();
    m_qsPendingArea.clear();
    m_qsPendingDialog.clear();
    m_qsPendingScreen.clear();
    m_bPendingAreaSwitch = false;
    m_bSwitchPending = false;
    // Only the connection goes, the pointer stays. The next askLogic() connects again, so an idle
    // screen does not react to exitRk27x.
    if (m_pExitCtrl)
        disconnect(m_pExitCtrl, SIGNAL(exitRk27x(const QString&)), this, SLOT(execRecallRk27x(const QString&)));
}

// Three paths lead through here. A request with the RECALL key asks OnRecall() for every kind of
// switch; an area switch without it asks OnSwitchToArea(); a dialog or screen switch without it is
// not questioned. Each path ends in passToHost(), with bSwitchNow false when the switch must not
// happen now.
void KvSuDbSIRk27xMainScreen::interceptSwitch(SwitchKind eKind, QString &rszArea, QString &rszDialog,
                                              QString &rszScreen, QString &rszArgs, bool &bSwitchNow)
{
    KvGfwHmiDialog *pDialog = dialog();
    // Inside this dialog, or without one, the request goes through unchanged: no question, and a
    // remembered switch is left as it is.
    if (!pDialog || pDialog->objectName() == QLatin1String("KvSuDbSIDialog")) {
        passToHost(eKind, rszArea, rszDialog, rszScreen, rszArgs, bSwitchNow);
        return;
    }

    m_qsLastArgs = rszArgs;
    QMap<QString, QString> args = KvGfwGuiComponent::decodeArgString(rszArgs);

    if (args.contains(QString::fromLatin1("RECALL"))) {
        // The key is taken out before the arguments are remembered and passed on, so the repeated
        // switch does not carry it back in and start another recall question.
        args.remove(QString::fromLatin1("RECALL"));
        rszArgs = KvGfwGuiComponent::encodeArgString(args);
        KvSuDbSIRk27xBaseCtrl *pCtrl = getRk27BaseCtrlPtr();
        setExitCtrl(pCtrl);
        if (pCtrl) {
            AskResult eResult = AskResult::Refused;
            switch (eKind) {
            case SwitchKind::Area:
                // Only the names that belong to the kind are remembered, the others stay empty,
                // because execRecallRk27x() chooses its target by the first name that is not
                // empty.
                eResult = askLogic(pCtrl, true, eKind, rszArea, rszDialog, QString(), rszArgs);
                break;
            case SwitchKind::Dialog:
                eResult = askLogic(pCtrl, true, eKind, QString(), rszDialog, QString(), rszArgs);
                break;
            case SwitchKind::Screen:
                eResult = askLogic(pCtrl, true, eKind, QString(), QString(), rszScreen, rszArgs);
                break;
            }
            // Waiting and CarriedOut both hold the host back: in the first case the switch comes
            // later, in the second it has already been made. After a refusal bSwitchNow keeps the
            // value the host gave it.
            if (eResult != AskResult::Refused)
                bSwitchNow = false;
            else
                forgetPending();
        } else {
            forgetPending();
        }
        passToHost(eKind, rszArea, rszDialog, rszScreen, rszArgs, bSwitchNow);
        return;
    }

    if (eKind != SwitchKind::Area) {
        // This request replaces any remembered switch, which would otherwise still fire on a late
        // exitRk27x.
        forgetPending();
        passToHost(eKind, rszArea, rszDialog, rszScreen, rszArgs, bSwitchNow);
        return;
    }

    // Stored on the focused form as area, dialog, arguments, before the logic is asked, so the
    // target can already be read while OnSwitchToArea() runs.
    if (KvGfwDialogForm *pFocused = pDialog->form(focusForm()))
        pFocused->setProperty("AreaToSwitch", QStringList{rszArea, rszDialog, rszArgs});
    KvSuDbSIRk27xBaseCtrl *pCtrl = getRk27BaseCtrlPtr();
    // Done even when pCtrl is null, to cut the connection to the controller asked before.
    setExitCtrl(pCtrl);
    // Decided on the decoded keys: no text inside a value can spare the logic its question.
    bool bHeld = false;
    // With CalledByCtrl among the keys, or without a controller, the question is skipped, bHeld
    // stays false and the area switch goes ahead.
    if (pCtrl && !args.contains(QString::fromLatin1("CalledByCtrl")))
        bHeld = askLogic(pCtrl, false, eKind, rszArea, rszDialog, QString(), rszArgs) != AskResult::Refused;
    if (!bHeld)
        forgetPending();
    // Overwrites the host's value in both directions, unlike the recall path, which only ever sets
    // it to false.
    bSwitchNow = !bHeld;
    passToHost(eKind, rszArea, rszDialog, rszScreen, rszArgs, bSwitchNow);
}

void KvSuDbSIRk27xMainScreen::execRecallRk27x(const QString &rqsSuffix)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xMainScreen::execRecallRk27x rqsSuffix=%s", KVRK27X_CZ(rqsSuffix));
    // Catches a second exit signal, or a direct call of this public slot, when no switch is
    // remembered.
    if (!m_bSwitchPending) {
        KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xMainScreen::execRecallRk27x nothing remembered");
        return;
    }
    // Taken out before the switch: the switch itself passes through this screen again.
    const QString qsArgs = m_qsPendingArgs + rqsSuffix;
    // Real copies are needed, since forgetPending() clears the members before the switch is made.
    const QString qsArea = m_qsPendingArea;
    const QString qsDialog = m_qsPendingDialog;
    const QString qsScreen = m_qsPendingScreen;
    const bool bAreaSwitch = m_bPendingAreaSwitch;
    // Back to idle, also when the controller is gone meanwhile.
    forgetPending();
    KvGfwHmiDialog *pDialog = dialog();
    if (pDialog) {
        // The first name that is not empty decides. Area "A" with dialog "D" calls
        // switchToArea("A", "D"); a dialog name alone calls switchToDialog(). With no name at all,
        // only a remembered area switch still acts, and it leaves the current area.
        if (!qsArea.isEmpty())
            pDialog->switchToArea(qsArea, qsDialog, qsArgs, false);
        else if (!qsDialog.isEmpty())
            pDialog->switchToDialog(qsDialog, qsArgs, false);
        else if (!qsScreen.isEmpty())
            pDialog->switchToScreen(qsScreen, qsArgs);
        else if (bAreaSwitch)
            pDialog->switchToArea(QString(), QString(), qsArgs, false);
    }
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xMainScreen::execRecallRk27x");
}
