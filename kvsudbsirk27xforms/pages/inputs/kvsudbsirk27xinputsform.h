#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"

#include "../../base/kvsudbsirk27xbaseform.h"

class KvSuDbSIRk27xInputsCtrl;

/// The inputs page.
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xInputsForm : public KvSuDbSIRk27xBaseForm
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xInputsForm)

public:
    KvSuDbSIRk27xInputsForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags);
    ~KvSuDbSIRk27xInputsForm() override;

    KvSuDbSIRk27xBaseCtrl *GetCtrl() override;

protected:
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    KvSuDbSIRk27xInputsCtrl *m_pCtrl = nullptr;
};
