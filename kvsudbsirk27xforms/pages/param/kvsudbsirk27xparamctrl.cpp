/*
 * Supplies the parameter page with two lists of parameter entries, one for the master and one for
 * the slave. GetParamList finds out which page the list was called from, picks the matching pair
 * of value kinds, and readLists fetches both through ReadValue; a list that comes back empty is
 * replaced by a fixed default. The form stored by Init is the shared state: it names the list type
 * and gets its headers redrawn when certain values change. Messages, progress, dialogs and value
 * updates are passed on to inherited handling.
 */
#include "kvsudbsirk27xparamctrl.h"

#include "kvsudbsirk27xparamform.h"

#include <QVariant>

#define KVRK27X_TRC_FILE "kvsudbsirk27xparamctrl"
#include "../../base/kvsudbsirk27xformsuitrace.h"

constexpr int kTrcClass = KVRK27X_TRC_PARAM;

namespace {
// The bar separates entries and the comma belongs to an entry, so this yields five: 10002, 10003,
// then 10004,0 and 10004,1 and 10004,2.
const char *const kDefaultParamList = "10002|10003|10004,0|10004,1|10004,2";
}

KvSuDbSIRk27xParamCtrl::KvSuDbSIRk27xParamCtrl()
{
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xParamCtrl::KvSuDbSIRk27xParamCtrl() >>>>>");
}

KvSuDbSIRk27xParamCtrl::~KvSuDbSIRk27xParamCtrl()
{
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xParamCtrl::~KvSuDbSIRk27xParamCtrl() <<<<<");
}

long KvSuDbSIRk27xParamCtrl::Init(KvSuDbSIRk27xBaseForm *pForm)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xParamCtrl::Init");
    // Stored before the base Init runs, so GetForm already returns the new form if it is asked for
    // during that call.
    m_pForm = pForm;
    const long lRet = KvSuDbSIRk27xBaseCtrl::Init(pForm);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xParamCtrl::Init lRet=0x%08lx", lRet);
    return lRet;
}

void KvSuDbSIRk27xParamCtrl::SetFormIsActive(bool bAktiv)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xParamCtrl::SetFormIsActive bAktiv=%d", bAktiv ? 1 : 0);
    KvSuDbSIRk27xBaseCtrl::SetFormIsActive(bAktiv);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xParamCtrl::SetFormIsActive");
}

long KvSuDbSIRk27xParamCtrl::SetLoadFormData()
{
    // The lists are read straight from the logic when the page is drawn; there is no load command.
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xParamCtrl::SetLoadFormData");
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xParamCtrl::SetLoadFormData lRet=0x%08lx", 0L);
    return 0;
}

KvSuDbSIRk27xBaseForm *KvSuDbSIRk27xParamCtrl::GetForm()
{
    return m_pForm;
}

// This controller has no list type of its own; the type that selects a list is worked out in
// GetParamList.
long KvSuDbSIRk27xParamCtrl::GetParamListType()
{
    return eFormNone;
}

QStringList KvSuDbSIRk27xParamCtrl::defaultParamList()
{
    return QString::fromLatin1(kDefaultParamList).split(QLatin1Char('|'), Qt::KeepEmptyParts);
}

// Each list falls back on its own: if the inputs page gives three master entries and no slave
// entries, the master keeps its three and the slave gets the five defaults. The return value is 0
// in every case, so callers judge the result by the lists.
long KvSuDbSIRk27xParamCtrl::GetParamList(QStringList &r_qslMasterParams, QStringList &r_qslSlaveParams)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xParamCtrl::GetParamList");
    // The cast gives null for a missing form as well as for a form of another class; both take the
    // fallback below.
    auto *pForm = qobject_cast<KvSuDbSIRk27xParamForm *>(m_pForm.data());
    // Without its form the controller still knows the page the list was called from.
    const long eListType = pForm ? pForm->ParamListType() : GetCurrParamListType();
    KVRK27X_TRC(METHODS, "eListType=%ld", eListType);
    switch (eListType) {
    case eFormConfiguration: GetParamListConf(r_qslMasterParams, r_qslSlaveParams); break;
    case eFormInputs: GetParamListInputs(r_qslMasterParams, r_qslSlaveParams); break;
    case eFormOutputs: GetParamListOutputs(r_qslMasterParams, r_qslSlaveParams); break;
    case eFormDrvGrp: GetParamListDrvgp(r_qslMasterParams, r_qslSlaveParams); break;
    // With any other list type nothing is read, so lists passed in empty end up with the defaults.
    default: break;
    }
    if (r_qslMasterParams.isEmpty())
        r_qslMasterParams = defaultParamList();
    if (r_qslSlaveParams.isEmpty())
        r_qslSlaveParams = defaultParamList();
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xParamCtrl::GetParamList lRet=0x%08lx", 0L);
    return 0;
}

// Shared by the four page getters, which differ only in the two value kinds they pass. Both output
// lists are overwritten; a value that holds no string list turns into an empty one, which
// GetParamList then fills.
long KvSuDbSIRk27xParamCtrl::readLists(enValTypeEnum eMaster, enValTypeEnum eSlave, QStringList &r_qslMasterParams,
                                       QStringList &r_qslSlaveParams)
{
    QVariant qvValue;
    long lRet = ReadValue(eMaster, qvValue, false);
    r_qslMasterParams = qvValue.toStringList();
    KVRK27X_TRC(METHODS, "r_qslMasterParams.count=%d,lRet=%ld", int(r_qslMasterParams.count()), lRet);
    // Emptied between the reads so that a slave read that sets nothing gives an empty list and not
    // a second copy of the master's entries.
    qvValue.clear();
    lRet = ReadValue(eSlave, qvValue, false);
    r_qslSlaveParams = qvValue.toStringList();
    KVRK27X_TRC(METHODS, "r_qslSlaveParams.count=%d,lRet=%ld", int(r_qslSlaveParams.count()), lRet);
    return lRet;
}

long KvSuDbSIRk27xParamCtrl::GetParamListConf(QStringList &r_qslMasterParams, QStringList &r_qslSlaveParams)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xParamCtrl::GetParamListConf");
    const long lRet = readLists(eParValMasterConf, eParValSlaveConf, r_qslMasterParams, r_qslSlaveParams);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xParamCtrl::GetParamListConf lRet=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xParamCtrl::GetParamListInputs(QStringList &r_qslMasterParams, QStringList &r_qslSlaveParams)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xParamCtrl::GetParamListInputs");
    const long lRet = readLists(eParValMasterInputs, eParValSlaveInputs, r_qslMasterParams, r_qslSlaveParams);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xParamCtrl::GetParamListInputs lRet=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xParamCtrl::GetParamListOutputs(QStringList &r_qslMasterParams, QStringList &r_qslSlaveParams)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xParamCtrl::GetParamListOutputs");
    const long lRet = readLists(eParValMasterOutputs, eParValSlaveOutputs, r_qslMasterParams, r_qslSlaveParams);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xParamCtrl::GetParamListOutputs lRet=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xParamCtrl::GetParamListDrvgp(QStringList &r_qslMasterParams, QStringList &r_qslSlaveParams)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xParamCtrl::GetParamListDrvgp");
    const long lRet = readLists(eParValMasterDrvGrp, eParValSlaveDrvGrp, r_qslMasterParams, r_qslSlaveParams);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xParamCtrl::GetParamListDrvgp lRet=0x%08lx", lRet);
    return lRet;
}

void KvSuDbSIRk27xParamCtrl::onMessage(const QString &rqsTitle, const QString &rqsText, bool lError,
                                       enComTypeEnum eComType, enCommandStatus eComStatus)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xParamCtrl::onMessage");
    ShowMessage(rqsTitle, rqsText, lError, eComType, eComStatus);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xParamCtrl::onMessage");
}

void KvSuDbSIRk27xParamCtrl::onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                                        enProgressStatus enStatus)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xParamCtrl::onProgress nPercent=%d", nPercent);
    ShowProgress(rqsTitle, nPercent, strText, enStatus);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xParamCtrl::onProgress");
}

void KvSuDbSIRk27xParamCtrl::onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                                      enDialogType eDiaType)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xParamCtrl::onDialog");
    // The class name is needed here: an unqualified call would enter this same method again
    // without end.
    KvSuDbSIRk27xBaseCtrl::onDialog(rqsTitle, rqsText, rqsSkText, eDiaType);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xParamCtrl::onDialog");
}

void KvSuDbSIRk27xParamCtrl::onUpdateValue(enValTypeEnum eValType)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xParamCtrl::onUpdateValue eValType=%ld", long(eValType));
    // A write from the list marks the module changed: the header's marks are read again, the
    // lists keep their lines (each write has set its own).
    if (eValType == eValSetupMode || eValType == eValModuleState || eValType == eValHeaderText) {
        // Without a parameter form only the header refresh is dropped; the base class is still
        // told below.
        if (auto *pForm = qobject_cast<KvSuDbSIRk27xParamForm *>(m_pForm.data()))
            pForm->updateHeaders();
    }
    // Runs for every value kind, after the header refresh for the three kinds tested above and as
    // the only step for the others.
    KvSuDbSIRk27xBaseCtrl::onUpdateValue(eValType);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xParamCtrl::onUpdateValue");
}
