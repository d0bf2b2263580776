// The base form on the main screen: shared softkey state, the etc-level rule, the disabled save
// softkey, the data-cache state, the screen switches of the shared softkeys and text fitting.
#include "rk27xfixture.h"

#include <kvdcadapter.h>
#include <kvgfwcheckbox.h>
#include <kvgfwcombobox.h>
#include <kvgfwdialogbar.h>
#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvgfwlineedit.h>
#include <kvgfwscreen.h>
#include <kvgfwsoftkey.h>

#include <QMetaProperty>
#include <QtTest>

namespace {

// The order here matters: softkeyState() compares one joined string, so the expected strings in
// its rows must list the keys in this same sequence.
const QStringList kShared = {"NextRk27x", "PrevRk27x", "SelRk27x", "CANCEL", "OK",
                             "ChangeMode", "Save", "Copy", "Confirm"};

// Takes a list such as "Save=1 Copy=0", with exactly one blank between items and an '=' in each.
// The value "1" enables the key and any other value disables it. An item without '=' would make
// kv.at(1) run past the end of the list.
void setStates(KvGfwScreen *screen, const QString &states)
{
    for (const QString &item : states.split(QLatin1Char(' '))) {
        const QStringList kv = item.split(QLatin1Char('='));
        // A name with no softkey on the screen is skipped silently, so a misspelt key shows up
        // only later, in the comparison of the states.
        if (KvGfwSoftkey *sk = screen->functionSoftkey(kv.at(0)))
            sk->setEnabled(kv.at(1) == QLatin1String("1"));
    }
}

} // namespace

// Each test builds its own Rk27xFixture in f, usually shows the form, drives it through the
// scripted logic backend, softkeys or the data-cache adapter, and then checks what the fixture
// recorded: commands, writes, modal calls, dialog bar messages and switch requests. Records that
// arise while showing are cleared, or skipped by remembering the log size, where they would blur
// the result. The adapter is reached through a static getter and outlives the fixture, so
// cleanup() must restore it.
class TstBaseForm : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds this slot by its name and runs it after each test function and after each data
    // row, also when a check has failed.
    void cleanup();

    void softkeyState_data();
    void softkeyState();
    void etcLevelOnlyAfterMoreOrBack();
    void disabledSaveTellsWhyInDialogBar();
    void diagnosisModeOffersNoSetupModeAndIsNamed();
    void lockedFieldTellsWhyInDialogBar_data();
    void lockedFieldTellsWhyInDialogBar();
    void dataCacheStateSwitchesTheController();
    void configStateValidity_data();
    void configStateValidity();
    void moduleSelection_data();
    void moduleSelection();
    void screenSwitchSoftkeys();
    void properties();
    void propertyTypes();
    void textFitting_data();
    void textFitting();
    void textFitFollowsWidthAndFont();

private:
    // Empty between tests because cleanup() resets it. The call f.reset(new ...) constructs the
    // new fixture before deleting an old one, so without that cleanup two fixtures would exist
    // side by side for a moment.
    std::unique_ptr<Rk27xFixture> f;
};

void TstBaseForm::cleanup()
{
    // The form goes first, so that it no longer exists when the adapter's values are put back
    // below.
    f.reset();
    KvDcAdapter *dc = KvDcAdapter::getObject();
    // Restores the three values that tests change. Without this a row such as "queries fail",
    // which sets the query result to -1, would leave the adapter invalid for the tests that
    // follow.
    dc->setCfgState(KvDcAdapter::CfgStateValid);
    dc->setCfgObjCount(1);
    dc->setQueryResult(0);
    KvDcAdapter::releaseObject(dc);
}

void TstBaseForm::softkeyState_data()
{
    QTest::addColumn<int>("modules");
    QTest::addColumn<bool>("setup");
    QTest::addColumn<int>("valType");
    QTest::addColumn<QString>("expected");

    // Before each update the keys are set to: Next=1 Prev=0 Sel=1 CANCEL=1 OK=0 ChangeMode=1
    // Save=1 Copy=0 Confirm=1, so untouched keys keep that pattern.
    QTest::newRow("one module, setup") << 1 << true << 2
        << "NextRk27x=0 PrevRk27x=0 SelRk27x=0 CANCEL=1 OK=1 ChangeMode=0 Save=1 Copy=1 Confirm=1";
    // Without setup mode the level-1 keys Save, Copy and Confirm go off together with CANCEL and
    // OK, while ChangeMode is on.
    QTest::newRow("one module, no setup") << 1 << false << 2
        << "NextRk27x=0 PrevRk27x=0 SelRk27x=0 CANCEL=0 OK=0 ChangeMode=1 Save=0 Copy=0 Confirm=0";
    // With more than one module Next, Prev and Sel keep the preset 1, 0, 1; with a single module
    // all three are turned off. OK, CANCEL and ChangeMode follow setup mode in both cases.
    QTest::newRow("two modules keep the menu's state, setup") << 2 << true << 2
        << "NextRk27x=1 PrevRk27x=0 SelRk27x=1 CANCEL=1 OK=1 ChangeMode=0 Save=1 Copy=1 Confirm=1";
    QTest::newRow("two modules, no setup") << 2 << false << 2
        << "NextRk27x=1 PrevRk27x=0 SelRk27x=1 CANCEL=0 OK=0 ChangeMode=1 Save=0 Copy=0 Confirm=0";
    // Next to OK and ChangeMode, which stay at their preset 0 and 1 in spite of setup mode, Copy
    // still changes from 0 to 1: Save, Copy and Confirm do not depend on the module count.
    QTest::newRow("no module touches no level-0 key, setup") << 0 << true << 2
        << "NextRk27x=1 PrevRk27x=0 SelRk27x=1 CANCEL=1 OK=0 ChangeMode=1 Save=1 Copy=1 Confirm=1";
    QTest::newRow("no module, no setup") << 0 << false << 2
        << "NextRk27x=1 PrevRk27x=0 SelRk27x=1 CANCEL=1 OK=0 ChangeMode=1 Save=0 Copy=0 Confirm=0";
    QTest::newRow("value 265 refreshes like 2") << 1 << true << 265
        << "NextRk27x=0 PrevRk27x=0 SelRk27x=0 CANCEL=1 OK=1 ChangeMode=0 Save=1 Copy=1 Confirm=1";
    // The expected string equals the preset, which also proves that setting the values in the
    // backend does not move a key by itself; the update notification does.
    QTest::newRow("other values refresh nothing") << 1 << true << 8
        << "NextRk27x=1 PrevRk27x=0 SelRk27x=1 CANCEL=1 OK=0 ChangeMode=1 Save=1 Copy=0 Confirm=1";
}

void TstBaseForm::softkeyState()
{
    QFETCH(int, modules);
    QFETCH(bool, setup);
    QFETCH(int, valType);
    QFETCH(QString, expected);

    f.reset(new Rk27xFixture);
    QVERIFY(f->show());
    // Preset after show(), because showing a menu level can refresh its keys and would overwrite
    // the pattern. The mix of ones and zeros makes both a wrongly touched and a wrongly untouched
    // key visible.
    setStates(f->screen, "NextRk27x=1 PrevRk27x=0 SelRk27x=1 CANCEL=1 OK=0 ChangeMode=1 Save=1 Copy=0 Confirm=1");
    f->logic()->setValueOf(eValNumTmModule, modules);
    f->logic()->setValueOf(eValSetupMode, setup);
    // The values are in place before the notification, since the form evaluates them when it
    // arrives.
    f->logic()->sendUpdateValue(valType);
    QCOMPARE(softkeyStates(f->screen, kShared), expected);
}

void TstBaseForm::etcLevelOnlyAfterMoreOrBack()
{
    // Setup mode is set through the callback, before the form is shown, so the refresh on level 1
    // further down is expected to enable Save, Copy and Confirm.
    f.reset(new Rk27xFixture([](ScriptedLogicBackend &b) { b.setValueOf(eValSetupMode, true); }));
    QVERIFY(f->show());
    const QString menu = Rk27xMenus::kPageMenu;

    // Without MORE the level does not change and the host is not asked.
    bool handled = false;
    // The request counts as handled although the level stays at 0, so the caller cannot tell a
    // refused switch from the flag.
    f->form->onFunction(QStringLiteral("switchEtcLevel"), QStringLiteral("1"), handled);
    QVERIFY(handled);
    QCOMPARE(f->screen->etcLevel(menu), 0);

    // MORE: the host switches once; showing level 1 refreshes its keys.
    setStates(f->screen, "Save=0 Copy=0 Confirm=0");
    QVERIFY(f->screen->pressFunction(QStringLiteral("MORE")));
    QCOMPARE(f->screen->etcLevel(menu), 1);
    QCOMPARE(softkeyStates(f->screen, {"Save", "Copy", "Confirm"}), QStringLiteral("Save=1 Copy=1 Confirm=1"));

    // The flag was used up.
    handled = false;
    // One press of MORE allows one switch. This direct request for level 0 comes without a new
    // press and leaves the level at 1; BACK then gives the next permission.
    f->form->onFunction(QStringLiteral("switchEtcLevel"), QStringLiteral("0"), handled);
    QVERIFY(handled);
    QCOMPARE(f->screen->etcLevel(menu), 1);

    QVERIFY(f->screen->pressFunction(QStringLiteral("BACK")));
    QCOMPARE(f->screen->etcLevel(menu), 0);
}

void TstBaseForm::disabledSaveTellsWhyInDialogBar()
{
    f.reset(new Rk27xFixture);
    QVERIFY(f->show());
    // Save sits on level 1 of the menu, so that level is brought up before its key is pressed.
    f->screen->showMenu(Rk27xMenus::kPageMenu, 1);
    QVERIFY(!f->screen->functionSoftkey(QStringLiteral("Save"))->isEnabled());
    // Drops what was recorded while the form came up; the empty command list checked below then
    // speaks for the key press alone.
    f->logic()->clearRecords();

    QVERIFY(f->screen->pressFunction(QStringLiteral("Save")));
    const QString expected = f->form->readText(QStringLiteral("RK27X_SAVE_SK_DISABLED_MES"), "", -2, -2);
    // Guards the comparison that follows: with an empty text it could pass without a real hint
    // being shown.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(f->dialog->dialogBar()->messageLog(), QStringList{expected});
    QVERIFY(f->logic()->commands().isEmpty());

    // Another disabled key says nothing.
    QVERIFY(f->screen->pressFunction(QStringLiteral("Copy")));
    QCOMPARE(f->dialog->dialogBar()->messageLog().size(), 1);
    bool handled = false;
    // Called directly to see the flag: a key without a hint leaves it false, which also makes it a
    // valid start value for the Save call after it.
    f->form->onDisabledFunction(QStringLiteral("Copy"), QString(), handled);
    QVERIFY(!handled);
    f->form->onDisabledFunction(QStringLiteral("Save"), QString(), handled);
    QVERIFY(handled);
}

void TstBaseForm::diagnosisModeOffersNoSetupModeAndIsNamed()
{
    // In diagnosis mode every field stays locked: setup mode is not offered (its key says why)
    // and the module header says the mode on every page.
    f.reset(new Rk27xFixture);
    QVERIFY(f->show());
    QVERIFY(f->screen->functionSoftkey(QStringLiteral("ChangeMode"))->isEnabled());
    // Setting the property alone must update the key; no value update is sent in between.
    f->form->setProperty("DiagnosisMode", true);
    QVERIFY(!f->screen->functionSoftkey(QStringLiteral("ChangeMode"))->isEnabled());
    f->logic()->clearRecords();
    QVERIFY(f->screen->pressFunction(QStringLiteral("ChangeMode")));
    QVERIFY(f->logic()->commands().isEmpty());
    QCOMPARE(f->dialog->dialogBar()->messageLog(),
             QStringList{f->form->readText(QStringLiteral("RK27X_LOCKED_DIAGNOSIS_MES"), "", -2, -2)});
    QString qsHeader;
    // The header text comes back through the reference argument and the return value 1 reports
    // that one was supplied. The mark is appended to it after a blank.
    QCOMPARE(f->form->ctrl()->GetFormHeaderText(qsHeader), 1L);
    // (the pages' text file names it "Diagnosis"; this bare form shows the text id)
    QCOMPARE(qsHeader, "Header " + f->form->readText(QStringLiteral("RK27X_DIAGNOSIS_MARK"), "", -2, -2));

    // Leaving the mode must undo both effects, the locked key and the mark in the header.
    f->form->setProperty("DiagnosisMode", false);
    QVERIFY(f->screen->functionSoftkey(QStringLiteral("ChangeMode"))->isEnabled());
    QCOMPARE(f->form->ctrl()->GetFormHeaderText(qsHeader), 1L);
    QCOMPARE(qsHeader, QStringLiteral("Header"));
}

void TstBaseForm::lockedFieldTellsWhyInDialogBar_data()
{
    QTest::addColumn<bool>("setup");
    QTest::addColumn<bool>("diagnosis");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("hint");  // text id, empty for none

    const QString setupHint = "RK27X_LOCKED_SETUP_MES";
    const QString diagHint = "RK27X_LOCKED_DIAGNOSIS_MES";
    QTest::newRow("touch on a locked combo box") << false << false << "combo" << "click" << setupHint;
    QTest::newRow("touch on a locked line edit") << false << false << "edit" << "click" << setupHint;
    QTest::newRow("touch on a disabled check box") << false << false << "check" << "click" << setupHint;
    // Every key that would edit the field says why it does not, once per key press.
    for (const char *pszField : {"combo", "edit"}) {
        for (const char *pszKey : {"Up", "Down", "PgUp", "PgDown", "Home", "End", "Space", "Return", "Delete",
                                   "Backspace", "7", "x"})
            QTest::addRow("%s on a locked %s", pszKey, pszField) << false << false << pszField << pszKey << setupHint;
    }
    QTest::newRow("Tab moves on without a hint") << false << false << "combo" << "Tab" << QString();
    // Holding a key down produces auto-repeat events; only the first press may give the hint,
    // otherwise the dialog bar would fill up with the same text.
    QTest::newRow("a repeated key gives no further hint") << false << false << "combo" << "repeat" << QString();
    QTest::newRow("diagnosis mode says so") << false << true << "combo" << "click" << diagHint;
    // Diagnosis mode takes precedence: even with setup mode on, the hint names diagnosis as the
    // reason.
    QTest::newRow("diagnosis mode says so also in setup mode") << true << true << "check" << "click" << diagHint;
    // The setup hint would be wrong here, because setup mode is already on and the lock must have
    // another reason.
    QTest::newRow("a field locked in setup mode gets no setup hint") << true << false << "combo" << "click"
                                                                     << QString();
}

void TstBaseForm::lockedFieldTellsWhyInDialogBar()
{
    QFETCH(bool, setup);
    QFETCH(bool, diagnosis);
    QFETCH(QString, widget);
    QFETCH(QString, input);
    QFETCH(QString, hint);

    // The setup flag is captured by value and applied before the form is shown, so the form starts
    // in the mode of the row.
    f.reset(new Rk27xFixture([setup](ScriptedLogicBackend &b) { b.setValueOf(eValSetupMode, setup); }));
    QVERIFY(f->show());
    f->form->setProperty("DiagnosisMode", diagnosis);
    QWidget *pField = nullptr;
    if (widget == "combo") {
        auto *pCbo = new KvGfwComboBox(f->form, QStringLiteral("combo"));
        pCbo->addItems({QStringLiteral("0"), QStringLiteral("1")});
        // Fields are locked in two ways: combo box and line edit through setNoInput(), the check
        // box below through setDisabled(). The hint must appear for both.
        pCbo->setNoInput(true);
        pField = pCbo;
    } else if (widget == "edit") {
        auto *pEdit = new KvGfwLineEdit(f->form, QStringLiteral("edit"));
        pEdit->setNoInput(true);
        pField = pEdit;
    } else {
        auto *pChk = new KvGfwCheckBox(f->form, QStringLiteral("check"));
        pChk->setText(QStringLiteral("Test stop"));
        pChk->setDisabled(true);
        pField = pChk;
    }
    pField->show();
    KvGfwDialogBar *pBar = f->dialog->dialogBar();
    // Remembers the length of the log so that mid(nBefore) below yields just the messages caused
    // by this input.
    const int nBefore = pBar->messageLog().size();

    if (input == "click") {
        QTest::mouseClick(pField, Qt::LeftButton);
    } else if (input == "repeat") {
        // The last argument marks the event as auto-repeat, which QTest::keyClick() cannot do.
        // sendEvent() delivers synchronously and does not take ownership, so an event on the stack
        // is fine.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(pField, &repeated);
    } else if (input.size() > 1) {
        // Names longer than one character, such as "PgUp", are translated to a key code; "7" and
        // "x" are typed as text in the last branch. "click" and "repeat" are longer than one
        // character too, so they must be tested before this.
        QTest::keyClick(pField, Qt::Key(QKeySequence::fromString(input)[0]));
    } else {
        QTest::keyClicks(pField, input);
    }
    const QStringList shown = pBar->messageLog().mid(nBefore);
    if (hint.isEmpty()) {
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join('|')));
    } else {
        // Compares the whole list, so a second message from the same press and release would fail
        // as well.
        QCOMPARE(shown, QStringList{f->form->readText(hint, "", -2, -2)});
    }
    QVERIFY(f->logic()->writes().isEmpty());
}

void TstBaseForm::dataCacheStateSwitchesTheController()
{
    f.reset(new Rk27xFixture);
    QVERIFY(f->show());
    KvDcAdapter *dc = KvDcAdapter::getObject();
    TestCtrl *ctrl = f->form->ctrl();
    // Showing the form may already have activated the controller; the list has to start empty for
    // the exact sequences below.
    ctrl->activations.clear();
    f->logic()->clearRecords();

    // State 5 is the valid one and the form is already active, so no activation is repeated.
    dc->emitCfgStateChanged(5);
    QVERIFY(ctrl->activations.isEmpty());

    // Two invalid states in a row give a single deactivation: only the change from valid to
    // invalid counts.
    dc->emitCfgStateChanged(3);
    dc->emitCfgStateChanged(2);
    QCOMPARE(ctrl->activations, QList<bool>{false});
    // While deactivated the form holds the message back, so no modal box opens yet.
    f->logic()->sendMessage(QStringLiteral("held"), QString());
    QVERIFY(f->modal->calls().isEmpty());

    // Still invalid: the change counter changes nothing.
    dc->emitGlobalChgCntChanged(1);
    QCOMPARE(ctrl->activations, QList<bool>{false});

    // The new state is set without a signal; the first change counter picks it up and activates,
    // the second finds nothing new. Hence one more "true" and a single eLoadInputs.
    dc->setCfgState(5);
    dc->emitGlobalChgCntChanged(2);
    dc->emitGlobalChgCntChanged(3);
    QCOMPARE(ctrl->activations, (QList<bool>{false, true}));
    QCOMPARE(f->logic()->commands(), QVector<int>{eLoadInputs});
    // the message sent while the page did not hear is shown now, and the next at once
    QCoreApplication::processEvents();
    QCOMPARE(f->modal->calls().size(), 1);
    f->logic()->sendMessage(QStringLiteral("heard"), QString());
    QCOMPARE(f->modal->calls().size(), 2);

    // A change counter while the state turned invalid deactivates.
    dc->setCfgObjCount(0);
    // The state is still 5 here; the object count of 0 alone makes the configuration invalid.
    dc->emitGlobalChgCntChanged(4);
    QCOMPARE(ctrl->activations, (QList<bool>{false, true, false}));

    // A hidden form no longer follows the data cache.
    dc->setCfgObjCount(1);
    f->screen->showForm(f->inputsForm->objectName());
    ctrl->activations.clear();
    dc->emitGlobalChgCntChanged(5);
    dc->emitCfgStateChanged(3);
    QVERIFY(ctrl->activations.isEmpty());
    KvDcAdapter::releaseObject(dc);
}

void TstBaseForm::configStateValidity_data()
{
    QTest::addColumn<long>("state");
    QTest::addColumn<long>("count");
    QTest::addColumn<long>("queryResult");
    QTest::addColumn<bool>("valid");
    // The one valid row meets all three conditions; each of the others breaks exactly one, so a
    // dropped condition is caught by its own row.
    QTest::newRow("valid") << 5L << 1L << 0L << true;
    QTest::newRow("other state") << 4L << 1L << 0L << false;
    QTest::newRow("no objects") << 5L << 0L << 0L << false;
    QTest::newRow("queries fail") << 5L << 1L << -1L << false;
}

void TstBaseForm::configStateValidity()
{
    QFETCH(long, state);
    QFETCH(long, count);
    QFETCH(long, queryResult);
    QFETCH(bool, valid);
    // The form is not shown, because isConfigStateValid() is asked directly and reads the adapter
    // at the time of the call.
    f.reset(new Rk27xFixture);
    KvDcAdapter *dc = KvDcAdapter::getObject();
    dc->setCfgState(state);
    dc->setCfgObjCount(count);
    dc->setQueryResult(queryResult);
    QCOMPARE(f->form->isConfigStateValid(), valid);
    KvDcAdapter::releaseObject(dc);
}

void TstBaseForm::moduleSelection_data()
{
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<QStringList>("written");
    // Only the low 32 bits are kept: 0x1234567890 becomes 0x34567890, which is 878082192 in
    // decimal.
    QTest::newRow("handle narrowed to 32 bits") << QVariant(qulonglong(0x1234567890ULL)) << QStringList{"878082192"};
    // An invalid QVariant stands for a cancelled dialog, after which nothing may be written.
    QTest::newRow("cancelled") << QVariant() << QStringList();
}

void TstBaseForm::moduleSelection()
{
    QFETCH(QVariant, answer);
    QFETCH(QStringList, written);
    f.reset(new Rk27xFixture);
    QVERIFY(f->show());
    // Without a prepared answer the dialog call returns as cancelled; the call itself is still
    // recorded and checked below.
    if (answer.isValid())
        f->modal->answer(answer, QStringLiteral("KvSuMDDlgDirectScreen"));
    bool handled = false;
    f->form->onFunction(QStringLiteral("SelRk27x"), QString(), handled);
    QVERIFY(handled);
    QCOMPARE(f->modal->calls().size(), 1);
    QCOMPARE(f->modal->calls().at(0).screen, QStringLiteral("KvSuMDDlgDirectScreen"));
    // The arguments are compared in decoded form, as a map, so their order and quoting in the
    // argument string do not matter.
    QCOMPARE(f->modal->calls().at(0).decoded,
             (QMap<QString, QString>{{"kvgfwprop1", "KvSuMDDlgDev.Device=29"},
                                     {"kvGfwDynamicScreen", "KvSuDbSIRk27xMainScreen"}}));
    QCOMPARE(f->logic()->writesTo(eValMasterHdl), written);
}

void TstBaseForm::screenSwitchSoftkeys()
{
    f.reset(new Rk27xFixture);
    QVERIFY(f->show());
    bool handled = false;
    f->form->onFunction(QStringLiteral("Checksum"), QString(), handled);
    QVERIFY(handled);
    f->inputsForm->onFunction(QStringLiteral("ParamList"), QString(), handled);
    // The list type is static and shared by the forms, so it has to be read right after each call:
    // 2 from the inputs form, then overwritten with 1 by the base form.
    QCOMPARE(KvSuDbSIRk27xBaseCtrl::GetCurrParamListType(), 2L);
    f->form->onFunction(QStringLiteral("ParamList"), QString(), handled);
    QCOMPARE(KvSuDbSIRk27xBaseCtrl::GetCurrParamListType(), 1L);

    const QList<KvGfwSwitchRequest> switches = f->dialog->switchRequests();
    // One request per call, in call order: index 0 is the checksum screen, 1 the parameter list
    // from the inputs form, 2 the one from the base form.
    QCOMPARE(switches.size(), 3);
    QCOMPARE(switches.at(0).screen, QStringLiteral("KvSuDbSIRk27xChecksumScreen"));
    QCOMPARE(switches.at(0).args, QStringLiteral("-kvGfwDynamicScreen KvSuDbSIRk27xMainScreen"));
    QCOMPARE(switches.at(2).screen, QStringLiteral("KvSuDbSIRk27xParamScreen"));
    QCOMPARE(KvGfwGuiComponent::decodeArgString(switches.at(2).args),
             (QMap<QString, QString>{{"kvGfwDynamicScreen", "KvSuDbSIRk27xMainScreen"}}));
}

void TstBaseForm::properties()
{
    f.reset(new Rk27xFixture);
    // The property carries the controller's address as a 64-bit integer; the cast through qintptr
    // gives the same number on 32-bit and 64-bit builds.
    QCOMPARE(f->form->property("CtrlPtrLong").toLongLong(),
             static_cast<qlonglong>(reinterpret_cast<qintptr>(f->form->ctrl())));
    // A form without a controller must report 0 instead of a stray address. As a local object it
    // is destroyed before the fixture that owns its parent area.
    KvSuDbSIRk27xBaseForm bare(f->dialog->formArea(), QStringLiteral("Bare"), Qt::WindowFlags());
    QCOMPARE(bare.property("CtrlPtrLong").toLongLong(), 0LL);

    // The third entry contains quotes and a blank, to show that the list is stored without being
    // split or re-quoted.
    const QStringList area{"Area", "Dialog", "-a \"1\""};
    QVERIFY(f->form->setProperty("AreaToSwitch", area));
    QCOMPARE(f->form->property("AreaToSwitch").toStringList(), area);
    QVERIFY(f->form->setProperty("DiagnosisMode", true));
    QVERIFY(f->form->GetDiagnosisMode());
    QVERIFY(f->form->isSafetyForm());
    QVERIFY(f->form->isCaptionBarVisible());
}

void TstBaseForm::propertyTypes()
{
    const QMetaObject &mo = KvSuDbSIRk27xBaseForm::staticMetaObject;
    QStringList props;
    // Starting at propertyOffset() leaves out the properties inherited from the base classes. The
    // rest come in the order of their declaration, so reordering them in the class breaks this
    // test too.
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
        props << QString::fromLatin1(mo.property(i).name()) + QLatin1Char(':')
                     + QString::fromLatin1(mo.property(i).typeName());
    QCOMPARE(props, (QStringList{"CtrlPtrLong:qlonglong", "AreaToSwitch:QStringList", "DiagnosisMode:bool"}));
    // The first own property is CtrlPtrLong; it must stay read-only so that the controller's
    // address cannot be replaced from outside.
    QVERIFY(!mo.property(mo.propertyOffset()).isWritable());
}

void TstBaseForm::textFitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("elided");
    // Width 0 means that the widget's own width applies, which is 300 pixels in textFitting().
    QTest::newRow("fits unchanged") << "abc" << 0 << QStringList{"abc"} << false;
    // The trailing line feed is kept and yields a second, empty line.
    QTest::newRow("line feed and an empty line") << "abc\n" << 0 << QStringList{"abc", ""} << false;
    QTest::newRow("each line on its own") << "ab\n\ncd" << 400 << QStringList{"ab", "", "cd"} << false;
    // No lines are given because the cut position depends on the font; textFitting() checks the
    // properties of the result instead. The width of 60 applies although the label is 300 wide.
    QTest::newRow("too long is elided") << QString(200, QLatin1Char('W')) << 60 << QStringList() << true;
}

// The same text fitted again follows the widget's width and font of the moment.
void TstBaseForm::textFitFollowsWidthAndFont()
{
    const QString text(40, QLatin1Char('W'));
    KvGfwLabel label;
    label.resize(2000, 20);
    QCOMPARE(KvSuDbSIRk27xBaseForm::setTextToWidget(&label, text, 0), text);
    // The repeated call with nothing changed must give the same result, before width and font are
    // varied.
    QCOMPARE(KvSuDbSIRk27xBaseForm::setTextToWidget(&label, text, 0), text);
    label.resize(80, 20);
    const QString narrow = KvSuDbSIRk27xBaseForm::setTextToWidget(&label, text, 0);
    QVERIFY(narrow.size() < text.size());
    QFont font = label.font();
    // The size comes from QFontInfo because QFont::pixelSize() returns -1 for a font specified in
    // points.
    font.setPixelSize(QFontInfo(font).pixelSize() * 2);
    label.setFont(font);
    const QString large = KvSuDbSIRk27xBaseForm::setTextToWidget(&label, text, 0);
    QVERIFY(large.size() < narrow.size());
    // An explicit width wins over the widget: the label is still 80 pixels wide with the doubled
    // font, yet the full text comes back.
    QCOMPARE(KvSuDbSIRk27xBaseForm::setTextToWidget(&label, text, 2000), text);
}

void TstBaseForm::textFitting()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    QFETCH(bool, elided);
    // Without a widget there is no font to measure with, so the result is empty whatever the text.
    QCOMPARE(KvSuDbSIRk27xBaseForm::setTextToWidget(nullptr, text, width), QString());
    KvGfwLabel label;
    label.resize(300, 20);
    const QString fitted = KvSuDbSIRk27xBaseForm::setTextToWidget(&label, text, width);
    if (!elided) {
        QCOMPARE(fitted.split(QLatin1Char('\n')), lines);
        return;
    }
    QVERIFY(fitted.size() < text.size());
    // The cut is marked with the single character U+2026, not with three dots.
    QVERIFY(fitted.endsWith(QChar(0x2026)));
    // Measured with the label's own font and including the ellipsis, so the mark must fit into the
    // width as well.
    QVERIFY(QFontMetrics(label.font()).horizontalAdvance(fitted) <= width);
}

QTEST_MAIN(TstBaseForm)
#include "tst_baseform.moc"
