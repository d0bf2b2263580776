#pragma once

#include "kvgfwguicomponent.h"
#include "kvgfwrecorder.h"

#include <QList>
#include <QPointer>
#include <QVariant>

#include <functional>

class KvGfwDialogBar;
class KvGfwDialogForm;
class KvGfwFocusFrame;
class QDialog;
class KvGfwScreen;
class KvGfwCaptionBar;
class KvGfwSoftkeyBar;
class KvGfwFormStack;

/// A request to leave the current screen, as the dialog carried it out.
struct KvGfwSwitchRequest {
    enum Kind { Area, Dialog, Screen };
    Kind kind = Screen;
    QString area;
    QString dialog;
    QString screen;
    QString args;
};

/// A modal screen the dialog was asked to show.
struct KvGfwModalCall {
    QString screen;
    QString args;
    QVariant result;
};

/**
 * The host dialog: the panel window of one operating area. It holds the screens and forms,
 * shows the focused form with the caption bar above it, the vertical softkeys at its right,
 * the horizontal softkeys below and the dialog bar (message line) at the bottom.
 *
 * Forms are created with formArea() as parent, so a form finds its dialog among its
 * ancestors already in its constructor.
 */
class KVGFW_EXPORT KvGfwHmiDialog : public KvGfwGuiComponent
{
    Q_OBJECT
public:
    explicit KvGfwHmiDialog(QWidget *parent = nullptr, const QString &name = QString());
    ~KvGfwHmiDialog() override;

    QString language() const override;
    QSize resolution() const override;
    /// Switches the language of all texts and tells every form (onLanguageChanged).
    void setLanguage(const QString &language);
    /// Sets the panel size and tells every form (resolutionChanged).
    void setResolution(const QSize &size);

    // Forms and screens
    QWidget *formArea() const;
    /// Takes a form into the form area; the form keeps its object name as its form name.
    void addForm(KvGfwDialogForm *form, KvGfwScreen *screen = nullptr);
    /**
     * Lets the host make forms ready only when they are first needed: form(), forms() and
     * setVisibleForm() run @p preparer once with the name of a form of @p names before they
     * hand it out or show it; the preparer creates or initialises the form there.
     */
    using FormPreparer = std::function<void(const QString &name)>;
    void setFormPreparer(const QStringList &names, FormPreparer preparer);
    /// The form named @p name, made ready for use; null if the dialog has none.
    KvGfwDialogForm *form(const QString &name) const;
    /// Every form of the dialog, each made ready for use.
    QList<KvGfwDialogForm *> forms() const;
    void addScreen(KvGfwScreen *screen);
    KvGfwScreen *screen(const QString &name) const;
    QList<KvGfwScreen *> screens() const;
    /// Name of the active screen.
    QString activeScreen() const { return m_activeScreen; }
    KvGfwScreen *activeScreenObject() const;
    /// Makes a screen active: opens it with @p args and shows its initial form and menus.
    bool activateScreen(const QString &name, const QString &args = QString());
    /**
     * Makes a screen active again as it was left: it keeps the arguments it was opened with
     * (so also its own screen to return to) and shows the form and menus it showed last, at
     * their etc levels. A screen never shown is activated with empty arguments.
     */
    bool returnToScreen(const QString &name);
    /// Makes @p form the visible form (the screen's showForm calls this).
    void setVisibleForm(KvGfwDialogForm *form);
    KvGfwDialogForm *visibleForm() const;

    // Modal screens
    using ModalScreenHandler = std::function<QVariant(const QString &screen, const QString &args)>;
    /// Runs a modal screen and returns its result; invalid when nothing answers.
    QVariant execModalScreen(const QString &screen, const QString &args);
    void setModalScreenHandler(ModalScreenHandler handler) { m_modalHandler = std::move(handler); }
    /// The modal screens run so far (the last KvGfwRecorder::kLimit), oldest first.
    QList<KvGfwModalCall> modalCalls() const { return m_modalCalls.entries(); }

    // Switches. With bAskScreen the active screen is asked first (its onSwitchTo... may hold
    // the switch back); without, the switch is carried out at once.
    void switchToScreen(const QString &screen, const QString &args);
    void switchToDialog(const QString &dialog, const QString &args, bool bAskScreen = true);
    void switchToArea(const QString &area, const QString &dialog, const QString &args, bool bAskScreen = true);
    /**
     * Carries a switch out (the host screen's own onSwitchTo... calls this when it may switch now).
     * A switch to the screen that the active screen returns to (kvGfwDynamicScreen of its open
     * arguments), whose arguments name no screen to return to of their own, is a return
     * (returnToScreen); any other switch to a screen of the dialog opens it (activateScreen).
     */
    void performSwitch(const KvGfwSwitchRequest &request);
    /// The switches carried out so far (the last KvGfwRecorder::kLimit), oldest first.
    QList<KvGfwSwitchRequest> switchRequests() const { return m_switches.entries(); }

    // Operations and progress
    void operationStarted();
    void operationFinished();
    bool isOperationRunning() const { return m_operations > 0; }
    void setProgressViewLatency(int ms) { m_progressLatency = ms; }
    int progressViewLatency() const { return m_progressLatency; }

    KvGfwDialogBar *dialogBar() const;
    KvGfwCaptionBar *captionBar() const;
    KvGfwSoftkeyBar *softkeyBar(Qt::Orientation orientation) const;
    // The host's editors (BICO, bit): modal screens of their own in the form area
    /**
     * Shows @p editor over the form area with the softkeys of @p softkeys on both bars, until
     * closeEditor(): the panel's softkey keys press its softkeys, recallEditor() cancels it.
     */
    void openEditor(QDialog *editor, KvGfwScreen *softkeys);
    /// Ends what openEditor() began: the bars show what they showed before.
    void closeEditor(QDialog *editor);
    QDialog *editor() const;
    KvGfwScreen *editorScreen() const;
    /// Cancels the open editor as the recall key does; false when none is open.
    bool recallEditor();

    /// The frame drawn around the field that has the focus.
    KvGfwFocusFrame *focusFrame() const { return m_focusFrame; }

signals:
    void switchPerformed(const KvGfwSwitchRequest &request);
    void operationStateChanged(bool running);
    void activeScreenChanged(const QString &screen);
    void languageChanged(const QString &language);

private:
    void updateChrome();
    /// Runs the host's preparer for the form @p name when it waits for it.
    void prepare(QString name) const;
    /// Gives the just shown @p form the keyboard focus when no widget has it.
    void keepKeyboardFocus(QWidget *form);
    /// True when @p request goes back to the screen the active screen returns to.
    bool isReturnTo(const KvGfwSwitchRequest &request) const;

    Q_DISABLE_COPY(KvGfwHmiDialog)
    QWidget *m_formArea;
    KvGfwFormStack *m_formStack;
    KvGfwCaptionBar *m_captionBar;
    KvGfwSoftkeyBar *m_hBar;
    KvGfwSoftkeyBar *m_vBar;
    KvGfwDialogBar *m_dialogBar;
    KvGfwFocusFrame *m_focusFrame = nullptr;
    QPointer<QDialog> m_editor;
    QPointer<KvGfwScreen> m_editorScreen;
    QPointer<KvGfwScreen> m_barsBeforeEditor[2];
    QList<QPointer<KvGfwScreen>> m_screens;
    QString m_activeScreen;
    QPointer<KvGfwDialogForm> m_visibleForm;
    ModalScreenHandler m_modalHandler;
    FormPreparer m_preparer;
    mutable QStringList m_unprepared; // names the preparer has not seen yet
    KvGfwRecorder<KvGfwModalCall> m_modalCalls;
    KvGfwRecorder<KvGfwSwitchRequest> m_switches;
    int m_operations = 0;
    int m_progressLatency = -1;
};

Q_DECLARE_METATYPE(KvGfwSwitchRequest)
