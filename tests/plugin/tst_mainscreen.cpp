// The main screen: recall and area interception end to end, the switch carried out when the
// controller lets the screen go, the dialog that is never intercepted, forms and menus shown.
#include "rk27xfixture.h"

#include <kvgfwguicomponent.h>
#include <kvgfwhmidialog.h>
#include <kvgfwsoftkey.h>

#include <QtTest>

namespace {

// Sends switch requests through the host dialog and watches two ends: the commands that reach the
// scripted logic and the switches the host finally records. A test builds a fresh fixture, shows
// the page, calls request() and compares the recorded switches as text. Where the logic accepts a
// command, the switch has to wait until an eComStatusLeave message for that command arrives; a
// refused command lets it through during the request. The last two tests leave switching aside and
// check the softkey selection and the value reads that follow showForm() and showMenu(). The
// fixture is the state shared by the test methods, so it is dropped after each run.
enum Variant { Area, Dialog, Screen };

// Writes a request as one line, for example "screen ||ScreenB args=-a b". Empty names keep their
// separators, so an area or dialog name that should not be there shows up in the comparison.
QString describe(const KvGfwSwitchRequest &r)
{
    // Indexed by the numeric value of r.kind, so the order here has to follow that enumeration; a
    // further kind needs an entry here or the lookup reads past the array.
    static const char *const kinds[] = {"area", "dialog", "screen"};
    // The texts go in with a single arg() call, which replaces the markers in one pass; a percent
    // sign inside the arguments is therefore not taken for a marker.
    return QStringLiteral("%1 %2|%3|%4 args=%5")
        .arg(QLatin1String(kinds[r.kind]), r.area, r.dialog, r.screen, r.args);
}

// Keeps the order and length of the list, so one comparison with a one-element list also proves
// that nothing was switched twice.
QStringList describeAll(const QList<KvGfwSwitchRequest> &list)
{
    QStringList out;
    for (const KvGfwSwitchRequest &r : list)
        out << describe(r);
    return out;
}

// Takes the variant as int because the data tables store it that way. The targets are fixed, so
// the expected texts can name AreaB, DialogB and ScreenB; a value outside Variant requests
// nothing.
void request(KvGfwHmiDialog *dialog, int variant, const QString &args)
{
    switch (variant) {
    case Area: dialog->switchToArea(QStringLiteral("AreaB"), QStringLiteral("DialogB"), args); break;
    case Dialog: dialog->switchToDialog(QStringLiteral("DialogB"), args); break;
    case Screen: dialog->switchToScreen(QStringLiteral("ScreenB"), args); break;
    }
}

// Counts how often one command was issued since the records were last cleared; without a logic the
// count is 0. The cast gives QCOMPARE the same type on both sides.
int commandsOf(const ScriptedLogicBackend *logic, int command)
{
    return logic ? int(logic->commands().count(command)) : 0;
}

} // namespace

class TstMainScreen : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and after each row of a data table, also when the
    // test failed.
    void cleanup();

    void recall_data();
    void recall();
    void recallSoftkeyLeavesToTheCallingScreen();
    void recallSoftkeyWithoutCallingScreenLeavesTheArea();
    void areaSwitch_data();
    void areaSwitch();
    void dialogAndScreenWithoutRecallPassUntouched_data();
    void dialogAndScreenWithoutRecallPassUntouched();
    void dialogKvSuDbSIDialogIsNeverIntercepted_data();
    void dialogKvSuDbSIDialogIsNeverIntercepted();
    void controllerGoneWhileWaiting();
    void aRequestPassedOnForgetsTheRememberedSwitch_data();
    void aRequestPassedOnForgetsTheRememberedSwitch();
    void showFormSelectsPageSoftkey();
    void showMenuRefreshesPageSoftkeys_data();
    void showMenuRefreshesPageSoftkeys();

private:
    // Owns everything a test works on; empty between tests, and filled by the test itself because
    // some need other constructor or show() arguments.
    std::unique_ptr<Rk27xFixture> f;
};

void TstMainScreen::cleanup()
{
    // Must happen before the next test: f.reset(new ...) builds the new fixture before it deletes
    // the old one, so two would exist side by side if this one were still held.
    f.reset();
}

// In each row the carried out arguments lack -RECALL but keep the rest: -RECALL -x "1" becomes -x
// "1", whether the logic agreed, refused or was not asked.
void TstMainScreen::recall_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("pageForm");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("atOnce"); // the logic lets the screen go while the command is issued
    QTest::addColumn<QString>("carriedOut");

    QTest::newRow("screen, accepted") << int(Screen) << true << true << false << "screen ||ScreenB args=-x \"1\"";
    QTest::newRow("dialog, accepted") << int(Dialog) << true << true << false << "dialog |DialogB| args=-x \"1\"";
    QTest::newRow("area, accepted") << int(Area) << true << true << false << "area AreaB|DialogB| args=-x \"1\"";
    QTest::newRow("screen, answered at once") << int(Screen) << true << true << true
                                              << "screen ||ScreenB args=-x \"1\"";
    QTest::newRow("area, answered at once") << int(Area) << true << true << true
                                            << "area AreaB|DialogB| args=-x \"1\"";
    QTest::newRow("screen, refused") << int(Screen) << true << false << false << "screen ||ScreenB args=-x \"1\"";
    QTest::newRow("area, refused") << int(Area) << true << false << false << "area AreaB|DialogB| args=-x \"1\"";
    // Nothing is asked here, so accepted is false to keep the test out of its waiting branch,
    // which expects no switch before the leave message.
    QTest::newRow("no page form") << int(Dialog) << false << false << false << "dialog |DialogB| args=-x \"1\"";
}

// Runs the same request along three paths: wait for a leave message, get it during the command, or
// switch at once after a refusal or without a page form. The final check is the same for each.
void TstMainScreen::recall()
{
    QFETCH(int, variant);
    QFETCH(bool, pageForm);
    QFETCH(bool, accepted);
    QFETCH(bool, atOnce);
    QFETCH(QString, carriedOut);

    f.reset(new Rk27xFixture);
    QVERIFY(f->show());
    // With the plain form shown the recall is not put to the logic, so the expected command count
    // drops from 1 to 0.
    if (!pageForm)
        f->screen->showForm(f->plainForm->objectName());
    // Drops what show() caused, so that the count below covers the request alone.
    f->logic()->clearRecords();
    f->logic()->refuseCommand(eRecall, !accepted);
    // The leave message comes while the command is still being issued, before request() returns.
    // The row passes only if the controller can already carry out the switch at that moment.
    if (atOnce)
        f->logic()->setCommandHandler([](ScriptedLogicBackend &b, enComTypeEnum c) {
            if (c == eRecall)
                b.sendMessage(QString(), QString(), false, eRecall, eComStatusLeave);
        });

    request(f->dialog.get(), variant, QStringLiteral("-RECALL -x \"1\""));
    QCOMPARE(commandsOf(f->logic(), eRecall), pageForm ? 1 : 0);
    // A recall leaves AreaToSwitch empty even when it leads to an area; a switch without -RECALL
    // fills it, as areaSwitch() checks.
    QCOMPARE(f->form->property("AreaToSwitch").toStringList(), QStringList());
    if (accepted && !atOnce) {
        // Waiting for the logic: nothing is switched, nothing shown.
        QVERIFY(f->dialog->switchRequests().isEmpty());
        // Title and text are filled in on purpose: a leave message has to trigger the switch
        // without its text reaching the modal double.
        f->logic()->sendMessage(QStringLiteral("T"), QStringLiteral("leave"), false, eRecall, eComStatusLeave);
        QVERIFY(f->modal->calls().isEmpty());
    }
    QCOMPARE(describeAll(f->dialog->switchRequests()), QStringList{carriedOut});

    // Back to idle: a second exit does nothing.
    emit f->form->ctrl()->exitRk27x(QString());
    // Still one entry: the first exit used up the remembered switch, so the second signal finds
    // nothing to carry out.
    QCOMPARE(f->dialog->switchRequests().size(), 1);
}

void TstMainScreen::recallSoftkeyLeavesToTheCallingScreen()
{
    // The page was called from ScreenA; RECALL goes back there once the logic agrees.
    f.reset(new Rk27xFixture);
    // The argument names the screen the page was called from; it is where the softkey's switch
    // ends up below.
    QVERIFY(f->show(QStringLiteral("-kvGfwDynamicScreen ScreenA")));
    f->logic()->clearRecords();
    QVERIFY(f->screen->pressFunction(QStringLiteral("RECALL")));
    QVERIFY(f->dialog->switchRequests().isEmpty());
    // At least one recall is required, the exact number is left open.
    QVERIFY(commandsOf(f->logic(), eRecall) >= 1);
    f->logic()->sendMessage(QString(), QString(), false, eRecall, eComStatusLeave);
    QCOMPARE(describeAll(f->dialog->switchRequests()), QStringList{"screen ||ScreenA args="});
}

void TstMainScreen::recallSoftkeyWithoutCallingScreenLeavesTheArea()
{
    // Nobody to go back to: the host leaves the area, which names neither area nor dialog.
    f.reset(new Rk27xFixture);
    QVERIFY(f->show());
    QVERIFY(f->screen->pressFunction(QStringLiteral("RECALL")));
    QVERIFY(f->dialog->switchRequests().isEmpty());
    f->logic()->sendMessage(QString(), QString(), false, eRecall, eComStatusLeave);
    QCOMPARE(describeAll(f->dialog->switchRequests()), QStringList{"area || args="});
}

// The command is issued unless the arguments already hold the key CalledByCtrl. Once accepted and
// left, the switch carries that key added at the end; a refused one keeps its arguments as they
// were.
void TstMainScreen::areaSwitch_data()
{
    QTest::addColumn<QString>("args");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("carriedOut");
    // Listed in the order keys() returns them, not as written: CalledByCtrl is appended last but
    // stands first. An empty text skips the check.
    QTest::addColumn<QString>("argsAfter"); // decoded keys after the switch, for the waiting cases
    QTest::addColumn<bool>("atOnce");

    QTest::newRow("accepted: waits, leaves with CalledByCtrl")
        << "-a \"1\"" << true << true << "area AreaB|DialogB| args=-a \"1\" -CalledByCtrl" << "CalledByCtrl,a" << false;
    QTest::newRow("refused: leaves at once") << "-a \"1\"" << false << true << "area AreaB|DialogB| args=-a \"1\""
                                             << QString() << false;
    // The key is there already, so it is not added a second time.
    QTest::newRow("called by the controller: not asked")
        << "-a \"1\" -CalledByCtrl" << true << false << "area AreaB|DialogB| args=-a \"1\" -CalledByCtrl"
        << QString() << false;
    // The text stands inside a quoted value and is no key of its own. A plain text search would
    // take the request for one from the controller and not ask; the decoded keys afterwards are
    // CalledByCtrl and note.
    QTest::newRow("CalledByCtrl inside a value is still asked")
        << "-note \"x -CalledByCtrl\"" << true << true
        << "area AreaB|DialogB| args=-note \"x -CalledByCtrl\" -CalledByCtrl" << "CalledByCtrl,note" << false;
    QTest::newRow("accepted and answered at once")
        << "-a \"1\"" << true << true << "area AreaB|DialogB| args=-a \"1\" -CalledByCtrl" << "CalledByCtrl,a"
        << true;
}

void TstMainScreen::areaSwitch()
{
    QFETCH(QString, args);
    QFETCH(bool, accepted);
    QFETCH(bool, asked);
    QFETCH(QString, carriedOut);
    QFETCH(QString, argsAfter);
    QFETCH(bool, atOnce);

    f.reset(new Rk27xFixture);
    QVERIFY(f->show());
    f->logic()->clearRecords();
    f->logic()->refuseCommand(eSwitchToArea, !accepted);
    if (atOnce)
        f->logic()->setCommandHandler([](ScriptedLogicBackend &b, enComTypeEnum c) {
            if (c == eSwitchToArea)
                b.sendMessage(QString(), QString(), false, eSwitchToArea, eComStatusLeave);
        });

    request(f->dialog.get(), Area, args);
    // Target and arguments are remembered as requested, in each row, including those where the
    // logic refuses or is not asked. The key added on leaving does not appear here.
    QCOMPARE(f->form->property("AreaToSwitch").toStringList(), (QStringList{"AreaB", "DialogB", args}));
    QCOMPARE(commandsOf(f->logic(), eSwitchToArea), asked ? 1 : 0);
    // Just the waiting rows need a message from the test; in the others the switch has been
    // carried out by now.
    if (asked && accepted && !atOnce) {
        QVERIFY(f->dialog->switchRequests().isEmpty());
        f->logic()->sendMessage(QStringLiteral("T"), QStringLiteral("leave"), false, eSwitchToArea, eComStatusLeave);
        QVERIFY(f->modal->calls().isEmpty());
    }
    QCOMPARE(describeAll(f->dialog->switchRequests()), QStringList{carriedOut});
    if (!argsAfter.isEmpty()) {
        // Taking the first entry is allowed because the comparison above ends the test unless
        // there is exactly one.
        const QString carried = f->dialog->switchRequests().at(0).args;
        QCOMPARE(QStringList(KvGfwGuiComponent::decodeArgString(carried).keys()).join(QLatin1Char(',')), argsAfter);
    }
}

void TstMainScreen::dialogAndScreenWithoutRecallPassUntouched_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("carriedOut");
    QTest::newRow("dialog") << int(Dialog) << "dialog |DialogB| args=-a b";
    QTest::newRow("screen") << int(Screen) << "screen ||ScreenB args=-a b";
}

void TstMainScreen::dialogAndScreenWithoutRecallPassUntouched()
{
    QFETCH(int, variant);
    QFETCH(QString, carriedOut);
    f.reset(new Rk27xFixture);
    QVERIFY(f->show());
    f->logic()->clearRecords();
    request(f->dialog.get(), variant, QStringLiteral("-a b"));
    // Not one command of any kind, which is stricter than counting recalls.
    QVERIFY(f->logic()->commands().isEmpty());
    QCOMPARE(describeAll(f->dialog->switchRequests()), QStringList{carriedOut});
}

// -RECALL stays in the expected arguments, unlike in recall_data(): this is how an untouched
// request shows.
void TstMainScreen::dialogKvSuDbSIDialogIsNeverIntercepted_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("carriedOut");
    QTest::newRow("area") << int(Area) << "area AreaB|DialogB| args=-RECALL -a b";
    QTest::newRow("dialog") << int(Dialog) << "dialog |DialogB| args=-RECALL -a b";
    QTest::newRow("screen") << int(Screen) << "screen ||ScreenB args=-RECALL -a b";
}

void TstMainScreen::dialogKvSuDbSIDialogIsNeverIntercepted()
{
    QFETCH(int, variant);
    QFETCH(QString, carriedOut);
    f.reset(new Rk27xFixture({}, QStringLiteral("KvSuDbSIDialog")));
    QVERIFY(f->show());
    f->logic()->clearRecords();
    request(f->dialog.get(), variant, QStringLiteral("-RECALL -a b"));
    QVERIFY(f->logic()->commands().isEmpty());
    QCOMPARE(describeAll(f->dialog->switchRequests()), QStringList{carriedOut});
    // Without -RECALL an area switch would elsewhere issue eSwitchToArea and fill AreaToSwitch;
    // here neither happens.
    request(f->dialog.get(), Area, QStringLiteral("-a b"));
    QVERIFY(f->logic()->commands().isEmpty());
    QCOMPARE(f->form->property("AreaToSwitch").toStringList(), QStringList());
}

void TstMainScreen::controllerGoneWhileWaiting()
{
    // A page that deletes its controller while a switch waits must not leave a dangling link.
    f.reset(new Rk27xFixture);
    QVERIFY(f->show());
    request(f->dialog.get(), Screen, QStringLiteral("-RECALL"));
    QVERIFY(f->dialog->switchRequests().isEmpty());
    // The other page is shown first, so the form deleted next is no longer the one in front.
    f->screen->showForm(f->inputsForm->objectName());
    delete f->form;
    // The fixture holds a plain pointer, which would otherwise still point to the deleted form.
    f->form = nullptr;
    QVERIFY(KvSuDbSIRk27xBaseCtrl::logic() == nullptr);
    // The logic went with the first controller, so the second page has to initialise its own
    // before f->logic() can be used again.
    QCOMPARE(f->inputsForm->ctrl()->Init(f->inputsForm), 1L);
    f->inputsForm->ctrl()->SetFormIsActive(true);
    // A dialog this time, where the lost request named a screen: the result shows which of the two
    // was carried out.
    request(f->dialog.get(), Dialog, QStringLiteral("-RECALL"));
    f->logic()->sendMessage(QString(), QString(), false, eRecall, eComStatusLeave);
    QCOMPARE(describeAll(f->dialog->switchRequests()), QStringList{"dialog |DialogB| args="});
}

// Each row follows a recall to ScreenB that is still waiting. The last row also goes to ScreenB,
// so there the arguments tell the two apart: "-a b" against none.
void TstMainScreen::aRequestPassedOnForgetsTheRememberedSwitch_data()
{
    QTest::addColumn<bool>("otherPage");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("args");
    QTest::addColumn<int>("refused"); // the command the logic refuses, 0 for none
    QTest::addColumn<QString>("carriedOut");

    QTest::newRow("recall refused on another page")
        << true << int(Dialog) << "-RECALL" << int(eRecall) << "dialog |DialogB| args=";
    QTest::newRow("area switch refused on another page")
        << true << int(Area) << "-a \"1\"" << int(eSwitchToArea) << "area AreaB|DialogB| args=-a \"1\"";
    QTest::newRow("recall refused on the same page")
        << false << int(Dialog) << "-RECALL" << int(eRecall) << "dialog |DialogB| args=";
    QTest::newRow("a screen switch without recall on the same page")
        << false << int(Screen) << "-a b" << 0 << "screen ||ScreenB args=-a b";
}

void TstMainScreen::aRequestPassedOnForgetsTheRememberedSwitch()
{
    // A recall the logic accepted and never answered, then a request the host carries out at
    // once: the late leave message of the first must not switch a second time.
    QFETCH(bool, otherPage);
    QFETCH(int, variant);
    QFETCH(QString, args);
    QFETCH(int, refused);
    QFETCH(QString, carriedOut);

    f.reset(new Rk27xFixture);
    QVERIFY(f->show());
    request(f->dialog.get(), Screen, QStringLiteral("-RECALL"));
    QVERIFY(f->dialog->switchRequests().isEmpty());
    if (otherPage)
        f->screen->showForm(f->inputsForm->objectName());
    if (refused)
        f->logic()->refuseCommand(refused, true);

    request(f->dialog.get(), variant, args);
    QCOMPARE(describeAll(f->dialog->switchRequests()), QStringList{carriedOut});
    f->logic()->sendMessage(QString(), QString(), false, eRecall, eComStatusLeave);
    // The same single entry as before the message. Had the first recall still been remembered,
    // "screen ||ScreenB args=" would follow as a second one.
    QCOMPARE(describeAll(f->dialog->switchRequests()), QStringList{carriedOut});
}

void TstMainScreen::showFormSelectsPageSoftkey()
{
    f.reset(new Rk27xFixture);
    QVERIFY(f->show());
    KvGfwSoftkey *conf = f->screen->softkey(Rk27xMenus::kMainMenu, 0, 1);
    KvGfwSoftkey *inputs = f->screen->softkey(Rk27xMenus::kMainMenu, 0, 2);
    QVERIFY(conf->isSelected());

    // Selects softkey 2 by hand, as a key press would, so the first half checks that showing the
    // form keeps this selection.
    f->screen->setSelectedGroupSoftkey(Rk27xMenus::kMainMenu, Rk27xMenus::kMainGroup, QString(), 2, false);
    f->screen->showForm(f->inputsForm->objectName());
    QVERIFY(inputs->isSelected());
    QVERIFY(!conf->isSelected());
    QCOMPARE(f->screen->focusForm(), f->inputsForm->objectName());

    // No softkey is selected by hand here, so the move from 2 back to 1 comes from showForm()
    // alone.
    f->screen->showForm(f->form->objectName());
    QVERIFY(conf->isSelected());
    QVERIFY(!inputs->isSelected());
    QVERIFY(f->form->isVisible());
}

// The deeper the level, the fewer values are read: two at level 0, one at level 1, none at level
// 2. The last row repeats the first with the plain form shown and expects no read.
void TstMainScreen::showMenuRefreshesPageSoftkeys_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("focusPage");
    QTest::addColumn<QString>("reads"); // value numbers read, in order
    QTest::newRow("page menu, level 0") << "KvSuDbSIRk27xConfMenuVr" << 0 << true << "5,2";
    QTest::newRow("page menu, level 1") << "KvSuDbSIRk27xConfMenuVr" << 1 << true << "2";
    QTest::newRow("page menu, level 2") << "KvSuDbSIRk27xConfMenuVr" << 2 << true << "";
    QTest::newRow("drive-group menu, level 0") << "KvSuDbSIRk27xDrvgrpMenuVr" << 0 << true << "5,2";
    QTest::newRow("checksum menu") << "KvSuDbSIRk27xChecksumMenuVr" << 0 << true << "";
    QTest::newRow("no page form focused") << "KvSuDbSIRk27xConfMenuVr" << 0 << false << "";
}

void TstMainScreen::showMenuRefreshesPageSoftkeys()
{
    QFETCH(QString, menu);
    QFETCH(int, level);
    QFETCH(bool, focusPage);
    QFETCH(QString, reads);
    f.reset(new Rk27xFixture);
    QVERIFY(f->show());
    if (!focusPage)
        f->screen->showForm(f->plainForm->objectName());
    // Showing the page reads values too; they must not count.
    f->logic()->clearRecords();
    f->screen->showMenu(menu, level);
    QStringList read;
    for (const ScriptedLogicBackend::Read &r : f->logic()->reads())
        read << QString::number(r.nValType);
    // Compares order and repeats as well as numbers; no reads join to an empty text, which is what
    // the rows without reads expect.
    QCOMPARE(read.join(QLatin1Char(',')), reads);
}

// Creates the application object the widgets need, then runs the slots.
QTEST_MAIN(TstMainScreen)
#include "tst_mainscreen.moc"
