#pragma once
// The panel program on a real X server (Xvfb on a free display), driven by the window system:
// keys and clicks come from xdotool, what the panel shows is read through its control socket.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

class XPanel
{
public:
    XPanel() = default;
    XPanel(const XPanel &) = delete;
    XPanel &operator=(const XPanel &) = delete;
    ~XPanel() { stop(); }

    /// Starts Xvfb and the panel in it with @p args (besides --config, --new-module-file and
    /// --control); false with @p rWhy when either does not come up.
    bool start(const QStringList &args, QString &rWhy)
    {
        if (!m_tmp.isValid())
            return fail(QStringLiteral("no temporary folder"), rWhy);
        for (const char *tool : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                return fail(QStringLiteral("%1 is not installed (scripts/install-deps installs it)").arg(tool), rWhy);
        // -displayfd: the server picks a free display and writes its number, so parallel
        // tests never take the same one.
        m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("1600x1200x24")});
        QByteArray number;
        while (!number.contains('\n') && m_xvfb.waitForReadyRead(30000))
            number += m_xvfb.readAllStandardOutput();
        if (!number.contains('\n'))
            return fail(QStringLiteral("Xvfb gave no display: ") + QString::fromLocal8Bit(m_xvfb.readAllStandardError()), rWhy);
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_tmp.path());
        env.insert(QStringLiteral("KVSUDBSIRK27X_MODULE_FILE"), m_tmp.filePath(QStringLiteral("default-modules.json")));
        m_panel.setProcessEnvironment(env);
        m_panel.start(QStringLiteral(KVGFWHOST_EXE),
                      QStringList{QStringLiteral("--config"), QStringLiteral(KV_SOURCE_DIR "/config/kvsudbsirk27xscreens.json"),
                                  QStringLiteral("--new-module-file"), moduleFile(), QStringLiteral("--control"),
                                  socketPath()}
                          + args);
        QByteArray out;
        while (!out.contains('\n') && m_panel.waitForReadyRead(60000))
            out += m_panel.readAllStandardOutput();
        if (!out.startsWith("kvgfwhost: control "))
            return fail(QStringLiteral("the panel did not start: ") + QString::fromLocal8Bit(m_panel.readAllStandardError()), rWhy);
        m_socket.connectToServer(socketPath());
        if (!m_socket.waitForConnected(10000))
            return fail(QStringLiteral("no connection: ") + m_socket.errorString(), rWhy);
        // No window manager: the window gets the keyboard as a manager would give it.
        const QString window = xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--pid"), QString::number(m_panel.processId())})
                                   .section(QLatin1Char('\n'), 0, 0);
        if (window.isEmpty())
            return fail(QStringLiteral("the panel shows no window"), rWhy);
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        return true;
    }

    void stop()
    {
        m_socket.abort();
        for (QProcess *p : {&m_panel, &m_xvfb}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(10000)) {
                p->kill();
                p->waitForFinished();
            }
        }
    }

    /// The longest line the control socket takes.
    static int maxLine() { return 64 * 1024; }

    QString socketPath() const { return m_tmp.filePath(QStringLiteral("control")); }
    QString moduleFile() const { return m_tmp.filePath(QStringLiteral("modules.json")); }
    QString display() const { return m_display; }

    /// Sends one step and returns the panel's answer line ("ok" or "error: ...").
    QString step(const QString &line)
    {
        m_socket.write(line.toUtf8() + '\n');
        m_socket.flush();
        return reply();
    }
    /// The next answer line (for a step sent with send()).
    QString reply()
    {
        while (!m_socket.canReadLine())
            if (!m_socket.waitForReadyRead(60000))
                return QStringLiteral("no answer: ") + m_socket.errorString();
        return QString::fromUtf8(m_socket.readLine()).chopped(1);
    }
    void send(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }

    /// The panel as its dump shows it now.
    QJsonObject dump()
    {
        const QString file = m_tmp.filePath(QStringLiteral("dump.json"));
        if (step(QStringLiteral("dump \"%1\"").arg(file)) != QLatin1String("ok"))
            return {};
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }

    /// Keys as the keyboard gives them, X key names: "F2", "shift+F1", "Escape", "Down"; back
    /// when the panel has received every one (a modifier with its key counts once).
    void key(const QStringList &keys)
    {
        xdotool(QStringList{QStringLiteral("key")} + keys);
        arrived(keys.size());
    }
    void key(const QString &k) { key(QStringList{k}); }

    /**
     * Waits until the panel has received @p presses more key or button presses from the window
     * system. A step sent after xdotool first handles what has reached the panel, but the events
     * come through the X server and Qt's reader thread, which a loaded machine can hold up; a
     * test that checked before they arrive would see the panel as it was.
     */
    void arrived(int presses)
    {
        m_presses += presses;
        const QString expect = QStringLiteral("expect presses %1").arg(m_presses);
        QElapsedTimer waited;
        waited.start();
        QString answer;
        while ((answer = step(expect)) != QLatin1String("ok")) {
            if (waited.elapsed() > 60000 || !answer.startsWith(QLatin1String("error: "))) {
                qWarning("%s", qPrintable(answer));
                return;
            }
        }
    }

    /// A left click at the centre of the widget the dump names @p name (or captions; in the open
    /// modal screen, the open editor or the shown form); false when none is shown.
    bool click(const QString &name)
    {
        const QJsonObject s = dump();
        QJsonObject w = find(s.value(QStringLiteral("modalForm")).toObject(), name);
        if (w.isEmpty())
            w = find(s.value(QStringLiteral("editor")).toObject(), name);
        if (w.isEmpty())
            w = find(s.value(QStringLiteral("form")).toObject(), name);
        if (w.isEmpty())
            return false;
        const QJsonArray at = w.value(QStringLiteral("screen")).toArray();
        const QJsonArray g = w.value(QStringLiteral("geometry")).toArray();
        xdotool({QStringLiteral("mousemove"), QString::number(at.at(0).toInt() + g.at(2).toInt() / 2),
                 QString::number(at.at(1).toInt() + g.at(3).toInt() / 2), QStringLiteral("click"), QStringLiteral("1")});
        arrived(1);
        return true;
    }

    /// A left click at the centre of softkey @p number of a bar, as the dump places it.
    bool clickSoftkey(Qt::Orientation o, int number)
    {
        const QJsonObject bar = dump().value(QStringLiteral("menus")).toObject()
                                    .value(o == Qt::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"))
                                    .toObject();
        for (const QJsonValue &v : bar.value(QStringLiteral("softkeys")).toArray()) {
            const QJsonArray r = v.toObject().value(QStringLiteral("screen")).toArray();
            if (v.toObject().value(QStringLiteral("number")).toInt() != number || r.size() != 4)
                continue;
            xdotool({QStringLiteral("mousemove"), QString::number(r.at(0).toInt() + r.at(2).toInt() / 2),
                     QString::number(r.at(1).toInt() + r.at(3).toInt() / 2), QStringLiteral("click"), QStringLiteral("1")});
            arrived(1);
            return true;
        }
        return false;
    }

    /// The widget of a dumped tree with this name, path or caption.
    static QJsonObject find(const QJsonObject &node, const QString &name)
    {
        if (node.value(QStringLiteral("name")).toString() == name || node.value(QStringLiteral("path")).toString() == name
            || node.value(QStringLiteral("caption")).toString() == name)
            return node;
        for (const QJsonValue &c : node.value(QStringLiteral("children")).toArray()) {
            const QJsonObject found = find(c.toObject(), name);
            if (!found.isEmpty())
                return found;
        }
        return {};
    }

    /// Runs xdotool on the panel's display; its output.
    QString xdotool(const QStringList &args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xdotool"), args);
        p.waitForFinished(30000);
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }

private:
    static bool fail(const QString &why, QString &rWhy)
    {
        rWhy = why;
        return false;
    }

    QTemporaryDir m_tmp;
    QProcess m_xvfb;
    QProcess m_panel;
    QLocalSocket m_socket;
    QString m_display;
    int m_presses = 0; ///< key and button presses sent to the panel
};
