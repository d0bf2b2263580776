#pragma once

#include "../base/kvsudbsirk27xformsexport.h"

#include <kvgfwplugin.h>

#include <QString>
#include <QStringList>

class KvGfwCreatorBaseV2;

/**
 * Generic class factory of a GUI plug-in: a registry of creators, one per offered class, which
 * answers the host's class lists, meta types, interface queries and creation requests.
 * Every object created is registered with the host base (objectCount, removeAllObjects).
 */
class KVSUDBSIRK27XFORMS_EXPORT KvGfwPluginByMakroBaseV3 : public KvGfwPlugin,
                                               public KvGfwGuiComponentPlugin,
                                               public KvGfwDialogFormPlugin,
                                               public KvGfwPanelFormPlugin,
                                               public KvGfwScreenPlugin,
                                               public KvGfwSoftkeyPlugin,
                                               public KvGfwDialogBarPlugin,
                                               public KvGfwFunctionBlockPlugin,
                                               public KvGfwQWidgetPlugin
{
public:
    KvGfwPluginByMakroBaseV3();
    /// Destroys the creators in registry order; created objects belong to the host.
    ~KvGfwPluginByMakroBaseV3() override;

    /// 0 and the interface for the nine known ids; KVGFW_E_NOINTERFACE (out null) otherwise;
    /// -1 for a null out pointer.
    long queryInterface(const QUuid &iid, void **ppInterface) override;
    /// Meta type of the first creator named @p className; 0 when there is none.
    int metaType(const QString &className) override;

    QObject *createGuiComponent(const QString &className, QObject *parent, const QString &name) override;
    QStringList guiComponentClasses() const override;
    QWidget *createDialogForm(const QString &className, QWidget *parent, const QString &name) override;
    QStringList dialogFormClasses() const override;
    QWidget *createPanelForm(const QString &className, QWidget *parent, const QString &name) override;
    QStringList panelFormClasses() const override;
    KvGfwScreen *createScreen(const QString &className, KvGfwHmiDialog *dialog, const QString &name) override;
    QStringList screenClasses() const override;
    QWidget *createSoftkey(const QString &className, QWidget *parent, const QString &name) override;
    QStringList softkeyClasses() const override;
    QWidget *createDialogBar(const QString &className, QWidget *parent, const QString &name) override;
    QStringList dialogBarClasses() const override;
    QWidget *createFunctionBlock(const QString &className, QWidget *parent, const QString &name) override;
    QStringList functionBlockClasses() const override;
    QWidget *createQWidget(const QString &className, QWidget *parent, const QString &name) override;
    QStringList qwidgetClasses() const override;

protected:
    /// Appends @p pCreator to the registry and takes ownership of it.
    void insert(KvGfwCreatorBaseV2 *pCreator);
    KvGfwCreatorBaseV2 *findCreator(const QString &className, long lKind) const;
    QStringList classNames(long lKind) const;

private:
    Q_DISABLE_COPY(KvGfwPluginByMakroBaseV3)
    QWidget *createWidgetOfKind(long lKind, const QString &className, QWidget *parent, const QString &name,
                                bool bRegisterNull);

    qint32 m_nCreatorCount = 0;
    KvGfwCreatorBaseV2 **m_ppCreators = nullptr;
};
