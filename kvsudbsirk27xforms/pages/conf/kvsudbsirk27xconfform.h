#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"

#include "../../base/kvsudbsirk27xbaseform.h"

class KvSuDbSIRk27xConfCtrl;

/// The conf page.
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xConfForm : public KvSuDbSIRk27xBaseForm
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xConfForm)

public:
    KvSuDbSIRk27xConfForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags);
    ~KvSuDbSIRk27xConfForm() override;

    KvSuDbSIRk27xBaseCtrl *GetCtrl() override;

protected:
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    KvSuDbSIRk27xConfCtrl *m_pCtrl = nullptr;
};
