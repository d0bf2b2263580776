#pragma once

#include "kvgfwhostconfig.h"
#include "kvgfwprogressform.h"
#include "kvgfwrecorder.h"
#include "kvsumddlgdev.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class KvGfwBaseForm;
class KvGfwHmiDialog;
class KvGfwDialogForm;
class KvGfwScreen;
class QEventLoop;
class QTimer;

/**
 * The panel's modal screens and its progress view.
 *
 * A modal screen is shown in a layer above the page: its form covers the form area, the
 * caption bar shows the form's caption and the softkey bars show the modal screen's menus.
 * The page underneath stays shown, so its controller keeps hearing the logic while the
 * operator answers. exec() runs a nested event loop until a softkey or Escape answers.
 *
 * Without a person (scripts, screenshots) an answer function decides instead of the loop.
 */
class KvGfwHostModal : public QObject
{
    Q_OBJECT
public:
    /// What the answer function sees of an open modal screen.
    struct Open {
        const KvGfwHostScreenDef *def = nullptr;
        KvGfwScreen *screen = nullptr;
        KvGfwDialogForm *form = nullptr;
    };
    /// Decides the answer without a person; false (with @p rError) fails the caller's scenario.
    using AnswerFunction = std::function<bool(KvGfwHostModal &modal, QVariant &rResult, QString &rError)>;
    using ModuleList = std::function<QList<KvSuMDDlgDev::Entry>()>;

    KvGfwHostModal(KvGfwHmiDialog *dialog, const KvGfwHostConfig &config, QObject *parent = nullptr);
    ~KvGfwHostModal() override;

    /// Takes a created form of a modal screen (or the progress form) into the layers.
    void adoptForm(KvGfwDialogForm *form);
    /// Installs the softkey handling on a modal screen.
    void adoptScreen(KvGfwScreen *screen, const KvGfwHostScreenDef *def);
    void setModuleList(ModuleList list) { m_modules = std::move(list); }
    void setAnswerFunction(AnswerFunction f) { m_answer = std::move(f); }

    /// The dialog's modal-screen handler.
    QVariant exec(const QString &screen, const QString &args);

    /// Softkey functions of a guided screen; true when the function was one of its own.
    using GuidedHandler = std::function<bool(const QString &function)>;
    /**
     * Opens a guided screen (a modal screen that a tool of the panel leads step by step): it
     * covers the page like every modal screen, but nothing waits for it; the panel runs on, its
     * softkeys and Escape ("RECALL") go to @p handler, and closeGuided() takes it away.
     */
    bool openGuided(const QString &screen, const QString &args, GuidedHandler handler);
    void closeGuided();
    bool isGuidedOpen() const { return m_guided.def != nullptr; }

    bool isOpen() const { return m_open.def != nullptr; }
    const Open &current() const { return m_open; }
    /// The screen whose menus the softkey bars show now (the modal one while open).
    KvGfwScreen *softkeyScreen() const;

    // Answers as the softkeys give them, for the open modal screen.
    /// Result of pressing the softkey with @p function (and @p args); false when it answers nothing.
    bool resultOfFunction(const QString &function, const QString &args, QVariant &rResult, bool &rbAnswers);
    /// Result of Escape ("RECALL").
    QVariant recallResult() const;
    /// Ends the open modal screen with @p result (leaves its event loop).
    void finish(const QVariant &result);

    /// Modal screens shown so far (the last KvGfwRecorder::kLimit), with their texts and
    /// results (for the widget dump).
    QJsonArray log() const { return logSince(0); }
    /// The mark of logSince: modal screens logged so far, those no longer kept too.
    qint64 logCount() const { return m_log.count(); }
    /// The kept entries of the log logged after logCount() was @p mark.
    QJsonArray logSince(qint64 mark) const;
    /// Adds what another modal window showed (the BICO and bit editors) to the log.
    void appendLog(const QJsonObject &entry) { m_log.append(entry); }
    bool isProgressShown() const;
    KvGfwProgressForm *progressForm() const { return m_progress; }

private:
    void onOperationState(bool running);
    void showProgress();
    void layoutLayers();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void applyAssignment(const QString &assignment, KvGfwDialogForm *form);
    void prepare(const Open &open);
    QJsonObject describe(const Open &open) const;
    void showOpen(const QString &args, QWidget *previousForm);
    QJsonArray shownSoftkeys(KvGfwScreen *screen) const;
    QVariant awaitAnswer(QJsonObject &rEntry);
    void closeOpen(KvGfwDialogForm *form, const Open &previous, KvGfwBaseForm *previousCaption);

    KvGfwHmiDialog *m_dialog;
    QPointer<QWidget> m_formArea;
    const KvGfwHostConfig &m_config;
    QWidget *m_progressLayer;
    QWidget *m_modalLayer;
    QPointer<KvGfwProgressForm> m_progress;
    QTimer *m_progressDelay;
    Open m_open;
    Open m_guided;
    Open m_beforeGuided;
    QPointer<KvGfwBaseForm> m_captionBeforeGuided;
    GuidedHandler m_guidedHandler;
    QEventLoop *m_loop = nullptr;
    QVariant m_result;
    bool m_finished = false;
    AnswerFunction m_answer;
    ModuleList m_modules;
    KvGfwRecorder<QJsonObject> m_log;
};
