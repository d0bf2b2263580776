#include "kvsudbsirk27xconfctrl.h"

#include "../../base/kvsudbsirk27xbaseform.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xconfctrl"
#include "../../base/kvsudbsirk27xformsuitrace.h"

KvSuDbSIRk27xConfCtrl::KvSuDbSIRk27xConfCtrl()
{
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_INIT, "KvSuDbSIRk27xConfCtrl::KvSuDbSIRk27xConfCtrl() >>>>>");
}

KvSuDbSIRk27xConfCtrl::~KvSuDbSIRk27xConfCtrl()
{
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_INIT, "KvSuDbSIRk27xConfCtrl::~KvSuDbSIRk27xConfCtrl() <<<<<");
}

long KvSuDbSIRk27xConfCtrl::Init(KvSuDbSIRk27xBaseForm *pForm)
{
    m_pForm = pForm;
    const long lRet = KvSuDbSIRk27xBaseCtrl::Init(pForm);
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_INIT, "KvSuDbSIRk27xConfCtrl::Init lRet=0x%08lx", lRet);
    return lRet;
}

void KvSuDbSIRk27xConfCtrl::SetFormIsActive(bool bAktiv)
{
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_METHODS, "KvSuDbSIRk27xConfCtrl::SetFormIsActive bAktiv=%d", bAktiv ? 1 : 0);
    KvSuDbSIRk27xBaseCtrl::SetFormIsActive(bAktiv);
}

long KvSuDbSIRk27xConfCtrl::SetLoadFormData()
{
    return SendCommand(eLoadConf);
}

KvSuDbSIRk27xBaseForm *KvSuDbSIRk27xConfCtrl::GetForm()
{
    return m_pForm;
}

long KvSuDbSIRk27xConfCtrl::GetParamListType()
{
    return 1;
}

void KvSuDbSIRk27xConfCtrl::onMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                   enCommandStatus eComStatus)
{
    ShowMessage(rqsTitle, rqsText, lError, eComType, eComStatus);
}

void KvSuDbSIRk27xConfCtrl::onProgress(const QString &rqsTitle, int nPercent, const QString &strText, enProgressStatus enStatus)
{
    ShowProgress(rqsTitle, nPercent, strText, enStatus);
}

void KvSuDbSIRk27xConfCtrl::onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                  enDialogType eDiaType)
{
    KvSuDbSIRk27xBaseCtrl::onDialog(rqsTitle, rqsText, rqsSkText, eDiaType);
}

void KvSuDbSIRk27xConfCtrl::onUpdateValue(enValTypeEnum eValType)
{
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_SLOTS, ">KvSuDbSIRk27xConfCtrl::onUpdateValue eValType=%ld", long(eValType));
    if (KvSuDbSIRk27xBaseForm *pForm = GetForm())
        pForm->updateForm(0, 0, 0);
    KvSuDbSIRk27xBaseCtrl::onUpdateValue(eValType);
}
