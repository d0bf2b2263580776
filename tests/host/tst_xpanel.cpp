#include "hostrun.h"
#include "xpanel.h"

#include <QFileInfo>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// The panel on a real X server: script steps through its control socket, keys and clicks
// from the window system (xdotool), as an operator's keyboard and mouse give them.
class TstXPanel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tmp;

    static HostRun runPanel(const QStringList &args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return runProgram(QStringLiteral(KVGFWHOST_EXE),
                          QStringList{QStringLiteral("--config"),
                                      QStringLiteral(KV_SOURCE_DIR "/config/kvsudbsirk27xscreens.json")}
                              + args,
                          env);
    }

    static void setupMode(XPanel &x)
    {
        QCOMPARE(x.step(QStringLiteral("answer yes")), QStringLiteral("ok"));
        QCOMPARE(x.step(QStringLiteral("press ChangeMode")), QStringLiteral("ok"));
    }

    // The page softkeys drawn pressed, by their numbers.
    static QList<int> pressedPageKeys(const QJsonObject &state)
    {
        QList<int> pressed;
        const QJsonObject bar = state.value(QStringLiteral("menus")).toObject().value(QStringLiteral("horizontal")).toObject();
        for (const QJsonValue &k : bar.value(QStringLiteral("softkeys")).toArray())
            if (k.toObject().value(QStringLiteral("pressed")).toBool())
                pressed.append(k.toObject().value(QStringLiteral("number")).toInt());
        return pressed;
    }

private slots:
    // Each line is one step, answered by one line; answers wait for the next acting step.
    void stepsThroughTheSocket()
    {
        XPanel x;
        QString why;
        QVERIFY2(x.start({}, why), qPrintable(why));
        QCOMPARE(x.step(QStringLiteral("expect softkey ChangeMode enabled")), QStringLiteral("ok"));
        QCOMPARE(x.step(QStringLiteral("klick m_pcbDrvGroup0")),
                 QStringLiteral("error: line 2: unknown step \"klick\" (press, key, select, check, type, click, "
                                "doubleclick, hover, answer, diagnosis, config-state, expect, dump, screenshot, "
                                "wait, input, readback-fault, clock)"));
        QCOMPARE(x.step(QStringLiteral("# a comment, and an empty line next")), QStringLiteral("ok"));
        QCOMPARE(x.step(QString()), QStringLiteral("ok"));
        QCOMPARE(x.step(QStringLiteral("select m_pcbDrvGrup0 1")),
                 QStringLiteral("error: line 5: no page has a widget named \"m_pcbDrvGrup0\" (names alike: "
                                "m_pcbDrvGroup0, m_pcbDrvGroup1, m_pcbDrvGroup2, m_pcbDrvGroup3, m_pcbDrvGroup4, "
                                "m_pcbDrvGroup5)"));
        QCOMPARE(x.step(QStringLiteral("select m_pcbDrvGroup0 1")),
                 QStringLiteral("error: line 6: \"m_pcbDrvGroup0\" takes no input now (locked)"));
        // The setup-mode question is answered by the answer given on the line before.
        QCOMPARE(x.step(QStringLiteral("answer yes")), QStringLiteral("ok"));
        QCOMPARE(x.step(QStringLiteral("press ChangeMode")), QStringLiteral("ok"));
        QCOMPARE(x.step(QStringLiteral("expect modal caption \"Setup mode\"")), QStringLiteral("ok"));
        QCOMPARE(x.step(QStringLiteral("select m_pcbDrvGroup0 \"Drive group 3\"")), QStringLiteral("ok"));
        QCOMPARE(x.step(QStringLiteral("expect m_pcbDrvGroup0 current \"Drive group 3\"")), QStringLiteral("ok"));
        // An answer that the next step does not take fails it, and is gone then.
        QCOMPARE(x.step(QStringLiteral("answer yes")), QStringLiteral("ok"));
        QCOMPARE(x.step(QStringLiteral("key F2")),
                 QStringLiteral("error: line 13: no modal screen took the answer \"yes\" of line 12"));
        QCOMPARE(x.step(QStringLiteral("expect modal none")), QStringLiteral("ok"));
        QCOMPARE(x.step(QStringLiteral("key F1")), QStringLiteral("ok"));
        const QJsonObject s = x.dump();
        QCOMPARE(s.value(QStringLiteral("visibleForm")).toString(), QStringLiteral("KvSuDbSIRk27xConfForm"));
        QVERIFY(s.value(QStringLiteral("moduleHeader")).toString().contains(QStringLiteral("*")));
    }

    // Bytes that are no step are answered and change nothing; the next line is taken again.
    void badLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("answer");
        QTest::newRow("NUL") << QByteArray("dump x\0y\n", 9) << QStringLiteral("error: line 1: holds a NUL byte");
        QTest::newRow("not UTF-8") << QByteArray("expect message \"\xff\"\n")
                                   << QStringLiteral("error: line 1: is not valid UTF-8");
        QTest::newRow("too long") << QByteArray(XPanel::maxLine() + 10, 'a') + "\n"
                                  << QStringLiteral("error: line 1: longer than 65536 bytes");
        QTest::newRow("open quote") << QByteArray("expect message \"abc\n")
                                    << QStringLiteral("error: line 1: a quoted text is not closed");
    }
    void badLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, answer);
        XPanel x;
        QString why;
        QVERIFY2(x.start({}, why), qPrintable(why));
        x.send(bytes);
        QCOMPARE(x.reply(), answer);
        QCOMPARE(x.step(QStringLiteral("expect message \"\"")), QStringLiteral("ok"));
    }

    // Keys from the keyboard reach the panel, and a step sent after them sees what they did.
    void keysFromTheWindowSystem()
    {
        XPanel x;
        QString why;
        QVERIFY2(x.start({}, why), qPrintable(why));
        x.key(QStringLiteral("F2"));
        QCOMPARE(x.dump().value(QStringLiteral("visibleForm")).toString(), QStringLiteral("KvSuDbSIRk27xInputsForm"));
        x.key(QStringLiteral("F1"));
        QCOMPARE(x.dump().value(QStringLiteral("visibleForm")).toString(), QStringLiteral("KvSuDbSIRk27xConfForm"));
        // The setup-mode question opened by a key: a step runs while it waits for its answer.
        QCOMPARE(x.step(QStringLiteral("expect softkey ChangeMode enabled")), QStringLiteral("ok"));
        x.key(QStringLiteral("shift+F4"));
        QCOMPARE(x.dump().value(QStringLiteral("caption")).toArray(), QJsonArray{QStringLiteral("Setup mode")});
        QCOMPARE(x.step(QStringLiteral("expect softkey OK enabled")), QStringLiteral("ok"));
        x.key(QStringLiteral("Escape"));
        const QJsonObject s = x.dump();
        QVERIFY(!s.contains(QStringLiteral("modalForm")));
        const QJsonObject question = s.value(QStringLiteral("modalLog")).toArray().last().toObject();
        QCOMPARE(question.value(QStringLiteral("role")).toString(), QStringLiteral("yesNo"));
        QCOMPARE(question.value(QStringLiteral("result")).toInt(), 0);
        QCOMPARE(x.step(QStringLiteral("expect m_pcbDrvGroup0 locked true")), QStringLiteral("ok"));
    }

    // Escape that closes an open list closes only the list: no recall, no question.
    void escapeClosesOnlyTheList()
    {
        XPanel x;
        QString why;
        QVERIFY2(x.start({}, why), qPrintable(why));
        setupMode(x);
        const int questions = x.dump().value(QStringLiteral("modalLog")).toArray().size();
        QVERIFY(x.click(QStringLiteral("m_pcbDrvGroup0")));
        QVERIFY2(x.dump().contains(QStringLiteral("popup")), "the click opens the list");
        x.key(QStringLiteral("Down"));
        x.key(QStringLiteral("Escape"));
        const QJsonObject s = x.dump();
        QVERIFY(!s.contains(QStringLiteral("popup")));
        QCOMPARE(s.value(QStringLiteral("left")), QJsonValue());
        QCOMPARE(s.value(QStringLiteral("modalLog")).toArray().size(), questions);
        QCOMPARE(s.value(QStringLiteral("visibleForm")).toString(), QStringLiteral("KvSuDbSIRk27xConfForm"));
        QCOMPARE(x.step(QStringLiteral("expect m_pcbDrvGroup0 current \"Drive group 1\"")), QStringLiteral("ok"));
        // The next Escape is the recall key again: nothing to save, so the screens are left.
        x.key(QStringLiteral("Escape"));
        QVERIFY(x.dump().value(QStringLiteral("left")).isObject());
    }

    // Return and Space never answer a question; on a message Return is OK. No key reaches the
    // page under a modal screen.
    void keysOnModalScreens_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Return") << QStringLiteral("Return");
        QTest::newRow("keypad Enter") << QStringLiteral("KP_Enter");
        QTest::newRow("Space") << QStringLiteral("space");
        QTest::newRow("End") << QStringLiteral("End");
    }
    void keysOnModalScreens()
    {
        QFETCH(QString, key);
        XPanel x;
        QString why;
        QVERIFY2(x.start({}, why), qPrintable(why));
        // The setup-mode question (yes/no): the key leaves it open, setup mode stays off.
        x.key(QStringLiteral("shift+F4"));
        QVERIFY(x.dump().contains(QStringLiteral("modalForm")));
        x.key(key);
        QVERIFY2(x.dump().contains(QStringLiteral("modalForm")), "the question is still open");
        x.key(QStringLiteral("Escape"));
        QCOMPARE(x.step(QStringLiteral("expect m_pcbDrvGroup0 locked true")), QStringLiteral("ok"));

        // The leave question (Save, Discard, Stay) over an unsaved edit.
        setupMode(x);
        QCOMPARE(x.step(QStringLiteral("select m_pcbDrvGroup0 \"Drive group 2\"")), QStringLiteral("ok"));
        x.key(QStringLiteral("Escape"));
        QCOMPARE(x.dump().value(QStringLiteral("modalForm")).toObject().value(QStringLiteral("class")).toString(),
                 QStringLiteral("KvSuDbSIRk27xRequestFullForm"));
        x.key(key);
        QJsonObject s = x.dump();
        QVERIFY2(s.contains(QStringLiteral("modalForm")), "the leave question is still open");
        x.key(QStringLiteral("shift+F3")); // Stay
        s = x.dump();
        QVERIFY(!s.contains(QStringLiteral("modalForm")));
        QCOMPARE(s.value(QStringLiteral("left")), QJsonValue());
        QCOMPARE(x.step(QStringLiteral("expect m_pcbDrvGroup0 current \"Drive group 2\"")), QStringLiteral("ok"));
        QCOMPARE(x.step(QStringLiteral("expect m_pcbDrvGroup0 focus true")), QStringLiteral("ok"));

        // A message with only OK (a refused value): Return is OK, any other key leaves it open.
        QVERIFY(x.click(QStringLiteral("Discrepancy time")));
        x.key({QStringLiteral("ctrl+a"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("0"),
               QStringLiteral("Return")});
        s = x.dump();
        QCOMPARE(s.value(QStringLiteral("modalForm")).toObject().value(QStringLiteral("class")).toString(),
                 QStringLiteral("KvGfwMessageBox"));
        x.key(key);
        const bool ok = key == QLatin1String("Return") || key == QLatin1String("KP_Enter");
        s = x.dump();
        QCOMPARE(s.contains(QStringLiteral("modalForm")), !ok);
        if (!ok)
            x.key(QStringLiteral("Return"));
        QVERIFY(!x.dump().contains(QStringLiteral("modalForm")));
    }

    // Exactly the shown page's softkey is drawn pressed, however the page was chosen.
    void onePageSoftkeyMarked()
    {
        XPanel x;
        QString why;
        QVERIFY2(x.start({}, why), qPrintable(why));
        QCOMPARE(pressedPageKeys(x.dump()), QList<int>{1});
        for (int n : {2, 4, 3}) {
            x.key(QStringLiteral("F%1").arg(n));
            QCOMPARE(pressedPageKeys(x.dump()), QList<int>{n});
        }
        // By the pointer, on the bar itself.
        for (int n : {1, 2, 2}) {
            QVERIFY(x.clickSoftkey(Qt::Horizontal, n));
            QCOMPARE(pressedPageKeys(x.dump()), QList<int>{n});
        }
        // Back from the checksum screen to the page it was called from.
        x.key(QStringLiteral("F4"));
        x.key(QStringLiteral("F6"));
        x.key(QStringLiteral("Escape"));
        const QJsonObject s = x.dump();
        QCOMPARE(s.value(QStringLiteral("visibleForm")).toString(), QStringLiteral("KvSuDbSIRk27xDrvgrpForm"));
        QCOMPARE(pressedPageKeys(s), QList<int>{4});
    }

    // The socket is the user's own; a path that is no socket is never taken or removed.
    void socketPath()
    {
        QVERIFY(m_tmp.isValid());
        const QString file = m_tmp.filePath(QStringLiteral("plain"));
        writeTestFile(file, "keep me");
        HostRun r = runPanel({QStringLiteral("--new-module-file"), m_tmp.filePath(QStringLiteral("m1.json")),
                              QStringLiteral("--control"), file});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("exists and is no socket; it is left as it is")), qPrintable(r.err));
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("keep me"));
        QVERIFY(!QFile::exists(m_tmp.filePath(QStringLiteral("m1.json"))));

        r = runPanel({QStringLiteral("--script"), file, QStringLiteral("--control"), file});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("--control cannot be combined with --screenshot or --script")),
                 qPrintable(r.err));
    }

    void socketOnlyForItsUser()
    {
        // A socket a panel left behind (nobody listens) is replaced by the new one.
        XPanel x;
        const QByteArray path = QFile::encodeName(x.socketPath());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        qstrncpy(addr.sun_path, path.constData(), sizeof(addr.sun_path));
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) == 0);
        ::close(fd);
        QString why;
        QVERIFY2(x.start({}, why), qPrintable(why));
        const QFile::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                          | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFileInfo(x.socketPath()).permissions() & others, QFile::Permissions());
        QCOMPARE(x.step(QStringLiteral("expect message \"\"")), QStringLiteral("ok"));
    }
};

QTEST_GUILESS_MAIN(TstXPanel)
#include "tst_xpanel.moc"
