#include "kvsudbsirk27xinputsform.h"

#include "kvsudbsirk27xinputsctrl.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xinputsform"
#include "../../base/kvsudbsirk27xformsuitrace.h"

KvSuDbSIRk27xInputsForm::KvSuDbSIRk27xInputsForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags)
    : KvSuDbSIRk27xBaseForm(pParent, rqsName, flags)
{
    KVRK27X_TRACE(KVRK27X_TRC_INPUTS, KVRK27X_TRC_INIT, "KvSuDbSIRk27xInputsForm::KvSuDbSIRk27xInputsForm() >>>>>");
    setTextResource(QString::fromLatin1("kvsudbsirk27xforms"), QString::fromLatin1("KvSuDbSIRk27x"));
    m_pCtrl = new KvSuDbSIRk27xInputsCtrl();
    m_pCtrl->Init(this);
}

KvSuDbSIRk27xInputsForm::~KvSuDbSIRk27xInputsForm()
{
    KVRK27X_TRACE(KVRK27X_TRC_INPUTS, KVRK27X_TRC_INIT, "KvSuDbSIRk27xInputsForm::~KvSuDbSIRk27xInputsForm() <<<<<");
    // The controller stays alive: destroying a controller destroys the shared logic instance.
    m_pCtrl->SetFormIsActive(false);
    removeTextResource(QString::fromLatin1("kvsudbsirk27xforms"));
}

KvSuDbSIRk27xBaseCtrl *KvSuDbSIRk27xInputsForm::GetCtrl()
{
    return m_pCtrl;
}

void KvSuDbSIRk27xInputsForm::showEvent(QShowEvent *pEvent)
{
    m_pCtrl->SetFormIsActive(true);
    KvSuDbSIRk27xBaseForm::showEvent(pEvent);
}

void KvSuDbSIRk27xInputsForm::hideEvent(QHideEvent *pEvent)
{
    m_pCtrl->SetFormIsActive(false);
    KvSuDbSIRk27xBaseForm::hideEvent(pEvent);
}
