/*
 * Lays out the panel's window (caption bar above the form area, vertical softkeys beside them,
 * horizontal softkeys and dialog bar below) and steers which screen, form and editor it serves. A
 * switch request goes to the active screen when there is one to ask, otherwise straight to
 * performSwitch, which records it, activates or returns to a screen known here, and signals it.
 * Activation binds both softkey bars to the screen before its first form and menus are shown.
 * Forms named to setFormPreparer are prepared on first use, so lookups that look const may run the
 * preparer.
 */
#include "kvgfwhmidialog.h"

#include "kvgfwcaptionbar.h"
#include "kvgfwdialogbar.h"
#include "kvgfwdialogform.h"
#include "kvgfwfocusframe.h"
#include "kvgfwformstack.h"
#include "kvgfwscreen.h"
#include "kvgfwsoftkeybar.h"
#include "kvgfwtextcatalog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFont>

namespace {
// The panel's font follows its resolution (13 pixels at 480 lines), not the platform's default,
// so the pages' widgets fit the bands of their pictures on every machine.
QFont panelFont(const QFont &base, const QSize &resolution)
{
    QFont f = base;
    // Only the size changes; family and weight stay those of the base font. 768 lines give 13 *
    // 768 / 480 = 20.8, rounded to 21 pixels, while 200 lines would give 5 and are held at the
    // floor of 8.
    f.setPixelSize(qMax(8, qRound(13.0 * resolution.height() / 480.0)));
    return f;
}
} // namespace

// The stack is built on m_formArea, so the class must declare the area before the stack: members
// are initialised in the order of their declaration, not of this list.
KvGfwHmiDialog::KvGfwHmiDialog(QWidget *parent, const QString &name)
    : KvGfwGuiComponent(parent)
    , m_formArea(new QWidget(this))
    , m_formStack(new KvGfwFormStack(m_formArea))
    , m_captionBar(new KvGfwCaptionBar(this))
    , m_hBar(new KvGfwSoftkeyBar(Qt::Horizontal, this))
    , m_vBar(new KvGfwSoftkeyBar(Qt::Vertical, this))
    , m_dialogBar(new KvGfwDialogBar(this))
{
    // Registration lets a switch request travel through queued signal connections, which copy
    // their arguments by meta type.
    qRegisterMetaType<KvGfwSwitchRequest>();
    setObjectName(name);
    m_formArea->setObjectName(QStringLiteral("KvGfwFormArea"));
    m_formStack->setContentsMargins(0, 0, 0, 0);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *middle = new QHBoxLayout;
    middle->setSpacing(0);
    auto *left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(m_captionBar);
    left->addWidget(m_formArea, 1);
    middle->addLayout(left, 1);
    middle->addWidget(m_vBar);
    outer->addLayout(middle, 1);
    outer->addWidget(m_hBar);
    outer->addWidget(m_dialogBar);
    // Widgets below the dialog inherit this font unless they set their own, so forms added later
    // follow it too.
    setFont(panelFont(font(), resolution()));
    m_focusFrame = new KvGfwFocusFrame(this);
}

KvGfwHmiDialog::~KvGfwHmiDialog() = default;

QString KvGfwHmiDialog::language() const
{
    return KvGfwTextCatalog::instance().language();
}

QSize KvGfwHmiDialog::resolution() const
{
    return KvGfwGuiComponent::resolution();
}

// The catalog changes first, because language() answers from it and a form may ask while it
// handles onLanguageChanged. Going through forms() also prepares every form still waiting, so a
// language change costs more than the redraw. The signal comes last, when forms and bars have been
// told.
void KvGfwHmiDialog::setLanguage(const QString &language)
{
    KvGfwTextCatalog::instance().setLanguage(language);
    setLanguageValue(language);
    for (KvGfwDialogForm *f : forms())
        f->onLanguageChanged(language);
    updateChrome();
    emit languageChanged(language);
}

void KvGfwHmiDialog::setResolution(const QSize &size)
{
    setResolutionValue(size);
    setFont(panelFont(font(), size));
    for (KvGfwDialogForm *f : forms())
        f->resolutionChanged(size);
}

QWidget *KvGfwHmiDialog::formArea() const
{
    return m_formArea;
}

void KvGfwHmiDialog::addForm(KvGfwDialogForm *form, KvGfwScreen *screen)
{
    if (!form)
        return;
    if (form->parentWidget() != m_formArea)
        form->setParent(m_formArea);
    // A form already stacked is not added again; a second layout item for the same widget would
    // count it twice.
    if (m_formStack->indexOf(form) < 0)
        m_formStack->addWidget(form);
    if (screen)
        form->setAttachedScreen(screen);
    // Adding a form must not take the area from the one on show. The call changes nothing when
    // that form is current already.
    if (m_visibleForm && m_visibleForm != form)
        m_formStack->setCurrentWidget(m_visibleForm);
}

// A later call replaces names still waiting from an earlier one. With an empty preparer the list
// is emptied too, so prepare() never calls an empty function.
void KvGfwHmiDialog::setFormPreparer(const QStringList &names, FormPreparer preparer)
{
    m_preparer = std::move(preparer);
    m_unprepared = m_preparer ? names : QStringList();
}

KvGfwDialogForm *KvGfwHmiDialog::form(const QString &name) const
{
    // A null name would make findChild match any form, so it is turned away here.
    if (name.isEmpty())
        return nullptr;
    prepare(name);
    return findChild<KvGfwDialogForm *>(name);
}

QList<KvGfwDialogForm *> KvGfwHmiDialog::forms() const
{
    // The loop ends because prepare() removes the name before it calls the preparer; the preparer
    // may itself ask for other forms and shorten the list meanwhile.
    while (!m_unprepared.isEmpty())
        prepare(m_unprepared.first());
    return findChildren<KvGfwDialogForm *>();
}

// The name is taken by value on purpose: forms() passes the list's own first element, which a
// reference would lose once removeAll takes it out. A name listed twice is prepared once.
void KvGfwHmiDialog::prepare(QString name) const
{
    // Taken out first, so that a preparer that asks for the form again does not run twice.
    if (m_unprepared.removeAll(name) > 0)
        m_preparer(name);
}

void KvGfwHmiDialog::addScreen(KvGfwScreen *screen)
{
    if (!screen)
        return;
    for (const QPointer<KvGfwScreen> &s : m_screens)
        if (s == screen)
            return;
    m_screens.append(screen);
}

KvGfwScreen *KvGfwHmiDialog::screen(const QString &name) const
{
    for (const QPointer<KvGfwScreen> &s : m_screens)
        if (s && s->objectName() == name)
            return s;
    return nullptr;
}

QList<KvGfwScreen *> KvGfwHmiDialog::screens() const
{
    QList<KvGfwScreen *> result;
    for (const QPointer<KvGfwScreen> &s : m_screens)
        if (s)
            result.append(s);
    return result;
}

KvGfwScreen *KvGfwHmiDialog::activeScreenObject() const
{
    return screen(m_activeScreen);
}

bool KvGfwHmiDialog::activateScreen(const QString &name, const QString &args)
{
    KvGfwScreen *s = screen(name);
    if (!s)
        return false;
    // Set before open(), so that activeScreenObject() already answers with this screen while it
    // opens.
    m_activeScreen = name;
    QString a = args;
    s->open(a);
    m_hBar->setScreen(s);
    m_vBar->setScreen(s);
    emit activeScreenChanged(name);
    const QString form = s->initialForm();
    if (!form.isEmpty())
        s->showForm(form);
    // Menus come after the form, since showing a form brings its own menus, which would otherwise
    // replace the initial ones.
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        const QString menu = s->initialMenu(o);
        if (!menu.isEmpty())
            s->showMenu(menu, 0);
    }
    return true;
}

void KvGfwHmiDialog::setVisibleForm(KvGfwDialogForm *form)
{
    if (!form)
        return;
    // A caller may hold the form's pointer while its name still waits for the preparer, so that
    // runs before the form is shown.
    prepare(form->objectName());
    if (m_formStack->indexOf(form) < 0)
        addForm(form);
    m_visibleForm = form;
    m_formStack->setCurrentWidget(form);
    m_captionBar->setForm(form);
    // Last, since a form that is not yet visible is passed over there.
    keepKeyboardFocus(form);
}

void KvGfwHmiDialog::keepKeyboardFocus(QWidget *form)
{
    // The stack hands the focus to the field the shown form had last; when that field was locked
    // meanwhile it takes none, and every key would reach nothing from then on. Give it that
    // field when it can take the focus, else the form's first one that can, else the form. A
    // hidden widget that keeps the focus is as good as none.
    const QWidget *focus = QApplication::focusWidget();
    if ((focus && focus->isVisible()) || !form->isVisible())
        return;
    const auto takesFocus = [form](QWidget *w) {
        return w && form->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    QWidget *target = form->focusWidget();
    // The focus chain is a ring through the whole window, so the walk ends when it is back at the
    // form, and widgets outside it are rejected by takesFocus. If none fits, target is left on the
    // last one tried, which is why it is tested again below.
    for (QWidget *w = form->nextInFocusChain(); !takesFocus(target) && w && w != form; w = w->nextInFocusChain())
        target = w;
    if (takesFocus(target))
        target->setFocus(Qt::TabFocusReason);
    else if (form->focusPolicy() != Qt::NoFocus)
        form->setFocus(Qt::OtherFocusReason);
}

KvGfwDialogForm *KvGfwHmiDialog::visibleForm() const
{
    return m_visibleForm;
}

QVariant KvGfwHmiDialog::execModalScreen(const QString &screen, const QString &args)
{
    KvGfwModalCall call;
    call.screen = screen;
    call.args = args;
    if (m_modalHandler)
        call.result = m_modalHandler(screen, args);
    // Recorded after the handler returns, so a modal call made from inside the handler stands
    // before its outer call in the list.
    m_modalCalls.append(call);
    return call.result;
}

void KvGfwHmiDialog::switchToScreen(const QString &screenName, const QString &args)
{
    QString s = screenName;
    QString a = args;
    bool now = true;
    if (KvGfwScreen *active = activeScreenObject()) {
        active->onSwitchToScreen(s, a, now);
        return;
    }
    KvGfwSwitchRequest r;
    r.kind = KvGfwSwitchRequest::Screen;
    r.screen = s;
    r.args = a;
    performSwitch(r);
}

void KvGfwHmiDialog::switchToDialog(const QString &dialogName, const QString &args, bool bAskScreen)
{
    QString d = dialogName;
    QString a = args;
    bool now = true;
    KvGfwScreen *active = activeScreenObject();
    // With bAskScreen false the request skips the active screen and is carried out directly.
    if (bAskScreen && active) {
        active->onSwitchToDialog(d, a, now);
        return;
    }
    KvGfwSwitchRequest r;
    r.kind = KvGfwSwitchRequest::Dialog;
    r.dialog = d;
    r.args = a;
    performSwitch(r);
}

void KvGfwHmiDialog::switchToArea(const QString &area, const QString &dialogName, const QString &args, bool bAskScreen)
{
    QString ar = area;
    QString d = dialogName;
    QString a = args;
    bool now = true;
    KvGfwScreen *active = activeScreenObject();
    if (bAskScreen && active) {
        active->onSwitchToArea(ar, d, a, now);
        return;
    }
    KvGfwSwitchRequest r;
    r.kind = KvGfwSwitchRequest::Area;
    r.area = ar;
    r.dialog = d;
    r.args = a;
    performSwitch(r);
}

bool KvGfwHmiDialog::returnToScreen(const QString &name)
{
    KvGfwScreen *s = screen(name);
    if (!s)
        return false;
    // A screen without a focus form has nothing to go back to and is activated in full, with empty
    // arguments.
    if (s->focusForm().isEmpty())
        return activateScreen(name);
    // Menus and levels are read before anything is shown. If the operator left the horizontal menu
    // at level 2, showForm puts it at 0 and the showMenu call below brings back 2. open() is not
    // called, so the screen keeps its state.
    const QString hMenu = s->visibleMenu(Qt::Horizontal);
    const QString vMenu = s->visibleMenu(Qt::Vertical);
    const int hLevel = s->etcLevel(hMenu);
    const int vLevel = s->etcLevel(vMenu);
    m_activeScreen = name;
    m_hBar->setScreen(s);
    m_vBar->setScreen(s);
    emit activeScreenChanged(name);
    s->showForm(s->focusForm());
    // Showing the form brings its menus at level 0: the levels the operator left are restored.
    if (!hMenu.isEmpty())
        s->showMenu(hMenu, hLevel);
    if (!vMenu.isEmpty())
        s->showMenu(vMenu, vLevel);
    return true;
}

bool KvGfwHmiDialog::isReturnTo(const KvGfwSwitchRequest &request) const
{
    const KvGfwScreen *active = activeScreenObject();
    if (!active || active->objectName() == request.screen)
        return false;
    const QString key = QStringLiteral("kvGfwDynamicScreen");
    // If screen B was opened with -kvGfwDynamicScreen "A", a request for A without that key is a
    // return. A request for A that carries the key opens A anew.
    return KvGfwGuiComponent::decodeArgString(active->openArgs()).value(key) == request.screen
           && !KvGfwGuiComponent::decodeArgString(request.args).contains(key);
}

void KvGfwHmiDialog::performSwitch(const KvGfwSwitchRequest &request)
{
    // Recorded before it is carried out, so a switch started during activation is listed after
    // this one, though its signal comes earlier. A request for an unknown screen, a dialog or an
    // area is only recorded and signalled.
    m_switches.append(request);
    if (request.kind == KvGfwSwitchRequest::Screen && screen(request.screen)) {
        if (isReturnTo(request))
            returnToScreen(request.screen);
        else
            activateScreen(request.screen, request.args);
    }
    emit switchPerformed(request);
}

void KvGfwHmiDialog::operationStarted()
{
    // Operations may overlap: start, start, finish, finish signals true at the first start and
    // false at the last finish only.
    ++m_operations;
    if (m_operations == 1)
        emit operationStateChanged(true);
}

void KvGfwHmiDialog::operationFinished()
{
    // A surplus finish is ignored, so the count cannot drop below zero and hide the next start.
    if (m_operations == 0)
        return;
    if (--m_operations == 0)
        emit operationStateChanged(false);
}

KvGfwDialogBar *KvGfwHmiDialog::dialogBar() const
{
    return m_dialogBar;
}

KvGfwCaptionBar *KvGfwHmiDialog::captionBar() const
{
    return m_captionBar;
}

KvGfwSoftkeyBar *KvGfwHmiDialog::softkeyBar(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? m_hBar : m_vBar;
}

void KvGfwHmiDialog::openEditor(QDialog *editor, KvGfwScreen *softkeys)
{
    m_editor = editor;
    m_editorScreen = softkeys;
    // The bars' screens must be noted before setScreen replaces them, as closeEditor puts them
    // back.
    m_barsBeforeEditor[0] = m_hBar->screen();
    m_barsBeforeEditor[1] = m_vBar->screen();
    editor->setGeometry(m_formArea->rect());
    editor->raise();
    m_hBar->setScreen(softkeys);
    m_vBar->setScreen(softkeys);
}

void KvGfwHmiDialog::closeEditor(QDialog *editor)
{
    // Only the editor that is open now may restore the bars; a late close of another one changes
    // nothing.
    if (m_editor != editor)
        return;
    m_editor = nullptr;
    m_editorScreen = nullptr;
    // A bar whose earlier screen is gone, or that had none, falls back to the active screen.
    m_hBar->setScreen(m_barsBeforeEditor[0] ? m_barsBeforeEditor[0].data() : activeScreenObject());
    m_vBar->setScreen(m_barsBeforeEditor[1] ? m_barsBeforeEditor[1].data() : activeScreenObject());
}

QDialog *KvGfwHmiDialog::editor() const
{
    return m_editor;
}

KvGfwScreen *KvGfwHmiDialog::editorScreen() const
{
    return m_editor ? m_editorScreen.data() : nullptr;
}

bool KvGfwHmiDialog::recallEditor()
{
    if (!m_editor)
        return false;
    // The editor ends as cancelled; m_editor is cleared in closeEditor, not here.
    m_editor->reject();
    return true;
}

void KvGfwHmiDialog::updateChrome()
{
    m_hBar->refresh();
    m_vBar->refresh();
    m_captionBar->update();
}
