/*
 * Builds a page with the pictures of four output terminals above a latency row, fills it with
 * values read through its controller and hands the operator's edits back to that controller. The
 * constructor makes only the frame, the panel and the empty pictures; formInitialized then draws
 * the widgets onto the pictures, sets their texts and wires their signals, in that order. From
 * then on updateForm receives a value kind, reads it with getData and redraws one widget or the
 * whole page, while edits run the other way, from a slot through setData to the controller.
 * m_bUpdating is set during every redraw so that the slots do not take a programmatic change for
 * an edit. A combo box or check box is traced back to its row and terminal by its object name, so
 * names and lookup must change together.
 */
#include "kvsudbsirk27xoutputsform.h"
#include "kvsudbsirk27xoutputskinds.h"

#include "kvsudbsirk27xoutputsctrl.h"
#include "../../base/kvsudbsirk27xpagehelper.h"

#include <kvgfwcheckbox.h>
#include <kvgfwcombobox.h>
#include <kvgfwdialogform.h>
#include <kvgfwgroupbox.h>
#include <kvgfwguicomponent.h>
#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvgfwlineedit.h>
#include <kvgfwscreen.h>
#include <kvgfwscrollarea.h>
#include <kvgfwwidgetsupport.h>
#include <kvsvgterminal.h>
#include <kvsvgterminalhaeder.h>
#include <kvsvgwidget.h>

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMap>
#include <QFontMetrics>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <iterator>

#define KVRK27X_TRC_FILE "kvsudbsirk27xoutputsform"
#include "../../base/kvsudbsirk27xformsuitrace.h"

constexpr int kTrcClass = KVRK27X_TRC_OUTPUTS;

using namespace KvSuDbSIRk27xOutputsKinds;

namespace {
using Helper = KvSuDbSIRk27xPageHelper;

// The constructor registers this text resource under the same name that the destructor removes, so
// both have to keep using the constant.
const char kTextFile[] = "kvsudbsirk27xforms";
const char kTextContext[] = "KvSuDbSIRk27x";
const char kHelpDocument[] = "hmi_safety/ibn_rk27x_si_config_save_exits.html";
const char kPicture[] = ":/svg/images/rk27xoutputs.svg";

// The position in this array is the terminal index used throughout the page, and it also forms the
// channel texts: index 2 is X533 and shows "F-DO 2", "DI 22", "DO 2+" and "DO 2-". Reordering the
// names would therefore pair a terminal with another one's values.
const char *const kTerminalNames[KvSuDbSIRk27xOutputsForm::kTerminalCount] = {"X523", "X525", "X533", "X535"};
const char *const kGroupBoxNames[KvSuDbSIRk27xOutputsForm::kTerminalCount] = {"groupBox", "groupBox_2",
                                                                               "groupBox_3", "groupBox_4"};
// These names serve as prefixes of the object names, and comboKindOfName searches for them to find
// the row again. slotGotFocus compares against complete names such as "m_pCboDrvGrp1_0" written
// out there, so a renamed entry has to be changed in that slot as well.
const char *const kDrvGrpNames[KvSuDbSIRk27xOutputsForm::kRowCount] = {
    "m_pCboDrvGrp1", "m_pCboDrvGrp2", "m_pCboDrvGrp3", "m_pCboDrvGrp4", "m_pCboDrvGrp5", "m_pCboDrvGrp6"};
const char *const kFktNames[KvSuDbSIRk27xOutputsForm::kRowCount] = {"m_pCboFkt1", "m_pCboFkt2", "m_pCboFkt3",
                                                                     "m_pCboFkt4", "m_pCboFkt5", "m_pCboFkt6"};
const char kTestModeName[] = "m_pCboTestmode";
const char kCheckBoxName[] = "m_pCheckBox";
// Markers of the drive-group column (circles) and of the function column (lines, end point).
const char *const kDrvGrpMarkers[KvSuDbSIRk27xOutputsForm::kRowCount] = {"cb00", "cb10", "cb20",
                                                                          "cb30", "cb40", "cb50"};
// These markers are read at their end point (bStart false), unlike the circles above, which are
// read at their start.
const char *const kFktMarkers[KvSuDbSIRk27xOutputsForm::kRowCount] = {"cb01", "cb11", "cb21",
                                                                       "cb31", "cb41", "cb51"};

// Placing on a terminal picture (KvSvgWidget::addWidgetToPos) besides the page helper's: how
// far a widget stands left of and above its marker in percent of its own width and height, its
// width in picture units.
constexpr double kCaptionAbove = 200;   // a column caption: its bottom one own height above the marker
constexpr double kCheckBoxLeft = 68;    // the examination check box: 68 percent of its width left of its marker
constexpr double kDrvGrpListWidth = 60; // a drive-group list
constexpr double kFktListWidth = 160;   // a function list
// The panel's height at the least; the latency row's maximum width at the panel's normal font
// of 13 pixels (at 480 lines), which a larger font widens in proportion.
constexpr int kPanelMinHeight = 900;
constexpr int kLatencyRowMaxWidth = 300;
constexpr double kNormalFontPixels = 13.0;

/// The object name of a per-terminal widget: prefix, "_", terminal index.
QString terminalName(const char *pszPrefix, int nTerminalIdx)
{
    // For example, "m_pCboFkt3" and index 2 give "m_pCboFkt3_2". terminalOfName undoes this, so
    // the separator and the plain decimal index have to stay as they are.
    return QString::fromLatin1(pszPrefix) + QLatin1Char('_') + QString::number(nTerminalIdx);
}

/// The terminal index that ends @p rqsName after @p rqsPrefix; -1 when the rest is no terminal.
int terminalOfName(const QString &rqsName, const QString &rqsPrefix)
{
    // The prefix must stand at the very start. comboKindOfName accepts it anywhere in the name, so
    // a name that carries it further back still gets a kind there but ends with terminal -1 here.
    if (!rqsName.startsWith(rqsPrefix))
        return -1;
    // The reference points into rqsName without copying it and is used only while that string
    // exists.
    const QStringRef rest = rqsName.midRef(rqsPrefix.size());
    bool bOk = false;
    // The conversion alone is too generous: "01" also parses as 1. The length test below rejects
    // such spellings, so exactly one name leads to each terminal. It also limits the scheme to
    // single-digit indexes, that is, to ten terminals at most.
    const int nTerminal = rest.toInt(&bOk, 10);
    // only the plain decimal index the form gave the widget itself
    if (!bOk || rest.size() != 1 || nTerminal < 0 || nTerminal >= KvSuDbSIRk27xOutputsForm::kTerminalCount)
        return -1;
    return nTerminal;
}

/**
 * True when @p nTerminalIdx and @p nRow address one terminal and row of the page. Checked
 * before the indexes are narrowed to the controller's 16 bits, where 65536 would become 0.
 */
bool onThePage(int nTerminalIdx, int nRow)
{
    // Values that belong to a terminal but to no row are checked by passing row 0, which is in
    // range, so that the terminal index alone decides.
    return nTerminalIdx >= 0 && nTerminalIdx < KvSuDbSIRk27xOutputsForm::kTerminalCount && nRow >= 0
           && nRow < KvSuDbSIRk27xOutputsForm::kRowCount;
}

// Looks up a marker of the loaded picture by its id. bStart chooses between the start of the
// element and its end, which matters for lines. The point begins as (0, 0), and that is what the
// caller gets if the lookup does not fill it in.
QPointF markerPos(const KvSvgWidget *pSvg, const char *pszId, bool bStart = true)
{
    QPointF pos;
    pSvg->getSvgPosFromId(QString::fromLatin1(pszId), pos, bStart);
    return pos;
}
} // namespace

// The terminal widgets do not exist when this constructor ends; formInitialized creates them. Code
// that can run before that has to expect widgets that have not been built, which explains the
// pointer tests throughout the class.
KvSuDbSIRk27xOutputsForm::KvSuDbSIRk27xOutputsForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags)
    : KvSuDbSIRk27xBaseForm(pParent, rqsName, flags)
{
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xOutputsForm::KvSuDbSIRk27xOutputsForm() >>>>>");
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1("KvSuDbSIRk27xOutputsForm"));
    QMetaObject::connectSlotsByName(this);
    setStatusBarVisible(false);
    setProperty("safetyForm", QVariant(true));

    // The order counts: buildFormGrid creates the scroll area and the form's grid, buildLatencyRow
    // puts its row into that grid, and buildPanel hangs the panel into the scroll area.
    buildFormGrid();
    buildLatencyRow();
    buildPanel();

    // The controller is created without a parent and handed to keepUntilExit, so the form must not
    // delete it. It has to exist before the terminals are drawn, because newRowCombo registers a
    // combo box for tooltips only when there is a controller.
    m_pOutputsCtrl = new KvSuDbSIRk27xOutputsCtrl();
    KvSuDbSIRk27xBaseCtrl::keepUntilExit(m_pOutputsCtrl);
    m_pOutputsCtrl->Init(this);

    // The resource is set before the title is read with readText in the next statement.
    setTextResource(QString::fromLatin1(kTextFile), QString::fromLatin1(kTextContext));
    Helper::setUpCaptionBar(this, readText(QString::fromLatin1("RK27X_OUTPUTS_TITLE"), kTextContext, -2, -2));
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xOutputsForm::KvSuDbSIRk27xOutputsForm() <<<<<");
}

void KvSuDbSIRk27xOutputsForm::buildFormGrid()
{
    // scroll area over the separator and the latency row
    m_pScrollArea = new KvGfwScrollArea(this, QString());
    // Constructed with the form as its parent, the grid becomes the form's own layout. Row 0 holds
    // the scroll area, row 1 the separator and row 2 the latency row, which therefore stays in
    // view while the panel scrolls.
    gridLayout_Form = new QGridLayout(this);
    gridLayout_Form->setObjectName(QString::fromLatin1("gridLayout_Form"));
    gridLayout_Form->setSpacing(0);
    gridLayout_Form->setContentsMargins(0, 0, 0, 0);
    gridLayout_Form->addWidget(m_pScrollArea, 0, 0);

    auto *pSeparator = new QFrame(this);
    KvGfwWidgetSupport::applyHmiColors(pSeparator, false);
    pSeparator->setLineWidth(2);
    pSeparator->setFrameShape(QFrame::HLine);
    pSeparator->setFrameShadow(QFrame::Plain);
    gridLayout_Form->addWidget(pSeparator, 1, 0);
}

void KvSuDbSIRk27xOutputsForm::buildLatencyRow()
{
    // the latency time of the read-back inputs with its caption and unit, under the separator
    m_pLblLatencyDi = new KvGfwLabel(this, QString());
    // Caption, unit and value begin with the placeholder. The caption is replaced when the texts
    // are set, the unit and the time only when the first redraw reads them.
    m_pLblLatencyDi->setText(Helper::placeholder());
    m_pLblLatencyUnit = new KvGfwLabel(this, QString());
    m_pLblLatencyUnit->setText(Helper::placeholder());
    m_pEdiLatencyTime = new KvGfwLineEdit(this, QString());
    m_pEdiLatencyTime->setAlignment(Helper::kHostAlignRight);
    // Two decimals here match Helper::twoDecimals, which getData applies to the time before it is
    // shown.
    m_pEdiLatencyTime->setDecimals(2);
    m_pEdiLatencyTime->setInputMode(KvGfwLineEdit::InputModeDecimal);
    m_pEdiLatencyTime->setValue(Helper::placeholder());
    // The three widgets get a container of their own so that one maximum width can limit them
    // together. Adding them to its layout also makes them children of the container, although they
    // were created as children of the form.
    auto *pLatencyRow = new QWidget(this);
    m_pLatencyRow = pLatencyRow;
    auto *pLatencyLayout = new QHBoxLayout(pLatencyRow);
    pLatencyLayout->setContentsMargins(0, 0, 0, 0);
    pLatencyLayout->addWidget(m_pLblLatencyDi);
    pLatencyLayout->addWidget(m_pEdiLatencyTime);
    pLatencyLayout->addWidget(m_pLblLatencyUnit);
    // This is only the starting limit; fitLatencyRow recalculates it from the font and the texts.
    pLatencyRow->setMaximumWidth(kLatencyRowMaxWidth);
    gridLayout_Form->addWidget(pLatencyRow, 2, 0);
}

void KvSuDbSIRk27xOutputsForm::buildPanel()
{
    // the panel scrolls vertically only; it follows the viewport's width, so the terminal
    // pictures always fill the page whatever size the form had when it was built
    m_pPanel = new QWidget(this);
    // With a resizable scroll area the panel is fitted to the viewport but not made smaller than
    // its minimum size. A minimum width of 0 lets it become as narrow as the viewport, while the
    // minimum height makes a lower viewport scroll.
    m_pPanel->setMinimumSize(0, kPanelMinHeight);
    m_pScrollArea->setWidget(m_pPanel);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPanel->resize(width() - m_pScrollArea->verticalScrollBar()->width(), 600);

    gridLayout_Panel = new QGridLayout(m_pPanel);
    gridLayout_Panel->setObjectName(QString::fromLatin1("gridLayout_Panel"));
    for (int t = 0; t < kTerminalCount; ++t) {
        m_pGroupBox[t] = new KvGfwGroupBox(m_pPanel, QString());
        m_pGroupBox[t]->setObjectName(QString::fromLatin1(kGroupBoxNames[t]));
        gridLayout_Panel->addWidget(m_pGroupBox[t], t, 0);
        auto *pBoxLayout = new QGridLayout(m_pGroupBox[t]);
        pBoxLayout->setObjectName(QString::fromLatin1("gridLayout_GroupBox%1").arg(t + 1));
        pBoxLayout->setSpacing(0);
        pBoxLayout->setContentsMargins(0, 0, 0, 0);
        // The picture stays empty at this point. drawStrip loads its file later, because the strip
        // has to be fetched before the load.
        m_pSvgTerminal[t] = new KvSvgWidget(m_pGroupBox[t]);
        m_pSvgTerminal[t]->setObjectName(QString::fromLatin1("rk27xoutputs[%1].svg").arg(t));
        // each terminal box as high as its picture needs at the panel's width
        m_pSvgTerminal[t]->setHeightForWidthFromViewBox(true);
        pBoxLayout->addWidget(m_pSvgTerminal[t]);
    }
}

KvSuDbSIRk27xOutputsForm::~KvSuDbSIRk27xOutputsForm()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xOutputsForm::~KvSuDbSIRk27xOutputsForm() >>>>>");
    // The signals are cut first, so that nothing done while the form is taken down can reach a
    // slot and write a value.
    disconnectData();
    // the host's tooltip list must not outlive the form's part that keeps it (the combos are
    // destroyed after it)
    for (KvGfwComboBox *pCbo : combos())
        if (pCbo)
            removeFromToolTips(pCbo);
    removeTextResource(QString::fromLatin1(kTextFile));
    // The controller stays alive until the program ends (destroying it would destroy the logic
    // all pages share); it must not hear the logic any more once its form is gone.
    if (m_pOutputsCtrl)
        m_pOutputsCtrl->SetFormIsActive(false);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xOutputsForm::~KvSuDbSIRk27xOutputsForm() <<<<<");
}

KvSuDbSIRk27xBaseCtrl *KvSuDbSIRk27xOutputsForm::GetCtrl()
{
    return m_pOutputsCtrl;
}

// Returns the combo box of a kind, terminal and row, or null when there is none. The test mode is
// answered before the row is checked because a terminal has just one such list: combo(kTestMode,
// 2, 99) still gives the list of terminal 2. Kinds without a combo box, such as the LEDs, give
// null.
KvGfwComboBox *KvSuDbSIRk27xOutputsForm::combo(int eValTyp, int nTerminalIdx, int nRow) const
{
    if (nTerminalIdx < 0 || nTerminalIdx >= kTerminalCount)
        return nullptr;
    const int t = nTerminalIdx;
    if (eValTyp == kTestMode)
        return m_pCboTestmode[t];
    if (nRow < 0 || nRow >= kRowCount)
        return nullptr;
    if (eValTyp == kDrvGrp)
        return m_pCboDrvGrp[t][nRow];
    if (eValTyp == kFkt)
        return m_pCboFkt[t][nRow];
    return nullptr;
}

KvSvgWidget *KvSuDbSIRk27xOutputsForm::picture(int nTerminalIdx) const
{
    return nTerminalIdx >= 0 && nTerminalIdx < kTerminalCount ? m_pSvgTerminal[nTerminalIdx] : nullptr;
}

// Lists 13 entries per terminal, six drive groups, six functions and the test mode, which makes 52
// in total. Pointers are passed on as they are, so users of the list have to test each entry for
// null.
QList<KvGfwComboBox *> KvSuDbSIRk27xOutputsForm::combos() const
{
    QList<KvGfwComboBox *> list;
    for (int t = 0; t < kTerminalCount; ++t) {
        for (int k = 0; k < kRowCount; ++k)
            list << combo(kDrvGrp, t, k);
        for (int k = 0; k < kRowCount; ++k)
            list << combo(kFkt, t, k);
        list << m_pCboTestmode[t];
    }
    return list;
}

bool KvSuDbSIRk27xOutputsForm::isOwnCombo(const QWidget *pWidget, KvGfwComboBox *&rpCbo) const
{
    // Membership is decided by the pointer and not by the name. rpCbo is overwritten in both cases
    // and is null when the widget is not one of the page's combo boxes.
    rpCbo = Helper::ownCombo(combos(), pWidget);
    return rpCbo != nullptr;
}

// Splits an object name into kind, row and terminal. "m_pCboFkt3_2" matches no drive-group prefix,
// then matches the third function prefix, and gives kFkt, row 2 and terminal 2. A known prefix
// with an unusable ending still returns its kind with terminal -1, so a caller that addresses a
// value must check both. When nothing matches, the result is -1 and both out values keep what they
// had.
int KvSuDbSIRk27xOutputsForm::comboKindOfName(const QString &rqsName, int &rnRow, int &rnTerminal)
{
    // the drive-group prefixes first, then the functions, then the test mode; the first one
    // the name carries decides
    for (int k = 0; k < kRowCount; ++k) {
        const QString qsPrefix = QString::fromLatin1(kDrvGrpNames[k]) + QLatin1Char('_');
        if (rqsName.contains(qsPrefix)) {
            rnRow = k;
            rnTerminal = terminalOfName(rqsName, qsPrefix);
            return kDrvGrp;
        }
    }
    for (int k = 0; k < kRowCount; ++k) {
        const QString qsPrefix = QString::fromLatin1(kFktNames[k]) + QLatin1Char('_');
        if (rqsName.contains(qsPrefix)) {
            rnRow = k;
            rnTerminal = terminalOfName(rqsName, qsPrefix);
            return kFkt;
        }
    }
    const QString qsPrefix = QString::fromLatin1(kTestModeName) + QLatin1Char('_');
    if (rqsName.contains(qsPrefix)) {
        rnRow = 0;
        rnTerminal = terminalOfName(rqsName, qsPrefix);
        return kTestMode;
    }
    return -1;
}

// ---- construction of the page -------------------------------------------------

void KvSuDbSIRk27xOutputsForm::formInitialized()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xOutputsForm::formInitialized");
    // Placing the widgets, adding their first items and adapting the resolution can all change
    // widget states. With the flag set, the slots ignore whatever is signalled between connectData
    // and the end of this method.
    m_bUpdating = true;
    // The widgets must exist before the next two calls: the text functions silently skip a null
    // pointer, and wireData hands over the pointers as they are at that moment.
    initWidgetsPos();
    initWidgetsText();
    connectData();
    if (KvGfwHmiDialog *pDialog = dialog())
        resolutionChanged(pDialog->resolution());
    m_bUpdating = false;
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xOutputsForm::formInitialized");
}

void KvSuDbSIRk27xOutputsForm::initWidgetsPos()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xOutputsForm::initWidgetsPos");
    for (int t = 0; t < kTerminalCount; ++t) {
        // This title stands only until initWidgetsText, called next by formInitialized, replaces
        // it with the text in the current language.
        if (m_pGroupBox[t])
            m_pGroupBox[t]->setTitle(QString::fromLatin1("Klemme ") + QString::fromLatin1(kTerminalNames[t]));
        DrawTerminal(static_cast<short>(t), QString::fromLatin1(kTerminalNames[t]));
    }
    // The page starts locked, so nothing can be edited before a redraw has asked decideLock for
    // the real state.
    formObjectsState(true);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xOutputsForm::initWidgetsPos");
}

// Draws one terminal onto its picture. drawStrip has to come first because it loads the picture
// whose markers the other steps use for their positions. Each run creates new widgets and
// overwrites the stored pointers, so a second run for the same terminal would leave the first set
// lying on the picture.
void KvSuDbSIRk27xOutputsForm::DrawTerminal(short nTerminalIdx, const QString &rqsClip)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xOutputsForm::DrawTerminal nTerminalIdx=%d clip=%s", int(nTerminalIdx),
              KVRK27X_CZ(rqsClip));
    KvSvgWidget *pSvg = picture(nTerminalIdx);
    if (!pSvg) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xOutputsForm::DrawTerminal no picture");
        return;
    }
    const int t = nTerminalIdx;
    drawStrip(pSvg, t, rqsClip);
    drawLeds(pSvg, t);
    drawDrvGrpColumn(pSvg, t);
    drawFktColumn(pSvg, t);
    drawTestRow(pSvg, t);
    drawCaptions(pSvg, t);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xOutputsForm::DrawTerminal");
}

void KvSuDbSIRk27xOutputsForm::drawStrip(KvSvgWidget *pSvg, int nTerminalIdx, const QString &rqsClip)
{
    const int t = nTerminalIdx;
    // the strip and its header come first; the picture loaded next holds the markers that
    // place the strip and everything after it
    m_pTerminal[t] = pSvg->getSvgTerminal(1, 0);
    m_pTerminalHaeder[t] = m_pTerminal[t]->haeder();
    if (m_pTerminalHaeder[t]) {
        m_pTerminalHaeder[t]->clip(rqsClip);
        m_pTerminalHaeder[t]->digitIO(QString::fromLatin1(" "));
    }
    pSvg->load(QString::fromLatin1(kPicture));
    // the read-back input and the two output clips
    m_pTerminal[t]->addClipIO(QString::fromLatin1("1"), QString::fromLatin1("DI 2%1").arg(t));
    m_pTerminal[t]->addClipIO(QString::fromLatin1("2"), QString::fromLatin1("DO %1+").arg(t));
    m_pTerminal[t]->addClipIO(QString::fromLatin1("3"), QString::fromLatin1("DO %1-").arg(t));
    // the strip runs from marker t1 down to t2 and across to t3
    const QPointF t1 = markerPos(pSvg, "t1");
    const QPointF t2 = markerPos(pSvg, "t2");
    const QPointF t3 = markerPos(pSvg, "t3");
    // The height is the distance between two markers: with t1 at y 40 and t2 at y 190 the strip
    // becomes 150 high. The width is left at 0 here and set by the next call, which stretches the
    // strip to the x position of t3.
    pSvg->addWidgetToPos(m_pTerminal[t], t1, 0, 0, 0, t2.y() - t1.y());
    pSvg->setWidthToPos(m_pTerminal[t], t3.x());
}

// Places both LEDs with a start image each. The colours in the member names describe just that
// start image: m_pSvgLedBlue keeps showing the input and m_pSvgLedGrey the output, whatever image
// showLed gives them later.
void KvSuDbSIRk27xOutputsForm::drawLeds(KvSvgWidget *pSvg, int nTerminalIdx)
{
    const int t = nTerminalIdx;
    // the read-back input's LED, then the output's
    m_pSvgLedBlue[t] = new KvSvgWidget(pSvg, QString::fromLatin1(":/svg/images/blue_1.svg"));
    m_pSvgLedBlue[t]->setObjectName(QString::fromLatin1("m_pSvgLedBlue[%1].svg").arg(t));
    pSvg->addWidgetToPos(m_pSvgLedBlue[t], markerPos(pSvg, "ld1"), Helper::kCentred, Helper::kCentred, 0,
                         Helper::kLedHeight);
    pSvg->setScaleProportional(m_pSvgLedBlue[t], false);
    m_pSvgLedGrey[t] = new KvSvgWidget(pSvg, QString::fromLatin1(":/svg/images/grey_0.svg"));
    m_pSvgLedGrey[t]->setObjectName(QString::fromLatin1("m_pSvgLedGrey[%1].svg").arg(t));
    pSvg->addWidgetToPos(m_pSvgLedGrey[t], markerPos(pSvg, "ld2"), Helper::kCentred, Helper::kCentred, 0,
                         Helper::kLedHeight);
    pSvg->setScaleProportional(m_pSvgLedGrey[t], false);
}

// Creates a combo box with the settings that the row lists and the test mode share. The caller
// adds the first item and places it, since marker and width differ from column to column.
KvGfwComboBox *KvSuDbSIRk27xOutputsForm::newRowCombo(KvSvgWidget *pSvg, int nTerminalIdx, const char *pszName,
                                                     bool bListLeft)
{
    auto *pCbo = new KvGfwComboBox(pSvg, QString::fromLatin1(pszName));
    if (bListLeft)
        pCbo->setListAlignment(Qt::AlignLeft);
    pCbo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The name passed to the constructor is the same on all four terminals. Only the index
    // appended here makes it unique, and without it slotCboIdxChanged could not find the terminal
    // and would write nothing.
    pCbo->setObjectName(terminalName(pszName, nTerminalIdx));
    // registered for the host's tooltips only when there is a controller to ask
    if (m_pOutputsCtrl)
        addToToolTips(pCbo, QString(), QString(), QPixmap());
    return pCbo;
}

void KvSuDbSIRk27xOutputsForm::drawDrvGrpColumn(KvSvgWidget *pSvg, int nTerminalIdx)
{
    const int t = nTerminalIdx;
    // all six lists are built before the first is placed at its circle
    for (int k = 0; k < kRowCount; ++k)
        m_pCboDrvGrp[t][k] = newRowCombo(pSvg, t, kDrvGrpNames[k], false);
    for (int k = 0; k < kRowCount; ++k) {
        // The placeholder keeps the list from being empty until the first read. It is added before
        // the signals are wired, so its becoming the current entry writes nothing.
        m_pCboDrvGrp[t][k]->addItem(Helper::placeholder(), QVariant());
        pSvg->addWidgetToPos(m_pCboDrvGrp[t][k], markerPos(pSvg, kDrvGrpMarkers[k]), Helper::kCentred,
                             Helper::kCentred, kDrvGrpListWidth, 0);
    }
}

void KvSuDbSIRk27xOutputsForm::drawFktColumn(KvSvgWidget *pSvg, int nTerminalIdx)
{
    const int t = nTerminalIdx;
    // all six lists are built before the first is placed at the end of its line
    for (int k = 0; k < kRowCount; ++k)
        m_pCboFkt[t][k] = newRowCombo(pSvg, t, kFktNames[k], true);
    for (int k = 0; k < kRowCount; ++k) {
        m_pCboFkt[t][k]->addItem(Helper::placeholder(), QVariant());
        // The end point of the marker is taken here (false), so the list sits centred where the
        // line from the drive-group column ends.
        pSvg->addWidgetToPos(m_pCboFkt[t][k], markerPos(pSvg, kFktMarkers[k], false), Helper::kCentred,
                             Helper::kCentred, kFktListWidth, 0);
    }
}

void KvSuDbSIRk27xOutputsForm::drawTestRow(KvSvgWidget *pSvg, int nTerminalIdx)
{
    const int t = nTerminalIdx;
    // the test mode, as wide as the picture up to the strip's right edge
    m_pCboTestmode[t] = newRowCombo(pSvg, t, kTestModeName, true);
    m_pCboTestmode[t]->addItem(Helper::placeholder(), QVariant());
    pSvg->addWidgetToPos(m_pCboTestmode[t], markerPos(pSvg, "cb_testmode1"), 0, Helper::kCentred, 0, 0);
    // The strip was stretched to the same marker, so the right edges of the list and the strip
    // line up.
    pSvg->setWidthToPos(m_pCboTestmode[t], markerPos(pSvg, "t3").x());
    // the examination mode, its box right of its text
    m_pCheckBox[t] = new KvGfwCheckBox(pSvg, QString::fromLatin1(kCheckBoxName));
    m_pCheckBox[t]->setObjectName(terminalName(kCheckBoxName, t));
    m_pCheckBox[t]->setLayoutDirection(Qt::LeftToRight);
    m_pCheckBox[t]->setIconAlignment(Qt::AlignRight);
    m_pCheckBox[t]->setText(Helper::placeholder());
    // A box 100 wide begins 68 to the left of the marker and reaches 32 beyond it.
    pSvg->addWidgetToPos(m_pCheckBox[t], markerPos(pSvg, "lb_testmode"), kCheckBoxLeft, Helper::kCentred, 0, 0);
}

void KvSuDbSIRk27xOutputsForm::drawCaptions(KvSvgWidget *pSvg, int nTerminalIdx)
{
    const int t = nTerminalIdx;
    // the captions above the two columns and the output's name above its LED
    m_pDrvGrp[t] = new KvGfwLabel(pSvg, QString::fromLatin1("m_pDrvGrp"));
    m_pDrvGrp[t]->setHmiColors(false);
    m_pDrvGrp[t]->setText(Helper::placeholder());
    // The column captions reuse the markers of the first row instead of having their own. With 200
    // percent, a caption 20 high begins 40 above the marker and ends 20 above it, which leaves
    // room for the list centred on that marker.
    pSvg->addWidgetToPos(m_pDrvGrp[t], markerPos(pSvg, "cb00"), Helper::kCentred, kCaptionAbove, 0, 0);
    m_pFkt[t] = new KvGfwLabel(pSvg, QString::fromLatin1("m_pFkt"));
    m_pFkt[t]->setHmiColors(false);
    m_pFkt[t]->setText(Helper::placeholder());
    pSvg->addWidgetToPos(m_pFkt[t], markerPos(pSvg, "cb01", false), Helper::kCentred, kCaptionAbove, 0, 0);
    m_pFDo[t] = new KvGfwLabel(pSvg, QString::fromLatin1("m_pFDo"));
    m_pFDo[t]->setText(QString::fromLatin1("F-DO %1").arg(t));
    pSvg->addWidgetToPos(m_pFDo[t], markerPos(pSvg, "ld2"), Helper::kCentred, Helper::kNameAboveLed, 0, 0);
}

// Sets the texts that depend on the language, both at start and after each language change. The
// latency unit and the list entries are not among them, because they are read through the
// controller during a redraw.
void KvSuDbSIRk27xOutputsForm::initWidgetsText()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xOutputsForm::initWidgetsText");
    auto text = [this](const char *pszId) { return readText(QString::fromLatin1(pszId), nullptr, -2, -2); };
    // Element 0 of the caption bar holds the page title; element 1 is filled by showModuleHeader.
    setCaptionBarElementText(0, text("RK27X_OUTPUTS_TITLE"));
    const QString qsTerminal = text("RK27X_TERMINAL");
    for (int t = 0; t < kTerminalCount; ++t) {
        if (m_pGroupBox[t])
            m_pGroupBox[t]->setTitle(qsTerminal + QLatin1Char(' ') + QString::fromLatin1(kTerminalNames[t]));
        setTerminalText(static_cast<short>(t), QString::fromLatin1(kTerminalNames[t]));
    }
    if (m_pLblLatencyDi)
        m_pLblLatencyDi->setText(text("RK27X_LATENCY_TIME") + QString::fromLatin1(" DI"));
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xOutputsForm::initWidgetsText");
}

void KvSuDbSIRk27xOutputsForm::setTerminalText(short nTerminalIdx, const QString &rqsName)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsForm::setTerminalText nTerminalIdx=%d", int(nTerminalIdx));
    Q_UNUSED(rqsName)
    if (nTerminalIdx < 0 || nTerminalIdx >= kTerminalCount)
        return;
    const int t = nTerminalIdx;
    auto text = [this](const char *pszId) { return readText(QString::fromLatin1(pszId), kTextContext, -2, -2); };
    if (m_pCheckBox[t])
        m_pCheckBox[t]->setText(text("RK27X_EXAMINATION_MODE"));
    if (m_pDrvGrp[t])
        m_pDrvGrp[t]->setText(text("RK27X_DRIVE_GROUP"));
    if (m_pFkt[t])
        m_pFkt[t]->setText(text("RK27X_DRIVE_FUNCTION"));
    if (m_pFDo[t])
        m_pFDo[t]->setText(QString::fromLatin1("F-DO %1").arg(t));
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsForm::setTerminalText");
}

// Connects or disconnects every signal of the page, depending on bConnect. One routine serves both
// directions so that a connection added here is also released by disconnectData.
void KvSuDbSIRk27xOutputsForm::wireData(bool bConnect)
{
    const char *const pszWord = bConnect ? "connect" : "disconnect";
    using Form = KvSuDbSIRk27xOutputsForm;
    // Both signals are overloaded, so the variant has to be named. The one with the widget pointer
    // is needed because 52 combo boxes share these slots and the pointer tells the slot which of
    // them changed.
    const auto changed = qOverload<int, const QWidget *>(&KvGfwComboBox::currentIndexChanged);
    const auto highlighted = qOverload<int, const QWidget *>(&KvGfwComboBox::highlighted);
    // one signal of the six combos of a column, row by row
    auto column = [&](int nKind, int t, auto signal, auto slot, const char *pszSlot) {
        // The names serve the trace output only; the combo box itself is found by kind, terminal
        // and row.
        const char *const *apszNames = nKind == kDrvGrp ? kDrvGrpNames : kFktNames;
        for (int k = 0; k < kRowCount; ++k) {
            const bool bRet = Helper::wire(bConnect, combo(nKind, t, k), signal, this, slot);
            KVRK27X_TRC(INIT, "%s %s_%d %s bRet=%s", pszWord, apszNames[k], t, pszSlot, KVRK27X_BOOL(bRet));
        }
    };
    for (int t = 0; t < kTerminalCount; ++t) {
        for (int nKind : {int(kDrvGrp), int(kFkt)}) {
            column(nKind, t, changed, &Form::slotCboIdxChanged, "slotCboIdxChanged");
            column(nKind, t, &KvGfwComboBox::gotFocus, &Form::slotGotFocus, "slotGotFocus");
            column(nKind, t, highlighted, &Form::slotCboIdxHighlighted, "slotCboIdxHighlighted");
        }
        KvGfwComboBox *pCbo = m_pCboTestmode[t];
        bool bRet = Helper::wire(bConnect, pCbo, changed, this, &Form::slotCboIdxChanged);
        KVRK27X_TRC(INIT, "%s m_pCboTestmode_%d slotCboIdxChanged bRet=%s", pszWord, t, KVRK27X_BOOL(bRet));
        bRet = Helper::wire(bConnect, pCbo, &KvGfwComboBox::gotFocus, this, &Form::slotGotFocus);
        KVRK27X_TRC(INIT, "%s m_pCboTestmode_%d slotGotFocus bRet=%s", pszWord, t, KVRK27X_BOOL(bRet));
        bRet = Helper::wire(bConnect, pCbo, highlighted, this, &Form::slotCboIdxHighlighted);
        KVRK27X_TRC(INIT, "%s m_pCboTestmode_%d slotCboIdxHighlighted bRet=%s", pszWord, t, KVRK27X_BOOL(bRet));
        // The state signal of a check box carries no widget, unlike those of the combo boxes.
        // slotChkStateChanged therefore finds its check box through sender().
        KvGfwCheckBox *pCheck = m_pCheckBox[t];
        bRet = Helper::wire(bConnect, pCheck, &QCheckBox::stateChanged, this, &Form::slotChkStateChanged);
        KVRK27X_TRC(INIT, "%s m_pCheckBox_%d slotChkStateChanged bRet=%s", pszWord, t, KVRK27X_BOOL(bRet));
        bRet = Helper::wire(bConnect, pCheck, &KvGfwCheckBox::gotFocus, this, &Form::slotGotFocus);
        KVRK27X_TRC(INIT, "%s m_pCheckBox_%d slotGotFocus bRet=%s", pszWord, t, KVRK27X_BOOL(bRet));
    }
    const bool bRet =
        Helper::wire(bConnect, m_pEdiLatencyTime, &KvGfwLineEdit::valueChanged, this, &Form::slotEdiValueChanged);
    KVRK27X_TRC(INIT, "%s m_pEdiLatencyTime slotEdiValueChanged bRet=%s", pszWord, KVRK27X_BOOL(bRet));
}

void KvSuDbSIRk27xOutputsForm::connectData()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xOutputsForm::connectData");
    wireData(true);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xOutputsForm::connectData");
}

void KvSuDbSIRk27xOutputsForm::disconnectData()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xOutputsForm::disconnectData");
    wireData(false);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xOutputsForm::disconnectData");
}

// ---- data -----------------------------------------------------------------------

void KvSuDbSIRk27xOutputsForm::updateForm(int eValTyp, int nTerminalIndex, int index)
{
    // Entry point for redraws: eValTyp says what changed, nTerminalIndex and index say where. The
    // guard below restores the previous value instead of clearing the flag, so when a redraw
    // starts inside another one, the flag is still true after the inner one ends.
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsForm::updateForm eValTyp=%d nTerminalIndex=%d index=%d", eValTyp,
                nTerminalIndex, index);
    // nested redraws (a write announced at once) must not end the outer guard early
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    switch (eValTyp) {
    case kInputLock:
        formObjectsState(decideLock());
        break;
    case kCaption:
        showModuleHeader();
        break;
    case kDrvGrp:
    case kFkt:
    case kTestMode:
    case kTestState:
    case kLedFdo:
    case kLedDi:
        updateTerminalValue(eValTyp, nTerminalIndex, index);
        break;
    case kLatencyUnit:
        showLatencyUnit();
        break;
    case kLatencyTime:
        showLatencyTime();
        break;
    case kStripClip:
    case kStripDigitIO:
    case kHeaderClip:
    case kHeaderDigitIO:
        updateStrip(eValTyp, nTerminalIndex, index);
        break;
    // The probe kinds are listed so that they redraw nothing; without these labels they would fall
    // into the default branch and reload the whole page.
    case kProbeDrvGrp:
    case kProbeFkt:
    case kProbeTestMode:
    case kProbeCheck1:
    case kProbeCheck2:
        break;
    default:
        // Any kind without a case of its own reloads everything, so a new kind shows correct
        // values before it gets its own branch, at the price of a full redraw.
        initWidgetsValue();
        break;
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsForm::updateForm");
}

void KvSuDbSIRk27xOutputsForm::updateTerminalValue(int eValTyp, int nTerminalIdx, int index)
{
    if (nTerminalIdx < 0 || nTerminalIdx >= kTerminalCount)
        return;
    const int t = nTerminalIdx;
    switch (eValTyp) {
    case kDrvGrp:
    case kFkt:
        // Here index is the row. combo returns null for a row the page does not have, and the
        // update is then dropped; the other kinds in this switch do not use index.
        if (KvGfwComboBox *pCbo = combo(eValTyp, t, index))
            setCboText(eValTyp, pCbo, t, index);
        break;
    case kTestMode:
        setCboText(kTestMode, m_pCboTestmode[t], t, 0);
        break;
    case kTestState:
        showTestState(t);
        break;
    case kLedFdo:
        showLed(m_pSvgLedGrey[t], kLedFdo, t);
        break;
    case kLedDi:
        showLed(m_pSvgLedBlue[t], kLedDi, t);
        break;
    default:
        break;
    }
}

void KvSuDbSIRk27xOutputsForm::updateStrip(int eValTyp, int nTerminalIdx, int index)
{
    if (nTerminalIdx < 0 || nTerminalIdx >= kTerminalCount)
        return;
    const int t = nTerminalIdx;
    QString qsText;
    if (eValTyp == kStripClip || eValTyp == kStripDigitIO) {
        if (!m_pTerminal[t])
            return;
        getData(eValTyp, qsText, t, index);
        if (eValTyp == kStripClip)
            m_pTerminal[t]->clip(index, qsText);
        else
            m_pTerminal[t]->digitIO(index, qsText);
    } else if (m_pTerminalHaeder[t]) {
        getData(eValTyp, qsText, t, index);
        if (eValTyp == kHeaderClip)
            m_pTerminalHaeder[t]->clip(qsText);
        else
            m_pTerminalHaeder[t]->digitIO(qsText);
    }
}

void KvSuDbSIRk27xOutputsForm::showModuleHeader()
{
    QString qsText;
    getData(kCaption, qsText, 0, 0);
    setCaptionBarElementText(1, qsText);
}

// A failed read shows the placeholder in the edit instead of leaving an old time there. If setting
// the value is signalled as a change, slotEdiValueChanged ignores it because updateForm has set
// m_bUpdating.
void KvSuDbSIRk27xOutputsForm::showLatencyTime()
{
    QString qsText;
    getData(kLatencyTime, qsText, 0, 0);
    if (m_pEdiLatencyTime)
        m_pEdiLatencyTime->setValue(qsText);
}

void KvSuDbSIRk27xOutputsForm::showLatencyUnit()
{
    QString qsText;
    getData(kLatencyUnit, qsText, 0, 0);
    if (m_pLblLatencyUnit)
        m_pLblLatencyUnit->setText(qsText);
}

void KvSuDbSIRk27xOutputsForm::showTestState(int nTerminalIdx)
{
    // The index is used without a range check, so callers have to pass a valid terminal, as
    // updateTerminalValue and setTerminalValue do.
    if (!m_pCheckBox[nTerminalIdx])
        return;
    QString qsText;
    getData(kTestState, qsText, nTerminalIdx, 0);
    // Only "1" ticks the box. A state that could not be read arrives as the placeholder and clears
    // it, whereas an LED keeps its image in that case.
    m_pCheckBox[nTerminalIdx]->setChecked(qsText == QLatin1String("1"));
}

void KvSuDbSIRk27xOutputsForm::showLed(KvSvgWidget *pLed, int eValTyp, int nTerminalIdx)
{
    // The text is preset because getData leaves it untouched when there is no controller. That
    // case then looks like a failed read, and the LED is left alone.
    QString qsText = Helper::placeholder();
    getData(eValTyp, qsText, nTerminalIdx, 0);
    // a state that could not be read leaves the LED as it was
    if (pLed && qsText != Helper::placeholder())
        Helper::setLedImage(pLed, qsText);
}

// Reloads the complete page. Each terminal takes 16 reads, for two LEDs, 13 lists and one check
// box, which makes 64 for the four terminals. updateForm therefore redraws single widgets where
// the kind allows it.
void KvSuDbSIRk27xOutputsForm::initWidgetsValue()
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsForm::initWidgetsValue");
    showModuleHeader();
    // The lock is settled before the values are read. If this lifts it, formObjectsState also
    // moves the focus to the first row.
    formObjectsState(decideLock());
    for (int t = 0; t < kTerminalCount; ++t)
        setTerminalValue(static_cast<short>(t), QString::fromLatin1(kTerminalNames[t]));
    showLatencyTime();
    showLatencyUnit();
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsForm::initWidgetsValue");
}

// Reads every value of one terminal again. The row number k is passed twice on purpose: once to
// find the combo box and once to address the value that fills it. A combo box that was not built
// is skipped by setCboText.
void KvSuDbSIRk27xOutputsForm::setTerminalValue(short nTerminalIdx, const QString &rqsName)
{
    Q_UNUSED(rqsName)
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsForm::setTerminalValue nTerminalIdx=%d", int(nTerminalIdx));
    if (nTerminalIdx < 0 || nTerminalIdx >= kTerminalCount)
        return;
    const int t = nTerminalIdx;
    showLed(m_pSvgLedBlue[t], kLedDi, t);
    showLed(m_pSvgLedGrey[t], kLedFdo, t);
    for (int k = 0; k < kRowCount; ++k)
        setCboText(kDrvGrp, combo(kDrvGrp, t, k), t, k);
    for (int k = 0; k < kRowCount; ++k)
        setCboText(kFkt, combo(kFkt, t, k), t, k);
    setCboText(kTestMode, m_pCboTestmode[t], t, 0);
    showTestState(t);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsForm::setTerminalValue");
}

void KvSuDbSIRk27xOutputsForm::getData(int eValTyp, QString &rqsValue, int nTerminalIndex, int index)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsForm::getData eValTyp=%d nTerminalIndex=%d index=%d", eValTyp,
                nTerminalIndex,
                index);
    // Without a controller the text stays exactly as the caller passed it, so a caller that must
    // notice this has to preset it, as showLed does.
    if (!m_pOutputsCtrl) {
        KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsForm::getData no controller");
        return;
    }
    KvSuDbSIRk27xOutputsCtrl &ctrl = *m_pOutputsCtrl;
    // the per-terminal values of a terminal the page does not have cannot be read
    const bool bOnPage = onThePage(nTerminalIndex, 0);
    // An index off the page becomes -1, which the controller refuses, and the result is the
    // placeholder. Narrowing it directly would turn 65537 into terminal 1 and read a wrong but
    // valid value. Values that belong to the whole page, such as the latency, do not use t.
    const short t = static_cast<short>(bOnPage ? nTerminalIndex : -1);
    QString qsRead;
    short nState = 0;
    switch (eValTyp) {
    case kInputLock:
        rqsValue = lockValue();
        break;
    case kCaption:
        rqsValue = ctrl.GetFormHeaderText(qsRead) ? qsRead : Helper::placeholder();
        break;
    case kStripClip:
    case kHeaderClip:
    case kStripDigitIO:
    case kHeaderDigitIO:
        // the strip keeps the texts it was drawn with
        break;
    // The result has three forms: "1", "0" and the placeholder when the read was refused, so a
    // failed read can be told apart from a mode that is off.
    case kTestState: {
        bool bState = false;
        if (ctrl.GetTestModeState(bState, t))
            rqsValue = bState ? QString::fromLatin1("1") : QString::fromLatin1("0");
        else
            rqsValue = Helper::placeholder();
        break;
    }
    case kProbeDrvGrp:
    case kProbeFkt:
    case kProbeTestMode:
        rqsValue = Helper::placeholder();
        break;
    case kProbeCheck1:
    case kProbeCheck2:
        rqsValue.clear();
        break;
    case kLedFdo:
        // The value returned for an LED is the path of the image belonging to the state, not the
        // state number; showLed passes it on as it is.
        rqsValue = ctrl.GetLedStateFdo(nState, t) ? Helper::ledImagePath(nState) : Helper::placeholder();
        break;
    case kLedDi:
        rqsValue = ctrl.GetLedStateDi(nState, t) ? Helper::ledImagePath(nState) : Helper::placeholder();
        break;
    case kLatencyUnit:
        rqsValue = ctrl.GetUnitWaitTimeDi(qsRead) ? qsRead : Helper::placeholder();
        break;
    case kLatencyTime:
        rqsValue = ctrl.GetWaitTimeDi(qsRead) ? Helper::twoDecimals(qsRead) : Helper::placeholder();
        break;
    default:
        rqsValue = Helper::placeholder();
        break;
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsForm::getData rqsValue=%s", KVRK27X_CZ(rqsValue));
}

void KvSuDbSIRk27xOutputsForm::getData(int eValTyp, QStringList &rqslList, int &rnIndex, int nTerminalIndex,
                                       int index)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsForm::getData, eValTyp=%d nTerminalIndex=%d index=%d", eValTyp,
                nTerminalIndex, index);
    if (!m_pOutputsCtrl) {
        KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsForm::getData, no controller");
        return;
    }
    // The test mode has no row, so row 0 is checked in its place and an arbitrary index does not
    // block the read.
    const bool bOnPage = onThePage(nTerminalIndex, eValTyp == kTestMode ? 0 : index);
    // The narrowed values may be wrong for an index off the page, but they are used only in the
    // branches that bOnPage has opened.
    const short t = static_cast<short>(nTerminalIndex);
    const short k = static_cast<short>(index);
    short nIndex = 0;
    long lRet = 0;
    switch (bOnPage ? eValTyp : -1) {
    case kDrvGrp: lRet = m_pOutputsCtrl->GetOutputsDrvGrpList(rqslList, nIndex, t, k); break;
    case kFkt: lRet = m_pOutputsCtrl->GetDriveGroupCboList(rqslList, nIndex, t, k); break;
    case kTestMode: lRet = m_pOutputsCtrl->GetTestModeList(rqslList, nIndex, t); break;
    default: break;
    }
    // A delivered but empty list is treated like a refusal: the combo box gets a single
    // placeholder entry and position 0. If the list arrives but its index cannot be read, nIndex
    // keeps its initial 0 and the first entry is shown.
    if (lRet && !rqslList.isEmpty()) {
        rnIndex = nIndex;
    } else {
        rqslList = QStringList(Helper::placeholder());
        rnIndex = 0;
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsForm::getData, rnIndex=%d", rnIndex);
}

// Fills one combo box with its entries and selects the current one. iPos is the row, and 0 for the
// test mode. Replacing the entries can change the selection, so this has to run with m_bUpdating
// set, or the slot would take it for an operator's choice.
void KvSuDbSIRk27xOutputsForm::setCboText(int eValTyp, KvGfwComboBox *pCbo, int nTerminalIndex, int iPos)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsForm::setCboText eValTyp=%d nTerminalIndex=%d iPos=%d", eValTyp,
                nTerminalIndex,
                iPos);
    if (!pCbo) {
        KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsForm::setCboText no combo box");
        return;
    }
    QStringList qslList;
    int nIndex = 0;
    getData(eValTyp, qslList, nIndex, nTerminalIndex, iPos);
    Helper::fillCombo(pCbo, qslList, nIndex);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsForm::setCboText");
}

// Passes one edit on to the controller. rText is input and output: when the write is refused, or
// the kind has no case here, it comes back as the placeholder. Callers therefore pass a copy if
// they still need the original text.
void KvSuDbSIRk27xOutputsForm::setData(int eValTyp, QString &rText, int iTerminal, int index)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsForm::setData eValTyp=%d iTerminal=%d index=%d", eValTyp, iTerminal,
                index);
    if (!m_pOutputsCtrl) {
        KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsForm::setData no controller");
        return;
    }
    KvSuDbSIRk27xOutputsCtrl &ctrl = *m_pOutputsCtrl;
    const short nValue = static_cast<short>(rText.toInt());
    const short t = static_cast<short>(iTerminal);
    const short k = static_cast<short>(index);
    // terminal and row address the value: one off the page is refused, not narrowed onto another
    const bool bAddressed = eValTyp == kDrvGrp || eValTyp == kFkt || eValTyp == kTestMode || eValTyp == kTestState;
    // Latency and language belong to no terminal and skip the check. Among the addressed kinds
    // only drive group and function have a row; for the test mode and its state, row 0 is checked
    // instead.
    const bool bOnPage = !bAddressed || onThePage(iTerminal, eValTyp == kDrvGrp || eValTyp == kFkt ? index : 0);
    long lRet = 0;
    switch (bOnPage ? eValTyp : -1) {
    case kDrvGrp: lRet = ctrl.SetOutputsDrvGrpListIdx(nValue, t, k); break;
    case kFkt: lRet = ctrl.SetOutputsFktListIdx(nValue, t, k); break;
    case kTestMode: lRet = ctrl.SetTestModeListIdx(nValue, t); break;
    // The check box sends its Qt state as a number, 0 for clear and 2 for ticked. Comparing with
    // "0" turns "2" into true, which a comparison with "1" would miss.
    case kTestState: lRet = ctrl.SetTestModeState(rText != QLatin1String("0"), t); break;
    case kLatencyTime: lRet = ctrl.SetWaitTimeDi(rText); break;
    case kLanguage: lRet = ctrl.SetCurrLanguage(rText); break;
    default: break;
    }
    if (!lRet)
        rText = Helper::placeholder();
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsForm::setData lRet=0x%08lx", lRet);
}

// Locks or releases all inputs. The combo boxes are set to take no input instead of being
// disabled, so they can still hold the focus and their key presses can be used for scrolling; the
// check boxes and the latency widgets are simply disabled.
void KvSuDbSIRk27xOutputsForm::formObjectsState(bool bLock)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsForm::formObjectsState bLock=%d", int(bLock));
    // These loops have to run before the event filter is installed further down. Qt calls the
    // filter installed last first, and installing the same one again moves it to the front without
    // doubling it, so the page stays ahead on every repeated lock.
    for (int t = 0; t < kTerminalCount; ++t) {
        for (int k = 0; k < kRowCount; ++k)
            if (KvGfwComboBox *pCbo = combo(kDrvGrp, t, k))
                pCbo->setNoInput(bLock);
        for (int k = 0; k < kRowCount; ++k)
            if (KvGfwComboBox *pCbo = combo(kFkt, t, k))
                pCbo->setNoInput(bLock);
        if (m_pCboTestmode[t])
            m_pCboTestmode[t]->setNoInput(bLock);
        if (m_pCheckBox[t])
            m_pCheckBox[t]->setDisabled(bLock);
    }
    if (m_pEdiLatencyTime)
        m_pEdiLatencyTime->setDisabled(bLock);
    if (m_pLblLatencyUnit)
        m_pLblLatencyUnit->setDisabled(bLock);
    // the page's filter goes ahead of the lock's own, which swallows the keys (eventFilter)
    if (bLock)
        for (KvGfwComboBox *pCbo : combos())
            if (pCbo)
                pCbo->installEventFilter(this);
    // The unlock runs inside a redraw, where slotGotFocus ignores the focus: the panel is scrolled
    // here, so the first row never takes the keys while it is out of view.
    if (m_bInputLocked && !bLock && m_pCboDrvGrp[0][0])
        Helper::focusInPanel(m_pCboDrvGrp[0][0], m_pPanel, m_pScrollArea);
    // Stored last because the test above needs the previous state: the focus moves only on the
    // change from locked to unlocked. When two unlocks follow each other, the second one leaves
    // the operator's focus where it is.
    m_bInputLocked = bLock;
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsForm::formObjectsState");
}

// ---- the operator's edits ----------------------------------------------------------

void KvSuDbSIRk27xOutputsForm::slotCboIdxChanged(int index, const QWidget *pWidget)
{
    // A redraw changes the selection of the lists as well. Without this test each value just read
    // would be written straight back.
    if (m_bUpdating || !pWidget)
        return;
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xOutputsForm::slotCboIdxChanged list index=%d", index);
    // Not const, because setData replaces the text when the write is refused.
    QString qsValue = QString::number(index);
    const QString qsName = pWidget->objectName();
    KVRK27X_TRC(SLOTS, "KvSuDbSIRk27xOutputsForm::slotCboIdxChanged qsObjName='%s' combo index string (sTr)='%s'",
                KVRK27X_CZ(qsName), KVRK27X_CZ(qsValue));
    int nRow = 0;
    int nTerminal = -1;
    // Choosing entry 3 in the second function list of X533 arrives with the name "m_pCboFkt2_2".
    // This gives kFkt, row 1 and terminal 2, and setData ends in SetOutputsFktListIdx(3, 2, 1).
    const int nKind = comboKindOfName(qsName, nRow, nTerminal);
    // only the page's own combo of that name is written: a name that does not lead back to the
    // widget (no terminal suffix, another widget) must not reach another row's value
    if (nKind >= 0 && nTerminal >= 0 && combo(nKind, nTerminal, nRow) == pWidget)
        setData(nKind, qsValue, nTerminal, nKind == kTestMode ? 0 : nRow);
    // the write may have redrawn the page already (the logic announces the change at once)
    KvGfwComboBox *pCbo = nullptr;
    // The text is read from the combo box after the write, so the tooltip matches what is
    // displayed now, not necessarily what was chosen.
    if (isOwnCombo(pWidget, pCbo))
        Helper::comboToolTip(this, pCbo, pCbo->currentText());
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xOutputsForm::slotCboIdxChanged");
}

void KvSuDbSIRk27xOutputsForm::slotCboIdxHighlighted(int nIndex, const QWidget *pWidget)
{
    if (m_bUpdating)
        return;
    KvGfwComboBox *pCbo = nullptr;
    if (!isOwnCombo(pWidget, pCbo))
        return;
    // The highlighted entry is not selected yet, so its text comes from the list position and not
    // from currentText. Nothing is written here.
    const QString qsText = pCbo->itemText(nIndex);
    KVRK27X_TRC(SLOTS, "<--> KvSuDbSIRk27xOutputsForm::slotCboIdxHighlighted %d %s", nIndex, KVRK27X_CZ(qsText));
    Helper::comboToolTip(this, pCbo, qsText);
}

void KvSuDbSIRk27xOutputsForm::slotChkStateChanged(int state)
{
    if (m_bUpdating)
        return;
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xOutputsForm::slotChkStateChanged state=%d", state);
    // sender() is valid only while the slot is being run by a signal; when called directly it
    // gives null, and no terminal is found.
    const QObject *pSender = sender();
    const QString qsPrefix = QString::fromLatin1(kCheckBoxName) + QLatin1Char('_');
    const int nTerminal = pSender ? terminalOfName(pSender->objectName(), qsPrefix) : -1;
    // Name and pointer both have to match, so another object that happens to carry the same name
    // cannot change a terminal. Ticking "m_pCheckBox_3" with state 2 writes true for terminal 3.
    if (nTerminal >= 0 && pSender == m_pCheckBox[nTerminal]) {
        QString qsValue = QString::number(state);
        setData(kTestState, qsValue, nTerminal, 0);
    }
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xOutputsForm::slotChkStateChanged");
}

void KvSuDbSIRk27xOutputsForm::slotEdiValueChanged(QWidget *pWidget)
{
    if (m_bUpdating || !pWidget || pWidget != m_pEdiLatencyTime)
        return;
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xOutputsForm::slotEdiValueChanged");
    QVariant qvValue;
    // When the edit delivers no value, nothing is passed on. Terminal and row are given as 0
    // because the latency exists once for the whole page, and setData does not check them for this
    // kind.
    if (m_pEdiLatencyTime->currentValue(qvValue)) {
        // the edit keeps the typed text until the next redraw, written or not
        QString qsValue = qvValue.toString();
        setData(kLatencyTime, qsValue, 0, 0);
    }
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xOutputsForm::slotEdiValueChanged");
}

void KvSuDbSIRk27xOutputsForm::slotGotFocus(QWidget *pWidget)
{
    if (m_bUpdating || !pWidget)
        return;
    const QString qsName = pWidget->objectName();
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xOutputsForm::slotGotFocus qsObjName=%s", KVRK27X_CZ(qsName));
    KvGfwComboBox *pCbo = nullptr;
    int nRow = 0;
    int nTerminal = -1;
    // The name alone is not enough: isOwnCombo must also confirm the widget, since it supplies the
    // pointer the tooltip needs.
    if (comboKindOfName(qsName, nRow, nTerminal) >= 0 && isOwnCombo(pWidget, pCbo))
        Helper::comboToolTip(this, pCbo, pCbo->currentText());
    // the first widgets of the first terminal show the top of the panel, the last ones of the
    // last terminal its bottom
    QScrollBar *pBar = m_pScrollArea ? m_pScrollArea->verticalScrollBar() : nullptr;
    if (pBar) {
        // The names contain the first and the last terminal index, 0 and 3, so they depend on the
        // number of terminals. Focus on any widget in between does not move the panel here.
        if (qsName == QLatin1String("m_pCboDrvGrp1_0") || qsName == QLatin1String("m_pCboFkt1_0"))
            pBar->setValue(pBar->minimum());
        else if (qsName == QLatin1String("m_pCboTestmode_3") || qsName == QLatin1String("m_pCheckBox_3"))
            pBar->setValue(pBar->maximum());
    }
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xOutputsForm::slotGotFocus");
}

// ---- keyboard, show and hide, resolution ------------------------------------------------

void KvSuDbSIRk27xOutputsForm::scrollLocked(const QKeyEvent *pKey)
{
    // A key is ignored only when all three modifiers are held together; Shift alone, or Shift with
    // Ctrl, still scrolls. On an unlocked page this method does nothing, because the keys then
    // belong to the widgets.
    const Qt::KeyboardModifiers allThree = Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier;
    if (m_bInputLocked && pKey && (pKey->modifiers() & allThree) != allThree && m_pScrollArea)
        Helper::scrollByKey(m_pScrollArea->verticalScrollBar(), pKey->key());
}

bool KvSuDbSIRk27xOutputsForm::event(QEvent *pEvent)
{
    // window activation, other events and every key on an unlocked page go straight on
    if (pEvent && pEvent->type() == QEvent::KeyPress)
        scrollLocked(static_cast<QKeyEvent *>(pEvent));
    // The base class gets the event in every case, also after a key has scrolled the panel. The
    // latency row is refitted only afterwards, when the base class has finished with the font
    // change.
    const bool bRet = KvSuDbSIRk27xBaseForm::event(pEvent);
    // the panel's font follows the host's resolution: the latency row refits
    if (pEvent && pEvent->type() == QEvent::FontChange)
        fitLatencyRow();
    return bRet;
}

bool KvSuDbSIRk27xOutputsForm::eventFilter(QObject *pObject, QEvent *pEvent)
{
    // A locked combo box swallows the keys (it takes no input), so they would never reach the
    // page: the page sees them first and scrolls.
    KvGfwComboBox *pCbo = nullptr;
    // The filter stays installed after an unlock, so the lock state has to be tested on every key
    // press. Objects that are not widgets become null in the cast.
    if (pEvent && pEvent->type() == QEvent::KeyPress && m_bInputLocked
        && isOwnCombo(qobject_cast<QWidget *>(pObject), pCbo) && pCbo->isNoInput())
        scrollLocked(static_cast<QKeyEvent *>(pEvent));
    // The key is not consumed for having scrolled: the base class decides the result, and a filter
    // behind this one can still see it.
    return KvSuDbSIRk27xBaseForm::eventFilter(pObject, pEvent);
}

void KvSuDbSIRk27xOutputsForm::showEvent(QShowEvent *pEvent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xOutputsForm::showEvent");
    Helper::placeForShownSize(m_lastShownSize, size(),
                              QList<KvSvgWidget *>(std::begin(m_pSvgTerminal), std::end(m_pSvgTerminal)));
    fitLatencyRow();
    // Switches the controller on for as long as the page is visible; hideEvent and the destructor
    // switch it off again.
    if (m_pOutputsCtrl)
        m_pOutputsCtrl->SetFormIsActive(true);
    KvSuDbSIRk27xBaseForm::showEvent(pEvent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xOutputsForm::showEvent");
}

void KvSuDbSIRk27xOutputsForm::fitLatencyRow()
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsForm::fitLatencyRow");
    // the edit shows a latency of up to four digits with its decimals whole; the row is at most
    // 300 wide at the normal font and gives up room only from the edit, never from its texts
    if (m_pEdiLatencyTime) {
        // The minimum width is the width of the sample text plus one font height as room for the
        // frame. If the text measures 50 pixels and the font is 15 high, the edit gets at least
        // 65.
        const QFontMetrics fm(m_pEdiLatencyTime->font());
        m_pEdiLatencyTime->setMinimumWidth(fm.horizontalAdvance(QString::fromLatin1("0000.00")) + fm.height());
    }
    if (m_pLatencyRow && m_pLatencyRow->layout() && m_pEdiLatencyTime && m_pLblLatencyDi && m_pLblLatencyUnit) {
        QLayout *pRow = m_pLatencyRow->layout();
        // The layout remembers its size limits. They are discarded here so that minimumSize below
        // includes the new minimum width of the edit and the current texts.
        pRow->invalidate();
        const int nPixels = m_pLatencyRow->font().pixelSize();
        // A font of 26 pixels gives 300 * 26 / 13 = 600. pixelSize() returns -1 for a font whose
        // size was set in points, and then the plain 300 applies.
        const int nMax = nPixels > 0 ? qRound(kLatencyRowMaxWidth * nPixels / kNormalFontPixels) : kLatencyRowMaxWidth;
        // The larger value wins: if the texts and the edit need 340 pixels where the limit would
        // be 300, the row may grow to 340 and no text is cut off.
        m_pLatencyRow->setMaximumWidth(qMax(nMax, pRow->minimumSize().width()));
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsForm::fitLatencyRow");
}

void KvSuDbSIRk27xOutputsForm::hideEvent(QHideEvent *pEvent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xOutputsForm::hideEvent");
    if (m_pOutputsCtrl)
        m_pOutputsCtrl->SetFormIsActive(false);
    KvSuDbSIRk27xBaseForm::hideEvent(pEvent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xOutputsForm::hideEvent");
}

void KvSuDbSIRk27xOutputsForm::resolutionChanged(const QSize &size)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xOutputsForm::resolutionChanged");
    // The pictures and LEDs are informed one by one, with a null test because the LEDs exist only
    // after the terminals have been drawn.
    for (int t = 0; t < kTerminalCount; ++t)
        for (KvSvgWidget *pSvg : {m_pSvgTerminal[t], m_pSvgLedBlue[t], m_pSvgLedGrey[t]})
            if (pSvg)
                pSvg->resolutionChanged(size);
    KvSuDbSIRk27xBaseForm::resolutionChanged(size);
    // Comes after the base class, since the row's limits depend on the font that applies at the
    // new resolution.
    fitLatencyRow();
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xOutputsForm::resolutionChanged");
}

QWidget *KvSuDbSIRk27xOutputsForm::getFocusWidgetOnFormActivate(QWidget *pParent)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xOutputsForm::getFocusWidgetOnFormActivate");
    // The focus goes to the first drive-group list of X523. The base class is asked only while
    // that list does not exist.
    QWidget *pFocus =
        m_pCboDrvGrp[0][0] ? m_pCboDrvGrp[0][0] : KvSuDbSIRk27xBaseForm::getFocusWidgetOnFormActivate(pParent);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xOutputsForm::getFocusWidgetOnFormActivate");
    return pFocus;
}

QWidget *KvSuDbSIRk27xOutputsForm::getFocusWidgetOnFormActivate()
{
    return getFocusWidgetOnFormActivate(nullptr);
}

// ---- tooltips, softkeys, help, language ----------------------------------------------

void KvSuDbSIRk27xOutputsForm::getToolTipInfo(QWidget *pWidget, QRect &rRect, QString &rqsText,
                                              QPixmap *&rpPixmap, int nReason, bool &rbFlag, const QPoint &rPoint)
{
    KvGfwComboBox *pCbo = nullptr;
    int nRow = 0;
    int nTerminal = -1;
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xOutputsForm::getToolTipInfo");
    // The page supplies a tooltip only when the combo box is too narrow for its current text; an
    // entry that is fully readable is left to the base class. On the early return only the text
    // has been set, and the rectangle, pixmap and flag keep the caller's values.
    if (pWidget && comboKindOfName(pWidget->objectName(), nRow, nTerminal) >= 0 && isOwnCombo(pWidget, pCbo)
        && Helper::isTooNarrow(pCbo, pCbo->currentText())) {
        rqsText = pCbo->currentText();
        KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xOutputsForm::getToolTipInfo rqsText=%s", KVRK27X_CZ(rqsText));
        return;
    }
    KvSuDbSIRk27xBaseForm::getToolTipInfo(pWidget, rRect, rqsText, rpPixmap, nReason, rbFlag, rPoint);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xOutputsForm::getToolTipInfo");
}

void KvSuDbSIRk27xOutputsForm::onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xOutputsForm::onFunction rszFunction=%s", KVRK27X_CZ(rszFunction));
    // The function counts as handled even if there is no dialog or the operator cancels the
    // selection, so it is not passed to the base class in those cases.
    if (rszFunction == QLatin1String("SelConnector")) {
        rbHandled = true;
        // The four terminals as the selection lists them
        const QString qsTerminal = readText(QString::fromLatin1("RK27X_TERMINAL"), nullptr, -2, -2);
        // The entries are added in the order of kTerminalNames, so the position chosen from the
        // list can be used directly as the terminal index.
        QStringList qslTerminals;
        for (const char *pszName : kTerminalNames)
            qslTerminals << qsTerminal + QLatin1Char(' ') + QString::fromLatin1(pszName);
        KvGfwHmiDialog *pDialog = dialog();
        if (pDialog) {
            // The selection list opens on the screen that shows the page.
            const QString qsScreen = attachedScreen() ? attachedScreen()->objectName() : pDialog->activeScreen();
            // Stays false unless the selection sets it, and the focus is moved only when it is
            // true, so a cancelled selection leaves the page as it was.
            bool bOk = false;
            const int nTerminal = Helper::selectFromList(pDialog, qslTerminals, &qsScreen, bOk);
            // A chosen terminal's first drive-group list gets the focus and is scrolled into view.
            if (bOk && nTerminal >= 0 && nTerminal < kTerminalCount)
                Helper::focusInPanel(m_pCboDrvGrp[nTerminal][0], m_pPanel, m_pScrollArea);
            KVRK27X_TRC(EVENTS, "KvSuDbSIRk27xOutputsForm::onFunction SelConnector nTerminal=%d", nTerminal);
        }
    } else if (!rbHandled) {
        // Reached only by other functions that have not been handled yet; one already marked as
        // handled is left alone.
        KvSuDbSIRk27xBaseForm::onFunction(rszFunction, rszArgs, rbHandled);
    }
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xOutputsForm::onFunction");
}

void KvSuDbSIRk27xOutputsForm::onHelp(QString &rszDocument, QString &rszAnchor, bool &rbHandled)
{
    Q_UNUSED(rszAnchor)
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xOutputsForm::onHelp");
    // The page has one help document for all its widgets, and the anchor is left as the caller
    // passed it.
    rszDocument = QString::fromLatin1(kHelpDocument);
    rbHandled = true;
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xOutputsForm::onHelp rszDocument=%s", KVRK27X_CZ(rszDocument));
}

void KvSuDbSIRk27xOutputsForm::onLanguageChanged(const QString &rszLanguage)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xOutputsForm::onLanguageChanged");
    initWidgetsText();
    // The new caption may be longer or shorter than the old one, so the width limit of the row is
    // calculated again after the texts have been set.
    fitLatencyRow();
    // A copy is passed on because setData overwrites its text on a refusal, while the base class
    // must still receive the original language name.
    QString qsLanguage = rszLanguage;
    setData(kLanguage, qsLanguage, 0, 0);
    KvSuDbSIRk27xBaseForm::onLanguageChanged(rszLanguage);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xOutputsForm::onLanguageChanged");
}
