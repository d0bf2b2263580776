#include "kvsudbsirk27xdrvgrpctrl.h"

#include "../../base/kvsudbsirk27xbaseform.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xdrvgrpctrl"
#include "../../base/kvsudbsirk27xformsuitrace.h"

KvSuDbSIRk27xDrvgrpCtrl::KvSuDbSIRk27xDrvgrpCtrl()
{
    KVRK27X_TRACE(KVRK27X_TRC_DRVGRP, KVRK27X_TRC_INIT, "KvSuDbSIRk27xDrvgrpCtrl::KvSuDbSIRk27xDrvgrpCtrl() >>>>>");
}

KvSuDbSIRk27xDrvgrpCtrl::~KvSuDbSIRk27xDrvgrpCtrl()
{
    KVRK27X_TRACE(KVRK27X_TRC_DRVGRP, KVRK27X_TRC_INIT, "KvSuDbSIRk27xDrvgrpCtrl::~KvSuDbSIRk27xDrvgrpCtrl() <<<<<");
}

long KvSuDbSIRk27xDrvgrpCtrl::Init(KvSuDbSIRk27xBaseForm *pForm)
{
    m_pForm = pForm;
    const long lRet = KvSuDbSIRk27xBaseCtrl::Init(pForm);
    KVRK27X_TRACE(KVRK27X_TRC_DRVGRP, KVRK27X_TRC_INIT, "KvSuDbSIRk27xDrvgrpCtrl::Init lRet=0x%08lx", lRet);
    return lRet;
}

void KvSuDbSIRk27xDrvgrpCtrl::SetFormIsActive(bool bAktiv)
{
    KVRK27X_TRACE(KVRK27X_TRC_DRVGRP, KVRK27X_TRC_METHODS, "KvSuDbSIRk27xDrvgrpCtrl::SetFormIsActive bAktiv=%d", bAktiv ? 1 : 0);
    KvSuDbSIRk27xBaseCtrl::SetFormIsActive(bAktiv);
}

long KvSuDbSIRk27xDrvgrpCtrl::SetLoadFormData()
{
    return SendCommand(eLoadDrvGrp);
}

KvSuDbSIRk27xBaseForm *KvSuDbSIRk27xDrvgrpCtrl::GetForm()
{
    return m_pForm;
}

long KvSuDbSIRk27xDrvgrpCtrl::GetParamListType()
{
    return 4;
}

void KvSuDbSIRk27xDrvgrpCtrl::onMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                   enCommandStatus eComStatus)
{
    ShowMessage(rqsTitle, rqsText, lError, eComType, eComStatus);
}

void KvSuDbSIRk27xDrvgrpCtrl::onProgress(const QString &rqsTitle, int nPercent, const QString &strText, enProgressStatus enStatus)
{
    ShowProgress(rqsTitle, nPercent, strText, enStatus);
}

void KvSuDbSIRk27xDrvgrpCtrl::onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                  enDialogType eDiaType)
{
    KvSuDbSIRk27xBaseCtrl::onDialog(rqsTitle, rqsText, rqsSkText, eDiaType);
}

void KvSuDbSIRk27xDrvgrpCtrl::onUpdateValue(enValTypeEnum eValType)
{
    KVRK27X_TRACE(KVRK27X_TRC_DRVGRP, KVRK27X_TRC_SLOTS, ">KvSuDbSIRk27xDrvgrpCtrl::onUpdateValue eValType=%ld", long(eValType));
    if (KvSuDbSIRk27xBaseForm *pForm = GetForm())
        pForm->updateForm(0, 0, 0);
    KvSuDbSIRk27xBaseCtrl::onUpdateValue(eValType);
}
