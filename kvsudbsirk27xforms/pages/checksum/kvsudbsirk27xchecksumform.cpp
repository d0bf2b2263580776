/*
 * Draws a page that sets target against actual checksums for master and slave, as four rows of two
 * numbers and a verdict picture. The constructor creates the controller, lays out the widgets and
 * the caption bar and loads both pictures once; after that updateForm fetches the values through
 * the controller and fills the labels, and the form keeps no value between calls. Showing the page
 * redraws it and then marks it active, hiding it marks it inactive. The verdict is a value of its
 * own from the logic; the form does not compare the two numbers itself.
 */
#include "kvsudbsirk27xchecksumform.h"
#include "../../base/kvsudbsirk27xformkinds.h"

#include "kvsudbsirk27xchecksumctrl.h"
#include "../../base/kvsudbsirk27xpagehelper.h"

#include <kvgfwgroupbox.h>
#include <kvgfwlabel.h>
#include <kvrsadapter.h>

#define KVRK27X_TRC_FILE "kvsudbsirk27xchecksumform"
#include "../../base/kvsudbsirk27xformsuitrace.h"

constexpr int kTrcClass = KVRK27X_TRC_CHECKSUM;

namespace {
const char *const kTextFile = "kvsudbsirk27xforms";
const char *const kTextContext = "KvSuDbSIRk27x";
const char *const kHelpDocument = "hmi_safety/ibn_rk27x_checksum.html";
const char *const kImageOk = "dg_axis_ok.png";
const char *const kImageError = "dg_axis_error.png";

// Pointer to a getter of the controller, so that one loop in updateForm can serve all rows. The
// getters named in its table must keep this signature.
typedef long (KvSuDbSIRk27xChecksumCtrl::*Reader)(QString &);

/// One row of the table: its three reads and the three labels they fill.
struct ChecksumRow {
    Reader pTarget;
    Reader pActual;
    Reader pStatus;
    KvGfwLabel *pLabelTarget;
    KvGfwLabel *pLabelActual;
    KvGfwLabel *pLabelStatus;
};

// Asks the resource service for the path and loads the file. A negative result, an empty path or
// an unreadable file all end in a null pixmap, which isNull reveals. The adapter is used without a
// check, so the caller has to make sure that there is one.
QPixmap loadPicture(KvRsAdapter *pAdapter, const char *pszName)
{
    QString qsPath;
    QPixmap pix;
    if (pAdapter->getImagePath(QString::fromLatin1(pszName), KvRsAdapter::ImageKindPicture, qsPath) >= 0
        && !qsPath.isEmpty())
        pix.load(qsPath);
    return pix;
}
} // namespace

KvSuDbSIRk27xChecksumForm::KvSuDbSIRk27xChecksumForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags)
    : KvSuDbSIRk27xBaseForm(pParent, rqsName, flags)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xChecksumForm::KvSuDbSIRk27xChecksumForm() >>>>>");
    // Init receives the form before setupUi has created its widgets, so nothing that is reached
    // from Init may touch a label.
    m_pCtrl = new KvSuDbSIRk27xChecksumCtrl();
    m_pCtrl->Init(this);

    setupUi(this);

    setTextResource(QString::fromLatin1(kTextFile), QString::fromLatin1(kTextContext));

    setCaptionBarElementCount(2);
    // The two caption fields lie side by side: field 0 covers positions 1 to 55, field 1 starts at
    // 56 and covers 49 positions up to 104. A longer first field needs a later start of the
    // second.
    setCaptionBarElementStartPos(0, 1);
    setCaptionBarElementLength(0, 55);
    setCaptionBarElementAlignment(0, KvSuDbSIRk27xPageHelper::kHostAlignLeft);
    setCaptionBarElementStartPos(1, 56);
    setCaptionBarElementLength(1, 49);
    setCaptionBarElementAlignment(1, KvSuDbSIRk27xPageHelper::kHostAlignRight);
    setCaptionBarElementText(0, readText(QString::fromLatin1("RK27X_CHECKSUM_TITLE"), kTextContext, -2, -2));
    setCaptionBarElementText(1, QString());
    setCaptionBarVisible(true);

    loadStatePictures();
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xChecksumForm::KvSuDbSIRk27xChecksumForm() <<<<<");
}

KvSuDbSIRk27xChecksumForm::~KvSuDbSIRk27xChecksumForm()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xChecksumForm::~KvSuDbSIRk27xChecksumForm() >>>>>");
    removeTextResource(QString::fromLatin1(kTextFile));
    // The controller's destruction also ends the shared logic instance.
    delete m_pCtrl;
    m_pCtrl = nullptr;
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xChecksumForm::~KvSuDbSIRk27xChecksumForm() <<<<<");
}

KvSuDbSIRk27xBaseCtrl *KvSuDbSIRk27xChecksumForm::GetCtrl()
{
    return m_pCtrl;
}

void KvSuDbSIRk27xChecksumForm::loadStatePictures()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xChecksumForm::loadStatePictures");
    // The adapter is held just for the two loads and must be released again. The pixmaps carry
    // their own image data and stay usable after that.
    KvRsAdapter *pAdapter = KvRsAdapter::getObject();
    if (pAdapter) {
        m_pixOk = loadPicture(pAdapter, kImageOk);
        m_pixError = loadPicture(pAdapter, kImageError);
        KvRsAdapter::releaseObject(pAdapter);
    } else {
        KVRK27X_TRACE(KVRK27X_TRC_CHECKSUM, KVRK27X_TRC_ERRORS,
                      "KvSuDbSIRk27xChecksumForm::loadStatePictures no resource service");
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xChecksumForm::loadStatePictures ok=%d error=%d", m_pixOk.isNull() ? 0 : 1,
              m_pixError.isNull() ? 0 : 1);
}

QString KvSuDbSIRk27xChecksumForm::checksumText(const QString &rqsValue)
{
    bool bOk = false;
    // Base 10 is fixed, so a text with the prefix 0x is refused. The result gets no leading zeros:
    // 255 becomes FFH and 4294967295 becomes FFFFFFFFH, while 4294967296 no longer fits and
    // becomes 0H.
    uint uValue = rqsValue.toUInt(&bOk, 10);
    if (!bOk)
        uValue = 0;
    return QString::asprintf("%XH", uValue);
}

void KvSuDbSIRk27xChecksumForm::updateTexts()
{
    // Master and slave use the same text ids for their function and hardware rows, so a changed
    // text appears in both blocks.
    const struct {
        KvGfwLabel *pLabel;
        const char *pszId;
    } texts[] = {
        {m_pLabel_Soll, "RK27X_CHECKSUM_SOLL_TXT"},       {m_pLabel_Ist, "RK27X_CHECKSUM_IST_TXT"},
        {m_pLabel_Master, "RK27X_CHECKSUM_MASTER_TXT"},   {m_pLabel_MFunct, "RK27X_CHECKSUM_FKT_TXT"},
        {m_pLabel_MHardw, "RK27X_CHECKSUM_HARDWARE_TXT"}, {m_pLabel_Slave, "RK27X_CHECKSUM_SLAVE_TXT"},
        {m_pLabel_SlFunct, "RK27X_CHECKSUM_FKT_TXT"},     {m_pLabel_SlHardw, "RK27X_CHECKSUM_HARDWARE_TXT"},
        {m_pLabel_Soll_Ist, "RK27X_CHECKSUM_SOLL_IST_TXT"},
    };
    for (const auto &text : texts) {
        if (text.pLabel)
            text.pLabel->setText(readText(QString::fromLatin1(text.pszId), kTextContext, -2, -2));
    }
    const QString qsTitle = readText(QString::fromLatin1("RK27X_CHECKSUM_TITLE"), kTextContext, -2, -2);
    if (m_pGrpChecksum)
        m_pGrpChecksum->setTitle(qsTitle);
    // Read again with the other texts, so that the caption follows a change of language.
    setCaptionBarElementText(0, qsTitle);
}

void KvSuDbSIRk27xChecksumForm::updateForm(int eValTyp, int iWindex, int index)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xChecksumForm::updateForm eValTyp=%d iWindex=%d index=%d", eValTyp, iWindex,
                index);
    // The texts need no controller and therefore come first: labels and title are set even if the
    // function returns early below.
    updateTexts();
    if (!m_pCtrl) {
        KVRK27X_TRACE(KVRK27X_TRC_CHECKSUM, KVRK27X_TRC_ERRORS, "<KvSuDbSIRk27xChecksumForm::updateForm no controller");
        return;
    }

    QString qsHeader;
    if (m_pCtrl->GetFormHeaderText(qsHeader) != 1)
        qsHeader = KvSuDbSIRk27xPageHelper::placeholder();
    setCaptionBarElementText(1, qsHeader);

    typedef KvSuDbSIRk27xChecksumCtrl Ctrl;
    // Each entry gives target, actual and status, first as getters and then as labels in the same
    // order. The getters share one type and the labels another, so the compiler accepts a swapped
    // pair and a number would land in the wrong cell.
    const ChecksumRow rows[] = {
        {&Ctrl::GetMasterFktTarget, &Ctrl::GetMasterFktActual, &Ctrl::GetFunctionStatusMaster, m_pLabel_MFct_S,
         m_pLabel_MFct_I, m_pLabel_MFct_SI_V},
        {&Ctrl::GetMasterHwTarget, &Ctrl::GetMasterHwActual, &Ctrl::GetHardwareStatusMaster, m_pLabel_MHardw_S,
         m_pLabel_MHardw_I, m_pLabel_MHardw_SI_V},
        {&Ctrl::GetSlaveFktTarget, &Ctrl::GetSlaveFktActual, &Ctrl::GetFunctionStatusSlave, m_pLabel_SlFct_S,
         m_pLabel_SlFct_I, m_pLabel_SlFct_SI_V},
        {&Ctrl::GetSlaveHwTarget, &Ctrl::GetSlaveHwActual, &Ctrl::GetHardwareStatusSlave, m_pLabel_SlHardw_S,
         m_pLabel_SlHardw_I, m_pLabel_SlHardw_SI_V},
    };
    for (const ChecksumRow &row : rows) {
        QString qsTarget;
        QString qsActual;
        QString qsStatus;
        // A checksum the logic could not give is shown as the placeholder, not as a checksum 0H.
        const bool bTarget = (m_pCtrl->*row.pTarget)(qsTarget) == 1;
        const bool bActual = (m_pCtrl->*row.pActual)(qsActual) == 1;
        (m_pCtrl->*row.pStatus)(qsStatus);
        // The result of the status read is not used, only its text: a text that reads as the
        // number 1 selects the OK picture, while 0, an empty text or a non-number selects the
        // error picture. The choice does not depend on the two checksum reads, so a picture can
        // stand beside placeholders.
        if (row.pLabelStatus)
            row.pLabelStatus->setValue(qsStatus.toInt() == 1 ? m_pixOk : m_pixError);
        if (row.pLabelTarget)
            row.pLabelTarget->setText(bTarget ? checksumText(qsTarget) : KvSuDbSIRk27xPageHelper::placeholder());
        if (row.pLabelActual)
            row.pLabelActual->setText(bActual ? checksumText(qsActual) : KvSuDbSIRk27xPageHelper::placeholder());
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xChecksumForm::updateForm");
}

void KvSuDbSIRk27xChecksumForm::showEvent(QShowEvent *pEvent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xChecksumForm::showEvent");
    // The cells are filled before the controller learns that the page is active and before the
    // base class handles the event.
    updateForm(KvSuDbSIRk27xFormKinds::kWholePage, 0, 0);
    if (m_pCtrl)
        m_pCtrl->SetFormIsActive(true);
    KvSuDbSIRk27xBaseForm::showEvent(pEvent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xChecksumForm::showEvent");
}

void KvSuDbSIRk27xChecksumForm::hideEvent(QHideEvent *pEvent)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xChecksumForm::hideEvent");
    if (m_pCtrl)
        m_pCtrl->SetFormIsActive(false);
    KvSuDbSIRk27xBaseForm::hideEvent(pEvent);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xChecksumForm::hideEvent");
}

// Directs the help request to this page's document and reports it as handled; the anchor stays as
// the caller passed it.
void KvSuDbSIRk27xChecksumForm::onHelp(QString &rszDocument, QString &rszAnchor, bool &rbHandled)
{
    Q_UNUSED(rszAnchor)
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xChecksumForm::onHelp");
    rszDocument = QString::fromLatin1(kHelpDocument);
    rbHandled = true;
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xChecksumForm::onHelp rszDocument=%s", KVRK27X_CZ(rszDocument));
}
