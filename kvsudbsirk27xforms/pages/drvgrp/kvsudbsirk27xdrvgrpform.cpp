/*
 * Shows and edits the settings of one drive group on a picture with two tables, a combo box per
 * function and a check box per signal. The constructor creates picture and controller;
 * formInitialized then builds the tables, sets the texts and connects the boxes, in that order, as
 * later steps use widgets made by earlier ones. Values reach the boxes through updateForm and
 * getData; an operator's edit goes back through a slot and setData. m_bUpdating keeps the two
 * directions apart: while it is set, the slots ignore signals the page causes itself.
 */
#include "kvsudbsirk27xdrvgrpform.h"
#include "kvsudbsirk27xdrvgrpkinds.h"

#include "kvsudbsirk27xdrvgrpctrl.h"
#include "../../base/kvsudbsirk27xpagehelper.h"

#include <kvgfwcheckbox.h>
#include <kvgfwcombobox.h>
#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvsvgtable.h>
#include <kvsvgwidget.h>

#include <QFontMetrics>
#include <QLabel>
#include <climits>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#define KVRK27X_TRC_FILE "kvsudbsirk27xdrvgrpform"
#include "../../base/kvsudbsirk27xformsuitrace.h"

constexpr int kTrcClass = KVRK27X_TRC_DRVGRP;

using namespace KvSuDbSIRk27xDrvgrpKinds;

namespace {
using Helper = KvSuDbSIRk27xPageHelper;

// The two tables.
constexpr int kFdiTable = 0;
// The table numbers double as the iTable argument of updateForm, getData and setData, where they
// pair with a row index. Kinds without a table, such as the caption, are passed with 0, 0.
constexpr int kSignalTable = 1;

// The constructor registers the text file under this name and the destructor removes it under the
// same one, so both must use this constant.
const char *const kTextFile = "kvsudbsirk27xforms";
const char *const kTextContext = "KvSuDbSIRk27x";
const char *const kTitleId = "RK27X_DRVGRP_TITLE";
const char *const kHelpDocument = "hmi_safety/ibn_rk27x_si_config_drives.html";
const char *const kPicture = ":/svg/images/rk27xdrvgrp.svg";
const char *const kGreaterEqualImage = ":/png/images/18_gleich_groesser_1.png";
// A box is named by prefix and row number, and fdiRowOf and signalRowOf read the row back from
// that name. DrawTable and these look-ups must therefore use the same prefixes.
const char *const kCboPrefix = "m_pCboSelFdi";
const char *const kChkPrefix = "m_pChkSelSignal";

// Texts of the function rows and of the signal rows, in row order.
const char *const kFunctionTextIds[KvSuDbSIRk27xDrvgrpForm::kFdiRows] = {
    "RK27X_STO",         "RK27X_SS1",         "RK27X_SS2",         "RK27X_SOS",
    "RK27X_SLS",         "RK27X_SLS_LIMIT_1", "RK27X_SLS_LIMIT_2", "RK27X_SDI_POSITIV",
    "RK27X_SDI_NEGATIV", "RK27X_SLP_ANWAHL",  "RK27X_SLP_AUSWAHL",
};
// The position in this list is also the signal index handed to the controller. Reordering the
// texts without the indices would put a name beside another signal's check box.
const char *const kSignalTextIds[KvSuDbSIRk27xDrvgrpForm::kSignalRows] = {
    "RK27X_PWR_REMOVED", "RK27X_SS1_ACTIVE",     "RK27X_SS2_ACTIVE",     "RK27X_SOS_ACTIVE",
    "RK27X_SLS_ACTIVE",  "RK27X_SDI_POS_ACTIVE", "RK27X_SDI_NEG_ACTIVE", "RK27X_SLP_ACTIVE",
};

// Both tables have the rows of the F-DI table, its heading and one per safety function; the
// signal table leaves the rows after its signals empty.
constexpr int kTableRows = KvSuDbSIRk27xDrvgrpForm::kFdiRows + 1;
// How much of a table's width stands left of its marker (tab1, tab2), in percent.
constexpr double kFdiTableLeft = 55;
constexpr double kSignalTableLeft = 77;

/// The row in an object name made of @p pszPrefix and a decimal row number below @p nRows; -1 otherwise.
int rowFromName(const QString &rqsName, const char *pszPrefix, int nRows)
{
    // Strips the prefix and parses the rest: with 11 rows, "m_pCboSelFdi10" gives 10, while
    // "m_pCboSelFdi11" fails the range check and gives -1. A bare prefix gives -1 too, because
    // toInt reports failure on an empty string.
    const QLatin1String prefix(pszPrefix);
    if (!rqsName.startsWith(prefix))
        return -1;
    bool bOk = false;
    const int nRow = rqsName.mid(prefix.size()).toInt(&bOk, 10);
    return bOk && nRow >= 0 && nRow < nRows ? nRow : -1;
}

/// A centred label of the tables.
KvGfwLabel *tableLabel(QWidget *pParent, const char *pszName, const char *pszText)
{
    // The parent widget owns the label through Qt's object tree. Labels created with "#" get their
    // real text in initWidgetsText; those created with " " or "-" keep it.
    auto *pLabel = new KvGfwLabel(pParent, QString::fromLatin1(pszName));
    pLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // a long function or signal text takes a second line in its cell rather than being cut
    pLabel->setWordWrap(true);
    pLabel->setText(QString::fromLatin1(pszText));
    return pLabel;
}
} // namespace

// Prepares picture, controller and caption bar; the tables follow in formInitialized. Until then
// the row arrays hold no boxes made by this class, which is why other methods test the pointers
// before use.
KvSuDbSIRk27xDrvgrpForm::KvSuDbSIRk27xDrvgrpForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags)
    : KvSuDbSIRk27xBaseForm(pParent, rqsName, flags)
{
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xDrvgrpForm::KvSuDbSIRk27xDrvgrpForm() >>>>>");
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1("KvSuDbSIRk27xDrvgrpForm"));
    QMetaObject::connectSlotsByName(this);
    setStatusBarVisible(false);
    setProperty("safetyForm", QVariant(true));

    auto *pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pSvgDrvGrp = new KvSvgWidget(this, QString::fromLatin1(kPicture));
    m_pSvgDrvGrp->setObjectName(QString::fromLatin1("rk27xdrvgrp.svg"));
    pLayout->addWidget(m_pSvgDrvGrp, 0);
    setLayout(pLayout);

    // The controller gets no Qt parent, so deleting the form does not delete it; keepUntilExit
    // takes charge of it instead. Init then tells it which form it serves.
    m_pDrvgrpCtrl = new KvSuDbSIRk27xDrvgrpCtrl();
    KvSuDbSIRk27xBaseCtrl::keepUntilExit(m_pDrvgrpCtrl);
    m_pDrvgrpCtrl->Init(this);

    // Must come before the readText call below, which looks the title up in this resource.
    setTextResource(QString::fromLatin1(kTextFile), QString::fromLatin1(kTextContext));
    // This first title carries no drive group number yet. initWidgetsText later replaces caption
    // element 0 with the result of titleText, which fills the number in.
    Helper::setUpCaptionBar(this, readText(QString::fromLatin1(kTitleId), kTextContext, -2, -2));
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xDrvgrpForm::KvSuDbSIRk27xDrvgrpForm() <<<<<");
}

// Takes the form out of everything that could still call it or refer to its boxes. The child
// widgets are deleted by the QWidget base after this body, so they are still valid here.
KvSuDbSIRk27xDrvgrpForm::~KvSuDbSIRk27xDrvgrpForm()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::~KvSuDbSIRk27xDrvgrpForm() >>>>>");
    // Comes first so that nothing the boxes emit during the teardown reaches a slot of this
    // half-destroyed form.
    disconnectData();
    // the host's tooltip registry must not outlive the form's base while the boxes are deleted
    for (KvGfwComboBox *pCbo : m_pCboSelFdi)
        if (pCbo)
            removeFromToolTips(pCbo);
    // The controller stays alive until the program ends (destroying a controller destroys the
    // shared logic instance), but without its form it no longer listens to the logic.
    if (m_pDrvgrpCtrl)
        m_pDrvgrpCtrl->SetFormIsActive(false);
    removeTextResource(QString::fromLatin1(kTextFile));
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::~KvSuDbSIRk27xDrvgrpForm() <<<<<");
}

KvSuDbSIRk27xBaseCtrl *KvSuDbSIRk27xDrvgrpForm::GetCtrl()
{
    return m_pDrvgrpCtrl;
}

// Turns the widget that sent a signal into its table row, or -1. The name proposes a row and the
// pointer comparison confirms it, so a foreign widget that happens to bear the same name is
// rejected. A result of 0 or more also proves that the box of that row exists.
int KvSuDbSIRk27xDrvgrpForm::fdiRowOf(const QWidget *pWidget) const
{
    if (!pWidget)
        return -1;
    const int nRow = rowFromName(pWidget->objectName(), kCboPrefix, kFdiRows);
    // only the page's own box of that row
    return nRow >= 0 && m_pCboSelFdi[nRow] == pWidget ? nRow : -1;
}

// Same two-step test as fdiRowOf, but on a QObject, because its argument comes from sender(),
// which is null when the slot was not called by a signal.
int KvSuDbSIRk27xDrvgrpForm::signalRowOf(const QObject *pObject) const
{
    if (!pObject)
        return -1;
    const int nRow = rowFromName(pObject->objectName(), kChkPrefix, kSignalRows);
    return nRow >= 0 && m_pChkSelSignal[nRow] == pObject ? nRow : -1;
}

// ---- construction of the page -------------------------------------------------

void KvSuDbSIRk27xDrvgrpForm::formInitialized()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::formInitialized");
    // Building the page changes boxes and may move the focus. The flag stays up for the whole
    // set-up so that none of this is taken for an operator's edit and written to the logic.
    m_bUpdating = true;
    initWidgetsPos();
    initWidgetsText();
    connectData();
    // Runs after the tables and labels exist, so that they take part in the adaptation to the
    // dialog's resolution.
    if (KvGfwHmiDialog *pDialog = dialog())
        resolutionChanged(pDialog->resolution());
    m_bUpdating = false;
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::formInitialized");
}

void KvSuDbSIRk27xDrvgrpForm::initWidgetsPos()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::initWidgetsPos");
    if (!m_pSvgDrvGrp) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::initWidgetsPos no picture");
        return;
    }
    DrawTable(kFdiTable);
    DrawTable(kSignalTable);

    // Heading of the F-DI table, from marker lab1 to marker lab2
    QPointF pos;
    // The label is created whether or not its marker is found, so initWidgetsText can set its text
    // in both cases; a missing marker merely leaves it unplaced.
    m_pLblInterface = tableLabel(m_pSvgDrvGrp, "m_pLblInterface", "#");
    if (m_pSvgDrvGrp->getSvgPosFromId(QString::fromLatin1("lab1"), pos, true)) {
        m_pSvgDrvGrp->addWidgetToPos(m_pLblInterface, pos, 0, 50, 0, 0);
        QPointF end;
        // Without lab2 the label keeps the width it got when it was placed.
        if (m_pSvgDrvGrp->getSvgPosFromId(QString::fromLatin1("lab2"), end, true))
            m_pSvgDrvGrp->setWidthToPos(m_pLblInterface, end.x());
    }

    // Heading of the signal table
    m_pLblState = new KvGfwLabel(m_pSvgDrvGrp, QString::fromLatin1("m_pLblState"));
    // This heading is not made with tableLabel: it is left-aligned, and its line breaks come from
    // fitStateLabel instead of the label's own word wrap.
    m_pLblState->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pLblState->setText(Helper::placeholder());
    if (m_pSvgDrvGrp->getSvgPosFromId(QString::fromLatin1("lab3"), pos, true)) {
        m_pSvgDrvGrp->addWidgetToPos(m_pLblState, pos, -5, 120, 0, 0);
        // the heading stands above the arrow of marker lab3 and ends with it at the picture's
        // edge: a text longer than the arrow is wrapped onto more lines
        QPointF end;
        if (m_pSvgDrvGrp->getSvgPosFromId(QString::fromLatin1("lab3"), end, false)) {
            // Kept in picture coordinates, not in pixels, so that fitStateLabel can convert it
            // anew whenever the picture changes its size.
            m_dStateRight = end.x();
            fitStateLabel();
        }
    }

    // Locked until the first redraw tells the mode
    formObjectsState(true);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::initWidgetsPos");
}

// Builds one of the two tables, fills its cells and places it between markers of the picture. The
// created boxes and labels are stored by row in the member arrays, through which the other methods
// reach them. An unknown table number leaves the page unchanged.
void KvSuDbSIRk27xDrvgrpForm::DrawTable(int nTable)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::DrawTable nTable=%d", nTable);
    if (!m_pSvgDrvGrp || (nTable != kFdiTable && nTable != kSignalTable)) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::DrawTable nothing to draw");
        return;
    }
    // Row 0 is the heading, so function or signal n stands in table row n + 1. With 11 functions
    // the table has 12 rows, the last being function 10.
    KvSvgTable *pTable = m_pSvgDrvGrp->getSvgTable(kTableRows, 3);
    if (!pTable) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::DrawTable no table");
        return;
    }
    // Returns both coordinates of a marker; the differences between two markers give a table's
    // width and height below.
    auto x = [this](const char *pszId) {
        QPointF p;
        m_pSvgDrvGrp->getSvgPosFromId(QString::fromLatin1(pszId), p, true);
        return p;
    };
    if (nTable == kFdiTable) {
        m_pTabFdi = pTable;
        // The three column lengths add up to 100, as do those of the signal table: 50 + 10 + 40
        // here, 70 + 15 + 15 there. Changing one means adjusting another.
        pTable->setColLength(0, 50);
        pTable->setColLength(1, 10);
        pTable->setColLength(2, 40);
        m_pLblFdiHeading = tableLabel(pTable, "m_pLabel", "#");
        pTable->setItem(0, 0, m_pLblFdiHeading);
        pTable->setItem(0, 1, tableLabel(pTable, "pSLab", " "));
        m_pLblFktHeading = tableLabel(pTable, "m_pLabel", "#");
        pTable->setItem(0, 2, m_pLblFktHeading);
        for (int f = 0; f < kFdiRows; ++f) {
            // The row number in the name is what fdiRowOf parses later, so the name must be set
            // for the slots to find their row.
            auto *pCbo = new KvGfwComboBox(pTable, QString::fromLatin1(kCboPrefix) + QString::number(f));
            pCbo->setListAlignment(Qt::AlignLeft);
            pCbo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            // Registered with empty contents: the text is supplied later by comboToolTip or
            // getToolTipInfo. The destructor takes the box out again.
            addToToolTips(pCbo, QString(), QString(), QPixmap());
            // Gives the box an entry to show until the first redraw replaces the list. The
            // resulting index change reaches no slot, as the signals are connected only after the
            // tables are built.
            pCbo->addItem(Helper::placeholder());
            m_pCboSelFdi[f] = pCbo;
            pTable->setItem(f + 1, 0, pCbo);
            pTable->setItem(f + 1, 1, tableLabel(pTable, "pSLab", "-"));
            m_pLblFkt[f] = tableLabel(pTable, "m_pLblFkt", "#");
            pTable->setItem(f + 1, 2, m_pLblFkt[f]);
        }
        const QPointF p1 = x("p1"), p2 = x("p2"), p3 = x("p3");
        // Width runs from p1 to p3 and height from p1 to p2. With p1 at (10, 20), p2 at y 320 and
        // p3 at x 410 the table would measure 400 by 300 in picture units.
        m_pSvgDrvGrp->addWidgetToPos(pTable, x("tab1"), kFdiTableLeft, 0, p3.x() - p1.x(), p2.y() - p1.y());
    } else {
        m_pTabSignal = pTable;
        pTable->setColLength(0, 70);
        pTable->setColLength(1, 15);
        pTable->setColLength(2, 15);
        m_pLblSigAuswahl = tableLabel(pTable, "m_pLblSigAuswahl", "#");
        pTable->setItem(0, 0, m_pLblSigAuswahl);
        pTable->setItem(0, 1, tableLabel(pTable, "pSLab", " "));
        for (int s = 0; s < kSignalRows; ++s) {
            m_pLblSignal[s] = tableLabel(pTable, "m_pLblSignal", "#");
            pTable->setItem(s + 1, 0, m_pLblSignal[s]);
            // The name carries the row for signalRowOf, in the same way as the combo boxes do for
            // fdiRowOf.
            auto *pChk = new KvGfwCheckBox(pTable, QString::fromLatin1(kChkPrefix) + QString::number(s));
            pChk->setIconAlignment(Qt::AlignHCenter);
            m_pChkSelSignal[s] = pChk;
            pTable->setItem(s + 1, 1, pChk);
        }
        // With eight signals these are rows 9 to 11. They keep the row count equal to that of the
        // other table, so that the rows of both can line up; column 2 is left out because the
        // symbol below spans it.
        for (int nRow = kSignalRows + 1; nRow < kTableRows; ++nRow) {
            pTable->setItem(nRow, 0, tableLabel(pTable, "pSLab", " "));
            pTable->setItem(nRow, 1, tableLabel(pTable, "pSLab", " "));
        }
        auto *pSymbol = new QLabel(pTable);
        pSymbol->setPixmap(QPixmap(QString::fromLatin1(kGreaterEqualImage)));
        pSymbol->setFixedSize(18, 18);
        pSymbol->setAlignment(Qt::AlignCenter);
        pSymbol->setScaledContents(false);
        // The symbol is one cell across the full height of the table, heading included, which is
        // why no other item is put into column 2.
        pTable->setItem(0, 2, pSymbol, kTableRows, 1);
        const QPointF p2 = x("p2"), p4 = x("p4"), lab3 = x("lab3");
        // Height is measured down to p2, the marker that also ends the other table, so both tables
        // finish at the same level; the width reaches from p4 to lab3.
        m_pSvgDrvGrp->addWidgetToPos(pTable, x("tab2"), kSignalTableLeft, 0, lab3.x() - p4.x(), p2.y() - p4.y());
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::DrawTable");
}

// Composes the page title from a cached text and the current drive group. If the controller
// refuses the number, the placeholder delivered by getData appears in its place.
QString KvSuDbSIRk27xDrvgrpForm::titleText()
{
    QString qsNumber;
    getData(kDrvGrpNumber, qsNumber, 0, 0);
    // the title's text changes only with the language (initWidgetsText), not with every redraw
    if (m_qsTitleText.isNull())
        m_qsTitleText = readText(QString::fromLatin1(kTitleId), nullptr, -2, -2);
    // arg works on a copy, so the cached text keeps its place marker for the next drive group.
    // Field width 0 means that the number is not padded.
    return m_qsTitleText.arg(qsNumber, 0, QLatin1Char(' '));
}

// Reads the texts in the current language, both at set-up and after a language change. The null
// tests let it run even when the picture or a table could not be built.
void KvSuDbSIRk27xDrvgrpForm::initWidgetsText()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::initWidgetsText");
    // A text that cannot be found becomes a blank, which also overwrites the "#" the label was
    // created with.
    auto text = [this](const char *pszId) {
        const QString qsText = readText(QString::fromLatin1(pszId), nullptr, -2, -2);
        return qsText.isEmpty() ? QString::fromLatin1(" ") : qsText;
    };
    // The caption bar: the module header after the page title, read anew in this language.
    m_qsTitleText = QString();
    QString qsHeader;
    getData(kCaption, qsHeader, 0, 0);
    setCaptionBarElementText(1, qsHeader);
    // The cached title was cleared above, so titleText reads it afresh here; without that step the
    // title would stay in the previous language.
    setCaptionBarElementText(0, titleText());
    // The F-DI table: its headings and one name per safety function.
    if (m_pLblFdiHeading)
        m_pLblFdiHeading->setText(text("RK27X_FDI_SELECTION"));
    if (m_pLblFktHeading)
        m_pLblFktHeading->setText(text("RK27X_DRIVE_FUNCTION"));
    for (int f = 0; f < kFdiRows; ++f)
        if (m_pLblFkt[f])
            m_pLblFkt[f]->setText(text(kFunctionTextIds[f]));
    // The signal table: its heading and one name per state signal.
    if (m_pLblSigAuswahl)
        m_pLblSigAuswahl->setText(text("RK27X_SIG_SELECTION"));
    for (int s = 0; s < kSignalRows; ++s)
        if (m_pLblSignal[s])
            m_pLblSignal[s]->setText(text(kSignalTextIds[s]));
    // The headings above the two tables; the signal table's is refitted to its new text.
    m_qsStateText = text("RK27X_STATE_TABLE");
    // m_qsStateText keeps its soft hyphens (U+00AD), because fitStateLabel needs them as break
    // points. The label gets a copy without them, which stands whenever the fitting returns early.
    if (m_pLblState)
        m_pLblState->setText(QString(m_qsStateText).remove(QChar(0x00AD)));
    fitStateLabel();
    if (m_pLblInterface)
        m_pLblInterface->setText(text("RK27X_INTERFACE_TABLE"));
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::initWidgetsText");
}

// Connects or disconnects the same signal and slot pairs, so the two directions cannot drift
// apart. A new signal needs an entry here and nowhere else. The results are only traced: one
// failed connection does not stop the others.
void KvSuDbSIRk27xDrvgrpForm::wireData(bool bConnect)
{
    const char *const pszWord = bConnect ? "connect" : "disconnect";
    using Form = KvSuDbSIRk27xDrvgrpForm;
    for (int f = 0; f < kFdiRows; ++f) {
        KvGfwComboBox *pCbo = m_pCboSelFdi[f];
        // The overload that also passes the widget is chosen because one slot serves the boxes of
        // all rows and finds the row from that pointer.
        bool bRet = Helper::wire(bConnect, pCbo, qOverload<int, const QWidget *>(&KvGfwComboBox::currentIndexChanged),
                                 this, &Form::slotCboIdxChanged);
        KVRK27X_TRC(INIT, "%s m_pCboSelFdi%d slotCboIdxChanged bRet=%s", pszWord, f, KVRK27X_BOOL(bRet));
        bRet = Helper::wire(bConnect, pCbo, &KvGfwComboBox::gotFocus, this, &Form::slotGotFocus);
        KVRK27X_TRC(INIT, "%s m_pCboSelFdi%d slotGotFocus bRet=%s", pszWord, f, KVRK27X_BOOL(bRet));
        bRet = Helper::wire(bConnect, pCbo, qOverload<int, const QWidget *>(&KvGfwComboBox::highlighted), this,
                            &Form::slotCboIdxHighlighted);
        KVRK27X_TRC(INIT, "%s m_pCboSelFdi%d slotCboIdxHighlighted bRet=%s", pszWord, f, KVRK27X_BOOL(bRet));
    }
    for (int s = 0; s < kSignalRows; ++s) {
        // stateChanged passes just the state, so slotChkStateChanged has to find its box through
        // sender().
        const bool bRet =
            Helper::wire(bConnect, m_pChkSelSignal[s], &QCheckBox::stateChanged, this, &Form::slotChkStateChanged);
        KVRK27X_TRC(INIT, "%s m_pChkSelSignal%d slotChkStateChanged bRet=%s", pszWord, s, KVRK27X_BOOL(bRet));
    }
}

// Expects the boxes to exist, as the wiring uses the pointers stored by DrawTable.
void KvSuDbSIRk27xDrvgrpForm::connectData()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::connectData");
    wireData(true);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::connectData");
}

void KvSuDbSIRk27xDrvgrpForm::disconnectData()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::disconnectData");
    wireData(false);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::disconnectData");
}

// Breaks the signal table's heading by hand so that no line is longer than the arrow below it. It
// starts from m_qsStateText and not from the label's present text, so repeated calls at different
// sizes do not pile up line breaks or hyphens. Without a known right end it leaves the label
// alone.
void KvSuDbSIRk27xDrvgrpForm::fitStateLabel()
{
    if (!m_pSvgDrvGrp || !m_pLblState || m_dStateRight <= 0)
        return;
    // the label's size hint follows its widest allowed line: the arrow's length in pixels
    // from the label's left edge (5 percent of its width right of the marker)
    QPointF start;
    if (!m_pSvgDrvGrp->getSvgPosFromId(QString::fromLatin1("lab3"), start, true))
        return;
    // Both ends are mapped to widget pixels before subtracting, because the font is measured in
    // pixels too.
    const double dLength = m_pSvgDrvGrp->mapFromSvg(QPointF(m_dStateRight, 0)).x()
                           - m_pSvgDrvGrp->mapFromSvg(QPointF(start.x(), 0)).x();
    if (!isVisible() || dLength < 1) {
        // not laid out yet: showing the form fits the text
        m_pLblState->setText(QString(m_qsStateText).remove(QChar(0x00AD)));
        return;
    }
    // The gap of 5 percent and the label's own width must fit into the length together, hence the
    // division by 1.05. A length of 220 pixels gives 209.5, cut to 209; the gap of about 10 then
    // still fits. qMax keeps the width at 1 when the division falls below one pixel.
    const int nWidth = qMax(1, int(dLength / 1.05));
    // Words fill the lines from left to right. A word longer than a line breaks at its soft
    // hyphens, with "-" at the end of the line; only a piece still too long is elided.
    const QFontMetrics fm(m_pLblState->font());
    const QChar cSoftHyphen(0x00AD);
    auto fits = [&fm, nWidth](const QString &rqs) { return fm.horizontalAdvance(rqs) <= nWidth; };
    QStringList qslLines;
    for (const QString &rqsWord : m_qsStateText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList qslParts = rqsWord.split(cSoftHyphen, Qt::SkipEmptyParts);
        QStringList qslPieces;
        // A word without usable break points, or one that fits whole, stays in one piece and loses
        // its soft hyphens, since no break is made there.
        if (qslParts.size() < 2 || fits(qslParts.join(QString()))) {
            qslPieces << qslParts.join(QString());
        } else {
            QString qsPiece = qslParts.first();
            for (int i = 1; i < qslParts.size(); ++i) {
                // The hyphen is counted in the test, so adding it when the piece is closed cannot
                // make the line too long. With a width of 150, parts of 80, 60 and 50 and a hyphen
                // of 5, the first two join (145), the third does not (195): the result is the
                // first two with "-", then the third.
                if (fits(qsPiece + qslParts[i] + QLatin1Char('-'))) {
                    qsPiece += qslParts[i];
                } else {
                    qslPieces << qsPiece + QLatin1Char('-');
                    qsPiece = qslParts[i];
                }
            }
            // The last piece gets no hyphen, because the word ends with it.
            qslPieces << qsPiece;
        }
        for (int i = 0; i < qslPieces.size(); ++i) {
            // Takes care of a single part that is wider than the line by itself; pieces that fit
            // come back unchanged.
            const QString qsPiece = fm.elidedText(qslPieces[i], Qt::ElideRight, nWidth);
            // Only the first piece of a word may join the line before it. The later pieces follow
            // a hyphen and must start a new line, whereas the next word may still join the last
            // piece.
            if (i == 0 && !qslLines.isEmpty() && fits(qslLines.last() + QLatin1Char(' ') + qsPiece))
                qslLines.last() += QLatin1Char(' ') + qsPiece;
            else
                qslLines << qsPiece;
        }
    }
    // No lines result from a text without words, such as the blank used for a missing text; the
    // label then shows that text as it is.
    m_pLblState->setText(qslLines.isEmpty() ? QString(m_qsStateText).remove(cSoftHyphen)
                                            : qslLines.join(QLatin1Char('\n')));
}

// The line breaks determine the label's size, so the heading is fitted before setWidgetPosToSvg
// arranges the widgets on the picture.
void KvSuDbSIRk27xDrvgrpForm::resizeEvent(QResizeEvent *pEvent)
{
    KvSuDbSIRk27xBaseForm::resizeEvent(pEvent);
    // the picture has taken its new size already; the heading's width follows it
    fitStateLabel();
    if (m_pSvgDrvGrp)
        m_pSvgDrvGrp->setWidgetPosToSvg(size());
}

// Called by formInitialized with the dialog's resolution as well, so it has to work before the
// form is first shown; fitStateLabel then puts in the unbroken text.
void KvSuDbSIRk27xDrvgrpForm::resolutionChanged(const QSize &size)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::resolutionChanged");
    fitStateLabel();
    if (m_pSvgDrvGrp)
        m_pSvgDrvGrp->resolutionChanged(size);
    KvSuDbSIRk27xBaseForm::resolutionChanged(size);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::resolutionChanged");
}

// Activates the controller as long as the page is on screen; hideEvent is the counterpart. Qt
// already counts the widget as visible here, so this is where fitStateLabel gets past its
// visibility test for the first time.
void KvSuDbSIRk27xDrvgrpForm::showEvent(QShowEvent *pEvent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::showEvent");
    if (m_pDrvgrpCtrl)
        m_pDrvgrpCtrl->SetFormIsActive(true);
    KvSuDbSIRk27xBaseForm::showEvent(pEvent);
    fitStateLabel();
    if (m_pSvgDrvGrp)
        m_pSvgDrvGrp->setWidgetPosToSvg(size());
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::showEvent");
}

// The controller is made inactive before the base class handles the event. The data connections of
// the boxes remain; only the destructor cuts them.
void KvSuDbSIRk27xDrvgrpForm::hideEvent(QHideEvent *pEvent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::hideEvent");
    if (m_pDrvgrpCtrl)
        m_pDrvgrpCtrl->SetFormIsActive(false);
    KvSuDbSIRk27xBaseForm::hideEvent(pEvent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::hideEvent");
}

// Puts the focus on the first F-DI box when the page opens, and leaves the choice to the base
// class if that box was not built.
QWidget *KvSuDbSIRk27xDrvgrpForm::getFocusWidgetOnFormActivate(QWidget *pParent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::getFocusWidgetOnFormActivate");
    QWidget *pFocus =
        m_pCboSelFdi[0] ? m_pCboSelFdi[0] : KvSuDbSIRk27xBaseForm::getFocusWidgetOnFormActivate(pParent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::getFocusWidgetOnFormActivate");
    return pFocus;
}

QWidget *KvSuDbSIRk27xDrvgrpForm::getFocusWidgetOnFormActivate()
{
    return getFocusWidgetOnFormActivate(nullptr);
}

// ---- data -----------------------------------------------------------------------

void KvSuDbSIRk27xDrvgrpForm::updateForm(int eValTyp, int iTable, int index)
{
    // Redraws what belongs to one kind of value. A kind without a case of its own falls to the
    // default and redraws the whole page, so an unfamiliar number costs time but leaves nothing
    // stale.
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::updateForm eValTyp=%d iTable=%d index=%d", eValTyp, iTable, index);
    // nested redraws (a write announced at once) must not end the outer guard early
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    QString qsText;
    switch (eValTyp) {
    case kInputLock:
        formObjectsState(decideLock());
        break;
    case kCaption:
        getData(kCaption, qsText, 0, 0);
        setCaptionBarElementText(1, qsText);
        break;
    case kFdiChoice:
        // only rows of the F-DI table: any other index would address a box that is not there
        if (iTable == kFdiTable && index >= 0 && index < kFdiRows)
            setCboText(kFdiChoice, m_pCboSelFdi[index], iTable, index);
        break;
    case kSelSignal:
        if (iTable == kSignalTable && index >= 0 && index < kSignalRows && m_pChkSelSignal[index]) {
            getData(kSelSignal, qsText, iTable, index);
            // Anything but "1" clears the box, including the placeholder that getData delivers
            // when the read is refused. setChecked may emit stateChanged, which the guard above
            // keeps from being written back.
            m_pChkSelSignal[index]->setChecked(qsText == QLatin1String("1"));
        }
        break;
    // Neither kind has anything to redraw; listing them keeps them from triggering the full redraw
    // of the default case.
    case kNoKind56:
    case kChkToolTip:
        break;
    case kDrvGrpNumber:
        setCaptionBarElementText(0, titleText());
        break;
    default:
        initWidgetsValue();
        break;
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::updateForm");
}

// Reads each shown value anew from the controller. It does not raise m_bUpdating itself and relies
// on updateForm holding it; called without that guard, filling the boxes would send the values
// just read back as edits.
void KvSuDbSIRk27xDrvgrpForm::initWidgetsValue()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::initWidgetsValue");
    setCaptionBarElementText(0, titleText());
    QString qsText;
    getData(kCaption, qsText, 0, 0);
    setCaptionBarElementText(1, qsText);
    // Unlocking may move the focus to the first box. The tooltip slot for that is muted by the
    // same guard.
    formObjectsState(decideLock());
    for (int f = 0; f < kFdiRows; ++f)
        setCboText(kFdiChoice, m_pCboSelFdi[f], kFdiTable, f);
    for (int s = 0; s < kSignalRows; ++s) {
        if (!m_pChkSelSignal[s])
            continue;
        getData(kSelSignal, qsText, kSignalTable, s);
        m_pChkSelSignal[s]->setChecked(qsText == QLatin1String("1"));
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::initWidgetsValue");
}

// Delivers a single value as text. A refused read gives the placeholder, so the page shows that a
// value is missing and not a plausible wrong one. Without a controller rqsValue keeps what the
// caller had in it.
void KvSuDbSIRk27xDrvgrpForm::getData(int eValTyp, QString &rqsValue, int iTable, int index)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::getData eValTyp=%d iTable=%d index=%d", eValTyp, iTable, index);
    if (!m_pDrvgrpCtrl) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::getData no controller");
        return;
    }
    KvSuDbSIRk27xDrvgrpCtrl &ctrl = *m_pDrvgrpCtrl;
    switch (eValTyp) {
    case kInputLock:
        rqsValue = lockValue();
        break;
    case kCaption: {
        QString qsHeader;
        rqsValue = ctrl.GetFormHeaderText(qsHeader) ? qsHeader : Helper::placeholder();
        break;
    }
    case kSelSignal: {
        bool bSelected = false;
        // The row is passed on unchecked, because the controller refuses a signal index outside 0
        // to 7.
        if (ctrl.GetSelSignal(bSelected, static_cast<short>(index)))
            rqsValue = bSelected ? QString::fromLatin1("1") : QString::fromLatin1("0");
        else
            rqsValue = Helper::placeholder();
        break;
    }
    case kChkToolTip:
        rqsValue.clear();
        break;
    case kDrvGrpNumber: {
        short nDrvGrp = 0;
        // The index is shown as delivered, with nothing added: index 2 becomes "2".
        rqsValue = ctrl.GetCurrDrvGrpIdx(nDrvGrp) ? QString::number(nDrvGrp) : Helper::placeholder();
        break;
    }
    default:
        rqsValue = Helper::placeholder();
        break;
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::getData rqsValue=%s", KVRK27X_CZ(rqsValue));
}

// Delivers a choice list with its selected entry. The outputs are set together at the end, so the
// caller gets either a complete pair or a single placeholder entry with index 0, and not an empty
// list.
void KvSuDbSIRk27xDrvgrpForm::getData(int eValTyp, QStringList &rqslList, short &rnIndex, int iTable, int index)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::getData eValTyp=%d iTable=%d index=%d", eValTyp, iTable, index);
    QStringList qslList;
    short nIndex = 0;
    long lRet = 0;
    // Other kinds leave lRet at 0 and so end in the placeholder branch.
    if (m_pDrvgrpCtrl && eValTyp == kFdiChoice)
        lRet = m_pDrvgrpCtrl->GetDrvgrpFdiList(qslList, nIndex, static_cast<short>(index));
    // a list without its index is no choice: entry 0 ("no F-DI") would look like a value read
    if (lRet && !qslList.isEmpty()) {
        rqslList = qslList;
        rnIndex = nIndex;
    } else {
        // Reached also when the texts arrived but the index was refused: three delivered texts are
        // then dropped in favour of the one placeholder.
        rqslList = QStringList(Helper::placeholder());
        rnIndex = 0;
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::getData count=%d rnIndex=%d", int(rqslList.count()), int(rnIndex));
}

// Replaces list and selection of a box together. Like initWidgetsValue it needs m_bUpdating to be
// set by the caller, since changing the selection may emit the signal that writes it.
void KvSuDbSIRk27xDrvgrpForm::setCboText(int eValTyp, KvGfwComboBox *pCbo, int iTable, int index)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::setCboText eValTyp=%d iTable=%d index=%d", eValTyp, iTable, index);
    if (!pCbo) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::setCboText no combo box");
        return;
    }
    QStringList qslList;
    short nIndex = 0;
    getData(eValTyp, qslList, nIndex, iTable, index);
    Helper::fillCombo(pCbo, qslList, nIndex);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::setCboText");
}

// Writes one value given as text. rqsValue is also an output: it stays as it was when the logic
// accepted, and becomes the placeholder when the logic refused, the text was no number or the kind
// cannot be written.
void KvSuDbSIRk27xDrvgrpForm::setData(int eValTyp, QString &rqsValue, int iTable, int index)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::setData eValTyp=%d iTable=%d index=%d", eValTyp, iTable, index);
    long lRet = 0;
    if (m_pDrvgrpCtrl) {
        KvSuDbSIRk27xDrvgrpCtrl &ctrl = *m_pDrvgrpCtrl;
        switch (eValTyp) {
        case kFdiChoice: {
            // only a decimal index is an entry of the choice
            bool bOk = false;
            const int nListIdx = rqsValue.toInt(&bOk, 10);
            // Checked before the cast, which would otherwise turn an index such as 40000 into
            // -25536. Whether an index within this range is a real entry is for the controller to
            // decide.
            if (bOk && nListIdx >= SHRT_MIN && nListIdx <= SHRT_MAX)
                lRet = ctrl.SetDrvgrpFdiListIdx(static_cast<short>(nListIdx), static_cast<short>(index));
            break;
        }
        case kSelSignal:
            // The text comes from a check box state, where Qt uses 2 for checked. Comparing with
            // "0" therefore takes "2" as selected; a comparison with "1" would miss it.
            lRet = ctrl.SetSelSignal(rqsValue != QLatin1String("0"), static_cast<short>(index));
            break;
        case kLanguage:
            lRet = ctrl.SetCurrLanguage(rqsValue);
            break;
        default:
            break;
        }
    }
    if (!lRet)
        rqsValue = Helper::placeholder();
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::setData lRet=0x%08lx", lRet);
}

// Locks or unlocks the inputs of both tables. Combo boxes are set to accept no input, whereas
// check boxes are disabled.
void KvSuDbSIRk27xDrvgrpForm::formObjectsState(bool bLock)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::formObjectsState bLock=%d", int(bLock));
    for (KvGfwComboBox *pCbo : m_pCboSelFdi)
        if (pCbo)
            pCbo->setNoInput(bLock);
    for (KvGfwCheckBox *pChk : m_pChkSelSignal)
        if (pChk)
            pChk->setDisabled(bLock);
    // Moves the focus just at the change from locked to unlocked. A redraw of an already unlocked
    // page thus leaves the focus where the operator put it. The test needs the old state, so
    // m_bInputLocked is updated afterwards.
    if (m_bInputLocked && !bLock && m_pCboSelFdi[0])
        m_pCboSelFdi[0]->setFocus(Qt::OtherFocusReason);
    m_bInputLocked = bLock;
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::formObjectsState");
}

// ---- the operator's edits ----------------------------------------------------------

void KvSuDbSIRk27xDrvgrpForm::slotCboIdxChanged(int index, const QWidget *pWidget)
{
    // Without this return, filling a box during a redraw would write the value just read back to
    // the logic, whose update could cause the next redraw.
    if (m_bUpdating)
        return;
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::slotCboIdxChanged index=%d", index);
    const int nRow = fdiRowOf(pWidget);
    if (nRow >= 0) {
        QString qsValue = QString::number(index);
        setData(kFdiChoice, qsValue, kFdiTable, nRow);
        // the write may have redrawn the page already (the logic announces the change at once)
        KvGfwComboBox *pCbo = m_pCboSelFdi[nRow];
        // The text is taken from the box and not from index, because a redraw during the write may
        // have changed the selection or the list.
        Helper::comboToolTip(this, pCbo, pCbo->currentText());
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::slotCboIdxChanged");
}

void KvSuDbSIRk27xDrvgrpForm::slotChkStateChanged(int state)
{
    if (m_bUpdating)
        return;
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::slotChkStateChanged state=%d", state);
    // sender() is valid only while the slot runs on a signal; a direct call gives null, hence row
    // -1 and no write.
    const int nRow = signalRowOf(sender());
    if (nRow >= 0) {
        // Passes Qt's state number, 0 for unchecked and 2 for checked, which setData reduces to a
        // yes or no.
        QString qsValue = QString::number(state);
        setData(kSelSignal, qsValue, kSignalTable, nRow);
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::slotChkStateChanged");
}

void KvSuDbSIRk27xDrvgrpForm::slotCboIdxHighlighted(int index, const QWidget *pWidget)
{
    // Moving through the open list updates the tooltip to the entry under the cursor. Nothing is
    // written until an entry is chosen and slotCboIdxChanged runs.
    if (m_bUpdating)
        return;
    const int nRow = fdiRowOf(pWidget);
    if (nRow < 0)
        return;
    KvGfwComboBox *pCbo = m_pCboSelFdi[nRow];
    const QString qsText = pCbo->itemText(index);
    KVRK27X_TRC(INIT, "<--> KvSuDbSIRk27xDrvgrpForm::slotCboIdxHighlighted %d %s", index, KVRK27X_CZ(qsText));
    Helper::comboToolTip(this, pCbo, qsText);
}

void KvSuDbSIRk27xDrvgrpForm::slotGotFocus(QWidget *pWidget)
{
    // Shows the tooltip for the chosen entry when the operator reaches the box; focus changes
    // caused by a redraw are skipped.
    if (m_bUpdating)
        return;
    const int nRow = fdiRowOf(pWidget);
    if (nRow < 0)
        return;
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::slotGotFocus row=%d", nRow);
    KvGfwComboBox *pCbo = m_pCboSelFdi[nRow];
    Helper::comboToolTip(this, pCbo, pCbo->currentText());
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::slotGotFocus");
}

// ---- tooltips, softkeys, help, language ----------------------------------------------

void KvSuDbSIRk27xDrvgrpForm::getToolTipInfo(QWidget *pWidget, QRect &rRect, QString &rqsText, QPixmap *&rpPixmap,
                                             int nReason, bool &rbFlag, const QPoint &rPoint)
{
    // Supplies the full text just for an F-DI box too narrow to show it. Other widgets, and boxes
    // whose text fits, go to the base class.
    const int nRow = fdiRowOf(pWidget);
    if (nRow >= 0 && Helper::isTooNarrow(m_pCboSelFdi[nRow], m_pCboSelFdi[nRow]->currentText())) {
        rqsText = m_pCboSelFdi[nRow]->currentText();
        return;
    }
    KvSuDbSIRk27xBaseForm::getToolTipInfo(pWidget, rRect, rqsText, rpPixmap, nReason, rbFlag, rPoint);
}

void KvSuDbSIRk27xDrvgrpForm::onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xDrvgrpForm::onFunction rszFunction=%s", KVRK27X_CZ(rszFunction));
    // Both steps count as handled even if there is no controller or the logic refuses, so the
    // softkey is not passed on. The page itself is not redrawn here.
    if (rszFunction == QLatin1String("DrvGrpNext")) {
        if (m_pDrvgrpCtrl)
            m_pDrvgrpCtrl->SetNextDrvGrp();
        rbHandled = true;
    } else if (rszFunction == QLatin1String("DrvGrpPrev")) {
        if (m_pDrvgrpCtrl)
            m_pDrvgrpCtrl->SetPrevDrvGrp();
        rbHandled = true;
    } else if (!rbHandled) {
        // Other functions reach the base class only while nobody has handled them yet.
        KvSuDbSIRk27xBaseForm::onFunction(rszFunction, rszArgs, rbHandled);
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xDrvgrpForm::onFunction rbHandled=%d", int(rbHandled));
}

void KvSuDbSIRk27xDrvgrpForm::onHelp(QString &rszDocument, QString &rszAnchor, bool &rbHandled)
{
    // The page has one help document and sets no anchor, so the caller's anchor stays as it is.
    Q_UNUSED(rszAnchor)
    rbHandled = true;
    rszDocument = QString::fromLatin1(kHelpDocument);
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xDrvgrpForm::onHelp rszDocument=%s", KVRK27X_CZ(rszDocument));
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xDrvgrpForm::onHelp");
}

void KvSuDbSIRk27xDrvgrpForm::onLanguageChanged(const QString &rszLanguage)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xDrvgrpForm::onLanguageChanged rszLanguage=%s", KVRK27X_CZ(rszLanguage));
    initWidgetsText();
    // setData takes a modifiable string and overwrites it with the placeholder on refusal. The
    // copy keeps that away from rszLanguage, which the base class still needs below.
    QString qsLanguage = rszLanguage;
    setData(kLanguage, qsLanguage, 0, 0);
    KvSuDbSIRk27xBaseForm::onLanguageChanged(rszLanguage);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xDrvgrpForm::onLanguageChanged");
}
