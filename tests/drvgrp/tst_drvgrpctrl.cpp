// The drive-group controller against a scripted logic: the value numbers of each function and
// signal row, the list-read rule, the texts written, the commands and the redraw on every update.
#include <QtTest>

#include <hostdoubles.h>
#include <ctrltest.h>
#include <scriptedlogicbackend.h>

#include <kvgfwhmidialog.h>
#include <kvgfwscreen.h>

#include "base/kvsudbsirk27xbaseform.h"
#include "pages/drvgrp/kvsudbsirk27xdrvgrpctrl.h"

namespace {

QVector<int> readNumbers(const ScriptedLogicBackend &b)
{
    QVector<int> numbers;
    for (const ScriptedLogicBackend::Read &r : b.reads())
        numbers << r.nValType;
    return numbers;
}

} // namespace

class TstDrvgrpCtrl : public CtrlTest<KvSuDbSIRk27xDrvgrpCtrl>
{
    Q_OBJECT

private slots:
    void init() { initCtrl(); }
    void cleanup() { cleanupCtrl(); }

    void fdiListReadUsesTheFunctionsNumbers_data()
    {
        QTest::addColumn<int>("nFkt");
        QTest::addColumn<int>("nListValue");
        QTest::addColumn<int>("nIndexValue");
        QTest::newRow("STO") << 0 << 216 << 215;
        QTest::newRow("SS1") << 1 << 218 << 217;
        QTest::newRow("SLS") << 4 << 224 << 223;
        QTest::newRow("SDI negative") << 8 << 232 << 231;
        QTest::newRow("SLP choice") << 10 << 236 << 235;
    }
    void fdiListReadUsesTheFunctionsNumbers()
    {
        QFETCH(int, nFkt);
        QFETCH(int, nListValue);
        QFETCH(int, nIndexValue);
        const QStringList entries = {"no F-DI", "F-DI 0", "F-DI 1"};
        m_logic->setValueOf(nListValue, entries);
        m_logic->setValueOf(nIndexValue, 65538); // kept in 16 bits: 2
        QStringList list = {"stale"};
        short nIdx = -5;
        QCOMPARE(m_ctrl->GetDrvgrpFdiList(list, nIdx, short(nFkt)), 1L);
        QCOMPARE(list, entries);
        QCOMPARE(nIdx, short(2));
        QCOMPARE(readNumbers(*m_logic), (QVector<int>{nListValue, nIndexValue}));
    }

    void refusedFdiListKeepsTheIndex_data()
    {
        QTest::addColumn<int>("nFkt");
        QTest::addColumn<QVector<int>>("read");
        QTest::newRow("list of function 10 refused: 235 not read") << 10 << QVector<int>{236};
        QTest::newRow("function 11 would be a signal's number") << 11 << QVector<int>{};
        QTest::newRow("function -1 would be a shared number") << -1 << QVector<int>{};
    }
    void refusedFdiListKeepsTheIndex()
    {
        QFETCH(int, nFkt);
        QFETCH(QVector<int>, read);
        for (int n = 213; n <= 244; ++n)
            m_logic->setValueOf(n, 1);
        m_logic->refuseGet(eDrvValFdiSlpChoiceList);
        QStringList list = {"old"};
        short nIdx = 7;
        QCOMPARE(m_ctrl->GetDrvgrpFdiList(list, nIdx, short(nFkt)), 0L);
        QCOMPARE(nIdx, short(7));
        QVERIFY(list.isEmpty());
        QCOMPARE(readNumbers(*m_logic), read);
    }

    void refusedIndexReadReturnsZeroWithTheList()
    {
        m_logic->setValueOf(eDrvValFdiSs2List, QStringList{"a", "b"});
        QStringList list;
        short nIdx = 3;
        QCOMPARE(m_ctrl->GetDrvgrpFdiList(list, nIdx, 2), 0L);
        QCOMPARE(list, (QStringList{"a", "b"}));
        QCOMPARE(nIdx, short(0));
    }

    void signalReadUsesTheSignalsNumber_data()
    {
        QTest::addColumn<int>("nSig");
        QTest::addColumn<int>("nValue");
        QTest::newRow("power removed") << 0 << 237;
        QTest::newRow("SOS active") << 3 << 240;
        QTest::newRow("SLP active") << 7 << 244;
    }
    void signalReadUsesTheSignalsNumber()
    {
        QFETCH(int, nSig);
        QFETCH(int, nValue);
        m_logic->setValueOf(nValue, true);
        bool bSel = false;
        QCOMPARE(m_ctrl->GetSelSignal(bSel, short(nSig)), 1L);
        QVERIFY(bSel);
        m_logic->refuseGet(nValue);
        QCOMPARE(m_ctrl->GetSelSignal(bSel, short(nSig)), 0L);
        QVERIFY(!bSel);
        QCOMPARE(readNumbers(*m_logic), (QVector<int>{nValue, nValue}));
    }

    void currentDriveGroupIsValue6()
    {
        m_logic->setValueOf(eValCurrDrvGrp, 65536 + 3);
        short nGrp = -1;
        QCOMPARE(m_ctrl->GetCurrDrvGrpIdx(nGrp), 1L);
        QCOMPARE(nGrp, short(3));
        m_logic->refuseGet(eValCurrDrvGrp);
        QCOMPARE(m_ctrl->GetCurrDrvGrpIdx(nGrp), 0L);
        QCOMPARE(nGrp, short(0));
    }

    void writesGoToTheirNumbers_data()
    {
        QTest::addColumn<bool>("bSignal");
        QTest::addColumn<int>("nValue");
        QTest::addColumn<int>("nRow");
        QTest::addColumn<int>("nNumber");
        QTest::addColumn<QString>("qsText");
        QTest::newRow("entry 2 for STO") << false << 2 << 0 << 215 << "2";
        QTest::newRow("entry 0 for SLP choice") << false << 0 << 10 << 235 << "0";
        QTest::newRow("entry -1 for SS2") << false << -1 << 2 << 219 << "-1";
        QTest::newRow("SLP active on") << true << 1 << 7 << 244 << "1";
        QTest::newRow("power removed off") << true << 0 << 0 << 237 << "0";
        QTest::newRow("SOS active on") << true << 1 << 3 << 240 << "1";
    }
    void writesGoToTheirNumbers()
    {
        QFETCH(bool, bSignal);
        QFETCH(int, nValue);
        QFETCH(int, nRow);
        QFETCH(int, nNumber);
        QFETCH(QString, qsText);
        const long lRet = bSignal ? m_ctrl->SetSelSignal(nValue != 0, short(nRow))
                                  : m_ctrl->SetDrvgrpFdiListIdx(short(nValue), short(nRow));
        QCOMPARE(lRet, 1L);
        QCOMPARE(m_logic->writes(), (QVector<ScriptedLogicBackend::Write>{{nNumber, qsText}}));

        m_logic->refuseSet(nNumber);
        QCOMPARE(bSignal ? m_ctrl->SetSelSignal(true, short(nRow)) : m_ctrl->SetDrvgrpFdiListIdx(1, short(nRow)), 0L);
    }

    void writesOutsideTheRowsAreRefused_data()
    {
        QTest::addColumn<bool>("bSignal");
        QTest::addColumn<int>("nRow");
        QTest::newRow("function 11") << false << 11;
        QTest::newRow("function -1") << false << -1;
        QTest::newRow("signal 8") << true << 8;
        QTest::newRow("signal -1") << true << -1;
    }
    void writesOutsideTheRowsAreRefused()
    {
        QFETCH(bool, bSignal);
        QFETCH(int, nRow);
        const long lRet = bSignal ? m_ctrl->SetSelSignal(true, short(nRow)) : m_ctrl->SetDrvgrpFdiListIdx(1, short(nRow));
        QCOMPARE(lRet, 0L);
        QVERIFY(m_logic->writes().isEmpty());
        bool bSel = true;
        QCOMPARE(m_ctrl->GetSelSignal(bSel, short(nRow)), 0L);
        QVERIFY(m_logic->reads().isEmpty());
    }

    void commandsAndTypes()
    {
        m_ctrl->SetFormIsActive(true);
        QCOMPARE(m_ctrl->SetNextDrvGrp(), 1L);
        QCOMPARE(m_ctrl->SetPrevDrvGrp(), 1L);
        QCOMPARE(m_logic->commands(), (QVector<int>{24, 3, 4}));
        // stepping does not redraw by itself; the logic's updates do
        QVERIFY(m_form->redraws.isEmpty());
        m_logic->refuseCommands();
        QCOMPARE(m_ctrl->SetNextDrvGrp(), 0L);
        QCOMPARE(m_ctrl->GetParamListType(), 4L);
        QCOMPARE(m_ctrl->GetForm(), static_cast<KvSuDbSIRk27xBaseForm *>(m_form));
    }

    void everyUpdateRedrawsThePage_data()
    {
        QTest::addColumn<int>("nValType");
        QTest::addColumn<bool>("bSoftkeysRefreshed");
        QTest::newRow("a drive-group number") << 240 << false;
        QTest::newRow("another page's number") << 10 << false;
        QTest::newRow("setup mode") << 2 << true;
        QTest::newRow("265") << 265 << true;
    }
    void everyUpdateRedrawsThePage()
    {
        QFETCH(int, nValType);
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

        m_logic->sendUpdateValue(nValType);
        QCOMPARE(m_form->redraws, (QVector<QVector<int>>{{0, 0, 0}}));
        QCOMPARE(softkeyState(screen, QStringLiteral("OK")).enabled, bSoftkeysRefreshed);

        m_ctrl->SetFormIsActive(false);
        m_form->redraws.clear();
        m_logic->sendUpdateValue(nValType);
        QVERIFY(m_form->redraws.isEmpty());
    }

    void updateAfterTheFormIsGoneIsSafe()
    {
        m_ctrl->SetFormIsActive(true);
        m_dialog.reset();
        QVERIFY(!m_ctrl->GetForm());
        m_logic->sendUpdateValue(eValSetupMode);
        m_logic->sendUpdateValue(eDrvValSigSosActive);
    }

    void messagesReachTheHost()
    {
        ModalAnswerer answerer(m_dialog.data());
        answerer.answer(QVariant(1), QStringLiteral("KvPmYesNoMessageBoxScreen"));
        m_ctrl->SetFormIsActive(true);
        m_logic->sendMessage(QStringLiteral("Drive group"), QStringLiteral("%s%n text"));
        m_logic->sendDialog(QStringLiteral("Question"), QStringLiteral("Go on?"), QString(), enDialogType(1));
        QCOMPARE(answerer.count(QStringLiteral("KvGfwMessageBoxScreen")), 1);
        QCOMPARE(answerer.calls().value(0).decoded.value(QStringLiteral("kvgfwprop2")),
                 QStringLiteral("KvGfwMessageBox.messageText=%s%n text"));
        QCOMPARE(m_logic->dialogResults(), QVector<int>{1});
    }

    void traceLinesCarryTheClassBit()
    {
        TraceCapture trace(QStringLiteral("KvSuDbSIRk27xFormsUi"), 0x40000000UL | (1UL << 5) | (1UL << 17));
        m_logic->setValueOf(eDrvValFdiSlpChoiceList, QStringList{"x", "y"});
        m_logic->setValueOf(eDrvValFdiSlpChoice, 1);
        QStringList list;
        short nIdx = 0;
        m_ctrl->GetDrvgrpFdiList(list, nIdx, 10);
        const QString all = trace.lines().join('\n');
        QVERIFY2(all.contains(">KvSuDbSIRk27xDrvgrpCtrl::GetDrvgrpFdiList nFktIdx=10"), qPrintable(all));
        QVERIFY(all.contains("<KvSuDbSIRk27xDrvgrpCtrl::GetDrvgrpFdiList r_nListIdx=1 lRet=0x00000001"));
        QVERIFY(all.contains("kvsudbsirk27xdrvgrpctrl"));

        // another page's class bit writes nothing
        trace.clear();
        trace.setWord(0x40000000UL | (1UL << 2) | (1UL << 17));
        m_ctrl->GetDrvgrpFdiList(list, nIdx, 10);
        QVERIFY(trace.lines().isEmpty());
    }

};

QTEST_MAIN(TstDrvgrpCtrl)
#include "tst_drvgrpctrl.moc"
