#pragma once

#include "../base/kvsudbsirk27xformsexport.h"

#include <kvgfwscreen.h>

#include <QPointer>
#include <QString>

class KvSuDbSIRk27xBaseCtrl;

/**
 * The screen of the Rk27x pages. Before the host leaves it (recall, another area, dialog or
 * screen) the logic of the focused page is asked; a switch the logic accepts is remembered and
 * carried out when the page's controller emits exitRk27x.
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xMainScreen : public KvGfwScreen
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xMainScreen)

public:
    KvSuDbSIRk27xMainScreen(KvGfwHmiDialog *pDialog, const QString &rqsName);
    ~KvSuDbSIRk27xMainScreen() override;

    long open(QString &args) override;
    void onSwitchToArea(QString &rszArea, QString &rszDialog, QString &rszArgs, bool &bSwitchNow) override;
    void onSwitchToDialog(QString &rstrDialog, QString &args, bool &bSwitchNow) override;
    void onSwitchToScreen(QString &rszScreen, QString &args, bool &bSwitchNow) override;
    void onShowForm(const QString &rszForm, bool &rbHandled) override;
    void onShowMenu(const QString &rszMenu, const QString &rszEtcLevel) override;

    /// The controller of the focused page form; null when the focused form is no page form.
    KvSuDbSIRk27xBaseCtrl *getRk27BaseCtrlPtr();

public slots:
    /// Carries out the remembered switch with @p rqsSuffix appended to its arguments.
    void execRecallRk27x(const QString &rqsSuffix);

private:
    enum class SwitchKind { Area, Dialog, Screen };
    enum class AskResult { Refused, Waiting, CarriedOut };
    /// Shared part of the three interceptions.
    void interceptSwitch(SwitchKind eKind, QString &rszArea, QString &rszDialog, QString &rszScreen,
                         QString &rszArgs, bool &bSwitchNow);
    void passToHost(SwitchKind eKind, QString &rszArea, QString &rszDialog, QString &rszScreen, QString &rszArgs,
                    bool &bSwitchNow);
    /// Remembers the switch and asks the logic (command 13 or 14) whether the screen may be left.
    AskResult askLogic(KvSuDbSIRk27xBaseCtrl *pCtrl, bool bRecall, SwitchKind eKind, const QString &rqsArea,
                       const QString &rqsDialog, const QString &rqsScreen, const QString &rqsArgs);
    void setExitCtrl(KvSuDbSIRk27xBaseCtrl *pCtrl);
    /// Back to idle: nothing remembered, the exit signal disconnected.
    void forgetPending();

    QString m_szActForm;
    QString m_qsOpenArgs;
    QString m_qsPendingArgs;
    QString m_qsPendingArea;
    QString m_qsPendingDialog;
    QString m_qsPendingScreen;
    QString m_qsLastArgs;
    // Guarded: a page form may delete its controller while a switch is remembered.
    QPointer<QObject> m_pExitCtrl;
    // An accepted area switch without area and dialog names (leave the area) is remembered too.
    bool m_bPendingAreaSwitch = false;
    bool m_bSwitchPending = false;
};
