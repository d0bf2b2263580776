// The inputs page through its real controller and a scripted logic: what it shows after it is
// built and after a redraw, the single-widget redraws, what the operator's edits write, the lock
// rules, scrolling, the terminal selection, the softkeys and help, and where the widgets sit on
// the terminal pictures.
#include <QtTest>

#include <formpage.h>
#include <hostdoubles.h>
#include <scriptedlogicbackend.h>

#include <kvgfwcheckbox.h>
#include <kvgfwcombobox.h>
#include <kvgfwgroupbox.h>
#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvgfwscreen.h>
#include <kvgfwscrollarea.h>
#include <kvsvgterminal.h>
#include <kvsvgterminalhaeder.h>
#include <kvsvgwidget.h>

#include "pages/inputs/kvsudbsirk27xinputsctrl.h"
#include "pages/inputs/kvsudbsirk27xinputsform.h"
#include "pages/inputs/kvsudbsirk27xinputskinds.h"

#include <QScrollBar>

namespace {

namespace Fdi = KvSuDbSIRk27xFdiModes;

// Both tables are indexed by F-DI number and give the terminal's index and the channel on it. F-DI
// 4 has terminal 1 and channel 2, the third input on X522. Terminals 0 and 2 carry two inputs, 1
// and 3 carry three, which is why the loops below take their channel count from t % 2.
const int kTerminalOf[10] = {0, 0, 1, 1, 1, 2, 2, 3, 3, 3};
const int kChannelOf[10] = {0, 1, 0, 1, 2, 0, 1, 0, 1, 2};
// Indexed by terminal, in the order used by kTerminalOf. The same names are expected in the group
// box titles and in the header of the clip strips, so one table serves both checks.
const char *const kTerminalName[4] = {"X521", "X522", "X531", "X532"};

// Each text ends in the input's own number, so a combo box filled from the wrong input's list
// shows a text that differs from the expected one instead of passing by chance.
QStringList modesOf(int nFdi)
{
    return {QStringLiteral("NC contact %1").arg(nFdi), QStringLiteral("NO contact %1").arg(nFdi),
            QStringLiteral("NC/NO two-channel %1").arg(nFdi)};
}

/// A module as the logic reports it: every input readable, each with values of its own.
void scriptModule(ScriptedLogicBackend &b, bool bSetup)
{
    // Setup mode comes from the caller because it decides the lock: init() passes false, so a test
    // that needs an unlocked page sets eValSetupMode itself and then redraws.
    b.setValueOf(eValHeaderText, QStringLiteral("Rk27x 1 (master)"));
    b.setValueOf(eValSetupMode, bSetup);
    b.setValueOf(eValNumTmModule, 1);
    // The values follow from the index so that neighbours differ: F-DI 4 gets mode 1, no negation
    // sign, a set test flag and LED state 4. The LED state wraps at 9, so F-DI 9 has state 0 like
    // F-DI 0. Test and LED numbers are reached by adding i to the first one, which relies on the
    // ten numbers of each being consecutive.
    for (int i = 0; i < 10; ++i) {
        b.setValueOf(Fdi::number(i, Fdi::kMode), i % 3);
        b.setValueOf(Fdi::number(i, Fdi::kModeList), modesOf(i));
        b.setValueOf(Fdi::number(i, Fdi::kNegSign), i % 2 == 1);
        b.setValueOf(eInpValFdi0Test + i, i % 2 == 0);
        b.setValueOf(eInpValFdi0Led + i, i % 9);
    }
}

// The position in the table is the LED state the logic reports, so the order matters. State 0,
// "grey_0", is also the image a freshly built page shows, so a test that wants to see a redraw has
// to use another state.
const char *const kLedImage[9] = {"grey_0", "grey", "blue_1", "red_0", "red", "red_1", "yellow_0", "yellow",
                                  "yellow_1"};

// A state outside 0 to 8 maps to the error image rather than reading past the table: 8 gives
// yellow_1, while 9 and -1 both give led_error.
QString ledPath(int nState)
{
    return nState >= 0 && nState < 9 ? QStringLiteral(":/svg/images/%1.svg").arg(kLedImage[nState])
                                     : QStringLiteral(":/svg/images/led_error.svg");
}

} // namespace

/// The one way the test reaches what has no object name: the scrolled area and the clip strips.
struct KvSuDbSIRk27xInputsFormTestAccess {
    // Both accessors return the form's own pointers, so the results are good only while the page
    // opened by init() exists.
    static KvGfwScrollArea *scrollArea(const KvSuDbSIRk27xInputsForm &rForm) { return rForm.m_pScrollArea; }
    static KvSvgTerminal *strip(const KvSuDbSIRk27xInputsForm &rForm, int t) { return rForm.m_pTerminal[t]; }
};

namespace Kinds = KvSuDbSIRk27xInputsKinds;

// Runs the page against scripted values. QtTest calls init() before and cleanup() after each test
// function and each data row, so every case starts from a newly opened, locked page and cannot
// inherit scroll position, focus or recorded reads and writes. Tests drive the page either through
// updateForm() and the slots directly, or through value updates sent by the logic once the form is
// active, and then compare widgets with the script and with the records of the logic.
class TstInputsForm : public FormTest<KvSuDbSIRk27xInputsForm>
{
    Q_OBJECT

    using Access = KvSuDbSIRk27xInputsFormTestAccess;

    // The page's widgets besides the per-channel ones the form gives (combo, checkBox, led,
    // notSign, openerLabel, fdiLabel): by object name, else through the accessor.
    KvGfwGroupBox *groupBox(int t) const
    {
        // The names come from a table because the first one has no number: index 0 is "groupBox"
        // and index 1 is "groupBox_2", so a name built from the index would miss the first box.
        static const char *const apszName[4] = {"groupBox", "groupBox_2", "groupBox_3", "groupBox_4"};
        return m_form->findChild<KvGfwGroupBox *>(QLatin1String(apszName[t]));
    }
    // The index in the picture's object name is the zero-based terminal, unlike the group boxes,
    // whose numbered names start at 2 for index 1.
    KvSvgWidget *picture(int t) const
    {
        return m_form->findChild<KvSvgWidget *>(QStringLiteral("rk27xinputs[%1].svg").arg(t));
    }
    KvSvgTerminal *strip(int t) const { return Access::strip(*m_form, t); }
    KvGfwScrollArea *scrollArea() const { return Access::scrollArea(*m_form); }
    QScrollBar *scrollBar() const { return scrollArea()->verticalScrollBar(); }
    // The widget inside the scroll area, with its full height, of which the viewport shows a part.
    // Its minimum height is checked on it, and a grab of it includes what is scrolled out of view.
    QWidget *panel() const { return scrollArea()->widget(); }

private slots:
    // The script is handed over as a callback so that the values are in the logic for the page
    // being opened. The dialog is not shown here; tests that need real geometry, focus or a
    // visible form call show() themselves.
    void init()
    {
        openPage([](ScriptedLogicBackend &b) { scriptModule(b, false); },
                 QStringLiteral("KvSuDbSIRk27xInputsForm"), Place::OnScreen);
    }
    // Runs after a failed test as well, so a QVERIFY that returns early does not leave its page
    // open for the next case.
    void cleanup() { closePage(); }

    // Pins the state between building the widgets and the first redraw: the texts come from the
    // text tables, and the values are placeholders because nothing has been asked of the logic
    // yet.
    void afterFormInitializedEverythingIsPlaceholderAndLocked()
    {
        QVERIFY(m_logic->reads().isEmpty());
        QVERIFY(m_form->isInputLocked());
        QCOMPARE(m_form->captionBarElementText(0), m_form->readText(QStringLiteral("RK27X_INPUTS_TITLE")));
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("#"));
        const QString qsTerminal = m_form->readText(QStringLiteral("RK27X_TERMINAL"));
        // Without this check a missing text could go unnoticed: if the lookup gave back the key
        // itself, the titles below would be compared with that same key and still agree.
        QVERIFY(qsTerminal != QStringLiteral("RK27X_TERMINAL"));
        for (int t = 0; t < 4; ++t) {
            QCOMPARE(groupBox(t)->title(), qsTerminal + QLatin1Char(' ') + QLatin1String(kTerminalName[t]));
            const int nChannels = t % 2 ? 3 : 2;
            // Runs to three on each terminal so that the accessors are also asked for the third
            // channel of X521 and X531, where they must return null instead of a neighbour's
            // widget.
            for (int k = 0; k < 3; ++k) {
                KvGfwComboBox *pCbo = m_form->combo(t, k);
                QCOMPARE(pCbo != nullptr, k < nChannels);
                QCOMPARE(m_form->checkBox(t, k) != nullptr, k < nChannels);
                QCOMPARE(m_form->led(t, k) != nullptr, k < nChannels);
                QCOMPARE(m_form->notSign(t, k) != nullptr, k < nChannels);
                QCOMPARE(m_form->openerLabel(t, k) != nullptr, k < nChannels);
                QCOMPARE(m_form->fdiLabel(t, k) != nullptr, k < nChannels);
                if (k >= nChannels)
                    continue;
                // The channel stands before the terminal in the name: "m_pCboFDi2_1" is channel 2
                // on terminal 1, that is F-DI 4. Swapping the two numbers would name another input
                // or none.
                QCOMPARE(pCbo->objectName(), QStringLiteral("m_pCboFDi%1_%2").arg(k).arg(t));
                QCOMPARE(pCbo->count(), 1);
                QCOMPARE(pCbo->itemText(0), QStringLiteral("#"));
                QVERIFY(pCbo->isNoInput());
                QVERIFY(m_form->hasToolTip(pCbo));
                KvGfwCheckBox *pChk = m_form->checkBox(t, k);
                QCOMPARE(pChk->objectName(), QStringLiteral("m_pChkFDi%1_%2").arg(k).arg(t));
                QCOMPARE(pChk->text(), m_form->readText(QStringLiteral("RK27X_FDI_EXAMINATION")));
                QVERIFY(!pChk->isEnabled());
                QVERIFY(!m_form->hasToolTip(pChk));
                QCOMPARE(m_form->openerLabel(t, k)->text(), m_form->readText(QStringLiteral("RK27X_INPUT_OPENER")));
                QCOMPARE(m_form->led(t, k)->path(), QStringLiteral(":/svg/images/grey_0.svg"));
                QCOMPARE(m_form->led(t, k)->objectName(), QStringLiteral("m_pSvgLed%1[%2].svg").arg(k).arg(t));
                // The negation sign counts its channels from 1 while the LED counts from 0. For
                // F-DI 1 the names are therefore "m_pSvg2Not[0].svg" and "m_pSvgLed1[0].svg".
                QCOMPARE(m_form->notSign(t, k)->objectName(), QStringLiteral("m_pSvg%1Not[%2].svg").arg(k + 1).arg(t));
            }
        }
        QCOMPARE(m_form->getFocusWidgetOnFormActivate(), static_cast<QWidget *>(m_form->combo(0, 0)));
        QVERIFY(panel()->minimumHeight() >= 1400);
        QVERIFY(groupBox(1)->minimumHeight() >= 378);
        QVERIFY(groupBox(0)->minimumHeight() >= 270);
    }

    // The clip and text lists run in parallel, three entries for each channel. On X521 the third
    // clip is number 6 and carries "1-", so the clip numbers are not in ascending order along the
    // strip and must not be sorted.
    void fdiLabelsAndClipLinesName_data()
    {
        QTest::addColumn<int>("nTerminal");
        QTest::addColumn<QStringList>("qslFdi");
        QTest::addColumn<QStringList>("qslClips");
        QTest::addColumn<QStringList>("qslTexts");
        QTest::newRow("X521") << 0 << QStringList{"F-DI 0", "F-DI 1"} << QStringList{"2", "3", "6", "4", "5", "7"}
                              << QStringList{"0", "1+", "1-", "2", "3+", "3-"};
        QTest::newRow("X522") << 1 << QStringList{"F-DI 2", "F-DI 3", "F-DI 4"}
                              << QStringList{"1", "2", "7", "3", "4", "8", "5", "6", "9"}
                              << QStringList{"4", "5+", "5-", "6", "7+", "7-", "8-", "9+", "9-"};
        QTest::newRow("X531") << 2 << QStringList{"F-DI 5", "F-DI 6"} << QStringList{"2", "3", "6", "4", "5", "7"}
                              << QStringList{"10", "11+", "11-", "12", "13+", "13-"};
        QTest::newRow("X532") << 3 << QStringList{"F-DI 7", "F-DI 8", "F-DI 9"}
                              << QStringList{"1", "2", "7", "3", "4", "8", "5", "6", "9"}
                              << QStringList{"14", "15+", "15-", "16", "17+", "17-", "18-", "19+", "19-"};
    }
    void fdiLabelsAndClipLinesName()
    {
        QFETCH(int, nTerminal);
        QFETCH(QStringList, qslFdi);
        QFETCH(QStringList, qslClips);
        QFETCH(QStringList, qslTexts);
        for (int k = 0; k < qslFdi.size(); ++k)
            QCOMPARE(m_form->fdiLabel(nTerminal, k)->text(), qslFdi.at(k));
        KvSvgTerminal *pStrip = strip(nTerminal);
        QVERIFY(pStrip);
        QCOMPARE(pStrip->haeder()->clipText(), QString::fromLatin1(kTerminalName[nTerminal]));
        QCOMPARE(pStrip->haeder()->digitIOText(), QStringLiteral("DI"));
        QStringList qslShownClips;
        QStringList qslShownTexts;
        // Collects whatever the strip holds before comparing, so that a missing or surplus clip
        // fails the test just as a wrong text does.
        for (int n = 0; n < pStrip->clipCount(); ++n) {
            qslShownClips << pStrip->clipText(n);
            qslShownTexts << pStrip->digitIOText(n);
        }
        QCOMPARE(qslShownClips, qslClips);
        QCOMPARE(qslShownTexts, qslTexts);
        QCOMPARE(picture(nTerminal)->path(),
                 nTerminal % 2 ? QStringLiteral(":/svg/images/rk27xinputs_wide.svg")
                               : QStringLiteral(":/svg/images/rk27xinputs.svg"));
    }

    // Covers the form's life cycle: showing it sends the load command once, a value update then
    // redraws it, and after hiding an update no longer reaches the widgets.
    void showingTheFormLoadsThePage()
    {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        QCOMPARE(m_logic->commands(), QVector<int>{eLoadInputs});
        m_logic->sendUpdateValue(eInpValFdi4Mode);
        // F-DI 4 is channel 2 of terminal 1. Three entries prove that its mode list replaced the
        // single "#" placeholder.
        QCOMPARE(m_form->combo(1, 2)->count(), 3);
        m_form->hide();
        m_logic->setValueOf(eInpValFdi4Led, 8);
        m_logic->sendUpdateValue(eInpValFdi4Led);
        // The logic now reports state 8, but the LED still has the image of the scripted state 4,
        // drawn before the form was hidden.
        QCOMPARE(m_form->led(1, 2)->path(), ledPath(4));
    }

    void fullRedrawShowsEachInput_data()
    {
        QTest::addColumn<int>("nFdi");
        for (int i = 0; i < 10; ++i)
            QTest::addRow("F-DI %d (%s channel %d)", i, kTerminalName[kTerminalOf[i]], kChannelOf[i]) << i;
    }
    void fullRedrawShowsEachInput()
    {
        QFETCH(int, nFdi);
        const int t = kTerminalOf[nFdi];
        const int k = kChannelOf[nFdi];
        // Calls the redraw directly, without showing the dialog, so the outcome does not depend on
        // the window being exposed.
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("Rk27x 1 (master)"));
        KvGfwComboBox *pCbo = m_form->combo(t, k);
        QCOMPARE(pCbo->count(), 3);
        QCOMPARE(pCbo->itemText(0), modesOf(nFdi).at(0));
        QCOMPARE(pCbo->currentIndex(), nFdi % 3);
        QCOMPARE(m_form->checkBox(t, k)->isChecked(), nFdi % 2 == 0);
        // The dialog is not shown here, so isVisible() would be false for every sign.
        // isVisibleTo() tells whether the sign would appear if the form were shown, which is what
        // the page decides.
        QCOMPARE(m_form->notSign(t, k)->isVisibleTo(m_form), nFdi % 2 == 1);
        QCOMPARE(m_form->led(t, k)->path(), ledPath(nFdi % 9));
        // filling the widgets raised their change signals: none reached the logic
        QVERIFY(m_logic->writes().isEmpty());
    }

    void refusedReadsShowPlaceholders()
    {
        // Draws real values first. The redraw after the refusals then has to replace them, which
        // shows that the placeholders are put back and not merely left over from building the
        // page.
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        // F-DI 3: channel 1 of X522
        m_logic->refuseGet(eInpValFdi3Mode); // mode index
        m_logic->refuseGet(eInpValFdi3NegSign); // negation sign
        m_logic->refuseGet(eInpValFdi3Test); // test flag
        m_logic->refuseGet(eInpValFdi3Led); // LED
        m_logic->setValueOf(eInpValFdi5ModeList, QStringList()); // empty mode list of F-DI 5
        m_logic->refuseGet(eValHeaderText);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QCOMPARE(m_form->combo(1, 1)->count(), 1);
        QCOMPARE(m_form->combo(1, 1)->currentText(), QStringLiteral("#"));
        // The mode index of F-DI 5 can still be read. The empty list alone is enough to bring back
        // the placeholder, since there is no entry the index could point to.
        QCOMPARE(m_form->combo(2, 0)->currentText(), QStringLiteral("#"));
        QVERIFY(!m_form->notSign(1, 1)->isVisibleTo(m_form));
        QVERIFY(!m_form->checkBox(1, 1)->isChecked());
        // The LED has no placeholder of its own: a refused read keeps the last image, here state 3
        // from the first redraw.
        QCOMPARE(m_form->led(1, 1)->path(), ledPath(3));
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("#"));
        // the other inputs of the terminal are still drawn
        QCOMPARE(m_form->combo(1, 2)->count(), 3);
        QVERIFY(m_logic->writes().isEmpty());
    }

    void valueUpdateRedrawsOneWidget_data()
    {
        QTest::addColumn<int>("nNumber");
        QTest::addColumn<QString>("qsWidget");
        QTest::newRow("LED of F-DI 4") << int(eInpValFdi4Led) << "m_pSvgLed2[1].svg";
        QTest::newRow("LED of F-DI 0") << int(eInpValFdi0Led) << "m_pSvgLed0[0].svg";
        QTest::newRow("LED of F-DI 8") << int(eInpValFdi8Led) << "m_pSvgLed1[3].svg";
        QTest::newRow("negation sign of F-DI 1") << int(eInpValFdi1NegSign) << "m_pSvg2Not[0].svg";
        QTest::newRow("negation sign of F-DI 9") << int(eInpValFdi9NegSign) << "m_pSvg3Not[3].svg";
        QTest::newRow("negation sign of F-DI 5") << int(eInpValFdi5NegSign) << "m_pSvg1Not[2].svg";
    }
    void valueUpdateRedrawsOneWidget()
    {
        QFETCH(int, nNumber);
        QFETCH(QString, qsWidget);
        // Makes the controller act on value updates without showing the dialog. No load or full
        // redraw is wanted first, because the widgets must still have their placeholders for the
        // comparison below.
        m_form->GetCtrl()->SetFormIsActive(true);
        // everything shows its opposite so that any redraw shows
        for (int i = 0; i < 10; ++i) {
            m_logic->setValueOf(Fdi::number(i, Fdi::kNegSign), true);
            m_logic->setValueOf(eInpValFdi0Led + i, 7);
        }
        // Clears what was recorded so far, so that the read counted at the end can come only from
        // the update sent next.
        m_logic->clearRecords();
        m_logic->sendUpdateValue(nNumber);
        for (int t = 0; t < 4; ++t) {
            for (int k = 0; k < (t % 2 ? 3 : 2); ++k) {
                KvSvgWidget *pLed = m_form->led(t, k);
                KvSvgWidget *pNot = m_form->notSign(t, k);
                // Takes the row for F-DI 4's LED: "m_pSvgLed2[1].svg" must turn to state 7, while
                // the other nine LEDs stay at grey_0 and no negation sign appears, although the
                // logic would now report a change for each of them.
                QCOMPARE(pLed->path(), pLed->objectName() == qsWidget ? ledPath(7) : ledPath(0));
                QCOMPARE(pNot->isVisibleTo(m_form), pNot->objectName() == qsWidget);
            }
        }
        QCOMPARE(m_form->combo(0, 0)->itemText(0), QStringLiteral("#"));
        // Exactly one read, of the number that was updated. A page that redrew the whole terminal
        // would show the right LED as well, but would ask the logic for more.
        QCOMPARE(m_logic->reads().size(), 1);
        QCOMPARE(m_logic->reads().first().nValType, nNumber);
    }

    void ledShowsTheImageOfItsState_data()
    {
        QTest::addColumn<int>("nState");
        // Goes one step beyond each end of the valid range: -1 and 9 must give the error image, 0
        // to 8 their own.
        for (int i = -1; i <= 9; ++i)
            QTest::addRow("state %d", i) << i;
    }
    void ledShowsTheImageOfItsState()
    {
        QFETCH(int, nState);
        m_form->GetCtrl()->SetFormIsActive(true);
        m_logic->setValueOf(eInpValFdi6Led, nState);
        m_logic->sendUpdateValue(eInpValFdi6Led);
        QCOMPARE(m_form->led(2, 1)->path(), ledPath(nState));
        // a failed read leaves the image
        m_logic->refuseGet(eInpValFdi6Led);
        m_logic->sendUpdateValue(eInpValFdi6Led);
        QCOMPARE(m_form->led(2, 1)->path(), ledPath(nState));
    }

    void kindRedrawsAddressTheirChannel()
    {
        // the second test-flag kind on X522 is the test flag of F-DI 3
        m_logic->setValueOf(eInpValFdi3Test, true);
        // The offset added to the kind selects the channel and the second argument the terminal,
        // so this is channel 1 of terminal 1. F-DI 3 is scripted with its test flag off, hence the
        // value set above.
        m_form->updateForm(Kinds::kTestFlag + 1, 1, 0);
        QVERIFY(m_form->checkBox(1, 1)->isChecked());
        // F-DI 2 and F-DI 8 are scripted with a set test flag. Had the redraw reached their check
        // boxes they would now be ticked, so an unticked box proves it was left alone.
        QVERIFY(!m_form->checkBox(1, 0)->isChecked());
        QVERIFY(!m_form->checkBox(3, 1)->isChecked());
        m_logic->setValueOf(eInpValFdi3Test, false);
        m_form->updateForm(Kinds::kTestFlag + 1, 1, 0);
        QVERIFY(!m_form->checkBox(1, 1)->isChecked());
        // the third mode kind on X532: the mode list of F-DI 9; on X531 there is no third channel
        m_form->updateForm(Kinds::kMode + 2, 3, 0);
        QCOMPARE(m_form->combo(3, 2)->itemText(2), modesOf(9).at(2));
        m_logic->clearRecords();
        // Terminals 0 and 2 have no third channel. Such a kind must be dropped before the logic is
        // asked, otherwise the read would go to an input of another terminal or to none.
        m_form->updateForm(Kinds::kMode + 2, 2, 0);
        m_form->updateForm(Kinds::kLed + 2, 0, 0);
        m_form->updateForm(Kinds::kNegSign + 2, 2, 0);
        QVERIFY(m_logic->reads().isEmpty());
    }

    void signaturesThePageNamesConnect_data()
    {
        QTest::addColumn<QString>("qsWidget");
        QTest::addColumn<QString>("qsSignal");
        QTest::addColumn<QString>("qsSlot");
        // The leading 2 and 1 are what Qt's SIGNAL and SLOT macros put before a signature to tell
        // signals from slots. They are written out because the signatures travel as plain strings
        // in the data table.
        QTest::newRow("combo change") << "m_pCboFDi0_0" << "2currentIndexChanged(int , const QWidget*)"
                                      << "1slotCboIdxChanged(int , const QWidget*)";
        QTest::newRow("combo focus") << "m_pCboFDi1_2" << "2gotFocus(QWidget*)" << "1slotGotFocus(QWidget*)";
        QTest::newRow("combo highlight") << "m_pCboFDi2_3" << "2highlighted(int, const QWidget*)"
                                         << "1slotCboIdxHighlighted(int, const QWidget*)";
        QTest::newRow("check box state") << "m_pChkFDi0_1" << "2stateChanged(int)" << "1slotChkStateChanged(int)";
        QTest::newRow("check box focus") << "m_pChkFDi1_0" << "2gotFocus(QWidget*)" << "1slotGotFocus(QWidget*)";
    }
    void signaturesThePageNamesConnect()
    {
        QFETCH(QString, qsWidget);
        QFETCH(QString, qsSignal);
        QFETCH(QString, qsSlot);
        QWidget *pWidget = m_form->findChild<QWidget *>(qsWidget);
        QVERIFY(pWidget);
        // A connection by string is resolved at run time: a changed parameter type still compiles
        // and merely yields an invalid connection, leaving the widget without effect. This test
        // turns that into a failure.
        const QMetaObject::Connection c =
            connect(pWidget, qsSignal.toLatin1().constData(), m_form, qsSlot.toLatin1().constData());
        // The result is taken before disconnecting, because the handle reads as false afterwards.
        // The check itself comes last since QVERIFY returns on failure and would leave the extra
        // connection in place.
        const bool bConnected = bool(c);
        disconnect(c);
        QVERIFY(bConnected);
    }

    void operatorEditsWriteTheirValue_data()
    {
        QTest::addColumn<QString>("qsWidget");
        QTest::addColumn<int>("nInput");
        QTest::addColumn<int>("nNumber");
        QTest::addColumn<QString>("qsText");
        // The widget name and the number written must agree through the terminal layout: channel 1
        // of terminal 3 is F-DI 8. For a combo box the input is the entry's index, for a check box
        // 1 or 0, and the logic gets it as text.
        QTest::newRow("entry 1 of F-DI 8 (X532 channel 1)") << "m_pCboFDi1_3" << 1 << int(eInpValFdi8Mode) << "1";
        QTest::newRow("entry 2 of F-DI 0") << "m_pCboFDi0_0" << 2 << int(eInpValFdi0Mode) << "2";
        QTest::newRow("entry 0 of F-DI 4 (X522 channel 2)") << "m_pCboFDi2_1" << 0 << int(eInpValFdi4Mode) << "0";
        QTest::newRow("entry 1 of F-DI 6 (X531 channel 1)") << "m_pCboFDi1_2" << 1 << int(eInpValFdi6Mode) << "1";
        QTest::newRow("ticking F-DI 5 (X531 channel 0)") << "m_pChkFDi0_2" << 1 << int(eInpValFdi5Test) << "1";
        QTest::newRow("unticking F-DI 5") << "m_pChkFDi0_2" << 0 << int(eInpValFdi5Test) << "0";
        QTest::newRow("ticking F-DI 9 (X532 channel 2)") << "m_pChkFDi2_3" << 1 << int(eInpValFdi9Test) << "1";
        QTest::newRow("unticking F-DI 1 (X521 channel 1)") << "m_pChkFDi1_0" << 0 << int(eInpValFdi1Test) << "0";
    }
    void operatorEditsWriteTheirValue()
    {
        QFETCH(QString, qsWidget);
        QFETCH(int, nInput);
        QFETCH(int, nNumber);
        QFETCH(QString, qsText);
        operatorEditWrites(m_form->findChild<QWidget *>(qsWidget), QString::number(nInput), {{nNumber, qsText}});
    }

    void refusedWriteKeepsTheOperatorsChoice()
    {
        m_logic->setValueOf(eValSetupMode, true);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        m_logic->refuseAllSets();
        m_form->combo(3, 1)->setCurrentIndex(2);
        QCOMPARE(m_logic->writesTo(eInpValFdi8Mode), QStringList{});
        QCOMPARE(m_form->combo(3, 1)->currentIndex(), 2);
        QString qsValue = QStringLiteral("1");
        // setData() reports a refusal through the string it was given: the value passed in is
        // replaced by "#", so the caller has to look at it after the call.
        m_form->setData(Kinds::kTestFlag + 1, qsValue, 3, 1);
        QCOMPARE(qsValue, QStringLiteral("#"));
    }

    void aKindAndAChannelThatDisagreeAreRefused()
    {
        // the first mode kind names channel 0: an index of 1 would write F-DI 1's mode from channel 0's widget
        QString qsValue = QStringLiteral("1");
        m_form->setData(Kinds::kMode, qsValue, 0, 1);
        QCOMPARE(qsValue, QStringLiteral("#"));
        qsValue = QStringLiteral("1");
        // Here kind and channel agree, both naming the third channel, but X521 has just two, so
        // the terminal's own channel count has to be checked as well.
        m_form->setData(Kinds::kTestFlag + 2, qsValue, 0, 2);
        QCOMPARE(qsValue, QStringLiteral("#"));
        // a terminal of 65536 would become X521 when narrowed to 16 bits
        qsValue = QStringLiteral("1");
        m_form->setData(Kinds::kTestFlag, qsValue, 65536, 0);
        QCOMPARE(qsValue, QStringLiteral("#"));
        qsValue = QStringLiteral("2");
        m_form->setData(Kinds::kMode, qsValue, 65536, 0);
        QCOMPARE(qsValue, QStringLiteral("#"));
        QVERIFY(m_logic->writes().isEmpty());
        m_logic->setValueOf(eInpValFdi0Test, true);
        QString qsRead;
        m_form->getData(Kinds::kTestFlag, qsRead, 65536, 0);
        QCOMPARE(qsRead, QStringLiteral("#"));
        QStringList qslList;
        // Starts at 5 so that the 0 expected below must have been written by getData(), not left
        // over from the initial value.
        int nIndex = 5;
        m_form->getData(Kinds::kMode, qslList, nIndex, 65536, 0);
        QCOMPARE(qslList, QStringList{QStringLiteral("#")});
        QCOMPARE(nIndex, 0);
        // The refusal comes before any access: the bad terminal number is rejected without a read,
        // so no value of F-DI 0 is fetched and then thrown away.
        QVERIFY(m_logic->reads().isEmpty());
    }

    void lockFollowsSetupAndDiagnosisMode_data() { lockRuleCases(); }
    void lockFollowsSetupAndDiagnosisMode()
    {
        QFETCH(bool, bSetup);
        QFETCH(bool, bDiagnosis);
        QFETCH(bool, bRefused);
        QFETCH(bool, bLocked);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        m_form->setProperty("DiagnosisMode", bDiagnosis);
        m_logic->setValueOf(eValSetupMode, bSetup);
        if (bRefused)
            m_logic->refuseGet(eValSetupMode);
        // Puts the focus on F-DI 6 so that the last check can tell the two outcomes apart: a page
        // that stays locked leaves it there, an unlocked one moves it to F-DI 0.
        m_form->combo(2, 1)->setFocus();
        // The lock has a redraw of its own and is also part of the full redraw. Both have to
        // arrive at the same state, so they are run one after the other with the same script.
        for (int nKind : {Kinds::kInputLock, Kinds::kWholePage}) {
            m_form->updateForm(nKind, 0, 0);
            QCOMPARE(m_form->isInputLocked(), bLocked);
            for (int t = 0; t < 4; ++t) {
                for (int k = 0; k < (t % 2 ? 3 : 2); ++k) {
                    // The two widget types are locked differently: the combo box gets its no-input
                    // state and can keep the focus, while the check box is disabled.
                    QCOMPARE(m_form->combo(t, k)->isNoInput(), bLocked);
                    QCOMPARE(m_form->checkBox(t, k)->isEnabled(), !bLocked);
                }
            }
        }
        QCOMPARE(m_dialog->focusWidget(), static_cast<QWidget *>(bLocked ? m_form->combo(2, 1) : m_form->combo(0, 0)));
    }

    void focusOnTheFirstAndLastInputsScrollsToTheEnds()
    {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        QScrollBar *pBar = scrollBar();
        QVERIFY(pBar->maximum() > 0);
        m_form->slotGotFocus(m_form->checkBox(3, 2));
        QCOMPARE(pBar->value(), pBar->maximum());
        // F-DI 3 is neither at the start nor at the end of the page, so focusing it must leave the
        // scroll bar where the last input put it.
        m_form->slotGotFocus(m_form->combo(1, 1));
        QCOMPARE(pBar->value(), pBar->maximum());
        m_form->slotGotFocus(m_form->combo(0, 0));
        QCOMPARE(pBar->value(), pBar->minimum());
    }

    void enteringSetupModeScrolledToTheEndShowsTheFocusedInput()
    {
        // The operator looks at X532 when setup mode begins: the focus goes to F-DI 0, and the
        // next key must change what the operator sees, not an input out of view.
        m_logic->setStoreWrites(true);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        m_logic->sendUpdateValue(eInpValFdi4Mode);
        QVERIFY(m_form->isInputLocked());
        QScrollBar *pBar = scrollBar();
        QVERIFY(pBar->maximum() > 0);
        // Moves F-DI 0 out of view first, so the page has to scroll back by itself when the focus
        // lands there.
        pBar->setValue(pBar->maximum());
        m_logic->setValueOf(eValSetupMode, true);
        m_logic->clearRecords();
        m_logic->sendUpdateValue(eValSetupMode);
        QVERIFY(!m_form->isInputLocked());

        QWidget *pFocus = m_dialog->focusWidget();
        QCOMPARE(pFocus, static_cast<QWidget *>(m_form->combo(0, 0)));
        QWidget *pViewport = scrollArea()->viewport();
        const QRect viewport(QPoint(0, 0), pViewport->size());
        // Translates the combo box into the viewport's coordinates, where a scrolled-out widget
        // gets a position outside the viewport's rectangle. contains() asks for the whole box, so
        // a partly cut one fails too.
        const QRect shown(pFocus->mapTo(pViewport, QPoint(0, 0)), pFocus->size());
        QVERIFY2(viewport.contains(shown), qPrintable(QStringLiteral("focused combo at %1,%2 of a %3 x %4 viewport")
                                                          .arg(shown.x()).arg(shown.y())
                                                          .arg(viewport.width()).arg(viewport.height())));
        m_logic->clearRecords();
        // F-DI 0 is scripted with mode 0, so one Down selects entry 1 and must cause a single
        // write of "1". The records were cleared just before, which keeps the redraw for setup
        // mode out of the count.
        QTest::keyClick(pFocus, Qt::Key_Down);
        QCOMPARE(m_logic->writes(), (QVector<ScriptedLogicBackend::Write>{{eInpValFdi0Mode, QStringLiteral("1")}}));
        QCOMPARE(m_form->combo(0, 0)->currentIndex(), 1);
    }

    void picturesKeepTheirAspect_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("640 x 480") << QSize(640, 480);
        QTest::newRow("1024 x 768, larger font") << QSize(1024, 768);
    }
    void picturesKeepTheirAspect()
    {
        QFETCH(QSize, size);
        // The size is set before show() so that the first layout already uses it and the pictures
        // are measured in their final state.
        m_dialog->formArea()->setFixedSize(size);
        m_dialog->setResolution(size);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        for (int t = 0; t < 4; ++t) {
            KvSvgWidget *pSvg = picture(t);
            const QSizeF drawing = pSvg->viewBox().size();
            QVERIFY(!drawing.isEmpty());
            const double dAspect = double(pSvg->width()) / pSvg->height();
            const double dDrawing = drawing.width() / drawing.height();
            // Compares the ratio of the two aspects, not pixels, because widget sizes are whole
            // numbers. A drawing of 400 x 200 shown at 300 x 151 has 1.987 instead of 2.0, which
            // is 0.7 percent off and passes; the limit is 2 percent.
            QVERIFY2(qAbs(dAspect / dDrawing - 1.0) < 0.02,
                     qPrintable(QStringLiteral("%1: %2 x %3 shows a %4 x %5 drawing")
                                    .arg(QLatin1String(kTerminalName[t])).arg(pSvg->width()).arg(pSvg->height())
                                    .arg(drawing.width()).arg(drawing.height())));
            // Each group box must begin no higher than the previous one ends, so growing the
            // pictures with the resolution cannot make the terminals overlap.
            if (t > 0)
                QVERIFY(groupBox(t)->geometry().top() >= groupBox(t - 1)->geometry().bottom());
        }
    }

    void keysScrollOnlyALockedPage_data()
    {
        QTest::addColumn<bool>("bLocked");
        QTest::addColumn<int>("nKey");
        QTest::addColumn<int>("nModifiers");
        QTest::addColumn<int>("nStart");
        QTest::addColumn<int>("nEnd");
        QTest::addColumn<bool>("bOnCombo");
        const int nAllThree = int(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier);
        QTest::newRow("down") << true << int(Qt::Key_Down) << 0 << 0 << 10 << false;
        // A line step of 10 from 85 would stop at 95, but the page goes on to the end at 100. The
        // next row is the counterpart: from 15 it goes to 0, not 5. No short remainder is left
        // that would need another key press.
        QTest::newRow("down near the end") << true << int(Qt::Key_Down) << 0 << 85 << 100 << false;
        QTest::newRow("up near the top") << true << int(Qt::Key_Up) << 0 << 15 << 0 << false;
        QTest::newRow("up") << true << int(Qt::Key_Up) << 0 << 50 << 40 << false;
        QTest::newRow("page down") << true << int(Qt::Key_PageDown) << 0 << 20 << 40 << false;
        QTest::newRow("page up at the top") << true << int(Qt::Key_PageUp) << 0 << 0 << 0 << false;
        QTest::newRow("down with shift") << true << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 0 << 10 << false;
        // Shift alone does not keep the page from scrolling, but the three modifiers held together
        // do, so the bar stays at 0.
        QTest::newRow("down with all three modifiers") << true << int(Qt::Key_Down) << nAllThree << 0 << 0 << false;
        QTest::newRow("unlocked page") << false << int(Qt::Key_Down) << 0 << 0 << 0 << false;
        // A locked combo box with the focus takes no key; the page still scrolls.
        QTest::newRow("down on a locked combo box") << true << int(Qt::Key_Down) << 0 << 0 << 10 << true;
        QTest::newRow("page down on a locked combo box") << true << int(Qt::Key_PageDown) << 0 << 20 << 40 << true;
        QTest::newRow("down on an unlocked combo box") << false << int(Qt::Key_Down) << 0 << 0 << 0 << true;
    }
    void keysScrollOnlyALockedPage()
    {
        QFETCH(bool, bLocked);
        QFETCH(int, nKey);
        QFETCH(int, nModifiers);
        QFETCH(int, nStart);
        QFETCH(int, nEnd);
        QFETCH(bool, bOnCombo);
        m_form->formObjectsState(bLocked);
        QScrollBar *pBar = scrollBar();
        // Range and page step are set by hand, which makes the expected numbers independent of
        // fonts and layout: a page key moves by the 20 given here, a line key by 10.
        pBar->setRange(0, 100);
        pBar->setPageStep(20);
        pBar->setValue(nStart);
        QKeyEvent event(QEvent::KeyPress, nKey, Qt::KeyboardModifiers(nModifiers));
        KvGfwComboBox *pCbo = m_form->combo(0, 0);
        const int nIndex = pCbo->currentIndex();
        // Sent straight to the widget and handled before the call returns. A key the combo box
        // does not accept is passed on by Qt to its parents, and in that way a locked combo box
        // lets the page scroll.
        QApplication::sendEvent(bOnCombo ? static_cast<QWidget *>(pCbo) : m_form, &event);
        QCOMPARE(pBar->value(), nEnd);
        if (bOnCombo && bLocked)
            QCOMPARE(pCbo->currentIndex(), nIndex);
    }

    void terminalSelectionFocusesTheChosenInput_data()
    {
        QTest::addColumn<QVariant>("qvResult");
        QTest::addColumn<QString>("qsFocus");
        QTest::newRow("entry 0") << QVariant(0) << "m_pCboFDi0_0";
        QTest::newRow("entry 4: F-DI 4 on X522") << QVariant(4) << "m_pCboFDi2_1";
        QTest::newRow("entry 6: F-DI 6 on X531") << QVariant(6) << "m_pCboFDi1_2";
        QTest::newRow("entry 9: F-DI 9 on X532") << QVariant(9) << "m_pCboFDi2_3";
        // Entries 0 to 9 correspond to the F-DI numbers. 10 and -1 lie just outside and must
        // behave like a cancelled screen, which is the row with the invalid QVariant.
        QTest::newRow("entry 10") << QVariant(10) << "";
        QTest::newRow("entry -1") << QVariant(-1) << "";
        QTest::newRow("cancelled") << QVariant() << "";
    }
    void terminalSelectionFocusesTheChosenInput()
    {
        QFETCH(QVariant, qvResult);
        QFETCH(QString, qsFocus);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        m_form->combo(2, 1)->setFocus();
        QScrollBar *pBar = scrollBar();
        // Starts halfway so that a scroll in either direction would show when the selection is
        // cancelled or out of range.
        pBar->setValue(pBar->maximum() / 2);
        const int nScrolled = pBar->value();
        // The answer must be ready before onFunction() is called, because the modal screen is
        // opened and answered within that call.
        ModalAnswerer answerer(m_dialog.data());
        answerer.answer(qvResult, QStringLiteral("KvSuMDDlgDirectScreen"));
        bool bHandled = false;
        m_form->onFunction(QStringLiteral("SelConnector"), QString(), bHandled);
        QVERIFY(bHandled);
        QCOMPARE(answerer.count(QStringLiteral("KvSuMDDlgDirectScreen")), 1);
        const ModalAnswerer::Call call = answerer.calls().first();
        QCOMPARE(call.decoded.value(QStringLiteral("kvgfwprop1")), QStringLiteral("KvSuMDDlgDev.Device=30"));
        QCOMPARE(call.decoded.value(QStringLiteral("kvGfwDynamicScreen")), QStringLiteral("KvSuDbSIRk27xMainScreen"));
        QWidget *pFocus = m_dialog->focusWidget();
        // Nothing valid was chosen: both the focus and the scroll position have to be as the
        // operator left them, and there is no chosen combo box to look for.
        if (qsFocus.isEmpty()) {
            QCOMPARE(pFocus, static_cast<QWidget *>(m_form->combo(2, 1)));
            QCOMPARE(pBar->value(), nScrolled);
            return;
        }
        QVERIFY(pFocus);
        // For entry 6 the chosen combo box is the one that already had the focus, so no focus
        // change takes place and the page must still make sure it can be seen.
        QCOMPARE(pFocus->objectName(), qsFocus);
        // the chosen combo box is in the visible part of the panel
        const QRect viewport(QPoint(0, 0), scrollArea()->viewport()->size());
        const QRect cbo(pFocus->mapTo(scrollArea()->viewport(), QPoint(0, 0)), pFocus->size());
        QVERIFY2(viewport.contains(cbo), qPrintable(QStringLiteral("combo at %1,%2").arg(cbo.x()).arg(cbo.y())));
    }

    void comboTextTooWideForItsBoxIsShownAsTooltip()
    {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        // One short and one long entry, so the same combo box can be tested with a text that fits
        // and one that does not, without changing its size.
        m_logic->setValueOf(eInpValFdi7ModeList,
                            QStringList{QStringLiteral("NC"), QStringLiteral("NC/NO two-channel, with test")});
        m_logic->setValueOf(eInpValFdi7Mode, 1);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        KvGfwComboBox *pCbo = m_form->combo(3, 0);
        QCOMPARE(m_form->toolTipText(pCbo), QStringLiteral("NC/NO two-channel, with test"));
        m_form->slotGotFocus(pCbo);
        QCOMPARE(m_form->lastToolTip().widget.data(), static_cast<QWidget *>(pCbo));
        QVERIFY(m_form->lastToolTip().shown);
        QCOMPARE(m_form->lastToolTip().text, QStringLiteral("NC/NO two-channel, with test"));
        // a text that fits only restarts the tooltip timing
        m_form->slotCboIdxHighlighted(0, pCbo);
        QVERIFY(!m_form->lastToolTip().shown);
        // Choosing the short entry must also clear the stored tooltip, otherwise the long text
        // would be shown for a value no longer selected.
        pCbo->setCurrentIndex(0);
        QCOMPARE(m_form->toolTipText(pCbo), QString());
    }

    void softkeysAndHelp()
    {
        QString qsDocument = QStringLiteral("before");
        QString qsAnchor = QStringLiteral("anchor");
        bool bHandled = false;
        m_form->onHelp(qsDocument, qsAnchor, bHandled);
        QVERIFY(bHandled);
        QCOMPARE(qsDocument, QStringLiteral("hmi_safety/ibn_rk27x_si_config_save_entrees.html"));
        // The page replaces the document but leaves the caller's anchor as it was.
        QCOMPARE(qsAnchor, QStringLiteral("anchor"));
        // shared softkeys reach the base form: "OK" accepts setup
        bHandled = false;
        m_form->onFunction(QStringLiteral("OK"), QString(), bHandled);
        QVERIFY(bHandled);
        QCOMPARE(m_logic->commands(), QVector<int>{eSetupOk});
        // an already handled call is not passed on
        bHandled = true;
        m_form->onFunction(QStringLiteral("CANCEL"), QString(), bHandled);
        // Still the single command from "OK": the flag passed in as true stops "CANCEL" before it
        // reaches the base form.
        QCOMPARE(m_logic->commands(), QVector<int>{eSetupOk});
    }

    void languageChangeTellsTheLogic()
    {
        m_logic->setValueOf(eValLanguage, QString());
        m_form->onLanguageChanged(QStringLiteral("deu"));
        QCOMPARE(m_logic->writesTo(eValLanguage), QStringList{QStringLiteral("deu")});
        // The expected title is read again after the change, so the group box must have been
        // retitled in the current language with its terminal name kept.
        QCOMPARE(groupBox(2)->title(),
                 m_form->readText(QStringLiteral("RK27X_TERMINAL")) + QStringLiteral(" X531"));
    }

    void widgetsSitOnTheirMarkers()
    {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        m_logic->setValueOf(eValSetupMode, true);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        for (int t = 0; t < 4; ++t) {
            KvSvgWidget *pSvg = picture(t);
            for (int k = 0; k < (t % 2 ? 3 : 2); ++k) {
                QPointF led;
                // The drawing marks each LED position with an element whose id counts from 1, so
                // channel 0 looks for "led1". The position is in drawing units and needs
                // mapFromSvg() before it can be compared with widget pixels.
                QVERIFY(pSvg->getSvgPosFromId(QStringLiteral("led%1").arg(k + 1), led, true));
                const QPointF ledPx = pSvg->mapFromSvg(led);
                const QRect ledRect = m_form->led(t, k)->geometry();
                // QRect::center() works in whole pixels: a 20 pixel wide LED at 10 has its centre
                // at 19, not 20. With the rounding of the mapped marker a correct layout can be
                // off by more than one pixel, so 1.5 is allowed.
                QVERIFY(qAbs(ledRect.center().x() - ledPx.x()) <= 1.5);
                QVERIFY(qAbs(ledRect.center().y() - ledPx.y()) <= 1.5);
                // the check box starts 8 units left of the LED marker, below the LED
                const QRect chk = m_form->checkBox(t, k)->geometry();
                // Only the x value is used, so the 0 given for y has no influence. The 8 units are
                // subtracted before mapping and thus scale with the picture.
                QVERIFY(qAbs(chk.left() - pSvg->mapFromSvg(QPointF(led.x() - 8, 0)).x()) <= 1.5);
                QVERIFY(chk.top() > ledRect.top());
                QVERIFY(!m_form->fdiLabel(t, k)->geometry().intersects(ledRect));
                const QRect cbo = m_form->combo(t, k)->geometry();
                QVERIFY(!cbo.intersects(m_form->openerLabel(t, k)->geometry()));
                // The comparison relies on combo box, labels, check box and strip having their
                // geometry in the picture's coordinates, as the marker positions above are.
                QVERIFY(!cbo.intersects(strip(t)->geometry()));
                QVERIFY(pSvg->rect().contains(cbo));
                QVERIFY(pSvg->rect().contains(chk));
            }
        }
        // Saves pictures for viewing by eye when the variable names a folder; in a normal run it
        // is unset and nothing is written. The panel is grabbed in full length, the form as it
        // fits on the screen.
        const QByteArray dir = qgetenv("KV_SHOT_DIR");
        if (!dir.isEmpty()) {
            panel()->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/inputs_panel.png"));
            m_form->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/inputs_form.png"));
        }
    }

};

// Supplies main() with the application object that widgets need. As the test class is declared in
// a .cpp, its moc output has to be included after it, or its slots and meta-object would be
// undefined.
QTEST_MAIN(TstInputsForm)
#include "tst_inputsform.moc"
