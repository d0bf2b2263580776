#include "hostrun.h"
#include "xpanel.h"
#include "kvtestshard.h"

#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QtTest>

#include <cmath>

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

    // Contrast of two colours as the accessibility rules count it (1 to 21).
    static double contrast(QRgb a, QRgb b)
    {
        auto lum = [](QRgb c) {
            auto lin = [](int v) {
                const double x = v / 255.0;
                return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
        };
        const double la = lum(a), lb = lum(b);
        return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
    }

    // What is wrong with the focus frame the panel shows now; empty when it is seen: around
    // the focused field, on all four sides, at least 3:1 against what lies on both sides of it.
    static QString frameProblem(XPanel &x, const QString &where)
    {
        const QJsonObject s = x.dump();
        const QString focus = s.value(QStringLiteral("focus")).toString();
        const QJsonObject frame = s.value(QStringLiteral("focusFrame")).toObject();
        if (focus.isEmpty())
            return frame.isEmpty() ? QString() : where + QStringLiteral(": a frame without focus");
        if (frame.value(QStringLiteral("widget")).toString() != focus)
            return where + QStringLiteral(": focus on %1, frame on %2").arg(focus, frame.value(QStringLiteral("widget")).toString());
        const QString shot = x.socketPath() + QStringLiteral(".png");
        if (x.step(QStringLiteral("screenshot \"%1\"").arg(shot)) != QLatin1String("ok"))
            return where + QStringLiteral(": no screenshot");
        const QImage image(shot);
        const QJsonArray origin = s.value(QStringLiteral("screen")).toArray();
        const QJsonArray r = frame.value(QStringLiteral("screen")).toArray();
        const QRect band(r.at(0).toInt() - origin.at(0).toInt(), r.at(1).toInt() - origin.at(1).toInt(), r.at(2).toInt(),
                         r.at(3).toInt());
        const int w = 3;
        // Per side: a point on the band, and the direction away from it outwards. Beside the
        // band, outside (the page, a grid line) and inside (the field's edge, its ground),
        // the best of the next four pixels must stand 3:1 against it.
        struct Side {
            QPoint on, outwards;
        };
        const QPoint c = band.center();
        const Side sides[] = {
            {{band.left() + 1, c.y()}, {-1, 0}},
            {{band.right() - 1, c.y()}, {1, 0}},
            {{c.x(), band.top() + 1}, {0, -1}},
            {{c.x(), band.bottom() - 1}, {0, 1}},
        };
        for (const Side &side : sides) {
            if (!image.rect().contains(side.on))
                return where + QStringLiteral(": the frame lies outside the window");
            const QRgb on = image.pixel(side.on);
            for (const int away : {1, -1}) {
                // outside starts 2 px from the point on the band, inside after the band's width
                const QPoint start = side.on + side.outwards * (away > 0 ? 2 : w);
                double best = 0;
                for (int k = 0; k < 4; ++k) {
                    const QPoint p = start + side.outwards * (away * k);
                    if (image.rect().contains(p))
                        best = qMax(best, contrast(on, image.pixel(p)));
                    else
                        best = 21; // the window's edge
                }
                if (best < 3.0)
                    return where + QStringLiteral(": the frame of %1 has a contrast of %2:1 at %3,%4 %5")
                                       .arg(focus)
                                       .arg(best, 0, 'f', 1)
                                       .arg(start.x())
                                       .arg(start.y())
                                       .arg(away > 0 ? QStringLiteral("outside") : QStringLiteral("inside"));
            }
        }
        return QString();
    }

    // The values every field of the shown form shows, by path.
    static void fieldValues(const QJsonObject &node, QMap<QString, QString> &rValues)
    {
        const QString path = node.contains(QStringLiteral("path")) ? node.value(QStringLiteral("path")).toString()
                                                                   : node.value(QStringLiteral("name")).toString();
        for (const char *key : {"currentText", "text", "checked"})
            if (node.contains(QLatin1String(key)))
                rValues.insert(path + QLatin1Char('.') + QLatin1String(key), node.value(QLatin1String(key)).toVariant().toString());
        for (const QJsonValue &c : node.value(QStringLiteral("children")).toArray())
            fieldValues(c.toObject(), rValues);
    }

    // The functions of the softkeys a bar shows, by number ("7:CANCEL").
    static QStringList barFunctions(const QJsonObject &state, const char *bar)
    {
        QStringList keys;
        const QJsonObject b = state.value(QStringLiteral("menus")).toObject().value(QLatin1String(bar)).toObject();
        for (const QJsonValue &k : b.value(QStringLiteral("softkeys")).toArray())
            keys.append(QStringLiteral("%1:%2").arg(k.toObject().value(QStringLiteral("number")).toInt())
                            .arg(k.toObject().value(QStringLiteral("function")).toString()));
        return keys;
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

    // The acceptance test by the keyboard: F6 the checksum screen, F1 the test; a step passes by
    // itself on what the module reports, Shift+F1 skips one as not wired, Escape cancels and
    // Shift+F7 closes the verdict.
    void acceptanceTestByKeys()
    {
        XPanel x;
        QString why;
        QVERIFY2(x.start({}, why), qPrintable(why));
        x.key(QStringLiteral("F6"));
        x.key(QStringLiteral("F1"));
        QJsonObject s = x.dump();
        QCOMPARE(s.value(QStringLiteral("modalLog")).toArray().last().toObject().value(QStringLiteral("screen")).toString(),
                 QStringLiteral("KvGfwAcceptanceScreen"));
        QCOMPARE(x.step(QStringLiteral("expect softkey AccContinue disabled")), QStringLiteral("ok"));
        // Every F-DI closed (F-DI 2 is NC/NO, F-DI 8 NO, 5 and 6 NC), then F-DI 0 opened and closed.
        // Both contacts of an input change in one write: the panel runs the lines one after the
        // other, so no round trip of this test lies between them and no discrepancy time can run out.
        const QList<QByteArray> changes = {
            "input X521.2 high\ninput X521.3 high\ninput X521.4 high\ninput X521.5 high\n"
            "input X522.1 high\ninput X522.2 low\ninput X522.3 high\ninput X522.4 high\n"
            "input X522.5 high\ninput X522.6 high\ninput X531.2 high\ninput X531.4 high\n"
            "input X532.1 high\ninput X532.2 high\ninput X532.3 low\ninput X532.5 high\ninput X532.6 high\n",
            "input X521.2 low\ninput X521.3 low\n",
            "input X521.2 high\ninput X521.3 high\n"};
        for (const QByteArray &lines : changes) {
            x.send(lines);
            for (int n = lines.count('\n'); n > 0; --n)
                QCOMPARE(x.reply(), QStringLiteral("ok"));
        }
        auto message = [&x] {
            return x.dump().value(QStringLiteral("dialogBar")).toObject().value(QStringLiteral("message")).toString();
        };
        QVERIFY2(message().startsWith(QLatin1String("Step 1 of 30: passed. F-DI 0 opened: F-DO 0 on after ")), qPrintable(message()));
        x.key(QStringLiteral("shift+F1"));
        QCOMPARE(message(), QStringLiteral("Step 2 of 30: skipped: not wired."));
        x.key(QStringLiteral("Escape"));
        QCOMPARE(message(), QStringLiteral("Acceptance test incomplete; its results are kept in modules.acceptance.json beside "
                                           "the module file."));
        QCOMPARE(x.step(QStringLiteral("expect softkey AccClose enabled")), QStringLiteral("ok"));
        x.key(QStringLiteral("shift+F7"));
        s = x.dump();
        QVERIFY(!s.contains(QStringLiteral("modalForm")));
        QCOMPARE(x.step(QStringLiteral("expect softkey HostAcceptance enabled")), QStringLiteral("ok"));
        QVERIFY(QFile::exists(QFileInfo(x.moduleFile()).dir().filePath(QStringLiteral("modules.acceptance.json"))));
    }

    // Every editing key from the keyboard on a locked field says why nothing changes, once per
    // key press, and changes nothing; the hint goes when setup mode begins.
    void editingKeysOnALockedFieldGiveTheHint()
    {
        XPanel x;
        QString why;
        QVERIFY2(x.start({}, why), qPrintable(why));
        QCOMPARE(x.step(QStringLiteral("expect fraDrvGrp/KvGfwComboBox[1] focus true")), QStringLiteral("ok"));
        const QString hint = QStringLiteral("Editable only in setup mode");
        auto log = [&x] {
            return x.dump().value(QStringLiteral("dialogBar")).toObject().value(QStringLiteral("log")).toArray();
        };
        int nBefore = log().size();
        for (const char *pszKey : {"Up", "Down", "Prior", "Next", "Home", "End", "space", "Return", "Delete",
                                   "BackSpace", "7", "x"}) {
            x.key(QLatin1String(pszKey));
            const QJsonArray shown = log();
            QCOMPARE(shown.size(), nBefore + 1);
            QCOMPARE(shown.last().toString(), hint);
            nBefore = shown.size();
        }
        QCOMPARE(x.step(QStringLiteral("expect fraDrvGrp/KvGfwComboBox[1] current \"2\"")), QStringLiteral("ok"));
        setupMode(x);
        QCOMPARE(x.step(QStringLiteral("expect message \"\"")), QStringLiteral("ok"));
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

    // The focused field is framed on every page at every size, locked and in setup mode, from
    // the moment setup mode gives the focus; and a key changes only the framed field.
    void focusIsSeen_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("640x480") << QStringLiteral("640x480") << QStringLiteral("eng");
        QTest::newRow("640x480 German") << QStringLiteral("640x480") << QStringLiteral("deu");
        QTest::newRow("800x600") << QStringLiteral("800x600") << QStringLiteral("eng");
        QTest::newRow("1024x768 German") << QStringLiteral("1024x768") << QStringLiteral("deu");
    }
    void focusIsSeen()
    {
        QFETCH(QString, size);
        QFETCH(QString, language);
        XPanel x;
        QString why;
        QVERIFY2(x.start({QStringLiteral("--size"), size, QStringLiteral("--language"), language}, why), qPrintable(why));
        // The checksum screen holds the focus on its form: no field is framed then.
        x.key(QStringLiteral("F6"));
        QVERIFY2(!x.dump().contains(QStringLiteral("focusFrame")), "no frame around the checksum form");
        x.key(QStringLiteral("Escape"));
        for (int page : {1, 2, 3, 4}) {
            x.key(QStringLiteral("F%1").arg(page));
            for (int tab = 0; tab < 3; ++tab) {
                x.key(QStringLiteral("Tab"));
                const QString problem = frameProblem(x, QStringLiteral("locked page F%1, Tab %2").arg(page).arg(tab + 1));
                QVERIFY2(problem.isEmpty(), qPrintable(problem));
            }
        }
        // Setup mode by its softkey and the question's Yes: the field it gives the focus is framed.
        x.key(QStringLiteral("F1"));
        x.key(QStringLiteral("shift+F4"));
        x.key(QStringLiteral("shift+F8"));
        QCOMPARE(x.step(QStringLiteral("expect m_pcbDrvGroup0 locked false")), QStringLiteral("ok"));
        QString problem = frameProblem(x, QStringLiteral("setup mode"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        for (int page : {1, 2, 3, 4}) {
            x.key(QStringLiteral("F%1").arg(page));
            for (int tab = 0; tab < 3; ++tab) {
                const QJsonObject before = x.dump();
                problem = frameProblem(x, QStringLiteral("setup mode page F%1, Tab %2").arg(page).arg(tab));
                QVERIFY2(problem.isEmpty(), qPrintable(problem));
                // Down changes at most the framed field.
                QMap<QString, QString> was, is;
                fieldValues(before.value(QStringLiteral("form")).toObject(), was);
                x.key(QStringLiteral("Down"));
                fieldValues(x.dump().value(QStringLiteral("form")).toObject(), is);
                const QString framed = before.value(QStringLiteral("focusFrame")).toObject().value(QStringLiteral("widget")).toString();
                // Down changes the framed field (and what follows from it), or nothing.
                QStringList changed;
                bool framedChanged = false;
                for (auto it = was.cbegin(); it != was.cend(); ++it) {
                    if (is.value(it.key()) == it.value())
                        continue;
                    changed.append(it.key());
                    framedChanged = framedChanged || it.key().startsWith(framed + QLatin1Char('.'));
                }
                QVERIFY2(changed.isEmpty() || framedChanged,
                         qPrintable(QStringLiteral("page F%1: Down changed %2, the frame is on %3")
                                        .arg(page).arg(changed.join(QStringLiteral(", ")), framed)));
                x.key(QStringLiteral("Tab"));
            }
        }
    }

    // The editors are modal screens of the panel: its bars carry their softkeys and the page's
    // are gone, recall cancels them and nothing else, the focus is framed in them and is back
    // on the field afterwards, where the keyboard reaches the page again.
    void editorsInThePanel()
    {
        XPanel x;
        QString why;
        QVERIFY2(x.start({}, why), qPrintable(why));
        setupMode(x);
        // The BICO editor of the test stop source: Clear (the keypad's 5) opens it.
        QVERIFY(x.click(QStringLiteral("Test stop source")));
        x.key(QStringLiteral("KP_Begin"));
        QJsonObject s = x.dump();
        QVERIFY2(s.contains(QStringLiteral("editor")), "the BICO editor is open");
        QCOMPARE(barFunctions(s, "horizontal"), QStringList());
        QCOMPARE(barFunctions(s, "vertical"), (QStringList{QStringLiteral("7:CANCEL"), QStringLiteral("8:OK")}));
        QCOMPARE(s.value(QStringLiteral("focus")).toString(), QStringLiteral("sources"));
        QString problem = frameProblem(x, QStringLiteral("BICO editor"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        x.key(QStringLiteral("F1"));
        QVERIFY2(x.dump().contains(QStringLiteral("editor")), "a page key does nothing while it is open");
        x.key(QStringLiteral("Down"));
        x.key(QStringLiteral("shift+F8"));
        QVERIFY(!x.dump().contains(QStringLiteral("editor")));
        QCOMPARE(x.step(QStringLiteral("expect \"Test stop source\" text \"723\"")), QStringLiteral("ok"));
        QCOMPARE(x.step(QStringLiteral("expect \"Test stop source\" focus true")), QStringLiteral("ok"));
        // Recall leaves it without a choice, and does nothing more.
        x.key(QStringLiteral("KP_Begin"));
        QVERIFY(x.dump().contains(QStringLiteral("editor")));
        x.key(QStringLiteral("Down"));
        x.key(QStringLiteral("Escape"));
        s = x.dump();
        QVERIFY(!s.contains(QStringLiteral("editor")));
        QCOMPARE(s.value(QStringLiteral("left")), QJsonValue());
        QCOMPARE(x.step(QStringLiteral("expect \"Test stop source\" text \"723\"")), QStringLiteral("ok"));
        x.key(QStringLiteral("F2"));
        QCOMPARE(x.dump().value(QStringLiteral("visibleForm")).toString(), QStringLiteral("KvSuDbSIRk27xInputsForm"));

        // The bit editor of the F-DI test flags (p10041): its bits are F-DI 0 to 9, the rest unused.
        x.key(QStringLiteral("F7"));
        x.key(QStringLiteral("ctrl+End"));
        QCOMPARE(x.step(QStringLiteral("expect MdWidgetMaster p10041 \"18bH\"")), QStringLiteral("ok"));
        x.key(QStringLiteral("Return"));
        s = x.dump();
        const QJsonObject editor = s.value(QStringLiteral("editor")).toObject();
        QVERIFY2(!editor.isEmpty(), "the bit editor is open");
        QCOMPARE(XPanel::find(editor, QStringLiteral("bit0")).value(QStringLiteral("text")).toString(), QStringLiteral("Bit 0: F-DI 0"));
        QCOMPARE(XPanel::find(editor, QStringLiteral("bit9")).value(QStringLiteral("text")).toString(), QStringLiteral("Bit 9: F-DI 9"));
        const QJsonObject unused = XPanel::find(editor, QStringLiteral("bit10"));
        QCOMPARE(unused.value(QStringLiteral("text")).toString(), QStringLiteral("Bit 10: unused"));
        QCOMPARE(unused.value(QStringLiteral("enabled")), QJsonValue(false));
        QCOMPARE(barFunctions(s, "horizontal"), QStringList());
        QCOMPARE(s.value(QStringLiteral("focus")).toString(), QStringLiteral("bit0"));
        problem = frameProblem(x, QStringLiteral("bit editor"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Space changes the framed bit, and OK takes it.
        x.key(QStringLiteral("space"));
        x.key(QStringLiteral("shift+F8"));
        QVERIFY(!x.dump().contains(QStringLiteral("editor")));
        QCOMPARE(x.step(QStringLiteral("expect MdWidgetMaster p10041 \"18aH\"")), QStringLiteral("ok"));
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
        // A second panel on the socket of a running one is refused, and the first goes on.
        const HostRun second = runPanel({QStringLiteral("--new-module-file"), m_tmp.filePath(QStringLiteral("m2.json")),
                                         QStringLiteral("--control"), x.socketPath()});
        QCOMPARE(second.exitCode, 1);
        QVERIFY2(second.err.contains(QStringLiteral("another program listens on it")), qPrintable(second.err));
        QCOMPARE(x.step(QStringLiteral("expect message \"\"")), QStringLiteral("ok"));
    }
};

KV_TEST_SHARDED_GUILESS_MAIN(TstXPanel)
#include "tst_xpanel.moc"
