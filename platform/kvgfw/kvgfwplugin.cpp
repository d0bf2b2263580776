/*
 * Tracks the objects a plug-in has created through guarded pointers, so one deleted elsewhere
 * drops out of the count and is not deleted twice.
 */
#include "kvgfwplugin.h"

KvGfwPlugin::KvGfwPlugin(QObject *parent, const QString &name)
    : QObject(parent)
{
    setObjectName(name);
}

KvGfwPlugin::~KvGfwPlugin() = default;

void KvGfwPlugin::registerObject(QObject *object)
{
    if (object)
        m_objects.append(QPointer<QObject>(object));
}

int KvGfwPlugin::objectCount() const
{
    int count = 0;
    for (const QPointer<QObject> &p : m_objects)
        if (p)
            ++count;
    return count;
}

// The member list is emptied before the deletions, so an object registered by a running destructor
// stays recorded. An object registered twice is deleted once, since its second pointer is null by
// then.
void KvGfwPlugin::removeAllObjects()
{
    // Deleting one object may delete others (its children): QPointer notices.
    const QList<QPointer<QObject>> objects = m_objects;
    m_objects.clear();
    for (const QPointer<QObject> &p : objects)
        delete p.data();
}

KvGfwGuiComponentPlugin::~KvGfwGuiComponentPlugin() = default;
KvGfwDialogFormPlugin::~KvGfwDialogFormPlugin() = default;
KvGfwPanelFormPlugin::~KvGfwPanelFormPlugin() = default;
KvGfwScreenPlugin::~KvGfwScreenPlugin() = default;
KvGfwSoftkeyPlugin::~KvGfwSoftkeyPlugin() = default;
KvGfwDialogBarPlugin::~KvGfwDialogBarPlugin() = default;
KvGfwFunctionBlockPlugin::~KvGfwFunctionBlockPlugin() = default;
KvGfwQWidgetPlugin::~KvGfwQWidgetPlugin() = default;
