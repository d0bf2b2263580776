#pragma once

#include "kvgfwhostconfig.h"

#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QVector>
#include <QSize>
#include <QWidget>

class KvGfwDialogForm;
class KvGfwHmiDialog;
class KvGfwHostAcceptanceRun;
class KvGfwHostModal;
class KvGfwHostPlugin;
class KvGfwScreen;
struct KvGfwSwitchRequest;
class QLabel;
class QStackedWidget;

/**
 * The panel window: one host dialog with the screens and forms of the screen configuration,
 * the host's own modal screens, the keys of the panel and a plain "left" state shown when the
 * operator leaves the plug-in's screens for another area or dialog.
 */
class KvGfwHostPanel : public QWidget
{
    Q_OBJECT
public:
    KvGfwHostPanel(const KvGfwHostConfig &config, KvGfwHostPlugin &plugin, QWidget *parent = nullptr);
    ~KvGfwHostPanel() override;

    /// Creates everything the configuration names; @p rError names what failed.
    bool build(const QString &language, const QSize &formArea, QString &rError);
    /// Shows the start screen.
    void start();

    KvGfwHmiDialog *dialog() const { return m_dialog; }
    KvGfwHostModal *modal() const { return m_modal; }
    const KvGfwHostConfig &config() const { return m_config; }

    /**
     * Presses a panel key: F1..F8 (horizontal softkeys; with Shift the vertical ones) or Escape
     * (recall); other modifiers do not change the key. False when the key has nothing to press.
     */
    bool pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// Presses the visible softkey with @p function; false when none is shown.
    bool pressFunction(const QString &function);

    bool isLeft() const { return m_left; }
    /// Key and button presses the window system has delivered to the panel's windows (a
    /// modifier alone and a key's repeats do not count).
    int inputPresses() const { return m_inputPresses; }
    /// Lets every pending event and a running operation finish (at most @p maxMs).
    static void settle(KvGfwHmiDialog *dialog, int maxMs = 20000);

    /// What the panel shows now, as JSON: screen, form, caption, softkeys, dialog bar, widgets.
    QJsonObject state() const;
    /// Renders the window to a PNG file.
    bool screenshot(const QString &file, QString &rError);
    /// Shows every form of every non-modal screen and renders each to DIR/<form>.png.
    bool screenshotAll(const QString &dir, QStringList &rFiles, QString &rError);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool createScreens(QString &rError);
    bool createForms(QString &rError);
    /// Creates the form of @p def and takes it into the dialog, not yet initialised.
    KvGfwDialogForm *createForm(const KvGfwHostFormDef &def, QString &rError);
    /// Makes the plug-in's form @p name ready, with those listed before it.
    void prepareForm(const QString &name);
    QString noFormClass(const KvGfwHostFormDef &def) const;
    void onFormShown(KvGfwScreen *screen, const QString &form);
    void onSwitch(const KvGfwSwitchRequest &request);
    void recall();
    bool unhandledFunction(KvGfwScreen *screen, const QString &function, const QString &args);
    void writeRecord();
    /// Says terminal faults in the dialog bar: present ones until replaced, cleared ones briefly.
    void sayFaults(const QStringList &texts, bool bPresent);

    const KvGfwHostConfig &m_config;
    KvGfwHostPlugin &m_plugin;
    QStackedWidget *m_stack;
    KvGfwHmiDialog *m_dialog = nullptr;
    QVector<QPointer<KvGfwDialogForm>> m_forms; // by the configuration's order; null until created
    QSet<int> m_building;                        // forms whose constructor runs now
    QLabel *m_leftPage;
    KvGfwHostModal *m_modal = nullptr;
    KvGfwHostAcceptanceRun *m_acceptance = nullptr;
    bool m_left = false;
    QJsonObject m_leftInfo;
    int m_listKey = 0;              ///< the key an open list took, and the time of its event
    unsigned long m_listKeyTime = 0;
    /// Key and button presses the window system delivered, so that whoever sends them from
    /// outside (xdotool) can tell when they have all arrived.
    int m_inputPresses = 0;
};
