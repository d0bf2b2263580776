#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"

#include "../../base/kvsudbsirk27xbaseform.h"

class KvSuDbSIRk27xDrvgrpCtrl;

/// The drvgrp page.
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xDrvgrpForm : public KvSuDbSIRk27xBaseForm
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xDrvgrpForm)

public:
    KvSuDbSIRk27xDrvgrpForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags);
    ~KvSuDbSIRk27xDrvgrpForm() override;

    KvSuDbSIRk27xBaseCtrl *GetCtrl() override;

protected:
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    KvSuDbSIRk27xDrvgrpCtrl *m_pCtrl = nullptr;
};
