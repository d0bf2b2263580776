#include "kvgfwhostcontrol.h"

#include "kvgfwfiles.h"
#include "kvgfwhostpanel.h"

#include <QAbstractEventDispatcher>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// True when the peer of @p socket runs as this program's user (the socket's mode says so
/// too; the check holds also where the mode is not looked at).
bool samePeerUser(const QLocalSocket *socket)
{
#ifdef SO_PEERCRED
    struct ucred cred{};
    socklen_t len = sizeof(cred);
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == geteuid();
#else
    Q_UNUSED(socket)
    return true;
#endif
}

} // namespace

KvGfwHostControl::KvGfwHostControl(KvGfwHostPanel &panel, QObject *parent)
    : QObject(parent)
    , m_panel(panel)
    , m_script(panel)
    , m_server(new QLocalServer(this))
{
    // The socket is made in a folder of its own with the user's rights only, then moved.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &KvGfwHostControl::onConnection);
    // A key or click handled before a line may open a modal screen, whose event loop then
    // runs inside that handling: the line (a check of the modal screen, say) runs in it.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (m_syncDepth > 0)
                runPending();
        });
}

KvGfwHostControl::~KvGfwHostControl()
{
    m_server->close();
}

bool KvGfwHostControl::listen(const QString &path, QString &rError)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    auto refuse = [&](const QString &why) {
        rError = QStringLiteral("--control %1: %2").arg(KvGfwFiles::quoted(file), why);
        return false;
    };
    struct stat st {};
    if (::lstat(QFile::encodeName(file).constData(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode))
            return refuse(QStringLiteral("exists and is no socket; it is left as it is"));
        QLocalSocket probe;
        probe.connectToServer(file);
        if (probe.waitForConnected(1000))
            return refuse(QStringLiteral("another program listens on it"));
        // A socket left behind by a panel that ended: nobody listens, so it is replaced.
        if (!QFile::remove(file))
            return refuse(QStringLiteral("the socket left behind cannot be removed"));
    }
    if (!m_server->listen(file))
        return refuse(m_server->errorString());
    return true;
}

void KvGfwHostControl::onConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (!samePeerUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_clients.append(Client{socket, {}, false, 0});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            for (int i = 0; i < m_clients.size(); ++i)
                if (m_clients.at(i).socket == socket)
                    m_clients.removeAt(i--);
            socket->deleteLater();
        });
    }
}

void KvGfwHostControl::onReadable(QLocalSocket *socket)
{
    Client *client = nullptr;
    for (Client &c : m_clients)
        if (c.socket == socket)
            client = &c;
    if (!client)
        return;
    client->buffer.append(socket->readAll());
    for (;;) {
        const int end = client->buffer.indexOf('\n');
        if (end < 0) {
            if (client->buffer.size() > kMaxLine) {
                // Too long to be a step: answered once, the rest up to its end is dropped.
                if (!client->skipping)
                    m_pending.append(Pending{socket, {}, ++client->line, true});
                client->skipping = true;
                client->buffer.clear();
            }
            break;
        }
        const QByteArray bytes = client->buffer.left(end);
        client->buffer.remove(0, end + 1);
        if (client->skipping) {
            client->skipping = false;
            continue;
        }
        m_pending.append(Pending{socket, bytes, ++client->line, bytes.size() > kMaxLine});
    }
    runPending();
}

void KvGfwHostControl::runPending()
{
    // A step may run event loops (a wait, an operation): what arrives meanwhile waits its turn.
    while (!m_busy && !m_pending.isEmpty()) {
        if (!m_pending.first().synced) {
            // What the window system delivered before this line (keys, clicks) is handled
            // first, so a line sent after xdotool sees what its keys did.
            m_pending.first().synced = true;
            ++m_syncDepth;
            QGuiApplication::sync();
            --m_syncDepth;
            continue;
        }
        const Pending p = m_pending.takeFirst();
        m_busy = true;
        const QString reply = runOne(p);
        m_busy = false;
        if (p.socket && p.socket->state() == QLocalSocket::ConnectedState) {
            p.socket->write(reply.toUtf8() + '\n');
            p.socket->flush();
        }
    }
}

QString KvGfwHostControl::runOne(const Pending &p)
{
    QString error;
    QString text;
    if (p.tooLong) {
        error = QStringLiteral("line %1: longer than %2 bytes").arg(p.line).arg(kMaxLine);
    } else if (!KvGfwFiles::decodeText(p.bytes, text, error)) {
        // The one line is the text's line 1: its number here is the line's own.
        error = QStringLiteral("line %1: %2").arg(p.line).arg(error.mid(error.indexOf(QLatin1String(": ")) + 2));
    } else {
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        if (m_script.runLine(text, p.line, error))
            return QStringLiteral("ok");
    }
    return QStringLiteral("error: ") + KvGfwFiles::oneLine(error, 2000);
}
