#include "kvsudbsirk27xoutputsctrl.h"

#include "../../base/kvsudbsirk27xbaseform.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xoutputsctrl"
#include "../../base/kvsudbsirk27xformsuitrace.h"

KvSuDbSIRk27xOutputsCtrl::KvSuDbSIRk27xOutputsCtrl()
{
    KVRK27X_TRACE(KVRK27X_TRC_OUTPUTS, KVRK27X_TRC_INIT, "KvSuDbSIRk27xOutputsCtrl::KvSuDbSIRk27xOutputsCtrl() >>>>>");
}

KvSuDbSIRk27xOutputsCtrl::~KvSuDbSIRk27xOutputsCtrl()
{
    KVRK27X_TRACE(KVRK27X_TRC_OUTPUTS, KVRK27X_TRC_INIT, "KvSuDbSIRk27xOutputsCtrl::~KvSuDbSIRk27xOutputsCtrl() <<<<<");
}

long KvSuDbSIRk27xOutputsCtrl::Init(KvSuDbSIRk27xBaseForm *pForm)
{
    m_pForm = pForm;
    const long lRet = KvSuDbSIRk27xBaseCtrl::Init(pForm);
    KVRK27X_TRACE(KVRK27X_TRC_OUTPUTS, KVRK27X_TRC_INIT, "KvSuDbSIRk27xOutputsCtrl::Init lRet=0x%08lx", lRet);
    return lRet;
}

void KvSuDbSIRk27xOutputsCtrl::SetFormIsActive(bool bAktiv)
{
    KVRK27X_TRACE(KVRK27X_TRC_OUTPUTS, KVRK27X_TRC_METHODS, "KvSuDbSIRk27xOutputsCtrl::SetFormIsActive bAktiv=%d", bAktiv ? 1 : 0);
    KvSuDbSIRk27xBaseCtrl::SetFormIsActive(bAktiv);
}

long KvSuDbSIRk27xOutputsCtrl::SetLoadFormData()
{
    return SendCommand(eLoadOutputs);
}

KvSuDbSIRk27xBaseForm *KvSuDbSIRk27xOutputsCtrl::GetForm()
{
    return m_pForm;
}

long KvSuDbSIRk27xOutputsCtrl::GetParamListType()
{
    return 3;
}

void KvSuDbSIRk27xOutputsCtrl::onMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                   enCommandStatus eComStatus)
{
    ShowMessage(rqsTitle, rqsText, lError, eComType, eComStatus);
}

void KvSuDbSIRk27xOutputsCtrl::onProgress(const QString &rqsTitle, int nPercent, const QString &strText, enProgressStatus enStatus)
{
    ShowProgress(rqsTitle, nPercent, strText, enStatus);
}

void KvSuDbSIRk27xOutputsCtrl::onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                  enDialogType eDiaType)
{
    KvSuDbSIRk27xBaseCtrl::onDialog(rqsTitle, rqsText, rqsSkText, eDiaType);
}

void KvSuDbSIRk27xOutputsCtrl::onUpdateValue(enValTypeEnum eValType)
{
    KVRK27X_TRACE(KVRK27X_TRC_OUTPUTS, KVRK27X_TRC_SLOTS, ">KvSuDbSIRk27xOutputsCtrl::onUpdateValue eValType=%ld", long(eValType));
    if (KvSuDbSIRk27xBaseForm *pForm = GetForm())
        pForm->updateForm(0, 0, 0);
    KvSuDbSIRk27xBaseCtrl::onUpdateValue(eValType);
}
