// The configuration page through its real controller and a scripted logic: what it shows after
// it is built and after a redraw, what the operator's edits write, the lock rules, the BICO
// editor, the tooltips and where the bands and widgets sit on the page picture.
#include <QtTest>

#include <confmodule.h>
#include <formpage.h>
#include <hostdoubles.h>
#include <scriptedlogicbackend.h>

#include <kvgfwcheckbox.h>
#include <kvgfwcombobox.h>
#include <kvgfwdialogbar.h>
#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvgfwlineedit.h>
#include <kvsumdcommon.h>
#include <kvsvgwidget.h>

#include "pages/conf/kvsudbsirk27xconfctrl.h"
#include "pages/conf/kvsudbsirk27xconfform.h"
#include "pages/conf/kvsudbsirk27xconfkinds.h"

#include <QFrame>
#include <QLayout>

namespace {

using ConfModule::kDrvObjEntries;

/// A module as the logic reports it: every value of the page readable.
void scriptModule(ScriptedLogicBackend &b, bool bSetup)
{
    // Keeps the script in one shared place, so the expected texts and numbers in the cases below
    // depend on what ConfModule sets up.
    ConfModule::script(b, bSetup);
}

} // namespace

/// The one way the test reaches the form's private state: the update guard, the full source
/// text and the widgets that have no object name.
struct KvSuDbSIRk27xConfFormTestAccess {
    using Form = KvSuDbSIRk27xConfForm;
    /// A value of the page as it stands on the picture: caption, edit and unit (if any).
    struct Field {
        // The three pointers are filled by position in the accessors below, and two of them are
        // labels, so a swapped caption and unit would still compile.
        KvGfwLabel *pCaption;
        KvGfwLineEdit *pEdit;
        // Null for the dynamisation source, which has no unit. Code that walks over several fields
        // has to leave that one out or test the pointer.
        KvGfwLabel *pUnit;
    };
    // Sets the guard that the form holds while it fills its own widgets. A case that switches it
    // on has to switch it off again, or later changes in the same case would be taken for redraws.
    static void setUpdating(Form &rForm, bool bUpdating) { rForm.m_bUpdating = bUpdating; }
    // Returns a reference to the member, so it shows the current text after each redraw. It is
    // empty while the source needs no separate full text.
    static const QString &dynaBicoFull(const Form &rForm) { return rForm.m_qsDynaBicoFull; }
    static KvGfwComboBox *firstDrvObj(const Form &rForm) { return rForm.m_pcbDrvObj0; }
    static KvGfwLabel *drvObjCaption(const Form &rForm) { return rForm.m_pLabelDrvObj; }
    static Field disTime(const Form &r) { return {r.m_pLabelDisTime, r.m_pLEdDisTime, r.m_pLabelDisTimeUnit}; }
    static Field samTime(const Form &r) { return {r.m_pLabelSamTime, r.m_pLEdSamTime, r.m_pLabelSamTimeUnit}; }
    static Field inFil(const Form &r) { return {r.m_pLabelInFil, r.m_pLEdInFil, r.m_pLabelInFilUnit}; }
    static Field tCyc(const Form &r) { return {r.m_pLabelTCyc, r.m_pLEdTCyc, r.m_pLabelTCycUnit}; }
    static Field dyna(const Form &r) { return {r.m_pLabelDyna, r.m_pLEdDyna, nullptr}; }
};

namespace Kinds = KvSuDbSIRk27xConfKinds;

// Drives one page per case. Qt Test calls init() and cleanup() around every test function and
// around every data row, so refused reads, stored values and focus changes do not carry over from
// one row to the next. The form, its dialog and the scripted logic come from the FormTest base as
// m_form, m_dialog and m_logic.
class TstConfForm : public FormTest<KvSuDbSIRk27xConfForm>
{
    Q_OBJECT

    using Access = KvSuDbSIRk27xConfFormTestAccess;

    // The page's widgets: by object name where they have one, else through the accessor.
    template <class T>
    T *named(const QString &qsName) const
    {
        // The search goes through all descendants and needs both name and type to match, else it
        // returns null. Most callers use the result without a test, so renaming a widget in the
        // form has to be followed here.
        return m_form->findChild<T *>(qsName);
    }
    KvGfwComboBox *drvObj(int n) const
    {
        // Row 0 is the one row of this column without an object name, so it comes from the form's
        // member; rows 1 to 5 are found by name.
        return n == 0 ? Access::firstDrvObj(*m_form) : named<KvGfwComboBox>(QStringLiteral("m_pcbDrvObj%1").arg(n));
    }
    KvGfwComboBox *drvGroup(int n) const { return named<KvGfwComboBox>(QStringLiteral("m_pcbDrvGroup%1").arg(n)); }
    KvGfwComboBox *quitAlarm() const { return named<KvGfwComboBox>(QStringLiteral("m_pcbQuitAlarm")); }
    KvGfwComboBox *retractLogic() const { return named<KvGfwComboBox>(QStringLiteral("m_pcbRetractLogic")); }
    KvGfwLabel *label(const QString &qsName) const { return named<KvGfwLabel>(qsName); }
    KvGfwCheckBox *testStop() const { return named<KvGfwCheckBox>(QStringLiteral("m_pCheckTStop")); }
    KvSvgWidget *led() const { return named<KvSvgWidget>(QStringLiteral("m_pLabelLED")); }
    // The picture widget carries the name of its drawing as object name, not a member name as the
    // others do.
    KvSvgWidget *pagePicture() const { return named<KvSvgWidget>(QStringLiteral("rk27xconf.svg")); }
    QFrame *frame(const QString &qsName) const { return named<QFrame>(qsName); }
    KvGfwLabel *drvObjCaption() const { return Access::drvObjCaption(*m_form); }
    Access::Field disTime() const { return Access::disTime(*m_form); }
    Access::Field samTime() const { return Access::samTime(*m_form); }
    Access::Field inFil() const { return Access::inFil(*m_form); }
    Access::Field tCyc() const { return Access::tCyc(*m_form); }
    Access::Field dyna() const { return Access::dyna(*m_form); }

private slots:
    void init()
    {
        // Opens the page with the module outside setup mode. Cases that need edits to be possible
        // set eValSetupMode themselves and redraw.
        openPage([](ScriptedLogicBackend &b) { scriptModule(b, false); },
                 QStringLiteral("KvSuDbSIRk27xConfForm"));
    }
    void cleanup()
    {
        // The handler is process-wide and the lambdas installed below capture local variables by
        // reference. Removing it here, which also happens after a failed check, keeps a later case
        // from calling into a stack frame that no longer exists.
        KvSuMdCommon::setBicoEditHandler({});
        closePage();
    }

    void afterFormInitializedEverythingIsPlaceholderAndLocked()
    {
        // Building the page must not ask the logic for anything; the placeholders checked below
        // are the form's own.
        QVERIFY(m_logic->reads().isEmpty());
        for (KvGfwComboBox *pCbo : combos()) {
            QCOMPARE(pCbo->count(), 1);
            QCOMPARE(pCbo->itemText(0), QStringLiteral("#"));
            QVERIFY(pCbo->isNoInput());
        }
        for (KvGfwLabel *pUnit : {disTime().pUnit, samTime().pUnit, inFil().pUnit, tCyc().pUnit})
            QCOMPARE(pUnit->text(), QStringLiteral("#"));
        // Element 1 of the caption bar holds the header text, which a full redraw replaces with
        // the module's name.
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("#"));
        QCOMPARE(dyna().pEdit->text(), QStringLiteral("#"));
        QCOMPARE(drvObjCaption()->text(), m_form->readText(QStringLiteral("RK27X_ASSIGN_DRV_OBJ")));
        QCOMPARE(testStop()->text(), m_form->readText(QStringLiteral("RK27X_TEST_STOP_TXT")));
        // The page starts locked before it has read any setup mode, so nothing can be entered
        // between building and the first redraw.
        QVERIFY(m_form->isInputLocked());
        QVERIFY(!disTime().pEdit->isEnabled());
        QVERIFY(!tCyc().pEdit->isEnabled());
        QVERIFY(!testStop()->isEnabled());
        // The source edit is locked by refusing input and not by being disabled, because a locked
        // page still has to receive the double click or clear key that opens the editor for
        // reading.
        QVERIFY(dyna().pEdit->isNoInput());
        QCOMPARE(m_form->toolTipCount(), 19);
        // Checks the tab order across the gaps between groups. The time edit is disabled at this
        // point and is still found, since nextByTab() looks at the focus policy alone.
        QCOMPARE(nextByTab(drvGroup(5)), static_cast<QWidget *>(disTime().pEdit));
        QCOMPARE(nextByTab(tCyc().pEdit), static_cast<QWidget *>(testStop()));
        QCOMPARE(m_form->getFocusWidgetOnFormActivate(), static_cast<QWidget *>(drvObj(0)));
    }

    void showingTheFormLoadsThePage()
    {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        // Showing the page sends exactly one command, the load of this page. A second load or an
        // additional command would make the vectors differ.
        QCOMPARE(m_logic->commands(), QVector<int>{eLoadConf});
        // The value reaches the edit through the announcement: the page answers it by reading the
        // number and redrawing that field.
        m_logic->sendUpdateValue(eConfValDisTime);
        QCOMPARE(disTime().pEdit->text(), QStringLiteral("12.50"));
    }

    void fullRedrawShowsTheModule()
    {
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        // The header is one of the values read on a full redraw, so it is checked together with
        // the data rows.
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("Rk27x 1 (master)"));
        QCOMPARE(drvObj(3)->count(), kDrvObjEntries);
        QCOMPARE(drvObj(3)->currentIndex(), 3);
        QCOMPARE(drvGroup(5)->count(), 4);
        QCOMPARE(drvGroup(5)->currentText(), QStringLiteral("Drive group 2"));
        QCOMPARE(quitAlarm()->currentText(), QStringLiteral("Acknowledge after the fault is removed"));
        QCOMPARE(retractLogic()->currentText(), QStringLiteral("Retract with SS1"));
        // Times are shown with two decimals whatever the value, as 12.50 and 8.00 show.
        QCOMPARE(disTime().pEdit->text(), QStringLiteral("12.50"));
        QCOMPARE(samTime().pEdit->text(), QStringLiteral("12.00"));
        QCOMPARE(inFil().pEdit->text(), QStringLiteral("2.25"));
        QCOMPARE(tCyc().pEdit->text(), QStringLiteral("8.00"));
        QCOMPARE(samTime().pUnit->text(), QStringLiteral("ms"));
        QCOMPARE(tCyc().pUnit->text(), QStringLiteral("h"));
        QVERIFY(testStop()->isChecked());
        // This is the image of state 2 in the table of ledShowsTheImageOfItsState_data().
        QCOMPARE(led()->path(), QStringLiteral(":/svg/images/blue_1.svg"));
        QCOMPARE(dyna().pEdit->text(), QStringLiteral("500"));
        // filling the widgets raised their change signals: none reached the logic
        QVERIFY(m_logic->writes().isEmpty());
    }

    void refusedReadsShowPlaceholders()
    {
        // Fills the page with good values first. Only then can the second redraw show which
        // widgets fall back to a placeholder and which keep what they had.
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        m_logic->refuseGet(eConfValDisTime);
        // Without the list, row 0 has nothing to choose from and shrinks to the single placeholder
        // entry.
        m_logic->refuseGet(eConfValDriveObjNoList);
        // Number 70 lies beyond the last drive object, 62. The row keeps its list and falls back
        // to entry 0 instead of showing an empty box.
        m_logic->setValueOf(eConfValDriveObjNo1, 70);
        m_logic->refuseGet(eConfValAutoTestStop);
        m_logic->refuseGet(eConfValDynaLedState);
        m_logic->refuseGet(eValHeaderText);
        // A value that arrives but is no number is treated differently from a refused one: the
        // edit shows 0.00 here, while the refused discrepancy time shows the placeholder.
        m_logic->setValueOf(eConfValTestDynaTime, QStringLiteral("soon"));
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QCOMPARE(disTime().pEdit->text(), QStringLiteral("#"));
        QCOMPARE(tCyc().pEdit->text(), QStringLiteral("0.00"));
        QCOMPARE(drvObj(0)->count(), 1);
        QCOMPARE(drvObj(0)->currentText(), QStringLiteral("#"));
        QCOMPARE(drvObj(1)->currentIndex(), 0);
        QVERIFY(!testStop()->isChecked());
        // A refused LED state leaves the image of the first redraw in place; there is no
        // placeholder image for it.
        QCOMPARE(led()->path(), QStringLiteral(":/svg/images/blue_1.svg"));
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("#"));
        QVERIFY(m_logic->writes().isEmpty());
    }

    void ledShowsTheImageOfItsState_data()
    {
        QTest::addColumn<int>("nState");
        QTest::addColumn<QString>("qsImage");
        // The position in this array is the state number, so state 0 expects grey_0 and state 8
        // expects yellow_1.
        const char *const images[] = {"grey_0", "grey", "blue_1", "red_0", "red", "red_1", "yellow_0", "yellow",
                                      "yellow_1"};
        for (int i = 0; i < 9; ++i)
            QTest::addRow("state %d", i) << i << QStringLiteral(":/svg/images/%1.svg").arg(images[i]);
        // One step past either end of the range, 9 and -1, has to give the error image and must
        // not index outside the table.
        QTest::newRow("state 9") << 9 << ":/svg/images/led_error.svg";
        QTest::newRow("state -1") << -1 << ":/svg/images/led_error.svg";
    }
    void ledShowsTheImageOfItsState()
    {
        QFETCH(int, nState);
        QFETCH(QString, qsImage);
        // The page is not shown in this case, so it is made active by hand before the logic
        // announces a value.
        m_form->GetCtrl()->SetFormIsActive(true);
        // Starts from an image that no row expects. Otherwise a row could pass because its image
        // happened to be there already.
        led()->load(QStringLiteral(":/svg/images/grey_1.svg"));
        m_logic->setValueOf(eConfValDynaLedState, nState);
        m_logic->sendUpdateValue(eConfValDynaLedState);
        QCOMPARE(led()->path(), qsImage);
        // the LED alone was redrawn
        QCOMPARE(drvObj(0)->itemText(0), QStringLiteral("#"));
    }

    void operatorEditsWriteTheirValue_data()
    {
        // Each row names a widget, what the operator enters, the value number that must receive it
        // and the text that must arrive. For combo boxes the input is the position of the entry,
        // and that position is also the text written.
        QTest::addColumn<QString>("qsWidget");
        QTest::addColumn<QString>("qsInput");
        QTest::addColumn<int>("nNumber");
        QTest::addColumn<QString>("qsText");
        QTest::newRow("entry 3 of drive group row 2") << "m_pcbDrvGroup2" << "3" << int(eConfValDriveGroupNo2) << "3";
        QTest::newRow("entry 0 of drive object row 5") << "m_pcbDrvObj5" << "0" << int(eConfValDriveObjNo5) << "0";
        // Covers the last position of the list and row 0 together. The value number of row 0 has
        // no digit in its name, while rows 1 and up do.
        QTest::newRow("entry 62 of drive object row 0") << "m_pcbDrvObj0" << "62" << int(eConfValDriveObjNo) << "62";
        QTest::newRow("entry 1 of the alarm acknowledgement") << "m_pcbQuitAlarm" << "1" << int(eConfValSafetyAlarm) << "1";
        QTest::newRow("entry 0 of the retract logic") << "m_pcbRetractLogic" << "0" << int(eConfValRetractLogic) << "0";
        // The edit hands on what was typed: 12.5 arrives as 12.5 and is not padded to the 12.50
        // that a redraw shows.
        QTest::newRow("discrepancy time") << "m_pLEdDisTime" << "12.5" << int(eConfValDisTime) << "12.5";
        QTest::newRow("sample time") << "m_pLEdSamTime" << "4" << int(eConfValSampleTime) << "4";
        QTest::newRow("input filter time") << "m_pLEdInFil" << "3.75" << int(eConfValInputFilterTime) << "3.75";
        QTest::newRow("test-dynamisation time") << "m_pLEdTCyc" << "100" << int(eConfValTestDynaTime) << "100";
        // The scripted module has the test stop checked, so unchecking is a real change that
        // raises the signal.
        QTest::newRow("unchecking the test stop") << "m_pCheckTStop" << "0" << int(eConfValAutoTestStop) << "0";
    }
    void operatorEditsWriteTheirValue()
    {
        QFETCH(QString, qsWidget);
        QFETCH(QString, qsInput);
        QFETCH(int, nNumber);
        QFETCH(QString, qsText);
        operatorEditWrites(widget(qsWidget), qsInput, {{nNumber, qsText}});
    }

    void rowOutsideTheTableReachesNoRow_data()
    {
        QTest::addColumn<int>("nKind");
        QTest::addColumn<int>("iWindex");
        // Cut down to 16 bits, 65536 becomes row 0, 65541 becomes row 5 and -65536 becomes row 0.
        // All three would then hit an existing row, so the range has to be checked on the full
        // int.
        QTest::newRow("drive group, row 65536") << int(Kinds::kDrvGroup) << 65536;
        QTest::newRow("drive object, row 65541") << int(Kinds::kDrvObj) << 65541;
        QTest::newRow("drive object, row -65536") << int(Kinds::kDrvObj) << -65536;
        // Rows run from 0 to 5, which makes 6 the first one past the table.
        QTest::newRow("drive group, row 6") << int(Kinds::kDrvGroup) << 6;
    }
    void rowOutsideTheTableReachesNoRow()
    {
        QFETCH(int, nKind);
        QFETCH(int, iWindex);
        m_logic->setStoreWrites(true);
        QString qsValue = QStringLiteral("1");
        // The value goes in by reference. For a row that does not exist it comes back as the
        // placeholder, and nothing is written.
        m_form->setData(nKind, qsValue, iWindex, 0);
        QCOMPARE(qsValue, QStringLiteral("#"));
        QVERIFY(m_logic->writes().isEmpty());
        QStringList qslList;
        short nIndex = 0;
        // Reading such a row yields one placeholder entry without asking the logic, so the record
        // of reads has to stay empty.
        m_form->getData(nKind, qslList, nIndex, iWindex, 0);
        QCOMPARE(qslList, QStringList{"#"});
        QVERIFY(m_logic->reads().isEmpty());
    }

    // The combinations come from the shared fixture and fill the four columns fetched below, with
    // the expected lock as the last one.
    void lockFollowsSetupAndDiagnosisMode_data() { lockRuleCases(); }
    void lockFollowsSetupAndDiagnosisMode()
    {
        QFETCH(bool, bSetup);
        QFETCH(bool, bDiagnosis);
        QFETCH(bool, bRefused);
        QFETCH(bool, bLocked);
        // Has to be set before the redraw below, because the lock is worked out there from this
        // property and the setup mode together.
        m_form->setProperty("DiagnosisMode", bDiagnosis);
        m_logic->setValueOf(eValSetupMode, bSetup);
        if (bRefused)
            m_logic->refuseGet(eValSetupMode);
        // Puts the focus somewhere other than the first drive object, so that the check at the end
        // can tell a moved focus from one that stayed.
        quitAlarm()->setFocus();
        m_form->updateForm(Kinds::kInputLock, 0, 0);
        QCOMPARE(m_form->isInputLocked(), bLocked);
        // Combo boxes refuse input while locked, whereas the edits and the check box in the next
        // loop are disabled. Both have to follow the same rule.
        for (KvGfwComboBox *pCbo : combos())
            QCOMPARE(pCbo->isNoInput(), bLocked);
        for (QWidget *pWidget : {static_cast<QWidget *>(disTime().pEdit), static_cast<QWidget *>(samTime().pEdit),
                                 static_cast<QWidget *>(inFil().pEdit), static_cast<QWidget *>(tCyc().pEdit),
                                 static_cast<QWidget *>(testStop())})
            QCOMPARE(pWidget->isEnabled(), !bLocked);
        QCOMPARE(dyna().pEdit->isNoInput(), bLocked);
        // Unlocking moves the focus to the first drive object so the operator can begin at the
        // top; locking leaves it where it was.
        QCOMPARE(m_dialog->focusWidget(),
                 static_cast<QWidget *>(bLocked ? static_cast<QWidget *>(quitAlarm()) : drvObj(0)));
    }

    void bicoEditorChangesTheSource_data()
    {
        // All rows here run in setup mode; the locked page has its own test below. The last column
        // lists what must be written to the source, empty where the old one has to stay.
        QTest::addColumn<QString>("qsWay");
        QTest::addColumn<bool>("bSetup");
        QTest::addColumn<bool>("bMasterHdl");
        QTest::addColumn<long>("lEditorRet");
        QTest::addColumn<bool>("bChosen");
        QTest::addColumn<bool>("bEditorOpened");
        QTest::addColumn<QStringList>("qslWritten");
        QTest::newRow("double click, 722 chosen") << "dclick" << true << true << 0L << true << true << QStringList{"722"};
        QTest::newRow("clear key, 722 chosen") << "clear" << true << true << 0L << true << true << QStringList{"722"};
        QTest::newRow("cancelled") << "dclick" << true << true << 0L << false << true << QStringList();
        // A source is chosen but the editor returns an error. The return value takes precedence,
        // so the choice is dropped.
        QTest::newRow("editor failed") << "dclick" << true << true << -1L << true << true << QStringList();
        // Without the master handle there is no module to connect to, so the editor must not open
        // at all.
        QTest::newRow("no master handle") << "dclick" << true << false << 0L << true << false << QStringList();
    }
    void bicoEditorChangesTheSource()
    {
        QFETCH(QString, qsWay);
        QFETCH(bool, bSetup);
        QFETCH(bool, bMasterHdl);
        QFETCH(long, lEditorRet);
        QFETCH(bool, bChosen);
        QFETCH(bool, bEditorOpened);
        QFETCH(QStringList, qslWritten);
        m_logic->setValueOf(eValSetupMode, bSetup);
        m_logic->setStoreWrites(true);
        if (!bMasterHdl)
            m_logic->refuseGet(eValMasterHdl);
        // Loads source 500 into the edit, which is the current source the editor must be given.
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        // Drops what the preparation recorded, so the counts at the end cover the editor's effect
        // alone.
        m_logic->clearRecords();
        QList<KvSuMdCommonBicoInputParam> calls;
        // Takes the place of the editor dialog: it records each call, answers at once and leaves
        // the output untouched when the operator cancels.
        KvSuMdCommon::setBicoEditHandler(
            [&](const KvSuMdCommonBicoInputParam &in, KvSuMdCommonBicoOutputParam &out) {
                calls << in;
                if (bChosen) {
                    // The chosen source lies on the same module as the target, so both handles are
                    // equal.
                    out.ullSourceHdl = in.ullTmHdl;
                    out.ulSource = 722;
                    out.bSelected = true;
                }
                return lEditorRet;
            });
        if (qsWay == QLatin1String("clear"))
            QTest::keyClick(dyna().pEdit, Qt::Key_Clear);
        else
            QTest::mouseDClick(dyna().pEdit, Qt::LeftButton);

        QCOMPARE(calls.size(), bEditorOpened ? 1 : 0);
        if (bEditorOpened) {
            const KvSuMdCommonBicoInputParam &in = calls.first();
            QCOMPARE(qulonglong(in.ullTmHdl), qulonglong(0x1000));
            // The parameter number is the one that the tooltip of this edit shows as p10007.
            QCOMPARE(in.lParamNr, 10007L);
            QCOMPARE(in.lIndex, 0L);
            // The current source is handed over twice, as text and as number, and the two have to
            // agree.
            QCOMPARE(in.qsCurrSource, QStringLiteral("500"));
            QCOMPARE(qulonglong(in.ulCurrSource), qulonglong(500));
            QVERIFY(!in.bParamList);
            QVERIFY(!in.bReadOnly);
        }
        QCOMPARE(m_logic->writesTo(eConfValDynaBico), qslWritten);
        // The line above looks at the source's value alone. Comparing the total as well shows that
        // the editor caused no write to another number.
        QCOMPARE(m_logic->writes().size(), qslWritten.size());
        // A dropped or cancelled choice must leave the old source visible, not just unwritten.
        QCOMPARE(dyna().pEdit->text(), qslWritten.isEmpty() ? QStringLiteral("500") : QStringLiteral("722"));
    }

    void lockedPageShowsTheSourceReadOnly_data()
    {
        QTest::addColumn<QString>("qsWay");
        QTest::addColumn<bool>("bSetup");
        QTest::addColumn<bool>("bDiagnosis");
        QTest::addColumn<bool>("bLockWhileOpen");
        QTest::addColumn<QString>("qsHint"); // text id of the dialog bar's hint, empty for none
        // In the first three rows the page is locked before the editor opens. In the last it opens
        // for editing and the lock comes while it is open, so the choice has to be discarded on
        // return.
        QTest::newRow("double click outside setup mode") << "dclick" << false << false << false
                                                         << "RK27X_LOCKED_SETUP_MES";
        QTest::newRow("clear key outside setup mode") << "clear" << false << false << false << "RK27X_LOCKED_SETUP_MES";
        // Diagnosis mode locks the page even though setup mode is active, and the hint has to name
        // that reason and not the missing setup mode.
        QTest::newRow("diagnosis mode, though in setup mode") << "clear" << true << true << false
                                                              << "RK27X_LOCKED_DIAGNOSIS_MES";
        QTest::newRow("setup mode left while the editor is open") << "dclick" << true << false << true << "";
    }
    void lockedPageShowsTheSourceReadOnly()
    {
        QFETCH(QString, qsWay);
        QFETCH(bool, bSetup);
        QFETCH(bool, bDiagnosis);
        QFETCH(bool, bLockWhileOpen);
        QFETCH(QString, qsHint);
        m_form->setProperty("DiagnosisMode", bDiagnosis);
        m_logic->setValueOf(eValSetupMode, bSetup);
        m_logic->setStoreWrites(true);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        m_logic->clearRecords();
        KvGfwDialogBar *pBar = m_dialog->dialogBar();
        // Remembers the length of the log, because preparing the page may already have left
        // messages in it.
        const int nBefore = pBar->messageLog().size();
        QList<bool> readOnly;
        KvSuMdCommon::setBicoEditHandler([&](const KvSuMdCommonBicoInputParam &in, KvSuMdCommonBicoOutputParam &out) {
            readOnly << in.bReadOnly;
            // Plays the module leaving setup mode while the dialog is up. The page redraws its
            // lock from within the handler, before the editor returns.
            if (bLockWhileOpen) {
                m_logic->setValueOf(eValSetupMode, false);
                m_form->updateForm(Kinds::kInputLock, 0, 0);
            }
            // the operator's choice, which a read-only editor does not take
            out.ullSourceHdl = in.ullTmHdl;
            out.ulSource = 722;
            out.bSelected = true;
            return 0L;
        });
        if (qsWay == QLatin1String("clear")) {
            QTest::keyClick(dyna().pEdit, Qt::Key_Clear);
        } else {
            // as the window system sends it: a click, then the double click
            QTest::mouseClick(dyna().pEdit, Qt::LeftButton);
            QTest::mouseDClick(dyna().pEdit, Qt::LeftButton);
        }

        // One entry also proves that the editor opened once, although the double click is preceded
        // by a single click. It is read-only in all rows except the one that locks later.
        QCOMPARE(readOnly, QList<bool>{!bLockWhileOpen});
        QVERIFY(m_logic->writes().isEmpty());
        QCOMPARE(dyna().pEdit->text(), QStringLiteral("500"));
        const QStringList qslShown = pBar->messageLog().mid(nBefore);
        // With no hint expected, a single new message is a failure. Otherwise the hint has to be
        // among the new messages, and others may stand beside it.
        if (qsHint.isEmpty())
            QVERIFY2(qslShown.isEmpty(), qPrintable(qslShown.join('|')));
        else
            QVERIFY2(qslShown.contains(m_form->readText(qsHint, "", -2, -2)), qPrintable(qslShown.join('|')));
    }

    void comboToolTipFollowsTheWidth_data()
    {
        // Widths 30 and 2000 stand for a box far too narrow and one far too wide for its text, so
        // the outcome does not hang on the font.
        QTest::addColumn<QString>("qsSlot");
        QTest::addColumn<bool>("bForeign");
        QTest::addColumn<int>("nWidth");
        QTest::addColumn<bool>("bUpdating");
        QTest::addColumn<int>("nExpect"); // 0 nothing, 1 shown at once, 2 timing restarted
        QTest::newRow("change, too narrow: shown") << "changed" << false << 30 << false << 1;
        QTest::newRow("change, wide enough: restarted") << "changed" << false << 2000 << false << 2;
        // The change slot serves any combo box it is handed, while highlighting and focus are
        // ignored for boxes that are not the page's own, as the foreign rows below show.
        QTest::newRow("change of any other combo box too") << "changed" << true << 30 << false << 1;
        QTest::newRow("change while updating: nothing") << "changed" << false << 30 << true << 0;
        QTest::newRow("highlight, too narrow: the entry") << "highlighted" << false << 30 << false << 1;
        QTest::newRow("highlight, wide enough: restarted") << "highlighted" << false << 2000 << false << 2;
        QTest::newRow("highlight of another combo box: nothing") << "highlighted" << true << 30 << false << 0;
        QTest::newRow("focus, too narrow: shown") << "focus" << false << 30 << false << 1;
        QTest::newRow("focus of another combo box: nothing") << "focus" << true << 30 << false << 0;
    }
    void comboToolTipFollowsTheWidth()
    {
        QFETCH(QString, qsSlot);
        QFETCH(bool, bForeign);
        QFETCH(int, nWidth);
        QFETCH(bool, bUpdating);
        QFETCH(int, nExpect);
        // Needed for real texts: before a redraw the box holds the placeholder alone and has no
        // entry 1 to highlight.
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        // Lives on the stack without a parent, so it belongs to no page and disappears at the end
        // of the case.
        KvGfwComboBox foreign(nullptr, QStringLiteral("foreign"));
        foreign.addItems({QStringLiteral("A source text far wider than its box"), QStringLiteral("Another long entry")});
        KvGfwComboBox *pCbo = bForeign ? &foreign : quitAlarm();
        pCbo->resize(nWidth, 24);
        // The guard covers just the slot call and is lifted right after it, before the result is
        // looked at.
        KvSuDbSIRk27xConfFormTestAccess::setUpdating(*m_form, bUpdating);
        QString qsText = pCbo->currentText();
        if (qsSlot == QLatin1String("changed")) {
            m_form->slotCboIdxChanged(0, pCbo);
        } else if (qsSlot == QLatin1String("highlighted")) {
            // While the list is open, the tooltip has to show the entry under the highlight, not
            // the one currently selected.
            qsText = pCbo->itemText(1);
            m_form->slotCboIdxHighlighted(1, pCbo);
        } else {
            m_form->slotGotFocus(pCbo);
        }
        KvSuDbSIRk27xConfFormTestAccess::setUpdating(*m_form, false);
        const KvGfwToolTipRecord tip = m_form->lastToolTip();
        QCOMPARE(tip.widget.data(), nExpect ? static_cast<QWidget *>(pCbo) : nullptr);
        if (nExpect) {
            // Result 2 still names the box but shows nothing and carries no text: the delay starts
            // again. Result 0 leaves no widget recorded at all.
            QCOMPARE(tip.shown, nExpect == 1);
            QCOMPARE(tip.text, nExpect == 1 ? qsText : QString());
        }
    }

    void toolTipsNameParameterAndLimits_data()
    {
        QTest::addColumn<QString>("qsWidget");
        QTest::addColumn<QString>("qsParam");
        QTest::addColumn<QString>("qsTextId");
        QTest::addColumn<QString>("qsLimits");
        QTest::addColumn<bool>("bPixmap");
        // The number in brackets is the row, counted from 0, and belongs to parameters with one
        // value per row. The placeholders %1 and %2 in the limits take the words for minimum and
        // maximum in the current language.
        QTest::newRow("drive object row 4") << "m_pcbDrvObj4" << "p10010[4]" << "RK27X_ASSIGN_DRV_OBJ" << "(%1=0;%2=62)" << true;
        QTest::newRow("drive group row 0") << "m_pcbDrvGroup0" << "p10011[0]" << "RK27X_DRIVE_GROUPS" << "(%1=1;%2=4)" << true;
        QTest::newRow("sample time up to 25.00") << "m_pLEdSamTime" << "p10000" << "RK27X_TT_SAMPLE_TIME" << "(%1=1.00;%2=25.00)" << false;
        QTest::newRow("test time") << "m_pLEdTCyc" << "p10003" << "RK27X_TT_TEST_CYCLE" << "(%1=0.00;%2=8760.00)" << false;
        // A parameter without limits has a tooltip of two lines; the third one is left out, not
        // shown empty.
        QTest::newRow("retract logic without limits") << "m_pcbRetractLogic" << "p10009" << "RK27X_TT_RETRACT_LOGIC" << "" << true;
    }
    void toolTipsNameParameterAndLimits()
    {
        QFETCH(QString, qsWidget);
        QFETCH(QString, qsParam);
        QFETCH(QString, qsTextId);
        QFETCH(QString, qsLimits);
        QFETCH(bool, bPixmap);
        // Builds the expected text line by line. For the sample time this gives p10000, then its
        // description, then the limits 1.00 and 25.00 in brackets.
        QString qsExpected = qsParam + QLatin1Char('\n') + m_form->readText(qsTextId);
        if (!qsLimits.isEmpty())
            qsExpected += QLatin1Char('\n')
                          + qsLimits.arg(m_form->readText(QStringLiteral("RK27X_TT_MINIMUM")),
                                         m_form->readText(QStringLiteral("RK27X_TT_MAXIMUM")));
        QRect rect;
        QString qsText;
        QPixmap *pPixmap = nullptr;
        bool bFlag = false;
        m_form->getToolTipInfo(widget(qsWidget), rect, qsText, pPixmap, 0, bFlag, QPoint());
        QCOMPARE(qsText, qsExpected);
        QCOMPARE(pPixmap != nullptr, bPixmap);
    }

    void sourceTooLongForItsEditKeepsItsFullText()
    {
        // The page has to be visible, since whether a text fits depends on the real width of the
        // edit.
        showInSetupMode();
        const QString qsLong = QString(200, QLatin1Char('7'));
        m_logic->setValueOf(eConfValDynaBico, qsLong);
        m_form->updateForm(Kinds::kDynaBico, 0, 0);
        QCOMPARE(Access::dynaBicoFull(*m_form), qsLong);
        QCOMPARE(dyna().pEdit->text(), qsLong);
        // The full text comes first in the tooltip, ahead of the usual parameter line, because the
        // edit cannot show all of it.
        QVERIFY(m_form->toolTipText(dyna().pEdit).startsWith(qsLong + QLatin1String("\np10007\n")));
        // Overwrites the edit so that the next step has something to repair: after a change of
        // resolution the page must restore the text from its stored full copy.
        dyna().pEdit->setValue(QStringLiteral("x"));
        m_form->resolutionChanged(QSize(640, 480));
        QCOMPARE(dyna().pEdit->text(), qsLong);

        // A source that fits must clear the stored copy, otherwise the next change of resolution
        // would bring back the 200 digits.
        m_logic->setValueOf(eConfValDynaBico, QStringLiteral("722"));
        m_form->updateForm(Kinds::kDynaBico, 0, 0);
        QVERIFY(Access::dynaBicoFull(*m_form).isEmpty());
    }

    void bandsSpanTheirSeparatorLines_data()
    {
        QTest::addColumn<QString>("qsFrame");
        QTest::addColumn<QRectF>("band");
        // Corners are given in units of the page picture, not in pixels. The bands join without a
        // gap: each one begins at the height where the one before ends, at 210, 285 and 365.
        QTest::newRow("band 1, drive groups") << "fraDrvGrp" << QRectF(QPointF(20, 0), QPointF(620, 210));
        QTest::newRow("band 2, times") << "fraSvgMs" << QRectF(QPointF(20, 210), QPointF(620, 285));
        QTest::newRow("band 3, F-DI selection") << "fraSelFdi" << QRectF(QPointF(20, 285), QPointF(620, 365));
        QTest::newRow("band 4, dynamisation") << "fraSvgBico" << QRectF(QPointF(20, 365), QPointF(620, 445));
    }
    void bandsSpanTheirSeparatorLines()
    {
        QFETCH(QString, qsFrame);
        QFETCH(QRectF, band);
        showInSetupMode();
        auto *pFrame = m_form->findChild<QFrame *>(qsFrame);
        QVERIFY(pFrame);
        // Converts the frame's pixels to picture units, so the check holds for any size the page
        // is scaled to.
        const QRectF r = pictureRect(pFrame);
        // a pixel of the scaled page is about one picture unit
        const double d = 1.5;
        QVERIFY2(qAbs(r.left() - band.left()) < d && qAbs(r.right() - band.right()) < d
                     && qAbs(r.top() - band.top()) < d && qAbs(r.bottom() - band.bottom()) < d,
                 qPrintable(QStringLiteral("%1,%2 .. %3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom())));
    }

    void widgetsStayInsideTheirBandsWithoutOverlap_data()
    {
        QTest::addColumn<QString>("qsLanguage");
        QTest::newRow("English") << "eng";
        QTest::newRow("German") << "deu";
    }
    void widgetsStayInsideTheirBandsWithoutOverlap()
    {
        QFETCH(QString, qsLanguage);
        // Set before the page is shown, so that the positions are worked out with the texts of
        // this language.
        m_dialog->setLanguage(qsLanguage);
        showInSetupMode();

        // Pairs each band with the widgets that must lie inside it. The test stop box belongs to
        // no band and is checked separately below.
        const QList<QPair<QFrame *, QList<QWidget *>>> bands = {
            {frame("fraDrvGrp"), {drvObjCaption(), label("m_pLabelDrvGroup"), drvObj(0), drvGroup(0), drvObj(1),
                                  drvGroup(1), drvObj(2), drvGroup(2), drvObj(3), drvGroup(3), drvObj(4), drvGroup(4),
                                  drvObj(5), drvGroup(5)}},
            {frame("fraSvgMs"), {disTime().pCaption, disTime().pEdit, disTime().pUnit, samTime().pCaption,
                                 samTime().pEdit, samTime().pUnit, inFil().pCaption, inFil().pEdit, inFil().pUnit}},
            {frame("fraSelFdi"), {label("m_pLabelSel"), label("m_pLabelQuit"), quitAlarm(), label("m_pLabelLogic"),
                                  retractLogic()}},
            {frame("fraSvgBico"), {dyna().pCaption, dyna().pEdit, led(), tCyc().pCaption, tCyc().pEdit, tCyc().pUnit}},
        };
        QList<QPair<QWidget *, QRect>> placed;
        for (const auto &band : bands) {
            // Frames and widgets may have different parents, so all positions are brought into the
            // coordinates of the form before they are compared.
            const QRect bandRect = rectIn(band.first, m_form);
            for (QWidget *pWidget : band.second) {
                QVERIFY(pWidget->isVisible());
                const QRect r = rectIn(pWidget, m_form);
                QVERIFY2(bandRect.contains(r), qPrintable(describe(pWidget, r) + " outside " + describe(band.first, bandRect)));
                placed << qMakePair(pWidget, r);
            }
        }
        const QRect check = rectIn(testStop(), m_form);
        QVERIFY(check.top() >= rectIn(frame("fraSvgBico"), m_form).bottom());
        QVERIFY(m_form->rect().contains(check));
        placed << qMakePair(static_cast<QWidget *>(testStop()), check);
        // Compares each pair once. With 34 widgets in the bands and the test stop box there are 35
        // rectangles and 595 pairs. Rectangles that merely touch do not count as overlapping.
        for (int i = 0; i < placed.size(); ++i)
            for (int j = i + 1; j < placed.size(); ++j)
                QVERIFY2(!placed.at(i).second.intersects(placed.at(j).second),
                         qPrintable(describe(placed.at(i).first, placed.at(i).second) + " overlaps "
                                    + describe(placed.at(j).first, placed.at(j).second)));
        // texts are readable: a caption label is as wide as its text
        for (KvGfwLabel *pLabel : {disTime().pCaption, label("m_pLabelQuit"), dyna().pCaption,
                                   tCyc().pCaption})
            QVERIFY2(pLabel->width() >= pLabel->fontMetrics().horizontalAdvance(pLabel->text()),
                     qPrintable(pLabel->text()));
        m_dialog->setLanguage(QStringLiteral("eng"));
    }

    void softkeysOfThePage_data()
    {
        QTest::addColumn<QString>("qsFunction");
        QTest::addColumn<int>("nCommand");
        QTest::addColumn<bool>("bHandled");
        QTest::newRow("RECALL is the page's own") << "RECALL" << int(eRecall) << true;
        QTest::newRow("Save goes to the base form") << "Save" << int(eSaveAll) << true;
    }
    void softkeysOfThePage()
    {
        QFETCH(QString, qsFunction);
        QFETCH(int, nCommand);
        QFETCH(bool, bHandled);
        bool bRet = false;
        // The last argument reports whether the page took the softkey. Handling it and sending the
        // right command are checked separately.
        m_form->onFunction(qsFunction, QString(), bRet);
        QCOMPARE(bRet, bHandled);
        QCOMPARE(m_logic->commands(), QVector<int>{nCommand});
    }

    void helpAndLanguage()
    {
        // The anchor goes in with a value that has to come back unchanged, while the document
        // starts empty and has to be filled.
        QString qsDoc, qsAnchor = QStringLiteral("a");
        bool bHandled = false;
        m_form->onHelp(qsDoc, qsAnchor, bHandled);
        QVERIFY(bHandled);
        QCOMPARE(qsDoc, QStringLiteral("hmi_safety/ibn_rk27x_si_config.html"));
        QCOMPARE(qsAnchor, QStringLiteral("a"));

        // Plants a text that no language has, so the check below passes only if the language
        // change really rewrites the label.
        label("m_pLabelSel")->setText(QStringLiteral("old"));
        m_dialog->setLanguage(QStringLiteral("deu"));
        // The logic has to learn the language too, because it sends texts of its own.
        QCOMPARE(m_logic->writesTo(eValLanguage), QStringList{"deu"});
        QCOMPARE(label("m_pLabelSel")->text(), m_form->readText(QStringLiteral("RK27X_SELECT_FDI")));
        m_dialog->setLanguage(QStringLiteral("eng"));
    }

    void destructionDeletesControllerAndLogic()
    {
        QVERIFY(KvSuDbSIRk27xBaseCtrl::logic());
        // Destroys the dialog with the page inside it. cleanup() still runs afterwards and then
        // finds m_dialog already empty.
        m_dialog.reset();
        // The controller hands out the logic through a static function, so it has to return null
        // now and not a pointer to the deleted object.
        QVERIFY(!KvSuDbSIRk27xBaseCtrl::logic());
        QVERIFY(!ScriptedLogicBackend::latest());
    }

private:
    // Prepares a visible, unlocked and fully laid out page for the cases that measure geometry. A
    // failed check in here ends this helper but not the test that called it.
    void showInSetupMode()
    {
        m_logic->setValueOf(eValSetupMode, true);
        m_dialog->show();
        // Showing a window is asynchronous. Sizes and positions are not final until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QVERIFY(!m_form->isInputLocked());
        // Delivers layout events that the redraw may have posted, so the positions read afterwards
        // are current.
        QCoreApplication::processEvents();
    }

    QRectF pictureRect(QWidget *pWidget) const
    {
        const QRect r = rectIn(pWidget, pagePicture());
        // The far corner is x plus width, because QRect::right() returns one pixel less: for x 20
        // and width 600 it gives 619, and the band would come out too narrow.
        return QRectF(pagePicture()->mapToSvg(QPointF(r.topLeft())),
                      pagePicture()->mapToSvg(QPointF(r.x() + r.width(), r.y() + r.height())));
    }

    /// The widget that Tab moves to (frames and pictures take no focus).
    static QWidget *nextByTab(QWidget *pWidget)
    {
        // The focus chain is a ring, so the search ends at the starting widget when nothing else
        // accepts Tab. Widgets that take focus by click alone are passed over, disabled ones are
        // not.
        QWidget *pNext = pWidget->nextInFocusChain();
        while (pNext != pWidget && !(pNext->focusPolicy() & Qt::TabFocus))
            pNext = pNext->nextInFocusChain();
        return pNext;
    }

    static QRect rectIn(const QWidget *pWidget, const QWidget *pAncestor)
    {
        // The second widget has to be a parent, direct or not, of the first; mapTo() does not work
        // between unrelated widgets.
        return QRect(pWidget->mapTo(pAncestor, QPoint(0, 0)), pWidget->size());
    }

    static QString describe(const QWidget *pWidget, const QRect &r)
    {
        // Gives failure messages a form such as KvGfwLabel[m_pLabelSel] (10,20 100x24), which is
        // position first and then size.
        return QStringLiteral("%1[%2] (%3,%4 %5x%6)")
            .arg(QString::fromLatin1(pWidget->metaObject()->className()), pWidget->objectName())
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    }

    QList<KvGfwComboBox *> combos() const
    {
        // Twelve boxes of the six rows plus the two selections for the whole page. A new combo box
        // has to be added here to be covered by the placeholder and lock checks.
        return {drvObj(0),   drvObj(1),   drvObj(2),   drvObj(3),   drvObj(4),  drvObj(5),    drvGroup(0),
                drvGroup(1), drvGroup(2), drvGroup(3), drvGroup(4), drvGroup(5), quitAlarm(), retractLogic()};
    }

    /// A widget of the data rows by its member name.
    QWidget *widget(const QString &qsName) const
    {
        // Tries the object name first and uses the table below for widgets without one, so data
        // rows can give the member name in both cases.
        if (QWidget *pWidget = m_form->findChild<QWidget *>(qsName))
            return pWidget;
        const QHash<QString, QWidget *> unnamed = {
            {"m_pcbDrvObj0", drvObj(0)},        {"m_pLEdDisTime", disTime().pEdit}, {"m_pLEdSamTime", samTime().pEdit},
            {"m_pLEdInFil", inFil().pEdit},     {"m_pLEdTCyc", tCyc().pEdit},
        };
        // An unknown name gives null, since QHash::value() returns a default-constructed pointer
        // for a missing key.
        return unnamed.value(qsName);
    }

};

// Supplies main() with an application object, which widgets need, and runs the private slots. The
// include after it brings in the meta-object code, required because the Q_OBJECT class is defined
// in a source file.
QTEST_MAIN(TstConfForm)
#include "tst_confform.moc"
