#include "kvgfwhostpanel.h"

#include "kvgfwacceptanceform.h"
#include "kvgfwcaptionbar.h"
#include "kvgfwdialogbar.h"
#include "kvgfwdialogform.h"
#include "kvgfwfiles.h"
#include "kvgfwfocusframe.h"
#include "kvgfwhmidialog.h"
#include "kvgfwhostacceptancerun.h"
#include "kvgfwhostdump.h"
#include "kvgfwhostkey.h"
#include "kvgfwhostmodal.h"
#include "kvgfwhostpath.h"
#include "kvgfwhostplugin.h"
#include "kvgfwhostreport.h"
#include "kvgfwhostterminals.h"
#include "kvgfwmessagebox.h"
#include "kvgfwplugin.h"
#include "kvgfwprogressform.h"
#include "kvgfwscreen.h"
#include "kvgfwsoftkey.h"
#include "kvgfwsoftkeybar.h"
#include "kvgfwtextcatalog.h"
#include "kvgfwwidgetsupport.h"
#include "kvsumddlgdev.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// This resource and the context below serve both hostText and the host's own forms, so a text
// added for either belongs under the same pair.
const QString kHostTexts = QStringLiteral("kvgfwhost");
const QString kHostContext = QStringLiteral("KvGfwHost");

QString hostText(const QString &id)
{
    return KvGfwTextCatalog::instance().text({kHostTexts}, kHostContext, id);
}

KvGfwDialogForm *createHostForm(const QString &className, QWidget *parent, const QString &name)
{
    if (className == QLatin1String("KvGfwMessageBox"))
        return new KvGfwMessageBox(parent, name);
    if (className == QLatin1String("KvGfwProgressForm"))
        return new KvGfwProgressForm(parent, name);
    if (className == QLatin1String("KvSuMDDlgDev"))
        return new KvSuMDDlgDev(parent, name);
    if (className == QLatin1String("KvGfwAcceptanceForm"))
        return new KvGfwAcceptanceForm(parent, name);
    return nullptr;
}

QJsonArray softkeysOf(KvGfwScreen *screen, Qt::Orientation o, const KvGfwSoftkeyBar *bar)
{
    QJsonArray keys;
    if (!screen)
        return keys;
    const QList<KvGfwSoftkey *> visible = screen->visibleSoftkeys(o);
    for (int i = 0; i < visible.size(); ++i) {
        KvGfwSoftkey *sk = visible.at(i);
        if (!sk)
            continue;
        QJsonObject k;
        k.insert(QStringLiteral("number"), i + 1);
        k.insert(QStringLiteral("function"), sk->function());
        if (!sk->args().isEmpty())
            k.insert(QStringLiteral("args"), sk->args());
        k.insert(QStringLiteral("textId"), sk->textId());
        QString text = KvGfwTextCatalog::instance().anyText(sk->textId().trimmed());
        text.replace(QLatin1String("\\n"), QLatin1String(" "));
        k.insert(QStringLiteral("text"), text);
        k.insert(QStringLiteral("enabled"), sk->isEnabled());
        if (sk->isSelected())
            k.insert(QStringLiteral("selected"), true);
        // What the operator sees of the key: drawn pressed (marked or held down).
        const QPushButton *b = bar ? bar->button(i + 1) : nullptr;
        if (b && (b->isChecked() || b->isDown()))
            k.insert(QStringLiteral("pressed"), true);
        if (b) {
            const QPoint at = b->mapToGlobal(QPoint(0, 0));
            k.insert(QStringLiteral("screen"), QJsonArray{at.x(), at.y(), b->width(), b->height()});
        }
        keys.append(k);
    }
    return keys;
}

} // namespace

KvGfwHostPanel::KvGfwHostPanel(const KvGfwHostConfig &config, KvGfwHostPlugin &plugin, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
    , m_plugin(plugin)
    , m_stack(new QStackedWidget(this))
    , m_leftPage(new QLabel(this))
{
    setObjectName(QStringLiteral("KvGfwHostPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    // the stack only holds the host dialog and the plain page: it has nothing of its own to paint
    KvGfwWidgetSupport::skipBlankFramePaints(m_stack);
    m_leftPage->setObjectName(QStringLiteral("KvGfwHostLeftPage"));
    m_leftPage->setTextFormat(Qt::PlainText);
    m_leftPage->setAlignment(Qt::AlignCenter);
    m_leftPage->setWordWrap(true);
    setWindowTitle(QStringLiteral("kvgfwhost - %1").arg(QFileInfo(config.file).fileName()));
}

KvGfwHostPanel::~KvGfwHostPanel()
{
    qApp->removeEventFilter(this);
    KvSuDbSIRk27xSimModule::setFaultListener({});
    // Forms and screens of the plug-in go before the plug-in object.
    delete m_dialog;
}

bool KvGfwHostPanel::build(const QString &language, const QSize &formArea, QString &rError)
{
    m_dialog = new KvGfwHmiDialog(nullptr, m_config.dialogName);
    m_stack->addWidget(m_dialog);
    m_stack->addWidget(m_leftPage);
    m_dialog->setLanguage(language);
    m_dialog->setResolution(formArea);
    m_dialog->formArea()->setFixedSize(formArea);

    // The host's own texts (softkeys of its screens, captions of its forms).
    KvGfwTextCatalog::instance().acquire(kHostTexts);
    hostText(QStringLiteral("KVGFW_SK_OK"));

    m_modal = new KvGfwHostModal(m_dialog, m_config, this);
    m_acceptance = new KvGfwHostAcceptanceRun(m_dialog, m_modal, m_plugin.version(), this);
    m_dialog->setModalScreenHandler(
        [this](const QString &screen, const QString &args) { return m_modal->exec(screen, args); });
    connect(m_dialog, &KvGfwHmiDialog::switchPerformed, this, &KvGfwHostPanel::onSwitch);

    if (!createScreens(rError) || !createForms(rError))
        return false;
    qApp->installEventFilter(this);
    // A terminal fault is said once when it appears and once when it clears.
    KvSuDbSIRk27xSimModule::setFaultListener([this](const KvSuDbSIRk27xSimModule::Fault &fault, bool bPresent) {
        sayFaults({KvGfwHostTerminals::faultText(fault, bPresent)}, bPresent);
    });
    return true;
}

void KvGfwHostPanel::sayFaults(const QStringList &texts, bool bPresent)
{
    if (texts.isEmpty())
        return;
    long id = 0;
    m_dialog->dialogBar()->setMessage(texts.join(QStringLiteral("; ")), id, bPresent ? 1 : 0,
                                      bPresent ? 0 : KvGfwDialogBar::kHintTimeoutMs);
}

// Creates the configured screens in list order, each with its menus and initial form. Stops at the
// first class the plug-in can't create, with a message that lists the classes it does offer.
bool KvGfwHostPanel::createScreens(QString &rError)
{
    for (const KvGfwHostScreenDef &def : m_config.screens) {
        KvGfwScreen *screen = nullptr;
        if (def.hostProvided) {
            screen = new KvGfwScreen(m_dialog, def.name);
        } else {
            screen = m_plugin.screens()->createScreen(def.className, m_dialog, def.name);
            if (!screen) {
                rError = QStringLiteral("screen configuration %1: screen \"%2\": the plug-in %3 has no screen class "
                                        "\"%4\" (it offers: %5)")
                             .arg(m_config.file, def.name, m_plugin.path(), def.className,
                                  m_plugin.screens()->screenClasses().join(QStringLiteral(", ")));
                return false;
            }
            // A plug-in screen may have come without a name. It needs one, since onFormShown finds
            // the screen's definition by object name; a name the plug-in has set is kept.
            if (screen->objectName().isEmpty())
                screen->setObjectName(def.name);
        }
        m_dialog->addScreen(screen);
        for (const KvGfwHostMenuDef &menu : def.menus)
            screen->addMenu(menu.name, menu.orientation, menu.softkeys);
        // Needs at least one form in each screen definition, since first() on an empty list is
        // undefined.
        const KvGfwHostScreenFormDef &first = def.forms.first();
        screen->setInitialForm(first.form, first.hMenu, first.vMenu);
        // Modal screens get their softkey handling from the modal handler; page screens get the
        // panel's fallback handler and the menu update in onFormShown. The address of the list
        // entry is handed over here, so changing m_config.screens later could leave it dangling.
        if (def.modal != KvGfwHostScreenDef::NotModal) {
            m_modal->adoptScreen(screen, &def);
        } else {
            screen->setFunctionHandler([this](KvGfwScreen *s, const QString &function, const QString &args) {
                return unhandledFunction(s, function, args);
            });
            connect(screen, &KvGfwScreen::formShown, this,
                    [this, screen](const QString &form) { onFormShown(screen, form); });
        }
    }
    return true;
}

bool KvGfwHostPanel::createForms(QString &rError)
{
    // Every class is checked before anything is created, so a wrong name stops the program at
    // start also for a form that is created only later.
    const QStringList offered = m_plugin.dialogForms()->dialogFormClasses();
    for (const KvGfwHostFormDef &def : m_config.forms) {
        if (!def.hostProvided && !offered.contains(def.className)) {
            rError = noFormClass(def);
            return false;
        }
    }
    // Created now: the host's own forms and the plug-in's forms up to the last one the start
    // screen shows. Initialised now: the form the start screen shows first and the host's forms.
    // The plug-in's other forms are created and initialised when they are first shown or asked
    // for, in the order of the configuration (each after those listed before it), so that they
    // share the logic and stand in the focus chain as if all had been made ready at start.
    const KvGfwHostScreenDef *startScreen = m_config.screen(m_config.startScreen);
    int nLastAtStart = -1;
    for (int i = 0; i < m_config.forms.size(); ++i) {
        for (const KvGfwHostScreenFormDef &f : startScreen ? startScreen->forms : QList<KvGfwHostScreenFormDef>())
            if (f.form == m_config.forms.at(i).name)
                nLastAtStart = i;
    }
    m_forms.fill(nullptr, m_config.forms.size());
    QStringList later;
    for (int i = 0; i < m_config.forms.size(); ++i) {
        const KvGfwHostFormDef &def = m_config.forms.at(i);
        if (def.hostProvided || i <= nLastAtStart) {
            m_forms[i] = createForm(def, rError);
            if (!m_forms[i])
                return false;
        }
        if (!def.hostProvided)
            later.append(def.name);
    }
    m_dialog->setFormPreparer(later, [this](const QString &name) { prepareForm(name); });
    if (startScreen)
        m_dialog->form(startScreen->forms.first().form);
    for (int i = 0; i < m_forms.size(); ++i)
        if (m_config.forms.at(i).hostProvided)
            m_forms.at(i)->initializeForm();
    return true;
}

void KvGfwHostPanel::prepareForm(const QString &name)
{
    for (int i = 0; i < m_config.forms.size(); ++i) {
        const KvGfwHostFormDef &def = m_config.forms.at(i);
        if (def.hostProvided)
            continue;
        // A form whose constructor asks for another form is being created already: it is
        // skipped, never created twice.
        if (m_building.contains(i))
            continue;
        if (!m_forms.at(i)) {
            QString error;
            m_building.insert(i);
            m_forms[i] = createForm(def, error);
            m_building.remove(i);
            if (!m_forms.at(i)) {
                qWarning("kvgfwhost: %s", qUtf8Printable(error));
                return;
            }
        }
        m_forms.at(i)->initializeForm();
        if (def.name == name)
            return;
    }
}

QString KvGfwHostPanel::noFormClass(const KvGfwHostFormDef &def) const
{
    return QStringLiteral("screen configuration %1: form \"%2\": the plug-in %3 has no form class \"%4\" (it offers: %5)")
        .arg(m_config.file, def.name, m_plugin.path(), def.className,
             m_plugin.dialogForms()->dialogFormClasses().join(QStringLiteral(", ")));
}

KvGfwDialogForm *KvGfwHostPanel::createForm(const KvGfwHostFormDef &def, QString &rError)
{
    // The screen that shows the form; the first one that lists it.
    const KvGfwHostScreenDef *owner = nullptr;
    for (const KvGfwHostScreenDef &s : m_config.screens) {
        for (const KvGfwHostScreenFormDef &f : s.forms)
            if (f.form == def.name && !owner)
                owner = &s;
    }
    QWidget *widget = nullptr;
    if (def.hostProvided)
        widget = createHostForm(def.className, m_dialog->formArea(), def.name);
    else
        widget = m_plugin.dialogForms()->createDialogForm(def.className, m_dialog->formArea(), def.name);
    if (!widget) {
        rError = noFormClass(def);
        return nullptr;
    }
    auto *form = qobject_cast<KvGfwDialogForm *>(widget);
    if (!form) {
        delete widget;
        rError = QStringLiteral("screen configuration %1: form \"%2\": class \"%3\" is no dialog form")
                     .arg(m_config.file, def.name, def.className);
        return nullptr;
    }
    if (form->objectName().isEmpty())
        form->setObjectName(def.name);
    if (def.hostProvided)
        form->setTextResource(kHostTexts, kHostContext);

    KvGfwScreen *screen = owner ? m_dialog->screen(owner->name) : nullptr;
    if (!owner || owner->modal != KvGfwHostScreenDef::NotModal) {
        if (screen)
            form->setAttachedScreen(screen);
        m_modal->adoptForm(form);
    } else {
        m_dialog->addForm(form, screen);
    }
    return form;
}

// Serves both the first start and the way back from the notice page. The left state is cleared
// before the screen is activated, so a switch request raised during activation can set it again
// without being wiped out.
void KvGfwHostPanel::start()
{
    m_left = false;
    m_leftInfo = QJsonObject();
    m_stack->setCurrentWidget(m_dialog);
    m_dialog->activateScreen(m_config.startScreen, m_config.startArgs);
}

void KvGfwHostPanel::onFormShown(KvGfwScreen *screen, const QString &form)
{
    const KvGfwHostScreenDef *def = m_config.screen(screen->objectName());
    if (!def)
        return;
    for (const KvGfwHostScreenFormDef &f : def->forms) {
        if (f.form != form)
            continue;
        if (!f.hMenu.isEmpty() && screen->visibleMenu(Qt::Horizontal) != f.hMenu)
            screen->showMenu(f.hMenu, 0);
        if (!f.vMenu.isEmpty())
            screen->showMenu(f.vMenu, 0);
    }
    // Faults still present are said again on every page, so none goes unnoticed.
    sayFaults(KvGfwHostTerminals::presentFaultTexts(KvSuDbSIRk27xSimModule::current()), true);
    // A page softkey of a group stays marked while its page is shown.
    const QString hMenu = screen->visibleMenu(Qt::Horizontal);
    for (KvGfwSoftkey *sk : screen->softkeys(hMenu, screen->etcLevel(hMenu))) {
        if (!sk->group().isEmpty() && sk->function() == QLatin1String("showForm") && sk->args().trimmed() == form)
            screen->setSelectedGroupSoftkey(hMenu, sk->group(), QString(), sk->number(), false);
    }
}

bool KvGfwHostPanel::unhandledFunction(KvGfwScreen *screen, const QString &function, const QString &args)
{
    Q_UNUSED(args)
    if (function == QLatin1String("HostReport")) {
        writeRecord();
        return true;
    }
    if (function == QLatin1String("HostAcceptance")) {
        m_acceptance->start();
        return true;
    }
    // The pages pass some functions on after serving them (NextRk27x, PrevRk27x, Copy, ...): for a
    // softkey of the screen's own menus the host has nothing to add and says nothing.
    if (screen->functionSoftkey(function))
        return false;
    long id = 0;
    m_dialog->dialogBar()->setMessage(hostText(QStringLiteral("KVGFW_FUNCTION_UNKNOWN")).arg(function), id, 1, 5000);
    qWarning("kvgfwhost: screen %s: the softkey function \"%s\" is handled by nobody", qUtf8Printable(screen->objectName()),
             qUtf8Printable(function));
    return false;
}

void KvGfwHostPanel::writeRecord()
{
    // The commissioning record of the shown module, in the panel's data folder.
    QString folder = qEnvironmentVariable("KVGFWHOST_REPORT_DIR");
    // A non-empty environment variable wins over the application data folder, so a script can
    // direct the records elsewhere. Either way the outcome appears in the dialog bar, and a
    // failure also goes to the log.
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/reports");
    QString file;
    QString error;
    long id = 0;
    if (KvGfwHostReport::reportLive(folder, m_plugin.version(), file, error)) {
        m_dialog->dialogBar()->setMessage(hostText(QStringLiteral("KVGFW_REPORT_WRITTEN")).arg(file), id, 0, 0);
    } else {
        qWarning("kvgfwhost: %s", qUtf8Printable(error));
        m_dialog->dialogBar()->setMessage(hostText(QStringLiteral("KVGFW_REPORT_FAILED")).arg(error), id, 1, 0);
    }
}

void KvGfwHostPanel::onSwitch(const KvGfwSwitchRequest &request)
{
    // A switch to a screen the dialog knows needs nothing from the panel. A request for an unknown
    // screen name passes this test and counts as leaving, just like one for an area or a dialog.
    if (request.kind == KvGfwSwitchRequest::Screen && m_dialog->screen(request.screen))
        return;
    // Leaving the plug-in's screens: this panel has no other area, so it says where the
    // operator went and offers the way back.
    m_left = true;
    m_leftInfo = QJsonObject{{QStringLiteral("kind"), request.kind == KvGfwSwitchRequest::Area
                                                          ? QStringLiteral("area")
                                                          : request.kind == KvGfwSwitchRequest::Dialog
                                                                ? QStringLiteral("dialog")
                                                                : QStringLiteral("screen")},
                             {QStringLiteral("area"), request.area},
                             {QStringLiteral("dialog"), request.dialog},
                             {QStringLiteral("screen"), request.screen},
                             {QStringLiteral("args"), request.args}};
    // The request's kind decides which field names the target: an area request shows the area even
    // if the screen field is filled too. An empty field is replaced by a fixed text, so the notice
    // has no gap.
    QString target = request.kind == KvGfwSwitchRequest::Area ? request.area
                     : request.kind == KvGfwSwitchRequest::Dialog ? request.dialog
                                                                 : request.screen;
    if (target.isEmpty())
        target = hostText(QStringLiteral("KVGFW_LEFT_NOWHERE"));
    m_leftPage->setText(hostText(QStringLiteral("KVGFW_LEFT_TEXT")).arg(target));
    // The dialog is only hidden behind the notice; its screens and forms live on, and start()
    // brings them back.
    m_stack->setCurrentWidget(m_leftPage);
}

// Presses a softkey by its function, on the modal screen if one is open. Unlike pressKey, it does
// not lead back from the notice page: while that is shown it returns false and changes nothing.
bool KvGfwHostPanel::pressFunction(const QString &function)
{
    if (m_left)
        return false;
    KvGfwScreen *screen = m_modal->softkeyScreen();
    return screen && screen->pressFunction(function);
}

void KvGfwHostPanel::recall()
{
    if (m_modal->isOpen()) {
        m_modal->finish(m_modal->recallResult());
        return;
    }
    // An editor open over the page is left without a choice, and nothing else happens.
    if (m_dialog->recallEditor())
        return;
    // The recall key is the host's: a request to leave the screen with recall, which the
    // screen may hold back until the logic agrees (not a softkey press for the form).
    if (KvGfwScreen *screen = m_dialog->activeScreenObject())
        screen->recall();
}

bool KvGfwHostPanel::pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!KvGfwHostKey::isSoftkeyKey(key))
        return false;
    if (m_left) {
        // Any panel key brings the operator back to the commissioning screens.
        start();
        return true;
    }
    if (key == Qt::Key_Escape) {
        recall();
        return true;
    }
    const Qt::Orientation o = modifiers & Qt::ShiftModifier ? Qt::Vertical : Qt::Horizontal;
    KvGfwScreen *screen = m_modal->softkeyScreen();
    return screen && screen->pressSoftkey(o, key - Qt::Key_F1 + 1);
}

namespace {

// A press of a key or button as the window system delivers it to a window, counted once: a
// modifier alone, a repeat and the same event passed on to the widgets do not count.
bool isInputPress(const QObject *watched, const QEvent *event)
{
    if (!watched->isWindowType() || !event->spontaneous())
        return false;
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *ke = static_cast<const QKeyEvent *>(event);
    switch (ke->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_unknown:
        return false;
    default:
        return !ke->isAutoRepeat();
    }
}

} // namespace

bool KvGfwHostPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (isInputPress(watched, event))
        ++m_inputPresses;
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QWidget::eventFilter(watched, event);
    auto *ke = static_cast<QKeyEvent *>(event);
    const int key = ke->key();
    if (QApplication::activePopupWidget()) {
        // An open list has the keys. It may close already on the key's shortcut check, so
        // the press of that key (the same event of the window system) must end there too.
        if (type != QEvent::KeyRelease && ke->timestamp() != 0) {
            m_listKey = key;
            m_listKeyTime = ke->timestamp();
        }
        return QWidget::eventFilter(watched, event);
    }
    if (m_listKey != 0 && key == m_listKey && ke->timestamp() == m_listKeyTime)
        return true;
    if (type == QEvent::KeyPress)
        m_listKey = 0;
    if (!isActiveWindow())
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::ShortcutOverride)
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::KeyPress && KvGfwHostKey::isSoftkeyKey(key)) {
        if (!ke->isAutoRepeat())
            pressKey(key, ke->modifiers());
        return true;
    }
    if (!m_modal->isOpen())
        return QWidget::eventFilter(watched, event);
    // A modal screen is answered by its softkeys. No key reaches the page underneath, whose
    // field shows no focus now; Return answers only where it changes nothing: OK on a
    // message, the entry chosen in a selection list. A question (yes/no, the leave request)
    // is never answered by Return or Space.
    if (type == QEvent::KeyRelease || ke->isAutoRepeat())
        return true;
    QVariant result;
    bool answers = false;
    const KvGfwHostScreenDef::Modal role = m_modal->current().def->modal;
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        m_modal->resultOfFunction(key == Qt::Key_Up ? QStringLiteral("UP") : QStringLiteral("DOWN"), QString(), result,
                                  answers);
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter)
               && (role == KvGfwHostScreenDef::MessageBox || role == KvGfwHostScreenDef::ModuleSelection)) {
        if (m_modal->resultOfFunction(QStringLiteral("OK"), QString(), result, answers) && answers)
            m_modal->finish(result);
    }
    return true;
}

// Lets pending events and a running operation finish before the panel is inspected. A null dialog
// gets only the event passes. Running out of maxMs is not reported; the caller can see it from
// isOperationRunning().
void KvGfwHostPanel::settle(KvGfwHmiDialog *dialog, int maxMs)
{
    QElapsedTimer t;
    t.start();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // An operation may run on timers: wait for its end, but not for ever.
    while (dialog && dialog->isOperationRunning() && t.elapsed() < maxMs) {
        QEventLoop loop;
        // The short nested loop lets the operation's timers fire without spinning. The time limit
        // is checked between rounds, so the wait can run over maxMs by about one round.
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QJsonObject KvGfwHostPanel::state() const
{
    QJsonObject s;
    s.insert(QStringLiteral("activeScreen"), m_dialog->activeScreen());
    KvGfwDialogForm *visible = m_dialog->visibleForm();
    s.insert(QStringLiteral("visibleForm"), visible ? visible->objectName() : QString());
    s.insert(QStringLiteral("language"), m_dialog->language());
    s.insert(QStringLiteral("resolution"), QStringLiteral("%1x%2")
                                               .arg(m_dialog->resolution().width())
                                               .arg(m_dialog->resolution().height()));
    s.insert(QStringLiteral("caption"), QJsonArray::fromStringList(m_dialog->captionBar()->shownTexts()));
    // The module the page is about: the header its caption bar shows after the title.
    if (visible && visible->captionBarElementCount() > 1)
        s.insert(QStringLiteral("moduleHeader"), visible->captionBarElementText(1));
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : focusWidget();
    // Paths of the focus are relative to the form or the editor that holds it.
    QDialog *editor = m_dialog->editor();
    QWidget *focusRoot = visible;
    if (editor && focus && editor->isAncestorOf(focus))
        focusRoot = editor;
    if (focusRoot && focus && focusRoot->isAncestorOf(focus))
        s.insert(QStringLiteral("focus"), KvGfwHostPath::pathOf(focus, focusRoot));
    // The frame the operator sees around the focused field: the field and the band's place.
    const QWidget *band = m_dialog->focusFrame()->band();
    if (QWidget *framed = m_dialog->focusFrame()->target()) {
        const QPoint at = band->mapToGlobal(QPoint(0, 0));
        QWidget *root = visible;
        if (m_modal->isOpen() && m_modal->current().form->isAncestorOf(framed))
            root = m_modal->current().form;
        else if (editor && editor->isAncestorOf(framed))
            root = editor;
        s.insert(QStringLiteral("focusFrame"),
                 QJsonObject{{QStringLiteral("widget"), root && root->isAncestorOf(framed) ? KvGfwHostPath::pathOf(framed, root)
                                                                                          : framed->objectName()},
                             {QStringLiteral("screen"), QJsonArray{at.x(), at.y(), band->width(), band->height()}}});
    }
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    s.insert(QStringLiteral("screen"), QJsonArray{origin.x(), origin.y()});
    if (QToolTip::isVisible()) {
        QJsonObject tip{{QStringLiteral("text"), KvGfwHostDump::toolTipShown()}};
        const KvGfwToolTipRecord last = visible ? visible->lastToolTip() : KvGfwToolTipRecord();
        if (last.widget && last.shown && visible->isAncestorOf(last.widget))
            tip.insert(QStringLiteral("widget"), KvGfwHostPath::pathOf(last.widget, visible));
        s.insert(QStringLiteral("tooltip"), tip);
    }
    KvGfwScreen *keys = m_modal->softkeyScreen();
    QJsonObject menus;
    if (keys) {
        menus.insert(QStringLiteral("screen"), keys->objectName());
        for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
            const QString menu = keys->visibleMenu(o);
            const QString side = o == Qt::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
            menus.insert(side, QJsonObject{{QStringLiteral("menu"), menu},
                                           {QStringLiteral("level"), keys->etcLevel(menu)},
                                           {QStringLiteral("softkeys"), softkeysOf(keys, o, m_dialog->softkeyBar(o))}});
        }
    }
    s.insert(QStringLiteral("menus"), menus);
    // An open list (a combo box's pop-up) takes the keys while it is shown.
    if (QWidget *popup = QApplication::activePopupWidget())
        s.insert(QStringLiteral("popup"), QString::fromLatin1(popup->metaObject()->className()));
    s.insert(QStringLiteral("dialogBar"),
             QJsonObject{{QStringLiteral("message"), m_dialog->dialogBar()->message()},
                         {QStringLiteral("log"), QJsonArray::fromStringList(m_dialog->dialogBar()->messageLog())}});
    s.insert(QStringLiteral("operationRunning"), m_dialog->isOperationRunning());
    if (m_modal->isProgressShown())
        s.insert(QStringLiteral("progress"), KvGfwHostDump::widget(m_modal->progressForm()));
    s.insert(QStringLiteral("modalLog"), m_modal->log());
    s.insert(QStringLiteral("inputPresses"), m_inputPresses);
    s.insert(QStringLiteral("left"), m_left ? QJsonValue(m_leftInfo) : QJsonValue());
    if (m_modal->isOpen())
        s.insert(QStringLiteral("modalForm"), KvGfwHostDump::widget(m_modal->current().form));
    if (editor)
        s.insert(QStringLiteral("editor"), KvGfwHostDump::widget(editor));
    s.insert(QStringLiteral("form"), visible && !m_left ? KvGfwHostDump::widget(visible) : QJsonValue());
    return s;
}

bool KvGfwHostPanel::screenshot(const QString &file, QString &rError)
{
    const QImage image = grab().toImage();
    QByteArray png;
    QBuffer buffer(&png);
    QString why;
    // Encoded in memory first, so a failed encoding never touches the file. Success is judged by
    // the text in why, which both branches fill on failure.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        why = QStringLiteral("the picture cannot be encoded");
    else
        KvGfwFiles::writeWhole(file, png, why);
    if (!why.isEmpty()) {
        rError = QStringLiteral("screenshot %1: cannot be written: %2").arg(file, why);
        return false;
    }
    return true;
}

// Takes one picture of each form of each page screen, named after the form. Modal screens are
// skipped, as they are shown through exec(), which waits for an answer. On the first failed
// picture it returns false, and rFiles holds the files written until then.
bool KvGfwHostPanel::screenshotAll(const QString &dir, QStringList &rFiles, QString &rError)
{
    if (!QDir().mkpath(dir)) {
        rError = QStringLiteral("screenshot folder %1: cannot be created").arg(dir);
        return false;
    }
    for (const KvGfwHostScreenDef &def : m_config.screens) {
        if (def.modal != KvGfwHostScreenDef::NotModal)
            continue;
        // The start screen gets its configured arguments; any other screen gets an argument string
        // that names the start screen instead.
        QString args = m_config.startArgs;
        if (def.name != m_config.startScreen)
            args = KvGfwGuiComponent::encodeArgString({{QStringLiteral("kvGfwDynamicScreen"), m_config.startScreen}});
        m_dialog->activateScreen(def.name, args);
        KvGfwScreen *screen = m_dialog->screen(def.name);
        for (const KvGfwHostScreenFormDef &f : def.forms) {
            screen->showForm(f.form);
            // Waits for an operation the form may start when shown, so the picture is not taken
            // halfway through it.
            settle(m_dialog);
            const QString file = QDir(dir).absoluteFilePath(f.form + QStringLiteral(".png"));
            if (!screenshot(file, rError))
                return false;
            rFiles.append(file);
        }
    }
    // Goes back to the start screen, so that work after a complete run begins from the same place
    // as after start().
    m_dialog->activateScreen(m_config.startScreen, m_config.startArgs);
    settle(m_dialog);
    return true;
}
