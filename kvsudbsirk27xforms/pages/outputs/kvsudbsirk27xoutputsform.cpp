#include "kvsudbsirk27xoutputsform.h"

#include "kvsudbsirk27xoutputsctrl.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xoutputsform"
#include "../../base/kvsudbsirk27xformsuitrace.h"

KvSuDbSIRk27xOutputsForm::KvSuDbSIRk27xOutputsForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags)
    : KvSuDbSIRk27xBaseForm(pParent, rqsName, flags)
{
    KVRK27X_TRACE(KVRK27X_TRC_OUTPUTS, KVRK27X_TRC_INIT, "KvSuDbSIRk27xOutputsForm::KvSuDbSIRk27xOutputsForm() >>>>>");
    setTextResource(QString::fromLatin1("kvsudbsirk27xforms"), QString::fromLatin1("KvSuDbSIRk27x"));
    m_pCtrl = new KvSuDbSIRk27xOutputsCtrl();
    m_pCtrl->Init(this);
}

KvSuDbSIRk27xOutputsForm::~KvSuDbSIRk27xOutputsForm()
{
    KVRK27X_TRACE(KVRK27X_TRC_OUTPUTS, KVRK27X_TRC_INIT, "KvSuDbSIRk27xOutputsForm::~KvSuDbSIRk27xOutputsForm() <<<<<");
    // The controller stays alive: destroying a controller destroys the shared logic instance.
    m_pCtrl->SetFormIsActive(false);
    removeTextResource(QString::fromLatin1("kvsudbsirk27xforms"));
}

KvSuDbSIRk27xBaseCtrl *KvSuDbSIRk27xOutputsForm::GetCtrl()
{
    return m_pCtrl;
}

void KvSuDbSIRk27xOutputsForm::showEvent(QShowEvent *pEvent)
{
    m_pCtrl->SetFormIsActive(true);
    KvSuDbSIRk27xBaseForm::showEvent(pEvent);
}

void KvSuDbSIRk27xOutputsForm::hideEvent(QHideEvent *pEvent)
{
    m_pCtrl->SetFormIsActive(false);
    KvSuDbSIRk27xBaseForm::hideEvent(pEvent);
}
