#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"

#include "../../base/kvsudbsirk27xbasectrl.h"

#include <QPointer>
#include <QStringList>

class KvSuDbSIRk27xParamForm;

/**
 * Controller of the parameter-list page: reads the master's and the slave's parameter lists of
 * the page the operator came from. It sends no load command; the lists are read at each showing.
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xParamCtrl : public KvSuDbSIRk27xBaseCtrl
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xParamCtrl)

public:
    KvSuDbSIRk27xParamCtrl();
    ~KvSuDbSIRk27xParamCtrl() override;

    long Init(KvSuDbSIRk27xBaseForm *pForm) override;
    void SetFormIsActive(bool bAktiv) override;
    long SetLoadFormData() override;
    KvSuDbSIRk27xBaseForm *GetForm() override;
    long GetParamListType() override;

    /// The lists of the current parameter-list type; an empty list becomes the default list.
    long GetParamList(QStringList &r_qslMasterParams, QStringList &r_qslSlaveParams);
    long GetParamListConf(QStringList &r_qslMasterParams, QStringList &r_qslSlaveParams);
    long GetParamListInputs(QStringList &r_qslMasterParams, QStringList &r_qslSlaveParams);
    long GetParamListOutputs(QStringList &r_qslMasterParams, QStringList &r_qslSlaveParams);
    long GetParamListDrvgp(QStringList &r_qslMasterParams, QStringList &r_qslSlaveParams);

    /// The entries shown for a module whose list is empty.
    static QStringList defaultParamList();

public slots:
    void onMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                   enCommandStatus eComStatus) override;
    void onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                    enProgressStatus enStatus) override;
    void onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                  enDialogType eDiaType) override;
    /// The header's marks of setup mode and unsaved changes follow the module.
    void onUpdateValue(enValTypeEnum eValType) override;

private:
    long readLists(enValTypeEnum eMaster, enValTypeEnum eSlave, QStringList &r_qslMasterParams,
                   QStringList &r_qslSlaveParams);

    // Guarded: the controller outlives its form.
    QPointer<KvSuDbSIRk27xBaseForm> m_pForm;
};
