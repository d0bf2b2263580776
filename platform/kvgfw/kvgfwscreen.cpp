/*
 * Keeps the softkey menus of one screen and the names of the form and menus it shows, and turns
 * key presses into actions. A press looks up the visible softkey and goes to the focused form, or
 * to defaultFunction() when there is no such form; menu functions end in onShowMenu(), which
 * records the visible menu and its etc level and announces the change. The last pressed menu is
 * shared state: it tells the level functions which menu they act on. Switches to other screens,
 * dialogs and areas go through the host dialog.
 */
#include "kvgfwscreen.h"

#include "kvgfwdialogform.h"
#include "kvgfwguicomponent.h"
#include "kvgfwhmidialog.h"
#include "kvgfwsoftkey.h"

#include <algorithm>

// The dialog becomes the QObject parent and so deletes the screen with itself.
KvGfwScreen::KvGfwScreen(KvGfwHmiDialog *dialog, const QString &name)
    : QObject(dialog)
    , m_dialog(dialog)
{
    setObjectName(name);
}

KvGfwScreen::~KvGfwScreen() = default;

long KvGfwScreen::open(QString &args)
{
    // recall() later reads the screen to return to from these arguments.
    m_openArgs = args;
    return 0;
}

void KvGfwScreen::onSwitchToArea(QString &rszArea, QString &rszDialog, QString &rszArgs, bool &bSwitchNow)
{
    // A false bSwitchNow leaves the switch undone; an override can clear it before calling this to
    // hold the switch back.
    if (!bSwitchNow || !m_dialog)
        return;
    KvGfwSwitchRequest r;
    r.kind = KvGfwSwitchRequest::Area;
    r.area = rszArea;
    r.dialog = rszDialog;
    r.args = rszArgs;
    m_dialog->performSwitch(r);
}

void KvGfwScreen::onSwitchToDialog(QString &rstrDialog, QString &args, bool &bSwitchNow)
{
    if (!bSwitchNow || !m_dialog)
        return;
    KvGfwSwitchRequest r;
    r.kind = KvGfwSwitchRequest::Dialog;
    r.dialog = rstrDialog;
    r.args = args;
    m_dialog->performSwitch(r);
}

void KvGfwScreen::onSwitchToScreen(QString &rszScreen, QString &args, bool &bSwitchNow)
{
    if (!bSwitchNow || !m_dialog)
        return;
    KvGfwSwitchRequest r;
    r.kind = KvGfwSwitchRequest::Screen;
    r.screen = rszScreen;
    r.args = args;
    m_dialog->performSwitch(r);
}

void KvGfwScreen::onShowForm(const QString &rszForm, bool &rbHandled)
{
    Q_UNUSED(rszForm)
    rbHandled = true;
}

void KvGfwScreen::onShowMenu(const QString &rszMenu, const QString &rszEtcLevel)
{
    auto it = m_menus.constFind(rszMenu);
    if (it == m_menus.constEnd())
        return;
    bool ok = false;
    const int level = rszEtcLevel.toInt(&ok);
    // The level is kept per menu, so it outlasts the menu being hidden; text that is no number
    // counts as level 0.
    m_etcLevels[rszMenu] = ok ? level : 0;
    if (it->orientation == Qt::Horizontal)
        m_visibleH = rszMenu;
    else
        m_visibleV = rszMenu;
    announceMenus();
}

void KvGfwScreen::announceMenus()
{
    if (m_nShowingForms > 0) {
        m_bMenusChangedHeld = true;
        return;
    }
    emit menusChanged();
}

KvGfwDialogForm *KvGfwScreen::focusedForm() const
{
    // The form is looked up by name on each call, so the dialog can make it ready on first use.
    return m_dialog && !m_focusForm.isEmpty() ? m_dialog->form(m_focusForm) : nullptr;
}

void KvGfwScreen::setInitialForm(const QString &form, const QString &hMenu, const QString &vMenu)
{
    m_initialForm = form;
    m_initialHMenu = hMenu;
    m_initialVMenu = vMenu;
}

// Calls may nest, for instance from onShowForm(): the counter then goes 1, 2, 1, 0 and the held
// menusChanged is emitted once, at 0, after formShown.
void KvGfwScreen::showForm(const QString &form)
{
    // A form switch changes a softkey several times (the page's key marked, the page's menu
    // shown, its keys enabled as the page needs): the bars hear of it once, when it is done.
    ++m_nShowingForms;
    // Set before onShowForm() so that focusedForm() already finds the new form there.
    m_focusForm = form;
    bool handled = false;
    onShowForm(form, handled);
    if (m_dialog) {
        if (KvGfwDialogForm *f = m_dialog->form(form)) {
            f->setAttachedScreen(this);
            m_dialog->setVisibleForm(f);
        }
    }
    emit formShown(form);
    if (--m_nShowingForms == 0 && m_bMenusChangedHeld) {
        m_bMenusChangedHeld = false;
        emit menusChanged();
    }
}

void KvGfwScreen::addMenu(const QString &menu, Qt::Orientation orientation, const QList<KvGfwSoftkeyDef> &softkeys)
{
    Menu m;
    m.orientation = orientation;
    for (const KvGfwSoftkeyDef &d : softkeys) {
        auto *sk = new KvGfwSoftkey(menu, d.etcLevel, d.number, d.function, d.textId, this);
        sk->setArgs(d.args);
        sk->setGroup(d.group);
        sk->setEnabled(d.enabled);
        // Connected after the setters, so filling in a new softkey announces nothing.
        connect(sk, &KvGfwSoftkey::changed, this, &KvGfwScreen::announceMenus);
        m.keys.append(sk);
    }
    if (!m_menus.contains(menu))
        m_menuOrder.append(menu);
    else
        qDeleteAll(m_menus[menu].keys);
    m_menus.insert(menu, m);
}

void KvGfwScreen::showMenu(const QString &menu, int etcLevel)
{
    // A screen refreshes the softkeys of the menu it is about to show before the menu becomes
    // visible: while onShowMenu runs, look-ups by function find that menu's softkeys first.
    const QString previous = m_showingMenu;
    m_showingMenu = menu;
    onShowMenu(menu, QString::number(etcLevel));
    // Restoring the earlier name, not clearing it, lets onShowMenu() show another menu in turn.
    m_showingMenu = previous;
}

bool KvGfwScreen::isVisibleMenu(const QString &menu) const
{
    // Without the empty check, an empty name would match a bar that shows no menu.
    return !menu.isEmpty() && (menu == m_visibleH || menu == m_visibleV);
}

QString KvGfwScreen::visibleMenu(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? m_visibleH : m_visibleV;
}

// An unknown menu or a level without softkeys gives an empty list, which changeEtcLevel() uses to
// tell whether a level exists.
QList<KvGfwSoftkey *> KvGfwScreen::softkeys(const QString &menu, int etcLevel) const
{
    QList<KvGfwSoftkey *> result;
    for (KvGfwSoftkey *sk : m_menus.value(menu).keys)
        if (sk->etcLevel() == etcLevel)
            result.append(sk);
    std::sort(result.begin(), result.end(),
              [](const KvGfwSoftkey *a, const KvGfwSoftkey *b) { return a->number() < b->number(); });
    return result;
}

KvGfwSoftkey *KvGfwScreen::softkey(const QString &menu, int etcLevel, int number) const
{
    for (KvGfwSoftkey *sk : m_menus.value(menu).keys)
        if (sk->etcLevel() == etcLevel && sk->number() == number)
            return sk;
    return nullptr;
}

// The list has eight entries, null where no softkey is defined, so number n is at index n - 1:
// softkey 3 is at index 2.
QList<KvGfwSoftkey *> KvGfwScreen::visibleSoftkeys(Qt::Orientation orientation) const
{
    QList<KvGfwSoftkey *> result;
    const QString menu = visibleMenu(orientation);
    for (int n = 1; n <= 8; ++n)
        result.append(menu.isEmpty() ? nullptr : softkey(menu, etcLevel(menu), n));
    return result;
}

KvGfwSoftkey *KvGfwScreen::functionSoftkey(const QString &function, const QString &text1, const QString &text2) const
{
    Q_UNUSED(text1)
    Q_UNUSED(text2)
    if (function.isEmpty())
        return nullptr;
    // Softkeys of all etc levels are searched here, not just those of the level shown; the
    // remaining menus follow in the order they were added.
    for (const QString &menu : {m_showingMenu, m_visibleV, m_visibleH}) {
        for (KvGfwSoftkey *sk : m_menus.value(menu).keys)
            if (sk->function() == function)
                return sk;
    }
    for (const QString &menu : m_menuOrder)
        for (KvGfwSoftkey *sk : m_menus.value(menu).keys)
            if (sk->function() == function)
                return sk;
    return nullptr;
}

long KvGfwScreen::setSoftkeyProperty(const QString &menu, const QString &text, int number, const QString &property,
                                     const QVariant &value)
{
    Q_UNUSED(text)
    KvGfwSoftkey *sk = softkey(menu, etcLevel(menu), number);
    // A softkey missing at the current level is sought at level 0: with the menu at level 1, a
    // number defined just at level 0 is still found.
    if (!sk)
        sk = softkey(menu, 0, number);
    if (!sk)
        return -1;
    sk->setSoftkeyProperty(property, value);
    return 0;
}

int KvGfwScreen::setSelectedGroupSoftkey(const QString &menu, const QString &group, const QString &text, int index,
                                         bool bExecute)
{
    Q_UNUSED(text)
    KvGfwSoftkey *selected = nullptr;
    for (KvGfwSoftkey *sk : m_menus.value(menu).keys) {
        if (sk->group() != group)
            continue;
        // The index is the softkey's number, not its position in the group. The others in the
        // group are deselected, even when none matches and -1 is returned.
        const bool match = sk->number() == index;
        sk->setSelected(match);
        if (match)
            selected = sk;
    }
    if (!selected)
        return -1;
    // This presses by function among the visible softkeys, so nothing runs if the function is not
    // on a bar; the result is 0 all the same.
    if (bExecute)
        pressFunction(selected->function());
    return 0;
}

bool KvGfwScreen::pressSoftkey(Qt::Orientation orientation, int number)
{
    if (number < 1 || number > 8)
        return false;
    KvGfwSoftkey *sk = visibleSoftkeys(orientation).value(number - 1);
    if (!sk || sk->function().isEmpty())
        return false;
    // Set before the function runs, so that MORE and BACK act on the menu of the pressed key.
    m_lastPressedMenu = sk->menu();
    bool handled = false;
    KvGfwDialogForm *form = focusedForm();
    if (!form) {
        if (sk->isEnabled())
            defaultFunction(sk->function(), sk->args());
        // True says that a softkey with a function was there, not that anything ran: a disabled
        // one does nothing here.
        return true;
    }
    if (sk->isEnabled())
        form->onFunction(sk->function(), sk->args(), handled);
    else
        form->onDisabledFunction(sk->function(), sk->args(), handled);
    return true;
}

// The vertical bar is searched first, so it wins when both bars carry the function.
bool KvGfwScreen::pressFunction(const QString &function)
{
    for (const Qt::Orientation o : {Qt::Vertical, Qt::Horizontal}) {
        const QList<KvGfwSoftkey *> keys = visibleSoftkeys(o);
        for (int i = 0; i < keys.size(); ++i)
            if (keys.at(i) && keys.at(i)->function() == function)
                return pressSoftkey(o, i + 1);
    }
    return false;
}

void KvGfwScreen::changeEtcLevel(const QString &menu, int level)
{
    // A level without softkeys is refused, which stops MORE after the last level and BACK at level
    // 0, where it asks for -1.
    if (menu.isEmpty() || level < 0 || softkeys(menu, level).isEmpty())
        return;
    const QString args = QString::number(level);
    if (KvGfwDialogForm *form = focusedForm()) {
        // The form may hold the switch back by handling "switchEtcLevel" itself.
        m_lastPressedMenu = menu;
        bool handled = false;
        form->onFunction(QStringLiteral("switchEtcLevel"), args, handled);
    } else {
        showMenu(menu, level);
    }
}

bool KvGfwScreen::recall()
{
    if (!m_dialog)
        return false;
    const QMap<QString, QString> open = KvGfwGuiComponent::decodeArgString(m_openArgs);
    // defaultFunction() passes this argument when it opens a screen, naming the screen that was
    // left.
    const QString back = open.value(QStringLiteral("kvGfwDynamicScreen"));
    // With no other screen to return to, the recall goes up to the area. A screen of this dialog
    // gets empty arguments, which the dialog takes as a return to how it was left; a name the
    // dialog does not know gets -RECALL.
    if (back.isEmpty() || back == objectName())
        m_dialog->switchToArea(QString(), QString(), QStringLiteral("-RECALL"));
    else if (m_dialog->screen(back))
        m_dialog->switchToScreen(back, QString());
    else
        m_dialog->switchToScreen(back, QStringLiteral("-RECALL"));
    return true;
}

bool KvGfwScreen::defaultFunction(const QString &function, const QString &args)
{
    if (function == QLatin1String("MORE") || function == QLatin1String("BACK")) {
        const QString menu = m_lastPressedMenu.isEmpty() ? m_visibleV : m_lastPressedMenu;
        changeEtcLevel(menu, etcLevel(menu) + (function == QLatin1String("MORE") ? 1 : -1));
        return true;
    }
    if (function == QLatin1String("switchEtcLevel")) {
        const QString menu = m_lastPressedMenu.isEmpty() ? m_visibleV : m_lastPressedMenu;
        bool ok = false;
        const int level = args.toInt(&ok);
        if (ok && !softkeys(menu, level).isEmpty())
            showMenu(menu, level);
        return true;
    }
    if (function == QLatin1String("showForm")) {
        const QString form = args.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (form.isEmpty())
            return false;
        showForm(form);
        return true;
    }
    if (function == QLatin1String("showMenu")) {
        const QString menu = args.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        // A missing level reads as 0, so "M1" shows level 0 and "M1 2" shows level 2.
        const int level = args.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty).toInt();
        if (!hasMenu(menu))
            return false;
        showMenu(menu, level);
        return true;
    }
    if (function == QLatin1String("switchToScreen")) {
        if (!m_dialog || args.isEmpty())
            return false;
        // Just the first word of the arguments is used, as the target; this screen's name goes
        // along so that recall() there leads back here.
        m_dialog->switchToScreen(args.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty),
                                 QStringLiteral("-kvGfwDynamicScreen ") + objectName());
        return true;
    }
    if (function == QLatin1String("RECALL") || function == QLatin1String("HostRecall"))
        return recall();
    // The handler is asked last, so it does not see the function names dealt with above.
    if (m_functionHandler)
        return m_functionHandler(this, function, args);
    return false;
}
