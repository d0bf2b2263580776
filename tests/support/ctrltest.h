#pragma once

// What every page controller's test builds around the controller: a scripted logic, a host
// dialog holding a form that only records the redraws asked of it, and the controller under
// test initialised on that form.

#include <scriptedlogicbackend.h>

#include <kvgfwhmidialog.h>

#include "base/kvsudbsirk27xbaseform.h"

#include <QObject>
#include <QScopedPointer>
#include <QVector>
#include <QtTest>

/// A page form that records the redraws its controller asks for.
class RecordingForm : public KvSuDbSIRk27xBaseForm
{
public:
    explicit RecordingForm(QWidget *parent)
        : KvSuDbSIRk27xBaseForm(parent, QStringLiteral("RecordingForm"), Qt::WindowFlags())
    {
    }
    void updateForm(int eValTyp, int iWindex, int index) override
    {
        // only recorded: the base form's own softkey refresh would hide the controller's
        redraws << QVector<int>{eValTyp, iWindex, index};
    }
    KvSuDbSIRk27xBaseCtrl *GetCtrl() override { return ctrl; }
    QVector<QVector<int>> redraws;
    KvSuDbSIRk27xBaseCtrl *ctrl = nullptr;
};

/// Base of a controller test; its init() calls initCtrl() and its cleanup() cleanupCtrl().
template <class Ctrl>
class CtrlTest : public QObject
{
protected:
    void initCtrl()
    {
        m_installer.reset(new ScriptedLogicInstaller);
        m_dialog.reset(new KvGfwHmiDialog);
        m_form = new RecordingForm(m_dialog->formArea());
        m_dialog->addForm(m_form);
        m_ctrl.reset(new Ctrl);
        m_ctrl->Init(m_form);
        m_form->ctrl = m_ctrl.data();
        m_logic = m_installer->latest();
        QVERIFY(m_logic);
    }
    void cleanupCtrl()
    {
        // No page form deletes a controller: the test does, before the dialog, which also ends
        // the logic the controller created.
        m_ctrl.reset();
        m_dialog.reset();
        m_installer.reset();
    }

    QScopedPointer<ScriptedLogicInstaller> m_installer;
    QScopedPointer<KvGfwHmiDialog> m_dialog;
    RecordingForm *m_form = nullptr;
    QScopedPointer<Ctrl> m_ctrl;
    ScriptedLogicBackend *m_logic = nullptr;
};
