/*
 * Shows the fail-safe inputs as four terminal pictures stacked in a vertically scrolled panel and
 * passes the operator's edits on. The constructor makes the frame and the controller;
 * formInitialized then places the channel widgets, sets their texts and connects their signals, in
 * that order. Values come in through updateForm and showValue, which fetch them with getData from
 * the controller; edits go out through the slots and setData. The flag m_bUpdating keeps the
 * page's own widget writes from being taken for edits, and m_bInputLocked decides whether the keys
 * scroll the page. The slots find terminal and channel from a widget's object name, so those names
 * are part of the logic.
 */
#include "kvsudbsirk27xinputsform.h"
#include "kvsudbsirk27xinputskinds.h"

#include "kvsudbsirk27xinputsctrl.h"
#include "../../base/kvsudbsirk27xpagehelper.h"

#include <kvgfwcheckbox.h>
#include <kvgfwcombobox.h>
#include <kvgfwgroupbox.h>
#include <kvgfwguicomponent.h>
#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvgfwscreen.h>
#include <kvgfwscrollarea.h>
#include <kvsvgterminal.h>
#include <kvsvgterminalhaeder.h>
#include <kvsvgwidget.h>

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <iterator>

#define KVRK27X_TRC_FILE "kvsudbsirk27xinputsform"
#include "../../base/kvsudbsirk27xformsuitrace.h"

constexpr int kTrcClass = KVRK27X_TRC_INPUTS;

using namespace KvSuDbSIRk27xInputsKinds;

namespace {
using Helper = KvSuDbSIRk27xPageHelper;

// The constructor registers this resource and the destructor removes it, so both must use the same
// name.
const char *const kTextFile = "kvsudbsirk27xforms";
const char *const kTextContext = "KvSuDbSIRk27x";
const char *const kHelpDocument = "hmi_safety/ibn_rk27x_si_config_save_entrees.html";
// The array index is the channel, and the terminal number is appended: "m_pCboFDi1_3" is channel 1
// of terminal 3. The edit slots parse these names and slotGotFocus compares whole ones, so a
// change here has to be made there too.
const char *const kCboPrefix[3] = {"m_pCboFDi0_", "m_pCboFDi1_", "m_pCboFDi2_"};
// Built and parsed in the same way as the names of the mode lists, with the channel in the prefix
// and the terminal at the end.
const char *const kChkPrefix[3] = {"m_pChkFDi0_", "m_pChkFDi1_", "m_pChkFDi2_"};
// The position is the terminal index used throughout the page, so the order must match the
// controller's tables.
const char *const kClip[KvSuDbSIRk27xInputsForm::kTerminals] = {"X521", "X522", "X531", "X532"};
// Repeats the controller's first numbers for the labels. If the two differed, a label would name
// another input than the one that is read.
const int kFirstFdi[KvSuDbSIRk27xInputsForm::kTerminals] = {0, 2, 5, 7};

struct ClipLine {
    const char *pszClip;
    const char *pszText;
};
// The first index is the terminal number halved: row 0 for X521, row 1 for X531. Three lines
// belong to each channel, which is why the clip numbers run 2, 3, 6 and then 4, 5, 7. The texts of
// the second row are those of the first plus 10, "3+" and "13+" for instance.
const ClipLine kClipLines2[2][6] = {
    {{"2", "0"}, {"3", "1+"}, {"6", "1-"}, {"4", "2"}, {"5", "3+"}, {"7", "3-"}},
    {{"2", "10"}, {"3", "11+"}, {"6", "11-"}, {"4", "12"}, {"5", "13+"}, {"7", "13-"}},
};
// Row 0 is X522 and row 1 is X532, again with three lines for each channel: clips 1, 2, 7, then 3,
// 4, 8, then 5, 6, 9.
const ClipLine kClipLines3[2][9] = {
    {{"1", "4"}, {"2", "5+"}, {"7", "5-"}, {"3", "6"}, {"4", "7+"}, {"8", "7-"}, {"5", "8-"}, {"6", "9+"}, {"9", "9-"}},
    {{"1", "14"},
     {"2", "15+"},
     {"7", "15-"},
     {"3", "16"},
     {"4", "17+"},
     {"8", "17-"},
     {"5", "18-"},
     {"6", "19+"},
     {"9", "19-"}},
};

// The terminal selection: entry r focuses channel kSelChannel[r] of terminal kSelTerminal[r].
const char *const kSelSuffix[10] = {" X521.6", " X521.7", " X522.7", " X522.8", " X522.9",
                                    " X531.6", " X531.7", " X532.7", " X532.8", " X532.9"};
// Has to keep the order and length of the suffixes above and the channels below, as one index is
// used for the three. Entry 6 reads " X531.7" and leads to terminal 2, channel 1; the 7 is the
// last clip of that channel's three in kClipLines2.
const int kSelTerminal[10] = {0, 0, 1, 1, 1, 2, 2, 3, 3, 3};
const int kSelChannel[10] = {0, 1, 0, 1, 2, 0, 1, 0, 1, 2};

QString latin(const char *psz)
{
    return QString::fromLatin1(psz);
}

/// Channel of @p eValTyp within the group of three starting at @p nFirst, -1 outside it.
int channelOfKind(int eValTyp, int nFirst)
{
    // The kinds of one value lie side by side, one for each channel, so the distance from the
    // first is the channel. With 27 as the first, kind 28 gives 1 and kind 30 gives -1. Channel 2
    // can come out for a two-channel terminal too; the widget lookups then return null.
    return eValTyp >= nFirst && eValTyp < nFirst + 3 ? eValTyp - nFirst : -1;
}
// A mode list and its caption on their markers: the left edge 10 percent of the widget's width
// right of the marker, the bottom 20 percent of its height above it, 100 picture units wide.
constexpr double kModeLeft = -10;
// The widget's own 100 percent plus the gap of 20, counted from the marker up to the top edge.
constexpr double kModeAbove = 120;
constexpr double kModeWidth = 100;
// The heights the page has at least, whatever the width of the panel.
constexpr int kMinimumPanelHeight = 1400;
int minimumBoxHeight(int nTerminal)
{
    // The odd terminals, 1 and 3, are those with three channels and need the taller box. Together
    // the four boxes take 270+378+270+378=1296, which fits into the panel's minimum height of
    // 1400.
    return nTerminal % 2 ? 378 : 270;
}
} // namespace

KvSuDbSIRk27xInputsForm::KvSuDbSIRk27xInputsForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags)
    : KvSuDbSIRk27xBaseForm(pParent, rqsName, flags)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::KvSuDbSIRk27xInputsForm() >>>>>");
    // A name given by the caller is kept; the default fills in for an empty one.
    if (objectName().isEmpty())
        setObjectName(latin("KvSuDbSIRk27xInputsForm"));
    QMetaObject::connectSlotsByName(this);
    setStatusBarVisible(false);
    setProperty("safetyForm", QVariant(true));

    m_pScrollArea = new KvGfwScrollArea(this, QString());
    gridLayout_Form = new QGridLayout(this);
    gridLayout_Form->setObjectName(latin("gridLayout_Form"));
    gridLayout_Form->setSpacing(0);
    gridLayout_Form->setContentsMargins(0, 0, 0, 0);
    gridLayout_Form->addWidget(m_pScrollArea, 0, 0, 1, 1);

    m_pPanel = new QWidget(this);
    // The width may shrink to nothing, so the panel can follow a narrow form. The height may not,
    // which is what makes the page scroll in a low window.
    m_pPanel->setMinimumSize(0, kMinimumPanelHeight);
    m_pScrollArea->setWidget(m_pPanel);
    // the panel follows the width of the form; it is scrolled only vertically
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPanel->resize(width() - m_pScrollArea->verticalScrollBar()->width(), 800);

    gridLayout_Panel = new QGridLayout(m_pPanel);
    gridLayout_Panel->setObjectName(latin("gridLayout_Panel"));
    const char *const apszBox[kTerminals] = {"groupBox", "groupBox_2", "groupBox_3", "groupBox_4"};
    const char *const apszBoxLayout[kTerminals] = {"gridLayout_GroupBox1", "gridLayout_GroupBox2",
                                                   "gridLayout_GroupBox3", "gridLayout_GroupBox4"};
    for (int t = 0; t < kTerminals; ++t) {
        KvGfwGroupBox *pBox = new KvGfwGroupBox(m_pPanel, QString());
        pBox->setObjectName(latin(apszBox[t]));
        // Together with the height-for-width of the picture below, this keeps a narrow page from
        // squeezing the channels into each other.
        pBox->setMinimumHeight(minimumBoxHeight(t));
        pBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        gridLayout_Panel->addWidget(pBox, t, 0);
        auto *pBoxLayout = new QGridLayout(pBox);
        pBoxLayout->setObjectName(latin(apszBoxLayout[t]));
        pBoxLayout->setSpacing(0);
        pBoxLayout->setContentsMargins(0, 0, 0, 0);
        m_pGroupBox[t] = pBox;
        m_pSvgTerminal[t] = new KvSvgWidget(pBox);
        m_pSvgTerminal[t]->setObjectName(QString::fromLatin1("rk27xinputs[%1].svg").arg(t));
        // the pictures scale to their boxes: each box is as high as its picture needs at the
        // panel's width, so a wide page does not stretch the terminal drawing
        m_pSvgTerminal[t]->setHeightForWidthFromViewBox(true);
        pBoxLayout->addWidget(m_pSvgTerminal[t], 0, 0);
    }

    // Made here and not in formInitialized, because placing the lists and check boxes already
    // calls getData, which answers nothing without a controller. It is handed over to be kept
    // until exit, so this form must not delete it.
    m_pCtrl = new KvSuDbSIRk27xInputsCtrl();
    KvSuDbSIRk27xBaseCtrl::keepUntilExit(m_pCtrl);
    // Tells the controller where to send its redraws.
    m_pCtrl->Init(this);

    // Has to come before the readText call below, which looks up its text in this resource.
    setTextResource(latin(kTextFile), latin(kTextContext));
    Helper::setUpCaptionBar(this, readText(latin("RK27X_INPUTS_TITLE"), kTextContext, -2, -2));
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::KvSuDbSIRk27xInputsForm() <<<<<");
}

KvSuDbSIRk27xInputsForm::~KvSuDbSIRk27xInputsForm()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::~KvSuDbSIRk27xInputsForm() >>>>>");
    // Done first, so that no signal from a widget reaches a slot while the page is being taken
    // down.
    disconnectData();
    // the host's tooltip list goes with the base form, before the combo boxes it names
    for (int t = 0; t < kTerminals; ++t)
        for (int k = 0; k < channels(t); ++k)
            if (KvGfwComboBox *pCbo = combo(t, k))
                removeFromToolTips(pCbo);
    // The counterpart of setTextResource in the constructor.
    removeTextResource(latin(kTextFile));
    // The controller stays alive until the program ends (destroying one destroys the logic all
    // pages share); it no longer hears the logic once its form is gone.
    if (m_pCtrl)
        m_pCtrl->SetFormIsActive(false);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::~KvSuDbSIRk27xInputsForm() <<<<<");
}

KvSuDbSIRk27xBaseCtrl *KvSuDbSIRk27xInputsForm::GetCtrl()
{
    return m_pCtrl;
}

// ---- per-channel widgets ------------------------------------------------------

int KvSuDbSIRk27xInputsForm::channels(int nTerminal)
{
    // The count comes from the controller, so page and controller cannot disagree on it. An
    // unknown terminal has 0 channels, and the loops over channels then do nothing.
    return KvSuDbSIRk27xInputsCtrl::channelCount(static_cast<short>(nTerminal));
}

namespace {
// The widgets of one sort lie in three arrays, one for each channel, indexed by terminal. Terminal
// 3 channel 2 is ap2[3]; terminal 0 channel 2 gives null, because X521 has two channels. The array
// references fix the length of four at compile time.
template <typename T>
T *channelWidget(T *const (&ap0)[4], T *const (&ap1)[4], T *const (&ap2)[4], int t, int k)
{
    // The terminal is checked as an int before it is narrowed to short, so a large number cannot
    // wrap round to a valid one.
    if (t < 0 || t >= 4 || k < 0 || k >= KvSuDbSIRk27xInputsCtrl::channelCount(static_cast<short>(t)))
        return nullptr;
    return k == 0 ? ap0[t] : k == 1 ? ap1[t] : ap2[t];
}
} // namespace

// Null means either that there is no such channel or that the page has not been built yet, so
// callers test the result.
KvGfwComboBox *KvSuDbSIRk27xInputsForm::combo(int nTerminal, int nChannel) const
{
    return channelWidget(m_pCboFDi0, m_pCboFDi1, m_pCboFDi2, nTerminal, nChannel);
}

KvGfwCheckBox *KvSuDbSIRk27xInputsForm::checkBox(int nTerminal, int nChannel) const
{
    return channelWidget(m_pChkFDi0, m_pChkFDi1, m_pChkFDi2, nTerminal, nChannel);
}

KvSvgWidget *KvSuDbSIRk27xInputsForm::led(int nTerminal, int nChannel) const
{
    return channelWidget(m_pSvgLed0, m_pSvgLed1, m_pSvgLed2, nTerminal, nChannel);
}

KvSvgWidget *KvSuDbSIRk27xInputsForm::notSign(int nTerminal, int nChannel) const
{
    // These members count from 1 in their names: m_pSvg1Not holds channel 0 and m_pSvg3Not channel
    // 2.
    return channelWidget(m_pSvg1Not, m_pSvg2Not, m_pSvg3Not, nTerminal, nChannel);
}

KvGfwLabel *KvSuDbSIRk27xInputsForm::openerLabel(int nTerminal, int nChannel) const
{
    return channelWidget(m_pLblOpener0, m_pLblOpener1, m_pLblOpener2, nTerminal, nChannel);
}

KvGfwLabel *KvSuDbSIRk27xInputsForm::fdiLabel(int nTerminal, int nChannel) const
{
    return channelWidget(m_pLblFDi0, m_pLblFDi1, m_pLblFDi2, nTerminal, nChannel);
}

// Gets the terminal back out of an object name: with the prefix "m_pCboFDi1_" taken off,
// "m_pCboFDi1_3" leaves "3". Whether that terminal exists is not tested here; setData does that.
bool KvSuDbSIRk27xInputsForm::terminalOfName(const QString &rqsName, const char *pszPrefix, int &rnTerminal)
{
    const QString qsPrefix = latin(pszPrefix);
    if (!rqsName.contains(qsPrefix))
        return false;
    QString qsRest = rqsName;
    qsRest.remove(qsPrefix);
    bool bOk = false;
    // A failed conversion writes 0, which is a valid terminal, so the number may be used only when
    // the function returns true.
    rnTerminal = qsRest.toInt(&bOk, 10);
    return bOk;
}

// ---- construction of the page -------------------------------------------------

void KvSuDbSIRk27xInputsForm::formInitialized()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::formInitialized");
    // Filling lists and setting check boxes emits the same signals as an edit. With the flag set,
    // the slots return at once and nothing is written to the logic while the page is built.
    m_bUpdating = true;
    // The widgets must exist before the next two steps: initWidgetsText skips a terminal that has
    // no header yet, and connectData needs the senders.
    initWidgetsPos();
    initWidgetsText();
    connectData();
    // Comes after the build, because resolutionChanged passes the size on to the pictures that
    // exist and skips the others.
    if (KvGfwHmiDialog *pDialog = dialog())
        resolutionChanged(pDialog->resolution());
    m_bUpdating = false;
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::formInitialized");
}

void KvSuDbSIRk27xInputsForm::initWidgetsPos()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::initWidgetsPos");
    // The titles set here are provisional; initWidgetsText replaces them with the text of the
    // current language.
    for (short t = 0; t < kTerminals; ++t) {
        if (m_pGroupBox[t])
            m_pGroupBox[t]->setTitle(latin("Klemme ") + latin(kClip[t]));
        DrawTerminal(t, latin(kClip[t]));
    }
    // The page starts locked and stays so until the first redraw asks decideLock. The call has to
    // follow the drawing, as it reaches only widgets that exist.
    formObjectsState(true);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::initWidgetsPos");
}

namespace {
// The marker of channel k: the id followed by the channel's number from 1 ("led1", "cbo2").
QPointF channelMarker(KvSvgWidget *pSvg, const char *pszId, int k, bool bStart)
{
    QPointF pos;
    // Channels count from 0 and the ids in the picture from 1, so channel 0 looks for "led1".
    pSvg->getSvgPosFromId(latin(pszId) + QString::number(k + 1), pos, bStart);
    return pos;
}
} // namespace

void KvSuDbSIRk27xInputsForm::DrawTerminal(short nTerminal, const QString &rqsClip)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::DrawTerminal");
    const int t = nTerminal;
    // A terminal outside the range and one without a picture end the same way, with nothing drawn.
    KvSvgWidget *pSvg = t >= 0 && t < kTerminals ? m_pSvgTerminal[t] : nullptr;
    if (!pSvg) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::DrawTerminal no picture");
        return;
    }
    // Must be the first step: it loads the picture, and the steps after it look up their positions
    // by the ids in that picture.
    drawClipStrip(t, pSvg, rqsClip);
    placeNegationSigns(t, pSvg);
    placeLeds(t, pSvg);
    placeModeCombos(t, pSvg);
    placeTestChecks(t, pSvg);
    placeModeCaptions(t, pSvg);
    placeFdiNumbers(t, pSvg);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::DrawTerminal");
}

// The clip strip with its header, then the picture of two or three channels with the clip lines,
// and the strip from "t1" down to "t2", as wide as up to the first caption.
void KvSuDbSIRk27xInputsForm::drawClipStrip(int t, KvSvgWidget *pSvg, const QString &rqsClip)
{
    const bool bWide = channels(t) == 3;
    // Halving works because two- and three-channel terminals alternate: terminal 3 has three
    // channels and row 1, so it takes kClipLines3[1], the lines of X532.
    const int nRow = t / 2; // X521/X522 first, X531/X532 second
    // The strip is obtained from the picture widget and the header from the strip, so both are
    // stored here for setTerminalText and showTerminalText.
    m_pTerminal[t] = pSvg->getSvgTerminal(2, 0);
    m_pTerminalHaeder[t] = m_pTerminal[t]->haeder();
    m_pTerminalHaeder[t]->clip(rqsClip);
    m_pTerminalHaeder[t]->digitIO(latin("DI"));
    pSvg->load(latin(bWide ? ":/svg/images/rk27xinputs_wide.svg" : ":/svg/images/rk27xinputs.svg"));
    if (bWide) {
        for (const ClipLine &l : kClipLines3[nRow])
            m_pTerminal[t]->addClipIO(latin(l.pszClip), latin(l.pszText));
    } else {
        for (const ClipLine &l : kClipLines2[nRow])
            m_pTerminal[t]->addClipIO(latin(l.pszClip), latin(l.pszText));
    }
    QPointF t1;
    QPointF t2;
    QPointF lbl1;
    pSvg->getSvgPosFromId(latin("t1"), t1, true);
    pSvg->getSvgPosFromId(latin("t2"), t2, true);
    pSvg->getSvgPosFromId(latin("lbl1"), lbl1, true);
    // The height is the distance between the two markers, so the strip follows the drawing if they
    // are moved there.
    pSvg->addWidgetToPos(m_pTerminal[t], t1, 0, 0, 0, t2.y() - t1.y());
    pSvg->setWidthToPos(m_pTerminal[t], lbl1.x());
}

// The negation signs at the end of their line, hidden until the logic says an input is negated.
void KvSuDbSIRk27xInputsForm::placeNegationSigns(int t, KvSvgWidget *pSvg)
{
    // Pointers to the members let one loop fill the three arrays. On a two-channel terminal the
    // third is left alone, and notSign refuses that channel anyway.
    KvSvgWidget **appNot[3] = {&m_pSvg1Not[t], &m_pSvg2Not[t], &m_pSvg3Not[t]};
    const int nChannels = channels(t);
    for (int k = 0; k < nChannels; ++k) {
        auto *pNot = new KvSvgWidget(pSvg, latin(":/svg/images/schaltalgebra_not.svg"));
        pNot->setObjectName(QString::fromLatin1("m_pSvg%1Not[%2].svg").arg(k + 1).arg(t));
        // Takes the far end of the marker, unlike the other widgets. On the scale described at
        // kModeLeft, 100 puts the right edge on that point and 50 centres the sign vertically; the
        // last number is its height.
        pSvg->addWidgetToPos(pNot, channelMarker(pSvg, "not", k, false), 100, 50, 0, 10);
        pSvg->setScaleProportional(pNot, false);
        // shown once the logic says the input is negated
        pNot->hide();
        *appNot[k] = pNot;
    }
}

// The status LEDs on their markers.
void KvSuDbSIRk27xInputsForm::placeLeds(int t, KvSvgWidget *pSvg)
{
    KvSvgWidget **appLed[3] = {&m_pSvgLed0[t], &m_pSvgLed1[t], &m_pSvgLed2[t]};
    const int nChannels = channels(t);
    for (int k = 0; k < nChannels; ++k) {
        // Starts grey and stays grey until a state can be read, since showValue leaves the image
        // alone when the read fails.
        auto *pLed = new KvSvgWidget(pSvg, latin(":/svg/images/grey_0.svg"));
        pLed->setObjectName(QString::fromLatin1("m_pSvgLed%1[%2].svg").arg(k).arg(t));
        pSvg->addWidgetToPos(pLed, channelMarker(pSvg, "led", k, true), Helper::kCentred, Helper::kCentred, 0,
                             Helper::kLedHeight);
        pSvg->setScaleProportional(pLed, false);
        *appLed[k] = pLed;
    }
}

// The input-mode lists; one is registered for tooltips only when the page has a tooltip for it.
void KvSuDbSIRk27xInputsForm::placeModeCombos(int t, KvSvgWidget *pSvg)
{
    KvGfwComboBox **appCbo[3] = {&m_pCboFDi0[t], &m_pCboFDi1[t], &m_pCboFDi2[t]};
    const int nChannels = channels(t);
    for (int k = 0; k < nChannels; ++k) {
        auto *pCbo = new KvGfwComboBox(pSvg, QString());
        pCbo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // This name is how slotCboIdxChanged later knows the channel and the terminal.
        pCbo->setObjectName(latin(kCboPrefix[k]) + QString::number(t));
        // Gives the list an entry to show until the first redraw fills it.
        pCbo->addItem(Helper::placeholder(), QVariant());
        QString qsProbe;
        // Asks getData whether there is a tooltip for this kind. For the lists it answers with the
        // placeholder, which is not empty, so they are registered; the destructor takes them out
        // again.
        getData(kCboToolTip + k, qsProbe, t, k);
        if (!qsProbe.isEmpty())
            addToToolTips(pCbo, QString(), QString(), QPixmap());
        pSvg->addWidgetToPos(pCbo, channelMarker(pSvg, "cbo", k, true), kModeLeft, kModeAbove, kModeWidth, 0);
        *appCbo[k] = pCbo;
    }
}

// The test check boxes, just left of their LED.
void KvSuDbSIRk27xInputsForm::placeTestChecks(int t, KvSvgWidget *pSvg)
{
    KvGfwCheckBox **appChk[3] = {&m_pChkFDi0[t], &m_pChkFDi1[t], &m_pChkFDi2[t]};
    const int nChannels = channels(t);
    for (int k = 0; k < nChannels; ++k) {
        auto *pChk = new KvGfwCheckBox(pSvg, QString());
        pChk->setObjectName(latin(kChkPrefix[k]) + QString::number(t));
        pChk->setText(Helper::placeholder());
        QString qsProbe;
        // The same question for a check box is answered with an empty text, so check boxes are not
        // registered and the destructor has none to remove.
        getData(kChkToolTip + k, qsProbe, t, k);
        if (!qsProbe.isEmpty())
            addToToolTips(pChk, QString(), QString(), QPixmap());
        // The check box has no marker of its own. Its place is taken from the LED's marker, 8
        // units to the left, so moving the LED in the picture moves the check box and the F-DI
        // number along with it.
        const QPointF ledPos = channelMarker(pSvg, "led", k, true);
        pSvg->addWidgetToPos(pChk, QPointF(ledPos.x() - 8, ledPos.y()), 0, -60, 0, 0);
        *appChk[k] = pChk;
    }
}

// The captions of the input modes.
void KvSuDbSIRk27xInputsForm::placeModeCaptions(int t, KvSvgWidget *pSvg)
{
    KvGfwLabel **appOpener[3] = {&m_pLblOpener0[t], &m_pLblOpener1[t], &m_pLblOpener2[t]};
    const int nChannels = channels(t);
    for (int k = 0; k < nChannels; ++k) {
        auto *pLabel = new KvGfwLabel(pSvg, QString());
        // Holds the place until setTerminalText calls showContactKind, which picks the wording by
        // the mode.
        pLabel->setText(Helper::placeholder());
        pSvg->addWidgetToPos(pLabel, channelMarker(pSvg, "lbl", k, true), kModeLeft, kModeAbove, kModeWidth, 0);
        *appOpener[k] = pLabel;
    }
}

// The F-DI numbers above their LED.
void KvSuDbSIRk27xInputsForm::placeFdiNumbers(int t, KvSvgWidget *pSvg)
{
    KvGfwLabel **appFdi[3] = {&m_pLblFDi0[t], &m_pLblFDi1[t], &m_pLblFDi2[t]};
    const int nChannels = channels(t);
    for (int k = 0; k < nChannels; ++k) {
        auto *pLabel = new KvGfwLabel(pSvg, QString());
        // Numbers run on across the terminals: channel 2 of terminal 3 is 7+2, "F-DI 9". The text
        // is the same in each language, so initWidgetsText leaves it alone.
        pLabel->setText(QString::fromLatin1("F-DI %1").arg(kFirstFdi[t] + k));
        pSvg->addWidgetToPos(pLabel, channelMarker(pSvg, "led", k, true), Helper::kCentred, Helper::kNameAboveLed, 0,
                             0);
        *appFdi[k] = pLabel;
    }
}

void KvSuDbSIRk27xInputsForm::initWidgetsText()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::initWidgetsText");
    // Element 0 of the caption bar is the title, which changes with the language; element 1 is the
    // header text from the logic, which showValue writes.
    setCaptionBarElementText(0, readText(latin("RK27X_INPUTS_TITLE"), nullptr, -2, -2));
    // Read once and reused for the four titles. Both formInitialized and onLanguageChanged come
    // through here, so texts that depend on the language belong in this method.
    const QString qsTerminal = readText(latin("RK27X_TERMINAL"), nullptr, -2, -2);
    for (short t = 0; t < kTerminals; ++t) {
        if (m_pGroupBox[t])
            m_pGroupBox[t]->setTitle(qsTerminal + QLatin1Char(' ') + latin(kClip[t]));
        setTerminalText(t, latin(kClip[t]));
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::initWidgetsText");
}

void KvSuDbSIRk27xInputsForm::setTerminalText(short nTerminal, const QString &rqsName)
{
    Q_UNUSED(rqsName)
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::setTerminalText nTerminal=%d", int(nTerminal));
    // The header is made by drawClipStrip, so a missing one means that this terminal has not been
    // drawn.
    if (nTerminal < 0 || nTerminal >= kTerminals || !m_pTerminalHaeder[nTerminal]) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::setTerminalText no terminal header");
        return;
    }
    const QString qsExamination = readText(latin("RK27X_FDI_EXAMINATION"), kTextContext, -2, -2);
    for (int k = 0; k < channels(nTerminal); ++k) {
        if (KvGfwCheckBox *pChk = checkBox(nTerminal, k))
            pChk->setText(qsExamination);
        // The caption depends on the mode as well as on the language, so it is worked out again
        // here from the entry the list shows.
        showContactKind(nTerminal, k);
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::setTerminalText");
}

// Connecting and disconnecting run through the same lines, so a signal added here is also undone
// in the destructor.
void KvSuDbSIRk27xInputsForm::connectTerminal(int t, bool bConnect)
{
    const char *const pszWord = bConnect ? "connect" : "disconnect";
    using Form = KvSuDbSIRk27xInputsForm;
    auto cboLines = [&](int k) {
        // The overload that also hands over the widget is chosen, because one slot serves the
        // lists of all channels and has to know which one changed.
        const bool bRet =
            Helper::wire(bConnect, combo(t, k), qOverload<int, const QWidget *>(&KvGfwComboBox::currentIndexChanged),
                         this, &Form::slotCboIdxChanged);
        KVRK27X_TRC(SLOTS, "%s m_pCboFDi%d_%d slotCboIdxChanged bRet=%s", pszWord, k, t, KVRK27X_BOOL(bRet));
    };
    auto cboFocus = [&](int k) {
        const bool bRet = Helper::wire(bConnect, combo(t, k), &KvGfwComboBox::gotFocus, this, &Form::slotGotFocus);
        KVRK27X_TRC(SLOTS, "%s m_pCboFDi%d_%d slotGotFocus bRet=%s", pszWord, k, t, KVRK27X_BOOL(bRet));
    };
    auto cboHighlight = [&](int k) {
        const bool bRet =
            Helper::wire(bConnect, combo(t, k), qOverload<int, const QWidget *>(&KvGfwComboBox::highlighted), this,
                         &Form::slotCboIdxHighlighted);
        KVRK27X_TRC(SLOTS, "%s m_pCboFDi%d_%d slotCboIdxHighlighted bRet=%s", pszWord, k, t, KVRK27X_BOOL(bRet));
    };
    // This signal carries just the state, so slotChkStateChanged has to ask sender() for the check
    // box.
    auto chkState = [&](int k) {
        const bool bRet =
            Helper::wire(bConnect, checkBox(t, k), &QCheckBox::stateChanged, this, &Form::slotChkStateChanged);
        KVRK27X_TRC(SLOTS, "%s m_pChkFDi%d_%d slotChkStateChanged bRet=%s", pszWord, k, t, KVRK27X_BOOL(bRet));
    };
    auto chkFocus = [&](int k) {
        const bool bRet = Helper::wire(bConnect, checkBox(t, k), &KvGfwCheckBox::gotFocus, this, &Form::slotGotFocus);
        KVRK27X_TRC(SLOTS, "%s m_pChkFDi%d_%d slotGotFocus bRet=%s", pszWord, k, t, KVRK27X_BOOL(bRet));
    };
    // Channels 0 and 1 exist on each of the four terminals, so they need no test.
    for (int k = 0; k < 2; ++k)
        cboLines(k);
    for (int k = 0; k < 2; ++k)
        cboFocus(k);
    for (int k = 0; k < 2; ++k)
        cboHighlight(k);
    for (int k = 0; k < 2; ++k)
        chkState(k);
    for (int k = 0; k < 2; ++k)
        chkFocus(k);
    // On a two-channel terminal the lookups for channel 2 would return null, so nothing is wired
    // there.
    if (channels(t) == 3) {
        cboLines(2);
        cboFocus(2);
        cboHighlight(2);
        chkState(2);
        chkFocus(2);
    }
}

void KvSuDbSIRk27xInputsForm::connectData()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::connectData");
    for (int t = 0; t < kTerminals; ++t)
        connectTerminal(t, true);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::connectData");
}

void KvSuDbSIRk27xInputsForm::disconnectData()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::disconnectData");
    // Passes over the same terminals as connectData; for a page that was never built the widget
    // lookups give null.
    for (int t = 0; t < kTerminals; ++t)
        connectTerminal(t, false);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::disconnectData");
}

// ---- show, hide, resolution, focus ------------------------------------------------

void KvSuDbSIRk27xInputsForm::showEvent(QShowEvent *pEvent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::showEvent");
    Helper::placeForShownSize(m_lastShownSize, size(),
                              QList<KvSvgWidget *>(std::begin(m_pSvgTerminal), std::end(m_pSvgTerminal)));
    // The controller is active just while the page is visible: switched on here, and off in
    // hideEvent and the destructor.
    if (m_pCtrl)
        m_pCtrl->SetFormIsActive(true);
    KvSuDbSIRk27xBaseForm::showEvent(pEvent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::showEvent");
}

void KvSuDbSIRk27xInputsForm::hideEvent(QHideEvent *pEvent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::hideEvent");
    if (m_pCtrl)
        m_pCtrl->SetFormIsActive(false);
    KvSuDbSIRk27xBaseForm::hideEvent(pEvent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::hideEvent");
}

void KvSuDbSIRk27xInputsForm::resolutionChanged(const QSize &size)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::resolutionChanged");
    // The LEDs and signs are separate picture widgets and need the size themselves. The
    // third-channel entries of a two-channel terminal are null and are skipped.
    for (int t = 0; t < kTerminals; ++t)
        for (KvSvgWidget *pSvg : {m_pSvgLed0[t], m_pSvgLed1[t], m_pSvgLed2[t], m_pSvg1Not[t], m_pSvg2Not[t],
                                  m_pSvg3Not[t], m_pSvgTerminal[t]})
            if (pSvg)
                pSvg->resolutionChanged(size);
    KvSuDbSIRk27xBaseForm::resolutionChanged(size);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::resolutionChanged");
}

QWidget *KvSuDbSIRk27xInputsForm::getFocusWidgetOnFormActivate(QWidget *pParent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::getFocusWidgetOnFormActivate");
    // The first mode list of X521, the same widget that gets the focus when the page is unlocked.
    // Before the page is built the base class chooses.
    QWidget *pFocus = m_pCboFDi0[0] ? m_pCboFDi0[0] : KvSuDbSIRk27xBaseForm::getFocusWidgetOnFormActivate(pParent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::getFocusWidgetOnFormActivate");
    return pFocus;
}

QWidget *KvSuDbSIRk27xInputsForm::getFocusWidgetOnFormActivate()
{
    return getFocusWidgetOnFormActivate(nullptr);
}

void KvSuDbSIRk27xInputsForm::scrollLocked(const QKeyEvent *pKey)
{
    // Scrolling is suppressed only while the three modifiers are held together. A cursor key on
    // the keypad sets one of the three bits, so it scrolls like the others.
    const Qt::KeyboardModifiers allThree = Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier;
    // a locked page takes no input, so the cursor keys scroll it
    if (m_bInputLocked && m_pScrollArea && pKey && (pKey->modifiers() & allThree) != allThree)
        Helper::scrollByKey(m_pScrollArea->verticalScrollBar(), pKey->key());
}

bool KvSuDbSIRk27xInputsForm::event(QEvent *pEvent)
{
    // The key is looked at and not consumed: the base class gets the event in any case.
    if (pEvent && pEvent->type() == QEvent::KeyPress)
        scrollLocked(static_cast<QKeyEvent *>(pEvent));
    return KvSuDbSIRk27xBaseForm::event(pEvent);
}

bool KvSuDbSIRk27xInputsForm::eventFilter(QObject *pObject, QEvent *pEvent)
{
    // A locked combo box swallows the keys (it takes no input), so they would never reach the
    // page: the page sees them first and scrolls.
    auto *pCbo = qobject_cast<KvGfwComboBox *>(pObject);
    // The filter stays installed after an unlock, so the lock is tested here on each key. Without
    // that test the cursor keys in an unlocked list would scroll the page while they change the
    // entry.
    if (pEvent && pEvent->type() == QEvent::KeyPress && m_bInputLocked && pCbo && pCbo->isNoInput()
        && isOwnCombo(pCbo))
        scrollLocked(static_cast<QKeyEvent *>(pEvent));
    return KvSuDbSIRk27xBaseForm::eventFilter(pObject, pEvent);
}

bool KvSuDbSIRk27xInputsForm::isOwnCombo(const KvGfwComboBox *pCbo) const
{
    // Compares pointers and needs one that is not null: before the lists are built, combo returns
    // null and would match.
    for (int t = 0; t < kTerminals; ++t)
        for (int k = 0; k < channels(t); ++k)
            if (combo(t, k) == pCbo)
                return true;
    return false;
}

// ---- data -----------------------------------------------------------------------

void KvSuDbSIRk27xInputsForm::updateForm(int eValTyp, int iTerminal, int index)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::updateForm eValTyp=%d iTerminal=%d index=%d", eValTyp, iTerminal,
                index);
    // nested redraws (a write announced at once) must not end the outer guard early
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    // showValue draws the one value and returns true, or returns false for a kind it has no branch
    // for, kWholePage among them, and the page is then redrawn in full.
    if (!showValue(eValTyp, iTerminal, index))
        initWidgetsValue();
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::updateForm");
}

void KvSuDbSIRk27xInputsForm::initWidgetsValue()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::initWidgetsValue");
    // Runs under the guard set by updateForm. Called from elsewhere it would need m_bUpdating set
    // as well, or the lists it fills would be taken for edits.
    showValue(kCaption, 0, 0);
    showValue(kInputLock, 0, 0);
    for (short t = 0; t < kTerminals; ++t)
        setTerminalValue(t, latin(kClip[t]));
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::initWidgetsValue");
}

void KvSuDbSIRk27xInputsForm::setTerminalValue(short nTerminal, const QString &rqsName)
{
    Q_UNUSED(rqsName)
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::setTerminalValue nTerminal=%d", int(nTerminal));
    const int t = nTerminal;
    const int nChannels = channels(t);
    // The kind already names the channel; it is passed as the index too, so the two agree when
    // getData compares them.
    for (int k = 0; k < nChannels; ++k)
        showValue(kNegSign + k, t, k);
    for (int k = 0; k < nChannels; ++k)
        showValue(kLed + k, t, k);
    for (int k = 0; k < nChannels; ++k) {
        // A missing list means that the page is not built, so the terminal's remaining modes and
        // test flags are left out.
        if (!combo(t, k)) {
            KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::setTerminalValue no combo box");
            return;
        }
        showValue(kMode + k, t, k);
    }
    for (int k = 0; k < nChannels; ++k)
        showValue(kTestFlag + k, t, k);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::setTerminalValue");
}

bool KvSuDbSIRk27xInputsForm::showValue(int eValTyp, int iTerminal, int index)
{
    QString qsText;
    // The conditions below assign k while they test it, so each branch works with the channel of
    // the kind it has just matched. The first match wins, which relies on the kind groups not
    // overlapping.
    int k = -1;
    if (eValTyp == kInputLock) {
        // decideLock gives the answer and formObjectsState applies it, so the lock is worked out
        // afresh on each full redraw.
        formObjectsState(decideLock());
    } else if (eValTyp == kCaption) {
        getData(kCaption, qsText, 0, -1);
        setCaptionBarElementText(1, qsText);
    } else if ((k = channelOfKind(eValTyp, kTestFlag)) >= 0) {
        // The channel from the kind is passed on, not index: the controller sends 0 there, and for
        // channel 1 getData would refuse the mismatch.
        getData(eValTyp, qsText, iTerminal, k);
        // A flag that cannot be read arrives as the placeholder, which is not "1", so the box is
        // shown unchecked. setChecked emits stateChanged, and the guard keeps that from being
        // written back.
        if (KvGfwCheckBox *pChk = checkBox(iTerminal, k))
            pChk->setChecked(qsText == QLatin1String("1"));
    } else if ((k = channelOfKind(eValTyp, kLed)) >= 0) {
        getData(eValTyp, qsText, iTerminal, k);
        // a state that cannot be read keeps the LED's image
        if (qsText != Helper::placeholder())
            Helper::setLedImage(led(iTerminal, k), qsText);
    } else if ((k = channelOfKind(eValTyp, kNegSign)) >= 0) {
        getData(eValTyp, qsText, iTerminal, k);
        // Only a clear "1" shows the sign; an unreadable value hides it.
        if (KvSvgWidget *pNot = notSign(iTerminal, k))
            pNot->setVisible(qsText == QLatin1String("1"));
    } else if ((k = channelOfKind(eValTyp, kMode)) >= 0) {
        // The list must be filled before the caption is chosen, because showContactKind reads the
        // entry the list now shows.
        setCboText(eValTyp, combo(iTerminal, k), iTerminal, k);
        showContactKind(iTerminal, k);
    } else if (eValTyp >= kStripClip && eValTyp <= kHaederDigitIO) {
        showTerminalText(eValTyp, iTerminal, index);
    } else if (channelOfKind(eValTyp, kChkToolTip) < 0 && channelOfKind(eValTyp, kCboToolTip) < 0) {
        // every kind but the tooltip probes, which draw nothing, is the whole page
        return false;
    }
    return true;
}

void KvSuDbSIRk27xInputsForm::showContactKind(int t, int k)
{
    // The caption sits on the wire of the channel's first contact, an NO contact only in the
    // single-channel mode "NO"; labelled NC there, it would contradict the mode beside it.
    const KvGfwComboBox *pCbo = combo(t, k);
    // An exact comparison with the text of the entry. Any other text, the placeholder, and a
    // missing list all lead to the NC caption.
    const bool bNo = pCbo && pCbo->currentText() == QLatin1String("NO");
    if (KvGfwLabel *pLabel = openerLabel(t, k))
        pLabel->setText(readText(latin(bNo ? "RK27X_INPUT_CLOSER" : "RK27X_INPUT_OPENER"), kTextContext, -2, -2));
}

void KvSuDbSIRk27xInputsForm::showTerminalText(int eValTyp, int iTerminal, int index)
{
    // The terminal is tested before the arrays are read; outside the range both pointers are null
    // and nothing is written.
    const bool bTerminal = iTerminal >= 0 && iTerminal < kTerminals;
    KvSvgTerminal *pStrip = bTerminal ? m_pTerminal[iTerminal] : nullptr;
    KvSvgTerminalHaeder *pHaeder = bTerminal ? m_pTerminalHaeder[iTerminal] : nullptr;
    QString qsText;
    getData(eValTyp, qsText, iTerminal, index);
    if (eValTyp == kStripClip && pStrip)
        pStrip->clip(index, qsText);
    else if (eValTyp == kHaederClip && pHaeder)
        pHaeder->clip(qsText);
    else if (eValTyp == kStripDigitIO && pStrip)
        pStrip->digitIO(index, qsText);
    else if (eValTyp == kHaederDigitIO && pHaeder)
        pHaeder->digitIO(qsText);
}

void KvSuDbSIRk27xInputsForm::getData(int eValTyp, QString &rqsValue, int iTerminal, int index)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::getData eValTyp=%d iTerminal=%d index=%d", eValTyp, iTerminal, index);
    // The caller's text stays as it was, so a caller that passes an empty string gets an empty one
    // back.
    if (!m_pCtrl) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::getData no controller");
        return;
    }
    KvSuDbSIRk27xInputsCtrl &ctrl = *m_pCtrl;
    // the kind names the channel; an index naming another one, or a terminal that would wrap
    // when narrowed, would read another input
    const short t = static_cast<short>(iTerminal);
    // Tested on the full int: 65536 narrowed to a 16-bit short would be 0 and would read X521.
    const bool bTerminal = iTerminal >= 0 && iTerminal < kTerminals;
    int k = -1;
    if (eValTyp == kInputLock) {
        rqsValue = lockValue();
    } else if (eValTyp == kCaption) {
        QString qsHeader;
        rqsValue = ctrl.GetFormHeaderText(qsHeader) ? qsHeader : Helper::placeholder();
    } else if ((k = channelOfKind(eValTyp, kTestFlag)) >= 0) {
        bool bTest = false;
        // The conditions run from left to right, so a wrong address never reaches the controller
        // and gives the placeholder, just like a refused read.
        rqsValue = bTerminal && k == index && ctrl.GetInputValFDiEnableForTest(bTest, t, short(k))
                       ? latin(bTest ? "1" : "0")
                       : Helper::placeholder();
    } else if (channelOfKind(eValTyp, kChkToolTip) >= 0) {
        // The empty answer is what keeps placeTestChecks from registering the check boxes for
        // tooltips.
        rqsValue.clear();
    } else if ((k = channelOfKind(eValTyp, kLed)) >= 0) {
        short nState = 0;
        // The LED state is handed on as the path of its image, not as a number, so showValue can
        // give it straight to the LED.
        rqsValue = bTerminal && k == index && ctrl.GetInputValDigitalInputsStatus(nState, t, short(k))
                       ? Helper::ledImagePath(nState)
                       : Helper::placeholder();
    } else if ((k = channelOfKind(eValTyp, kNegSign)) >= 0) {
        bool bSign = false;
        rqsValue = bTerminal && k == index && ctrl.GetShowNegationSign(bSign, t, short(k)) ? latin(bSign ? "1" : "0")
                                                                               : Helper::placeholder();
    } else if (channelOfKind(eValTyp, kMode) >= 0) {
        // a list value: the text stays as it is
    } else if (channelOfKind(eValTyp, kCboToolTip) >= 0) {
        // Any text that is not empty will do here: placeModeCombos tests just that before it
        // registers a list.
        rqsValue = Helper::placeholder();
    } else if (eValTyp >= kStripClip && eValTyp <= kHaederDigitIO) {
        // no strip texts on this page
    } else {
        rqsValue = Helper::placeholder();
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::getData");
}

void KvSuDbSIRk27xInputsForm::getData(int eValTyp, QStringList &rqslList, int &rnIndex, int iTerminal, int index)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::getData eValTyp=%d iTerminal=%d index=%d", eValTyp, iTerminal, index);
    if (!m_pCtrl) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::getData no controller");
        return;
    }
    // Of the value kinds, only the modes have a list; for others k is -1 and the fallback below
    // applies.
    const int k = channelOfKind(eValTyp, kMode);
    bool bAnswer = false;
    if (k >= 0 && k == index && iTerminal >= 0 && iTerminal < kTerminals) {
        // The controller delivers a short and this method an int. The detour also leaves rnIndex
        // alone when the read is refused.
        short nIndex = 0;
        if (m_pCtrl->GetInputValDigitalInputsModeList(rqslList, nIndex, static_cast<short>(iTerminal),
                                                       static_cast<short>(k))) {
            rnIndex = nIndex;
            // An empty list counts as no answer even when the read succeeded, as there would be no
            // entry for the index to select.
            bAnswer = !rqslList.isEmpty();
        }
    }
    // Replaces whatever the failed read left in the list. The combo box thus gets at least one
    // entry, and index 0 points at it.
    if (!bAnswer) {
        rqslList = QStringList(Helper::placeholder());
        rnIndex = 0;
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::getData");
}

void KvSuDbSIRk27xInputsForm::setCboText(int eValTyp, KvGfwComboBox *pCbo, int nTerminalIndex, int iPos)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::setCboText eValTyp=%d nTerminalIndex=%d iPos=%d", eValTyp,
                nTerminalIndex,
                 iPos);
    // Happens for channel 2 of a two-channel terminal and before the page is built.
    if (!pCbo) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::setCboText no combo box");
        return;
    }
    QStringList qslList;
    int nIndex = 0;
    getData(eValTyp, qslList, nIndex, nTerminalIndex, iPos);
    Helper::fillCombo(pCbo, qslList, nIndex);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::setCboText");
}

void KvSuDbSIRk27xInputsForm::setData(int eValTyp, QString &rqsValue, int iTerminal, int index)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::setData eValTyp=%d iTerminal=%d index=%d", eValTyp, iTerminal, index);
    if (!m_pCtrl) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::setData no controller");
        return;
    }
    const short t = static_cast<short>(iTerminal);
    // The terminal is tested before its narrowed copy t is used, for the same reason as in
    // getData. Channel 2 passes here for each terminal; the controller refuses it where there are
    // two channels.
    const bool bAddress = iTerminal >= 0 && iTerminal < kTerminals && index >= 0 && index < 3;
    // Starts as refused, so a wrong address or a kind that cannot be written ends in the same way
    // as a refusal by the logic.
    long lRet = 0;
    int k = -1;
    if ((k = channelOfKind(eValTyp, kTestFlag)) >= 0) {
        // Anything but "0" means on. Qt reports a checked box as state 2, so the text here is "2",
        // and the controller turns the flag into "1".
        if (bAddress && k == index)
            lRet = m_pCtrl->SetInputValFDiEnableForTest(rqsValue != QLatin1String("0"), t, short(k));
    } else if ((k = channelOfKind(eValTyp, kMode)) >= 0) {
        // The text is the index as slotCboIdxChanged wrote it; text that is not a number would
        // convert to 0, the first mode.
        if (bAddress && k == index)
            lRet = m_pCtrl->SetInputValDigitalInputsModeIdx(static_cast<short>(rqsValue.toInt(nullptr, 10)), t,
                                                            short(k));
    } else if (eValTyp == kLanguage) {
        lRet = m_pCtrl->SetCurrLanguage(rqsValue);
    }
    // The caller's own string is overwritten, so a caller that still needs its value has to pass a
    // copy, as onLanguageChanged does.
    if (!lRet)
        rqsValue = Helper::placeholder();
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::setData");
}

void KvSuDbSIRk27xInputsForm::formObjectsState(bool bLock)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::formObjectsState bLock=%d", int(bLock));
    for (int t = 0; t < kTerminals; ++t)
        for (int k = 0; k < channels(t); ++k)
            if (KvGfwComboBox *pCbo = combo(t, k)) {
                // Must come before the filter is installed: Qt calls the filter installed last
                // first, and installing it again moves it back to the front. The other way round,
                // a filter set up by the lock would take the keys before the page sees them.
                pCbo->setNoInput(bLock);
                // the page's filter goes ahead of the lock's own, which swallows the keys (eventFilter)
                if (bLock)
                    pCbo->installEventFilter(this);
            }
    // Check boxes are disabled outright. Qt gives a disabled widget no key events, so they need no
    // filter.
    for (int t = 0; t < kTerminals; ++t)
        for (int k = 0; k < channels(t); ++k)
            if (KvGfwCheckBox *pChk = checkBox(t, k))
                pChk->setDisabled(bLock);
    // The unlock runs inside a redraw, where slotGotFocus ignores the focus: the panel is scrolled
    // here, so the first input never takes the keys while it is out of view.
    if (m_bInputLocked && !bLock && m_pCboFDi0[0])
        Helper::focusInPanel(m_pCboFDi0[0], m_pPanel, m_pScrollArea);
    // Stored last, because the test above needs the old state: only the step from locked to
    // unlocked moves the focus. A redraw of a page that is already unlocked leaves the operator's
    // focus where it is.
    m_bInputLocked = bLock;
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::formObjectsState");
}

// ---- the operator's edits ----------------------------------------------------------

void KvSuDbSIRk27xInputsForm::slotCboIdxChanged(int index, const QWidget *pWidget)
{
    // A change made by the page itself comes from the logic and must not be written back to it.
    if (m_bUpdating || !pWidget)
        return;
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::slotCboIdxChanged index=%d", index);
    QString qsValue = QString::number(index);
    const QString qsName = pWidget->objectName();
    int nTerminal = -1;
    for (int k = 0; k < 3; ++k) {
        // The prefix gives the channel and the rest of the name the terminal. Entry 3 chosen in
        // "m_pCboFDi1_2" becomes setData(kMode + 1, "3", 2, 1). Once a prefix has matched, the
        // search ends, whether or not the number could be read.
        if (qsName.contains(latin(kCboPrefix[k]))) {
            if (terminalOfName(qsName, kCboPrefix[k], nTerminal))
                setData(kMode + k, qsValue, nTerminal, k);
            break;
        }
    }
    // the write may have redrawn the page already (the logic announces the change at once)
    for (int t = 0; t < kTerminals; ++t)
        for (int k = 0; k < channels(t); ++k)
            if (KvGfwComboBox *pCbo = combo(t, k); pCbo && pCbo == pWidget)
                Helper::comboToolTip(this, pCbo, pCbo->currentText());
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::slotCboIdxChanged");
}

void KvSuDbSIRk27xInputsForm::slotCboIdxHighlighted(int nIndex, const QWidget *pWidget)
{
    if (m_bUpdating || !pWidget)
        return;
    for (int t = 0; t < kTerminals; ++t) {
        for (int k = 0; k < channels(t); ++k) {
            KvGfwComboBox *pCbo = combo(t, k);
            if (pCbo && pCbo == pWidget) {
                // Takes the entry under the cursor, not the current one, so the operator can read
                // a long text before choosing it.
                const QString qsText = pCbo->itemText(nIndex);
                KVRK27X_TRC(INIT, "<--> KvSuDbSIRk27xInputsForm::slotCboIdxHighlighted %d %s", nIndex,
                            KVRK27X_CZ(qsText));
                Helper::comboToolTip(this, pCbo, qsText);
                return;
            }
        }
    }
}

void KvSuDbSIRk27xInputsForm::slotChkStateChanged(int state)
{
    if (m_bUpdating)
        return;
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::slotChkStateChanged state=%d", state);
    // Valid only while the slot runs from a signal. On a direct call it is null, the name stays
    // empty, no prefix matches and nothing is written.
    const QObject *pSender = sender();
    const QString qsName = pSender ? pSender->objectName() : QString();
    int nTerminal = -1;
    for (int k = 0; k < 3; ++k) {
        if (qsName.contains(latin(kChkPrefix[k]))) {
            // The state goes on as it is, "0" or "2" for a box with two states; setData reduces it
            // to off or on.
            QString qsValue = QString::number(state);
            if (terminalOfName(qsName, kChkPrefix[k], nTerminal))
                setData(kTestFlag + k, qsValue, nTerminal, k);
            break;
        }
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::slotChkStateChanged");
}

void KvSuDbSIRk27xInputsForm::slotGotFocus(QWidget *pWidget)
{
    // Focus moves during a redraw are ignored, which is why formObjectsState scrolls to the first
    // input itself.
    if (m_bUpdating || !pWidget)
        return;
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::slotGotFocus");
    for (int t = 0; t < kTerminals; ++t)
        for (int k = 0; k < channels(t); ++k)
            if (KvGfwComboBox *pCbo = combo(t, k); pCbo && pCbo == pWidget)
                Helper::comboToolTip(this, pCbo, pCbo->currentText());
    // the first and the last inputs bring the panel to its ends
    if (QScrollBar *pBar = m_pScrollArea ? m_pScrollArea->verticalScrollBar() : nullptr) {
        // The names follow the prefix tables: terminal 0 channel 0 is the first input of the page,
        // terminal 3 channel 2 the last. Going fully to the end also shows the box title above and
        // the border below, not just the input.
        const QString qsName = pWidget->objectName();
        if (qsName == QLatin1String("m_pCboFDi0_0") || qsName == QLatin1String("m_pChkFDi0_0"))
            pBar->setValue(pBar->minimum());
        else if (qsName == QLatin1String("m_pCboFDi2_3") || qsName == QLatin1String("m_pChkFDi2_3"))
            pBar->setValue(pBar->maximum());
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::slotGotFocus");
}

// ---- tooltips, softkeys, help, language ----------------------------------------------

void KvSuDbSIRk27xInputsForm::getToolTipInfo(QWidget *pWidget, QRect &rRect, QString &rqsText, QPixmap *&rpPixmap,
                                             int nReason, bool &rbFlag, const QPoint &rPoint)
{
    // An own list gets a tooltip of its entry when the text does not fit its width. Anything else,
    // including a list wide enough and a null widget, goes to the base class.
    for (int t = 0; pWidget && t < kTerminals; ++t) {
        for (int k = 0; k < channels(t); ++k) {
            KvGfwComboBox *pCbo = combo(t, k);
            if (pCbo && pCbo == pWidget && Helper::isTooNarrow(pCbo, pCbo->currentText())) {
                KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::getToolTipInfo");
                rqsText = pCbo->currentText();
                KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::getToolTipInfo rqsText=%s", KVRK27X_CZ(rqsText));
                return;
            }
        }
    }
    KvSuDbSIRk27xBaseForm::getToolTipInfo(pWidget, rRect, rqsText, rpPixmap, nReason, rbFlag, rPoint);
}

void KvSuDbSIRk27xInputsForm::getTerminalSelect()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::getTerminalSelect");
    KvGfwHmiDialog *pDialog = dialog();
    if (!pDialog) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::getTerminalSelect no dialog");
        return;
    }
    // The entries are built in the order of kSelSuffix, so the row chosen is also the index into
    // kSelTerminal and kSelChannel.
    const QString qsTerminal = readText(latin("RK27X_TERMINAL"), nullptr, -2, -2);
    QStringList qslEntries;
    for (const char *pszSuffix : kSelSuffix)
        qslEntries << qsTerminal + latin(pszSuffix);
    QString qsScreen;
    KvGfwScreen *pScreen = attachedScreen();
    if (pScreen)
        qsScreen = pScreen->objectName();
    bool bOk = false;
    // The screen's name is passed when the page is attached to a screen, otherwise null.
    const int r = Helper::selectFromList(pDialog, qslEntries, pScreen ? &qsScreen : nullptr, bOk);
    // The range is tested as well as the flag, because r indexes two tables. Row 4, " X522.9",
    // leads to terminal 1, channel 2, whose mode list is focused and scrolled into view.
    if (bOk && r >= 0 && r < qslEntries.size())
        Helper::focusInPanel(combo(kSelTerminal[r], kSelChannel[r]), m_pPanel, m_pScrollArea);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::getTerminalSelect r=%d", r);
}

void KvSuDbSIRk27xInputsForm::onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::onFunction rszFunction=%s", KVRK27X_CZ(rszFunction));
    // This softkey is served here even if it is already marked as handled; others go to the base
    // class unless something has dealt with them before.
    if (rszFunction == QLatin1String("SelConnector")) {
        getTerminalSelect();
        rbHandled = true;
    } else if (!rbHandled) {
        KvSuDbSIRk27xBaseForm::onFunction(rszFunction, rszArgs, rbHandled);
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::onFunction");
}

void KvSuDbSIRk27xInputsForm::onHelp(QString &rszDocument, QString &rszAnchor, bool &rbHandled)
{
    Q_UNUSED(rszAnchor)
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xInputsForm::onHelp rszDocument=%s", KVRK27X_CZ(rszDocument));
    rbHandled = true;
    // One document serves the whole page, whichever input has the focus; the anchor is left as it
    // came in.
    rszDocument = latin(kHelpDocument);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xInputsForm::onHelp");
}

void KvSuDbSIRk27xInputsForm::onLanguageChanged(const QString &rszLanguage)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsForm::onLanguageChanged");
    // Rewrites titles, check box texts and captions. The entries of the mode lists come from the
    // logic and are not touched by this call.
    initWidgetsText();
    // A copy, because setData takes its text by reference and overwrites it with the placeholder
    // on refusal; the base class below still gets the language that was asked for.
    QString qsLanguage = rszLanguage;
    setData(kLanguage, qsLanguage, 0, 0);
    KvSuDbSIRk27xBaseForm::onLanguageChanged(rszLanguage);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsForm::onLanguageChanged");
}
