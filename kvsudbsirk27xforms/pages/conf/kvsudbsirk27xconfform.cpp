/*
 * Shows the configuration page and turns the operator's edits into controller calls.
 * formInitialized builds the widgets on a page picture and two sub-pictures, gives them their
 * texts and connects their signals. Values come in through updateForm, which has showValue read
 * one kind from the controller with getData and put it into its widget; edits go out through the
 * slots, which find the sender's kind and pass the value to setData. The same kind numbers select
 * the value in both directions. m_bUpdating keeps a redraw from being taken for an edit, and
 * m_bInputLocked remembers whether the page accepts input.
 */
#include "kvsudbsirk27xconfform.h"
#include "kvsudbsirk27xconfkinds.h"

#include "kvsudbsirk27xconfctrl.h"
#include "../../base/kvsudbsirk27xpagehelper.h"

#include <kvgfwcheckbox.h>
#include <kvgfwcombobox.h>
#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvgfwlineedit.h>
#include <kvgfwwidgetsupport.h>
#include <kvsumdcommon.h>
#include <kvsvgwidget.h>

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QSpacerItem>
#include <QVBoxLayout>

#define KVRK27X_TRC_FILE "kvsudbsirk27xconfform"
#include "../../base/kvsudbsirk27xformsuitrace.h"

constexpr int kTrcClass = KVRK27X_TRC_CONF;

using namespace KvSuDbSIRk27xConfKinds;

namespace {
using Helper = KvSuDbSIRk27xPageHelper;

// The constructor registers the text resource under this name and the destructor removes it by the
// same name, so both have to keep using this constant.
const char *const kTextFile = "kvsudbsirk27xforms";
const char *const kTextContext = "KvSuDbSIRk27x";
const char *const kHelpDocument = "hmi_safety/ibn_rk27x_si_config.html";
// Parameter number and index of the dynamisation source in the module's parameters.
constexpr long kDynaBicoParamNr = 10007;
// The editor's answers as startBicoEditor reports them.
constexpr int kBicoNothingChosen = 7;
constexpr int kBicoChosen = 8;
// The host's widget attribute that keeps the pixmap out of a tooltip.
constexpr int kNoToolTipPixmapAttribute = 135;

// How far a caption stands above its marker: its bottom 80 percent of its height above it.
constexpr double kCaptionAbove = 180;
// How far the bands stand inside the ends of their lines, in picture units.
constexpr double kBandInset = 10;

// The size policy of the table's labels and lists: as wide as the contents, fixed in height.
void tablePolicy(QWidget *pWidget)
{
    QSizePolicy sp(QSizePolicy::Minimum, QSizePolicy::Fixed);
    sp.setHorizontalStretch(0);
    sp.setVerticalStretch(0);
    // A newly built policy has height-for-width switched off, so the widget's own flag is copied
    // over before its policy is replaced.
    sp.setHeightForWidth(pWidget->sizePolicy().hasHeightForWidth());
    pWidget->setSizePolicy(sp);
}

// The size policy of the F-DI selection's captions: no wider than the text.
void labelPolicy(QWidget *pWidget)
{
    // Maximum makes the size hint the upper limit of the width: the layout may squeeze the caption
    // but gives spare width to other columns.
    QSizePolicy sp(QSizePolicy::Maximum, QSizePolicy::Preferred);
    sp.setHeightForWidth(pWidget->sizePolicy().hasHeightForWidth());
    pWidget->setSizePolicy(sp);
}

/// The row of a drive-object or drive-group kind as the controller takes it; a row outside the
/// table stays outside (-1) instead of wrapping to another row's numbers when narrowed to 16 bits.
short tableRow(int iWindex)
{
    // The range is tested on the int, before the cast. Row 5 gives 5 and row 6 gives -1; 65536,
    // which a bare cast to 16 bits would turn into row 0, gives -1 as well.
    return iWindex >= 0 && iWindex < KvSuDbSIRk27xConfCtrl::kRowCount ? static_cast<short>(iWindex) : short(-1);
}

/// A tooltip line with limits: description, minimum word, maximum word, each as UTF-8 arguments.
QString limitsText(const char *pszFormat, const QString &rqsDescr, const QString &rqsMin, const QString &rqsMax)
{
    // The format must hold exactly three %s, which asprintf reads as UTF-8. The byte arrays made
    // by toUtf8 live until the end of this statement, so the pointers stay valid during the call.
    // A percent sign inside a translated text does no harm, because the texts are arguments and
    // not part of the format.
    return QString::asprintf(pszFormat, rqsDescr.toUtf8().constData(), rqsMin.toUtf8().constData(),
                             rqsMax.toUtf8().constData());
}
} // namespace

// Creates just the outer picture, the controller and the title bar; the input widgets follow in
// formInitialized.
KvSuDbSIRk27xConfForm::KvSuDbSIRk27xConfForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags)
    : KvSuDbSIRk27xBaseForm(pParent, rqsName, flags)
{
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xConfForm::KvSuDbSIRk27xConfForm() >>>>>");
    // The fallback name applies only when the base class has left the object without one, so a
    // name given by the caller wins.
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1("KvSuDbSIRk27xConfForm"));
    // Qt looks at the child objects that exist at this moment. The page's inputs are created later
    // and are therefore connected explicitly in connectData.
    QMetaObject::connectSlotsByName(this);
    setStatusBarVisible(false);
    setProperty("safetyForm", QVariant(true));

    auto *pLayout = new QVBoxLayout(this);
    m_pSvgConf = new KvSvgWidget(this);
    m_pSvgConf->setObjectName(QString::fromLatin1("rk27xconf.svg"));
    pLayout->addWidget(m_pSvgConf, 0);
    setLayout(pLayout);

    // Held as a member because getToolTipInfo hands out its address, so the pixmap has to outlive
    // that call.
    m_pixToolTip = KvGfwComboBox::toolTipPixmap(true);

    // The form owns the controller: it is created here without a parent, gets to know the form
    // through Init and is deleted in the destructor.
    m_pConfCtrl = new KvSuDbSIRk27xConfCtrl();
    m_pConfCtrl->Init(this);

    // Registered before the readText call below, which looks up the title in it.
    setTextResource(QString::fromLatin1(kTextFile), QString::fromLatin1(kTextContext));
    Helper::setUpCaptionBar(this, readText(QString::fromLatin1("RK27X_CONFIG_TITLE"), kTextContext, -2, -2));
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xConfForm::KvSuDbSIRk27xConfForm() <<<<<");
}

// Signals, event filter and tooltips are taken off first, while the widgets and the controller
// still exist. The widgets are children of the form, so Qt deletes them after this body has run;
// the controller is no child and must be deleted here.
KvSuDbSIRk27xConfForm::~KvSuDbSIRk27xConfForm()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::~KvSuDbSIRk27xConfForm() >>>>>");
    disconnectData();
    disconnectToolTip();
    removeTextResource(QString::fromLatin1(kTextFile));
    delete m_pConfCtrl;
    m_pConfCtrl = nullptr;
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::~KvSuDbSIRk27xConfForm() <<<<<");
}

KvSuDbSIRk27xBaseCtrl *KvSuDbSIRk27xConfForm::GetCtrl()
{
    return m_pConfCtrl;
}

// Returns null for a row outside 0 to 5. Callers count on that: setCboText returns on a null box,
// and slotCboIdxChanged tests its sender for null before comparing, so that a missing sender
// cannot match a missing box.
KvGfwComboBox *KvSuDbSIRk27xConfForm::drvObjCbo(int nRow) const
{
    switch (nRow) {
    case 0: return m_pcbDrvObj0;
    case 1: return m_pcbDrvObj1;
    case 2: return m_pcbDrvObj2;
    case 3: return m_pcbDrvObj3;
    case 4: return m_pcbDrvObj4;
    case 5: return m_pcbDrvObj5;
    default: return nullptr;
    }
}

KvGfwComboBox *KvSuDbSIRk27xConfForm::drvGroupCbo(int nRow) const
{
    switch (nRow) {
    case 0: return m_pcbDrvGroup0;
    case 1: return m_pcbDrvGroup1;
    case 2: return m_pcbDrvGroup2;
    case 3: return m_pcbDrvGroup3;
    case 4: return m_pcbDrvGroup4;
    case 5: return m_pcbDrvGroup5;
    default: return nullptr;
    }
}

// The order matters: wireData reads its table of names with the same index. A box added here needs
// its name at the same position there, otherwise the index runs past that table or the trace names
// the wrong box.
QList<KvGfwComboBox *> KvSuDbSIRk27xConfForm::comboBoxes() const
{
    return {m_pcbDrvObj0,   m_pcbDrvObj1,   m_pcbDrvObj2,   m_pcbDrvObj3,   m_pcbDrvObj4,
            m_pcbDrvObj5,   m_pcbDrvGroup0, m_pcbDrvGroup1, m_pcbDrvGroup2, m_pcbDrvGroup3,
            m_pcbDrvGroup4, m_pcbDrvGroup5, m_pcbQuitAlarm, m_pcbRetractLogic};
}

// Decides which widgets are registered for tooltips, which are removed again and which ones
// getToolTipInfo answers itself. A widget added here also needs a branch in getToolTipInfo, or its
// request ends without a text of its own.
QList<QWidget *> KvSuDbSIRk27xConfForm::toolTipWidgets() const
{
    QList<QWidget *> list;
    for (KvGfwComboBox *pCbo : comboBoxes())
        list << pCbo;
    list << m_pLEdDisTime << m_pLEdSamTime << m_pLEdTCyc << m_pLEdInFil << m_pLEdDyna;
    return list;
}

// rpCbo is overwritten in either case, so after a false result it is null and must not be used.
bool KvSuDbSIRk27xConfForm::isOwnCombo(const QWidget *pWidget, KvGfwComboBox *&rpCbo) const
{
    rpCbo = Helper::ownCombo(comboBoxes(), pWidget);
    return rpCbo != nullptr;
}

// ---- construction of the page -------------------------------------------------

void KvSuDbSIRk27xConfForm::formInitialized()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::formInitialized");
    // Set for the whole set-up, because connectData connects the slots before resolutionChanged
    // runs. Without it a value set in between could be written to the controller as if the
    // operator had entered it.
    m_bUpdating = true;
    // The order is fixed: the widgets must exist before they can be given texts, and connectData
    // needs them as signal sources.
    initWidgetsPos();
    initWidgetsText();
    connectData();
    // Comes last because it scales pictures that the steps above create and load. Without a host
    // dialog there is no resolution to apply and the step is skipped.
    if (KvGfwHmiDialog *pDialog = dialog())
        resolutionChanged(pDialog->resolution());
    m_bUpdating = false;
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::formInitialized");
}

// Creates and places the widgets in an order that later steps depend on. The page picture is
// loaded before its separator lines are looked up, the band builders create the frames and
// sub-pictures, and the sub-pictures are loaded before their markers are read. Placeholders, tab
// order and the lock come at the end, since they go through the finished widgets.
void KvSuDbSIRk27xConfForm::initWidgetsPos()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::initWidgetsPos");
    if (!m_pSvgConf) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::initWidgetsPos no picture");
        return;
    }
    // The page picture carries the separator lines the bands are fitted between.
    m_pSvgConf->load(QString::fromLatin1(":/svg/images/rk27xconf.svg"));
    buildDriveTableBand();
    buildTimesBand();
    buildFdiSelectionBand();
    buildDynamisationBand();
    m_pCheckTStop = new KvGfwCheckBox(m_pSvgConf, QString::fromLatin1("m_pCheckTStop"));
    // Just a starting rectangle, like those of the three lower bands; fitBandsToLines moves them
    // to the places given by the picture.
    m_pCheckTStop->setGeometry(QRect(9, 431, 25, 19));
    fitBandsToLines();
    // The sub-pictures, whose markers place the widgets of bands 2 and 4.
    m_pSvgMs->load(QString::fromLatin1(":/svg/images/confleerms.svg"));
    m_pSvgBico->load(QString::fromLatin1(":/svg/images/confbico.svg"));
    placeTimeWidgets();
    placeDynamisationWidgets();
    showPlaceholders();
    setWidgetsTabOrder();
    // Locked until the first redraw tells the mode.
    formObjectsState(true);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::initWidgetsPos");
}

// Band 1: six rows of drive object and drive group under their two captions.
void KvSuDbSIRk27xConfForm::buildDriveTableBand()
{
    // The grid has the drive objects in column 0, a gap in column 1 and the drive groups in column
    // 2. Grid row 0 holds the captions, so table row n sits in grid row n + 1.
    fraDrvGrp = new QFrame(m_pSvgConf);
    fraDrvGrp->setObjectName(QString::fromLatin1("fraDrvGrp"));
    fraDrvGrp->setFrameShape(QFrame::NoFrame);
    KvGfwWidgetSupport::skipBlankFramePaints(fraDrvGrp);
    gridLayout = new QGridLayout(fraDrvGrp);
    {
        int nLeft = 0, nTop = 0, nRight = 0, nBottom = 0;
        gridLayout->getContentsMargins(&nLeft, &nTop, &nRight, &nBottom);
        // The top margin alone is removed, so that the captions start at the upper edge of the
        // band; the other three sides keep the margins read just before.
        gridLayout->setContentsMargins(nLeft, 0, nRight, nBottom);
    }
    gridLayout->setSizeConstraint(QLayout::SetMinimumSize);
    gridLayout->setVerticalSpacing(2);
    m_pLabelDrvObj = new KvGfwLabel(fraDrvGrp, QString());
    tablePolicy(m_pLabelDrvObj);
    gridLayout->addWidget(m_pLabelDrvObj, 0, 0);
    m_pLabelDrvGroup = new KvGfwLabel(fraDrvGrp, QString::fromLatin1("m_pLabelDrvGroup"));
    tablePolicy(m_pLabelDrvGroup);
    gridLayout->addWidget(m_pLabelDrvGroup, 0, 2);
    // Both tables hold the addresses of the member pointers, not their values, so that the loop
    // below can store each new box in its member.
    KvGfwComboBox **appDrvObj[] = {&m_pcbDrvObj0, &m_pcbDrvObj1, &m_pcbDrvObj2,
                                   &m_pcbDrvObj3, &m_pcbDrvObj4, &m_pcbDrvObj5};
    KvGfwComboBox **appDrvGroup[] = {&m_pcbDrvGroup0, &m_pcbDrvGroup1, &m_pcbDrvGroup2,
                                     &m_pcbDrvGroup3, &m_pcbDrvGroup4, &m_pcbDrvGroup5};
    // The first drive-object box is made ahead of the loop, because a pass creates the group box
    // of row n and then the object box of row n + 1. The boxes thus come into being row by row:
    // object 0, group 0, object 1, group 1 and so on.
    m_pcbDrvObj0 = new KvGfwComboBox(fraDrvGrp, QString());
    tablePolicy(m_pcbDrvObj0);
    m_pcbDrvObj0->setMinimumSize(QSize(0, 0));
    gridLayout->addWidget(m_pcbDrvObj0, 1, 0);
    for (int n = 0; n < KvSuDbSIRk27xConfCtrl::kRowCount; ++n) {
        KvGfwComboBox *&rpGroup = *appDrvGroup[n];
        rpGroup = new KvGfwComboBox(fraDrvGrp, QString::fromLatin1("m_pcbDrvGroup%1").arg(n));
        tablePolicy(rpGroup);
        gridLayout->addWidget(rpGroup, n + 1, 2);
        // The last pass has no following row: with n = 5 it creates group box 5 in grid row 6 and
        // stops there.
        if (n + 1 < KvSuDbSIRk27xConfCtrl::kRowCount) {
            KvGfwComboBox *&rpObj = *appDrvObj[n + 1];
            rpObj = new KvGfwComboBox(fraDrvGrp, QString::fromLatin1("m_pcbDrvObj%1").arg(n + 1));
            tablePolicy(rpObj);
            gridLayout->addWidget(rpObj, n + 2, 0);
        }
    }
    // Keeps the two columns apart. With the Maximum policy the gap may shrink below 40 pixels but
    // not grow beyond them.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Maximum, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer, 0, 1);
}

// Band 2: the frame of the sub-picture that carries the three times.
void KvSuDbSIRk27xConfForm::buildTimesBand()
{
    // Builds the frame and an empty sub-picture. The captions, edits and units are added by
    // placeTimeWidgets, once the picture is loaded and its markers can be read.
    fraSvgMs = new QFrame(m_pSvgConf);
    fraSvgMs->setObjectName(QString::fromLatin1("fraSvgMs"));
    fraSvgMs->setGeometry(QRect(9, 192, 128, 64));
    {
        QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Maximum);
        sp.setHeightForWidth(fraSvgMs->sizePolicy().hasHeightForWidth());
        fraSvgMs->setSizePolicy(sp);
    }
    fraSvgMs->setFrameShape(QFrame::NoFrame);
    KvGfwWidgetSupport::skipBlankFramePaints(fraSvgMs);
    fraSvgMs->setFrameShadow(QFrame::Raised);
    gridLayout_2 = new QGridLayout(fraSvgMs);
    gridLayout_2->setObjectName(QString::fromLatin1("gridLayout_2"));
    // Without spacing and margins the sub-picture covers the whole frame, so fitting the frame to
    // the separator lines also fits the picture.
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    m_pSvgMs = new KvSvgWidget(fraSvgMs);
    m_pSvgMs->setObjectName(QString::fromLatin1("confleerms.svg"));
    {
        QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Maximum);
        sp.setHeightForWidth(m_pSvgMs->sizePolicy().hasHeightForWidth());
        m_pSvgMs->setSizePolicy(sp);
    }
    // The vertical Maximum policy allows the picture to become smaller than its size hint; this
    // sets the floor at 50 pixels.
    m_pSvgMs->setMinimumSize(QSize(0, 50));
    gridLayout_2->addWidget(m_pSvgMs, 0, 0);
}

// Band 3: the F-DI selection settings, alarm acknowledgement and retract logic.
void KvSuDbSIRk27xConfForm::buildFdiSelectionBand()
{
    // Unlike the bands with a sub-picture, this one leaves the placing to its grid: the heading in
    // column 1, the two captions in column 3 and their lists in column 4. Columns 0 and 2 hold
    // nothing but spacers.
    fraSelFdi = new QFrame(m_pSvgConf);
    fraSelFdi->setObjectName(QString::fromLatin1("fraSelFdi"));
    fraSelFdi->setGeometry(QRect(9, 271, 315, 42));
    fraSelFdi->setFrameShape(QFrame::NoFrame);
    KvGfwWidgetSupport::skipBlankFramePaints(fraSelFdi);
    fraSelFdi->setFrameShadow(QFrame::Raised);
    gridLayout_3 = new QGridLayout(fraSelFdi);
    gridLayout_3->setObjectName(QString::fromLatin1("gridLayout_3"));
    gridLayout_3->setSizeConstraint(QLayout::SetMaximumSize);
    gridLayout_3->setVerticalSpacing(1);
    m_pLabelSel = new KvGfwLabel(fraSelFdi, QString::fromLatin1("m_pLabelSel"));
    labelPolicy(m_pLabelSel);
    m_pLabelSel->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    gridLayout_3->addWidget(m_pLabelSel, 0, 1);
    m_pLabelQuit = new KvGfwLabel(fraSelFdi, QString::fromLatin1("m_pLabelQuit"));
    labelPolicy(m_pLabelQuit);
    gridLayout_3->addWidget(m_pLabelQuit, 0, 3);
    m_pcbQuitAlarm = new KvGfwComboBox(fraSelFdi, QString::fromLatin1("m_pcbQuitAlarm"));
    tablePolicy(m_pcbQuitAlarm);
    gridLayout_3->addWidget(m_pcbQuitAlarm, 0, 4);
    m_pLabelLogic = new KvGfwLabel(fraSelFdi, QString::fromLatin1("m_pLabelLogic"));
    // The maximum-size constraint would hold the frame at the height of its two rows, short of
    // the band's lower line; a row that may grow lets the frame span the band.
    m_pLabelLogic->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    gridLayout_3->addWidget(m_pLabelLogic, 1, 3);
    m_pcbRetractLogic = new KvGfwComboBox(fraSelFdi, QString::fromLatin1("m_pcbRetractLogic"));
    gridLayout_3->addWidget(m_pcbRetractLogic, 1, 4);
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Maximum, QSizePolicy::Minimum);
    gridLayout_3->addItem(horizontalSpacer_2, 0, 0);
    horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Maximum, QSizePolicy::Minimum);
    gridLayout_3->addItem(horizontalSpacer_3, 0, 2);
}

// Band 4: the frame of the sub-picture of the dynamisation source and test-dynamisation time.
void KvSuDbSIRk27xConfForm::buildDynamisationBand()
{
    // Built like the band of the three times: an empty sub-picture in a frame, whose widgets
    // placeDynamisationWidgets adds after loading.
    fraSvgBico = new QFrame(m_pSvgConf);
    fraSvgBico->setObjectName(QString::fromLatin1("fraSvgBico"));
    fraSvgBico->setGeometry(QRect(9, 328, 128, 64));
    fraSvgBico->setFrameShape(QFrame::NoFrame);
    KvGfwWidgetSupport::skipBlankFramePaints(fraSvgBico);
    fraSvgBico->setFrameShadow(QFrame::Raised);
    gridLayout_5 = new QGridLayout(fraSvgBico);
    gridLayout_5->setObjectName(QString::fromLatin1("gridLayout_5"));
    gridLayout_5->setSpacing(0);
    gridLayout_5->setContentsMargins(0, 0, 0, 0);
    m_pSvgBico = new KvSvgWidget(fraSvgBico);
    m_pSvgBico->setObjectName(QString::fromLatin1("confbico.svg"));
    {
        // MinimumExpanding lets this sub-picture claim spare width and keeps it from going below
        // its size hint, whereas the one with the times merely prefers its hint.
        QSizePolicy sp(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        sp.setHeightForWidth(m_pSvgBico->sizePolicy().hasHeightForWidth());
        m_pSvgBico->setSizePolicy(sp);
    }
    m_pSvgBico->setMinimumSize(QSize(0, 45));
    gridLayout_5->addWidget(m_pSvgBico, 0, 0);
}

// Each band runs from the previous separator line (the top for the first) down to its own line,
// 10 units inside the line's ends; the automatic test stop sits below the last line.
void KvSuDbSIRk27xConfForm::fitBandsToLines()
{
    // If line1 starts at (0, 180) and line2 runs from (0, 260) to (600, 260), the second band is
    // placed at (10, 180) and stretched to x 590 and y 260. The order of this array must match the
    // order of the lines in the picture.
    QFrame *const apBand[] = {fraDrvGrp, fraSvgMs, fraSelFdi, fraSvgBico};
    QPointF aStart[4];
    QPointF aEnd[4];
    for (int k = 0; k < 4; ++k) {
        // The ids in the picture count from 1 and the arrays from 0, so pass 0 looks up line1 and
        // pass 3 looks up line4.
        const QString qsId = QString::fromLatin1("line%1").arg(k + 1);
        // The last argument chooses the end of the line: true reads its start point, false its end
        // point.
        m_pSvgConf->getSvgPosFromId(qsId, aStart[k], true);
        m_pSvgConf->getSvgPosFromId(qsId, aEnd[k], false);
        // The upper edge comes from the line read in the pass before, so the loop has to run in
        // ascending order.
        const double dTop = k == 0 ? 0.0 : aStart[k - 1].y();
        m_pSvgConf->addWidgetToPos(apBand[k], QPointF(aStart[k].x() + kBandInset, dTop), 0, 0, 0, 0);
        m_pSvgConf->setWidthToPos(apBand[k], aEnd[k].x() - kBandInset);
        m_pSvgConf->setHeigthToPos(apBand[k], aEnd[k].y());
    }
    // No fifth line exists, so the check box hangs 20 picture units below the start of line4, with
    // the same inset as the bands.
    m_pSvgConf->addWidgetToPos(m_pCheckTStop, QPointF(aStart[3].x() + kBandInset, aStart[3].y() + 20), 0,
                               Helper::kCentred, 0, 0);
}

// The three times on their sub-picture: the caption above, edit and unit side by side.
void KvSuDbSIRk27xConfForm::placeTimeWidgets()
{
    m_pLabelDisTime = new KvGfwLabel(m_pSvgMs, QString());
    m_pLabelSamTime = new KvGfwLabel(m_pSvgMs, QString());
    m_pLabelInFil = new KvGfwLabel(m_pSvgMs, QString());
    m_pLabelDisTimeUnit = new KvGfwLabel(m_pSvgMs, QString());
    m_pLabelSamTimeUnit = new KvGfwLabel(m_pSvgMs, QString());
    m_pLabelInFilUnit = new KvGfwLabel(m_pSvgMs, QString());
    // The loop goes over the addresses of the members because the edits are created inside it and
    // the members have to receive them.
    for (KvGfwLineEdit **ppEdit : {&m_pLEdDisTime, &m_pLEdSamTime, &m_pLEdInFil}) {
        *ppEdit = new KvGfwLineEdit(m_pSvgMs, QString());
        (*ppEdit)->setAlignment(Helper::kHostAlignRight);
        (*ppEdit)->setDecimals(2);
        (*ppEdit)->setInputMode(KvGfwLineEdit::InputModeDecimal);
    }

    // One time on the sub-picture, with the marker it belongs to. dAx is the share of the group's
    // width, in percent, that lies to the left of the marker.
    struct TimeGroup {
        KvGfwLabel *pCaption;
        KvGfwLineEdit *pEdit;
        KvGfwLabel *pUnit;
        const char *pszMarker;
        double dAx;
    };
    // The shares make the three groups span the picture: the first begins at p1 (0), the second is
    // centred on p2 (50) and the third ends at p3 (100). For a group 120 wide, that is 0, 60 and
    // 120 to the left of the marker.
    const TimeGroup aGroups[] = {
        {m_pLabelDisTime, m_pLEdDisTime, m_pLabelDisTimeUnit, "p1", 0},
        {m_pLabelSamTime, m_pLEdSamTime, m_pLabelSamTimeUnit, "p2", 50},
        {m_pLabelInFil, m_pLEdInFil, m_pLabelInFilUnit, "p3", 100},
    };
    for (const TimeGroup &g : aGroups) {
        // Edit and unit go into an inner row and the caption above it into an outer column, so the
        // whole group can be placed at its marker in one call.
        QWidget *pHBox = m_pSvgMs->getHBoxContainer({g.pEdit, g.pUnit}, 0);
        QWidget *pVBox = m_pSvgMs->getVBoxContainer({g.pCaption, pHBox}, 0);
        QPointF pos;
        m_pSvgMs->getSvgPosFromId(QString::fromLatin1(g.pszMarker), pos, true);
        m_pSvgMs->addWidgetToPos(pVBox, pos, g.dAx, Helper::kCentred, 0, 0);
    }
}

// The dynamisation source runs from the left marker to the anchor line's start with its LED on
// the line; the test-dynamisation time follows the anchor line up to the right marker.
void KvSuDbSIRk27xConfForm::placeDynamisationWidgets()
{
    // These widgets are children of the sub-picture, and their positions come from its markers, so
    // the picture must already be loaded when this runs.
    m_pLabelDyna = new KvGfwLabel(m_pSvgBico, QString());
    m_pLabelTCyc = new KvGfwLabel(m_pSvgBico, QString());
    m_pLabelTCycUnit = new KvGfwLabel(m_pSvgBico, QString());
    m_pLEdTCyc = new KvGfwLineEdit(m_pSvgBico, QString());
    m_pLEdTCyc->setAlignment(Helper::kHostAlignRight);
    m_pLEdTCyc->setDecimals(2);
    m_pLEdTCyc->setInputMode(KvGfwLineEdit::InputModeDecimal);
    m_pLEdDyna = new KvGfwLineEdit(m_pSvgBico, QString());
    m_pLEdDyna->setAlignment(Helper::kHostAlignRight);
    // changed only through the BICO editor
    m_pLEdDyna->setReadOnly(true);

    m_pLabelLED = new KvSvgWidget(m_pSvgBico);
    m_pLabelLED->setObjectName(QString::fromLatin1("m_pLabelLED"));
    // The grey image stays until a state has been read, because showText does not touch the LED
    // when the read failed.
    m_pLabelLED->load(QString::fromLatin1(":/svg/images/grey_0.svg"));
    QPointF pos;
    m_pSvgBico->getSvgPosFromId(QString::fromLatin1("led"), pos, true);
    m_pSvgBico->addWidgetToPos(m_pLabelLED, pos, Helper::kCentred, Helper::kCentred, 0, Helper::kLedHeight);
    m_pSvgBico->setScaleProportional(m_pLabelLED, false);

    m_pSvgBico->getSvgPosFromId(QString::fromLatin1("links"), pos, true);
    m_pSvgBico->addWidgetToPos(m_pLEdDyna, pos, 0, Helper::kCentred, 0, 0);
    // The caption uses the same marker as the edit below it and is lifted by kCaptionAbove, so
    // both begin at the same left edge.
    m_pSvgBico->addWidgetToPos(m_pLabelDyna, pos, 0, kCaptionAbove, 0, 0);
    QPointF anchorStart;
    m_pSvgBico->getSvgPosFromId(QString::fromLatin1("anker"), anchorStart, true);
    // The marker fixes the left end of the edit; its right end is set here, at the point where the
    // anchor line starts.
    m_pSvgBico->setWidthToPos(m_pLEdDyna, anchorStart.x());

    m_pTCycBox = m_pSvgBico->getHBoxContainer({m_pLEdTCyc, m_pLabelTCycUnit}, 0);
    QPointF anchorEnd;
    m_pSvgBico->getSvgPosFromId(QString::fromLatin1("anker"), anchorEnd, false);
    m_pSvgBico->addWidgetToPos(m_pTCycBox, anchorEnd, 0, Helper::kCentred, 170, 0);
    QPointF right;
    m_pSvgBico->getSvgPosFromId(QString::fromLatin1("rechts"), right, true);
    m_pSvgBico->setWidthToPos(m_pTCycBox, right.x());
    // Here 100 places the right edge of the caption at the right marker, where the time box below
    // it ends; the caption of the source on the left uses 0 and starts at its marker.
    m_pSvgBico->addWidgetToPos(m_pLabelTCyc, right, 100, kCaptionAbove, 0, 0);
    m_pLEdTCyc->setFrame(true);
}

// Every text shows the placeholder until the first redraw fills it.
void KvSuDbSIRk27xConfForm::showPlaceholders()
{
    // These captions get their real text soon after, from initWidgetsText. The units, the lists
    // and the source keep the placeholder until updateForm has read them.
    for (KvGfwLabel *pLabel : {m_pLabelDrvObj, m_pLabelDrvGroup, m_pLabelDisTime, m_pLabelSamTime, m_pLabelInFil,
                               m_pLabelSel, m_pLabelQuit, m_pLabelLogic, m_pLabelDyna, m_pLabelTCyc})
        pLabel->setText(Helper::placeholder());
    m_pCheckTStop->setText(Helper::placeholder());
    // Element 1 of the caption bar carries the text read from the controller as kCaption; element
    // 0 carries the translated title.
    setCaptionBarElementText(1, Helper::placeholder());

    for (KvGfwComboBox *pCbo : comboBoxes()) {
        // Each list starts with one entry, so it has something to show before its first filling.
        // AdjustToContents then lets the box follow the width of the entries that replace it.
        pCbo->addItem(Helper::placeholder(), QVariant());
        pCbo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }

    m_pLEdDyna->setValue(Helper::placeholder());
    for (KvGfwLabel *pLabel : {m_pLabelDisTimeUnit, m_pLabelSamTimeUnit, m_pLabelInFilUnit, m_pLabelTCycUnit})
        pLabel->setText(Helper::placeholder());
}

// The tab order follows the page from top to bottom.
void KvSuDbSIRk27xConfForm::setWidgetsTabOrder()
{
    const QList<QWidget *> tabOrder = {m_pcbDrvObj0,  m_pcbDrvGroup0, m_pcbDrvObj1,     m_pcbDrvGroup1,
                                       m_pcbDrvObj2,  m_pcbDrvGroup2, m_pcbDrvObj3,     m_pcbDrvGroup3,
                                       m_pcbDrvObj4,  m_pcbDrvGroup4, m_pcbDrvObj5,     m_pcbDrvGroup5,
                                       m_pLEdDisTime, m_pLEdSamTime,  m_pLEdInFil,      m_pcbQuitAlarm,
                                       m_pcbRetractLogic, m_pLEdDyna, m_pLEdTCyc,       m_pCheckTStop};
    // Qt links two widgets per call, so the 20 entries need 19 calls. The calls have to run from
    // front to back, since each one continues the chain built so far.
    for (int i = 0; i + 1 < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder.at(i), tabOrder.at(i + 1));
}

// Sets the translated texts and no values. It runs during set-up and again from onLanguageChanged,
// so a new caption belongs in this table if it is to follow a change of language.
void KvSuDbSIRk27xConfForm::initWidgetsText()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::initWidgetsText");
    auto text = [this](const char *pszId) { return readText(QString::fromLatin1(pszId), nullptr, -2, -2); };
    setCaptionBarElementText(0, text("RK27X_CONFIG_TITLE"));
    const struct {
        KvGfwLabel *pLabel;
        const char *pszId;
    } aLabels[] = {
        {m_pLabelDrvObj, "RK27X_ASSIGN_DRV_OBJ"}, {m_pLabelDrvGroup, "RK27X_DRIVE_GROUPS"},
        {m_pLabelDisTime, "RK27X_DIS_TIME"},      {m_pLabelSamTime, "RK27X_SAMPLE_TIME"},
        {m_pLabelInFil, "RK27X_INPUT_FILTER"},    {m_pLabelSel, "RK27X_SELECT_FDI"},
        {m_pLabelQuit, "RK27X_QUIT_ALARM"},       {m_pLabelLogic, "RK27X_RETRACT_LOGIC"},
        {m_pLabelDyna, "RK27X_SOURCE_DYNAMIC"},   {m_pLabelTCyc, "RK27X_TEST_CYCLE"},
    };
    for (const auto &l : aLabels)
        if (l.pLabel)
            l.pLabel->setText(text(l.pszId));
    if (m_pCheckTStop)
        m_pCheckTStop->setText(text("RK27X_TEST_STOP_TXT"));
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::initWidgetsText");
}

// Connects or disconnects the same set of signals depending on bConnect, so that the two
// directions cannot drift apart. The source edit is handled separately in connectData and
// disconnectData.
void KvSuDbSIRk27xConfForm::wireData(bool bConnect)
{
    const char *pszWord = bConnect ? "connect" : "disconnect";
    // Names for the trace, in the order of comboBoxes(), whose index is used to read them.
    static const char *const s_apszCboNames[] = {"m_pcbDrvObj0",   "m_pcbDrvObj1",   "m_pcbDrvObj2",
                                                 "m_pcbDrvObj3",   "m_pcbDrvObj4",   "m_pcbDrvObj5",
                                                 "m_pcbDrvGroup0", "m_pcbDrvGroup1", "m_pcbDrvGroup2",
                                                 "m_pcbDrvGroup3", "m_pcbDrvGroup4", "m_pcbDrvGroup5",
                                                 "m_pcbQuitAlarm", "m_pcbRetractLogic"};
    const QList<KvGfwComboBox *> cbos = comboBoxes();
    for (int i = 0; i < cbos.size(); ++i) {
        // The overload that also passes the sending widget is chosen because one slot serves the
        // 14 boxes and needs the sender to find the kind and row.
        const bool bRet = Helper::wire(bConnect, cbos.at(i),
                                       qOverload<int, const QWidget *>(&KvGfwComboBox::currentIndexChanged), this,
                                       &KvSuDbSIRk27xConfForm::slotCboIdxChanged);
        KVRK27X_TRC(INIT, "%s %s slotCboIdxChanged bRet=%s", pszWord, s_apszCboNames[i], KVRK27X_BOOL(bRet));
    }
    for (int i = 0; i < cbos.size(); ++i) {
        const bool bRet =
            Helper::wire(bConnect, cbos.at(i), &KvGfwComboBox::gotFocus, this, &KvSuDbSIRk27xConfForm::slotGotFocus);
        KVRK27X_TRC(INIT, "%s %s slotGotFocus bRet=%s", pszWord, s_apszCboNames[i], KVRK27X_BOOL(bRet));
    }
    for (int i = 0; i < cbos.size(); ++i) {
        const bool bRet =
            Helper::wire(bConnect, cbos.at(i), qOverload<int, const QWidget *>(&KvGfwComboBox::highlighted), this,
                         &KvSuDbSIRk27xConfForm::slotCboIdxHighlighted);
        KVRK27X_TRC(INIT, "%s %s slotCboIdxHighlighted bRet=%s", pszWord, s_apszCboNames[i], KVRK27X_BOOL(bRet));
    }
    // m_pLEdDyna is left out on purpose of the write path: a new source is written by
    // startConfDynaBicoEdit after the editor has closed, not when the text of the edit changes.
    const struct {
        KvGfwLineEdit *pEdit;
        const char *pszName;
    } aEdits[] = {{m_pLEdDisTime, "m_pLEdDisTime"},
                  {m_pLEdSamTime, "m_pLEdSamTime"},
                  {m_pLEdInFil, "m_pLEdInFil"},
                  {m_pLEdTCyc, "m_pLEdTCyc"}};
    for (const auto &e : aEdits) {
        const bool bRet = Helper::wire(bConnect, e.pEdit, &KvGfwLineEdit::valueChanged, this,
                                       &KvSuDbSIRk27xConfForm::slotEdiValueChanged);
        KVRK27X_TRC(INIT, "%s %s slotEdiValueChanged bRet=%s", pszWord, e.pszName, KVRK27X_BOOL(bRet));
    }
    const bool bRet = Helper::wire(bConnect, m_pCheckTStop, &QCheckBox::stateChanged, this,
                                   &KvSuDbSIRk27xConfForm::slotChkStateChanged);
    KVRK27X_TRC(INIT, "%s m_pCheckTStop slotChkStateChanged bRet=%s", pszWord, KVRK27X_BOOL(bRet));
}

void KvSuDbSIRk27xConfForm::connectData()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::connectData");
    wireData(true);
    if (m_pLEdDyna) {
        // The filter sees the edit's events before the edit does. eventFilter needs this for the
        // Clear key and for the double click on a locked edit.
        m_pLEdDyna->installEventFilter(this);
        const bool bRet = connect(m_pLEdDyna, &KvGfwLineEdit::mouseButtonDoubleClicked, this,
                                  &KvSuDbSIRk27xConfForm::slotMouseDoubleClick);
        KVRK27X_TRC(INIT, "connect m_pLEdDyna slotMouseDoubleClick bRet=%s", KVRK27X_BOOL(bRet));
    }
    connectToolTip();
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::connectData");
}

void KvSuDbSIRk27xConfForm::disconnectData()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::disconnectData");
    wireData(false);
    if (m_pLEdDyna) {
        m_pLEdDyna->removeEventFilter(this);
        bool bRet = disconnect(m_pLEdDyna, &KvGfwLineEdit::keyUp, this, &KvSuDbSIRk27xConfForm::slotKeyUp);
        KVRK27X_TRC(INIT, "disconnect m_pLEdDyna slotKeyUp bRet=%s", KVRK27X_BOOL(bRet));
        bRet = disconnect(m_pLEdDyna, &KvGfwLineEdit::mouseButtonDoubleClicked, this,
                          &KvSuDbSIRk27xConfForm::slotMouseDoubleClick);
        KVRK27X_TRC(INIT, "disconnect m_pLEdDyna slotMouseDoubleClick bRet=%s", KVRK27X_BOOL(bRet));
    }
    disconnectToolTip();
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::disconnectData");
}

void KvSuDbSIRk27xConfForm::connectToolTip()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::connectToolTip");
    // The widgets are registered with empty texts and an empty pixmap, because getToolTipInfo
    // supplies the contents at the moment a tooltip is requested.
    for (QWidget *pWidget : toolTipWidgets())
        if (pWidget)
            addToToolTips(pWidget, QString(), QString(), QPixmap());
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::connectToolTip");
}

void KvSuDbSIRk27xConfForm::disconnectToolTip()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::disconnectToolTip");
    for (QWidget *pWidget : toolTipWidgets())
        if (pWidget)
            removeFromToolTips(pWidget);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::disconnectToolTip");
}

void KvSuDbSIRk27xConfForm::resolutionChanged(const QSize &size)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::resolutionChanged");
    // The two sub-pictures and the LED are pictures of their own and are told the new size one by
    // one, after the page picture that contains them.
    for (KvSvgWidget *pSvg : {m_pSvgConf, m_pSvgMs, m_pSvgBico, m_pLabelLED})
        if (pSvg)
            pSvg->resolutionChanged(size);
    // m_qsDynaBicoFull is filled only when the edit could not show the source whole. The full text
    // is set again here, as the edit may have another width now. This writes nothing to the
    // controller, since the edit has no value slot.
    if (!m_qsDynaBicoFull.isEmpty() && m_pLEdDyna)
        m_pLEdDyna->setValue(m_qsDynaBicoFull);
    KvSuDbSIRk27xBaseForm::resolutionChanged(size);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::resolutionChanged");
}

void KvSuDbSIRk27xConfForm::resizeEvent(QResizeEvent *pEvent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::resizeEvent");
    KvSuDbSIRk27xBaseForm::resizeEvent(pEvent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::resizeEvent");
}

// The controller is told that the form is active before the base class handles the event;
// hideEvent does the same with false.
void KvSuDbSIRk27xConfForm::showEvent(QShowEvent *pEvent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::showEvent");
    if (m_pConfCtrl)
        m_pConfCtrl->SetFormIsActive(true);
    KvSuDbSIRk27xBaseForm::showEvent(pEvent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::showEvent");
}

void KvSuDbSIRk27xConfForm::hideEvent(QHideEvent *pEvent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::hideEvent");
    if (m_pConfCtrl)
        m_pConfCtrl->SetFormIsActive(false);
    KvSuDbSIRk27xBaseForm::hideEvent(pEvent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::hideEvent");
}

// The focus starts in the first row of the drive table, the box that formObjectsState also selects
// after unlocking. The base class decides only if that box does not exist.
QWidget *KvSuDbSIRk27xConfForm::getFocusWidgetOnFormActivate(QWidget *pParent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::getFocusWidgetOnFormActivate");
    QWidget *pFocus = m_pcbDrvObj0 ? m_pcbDrvObj0 : KvSuDbSIRk27xBaseForm::getFocusWidgetOnFormActivate(pParent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::getFocusWidgetOnFormActivate");
    return pFocus;
}

QWidget *KvSuDbSIRk27xConfForm::getFocusWidgetOnFormActivate()
{
    return getFocusWidgetOnFormActivate(nullptr);
}

// ---- data -----------------------------------------------------------------------

void KvSuDbSIRk27xConfForm::updateForm(int eValTyp, int iWindex, int index)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::updateForm eValTyp=%d iWindex=%d index=%d", eValTyp, iWindex, index);
    // nested redraws (a write announced at once) must not end the outer guard early
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    // showValue returns false for a kind it does not know, and then the whole page is redrawn.
    // initWidgetsValue ignores the results of its own showValue calls, so this cannot go round in
    // circles.
    if (!showValue(eValTyp, iWindex, index))
        initWidgetsValue();
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::updateForm");
}

// Redraws the page with 27 calls of showValue: caption and lock, two times six table rows and 13
// single values. A new kind has to be added here as well as in showValue, or a full redraw leaves
// it out. The caller must have set m_bUpdating, because filling the widgets can raise the same
// signals as an edit.
void KvSuDbSIRk27xConfForm::initWidgetsValue()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::initWidgetsValue");
    showValue(kCaption, 0, 0);
    showValue(kInputLock, 0, 0);
    for (int n = 0; n < KvSuDbSIRk27xConfCtrl::kRowCount; ++n)
        showValue(kDrvObj, n, 0);
    for (int n = 0; n < KvSuDbSIRk27xConfCtrl::kRowCount; ++n)
        showValue(kDrvGroup, n, 0);
    for (int nKind : {kQuitAlarm, kRetractLogic, kDisTime, kDisTimeUnit, kSamTime, kSamTimeUnit, kInFil, kInFilUnit,
                      kTCyc, kTCycUnit, kTestStop, kDynaLed, kDynaBico})
        showValue(nKind, 0, 0);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::initWidgetsValue");
}

// Returns true for each known kind, even if the read fails or the row lies outside the table.
// False means just that the kind is unknown, which makes updateForm redraw the page.
bool KvSuDbSIRk27xConfForm::showValue(int eValTyp, int iWindex, int index)
{
    QString qsText;
    switch (eValTyp) {
    case kInputLock:
        formObjectsState(decideLock());
        return true;
    case kDrvGroup:
        // a row outside the table has no combo box, which setCboText leaves alone
        setCboText(kDrvGroup, drvGroupCbo(iWindex), iWindex, index);
        return true;
    case kDrvObj:
        setCboText(kDrvObj, drvObjCbo(iWindex), iWindex, index);
        return true;
    case kQuitAlarm:
        setCboText(kQuitAlarm, m_pcbQuitAlarm, 0, 0);
        return true;
    case kRetractLogic:
        setCboText(kRetractLogic, m_pcbRetractLogic, 0, 0);
        return true;
    case kCaption:
    case kDisTime:
    case kDisTimeUnit:
    case kSamTime:
    case kSamTimeUnit:
    case kInFil:
    case kInFilUnit:
    case kTCyc:
    case kTCycUnit:
    case kTestStop:
    case kDynaLed:
    case kDynaBico:
        // These kinds share one path: getData delivers a text ready for display or the
        // placeholder, and showText finds the widget for it.
        getData(eValTyp, qsText);
        showText(eValTyp, qsText);
        return true;
    default:
        return false;
    }
}

// Goes down a chain of tests: valueEdit and unitLabel return null for kinds that are not theirs,
// so such a kind falls through to the next test.
void KvSuDbSIRk27xConfForm::showText(int eValTyp, const QString &rqsText)
{
    if (eValTyp == kCaption) {
        setCaptionBarElementText(1, rqsText);
    } else if (KvGfwLineEdit *pEdit = valueEdit(eValTyp)) {
        pEdit->setValue(rqsText);
    } else if (KvGfwLabel *pUnit = unitLabel(eValTyp)) {
        pUnit->setText(rqsText);
    } else if (eValTyp == kTestStop && m_pCheckTStop) {
        // The text 1 ticks the box and any other text clears it.
        m_pCheckTStop->setChecked(rqsText == QLatin1String("1"));
    } else if (eValTyp == kDynaLed && m_pLabelLED && rqsText != Helper::placeholder()) {
        // a state that cannot be read keeps the LED's image
        Helper::setLedImage(m_pLabelLED, rqsText);
    }
}

// Used in both directions: showText finds the edit for a kind, and slotEdiValueChanged compares
// the sender with the result to find the kind for an edit.
KvGfwLineEdit *KvSuDbSIRk27xConfForm::valueEdit(int eValTyp) const
{
    switch (eValTyp) {
    case kDisTime: return m_pLEdDisTime;
    case kSamTime: return m_pLEdSamTime;
    case kInFil: return m_pLEdInFil;
    case kTCyc: return m_pLEdTCyc;
    case kDynaBico: return m_pLEdDyna;
    default: return nullptr;
    }
}

KvGfwLabel *KvSuDbSIRk27xConfForm::unitLabel(int eValTyp) const
{
    switch (eValTyp) {
    case kDisTimeUnit: return m_pLabelDisTimeUnit;
    case kSamTimeUnit: return m_pLabelSamTimeUnit;
    case kInFilUnit: return m_pLabelInFilUnit;
    case kTCycUnit: return m_pLabelTCycUnit;
    default: return nullptr;
    }
}

// Reads one value as display text. A refused read gives the placeholder, a successful one the text
// as read, except that the times are formatted and the LED state becomes an image path. Without a
// controller rqsValue stays as the caller passed it.
void KvSuDbSIRk27xConfForm::getData(int eValTyp, QString &rqsValue)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::getData eValTyp=%d iWindex=%d index=%d", eValTyp, 0, 0);
    if (!m_pConfCtrl) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::getData no controller");
        return;
    }
    KvSuDbSIRk27xConfCtrl &ctrl = *m_pConfCtrl;
    // The controller's reads fill their text even when the logic refuses. Reading into a separate
    // string keeps such a text off the page.
    QString qsRead;
    long lRet = 0;
    switch (eValTyp) {
    case kInputLock:
        rqsValue = lockValue();
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::getData");
        return;
    case kCaption: lRet = ctrl.GetFormHeaderText(qsRead); break;
    case kDisTime: lRet = ctrl.GetDisTime(qsRead); break;
    case kDisTimeUnit: lRet = ctrl.GetDisTimeUnit(qsRead); break;
    case kSamTime: lRet = ctrl.GetSafetySampleTime(qsRead); break;
    case kSamTimeUnit: lRet = ctrl.GetSafetySampleTimeUnit(qsRead); break;
    case kInFil: lRet = ctrl.GetFDiInputFilterTime(qsRead); break;
    case kInFilUnit: lRet = ctrl.GetFDiInputFilterTimeUnit(qsRead); break;
    case kTCyc: lRet = ctrl.GetTestDynaTime(qsRead); break;
    case kTCycUnit: lRet = ctrl.GetTestDynaTimeUnit(qsRead); break;
    case kTestStop: lRet = ctrl.GetAutoTestStop(qsRead); break;
    case kDynaLed:
        lRet = ctrl.GetDynaLedState(qsRead);
        // Turns the state number into the path of its image, so showText receives a path for this
        // kind and not the number.
        if (lRet)
            qsRead = Helper::ledImagePath(static_cast<short>(qsRead.toInt()));
        break;
    case kDynaBico:
        // Cleared before reading, so that the tooltip cannot go on showing an earlier source when
        // the new one fits the edit or cannot be read.
        m_qsDynaBicoFull.clear();
        lRet = ctrl.GetDynaBico(qsRead);
        if (!lRet)
            qsRead = Helper::placeholder();
        // the edit shows the whole text; a text it cannot show whole is kept for the tooltip
        if (m_pLEdDyna && KvSuDbSIRk27xBaseForm::setTextToWidget(m_pLEdDyna, qsRead, 0) != qsRead)
            m_qsDynaBicoFull = qsRead;
        // Leaves without the common ending below, because the placeholder for a refused read has
        // already been put in.
        rqsValue = qsRead;
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::getData");
        return;
    default:
        break;
    }
    // The four times go through twoDecimals, in line with the two decimals set on their edits;
    // units, caption and test stop are passed on as read.
    if (!lRet)
        rqsValue = Helper::placeholder();
    else if (eValTyp == kDisTime || eValTyp == kSamTime || eValTyp == kInFil || eValTyp == kTCyc)
        rqsValue = Helper::twoDecimals(qsRead);
    else
        rqsValue = qsRead;
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::getData");
}

// Reads the entries of one list and the selected index. The parameter index serves the trace
// alone; the row is given by iWindex.
void KvSuDbSIRk27xConfForm::getData(int eValTyp, QStringList &rqslList, short &rnIndex, int iWindex, int index)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::getData, eValTyp=%d iWindex=%d index=%d", eValTyp, iWindex, index);
    if (!m_pConfCtrl) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::getData, no controller");
        return;
    }
    // The controller works on a copy, so the caller's index changes only after it is clear whether
    // a usable list has arrived.
    short nIndex = rnIndex;
    long lRet = 0;
    switch (eValTyp) {
    case kDrvGroup: lRet = m_pConfCtrl->GetDriveGroupCboList(rqslList, nIndex, tableRow(iWindex)); break;
    case kDrvObj: lRet = m_pConfCtrl->GetDriveObjCboList(rqslList, nIndex, tableRow(iWindex)); break;
    case kQuitAlarm: lRet = m_pConfCtrl->GetSafetyAlarmCboList(rqslList, nIndex); break;
    case kRetractLogic: lRet = m_pConfCtrl->GetConfValRetractLogicCboList(rqslList, nIndex); break;
    default: break;
    }
    // An empty list counts as a refusal, even if the logic reports success. The caller then gets
    // the placeholder as a single entry with index 0, so the index still points to an existing
    // entry.
    if (lRet && !rqslList.isEmpty()) {
        rnIndex = nIndex;
    } else {
        rqslList = QStringList(Helper::placeholder());
        rnIndex = 0;
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::getData,");
}

// Returns before asking the controller if there is no box. A table row outside 0 to 5 ends here,
// since drvObjCbo and drvGroupCbo return null for it.
void KvSuDbSIRk27xConfForm::setCboText(int eValTyp, KvGfwComboBox *pCbo, int iWindex, int iPos)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::setCboText eValTyp=%d iWindex=%d iPos=%d", eValTyp, iWindex, iPos);
    if (!pCbo) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::setCboText no combo box");
        return;
    }
    QStringList qslList;
    short nIndex = 0;
    getData(eValTyp, qslList, nIndex, iWindex, iPos);
    Helper::fillCombo(pCbo, qslList, nIndex);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::setCboText");
}

// Writes one value through the setter of its kind. rqsValue works both ways: if the logic refuses,
// the placeholder replaces it, so callers pass a copy they can do without. The widget is not reset
// here.
void KvSuDbSIRk27xConfForm::setData(int eValTyp, QString &rqsValue, int iWindex, int index)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::setData eValTyp=%d iWindex=%d index=%d", eValTyp, iWindex, index);
    if (!m_pConfCtrl) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::setData no controller");
        return;
    }
    KvSuDbSIRk27xConfCtrl &ctrl = *m_pConfCtrl;
    // Converted for each kind but used just for the four list kinds. A time such as 2.50 is no
    // integer and gives 0 here, which does not matter because the times are passed on as text.
    const short nValue = static_cast<short>(rqsValue.toInt());
    const short nRow = tableRow(iWindex);
    long lRet = 0;
    switch (eValTyp) {
    case kDrvGroup: lRet = ctrl.SetDriveGroupCboIdx(nValue, nRow); break;
    case kDrvObj: lRet = ctrl.SetDriveObjCboIdx(nValue, nRow); break;
    case kQuitAlarm: lRet = ctrl.SetSafetyAlarmCboIdx(nValue); break;
    case kRetractLogic: lRet = ctrl.SetConfValRetractLogicCboIdx(nValue); break;
    case kDisTime: lRet = ctrl.SetDisTime(rqsValue); break;
    case kSamTime: lRet = ctrl.SetSafetySampleTime(rqsValue); break;
    case kInFil: lRet = ctrl.SetFDiInputFilterTime(rqsValue); break;
    case kTCyc: lRet = ctrl.SetTestDynaTime(rqsValue); break;
    case kDynaBico: lRet = ctrl.SetDynaBico(rqsValue); break;
    // Any text other than 0 switches the test stop on; slotChkStateChanged sends 1 or 0.
    case kTestStop: lRet = ctrl.SetAutoTestStop(rqsValue != QLatin1String("0")); break;
    case kLanguage: lRet = ctrl.SetCurrLanguage(rqsValue); break;
    default: break;
    }
    // The kinds without a setter end here too, as lRet has kept its 0.
    if (!lRet)
        rqsValue = Helper::placeholder();
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::setData");
}

// Locks in two ways. The time edits and the check box are disabled, which shuts out mouse and
// keyboard. The lists and the source edit are set to take no input but stay enabled, so the source
// edit still receives the double click that opens the editor read-only.
void KvSuDbSIRk27xConfForm::formObjectsState(bool bLock)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::formObjectsState bLock=%d", int(bLock));
    for (KvGfwComboBox *pCbo : comboBoxes())
        if (pCbo)
            pCbo->setNoInput(bLock);
    for (QWidget *pWidget : {static_cast<QWidget *>(m_pLEdDisTime), static_cast<QWidget *>(m_pLEdSamTime),
                             static_cast<QWidget *>(m_pLEdInFil)})
        if (pWidget)
            pWidget->setDisabled(bLock);
    if (m_pLEdDyna)
        m_pLEdDyna->setNoInput(bLock);
    if (m_pLEdTCyc)
        m_pLEdTCyc->setDisabled(bLock);
    if (m_pCheckTStop)
        m_pCheckTStop->setDisabled(bLock);
    // The focus moves only on the change from locked to unlocked. A redraw that finds the page
    // unlocked already must not pull the focus away from the field the operator is working in.
    if (m_bInputLocked && !bLock && m_pcbDrvObj0)
        m_pcbDrvObj0->setFocus(Qt::OtherFocusReason);
    // Stored after the comparison above, which needs the previous state. The BICO editor and the
    // Clear key also go by this value.
    m_bInputLocked = bLock;
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::formObjectsState");
}

// ---- the operator's edits ----------------------------------------------------------

void KvSuDbSIRk27xConfForm::slotCboIdxChanged(int index, const QWidget *pWidget)
{
    // Filling a box during a redraw raises this signal too. Without the test a refresh would be
    // written back to the logic as an edit.
    if (m_bUpdating)
        return;
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::slotCboIdxChanged index=%d", index);
    QString qsValue = QString::number(index);
    // The sender is found by comparing pointers. If entry 2 is chosen in m_pcbDrvGroup3, the pass
    // with n = 3 matches and setData gets kDrvGroup, the text 2 and row 3, which ends in
    // SetDriveGroupCboIdx(2, 3).
    for (int n = 0; n < KvSuDbSIRk27xConfCtrl::kRowCount; ++n) {
        if (pWidget && pWidget == drvObjCbo(n))
            setData(kDrvObj, qsValue, n, 0);
        else if (pWidget && pWidget == drvGroupCbo(n))
            setData(kDrvGroup, qsValue, n, 0);
    }
    if (pWidget && pWidget == m_pcbQuitAlarm)
        setData(kQuitAlarm, qsValue, 0, 0);
    else if (pWidget && pWidget == m_pcbRetractLogic)
        setData(kRetractLogic, qsValue, 0, 0);
    // The write may have redrawn the page already (the logic announces the change at once).
    // The tooltip rule holds for whichever combo box sent the change, not only the page's own.
    if (auto *pCbo = const_cast<QComboBox *>(qobject_cast<const QComboBox *>(pWidget)))
        Helper::comboToolTip(this, pCbo, pCbo->currentText());
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::slotCboIdxChanged");
}

void KvSuDbSIRk27xConfForm::slotCboIdxHighlighted(int nIndex, const QWidget *pWidget)
{
    if (m_bUpdating)
        return;
    KvGfwComboBox *pCbo = nullptr;
    if (!isOwnCombo(pWidget, pCbo))
        return;
    // The highlighted entry is not selected yet, so its text is fetched by index; currentText
    // would still give the old selection.
    const QString qsText = pCbo->itemText(nIndex);
    KVRK27X_TRC(INIT, "<--> KvSuDbSIRk27xConfForm::slotCboIdxHighlighted %d %s", nIndex, KVRK27X_CZ(qsText));
    Helper::comboToolTip(this, pCbo, qsText);
}

void KvSuDbSIRk27xConfForm::slotGotFocus(QWidget *pWidget)
{
    if (m_bUpdating)
        return;
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::slotGotFocus");
    KvGfwComboBox *pCbo = nullptr;
    if (isOwnCombo(pWidget, pCbo))
        Helper::comboToolTip(this, pCbo, pCbo->currentText());
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::slotGotFocus");
}

void KvSuDbSIRk27xConfForm::slotEdiValueChanged(QWidget *pWidget)
{
    if (m_bUpdating || !pWidget)
        return;
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::slotEdiValueChanged");
    int nKind = -1;
    // kDynaBico is missing from this list although valueEdit knows it, because the source is not
    // entered in its edit. A sender that matches none of the four leaves nKind at -1 and nothing
    // is written.
    for (int nTime : {kDisTime, kSamTime, kInFil, kTCyc})
        if (pWidget == valueEdit(nTime))
            nKind = nTime;
    QVariant qvValue;
    // The cast is valid because nKind >= 0 proves that the sender is one of the page's own line
    // edits. If the edit delivers no value, the write is left out.
    if (nKind >= 0 && static_cast<KvGfwLineEdit *>(pWidget)->currentValue(qvValue)) {
        QString qsValue = qvValue.toString();
        setData(nKind, qsValue, 0, 0);
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::slotEdiValueChanged");
}

void KvSuDbSIRk27xConfForm::slotChkStateChanged(int state)
{
    if (m_bUpdating)
        return;
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::slotChkStateChanged state=%d", state);
    // A partly checked state would count as 0; only the full check mark gives 1.
    QString qsValue = state == Qt::Checked ? QString::fromLatin1("1") : QString::fromLatin1("0");
    setData(kTestStop, qsValue, 0, 0);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::slotChkStateChanged");
}

// ---- dynamisation source -----------------------------------------------------------

bool KvSuDbSIRk27xConfForm::startBicoFrom(QWidget *pSource)
{
    // On a locked page (outside setup mode, in diagnosis mode) the editor opens too, read-only:
    // it shows the source, and its OK stays grey.
    if (!pSource || pSource != m_pLEdDyna)
        return false;
    // The editor's result is not passed on: true means that the request was meant for the source
    // edit, also when the editor did not open or nothing was chosen.
    startConfDynaBicoEdit();
    // The focus returns to the edit once the editor is closed, so the operator goes on from the
    // same place.
    if (m_pLEdDyna)
        m_pLEdDyna->setFocus(Qt::OtherFocusReason);
    return true;
}

bool KvSuDbSIRk27xConfForm::eventFilter(QObject *pObject, QEvent *pEvent)
{
    // Two events on the source edit open the editor from here: the Clear key, and the double click
    // while the edit takes no input. An unlocked edit reports the double click itself and reaches
    // startBicoFrom through slotMouseDoubleClick, so one double click does not open the editor
    // twice.
    if (pObject && pObject == m_pLEdDyna) {
        if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(pEvent)->key() == Qt::Key_Clear) {
            // No editing key to the lock, so the hint a touch gives is said here.
            if (m_bInputLocked)
                onLockedInput(m_pLEdDyna);
            // Returning true consumes the key press, so the edit does not handle it as well.
            return startBicoFrom(m_pLEdDyna);
        }
        // The lock swallows the double click before the edit reports it; the press that
        // began it has given the hint.
        if (pEvent->type() == QEvent::MouseButtonDblClick && m_pLEdDyna->isNoInput())
            return startBicoFrom(m_pLEdDyna);
    }
    return KvSuDbSIRk27xBaseForm::eventFilter(pObject, pEvent);
}

void KvSuDbSIRk27xConfForm::slotMouseDoubleClick(int nButton, const QPoint &rPoint, bool &rbIgnoreEvent,
                                                 QWidget *pSource)
{
    Q_UNUSED(nButton)
    Q_UNUSED(rPoint)
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::slotMouseDoubleClick");
    startBicoFrom(pSource);
    // Set for any sender, whether or not the editor was opened, so the edit does not go on to
    // handle the double click.
    rbIgnoreEvent = true;
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::slotMouseDoubleClick");
}

void KvSuDbSIRk27xConfForm::slotKeyUp(int nKey, int nButtonState, bool &rbIgnoreEvent, QWidget *pSource)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::slotKeyUp nKey=%d", nKey);
    const int nAllThree = Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier;
    if (nKey == Qt::Key_Clear && (nButtonState & nAllThree) != nAllThree && startBicoFrom(pSource))
        rbIgnoreEvent = true;
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::slotKeyUp");
}

int KvSuDbSIRk27xConfForm::startConfDynaBicoEdit()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::startConfDynaBicoEdit");
    unsigned long ulMasterHdl = 0;
    QString qsSource;
    // The tests run from left to right, so the controller is checked before it is used. Without a
    // master handle or a readable source the editor does not open and the result is 0.
    if (!m_pConfCtrl || !m_pConfCtrl->GetRk27MasterHdl(ulMasterHdl) || !m_pConfCtrl->GetDynaBico(qsSource)) {
        KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::startConfDynaBicoEdit nRet=0");
        return 0;
    }
    // A text that is no decimal number gives 0.
    const unsigned long ulCurrSource = qsSource.trimmed().toULong();
    QString qsText;
    // Starts as the current source, because startBicoEditor writes to it only when something was
    // chosen.
    unsigned long ulNewSource = ulCurrSource;
    const int nRet = startBicoEditor(ulMasterHdl, kDynaBicoParamNr, 0, ulCurrSource, qsText, ulNewSource, false);
    // The page may have been locked while the editor was open: a locked page writes nothing.
    if (nRet == kBicoChosen && !m_bInputLocked) {
        QString qsValue = QString::number(ulNewSource);
        // The value is written first and then read back, so the edit shows what the controller now
        // reports and not what was picked. The same read renews the full text kept for the
        // tooltip. If the write is refused, qsValue holds the placeholder, but the edit is filled
        // from the read.
        setData(kDynaBico, qsValue, 0, 0);
        QString qsShown;
        getData(kDynaBico, qsShown);
        if (m_pLEdDyna)
            m_pLEdDyna->setValue(qsShown);
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::startConfDynaBicoEdit nRet=%d", nRet);
    return nRet;
}

// Runs the editor and sorts its outcome: 8 for a choice, 7 for none, and a nonzero result of the
// dialog passed on as it is. rqsText and rulSource are written only for a choice; picking source
// 722 gives BICO:722 and 722.
int KvSuDbSIRk27xConfForm::startBicoEditor(unsigned long ulTmHdl, long lParamNr, long lIndex,
                                           unsigned long ulCurrSource, QString &rqsText, unsigned long &rulSource,
                                           bool bFlag)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::startBicoEditor lParamNr=%ld ulCurrSource=%lu", lParamNr, ulCurrSource);
    KvSuMdCommon common(dialog(), nullptr);
    KvSuMdCommonBicoInputParam in;
    KvSuMdCommonBicoOutputParam out;
    in.ullTmHdl = ulTmHdl;
    in.lParamNr = lParamNr;
    in.lIndex = lIndex;
    in.qsTitle = QString();
    // the current source as its decimal text (a single character cannot carry a source number)
    in.qsCurrSource = QString::number(ulCurrSource);
    in.ulCurrSource = ulCurrSource;
    in.bParamList = bFlag;
    in.lReserved = 0;
    // Takes the lock state at the moment of opening; the caller tests it again after the editor
    // has closed.
    in.bReadOnly = m_bInputLocked;
    int nRet = static_cast<int>(common.DgDlgStartBicoEdit(in, out));
    if (nRet == 0) {
        // Both signs must be there for "nothing chosen". A result without a source handle still
        // counts as a choice if bSelected is set.
        if (out.ullSourceHdl == 0 && !out.bSelected) {
            nRet = kBicoNothingChosen;
        } else {
            rqsText = QString::fromLatin1("BICO:%1").arg(out.ulSource);
            rulSource = out.ulSource;
            nRet = kBicoChosen;
        }
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::startBicoEditor nRet=%d", nRet);
    return nRet;
}

// ---- tooltips, softkeys, help, language ----------------------------------------------

void KvSuDbSIRk27xConfForm::getToolTipInfo(QWidget *pWidget, QRect &rRect, QString &rqsText, QPixmap *&rpPixmap,
                                           int nReason, bool &rbFlag, const QPoint &rPoint)
{
    // Widgets outside the page's own list, among them the test stop box, are left to the base
    // class.
    if (!pWidget || !toolTipWidgets().contains(pWidget)) {
        KvSuDbSIRk27xBaseForm::getToolTipInfo(pWidget, rRect, rqsText, rpPixmap, nReason, rbFlag, rPoint);
        return;
    }
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::getToolTipInfo");
    const QString qsMin = readText(QString::fromLatin1("RK27X_TT_MINIMUM"), nullptr, -2, -2);
    const QString qsMax = readText(QString::fromLatin1("RK27X_TT_MAXIMUM"), nullptr, -2, -2);
    // Puts the parameter number with its line break in front of the translated description.
    auto descr = [this](const QString &rqsParam, const char *pszId) {
        return rqsParam + readText(QString::fromLatin1(pszId), nullptr, -2, -2);
    };
    QString qsTip;
    bool bPixmap = true;
    // The row number becomes the parameter's index: for row 2 the tip begins with p10010[2],
    // followed by the description on the next line and the limits 0 and 62 on the last. The limits
    // are fixed text that informs the operator; setData passes values on without comparing them.
    for (int n = 0; n < KvSuDbSIRk27xConfCtrl::kRowCount; ++n) {
        if (pWidget == drvObjCbo(n))
            qsTip = limitsText("%s\n(%s=0;%s=62)", descr(QString::fromLatin1("p10010[%1]\n").arg(n), "RK27X_ASSIGN_DRV_OBJ"),
                               qsMin, qsMax);
        else if (pWidget == drvGroupCbo(n))
            qsTip = limitsText("%s\n(%s=1;%s=4)", descr(QString::fromLatin1("p10011[%1]\n").arg(n), "RK27X_DRIVE_GROUPS"),
                               qsMin, qsMax);
    }
    // The four time edits switch the pixmap off; the lists and the source edit keep it.
    if (pWidget == m_pLEdDisTime) {
        qsTip = limitsText("%s\n(%s=1.00;%s=2000.00)", descr(QString::fromLatin1("p10002\n"), "RK27X_TT_DIS_TIME"), qsMin,
                           qsMax);
        bPixmap = false;
    } else if (pWidget == m_pLEdSamTime) {
        qsTip = limitsText("%s\n(%s=1.00;%s=25.00)", descr(QString::fromLatin1("p10000\n"), "RK27X_TT_SAMPLE_TIME"), qsMin,
                           qsMax);
        bPixmap = false;
    } else if (pWidget == m_pLEdInFil) {
        qsTip = limitsText("%s\n(%s=1.00;%s=100.00)", descr(QString::fromLatin1("p10017\n"), "RK27X_TT_INPUT_FILTER"), qsMin,
                           qsMax);
        bPixmap = false;
    } else if (pWidget == m_pLEdTCyc) {
        qsTip = limitsText("%s\n(%s=0.00;%s=8760.00)", descr(QString::fromLatin1("p10003\n"), "RK27X_TT_TEST_CYCLE"), qsMin,
                           qsMax);
        bPixmap = false;
    } else if (pWidget == m_pcbQuitAlarm) {
        qsTip = descr(QString::fromLatin1("p10006\n"), "RK27X_TT_QUIT_ALARM");
    } else if (pWidget == m_pcbRetractLogic) {
        qsTip = descr(QString::fromLatin1("p10009\n"), "RK27X_TT_RETRACT_LOGIC");
    } else if (pWidget == m_pLEdDyna) {
        qsTip = descr(QString::fromLatin1("p10007\n"), "RK27X_TT_SOURCE_DYNAMIC");
        // A source that did not fit into its edit is put in front of the description, so it can be
        // read in full here.
        if (!m_qsDynaBicoFull.isEmpty())
            qsTip = m_qsDynaBicoFull + QLatin1Char('\n') + qsTip;
    }
    if (!qsTip.isEmpty())
        rqsText = qsTip;
    if (bPixmap && !pWidget->testAttribute(static_cast<Qt::WidgetAttribute>(kNoToolTipPixmapAttribute)))
        rpPixmap = &m_pixToolTip;
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::getToolTipInfo");
}

void KvSuDbSIRk27xConfForm::onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::onFunction rszFunction=%s", KVRK27X_CZ(rszFunction));
    // RECALL goes to the controller and is reported as handled even if it was marked so before or
    // there is no controller. Other functions reach the base class only while nobody has handled
    // them.
    if (rszFunction == QLatin1String("RECALL")) {
        if (m_pConfCtrl)
            m_pConfCtrl->OnRecall();
        rbHandled = true;
    } else if (!rbHandled) {
        KvSuDbSIRk27xBaseForm::onFunction(rszFunction, rszArgs, rbHandled);
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::onFunction");
}

void KvSuDbSIRk27xConfForm::onHelp(QString &rszDocument, QString &rszAnchor, bool &rbHandled)
{
    Q_UNUSED(rszAnchor)
    rbHandled = true;
    // The whole page has one help document; the anchor is left as the host passed it.
    rszDocument = QString::fromLatin1(kHelpDocument);
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xConfForm::onHelp rszDocument=%s", KVRK27X_CZ(rszDocument));
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xConfForm::onHelp");
}

void KvSuDbSIRk27xConfForm::onLanguageChanged(const QString &rszLanguage)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfForm::onLanguageChanged");
    initWidgetsText();
    // setData needs a text it may overwrite and puts the placeholder into it when the logic
    // refuses. The copy makes sure that the base class below still gets the real language.
    QString qsLanguage = rszLanguage;
    setData(kLanguage, qsLanguage, 0, 0);
    KvSuDbSIRk27xBaseForm::onLanguageChanged(rszLanguage);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfForm::onLanguageChanged");
}
