/*
 * Shows modal screens and the progress view on two layers that lie over the pages of the dialog.
 * exec() opens a screen, waits for its answer, logs it and closes it again; a softkey press
 * arrives through the handler set in adoptScreen(), resultOfFunction() turns it into a result, and
 * finish() ends the wait. openGuided() returns at once and leaves the screen open, its functions
 * going to a handler until closeGuided(). Both keep the value m_open had before, and closeOpen()
 * puts it back, so screens have to close in the reverse order of opening.
 */
#include "kvgfwhostmodal.h"

#include "kvgfwcaptionbar.h"
#include "kvgfwhmidialog.h"
#include "kvgfwmessagebox.h"
#include "kvgfwprogressform.h"
#include "kvgfwscreen.h"
#include "kvgfwsoftkey.h"
#include "kvgfwsoftkeybar.h"
#include "kvgfwtextcatalog.h"

#include <QEvent>
#include <QEventLoop>
#include <QMetaProperty>
#include <QTimer>

namespace {

QString hostText(const char *id)
{
    return KvGfwTextCatalog::instance().text({QStringLiteral("kvgfwhost")}, QStringLiteral("KvGfwHost"),
                                             QString::fromLatin1(id));
}

// These names go into the log entries, so whoever reads the log depends on their spelling. There
// is no default case, which lets the compiler warn when a new kind is not handled.
QString roleName(KvGfwHostScreenDef::Modal m)
{
    switch (m) {
    case KvGfwHostScreenDef::MessageBox: return QStringLiteral("messageBox");
    case KvGfwHostScreenDef::YesNo: return QStringLiteral("yesNo");
    case KvGfwHostScreenDef::Request: return QStringLiteral("request");
    case KvGfwHostScreenDef::ModuleSelection: return QStringLiteral("moduleSelection");
    case KvGfwHostScreenDef::Guided: return QStringLiteral("guided");
    case KvGfwHostScreenDef::NotModal: break;
    }
    return QString();
}

} // namespace

// The form area becomes the Qt parent of both layers and so owns them, while the timer belongs to
// this object.
KvGfwHostModal::KvGfwHostModal(KvGfwHmiDialog *dialog, const KvGfwHostConfig &config, QObject *parent)
    : QObject(parent)
    , m_dialog(dialog)
    , m_formArea(dialog->formArea())
    , m_config(config)
    , m_progressLayer(new QWidget(dialog->formArea()))
    , m_modalLayer(new QWidget(dialog->formArea()))
    , m_progressDelay(new QTimer(this))
{
    // The layers are children of the form area but not of its stacked layout: they cover the
    // page without hiding it.
    m_progressLayer->setObjectName(QStringLiteral("KvGfwHostProgressLayer"));
    m_modalLayer->setObjectName(QStringLiteral("KvGfwHostModalLayer"));
    for (QWidget *layer : {m_progressLayer, m_modalLayer}) {
        // Without a filled background the page below would show through wherever the form does not
        // paint.
        layer->setAutoFillBackground(true);
        layer->hide();
    }
    // No layout manages the layers, so they follow the size of the form area through this filter.
    m_formArea->installEventFilter(this);
    m_progressDelay->setSingleShot(true);
    connect(m_progressDelay, &QTimer::timeout, this, &KvGfwHostModal::showProgress);
    connect(dialog, &KvGfwHmiDialog::operationStateChanged, this, &KvGfwHostModal::onOperationState);
}

// Nothing is deleted by hand: the timer goes with this object, the layers with the form area.
KvGfwHostModal::~KvGfwHostModal() = default;

// Moves a form from its old parent to the layer it will be shown on, which then owns it. A
// progress form goes to the progress layer and is remembered, any other form to the modal layer.
// The layout at the end gives it the right size now and not at the next resize.
void KvGfwHostModal::adoptForm(KvGfwDialogForm *form)
{
    if (auto *p = qobject_cast<KvGfwProgressForm *>(form)) {
        m_progress = p;
        form->setParent(m_progressLayer);
    } else {
        form->setParent(m_modalLayer);
    }
    form->hide();
    layoutLayers();
}

void KvGfwHostModal::adoptScreen(KvGfwScreen *screen, const KvGfwHostScreenDef *def)
{
    Q_UNUSED(def)
    // Softkeys of a modal screen reach no form (the screen has no focused form): the press
    // arrives here through the screen's function handler.
    screen->setFunctionHandler([this](KvGfwScreen *s, const QString &function, const QString &args) {
        // Takes presses from the screen on top and no other; false tells the caller that the
        // function was not handled here.
        if (!isOpen() || s != m_open.screen)
            return false;
        // While the guided screen is on top, its functions go to its handler as they are. With a
        // message box open over it, m_open names the message box and the press takes the normal
        // way below.
        if (m_guidedHandler && s == m_guided.screen && m_open.screen == m_guided.screen)
            return m_guidedHandler(function);
        QVariant result;
        bool answers = false;
        if (!resultOfFunction(function, args, result, answers))
            return false;
        // A function can be handled without being an answer: UP and DOWN move the selection in a
        // module list and leave the screen open.
        if (answers)
            finish(result);
        return true;
    });
}

// Watches without consuming: the event goes on to the base class, so the form area still handles
// its own resize.
bool KvGfwHostModal::eventFilter(QObject *watched, QEvent *event)
{
    // Compared by the pointer kept: while the dialog is destroyed it is no dialog any more.
    if (watched == m_formArea && event->type() == QEvent::Resize)
        layoutLayers();
    return QObject::eventFilter(watched, event);
}

// Stretches both layers over the whole form area and their direct children over the layer. Deeper
// widgets are left alone, since arranging them is the form's own task.
void KvGfwHostModal::layoutLayers()
{
    if (!m_formArea)
        return;
    const QRect r = m_formArea->rect();
    for (QWidget *layer : {m_progressLayer, m_modalLayer}) {
        layer->setGeometry(r);
        for (QWidget *child : layer->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            child->setGeometry(layer->rect());
    }
}

// The screen whose softkeys belong on the bars, from the top down: an open modal screen, then an
// open editor, then the active page. closeOpen() uses it to give the bars back.
KvGfwScreen *KvGfwHostModal::softkeyScreen() const
{
    if (isOpen())
        return m_open.screen;
    // A host editor (BICO, bit) open over the page shows its own softkeys.
    if (KvGfwScreen *editor = m_dialog->editorScreen())
        return editor;
    return m_dialog->activeScreenObject();
}

void KvGfwHostModal::applyAssignment(const QString &assignment, KvGfwDialogForm *form)
{
    // "Object.property=value": only the form of this screen, only a property its own class
    // declares (never objectName, geometry or any other inherited one).
    const int dot = assignment.indexOf(QLatin1Char('.'));
    // The first "=" after the dot ends the property name, so a value may contain more of them:
    // "Box.text=a=b" has the dot at 3 and the "=" at 8, which gives "Box", "text" and "a=b". An
    // empty object or property name is refused below.
    const int eq = assignment.indexOf(QLatin1Char('='), dot + 1);
    if (dot <= 0 || eq <= dot + 1) {
        qWarning("kvgfwhost: ignored screen argument without Object.property=value: %s", qUtf8Printable(assignment));
        return;
    }
    const QString object = assignment.left(dot);
    const QString property = assignment.mid(dot + 1, eq - dot - 1);
    const QString value = assignment.mid(eq + 1);
    if (object != form->objectName()) {
        qWarning("kvgfwhost: ignored screen argument for \"%s\": the screen shows \"%s\"", qUtf8Printable(object),
                 qUtf8Printable(form->objectName()));
        return;
    }
    const QMetaObject *mo = form->metaObject();
    const int index = mo->indexOfProperty(property.toLatin1().constData());
    // Qt numbers the properties of base classes first, so an index below the count of
    // KvGfwDialogForm is an inherited property. An unknown name gives -1 and is caught by the same
    // comparison.
    if (index < KvGfwDialogForm::staticMetaObject.propertyCount() || !mo->property(index).isWritable()) {
        qWarning("kvgfwhost: ignored screen argument: %s has no property \"%s\"", qUtf8Printable(object),
                 qUtf8Printable(property));
        return;
    }
    const QMetaProperty mp = mo->property(index);
    QVariant v(value);
    // Converted here so that an unfit value is reported and leaves the property as it was: for an
    // int property "12" becomes 12, while "abc" ends in the warning.
    if (mp.userType() != QMetaType::QString && !v.convert(mp.userType())) {
        qWarning("kvgfwhost: ignored screen argument: \"%s\" is no value for %s.%s", qUtf8Printable(value),
                 qUtf8Printable(object), qUtf8Printable(property));
        return;
    }
    mp.write(form, v);
}

// Runs after the arguments have been applied, because it reads properties they may have set, and
// before the menus are shown. The screen's definition must have at least one form.
void KvGfwHostModal::prepare(const Open &open)
{
    const QString vMenu = open.def->forms.first().vMenu;
    const QString hMenu = open.def->forms.first().hMenu;
    // The cancelling softkey is offered only when the form asks for it.
    const QVariant cancel = open.form->property("cancelSoftkey");
    // Sets the softkey in both directions, since it outlives this opening and may still carry the
    // state of the last one. A form without the property leaves its softkeys as they are.
    if (cancel.isValid()) {
        for (const QString &menu : {vMenu, hMenu})
            for (KvGfwSoftkey *sk : open.screen->softkeys(menu, 0))
                if (sk->function() == QLatin1String("CANCEL"))
                    sk->setEnabled(cancel.toBool());
    }
    if (open.def->modal == KvGfwHostScreenDef::ModuleSelection) {
        if (auto *dev = qobject_cast<KvSuMDDlgDev *>(open.form)) {
            QList<KvSuMDDlgDev::Entry> entries;
            QString caption;
            // Device 29 offers what the m_modules callback supplies, or nothing without a
            // callback. Device 30 offers the list stored in the form, and the result is the
            // position in it: for "A", "B" the choice of "B" gives 1.
            if (dev->device() == 29) {
                caption = hostText("KVGFW_SELECT_MODULE");
                if (m_modules)
                    entries = m_modules();
            } else if (dev->device() == 30) {
                caption = hostText("KVGFW_SELECT_ENTRY");
                const QStringList list = dev->userList();
                for (int i = 0; i < list.size(); ++i)
                    entries.append({list.at(i), QVariant(i)});
            } else {
                qWarning("kvgfwhost: module selection for unknown device %d: nothing to choose", dev->device());
            }
            // Also done for an unknown device, so that the entries of an earlier call do not stay
            // in the list.
            dev->setEntries(entries, caption);
        }
    }
}

// Reads the form after its arguments are applied, so the log shows the values in effect and not
// the ones asked for. Inherited properties are left out by the same limit that applyAssignment()
// uses.
QJsonObject KvGfwHostModal::describe(const Open &open) const
{
    QJsonObject o;
    o.insert(QStringLiteral("screen"), open.def->name);
    o.insert(QStringLiteral("role"), roleName(open.def->modal));
    o.insert(QStringLiteral("form"), open.form->objectName());
    const QMetaObject *mo = open.form->metaObject();
    QJsonObject props;
    for (int i = KvGfwDialogForm::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        props.insert(QString::fromLatin1(p.name()), QJsonValue::fromVariant(p.read(open.form)));
    }
    o.insert(QStringLiteral("properties"), props);
    if (auto *dev = qobject_cast<KvSuMDDlgDev *>(open.form)) {
        QJsonArray entries;
        for (const KvSuMDDlgDev::Entry &e : dev->entries())
            entries.append(e.text);
        o.insert(QStringLiteral("entries"), entries);
    }
    return o;
}

// Opens what m_open names, so the caller must set that first. Arguments and preparation come
// before show(), so the form already has its final content when it appears.
void KvGfwHostModal::showOpen(const QString &args, QWidget *previousForm)
{
    KvGfwDialogForm *form = m_open.form;
    // open() gets a copy, so args is still as passed when it is decoded below.
    QString openArgs = args;
    m_open.screen->open(openArgs);
    const QMap<QString, QString> map = KvGfwGuiComponent::decodeArgString(args);
    // Applied in this order, so when two of them name the same property the later one wins.
    for (const char *key : {"kvgfwprop1", "kvgfwprop2", "kvgfwprop3"}) {
        const QString k = QString::fromLatin1(key);
        if (map.contains(k))
            applyAssignment(map.value(k), form);
    }
    prepare(m_open);

    // Both forms fill the same layer; closeOpen() shows the earlier one again.
    if (previousForm)
        previousForm->hide();
    m_modalLayer->show();
    // Puts the layer above the progress view, which may be showing for a running operation.
    m_modalLayer->raise();
    form->setGeometry(m_modalLayer->rect());
    form->show();
    form->raise();
    m_dialog->captionBar()->setForm(form);
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
        m_dialog->softkeyBar(o)->setScreen(m_open.screen);
    const KvGfwHostScreenFormDef &fd = m_open.def->forms.first();
    if (!fd.hMenu.isEmpty())
        m_open.screen->showMenu(fd.hMenu, 0);
    if (!fd.vMenu.isEmpty())
        m_open.screen->showMenu(fd.vMenu, 0);
    // Comes after the menus are chosen and prepare() has set the softkeys, so the bars draw the
    // final state.
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
        m_dialog->softkeyBar(o)->refresh();
}

// Lists the softkeys of both bars as the operator sees them. An unused position is skipped but
// still counted: with the second one empty, the third keeps the number 3.
QJsonArray KvGfwHostModal::shownSoftkeys(KvGfwScreen *screen) const
{
    QJsonArray softkeys;
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        const QList<KvGfwSoftkey *> shown = screen->visibleSoftkeys(o);
        for (int i = 0; i < shown.size(); ++i) {
            KvGfwSoftkey *sk = shown.at(i);
            if (!sk)
                continue;
            QString text = KvGfwTextCatalog::instance().anyText(sk->textId().trimmed());
            // The text holds a backslash followed by an "n" as its line break, not a line feed; a
            // blank in its place keeps the label on one line.
            text.replace(QLatin1String("\\n"), QLatin1String(" "));
            softkeys.append(QJsonObject{{QStringLiteral("bar"), o == Qt::Horizontal ? QStringLiteral("horizontal")
                                                                                    : QStringLiteral("vertical")},
                                        {QStringLiteral("number"), i + 1},
                                        {QStringLiteral("function"), sk->function()},
                                        {QStringLiteral("text"), text},
                                        {QStringLiteral("enabled"), sk->isEnabled()}});
        }
    }
    return softkeys;
}

// Gets the answer from m_answer when one is set, without any event loop, and otherwise from the
// operator. An m_answer that declines leaves the result invalid and puts its message into the log
// entry.
QVariant KvGfwHostModal::awaitAnswer(QJsonObject &rEntry)
{
    m_result = QVariant();
    m_finished = false;
    if (m_answer) {
        QString error;
        QVariant result;
        if (m_answer(*this, result, error))
            m_result = result;
        else
            rEntry.insert(QStringLiteral("error"), error);
        m_finished = true;
    } else {
        // Blocks the caller but goes on handling events, without which no softkey press could
        // arrive. finish() reaches the loop through m_loop.
        QEventLoop loop;
        QEventLoop *outer = m_loop;
        m_loop = &loop;
        loop.exec();
        m_loop = outer;
    }
    return m_result;
}

// The counterpart of showOpen(), used by exec() and closeGuided(). It hides the form and brings
// back the form, caption and softkeys that were there before.
void KvGfwHostModal::closeOpen(KvGfwDialogForm *form, const Open &previous, KvGfwBaseForm *previousCaption)
{
    form->hide();
    if (auto *dev = qobject_cast<KvSuMDDlgDev *>(form))
        dev->setUserList(QStringList()); // a page sets its own list before each call
    // Has to precede the rest: isOpen() and softkeyScreen() below read m_open and must see the
    // earlier screen.
    m_open = previous;
    if (isOpen()) {
        m_open.form->show();
        m_open.form->raise();
        m_dialog->captionBar()->setForm(m_open.form);
    } else {
        m_modalLayer->hide();
        // The layer is empty now and the page shows again. Its caption goes back to the form it
        // had, or to the visible form if it had none.
        m_dialog->captionBar()->setForm(previousCaption ? previousCaption : m_dialog->visibleForm());
    }
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
        m_dialog->softkeyBar(o)->setScreen(softkeyScreen());
}

// Returns after the screen has closed. An invalid result can mean that the screen could not be
// opened, that nothing was answered, or that a module selection was cancelled.
QVariant KvGfwHostModal::exec(const QString &screenName, const QString &args)
{
    const KvGfwHostScreenDef *def = m_config.screen(screenName);
    KvGfwScreen *screen = m_dialog->screen(screenName);
    if (!def || def->modal == KvGfwHostScreenDef::NotModal || !screen) {
        qWarning("kvgfwhost: the modal screen \"%s\" is not configured; no answer", qUtf8Printable(screenName));
        return QVariant();
    }
    KvGfwDialogForm *form = m_dialog->form(def->forms.first().form);
    if (!form) {
        qWarning("kvgfwhost: the modal screen \"%s\" has no form", qUtf8Printable(screenName));
        return QVariant();
    }

    // A modal screen may open over another: the one below comes back when this one closes.
    const Open previous = m_open;
    KvGfwBaseForm *previousCaption = m_dialog->captionBar()->form();
    m_open = Open{def, screen, form};
    showOpen(args, previous.form);

    // Described while the screen is open but logged after the answer, so a screen opened and
    // answered on top of this one comes earlier in the log.
    QJsonObject entry = describe(m_open);
    // What the operator reads while it is open: its caption and its softkeys.
    entry.insert(QStringLiteral("caption"), QJsonArray::fromStringList(m_dialog->captionBar()->shownTexts()));
    entry.insert(QStringLiteral("softkeys"), shownSoftkeys(screen));
    const QVariant result = awaitAnswer(entry);
    // An invalid result is written as JSON null, so the key is there in either case.
    entry.insert(QStringLiteral("result"), result.isValid() ? QJsonValue::fromVariant(result) : QJsonValue());
    m_log.append(entry);

    closeOpen(form, previous, previousCaption);
    return result;
}

QJsonArray KvGfwHostModal::logSince(qint64 mark) const
{
    QJsonArray entries;
    for (const QJsonObject &entry : m_log.since(mark))
        entries.append(entry);
    return entries;
}

// The return value tells whether the open screen knows the function, rbAnswers whether it ends the
// screen. rResult has a meaning only when rbAnswers is true.
bool KvGfwHostModal::resultOfFunction(const QString &function, const QString &args, QVariant &rResult,
                                      bool &rbAnswers)
{
    rbAnswers = false;
    if (!isOpen())
        return false;
    // Accepted before looking at the kind of screen, so a recall can end any of them, with the
    // result recallResult() has for that kind.
    if (function == QLatin1String("RECALL") || function == QLatin1String("HostRecall")) {
        rResult = recallResult();
        rbAnswers = true;
        return true;
    }
    auto *dev = qobject_cast<KvSuMDDlgDev *>(m_open.form);
    switch (m_open.def->modal) {
    case KvGfwHostScreenDef::MessageBox:
        // A message box has nothing to decide, so both softkeys give the same result.
        if (function == QLatin1String("OK") || function == QLatin1String("CANCEL")) {
            rResult = 1;
            rbAnswers = true;
        }
        break;
    case KvGfwHostScreenDef::YesNo:
        if (function == QLatin1String("OK") || function == QLatin1String("CANCEL")) {
            rResult = function == QLatin1String("OK") ? 1 : 0;
            rbAnswers = true;
        }
        break;
    case KvGfwHostScreenDef::Request:
        // The softkeys carry their own number as argument: the result is that number.
        if (function == QLatin1String("RequestSoftkey")) {
            bool ok = false;
            const int n = args.toInt(&ok);
            // "3" gives 3. "0", "9" and anything that is no number are not handled, and the screen
            // stays open.
            if (ok && n >= 1 && n <= 8) {
                rResult = n;
                rbAnswers = true;
            }
        }
        break;
    case KvGfwHostScreenDef::ModuleSelection:
        // OK without a valid selection matches none of the branches and counts as not handled, so
        // the list stays open until something is selected or it is cancelled.
        if (dev && function == QLatin1String("OK") && dev->currentResult().isValid()) {
            rResult = dev->currentResult();
            rbAnswers = true;
        } else if (function == QLatin1String("CANCEL")) {
            // The invalid value is itself the answer here; rbAnswers tells it apart from no
            // answer.
            rResult = QVariant();
            rbAnswers = true;
        } else if (dev && (function == QLatin1String("UP") || function == QLatin1String("DOWN"))) {
            dev->moveSelection(function == QLatin1String("UP") ? -1 : 1);
        } else {
            return false;
        }
        return true;
    case KvGfwHostScreenDef::Guided:
    case KvGfwHostScreenDef::NotModal:
        break;
    }
    // For the kinds that leave the switch by break, handled and answered are the same thing.
    return rbAnswers;
}

// Recall equals the harmless softkey of the screen: OK for a message box, CANCEL for a yes/no
// question. A request gives 0, which lies outside its softkey numbers 1 to 8 and so can be told
// from a press. The other kinds have no result.
QVariant KvGfwHostModal::recallResult() const
{
    if (!isOpen())
        return QVariant();
    switch (m_open.def->modal) {
    case KvGfwHostScreenDef::MessageBox: return 1;
    case KvGfwHostScreenDef::YesNo: return 0;
    case KvGfwHostScreenDef::Request: return 0;
    default: return QVariant();
    }
}

// Unlike exec() this does not wait: it returns true with the screen open, and the caller ends it
// with closeGuided(). One guided screen can be open at a time; a second call is refused and
// changes nothing.
bool KvGfwHostModal::openGuided(const QString &screenName, const QString &args, GuidedHandler handler)
{
    const KvGfwHostScreenDef *def = m_config.screen(screenName);
    KvGfwScreen *screen = m_dialog->screen(screenName);
    KvGfwDialogForm *form = def && !def->forms.isEmpty() ? m_dialog->form(def->forms.first().form) : nullptr;
    if (!def || def->modal != KvGfwHostScreenDef::Guided || !screen || !form || isGuidedOpen()) {
        qWarning("kvgfwhost: the guided screen \"%s\" is not configured", qUtf8Printable(screenName));
        return false;
    }
    m_beforeGuided = m_open;
    m_captionBeforeGuided = m_dialog->captionBar()->form();
    m_open = Open{def, screen, form};
    // Kept apart from m_open, which names another screen as soon as a modal screen opens over the
    // guided one.
    m_guided = m_open;
    m_guidedHandler = std::move(handler);
    showOpen(args, m_beforeGuided.form);
    QJsonObject entry = describe(m_open);
    entry.insert(QStringLiteral("caption"), QJsonArray::fromStringList(m_dialog->captionBar()->shownTexts()));
    entry.insert(QStringLiteral("softkeys"), shownSoftkeys(screen));
    // Logged at once and without a result, since the handler gets single functions and there is no
    // final answer.
    m_log.append(entry);
    return true;
}

// Expects the guided screen to be on top, because m_open goes back to what was open before it.
// Does nothing when no guided screen is open, so it may be called twice.
void KvGfwHostModal::closeGuided()
{
    if (!isGuidedOpen())
        return;
    KvGfwDialogForm *form = m_guided.form;
    // Cleared before the screen is taken down, so isGuidedOpen() no longer counts it while the
    // earlier forms come back.
    m_guided = Open();
    m_guidedHandler = nullptr;
    closeOpen(form, m_beforeGuided, m_captionBeforeGuided);
    m_beforeGuided = Open();
}

void KvGfwHostModal::finish(const QVariant &result)
{
    // Escape on a guided screen is its own recall.
    if (isGuidedOpen() && m_open.screen == m_guided.screen) {
        if (m_guidedHandler)
            m_guidedHandler(QStringLiteral("RECALL"));
        return;
    }
    // The first answer stands; another one that comes before the loop has ended is dropped.
    if (!isOpen() || m_finished)
        return;
    m_result = result;
    m_finished = true;
    // quit() only marks the loop to end. awaitAnswer() goes on once control has returned to it, so
    // the code after finish() still runs first.
    if (m_loop)
        m_loop->quit();
}

// Delays the progress view so that short operations do not make it flash up: with a latency of 500
// ms, an operation of 300 ms never shows it. A latency of zero or less shows it at once.
void KvGfwHostModal::onOperationState(bool running)
{
    if (running) {
        const int latency = m_dialog->progressViewLatency();
        if (latency <= 0)
            showProgress();
        else
            m_progressDelay->start(latency);
    } else {
        // Without this, a timer still running from the operation that just ended could fire during
        // the next one, before that one's own delay is over.
        m_progressDelay->stop();
        m_progressLayer->hide();
        if (m_progress)
            m_progress->hide();
    }
}

// Reached directly or from the timer, so it checks again that an operation is running. It does
// nothing when no progress form was adopted.
void KvGfwHostModal::showProgress()
{
    if (!m_progress || !m_dialog->isOperationRunning())
        return;
    m_progressLayer->show();
    m_progressLayer->raise();
    m_progress->setGeometry(m_progressLayer->rect());
    m_progress->show();
    // Raising the progress layer has just put it above an open modal screen, which the operator
    // still has to see and answer.
    if (m_modalLayer->isVisible())
        m_modalLayer->raise();
}

// Qt counts a widget as visible when its parents are visible too, so this is false while the layer
// or the dialog is hidden.
bool KvGfwHostModal::isProgressShown() const
{
    return m_progress && m_progress->isVisible();
}
