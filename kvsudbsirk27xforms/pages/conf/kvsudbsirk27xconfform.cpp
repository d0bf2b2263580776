#include "kvsudbsirk27xconfform.h"

#include "kvsudbsirk27xconfctrl.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xconfform"
#include "../../base/kvsudbsirk27xformsuitrace.h"

KvSuDbSIRk27xConfForm::KvSuDbSIRk27xConfForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags)
    : KvSuDbSIRk27xBaseForm(pParent, rqsName, flags)
{
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_INIT, "KvSuDbSIRk27xConfForm::KvSuDbSIRk27xConfForm() >>>>>");
    setTextResource(QString::fromLatin1("kvsudbsirk27xforms"), QString::fromLatin1("KvSuDbSIRk27x"));
    m_pCtrl = new KvSuDbSIRk27xConfCtrl();
    m_pCtrl->Init(this);
}

KvSuDbSIRk27xConfForm::~KvSuDbSIRk27xConfForm()
{
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_INIT, "KvSuDbSIRk27xConfForm::~KvSuDbSIRk27xConfForm() <<<<<");
    delete m_pCtrl;
    removeTextResource(QString::fromLatin1("kvsudbsirk27xforms"));
}

KvSuDbSIRk27xBaseCtrl *KvSuDbSIRk27xConfForm::GetCtrl()
{
    return m_pCtrl;
}

void KvSuDbSIRk27xConfForm::showEvent(QShowEvent *pEvent)
{
    m_pCtrl->SetFormIsActive(true);
    KvSuDbSIRk27xBaseForm::showEvent(pEvent);
}

void KvSuDbSIRk27xConfForm::hideEvent(QHideEvent *pEvent)
{
    m_pCtrl->SetFormIsActive(false);
    KvSuDbSIRk27xBaseForm::hideEvent(pEvent);
}
