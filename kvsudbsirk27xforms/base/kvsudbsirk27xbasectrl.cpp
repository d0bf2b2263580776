/*
 * Links the panel's pages to the one logic object they share. A controller passes reads, writes
 * and commands from its form to that object, and turns requests coming back into message boxes,
 * progress display and page updates in the host dialog. The logic and the current parameter list
 * type are static, so what one controller changes the others see. Init has to create the logic
 * first, and SetFormIsActive(true) has to connect a controller before it hears the logic's
 * signals. Reads, writes and commands return 1 when the logic accepted them and 0 otherwise, also
 * when there is no logic.
 */
#include "kvsudbsirk27xbasectrl.h"
#include "kvsudbsirk27xformkinds.h"

#include "kvsudbsirk27xbaseform.h"

// Defined ahead of the trace header, so the name already exists when that header is read.
#define KVRK27X_TRC_FILE "kvsudbsirk27xbasectrl"
#include "kvsudbsirk27xformsuitrace.h"

constexpr int kTrcClass = KVRK27X_TRC_BASECTRL;

#include <kvgfwguicomponent.h>
#include <kvgfwhmidialog.h>
#include <kvgfwtextcatalog.h>
#include <kvsudbsirk27xlogic.h>

#include <QCoreApplication>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <vector>

// Created by the first Init and deleted by the destructor of whichever controller goes first.
// Every use therefore has to test it for null.
KvSuDbSIRk27xLogic *KvSuDbSIRk27xBaseCtrl::m_pLogic = nullptr;
// Holds the last type stored by SetCurrParamListType, whichever controller stored it; eFormNone
// until then.
long KvSuDbSIRk27xBaseCtrl::m_eParamListType = eFormNone;

namespace {

// A key holds one value, so inserting the same key twice keeps only the later one. The property
// entries of a screen therefore need distinct keys, kvgfwprop1, kvgfwprop2 and so on.
typedef QMap<QString, QString> ArgMap;

// Gives null both for a missing form and for a form without a dialog, so callers need only one
// test.
KvGfwHmiDialog *dialogOf(KvSuDbSIRk27xBaseForm *pForm)
{
    return pForm ? pForm->dialog() : nullptr;
}

// The owner of the controllers their forms leave alive, freed with the plug-in's statics: when
// it is unloaded or the program ends, after the host destroyed every form.
struct KeptControllers {
    std::vector<KvSuDbSIRk27xBaseCtrl *> list;
    // The loop ends only because each deleted controller removes itself from the list. That
    // depends on m_bKept being set for every entry: with three entries the size goes 3, 2, 1, 0,
    // while an entry without the flag would stay at the back and be deleted again.
    ~KeptControllers()
    {
        while (!list.empty()) {
            KvSuDbSIRk27xBaseCtrl *pCtrl = list.back();
            delete pCtrl;  // leaves the list in its destructor
        }
    }
};

// The list is built on the first call, which comes from keepUntilExit, because the destructor asks
// for it only when m_bKept is set. If no controller is ever kept, it is never created.
KeptControllers &keptControllers()
{
    static KeptControllers s_kept;
    return s_kept;
}

} // namespace

// There is no QObject parent, so nothing deletes the controller through the Qt object tree. Its
// owner is whoever created it, or the kept list after keepUntilExit. The logic is not created here
// but in Init.
KvSuDbSIRk27xBaseCtrl::KvSuDbSIRk27xBaseCtrl()
    : QObject(nullptr)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::KvSuDbSIRk27xBaseCtrl() >>>>>");
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::KvSuDbSIRk27xBaseCtrl() <<<<<");
}

KvSuDbSIRk27xBaseCtrl::~KvSuDbSIRk27xBaseCtrl()
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::~KvSuDbSIRk27xBaseCtrl() >>>>>");
    // A kept controller may also be deleted before the program ends. Taking it off the list here
    // prevents a second delete when the list is torn down.
    if (m_bKept) {
        std::vector<KvSuDbSIRk27xBaseCtrl *> &kept = keptControllers().list;
        kept.erase(std::remove(kept.begin(), kept.end(), this), kept.end());
    }
    // The logic goes with the first controller destroyed, not the last. The pointer is cleared so
    // that the remaining controllers run into their null tests and a later Init builds a new
    // object. That new object has no connections until SetFormIsActive(true) is called again.
    if (m_pLogic) {
        delete m_pLogic;
        m_pLogic = nullptr;
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::~KvSuDbSIRk27xBaseCtrl() <<<<<");
}

// Hands ownership of the controller to the kept list. Null and a controller already on the list
// are ignored, so calling it twice does not lead to two entries and two deletes.
void KvSuDbSIRk27xBaseCtrl::keepUntilExit(KvSuDbSIRk27xBaseCtrl *pCtrl)
{
    if (!pCtrl || pCtrl->m_bKept)
        return;
    keptControllers().list.push_back(pCtrl);
    pCtrl->m_bKept = true;
}

// Returns 1 only for the call that creates the logic and whose initialisation succeeds. A later
// call finds the object and returns 0 without touching it, so 0 does not by itself mean failure.
// The object also stays in place when its own Init fails, and is then not initialised again from
// here.
long KvSuDbSIRk27xBaseCtrl::Init(KvSuDbSIRk27xBaseForm *pForm)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::Init");
    long lRet = 0;
    if (!m_pLogic) {
        m_pLogic = new KvSuDbSIRk27xLogic();
        // Without a host dialog the host's current text language is what it would report.
        KvGfwHmiDialog *pDialog = dialogOf(pForm);
        const QString qsLang = pDialog ? pDialog->language() : KvGfwTextCatalog::instance().language();
        lRet = m_pLogic->Init(qsLang) ? 1 : 0;
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::Init lRet=0x%08lx", lRet);
    return lRet;
}

// Connects or disconnects this controller alone; the others keep their own connections to the
// shared logic. A signal added to one branch has to be added to the other too, or an inactive page
// would go on reacting to it.
void KvSuDbSIRk27xBaseCtrl::SetFormIsActive(bool bAktiv)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::SetFormIsActive bAktiv=%d", bAktiv ? 1 : 0);
    if (!m_pLogic) {
        KVRK27X_TRACE(KVRK27X_TRC_BASECTRL, KVRK27X_TRC_ERRORS, "KvSuDbSIRk27xBaseCtrl::SetFormIsActive no logic");
        KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::SetFormIsActive");
        return;
    }
    using Logic = KvSuDbSIRk27xLogic;
    using Ctrl = KvSuDbSIRk27xBaseCtrl;
    // Connected by member pointers: a page switch connects and disconnects all five, and
    // connecting by signature text parses and looks up every signature each time.
    bool bRet = false;
    if (bAktiv) {
        // Unique: a controller activated twice (show, then a valid configuration state) must
        // still hear each signal once.
        bRet = connect(m_pLogic, &Logic::sigNckReset, this, &Ctrl::slotNckReset, Qt::UniqueConnection);
        // bRet serves only the trace. For a connection that already exists Qt::UniqueConnection
        // reports failure, so a second activation traces bRet=0 although the signal still arrives.
        KVRK27X_TRC(METHODS, "connect slotNckReset bRet=%d", bRet ? 1 : 0);
        bRet = connect(m_pLogic, &Logic::sigMessage, this, &Ctrl::onMessage, Qt::UniqueConnection);
        KVRK27X_TRC(METHODS, "connect onMessage bRet=%d", bRet ? 1 : 0);
        bRet = connect(m_pLogic, &Logic::sigProgress, this, &Ctrl::onProgress, Qt::UniqueConnection);
        KVRK27X_TRC(METHODS, "connect onProgress bRet=%d", bRet ? 1 : 0);
        bRet = connect(m_pLogic, &Logic::sigDialog, this, &Ctrl::onDialog, Qt::UniqueConnection);
        KVRK27X_TRC(METHODS, "connect onDialog bRet=%d", bRet ? 1 : 0);
        bRet = connect(m_pLogic, &Logic::sigUpdateValue, this, &Ctrl::onUpdateValue, Qt::UniqueConnection);
        KVRK27X_TRC(METHODS, "connect onUpdateValue bRet=%d", bRet ? 1 : 0);
        // Runs after the connects, so signals the logic sends while the page data loads already
        // reach this controller.
        SetLoadFormData();
    } else {
        // Disconnecting something that was never connected only returns false, so deactivating an
        // inactive controller does no harm.
        bRet = disconnect(m_pLogic, &Logic::sigNckReset, this, &Ctrl::slotNckReset);
        KVRK27X_TRC(METHODS, "disconnect slotNckReset bRet=%d", bRet ? 1 : 0);
        bRet = disconnect(m_pLogic, &Logic::sigMessage, this, &Ctrl::onMessage);
        KVRK27X_TRC(METHODS, "disconnect onMessage bRet=%d", bRet ? 1 : 0);
        bRet = disconnect(m_pLogic, &Logic::sigProgress, this, &Ctrl::onProgress);
        KVRK27X_TRC(METHODS, "disconnect onProgress bRet=%d", bRet ? 1 : 0);
        bRet = disconnect(m_pLogic, &Logic::sigDialog, this, &Ctrl::onDialog);
        KVRK27X_TRC(METHODS, "disconnect onDialog bRet=%d", bRet ? 1 : 0);
        bRet = disconnect(m_pLogic, &Logic::sigUpdateValue, this, &Ctrl::onUpdateValue);
        KVRK27X_TRC(METHODS, "disconnect onUpdateValue bRet=%d", bRet ? 1 : 0);
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::SetFormIsActive");
}

// The bool of the logic becomes 1 or 0, and callers compare with 1. Without logic rqvValue is left
// as the caller passed it. bEx goes through unchanged; of the getters below only
// GetFormHeaderTextEx sets it.
long KvSuDbSIRk27xBaseCtrl::ReadValue(enValTypeEnum eValType, QVariant &rqvValue, bool bEx)
{
    if (!m_pLogic)
        return 0;
    return m_pLogic->GetValue(eValType, rqvValue, bEx) ? 1 : 0;
}

// Values travel as text whatever their type, so callers convert numbers first, as SetCurrTmHdl
// does.
long KvSuDbSIRk27xBaseCtrl::WriteValue(enValTypeEnum eValType, const QString &rqsValue)
{
    if (!m_pLogic)
        return 0;
    return m_pLogic->SetValue(eValType, rqsValue) ? 1 : 0;
}

// The return value says only whether the command was accepted. Refreshing the page is left to the
// caller, see SetNextTm.
long KvSuDbSIRk27xBaseCtrl::SendCommand(enComTypeEnum eComType)
{
    if (!m_pLogic)
        return 0;
    return m_pLogic->SetCommand(eComType) ? 1 : 0;
}

long KvSuDbSIRk27xBaseCtrl::GetFormHeaderText(QString &r_qsText)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::GetFormHeaderText");
    long lRet = 0;
    if (m_pLogic) {
        QVariant qvValue;
        lRet = ReadValue(eValHeaderText, qvValue, false);
        // Assigned even when the read returned 0, so the caller's old text is lost then. Only
        // without logic does it survive.
        r_qsText = qvValue.toString();
    }
    // Diagnosis mode is a state of the host, not of the module: the header beside the module's
    // marks (setup mode, unsaved changes) says it, on every page.
    KvSuDbSIRk27xBaseForm *pForm = GetForm();
    // The mark is added only to a header that was really read, so a failed read does not produce a
    // header made of the mark alone.
    if (lRet == 1 && pForm && pForm->GetDiagnosisMode())
        r_qsText += QLatin1Char(' ') + pForm->readText(QString::fromLatin1("RK27X_DIAGNOSIS_MARK"), "", -2, -2);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::GetFormHeaderText r_qsText=%s lRet=0x%08lx", KVRK27X_CZ(r_qsText),
                lRet);
    return lRet;
}

// Differs from GetFormHeaderText in two ways: it asks the logic with bEx set, and it never adds
// the diagnosis mark.
long KvSuDbSIRk27xBaseCtrl::GetFormHeaderTextEx(QString &r_qsText)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::GetFormHeaderTextEx");
    long lRet = 0;
    if (m_pLogic) {
        QVariant qvValue;
        lRet = ReadValue(eValHeaderText, qvValue, true);
        r_qsText = qvValue.toString();
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::GetFormHeaderTextEx r_qsText=%s lRet=0x%08lx", KVRK27X_CZ(r_qsText),
                  lRet);
    return lRet;
}

// Without logic r_bIsSetup is not written, so the caller should initialise it. The closing trace
// reads it as well.
long KvSuDbSIRk27xBaseCtrl::GetSetupMode(bool &r_bIsSetup)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::GetSetupMode");
    long lRet = 0;
    if (m_pLogic) {
        QVariant qvValue;
        lRet = ReadValue(eValSetupMode, qvValue, false);
        r_bIsSetup = qvValue.toBool();
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::GetSetupMode r_bIsSetup=%d lRet=0x%08lx", r_bIsSetup ? 1 : 0, lRet);
    return lRet;
}

long KvSuDbSIRk27xBaseCtrl::GetRk27MasterHdl(unsigned long &r_ulMasterHdl)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::GetRk27MasterHdl");
    long lRet = 0;
    if (m_pLogic) {
        QVariant qvValue;
        lRet = ReadValue(eValMasterHdl, qvValue, false);
        // The cast keeps the low 32 bits, also where unsigned long has 64: 0x100000005 would
        // become 0x5. A variant that cannot be converted gives 0.
        r_ulMasterHdl = static_cast<quint32>(qvValue.toULongLong());
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::GetRk27MasterHdl r_ulMasterHdl=0x%08lx lRet=0x%08lx", r_ulMasterHdl,
                lRet);
    return lRet;
}

long KvSuDbSIRk27xBaseCtrl::GetRk27SlaveHdl(unsigned long &r_ulSlaveHdl)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::GetRk27SlaveHdl");
    long lRet = 0;
    if (m_pLogic) {
        QVariant qvValue;
        lRet = ReadValue(eValSlaveHdl, qvValue, false);
        // Cut to 32 bits in the same way as the master handle.
        r_ulSlaveHdl = static_cast<quint32>(qvValue.toULongLong());
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::GetRk27SlaveHdl r_ulSlaveHdl=0x%08lx lRet=0x%08lx", r_ulSlaveHdl,
                lRet);
    return lRet;
}

long KvSuDbSIRk27xBaseCtrl::GetNumTmModule(short &r_nNumTMs)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::GetNumTmModule");
    long lRet = 0;
    if (m_pLogic) {
        QVariant qvValue;
        lRet = ReadValue(eValNumTmModule, qvValue, false);
        // The count is narrowed from int to short, so it is exact only up to 32767.
        r_nNumTMs = static_cast<short>(qvValue.toInt());
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::GetNumTmModule r_nNumTMs=%d lRet=0x%08lx", int(r_nNumTMs), lRet);
    return lRet;
}

// Writes to the same value, eValMasterHdl, that GetRk27MasterHdl reads. The handle is sent as
// decimal text: 0x1F goes out as "31", although the traces show it in hexadecimal.
long KvSuDbSIRk27xBaseCtrl::SetCurrTmHdl(unsigned long ulCurTmHdl)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::SetCurrTmHdl ulCurTmHdl=0x%08lx", ulCurTmHdl);
    const long lRet = WriteValue(eValMasterHdl, QString::number(ulCurTmHdl));
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::SetCurrTmHdl lRet=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xBaseCtrl::SetCurrLanguage(QString qsLang)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::SetCurrLanguage qsLang=%s", KVRK27X_CZ(qsLang));
    const long lRet = WriteValue(eValLanguage, qsLang);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::SetCurrLanguage lRet=0x%08lx", lRet);
    return lRet;
}

// After a successful switch the whole page is redrawn, because what it shows belongs to the module
// selected before. If the command is refused the page stays as it is.
long KvSuDbSIRk27xBaseCtrl::SetNextTm()
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::SetNextTm");
    const long lRet = SendCommand(eNextTm);
    if (lRet == 1) {
        if (KvSuDbSIRk27xBaseForm *pForm = GetForm())
            pForm->updateForm(KvSuDbSIRk27xFormKinds::kWholePage, 0, 0);
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::SetNextTm lRet=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xBaseCtrl::SetPrevTm()
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::SetPrevTm");
    const long lRet = SendCommand(ePrevTm);
    // Same rule as in SetNextTm: redraw only when the logic really switched.
    if (lRet == 1) {
        if (KvSuDbSIRk27xBaseForm *pForm = GetForm())
            pForm->updateForm(KvSuDbSIRk27xFormKinds::kWholePage, 0, 0);
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::SetPrevTm lRet=0x%08lx", lRet);
    return lRet;
}

// Builds a method that sends one fixed command and returns the result, with the method name turned
// into text for the trace. Unlike SetNextTm and SetPrevTm, these methods do not redraw the page.
#define KVRK27X_COMMAND_WRAPPER(name, command)                                                                    \
    long KvSuDbSIRk27xBaseCtrl::name()                                                                            \
    {                                                                                                             \
        KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::" #name);                                                        \
        const long lRet = SendCommand(command);                                                                   \
        KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::" #name " lRet=0x%08lx", lRet);                                  \
        return lRet;                                                                                              \
    }

KVRK27X_COMMAND_WRAPPER(SetChangeMode, eChangeMode)
KVRK27X_COMMAND_WRAPPER(SetSetupCancel, eSetupCancel)
KVRK27X_COMMAND_WRAPPER(SetSetupOk, eSetupOk)
KVRK27X_COMMAND_WRAPPER(SetActDeact, eActDeact)
KVRK27X_COMMAND_WRAPPER(SetCopyAll, eCopyAll)
KVRK27X_COMMAND_WRAPPER(SetConfirmAll, eConfirmAll)
KVRK27X_COMMAND_WRAPPER(SetReset, eReset)
KVRK27X_COMMAND_WRAPPER(SetSaveAll, eSaveAll)
KVRK27X_COMMAND_WRAPPER(OnRecall, eRecall)
KVRK27X_COMMAND_WRAPPER(OnSwitchToArea, eSwitchToArea)

void KvSuDbSIRk27xBaseCtrl::SetCurrParamListType()
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::SetCurrParamListType");
    // Stored in the static member, so it replaces the type set by any other controller. A page has
    // to call this before others rely on GetCurrParamListType.
    m_eParamListType = GetParamListType();
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xBaseCtrl::SetCurrParamListType m_eParamListType=%ld", m_eParamListType);
}

long KvSuDbSIRk27xBaseCtrl::GetCurrParamListType()
{
    return m_eParamListType;
}

// Completed leave commands close the panel through exitRk27x and show no box, even when a title
// and text were passed. Everything else becomes a modal message box, which needs a dialog; without
// one the message is only traced as an error.
void KvSuDbSIRk27xBaseCtrl::ShowMessage(const QString &rqsTitle, const QString &rqsText, bool lError,
                                        enComTypeEnum eComType, enCommandStatus eComStatus)
{
    Q_UNUSED(lError)
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xBaseCtrl::ShowMessage rqsTitle=%s rqsText=%s eComType=%d eComStatus=%d",
                  KVRK27X_CZ(rqsTitle), KVRK27X_CZ(rqsText), int(eComType), int(eComStatus));
    if (eComStatus == eComStatusLeave && eComType == eRecall) {
        emit exitRk27x(QString());
    } else if (eComStatus == eComStatusLeave && eComType == eSwitchToArea) {
        KvSuDbSIRk27xBaseForm *pForm = GetForm();
        // The area list is read for the trace only and is not passed on with the signal. value()
        // returns an empty string for a missing index, so a list shorter than three entries causes
        // no trouble.
        const QStringList qslArea =
            pForm ? pForm->property("AreaToSwitch").toStringList() : QStringList();
        KVRK27X_TRC(SLOTS, "KvSuDbSIRk27xBaseCtrl::ShowMessage eSwitchToArea Area=%s Dialog=%s Args=%s",
                      KVRK27X_CZ(qslArea.value(0)), KVRK27X_CZ(qslArea.value(1)), KVRK27X_CZ(qslArea.value(2)));
        emit exitRk27x(QString::fromLatin1(" -CalledByCtrl"));
    } else if (KvGfwHmiDialog *pDialog = dialogOf(GetForm())) {
        // A refused write leaves the module's value: the page shows it again while the refusal
        // is said, not the value the module did not take.
        if (eComStatus == eComStatusRefused && eComType == eComNone)
            GetForm()->updateForm(KvSuDbSIRk27xFormKinds::kWholePage, 0, 0);
        // Works on a copy, since the title is a const reference. Each '|' becomes nine spaces, so
        // "A|B" shows A and B far apart on one line.
        QString qsCaption = rqsTitle;
        qsCaption.replace(QLatin1Char('|'), QString(9, QLatin1Char(' ')));
        ArgMap args;
        args.insert(QString::fromLatin1("kvgfwprop1"), QString::fromLatin1("KvGfwMessageBox.captionText=") + qsCaption);
        args.insert(QString::fromLatin1("kvgfwprop2"), QString::fromLatin1("KvGfwMessageBox.messageText=") + rqsText);
        args.insert(QString::fromLatin1("kvgfwprop3"), QString::fromLatin1("KvGfwMessageBox.cancelSoftkey=false"));
        // Names the screen that is active now, and so has to be read before the modal screen
        // opens.
        args.insert(QString::fromLatin1("kvGfwDynamicScreen"), pDialog->activeScreen());
        pDialog->execModalScreen(QString::fromLatin1("KvGfwMessageBoxScreen"), KvGfwGuiComponent::encodeArgString(args));
    } else {
        KVRK27X_TRACE(KVRK27X_TRC_BASECTRL, KVRK27X_TRC_ERRORS, "KvSuDbSIRk27xBaseCtrl::ShowMessage no dialog");
    }
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xBaseCtrl::ShowMessage");
}

// Expects a create status first, then any number of updates, then the delete status. A negative
// nPercent means that no percentage is known, and the form then shows a sign of life instead of a
// value.
void KvSuDbSIRk27xBaseCtrl::ShowProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                                         enProgressStatus enStatus)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xBaseCtrl::ShowProgress qsTitle=%s, nPercent=%d, strText=%s,enStatus=%ld",
                  KVRK27X_CZ(rqsTitle), nPercent, KVRK27X_CZ(strText), long(enStatus));
    QString qsCaption = rqsTitle;
    qsCaption.replace(QLatin1Char('|'), QString(4, QLatin1Char(' ')));
    // The range test relies on eCreateProgress being the lowest and eDeleteProgress the highest
    // enumerator. A new status has to lie between them and needs its own case below.
    if (enStatus < eCreateProgress || enStatus > eDeleteProgress) {
        KVRK27X_TRC(SLOTS, "KvSuDbSIRk27xBaseCtrl::ShowProgress falscher status !!!");
        return;
    }
    KvGfwHmiDialog *pDialog = dialogOf(GetForm());
    if (!pDialog) {
        KVRK27X_TRACE(KVRK27X_TRC_BASECTRL, KVRK27X_TRC_ERRORS, "KvSuDbSIRk27xBaseCtrl::ShowProgress no dialog");
        KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xBaseCtrl::ShowProgress");
        return;
    }
    // The form may be missing. Then only the property settings are skipped, while the dialog is
    // still told that the operation starts and ends.
    QWidget *pProgress = pDialog->form(QString::fromLatin1("KvGfwProgressForm"));
    switch (enStatus) {
    case eCreateProgress:
    case eCreateProgressNoCancel:
        if (pProgress) {
            pProgress->setProperty("captionText", qsCaption);
            pProgress->setProperty("labelText", strText);
            // A new operation starts at 0 whatever nPercent says. Of nPercent only the sign
            // matters here: -1 switches the sign of life on, 50 leaves it off.
            pProgress->setProperty("value", 0);
            pProgress->setProperty("cancelSoftkey", enStatus == eCreateProgress);
            pProgress->setProperty("lifeSignMode", nPercent < 0);
        }
        // Set before operationStarted, so that it is in force when this operation begins.
        pDialog->setProgressViewLatency(0);
        pDialog->operationStarted();
        break;
    case eUpdateProgress:
        if (pProgress) {
            pProgress->setProperty("captionText", qsCaption);
            // An update may change between the two modes. With -1 the value is left alone; with 42
            // the sign of life is switched off first and the value becomes 42. Values above 100
            // are not limited here.
            if (nPercent < 0) {
                pProgress->setProperty("lifeSignMode", true);
            } else {
                pProgress->setProperty("lifeSignMode", false);
                pProgress->setProperty("value", nPercent);
            }
            pProgress->setProperty("labelText", strText);
        }
        break;
    case eDeleteProgress:
        // Counterpart of operationStarted in the create case, so a caller that sent a create
        // status must also send the delete status.
        pDialog->operationFinished();
        break;
    }
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xBaseCtrl::ShowProgress");
}

void KvSuDbSIRk27xBaseCtrl::slotNckReset(const QString &rqsText)
{
    Q_UNUSED(rqsText)
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xBaseCtrl::slotNckReset");
    // The event is posted, not sent: the dialog handles it later from its event loop, after this
    // slot has returned to the logic. It has to be allocated with new because Qt takes ownership
    // and deletes it after delivery.
    if (KvGfwHmiDialog *pDialog = dialogOf(GetForm()))
        QCoreApplication::postEvent(pDialog, new KvSuDbSIEvent(KvSuDbSIEvent::TypeNckReset), Qt::NormalEventPriority);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xBaseCtrl::slotNckReset");
}

// Only traces. Display needs a separate call to ShowProgress.
void KvSuDbSIRk27xBaseCtrl::onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                                       enProgressStatus enStatus)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xBaseCtrl::onProgress rqsTitle=%s nPercent=%d strText=%s enStatus=%ld",
                  KVRK27X_CZ(rqsTitle), nPercent, KVRK27X_CZ(strText), long(enStatus));
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xBaseCtrl::onProgress");
}

// Asks the user a question for the logic and returns the answer through SetDialogResult. Without a
// dialog, or with a type other than the two handled here, no answer is sent at all, so the logic
// cannot take silence for a yes or a no.
void KvSuDbSIRk27xBaseCtrl::onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                                     enDialogType eDiaType)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xBaseCtrl::onDialog rqsTitle=%s rqsText=%s rqsSkText=%s", KVRK27X_CZ(rqsTitle),
                  KVRK27X_CZ(rqsText), KVRK27X_CZ(rqsSkText));
    KvGfwHmiDialog *pDialog = dialogOf(GetForm());
    if (!pDialog) {
        KVRK27X_TRACE(KVRK27X_TRC_BASECTRL, KVRK27X_TRC_ERRORS, "KvSuDbSIRk27xBaseCtrl::onDialog no dialog");
        KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xBaseCtrl::onDialog");
        return;
    }
    // Starts invalid and is filled only by a screen that was opened. This is how the test below
    // tells "not asked" from an answer of 0.
    QVariant qvResult;
    ArgMap args;
    if (eDiaType == eDialogFullForm) {
        args.insert(QString::fromLatin1("kvgfwprop1"), QString::fromLatin1("KvSuDbSIRk27xRequestFullForm.MsgText=") + rqsText);
        args.insert(QString::fromLatin1("kvgfwprop2"), QString::fromLatin1("KvSuDbSIRk27xRequestFullForm.SkText=") + rqsSkText);
        args.insert(QString::fromLatin1("kvgfwprop3"),
                    QString::fromLatin1("KvSuDbSIRk27xRequestFullForm.TitelText=") + rqsTitle);
        args.insert(QString::fromLatin1("kvGfwDynamicScreen"), pDialog->activeScreen());
        qvResult = pDialog->execModalScreen(QString::fromLatin1("KvSuDbSIRk27xRequestFullScreen"),
                                            KvGfwGuiComponent::encodeArgString(args));
    } else if (eDiaType == eDialogYesNo) {
        args.insert(QString::fromLatin1("kvgfwprop1"), QString::fromLatin1("KvGfwMessageBox.captionText=") + rqsTitle);
        args.insert(QString::fromLatin1("kvgfwprop2"), QString::fromLatin1("KvGfwMessageBox.messageText=") + rqsText);
        // The question box offers the cancel softkey, which ShowMessage turns off for plain
        // messages.
        args.insert(QString::fromLatin1("kvgfwprop3"), QString::fromLatin1("KvGfwMessageBox.cancelSoftkey=true"));
        args.insert(QString::fromLatin1("kvGfwDynamicScreen"), pDialog->activeScreen());
        qvResult = pDialog->execModalScreen(QString::fromLatin1("KvPmYesNoMessageBoxScreen"),
                                            KvGfwGuiComponent::encodeArgString(args));
    }
    if (qvResult.isValid()) {
        // A valid result that is not a number converts to 0 and is passed on as 0.
        const short nRes = static_cast<short>(qvResult.toInt());
        KVRK27X_TRC(SLOTS, "SetDialogResult  nRes=%d", int(nRes));
        // Tested only now, after the modal screen has closed, because a controller destroyed in
        // the meantime would have deleted the shared logic.
        if (m_pLogic)
            m_pLogic->SetDialogResult(nRes);
    }
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xBaseCtrl::onDialog");
}

void KvSuDbSIRk27xBaseCtrl::onUpdateValue(enValTypeEnum eValType)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xBaseCtrl::onUpdateValue eValType=%ld", long(eValType));
    // Only setup mode and module state lead to an update here; changes of other values are traced
    // and otherwise ignored. A new value type that affects what updateVskEtc shows has to be added
    // to this condition.
    if (eValType == eValSetupMode || eValType == eValModuleState) {
        if (KvSuDbSIRk27xBaseForm *pForm = GetForm())
            pForm->updateVskEtc();
    }
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xBaseCtrl::onUpdateValue");
}
