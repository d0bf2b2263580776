#pragma once

#include "kvgfwhostscript.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

class KvGfwHostPanel;
class QLocalServer;
class QLocalSocket;

/**
 * Script steps from outside while the panel runs (`--control SOCKET`): a local socket that
 * only the panel's user can use. Every line received is one step, carried out as in a script,
 * and answered with one line: "ok", or "error: " and the message a script would give.
 * Steps run one at a time, in the order received; lines that arrive while one runs wait.
 */
class KvGfwHostControl : public QObject
{
    Q_OBJECT
public:
    explicit KvGfwHostControl(KvGfwHostPanel &panel, QObject *parent = nullptr);
    ~KvGfwHostControl() override;

    /**
     * Listens on @p path. A path that exists and is no socket is refused and left as it is; a
     * socket that another program still listens on too; a socket left behind is replaced.
     */
    bool listen(const QString &path, QString &rError);

    /// The longest line taken; a longer one is answered with an error and skipped.
    static constexpr int kMaxLine = 64 * 1024;

private:
    struct Client {
        QPointer<QLocalSocket> socket;
        QByteArray buffer;
        bool skipping = false; ///< inside a line that was too long, up to its end
        int line = 0;
    };
    struct Pending {
        QPointer<QLocalSocket> socket;
        QByteArray bytes;
        int line = 0;
        bool tooLong = false;
        bool synced = false; ///< what the window system delivered before it was handled
    };

    void onConnection();
    void onReadable(QLocalSocket *socket);
    void runPending();
    QString runOne(const Pending &p);

    KvGfwHostPanel &m_panel;
    KvGfwHostScript m_script;
    QLocalServer *m_server;
    QList<Client> m_clients;
    QList<Pending> m_pending;
    bool m_busy = false;   ///< a step runs
    int m_syncDepth = 0;   ///< window-system events are being handled before a line
};
