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

namespace {

enum ListOp { DriveObj, DriveGroup, SafetyAlarm, RetractLogic };
enum WriteOp { WDriveObj, WDriveGroup, WSafetyAlarm, WRetractLogic, WAutoTestStop, WSampleTime, WDynaBico };

} // namespace

Q_DECLARE_METATYPE(ListOp)
Q_DECLARE_METATYPE(WriteOp)

class TstConfCtrl : public CtrlTest<KvSuDbSIRk27xConfCtrl>
{
    Q_OBJECT

private slots:
    void init() { initCtrl(); }
    void cleanup() { cleanupCtrl(); }

    void listReadUsesTheRowsNumbers_data()
    {
        QTest::addColumn<ListOp>("op");
        QTest::addColumn<int>("nRow");
        QTest::addColumn<int>("nListValue");
        QTest::addColumn<int>("nIndexValue");
        QTest::newRow("drive object row 0") << DriveObj << 0 << 21 << 20;
        QTest::newRow("drive object row 3") << DriveObj << 3 << 27 << 26;
        QTest::newRow("drive object row 5") << DriveObj << 5 << 31 << 30;
        QTest::newRow("drive group row 0") << DriveGroup << 0 << 33 << 32;
        QTest::newRow("drive group row 5") << DriveGroup << 5 << 43 << 42;
        QTest::newRow("alarm acknowledgement") << SafetyAlarm << 0 << 15 << 14;
        QTest::newRow("retract logic") << RetractLogic << 0 << 19 << 18;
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
        QStringList list = {"stale"};
        short nIdx = -5;
        QCOMPARE(callList(op, list, nIdx, short(nRow)), 1L);
        QCOMPARE(list, entries);
        QCOMPARE(nIdx, short(2));
        QVector<int> read;
        for (const ScriptedLogicBackend::Read &r : m_logic->reads())
            read << r.nValType;
        QCOMPARE(read, (QVector<int>{nListValue, nIndexValue}));
    }

    void refusedListReadKeepsTheIndex_data()
    {
        QTest::addColumn<ListOp>("op");
        QTest::addColumn<int>("nRow");
        QTest::newRow("alarm list 15 refused") << SafetyAlarm << 0;
        QTest::newRow("drive group list of row 2 refused") << DriveGroup << 2;
        QTest::newRow("a row beyond the table reads nothing") << DriveObj << 6;
    }
    void refusedListReadKeepsTheIndex()
    {
        QFETCH(ListOp, op);
        QFETCH(int, nRow);
        // every index value is there; no list value is
        for (int n : {14, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42})
            m_logic->setValueOf(n, 1);
        m_logic->setValueOf(eConfValDriveGroupNoList, QStringList{"row 0 list"});
        QStringList list = {"old"};
        short nIdx = 7;
        QCOMPARE(callList(op, list, nIdx, short(nRow)), 0L);
        QCOMPARE(nIdx, short(7));
        QVERIFY(list.isEmpty());
        for (const ScriptedLogicBackend::Read &r : m_logic->reads())
            QVERIFY2(r.nValType % 2 == 1 || r.nValType < 14, qPrintable(QString::number(r.nValType)));
    }

    void writesGoToTheirNumbers_data()
    {
        QTest::addColumn<WriteOp>("op");
        QTest::addColumn<int>("nValue");
        QTest::addColumn<int>("nRow");
        QTest::addColumn<int>("nNumber");
        QTest::addColumn<QString>("qsText");
        QTest::newRow("drive object 0 of row 0") << WDriveObj << 0 << 0 << 20 << "0";
        QTest::newRow("drive object 0 of row 5") << WDriveObj << 0 << 5 << 30 << "0";
        QTest::newRow("drive group 2 of row 0") << WDriveGroup << 2 << 0 << 32 << "2";
        QTest::newRow("drive group 3 of row 5") << WDriveGroup << 3 << 5 << 42 << "3";
        QTest::newRow("alarm acknowledgement -1") << WSafetyAlarm << -1 << 0 << 14 << "-1";
        QTest::newRow("retract logic 1") << WRetractLogic << 1 << 0 << 18 << "1";
        QTest::newRow("automatic test stop on") << WAutoTestStop << 1 << 0 << 46 << "1";
        QTest::newRow("automatic test stop off") << WAutoTestStop << 0 << 0 << 46 << "0";
        QTest::newRow("sample time text unchanged") << WSampleTime << 0 << 0 << 8 << "12.5";
        QTest::newRow("dynamisation source text unchanged") << WDynaBico << 0 << 0 << 17 << "722";
    }
    void writesGoToTheirNumbers()
    {
        QFETCH(WriteOp, op);
        QFETCH(int, nValue);
        QFETCH(int, nRow);
        QFETCH(int, nNumber);
        QFETCH(QString, qsText);
        long lRet = 0;
        switch (op) {
        case WDriveObj: lRet = m_ctrl->SetDriveObjCboIdx(short(nValue), short(nRow)); break;
        case WDriveGroup: lRet = m_ctrl->SetDriveGroupCboIdx(short(nValue), short(nRow)); break;
        case WSafetyAlarm: lRet = m_ctrl->SetSafetyAlarmCboIdx(short(nValue)); break;
        case WRetractLogic: lRet = m_ctrl->SetConfValRetractLogicCboIdx(short(nValue)); break;
        case WAutoTestStop: lRet = m_ctrl->SetAutoTestStop(nValue != 0); break;
        case WSampleTime: lRet = m_ctrl->SetSafetySampleTime(qsText); break;
        case WDynaBico: lRet = m_ctrl->SetDynaBico(qsText); break;
        }
        QCOMPARE(lRet, 1L);
        QCOMPARE(m_logic->writes(), (QVector<ScriptedLogicBackend::Write>{{nNumber, qsText}}));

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
        QCOMPARE(m_ctrl->GetTestDynaTimeUnit(qsText), 0L);
        QCOMPARE(qsText, QString());
    }

    void updateChoosesTheRedraw_data()
    {
        QTest::addColumn<int>("nValType");
        QTest::addColumn<int>("nKind");
        QTest::addColumn<bool>("bSoftkeysRefreshed");
        QTest::newRow("16 redraws the LED") << 16 << 16 << false;
        QTest::newRow("17 redraws the source") << 17 << 17 << false;
        QTest::newRow("10 redraws the page") << 10 << 0 << false;
        QTest::newRow("2 redraws the page and refreshes the softkeys") << 2 << 0 << true;
    }
    void updateChoosesTheRedraw()
    {
        QFETCH(int, nValType);
        QFETCH(int, nKind);
        QFETCH(bool, bSoftkeysRefreshed);
        auto *screen = new KvGfwScreen(m_dialog.data(), QStringLiteral("Screen"));
        KvGfwSoftkeyDef ok;
        ok.number = 1;
        ok.function = QStringLiteral("OK");
        ok.enabled = false;
        screen->addMenu(QStringLiteral("Menu"), Qt::Vertical, {ok});
        m_dialog->addScreen(screen);
        m_dialog->activateScreen(QStringLiteral("Screen"));
        screen->showMenu(QStringLiteral("Menu"));
        m_logic->setValueOf(eValSetupMode, true);
        m_logic->setValueOf(eValNumTmModule, 1);
        m_ctrl->SetFormIsActive(true);
        m_form->redraws.clear();

        m_logic->sendUpdateValue(nValType);
        QCOMPARE(m_form->redraws.value(0), (QVector<int>{nKind, 0, 0}));
        QCOMPARE(softkeyState(screen, QStringLiteral("OK")).enabled, bSoftkeysRefreshed);
        m_ctrl->SetFormIsActive(false);
        m_form->redraws.clear();
        m_logic->sendUpdateValue(nValType);
        QVERIFY(m_form->redraws.isEmpty());
    }

    void loadCommandAndParameterListType()
    {
        m_ctrl->SetFormIsActive(true);
        QCOMPARE(m_logic->commands(), QVector<int>{21});
        QCOMPARE(m_ctrl->GetParamListType(), 1L);
        QCOMPARE(m_ctrl->GetForm(), static_cast<KvSuDbSIRk27xBaseForm *>(m_form));
    }

    void constructionStartsAFreshLogicAndDestructionDeletesIt()
    {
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
        TraceCapture trace(QStringLiteral("KvSuDbSIRk27xFormsUi"), 0x40000000UL | (1UL << 2) | (1UL << 17));
        m_logic->setValueOf(eConfValDriveGroupNo5List, QStringList{"x", "y"});
        m_logic->setValueOf(eConfValDriveGroupNo5, 1);
        QStringList list;
        short nIdx = 0;
        m_ctrl->GetDriveGroupCboList(list, nIdx, 5);
        const QStringList lines = trace.lines();
        auto has = [&lines](const QString &text) {
            for (const QString &l : lines)
                if (l.contains(text))
                    return true;
            return false;
        };
        QVERIFY2(has(">KvSuDbSIRk27xConfCtrl::GetDriveGroupCboList nCboNr=5"), qPrintable(lines.join('\n')));
        QVERIFY(has("r_qslCboList.count=2 lRet=0x00000001"));
        QVERIFY(has("GetValue(eConfValDriveGroupNo)=1 lRet=0x00000001"));
        QVERIFY(has("<KvSuDbSIRk27xConfCtrl::GetDriveGroupCboList r_nListIdx=1 lRet=0x00000001"));
        QVERIFY(has("kvsudbsirk27xconfctrl"));

        // without the category bit nothing is written
        trace.clear();
        trace.setWord(0x40000000UL | (1UL << 2) | (1UL << 19));
        m_ctrl->GetDriveGroupCboList(list, nIdx, 5);
        QVERIFY(trace.lines().isEmpty());
    }

private:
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
