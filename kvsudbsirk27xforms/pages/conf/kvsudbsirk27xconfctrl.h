#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"

#include "../../base/kvsudbsirk27xbasectrl.h"

#include <QPointer>

class KvSuDbSIRk27xConfForm;

/// Controller of the conf page.
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xConfCtrl : public KvSuDbSIRk27xBaseCtrl
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xConfCtrl)

public:
    KvSuDbSIRk27xConfCtrl();
    ~KvSuDbSIRk27xConfCtrl() override;

    long Init(KvSuDbSIRk27xBaseForm *pForm) override;
    void SetFormIsActive(bool bAktiv) override;
    long SetLoadFormData() override;
    KvSuDbSIRk27xBaseForm *GetForm() override;
    long GetParamListType() override;

public slots:
    void onMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                   enCommandStatus eComStatus) override;
    void onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                    enProgressStatus enStatus) override;
    void onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                  enDialogType eDiaType) override;
    void onUpdateValue(enValTypeEnum eValType) override;

private:
    // Guarded: the controller may outlive its form.
    QPointer<KvSuDbSIRk27xBaseForm> m_pForm;
};
