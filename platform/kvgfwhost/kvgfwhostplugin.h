#pragma once

#include <QString>
#include <QStringList>

class KvGfwPlugin;
class KvGfwDialogFormPlugin;
class KvGfwScreenPlugin;

/**
 * A GUI plug-in library loaded with dlopen. The plug-in object comes from the library's
 * instantiation function kv_gfw_instantiate_plugin_<library>; screens and forms are created
 * through the interfaces that queryInterface hands out.
 *
 * The library stays loaded for the life of the process: objects it created may outlive this
 * loader (they belong to the panel's widgets).
 */
class KvGfwHostPlugin
{
public:
    KvGfwHostPlugin();
    ~KvGfwHostPlugin();

    /// Loads the first existing file of @p candidates; @p rError names the file or the entry point.
    bool load(const QStringList &candidates, const QString &library, QString &rError);

    QString path() const { return m_path; }
    /// The library's version text (kvVerGetVersion), empty when it has none.
    QString version() const;
    KvGfwPlugin *plugin() const { return m_plugin; }
    KvGfwScreenPlugin *screens() const { return m_screens; }
    KvGfwDialogFormPlugin *dialogForms() const { return m_forms; }

private:
    Q_DISABLE_COPY(KvGfwHostPlugin)
    QString m_path;
    void *m_handle = nullptr;
    KvGfwPlugin *m_plugin = nullptr;
    KvGfwScreenPlugin *m_screens = nullptr;
    KvGfwDialogFormPlugin *m_forms = nullptr;
};
