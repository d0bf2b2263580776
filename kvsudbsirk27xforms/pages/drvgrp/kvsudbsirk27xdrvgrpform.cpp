#include "kvsudbsirk27xdrvgrpform.h"

#include "kvsudbsirk27xdrvgrpctrl.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xdrvgrpform"
#include "../../base/kvsudbsirk27xformsuitrace.h"

KvSuDbSIRk27xDrvgrpForm::KvSuDbSIRk27xDrvgrpForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags)
    : KvSuDbSIRk27xBaseForm(pParent, rqsName, flags)
{
    KVRK27X_TRACE(KVRK27X_TRC_DRVGRP, KVRK27X_TRC_INIT, "KvSuDbSIRk27xDrvgrpForm::KvSuDbSIRk27xDrvgrpForm() >>>>>");
    setTextResource(QString::fromLatin1("kvsudbsirk27xforms"), QString::fromLatin1("KvSuDbSIRk27x"));
    m_pCtrl = new KvSuDbSIRk27xDrvgrpCtrl();
    m_pCtrl->Init(this);
}

KvSuDbSIRk27xDrvgrpForm::~KvSuDbSIRk27xDrvgrpForm()
{
    KVRK27X_TRACE(KVRK27X_TRC_DRVGRP, KVRK27X_TRC_INIT, "KvSuDbSIRk27xDrvgrpForm::~KvSuDbSIRk27xDrvgrpForm() <<<<<");
    // The controller stays alive: destroying a controller destroys the shared logic instance.
    m_pCtrl->SetFormIsActive(false);
    removeTextResource(QString::fromLatin1("kvsudbsirk27xforms"));
}

KvSuDbSIRk27xBaseCtrl *KvSuDbSIRk27xDrvgrpForm::GetCtrl()
{
    return m_pCtrl;
}

void KvSuDbSIRk27xDrvgrpForm::showEvent(QShowEvent *pEvent)
{
    m_pCtrl->SetFormIsActive(true);
    KvSuDbSIRk27xBaseForm::showEvent(pEvent);
}

void KvSuDbSIRk27xDrvgrpForm::hideEvent(QHideEvent *pEvent)
{
    m_pCtrl->SetFormIsActive(false);
    KvSuDbSIRk27xBaseForm::hideEvent(pEvent);
}
