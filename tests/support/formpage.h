#pragma once

// A page form as the panel program shows it, for the form tests and the benchmarks: a scripted
// logic, a host dialog whose form area has the panel's 640 x 480, and the form in it as the
// visible form, built through its real constructor (which creates its controller).

#include <scriptedlogicbackend.h>

#include <kvgfwhmidialog.h>
#include <kvgfwscreen.h>

#include <kvgfwcheckbox.h>
#include <kvgfwcombobox.h>
#include <kvgfwlineedit.h>

#include "base/kvsudbsirk27xbasectrl.h"
#include "base/kvsudbsirk27xbaseform.h"
#include "base/kvsudbsirk27xformkinds.h"

#include <QObject>
#include <QPointer>
#include <QScopedPointer>
#include <QtTest>

#include <functional>
#include <utility>

template <class Form>
struct FormPage
{
    enum class Place { Dialog, OnScreen };
    enum class Init { Now, Later };

    /// Builds the page on a logic that @p script fills, named @p rqsName as the host names it.
    /// OnScreen puts the form on the main screen (pages that ask their screen); Later leaves
    /// initializeForm to the test.
    void openPage(std::function<void(ScriptedLogicBackend &)> script, const QString &rqsName,
                  Place ePlace = Place::Dialog, Init eInit = Init::Now)
    {
        m_installer.reset(new ScriptedLogicInstaller(std::move(script)));
        m_dialog.reset(new KvGfwHmiDialog);
        m_dialog->formArea()->setFixedSize(640, 480);
        m_dialog->setResolution(QSize(640, 480));
        if (ePlace == Place::OnScreen) {
            m_screen = new KvGfwScreen(m_dialog.data(), QStringLiteral("KvSuDbSIRk27xMainScreen"));
            m_dialog->addScreen(m_screen);
        }
        m_form = new Form(m_dialog->formArea(), rqsName, Qt::WindowFlags());
        m_dialog->addForm(m_form, m_screen);
        m_dialog->setVisibleForm(m_form);
        m_pageCtrl = m_form->GetCtrl();
        m_logic = m_installer->latest();
        QVERIFY(m_logic);
        if (eInit == Init::Now)
            m_form->initializeForm();
    }

    /// Ends the dialog with the form (unless the case did), then the controller, which some forms
    /// leave alive: with it goes the shared logic, so that the next case starts on a fresh one.
    void closePage()
    {
        m_dialog.reset();
        delete m_pageCtrl.data();
        m_form = nullptr;
        m_screen = nullptr;
        m_logic = nullptr;
        QVERIFY(!KvSuDbSIRk27xBaseCtrl::logic());
        m_installer.reset();
    }

    /// The operator's edit of @p pWidget on the page in setup mode, shown, on a logic that stores
    /// and announces each write (so the page redraws while the edit runs): a combo box takes the
    /// entry @p rqsInput (its index), a check box is clicked to ticked ("1") or cleared ("0"), a
    /// line edit takes the text and Return. The widget first takes another state unheard, so that
    /// the edit is a change. The logic must receive @p rqvExpected of it, and a check box show
    /// the edit still after the redraw.
    void operatorEditWrites(QWidget *pWidget, const QString &rqsInput,
                            const QVector<ScriptedLogicBackend::Write> &rqvExpected)
    {
        m_logic->setValueOf(eValSetupMode, true);
        m_logic->setStoreWrites(true);
        m_logic->setEchoWrites(true);
        m_form->GetCtrl()->SetFormIsActive(true);
        m_form->updateForm(KvSuDbSIRk27xFormKinds::kWholePage, 0, 0);
        QVERIFY(pWidget);
        QVERIFY(!m_form->isInputLocked());
        if (auto *pCbo = qobject_cast<KvGfwComboBox *>(pWidget)) {
            const int nEntry = rqsInput.toInt();
            if (pCbo->currentIndex() == nEntry) {
                const QSignalBlocker unheard(pCbo);
                pCbo->setCurrentIndex(nEntry == 0 ? 1 : 0);
            }
            m_logic->clearRecords();
            pCbo->setCurrentIndex(nEntry);
            QCOMPARE(m_logic->writes(), rqvExpected);
        } else if (auto *pChk = qobject_cast<KvGfwCheckBox *>(pWidget)) {
            const bool bTick = rqsInput == QLatin1String("1");
            {
                const QSignalBlocker unheard(pChk);
                pChk->setChecked(!bTick);
            }
            m_logic->clearRecords();
            QTest::mouseClick(pChk, Qt::LeftButton, Qt::NoModifier, pChk->rect().center());
            QCOMPARE(m_logic->writes(), rqvExpected);
            QCOMPARE(pChk->isChecked(), bTick);
        } else {
            auto *pEdit = qobject_cast<KvGfwLineEdit *>(pWidget);
            QVERIFY(pEdit);
            m_logic->clearRecords();
            pEdit->setText(rqsInput);
            QTest::keyClick(pEdit, Qt::Key_Return);
            QCOMPARE(m_logic->writes(), rqvExpected);
        }
    }

    QScopedPointer<ScriptedLogicInstaller> m_installer;
    QScopedPointer<KvGfwHmiDialog> m_dialog;
    KvGfwScreen *m_screen = nullptr;
    Form *m_form = nullptr;
    ScriptedLogicBackend *m_logic = nullptr;

private:
    // the form's controller as built; null once the form that owns it has deleted it
    QPointer<KvSuDbSIRk27xBaseCtrl> m_pageCtrl;
};

/// The cases of the pages' one lock rule (diagnosis mode wins, otherwise the page's lock value),
/// the same on every page: columns bSetup, bDiagnosis, bRefused (the setup mode cannot be read)
/// and bLocked.
inline void lockRuleCases()
{
    QTest::addColumn<bool>("bSetup");
    QTest::addColumn<bool>("bDiagnosis");
    QTest::addColumn<bool>("bRefused");
    QTest::addColumn<bool>("bLocked");
    QTest::newRow("outside setup mode locked") << false << false << false << true;
    QTest::newRow("setup mode unlocks") << true << false << false << false;
    QTest::newRow("diagnosis mode keeps setup mode locked") << true << true << false << true;
    QTest::newRow("setup mode that cannot be read locks") << true << false << true << true;
}

/// Base of a page form's test: its init() calls openPage() and its cleanup() closePage().
template <class Form>
class FormTest : public QObject, protected FormPage<Form>
{
};
