/*
 * Connects the checksum page's form with the logic: the form asks for values through the Get
 * methods, and the logic reports back through the on... slots. Each reader goes through readText,
 * which fetches one value by its number and turns it into text. SetLoadFormData sends the command
 * that loads the checksums, and any value update makes the form redraw as a whole. Init has to
 * supply the form first, since redraws go through the pointer it stores. Return codes of the base
 * class are passed on unchanged.
 */
#include "kvsudbsirk27xchecksumctrl.h"
#include "../../base/kvsudbsirk27xformkinds.h"

#include "../../base/kvsudbsirk27xbaseform.h"

#define KVRK27X_TRC_FILE "kvsudbsirk27xchecksumctrl"
#include "../../base/kvsudbsirk27xformsuitrace.h"

// The trace macros look for this exact name, so every source file that uses KVRK27X_TRC needs one.
constexpr int kTrcClass = KVRK27X_TRC_CHECKSUM;

KvSuDbSIRk27xChecksumCtrl::KvSuDbSIRk27xChecksumCtrl()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xChecksumCtrl::KvSuDbSIRk27xChecksumCtrl() >>>>>");
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xChecksumCtrl::KvSuDbSIRk27xChecksumCtrl() <<<<<");
}

KvSuDbSIRk27xChecksumCtrl::~KvSuDbSIRk27xChecksumCtrl()
{
    // the base destructor then ends the shared logic instance
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xChecksumCtrl::~KvSuDbSIRk27xChecksumCtrl() >>>>>");
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xChecksumCtrl::~KvSuDbSIRk27xChecksumCtrl() <<<<<");
}

long KvSuDbSIRk27xChecksumCtrl::Init(KvSuDbSIRk27xBaseForm *pForm)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xChecksumCtrl::Init");
    // Stored before the base class runs, so that GetForm already gives the form to whatever asks
    // for it during Init. The pointer stays set even if the base Init reports an error, and the
    // destructor here does not delete the form.
    m_pForm = pForm;
    const long lRet = KvSuDbSIRk27xBaseCtrl::Init(pForm);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xChecksumCtrl::Init lRet=0x%08lx", lRet);
    return lRet;
}

void KvSuDbSIRk27xChecksumCtrl::SetFormIsActive(bool bAktiv)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xChecksumCtrl::SetFormIsActive bAktiv=%d", bAktiv ? 1 : 0);
    // The class name is needed: without it the method would call itself without end.
    KvSuDbSIRk27xBaseCtrl::SetFormIsActive(bAktiv);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xChecksumCtrl::SetFormIsActive");
}

long KvSuDbSIRk27xChecksumCtrl::SetLoadFormData()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xChecksumCtrl::SetLoadFormData");
    // The result tells only how sending the command went; the values themselves are fetched one by
    // one through the readers.
    const long lRet = SendCommand(eLoadChecksum);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xChecksumCtrl::SetLoadFormData lRet=0x%08lx", lRet);
    return lRet;
}

KvSuDbSIRk27xBaseForm *KvSuDbSIRk27xChecksumCtrl::GetForm()
{
    return m_pForm;
}

long KvSuDbSIRk27xChecksumCtrl::GetParamListType()
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xChecksumCtrl::GetParamListType");
    // A fixed answer, independent of the form and the logic: this page names no parameter list.
    const long lRet = eFormNone;
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xChecksumCtrl::GetParamListType eFormNone lRet=0x%08lx", lRet);
    return lRet;
}

// Common path of all readers. Without a logic instance the caller's string keeps its old content.
// With one it is overwritten even if the read failed, and a variant that was never filled gives an
// empty string. Callers therefore have to look at the return code before they trust the text.
long KvSuDbSIRk27xChecksumCtrl::readText(enValTypeEnum eValType, QString &r_qsValue)
{
    QVariant qvValue;
    const long lRet = ReadValue(eValType, qvValue, false);
    if (logic())
        r_qsValue = qvValue.toString();
    return lRet;
}

// Defines one reader that differs from the others only in its name and value number; #name puts
// the method's name into the trace lines. A new reader also needs its declaration in the class.
// The exit line traces the caller's string, which is the old text when there is no logic.
#define KVRK27X_CHECKSUM_READER(name, value)                                                                      \
    long KvSuDbSIRk27xChecksumCtrl::name(QString &r_qsValue)                                                      \
    {                                                                                                             \
        KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xChecksumCtrl::" #name);                                     \
        const long lRet = readText(value, r_qsValue);                                                             \
        KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xChecksumCtrl::" #name " r_qsValue=%s lRet=0x%08lx",         \
                  KVRK27X_CZ(r_qsValue), lRet);                                                                   \
        return lRet;                                                                                              \
    }

// Target and actual checksums for master and slave, each for function and hardware, make eight
// readers, followed by four for the status. All value numbers have the same type, so a swapped
// pair would compile and show one checksum in the place of another. The status values are
// delivered as text too.
KVRK27X_CHECKSUM_READER(GetMasterFktTarget, eChkValMasterFktTarget)
KVRK27X_CHECKSUM_READER(GetMasterFktActual, eChkValMasterFktActual)
KVRK27X_CHECKSUM_READER(GetMasterHwTarget, eChkValMasterHwTarget)
KVRK27X_CHECKSUM_READER(GetMasterHwActual, eChkValMasterHwActual)
KVRK27X_CHECKSUM_READER(GetSlaveFktTarget, eChkValSlaveFktTarget)
KVRK27X_CHECKSUM_READER(GetSlaveFktActual, eChkValSlaveFktActual)
KVRK27X_CHECKSUM_READER(GetSlaveHwTarget, eChkValSlaveHwTarget)
KVRK27X_CHECKSUM_READER(GetSlaveHwActual, eChkValSlaveHwActual)
KVRK27X_CHECKSUM_READER(GetFunctionStatusMaster, eChkValMasterFktStatus)
KVRK27X_CHECKSUM_READER(GetHardwareStatusMaster, eChkValMasterHwStatus)
KVRK27X_CHECKSUM_READER(GetFunctionStatusSlave, eChkValSlaveFktStatus)
KVRK27X_CHECKSUM_READER(GetHardwareStatusSlave, eChkValSlaveHwStatus)

void KvSuDbSIRk27xChecksumCtrl::onMessage(const QString &rqsTitle, const QString &rqsText, bool lError,
                                          enComTypeEnum eComType, enCommandStatus eComStatus)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xChecksumCtrl::onMessage");
    // The slot only hands its arguments on in the same order; how the message is shown is decided
    // in ShowMessage.
    ShowMessage(rqsTitle, rqsText, lError, eComType, eComStatus);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xChecksumCtrl::onMessage");
}

void KvSuDbSIRk27xChecksumCtrl::onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                                           enProgressStatus enStatus)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xChecksumCtrl::onProgress");
    // Percentage and status are passed on as received, without a range check here.
    ShowProgress(rqsTitle, nPercent, strText, enStatus);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xChecksumCtrl::onProgress");
}

void KvSuDbSIRk27xChecksumCtrl::onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                                         enDialogType eDiaType)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xChecksumCtrl::onDialog");
    // The base class has a method of the same name, so the qualified call is what keeps this slot
    // from calling itself.
    KvSuDbSIRk27xBaseCtrl::onDialog(rqsTitle, rqsText, rqsSkText, eDiaType);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xChecksumCtrl::onDialog");
}

// The value number is used for the trace only. An update that comes while there is no form is
// dropped, and nothing is kept to redraw later.
void KvSuDbSIRk27xChecksumCtrl::onUpdateValue(enValTypeEnum eValType)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xChecksumCtrl::onUpdateValue eValType=%ld", long(eValType));
    // Every number, even one of another page, may change a checksum: the whole page is redrawn.
    if (KvSuDbSIRk27xBaseForm *pForm = GetForm())
        pForm->updateForm(KvSuDbSIRk27xFormKinds::kWholePage, 0, 0);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xChecksumCtrl::onUpdateValue");
}
