#pragma once

#include "kvsudbsirk27xformsexport.h"

#include <kvsudbsirk27xlogicenums.h>

#include <QEvent>
#include <QObject>
#include <QString>
#include <QVariant>

class KvSuDbSIRk27xBaseForm;
class KvSuDbSIRk27xLogic;

/// Notice to the host dialog that the control unit was reset; carries no data.
class KvSuDbSIEvent : public QEvent
{
public:
    static constexpr int TypeNckReset = 1468;
    explicit KvSuDbSIEvent(int nType = TypeNckReset)
        : QEvent(static_cast<QEvent::Type>(nType))
    {
    }
};

/**
 * Base of the page controllers. Owns the one logic instance that all controllers share,
 * connects its signals to the controller of the page that is shown, offers the shared reads,
 * writes and commands and presents the logic's messages, progress reports and questions
 * through the host's screens.
 *
 * Every call made while no logic instance exists is a refusal: result 0, out values untouched.
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xBaseCtrl : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xBaseCtrl)

public:
    KvSuDbSIRk27xBaseCtrl();
    /// Destroys the shared logic instance; the next Init creates a new one.
    ~KvSuDbSIRk27xBaseCtrl() override;

    /// Creates and initialises the shared logic instance if there is none yet (then 1/0 from
    /// the logic's Init); 0 when it exists already.
    virtual long Init(KvSuDbSIRk27xBaseForm *pForm);
    /**
     * Takes over @p pCtrl, a controller that its form leaves alive (inputs, outputs, drive
     * groups, parameter list): it outlives the form and is freed when the plug-in is unloaded or
     * the program ends, the shared logic instance with it if that still exists then. Deleted
     * before, it leaves the owner.
     */
    static void keepUntilExit(KvSuDbSIRk27xBaseCtrl *pCtrl);
    /// True: connects the logic's five signals to this controller and loads the page's data;
    /// false: disconnects them.
    virtual void SetFormIsActive(bool bAktiv);
    /// Issues the page's load command.
    virtual long SetLoadFormData() = 0;
    virtual KvSuDbSIRk27xBaseForm *GetForm() = 0;
    /// The page whose parameters the parameter-list page shows when called from this page.
    enum ParamListType : long {
        eFormNone = 0,           // checksum and parameter-list pages: no list of their own
        eFormConfiguration = 1,
        eFormInputs = 2,
        eFormOutputs = 3,
        eFormDrvGrp = 4,
    };
    /// One of ParamListType.
    virtual long GetParamListType() = 0;

    // Shared reads (out value converted even when the logic refuses).
    long GetFormHeaderText(QString &r_qsText);
    long GetFormHeaderTextEx(QString &r_qsText);
    long GetSetupMode(bool &r_bIsSetup);
    long GetRk27MasterHdl(unsigned long &r_ulMasterHdl);
    long GetRk27SlaveHdl(unsigned long &r_ulSlaveHdl);
    long GetNumTmModule(short &r_nNumTMs);

    // Shared writes.
    long SetCurrTmHdl(unsigned long ulCurTmHdl);
    long SetCurrLanguage(QString qsLang);

    // Shared commands; 1 when the logic accepted, 0 when it refused.
    long SetNextTm();
    long SetPrevTm();
    long SetChangeMode();
    long SetSetupCancel();
    long SetSetupOk();
    long SetActDeact();
    long SetCopyAll();
    long SetConfirmAll();
    long SetReset();
    long SetSaveAll();
    long OnRecall();
    long OnSwitchToArea();

    /// Records this page as the one the parameter-list page was opened from.
    void SetCurrParamListType();
    static long GetCurrParamListType();

    /// Presents a logic message (status 4 with command 13/14: asks the screen to leave).
    void ShowMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                     enCommandStatus eComStatus);
    /// Presents a progress report through the host's progress form.
    void ShowProgress(const QString &rqsTitle, int nPercent, const QString &strText, enProgressStatus enStatus);

    /// The shared logic instance (null before the first Init and after a controller was destroyed).
    static KvSuDbSIRk27xLogic *logic() { return m_pLogic; }

signals:
    /// Asks the screen to carry out its remembered switch: "" after a recall, " -CalledByCtrl" after
    /// an area switch.
    void exitRk27x(const QString &rqsArgs);

public slots:
    virtual void slotNckReset(const QString &rqsText);
    virtual void onMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                           enCommandStatus eComStatus) = 0;
    virtual void onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                            enProgressStatus enStatus);
    virtual void onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                          enDialogType eDiaType);
    virtual void onUpdateValue(enValTypeEnum eValType);

protected:
    // Helpers for the page controllers: a missing logic instance is a refusal (0).
    long ReadValue(enValTypeEnum eValType, QVariant &rqvValue, bool bEx = false);
    long WriteValue(enValTypeEnum eValType, const QString &rqsValue);
    long SendCommand(enComTypeEnum eComType);

    static KvSuDbSIRk27xLogic *m_pLogic;
    static long m_eParamListType;

private:
    bool m_bKept = false;  ///< handed to keepUntilExit and not freed yet
};
