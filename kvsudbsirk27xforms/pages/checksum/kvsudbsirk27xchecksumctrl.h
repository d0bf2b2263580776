#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"

#include "../../base/kvsudbsirk27xbasectrl.h"

#include <QPointer>
#include <QString>

/**
 * Controller of the checksum page: reads the target and actual checksums of the safety functions
 * and of the hardware, and whether the two agree, for master and slave; loads the page (command 25)
 * and redraws its form on every value update. The page writes nothing.
 *
 * Each reader returns 1 when the logic delivered, 0 when it refused; the out text is set from the
 * logic's value even on a refusal. Without a logic instance the out text is left as it was.
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xChecksumCtrl : public KvSuDbSIRk27xBaseCtrl
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xChecksumCtrl)

public:
    KvSuDbSIRk27xChecksumCtrl();
    ~KvSuDbSIRk27xChecksumCtrl() override;

    long Init(KvSuDbSIRk27xBaseForm *pForm) override;
    void SetFormIsActive(bool bAktiv) override;
    long SetLoadFormData() override;
    KvSuDbSIRk27xBaseForm *GetForm() override;
    /// 0: the checksum page is no source of a parameter list.
    long GetParamListType() override;

    // Checksums as decimal text of an unsigned 32-bit number.
    long GetMasterFktTarget(QString &r_qsValue);
    long GetMasterFktActual(QString &r_qsValue);
    long GetMasterHwTarget(QString &r_qsValue);
    long GetMasterHwActual(QString &r_qsValue);
    long GetSlaveFktTarget(QString &r_qsValue);
    long GetSlaveFktActual(QString &r_qsValue);
    long GetSlaveHwTarget(QString &r_qsValue);
    long GetSlaveHwActual(QString &r_qsValue);

    // Comparison states: "1" when target and actual agree.
    long GetFunctionStatusMaster(QString &r_qsValue);
    long GetHardwareStatusMaster(QString &r_qsValue);
    long GetFunctionStatusSlave(QString &r_qsValue);
    long GetHardwareStatusSlave(QString &r_qsValue);

public slots:
    void onMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                   enCommandStatus eComStatus) override;
    void onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                    enProgressStatus enStatus) override;
    void onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                  enDialogType eDiaType) override;
    /// Any number redraws the whole page; the shared softkeys are not refreshed here.
    void onUpdateValue(enValTypeEnum eValType) override;

private:
    long readText(enValTypeEnum eValType, QString &r_qsValue);

    // Guarded: the controller may outlive its form.
    QPointer<KvSuDbSIRk27xBaseForm> m_pForm;
};
