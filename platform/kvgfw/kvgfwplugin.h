#pragma once

#include "kvgfwexport.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUuid>

class KvGfwHmiDialog;
class KvGfwScreen;

/// Interface ids of the plug-in interfaces, as the host asks for them with queryInterface.
namespace KvGfwIid {
inline QUuid plugin() { return QUuid(QStringLiteral("{a5de2c68-6aaa-4479-9062-369b62052eaa}")); }
inline QUuid guiComponentPlugin() { return QUuid(QStringLiteral("{24442ea6-c087-4801-80c7-12f385acfdb3}")); }
inline QUuid dialogFormPlugin() { return QUuid(QStringLiteral("{a2025d53-e7a8-4941-bad4-25399dc3d201}")); }
inline QUuid panelFormPlugin() { return QUuid(QStringLiteral("{ee23ac07-97c0-4d16-aa8b-bee32e5b44dd}")); }
inline QUuid screenPlugin() { return QUuid(QStringLiteral("{d0d67d4b-5429-490c-a8d9-196cfe05f74f}")); }
inline QUuid softkeyPlugin() { return QUuid(QStringLiteral("{14c89d6a-2499-4616-b579-8e1fe863c806}")); }
inline QUuid dialogBarPlugin() { return QUuid(QStringLiteral("{14d1493d-0808-4c59-be3f-8f47876696cb}")); }
inline QUuid functionBlockPlugin() { return QUuid(QStringLiteral("{dbf00d9a-76d4-4498-ba81-e8253a087744}")); }
inline QUuid qwidgetPlugin() { return QUuid(QStringLiteral("{2d80a539-d986-4e9b-ba69-0a40a8dec3ff}")); }
} // namespace KvGfwIid

/// Result of queryInterface for an id the plug-in does not implement.
constexpr long KVGFW_E_NOINTERFACE = static_cast<long>(0x80000003UL);

/**
 * Base of every GUI plug-in. The host keeps the object returned by the library's
 * instantiation function and destroys it through the virtual destructor.
 *
 * Objects the plug-in creates are recorded with registerObject(); objectCount() counts
 * those still alive, removeAllObjects() deletes them.
 */
class KVGFW_EXPORT KvGfwPlugin : public QObject
{
    Q_OBJECT
public:
    explicit KvGfwPlugin(QObject *parent = nullptr, const QString &name = QString());
    ~KvGfwPlugin() override;

    /// Stores the interface of @p iid in @p ppInterface; 0 on success.
    virtual long queryInterface(const QUuid &iid, void **ppInterface) = 0;
    /// Meta type of a class the plug-in offers; 0 for an unknown class.
    virtual int metaType(const QString &className) = 0;

    void registerObject(QObject *object);
    int objectCount() const;
    void removeAllObjects();

private:
    Q_DISABLE_COPY(KvGfwPlugin)
    QList<QPointer<QObject>> m_objects;
};

// The eight plug-in interfaces. Each has its creation operation first and its class list second.

class KVGFW_EXPORT KvGfwGuiComponentPlugin
{
public:
    virtual ~KvGfwGuiComponentPlugin();
    virtual QObject *createGuiComponent(const QString &className, QObject *parent, const QString &name) = 0;
    virtual QStringList guiComponentClasses() const = 0;
};

class KVGFW_EXPORT KvGfwDialogFormPlugin
{
public:
    virtual ~KvGfwDialogFormPlugin();
    virtual QWidget *createDialogForm(const QString &className, QWidget *parent, const QString &name) = 0;
    virtual QStringList dialogFormClasses() const = 0;
};

class KVGFW_EXPORT KvGfwPanelFormPlugin
{
public:
    virtual ~KvGfwPanelFormPlugin();
    virtual QWidget *createPanelForm(const QString &className, QWidget *parent, const QString &name) = 0;
    virtual QStringList panelFormClasses() const = 0;
};

class KVGFW_EXPORT KvGfwScreenPlugin
{
public:
    virtual ~KvGfwScreenPlugin();
    virtual KvGfwScreen *createScreen(const QString &className, KvGfwHmiDialog *dialog, const QString &name) = 0;
    virtual QStringList screenClasses() const = 0;
};

class KVGFW_EXPORT KvGfwSoftkeyPlugin
{
public:
    virtual ~KvGfwSoftkeyPlugin();
    virtual QWidget *createSoftkey(const QString &className, QWidget *parent, const QString &name) = 0;
    virtual QStringList softkeyClasses() const = 0;
};

class KVGFW_EXPORT KvGfwDialogBarPlugin
{
public:
    virtual ~KvGfwDialogBarPlugin();
    virtual QWidget *createDialogBar(const QString &className, QWidget *parent, const QString &name) = 0;
    virtual QStringList dialogBarClasses() const = 0;
};

class KVGFW_EXPORT KvGfwFunctionBlockPlugin
{
public:
    virtual ~KvGfwFunctionBlockPlugin();
    virtual QWidget *createFunctionBlock(const QString &className, QWidget *parent, const QString &name) = 0;
    virtual QStringList functionBlockClasses() const = 0;
};

class KVGFW_EXPORT KvGfwQWidgetPlugin
{
public:
    virtual ~KvGfwQWidgetPlugin();
    virtual QWidget *createQWidget(const QString &className, QWidget *parent, const QString &name) = 0;
    virtual QStringList qwidgetClasses() const = 0;
};

/// Name of the instantiation function a plug-in library exports: kv_gfw_instantiate_plugin_<library>.
using KvGfwInstantiateFunction = KvGfwPlugin *(*)();
/// Version function a plug-in library exports.
using KvGfwVersionFunction = const char *(*)();
