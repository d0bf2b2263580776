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
#include "pages/drvgrp/kvsudbsirk27xdrvgrpkinds.h"

// The tests prepare values or refusals in m_logic, call m_ctrl and then compare the recorded
// reads, writes and commands, or the redraws noted by m_form. Comparisons cover whole record
// lists, so one access too many fails as surely as a missing one.
class TstDrvgrpCtrl : public CtrlTest<KvSuDbSIRk27xDrvgrpCtrl>
{
    Q_OBJECT

private slots:
    // Runs before every data row. The tests compare the records from the first entry on, so they
    // count on a fixture with nothing recorded yet.
    void init() { initCtrl(); }
    void cleanup() { cleanupCtrl(); }

    // Each function has two numbers, one for its list of entries and one for the selected index.
    // The rows sample the table from its first function, 0, to its last, 10.
    void fdiListReadUsesTheFunctionsNumbers_data()
    {
        QTest::addColumn<int>("nFkt");
        QTest::addColumn<int>("nListValue");
        QTest::addColumn<int>("nIndexValue");
        QTest::newRow("STO") << 0 << int(eDrvValFdiStoList) << int(eDrvValFdiSto);
        QTest::newRow("SS1") << 1 << int(eDrvValFdiSs1List) << int(eDrvValFdiSs1);
        QTest::newRow("SLS") << 4 << int(eDrvValFdiSlsList) << int(eDrvValFdiSls);
        QTest::newRow("SDI negative") << 8 << int(eDrvValFdiSdiNegList) << int(eDrvValFdiSdiNeg);
        QTest::newRow("SLP choice") << 10 << int(eDrvValFdiSlpChoiceList) << int(eDrvValFdiSlpChoice);
    }
    void fdiListReadUsesTheFunctionsNumbers()
    {
        QFETCH(int, nFkt);
        QFETCH(int, nListValue);
        QFETCH(int, nIndexValue);
        const QStringList entries = {"no F-DI", "F-DI 0", "F-DI 1"};
        m_logic->setValueOf(nListValue, entries);
        // 65538 is 65536 + 2. The index is a short, so only the low 16 bits remain.
        m_logic->setValueOf(nIndexValue, 65538); // kept in 16 bits: 2
        // Start values that differ from the expected result, to show that both outputs are
        // overwritten and not appended to.
        QStringList list = {"stale"};
        short nIdx = -5;
        QCOMPARE(m_ctrl->GetDrvgrpFdiList(list, nIdx, short(nFkt)), 1L);
        QCOMPARE(list, entries);
        QCOMPARE(nIdx, short(2));
        // The order counts: the list is read first and the index second, which is what lets a
        // refused list end the call early.
        QCOMPARE(readNumbers(), (QVector<int>{nListValue, nIndexValue}));
    }

    // Two kinds of refusal. For function 10 the logic refuses the list, so one read is recorded;
    // for 11 and -1 the controller rejects the row itself and asks the logic nothing.
    void refusedFdiListKeepsTheIndex_data()
    {
        QTest::addColumn<int>("nFkt");
        QTest::addColumn<QVector<int>>("read");
        QTest::newRow("list of function 10 refused: 235 not read") << 10 << QVector<int>{eDrvValFdiSlpChoiceList};
        QTest::newRow("function 11 would be a signal's number") << 11 << QVector<int>{};
        QTest::newRow("function -1 would be a shared number") << -1 << QVector<int>{};
    }
    void refusedFdiListKeepsTheIndex()
    {
        QFETCH(int, nFkt);
        QFETCH(QVector<int>, read);
        // every number of the page answers, and so do the two function -1 would read
        for (int n = kRk27xFdiChoices.index(-1); n <= eDrvValSigSlpActive; ++n)
            m_logic->setValueOf(n, 1);
        // Set in all rows but met by function 10 only. For 11 and -1 the loop above made the
        // neighbouring numbers answer, so a missing range check would show up as a read.
        m_logic->refuseGet(eDrvValFdiSlpChoiceList);
        QStringList list = {"old"};
        short nIdx = 7;
        // The list is emptied while the caller's index stays at 7. Compare the next test, where
        // the list arrives and the index does not.
        QCOMPARE(m_ctrl->GetDrvgrpFdiList(list, nIdx, short(nFkt)), 0L);
        QCOMPARE(nIdx, short(7));
        QVERIFY(list.isEmpty());
        QCOMPARE(readNumbers(), read);
    }

    // Only the list is scripted for function 2; its index has no value. The call returns 0
    // although the list is filled, and the index becomes 0 instead of keeping the 3. A caller
    // cannot take a result of 0 to mean that the list is empty.
    void refusedIndexReadReturnsZeroWithTheList()
    {
        m_logic->setValueOf(eDrvValFdiSs2List, QStringList{"a", "b"});
        QStringList list;
        short nIdx = 3;
        QCOMPARE(m_ctrl->GetDrvgrpFdiList(list, nIdx, 2), 0L);
        QCOMPARE(list, (QStringList{"a", "b"}));
        QCOMPARE(nIdx, short(0));
    }

    // The rows take the first signal, one from the middle and the last, 7.
    void signalReadUsesTheSignalsNumber_data()
    {
        QTest::addColumn<int>("nSig");
        QTest::addColumn<int>("nValue");
        QTest::newRow("power removed") << 0 << int(eDrvValSigPowerRemoved);
        QTest::newRow("SOS active") << 3 << int(eDrvValSigSosActive);
        QTest::newRow("SLP active") << 7 << int(eDrvValSigSlpActive);
    }
    void signalReadUsesTheSignalsNumber()
    {
        QFETCH(int, nSig);
        QFETCH(int, nValue);
        m_logic->setValueOf(nValue, true);
        bool bSel = false;
        QCOMPARE(m_ctrl->GetSelSignal(bSel, short(nSig)), 1L);
        QVERIFY(bSel);
        // bSel is still true from the read above, so the false below proves that a refused read
        // clears it. The two recorded reads also show that the first answer is not reused.
        m_logic->refuseGet(nValue);
        QCOMPARE(m_ctrl->GetSelSignal(bSel, short(nSig)), 0L);
        QVERIFY(!bSel);
        QCOMPARE(readNumbers(), (QVector<int>{nValue, nValue}));
    }

    // 65536 + 3 is cut to 16 bits and gives 3. A refused read sets the index to 0, so a caller has
    // to look at the return value to tell this from group 0.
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

    // bSignal is added first and must come first in each row, ahead of the columns of
    // addWriteColumns(). The first row reads: no signal, value 2, row 0, its number, text "2".
    void writesGoToTheirNumbers_data()
    {
        QTest::addColumn<bool>("bSignal");
        addWriteColumns();
        QTest::newRow("entry 2 for STO") << false << 2 << 0 << int(eDrvValFdiSto) << "2";
        QTest::newRow("entry 0 for SLP choice") << false << 0 << 10 << int(eDrvValFdiSlpChoice) << "0";
        QTest::newRow("entry -1 for SS2") << false << -1 << 2 << int(eDrvValFdiSs2) << "-1";
        QTest::newRow("SLP active on") << true << 1 << 7 << int(eDrvValSigSlpActive) << "1";
        QTest::newRow("power removed off") << true << 0 << 0 << int(eDrvValSigPowerRemoved) << "0";
        QTest::newRow("SOS active on") << true << 1 << 3 << int(eDrvValSigSosActive) << "1";
    }
    void writesGoToTheirNumbers()
    {
        QFETCH(bool, bSignal);
        const WriteCase w = fetchWriteCase();
        const short nRow = short(w.nRow);
        // The value column serves both setters: a signal takes it as on or off, so 1 is written as
        // "1", while a choice is written as the number itself. Even -1 goes out unchanged as "-1".
        const long lRet = bSignal ? m_ctrl->SetSelSignal(w.nValue != 0, nRow)
                                  : m_ctrl->SetDrvgrpFdiListIdx(short(w.nValue), nRow);
        QCOMPARE(lRet, 1L);
        QCOMPARE(m_logic->writes(), (QVector<ScriptedLogicBackend::Write>{{w.nNumber, w.qsText}}));

        // With the number refused, the same setter reports 0: the logic's answer is passed on to
        // the caller.
        m_logic->refuseSet(w.nNumber);
        QCOMPARE(bSignal ? m_ctrl->SetSelSignal(true, nRow) : m_ctrl->SetDrvgrpFdiListIdx(1, nRow), 0L);
    }

    // Valid rows are 0 to 10 for functions and 0 to 7 for signals. The rows sit directly beside
    // these ranges.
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
        // Both function rows, 11 and -1, lie outside the signal rows too, so the signal read is
        // refused in all four cases, without a question to the logic.
        bool bSel = true;
        QCOMPARE(m_ctrl->GetSelSignal(bSel, short(nRow)), 0L);
        QVERIFY(m_logic->reads().isEmpty());
    }

    void commandsAndTypes()
    {
        m_ctrl->SetFormIsActive(true);
        QCOMPARE(m_ctrl->SetNextDrvGrp(), 1L);
        QCOMPARE(m_ctrl->SetPrevDrvGrp(), 1L);
        // Three commands for two steps: making the form active has already sent the load command.
        QCOMPARE(m_logic->commands(), (QVector<int>{eLoadDrvGrp, eNextDrvGrp, ePrevDrvGrp}));
        // stepping does not redraw by itself; the logic's updates do
        QVERIFY(m_form->redraws.isEmpty());
        // From here on the logic turns commands down, and the step returns 0 instead of 1.
        m_logic->refuseCommands();
        QCOMPARE(m_ctrl->SetNextDrvGrp(), 0L);
        QCOMPARE(m_ctrl->GetParamListType(), long(KvSuDbSIRk27xBaseCtrl::eFormDrvGrp));
        QCOMPARE(m_ctrl->GetForm(), static_cast<KvSuDbSIRk27xBaseForm *>(m_form));
    }

    // The redraw does not depend on the number, not even on whether it belongs to this page. The
    // number only decides whether the softkeys are brought up to date as well.
    void everyUpdateRedrawsThePage_data()
    {
        QTest::addColumn<int>("nValType");
        QTest::addColumn<bool>("bSoftkeysRefreshed");
        QTest::newRow("a drive-group number") << int(eDrvValSigSosActive) << false;
        QTest::newRow("another page's number") << int(eConfValDisTime) << false;
        QTest::newRow("setup mode") << int(eValSetupMode) << true;
        QTest::newRow("265") << int(eValModuleState) << true;
    }
    void everyUpdateRedrawsThePage()
    {
        QFETCH(int, nValType);
        QFETCH(bool, bSoftkeysRefreshed);
        // The OK softkey starts disabled. It being enabled afterwards is the sign that the
        // softkeys were refreshed.
        KvGfwScreen *screen = showDisabledOkSoftkey();
        m_ctrl->SetFormIsActive(true);

        m_logic->sendUpdateValue(nValType);
        // One redraw per update, for the whole page, with 0 for table and row.
        QCOMPARE(m_form->redraws, (QVector<QVector<int>>{{KvSuDbSIRk27xDrvgrpKinds::kWholePage, 0, 0}}));
        QCOMPARE(softkeyState(screen, QStringLiteral("OK")).enabled, bSoftkeysRefreshed);

        verifyInactiveIgnores(nValType);
    }

    // The controller is left active when its dialog and form are destroyed, so these updates do
    // reach it. GetForm() has to be null by then, or the redraw would go through a dangling
    // pointer.
    void updateAfterTheFormIsGoneIsSafe()
    {
        m_ctrl->SetFormIsActive(true);
        m_dialog.reset();
        QVERIFY(!m_ctrl->GetForm());
        m_logic->sendUpdateValue(eValSetupMode);
        m_logic->sendUpdateValue(eDrvValSigSosActive);
    }

    // Follows a message and a question from the logic to the host. The question is answered with 1
    // by the answerer, and that result must arrive back at the logic.
    void messagesReachTheHost()
    {
        ModalAnswerer answerer(m_dialog.data());
        answerer.answer(QVariant(1), QStringLiteral("KvPmYesNoMessageBoxScreen"));
        m_ctrl->SetFormIsActive(true);
        // The text contains %s and %n on purpose: it has to reach the message box character by
        // character and not be taken as a format string.
        m_logic->sendMessage(QStringLiteral("Drive group"), QStringLiteral("%s%n text"));
        m_logic->sendDialog(QStringLiteral("Question"), QStringLiteral("Go on?"), QString(), eDialogYesNo);
        QCOMPARE(answerer.count(QStringLiteral("KvGfwMessageBoxScreen")), 1);
        QCOMPARE(answerer.calls().value(0).decoded.value(QStringLiteral("kvgfwprop2")),
                 QStringLiteral("KvGfwMessageBox.messageText=%s%n text"));
        QCOMPARE(m_logic->dialogResults(), QVector<int>{1});
    }

    void traceLinesCarryTheClassBit()
    {
        // The word combines three bits to 0x40020020. Of these only bit 5 is changed further down,
        // which makes it the one that selects this class.
        TraceCapture trace(QStringLiteral("KvSuDbSIRk27xFormsUi"), 0x40000000UL | (1UL << 5) | (1UL << 17));
        m_logic->setValueOf(eDrvValFdiSlpChoiceList, QStringList{"x", "y"});
        m_logic->setValueOf(eDrvValFdiSlpChoice, 1);
        QStringList list;
        short nIdx = 0;
        m_ctrl->GetDrvgrpFdiList(list, nIdx, 10);
        const QString all = trace.lines().join('\n');
        QVERIFY2(all.contains(">KvSuDbSIRk27xDrvgrpCtrl::GetDrvgrpFdiList nFktIdx=10"), qPrintable(all));
        // The exit line gives the index that was read and the return value as eight hex digits, 1
        // as 0x00000001.
        QVERIFY(all.contains("<KvSuDbSIRk27xDrvgrpCtrl::GetDrvgrpFdiList r_nListIdx=1 lRet=0x00000001"));
        QVERIFY(all.contains("kvsudbsirk27xdrvgrpctrl"));

        // another page's class bit writes nothing
        trace.clear();
        // Bit 2 instead of bit 5, the rest unchanged. The same call now has to leave the trace
        // empty.
        trace.setWord(0x40000000UL | (1UL << 2) | (1UL << 17));
        m_ctrl->GetDrvgrpFdiList(list, nIdx, 10);
        QVERIFY(trace.lines().isEmpty());
    }

};

QTEST_MAIN(TstDrvgrpCtrl)
#include "tst_drvgrpctrl.moc"
