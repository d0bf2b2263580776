// The checksum controller against a scripted logic: the value number behind each reader, what a
// refused read leaves in the out text, that every value update redraws the whole page without
// touching the softkeys, the load command and the logic's messages and questions.
#include <QtTest>

#include <hostdoubles.h>
#include <ctrltest.h>
#include <scriptedlogicbackend.h>

#include <kvgfwhmidialog.h>
#include <kvgfwscreen.h>

#include "base/kvsudbsirk27xbaseform.h"
#include "base/kvsudbsirk27xformkinds.h"
#include "pages/checksum/kvsudbsirk27xchecksumctrl.h"

namespace {

// The readers share one signature, so a table row can hold a pointer to one of them and the test
// calls it through the controller instance.
typedef long (KvSuDbSIRk27xChecksumCtrl::*Reader)(QString &);

struct ReaderEntry {
    const char *pszName;
    Reader pReader;
    int nNumber;
};

// The table serves twice: each entry becomes a data row, and the whole list tells the test which
// value numbers to fill. A reader that has no entry here is not tested.
const ReaderEntry kReaders[] = {
    {"GetMasterFktTarget", &KvSuDbSIRk27xChecksumCtrl::GetMasterFktTarget, eChkValMasterFktTarget},
    {"GetMasterFktActual", &KvSuDbSIRk27xChecksumCtrl::GetMasterFktActual, eChkValMasterFktActual},
    {"GetMasterHwTarget", &KvSuDbSIRk27xChecksumCtrl::GetMasterHwTarget, eChkValMasterHwTarget},
    {"GetMasterHwActual", &KvSuDbSIRk27xChecksumCtrl::GetMasterHwActual, eChkValMasterHwActual},
    {"GetSlaveFktTarget", &KvSuDbSIRk27xChecksumCtrl::GetSlaveFktTarget, eChkValSlaveFktTarget},
    {"GetSlaveFktActual", &KvSuDbSIRk27xChecksumCtrl::GetSlaveFktActual, eChkValSlaveFktActual},
    {"GetSlaveHwTarget", &KvSuDbSIRk27xChecksumCtrl::GetSlaveHwTarget, eChkValSlaveHwTarget},
    {"GetSlaveHwActual", &KvSuDbSIRk27xChecksumCtrl::GetSlaveHwActual, eChkValSlaveHwActual},
    {"GetFunctionStatusMaster", &KvSuDbSIRk27xChecksumCtrl::GetFunctionStatusMaster, eChkValMasterFktStatus},
    {"GetHardwareStatusMaster", &KvSuDbSIRk27xChecksumCtrl::GetHardwareStatusMaster, eChkValMasterHwStatus},
    {"GetFunctionStatusSlave", &KvSuDbSIRk27xChecksumCtrl::GetFunctionStatusSlave, eChkValSlaveFktStatus},
    {"GetHardwareStatusSlave", &KvSuDbSIRk27xChecksumCtrl::GetHardwareStatusSlave, eChkValSlaveHwStatus},
};

} // namespace

// The members used below but not declared here (m_ctrl, m_logic, m_form, m_dialog) come from
// CtrlTest.
class TstChecksumCtrl : public CtrlTest<KvSuDbSIRk27xChecksumCtrl>
{
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around each data row, not just around each test function,
    // so a refusal scripted in one row is set up anew in the next.
    void init() { initCtrl(); }
    void cleanup() { cleanupCtrl(); }

    // The rows carry an index into kReaders, because a plain int needs no metatype registration
    // while the member pointer type would.
    void readersUseTheirValueNumbers_data()
    {
        QTest::addColumn<int>("nEntry");
        for (int i = 0; i < int(sizeof(kReaders) / sizeof(kReaders[0])); ++i)
            QTest::newRow(kReaders[i].pszName) << i;
    }
    void readersUseTheirValueNumbers()
    {
        QFETCH(int, nEntry);
        const ReaderEntry &entry = kReaders[nEntry];
        // every number of the page has its own value, so a reader on the wrong number is caught
        for (const ReaderEntry &e : kReaders)
            m_logic->setValueOf(e.nNumber, QString::number(e.nNumber * 1000));
        // The seed differs from what the logic returns, so a reader that leaves its out text alone
        // fails the comparison below.
        QString qsValue = QStringLiteral("stale");
        // The inner parentheses are needed because a call binds tighter than ->*. The expected
        // value is written 1L because QCOMPARE wants the same type on both sides and the readers
        // return long.
        QCOMPARE((m_ctrl.data()->*entry.pReader)(qsValue), 1L);
        QCOMPARE(qsValue, QString::number(entry.nNumber * 1000));
        // One call makes exactly one read. This also requires that nothing has been read since
        // init().
        QCOMPARE(m_logic->reads().size(), 1);
        QCOMPARE(m_logic->reads().at(0).nValType, entry.nNumber);
        QCOMPARE(m_logic->reads().at(0).bEx, false);

        // an integer from the logic arrives as its decimal text
        m_logic->setValueOf(entry.nNumber, 4294967295U);
        // 4294967295 is 2^32 - 1 and does not fit a signed 32-bit int, so a conversion by way of
        // int would show up here as "-1".
        QCOMPARE((m_ctrl.data()->*entry.pReader)(qsValue), 1L);
        QCOMPARE(qsValue, QStringLiteral("4294967295"));

        // a refusal still sets the out text from the (empty) value
        m_logic->refuseGet(entry.nNumber);
        qsValue = QStringLiteral("stale");
        QCOMPARE((m_ctrl.data()->*entry.pReader)(qsValue), 0L);
        QCOMPARE(qsValue, QString());
    }

    // This differs from a refusal by an existing logic: there the out text is emptied, here it
    // keeps its old content. In both cases the return value is 0.
    void withoutALogicInstanceReadsAreRefusedAndLeaveTheirOut()
    {
        // The value is readable at first, so the 0 returned further down comes from the ended
        // logic and not from an unscripted number.
        m_logic->setValueOf(eChkValMasterFktTarget, QStringLiteral("3054"));
        {
            // destroying any controller ends the shared instance
            KvSuDbSIRk27xChecksumCtrl other;
        }
        // The shared logic is gone from here on, so the rest of the test works through m_ctrl and
        // stays off m_logic.
        QVERIFY(!KvSuDbSIRk27xBaseCtrl::logic());
        QString qsValue = QStringLiteral("kept");
        QCOMPARE(m_ctrl->GetMasterFktTarget(qsValue), 0L);
        QCOMPARE(qsValue, QStringLiteral("kept"));
        QCOMPARE(m_ctrl->SetLoadFormData(), 0L);
    }

    // The rows mix numbers of this page with numbers from outside it, to show that the controller
    // does not filter updates by number.
    void everyValueUpdateRedrawsThePageAndLeavesTheSoftkeys_data()
    {
        QTest::addColumn<int>("nValType");
        QTest::newRow("a checksum, 247") << int(eChkValMasterFktTarget);
        QTest::newRow("a status, 256") << int(eChkValSlaveHwStatus);
        QTest::newRow("a number of the configuration page, 10") << int(eConfValDisTime);
        QTest::newRow("the setup mode, 2") << int(eValSetupMode);
        QTest::newRow("265") << int(eValModuleState);
    }
    void everyValueUpdateRedrawsThePageAndLeavesTheSoftkeys()
    {
        QFETCH(int, nValType);
        // The softkey starts disabled because a refresh would enable it, as the setup mode row of
        // the configuration controller's test shows. Still disabled after the update therefore
        // means no refresh took place.
        KvGfwScreen *screen = showDisabledOkSoftkey();
        m_ctrl->SetFormIsActive(true);
        // Redraws recorded up to and including the activation are dropped, so the list compared
        // below holds only what the update caused.
        m_form->redraws.clear();

        m_logic->sendUpdateValue(nValType);
        // The whole list is compared, so a second redraw would fail as well. The outer braces hold
        // the calls, the inner ones the kind and its two further arguments.
        QCOMPARE(m_form->redraws, (QVector<QVector<int>>{{KvSuDbSIRk27xFormKinds::kWholePage, 0, 0}}));
        QCOMPARE(softkeyState(screen, QStringLiteral("OK")).enabled, false);

        verifyInactiveIgnores(nValType);
    }

    void activationLoadsThePageAndWritesNothing()
    {
        m_ctrl->SetFormIsActive(true);
        // Activation alone sends the load command, once. The direct call that follows checks the
        // return value: 1 when the logic accepts the command and 0 when it refuses.
        QCOMPARE(m_logic->commands(), QVector<int>{eLoadChecksum});
        QCOMPARE(m_ctrl->SetLoadFormData(), 1L);
        m_logic->refuseCommand(eLoadChecksum);
        QCOMPARE(m_ctrl->SetLoadFormData(), 0L);
        QVERIFY(m_logic->writes().isEmpty());
        // The enumerator and the form pointer are cast to the getters' return types because
        // QCOMPARE does not compare mixed types.
        QCOMPARE(m_ctrl->GetParamListType(), long(KvSuDbSIRk27xBaseCtrl::eFormNone));
        QCOMPARE(m_ctrl->GetForm(), static_cast<KvSuDbSIRk27xBaseForm *>(m_form));
    }

    void messagesAndQuestionsReachTheHost()
    {
        ModalAnswerer answers(m_dialog.data());
        // The answer is registered before the question is sent. It travels back through the
        // controller and appears below as dialog result 1.
        answers.answer(QVariant(1), QStringLiteral("KvPmYesNoMessageBoxScreen"));
        m_ctrl->SetFormIsActive(true);

        m_logic->sendMessage(QStringLiteral("Checksum|Master"), QStringLiteral("Confirmed"));
        QCOMPARE(answers.count(QStringLiteral("KvGfwMessageBoxScreen")), 1);
        // Index 0 is the message box, since the message is sent before the question.
        QCOMPARE(answers.calls().at(0).decoded.value(QStringLiteral("kvgfwprop2")),
                 QStringLiteral("KvGfwMessageBox.messageText=Confirmed"));

        m_logic->sendDialog(QStringLiteral("Confirm"), QStringLiteral("Confirm the checksums?"), QString(),
                            eDialogYesNo);
        QCOMPARE(answers.count(QStringLiteral("KvPmYesNoMessageBoxScreen")), 1);
        QCOMPARE(m_logic->dialogResults(), QVector<int>{1});

        // Progress comes as a pair: the dialog counts an operation as running from the create call
        // until the delete call.
        m_logic->sendProgress(QStringLiteral("Confirm"), 10, QStringLiteral("..."), eCreateProgress);
        QVERIFY(m_dialog->isOperationRunning());
        m_logic->sendProgress(QStringLiteral("Confirm"), 100, QStringLiteral("..."), eDeleteProgress);
        QVERIFY(!m_dialog->isOperationRunning());

        // leaving after a recall is the screen's business: no box
        QSignalSpy exits(m_ctrl.data(), &KvSuDbSIRk27xBaseCtrl::exitRk27x);
        // The spy is set up after the earlier messages, so the single exit belongs to this call.
        // The message box count of 1 is still the one from "Confirmed".
        m_logic->sendMessage(QString(), QString(), false, eRecall, eComStatusLeave);
        QCOMPARE(exits.count(), 1);
        QCOMPARE(answers.count(QStringLiteral("KvGfwMessageBoxScreen")), 1);
    }

    void traceLinesCarryTheClassBit()
    {
        // Bit 8 is the class bit of this page and bit 17 a category bit. The configuration
        // controller's test uses bit 2 in place of bit 8.
        TraceCapture trace(QStringLiteral("KvSuDbSIRk27xFormsUi"), 0x40000000UL | (1UL << 8) | (1UL << 17));
        m_logic->setValueOf(eChkValMasterHwTarget, QStringLiteral("77"));
        QString qsValue;
        m_ctrl->GetMasterHwTarget(qsValue);
        // A leading ">" marks the line written on entry and "<" the one on exit. The exit line
        // also carries the out text and the return value as eight hexadecimal digits.
        QVERIFY2(!trace.linesWith(QStringLiteral(">KvSuDbSIRk27xChecksumCtrl::GetMasterHwTarget")).isEmpty(),
                 qPrintable(trace.lines().join('\n')));
        QVERIFY(!trace.linesWith(QStringLiteral("<KvSuDbSIRk27xChecksumCtrl::GetMasterHwTarget r_qsValue=77 "
                                                "lRet=0x00000001"))
                     .isEmpty());
        QVERIFY(!trace.linesWith(QStringLiteral("kvsudbsirk27xchecksumctrl")).isEmpty());

        // another page's class bit writes nothing of this page
        trace.clear();
        // Only the class bit changes, from 8 to 2, while the other bits stay on. The silence is
        // therefore due to the class bit alone.
        trace.setWord(0x40000000UL | (1UL << 2) | (1UL << 17));
        m_ctrl->GetMasterHwTarget(qsValue);
        QVERIFY(trace.linesWith(QStringLiteral("KvSuDbSIRk27xChecksumCtrl")).isEmpty());
    }

};

// The .moc include below has to stay after the class: a Q_OBJECT class defined in a .cpp gets its
// meta-object code from there, and that code needs the full class definition.
QTEST_MAIN(TstChecksumCtrl)
#include "tst_checksumctrl.moc"
