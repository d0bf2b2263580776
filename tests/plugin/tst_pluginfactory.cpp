// The class factory and the entry points, reached as the host reaches them: the built
// library loaded with dlopen, its instantiation function found by name.
#include <kvgfwcreatorbasev2.h>
#include <kvgfwhmidialog.h>
#include <kvgfwplugin.h>
#include <kvgfwscreen.h>
#include <scriptedlogicbackend.h>

#include <QRegularExpression>
#include <QtTest>

#include <dlfcn.h>
#include <memory>

namespace {

// Loads the library once for the whole run, but makes a new dialog and a new plug-in before each
// test function and data row, so object counts start from a known state. Tests reach each kind of
// object by a dynamic_cast from the plug-in to that kind's interface, with create() as the shared
// switch for making objects. Teardown runs in a fixed order: created objects, plug-in, dialog, and
// at the very end the library, whose code must stay mapped while anything made by it is alive.
const char *const kPluginPath = KV_BUILD_DIR "/lib/libkvsudbsirk27xforms.so";

// The order counts: classLists() compares the whole list with the plug-in's answer, and other
// tests pick entries by position, such as at(2) for the inputs form.
const QStringList kFormNames = {
    QStringLiteral("KvSuDbSIRk27xConfForm"),   QStringLiteral("KvSuDbSIRk27xChecksumForm"),
    QStringLiteral("KvSuDbSIRk27xInputsForm"), QStringLiteral("KvSuDbSIRk27xOutputsForm"),
    QStringLiteral("KvSuDbSIRk27xRequestFullForm"), QStringLiteral("KvSuDbSIRk27xDrvgrpForm"),
    QStringLiteral("KvSuDbSIRk27xParamForm")};
const QString kScreenName = QStringLiteral("KvSuDbSIRk27xMainScreen");

enum Op { DialogForm, PanelForm, Screen, GuiComponent, Softkey, DialogBar, FunctionBlock, QWidgetOp };

} // namespace

// addColumn<Op>() and QFETCH carry the value in a QVariant, which needs this declaration. It has
// to stand at global scope, because it specialises a Qt template.
Q_DECLARE_METATYPE(Op)

class TstPluginFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void classLists();
    void emptyClassLists_data();
    void emptyClassLists();
    void metaTypes_data();
    void metaTypes();
    void createByKind_data();
    void createByKind();
    void queryInterface_data();
    void queryInterface();
    void queryInterfaceUnknownAndNull();
    void destructionDestroysCreatorsNotObjects();
    void versionText();

private:
    // Gives null when the plug-in refuses the class name for that kind.
    QObject *create(Op op, const QString &className, const QString &name);

    void *m_handle = nullptr;
    KvGfwInstantiateFunction m_instantiate = nullptr;
    KvGfwVersionFunction m_version = nullptr;
    // Valid from init() to cleanup() only; cleanup() sets it back to null.
    KvGfwPlugin *m_plugin = nullptr;
    std::unique_ptr<ScriptedLogicInstaller> m_logic;
    std::unique_ptr<KvGfwHmiDialog> m_dialog;
};

void TstPluginFactory::initTestCase()
{
    // RTLD_NOW resolves the library's undefined functions at load time, so a missing one fails
    // here with the dlerror() text and not in some later test. RTLD_LOCAL keeps the library's
    // symbols from serving libraries loaded afterwards.
    m_handle = dlopen(kPluginPath, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(m_handle, dlerror());
    // dlsym() returns an untyped address and looks the name up exactly as written. The function
    // type in the cast is therefore checked by nobody: if the exported signature changes, the
    // typedef has to change with it.
    m_instantiate = reinterpret_cast<KvGfwInstantiateFunction>(
        dlsym(m_handle, "kv_gfw_instantiate_plugin_kvsudbsirk27xforms"));
    m_version = reinterpret_cast<KvGfwVersionFunction>(dlsym(m_handle, "kvVerGetVersion"));
    QVERIFY(m_instantiate);
    QVERIFY(m_version);
    // Installed before the first init(), so it is in place before any form or screen is created.
    m_logic.reset(new ScriptedLogicInstaller);
}

void TstPluginFactory::cleanupTestCase()
{
    // Released while the library is still mapped; after dlclose() any library code it reaches
    // would be gone.
    m_logic.reset();
    if (m_handle)
        dlclose(m_handle);
}

void TstPluginFactory::init()
{
    // The dialog comes first because its form area serves as the parent of the created objects.
    m_dialog.reset(new KvGfwHmiDialog(nullptr, QStringLiteral("TestDialog")));
    m_plugin = m_instantiate();
    QVERIFY(m_plugin);
}

void TstPluginFactory::cleanup()
{
    // Deleting the plug-in does not delete what it created, so the objects are removed first,
    // while the plug-in can still do it. The null check covers an init() that got no plug-in.
    if (m_plugin)
        m_plugin->removeAllObjects();
    delete m_plugin;
    m_plugin = nullptr;
    m_dialog.reset();
}

// Calls the create function of the one interface that belongs to op. Screens get the dialog itself
// as their owner, all other kinds its form area. The cast results are used directly, which relies
// on the plug-in implementing all eight interfaces; queryInterface() checks that the same casts
// are not null.
QObject *TstPluginFactory::create(Op op, const QString &className, const QString &name)
{
    QWidget *parent = m_dialog->formArea();
    switch (op) {
    case DialogForm:
        return dynamic_cast<KvGfwDialogFormPlugin *>(m_plugin)->createDialogForm(className, parent, name);
    case PanelForm:
        return dynamic_cast<KvGfwPanelFormPlugin *>(m_plugin)->createPanelForm(className, parent, name);
    case Screen:
        return dynamic_cast<KvGfwScreenPlugin *>(m_plugin)->createScreen(className, m_dialog.get(), name);
    case GuiComponent:
        return dynamic_cast<KvGfwGuiComponentPlugin *>(m_plugin)->createGuiComponent(className, parent, name);
    case Softkey:
        return dynamic_cast<KvGfwSoftkeyPlugin *>(m_plugin)->createSoftkey(className, parent, name);
    case DialogBar:
        return dynamic_cast<KvGfwDialogBarPlugin *>(m_plugin)->createDialogBar(className, parent, name);
    case FunctionBlock:
        return dynamic_cast<KvGfwFunctionBlockPlugin *>(m_plugin)->createFunctionBlock(className, parent, name);
    case QWidgetOp:
        return dynamic_cast<KvGfwQWidgetPlugin *>(m_plugin)->createQWidget(className, parent, name);
    }
    // Reached only with a value that is none of the enumerators.
    return nullptr;
}

void TstPluginFactory::classLists()
{
    QCOMPARE(dynamic_cast<KvGfwScreenPlugin *>(m_plugin)->screenClasses(), QStringList{kScreenName});
    QCOMPARE(dynamic_cast<KvGfwDialogFormPlugin *>(m_plugin)->dialogFormClasses(), kFormNames);
}

void TstPluginFactory::emptyClassLists_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("gui components") << 0;
    QTest::newRow("panel forms") << 1;
    QTest::newRow("softkeys") << 2;
    QTest::newRow("dialog bars") << 3;
    QTest::newRow("function blocks") << 4;
    QTest::newRow("plain widgets") << 5;
}

void TstPluginFactory::emptyClassLists()
{
    // The number selects one of the six interfaces for which the plug-in offers no classes. They
    // must still exist and answer with an empty list.
    QFETCH(int, which);
    QStringList list;
    switch (which) {
    case 0: list = dynamic_cast<KvGfwGuiComponentPlugin *>(m_plugin)->guiComponentClasses(); break;
    case 1: list = dynamic_cast<KvGfwPanelFormPlugin *>(m_plugin)->panelFormClasses(); break;
    case 2: list = dynamic_cast<KvGfwSoftkeyPlugin *>(m_plugin)->softkeyClasses(); break;
    case 3: list = dynamic_cast<KvGfwDialogBarPlugin *>(m_plugin)->dialogBarClasses(); break;
    case 4: list = dynamic_cast<KvGfwFunctionBlockPlugin *>(m_plugin)->functionBlockClasses(); break;
    case 5: list = dynamic_cast<KvGfwQWidgetPlugin *>(m_plugin)->qwidgetClasses(); break;
    }
    // On failure the message names the classes that were unexpectedly listed.
    QVERIFY2(list.isEmpty(), qPrintable(list.join(QLatin1Char(','))));
}

void TstPluginFactory::metaTypes_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("metaType");
    // The screen answers 32, each form 16, and a name the plug-in does not know 0.
    QTest::newRow("screen") << kScreenName << 32;
    // One row per form, so a failure names the form. newRow() copies the tag, so the temporary
    // from qPrintable() may go.
    for (const QString &form : kFormNames)
        QTest::newRow(qPrintable(form)) << form << 16;
    QTest::newRow("unknown") << QStringLiteral("KvSuDbSIRk27xOtherForm") << 0;
    // Differs from a known form only in upper and lower case: names are matched exactly.
    QTest::newRow("other case") << QStringLiteral("kvsudbsirk27xconfform") << 0;
    QTest::newRow("empty") << QString() << 0;
}

void TstPluginFactory::metaTypes()
{
    QFETCH(QString, className);
    QFETCH(int, metaType);
    QCOMPARE(m_plugin->metaType(className), metaType);
}

void TstPluginFactory::createByKind_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("created");

    QTest::newRow("screen as screen") << Screen << kScreenName << true;
    for (const QString &form : kFormNames)
        QTest::newRow(qPrintable(form + " as dialog form")) << DialogForm << form << true;
    // From here on a known name is asked for through the wrong interface, or an unknown one
    // through the right interface. Knowing the name is not enough; the kind has to match too.
    QTest::newRow("screen as dialog form") << DialogForm << kScreenName << false;
    QTest::newRow("form as screen") << Screen << kFormNames.first() << false;
    QTest::newRow("form as panel form") << PanelForm << kFormNames.first() << false;
    QTest::newRow("form as gui component") << GuiComponent << kFormNames.first() << false;
    QTest::newRow("form as softkey") << Softkey << kFormNames.first() << false;
    QTest::newRow("form as dialog bar") << DialogBar << kFormNames.first() << false;
    QTest::newRow("form as function block") << FunctionBlock << kFormNames.first() << false;
    QTest::newRow("form as plain widget") << QWidgetOp << kFormNames.first() << false;
    QTest::newRow("unknown dialog form") << DialogForm << QStringLiteral("KvSuDbSIRk27xOtherForm") << false;
}

void TstPluginFactory::createByKind()
{
    QFETCH(Op, op);
    QFETCH(QString, className);
    QFETCH(bool, created);

    // The count is taken first so that both outcomes can be checked: it grows by 1 for a created
    // object and stays the same after a refusal.
    const int before = m_plugin->objectCount();
    QObject *object = create(op, className, QStringLiteral("TheName"));
    QCOMPARE(object != nullptr, created);
    QCOMPARE(m_plugin->objectCount(), before + (created ? 1 : 0));
    if (!created)
        return;
    // Compares the class name in the object's own meta object, so an object of a mere base class
    // would not pass.
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    QCOMPARE(object->objectName(), QStringLiteral("TheName"));
    // Only dialog form and screen rows expect success, so the else branch always has a screen.
    if (op == DialogForm)
        QCOMPARE(qobject_cast<QWidget *>(object)->parentWidget(), m_dialog->formArea());
    else
        QCOMPARE(qobject_cast<KvGfwScreen *>(object)->dialog(), m_dialog.get());

    // The host removes what the plug-in created; the count follows.
    m_plugin->removeAllObjects();
    QCOMPARE(m_plugin->objectCount(), 0);
}

void TstPluginFactory::queryInterface_data()
{
    QTest::addColumn<QUuid>("iid");
    QTest::addColumn<int>("which");
    QTest::newRow("plugin") << KvGfwIid::plugin() << 0;
    QTest::newRow("gui component") << KvGfwIid::guiComponentPlugin() << 1;
    QTest::newRow("dialog form") << KvGfwIid::dialogFormPlugin() << 2;
    QTest::newRow("panel form") << KvGfwIid::panelFormPlugin() << 3;
    QTest::newRow("screen") << KvGfwIid::screenPlugin() << 4;
    QTest::newRow("softkey") << KvGfwIid::softkeyPlugin() << 5;
    QTest::newRow("dialog bar") << KvGfwIid::dialogBarPlugin() << 6;
    QTest::newRow("function block") << KvGfwIid::functionBlockPlugin() << 7;
    QTest::newRow("plain widget") << KvGfwIid::qwidgetPlugin() << 8;
}

void TstPluginFactory::queryInterface()
{
    QFETCH(QUuid, iid);
    QFETCH(int, which);
    // Held as void pointers on purpose: with several base interfaces, each may sit at a different
    // address within the object. The comparison therefore shows that the pointer for exactly the
    // requested interface came back, not just some pointer to the plug-in.
    void *expected = nullptr;
    switch (which) {
    case 0: expected = m_plugin; break;
    case 1: expected = dynamic_cast<KvGfwGuiComponentPlugin *>(m_plugin); break;
    case 2: expected = dynamic_cast<KvGfwDialogFormPlugin *>(m_plugin); break;
    case 3: expected = dynamic_cast<KvGfwPanelFormPlugin *>(m_plugin); break;
    case 4: expected = dynamic_cast<KvGfwScreenPlugin *>(m_plugin); break;
    case 5: expected = dynamic_cast<KvGfwSoftkeyPlugin *>(m_plugin); break;
    case 6: expected = dynamic_cast<KvGfwDialogBarPlugin *>(m_plugin); break;
    case 7: expected = dynamic_cast<KvGfwFunctionBlockPlugin *>(m_plugin); break;
    case 8: expected = dynamic_cast<KvGfwQWidgetPlugin *>(m_plugin); break;
    }
    QVERIFY(expected);
    void *out = nullptr;
    // The literals are of type long because QCOMPARE needs the same type on both sides.
    QCOMPARE(m_plugin->queryInterface(iid, &out), 0L);
    QCOMPARE(out, expected);
}

void TstPluginFactory::queryInterfaceUnknownAndNull()
{
    int dummy = 0;
    // Starts out non-null, so the later check proves that the failed query cleared it.
    void *out = &dummy;
    QCOMPARE(m_plugin->queryInterface(QUuid(QStringLiteral("{a5de2c68-6aaa-4479-9062-369b62052eab}")), &out),
             KVGFW_E_NOINTERFACE);
    // With a 64-bit long this is the positive number 2147483651, with a 32-bit long a negative
    // one. The cast makes the comparison hold for both.
    QCOMPARE(KVGFW_E_NOINTERFACE, static_cast<long>(0x80000003UL));
    QVERIFY(!out);
    // Without a place for the result even a known interface is answered with -1, a different code
    // from the one for an unknown interface.
    QCOMPARE(m_plugin->queryInterface(KvGfwIid::plugin(), nullptr), -1L);
}

void TstPluginFactory::destructionDestroysCreatorsNotObjects()
{
    // init() made one plug-in; a second one registers eight creators more.
    const int before = KvGfwCreatorBaseV2::instanceCount();
    KvGfwPlugin *second = m_instantiate();
    QVERIFY(second);
    // One creator for the screen and one for each of the seven forms: 1 + 7 = 8.
    QCOMPARE(KvGfwCreatorBaseV2::instanceCount(), before + 8);
    // A QPointer turns null when its object is destroyed, so it can still be tested after the
    // plug-in is deleted.
    QPointer<QObject> form = dynamic_cast<KvGfwDialogFormPlugin *>(second)->createDialogForm(
        kFormNames.at(2), m_dialog->formArea(), QStringLiteral("Inputs"));
    QVERIFY(form);
    // Deleted without removeAllObjects(), unlike in cleanup(), to see what the destructor alone
    // does.
    delete second;
    QCOMPARE(KvGfwCreatorBaseV2::instanceCount(), before);
    QVERIFY2(form, "objects created by the plug-in belong to the host");
    delete form.data();
}

void TstPluginFactory::versionText()
{
    const char *text = m_version();
    QVERIFY(text);
    // Compares the addresses, not the characters: both calls must return the same buffer.
    QVERIFY(text == m_version()); // one constant text
    const QString version = QString::fromLatin1(text);
    QVERIFY2(!version.endsWith(QLatin1Char('\n')), "no final line feed");
    const QStringList lines = version.split(QLatin1Char('\n'));
    // Eight lines means seven line feeds, with the last line left open.
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines.at(0), QStringLiteral("@(#) $program_version_id:"));
    const QRegularExpression number(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d\\d$"));
    QVERIFY2(number.match(lines.at(1)).hasMatch(), qPrintable(lines.at(1)));
    QCOMPARE(lines.at(2).left(lines.at(1).size() + 1), lines.at(1) + QLatin1Char('.'));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d\\d\\d$"))
                 .match(lines.at(2)).hasMatch(), qPrintable(lines.at(2)));
    // Just one space may stand before the day. The extra space that __DATE__ puts before days
    // below 10 would not match.
    QVERIFY2(QRegularExpression(QStringLiteral("^(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{1,2} \\d{4}$"))
                 .match(lines.at(3)).hasMatch(), qPrintable(lines.at(3)));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(lines.at(4)).hasMatch(),
             qPrintable(lines.at(4)));
    // A blank line separates the build data from the last two lines.
    QCOMPARE(lines.at(5), QString());
    QVERIFY(!lines.at(6).isEmpty());
    QCOMPARE(lines.at(7), QStringLiteral("kvsudbsirk27xforms"));
}

QTEST_MAIN(TstPluginFactory)
#include "tst_pluginfactory.moc"
