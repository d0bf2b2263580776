// The outputs controller against a scripted logic: the value numbers of every terminal and row,
// the drive-group list position, refused indexes, the redraw kinds of value updates, the load
// command and the trace lines.
#include <QtTest>

#include <hostdoubles.h>
#include <ctrltest.h>
#include <scriptedlogicbackend.h>

#include <kvgfwhmidialog.h>

#include "base/kvsudbsirk27xbaseform.h"
#include "pages/outputs/kvsudbsirk27xoutputsctrl.h"
#include "pages/outputs/kvsudbsirk27xoutputskinds.h"

namespace {

namespace Kinds = KvSuDbSIRk27xOutputsKinds;

// Names the controller call a data row exercises. callRead() turns the value into the call, so one
// test body serves all eight getters.
enum ReadOp { DrvGrpList, FktList, TestModeList, TestModeState, LedFdo, LedDi, WaitTime, WaitUnit };
enum WriteOp { WDrvGrp, WFkt, WTestMode, WTestState };

} // namespace

// QFETCH and addColumn carry the enums through QVariant, which needs them declared as metatypes.
// The macro specialises a Qt template, so it has to stand at global scope, after the unnamed
// namespace has closed.
Q_DECLARE_METATYPE(ReadOp)
Q_DECLARE_METATYPE(WriteOp)

class TstOutputsCtrl : public CtrlTest<KvSuDbSIRk27xOutputsCtrl>
{
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around every data row, not just once per test function, so
    // values, refusals and records scripted in one row do not reach the next.
    void init() { initCtrl(); }
    void cleanup() { cleanupCtrl(); }

    // The read column holds the expected numbers in the order they are requested: the list first,
    // then the index that belongs to it. Terminals 0 to 3 appear in the row names as X523, X525,
    // X533 and X535, and rows count from 0.
    void readsUseTheNumbersOfTerminalAndRow_data()
    {
        QTest::addColumn<ReadOp>("op");
        QTest::addColumn<int>("nTerminal");
        QTest::addColumn<int>("nRow");
        QTest::addColumn<QVector<int>>("read");
        // drive-group number 3: the function index is not needed
        QTest::newRow("drive groups of X533 row 2")
            << DrvGrpList << 2 << 2 << QVector<int>{eOutValFdo2Row2DrvGrpList, eOutValFdo2Row2DrvGrp};
        QTest::newRow("drive groups of X523 row 0")
            << DrvGrpList << 0 << 0 << QVector<int>{eOutValFdo0Row0DrvGrpList, eOutValFdo0Row0DrvGrp};
        QTest::newRow("drive groups of X535 row 5")
            << DrvGrpList << 3 << 5 << QVector<int>{eOutValFdo3Row5DrvGrpList, eOutValFdo3Row5DrvGrp};
        QTest::newRow("functions of X533 row 2")
            << FktList << 2 << 2 << QVector<int>{eOutValFdo2Row2FktList, eOutValFdo2Row2Fkt};
        QTest::newRow("functions of X525 row 3")
            << FktList << 1 << 3 << QVector<int>{eOutValFdo1Row3FktList, eOutValFdo1Row3Fkt};
        QTest::newRow("functions of X535 row 5")
            << FktList << 3 << 5 << QVector<int>{eOutValFdo3Row5FktList, eOutValFdo3Row5Fkt};
        QTest::newRow("test modes of F-DO 0")
            << TestModeList << 0 << 0 << QVector<int>{eOutValFdo0TestModeList, eOutValFdo0TestMode};
        QTest::newRow("test modes of F-DO 3")
            << TestModeList << 3 << 0 << QVector<int>{eOutValFdo3TestModeList, eOutValFdo3TestMode};
        QTest::newRow("test state of F-DO 3") << TestModeState << 3 << 0 << QVector<int>{eOutValFdo3TestState};
        QTest::newRow("LED of F-DO 1") << LedFdo << 1 << 0 << QVector<int>{eOutValFdo1Led};
        QTest::newRow("LED of DI 23") << LedDi << 3 << 0 << QVector<int>{eOutValDi23Led};
        QTest::newRow("latency time") << WaitTime << 0 << 0 << QVector<int>{eOutValWaitTimeDi};
        QTest::newRow("latency unit") << WaitUnit << 0 << 0 << QVector<int>{eOutValWaitTimeDiUnit};
    }
    // Gives every number of the page the same value, so a right result alone proves little. The
    // check that counts is the list of numbers the controller asked for, compared including its
    // order.
    void readsUseTheNumbersOfTerminalAndRow()
    {
        QFETCH(ReadOp, op);
        QFETCH(int, nTerminal);
        QFETCH(int, nRow);
        QFETCH(QVector<int>, read);
        for (int n = eOutValWaitTimeDi; n <= eOutValDi23Led; ++n)
            m_logic->setValueOf(n, 3);
        const QStringList entries = {"a", "b", "c", "d", "e"};
        const bool bList = op == DrvGrpList || op == FktList || op == TestModeList;
        // Has to come after the loop, which has just set the list's number to 3 as well. For the
        // three list reads, read.first() is the list and read.last() the index.
        if (bList)
            m_logic->setValueOf(read.first(), entries);
        QStringList list;
        short nIdx = -1;
        bool bState = false;
        QString qsText;
        QCOMPARE(callRead(op, short(nTerminal), short(nRow), list, nIdx, bState, qsText), 1L);
        QCOMPARE(readNumbers(), read);
        switch (op) {
        // The drive-group number 3 comes back as position 4, because position 0 stands for no
        // assignment and drive group 0 takes position 1. The function and test-mode indexes below
        // come back unshifted, as 3.
        case DrvGrpList: QCOMPARE(nIdx, short(4)); QCOMPARE(list, entries); break;
        case FktList:
        case TestModeList: QCOMPARE(nIdx, short(3)); QCOMPARE(list, entries); break;
        // The scripted value is 3, not 1, so this also shows that a value other than 0 counts as
        // on.
        case TestModeState: QVERIFY(bState); break;
        case LedFdo:
        case LedDi: QCOMPARE(nIdx, short(3)); break;
        case WaitTime:
        case WaitUnit: QCOMPARE(qsText, QStringLiteral("3")); break;
        }
    }

    // Position 0 means no assignment, and number 0 alone cannot tell that from drive group 0. The
    // function index decides: 0 with function 0 gives position 0, 0 with function 5 gives position
    // 1. For other numbers the position is number + 1, and the function is not read, which
    // bFktRead records.
    void drvGrpListPositionFromNumberAndFunction_data()
    {
        QTest::addColumn<int>("nDrvGrp");
        QTest::addColumn<int>("nFkt");
        QTest::addColumn<int>("nPosition");
        QTest::addColumn<bool>("bFktRead");
        QTest::newRow("no drive group, no function") << 0 << 0 << 0 << true;
        QTest::newRow("drive group 0 with function 5") << 0 << 5 << 1 << true;
        QTest::newRow("drive group 3") << 3 << 0 << 4 << false;
        QTest::newRow("drive group 3 with function 2") << 3 << 2 << 4 << false;
        // 65537 is 65536 + 1. Cut to 16 bits it is drive group 1, hence position 2. As the number
        // is no longer 0 after the cut, the function index stays unread.
        QTest::newRow("16-bit number 65537") << 65537 << 0 << 2 << false;
    }
    void drvGrpListPositionFromNumberAndFunction()
    {
        QFETCH(int, nDrvGrp);
        QFETCH(int, nFkt);
        QFETCH(int, nPosition);
        QFETCH(bool, bFktRead);
        // X525 is F-DO 1
        m_logic->setValueOf(eOutValFdo1Row1DrvGrpList, QStringList{"-", "0", "1", "2", "3"});
        m_logic->setValueOf(eOutValFdo1Row1DrvGrp, nDrvGrp);
        m_logic->setValueOf(eOutValFdo1Row1Fkt, nFkt);
        QStringList list;
        short nIdx = -1;
        QCOMPARE(m_ctrl->GetOutputsDrvGrpList(list, nIdx, 1, 1), 1L);
        QCOMPARE(nIdx, short(nPosition));
        // Pins down when the extra read happens: a function read for a number other than 0 would
        // fail here even if the position were right.
        QCOMPARE(readNumbers().contains(eOutValFdo1Row1Fkt), bFktRead);
    }

    // Each row refuses a single number while the others stay readable, so a read that takes two or
    // three steps is broken once at each of them.
    void failedReadsLeaveTheIndexAndReplaceTheList_data()
    {
        QTest::addColumn<ReadOp>("op");
        QTest::addColumn<int>("nRefused");
        QTest::newRow("drive-group list refused") << DrvGrpList << int(eOutValFdo0Row0DrvGrpList);
        QTest::newRow("drive-group number refused") << DrvGrpList << int(eOutValFdo0Row0DrvGrp);
        // Reaches the third step of the drive-group read. The body scripts every number as 0, and
        // only a drive-group number of 0 makes the controller ask for the function index.
        QTest::newRow("function index refused after number 0") << DrvGrpList << int(eOutValFdo0Row0Fkt);
        QTest::newRow("function list refused") << FktList << int(eOutValFdo0Row0FktList);
        QTest::newRow("function index refused") << FktList << int(eOutValFdo0Row0Fkt);
        QTest::newRow("test-mode list refused") << TestModeList << int(eOutValFdo0TestModeList);
        QTest::newRow("test-mode state refused") << TestModeState << int(eOutValFdo0TestState);
        QTest::newRow("F-DO LED refused") << LedFdo << int(eOutValFdo0Led);
        QTest::newRow("latency refused") << WaitTime << int(eOutValWaitTimeDi);
    }
    // The output arguments start with values no successful read here would give (7, "old", true),
    // so an argument touched on failure shows up. The list is the exception: it must not keep its
    // old entries, although the test leaves open what replaces them.
    void failedReadsLeaveTheIndexAndReplaceTheList()
    {
        QFETCH(ReadOp, op);
        QFETCH(int, nRefused);
        // Sets 0 everywhere first and then puts the three lists on top. The refusal comes last and
        // applies to the one number under test.
        for (int n = eOutValWaitTimeDi; n <= eOutValDi23Led; ++n)
            m_logic->setValueOf(n, 0);
        m_logic->setValueOf(eOutValFdo0Row0DrvGrpList, QStringList{"x"});
        m_logic->setValueOf(eOutValFdo0Row0FktList, QStringList{"x"});
        m_logic->setValueOf(eOutValFdo0TestModeList, QStringList{"x"});
        m_logic->refuseGet(nRefused);
        QStringList list = {"old"};
        short nIdx = 7;
        bool bState = true;
        QString qsText = QStringLiteral("old");
        QCOMPARE(callRead(op, 0, 0, list, nIdx, bState, qsText), 0L);
        QCOMPARE(nIdx, short(7));
        QVERIFY(bState);
        QCOMPARE(qsText, QStringLiteral("old"));
        if (op == DrvGrpList || op == FktList || op == TestModeList)
            QVERIFY(list != QStringList{"old"});
    }

    // Covers both sides of each range: terminals run from 0 to 3 and rows from 0 to 5, so 4, 6 and
    // -1 are the nearest values outside.
    void indexesOutsideThePageReadAndWriteNothing_data()
    {
        QTest::addColumn<int>("nTerminal");
        QTest::addColumn<int>("nRow");
        QTest::newRow("terminal 4") << 4 << 0;
        QTest::newRow("terminal -1") << -1 << 0;
        QTest::newRow("row 6") << 0 << 6;
        QTest::newRow("row -1") << 1 << -1;
    }
    // All values are scripted as readable, so an index that slipped through would show up as a
    // recorded read or write. A refused list read still empties the list but leaves the index at
    // 7.
    void indexesOutsideThePageReadAndWriteNothing()
    {
        QFETCH(int, nTerminal);
        QFETCH(int, nRow);
        for (int n = eOutValWaitTimeDi; n <= eOutValDi23Led; ++n)
            m_logic->setValueOf(n, 1);
        const short t = short(nTerminal);
        const short k = short(nRow);
        QStringList list = {"old"};
        short nIdx = 7;
        QCOMPARE(m_ctrl->GetOutputsDrvGrpList(list, nIdx, t, k), 0L);
        QCOMPARE(m_ctrl->GetDriveGroupCboList(list, nIdx, t, k), 0L);
        QVERIFY(list.isEmpty());
        QCOMPARE(nIdx, short(7));
        QCOMPARE(m_ctrl->SetOutputsDrvGrpListIdx(1, t, k), 0L);
        QCOMPARE(m_ctrl->SetOutputsFktListIdx(1, t, k), 0L);
        // These six calls take a terminal but no row. In the rows that only have a bad row index
        // the terminal is valid, so the calls would succeed and break the check for no reads and
        // writes.
        if (nTerminal < 0 || nTerminal > 3) {
            bool bState = false;
            QCOMPARE(m_ctrl->GetTestModeList(list, nIdx, t), 0L);
            QCOMPARE(m_ctrl->GetTestModeState(bState, t), 0L);
            QCOMPARE(m_ctrl->GetLedStateFdo(nIdx, t), 0L);
            QCOMPARE(m_ctrl->GetLedStateDi(nIdx, t), 0L);
            QCOMPARE(m_ctrl->SetTestModeListIdx(1, t), 0L);
            QCOMPARE(m_ctrl->SetTestModeState(true, t), 0L);
            QCOMPARE(nIdx, short(7));
        }
        QVERIFY(m_logic->reads().isEmpty());
        QVERIFY(m_logic->writes().isEmpty());
    }

    // After the operation and the terminal come the value, the row, the expected number and the
    // expected text. "function 2 in X535 row 5" is therefore terminal 3, value 2, row 5.
    void writesGoToTheirNumbers_data()
    {
        QTest::addColumn<WriteOp>("op");
        QTest::addColumn<int>("nTerminal");
        addWriteColumns();
        QTest::newRow("drive group 2 in X535 row 2") << WDrvGrp << 3 << 2 << 2 << int(eOutValFdo3Row2DrvGrp) << "2";
        QTest::newRow("drive group 0 in X523 row 0") << WDrvGrp << 0 << 0 << 0 << int(eOutValFdo0Row0DrvGrp) << "0";
        QTest::newRow("function 2 in X535 row 5") << WFkt << 3 << 2 << 5 << int(eOutValFdo3Row5Fkt) << "2";
        QTest::newRow("function 1 in X525 row 3") << WFkt << 1 << 1 << 3 << int(eOutValFdo1Row3Fkt) << "1";
        QTest::newRow("test mode 1 of F-DO 0") << WTestMode << 0 << 1 << 0 << int(eOutValFdo0TestMode) << "1";
        QTest::newRow("test mode 0 of F-DO 3") << WTestMode << 3 << 0 << 0 << int(eOutValFdo3TestMode) << "0";
        QTest::newRow("test state on of F-DO 1") << WTestState << 1 << 1 << 0 << int(eOutValFdo1TestState) << "1";
        QTest::newRow("test state off of F-DO 2") << WTestState << 2 << 0 << 0 << int(eOutValFdo2TestState) << "0";
    }
    // Checks both outcomes of one call: 1 with exactly one write carrying the value as text, then
    // 0 once the logic refuses that number. The writes are compared before the second call, which
    // is tested only for its result.
    void writesGoToTheirNumbers()
    {
        QFETCH(WriteOp, op);
        QFETCH(int, nTerminal);
        const WriteCase w = fetchWriteCase();
        QCOMPARE(callWrite(op, short(w.nValue), short(nTerminal), short(w.nRow)), 1L);
        QCOMPARE(m_logic->writes(), (QVector<ScriptedLogicBackend::Write>{{w.nNumber, w.qsText}}));
        m_logic->refuseSet(w.nNumber);
        QCOMPARE(callWrite(op, short(w.nValue), short(nTerminal), short(w.nRow)), 0L);
    }

    // The setter reports 0 even for a well-formed number and sends nothing to the logic. The form
    // test relies on the same behaviour when the operator edits the latency field.
    void latencyTimeIsNotWritten()
    {
        QCOMPARE(m_ctrl->SetWaitTimeDi(QStringLiteral("12.5")), 0L);
        QVERIFY(m_logic->writes().isEmpty());
    }

    // The redraw column is kind, terminal, row. By the numbers in the row names, the drive groups
    // start at 99 with four numbers per row and six rows per terminal. X535 row 2 is 99 + 4 * (3 *
    // 6 + 2) = 179, and its function would be two further on. A list, the latency, a test state or
    // a foreign number redraws the whole page.
    void updateChoosesTheRedraw_data()
    {
        QTest::addColumn<int>("nValType");
        QTest::addColumn<QVector<int>>("redraw");
        QTest::newRow("123 drive group of X525 row 0")
            << int(eOutValFdo1Row0DrvGrp) << QVector<int>{Kinds::kDrvGrp, 1, 0};
        QTest::newRow("125 function of X525 row 0") << int(eOutValFdo1Row0Fkt) << QVector<int>{Kinds::kFkt, 1, 0};
        QTest::newRow("99 first drive group") << int(eOutValFdo0Row0DrvGrp) << QVector<int>{Kinds::kDrvGrp, 0, 0};
        QTest::newRow("193 last function") << int(eOutValFdo3Row5Fkt) << QVector<int>{Kinds::kFkt, 3, 5};
        QTest::newRow("179 drive group of X535 row 2")
            << int(eOutValFdo3Row2DrvGrp) << QVector<int>{Kinds::kDrvGrp, 3, 2};
        QTest::newRow("124 a drive-group list")
            << int(eOutValFdo1Row0DrvGrpList) << QVector<int>{Kinds::kWholePage, 0, 0};
        QTest::newRow("194 the last function list")
            << int(eOutValFdo3Row5FktList) << QVector<int>{Kinds::kWholePage, 0, 0};
        QTest::newRow("207 F-DO 0 LED") << int(eOutValFdo0Led) << QVector<int>{Kinds::kLedFdo, 0, 0};
        QTest::newRow("210 F-DO 3 LED") << int(eOutValFdo3Led) << QVector<int>{Kinds::kLedFdo, 3, 0};
        // The read-back LEDs have their own terminal count: DI 20 to DI 23 belong to terminals 0
        // to 3, so DI 22 redraws terminal 2.
        QTest::newRow("213 DI 22 LED") << int(eOutValDi22Led) << QVector<int>{Kinds::kLedDi, 2, 0};
        QTest::newRow("97 latency") << int(eOutValWaitTimeDi) << QVector<int>{Kinds::kWholePage, 0, 0};
        QTest::newRow("196 test state") << int(eOutValFdo1TestState) << QVector<int>{Kinds::kWholePage, 0, 0};
        QTest::newRow("215 another page") << int(eDrvValFdiSto) << QVector<int>{Kinds::kWholePage, 0, 0};
    }
    // The recorded redraws are cleared after activation, so only the reaction to the update is
    // compared. The expected value is a list with one entry, so a second redraw would fail too.
    void updateChoosesTheRedraw()
    {
        QFETCH(int, nValType);
        QFETCH(QVector<int>, redraw);
        m_ctrl->SetFormIsActive(true);
        m_form->redraws.clear();
        m_logic->sendUpdateValue(nValType);
        QCOMPARE(m_form->redraws, QVector<QVector<int>>{redraw});
        verifyInactiveIgnores(nValType);
    }

    // Activating the form is what sends the load command, and it is sent once. The test triggers
    // nothing else before it looks at the commands.
    void loadCommandAndParameterListType()
    {
        m_ctrl->SetFormIsActive(true);
        QCOMPARE(m_logic->commands(), QVector<int>{eLoadOutputs});
        QCOMPARE(m_ctrl->GetParamListType(), long(KvSuDbSIRk27xBaseCtrl::eFormOutputs));
        QCOMPARE(m_ctrl->GetForm(), static_cast<KvSuDbSIRk27xBaseForm *>(m_form));
    }

    // Checks that the trace shows real values: the call's arguments on entry, the list size, the
    // number asked for and the result on exit. The scripted drive-group number 2 appears as
    // r_nListIdx=3, since the position is number + 1.
    void traceLinesCarryTheirValues()
    {
        TraceCapture trace(QStringLiteral("KvSuDbSIRk27xFormsUi"), 0x40000000UL | (1UL << 4) | (1UL << 17));
        m_logic->setValueOf(eOutValFdo2Row2DrvGrpList, QStringList{"x", "y"});
        m_logic->setValueOf(eOutValFdo2Row2DrvGrp, 2);
        QStringList list;
        short nIdx = 0;
        m_ctrl->GetOutputsDrvGrpList(list, nIdx, 2, 2);
        const QString all = trace.lines().join('\n');
        QVERIFY2(all.contains(">KvSuDbSIRk27xOutputsCtrl::GetOutputsDrvGrpList nTerminalIdx=2 nDrvGrpIdx=2"),
                 qPrintable(all));
        QVERIFY(all.contains("GetOutputsDrvGrpList m_pLogic->GetValue r_qslDrvGrp.count=2 lRet=0x1"));
        QVERIFY(all.contains(QStringLiteral("GetOutputsDrvGrpList m_pLogic->GetValue(eTerminal=%1) r_nListIdx=3")
                                 .arg(int(eOutValFdo2Row2DrvGrp))));
        QVERIFY(all.contains("<KvSuDbSIRk27xOutputsCtrl::GetOutputsDrvGrpList lRet=0x00000001"));
        QVERIFY(all.contains("kvsudbsirk27xoutputsctrl"));

        // writes trace under the configuration page's bit
        trace.clear();
        // The first call runs with the word that made the reads visible and must leave no line.
        // The same call is repeated after bit 2 replaces bit 4, so only the trace word can explain
        // the difference.
        m_ctrl->SetOutputsFktListIdx(2, 3, 5);
        QVERIFY(trace.lines().isEmpty());
        trace.setWord(0x40000000UL | (1UL << 2) | (1UL << 17));
        m_ctrl->SetOutputsFktListIdx(2, 3, 5);
        QVERIFY2(trace.lines().join('\n').contains(
                     QStringLiteral("<KvSuDbSIRk27xOutputsCtrl::SetOutputsFktListIdx m_pLogic->SetValue(eTerminal=%1, "
                                    "nListIdx=2) lError=0x00000001")
                         .arg(int(eOutValFdo3Row5Fkt))),
                 qPrintable(trace.lines().join('\n')));
    }

private:
    // Passes on all output arguments, but each getter fills only its own. The caller can therefore
    // check that the others kept their start values. The row k matters only to the drive-group and
    // function lists.
    long callRead(ReadOp op, short t, short k, QStringList &list, short &nIdx, bool &bState, QString &qsText)
    {
        switch (op) {
        case DrvGrpList: return m_ctrl->GetOutputsDrvGrpList(list, nIdx, t, k);
        case FktList: return m_ctrl->GetDriveGroupCboList(list, nIdx, t, k);
        case TestModeList: return m_ctrl->GetTestModeList(list, nIdx, t);
        case TestModeState: return m_ctrl->GetTestModeState(bState, t);
        case LedFdo: return m_ctrl->GetLedStateFdo(nIdx, t);
        case LedDi: return m_ctrl->GetLedStateDi(nIdx, t);
        case WaitTime: return m_ctrl->GetWaitTimeDi(qsText);
        case WaitUnit: return m_ctrl->GetUnitWaitTimeDi(qsText);
        }
        // Reached only by a value outside the enum. -1 is neither the 1 of success nor the 0 of a
        // refusal, so each comparison in the tests would fail.
        return -1;
    }
    // The test state is a bool in the controller, so the value column's 0 and 1 are converted
    // here. The test mode and test state belong to the terminal as a whole, and k is ignored for
    // them.
    long callWrite(WriteOp op, short nValue, short t, short k)
    {
        switch (op) {
        case WDrvGrp: return m_ctrl->SetOutputsDrvGrpListIdx(nValue, t, k);
        case WFkt: return m_ctrl->SetOutputsFktListIdx(nValue, t, k);
        case WTestMode: return m_ctrl->SetTestModeListIdx(nValue, t);
        case WTestState: return m_ctrl->SetTestModeState(nValue != 0, t);
        }
        return -1;
    }

};

// Supplies main() for this test program. The class is defined in this source file, so the moc
// output for its Q_OBJECT has to be included after it.
QTEST_MAIN(TstOutputsCtrl)
#include "tst_outputsctrl.moc"
