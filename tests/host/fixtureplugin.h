#pragma once

#include "kvgfwdialogform.h"
#include "kvgfwplugin.h"
#include "kvgfwscreen.h"

class KvGfwComboBox;
class KvGfwLabel;

/// The one screen class of the fixture plug-in.
class FixtureScreen : public KvGfwScreen
{
    Q_OBJECT
public:
    FixtureScreen(KvGfwHmiDialog *dialog, const QString &name) : KvGfwScreen(dialog, name) {}
};

/**
 * The one form class of the fixture plug-in: a few host widgets and a log label that records
 * what the host did to the form (initialisation, edits, softkey functions, modal results).
 */
class FixtureForm : public KvGfwDialogForm
{
    Q_OBJECT
    Q_PROPERTY(QString note READ note WRITE setNote)
public:
    FixtureForm(QWidget *parent, const QString &name, Qt::WindowFlags flags);
    ~FixtureForm() override;

    QString note() const { return m_note; }
    void setNote(const QString &note);

    void formInitialized() override;
    void onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled) override;

private:
    void log(const QString &line);

    KvGfwLabel *m_log;
    QString m_note;
    int m_initialized = 0;
};
