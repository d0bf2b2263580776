// The checksum page through its real controller and a scripted logic: the table it builds, the
// value numbers behind each row, the display of checksums and states, the redraws on show and on
// value updates, the shared softkeys it leaves to the base form, the help document and the page
// without the host's resource service.
#include <QtTest>

#include <hostdoubles.h>
#include <scriptedlogicbackend.h>

#include <kvgfwgroupbox.h>
#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvrsadapter.h>

#include "pages/checksum/kvsudbsirk27xchecksumctrl.h"
#include "pages/checksum/kvsudbsirk27xchecksumform.h"
#include "base/kvsudbsirk27xformkinds.h"

#include <QGridLayout>
#include <QPointer>

namespace {

/// A module as the logic reports it: every checksum of the page its own number, all states agree.
void scriptModule(ScriptedLogicBackend &b)
{
    b.setValueOf(eValHeaderText, QStringLiteral("Rk27x 1 (master)"));
    b.setValueOf(eValSetupMode, false);
    b.setValueOf(eValNumTmModule, 2);
    // The loop relies on the checksum numbers forming one run between these two enumerators.
    // Number 247 gets "247000", for example, which the page shows as 3C4D8H, so a cell's text
    // tells which number it was read from.
    for (int n = eChkValMasterFktActual; n <= eChkValSlaveHwTarget; ++n)
        b.setValueOf(n, QString::number(n * 1000));
    // "1" is the status text that the form shows as the ok picture, so a test has to change a
    // status to see the error picture.
    for (int n = eChkValMasterFktStatus; n <= eChkValSlaveHwStatus; ++n)
        b.setValueOf(n, QStringLiteral("1"));
}

// Pictures are compared as QImage because QImage has a content comparison and QPixmap has none.
// The ReturnByValue overload gives a null pixmap for a label without a picture, so there is no
// pointer to check.
QImage imageOf(const KvGfwLabel *pLabel)
{
    return pLabel->pixmap(Qt::ReturnByValue).toImage();
}

} // namespace

/// The one way the test reaches the form's private state: the two status pictures and the
/// controller it owns.
struct KvSuDbSIRk27xChecksumFormTestAccess {
    // Reading private members works only while the form names this struct as a friend. The struct
    // has to stay outside the unnamed namespace, or it would be a different type from the
    // befriended one.
    static const QPixmap &pixOk(const KvSuDbSIRk27xChecksumForm &rForm) { return rForm.m_pixOk; }
    static const QPixmap &pixError(const KvSuDbSIRk27xChecksumForm &rForm) { return rForm.m_pixError; }
    static KvSuDbSIRk27xChecksumCtrl *ctrl(const KvSuDbSIRk27xChecksumForm &rForm) { return rForm.m_pCtrl; }
};

namespace Kinds = KvSuDbSIRk27xFormKinds;

// Each test gets a new dialog, form and scripted logic from init(). The dialog owns the form
// through its form area, so m_form is a plain pointer that may be deleted early but must not be
// used after that.
class TstChecksumForm : public QObject
{
    Q_OBJECT

    using Access = KvSuDbSIRk27xChecksumFormTestAccess;

    // The expected picture is taken from the form itself, so the tests do not depend on what the
    // picture looks like. They do depend on the two pictures being different, which
    // constructionSetsUpTheForm checks.
    QImage okImage() const { return Access::pixOk(*m_form).toImage(); }
    QImage errorImage() const { return Access::pixError(*m_form).toImage(); }
    KvGfwGroupBox *group() const { return m_form->findChild<KvGfwGroupBox *>(QStringLiteral("m_pGrpChecksum")); }

private slots:
    void init()
    {
        // The installer comes before the form, because the logic is started along with the form
        // and has to be the scripted one, already filled by scriptModule.
        m_installer.reset(new ScriptedLogicInstaller(scriptModule));
        m_dialog.reset(new KvGfwHmiDialog);
        m_dialog->formArea()->setFixedSize(640, 480);
        m_dialog->setResolution(QSize(640, 480));
        createForm();
    }
    void cleanup()
    {
        // The switch is static and would outlast the test that turns it off. It is restored here
        // because a failed check returns from the test function at once and would skip a reset at
        // its end.
        KvRsAdapter::setAvailable(true);
        // The dialog goes first: it deletes the form and with it the controller while the
        // installer still exists.
        m_dialog.reset();
        m_installer.reset();
    }

    void constructionBuildsTheTableUnfilled_data()
    {
        QTest::addColumn<QString>("qsLabel");
        QTest::addColumn<int>("nRow");
        QTest::addColumn<int>("nColumn");
        // The place of a name in this array is its expected place in the layout:
        // "m_pLabel_MHardw_I" stands at [3][2], so row 3, column 2 is expected. A nullptr is an
        // empty cell and yields no data row; row 4 is empty throughout.
        const char *const grid[8][4] = {
            {nullptr, "m_pLabel_Soll", "m_pLabel_Ist", "m_pLabel_Soll_Ist"},
            {"m_pLabel_Master", nullptr, nullptr, nullptr},
            {"m_pLabel_MFunct", "m_pLabel_MFct_S", "m_pLabel_MFct_I", "m_pLabel_MFct_SI_V"},
            {"m_pLabel_MHardw", "m_pLabel_MHardw_S", "m_pLabel_MHardw_I", "m_pLabel_MHardw_SI_V"},
            {nullptr, nullptr, nullptr, nullptr},
            {"m_pLabel_Slave", nullptr, nullptr, nullptr},
            {"m_pLabel_SlFunct", "m_pLabel_SlFct_S", "m_pLabel_SlFct_I", "m_pLabel_SlFct_SI_V"},
            {"m_pLabel_SlHardw", "m_pLabel_SlHardw_S", "m_pLabel_SlHardw_I", "m_pLabel_SlHardw_SI_V"},
        };
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 4; ++c)
                if (grid[r][c])
                    QTest::newRow(grid[r][c]) << QString::fromLatin1(grid[r][c]) << r << c;
    }
    void constructionBuildsTheTableUnfilled()
    {
        QFETCH(QString, qsLabel);
        QFETCH(int, nRow);
        QFETCH(int, nColumn);
        auto *pLabel = m_form->findChild<KvGfwLabel *>(qsLabel);
        QVERIFY(pLabel);
        // Until the page is first drawn, a label shows its own object name as placeholder text.
        QCOMPARE(pLabel->text(), qsLabel);
        auto *pTable = m_form->findChild<QGridLayout *>(QStringLiteral("gridLayout"));
        QVERIFY(pTable);
        // A label outside the layout has index -1. getItemPosition then leaves these start values
        // untouched, and the comparison fails instead of reading undefined numbers.
        int r = -1, c = -1, rs = 0, cs = 0;
        pTable->getItemPosition(pTable->indexOf(pLabel), &r, &c, &rs, &cs);
        QCOMPARE(QVector<int>({r, c, rs, cs}), QVector<int>({nRow, nColumn, 1, 1}));
        // Column 0 holds the row captions, and their alignment is left open.
        if (nColumn > 0)
            QCOMPARE(pLabel->alignment(), Qt::Alignment(Qt::AlignCenter));
        // These are the four rows with checksums; the heading rows 0, 1 and 5 have no size policy
        // requirement here.
        if (nRow == 2 || nRow == 3 || nRow == 6 || nRow == 7)
            QCOMPARE(pLabel->sizePolicy(), QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum));
        // With plain text, a value that happens to contain markup is shown literally and not
        // rendered as rich text.
        QCOMPARE(pLabel->textFormat(), Qt::PlainText);
        // nothing read before the page is shown
        QVERIFY(m_logic->reads().isEmpty());
    }

    void constructionSetsUpTheForm()
    {
        QCOMPARE(m_form->objectName(), QStringLiteral("KvSuDbSIRk27xChecksumForm"));
        QCOMPARE(m_form->size(), QSize(602, 535));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Form"));
        QCOMPARE(m_form->property("safetyForm"), QVariant(true));
        QVERIFY(label("m_pLabel_Soll")->wordWrap());
        QCOMPARE(group()->title(), QStringLiteral("m_pLabel_Checksum"));
        // 21 is the number of names in the grid of constructionBuildsTheTableUnfilled. A label
        // added to the page has to be entered there and counted here.
        QCOMPARE(m_form->findChildren<KvGfwLabel *>().size(), 21);
        // a read-only page: labels in a group box, nothing that takes input
        for (QWidget *pWidget : m_form->findChildren<QWidget *>())
            QVERIFY2(qobject_cast<KvGfwLabel *>(pWidget) || qobject_cast<KvGfwGroupBox *>(pWidget),
                     qPrintable(pWidget->objectName()));

        QVERIFY(m_form->isCaptionBarVisible());
        const QVector<KvGfwCaptionElement> caption = m_form->captionBarElements();
        QCOMPARE(caption.size(), 2);
        // The two caption elements adjoin: the first covers positions 1 to 55, the second starts
        // at 56 and ends at 104.
        QCOMPARE(QVector<int>({caption[0].startPos, caption[0].length, caption[0].alignment}),
                 QVector<int>({1, 55, 1}));
        QCOMPARE(QVector<int>({caption[1].startPos, caption[1].length, caption[1].alignment}),
                 QVector<int>({56, 49, 2}));
        QCOMPARE(caption[0].text, QStringLiteral("Checksums"));
        // The title is set during construction, but the second element stays empty until the
        // header text is read from the logic.
        QCOMPARE(caption[1].text, QString());

        QVERIFY(!Access::pixOk(*m_form).isNull());
        QVERIFY(!Access::pixError(*m_form).isNull());
        // The status tests tell the two states apart by picture only. With equal or null pictures
        // their comparisons would prove nothing.
        QVERIFY(okImage() != errorImage());
        QCOMPARE(m_form->GetCtrl(), static_cast<KvSuDbSIRk27xBaseCtrl *>(Access::ctrl(*m_form)));
        // The property carries the controller's address as an integer, so it has to be the same
        // object that GetCtrl() returns.
        QCOMPARE(m_form->property("CtrlPtrLong").toLongLong(),
                 qlonglong(reinterpret_cast<qintptr>(Access::ctrl(*m_form))));
    }

    void rowsShowTheirOwnValues_data()
    {
        QTest::addColumn<QString>("qsTarget");
        QTest::addColumn<QString>("qsActual");
        QTest::addColumn<QString>("qsStatus");
        QTest::addColumn<int>("nTarget");
        QTest::addColumn<int>("nActual");
        QTest::addColumn<int>("nStatus");
        QTest::newRow("master functions") << "m_pLabel_MFct_S" << "m_pLabel_MFct_I" << "m_pLabel_MFct_SI_V"
                                          << int(eChkValMasterFktTarget) << int(eChkValMasterFktActual)
                                          << int(eChkValMasterFktStatus);
        QTest::newRow("master hardware") << "m_pLabel_MHardw_S" << "m_pLabel_MHardw_I" << "m_pLabel_MHardw_SI_V"
                                         << int(eChkValMasterHwTarget) << int(eChkValMasterHwActual)
                                         << int(eChkValMasterHwStatus);
        QTest::newRow("slave functions") << "m_pLabel_SlFct_S" << "m_pLabel_SlFct_I" << "m_pLabel_SlFct_SI_V"
                                         << int(eChkValSlaveFktTarget) << int(eChkValSlaveFktActual)
                                         << int(eChkValSlaveFktStatus);
        QTest::newRow("slave hardware") << "m_pLabel_SlHardw_S" << "m_pLabel_SlHardw_I" << "m_pLabel_SlHardw_SI_V"
                                        << int(eChkValSlaveHwTarget) << int(eChkValSlaveHwActual)
                                        << int(eChkValSlaveHwStatus);
    }
    // One row at a time gets values found nowhere else, then the whole page is checked: the row
    // shows them, no other label repeats the target, and the other three status cells keep the ok
    // picture.
    void rowsShowTheirOwnValues()
    {
        QFETCH(QString, qsTarget);
        QFETCH(QString, qsActual);
        QFETCH(QString, qsStatus);
        QFETCH(int, nTarget);
        QFETCH(int, nActual);
        QFETCH(int, nStatus);
        // only this row disagrees, and its checksums are the only 3054 and 4294967295
        m_logic->setValueOf(nTarget, QStringLiteral("3054"));
        m_logic->setValueOf(nActual, QStringLiteral("4294967295"));
        m_logic->setValueOf(nStatus, QStringLiteral("0"));
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        // 3054 is 11 * 256 + 14 * 16 + 14, hence BEE. The page appends H to mark hexadecimal.
        QCOMPARE(label(qsTarget)->text(), QStringLiteral("BEEH"));
        QCOMPARE(label(qsActual)->text(), QStringLiteral("FFFFFFFFH"));
        QCOMPARE(imageOf(label(qsStatus)), errorImage());
        // The count runs over all four status cells. Three ok pictures, together with the error
        // picture found above, mean that only the row under test has changed.
        int nOk = 0;
        for (const char *pszStatus : {"m_pLabel_MFct_SI_V", "m_pLabel_MHardw_SI_V", "m_pLabel_SlFct_SI_V",
                                      "m_pLabel_SlHardw_SI_V"})
            nOk += imageOf(label(QString::fromLatin1(pszStatus))) == okImage() ? 1 : 0;
        QCOMPARE(nOk, 3);
        // A target written into a wrong cell would show up here, since none of the other scripted
        // values reads BEEH.
        for (KvGfwLabel *pLabel : m_form->findChildren<KvGfwLabel *>()) {
            if (pLabel != label(qsTarget))
                QVERIFY(pLabel->text() != QStringLiteral("BEEH"));
        }
        // the status text alone decides: equal texts with "0" stay an error, different ones with "1" ok
        m_logic->setValueOf(nActual, QStringLiteral("3054"));
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QCOMPARE(label(qsActual)->text(), QStringLiteral("BEEH"));
        QCOMPARE(imageOf(label(qsStatus)), errorImage());
        // Now target 3054 and actual 1 differ while the status says "1". The ok picture shows that
        // the form does not compare the checksums itself.
        m_logic->setValueOf(nActual, QStringLiteral("1"));
        m_logic->setValueOf(nStatus, QStringLiteral("1"));
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QCOMPARE(imageOf(label(qsStatus)), okImage());
        QVERIFY(m_logic->writes().isEmpty());
    }

    // The text is taken as an unsigned decimal number of 32 bits. What does not parse is shown as
    // 0H and not as the placeholder: "-1", 4294967296 (2^32) and "0x10", which would be 16 if a
    // hexadecimal prefix were accepted.
    void checksumDisplay_data()
    {
        QTest::addColumn<QVariant>("qvValue");
        QTest::addColumn<QString>("qsShown");
        QTest::newRow("3054") << QVariant(QStringLiteral("3054")) << "BEEH";
        QTest::newRow("the largest, 4294967295") << QVariant(QStringLiteral("4294967295")) << "FFFFFFFFH";
        QTest::newRow("zero") << QVariant(QStringLiteral("0")) << "0H";
        QTest::newRow("an unsigned integer") << QVariant(48879U) << "BEEFH";
        QTest::newRow("no number") << QVariant(QStringLiteral("abc")) << "0H";
        QTest::newRow("empty") << QVariant(QString()) << "0H";
        QTest::newRow("negative") << QVariant(QStringLiteral("-1")) << "0H";
        QTest::newRow("beyond 32 bits") << QVariant(QStringLiteral("4294967296")) << "0H";
        QTest::newRow("hexadecimal text") << QVariant(QStringLiteral("0x10")) << "0H";
    }
    // One cell stands for the others here; rowsShowTheirOwnValues covers which number belongs to
    // which cell.
    void checksumDisplay()
    {
        QFETCH(QVariant, qvValue);
        QFETCH(QString, qsShown);
        m_logic->setValueOf(eChkValSlaveFktActual, qvValue);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QCOMPARE(label("m_pLabel_SlFct_I")->text(), qsShown);
    }

    // Only a value that reads "1" as text is ok, so the integer 1 passes too. Everything else in
    // the rows, including a missing value, shows the error picture and leaves no cell blank.
    void statusDisplay_data()
    {
        QTest::addColumn<QVariant>("qvStatus");
        QTest::addColumn<bool>("bOk");
        QTest::newRow("\"1\"") << QVariant(QStringLiteral("1")) << true;
        QTest::newRow("integer 1") << QVariant(1) << true;
        QTest::newRow("\"0\"") << QVariant(QStringLiteral("0")) << false;
        QTest::newRow("\"2\"") << QVariant(QStringLiteral("2")) << false;
        QTest::newRow("empty") << QVariant(QString()) << false;
        QTest::newRow("a word") << QVariant(QStringLiteral("ok")) << false;
        QTest::newRow("no value") << QVariant() << false;
    }
    void statusDisplay()
    {
        QFETCH(QVariant, qvStatus);
        QFETCH(bool, bOk);
        // An invalid variant stands for "the logic has no such value". scriptModule has already
        // set a status, so it must be removed for that case.
        if (qvStatus.isValid())
            m_logic->setValueOf(eChkValMasterHwStatus, qvStatus);
        else
            m_logic->clearValueOf(eChkValMasterHwStatus);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QCOMPARE(imageOf(label("m_pLabel_MHardw_SI_V")), bOk ? okImage() : errorImage());
    }

    // A refused read shows "#", unlike a text that was read but is no number, which shows 0H. Each
    // cell is handled by itself: the actual value beside the refused target still appears.
    void unreadableValuesShowThePlaceholder()
    {
        m_logic->refuseGet(eChkValMasterHwTarget);
        m_logic->refuseGet(eValHeaderText);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QCOMPARE(label("m_pLabel_MHardw_S")->text(), QStringLiteral("#"));
        QCOMPARE(label("m_pLabel_MHardw_I")->text(), QStringLiteral("3C0F0H")); // 246000
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("#"));
    }

    void showingRedrawsAndLoadsHidingStopsListening()
    {
        m_logic->setValueOf(eChkValMasterFktActual, QStringLiteral("3054"));
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        // Showing the form activates its controller, which sends the load command once. The same
        // step fills the cells and replaces the placeholder names.
        QCOMPARE(m_logic->commands(), QVector<int>{eLoadChecksum});
        QCOMPARE(label("m_pLabel_MFct_I")->text(), QStringLiteral("BEEH"));
        // The expected texts come from the form's own text lookup, so these lines check which text
        // key belongs to which label and not the wording.
        QCOMPARE(label("m_pLabel_Soll")->text(), m_form->readText(QStringLiteral("RK27X_CHECKSUM_SOLL_TXT")));
        QCOMPARE(label("m_pLabel_SlHardw")->text(), m_form->readText(QStringLiteral("RK27X_CHECKSUM_HARDWARE_TXT")));
        QCOMPARE(label("m_pLabel_Soll_Ist")->text(), m_form->readText(QStringLiteral("RK27X_CHECKSUM_SOLL_IST_TXT")));
        QCOMPARE(group()->title(), QStringLiteral("Checksums"));
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("Rk27x 1 (master)"));

        // a number of another page redraws the checksums too
        m_logic->setValueOf(eChkValMasterFktActual, QStringLiteral("255"));
        m_logic->sendUpdateValue(eConfValDisTime);
        QCOMPARE(label("m_pLabel_MFct_I")->text(), QStringLiteral("FFH"));

        // Hiding deactivates the controller. The update that follows is ignored, so the cell keeps
        // FFH and does not change to 10H for 16.
        m_form->hide();
        m_logic->setValueOf(eChkValMasterFktActual, QStringLiteral("16"));
        m_logic->sendUpdateValue(eChkValMasterFktActual);
        QCOMPARE(label("m_pLabel_MFct_I")->text(), QStringLiteral("FFH"));
        QVERIFY(m_logic->writes().isEmpty());
    }

    void captionFollowsALanguageChangeAtTheNextShowing()
    {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        QCOMPARE(m_form->captionBarElementText(0), QStringLiteral("Checksums"));
        // The language is the whole panel's: the next cases start in English again.
        const auto restore = qScopeGuard([this] { m_dialog->setLanguage(QStringLiteral("eng")); });
        for (const auto &step : {qMakePair(QStringLiteral("deu"), QStringLiteral("Prüfsummen")),
                                 qMakePair(QStringLiteral("eng"), QStringLiteral("Checksums"))}) {
            m_dialog->setLanguage(step.first);
            // The form has to be hidden first, because show() on a visible widget sends no show
            // event and the caption would not be set again.
            m_form->hide();
            m_form->show();
            QCOMPARE(m_form->captionBarElementText(0), step.second);
            QCOMPARE(group()->title(), step.second);
        }
    }

    void theSameInSetupAndInDiagnosisMode_data()
    {
        QTest::addColumn<bool>("bSetup");
        QTest::addColumn<bool>("bDiagnosis");
        QTest::newRow("setup mode") << true << false;
        QTest::newRow("diagnosis mode") << false << true;
    }
    void theSameInSetupAndInDiagnosisMode()
    {
        QFETCH(bool, bSetup);
        QFETCH(bool, bDiagnosis);
        m_logic->setValueOf(eValSetupMode, bSetup);
        m_form->setProperty("DiagnosisMode", bDiagnosis);
        // The cells still hold their placeholder names at this point, so the text below proves
        // that this redraw kind fills the checksums too, not just kWholePage.
        m_form->updateForm(Kinds::kInputLock, 0, 0);
        QCOMPARE(label("m_pLabel_SlHardw_S")->text(), QStringLiteral("3D860H")); // 252000
        QCOMPARE(imageOf(label("m_pLabel_SlHardw_SI_V")), okImage());
        QVERIFY(m_logic->writes().isEmpty());
    }

    void sharedSoftkeysAreTheBaseForms()
    {
        m_form->GetCtrl()->SetFormIsActive(true);
        // Activation has already sent the load command. Clearing the records leaves only what the
        // softkeys send, which the command lists below compare in full.
        m_logic->clearRecords();
        m_logic->setValueOf(eChkValMasterFktTarget, QStringLiteral("17"));
        bool bHandled = false;
        // The test sends no value update itself. The new target 17, shown as 11H, has to be on the
        // page by the time this call returns.
        m_form->onFunction(QStringLiteral("NextRk27x"), QString(), bHandled);
        QCOMPARE(m_logic->commands(), QVector<int>{eNextTm});
        // the next module's values are shown at once
        QCOMPARE(label("m_pLabel_MFct_S")->text(), QStringLiteral("11H"));

        // The flag is reset before each call so that a true left by the previous softkey cannot
        // pass for this one.
        bHandled = false;
        m_form->onFunction(QStringLiteral("Confirm"), QString(), bHandled);
        QVERIFY(bHandled);
        bHandled = false;
        m_form->onFunction(QStringLiteral("Copy"), QString(), bHandled);
        // The records accumulate, so this list also checks the order of the three commands.
        QCOMPARE(m_logic->commands(), (QVector<int>{eNextTm, eConfirmAll, eCopyAll}));
        QVERIFY(m_logic->writes().isEmpty());
    }

    void helpDocument()
    {
        QString qsDoc;
        QString qsAnchor;
        bool bHandled = false;
        m_form->onHelp(qsDoc, qsAnchor, bHandled);
        QVERIFY(bHandled);
        QCOMPARE(qsDoc, QStringLiteral("hmi_safety/ibn_rk27x_checksum.html"));
    }

    void traceLinesOfTheForm()
    {
        // Bit 8 is the page's class bit, shared by form and controller. Bit 16 is on in addition
        // to the bits used in the controller's test.
        TraceCapture trace(QStringLiteral("KvSuDbSIRk27xFormsUi"),
                           0x40000000UL | (1UL << 8) | (1UL << 16) | (1UL << 17));
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QVERIFY2(!trace.linesWith(QStringLiteral(">KvSuDbSIRk27xChecksumForm::updateForm eValTyp=0")).isEmpty(),
                 qPrintable(trace.lines().join('\n')));
        QVERIFY(!trace.linesWith(QStringLiteral("<KvSuDbSIRk27xChecksumForm::updateForm")).isEmpty());
        QVERIFY(!trace.linesWith(QStringLiteral("kvsudbsirk27xchecksumform")).isEmpty());
        trace.clear();
        // The capture is still active while the form dies, and the controller's exit line shows
        // that the form takes its controller along. Qt removes the deleted form from its parent,
        // so cleanup() does not delete it twice.
        delete m_form;
        QVERIFY(!trace.linesWith(QStringLiteral(">KvSuDbSIRk27xChecksumForm::~KvSuDbSIRk27xChecksumForm() >>>>>"))
                     .isEmpty());
        QVERIFY(!trace.linesWith(QStringLiteral("<KvSuDbSIRk27xChecksumForm::~KvSuDbSIRk27xChecksumForm() <<<<<"))
                     .isEmpty());
        QVERIFY(!trace.linesWith(QStringLiteral("<KvSuDbSIRk27xChecksumCtrl::~KvSuDbSIRk27xChecksumCtrl() <<<<<"))
                     .isEmpty());
    }

    void withoutTheResourceServiceTheStatusCellsStayEmpty()
    {
        // The order matters. Destroying a controller ends the shared logic, so the old form has to
        // go before the new one starts its own, and the service has to be off before construction,
        // when the pictures are fetched.
        delete m_form;
        KvRsAdapter::setAvailable(false);
        createForm();
        QVERIFY(Access::pixOk(*m_form).isNull());
        QVERIFY(Access::pixError(*m_form).isNull());
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QVERIFY(label("m_pLabel_MFct_SI_V")->pixmap(Qt::ReturnByValue).isNull());
        // The empty text shows that the cell was redrawn: before that it holds its placeholder
        // name. The checksum cells do not need the pictures and are filled as usual.
        QCOMPARE(label("m_pLabel_MFct_SI_V")->text(), QString());
        QCOMPARE(label("m_pLabel_MFct_S")->text(), QStringLiteral("3C4D8H")); // 247000
    }

    void destructionEndsTheControllerAndTheSharedLogic()
    {
        // QPointer turns null when its object is destroyed, which makes the controller's end
        // visible without touching freed memory.
        QPointer<KvSuDbSIRk27xChecksumCtrl> ctrl(Access::ctrl(*m_form));
        QVERIFY(KvSuDbSIRk27xBaseCtrl::logic());
        delete m_form;
        QVERIFY(!ctrl);
        QVERIFY(!KvSuDbSIRk27xBaseCtrl::logic());
        QVERIFY(!ScriptedLogicBackend::latest());
    }

private:
    // Builds the form inside the dialog and then picks up the logic. The installer and the dialog
    // must exist. A failed check here during init() makes QtTest skip the test function.
    void createForm()
    {
        // The form area becomes the parent and so the owner, which is why the form is kept in a
        // plain pointer.
        m_form = new KvSuDbSIRk27xChecksumForm(m_dialog->formArea(), QStringLiteral("KvSuDbSIRk27xChecksumForm"),
                                               Qt::WindowFlags());
        m_dialog->addForm(m_form);
        m_dialog->setVisibleForm(m_form);
        // The pointer is fetched again for each form, because the logic of the previous form has
        // ended with it.
        m_logic = m_installer->latest();
        QVERIFY(m_logic);
        m_form->initializeForm();
    }
    // Expects the name to exist; the assertion stops a debug build at a misspelt one.
    KvGfwLabel *label(const QString &qsName) const
    {
        auto *pLabel = m_form->findChild<KvGfwLabel *>(qsName);
        Q_ASSERT(pLabel);
        return pLabel;
    }

    // Members are destroyed in reverse order, so the dialog goes before the installer even without
    // cleanup(), in the same order that cleanup() uses.
    QScopedPointer<ScriptedLogicInstaller> m_installer;
    QScopedPointer<KvGfwHmiDialog> m_dialog;
    KvSuDbSIRk27xChecksumForm *m_form = nullptr;
    ScriptedLogicBackend *m_logic = nullptr;
};

QTEST_MAIN(TstChecksumForm)
#include "tst_checksumform.moc"
