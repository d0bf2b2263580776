// The configuration controller against a scripted logic: which value numbers its reads and
// writes use, the list-read rules, the redraw kinds of value updates and the logic's lifetime.
#include <QtTest>

#include <hostdoubles.h>
#include <ctrltest.h>
#include <scriptedlogicbackend.h>

#include <kvgfwhmidialog.h>
#include <kvgfwscreen.h>

#include "base/kvsudbsirk27xbaseform.h"
#include "pages/conf/kvsudbsirk27xconfctrl.h"
#include "pages/conf/kvsudbsirk27xconfkinds.h"

namespace {

namespace Kinds = KvSuDbSIRk27xConfKinds;
namespace Rows = KvSuDbSIRk27xConfRows;

// The data rows name the operation by enumerator, and callList() or the switch in
// writesGoToTheirNumbers() turns it into a call. Both enums are unscoped in one namespace, so the
// W prefix keeps their names apart.
enum ListOp { DriveObj, DriveGroup, SafetyAlarm, RetractLogic };
enum WriteOp { WDriveObj, WDriveGroup, WSafetyAlarm, WRetractLogic, WAutoTestStop, WSampleTime, WDynaBico };

} // namespace

// QTest::addColumn and QFETCH store the enums in QVariant, which requires this registration. It
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ListOp)
Q_DECLARE_METATYPE(WriteOp)

class TstConfCtrl : public CtrlTest<KvSuDbSIRk27xConfCtrl>
{
    Q_OBJECT

private slots:
    void init() { initCtrl(); }
    void cleanup() { cleanupCtrl(); }

    // For the drives, the rows include the first row, 0, and row 5. The alarm and retract lists
    // have no row argument, so their 0 is just a filler.
    void listReadUsesTheRowsNumbers_data()
    {
        QTest::addColumn<ListOp>("op");
        QTest::addColumn<int>("nRow");
        QTest::addColumn<int>("nListValue");
        QTest::addColumn<int>("nIndexValue");
        QTest::newRow("drive object row 0")
            << DriveObj << 0 << int(eConfValDriveObjNoList) << int(eConfValDriveObjNo);
        QTest::newRow("drive object row 3")
            << DriveObj << 3 << int(eConfValDriveObjNo3List) << int(eConfValDriveObjNo3);
        QTest::newRow("drive object row 5")
            << DriveObj << 5 << int(eConfValDriveObjNo5List) << int(eConfValDriveObjNo5);
        QTest::newRow("drive group row 0")
            << DriveGroup << 0 << int(eConfValDriveGroupNoList) << int(eConfValDriveGroupNo);
        QTest::newRow("drive group row 5")
            << DriveGroup << 5 << int(eConfValDriveGroupNo5List) << int(eConfValDriveGroupNo5);
        QTest::newRow("alarm acknowledgement")
            << SafetyAlarm << 0 << int(eConfValSafetyAlarmList) << int(eConfValSafetyAlarm);
        QTest::newRow("retract logic")
            << RetractLogic << 0 << int(eConfValRetractLogicList) << int(eConfValRetractLogic);
    }
    void listReadUsesTheRowsNumbers()
    {
        QFETCH(ListOp, op);
        QFETCH(int, nRow);
        QFETCH(int, nListValue);
        QFETCH(int, nIndexValue);
        const QStringList entries = {"a", "b", "c"};
        m_logic->setValueOf(nListValue, entries);
        m_logic->setValueOf(nIndexValue, 65538); // narrowed to 16 bits: 2
        // The old entry shows that the list is replaced and not appended to, and -5 shows that the
        // index is really written.
        QStringList list = {"stale"};
        short nIdx = -5;
        QCOMPARE(callList(op, list, nIdx, short(nRow)), 1L);
        QCOMPARE(list, entries);
        QCOMPARE(nIdx, short(2));
        // The list is read first and the index second. This order lets a refused list end the call
        // before the index is touched, as the next test checks.
        QCOMPARE(readNumbers(), (QVector<int>{nListValue, nIndexValue}));
    }

    void refusedListReadKeepsTheIndex_data()
    {
        QTest::addColumn<ListOp>("op");
        QTest::addColumn<int>("nRow");
        QTest::newRow("alarm list 15 refused") << SafetyAlarm << 0;
        QTest::newRow("drive group list of row 2 refused") << DriveGroup << 2;
        // Row 5 is the highest row used elsewhere in these tests, so 6 is the first one past it.
        QTest::newRow("a row beyond the table reads nothing") << DriveObj << 6;
    }
    // Makes the list the only thing that can be missing. The call then has to return 0, empty the
    // list, keep the caller's index and read no index number.
    void refusedListReadKeepsTheIndex()
    {
        QFETCH(ListOp, op);
        QFETCH(int, nRow);
        // every index value is there; no list value is
        QVector<int> listNumbers{eConfValSafetyAlarmList, eConfValRetractLogicList};
        for (int n : {eConfValSafetyAlarm, eConfValRetractLogic})
            m_logic->setValueOf(n, 1);
        // An index value is readable for each row, so an index that stays at 7 cannot be explained
        // by a missing value.
        for (int i = 0; i < Rows::kRows; ++i) {
            m_logic->setValueOf(Rows::driveObj(i), 1);
            m_logic->setValueOf(Rows::driveGroup(i), 1);
            listNumbers << Rows::driveObjList(i) << Rows::driveGroupList(i);
        }
        // The drive group list of row 0 is available on purpose: a read of row 2 that fell back on
        // row 0 would succeed and return this entry.
        m_logic->setValueOf(eConfValDriveGroupNoList, QStringList{"row 0 list"});
        QStringList list = {"old"};
        short nIdx = 7;
        QCOMPARE(callList(op, list, nIdx, short(nRow)), 0L);
        QCOMPARE(nIdx, short(7));
        // List and index behave differently on refusal: the list is emptied, the index keeps the
        // caller's value.
        QVERIFY(list.isEmpty());
        // no index is read: only lists, or the values before the page's own
        for (const ScriptedLogicBackend::Read &r : m_logic->reads())
            QVERIFY2(r.nValType < eConfValSafetyAlarm || listNumbers.contains(r.nValType),
                     qPrintable(QString::number(r.nValType)));
    }

    // The columns after the operation are the value, the row, the expected number and the expected
    // text. "Drive group 3 of row 5", for instance, has to arrive as "3" under
    // eConfValDriveGroupNo5.
    void writesGoToTheirNumbers_data()
    {
        QTest::addColumn<WriteOp>("op");
        addWriteColumns();
        QTest::newRow("drive object 0 of row 0") << WDriveObj << 0 << 0 << int(eConfValDriveObjNo) << "0";
        QTest::newRow("drive object 0 of row 5") << WDriveObj << 0 << 5 << int(eConfValDriveObjNo5) << "0";
        QTest::newRow("drive group 2 of row 0") << WDriveGroup << 2 << 0 << int(eConfValDriveGroupNo) << "2";
        QTest::newRow("drive group 3 of row 5") << WDriveGroup << 3 << 5 << int(eConfValDriveGroupNo5) << "3";
        // A negative index is passed on as it is; the controller does not hold it back.
        QTest::newRow("alarm acknowledgement -1") << WSafetyAlarm << -1 << 0 << int(eConfValSafetyAlarm) << "-1";
        QTest::newRow("retract logic 1") << WRetractLogic << 1 << 0 << int(eConfValRetractLogic) << "1";
        QTest::newRow("automatic test stop on") << WAutoTestStop << 1 << 0 << int(eConfValAutoTestStop) << "1";
        QTest::newRow("automatic test stop off") << WAutoTestStop << 0 << 0 << int(eConfValAutoTestStop) << "0";
        // For the two text settings the last column is input and expectation at once, and the
        // value and row columns are not used.
        QTest::newRow("sample time text unchanged") << WSampleTime << 0 << 0 << int(eConfValSampleTime) << "12.5";
        QTest::newRow("dynamisation source text unchanged") << WDynaBico << 0 << 0 << int(eConfValDynaBico) << "722";
    }
    void writesGoToTheirNumbers()
    {
        QFETCH(WriteOp, op);
        const WriteCase w = fetchWriteCase();
        // An operation without a case below would leave the 0 in place and fail the check for 1.
        long lRet = 0;
        switch (op) {
        case WDriveObj: lRet = m_ctrl->SetDriveObjCboIdx(short(w.nValue), short(w.nRow)); break;
        case WDriveGroup: lRet = m_ctrl->SetDriveGroupCboIdx(short(w.nValue), short(w.nRow)); break;
        case WSafetyAlarm: lRet = m_ctrl->SetSafetyAlarmCboIdx(short(w.nValue)); break;
        case WRetractLogic: lRet = m_ctrl->SetConfValRetractLogicCboIdx(short(w.nValue)); break;
        // The flag reaches the logic as "1" or "0", the same form as an index, not as a word.
        case WAutoTestStop: lRet = m_ctrl->SetAutoTestStop(w.nValue != 0); break;
        case WSampleTime: lRet = m_ctrl->SetSafetySampleTime(w.qsText); break;
        case WDynaBico: lRet = m_ctrl->SetDynaBico(w.qsText); break;
        }
        QCOMPARE(lRet, 1L);
        // The full list is compared, so a setter that wrote a second number along the way would
        // fail.
        QCOMPARE(m_logic->writes(), (QVector<ScriptedLogicBackend::Write>{{w.nNumber, w.qsText}}));

        // From here on the logic turns down writes. Two setters stand for the rest: the flag
        // setter in its own rows, the alarm setter in the others.
        m_logic->refuseAllSets();
        m_logic->clearRecords();
        QCOMPARE(op == WAutoTestStop ? m_ctrl->SetAutoTestStop(true) : m_ctrl->SetSafetyAlarmCboIdx(0), 0L);
    }

    void textReadsFillTheirOutEvenWhenRefused()
    {
        m_logic->setValueOf(eConfValDisTime, QStringLiteral("12.5"));
        m_logic->setValueOf(eConfValDynaLedState, 5);
        QString qsText;
        QCOMPARE(m_ctrl->GetDisTime(qsText), 1L);
        QCOMPARE(qsText, QStringLiteral("12.5"));
        QCOMPARE(m_ctrl->GetDynaLedState(qsText), 1L);
        QCOMPARE(qsText, QStringLiteral("5"));
        qsText = QStringLiteral("x");
        // This number has no scripted value, which the scripted logic treats as a refusal. The
        // text is emptied even so, unlike the index of a refused list read.
        QCOMPARE(m_ctrl->GetTestDynaTimeUnit(qsText), 0L);
        QCOMPARE(qsText, QString());
    }

    // Numbers 16 and 17 redraw just their own part of the page, the other two rows the whole page.
    // Of the four, only the setup mode also refreshes the softkeys.
    void updateChoosesTheRedraw_data()
    {
        QTest::addColumn<int>("nValType");
        QTest::addColumn<int>("nKind");
        QTest::addColumn<bool>("bSoftkeysRefreshed");
        QTest::newRow("16 redraws the LED") << int(eConfValDynaLedState) << int(Kinds::kDynaLed) << false;
        QTest::newRow("17 redraws the source") << int(eConfValDynaBico) << int(Kinds::kDynaBico) << false;
        QTest::newRow("10 redraws the page") << int(eConfValDisTime) << int(Kinds::kWholePage) << false;
        QTest::newRow("2 redraws the page and refreshes the softkeys")
            << int(eValSetupMode) << int(Kinds::kWholePage) << true;
    }
    void updateChoosesTheRedraw()
    {
        QFETCH(int, nValType);
        QFETCH(int, nKind);
        QFETCH(bool, bSoftkeysRefreshed);
        // The OK softkey starts disabled, so finding it enabled after the update is the sign of a
        // refresh.
        KvGfwScreen *screen = showDisabledOkSoftkey();
        m_ctrl->SetFormIsActive(true);
        m_form->redraws.clear();

        m_logic->sendUpdateValue(nValType);
        // value(0) gives an empty vector when nothing was redrawn, so the comparison fails cleanly
        // where at(0) would stop the program.
        QCOMPARE(m_form->redraws.value(0), (QVector<int>{nKind, 0, 0}));
        QCOMPARE(softkeyState(screen, QStringLiteral("OK")).enabled, bSoftkeysRefreshed);
        verifyInactiveIgnores(nValType);
    }

    void loadCommandAndParameterListType()
    {
        m_ctrl->SetFormIsActive(true);
        QCOMPARE(m_logic->commands(), QVector<int>{eLoadConf});
        QCOMPARE(m_ctrl->GetParamListType(), long(KvSuDbSIRk27xBaseCtrl::eFormConfiguration));
        QCOMPARE(m_ctrl->GetForm(), static_cast<KvSuDbSIRk27xBaseForm *>(m_form));
    }

    // Follows the shared logic through two controllers: constructing the second ends the running
    // logic, its Init() starts a new one, and its destruction ends that too, although the first
    // controller still exists.
    void constructionStartsAFreshLogicAndDestructionDeletesIt()
    {
        // The counter keeps running across tests, so only the difference is meaningful.
        const int nCreated = ScriptedLogicBackend::createdCount();
        QVERIFY(KvSuDbSIRk27xBaseCtrl::logic());
        QScopedPointer<KvSuDbSIRk27xConfCtrl> second(new KvSuDbSIRk27xConfCtrl);
        QVERIFY(!KvSuDbSIRk27xBaseCtrl::logic());
        second->Init(m_form);
        QVERIFY(KvSuDbSIRk27xBaseCtrl::logic());
        QCOMPARE(ScriptedLogicBackend::createdCount(), nCreated + 1);
        second.reset();
        QVERIFY(!KvSuDbSIRk27xBaseCtrl::logic());
        QVERIFY(!ScriptedLogicBackend::latest());
    }

    void listTraceLinesCarryTheirValues()
    {
        // Bit 2 is the class bit of the configuration page; bit 17 is the category that the last
        // part of this test switches off.
        TraceCapture trace(QStringLiteral("KvSuDbSIRk27xFormsUi"), 0x40000000UL | (1UL << 2) | (1UL << 17));
        m_logic->setValueOf(eConfValDriveGroupNo5List, QStringList{"x", "y"});
        m_logic->setValueOf(eConfValDriveGroupNo5, 1);
        QStringList list;
        short nIdx = 0;
        m_ctrl->GetDriveGroupCboList(list, nIdx, 5);
        const QStringList lines = trace.lines();
        // Searches for a part of a line, so the expectations need not spell out whatever else a
        // trace line holds. It works on the copy taken above, not on the live capture.
        auto has = [&lines](const QString &text) {
            for (const QString &l : lines)
                if (l.contains(text))
                    return true;
            return false;
        };
        QVERIFY2(has(">KvSuDbSIRk27xConfCtrl::GetDriveGroupCboList nCboNr=5"), qPrintable(lines.join('\n')));
        QVERIFY(has("r_qslCboList.count=2 lRet=0x00000001"));
        // The trace names eConfValDriveGroupNo for row 5 as well; the value 1 is the one scripted
        // for row 5.
        QVERIFY(has("GetValue(eConfValDriveGroupNo)=1 lRet=0x00000001"));
        QVERIFY(has("<KvSuDbSIRk27xConfCtrl::GetDriveGroupCboList r_nListIdx=1 lRet=0x00000001"));
        QVERIFY(has("kvsudbsirk27xconfctrl"));

        // without the category bit nothing is written
        trace.clear();
        // The class bit stays on and only bit 17 is exchanged for bit 19, so the missing lines are
        // due to the category.
        trace.setWord(0x40000000UL | (1UL << 2) | (1UL << 19));
        m_ctrl->GetDriveGroupCboList(list, nIdx, 5);
        QVERIFY(trace.lines().isEmpty());
    }

private:
    // The row is passed on only to the two drive lists. The -1 at the end differs from the 0 and 1
    // expected of the controller, so an operation without a case cannot pass for a refusal.
    long callList(ListOp op, QStringList &list, short &nIdx, short nRow)
    {
        switch (op) {
        case DriveObj: return m_ctrl->GetDriveObjCboList(list, nIdx, nRow);
        case DriveGroup: return m_ctrl->GetDriveGroupCboList(list, nIdx, nRow);
        case SafetyAlarm: return m_ctrl->GetSafetyAlarmCboList(list, nIdx);
        case RetractLogic: return m_ctrl->GetConfValRetractLogicCboList(list, nIdx);
        }
        return -1;
    }

};

QTEST_MAIN(TstConfCtrl)
#include "tst_confctrl.moc"
