#pragma once

#include "kvgfwexport.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class KvGfwHmiDialog;
class KvGfwDialogForm;
class KvGfwSoftkey;

/// One softkey of a menu as the screen configuration defines it.
struct KvGfwSoftkeyDef {
    int etcLevel = 0;
    int number = 1; ///< 1 to 8
    QString function;
    QString textId;
    QString args;
    QString group;
    bool enabled = true;
};

/**
 * A screen of the host dialog: shows forms and softkey menus (a horizontal one at the bottom
 * and a vertical one at the right, each with etc levels) and routes softkey presses to the
 * focused form. Derived screens override the virtual notifications.
 *
 * Built-in functions handled when a form leaves a press unhandled: "MORE"/"BACK" (next/previous
 * etc level, announced to the form as "switchEtcLevel"), "switchEtcLevel" (args: level),
 * "showForm" (args: form name), "showMenu" (args: menu [level]), "switchToScreen" (args: screen),
 * "RECALL" and "HostRecall" (the host's recall key, see recall()). Anything else goes to the
 * function handler the panel program installs.
 *
 * A softkey that stands for the recall key uses "HostRecall": a form never handles that name, so
 * the press reaches the host once and the logic is asked once, by the screen's interception.
 */
class KVGFW_EXPORT KvGfwScreen : public QObject
{
    Q_OBJECT
public:
    KvGfwScreen(KvGfwHmiDialog *dialog, const QString &name);
    ~KvGfwScreen() override;

    virtual long open(QString &args);
    virtual void onSwitchToArea(QString &rszArea, QString &rszDialog, QString &rszArgs, bool &bSwitchNow);
    virtual void onSwitchToDialog(QString &rstrDialog, QString &args, bool &bSwitchNow);
    virtual void onSwitchToScreen(QString &rszScreen, QString &args, bool &bSwitchNow);
    virtual void onShowForm(const QString &rszForm, bool &rbHandled);
    virtual void onShowMenu(const QString &rszMenu, const QString &rszEtcLevel);

    KvGfwHmiDialog *dialog() const { return m_dialog; }
    QString openArgs() const { return m_openArgs; }

    // Forms
    /// Name of the focused (shown) form.
    QString focusForm() const { return m_focusForm; }
    KvGfwDialogForm *focusedForm() const;
    void setInitialForm(const QString &form, const QString &hMenu, const QString &vMenu);
    QString initialForm() const { return m_initialForm; }
    QString initialMenu(Qt::Orientation orientation) const
    {
        return orientation == Qt::Horizontal ? m_initialHMenu : m_initialVMenu;
    }
    /// Shows a form: notifies onShowForm, then makes it the visible form of the dialog.
    void showForm(const QString &form);

    // Menus and softkeys
    void addMenu(const QString &menu, Qt::Orientation orientation, const QList<KvGfwSoftkeyDef> &softkeys);
    QStringList menus() const { return m_menuOrder; }
    bool hasMenu(const QString &menu) const { return m_menus.contains(menu); }
    /// Shows @p menu at @p etcLevel through onShowMenu.
    void showMenu(const QString &menu, int etcLevel = 0);
    bool isVisibleMenu(const QString &menu) const;
    QString visibleMenu(Qt::Orientation orientation) const;
    int etcLevel(const QString &menu) const { return m_etcLevels.value(menu, 0); }
    /// The softkeys of a menu at one etc level, by number.
    QList<KvGfwSoftkey *> softkeys(const QString &menu, int etcLevel) const;
    KvGfwSoftkey *softkey(const QString &menu, int etcLevel, int number) const;
    /// The softkeys shown now in one bar (null where the level has no key), numbers 1 to 8.
    QList<KvGfwSoftkey *> visibleSoftkeys(Qt::Orientation orientation) const;
    /// A softkey by function name: the menu being shown (during onShowMenu), then the visible
    /// menus (any etc level), then all menus.
    KvGfwSoftkey *functionSoftkey(const QString &function, const QString &text1 = QString(),
                                  const QString &text2 = QString()) const;
    long setSoftkeyProperty(const QString &menu, const QString &text, int number, const QString &property,
                            const QVariant &value);
    /// Selects softkey @p index (its number) of @p group in @p menu and deselects the rest of the group.
    int setSelectedGroupSoftkey(const QString &menu, const QString &group, const QString &text, int index,
                                bool bExecute);

    /// Presses softkey @p number (1 to 8) of the visible menu of one bar; false when there is none.
    bool pressSoftkey(Qt::Orientation orientation, int number);
    /// Presses the first softkey with this function; false when no visible softkey has it.
    bool pressFunction(const QString &function);
    /**
     * The host's recall key: back to the screen named by kvGfwDynamicScreen of the open
     * arguments, else out of the area. Going back to another screen of this dialog leaves
     * nothing: it is a plain screen switch, and the dialog shows that screen as it was left
     * (its form, menus and its own screen to return to). Going back to a screen outside the
     * dialog, or out of the area, is a request to leave with recall ("-RECALL"). The active
     * screen is asked first (onSwitchTo...), so it may hold the switch back.
     */
    bool recall();
    /// The host's handling of a function that the form left unhandled; true when it acted.
    bool defaultFunction(const QString &function, const QString &args);

    using FunctionHandler = std::function<bool(KvGfwScreen *screen, const QString &function, const QString &args)>;
    void setFunctionHandler(FunctionHandler handler) { m_functionHandler = std::move(handler); }

signals:
    void menusChanged();
    void formShown(const QString &form);

private:
    struct Menu {
        Qt::Orientation orientation = Qt::Horizontal;
        QList<KvGfwSoftkey *> keys;
    };
    void changeEtcLevel(const QString &menu, int level);
    /// Emits menusChanged, or once at the end of the form switch that is running.
    void announceMenus();

    Q_DISABLE_COPY(KvGfwScreen)
    KvGfwHmiDialog *m_dialog;
    QString m_openArgs;
    QString m_focusForm;
    QString m_initialForm;
    QString m_initialHMenu;
    QString m_initialVMenu;
    QMap<QString, Menu> m_menus;
    QStringList m_menuOrder;
    QMap<QString, int> m_etcLevels;
    QString m_visibleH;
    QString m_visibleV;
    QString m_lastPressedMenu;
    QString m_showingMenu;
    FunctionHandler m_functionHandler;
    int m_nShowingForms = 0;        ///< showForm calls running
    bool m_bMenusChangedHeld = false; ///< a menusChanged waits for their end
};
