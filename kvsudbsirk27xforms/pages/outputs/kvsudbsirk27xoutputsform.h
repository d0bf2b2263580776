#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"

#include "../../base/kvsudbsirk27xbaseform.h"

class KvSuDbSIRk27xOutputsCtrl;

/// The outputs page.
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xOutputsForm : public KvSuDbSIRk27xBaseForm
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xOutputsForm)

public:
    KvSuDbSIRk27xOutputsForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags);
    ~KvSuDbSIRk27xOutputsForm() override;

    KvSuDbSIRk27xBaseCtrl *GetCtrl() override;

protected:
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    KvSuDbSIRk27xOutputsCtrl *m_pCtrl = nullptr;
};
