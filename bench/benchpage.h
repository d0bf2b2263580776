#pragma once
// What the page benchmarks share: a scripted logic, a 640 x 480 host dialog showing the page
// alone, the page initialised with its controller active and drawn once; afterwards the dialog
// goes first and then the controller, which the form leaves alive.
#include <scriptedlogicbackend.h>

#include <kvgfwhmidialog.h>

#include <QScopedPointer>
#include <QString>

#include <functional>
#include <utility>

template <class Form, class Ctrl>
class BenchPage
{
public:
    /// @p pCtrl names the form's member that holds its controller.
    explicit BenchPage(Ctrl *Form::*pCtrl) : m_pCtrl(pCtrl) {}

    void open(std::function<void(ScriptedLogicBackend &)> script, const QString &rqsName)
    {
        m_installer.reset(new ScriptedLogicInstaller(std::move(script)));
        m_dialog.reset(new KvGfwHmiDialog);
        m_dialog->formArea()->setFixedSize(640, 480);
        m_dialog->setResolution(QSize(640, 480));
        form = new Form(m_dialog->formArea(), rqsName, Qt::WindowFlags());
        m_dialog->addForm(form);
        m_dialog->setVisibleForm(form);
        form->initializeForm();
        logic = m_installer->latest();
        (form->*m_pCtrl)->SetFormIsActive(true);
        form->updateForm(0, 0, 0);
    }

    void close()
    {
        Ctrl *pCtrl = form->*m_pCtrl;
        m_dialog.reset();
        delete pCtrl;
        m_installer.reset();
        form = nullptr;
        logic = nullptr;
    }

    Form *form = nullptr;
    ScriptedLogicBackend *logic = nullptr;

private:
    Ctrl *Form::*m_pCtrl;
    QScopedPointer<ScriptedLogicInstaller> m_installer;
    QScopedPointer<KvGfwHmiDialog> m_dialog;
};
