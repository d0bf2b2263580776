#include "kvsudbsirk27xchecksumctrl.h"

#include "../../base/kvsudbsirk27xbaseform.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xchecksumctrl"
#include "../../base/kvsudbsirk27xformsuitrace.h"

KvSuDbSIRk27xChecksumCtrl::KvSuDbSIRk27xChecksumCtrl()
{
    KVRK27X_TRACE(KVRK27X_TRC_CHECKSUM, KVRK27X_TRC_INIT, "KvSuDbSIRk27xChecksumCtrl::KvSuDbSIRk27xChecksumCtrl() >>>>>");
}

KvSuDbSIRk27xChecksumCtrl::~KvSuDbSIRk27xChecksumCtrl()
{
    KVRK27X_TRACE(KVRK27X_TRC_CHECKSUM, KVRK27X_TRC_INIT, "KvSuDbSIRk27xChecksumCtrl::~KvSuDbSIRk27xChecksumCtrl() <<<<<");
}

long KvSuDbSIRk27xChecksumCtrl::Init(KvSuDbSIRk27xBaseForm *pForm)
{
    m_pForm = pForm;
    const long lRet = KvSuDbSIRk27xBaseCtrl::Init(pForm);
    KVRK27X_TRACE(KVRK27X_TRC_CHECKSUM, KVRK27X_TRC_INIT, "KvSuDbSIRk27xChecksumCtrl::Init lRet=0x%08lx", lRet);
    return lRet;
}

void KvSuDbSIRk27xChecksumCtrl::SetFormIsActive(bool bAktiv)
{
    KVRK27X_TRACE(KVRK27X_TRC_CHECKSUM, KVRK27X_TRC_METHODS, "KvSuDbSIRk27xChecksumCtrl::SetFormIsActive bAktiv=%d", bAktiv ? 1 : 0);
    KvSuDbSIRk27xBaseCtrl::SetFormIsActive(bAktiv);
}

long KvSuDbSIRk27xChecksumCtrl::SetLoadFormData()
{
    return SendCommand(eLoadChecksum);
}

KvSuDbSIRk27xBaseForm *KvSuDbSIRk27xChecksumCtrl::GetForm()
{
    return m_pForm;
}

long KvSuDbSIRk27xChecksumCtrl::GetParamListType()
{
    return 0;
}

void KvSuDbSIRk27xChecksumCtrl::onMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                   enCommandStatus eComStatus)
{
    ShowMessage(rqsTitle, rqsText, lError, eComType, eComStatus);
}

void KvSuDbSIRk27xChecksumCtrl::onProgress(const QString &rqsTitle, int nPercent, const QString &strText, enProgressStatus enStatus)
{
    ShowProgress(rqsTitle, nPercent, strText, enStatus);
}

void KvSuDbSIRk27xChecksumCtrl::onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                  enDialogType eDiaType)
{
    KvSuDbSIRk27xBaseCtrl::onDialog(rqsTitle, rqsText, rqsSkText, eDiaType);
}

void KvSuDbSIRk27xChecksumCtrl::onUpdateValue(enValTypeEnum eValType)
{
    KVRK27X_TRACE(KVRK27X_TRC_CHECKSUM, KVRK27X_TRC_SLOTS, ">KvSuDbSIRk27xChecksumCtrl::onUpdateValue eValType=%ld", long(eValType));
    if (KvSuDbSIRk27xBaseForm *pForm = GetForm())
        pForm->updateForm(0, 0, 0);
}
