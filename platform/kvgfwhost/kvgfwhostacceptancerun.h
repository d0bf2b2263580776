#pragma once

#include "kvgfwhostacceptance.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class KvGfwHmiDialog;
class KvGfwHostModal;
class KvSuDbSIRk27xLogic;

/**
 * The acceptance test of the shown module as the operator runs it from the checksum screen:
 * it starts only outside setup mode, with nothing unsaved and with target and actual checksums
 * equal on both sides; then each step of the plan is a guided modal screen that watches the
 * module through the logic and passes or fails by itself; Skip (with its reason), Repeat,
 * Continue after a failed step and Cancel are its softkeys. At the end the verdict is shown and
 * the results are kept in the results file beside the module file.
 */
class KvGfwHostAcceptanceRun : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kScreen = "KvGfwAcceptanceScreen";

    KvGfwHostAcceptanceRun(KvGfwHmiDialog *dialog, KvGfwHostModal *modal, const QString &version,
                           QObject *parent = nullptr);
    ~KvGfwHostAcceptanceRun() override;

    /// The softkey "Acceptance test": starts, or says in the dialog bar why it does not.
    void start();
    bool isRunning() const { return m_bOpen; }

private:
    bool onFunction(const QString &function);
    void poll();
    /// Arms the wake-up for the running step's next time-out, or clears it.
    void armDeadline();
    void beginStep(int nStep);
    void stepEnded(KvGfwHostAcceptance::StepVerdict eVerdict, const QString &observation, qint64 llMeasured);
    void next();
    void end();
    void showStep();
    void showVerdict();
    void enableSoftkeys(bool bRunning, bool bFailed);
    void say(const QString &text, bool bError);
    qint64 now();
    QString why() const;

    KvGfwHmiDialog *m_dialog;
    KvGfwHostModal *m_modal;
    QString m_version;
    QPointer<KvSuDbSIRk27xLogic> m_logic;
    QList<KvGfwHostAcceptance::Step> m_plan;
    KvGfwHostAcceptance::Timing m_timing;
    KvGfwHostAcceptance::ModuleResult m_result;
    std::unique_ptr<KvGfwHostAcceptance::StepRun> m_run;
    QString m_resultsFile;
    QTimer m_poll;
    QElapsedTimer m_clock;
    int m_nStep = -1;
    bool m_bOpen = false;
    bool m_bEnded = false;
    bool m_bReadingClock = false;
    QMetaObject::Connection m_values;
};
