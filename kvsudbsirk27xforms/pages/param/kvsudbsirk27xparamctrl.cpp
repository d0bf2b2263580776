#include "kvsudbsirk27xparamctrl.h"

#include "../../base/kvsudbsirk27xbaseform.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xparamctrl"
#include "../../base/kvsudbsirk27xformsuitrace.h"

KvSuDbSIRk27xParamCtrl::KvSuDbSIRk27xParamCtrl()
{
    KVRK27X_TRACE(KVRK27X_TRC_PARAM, KVRK27X_TRC_INIT, "KvSuDbSIRk27xParamCtrl::KvSuDbSIRk27xParamCtrl() >>>>>");
}

KvSuDbSIRk27xParamCtrl::~KvSuDbSIRk27xParamCtrl()
{
    KVRK27X_TRACE(KVRK27X_TRC_PARAM, KVRK27X_TRC_INIT, "KvSuDbSIRk27xParamCtrl::~KvSuDbSIRk27xParamCtrl() <<<<<");
}

long KvSuDbSIRk27xParamCtrl::Init(KvSuDbSIRk27xBaseForm *pForm)
{
    m_pForm = pForm;
    const long lRet = KvSuDbSIRk27xBaseCtrl::Init(pForm);
    KVRK27X_TRACE(KVRK27X_TRC_PARAM, KVRK27X_TRC_INIT, "KvSuDbSIRk27xParamCtrl::Init lRet=0x%08lx", lRet);
    return lRet;
}

void KvSuDbSIRk27xParamCtrl::SetFormIsActive(bool bAktiv)
{
    KVRK27X_TRACE(KVRK27X_TRC_PARAM, KVRK27X_TRC_METHODS, "KvSuDbSIRk27xParamCtrl::SetFormIsActive bAktiv=%d", bAktiv ? 1 : 0);
    KvSuDbSIRk27xBaseCtrl::SetFormIsActive(bAktiv);
}

long KvSuDbSIRk27xParamCtrl::SetLoadFormData()
{
    // The parameter lists are read when the page is drawn; there is no load command.
    return 0;
}

KvSuDbSIRk27xBaseForm *KvSuDbSIRk27xParamCtrl::GetForm()
{
    return m_pForm;
}

long KvSuDbSIRk27xParamCtrl::GetParamListType()
{
    return 0;
}

void KvSuDbSIRk27xParamCtrl::onMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                   enCommandStatus eComStatus)
{
    ShowMessage(rqsTitle, rqsText, lError, eComType, eComStatus);
}

void KvSuDbSIRk27xParamCtrl::onProgress(const QString &rqsTitle, int nPercent, const QString &strText, enProgressStatus enStatus)
{
    ShowProgress(rqsTitle, nPercent, strText, enStatus);
}

void KvSuDbSIRk27xParamCtrl::onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                  enDialogType eDiaType)
{
    KvSuDbSIRk27xBaseCtrl::onDialog(rqsTitle, rqsText, rqsSkText, eDiaType);
}
