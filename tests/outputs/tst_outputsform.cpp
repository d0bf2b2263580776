// The outputs page through its real controller and a scripted logic: what it shows after it is
// built and after a redraw, which single widget a value update redraws, what the operator's edits
// write, the lock rules, the LEDs, keyboard and focus scrolling, the terminal selection, the help
// document and the language change.
#include <QtTest>

#include "outputsformtest.h"

#include <hostdoubles.h>
#include <scriptedlogicbackend.h>

#include <kvgfwcheckbox.h>
#include <kvgfwcombobox.h>
#include <kvgfwdialogform.h>
#include <kvgfwgroupbox.h>
#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvgfwlineedit.h>
#include <kvgfwscrollarea.h>
#include <kvsvgwidget.h>

#include "pages/outputs/kvsudbsirk27xoutputsform.h"
#include "pages/outputs/kvsudbsirk27xoutputskinds.h"

#include <QScrollBar>

namespace {

namespace Rows = KvSuDbSIRk27xOutRows;

// Position 0 is the entry for no assignment, so a drive-group number n is shown at position n + 1:
// number 3 selects position 4, "Drive group 3". The function list has no such shift, there the
// reported index is the position itself.
const QStringList kDrvGrpChoices = {"---", "Drive group 0", "Drive group 1", "Drive group 2", "Drive group 3"};
const QStringList kFktChoices = {"---", "STO active", "SS1 active", "Safe state"};

/// A module as the logic reports it: every value of the page readable.
void scriptModule(ScriptedLogicBackend &b, bool bSetup)
{
    // This text ends up in element 1 of the caption bar; element 0 holds the page's translated
    // title.
    b.setValueOf(eValHeaderText, QStringLiteral("Rk27x.1 Master"));
    b.setValueOf(eValSetupMode, bSetup);
    b.setValueOf(eValNumTmModule, 1);
    for (int t = 0; t < Rows::kTerminals; ++t) {
        for (int k = 0; k < Rows::kRows; ++k) {
            // The sum makes neighbouring terminals and rows differ, so a widget filled from the
            // wrong place shows up. Terminal 1, row 2 gives 3, while terminal 0, row 4 wraps to 0.
            b.setValueOf(Rows::number(t, k, Rows::kDrvGrp), (t + k) % 4); // drive-group number
            b.setValueOf(Rows::number(t, k, Rows::kDrvGrpList), kDrvGrpChoices);
            // The remainder keeps the index inside the four choices: row 3 gives 3, row 5 gives 1.
            b.setValueOf(Rows::number(t, k, Rows::kFkt), k % 4); // function index
            b.setValueOf(Rows::number(t, k, Rows::kFktList), kFktChoices);
        }
        // Even terminals, X523 and X533, are reported ticked and the odd ones clear.
        b.setValueOf(eOutValFdo0TestState + t, t % 2 == 0);
        b.setValueOf(kRk27xTestModes.index(t), 1);
        // Entry 1 carries the terminal number and is the one selected above, so a test can tell
        // from the shown text whose list a combo was filled with.
        b.setValueOf(kRk27xTestModes.list(t),
                     QStringList{"Test with read-back input", QStringLiteral("Test mode of F-DO %1").arg(t)});
        // The state equals the terminal number, which gives the four output LEDs different images.
        // All read-back inputs get state 2 instead, which is the blue image they also have before
        // the first redraw.
        b.setValueOf(eOutValFdo0Led + t, t);
        b.setValueOf(eOutValDi20Led + t, 2);
    }
    b.setValueOf(eOutValWaitTimeDi, QStringLiteral("2.5"));
    b.setValueOf(eOutValWaitTimeDiUnit, QStringLiteral("ms"));
}

} // namespace

namespace Kinds = KvSuDbSIRk27xOutputsKinds;

// Qt Test calls init before and cleanup after every test function and every data row, so each case
// starts on a new page with setup mode off. A slot ending in _data supplies the rows that its
// namesake fetches by column name; names and types of the columns must match the QFETCH calls.
class TstOutputsForm : public OutputsFormTest
{
    Q_OBJECT

private slots:
    void init()
    {
        openPage([](ScriptedLogicBackend &b) { scriptModule(b, false); },
                 QStringLiteral("KvSuDbSIRk27xOutputsForm"));
    }
    void cleanup() { closePage(); }

    // Fixes the state between construction and the first redraw: placeholders in the value
    // widgets, input locked, and no value asked from the logic yet.
    void afterFormInitializedEverythingIsPlaceholderAndLocked()
    {
        QVERIFY(m_logic->reads().isEmpty());
        const QList<KvGfwComboBox *> cbos = combos();
        // 4 terminals with 6 rows of two combos make 48, and one test-mode combo per terminal adds
        // 4.
        QCOMPARE(cbos.size(), 52);
        for (KvGfwComboBox *pCbo : cbos) {
            QCOMPARE(pCbo->count(), 1);
            QCOMPARE(pCbo->itemText(0), QStringLiteral("#"));
            // A locked combo is put into its no-input state, whereas the check boxes and the
            // latency field are disabled. The combo can therefore still hold the focus and pass
            // keys on for scrolling.
            QVERIFY(pCbo->isNoInput());
            QVERIFY(m_form->hasToolTip(pCbo));
        }
        for (int t = 0; t < 4; ++t) {
            QVERIFY(!checkBox(t)->isEnabled());
            QVERIFY(!m_form->hasToolTip(checkBox(t)));
            QCOMPARE(ledDi(t)->path(), QStringLiteral(":/svg/images/blue_1.svg"));
            QCOMPARE(ledFdo(t)->path(), QStringLiteral(":/svg/images/grey_0.svg"));
        }
        QVERIFY(!latencyTime()->isEnabled());
        QCOMPARE(latencyTime()->text(), QStringLiteral("#"));
        QCOMPARE(latencyUnit()->text(), QStringLiteral("#"));
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("#"));
        QCOMPARE(m_form->captionBarElementText(0), m_form->readText(QStringLiteral("RK27X_OUTPUTS_TITLE")));
        QVERIFY(m_form->isInputLocked());
        QCOMPARE(m_form->getFocusWidgetOnFormActivate(), static_cast<QWidget *>(drvGrp(0, 0)));
    }

    // Follows the page through its visibility: showing it sends the load command, an update then
    // redraws the latency time, and the same update after hiding leaves the old text standing.
    void showingTheFormLoadsThePage()
    {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        // The command list is compared as a whole, so a second load on showing would fail here as
        // well.
        QCOMPARE(m_logic->commands(), QVector<int>{eLoadOutputs});
        m_logic->sendUpdateValue(eOutValWaitTimeDi);
        QCOMPARE(latencyTime()->text(), QStringLiteral("2.50"));
        m_dialog->hide();
        // The new value must differ from the shown one, otherwise an update wrongly processed
        // while hidden would go unnoticed.
        m_logic->setValueOf(eOutValWaitTimeDi, QStringLiteral("7"));
        m_logic->sendUpdateValue(eOutValWaitTimeDi);
        QCOMPARE(latencyTime()->text(), QStringLiteral("2.50"));
    }

    // Redraws the page with the module's values while it is still locked, and checks samples from
    // different terminals and rows against the formulas in scriptModule.
    void fullRedrawShowsTheModule()
    {
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("Rk27x.1 Master"));
        // X525 row 2: drive-group number 3 is list position 4; function 2
        QCOMPARE(drvGrp(1, 2)->count(), kDrvGrpChoices.size());
        QCOMPARE(drvGrp(1, 2)->currentIndex(), 4);
        QCOMPARE(fkt(1, 2)->currentText(), QStringLiteral("SS1 active"));
        // X523 row 0: drive group 0 without a function is no assignment; row 4 has function 0
        // with drive group 0 as well
        QCOMPARE(drvGrp(0, 0)->currentIndex(), 0);
        QCOMPARE(fkt(0, 0)->currentIndex(), 0);
        // X523 row 1: drive group 1, function 1
        QCOMPARE(drvGrp(0, 1)->currentText(), QStringLiteral("Drive group 1"));
        QCOMPARE(testMode(3)->currentText(), QStringLiteral("Test mode of F-DO 3"));
        QVERIFY(checkBox(0)->isChecked());
        QVERIFY(!checkBox(1)->isChecked());
        // Terminal 3 was scripted with state 3, the image red_0. Terminal 0 would still show its
        // starting image here and prove nothing.
        QCOMPARE(ledFdo(3)->path(), QStringLiteral(":/svg/images/red_0.svg"));
        QCOMPARE(ledDi(0)->path(), QStringLiteral(":/svg/images/blue_1.svg"));
        // The logic reports the text "2.5"; the page brings it to two decimals.
        QCOMPARE(latencyTime()->text(), QStringLiteral("2.50"));
        QCOMPARE(latencyUnit()->text(), QStringLiteral("ms"));
        // filling the widgets raised their change signals: none reached the logic
        QVERIFY(m_logic->writes().isEmpty());
    }

    // In the object names the row counts from 1 and the terminal from 0, so row 3 of terminal 1 is
    // m_pCboFkt4_1. The expected texts follow from scriptModule: function 3 % 4 = 3 is "Safe
    // state", drive group (1 + 0) % 4 = 1 is "Drive group 1", and function 5 % 4 = 1 is "STO
    // active".
    void valueUpdateRedrawsOneWidget_data()
    {
        QTest::addColumn<int>("nValType");
        QTest::addColumn<QString>("qsWidget");
        QTest::addColumn<QString>("qsShown");
        QTest::newRow("function of X525 row 3")
            << Rows::number(1, 3, Rows::kFkt) << "m_pCboFkt4_1" << "Safe state";
        QTest::newRow("drive group of X525 row 0")
            << Rows::number(1, 0, Rows::kDrvGrp) << "m_pCboDrvGrp1_1" << "Drive group 1";
        QTest::newRow("function of X535 row 5")
            << Rows::number(3, 5, Rows::kFkt) << "m_pCboFkt6_3" << "STO active";
    }
    void valueUpdateRedrawsOneWidget()
    {
        QFETCH(int, nValType);
        QFETCH(QString, qsWidget);
        QFETCH(QString, qsShown);
        // A page that is not active ignores updates. Setting the flag on the controller activates
        // it without showing the dialog, which would also load the page.
        m_form->GetCtrl()->SetFormIsActive(true);
        // The read count below must cover the update alone, so whatever was recorded before is
        // dropped.
        m_logic->clearRecords();
        m_logic->sendUpdateValue(nValType);
        for (KvGfwComboBox *pCbo : combos()) {
            // The combo named in the row must show its value, and the other 51 must still hold the
            // placeholder from construction.
            if (pCbo->objectName() == qsWidget)
                QCOMPARE(pCbo->currentText(), qsShown);
            else
                QCOMPARE(pCbo->itemText(0), QStringLiteral("#"));
        }
        QCOMPARE(latencyTime()->text(), QStringLiteral("#"));
        // One read for the choice list and one for the selected value; a higher count means the
        // update redraws more than its own widget.
        QCOMPARE(m_logic->reads().size(), 2);
        QVERIFY(m_logic->writes().isEmpty());
    }

    // The position in the image table is the state number, 0 to 8. The rows after the loop step
    // just outside this range, to 9 and -1, where the error image is expected.
    void ledShowsTheImageOfItsState_data()
    {
        QTest::addColumn<int>("nValType");
        QTest::addColumn<int>("nState");
        QTest::addColumn<QString>("qsImage");
        const char *const images[] = {"grey_0", "grey", "blue_1", "red_0", "red", "red_1", "yellow_0", "yellow",
                                      "yellow_1"};
        for (int i = 0; i < 9; ++i)
            QTest::addRow("F-DO 1 state %d", i)
                << int(eOutValFdo1Led) << i << QStringLiteral(":/svg/images/%1.svg").arg(images[i]);
        QTest::newRow("DI 22 state 8") << int(eOutValDi22Led) << 8 << ":/svg/images/yellow_1.svg";
        QTest::newRow("DI 22 state 9") << int(eOutValDi22Led) << 9 << ":/svg/images/led_error.svg";
        QTest::newRow("F-DO 1 state -1") << int(eOutValFdo1Led) << -1 << ":/svg/images/led_error.svg";
        // 1000 is no state but the mark by which the test makes the logic refuse the read. The
        // expected image is the one loaded by the test beforehand.
        QTest::newRow("F-DO 1 refused keeps its image") << int(eOutValFdo1Led) << 1000 << ":/svg/images/grey_1.svg";
    }
    // Sends the update of one LED and checks that the other LED on the same terminal and a combo
    // stay as they were.
    void ledShowsTheImageOfItsState()
    {
        QFETCH(int, nValType);
        QFETCH(int, nState);
        QFETCH(QString, qsImage);
        KvSvgWidget *pLed = nValType == eOutValFdo1Led ? ledFdo(1) : ledDi(2);
        KvSvgWidget *pOther = nValType == eOutValFdo1Led ? ledDi(1) : ledFdo(2);
        const QString qsOther = pOther->path();
        // None of the data rows with a real state expects this image, so a match proves that the
        // update loaded a new one. For the refused read it proves the opposite, that the image was
        // left alone.
        pLed->load(QStringLiteral(":/svg/images/grey_1.svg"));
        if (nState == 1000)
            m_logic->refuseGet(nValType);
        else
            m_logic->setValueOf(nValType, nState);
        m_form->GetCtrl()->SetFormIsActive(true);
        m_logic->sendUpdateValue(nValType);
        QCOMPARE(pLed->path(), qsImage);
        QCOMPARE(pOther->path(), qsOther);
        QCOMPARE(drvGrp(0, 0)->itemText(0), QStringLiteral("#"));
    }

    // An edit writes the list position as text. For drive groups this is not the number the logic
    // reports on reading: number 3 is shown at position 4, but choosing position 4 writes "4". For
    // check boxes 1 stands for ticked and 0 for clear.
    void operatorEditsWriteTheirValue_data()
    {
        QTest::addColumn<QString>("qsWidget");
        QTest::addColumn<int>("nInput");
        QTest::addColumn<int>("nNumber");
        QTest::addColumn<QString>("qsText");
        QTest::newRow("entry 2 of X535 drive group row 3")
            << "m_pCboDrvGrp3_3" << 2 << Rows::number(3, 2, Rows::kDrvGrp) << "2";
        QTest::newRow("entry 4 of X523 drive group row 1")
            << "m_pCboDrvGrp1_0" << 4 << Rows::number(0, 0, Rows::kDrvGrp) << "4";
        QTest::newRow("entry 3 of X535 function row 6") << "m_pCboFkt6_3" << 3 << Rows::number(3, 5, Rows::kFkt) << "3";
        QTest::newRow("entry 0 of X525 function row 4") << "m_pCboFkt4_1" << 0 << Rows::number(1, 3, Rows::kFkt) << "0";
        QTest::newRow("entry 0 of X523 test mode") << "m_pCboTestmode_0" << 0 << kRk27xTestModes.index(0) << "0";
        QTest::newRow("entry 0 of X535 test mode") << "m_pCboTestmode_3" << 0 << kRk27xTestModes.index(3) << "0";
        QTest::newRow("ticking X525") << "m_pCheckBox_1" << 1 << int(eOutValFdo1TestState) << "1";
        QTest::newRow("clearing X533") << "m_pCheckBox_2" << 0 << int(eOutValFdo2TestState) << "0";
    }
    // The expected writes are pairs of value number and text, here a single pair, so both the
    // addressed value and its wording are compared.
    void operatorEditsWriteTheirValue()
    {
        QFETCH(QString, qsWidget);
        QFETCH(int, nInput);
        QFETCH(int, nNumber);
        QFETCH(QString, qsText);
        operatorEditWrites(m_form->findChild<QWidget *>(qsWidget), QString::number(nInput), {{nNumber, qsText}});
    }

    // When the logic refuses a write, the combo is not set back to the old position. The attempt
    // is still recorded, which lets the test see that it was made exactly once.
    void refusedWriteKeepsTheOperatorsChoice()
    {
        m_logic->setValueOf(eValSetupMode, true);
        // The redraw puts the real choices into the combo; before it there is one placeholder
        // entry and position 3 would not exist. Row 1 starts at function 1, so choosing 3 is a
        // change.
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        m_logic->refuseAllSets();
        fkt(2, 1)->setCurrentIndex(3);
        QCOMPARE(fkt(2, 1)->currentIndex(), 3);
        QCOMPARE(m_logic->writes(), (QVector<ScriptedLogicBackend::Write>{{Rows::number(2, 1, Rows::kFkt), "3"}}));
    }

    // The large values are picked so that their low 16 bits are a valid index, for example 65539
    // becomes 3, the last terminal. A range check made after narrowing would let them pass; -1
    // covers the lower bound.
    void indexesOffThePageAreRefusedBeforeNarrowing_data()
    {
        QTest::addColumn<int>("nKind");
        QTest::addColumn<int>("nTerminal");
        QTest::addColumn<int>("nRow");
        QTest::newRow("drive group of terminal 65536") << int(Kinds::kDrvGrp) << 65536 << 0;
        QTest::newRow("function of row 65537") << int(Kinds::kFkt) << 0 << 65537;
        QTest::newRow("test mode of terminal 65539") << int(Kinds::kTestMode) << 65539 << 0;
        QTest::newRow("test state of terminal 65537") << int(Kinds::kTestState) << 65537 << 0;
        QTest::newRow("drive group of terminal -1") << int(Kinds::kDrvGrp) << -1 << 0;
    }
    // Tries both directions with an index off the page. A refusal is seen by the caller as "#" in
    // the text it passed in, and the logic is asked neither to write nor to read.
    void indexesOffThePageAreRefusedBeforeNarrowing()
    {
        QFETCH(int, nKind);
        QFETCH(int, nTerminal);
        QFETCH(int, nRow);
        // 65536 + n narrowed to 16 bits would address terminal or row n
        QString qsText = QStringLiteral("1");
        m_form->setData(nKind, qsText, nTerminal, nRow);
        QCOMPARE(qsText, QStringLiteral("#"));
        QVERIFY(m_logic->writes().isEmpty());
        if (nKind == Kinds::kTestState) {
            QString qsShown = QStringLiteral("x");
            // Check boxes and LEDs go through the text form of getData, combos through the one
            // with a list and a position. The LED is asked with the same terminal because it has
            // no data row of its own.
            m_form->getData(Kinds::kTestState, qsShown, nTerminal, 0);
            QCOMPARE(qsShown, QStringLiteral("#"));
            m_form->getData(Kinds::kLedFdo, qsShown, nTerminal, 0);
            QCOMPARE(qsShown, QStringLiteral("#"));
        } else {
            QStringList list;
            // Starts at a position other than 0, so that the reset to the placeholder entry can be
            // seen.
            int nIndex = 5;
            m_form->getData(nKind, list, nIndex, nTerminal, nRow);
            QCOMPARE(list, QStringList{"#"});
            QCOMPARE(nIndex, 0);
        }
        QVERIFY(m_logic->reads().isEmpty());
    }

    // Input in the latency field stays on the page: Return sends nothing to the logic, and the
    // next full redraw replaces the operator's 12.5 by the reported 2.50.
    void latencyTimeIsKeptButNotWritten()
    {
        m_logic->setValueOf(eValSetupMode, true);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        latencyTime()->setText(QStringLiteral("12.5"));
        QTest::keyClick(latencyTime(), Qt::Key_Return);
        QVERIFY(m_logic->writes().isEmpty());
        QCOMPARE(latencyTime()->text(), QStringLiteral("12.5"));
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QCOMPARE(latencyTime()->text(), QStringLiteral("2.50"));
    }

    // Checks how each kind of widget falls back when its value is refused or does not fit: a
    // single "#" entry, the first entry of a list that is too short, a cleared check box, or a "#"
    // text.
    void refusedReadsShowPlaceholders()
    {
        // The first redraw fills in real values. Without it the placeholders checked below could
        // simply be left over from construction.
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        m_logic->refuseGet(eOutValFdo0Row0DrvGrpList); // drive groups of X523 row 0
        // position 7 on a list of 3 (X523 row 1); an empty function list (X525 row 0)
        m_logic->setValueOf(Rows::number(0, 1, Rows::kDrvGrp), 6);
        m_logic->setValueOf(Rows::number(0, 1, Rows::kDrvGrpList), QStringList{"a", "b", "c"});
        m_logic->setValueOf(Rows::number(1, 0, Rows::kFktList), QStringList());
        m_logic->refuseGet(eOutValFdo0TestState);
        m_logic->refuseGet(eOutValWaitTimeDi);
        m_logic->refuseGet(eOutValWaitTimeDiUnit);
        m_logic->refuseGet(eValHeaderText);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QCOMPARE(drvGrp(0, 0)->count(), 1);
        QCOMPARE(drvGrp(0, 0)->currentText(), QStringLiteral("#"));
        QCOMPARE(drvGrp(0, 1)->count(), 3);
        QCOMPARE(drvGrp(0, 1)->currentIndex(), 0);
        QCOMPARE(fkt(1, 0)->count(), 1);
        QCOMPARE(fkt(1, 0)->currentText(), QStringLiteral("#"));
        // This box was ticked by the first redraw, so the refused read has actively cleared it.
        QVERIFY(!checkBox(0)->isChecked());
        QCOMPARE(latencyTime()->text(), QStringLiteral("#"));
        QCOMPARE(latencyUnit()->text(), QStringLiteral("#"));
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("#"));
        QVERIFY(m_logic->writes().isEmpty());
    }

    void lockFollowsSetupAndDiagnosisMode_data() { lockRuleCases(); }
    // Runs the shared lock cases against the widgets of this page, once through the redraw of the
    // lock alone and once through the full redraw. Both ways must reach the same decision.
    void lockFollowsSetupAndDiagnosisMode()
    {
        QFETCH(bool, bSetup);
        QFETCH(bool, bDiagnosis);
        QFETCH(bool, bRefused);
        QFETCH(bool, bLocked);
        m_dialog->show();
        // QApplication::focusWidget returns a widget only while its window is active, so being
        // exposed is not enough for the focus check below.
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.data()));
        m_form->setProperty("DiagnosisMode", bDiagnosis);
        m_logic->setValueOf(eValSetupMode, bSetup);
        if (bRefused)
            m_logic->refuseGet(eValSetupMode);
        // The focus starts away from the first drive group. Only then can the test tell an unlock,
        // which moves it there, from a page that stays locked and must leave it alone.
        testMode(2)->setFocus();
        m_form->updateForm(Kinds::kInputLock, 0, 0);
        QCOMPARE(m_form->isInputLocked(), bLocked);
        for (KvGfwComboBox *pCbo : combos())
            QCOMPARE(pCbo->isNoInput(), bLocked);
        for (int t = 0; t < 4; ++t)
            QCOMPARE(checkBox(t)->isEnabled(), !bLocked);
        QCOMPARE(latencyTime()->isEnabled(), !bLocked);
        QCOMPARE(latencyUnit()->isEnabled(), !bLocked);
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget *>(bLocked ? testMode(2) : drvGrp(0, 0)));
        // the full redraw decides the same way
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QCOMPARE(m_form->isInputLocked(), bLocked);
    }

    void enteringSetupModeScrolledToTheEndShowsTheFocusedRow()
    {
        // The operator looks at X535 when setup mode begins: the focus goes to the first row of
        // X523, and the next key must change what the operator sees, not a row out of view.
        m_logic->setStoreWrites(true);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        m_logic->sendUpdateValue(eValSetupMode);
        QVERIFY(m_form->isInputLocked());
        QScrollBar *pBar = m_form->scrollArea()->verticalScrollBar();
        // Without a scroll range the first row would be in view anyway and the test would pass for
        // no reason.
        QVERIFY(pBar->maximum() > 0);
        pBar->setValue(pBar->maximum());
        // Setting the value in the scripted logic alone does not unlock the page; the update that
        // follows makes the form read it again.
        m_logic->setValueOf(eValSetupMode, true);
        m_logic->sendUpdateValue(eValSetupMode);
        QVERIFY(!m_form->isInputLocked());

        // The dialog's own focus widget is known even when the window is not active, which is why
        // waiting for exposure is sufficient here.
        QWidget *pFocus = m_dialog->focusWidget();
        QCOMPARE(pFocus, static_cast<QWidget *>(drvGrp(0, 0)));
        QWidget *pViewport = m_form->scrollArea()->viewport();
        const QRect viewport(QPoint(0, 0), pViewport->size());
        // The combo's rectangle is mapped into viewport coordinates, so the current scroll
        // position is already taken into account. It has to lie inside as a whole, not just touch
        // the visible part.
        const QRect shown(pFocus->mapTo(pViewport, QPoint(0, 0)), pFocus->size());
        QVERIFY2(viewport.contains(shown), qPrintable(QStringLiteral("focused combo at %1,%2 of a %3 x %4 viewport")
                                                          .arg(shown.x()).arg(shown.y())
                                                          .arg(viewport.width()).arg(viewport.height())));
        // Drops what was recorded while the page opened and unlocked, leaving the single write of
        // the key press.
        m_logic->clearRecords();
        // The first row starts without an assignment at position 0. One step down selects position
        // 1, and that position is what gets written.
        QTest::keyClick(pFocus, Qt::Key_Down);
        QCOMPARE(m_logic->writes(),
                 (QVector<ScriptedLogicBackend::Write>{{eOutValFdo0Row0DrvGrp, QStringLiteral("1")}}));
        QCOMPARE(drvGrp(0, 0)->currentIndex(), 1);
    }

    // With the range of 0 to 500 set by scrollBar, an arrow key moves 50 and a page key 100. From
    // 460 a step would reach 510 and stops at 500; from 80 a step up would leave 30, less than one
    // step, and the panel goes to 0.
    void keysScrollTheLockedPanel_data()
    {
        QTest::addColumn<int>("nKey");
        QTest::addColumn<int>("nModifiers");
        QTest::addColumn<int>("nFrom");
        QTest::addColumn<int>("nTo");
        QTest::newRow("Page Down from 0") << int(Qt::Key_PageDown) << 0 << 0 << 100;
        QTest::newRow("Down from 0") << int(Qt::Key_Down) << 0 << 0 << 50;
        QTest::newRow("Down from 460 beyond 9 steps") << int(Qt::Key_Down) << 0 << 460 << 500;
        QTest::newRow("Down at the end") << int(Qt::Key_Down) << 0 << 500 << 500;
        QTest::newRow("Up from 80 below one step") << int(Qt::Key_Up) << 0 << 80 << 0;
        QTest::newRow("Page Up from 300") << int(Qt::Key_PageUp) << 0 << 300 << 200;
        QTest::newRow("Up at the top") << int(Qt::Key_Up) << 0 << 0 << 0;
        QTest::newRow("other key") << int(Qt::Key_A) << 0 << 200 << 200;
        QTest::newRow("Shift alone still scrolls") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 200 << 250;
        QTest::newRow("Shift, Control and Keypad do not")
            << int(Qt::Key_Down) << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier) << 200 << 200;
    }
    // Presses the same key on the locked and then on the unlocked page. Locked, the panel scrolls
    // as the row says; unlocked, it has to stay where it was.
    void keysScrollTheLockedPanel()
    {
        QFETCH(int, nKey);
        QFETCH(int, nModifiers);
        QFETCH(int, nFrom);
        QFETCH(int, nTo);
        QScrollBar *pBar = scrollBar(nFrom);
        QTest::keyClick(m_form, Qt::Key(nKey), Qt::KeyboardModifiers(nModifiers));
        QCOMPARE(pBar->value(), nTo);

        // an unlocked page leaves the keys to its widgets
        m_logic->setValueOf(eValSetupMode, true);
        m_form->updateForm(Kinds::kInputLock, 0, 0);
        // The bar is put back to the start value because the first key press has moved it and
        // unlocking may scroll to the newly focused widget.
        pBar = scrollBar(nFrom);
        QTest::keyClick(m_form, Qt::Key(nKey), Qt::KeyboardModifiers(nModifiers));
        QCOMPARE(pBar->value(), nFrom);
    }

    // Here the key goes to the combo and not to the form. Locked, the panel scrolls by one page
    // step of 100 and the combo keeps function 1; unlocked, the panel stays at 0.
    void keysOnALockedComboScrollThePanel()
    {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.data()));
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QVERIFY(m_form->isInputLocked());
        fkt(1, 1)->setFocus();
        QScrollBar *pBar = scrollBar(0);
        QTest::keyClick(fkt(1, 1), Qt::Key_PageDown);
        QCOMPARE(pBar->value(), 100);
        // the locked combo itself did not change
        QVERIFY(m_logic->writes().isEmpty());
        QCOMPARE(fkt(1, 1)->currentIndex(), 1);
        // unlocked, the combo takes the key
        m_logic->setValueOf(eValSetupMode, true);
        m_form->updateForm(Kinds::kInputLock, 0, 0);
        // Set after the lock update, since that moves the focus and can scroll the panel.
        pBar = scrollBar(0);
        QTest::keyClick(fkt(1, 1), Qt::Key_PageDown);
        QCOMPARE(pBar->value(), 0);
    }

    // Focus on a widget of the first row scrolls to the very top, and focus on the test mode or
    // check box of the last terminal to the very bottom. Widgets in between leave the position
    // alone.
    void focusOnTheFirstAndLastWidgetsScrolls_data()
    {
        QTest::addColumn<QString>("qsWidget");
        QTest::addColumn<int>("nTo");
        QTest::newRow("last check box to the bottom") << "m_pCheckBox_3" << 500;
        QTest::newRow("last test mode to the bottom") << "m_pCboTestmode_3" << 500;
        QTest::newRow("first function to the top") << "m_pCboFkt1_0" << 0;
        QTest::newRow("first drive group to the top") << "m_pCboDrvGrp1_0" << 0;
        QTest::newRow("a widget in between stays") << "m_pCboFkt1_1" << 250;
        QTest::newRow("check box of X533 has no tooltip rule but stays") << "m_pCheckBox_2" << 250;
    }
    void focusOnTheFirstAndLastWidgetsScrolls()
    {
        QFETCH(QString, qsWidget);
        QFETCH(int, nTo);
        // Starting in the middle makes a movement in either direction visible, and also shows when
        // there is none.
        QScrollBar *pBar = scrollBar(250);
        m_form->slotGotFocus(m_form->findChild<QWidget *>(qsWidget));
        QCOMPARE(pBar->value(), nTo);
    }

    // An invalid QVariant plays the cancelled selection. In the second column -1 means that the
    // focus must stay where it was; 4 and -1 as results lie just outside the terminals 0 to 3.
    void terminalSelectionFocusesTheTerminal_data()
    {
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<int>("nFocused");
        QTest::newRow("X533") << QVariant(2) << 2;
        QTest::newRow("X535") << QVariant(3) << 3;
        QTest::newRow("cancelled") << QVariant() << -1;
        QTest::newRow("4 is no terminal") << QVariant(4) << -1;
        QTest::newRow("-1 is no terminal") << QVariant(-1) << -1;
    }
    // Runs the connector softkey from the call to the resulting focus. The test supplies the
    // attached screen and the selection form, whose names and entries it then finds again in the
    // dialog call and in the userList property.
    void terminalSelectionFocusesTheTerminal()
    {
        QFETCH(QVariant, result);
        QFETCH(int, nFocused);
        auto *pScreen = new KvGfwScreen(m_dialog.data(), QStringLiteral("KvSuDbSIRk27xMainScreen"));
        m_dialog->addScreen(pScreen);
        m_form->setAttachedScreen(pScreen);
        auto *pSelect = new KvGfwDialogForm(m_dialog->formArea(), QStringLiteral("KvSuMDDlgDev"), Qt::WindowFlags());
        m_dialog->addForm(pSelect);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.data()));
        fkt(1, 1)->setFocus();
        ModalAnswerer answerer(m_dialog.data());
        // The answer has to be in place before onFunction, because the selection is opened and
        // answered within that call.
        answerer.answer(result, QStringLiteral("KvSuMDDlgDirectScreen"));
        bool bHandled = false;
        m_form->onFunction(QStringLiteral("SelConnector"), QString(), bHandled);
        QVERIFY(bHandled);
        QCOMPARE(answerer.count(QStringLiteral("KvSuMDDlgDirectScreen")), 1);
        const ModalAnswerer::Call call = answerer.calls().first();
        QCOMPARE(call.decoded.value(QStringLiteral("kvgfwprop1")), QStringLiteral("KvSuMDDlgDev.Device=30"));
        QCOMPARE(call.decoded.value(QStringLiteral("kvGfwDynamicScreen")), QStringLiteral("KvSuDbSIRk27xMainScreen"));
        const QString qsTerminal = m_form->readText(QStringLiteral("RK27X_TERMINAL"));
        // The entries stand in terminal order, so the position chosen in the list is the terminal
        // number: result 2 is X533.
        QCOMPARE(pSelect->property("userList").toStringList(),
                 (QStringList{qsTerminal + " X523", qsTerminal + " X525", qsTerminal + " X533", qsTerminal + " X535"}));
        QWidget *pExpected = nFocused >= 0 ? static_cast<QWidget *>(drvGrp(nFocused, 0))
                                           : static_cast<QWidget *>(fkt(1, 1));
        QCOMPARE(QApplication::focusWidget(), pExpected);
        if (nFocused >= 0) {
            // This rectangle is in panel coordinates: its top is the scroll value and its size
            // that of the viewport. The combo's upper left corner must fall inside it.
            const QRect viewport(QPoint(0, m_form->scrollArea()->verticalScrollBar()->value()),
                                 m_form->scrollArea()->viewport()->size());
            QVERIFY(viewport.contains(drvGrp(nFocused, 0)->mapTo(m_form->panel(), QPoint(0, 0))));
        }
    }

    // Softkeys the page does not treat itself still have to work, here saving with its command to
    // the logic.
    void otherSoftkeysAreTheSharedOnes()
    {
        m_logic->setValueOf(eValSetupMode, true);
        bool bHandled = false;
        m_form->onFunction(QStringLiteral("Save"), QString(), bHandled);
        QVERIFY(bHandled);
        QCOMPARE(m_logic->commands(), QVector<int>{eSaveAll});
        // a function handled before reaches nothing
        m_logic->clearRecords();
        // bHandled is still true from the first call, and that alone must keep the second function
        // from being carried out.
        m_form->onFunction(QStringLiteral("Confirm"), QString(), bHandled);
        QVERIFY(m_logic->commands().isEmpty());
    }

    // Both arguments are filled by the form, so the preset "other.html" has to be replaced. The
    // second round guards against a result that depends on an earlier call.
    void helpDocumentIsTheSameOnEveryCall()
    {
        for (int i = 0; i < 2; ++i) {
            QString qsDocument = QStringLiteral("other.html");
            QString qsAnchor;
            bool bHandled = false;
            m_form->onHelp(qsDocument, qsAnchor, bHandled);
            QVERIFY(bHandled);
            QCOMPARE(qsDocument, QStringLiteral("hmi_safety/ibn_rk27x_si_config_save_exits.html"));
        }
    }

    void languageChangeRereadsTheTextsAndTellsTheLogic()
    {
        // The dialog must have the new language before the form is told, because the form and the
        // comparisons below read their texts through it.
        m_dialog->setLanguage(QStringLiteral("deu"));
        m_logic->clearRecords();
        // Overwriting two captions makes it certain that a correct text afterwards was read again
        // and is not the old one.
        pictureLabel(2, "m_pDrvGrp")->setText(QStringLiteral("x"));
        latencyCaption()->setText(QStringLiteral("x"));
        m_form->onLanguageChanged(QStringLiteral("deu"));
        QCOMPARE(m_logic->writes(), (QVector<ScriptedLogicBackend::Write>{{eValLanguage, "deu"}}));
        const QString qsGroup = m_form->readText(QStringLiteral("RK27X_DRIVE_GROUP"));
        // A text equal to its own key would mean that nothing was found for it, and the comparison
        // after this would then pass without a translation.
        QVERIFY(qsGroup != QLatin1String("RK27X_DRIVE_GROUP"));
        QCOMPARE(pictureLabel(2, "m_pDrvGrp")->text(), qsGroup);
        QCOMPARE(pictureLabel(0, "m_pFkt")->text(), m_form->readText(QStringLiteral("RK27X_DRIVE_FUNCTION")));
        QCOMPARE(checkBox(3)->text(), m_form->readText(QStringLiteral("RK27X_EXAMINATION_MODE")));
        QCOMPARE(latencyCaption()->text(), m_form->readText(QStringLiteral("RK27X_LATENCY_TIME")) + " DI");
        QCOMPARE(groupBox(1)->title(), m_form->readText(QStringLiteral("RK27X_TERMINAL")) + " X525");
    }

    // Covers the two ways to the tooltip of a combo too narrow for its text: the framework's
    // query, which gives the selected entry, and highlighting in the open list, which gives the
    // highlighted one.
    void narrowComboShowsItsTextAsTooltip()
    {
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        KvGfwComboBox *pCbo = drvGrp(0, 1);
        pCbo->resize(40, pCbo->height());
        QRect rect;
        QString qsText = QStringLiteral("host");
        QPixmap *pPixmap = nullptr;
        bool bFlag = false;
        m_form->getToolTipInfo(pCbo, rect, qsText, pPixmap, 0, bFlag, QPoint());
        QCOMPARE(qsText, QStringLiteral("Drive group 1"));
        m_form->GetCtrl()->SetFormIsActive(true);
        m_logic->sendUpdateValue(0); // nothing the page would redraw alone
        // Entry 3 is "Drive group 2" while "Drive group 1" remains selected, so the two texts
        // cannot be confused.
        m_form->slotCboIdxHighlighted(3, pCbo);
        QCOMPARE(m_form->lastToolTip().widget.data(), static_cast<QWidget *>(pCbo));
        QVERIFY(m_form->lastToolTip().shown);
        QCOMPARE(m_form->lastToolTip().text, QStringLiteral("Drive group 2"));
        // a wide combo restarts the timing instead
        pCbo->resize(400, pCbo->height());
        m_form->slotCboIdxHighlighted(3, pCbo);
        QVERIFY(!m_form->lastToolTip().shown);
    }

    // Compares trace lines word for word, so changing the wording of a trace in the form breaks
    // this test.
    void traceLinesNameWhatTheyAreAbout()
    {
        // The capture has to exist before the calls whose lines it is to collect.
        TraceCapture trace(QStringLiteral("KvSuDbSIRk27xFormsUi"),
                           0x40000000UL | (1UL << 4) | (1UL << 17) | (1UL << 19));
        m_logic->setValueOf(eValSetupMode, true);
        // texts from the logic are data in the trace too
        m_logic->setValueOf(Rows::number(1, 2, Rows::kFktList), QStringList{"---", "%s%n%s", "x"});
        m_form->updateForm(Kinds::kFkt, 1, 2);
        // The redraw selected function 2, so position 0 is a real change; it causes both the trace
        // line and the write checked at the end.
        fkt(1, 2)->setCurrentIndex(0);
        m_form->slotCboIdxHighlighted(1, fkt(1, 2));
        const QString all = trace.lines().join('\n');
        QVERIFY2(all.contains(">KvSuDbSIRk27xOutputsForm::updateForm eValTyp=53 nTerminalIndex=1 index=2"), qPrintable(all));
        QVERIFY(all.contains("KvSuDbSIRk27xOutputsForm::slotCboIdxChanged qsObjName='m_pCboFkt3_1' combo index string (sTr)='0'"));
        // The percent signs must come out unchanged. If the text were used as a printf format, %s
        // and %n would be taken as conversions with no arguments to match.
        QVERIFY(all.contains("<--> KvSuDbSIRk27xOutputsForm::slotCboIdxHighlighted 1 %s%n%s"));
        QVERIFY(all.contains("hmi_prog/gui/forms/kvsudbsirk27xforms/kvsudbsirk27xoutputsform"));
        QCOMPARE(m_logic->writesTo(Rows::number(1, 2, Rows::kFkt)), QStringList{"0"});
    }

private:
    // Searches the whole form but takes just the combos named with the page's own prefix, so that
    // the count of 52 and the loops are not disturbed by others.
    QList<KvGfwComboBox *> combos() const
    {
        QList<KvGfwComboBox *> list;
        for (KvGfwComboBox *pCbo : m_form->findChildren<KvGfwComboBox *>())
            if (pCbo->objectName().startsWith(QLatin1String("m_pCbo")))
                list << pCbo;
        return list;
    }
    /// The panel's scroll bar with the range 0 to 500, page step 100, at @p nValue.
    QScrollBar *scrollBar(int nValue) const
    {
        // Fixed numbers make the expected positions independent of the real layout. The range
        // comes before the value because a scroll bar cuts a value to its current range.
        QScrollBar *pBar = m_form->scrollArea()->verticalScrollBar();
        pBar->setRange(0, 500);
        pBar->setPageStep(100);
        pBar->setValue(nValue);
        return pBar;
    }

};

// Supplies main with an application object and runs the test class. The include of the moc output
// must follow because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstOutputsForm)
#include "tst_outputsform.moc"
