#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "kvgfwscreen.h"

/**
 * The screen configuration of the panel (a JSON file): which plug-in to load, which screens
 * and forms to create by class name, which menus and softkeys each screen has, and which of
 * them are the host's own modal screens.
 *
 * The parser is strict: an unknown key, a missing name, a wrong type or a reference to an
 * undefined form or menu is an error that names the file and the place.
 */
struct KvGfwHostFormDef {
    QString name;
    QString className;
    bool hostProvided = false; ///< a form of the panel program, not of the plug-in
};

struct KvGfwHostMenuDef {
    QString name;
    Qt::Orientation orientation = Qt::Vertical;
    QList<KvGfwSoftkeyDef> softkeys;
};

/// Menus shown with a form when the screen shows it.
struct KvGfwHostScreenFormDef {
    QString form;
    QString hMenu;
    QString vMenu;
};

struct KvGfwHostScreenDef {
    enum Modal { NotModal, MessageBox, YesNo, Request, ModuleSelection, Guided };
    QString name;
    QString className;
    bool hostProvided = false;
    Modal modal = NotModal;
    QList<KvGfwHostScreenFormDef> forms; ///< the first one is the initial form
    QList<KvGfwHostMenuDef> menus;
};

struct KvGfwHostConfig {
    QString file;        ///< absolute path of the configuration file
    QString library;     ///< plug-in library name (entry kv_gfw_instantiate_plugin_<library>)
    QString libraryFile; ///< plug-in file as written in the configuration
    QString dialogName;
    QString startScreen;
    QString startArgs;
    QList<KvGfwHostFormDef> forms;
    QList<KvGfwHostScreenDef> screens;

    const KvGfwHostFormDef *form(const QString &name) const;
    const KvGfwHostScreenDef *screen(const QString &name) const;
    /// The screen configured for a modal role, null if none.
    const KvGfwHostScreenDef *modalScreen(KvGfwHostScreenDef::Modal modal) const;

    /// Reads and checks @p path; on failure @p rError holds one line naming the file and place.
    static bool load(const QString &path, KvGfwHostConfig &rConfig, QString &rError);
    /// The same for the text of a configuration (used by load).
    static bool parse(const QByteArray &json, const QString &path, KvGfwHostConfig &rConfig, QString &rError);

    /// Candidate paths of the plug-in file: as given when absolute, else relative to the
    /// configuration file's folder, then to @p libDirs.
    QStringList libraryCandidates(const QStringList &libDirs) const;
};
