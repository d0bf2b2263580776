// The inputs controller against a scripted logic: the value numbers of each input, the reads'
// conversions and failures, the writes' texts, the refusal of channels a terminal lacks and the
// redraw kinds of value updates.
#include <QtTest>

#include <hostdoubles.h>
#include <ctrltest.h>
#include <scriptedlogicbackend.h>

#include <kvgfwhmidialog.h>

#include "base/kvsudbsirk27xbaseform.h"
#include "pages/inputs/kvsudbsirk27xinputsctrl.h"
#include "pages/inputs/kvsudbsirk27xinputskinds.h"

namespace {

namespace Kinds = KvSuDbSIRk27xInputsKinds;
namespace Fdi = KvSuDbSIRk27xFdiModes;

// The terminal and channel of F-DI 0 to 9: X521 and X531 carry two inputs, X522 and X532 three.
const int kTerminalOf[Fdi::kFdis] = {0, 0, 1, 1, 1, 2, 2, 3, 3, 3};
// Read at the same index as kTerminalOf. F-DI 4 gives terminal 1 and channel 2, the third input of
// X522. Channels count from 0 and start again at each terminal.
const int kChannelOf[Fdi::kFdis] = {0, 1, 0, 1, 2, 0, 1, 0, 1, 2};

} // namespace

// The tests drive the controller from both ends. Getters and setters are called directly with a
// terminal and a channel, and value updates are sent from the scripted logic. They then check
// output arguments, recorded reads, writes and commands, and the redraws the form double noted.
class TstInputsCtrl : public CtrlTest<KvSuDbSIRk27xInputsCtrl>
{
    Q_OBJECT

private slots:
    // QtTest calls init() and cleanup() around each data row as well, not just around each test
    // function, so a row cannot lean on what an earlier row scripted.
    void init() { initCtrl(); }
    void cleanup() { cleanupCtrl(); }

    // The F-DI number travels beside terminal and channel so that the test can work out the
    // expected value numbers without asking the controller's own mapping.
    void eachInputUsesItsValueNumbers_data()
    {
        QTest::addColumn<int>("nTerminal");
        QTest::addColumn<int>("nChannel");
        QTest::addColumn<int>("nFdi");
        const char *const apszTerminal[] = {"X521", "X522", "X531", "X532"};
        for (int i = 0; i < Fdi::kFdis; ++i)
            QTest::addRow("F-DI %d (%s channel %d)", i, apszTerminal[kTerminalOf[i]], kChannelOf[i])
                << kTerminalOf[i] << kChannelOf[i] << i;
    }
    // The calls address an input by terminal and channel, while the script addresses it by F-DI
    // number. Agreement proves the mapping between the two: terminal 3, channel 0 is F-DI 7, so
    // its test flag must go to eInpValFdi0Test + 7.
    void eachInputUsesItsValueNumbers()
    {
        QFETCH(int, nTerminal);
        QFETCH(int, nChannel);
        QFETCH(int, nFdi);
        const short t = short(nTerminal);
        const short k = short(nChannel);
        // every other input's numbers answer something else, so a wrong number shows
        for (int n = eInpValFdi0Mode; n <= eInpValFdi9Led; ++n)
            m_logic->setValueOf(n, QVariant());
        // The last text carries the F-DI number, which ties the list to this input. With three
        // entries the scripted mode 2 is the last valid index.
        const QStringList modes{QStringLiteral("NC contact"), QStringLiteral("NO contact"), QStringLiteral("Mode %1").arg(nFdi)};
        m_logic->setValueOf(Fdi::number(nFdi, Fdi::kMode), 2);
        m_logic->setValueOf(Fdi::number(nFdi, Fdi::kModeList), modes);
        m_logic->setValueOf(Fdi::number(nFdi, Fdi::kNegSign), true);
        // Test flag and LED are reached by adding the F-DI number to the first enumerator. This
        // needs their ten enumerators to be consecutive and in F-DI order. Mode, mode list and
        // negation sign go through Fdi::number() instead.
        m_logic->setValueOf(eInpValFdi0Test + nFdi, true);
        m_logic->setValueOf(eInpValFdi0Led + nFdi, 5);

        QStringList list;
        // The outputs start at values the script does not hold, so an output left untouched cannot
        // pass for a successful read.
        short nIdx = -1;
        QCOMPARE(m_ctrl->GetInputValDigitalInputsModeList(list, nIdx, t, k), 1L);
        QCOMPARE(list, modes);
        QCOMPARE(nIdx, short(2));
        bool bSign = false;
        QCOMPARE(m_ctrl->GetShowNegationSign(bSign, t, k), 1L);
        QVERIFY(bSign);
        bool bTest = false;
        QCOMPARE(m_ctrl->GetInputValFDiEnableForTest(bTest, t, k), 1L);
        QVERIFY(bTest);
        short nLed = -1;
        QCOMPARE(m_ctrl->GetInputValDigitalInputsStatus(nLed, t, k), 1L);
        QCOMPARE(nLed, short(5));

        // The setter passes the index on without checking it against the mode list: the list has
        // entries 0 to 2, yet 3 is expected to reach the logic as the text "3".
        QCOMPARE(m_ctrl->SetInputValDigitalInputsModeIdx(3, t, k), 1L);
        QCOMPARE(m_ctrl->SetInputValFDiEnableForTest(true, t, k), 1L);
        QCOMPARE(m_ctrl->SetInputValFDiEnableForTest(false, t, k), 1L);
        // Comparing the whole record checks number, text and order of the three writes, and that
        // the four getters above wrote nothing.
        const QVector<ScriptedLogicBackend::Write> expected{{Fdi::number(nFdi, Fdi::kMode), QStringLiteral("3")},
                                                            {eInpValFdi0Test + nFdi, QStringLiteral("1")},
                                                            {eInpValFdi0Test + nFdi, QStringLiteral("0")}};
        QCOMPARE(m_logic->writes(), expected);
    }

    void channelsATerminalLacksAreRefused_data()
    {
        QTest::addColumn<int>("nTerminal");
        QTest::addColumn<int>("nChannel");
        // X521 and X531 have two channels: a third would be the next terminal's first input
        QTest::newRow("X521 channel 2") << 0 << 2;
        QTest::newRow("X531 channel 2") << 2 << 2;
        // X522 begins at F-DI 2, so a plain sum would turn channel 3 into F-DI 5, the first input
        // of X531.
        QTest::newRow("X522 channel 3") << 1 << 3;
        // Here a plain sum would give 2 - 1 = 1, a real input of X521, so the lower bound needs
        // its own check.
        QTest::newRow("negative channel") << 1 << -1;
        QTest::newRow("terminal 4") << 4 << 0;
        // Channel 1 exists on all four terminals, which leaves the terminal as the sole reason for
        // the refusal.
        QTest::newRow("negative terminal") << -1 << 1;
    }
    void channelsATerminalLacksAreRefused()
    {
        QFETCH(int, nTerminal);
        QFETCH(int, nChannel);
        const short t = short(nTerminal);
        const short k = short(nChannel);
        // All input values are readable, so a result of 0 can come only from the check of terminal
        // and channel, not from a failed read.
        for (int n = eInpValFdi0Mode; n <= eInpValFdi9Led; ++n)
            m_logic->setValueOf(n, 1);
        // A refused address treats the outputs differently: the list is emptied and the flags are
        // false, while mode index and LED state keep the caller's 7.
        QStringList list{QStringLiteral("kept?")};
        short nIdx = 7;
        bool bSign = false;
        bool bTest = true;
        short nLed = 7;
        QCOMPARE(m_ctrl->GetInputValDigitalInputsModeList(list, nIdx, t, k), 0L);
        QVERIFY(list.isEmpty());
        QCOMPARE(nIdx, short(7));
        QCOMPARE(m_ctrl->GetShowNegationSign(bSign, t, k), 0L);
        QVERIFY(!bSign);
        QCOMPARE(m_ctrl->GetInputValFDiEnableForTest(bTest, t, k), 0L);
        QVERIFY(!bTest);
        QCOMPARE(m_ctrl->GetInputValDigitalInputsStatus(nLed, t, k), 0L);
        QCOMPARE(nLed, short(7));
        QCOMPARE(m_ctrl->SetInputValDigitalInputsModeIdx(1, t, k), 0L);
        QCOMPARE(m_ctrl->SetInputValFDiEnableForTest(true, t, k), 0L);
        // The address is checked before the logic is asked at all; a read whose result is merely
        // dropped would show here.
        QVERIFY(m_logic->reads().isEmpty());
        QVERIFY(m_logic->writes().isEmpty());
    }

    // One call reads two logic values, but its result follows the mode index alone. A caller can
    // therefore get 1 with an empty list, or 0 with a filled one.
    void modeIndexIsReadEvenWhenTheListIsRefused()
    {
        // F-DI 4, channel 2 of X522
        m_logic->setValueOf(eInpValFdi4ModeList, QStringList{QStringLiteral("a")});
        // The refusal hides the stored list without removing it. The output must come back empty
        // although "a" is scripted, and "a" appears once the refusal is lifted below.
        m_logic->refuseGet(eInpValFdi4ModeList);
        m_logic->setValueOf(eInpValFdi4Mode, 1);
        QStringList list{QStringLiteral("old")};
        short nIdx = 0;
        QCOMPARE(m_ctrl->GetInputValDigitalInputsModeList(list, nIdx, 1, 2), 1L);
        QVERIFY(list.isEmpty());
        QCOMPARE(nIdx, short(1));
        // the list alone does not make the read succeed
        m_logic->refuseGet(eInpValFdi4ModeList, false);
        // Now the roles are swapped: the list can be read and the index cannot, so the call fails
        // although it fills the list.
        m_logic->refuseGet(eInpValFdi4Mode);
        QCOMPARE(m_ctrl->GetInputValDigitalInputsModeList(list, nIdx, 1, 2), 0L);
        QCOMPARE(list, QStringList{QStringLiteral("a")});
    }

    // Unlike a refused address, a failed read does overwrite its output. An empty variant converts
    // to false or 0, so the LED state drops from 4 to 0 here. Terminal 3, channel 1 is F-DI 8.
    void failedReadsReturnZeroAndTheEmptyConversion()
    {
        // nothing scripted: every read is refused with an empty variant
        bool bTest = true;
        QCOMPARE(m_ctrl->GetInputValFDiEnableForTest(bTest, 3, 1), 0L);
        QVERIFY(!bTest);
        short nLed = 4;
        QCOMPARE(m_ctrl->GetInputValDigitalInputsStatus(nLed, 3, 1), 0L);
        QCOMPARE(nLed, short(0));
        bool bSign = true;
        QCOMPARE(m_ctrl->GetShowNegationSign(bSign, 3, 1), 0L);
        QVERIFY(!bSign);
        // Terminal 2, channel 0 is a valid address, F-DI 5, so the 0 from the setter is the
        // logic's refusal handed through.
        m_logic->refuseAllSets();
        QCOMPARE(m_ctrl->SetInputValFDiEnableForTest(true, 2, 0), 0L);
    }

    void valueUpdatesAskForTheirRedraw_data()
    {
        QTest::addColumn<int>("nNumber");
        QTest::addColumn<int>("nKind");
        QTest::addColumn<int>("nTerminal");
        // A single-widget kind is the group's first kind plus the channel. The LED of F-DI 4 gives
        // kLed + 2 with terminal 1, so a group needs three consecutive kinds.
        for (int i = 0; i < Fdi::kFdis; ++i) {
            QTest::addRow("negation sign of F-DI %d", i)
                << Fdi::number(i, Fdi::kNegSign) << Kinds::kNegSign + kChannelOf[i] << kTerminalOf[i];
            QTest::addRow("LED of F-DI %d", i) << eInpValFdi0Led + i << Kinds::kLed + kChannelOf[i] << kTerminalOf[i];
        }
        const int kWholePage = Kinds::kWholePage;
        // The columns are declared as int and QtTest checks the type of the streamed data, hence
        // the casts of the enumerators. A whole-page redraw names terminal 0 even for F-DI 4,
        // which sits on terminal 1.
        QTest::newRow("mode index of F-DI 4") << int(eInpValFdi4Mode) << kWholePage << 0;
        QTest::newRow("mode list of F-DI 0") << int(eInpValFdi0ModeList) << kWholePage << 0;
        QTest::newRow("test flag of F-DI 3") << int(eInpValFdi3Test) << kWholePage << 0;
        QTest::newRow("setup mode") << int(eValSetupMode) << kWholePage << 0;
        QTest::newRow("header") << int(eValHeaderText) << kWholePage << 0;
        // Numbers that belong to no input also end in a whole-page redraw.
        QTest::newRow("first output value") << int(eOutValWaitTimeDi) << kWholePage << 0;
        QTest::newRow("265") << int(eValModuleState) << kWholePage << 0;
    }
    void valueUpdatesAskForTheirRedraw()
    {
        QFETCH(int, nNumber);
        QFETCH(int, nKind);
        QFETCH(int, nTerminal);
        // Updates reach the form only while the page is active, so activation has to come before
        // the update is sent.
        m_ctrl->SetFormIsActive(true);
        m_logic->sendUpdateValue(nNumber);
        // Exactly one redraw is expected, recorded as kind, terminal and 0. The extra parentheses
        // keep the commas of the initializer from splitting the macro's arguments.
        QCOMPARE(m_form->redraws, (QVector<QVector<int>>{{nKind, nTerminal, 0}}));
    }

    void activationLoadsTheInputsPage()
    {
        QCOMPARE(m_ctrl->GetParamListType(), long(KvSuDbSIRk27xBaseCtrl::eFormInputs));
        m_ctrl->SetFormIsActive(true);
        QCOMPARE(m_logic->commands(), QVector<int>{eLoadInputs});
        m_ctrl->SetFormIsActive(false);
        // After deactivation even an update that normally redraws a single LED must leave the form
        // alone.
        m_logic->sendUpdateValue(eInpValFdi4Led);
        QVERIFY(m_form->redraws.isEmpty());
    }

    void controllerOutlivesItsForm()
    {
        m_ctrl->SetFormIsActive(true);
        delete m_form;
        // The two updates take both routes, a single-widget redraw and a whole-page redraw, and
        // neither may touch the deleted form.
        m_logic->sendUpdateValue(eInpValFdi4Led);
        m_logic->sendUpdateValue(eValSetupMode);
        QVERIFY(!m_ctrl->GetForm());
    }

    void traceLinesCarryTheirClassBit_data()
    {
        QTest::addColumn<int>("nClassBit");
        QTest::addColumn<int>("nCategoryBit");
        QTest::addColumn<bool>("bLedRead");
        QTest::addColumn<bool>("bWritten");
        // The controller's lines go under the configuration page's bit, the LED and test-flag
        // reads under the inputs page's bit.
        QTest::newRow("value update under the configuration bit") << 2 << 19 << false << true;
        // The category bit stays at 19 and only the class bit changes, so a missing line can be
        // put down to the class.
        QTest::newRow("value update not under the inputs bit") << 3 << 19 << false << false;
        QTest::newRow("LED read under the inputs bit") << 3 << 17 << true << true;
        QTest::newRow("LED read not under the configuration bit") << 2 << 17 << true << false;
    }
    void traceLinesCarryTheirClassBit()
    {
        QFETCH(int, nClassBit);
        QFETCH(int, nCategoryBit);
        QFETCH(bool, bLedRead);
        QFETCH(bool, bWritten);
        m_ctrl->SetFormIsActive(true);
        // The capture starts after activation to keep activation's own lines out. For class bit 2
        // and category bit 19 the mask is 0x40000000 + 0x4 + 0x80000 = 0x40080004.
        TraceCapture capture(QStringLiteral("KvSuDbSIRk27xFormsUi"),
                             0x40000000UL | (1UL << nClassBit) | (1UL << nCategoryBit));
        QString qsOperation;
        if (bLedRead) {
            short nState = 0;
            m_ctrl->GetInputValDigitalInputsStatus(nState, 1, 0);
            qsOperation = QStringLiteral("KvSuDbSIRk27xInputsCtrl::GetInputValDigitalInputsStatus");
        } else {
            m_logic->sendUpdateValue(eInpValFdi4Led);
            qsOperation = QStringLiteral("KvSuDbSIRk27xInputsCtrl::onUpdateValue");
        }
        const QStringList lines = capture.linesWith(qsOperation);
        if (!bWritten) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
            return;
        }
        QVERIFY2(!lines.isEmpty(), qPrintable(capture.lines().join('\n')));
        if (!bLedRead) {
            // The handler traces its entry with the value number it received and its exit with the
            // redraw kind and terminal it derived from that number.
            QCOMPARE(lines.size(), 2);
            // F-DI 4 is channel 2 of X522, terminal 1
            QVERIFY2(lines.at(0).contains(QStringLiteral(">KvSuDbSIRk27xInputsCtrl::onUpdateValue eValType=%1")
                                              .arg(int(eInpValFdi4Led))),
                     qPrintable(lines.at(0)));
            QVERIFY2(lines.at(1).contains(QStringLiteral("<KvSuDbSIRk27xInputsCtrl::onUpdateValue eValTyp=%1,iWindex=1")
                                              .arg(Kinds::kLed + 2)),
                     qPrintable(lines.at(1)));
        }
    }

    // Texts from the logic may hold percent signs. If one were used as a format string, %d, %n and
    // %s would be interpreted, so the trace line must show them unchanged.
    void logicTextsAreTracedAsData()
    {
        m_ctrl->SetFormIsActive(true);
        TraceCapture capture(QStringLiteral("KvSuDbSIRk27xFormsUi"), 0x7fffffff);
        m_logic->sendMessage(QStringLiteral("%s%n"), QStringLiteral("%d%n%s"));
        const QStringList lines = capture.linesWith(QStringLiteral(">KvSuDbSIRk27xInputsCtrl::onMessage"));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains(QStringLiteral("rqsText=%d%n%s lError0")), qPrintable(lines.at(0)));
    }

};

// The test class is defined in a .cpp file, so its moc output has to be included in this same
// file, after the class.
QTEST_MAIN(TstInputsCtrl)
#include "tst_inputsctrl.moc"
