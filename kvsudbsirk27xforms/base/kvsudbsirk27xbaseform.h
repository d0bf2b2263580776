#pragma once

#include "kvsudbsirk27xformsexport.h"

#include <kvgfwdialogform.h>

#include <QString>
#include <QStringList>

class KvDcAdapter;
class KvSuDbSIRk27xBaseCtrl;

/**
 * Base of the page forms: a safety form with a caption bar that knows its page controller,
 * follows the data cache's configuration state (deactivating and reactivating the controller
 * while the form is shown), handles the softkeys all pages share and keeps them enabled or
 * disabled by module count and setup mode.
 *
 * A page form constructs this base, then creates its controller and calls its Init(this).
 * Its showEvent calls GetCtrl()->SetFormIsActive(true) and then this showEvent; its hideEvent
 * calls SetFormIsActive(false) and then this hideEvent. Its onFunction handles the page's own
 * softkeys and passes the call on to this onFunction.
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xBaseForm : public KvGfwDialogForm
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xBaseForm)
    Q_PROPERTY(qlonglong CtrlPtrLong READ GetCtrlPtrLong)
    Q_PROPERTY(QStringList AreaToSwitch READ GetAreaToSwitch WRITE SetAreaToSwitch)
    Q_PROPERTY(bool DiagnosisMode READ GetDiagnosisMode WRITE SetDiagnosisMode)

public:
    KvSuDbSIRk27xBaseForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags);
    ~KvSuDbSIRk27xBaseForm() override;

    void onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled) override;
    void onDisabledFunction(const QString &szFunction, const QString &szArgs, bool &rbHandled) override;
    /// Says in the dialog bar why a touched field is locked: diagnosis mode, or not in setup mode.
    void onLockedInput(QWidget *pWidget) override;

    /// The page controller; null in the base.
    virtual KvSuDbSIRk27xBaseCtrl *GetCtrl();
    /// Redraws what kind @p eValTyp and the two indexes address; the base refreshes the shared
    /// softkeys for kinds 0 and 1.
    virtual void updateForm(int eValTyp, int iWindex, int index);

    /// Softkeys of level 0: module stepping and selection, setup cancel/accept, change mode.
    void updateVskEtc0();
    /// Softkeys of level 1: save, copy, confirm (only on the main screen).
    void updateVskEtc1();
    /// Both levels of softkeys, after a change of the module's mode or state.
    void updateVskEtc()
    {
        updateVskEtc0();
        updateVskEtc1();
    }

    /// The page's lock value (form value kind 1): "0" while the controller reports setup mode,
    /// else "1" (also when the mode cannot be read).
    QString lockValue();
    /// The lock rule of every page (no input outside setup mode): diagnosis mode locks the page;
    /// otherwise it is locked unless its lock value is "0". A locked hint whose reason no longer
    /// holds (setup mode began, diagnosis mode ended) leaves the dialog bar.
    bool decideLock();

    /// True when the data cache allows the configuration to be edited.
    bool isConfigStateValid();

    /// @p qsText fitted line by line to @p pWidget (width 0: the widget's width), elided at the right.
    /// Despite its fixed name it sets nothing: it returns the fitted text for the caller to set.
    static QString setTextToWidget(QWidget *pWidget, const QString &qsText, int nWidth);

    qlonglong GetCtrlPtrLong();
    QStringList GetAreaToSwitch() const { return m_qslAreaToSwitch; }
    void SetAreaToSwitch(const QStringList &rqslArea);
    bool GetDiagnosisMode() const { return m_bDiagnosisMode; }
    void SetDiagnosisMode(bool bDiagnosisMode);

public slots:
    void dcCfgStateChanged(long lCfgState);
    void dcGlobalChgCntChanged(long lCfgChgCnt);

protected:
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    // Why the page is locked now, by the lock rule.
    enum class LockReason { None, Setup, Diagnosis };
    LockReason lockReason();
    void showHint(const char *pszId);

    // Shared softkeys that open another screen.
    void selectModule(KvSuDbSIRk27xBaseCtrl *pCtrl, const QString &rqsActive);
    void showParamList(KvSuDbSIRk27xBaseCtrl *pCtrl, const QString &rqsActive);

    bool m_bEtcSwitchPending = false;
    bool m_bFormActive = false;
    bool m_bDiagnosisMode = false;
    KvDcAdapter *m_pDcAdapter = nullptr;
    long m_lMsgId = 0;
    long m_lLockMsgId = 0;
    LockReason m_eLockHint = LockReason::None;  // the reason the shown locked hint names
    QStringList m_qslAreaToSwitch;
};
