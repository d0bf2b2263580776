#include "kvsudbsirk27xchecksumform.h"

#include "kvsudbsirk27xchecksumctrl.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xchecksumform"
#include "../../base/kvsudbsirk27xformsuitrace.h"

KvSuDbSIRk27xChecksumForm::KvSuDbSIRk27xChecksumForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags)
    : KvSuDbSIRk27xBaseForm(pParent, rqsName, flags)
{
    KVRK27X_TRACE(KVRK27X_TRC_CHECKSUM, KVRK27X_TRC_INIT, "KvSuDbSIRk27xChecksumForm::KvSuDbSIRk27xChecksumForm() >>>>>");
    setTextResource(QString::fromLatin1("kvsudbsirk27xforms"), QString::fromLatin1("KvSuDbSIRk27x"));
    m_pCtrl = new KvSuDbSIRk27xChecksumCtrl();
    m_pCtrl->Init(this);
}

KvSuDbSIRk27xChecksumForm::~KvSuDbSIRk27xChecksumForm()
{
    KVRK27X_TRACE(KVRK27X_TRC_CHECKSUM, KVRK27X_TRC_INIT, "KvSuDbSIRk27xChecksumForm::~KvSuDbSIRk27xChecksumForm() <<<<<");
    delete m_pCtrl;
    removeTextResource(QString::fromLatin1("kvsudbsirk27xforms"));
}

KvSuDbSIRk27xBaseCtrl *KvSuDbSIRk27xChecksumForm::GetCtrl()
{
    return m_pCtrl;
}

void KvSuDbSIRk27xChecksumForm::showEvent(QShowEvent *pEvent)
{
    m_pCtrl->SetFormIsActive(true);
    KvSuDbSIRk27xBaseForm::showEvent(pEvent);
}

void KvSuDbSIRk27xChecksumForm::hideEvent(QHideEvent *pEvent)
{
    m_pCtrl->SetFormIsActive(false);
    KvSuDbSIRk27xBaseForm::hideEvent(pEvent);
}
