/*
 * Keeps an array of creators and serves the host's plugin interfaces from it. insert() fills the
 * array; after that each create function looks up a creator by class name and kind, lets it build
 * the object and registers the result with registerObject(). The class lists and metaType() read
 * the same array, so a class is known to the host only once its creator has been inserted.
 * queryInterface() hands out the interface that belongs to a given id.
 */
#include "kvgfwpluginbymakrobasev3.h"

#include <kvgfwcreatorbasev2.h>
#include <kvgfwscreen.h>

#include <QWidget>

namespace {

// The result is the kind with its decimal digits read as hexadecimal: 10 becomes 0x10 = 16, 81
// becomes 0x81 = 129 and 100 becomes 0x100 = 256. A kind that is not listed gives 0, so a new kind
// needs a case here as well.
int metaTypeOfKind(long lKind)
{
    switch (lKind) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 10: return 16;
    case 11: return 17;
    case 20: return 32;
    case 40: return 64;
    case 80: return 128;
    case 81: return 129;
    case 100: return 256;
    default: return 0;
    }
}

} // namespace

KvGfwPluginByMakroBaseV3::KvGfwPluginByMakroBaseV3()
    : KvGfwPlugin(nullptr, QString())
{
}

// The plugin owns its creators. They have to be allocated with new, and the same pointer must not
// be inserted twice, or it would be deleted twice here.
KvGfwPluginByMakroBaseV3::~KvGfwPluginByMakroBaseV3()
{
    for (qint32 i = 0; i < m_nCreatorCount; ++i)
        delete m_ppCreators[i];
    delete[] m_ppCreators;
    m_ppCreators = nullptr;
    m_nCreatorCount = 0;
}

// Grows the array by exactly one place: with two creators a new array of three is made, the two
// pointers are copied and pCreator goes to index 2. The old array is freed only after the copy.
// pCreator must not be null, because the searches use each entry without a test.
void KvGfwPluginByMakroBaseV3::insert(KvGfwCreatorBaseV2 *pCreator)
{
    auto **ppNew = new KvGfwCreatorBaseV2 *[m_nCreatorCount + 1];
    for (qint32 i = 0; i < m_nCreatorCount; ++i)
        ppNew[i] = m_ppCreators[i];
    ppNew[m_nCreatorCount] = pCreator;
    ++m_nCreatorCount;
    delete[] m_ppCreators;
    m_ppCreators = ppNew;
}

// Name and kind both have to match, so one class name may exist under several kinds. If a pair was
// inserted twice, the earlier creator wins.
KvGfwCreatorBaseV2 *KvGfwPluginByMakroBaseV3::findCreator(const QString &className, long lKind) const
{
    for (qint32 i = 0; i < m_nCreatorCount; ++i) {
        KvGfwCreatorBaseV2 *pCreator = m_ppCreators[i];
        if (pCreator->kind() == lKind && pCreator->className() == className)
            return pCreator;
    }
    return nullptr;
}

QStringList KvGfwPluginByMakroBaseV3::classNames(long lKind) const
{
    QStringList names;
    for (qint32 i = 0; i < m_nCreatorCount; ++i) {
        if (m_ppCreators[i]->kind() == lKind)
            names.append(m_ppCreators[i]->className());
    }
    return names;
}

// Looks at the name alone. For a name inserted under several kinds, the creator inserted first
// decides; an unknown name gives 0.
int KvGfwPluginByMakroBaseV3::metaType(const QString &className)
{
    for (qint32 i = 0; i < m_nCreatorCount; ++i) {
        if (m_ppCreators[i]->className() == className)
            return metaTypeOfKind(m_ppCreators[i]->kind());
    }
    return 0;
}

long KvGfwPluginByMakroBaseV3::queryInterface(const QUuid &iid, void **ppInterface)
{
    if (!ppInterface)
        return -1;
    *ppInterface = nullptr;
    // Each cast is needed because the base classes lie at different addresses inside this object.
    // Through a void pointer the compiler can no longer adjust the address, so it has to be the
    // exact one of the requested interface. For an unknown id the pointer stays null.
    if (iid == KvGfwIid::plugin())
        *ppInterface = static_cast<KvGfwPlugin *>(this);
    else if (iid == KvGfwIid::guiComponentPlugin())
        *ppInterface = static_cast<KvGfwGuiComponentPlugin *>(this);
    else if (iid == KvGfwIid::dialogFormPlugin())
        *ppInterface = static_cast<KvGfwDialogFormPlugin *>(this);
    else if (iid == KvGfwIid::panelFormPlugin())
        *ppInterface = static_cast<KvGfwPanelFormPlugin *>(this);
    else if (iid == KvGfwIid::screenPlugin())
        *ppInterface = static_cast<KvGfwScreenPlugin *>(this);
    else if (iid == KvGfwIid::softkeyPlugin())
        *ppInterface = static_cast<KvGfwSoftkeyPlugin *>(this);
    else if (iid == KvGfwIid::dialogBarPlugin())
        *ppInterface = static_cast<KvGfwDialogBarPlugin *>(this);
    else if (iid == KvGfwIid::functionBlockPlugin())
        *ppInterface = static_cast<KvGfwFunctionBlockPlugin *>(this);
    else if (iid == KvGfwIid::qwidgetPlugin())
        *ppInterface = static_cast<KvGfwQWidgetPlugin *>(this);
    else
        return KVGFW_E_NOINTERFACE;
    return 0;
}

// Tries the kinds in the order 2, 3, 1: a class inserted under 1 and 3 is built by the creator of
// kind 3.
QObject *KvGfwPluginByMakroBaseV3::createGuiComponent(const QString &className, QObject *parent, const QString &name)
{
    KvGfwCreatorBaseV2 *pCreator = findCreator(className, 2);
    if (!pCreator)
        pCreator = findCreator(className, 3);
    if (!pCreator)
        pCreator = findCreator(className, 1);
    if (!pCreator)
        return nullptr;
    QObject *pObject = pCreator->createGuiComponent(parent, name);
    if (pObject)
        registerObject(pObject);
    return pObject;
}

// Common path for the widget kinds. bRegisterNull matters only when a creator was found but
// returned null: with true, registerObject() is called even then. Without a creator nothing is
// registered.
QWidget *KvGfwPluginByMakroBaseV3::createWidgetOfKind(long lKind, const QString &className, QWidget *parent,
                                                      const QString &name, bool bRegisterNull)
{
    KvGfwCreatorBaseV2 *pCreator = findCreator(className, lKind);
    if (!pCreator)
        return nullptr;
    QWidget *pWidget = pCreator->createWidget(parent, name);
    if (pWidget || bRegisterNull)
        registerObject(pWidget);
    return pWidget;
}

QWidget *KvGfwPluginByMakroBaseV3::createDialogForm(const QString &className, QWidget *parent, const QString &name)
{
    return createWidgetOfKind(10, className, parent, name, true);
}

QWidget *KvGfwPluginByMakroBaseV3::createPanelForm(const QString &className, QWidget *parent, const QString &name)
{
    return createWidgetOfKind(11, className, parent, name, true);
}

KvGfwScreen *KvGfwPluginByMakroBaseV3::createScreen(const QString &className, KvGfwHmiDialog *dialog,
                                                    const QString &name)
{
    // Screens need a path of their own, since their creator call takes the dialog instead of a
    // parent widget. The result is registered without a null test, as with bRegisterNull set to
    // true.
    KvGfwCreatorBaseV2 *pCreator = findCreator(className, 20);
    if (!pCreator)
        return nullptr;
    KvGfwScreen *pScreen = pCreator->createScreen(dialog, name);
    registerObject(pScreen);
    return pScreen;
}

QWidget *KvGfwPluginByMakroBaseV3::createSoftkey(const QString &className, QWidget *parent, const QString &name)
{
    return createWidgetOfKind(40, className, parent, name, true);
}

QWidget *KvGfwPluginByMakroBaseV3::createDialogBar(const QString &className, QWidget *parent, const QString &name)
{
    return createWidgetOfKind(80, className, parent, name, true);
}

QWidget *KvGfwPluginByMakroBaseV3::createFunctionBlock(const QString &className, QWidget *parent,
                                                       const QString &name)
{
    return createWidgetOfKind(81, className, parent, name, false);
}

QWidget *KvGfwPluginByMakroBaseV3::createQWidget(const QString &className, QWidget *parent, const QString &name)
{
    return createWidgetOfKind(100, className, parent, name, false);
}

// Joins the same three kinds that createGuiComponent() searches. A name inserted under two of them
// appears twice.
QStringList KvGfwPluginByMakroBaseV3::guiComponentClasses() const
{
    return classNames(1) + classNames(2) + classNames(3);
}

// The kind in each of these lists has to equal the one its create function uses; otherwise the
// host would be offered names that cannot be created.
QStringList KvGfwPluginByMakroBaseV3::dialogFormClasses() const { return classNames(10); }
QStringList KvGfwPluginByMakroBaseV3::panelFormClasses() const { return classNames(11); }
QStringList KvGfwPluginByMakroBaseV3::screenClasses() const { return classNames(20); }
QStringList KvGfwPluginByMakroBaseV3::softkeyClasses() const { return classNames(40); }
QStringList KvGfwPluginByMakroBaseV3::dialogBarClasses() const { return classNames(80); }
QStringList KvGfwPluginByMakroBaseV3::functionBlockClasses() const { return classNames(81); }
QStringList KvGfwPluginByMakroBaseV3::qwidgetClasses() const { return classNames(100); }
