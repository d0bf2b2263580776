#pragma once

// What every page controller's test builds around the controller: a scripted logic, a host
// dialog holding a form that only records the redraws asked of it, and the controller under
// test initialised on that form; and the set-ups and checks the controller tests share.

#include <scriptedlogicbackend.h>

#include <hostdoubles.h>

#include <kvgfwhmidialog.h>
#include <kvgfwscreen.h>

#include "base/kvsudbsirk27xbaseform.h"

#include <QObject>
#include <QScopedPointer>
#include <QString>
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
    /// One row of a table of writes: the value handed to the controller, the row (or terminal)
    /// it is for, and the one write the logic must receive: value number and text.
    struct WriteCase {
        int nValue;
        int nRow;
        int nNumber;
        QString qsText;
    };
    static void addWriteColumns()
    {
        QTest::addColumn<int>("nValue");
        QTest::addColumn<int>("nRow");
        QTest::addColumn<int>("nNumber");
        QTest::addColumn<QString>("qsText");
    }
    static WriteCase fetchWriteCase()
    {
        QFETCH(int, nValue);
        QFETCH(int, nRow);
        QFETCH(int, nNumber);
        QFETCH(QString, qsText);
        return {nValue, nRow, nNumber, qsText};
    }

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
    /// The value numbers the controller has read, in order.
    QVector<int> readNumbers() const
    {
        QVector<int> numbers;
        for (const ScriptedLogicBackend::Read &r : m_logic->reads())
            numbers << r.nValType;
        return numbers;
    }
    /// Shows a screen with a disabled "OK" softkey, in setup mode with one module: a softkey
    /// refresh would enable it.
    KvGfwScreen *showDisabledOkSoftkey()
    {
        auto *screen = new KvGfwScreen(m_dialog.data(), QStringLiteral("Screen"));
        KvGfwSoftkeyDef ok;
        ok.number = 1;
        ok.function = QStringLiteral("OK");
        ok.enabled = false;
        screen->addMenu(QStringLiteral("Menu"), Qt::Vertical, {ok});
        m_dialog->addScreen(screen);
        m_dialog->activateScreen(QStringLiteral("Screen"));
        screen->showMenu(QStringLiteral("Menu"));
        m_logic->setValueOf(eValSetupMode, true);
        m_logic->setValueOf(eValNumTmModule, 1);
        return screen;
    }
    /// Deactivates the controller: an update of @p nValType then redraws nothing.
    void verifyInactiveIgnores(int nValType)
    {
        m_ctrl->SetFormIsActive(false);
        m_form->redraws.clear();
        m_logic->sendUpdateValue(nValType);
        QVERIFY(m_form->redraws.isEmpty());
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
