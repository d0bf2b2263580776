/*
 * Builds a host dialog with the real main screen, its two softkey menus and three forms, so that
 * tests can drive page forms against scripted logic answers. The scripted backend is installed
 * first, because each page form initialises its controller while it is being constructed. show()
 * then exposes the dialog and activates the screen, which brings up the initial form. From there
 * the show and hide events of a page form switch its controller on and off.
 */
#include "rk27xfixture.h"

#include <kvgfwscreen.h>

#include <QtTest>

namespace Rk27xMenus {
const QString kPageMenu = QStringLiteral("KvSuDbSIRk27xConfMenuVr");
const QString kMainMenu = QStringLiteral("KvSuDbSIRk27xMainScreenMenuHu");
const QString kMainGroup = QStringLiteral("KvSuDbSIRk27xMainScreenMenuHuGroup");
} // namespace Rk27xMenus

TestForm::TestForm(QWidget *pParent, const QString &rqsName, long lParamListType)
    : KvSuDbSIRk27xBaseForm(pParent, rqsName, Qt::WindowFlags())
    , m_pCtrl(new TestCtrl(lParamListType))
{
    m_pCtrl->Init(this);
}

TestForm::~TestForm()
{
    delete m_pCtrl;
}

void TestForm::showEvent(QShowEvent *pEvent)
{
    // The controller is switched before the base class handles the event, here and in hideEvent(),
    // so it is already active when the base's show handling runs.
    m_pCtrl->SetFormIsActive(true);
    KvSuDbSIRk27xBaseForm::showEvent(pEvent);
}

void TestForm::hideEvent(QHideEvent *pEvent)
{
    m_pCtrl->SetFormIsActive(false);
    KvSuDbSIRk27xBaseForm::hideEvent(pEvent);
}

Rk27xFixture::Rk27xFixture(const Setup &setup, const QString &dialogName)
{
    installer.reset(new ScriptedLogicInstaller([setup](ScriptedLogicBackend &b) {
        b.setValueOf(eValHeaderText, QStringLiteral("Header"));
        b.setValueOf(eValSetupMode, false);
        b.setValueOf(eValNumTmModule, 2);
        // Runs after the defaults, so a test can replace them, for instance two modules by three.
        if (setup)
            setup(b);
    }));
    dialog.reset(new KvGfwHmiDialog(nullptr, dialogName));
    dialog->resize(800, 600);
    modal.reset(new ModalAnswerer(dialog.get()));

    screen = new KvSuDbSIRk27xMainScreen(dialog.get(), QStringLiteral("KvSuDbSIRk27xMainScreen"));
    dialog->addScreen(screen);
    // The function name doubles as the text id. The level selects the part of the menu: key(1, 1,
    // "Save") is softkey 1 on level 1.
    auto key = [](int level, int number, const char *function, const QString &args = QString(),
                  const QString &group = QString()) {
        KvGfwSoftkeyDef d;
        d.etcLevel = level;
        d.number = number;
        d.function = QString::fromLatin1(function);
        d.textId = d.function;
        d.args = args;
        d.group = group;
        return d;
    };
    screen->addMenu(Rk27xMenus::kPageMenu, Qt::Vertical,
                    {key(0, 1, "NextRk27x"), key(0, 2, "PrevRk27x"), key(0, 3, "SelRk27x"), key(0, 4, "ChangeMode"),
                     key(0, 5, "CANCEL"), key(0, 6, "OK"), key(0, 8, "MORE"), key(1, 1, "Save"), key(1, 2, "Copy"),
                     key(1, 3, "Confirm"), key(1, 4, "ActDeact"), key(1, 5, "ResetPo"), key(1, 6, "Checksum"),
                     key(1, 7, "ParamList"), key(1, 8, "BACK")});
    screen->addMenu(Rk27xMenus::kMainMenu, Qt::Horizontal,
                    {key(0, 1, "showForm", QStringLiteral("KvSuDbSIRk27xConfForm"), Rk27xMenus::kMainGroup),
                     key(0, 2, "showForm", QStringLiteral("KvSuDbSIRk27xInputsForm"), Rk27xMenus::kMainGroup),
                     key(0, 8, "RECALL")});

    // The plain form comes first so that the page form is shown only by the screen.
    plainForm = new KvGfwDialogForm(dialog->formArea(), QStringLiteral("PlainForm"), Qt::WindowFlags());
    dialog->addForm(plainForm, screen);
    form = new TestForm(dialog->formArea(), QStringLiteral("KvSuDbSIRk27xConfForm"), 1);
    dialog->addForm(form, screen);
    inputsForm = new TestForm(dialog->formArea(), QStringLiteral("KvSuDbSIRk27xInputsForm"), 2);
    dialog->addForm(inputsForm, screen);
    screen->setInitialForm(form->objectName(), Rk27xMenus::kMainMenu, Rk27xMenus::kPageMenu);
}

Rk27xFixture::~Rk27xFixture()
{
    // The answerer was built on the dialog, so it goes first. The installer goes last, since
    // deleting the dialog also deletes the page controllers, which use the logic.
    modal.reset();
    dialog.reset();
    installer.reset();
}

bool Rk27xFixture::show(const QString &openArgs)
{
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return false;
    // Visibility is checked only after a successful activation.
    return dialog->activateScreen(screen->objectName(), openArgs) && form->isVisible();
}
