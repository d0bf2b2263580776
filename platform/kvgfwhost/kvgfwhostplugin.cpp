/*
 * Finds a plug-in library on disk, opens it with dlopen and gets from its entry function the
 * object behind the panel's screens and forms. load() must succeed before screens() and forms are
 * there to use; the first step that fails ends it with a text in rError. version() needs only the
 * open library handle.
 */
#include "kvgfwhostplugin.h"

#include "kvgfwplugin.h"

#include <QFileInfo>

#include <dlfcn.h>

KvGfwHostPlugin::KvGfwHostPlugin() = default;

KvGfwHostPlugin::~KvGfwHostPlugin()
{
    // The plug-in object goes with the panel; the library itself is not closed because the
    // widgets it created may still be alive while the application shuts down.
    delete m_plugin;
}

bool KvGfwHostPlugin::load(const QStringList &candidates, const QString &library, QString &rError)
{
    QString path;
    for (const QString &c : candidates) {
        if (QFileInfo(c).isFile()) {
            path = c;
            break;
        }
    }
    if (path.isEmpty()) {
        rError = QStringLiteral("plug-in %1: the file does not exist (looked for %2)")
                     .arg(candidates.value(0), candidates.join(QStringLiteral(", ")));
        return false;
    }
    // dlopen searches the system's library folders for a name without a slash; the absolute path
    // makes it open the very file found above.
    m_path = QFileInfo(path).absoluteFilePath();
    const QByteArray file = QFile::encodeName(m_path);
    // RTLD_NOW binds the symbols here, so a missing one fails now with a text and not at a later
    // call.
    m_handle = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char *why = dlerror();
        rError = QStringLiteral("plug-in %1: cannot be loaded: %2").arg(m_path, QString::fromLocal8Bit(why ? why : "?"));
        return false;
    }
    const QByteArray symbol = QByteArrayLiteral("kv_gfw_instantiate_plugin_") + library.toLatin1();
    dlerror();
    void *entry = dlsym(m_handle, symbol.constData());
    if (!entry) {
        rError = QStringLiteral("plug-in %1: has no entry point %2").arg(m_path, QString::fromLatin1(symbol));
        return false;
    }
    auto instantiate = reinterpret_cast<KvGfwInstantiateFunction>(entry);
    m_plugin = instantiate();
    if (!m_plugin) {
        rError = QStringLiteral("plug-in %1: %2 returned no plug-in object").arg(m_path, QString::fromLatin1(symbol));
        return false;
    }
    // Both interfaces go into locals first, so a load that fails at the second leaves m_screens
    // unset too.
    void *screens = nullptr;
    void *forms = nullptr;
    if (m_plugin->queryInterface(KvGfwIid::screenPlugin(), &screens) != 0 || !screens) {
        rError = QStringLiteral("plug-in %1: offers no screen interface").arg(m_path);
        return false;
    }
    if (m_plugin->queryInterface(KvGfwIid::dialogFormPlugin(), &forms) != 0 || !forms) {
        rError = QStringLiteral("plug-in %1: offers no dialog-form interface").arg(m_path);
        return false;
    }
    m_screens = static_cast<KvGfwScreenPlugin *>(screens);
    m_forms = static_cast<KvGfwDialogFormPlugin *>(forms);
    return true;
}

QString KvGfwHostPlugin::version() const
{
    if (!m_handle)
        return QString();
    using VersionFunction = const char *(*)();
    auto fn = reinterpret_cast<VersionFunction>(dlsym(m_handle, "kvVerGetVersion"));
    const char *text = fn ? fn() : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}
