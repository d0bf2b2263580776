#include "kvsudbsirk27xparamform.h"

#include "kvsudbsirk27xparamctrl.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xparamform"
#include "../../base/kvsudbsirk27xformsuitrace.h"

KvSuDbSIRk27xParamForm::KvSuDbSIRk27xParamForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags)
    : KvSuDbSIRk27xBaseForm(pParent, rqsName, flags)
{
    KVRK27X_TRACE(KVRK27X_TRC_PARAM, KVRK27X_TRC_INIT, "KvSuDbSIRk27xParamForm::KvSuDbSIRk27xParamForm() >>>>>");
    setTextResource(QString::fromLatin1("kvsudbsirk27xforms"), QString::fromLatin1("KvSuDbSIRk27x"));
    m_pCtrl = new KvSuDbSIRk27xParamCtrl();
    m_pCtrl->Init(this);
}

KvSuDbSIRk27xParamForm::~KvSuDbSIRk27xParamForm()
{
    KVRK27X_TRACE(KVRK27X_TRC_PARAM, KVRK27X_TRC_INIT, "KvSuDbSIRk27xParamForm::~KvSuDbSIRk27xParamForm() <<<<<");
    // The controller stays alive: destroying a controller destroys the shared logic instance.
    m_pCtrl->SetFormIsActive(false);

}

KvSuDbSIRk27xBaseCtrl *KvSuDbSIRk27xParamForm::GetCtrl()
{
    return m_pCtrl;
}

void KvSuDbSIRk27xParamForm::showEvent(QShowEvent *pEvent)
{
    m_pCtrl->SetFormIsActive(true);
    KvSuDbSIRk27xBaseForm::showEvent(pEvent);
}

void KvSuDbSIRk27xParamForm::hideEvent(QHideEvent *pEvent)
{
    m_pCtrl->SetFormIsActive(false);
    KvSuDbSIRk27xBaseForm::hideEvent(pEvent);
}
