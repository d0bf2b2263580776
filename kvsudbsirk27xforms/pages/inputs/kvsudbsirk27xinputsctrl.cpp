#include "kvsudbsirk27xinputsctrl.h"

#include "../../base/kvsudbsirk27xbaseform.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xinputsctrl"
#include "../../base/kvsudbsirk27xformsuitrace.h"

KvSuDbSIRk27xInputsCtrl::KvSuDbSIRk27xInputsCtrl()
{
    KVRK27X_TRACE(KVRK27X_TRC_INPUTS, KVRK27X_TRC_INIT, "KvSuDbSIRk27xInputsCtrl::KvSuDbSIRk27xInputsCtrl() >>>>>");
}

KvSuDbSIRk27xInputsCtrl::~KvSuDbSIRk27xInputsCtrl()
{
    KVRK27X_TRACE(KVRK27X_TRC_INPUTS, KVRK27X_TRC_INIT, "KvSuDbSIRk27xInputsCtrl::~KvSuDbSIRk27xInputsCtrl() <<<<<");
}

long KvSuDbSIRk27xInputsCtrl::Init(KvSuDbSIRk27xBaseForm *pForm)
{
    m_pForm = pForm;
    const long lRet = KvSuDbSIRk27xBaseCtrl::Init(pForm);
    KVRK27X_TRACE(KVRK27X_TRC_INPUTS, KVRK27X_TRC_INIT, "KvSuDbSIRk27xInputsCtrl::Init lRet=0x%08lx", lRet);
    return lRet;
}

void KvSuDbSIRk27xInputsCtrl::SetFormIsActive(bool bAktiv)
{
    KVRK27X_TRACE(KVRK27X_TRC_INPUTS, KVRK27X_TRC_METHODS, "KvSuDbSIRk27xInputsCtrl::SetFormIsActive bAktiv=%d", bAktiv ? 1 : 0);
    KvSuDbSIRk27xBaseCtrl::SetFormIsActive(bAktiv);
}

long KvSuDbSIRk27xInputsCtrl::SetLoadFormData()
{
    return SendCommand(eLoadInputs);
}

KvSuDbSIRk27xBaseForm *KvSuDbSIRk27xInputsCtrl::GetForm()
{
    return m_pForm;
}

long KvSuDbSIRk27xInputsCtrl::GetParamListType()
{
    return 2;
}

void KvSuDbSIRk27xInputsCtrl::onMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                   enCommandStatus eComStatus)
{
    ShowMessage(rqsTitle, rqsText, lError, eComType, eComStatus);
}

void KvSuDbSIRk27xInputsCtrl::onProgress(const QString &rqsTitle, int nPercent, const QString &strText, enProgressStatus enStatus)
{
    ShowProgress(rqsTitle, nPercent, strText, enStatus);
}

void KvSuDbSIRk27xInputsCtrl::onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                  enDialogType eDiaType)
{
    KvSuDbSIRk27xBaseCtrl::onDialog(rqsTitle, rqsText, rqsSkText, eDiaType);
}

void KvSuDbSIRk27xInputsCtrl::onUpdateValue(enValTypeEnum eValType)
{
    KVRK27X_TRACE(KVRK27X_TRC_INPUTS, KVRK27X_TRC_SLOTS, ">KvSuDbSIRk27xInputsCtrl::onUpdateValue eValType=%ld", long(eValType));
    if (KvSuDbSIRk27xBaseForm *pForm = GetForm())
        pForm->updateForm(0, 0, 0);
    KvSuDbSIRk27xBaseCtrl::onUpdateValue(eValType);
}
