#pragma once

#include "kvsudbsirk27xlogicenums.h"
#include "kvsudbsirk27xlogicexport.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class KvSuDbSIRk27xLogicBackend;

/**
 * The logic component: all reading and writing of module data.
 *
 * A thin facade. Every call is forwarded to a backend that a process-wide factory
 * creates when the facade is constructed; the facade owns the backend. The backend
 * answers through the facade's five signals (it emits them with the helpers of
 * KvSuDbSIRk27xLogicBackend). All calls and signals belong to the GUI thread.
 *
 * A question (sigDialog) asked while nothing is connected to hear it, as while the data cache
 * keeps the pages off, is held and asked as soon as a page connects again; it is dropped when
 * the backend drops it (another command) or a newer question replaces it. Messages (sigMessage)
 * sent while nothing hears them wait the same way, the last few in their order; a message that
 * ends the commissioning screens (status leave) is not kept for later.
 */
class KVSUDBSIRK27XLOGIC_EXPORT KvSuDbSIRk27xLogic : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xLogic)

public:
    using BackendFactory = std::function<KvSuDbSIRk27xLogicBackend *(KvSuDbSIRk27xLogic *)>;

    KvSuDbSIRk27xLogic();
    ~KvSuDbSIRk27xLogic() override;

    /// Once, with the host's language. True when the backend is ready.
    bool Init(QString qsLang);
    /// Fills rqvValue with a string, string list, integer or boolean. bEx is true
    /// only to ask for the second header text (value 1).
    bool GetValue(enValTypeEnum eValType, QVariant &rqvValue, bool bEx);
    /// Writes decimal text ("0"/"1" for booleans); the change is announced by sigUpdateValue.
    bool SetValue(enValTypeEnum eValType, const QString &rqsValue);
    /// Starts a command; its outcome arrives through the signals.
    bool SetCommand(enComTypeEnum eComType);
    /// Answers the pending sigDialog.
    bool SetDialogResult(int nResult);

    /// Sets the factory used by every facade constructed from now on; an empty
    /// function restores the default backend (the simulated module).
    static void setBackendFactory(BackendFactory factory);
    /// The factory that creates the default backend.
    static BackendFactory defaultBackendFactory();

    /// The backend this facade forwards to (null only when the factory gave none).
    KvSuDbSIRk27xLogicBackend *backend() const;

    /// Every facade alive now, oldest first. The panel program uses it to reach the module
    /// the pages show (the commissioning record is written from what the pages read).
    static QList<KvSuDbSIRk27xLogic *> liveInstances();

signals:
    void sigMessage(const QString &rqsTitle, const QString &rqsText, bool bError,
                    enComTypeEnum eComType, enCommandStatus eComStatus);
    void sigProgress(const QString &rqsTitle, int nPercent, const QString &rqsText,
                     enProgressStatus eStatus);
    void sigDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                   enDialogType eDiaType);
    void sigUpdateValue(enValTypeEnum eValType);
    void sigNckReset(const QString &rqsText);

protected:
    void connectNotify(const QMetaMethod &rSignal) override;

private:
    friend class KvSuDbSIRk27xLogicBackend;
    struct Question {
        QString qsTitle;
        QString qsText;
        QString qsSkText;
        enDialogType eType = eDialogYesNo;
    };
    struct Message {
        QString qsTitle;
        QString qsText;
        bool bError = false;
        enComTypeEnum eComType = eComNone;
        enCommandStatus eStatus = eComStatusDone;
    };
    static constexpr int kHeldMessages = 8;
    void tell(const Message &rMessage);
    void tellHeldMessages();
    void ask(const Question &rQuestion);
    void dropHeldQuestion() { m_bHeld = false; }
    void askHeldQuestion();
    bool isHeard(const QMetaMethod &rSignal) const { return isSignalConnected(rSignal); }

    std::unique_ptr<KvSuDbSIRk27xLogicBackend> m_pBackend;
    Question m_held;
    bool m_bHeld = false;
    QList<Message> m_heldMessages;
};
