/*
 * Hands out one shared, reference-counted object that turns a picture name into a Qt resource
 * path. The first getObject() registers the resources and creates the object; the releaseObject()
 * that brings the count back to zero deletes it.
 */
#include "kvrsadapter.h"

#include <QFile>

namespace {
KvRsAdapter *g_adapter = nullptr;
int g_refs = 0;
bool g_available = true;
} // namespace

// Q_INIT_RESOURCE does not work inside a namespace, so this helper stands outside the anonymous
// one.
static void initKvGfwResources()
{
    Q_INIT_RESOURCE(kvgfw);
}

KvRsAdapter *KvRsAdapter::getObject()
{
    if (!g_available)
        return nullptr;
    if (!g_adapter) {
        initKvGfwResources();
        g_adapter = new KvRsAdapter;
    }
    ++g_refs;
    return g_adapter;
}

void KvRsAdapter::releaseObject(KvRsAdapter *adapter)
{
    // Null, a foreign pointer or a surplus release changes nothing, so the count cannot go
    // negative.
    if (!adapter || adapter != g_adapter || g_refs <= 0)
        return;
    if (--g_refs == 0) {
        delete g_adapter;
        g_adapter = nullptr;
    }
}

void KvRsAdapter::setAvailable(bool available)
{
    // Affects later getObject() calls only; an object already handed out lives until its releases.
    g_available = available;
}

long KvRsAdapter::getImagePath(const QString &name, int kind, QString &rPath) const
{
    rPath.clear();
    // Only plain file names: a name cannot reach outside the host's image folder.
    if (kind != ImageKindPicture || name.isEmpty() || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('.')))
        return -1;
    const QString path = QStringLiteral(":/kvgfw/images/") + name;
    if (!QFile::exists(path))
        return -1;
    rPath = path;
    return 0;
}
