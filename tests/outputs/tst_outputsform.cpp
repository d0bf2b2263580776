// The outputs page through its real controller and a scripted logic: what it shows after it is
// built and after a redraw, which single widget a value update redraws, what the operator's edits
// write, the lock rules, the LEDs, keyboard and focus scrolling, the terminal selection, the help
// document and the language change.
#include <QtTest>

#include <formpage.h>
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

#include "pages/outputs/kvsudbsirk27xoutputsctrl.h"
#include "pages/outputs/kvsudbsirk27xoutputsform.h"
#include "pages/outputs/kvsudbsirk27xoutputskinds.h"

#include <QScrollBar>

namespace {

int rowValue(int t, int k)
{
    return 99 + 24 * t + 4 * k;
}

const QStringList kDrvGrpChoices = {"---", "Drive group 0", "Drive group 1", "Drive group 2", "Drive group 3"};
const QStringList kFktChoices = {"---", "STO active", "SS1 active", "Safe state"};

/// A module as the logic reports it: every value of the page readable.
void scriptModule(ScriptedLogicBackend &b, bool bSetup)
{
    b.setValueOf(1, QStringLiteral("Rk27x.1 Master"));
    b.setValueOf(2, bSetup);
    b.setValueOf(5, 1);
    for (int t = 0; t < 4; ++t) {
        for (int k = 0; k < 6; ++k) {
            b.setValueOf(rowValue(t, k), (t + k) % 4);       // drive-group number
            b.setValueOf(rowValue(t, k) + 1, kDrvGrpChoices);
            b.setValueOf(rowValue(t, k) + 2, k % 4);         // function index
            b.setValueOf(rowValue(t, k) + 3, kFktChoices);
        }
        b.setValueOf(195 + t, t % 2 == 0);
        b.setValueOf(199 + 2 * t, 1);
        b.setValueOf(200 + 2 * t, QStringList{"Test with read-back input", QStringLiteral("Test mode of F-DO %1").arg(t)});
        b.setValueOf(207 + t, t);
        b.setValueOf(211 + t, 2);
    }
    b.setValueOf(97, QStringLiteral("2.5"));
    b.setValueOf(98, QStringLiteral("ms"));
}

} // namespace

namespace Kinds = KvSuDbSIRk27xOutputsKinds;

class TstOutputsForm : public FormTest<KvSuDbSIRk27xOutputsForm>
{
    Q_OBJECT

private slots:
    void init()
    {
        openPage([](ScriptedLogicBackend &b) { scriptModule(b, false); },
                 QStringLiteral("KvSuDbSIRk27xOutputsForm"));
    }
    void cleanup() { closePage(); }

    void afterFormInitializedEverythingIsPlaceholderAndLocked()
    {
        QVERIFY(m_logic->reads().isEmpty());
        const QList<KvGfwComboBox *> cbos = combos();
        QCOMPARE(cbos.size(), 52);
        for (KvGfwComboBox *pCbo : cbos) {
            QCOMPARE(pCbo->count(), 1);
            QCOMPARE(pCbo->itemText(0), QStringLiteral("#"));
            QVERIFY(pCbo->isNoInput());
            QVERIFY(m_form->hasToolTip(pCbo));
        }
        for (int t = 0; t < 4; ++t) {
            QVERIFY(!m_form->m_pCheckBox[t]->isEnabled());
            QVERIFY(!m_form->hasToolTip(m_form->m_pCheckBox[t]));
            QCOMPARE(m_form->m_pSvgLedBlue[t]->path(), QStringLiteral(":/svg/images/blue_1.svg"));
            QCOMPARE(m_form->m_pSvgLedGrey[t]->path(), QStringLiteral(":/svg/images/grey_0.svg"));
        }
        QVERIFY(!m_form->m_pEdiLatencyTime->isEnabled());
        QCOMPARE(m_form->m_pEdiLatencyTime->text(), QStringLiteral("#"));
        QCOMPARE(m_form->m_pLblLatencyUnit->text(), QStringLiteral("#"));
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("#"));
        QCOMPARE(m_form->captionBarElementText(0), m_form->readText(QStringLiteral("RK27X_OUTPUTS_TITLE")));
        QVERIFY(m_form->isInputLocked());
        QCOMPARE(m_form->getFocusWidgetOnFormActivate(), static_cast<QWidget *>(m_form->m_pCboDrvGrp1[0]));
    }

    void showingTheFormLoadsThePage()
    {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        QCOMPARE(m_logic->commands(), QVector<int>{23});
        m_logic->sendUpdateValue(eOutValWaitTimeDi);
        QCOMPARE(m_form->m_pEdiLatencyTime->text(), QStringLiteral("2.50"));
        m_dialog->hide();
        m_logic->setValueOf(eOutValWaitTimeDi, QStringLiteral("7"));
        m_logic->sendUpdateValue(eOutValWaitTimeDi);
        QCOMPARE(m_form->m_pEdiLatencyTime->text(), QStringLiteral("2.50"));
    }

    void fullRedrawShowsTheModule()
    {
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("Rk27x.1 Master"));
        // X525 row 2: drive-group number 3 is list position 4; function 2
        QCOMPARE(m_form->m_pCboDrvGrp3[1]->count(), kDrvGrpChoices.size());
        QCOMPARE(m_form->m_pCboDrvGrp3[1]->currentIndex(), 4);
        QCOMPARE(m_form->m_pCboFkt3[1]->currentText(), QStringLiteral("SS1 active"));
        // X523 row 0: drive group 0 without a function is no assignment; row 4 has function 0
        // with drive group 0 as well
        QCOMPARE(m_form->m_pCboDrvGrp1[0]->currentIndex(), 0);
        QCOMPARE(m_form->m_pCboFkt1[0]->currentIndex(), 0);
        // X523 row 1: drive group 1, function 1
        QCOMPARE(m_form->m_pCboDrvGrp2[0]->currentText(), QStringLiteral("Drive group 1"));
        QCOMPARE(m_form->m_pCboTestmode[3]->currentText(), QStringLiteral("Test mode of F-DO 3"));
        QVERIFY(m_form->m_pCheckBox[0]->isChecked());
        QVERIFY(!m_form->m_pCheckBox[1]->isChecked());
        QCOMPARE(m_form->m_pSvgLedGrey[3]->path(), QStringLiteral(":/svg/images/red_0.svg"));
        QCOMPARE(m_form->m_pSvgLedBlue[0]->path(), QStringLiteral(":/svg/images/blue_1.svg"));
        QCOMPARE(m_form->m_pEdiLatencyTime->text(), QStringLiteral("2.50"));
        QCOMPARE(m_form->m_pLblLatencyUnit->text(), QStringLiteral("ms"));
        // filling the widgets raised their change signals: none reached the logic
        QVERIFY(m_logic->writes().isEmpty());
    }

    void valueUpdateRedrawsOneWidget_data()
    {
        QTest::addColumn<int>("nValType");
        QTest::addColumn<QString>("qsWidget");
        QTest::addColumn<QString>("qsShown");
        QTest::newRow("137: function of X525 row 3") << 137 << "m_pCboFkt4_1" << "Safe state";
        QTest::newRow("123: drive group of X525 row 0") << 123 << "m_pCboDrvGrp1_1" << "Drive group 1";
        QTest::newRow("193: function of X535 row 5") << 193 << "m_pCboFkt6_3" << "STO active";
    }
    void valueUpdateRedrawsOneWidget()
    {
        QFETCH(int, nValType);
        QFETCH(QString, qsWidget);
        QFETCH(QString, qsShown);
        m_form->m_pOutputsCtrl->SetFormIsActive(true);
        m_logic->clearRecords();
        m_logic->sendUpdateValue(nValType);
        for (KvGfwComboBox *pCbo : combos()) {
            if (pCbo->objectName() == qsWidget)
                QCOMPARE(pCbo->currentText(), qsShown);
            else
                QCOMPARE(pCbo->itemText(0), QStringLiteral("#"));
        }
        QCOMPARE(m_form->m_pEdiLatencyTime->text(), QStringLiteral("#"));
        QCOMPARE(m_logic->reads().size(), 2);
        QVERIFY(m_logic->writes().isEmpty());
    }

    void ledShowsTheImageOfItsState_data()
    {
        QTest::addColumn<int>("nValType");
        QTest::addColumn<int>("nState");
        QTest::addColumn<QString>("qsImage");
        const char *const images[] = {"grey_0", "grey", "blue_1", "red_0", "red", "red_1", "yellow_0", "yellow",
                                      "yellow_1"};
        for (int i = 0; i < 9; ++i)
            QTest::addRow("F-DO 1 state %d", i) << 208 << i << QStringLiteral(":/svg/images/%1.svg").arg(images[i]);
        QTest::newRow("DI 22 state 8") << 213 << 8 << ":/svg/images/yellow_1.svg";
        QTest::newRow("DI 22 state 9") << 213 << 9 << ":/svg/images/led_error.svg";
        QTest::newRow("F-DO 1 state -1") << 208 << -1 << ":/svg/images/led_error.svg";
        QTest::newRow("F-DO 1 refused keeps its image") << 208 << 1000 << ":/svg/images/grey_1.svg";
    }
    void ledShowsTheImageOfItsState()
    {
        QFETCH(int, nValType);
        QFETCH(int, nState);
        QFETCH(QString, qsImage);
        KvSvgWidget *pLed = nValType == 208 ? m_form->m_pSvgLedGrey[1] : m_form->m_pSvgLedBlue[2];
        KvSvgWidget *pOther = nValType == 208 ? m_form->m_pSvgLedBlue[1] : m_form->m_pSvgLedGrey[2];
        const QString qsOther = pOther->path();
        pLed->load(QStringLiteral(":/svg/images/grey_1.svg"));
        if (nState == 1000)
            m_logic->refuseGet(nValType);
        else
            m_logic->setValueOf(nValType, nState);
        m_form->m_pOutputsCtrl->SetFormIsActive(true);
        m_logic->sendUpdateValue(nValType);
        QCOMPARE(pLed->path(), qsImage);
        QCOMPARE(pOther->path(), qsOther);
        QCOMPARE(m_form->m_pCboDrvGrp1[0]->itemText(0), QStringLiteral("#"));
    }

    void operatorEditsWriteTheirValue_data()
    {
        QTest::addColumn<QString>("qsWidget");
        QTest::addColumn<int>("nInput");
        QTest::addColumn<int>("nNumber");
        QTest::addColumn<QString>("qsText");
        QTest::newRow("entry 2 of X535 drive group row 3") << "m_pCboDrvGrp3_3" << 2 << 179 << "2";
        QTest::newRow("entry 4 of X523 drive group row 1") << "m_pCboDrvGrp1_0" << 4 << 99 << "4";
        QTest::newRow("entry 3 of X535 function row 6") << "m_pCboFkt6_3" << 3 << 193 << "3";
        QTest::newRow("entry 0 of X525 function row 4") << "m_pCboFkt4_1" << 0 << 137 << "0";
        QTest::newRow("entry 0 of X523 test mode") << "m_pCboTestmode_0" << 0 << 199 << "0";
        QTest::newRow("entry 1 of X535 test mode") << "m_pCboTestmode_3" << 0 << 205 << "0";
        QTest::newRow("ticking X525") << "m_pCheckBox_1" << 1 << 196 << "1";
        QTest::newRow("clearing X533") << "m_pCheckBox_2" << 0 << 197 << "0";
    }
    void operatorEditsWriteTheirValue()
    {
        QFETCH(QString, qsWidget);
        QFETCH(int, nInput);
        QFETCH(int, nNumber);
        QFETCH(QString, qsText);
        // the logic announces each write, so the page redraws while the edit runs
        m_logic->setValueOf(eValSetupMode, true);
        m_form->m_pOutputsCtrl->SetFormIsActive(true);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QVERIFY(!m_form->isInputLocked());
        m_logic->clearRecords();

        QWidget *pWidget = m_form->findChild<QWidget *>(qsWidget);
        QVERIFY(pWidget);
        if (auto *pCbo = qobject_cast<KvGfwComboBox *>(pWidget)) {
            if (pCbo->currentIndex() == nInput)
                pCbo->setCurrentIndex(nInput == 0 ? 1 : 0);
            m_logic->clearRecords();
            m_logic->setEchoWrites(true);
            pCbo->setCurrentIndex(nInput);
        } else if (auto *pCheck = qobject_cast<KvGfwCheckBox *>(pWidget)) {
            QCOMPARE(pCheck->isChecked(), nInput == 0);
            m_logic->setEchoWrites(true);
            QTest::mouseClick(pCheck, Qt::LeftButton, Qt::NoModifier, pCheck->rect().center());
        }
        QCOMPARE(m_logic->writes(), (QVector<ScriptedLogicBackend::Write>{{nNumber, qsText}}));
    }

    void refusedWriteKeepsTheOperatorsChoice()
    {
        m_logic->setValueOf(eValSetupMode, true);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        m_logic->refuseAllSets();
        m_form->m_pCboFkt2[2]->setCurrentIndex(3);
        QCOMPARE(m_form->m_pCboFkt2[2]->currentIndex(), 3);
        QCOMPARE(m_logic->writes(), (QVector<ScriptedLogicBackend::Write>{{rowValue(2, 1) + 2, "3"}}));
    }

    void indexesOffThePageAreRefusedBeforeNarrowing_data()
    {
        QTest::addColumn<int>("nKind");
        QTest::addColumn<int>("nTerminal");
        QTest::addColumn<int>("nRow");
        QTest::newRow("drive group of terminal 65536") << 3 << 65536 << 0;
        QTest::newRow("function of row 65537") << 53 << 0 << 65537;
        QTest::newRow("test mode of terminal 65539") << 40 << 65539 << 0;
        QTest::newRow("test state of terminal 65537") << 41 << 65537 << 0;
        QTest::newRow("drive group of terminal -1") << 3 << -1 << 0;
    }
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
        if (nKind == 41) {
            QString qsShown = QStringLiteral("x");
            m_form->getData(Kinds::kTestState, qsShown, nTerminal, 0);
            QCOMPARE(qsShown, QStringLiteral("#"));
            m_form->getData(Kinds::kLedFdo, qsShown, nTerminal, 0);
            QCOMPARE(qsShown, QStringLiteral("#"));
        } else {
            QStringList list;
            int nIndex = 5;
            m_form->getData(nKind, list, nIndex, nTerminal, nRow);
            QCOMPARE(list, QStringList{"#"});
            QCOMPARE(nIndex, 0);
        }
        QVERIFY(m_logic->reads().isEmpty());
    }

    void latencyTimeIsKeptButNotWritten()
    {
        m_logic->setValueOf(eValSetupMode, true);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        m_form->m_pEdiLatencyTime->setText(QStringLiteral("12.5"));
        QTest::keyClick(m_form->m_pEdiLatencyTime, Qt::Key_Return);
        QVERIFY(m_logic->writes().isEmpty());
        QCOMPARE(m_form->m_pEdiLatencyTime->text(), QStringLiteral("12.5"));
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QCOMPARE(m_form->m_pEdiLatencyTime->text(), QStringLiteral("2.50"));
    }

    void refusedReadsShowPlaceholders()
    {
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        m_logic->refuseGet(eOutValFdo0Row0DrvGrpList);                               // drive groups of X523 row 0
        m_logic->setValueOf(rowValue(0, 1), 6);                // position 7 on a list of 5
        m_logic->setValueOf(rowValue(0, 1) + 1, QStringList{"a", "b", "c"});
        m_logic->setValueOf(rowValue(1, 0) + 3, QStringList()); // empty function list of X525 row 0
        m_logic->refuseGet(eOutValFdo0TestState);
        m_logic->refuseGet(eOutValWaitTimeDi);
        m_logic->refuseGet(eOutValWaitTimeDiUnit);
        m_logic->refuseGet(eValHeaderText);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QCOMPARE(m_form->m_pCboDrvGrp1[0]->count(), 1);
        QCOMPARE(m_form->m_pCboDrvGrp1[0]->currentText(), QStringLiteral("#"));
        QCOMPARE(m_form->m_pCboDrvGrp2[0]->count(), 3);
        QCOMPARE(m_form->m_pCboDrvGrp2[0]->currentIndex(), 0);
        QCOMPARE(m_form->m_pCboFkt1[1]->count(), 1);
        QCOMPARE(m_form->m_pCboFkt1[1]->currentText(), QStringLiteral("#"));
        QVERIFY(!m_form->m_pCheckBox[0]->isChecked());
        QCOMPARE(m_form->m_pEdiLatencyTime->text(), QStringLiteral("#"));
        QCOMPARE(m_form->m_pLblLatencyUnit->text(), QStringLiteral("#"));
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("#"));
        QVERIFY(m_logic->writes().isEmpty());
    }

    void lockFollowsSetupAndDiagnosisMode_data()
    {
        QTest::addColumn<bool>("bSetup");
        QTest::addColumn<bool>("bDiagnosis");
        QTest::addColumn<bool>("bRefused");
        QTest::addColumn<bool>("bLocked");
        QTest::newRow("outside setup mode locked") << false << false << false << true;
        QTest::newRow("setup mode unlocks") << true << false << false << false;
        QTest::newRow("diagnosis mode keeps setup mode locked") << true << true << false << true;
        QTest::newRow("setup mode that cannot be read locks") << true << false << true << true;
    }
    void lockFollowsSetupAndDiagnosisMode()
    {
        QFETCH(bool, bSetup);
        QFETCH(bool, bDiagnosis);
        QFETCH(bool, bRefused);
        QFETCH(bool, bLocked);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.data()));
        m_form->setProperty("DiagnosisMode", bDiagnosis);
        m_logic->setValueOf(eValSetupMode, bSetup);
        if (bRefused)
            m_logic->refuseGet(eValSetupMode);
        m_form->m_pCboTestmode[2]->setFocus();
        m_form->updateForm(Kinds::kInputLock, 0, 0);
        QCOMPARE(m_form->isInputLocked(), bLocked);
        for (KvGfwComboBox *pCbo : combos())
            QCOMPARE(pCbo->isNoInput(), bLocked);
        for (int t = 0; t < 4; ++t)
            QCOMPARE(m_form->m_pCheckBox[t]->isEnabled(), !bLocked);
        QCOMPARE(m_form->m_pEdiLatencyTime->isEnabled(), !bLocked);
        QCOMPARE(m_form->m_pLblLatencyUnit->isEnabled(), !bLocked);
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget *>(bLocked ? m_form->m_pCboTestmode[2] : m_form->m_pCboDrvGrp1[0]));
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
        QScrollBar *pBar = m_form->m_pScrollArea->verticalScrollBar();
        QVERIFY(pBar->maximum() > 0);
        pBar->setValue(pBar->maximum());
        m_logic->setValueOf(eValSetupMode, true);
        m_logic->sendUpdateValue(eValSetupMode);
        QVERIFY(!m_form->isInputLocked());

        QWidget *pFocus = m_dialog->focusWidget();
        QCOMPARE(pFocus, static_cast<QWidget *>(m_form->m_pCboDrvGrp1[0]));
        QWidget *pViewport = m_form->m_pScrollArea->viewport();
        const QRect viewport(QPoint(0, 0), pViewport->size());
        const QRect shown(pFocus->mapTo(pViewport, QPoint(0, 0)), pFocus->size());
        QVERIFY2(viewport.contains(shown), qPrintable(QStringLiteral("focused combo at %1,%2 of a %3 x %4 viewport")
                                                          .arg(shown.x()).arg(shown.y())
                                                          .arg(viewport.width()).arg(viewport.height())));
        m_logic->clearRecords();
        QTest::keyClick(pFocus, Qt::Key_Down);
        QCOMPARE(m_logic->writes(), (QVector<ScriptedLogicBackend::Write>{{99, QStringLiteral("1")}}));
        QCOMPARE(m_form->m_pCboDrvGrp1[0]->currentIndex(), 1);
    }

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
        pBar = scrollBar(nFrom);
        QTest::keyClick(m_form, Qt::Key(nKey), Qt::KeyboardModifiers(nModifiers));
        QCOMPARE(pBar->value(), nFrom);
    }

    void keysOnALockedComboScrollThePanel()
    {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.data()));
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QVERIFY(m_form->isInputLocked());
        m_form->m_pCboFkt2[1]->setFocus();
        QScrollBar *pBar = scrollBar(0);
        QTest::keyClick(m_form->m_pCboFkt2[1], Qt::Key_PageDown);
        QCOMPARE(pBar->value(), 100);
        // the locked combo itself did not change
        QVERIFY(m_logic->writes().isEmpty());
        QCOMPARE(m_form->m_pCboFkt2[1]->currentIndex(), 1);
        // unlocked, the combo takes the key
        m_logic->setValueOf(eValSetupMode, true);
        m_form->updateForm(Kinds::kInputLock, 0, 0);
        pBar = scrollBar(0);
        QTest::keyClick(m_form->m_pCboFkt2[1], Qt::Key_PageDown);
        QCOMPARE(pBar->value(), 0);
    }

    void focusOnTheFirstAndLastWidgetsScrolls_data()
    {
        QTest::addColumn<QString>("qsWidget");
        QTest::addColumn<int>("nTo");
        QTest::newRow("last check box to the bottom") << "m_pCheckBox_3" << 500;
        QTest::newRow("last test mode to the bottom") << "m_pCboTestmode_3" << 500;
        QTest::newRow("first function to the top") << "m_pCboFkt1_0" << 0;
        QTest::newRow("first drive group to the top") << "m_pCboDrvGrp1_0" << 0;
        QTest::newRow("a widget in between stays") << "m_pCboFkt1_1" << 250;
        QTest::newRow("check box of X535 has no tooltip rule but stays") << "m_pCheckBox_2" << 250;
    }
    void focusOnTheFirstAndLastWidgetsScrolls()
    {
        QFETCH(QString, qsWidget);
        QFETCH(int, nTo);
        QScrollBar *pBar = scrollBar(250);
        m_form->slotGotFocus(m_form->findChild<QWidget *>(qsWidget));
        QCOMPARE(pBar->value(), nTo);
    }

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
        m_form->m_pCboFkt2[1]->setFocus();
        ModalAnswerer answerer(m_dialog.data());
        answerer.answer(result, QStringLiteral("KvSuMDDlgDirectScreen"));
        bool bHandled = false;
        m_form->onFunction(QStringLiteral("SelConnector"), QString(), bHandled);
        QVERIFY(bHandled);
        QCOMPARE(answerer.count(QStringLiteral("KvSuMDDlgDirectScreen")), 1);
        const ModalAnswerer::Call call = answerer.calls().first();
        QCOMPARE(call.decoded.value(QStringLiteral("kvgfwprop1")), QStringLiteral("KvSuMDDlgDev.Device=30"));
        QCOMPARE(call.decoded.value(QStringLiteral("kvGfwDynamicScreen")), QStringLiteral("KvSuDbSIRk27xMainScreen"));
        const QString qsTerminal = m_form->readText(QStringLiteral("RK27X_TERMINAL"));
        QCOMPARE(pSelect->property("userList").toStringList(),
                 (QStringList{qsTerminal + " X523", qsTerminal + " X525", qsTerminal + " X533", qsTerminal + " X535"}));
        QWidget *pExpected = nFocused >= 0 ? static_cast<QWidget *>(m_form->m_pCboDrvGrp1[nFocused])
                                           : static_cast<QWidget *>(m_form->m_pCboFkt2[1]);
        QCOMPARE(QApplication::focusWidget(), pExpected);
        if (nFocused >= 0) {
            const QRect viewport(QPoint(0, m_form->scrollArea()->verticalScrollBar()->value()),
                                 m_form->scrollArea()->viewport()->size());
            QVERIFY(viewport.contains(m_form->m_pCboDrvGrp1[nFocused]->mapTo(m_form->panel(), QPoint(0, 0))));
        }
    }

    void otherSoftkeysAreTheSharedOnes()
    {
        m_logic->setValueOf(eValSetupMode, true);
        bool bHandled = false;
        m_form->onFunction(QStringLiteral("Save"), QString(), bHandled);
        QVERIFY(bHandled);
        QCOMPARE(m_logic->commands(), QVector<int>{12});
        // a function handled before reaches nothing
        m_logic->clearRecords();
        m_form->onFunction(QStringLiteral("Confirm"), QString(), bHandled);
        QVERIFY(m_logic->commands().isEmpty());
    }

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
        m_dialog->setLanguage(QStringLiteral("deu"));
        m_logic->clearRecords();
        m_form->m_pDrvGrp[2]->setText(QStringLiteral("x"));
        m_form->m_pLblLatencyDi->setText(QStringLiteral("x"));
        m_form->onLanguageChanged(QStringLiteral("deu"));
        QCOMPARE(m_logic->writes(), (QVector<ScriptedLogicBackend::Write>{{7, "deu"}}));
        const QString qsGroup = m_form->readText(QStringLiteral("RK27X_DRIVE_GROUP"));
        QVERIFY(qsGroup != QLatin1String("RK27X_DRIVE_GROUP"));
        QCOMPARE(m_form->m_pDrvGrp[2]->text(), qsGroup);
        QCOMPARE(m_form->m_pFkt[0]->text(), m_form->readText(QStringLiteral("RK27X_DRIVE_FUNCTION")));
        QCOMPARE(m_form->m_pCheckBox[3]->text(), m_form->readText(QStringLiteral("RK27X_EXAMINATION_MODE")));
        QCOMPARE(m_form->m_pLblLatencyDi->text(), m_form->readText(QStringLiteral("RK27X_LATENCY_TIME")) + " DI");
        QCOMPARE(m_form->m_pGroupBox[1]->title(), m_form->readText(QStringLiteral("RK27X_TERMINAL")) + " X525");
    }

    void narrowComboShowsItsTextAsTooltip()
    {
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        KvGfwComboBox *pCbo = m_form->m_pCboDrvGrp2[0];
        pCbo->resize(40, pCbo->height());
        QRect rect;
        QString qsText = QStringLiteral("host");
        QPixmap *pPixmap = nullptr;
        bool bFlag = false;
        m_form->getToolTipInfo(pCbo, rect, qsText, pPixmap, 0, bFlag, QPoint());
        QCOMPARE(qsText, QStringLiteral("Drive group 1"));
        m_form->m_pOutputsCtrl->SetFormIsActive(true);
        m_logic->sendUpdateValue(0); // nothing the page would redraw alone
        m_form->slotCboIdxHighlighted(3, pCbo);
        QCOMPARE(m_form->lastToolTip().widget.data(), static_cast<QWidget *>(pCbo));
        QVERIFY(m_form->lastToolTip().shown);
        QCOMPARE(m_form->lastToolTip().text, QStringLiteral("Drive group 2"));
        // a wide combo restarts the timing instead
        pCbo->resize(400, pCbo->height());
        m_form->slotCboIdxHighlighted(3, pCbo);
        QVERIFY(!m_form->lastToolTip().shown);
    }

    void traceLinesNameWhatTheyAreAbout()
    {
        TraceCapture trace(QStringLiteral("KvSuDbSIRk27xFormsUi"),
                           0x40000000UL | (1UL << 4) | (1UL << 17) | (1UL << 19));
        m_logic->setValueOf(eValSetupMode, true);
        // texts from the logic are data in the trace too
        m_logic->setValueOf(rowValue(1, 2) + 3, QStringList{"---", "%s%n%s", "x"});
        m_form->updateForm(Kinds::kFkt, 1, 2);
        m_form->m_pCboFkt3[1]->setCurrentIndex(0);
        m_form->slotCboIdxHighlighted(1, m_form->m_pCboFkt3[1]);
        const QString all = trace.lines().join('\n');
        QVERIFY2(all.contains(">KvSuDbSIRk27xOutputsForm::updateForm eValTyp=53 nTerminalIndex=1 index=2"), qPrintable(all));
        QVERIFY(all.contains("KvSuDbSIRk27xOutputsForm::slotCboIdxChanged qsObjName='m_pCboFkt3_1' combo index string (sTr)='0'"));
        QVERIFY(all.contains("<--> KvSuDbSIRk27xOutputsForm::slotCboIdxHighlighted 1 %s%n%s"));
        QVERIFY(all.contains("hmi_prog/gui/forms/kvsudbsirk27xforms/kvsudbsirk27xoutputsform"));
        QCOMPARE(m_logic->writesTo(rowValue(1, 2) + 2), QStringList{"0"});
    }

private:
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
        QScrollBar *pBar = m_form->scrollArea()->verticalScrollBar();
        pBar->setRange(0, 500);
        pBar->setPageStep(100);
        pBar->setValue(nValue);
        return pBar;
    }

};

QTEST_MAIN(TstOutputsForm)
#include "tst_outputsform.moc"
