// The base controller on a shown page: commands, messages, progress, requests, the reset
// notice, activation and the module trace.
#include "rk27xfixture.h"

#include <base/kvsudbsirk27xformkinds.h>
#include <base/kvsudbsirk27xrequestfullform.h>

#include <kvdcadapter.h>
#include <kvgfwguicomponent.h>
#include <kvgfwhmidialog.h>
#include <kvgfwscreen.h>
#include <kvsudbsirk27xlogic.h>

#include <QtTest>

namespace {

// This name is handed to TraceCapture, and it is also the module field that traceGate expects in
// each written line.
const QString kModule = QStringLiteral("KvSuDbSIRk27xFormsUi");

/// Counts the control-unit reset notices (event type 1468) that reach an object.
class ResetWatcher : public QObject
{
public:
    int count = 0;
    // Returning false lets the event travel on to the watched object, so counting does not change
    // what the dialog does. A filter sees an event when it is delivered, not when it is queued.
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The number lies in Qt's range for user events, which starts at 1000, so there is no
        // named enumerator and the cast is needed for the comparison.
        if (event->type() == static_cast<QEvent::Type>(1468))
            ++count;
        return false;
    }
};

} // namespace

// Drives the base controller from both ends: softkeys and direct calls go in from the page,
// signals go in from the scripted logic, and the recorded commands, modal calls, form properties
// and trace lines are compared with the expected ones. Every test works on its own shown fixture,
// and the order of teardown and setup matters because all controllers share one logic instance.
class TstBaseCtrl : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and around each row of a data
    // table, so no row sees what an earlier one left behind.
    void init();
    void cleanup();

    // A slot ending in _data only fills the table; Qt Test then runs the slot of the same name
    // without the suffix once per row.
    void softkeyReachesItsCommand_data();
    void softkeyReachesItsCommand();
    void softkeyPressTravelsTheWholeRoad();
    void nextAndPrevRedrawOnlyWhenAccepted();
    void messages_data();
    void messages();
    void progress();
    void progressWithoutProgressFormStillStartsBusyState();
    void requests_data();
    void requests();
    void resetNoticeIsPosted();
    void activationConnectsOnceAndLoads();
    void sharedLogicAndRefusalsWithoutIt();
    void signaturesThePartsNameConnect_data();
    void signaturesThePartsNameConnect();
    void traceGate_data();
    void traceGate();
    void traceTextFromLogicIsData();
    void traceEntryAndExitLines_data();
    void traceEntryAndExitLines();

private:
    std::unique_ptr<Rk27xFixture> f;
};

void TstBaseCtrl::init()
{
    f.reset(new Rk27xFixture);
    QVERIFY(f->show());
    // Showing the page already sent its load command. Dropping the records here lets the tests
    // compare the whole command list with just what they caused.
    f->logic()->clearRecords();
}

void TstBaseCtrl::cleanup()
{
    // The old fixture has to be gone before init builds the next one. reset(new ...) constructs
    // first and deletes afterwards, so without this step the old controllers would take down the
    // shared logic that the new fixture had just started to use.
    f.reset();
}

void TstBaseCtrl::softkeyReachesItsCommand_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("handled");
    // True where the host's function handler is still offered the softkey after the command was
    // sent; in this table that is the next, previous and copy rows.
    QTest::addColumn<bool>("hostSeesIt");
    QTest::newRow("next module") << "NextRk27x" << int(eNextTm) << false << true;
    QTest::newRow("previous module") << "PrevRk27x" << int(ePrevTm) << false << true;
    QTest::newRow("change mode") << "ChangeMode" << int(eChangeMode) << true << false;
    QTest::newRow("setup cancel") << "CANCEL" << int(eSetupCancel) << true << false;
    QTest::newRow("setup ok") << "OK" << int(eSetupOk) << true << false;
    QTest::newRow("activate/deactivate") << "ActDeact" << int(eActDeact) << true << false;
    QTest::newRow("copy") << "Copy" << int(eCopyAll) << false << true;
    QTest::newRow("confirm") << "Confirm" << int(eConfirmAll) << true << false;
    QTest::newRow("reset") << "ResetPo" << int(eReset) << true << false;
    QTest::newRow("save") << "Save" << int(eSaveAll) << true << false;
}

void TstBaseCtrl::softkeyReachesItsCommand()
{
    QFETCH(QString, function);
    QFETCH(int, command);
    QFETCH(bool, handled);
    QFETCH(bool, hostSeesIt);

    QStringList hostFunctions;
    // Stands in for the host application: it notes each function name passed on to it and reports
    // it as handled.
    f->screen->setFunctionHandler([&](KvGfwScreen *, const QString &fn, const QString &) {
        hostFunctions.append(fn);
        return true;
    });
    bool rbHandled = false;
    // Calling the form directly leaves out the menu and its enabled state, so each row tests only
    // the mapping from function name to command.
    f->form->onFunction(function, QString(), rbHandled);
    // The whole list is compared, so a command sent twice or an additional one fails as well as a
    // wrong one.
    QCOMPARE(f->logic()->commands(), QVector<int>{command});
    // For rows the host sees, the left side is false whatever rbHandled holds, because the host's
    // handler may have set it. For the other seven rows it is the flag itself, which must be true.
    QCOMPARE(rbHandled && !hostSeesIt, handled);
    QCOMPARE(hostFunctions.contains(function), hostSeesIt);
}

void TstBaseCtrl::softkeyPressTravelsTheWholeRoad()
{
    // Setup mode enables "Save"; the press on the screen reaches the logic as the save command.
    f->logic()->setValueOf(eValSetupMode, true);
    // The signal carries only the kind of value, not the value, so the new setup mode has to be
    // stored in the backend before this call for receivers to read it.
    f->logic()->sendUpdateValue(eValSetupMode);
    f->screen->showMenu(Rk27xMenus::kPageMenu, 1);
    // Forgets whatever the preparation sent, so that the comparison below sees the press alone.
    f->logic()->clearRecords();
    QVERIFY(f->screen->pressFunction(QStringLiteral("Save")));
    QCOMPARE(f->logic()->commands(), QVector<int>{eSaveAll});
}

void TstBaseCtrl::nextAndPrevRedrawOnlyWhenAccepted()
{
    // Showing the page may already have recorded updates; the list must start empty for the exact
    // comparison below.
    f->form->updates.clear();
    QCOMPARE(f->form->ctrl()->SetNextTm(), 1L);
    QCOMPARE(f->form->ctrl()->SetPrevTm(), 1L);
    const int kWholePage = KvSuDbSIRk27xFormKinds::kWholePage;
    // Each accepted step redraws the whole page once: two steps give two entries of the whole-page
    // kind, both with indexes 0 and 0.
    QCOMPARE(f->form->updates, (QVector<QVector<int>>{{kWholePage, 0, 0}, {kWholePage, 0, 0}}));
    f->logic()->refuseCommands();
    // A refused command returns 0 and must leave the page alone, so the update count stays at the
    // 2 reached above.
    QCOMPARE(f->form->ctrl()->SetNextTm(), 0L);
    QCOMPARE(f->form->updates.size(), 2);
}

void TstBaseCtrl::messages_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("exitArg"); // null: no exitRk27x
    QTest::addColumn<QString>("caption"); // null: no message box

    // A default QString is null, while QString("") is empty but not null. The first row needs that
    // difference: it expects exitRk27x with an empty argument, not the absence of the signal.
    const QString none;
    const int kLeave = eComStatusLeave;
    QTest::newRow("recall may leave") << int(eRecall) << kLeave << "T" << false << QString("") << none;
    QTest::newRow("area switch may leave")
        << int(eSwitchToArea) << kLeave << "T" << false << QString(" -CalledByCtrl") << none;
    QTest::newRow("recall not yet") << int(eRecall) << int(eComStatusDone) << "T" << false << none << QString("T");
    // The status alone does not end the page. It has to come with a recall or an area switch; with
    // any other command the message is shown as usual.
    QTest::newRow("other command with status 4") << int(eSaveAll) << kLeave << "T" << false << none << QString("T");
    QTest::newRow("plain message, | becomes nine blanks")
        << int(eComNone) << int(eComStatusNone) << "Left|Right" << false << none << QString("Left         Right");
    // Every bar is replaced, not just the first, and the error flag changes nothing in the
    // arguments of the message box.
    QTest::newRow("error looks the same") << int(eSaveAll) << int(eComStatusFailed) << "A|B|C" << true << none
                                          << QString("A         B         C");
}

void TstBaseCtrl::messages()
{
    QFETCH(int, command);
    QFETCH(int, status);
    QFETCH(QString, title);
    QFETCH(bool, error);
    QFETCH(QString, exitArg);
    QFETCH(QString, caption);

    // Set for all rows, although only the area switch deals with it. None of the three entries may
    // turn up in the signal's argument, which is expected to be just " -CalledByCtrl".
    f->form->setProperty("AreaToSwitch", QStringList{"Area", "Dialog", "-x \"1\""});
    // The spy must exist before the message is sent, since the signal is emitted while sendMessage
    // runs.
    QSignalSpy exits(f->form->ctrl(), &KvSuDbSIRk27xBaseCtrl::exitRk27x);
    // The text holds quotes and something that looks like a further argument. It must arrive whole
    // in kvgfwprop2, and kvgfwprop3 must still carry the cancel softkey setting.
    f->logic()->sendMessage(title, QStringLiteral("The \"text\" -kvgfwprop3 \"x\""), error,
                            static_cast<enComTypeEnum>(command), static_cast<enCommandStatus>(status));

    // Leaving and showing a box exclude each other: each row expects either one exit signal or one
    // modal call.
    QCOMPARE(exits.size(), exitArg.isNull() ? 0 : 1);
    if (!exitArg.isNull())
        QCOMPARE(exits.at(0).at(0).toString(), exitArg);

    const QList<ModalAnswerer::Call> calls = f->modal->calls();
    QCOMPARE(calls.size(), caption.isNull() ? 0 : 1);
    if (caption.isNull())
        return;
    QCOMPARE(calls.at(0).screen, QStringLiteral("KvGfwMessageBoxScreen"));
    const QMap<QString, QString> expected{
        {"kvgfwprop1", "KvGfwMessageBox.captionText=" + caption},
        {"kvgfwprop2", "KvGfwMessageBox.messageText=The \"text\" -kvgfwprop3 \"x\""},
        {"kvgfwprop3", "KvGfwMessageBox.cancelSoftkey=false"},
        {"kvGfwDynamicScreen", "KvSuDbSIRk27xMainScreen"}};
    // Comparing the complete map also catches an argument that was added, not only one that is
    // missing or wrong.
    QCOMPARE(calls.at(0).decoded, expected);
}

void TstBaseCtrl::progress()
{
    auto *progressForm = new KvGfwDialogForm(f->dialog->formArea(), QStringLiteral("KvGfwProgressForm"),
                                             Qt::WindowFlags());
    // The controller reports progress by setting properties on the form of this name, so it has to
    // be part of the dialog before the first progress signal.
    f->dialog->addForm(progressForm);
    auto prop = [progressForm](const char *name) { return progressForm->property(name); };

    // A negative percentage means a life sign: the mode is switched on and the value starts at 0
    // instead of -1. The bar in the title becomes four blanks here, not the nine used for message
    // boxes.
    f->logic()->sendProgress(QStringLiteral("Save|Module"), -1, QStringLiteral("busy"), eCreateProgressNoCancel);
    QCOMPARE(prop("captionText").toString(), QStringLiteral("Save    Module"));
    QCOMPARE(prop("labelText").toString(), QStringLiteral("busy"));
    QCOMPARE(prop("value").toInt(), 0);
    QCOMPARE(prop("cancelSoftkey").toBool(), false);
    QCOMPARE(prop("lifeSignMode").toBool(), true);
    QCOMPARE(f->dialog->progressViewLatency(), 0);
    QVERIFY(f->dialog->isOperationRunning());

    // A life sign keeps the value.
    f->logic()->sendProgress(QStringLiteral("T"), -5, QStringLiteral("still busy"), eUpdateProgress);
    QCOMPARE(prop("lifeSignMode").toBool(), true);
    QCOMPARE(prop("value").toInt(), 0);
    QCOMPARE(prop("labelText").toString(), QStringLiteral("still busy"));

    // A percentage of 0 or more during an update ends the life sign mode, so 40 is now shown as
    // the value. The caption is renewed as well.
    f->logic()->sendProgress(QStringLiteral("T"), 40, QStringLiteral("writing"), eUpdateProgress);
    QCOMPARE(prop("lifeSignMode").toBool(), false);
    QCOMPARE(prop("value").toInt(), 40);
    QCOMPARE(prop("captionText").toString(), QStringLiteral("T"));

    // A status that is none of the known ones changes nothing: the value stays at 40 instead of
    // going to 100, and the operation goes on running.
    f->logic()->sendProgress(QStringLiteral("T"), 100, QString(), static_cast<enProgressStatus>(7));
    QCOMPARE(prop("value").toInt(), 40);
    QVERIFY(f->dialog->isOperationRunning());

    // The busy state ends through the delete status, not through reaching 100 percent, as the step
    // before shows.
    f->logic()->sendProgress(QStringLiteral("T"), 100, QString(), eDeleteProgress);
    QVERIFY(!f->dialog->isOperationRunning());

    // A new start after a delete sets the mode afresh: this status offers the cancel softkey, and
    // 3 percent is a real value, so life sign mode is off.
    f->logic()->sendProgress(QStringLiteral("T"), 3, QString(), eCreateProgress);
    QCOMPARE(prop("cancelSoftkey").toBool(), true);
    QCOMPARE(prop("lifeSignMode").toBool(), false);
}

void TstBaseCtrl::progressWithoutProgressFormStillStartsBusyState()
{
    // No progress form was added to the dialog in this test. The busy state and the latency of 0
    // belong to the dialog itself and must be set all the same.
    f->logic()->sendProgress(QStringLiteral("T"), 0, QString(), eCreateProgress);
    QVERIFY(f->dialog->isOperationRunning());
    QCOMPARE(f->dialog->progressViewLatency(), 0);
}

void TstBaseCtrl::requests_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QVariant>("answer");
    // The results handed back to the logic. An empty list means that no result was sent at all,
    // which differs from sending 0.
    QTest::addColumn<QVector<int>>("sent");

    const int kYesNo = eDialogYesNo;
    const int kFullForm = eDialogFullForm;
    QTest::newRow("yes") << kYesNo << "KvPmYesNoMessageBoxScreen" << QVariant(1) << QVector<int>{1};
    QTest::newRow("no") << kYesNo << "KvPmYesNoMessageBoxScreen" << QVariant(0) << QVector<int>{0};
    // 65537 is 65536 + 1, so only the 1 is left in the lower 16 bits and the logic receives a
    // plain yes.
    QTest::newRow("65537 is narrowed to 16 bits") << kYesNo << "KvPmYesNoMessageBoxScreen" << QVariant(65537)
                                                  << QVector<int>{1};
    QTest::newRow("no answer sends nothing") << kYesNo << "KvPmYesNoMessageBoxScreen" << QVariant() << QVector<int>();
    QTest::newRow("full form, softkey 3") << kFullForm << "KvSuDbSIRk27xRequestFullScreen" << QVariant(3)
                                          << QVector<int>{3};
    // Escape is an answer with the value 0 and is passed on, unlike the next row, where the form
    // closes without any answer.
    QTest::newRow("full form, escape")
        << kFullForm << "KvSuDbSIRk27xRequestFullScreen" << QVariant(0) << QVector<int>{0};
    QTest::newRow("full form, no answer")
        << kFullForm << "KvSuDbSIRk27xRequestFullScreen" << QVariant() << QVector<int>();
    QTest::newRow("unknown type shows nothing") << 5 << QString() << QVariant(1) << QVector<int>();
}

void TstBaseCtrl::requests()
{
    QFETCH(int, type);
    QFETCH(QString, screen);
    QFETCH(QVariant, answer);
    QFETCH(QVector<int>, sent);

    // An invalid QVariant stands for no answer, so nothing is scripted and the modal call returns
    // without a result.
    if (answer.isValid())
        f->modal->answer(answer);
    f->logic()->sendDialog(QStringLiteral("TITLE_A|TITLE_B"), QStringLiteral("Really?"),
                           QStringLiteral("SK_YES|SK_NO"), static_cast<enDialogType>(type));
    // The result is already there when sendDialog returns: the request is shown, answered and
    // reported within the signal, with no event loop in between.
    QCOMPARE(f->logic()->dialogResults(), sent);

    const QList<ModalAnswerer::Call> calls = f->modal->calls();
    QCOMPARE(calls.size(), screen.isEmpty() ? 0 : 1);
    if (screen.isEmpty())
        return;
    QCOMPARE(calls.at(0).screen, screen);
    QMap<QString, QString> expected;
    if (type == eDialogYesNo) {
        // The yes/no box gets the title with its bar unchanged, unlike a plain message, and does
        // not get the softkey texts. Its cancel softkey is on, where a message box has it off.
        expected = {{"kvgfwprop1", "KvGfwMessageBox.captionText=TITLE_A|TITLE_B"},
                    {"kvgfwprop2", "KvGfwMessageBox.messageText=Really?"},
                    {"kvgfwprop3", "KvGfwMessageBox.cancelSoftkey=true"}};
    } else {
        // The full form receives title and softkey texts with their bars, still unsplit.
        expected = {{"kvgfwprop1", "KvSuDbSIRk27xRequestFullForm.MsgText=Really?"},
                    {"kvgfwprop2", "KvSuDbSIRk27xRequestFullForm.SkText=SK_YES|SK_NO"},
                    {"kvgfwprop3", "KvSuDbSIRk27xRequestFullForm.TitelText=TITLE_A|TITLE_B"}};
    }
    expected.insert("kvGfwDynamicScreen", "KvSuDbSIRk27xMainScreen");
    QCOMPARE(calls.at(0).decoded, expected);
}

void TstBaseCtrl::resetNoticeIsPosted()
{
    ResetWatcher watcher;
    // The dialog is the receiver of the notice, so the filter has to sit there and not on the page
    // or the screen.
    f->dialog->installEventFilter(&watcher);
    f->logic()->sendNckReset(QStringLiteral("ignored"));
    QCOMPARE(watcher.count, 0); // posted, not sent
    // The notice waits in the event queue until the event loop runs. QTRY_COMPARE runs it
    // repeatedly until the count is 1 or its time is up.
    QTRY_COMPARE(watcher.count, 1);
    f->dialog->removeEventFilter(&watcher);
}

void TstBaseCtrl::activationConnectsOnceAndLoads()
{
    TestCtrl *ctrl = f->form->ctrl();
    // Shown: the load command was issued once when the form appeared.
    QCOMPARE(ctrl->activations, QList<bool>{true});

    // Activated a second time while active: loads again but hears each signal once.
    ctrl->SetFormIsActive(true);
    // init removed the load command from the first showing, so the single entry comes from this
    // second activation.
    QCOMPARE(f->logic()->commands(), QVector<int>{eLoadInputs});
    f->logic()->sendMessage(QStringLiteral("once"), QString());
    // If the second activation had connected the signals again, this one message would have opened
    // two boxes.
    QCOMPARE(f->modal->calls().size(), 1);

    ctrl->SetFormIsActive(false);
    f->logic()->sendMessage(QStringLiteral("unheard"), QString());
    f->logic()->sendUpdateValue(eValSetupMode);
    // Both counts are unchanged, so neither the message nor the value update reached the inactive
    // controller.
    QCOMPARE(f->modal->calls().size(), 1);
    QCOMPARE(f->logic()->commands(), QVector<int>{eLoadInputs});

    // A hidden page hears nothing; the page now shown loads its data.
    f->screen->showForm(f->inputsForm->objectName());
    // Only the last entry is looked at, because the direct calls above have already added entries
    // of their own to this list.
    QCOMPARE(f->form->ctrl()->activations.last(), false);
    QCOMPARE(f->inputsForm->ctrl()->activations, QList<bool>{true});
    f->logic()->sendMessage(QStringLiteral("for inputs"), QString());
    // One more box than before. Had the hidden page listened too, the count would be 3.
    QCOMPARE(f->modal->calls().size(), 2);
}

void TstBaseCtrl::sharedLogicAndRefusalsWithoutIt()
{
    KvSuDbSIRk27xLogic *shared = KvSuDbSIRk27xBaseCtrl::logic();
    QVERIFY(shared);
    const int created = ScriptedLogicBackend::createdCount();
    {
        // This form owns a second controller. The block ends its life early, which is what removes
        // the shared logic below.
        TestForm another(f->dialog->formArea(), QStringLiteral("Another"));
        QCOMPARE(KvSuDbSIRk27xBaseCtrl::logic(), shared);
        QCOMPARE(ScriptedLogicBackend::createdCount(), created);
        // Init returns 0 while the shared logic exists, because there is nothing to create; the
        // same call returns 1 further down, once the instance is gone.
        QCOMPARE(another.ctrl()->Init(&another), 0L);
    }
    // Destroying any controller destroys the shared instance.
    QVERIFY(!KvSuDbSIRk27xBaseCtrl::logic());

    TestCtrl *ctrl = f->form->ctrl();
    // The start values differ from what the logic would deliver, for example 77 instead of 2
    // modules, so a getter that wrote to its argument despite returning 0 would be noticed.
    short nNum = 77;
    bool bSetup = true;
    unsigned long ulHdl = 0x1234;
    QString qsText = QStringLiteral("kept");
    QCOMPARE(ctrl->GetNumTmModule(nNum), 0L);
    QCOMPARE(ctrl->GetSetupMode(bSetup), 0L);
    QCOMPARE(ctrl->GetRk27MasterHdl(ulHdl), 0L);
    QCOMPARE(ctrl->GetFormHeaderText(qsText), 0L);
    QCOMPARE(ctrl->SetSaveAll(), 0L);
    QCOMPARE(ctrl->SetCurrTmHdl(5), 0L);
    // Returns nothing to compare; without the logic it simply has to come back.
    ctrl->SetFormIsActive(true);
    QCOMPARE(nNum, short(77));
    QCOMPARE(bSetup, true);
    QCOMPARE(ulHdl, 0x1234UL);
    QCOMPARE(qsText, QStringLiteral("kept"));

    // The next Init creates a new instance, initialised with the host's language.
    QCOMPARE(ctrl->Init(f->form), 1L);
    QVERIFY(KvSuDbSIRk27xBaseCtrl::logic());
    // logic() yields the latest backend, here the one just created, so its list holds exactly one
    // language.
    QCOMPARE(f->logic()->initLanguages(), QStringList{f->dialog->language()});
}

void TstBaseCtrl::signaturesThePartsNameConnect_data()
{
    // The connections the logic, the screen and the data cache make by signature, written as
    // the pages' descriptions name them; the receiver's class must declare the slot itself.
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("slot");
    // Signals and slots are spelled differently on purpose in these rows, with const references,
    // plain types or additional blanks. Qt treats them as equal after normalising.
    QTest::newRow("reset notice") << "logic" << "sigNckReset(const QString&)" << "ctrl"
                                  << "slotNckReset(const QString&)";
    QTest::newRow("message") << "logic" << "sigMessage(const QString&,const QString&,bool,enComTypeEnum,enCommandStatus)"
                             << "ctrl" << "onMessage(QString,QString,bool,enComTypeEnum,enCommandStatus)";
    QTest::newRow("progress") << "logic" << "sigProgress(const QString&,int, const QString&, enProgressStatus)"
                              << "ctrl" << "onProgress(QString,int,QString,enProgressStatus)";
    QTest::newRow("request") << "logic" << "sigDialog(const QString&,const QString&,const QString&,enDialogType)"
                             << "ctrl" << "onDialog(QString,QString,QString,enDialogType)";
    QTest::newRow("value update") << "logic" << "sigUpdateValue(enValTypeEnum)" << "ctrl"
                                  << "onUpdateValue(enValTypeEnum)";
    QTest::newRow("leaving after a recall") << "ctrl" << "exitRk27x(const QString&)" << "screen"
                                            << "execRecallRk27x(const QString&)";
    QTest::newRow("configuration state") << "dc" << "kvDcQSigCfgStateChanged(long)" << "form"
                                         << "dcCfgStateChanged(long)";
    QTest::newRow("change counter") << "dc" << "kvDcQSigGlobalChgCntChanged(long)" << "form"
                                    << "dcGlobalChgCntChanged(long)";
}

void TstBaseCtrl::signaturesThePartsNameConnect()
{
    QFETCH(QString, sender);
    QFETCH(QString, signal);
    QFETCH(QString, receiver);
    QFETCH(QString, slot);
    KvDcAdapter *pDc = KvDcAdapter::getObject();
    // Turns the names in the table into live objects. The logic is looked up at the time of the
    // call, and a name that matches none of the four tests means the form.
    auto object = [&](const QString &rqsName) -> QObject * {
        if (rqsName == QLatin1String("logic"))
            return KvSuDbSIRk27xBaseCtrl::logic();
        if (rqsName == QLatin1String("ctrl"))
            return f->form->ctrl();
        if (rqsName == QLatin1String("screen"))
            return f->screen;
        if (rqsName == QLatin1String("dc"))
            return pDc;
        return f->form;
    };
    const QMetaObject &declaring = receiver == QLatin1String("ctrl")     ? KvSuDbSIRk27xBaseCtrl::staticMetaObject
                                   : receiver == QLatin1String("screen") ? KvSuDbSIRk27xMainScreen::staticMetaObject
                                                                         : KvSuDbSIRk27xBaseForm::staticMetaObject;
    // The meta object stores signatures in normalised form, for example QString for const
    // QString&, so the lookup needs the same spelling.
    const QByteArray baSlot = QMetaObject::normalizedSignature(slot.toLatin1().constData());
    const int nSlot = declaring.indexOfMethod(baSlot.constData());
    // indexOfMethod also searches the base classes and gives -1 when nothing matches. Methods the
    // class declares itself begin at methodOffset, so this one comparison rejects both an
    // inherited and a missing slot.
    QVERIFY2(nSlot >= declaring.methodOffset(), baSlot.constData());
    QObject *pSender = object(sender);
    QObject *pReceiver = object(receiver);
    QVERIFY(pSender && pReceiver);
    // The digits 2 and 1 are the prefixes that the SIGNAL and SLOT macros put before a signature.
    // Connecting by text yields an invalid connection when the two do not fit.
    const QMetaObject::Connection c = QObject::connect(pSender, ("2" + signal).toLatin1().constData(), pReceiver,
                                                       ("1" + slot).toLatin1().constData());
    // The outcome is kept before disconnecting, since the connection object counts as false
    // afterwards. The check itself comes last because a failing QVERIFY leaves the function and
    // would skip the disconnect and the release.
    const bool bConnected = bool(c);
    QObject::disconnect(c);
    KvDcAdapter::releaseObject(pDc);
    QVERIFY(bConnected);
}

void TstBaseCtrl::traceGate_data()
{
    QTest::addColumn<qulonglong>("word");
    QTest::addColumn<bool>("written");
    // The class bit is 0x40 and the category bit on the next line is 0x20000. Both must be set,
    // and the level in the top bits must be high enough.
    const qulonglong cls = 1ULL << 6;
    const qulonglong cat = 1ULL << 17;
    QTest::newRow("everything") << qulonglong(0x7fffffff) << true;
    // The smallest word that is written: 0x40000000, 0x40 and 0x20000 together give 0x40020040.
    QTest::newRow("exactly level, class and category") << (0x40000000ULL | cls | cat) << true;
    QTest::newRow("highest level") << (0xc0000000ULL | cls | cat) << true;
    QTest::newRow("without the class bit") << (0x7fffffffULL & ~cls) << false;
    QTest::newRow("without the category bit") << (0x7fffffffULL & ~cat) << false;
    // Class and category bits are both set here. Only bits 30 and 31 are 0, so the level alone
    // keeps the lines back.
    QTest::newRow("below the level") << qulonglong(0x3fffffff) << false;
    QTest::newRow("nothing") << qulonglong(0) << false;
}

void TstBaseCtrl::traceGate()
{
    QFETCH(qulonglong, word);
    QFETCH(bool, written);
    TraceCapture capture(kModule, static_cast<unsigned long>(word));
    short nNum = 0;
    f->form->ctrl()->GetNumTmModule(nNum);
    const QStringList lines = capture.linesWith(QStringLiteral("KvSuDbSIRk27xBaseCtrl::GetNumTmModule"));
    // A closed gate must produce no line at all, so every captured line counts, not only those of
    // this method.
    if (!written) {
        QVERIFY2(capture.lines().isEmpty(), qPrintable(capture.lines().join('\n')));
        return;
    }
    // One line on entry and one on exit. The exit line shows the 2 modules of the fixture and the
    // return value as eight hex digits.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(1).endsWith(QStringLiteral("<KvSuDbSIRk27xBaseCtrl::GetNumTmModule r_nNumTMs=2 lRet=0x00000001")),
             qPrintable(lines.at(1)));
    // The source position is matched with any line number, so edits to the controller do not break
    // the test.
    QVERIFY2(QRegularExpression(QStringLiteral(" KvSuDbSIRk27xFormsUi hmi_prog/gui/forms/kvsudbsirk27xforms/"
                                               "kvsudbsirk27xbasectrl:\\d+ "))
                 .match(lines.at(1)).hasMatch(),
             qPrintable(lines.at(1)));
}

void TstBaseCtrl::traceTextFromLogicIsData()
{
    TraceCapture capture(kModule, 0x7fffffff);
    // Used as a format string, these texts would be altered or would read arguments that do not
    // exist. They must appear in the trace letter for letter.
    f->logic()->sendMessage(QStringLiteral("%s%n%x"), QStringLiteral("%d"));
    // The leading > selects the entry line; the exit line begins with < and is left out.
    const QStringList lines = capture.linesWith(QStringLiteral(">KvSuDbSIRk27xBaseCtrl::ShowMessage"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).contains(QStringLiteral("rqsTitle=%s%n%x rqsText=%d")), qPrintable(lines.at(0)));
}

namespace {
// Names the operation that a row runs. Several rows share one operation and differ only in the
// method whose lines they pick out.
enum TraceAction { LifeOfScreen, LifeOfBaseForm, LifeOfCtrl, LifeOfRequest, RequestOps, BaseProgress, ParamListType,
                   FitWithoutWidget };
} // namespace

void TstBaseCtrl::traceEntryAndExitLines_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("lifecycle"); // constructor or destructor: " >>>>>" on entry, " <<<<<" on exit

    QTest::newRow("screen constructed") << int(LifeOfScreen) << "KvSuDbSIRk27xMainScreen::KvSuDbSIRk27xMainScreen()"
                                        << true;
    QTest::newRow("screen destroyed") << int(LifeOfScreen) << "KvSuDbSIRk27xMainScreen::~KvSuDbSIRk27xMainScreen()"
                                      << true;
    QTest::newRow("base form constructed") << int(LifeOfBaseForm) << "KvSuDbSIRk27xBaseForm::KvSuDbSIRk27xBaseForm()"
                                           << true;
    QTest::newRow("base form destroyed") << int(LifeOfBaseForm) << "KvSuDbSIRk27xBaseForm::~KvSuDbSIRk27xBaseForm()"
                                         << true;
    QTest::newRow("controller constructed") << int(LifeOfCtrl) << "KvSuDbSIRk27xBaseCtrl::KvSuDbSIRk27xBaseCtrl()"
                                            << true;
    QTest::newRow("controller destroyed") << int(LifeOfCtrl) << "KvSuDbSIRk27xBaseCtrl::~KvSuDbSIRk27xBaseCtrl()"
                                          << true;
    QTest::newRow("request form constructed")
        << int(LifeOfRequest) << "KvSuDbSIRk27xRequestFullForm::KvSuDbSIRk27xRequestFullForm()" << true;
    QTest::newRow("request form destroyed")
        << int(LifeOfRequest) << "KvSuDbSIRk27xRequestFullForm::~KvSuDbSIRk27xRequestFullForm()" << true;
    QTest::newRow("request message") << int(RequestOps) << "KvSuDbSIRk27xRequestFullForm::SetMsgText" << false;
    QTest::newRow("request title") << int(RequestOps) << "KvSuDbSIRk27xRequestFullForm::SetTitelText" << false;
    QTest::newRow("request shown") << int(RequestOps) << "KvSuDbSIRk27xRequestFullForm::showEvent" << false;
    QTest::newRow("request hidden") << int(RequestOps) << "KvSuDbSIRk27xRequestFullForm::hideEvent" << false;
    QTest::newRow("request language") << int(RequestOps) << "KvSuDbSIRk27xRequestFullForm::onLanguageChanged"
                                      << false;
    QTest::newRow("progress of the base") << int(BaseProgress) << "KvSuDbSIRk27xBaseCtrl::onProgress" << false;
    QTest::newRow("parameter-list type") << int(ParamListType) << "KvSuDbSIRk27xBaseCtrl::SetCurrParamListType"
                                         << false;
    QTest::newRow("text fitting without widget") << int(FitWithoutWidget) << "KvSuDbSIRk27xBaseForm::setTextToWidget"
                                                 << false;
}

void TstBaseCtrl::traceEntryAndExitLines()
{
    QFETCH(int, action);
    QFETCH(QString, method);
    QFETCH(bool, lifecycle);

    // Must start before the switch, because constructors write their lines while the operation
    // runs.
    TraceCapture capture(kModule, 0x7fffffff);
    switch (action) {
    case LifeOfScreen:
        delete new KvSuDbSIRk27xMainScreen(f->dialog.get(), QStringLiteral("Other"));
        break;
    case LifeOfBaseForm:
        delete new KvSuDbSIRk27xBaseForm(nullptr, QStringLiteral("Bare"), Qt::WindowFlags());
        break;
    case LifeOfCtrl:
        // Destroying this controller also destroys the logic it shares with the fixture, so
        // nothing after it may rely on the logic.
        delete new TestCtrl(KvSuDbSIRk27xBaseCtrl::eFormInputs);
        break;
    case LifeOfRequest:
        delete new KvSuDbSIRk27xRequestFullForm(nullptr, QStringLiteral("Request"), Qt::WindowFlags());
        break;
    case RequestOps: {
        // The local object requires the braces, as C++ forbids jumping over its initialisation to
        // a later case. Its own constructor and destructor lines are captured too and are filtered
        // out by the method name.
        KvSuDbSIRk27xRequestFullForm request(nullptr, QStringLiteral("Request"), Qt::WindowFlags());
        request.SetMsgText(QStringLiteral("Question"));
        request.SetTitelText(QStringLiteral("T1|T2"));
        request.show();
        request.hide();
        request.onLanguageChanged(QStringLiteral("deu"));
        break;
    }
    case BaseProgress:
        // The qualified name bypasses the override in TestCtrl, so the body of the base class
        // runs.
        f->form->ctrl()->KvSuDbSIRk27xBaseCtrl::onProgress(QStringLiteral("T"), 1, QString(), eUpdateProgress);
        break;
    case ParamListType:
        f->form->ctrl()->SetCurrParamListType();
        break;
    case FitWithoutWidget:
        // Even with no widget to fit the text to, the call must write its entry and exit lines.
        KvSuDbSIRk27xBaseForm::setTextToWidget(nullptr, QStringLiteral("abc"), 0);
        break;
    }

    QStringList texts;
    // Drops the first three blank-separated fields and keeps the rest, so "a b module:12 >X y"
    // becomes ">X y".
    for (const QString &line : capture.linesWith(method))
        texts << line.section(QLatin1Char(' '), 3);
    const QString all = texts.join(QLatin1Char('\n'));
    // More than two lines are allowed, since a method may trace in between. What counts is that
    // the first one is the entry and the last one the exit.
    QVERIFY2(texts.size() >= 2, qPrintable(all));
    QVERIFY2(texts.first().startsWith(QLatin1Char('>') + method), qPrintable(all));
    QVERIFY2(texts.last().startsWith(QLatin1Char('<') + method), qPrintable(all));
    if (lifecycle) {
        QVERIFY2(texts.first().endsWith(QStringLiteral(" >>>>>")), qPrintable(all));
        QVERIFY2(texts.last().endsWith(QStringLiteral(" <<<<<")), qPrintable(all));
    }
}

QTEST_MAIN(TstBaseCtrl)
#include "tst_basectrl.moc"
