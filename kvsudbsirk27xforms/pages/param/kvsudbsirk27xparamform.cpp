/*
 * Builds the page with two parameter lists, one for the master and one for the slave, and keeps
 * them in step with the controller. Each showing activates the controller and then runs the full
 * rebuild, which sets the softkeys, reads the setup state and headers, fetches both lists and
 * turns their text entries into list lines. Events from either list come back through one shared
 * handler that opens an editor, moves the focus or reports an error. The setup state decides
 * whether lines can be changed. It is read afresh for every rebuild and for each editor that is
 * requested.
 */
#include "kvsudbsirk27xparamform.h"

#include "kvsudbsirk27xparamctrl.h"

#include "../../base/kvsudbsirk27xpagehelper.h"

#include <cdcapi.h>
#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvgfwscreen.h>
#include <kvsumdcommon.h>

#include <QGridLayout>

// Defined ahead of the include below, so that the trace header already sees this name when it is
// read.
#define KVRK27X_TRC_FILE "kvsudbsirk27xparamform"
#include "../../base/kvsudbsirk27xformsuitrace.h"

constexpr int kTrcClass = KVRK27X_TRC_PARAM;

namespace {
const char *const kTextFile = "kvsudbsirk27xforms";
const char *const kTextContext = "KvSuDbSIRk27x";
// updateVsk0 looks up the screen by this name and addresses its menu by the next one. If the
// screen is not found, no softkey is changed.
const char *const kScreen = "KvSuDbSIRk27xParamScreen";
const char *const kMenu = "KvSuDbSIRk27xParamMenuVr";

// Constants of the host's list view entry for the module parameters.
const long kColumns = 23;
const long kDataArea = 5;
// The bit editor of a machine-data line, and its answer when the operator accepted.
const int kBitEditorType = 18;
}

// Creates the controller first, then the caption layout and the widgets. Both lists stay without
// entries here; they are filled by updateForm when the page is shown.
KvSuDbSIRk27xParamForm::KvSuDbSIRk27xParamForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags)
    : KvSuDbSIRk27xBaseForm(pParent, rqsName, flags)
{
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xParamForm::KvSuDbSIRk27xParamForm() >>>>>");
    m_pCtrl = new KvSuDbSIRk27xParamCtrl();
    // Handed over right after creation, because this form never deletes the controller, not even
    // in its destructor.
    KvSuDbSIRk27xBaseCtrl::keepUntilExit(m_pCtrl);
    // At this point the list and label pointers are still null, so the controller may store the
    // form here but must not reach for its widgets.
    m_pCtrl->Init(this);
    // A name that the base class has already set is kept; the default only fills an empty one.
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1("KvSuDbSIRk27xParamForm"));
    setCaptionBarElementCount(2);
    // Two caption elements share the bar: the first starts at 1 with length 49 and so ends at 49,
    // the second starts at 51 and ends at 99. Position 50 stays free between the left-aligned
    // title and the right-aligned master header.
    setCaptionBarElementStartPos(0, 1);
    setCaptionBarElementLength(0, 49);
    setCaptionBarElementAlignment(0, KvSuDbSIRk27xPageHelper::kHostAlignLeft);
    setCaptionBarElementStartPos(1, 51);
    setCaptionBarElementLength(1, 49);
    setCaptionBarElementAlignment(1, KvSuDbSIRk27xPageHelper::kHostAlignRight);
    setStatusBarVisible(false);
    setProperty("safetyForm", QVariant(true));
    setTextResource(QString::fromLatin1(kTextFile), QString::fromLatin1(kTextContext));
    setCaptionBarVisible(true);

    auto *pGrid = new QGridLayout(this);
    pGrid->setObjectName(QString::fromLatin1("gridLayout_Form"));
    pGrid->setSpacing(0);
    pGrid->setContentsMargins(0, 0, 0, 0);
    m_pMdWidgetMaster = new KvMdWidget(this, Qt::WindowFlags());
    m_pMdWidgetMaster->setObjectName(QString::fromLatin1("MdWidgetMaster"));
    m_pMdWidgetSlave = new KvMdWidget(this, Qt::WindowFlags());
    m_pMdWidgetSlave->setObjectName(QString::fromLatin1("MdWidgetSlave"));
    // The caption has room for the master's header only, so the slave's header gets a label of its
    // own in the grid row between the two lists.
    m_pLabelSlaveHeader = new KvGfwLabel(this, QString());
    m_pLabelSlaveHeader->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pGrid->addWidget(m_pMdWidgetMaster, 0, 0);
    pGrid->addWidget(m_pLabelSlaveHeader, 1, 0);
    pGrid->addWidget(m_pMdWidgetSlave, 2, 0);
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xParamForm::KvSuDbSIRk27xParamForm() <<<<<");
}

KvSuDbSIRk27xParamForm::~KvSuDbSIRk27xParamForm()
{
    // The controller stays alive until the program ends (destroying one destroys the shared logic
    // instance), and so does the text resource; the controller no longer hears the logic and
    // forgets this form.
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xParamForm::~KvSuDbSIRk27xParamForm() <<<<<");
    if (m_pCtrl)
        m_pCtrl->SetFormIsActive(false);
}

KvSuDbSIRk27xBaseCtrl *KvSuDbSIRk27xParamForm::GetCtrl()
{
    return m_pCtrl;
}

// Asks the controller class, not this form's controller object, so the answer is shared state and
// not a property of this page.
long KvSuDbSIRk27xParamForm::ParamListType()
{
    return KvSuDbSIRk27xBaseCtrl::GetCurrParamListType();
}

void KvSuDbSIRk27xParamForm::formInitialized()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xParamForm::formInitialized");
    setCaptionBarElementText(0, readText(QString::fromLatin1("RK27X_PARAM_TITLE"), nullptr, -2, -2));
    // The unique connection keeps a repeated call from delivering each list event twice. In that
    // case connect returns a false connection, so a traced bRet=0 can also mean that the
    // connection already existed.
    bool bRet = connect(m_pMdWidgetMaster, &KvMdWidget::kvMdWidgetSignal, this,
                        &KvSuDbSIRk27xParamForm::kvMdWidgetSignal_MdWidgetMaster, Qt::UniqueConnection);
    KVRK27X_TRC(INIT, "connect kvMdWidgetSignal_MdWidgetMaster bRet=%d", bRet ? 1 : 0);
    bRet = connect(m_pMdWidgetSlave, &KvMdWidget::kvMdWidgetSignal, this,
                   &KvSuDbSIRk27xParamForm::kvMdWidgetSignal_MdWidgetSlave, Qt::UniqueConnection);
    KVRK27X_TRC(INIT, "connect kvMdWidgetSignal_MdWidgetSlave bRet=%d", bRet ? 1 : 0);
    KvSuDbSIRk27xBaseForm::formInitialized();
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xParamForm::formInitialized");
}

// The controller is activated before the rebuild reads through it, and the base class sees the
// event only when the lists are already current.
void KvSuDbSIRk27xParamForm::showEvent(QShowEvent *pEvent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xParamForm::showEvent");
    m_pCtrl->SetFormIsActive(true);
    updateForm();
    KvSuDbSIRk27xBaseForm::showEvent(pEvent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xParamForm::showEvent");
}

void KvSuDbSIRk27xParamForm::hideEvent(QHideEvent *pEvent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xParamForm::hideEvent");
    m_pCtrl->SetFormIsActive(false);
    KvSuDbSIRk27xBaseForm::hideEvent(pEvent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xParamForm::hideEvent");
}

// Reads the state from the controller at each call and keeps no copy. Any result other than 1
// counts as not in setup mode, so a failed read leads to read-only lines.
bool KvSuDbSIRk27xParamForm::setupMode()
{
    bool bSetup = false;
    if (m_pCtrl->GetSetupMode(bSetup) != 1)
        bSetup = false;
    return bSetup;
}

// For kinds other than 0 only the base class acts, and the lists keep the entries of their last
// rebuild.
void KvSuDbSIRk27xParamForm::updateForm(int eValTyp, int iWindex, int index)
{
    KvSuDbSIRk27xBaseForm::updateForm(eValTyp, iWindex, index);
    // After a module step the lists belong to another module: kind 0 redraws the whole page.
    if (eValTyp == 0)
        updateForm();
}

// The two headers are read independently, so a failed read puts the placeholder in its own place
// and leaves the other header intact.
void KvSuDbSIRk27xParamForm::updateHeaders()
{
    // The caption is read at every showing, so that it follows a change of language.
    setCaptionBarElementText(0, readText(QString::fromLatin1("RK27X_PARAM_TITLE"), nullptr, -2, -2));
    QString qsHeader;
    if (m_pCtrl->GetFormHeaderText(qsHeader) != 1)
        qsHeader = KvSuDbSIRk27xPageHelper::placeholder();
    setCaptionBarElementText(1, qsHeader);
    QString qsHeaderEx;
    if (m_pCtrl->GetFormHeaderTextEx(qsHeaderEx) != 1)
        qsHeaderEx = KvSuDbSIRk27xPageHelper::placeholder();
    m_pLabelSlaveHeader->setText(qsHeaderEx);
}

void KvSuDbSIRk27xParamForm::updateForm()
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xParamForm::updateForm");
    updateVsk0();
    // Read once for both lists, so that master and slave cannot differ in their read-only state
    // within one rebuild.
    const bool bSetup = setupMode();
    updateHeaders();

    QStringList qslMaster;
    QStringList qslSlave;
    m_pCtrl->GetParamList(qslMaster, qslSlave);

    // Preset to 0, so a handle the controller does not fill in reaches userView as 0 and not as an
    // undefined value. The slave's handle below is treated the same way.
    unsigned long ulRk27MasterHandle = 0;
    m_pCtrl->GetRk27MasterHdl(ulRk27MasterHandle);
    const QVector<KvMdWidgetUserViewInputList> qvRk27xMaster = userView(qslMaster, ulRk27MasterHandle, !bSetup, "Master");
    KVRK27X_TRC(METHODS, "vor SetUserView(qvRk27xMaster)");
    long lRet = m_pMdWidgetMaster->SetUserView(qvRk27xMaster);
    KVRK27X_TRC(METHODS, "nach SetUserView(qvRk27xMaster) lRet=%ld", lRet);

    unsigned long ulRk27SlaveHandle = 0;
    m_pCtrl->GetRk27SlaveHdl(ulRk27SlaveHandle);
    const QVector<KvMdWidgetUserViewInputList> qvRk27xSlave = userView(qslSlave, ulRk27SlaveHandle, !bSetup, "Slave");
    KVRK27X_TRC(METHODS, "vor SetUserView(qvRk27xSlave)");
    lRet = m_pMdWidgetSlave->SetUserView(qvRk27xSlave);
    KVRK27X_TRC(METHODS, "nach SetUserView(qvRk27xSlave) lRet=%ld", lRet);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xParamForm::updateForm");
}

// Turns text entries of the form "number" or "number,index" into list lines, one per entry and in
// the same order. "1234,2" gives symbol 1234 with index 2, "1234" gives symbol 1234 with index -1,
// and "abc" gives symbol 0 with index -1. The side name only selects the trace text.
QVector<KvMdWidgetUserViewInputList> KvSuDbSIRk27xParamForm::userView(const QStringList &rqslParams,
                                                                      unsigned long ulHandle, bool bReadOnly,
                                                                      const char *pszSide)
{
    long ulBtssModule = 0;
    long ulBtssArea = 0;
    long ulBtssUnit = 0;
    // Translates the module's handle into its bus address. Only the unit goes into the lines;
    // module and area are just traced.
    const long lRet = CDcApi::CfgObjBtssComParam(ulBtssModule, ulBtssArea, ulBtssUnit, ulHandle);
    if (pszSide[0] == 'M')
        KVRK27X_TRC(METHODS, "nach dcCfgObjBtssComParam ulBtssModule=%ld, ulBtssArea=%ld, &ulBtssUnit=%ld, "
                    "ulRk27MasterHandle=%ld lRet=0x%08lx",
                    ulBtssModule, ulBtssArea, ulBtssUnit, long(ulHandle), lRet);
    else
        KVRK27X_TRC(METHODS, "nach dcCfgObjBtssComParam ulBtssModule=%ld, ulBtssArea=%ld, &ulBtssUnit=%ld, "
                    "ulRk27SlaveHandle=%ld lRet=0x%08lx",
                    ulBtssModule, ulBtssArea, ulBtssUnit, long(ulHandle), lRet);

    // One entry serves as the template for all lines: append copies it, so the loop only has to
    // set the symbol and the index anew.
    KvMdWidgetUserViewInputList entry;
    entry.m_lColumns = kColumns;
    entry.m_lArrayIdx = -1;
    entry.m_lDataArea = kDataArea;
    entry.m_lUnit = ulBtssUnit;
    entry.m_bReadOnly = bReadOnly;

    QVector<KvMdWidgetUserViewInputList> qvView;
    qvView.reserve(rqslParams.size());
    for (const QString &rqsParam : rqslParams) {
        // Empty parts are kept so that positions stay fixed: in ",3" the 3 remains the index and
        // does not move up to become the symbol. Parts after the second are ignored.
        const QStringList qslParts = rqsParam.split(QLatin1Char(','), Qt::KeepEmptyParts);
        bool bOk = false;
        entry.m_lSymbolId = qslParts.value(0).toLong(&bOk, 10);
        if (!bOk)
            entry.m_lSymbolId = 0;
        // Reset in every round, otherwise an entry without an index would inherit the index of the
        // entry before it.
        entry.m_lArrayIdx = -1;
        if (qslParts.size() > 1) {
            // An index that is no number addresses no index, never index 0 of the parameter.
            const long lIdx = qslParts.at(1).toLong(&bOk, 10);
            entry.m_lArrayIdx = bOk ? lIdx : -1;
        }
        KVRK27X_TRC(METHODS, "m_lSymbolId=%ld, m_lArrayIdx=%ld", entry.m_lSymbolId, entry.m_lArrayIdx);
        qvView.append(entry);
    }
    return qvView;
}

// Sets the "disabledSK" property of softkeys 1 to 3 from the module count. One module gives
// "true", two give "false"; the count starts at 0, so one that is not filled in disables them as
// well.
void KvSuDbSIRk27xParamForm::updateVsk0()
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xParamForm::updateVsk0");
    short nNumTMs = 0;
    m_pCtrl->GetNumTmModule(nNumTMs);
    KvGfwHmiDialog *pDialog = dialog();
    // The form may have no dialog, or the dialog may not know the screen; the softkeys are then
    // left as they are.
    KvGfwScreen *pScreen = pDialog ? pDialog->screen(QString::fromLatin1(kScreen)) : nullptr;
    if (pScreen) {
        const QString qsValue = QString::fromLatin1(nNumTMs < 2 ? "true" : "false");
        for (int nSk = 1; nSk <= 3; ++nSk)
            pScreen->setSoftkeyProperty(QString::fromLatin1(kMenu), QString(), nSk, QString::fromLatin1("disabledSK"),
                                        qsValue);
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xParamForm::updateVsk0 nNumTMs=%d", int(nNumTMs));
}

// Redraws nothing itself beyond what the base class does; title and headers are read again by
// updateHeaders at the next rebuild.
void KvSuDbSIRk27xParamForm::onLanguageChanged(const QString &rszLanguage)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xParamForm::onLanguageChanged");
    KvSuDbSIRk27xBaseForm::onLanguageChanged(rszLanguage);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xParamForm::onLanguageChanged");
}

void KvSuDbSIRk27xParamForm::onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xParamForm::onFunction rszFunction=%s", KVRK27X_CZ(rszFunction));
    // Recall is carried out even if the function arrives already marked as handled. Everything
    // else goes to the base class only while it is still unhandled.
    if (rszFunction == QLatin1String("RECALL")) {
        m_pCtrl->OnRecall();
        rbHandled = true;
    } else if (!rbHandled) {
        KvSuDbSIRk27xBaseForm::onFunction(rszFunction, rszArgs, rbHandled);
        // A chosen module announces no redraw of its own: the lists must follow it.
        if (rszFunction == QLatin1String("SelRk27x"))
            updateForm();
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xParamForm::onFunction");
}

// The list that has the focus gets the first chance to fill in document and anchor. The dialog
// form's handler then runs in every case and receives the same references, including the handled
// flag the list may have set.
void KvSuDbSIRk27xParamForm::onHelp(QString &rszDocument, QString &rszAnchor, bool &rbHandled)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xParamForm::onHelp");
    if (m_pMdWidgetMaster->hasFocus())
        m_pMdWidgetMaster->onHelp(rszDocument, rszAnchor, rbHandled);
    else if (m_pMdWidgetSlave->hasFocus())
        m_pMdWidgetSlave->onHelp(rszDocument, rszAnchor, rbHandled);
    KvGfwDialogForm::onHelp(rszDocument, rszAnchor, rbHandled);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xParamForm::onHelp rszDocument=%s", KVRK27X_CZ(rszDocument));
}

void KvSuDbSIRk27xParamForm::kvMdWidgetSignal_MdWidgetMaster(KVMDLIST_EVENT eEvent, const QString &rqsString)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xParamForm::kvMdWidgetSignal_MdWidgetMaster KVMDLIST_EVENT=%ld qsString=%s",
                      long(eEvent), KVRK27X_CZ(rqsString));
    mdWidgetSignal(m_pMdWidgetMaster, m_pMdWidgetSlave, true, eEvent, rqsString);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xParamForm::kvMdWidgetSignal_MdWidgetMaster");
}

void KvSuDbSIRk27xParamForm::kvMdWidgetSignal_MdWidgetSlave(KVMDLIST_EVENT eEvent, const QString &rqsString)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xParamForm::kvMdWidgetSignal_MdWidgetSlave KVMDLIST_EVENT=%ld qsString=%s",
                      long(eEvent), KVRK27X_CZ(rqsString));
    mdWidgetSignal(m_pMdWidgetSlave, m_pMdWidgetMaster, false, eEvent, rqsString);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xParamForm::kvMdWidgetSignal_MdWidgetSlave");
}

// Common handler of both lists: pList sent the event, pOpposite is the other one. After its own
// step each event is also passed to MdWidgetSignalCommon, which reacts to the two error events
// only.
void KvSuDbSIRk27xParamForm::mdWidgetSignal(KvMdWidget *pList, KvMdWidget *pOpposite, bool bMaster,
                                            KVMDLIST_EVENT eEvent, const QString &rqsString)
{
    switch (eEvent) {
    case KVMDLIST_EVENT_BITEDIT:
        startBitEdit(pList, rqsString);
        break;
    case KVMDLIST_EVENT_BICOEDIT:
        startBicoEdit(pList, bMaster, rqsString);
        break;
    // Focus moves forward only from master to slave and, in the next case, backward only from
    // slave to master. There is no wrap-around: "next" in the slave list leaves the focus where it
    // is.
    case KVMDLIST_EVENT_FOCUS_NEXT:
        if (bMaster)
            pOpposite->setFocus(Qt::OtherFocusReason);
        break;
    case KVMDLIST_EVENT_FOCUS_PREV:
        if (!bMaster)
            pOpposite->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
    MdWidgetSignalCommon(eEvent, rqsString);
}

// Opens the bit editor for the list's active line. Outside setup mode it still opens, but
// read-only, so the bits can be viewed.
void KvSuDbSIRk27xParamForm::startBitEdit(KvMdWidget *pList, const QString &rqsString)
{
    KvSuMdCommon common(dialog(), "KvSuDbSIRk27xParamForm");
    KvMdWidgetActLineInfo aInfo;
    pList->GetActLineInfo(aInfo);
    const bool bSetup = setupMode();

    QString qsHex = rqsString;
    // The value arrives as hexadecimal text with an H mark: "1FH" becomes "1F" and is read as 31.
    // Only the capital letter is removed; text that still cannot be converted starts the editor
    // with 0.
    qsHex.remove(QLatin1Char('H'), Qt::CaseSensitive);
    bool bOk = false;
    const unsigned long ulValue = qsHex.toULong(&bOk, 16);

    KvSuMdCommonBitParam in;
    in.ulValue = bOk ? ulValue : 0;
    in.bReadOnly = !bSetup;
    in.pParent = pList;
    in.bSigned = false;
    in.nEditorType = kBitEditorType;
    in.lLineInfo3 = aInfo.m_lUnit;
    in.lLineInfo4 = aInfo.m_lSymbolId;
    in.qsDescrName = aInfo.m_szDescrName;
    KvSuMdCommonBitParam out;
    KVRK27X_TRC(EVENTS, "vor DgDlgStartBitEdit aInfo.m_szDescrName=%s", KVRK27X_CZ(aInfo.m_szDescrName));
    const long lRet = common.DgDlgStartBitEdit(in, out);
    KVRK27X_TRC(EVENTS, "nach DgDlgStartBitEdit lRet=%ld", lRet);
    // Written back only if setup mode was on when the editor was opened and the operator accepted.
    // The value returns to the list as hexadecimal text, the form in which it came.
    if (bSetup && lRet == KvSuMdCommon::KVSUMD_DLG_OK)
        pList->SetValue(KvMdWidget::hexText(qint64(out.ulValue)));
}

// Unlike the bit editor, this one does not open at all outside setup mode; the request then ends
// with the trace line.
void KvSuDbSIRk27xParamForm::startBicoEdit(KvMdWidget *pList, bool bMaster, const QString &rqsString)
{
    if (setupMode()) {
        KvSuMdCommon common(dialog(), "KvSuDbSIRk27xParamForm");
        KvMdWidgetActLineInfo aInfo;
        pList->GetActLineInfo(aInfo);
        // The editor needs the module's handle, which the line information does not supply here,
        // so it is fetched again for the side that sent the event.
        unsigned long ulHdl = 0;
        if (bMaster)
            m_pCtrl->GetRk27MasterHdl(ulHdl);
        else
            m_pCtrl->GetRk27SlaveHdl(ulHdl);
        KvSuMdCommonBicoInputParam in;
        in.ullTmHdl = ulHdl;
        in.lParamNr = aInfo.m_lSymbolId;
        in.lIndex = aInfo.m_lArrayIdx;
        // The event text holds the current source as a decimal number; text that is no number
        // gives 0.
        in.ulCurrSource = rqsString.toULong(nullptr, 10);
        in.bParamList = true;
        KvSuMdCommonBicoOutputParam out;
        KVRK27X_TRC(EVENTS, "vor DgDlgStartBicoEdit aInfo.m_szDescrName=%s", KVRK27X_CZ(aInfo.m_szDescrName));
        // The editor stores the chosen source itself; its result and output are not used here.
        common.DgDlgStartBicoEdit(in, out);
    }
    KVRK27X_TRC(EVENTS, "nach DgDlgStartBicoEdit");
}

// Builds a message for the two error events and shows it through the controller. For other events
// the text stays empty and nothing is shown.
void KvSuDbSIRk27xParamForm::MdWidgetSignalCommon(KVMDLIST_EVENT eEvent, const QString &rqsString)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xParamForm::MdWidgetSignalCommon KVMDLIST_EVENT=%ld qsString=%s", long(eEvent),
                      KVRK27X_CZ(rqsString));
    QString qsMessage;
    if (eEvent == KVMDLIST_EVENT_ERROR_MESSAGE) {
        // For this event the text is a decimal error number, which is looked up as two texts and
        // joined with a blank line between them.
        const long lErrorNr = rqsString.toLong(nullptr, 10);
        KvSuMdCommon common(dialog(), nullptr);
        QString qsText1;
        QString qsText2;
        common.GetMwErrorText(lErrorNr, qsText1, qsText2);
        qsMessage = qsText1 + QLatin1String("\n\n") + qsText2;
    } else if (eEvent == KVMDLIST_EVENT_ERROR_LIMITCHECK) {
        // The event text carries its values separated by "|": "a|b|c" fills the three places in
        // turn. With fewer parts the remaining places are filled with empty text, since value()
        // tolerates a missing position.
        const QStringList qslParts = rqsString.split(QLatin1Char('|'), Qt::KeepEmptyParts);
        // One pass over the text: a part that holds "%2" stays as it is.
        qsMessage = readText(QString::fromLatin1("RK27X_SETUP_LEAVE_TITLE"), nullptr, -2, -2)
                        .arg(qslParts.value(0), qslParts.value(1), qslParts.value(2));
    }
    if (!qsMessage.isEmpty() && m_pCtrl) {
        const QString qsTitle = readText(QString::fromLatin1("RK27X_PARAM_TITLE"), nullptr, -2, -2);
        m_pCtrl->ShowMessage(qsTitle, qsMessage, false, eComNone, eComStatusDone);
    }
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xParamForm::MdWidgetSignalCommon");
}
