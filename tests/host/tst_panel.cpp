/*
 * Runs the panel program as a child process on text scripts and judges it by what it leaves
 * behind: its exit code and error output, the JSON state dumps a script asks for, and the module
 * files on disk. A test builds a script, passes it to runScript, which hands back an error text,
 * and then picks widgets, softkeys, logged modal screens or messages out of the dumps with the
 * static helpers. All tests share one temporary directory, so file names have to differ between
 * tests and between data rows. Tests about persistence start the program several times on the same
 * module file, and there the order of the runs matters.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The panel program on the real plug-in and the simulated module, as an operator uses it:
// setup mode, an edit on the configuration page, save, restart on the same module file.
class TstPanel : public QObject
{
    Q_OBJECT

private:
    // One directory for the whole test object, removed with everything in it when the object is
    // destroyed. Scripts, dumps and module files of all the tests lie side by side here, so a new
    // test needs names that no other test uses.
    QTemporaryDir m_tmp;

    QString path(const QString &name) const { return m_tmp.filePath(name); }

    // Writes the script to "<name>.txt", runs the panel on it and waits for the end. The result is
    // a text for the failure message, and callers go on to the dumps only when it is empty. The
    // name has to be unique per run, because a second run under the same name overwrites the
    // script of the first. Arguments in moduleArgs follow the fixed ones and choose the module
    // file and options such as the language.
    QString runScript(const QString &name, const QStringList &moduleArgs, const QString &script) const
    {
        QFile f(path(name + QStringLiteral(".txt")));
        if (!f.open(QIODevice::WriteOnly) || f.write(script.toUtf8()) < 0)
            return QStringLiteral("cannot write the script");
        // Closing flushes QFile's buffer. Without it the child process could open the script while
        // part or all of the text is still in this process.
        f.close();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the panel create its widgets on a machine without a display.
        // It is set on the child's environment alone, so the test process keeps its own.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Points the variable at a path in the temporary directory, so that a program that goes by
        // it stays away from module files elsewhere on the machine. The runs in this class also
        // name their file by argument.
        env.insert(QStringLiteral("KVSUDBSIRK27X_MODULE_FILE"), path(QStringLiteral("default-modules.json")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KVGFWHOST_EXE),
                QStringList{QStringLiteral("--config"), QStringLiteral(KV_SOURCE_DIR "/config/kvsudbsirk27xscreens.json"),
                            QStringLiteral("--script"), f.fileName()}
                    + moduleArgs);
        // Two minutes is the limit for a whole script. The time a script steps with "clock" is the
        // module's own and does not have to pass here: a script with "clock 60000" twice still has
        // to end within this limit.
        if (!p.waitForFinished(120000)) {
            p.kill();
            // Waits for the killed process to be gone before p is destroyed. QProcess would
            // otherwise be destroyed with its process still running and warn about it.
            p.waitForFinished();
            return QStringLiteral("timed out");
        }
        // Both tests are needed: the exit code means something only after a normal exit, and a
        // crash is reported through the exit status. The error output goes back unchanged, which
        // lets a test look for the wording of a refusal in it.
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QString::fromUtf8(p.readAllStandardError());
        return QString();
    }

    // Reads a dump anew on each call. A file that is missing or is no JSON object gives an empty
    // object, and the lookups built on it then give empty strings, lists or objects instead of
    // failing. So a comparison with an expected non-empty value also shows that the dump was
    // written.
    static QJsonObject state(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    // Searches the widget tree depth first, the node itself before its children, and returns the
    // first match in the order of the dump. An empty object stands for "not found". If two widgets
    // on a page bear the same name, the later one cannot be reached this way.
    static QJsonObject widget(const QJsonObject &node, const QString &name)
    {
        if (node.value(QStringLiteral("name")).toString() == name)
            return node;
        for (const QJsonValue &c : node.value(QStringLiteral("children")).toArray()) {
            const QJsonObject found = widget(c.toObject(), name);
            // A found widget has at least its name in it and so is never empty for a non-empty
            // name, which makes emptiness usable as the sign to go on with the next child.
            if (!found.isEmpty())
                return found;
        }
        return {};
    }

    // A property of a widget of a dump: of @p part ("form", "modalForm"), the widget @p name.
    static QString shown(const QString &file, const char *part, const char *name, const char *property)
    {
        // A value that is absent or not a string comes out as an empty string, since toString()
        // does not convert numbers or booleans. Properties such as "currentIndex" or "noInput"
        // therefore have to be read from the object that widget() returns.
        return widget(state(file).value(QLatin1String(part)).toObject(), QLatin1String(name))
            .value(QLatin1String(property))
            .toString();
    }

    // Looks in "form", the page itself, and not in "modalForm", which is where the tests find the
    // contents of a modal screen. The object is empty when the dump was taken on a page without
    // this widget.
    static QJsonObject driveGroup0(const QString &file)
    {
        return widget(state(file).value(QStringLiteral("form")).toObject(), QStringLiteral("m_pcbDrvGroup0"));
    }

    // Lists the screens in the order of the log, which runs from the start of the program to the
    // moment of the dump. It is cumulative: a later dump of the same run repeats the earlier
    // entries, so tests compare the whole list, count a name or take the last one.
    static QStringList modalScreens(const QString &file)
    {
        QStringList screens;
        for (const QJsonValue &m : state(file).value(QStringLiteral("modalLog")).toArray())
            screens.append(m.toObject().value(QStringLiteral("screen")).toString());
        return screens;
    }

    // The softkeys of the shown vertical menu, by function, with their enabled states.
    static QMap<QString, bool> verticalSoftkeys(const QString &file)
    {
        const QJsonObject vertical =
            state(file).value(QStringLiteral("menus")).toObject().value(QStringLiteral("vertical")).toObject();
        // Keyed by function, so the order of the softkeys is lost, and of two softkeys with one
        // function the later entry counts. A function that the menu lacks has no key, and the
        // caller picks the default that makes this case fail.
        QMap<QString, bool> enabled;
        for (const QJsonValue &v : vertical.value(QStringLiteral("softkeys")).toArray())
            enabled.insert(v.toObject().value(QStringLiteral("function")).toString(),
                           v.toObject().value(QStringLiteral("enabled")).toBool());
        return enabled;
    }

    // What the operator sees after going back: the screen and page, the setup mode as the
    // softkeys show it, the edited entry and whether the commissioning screens were left.
    static QString shownAfter(const QString &file, const QString &rqsWidget)
    {
        const QJsonObject s = state(file);
        const QMap<QString, bool> keys = verticalSoftkeys(file);
        const QJsonObject edited = widget(s.value(QStringLiteral("form")).toObject(), rqsWidget);
        // Packs the state into one line so that a failed comparison shows all of it at once, for
        // example "KvSuDbSIRk27xMainScreen KvSuDbSIRk27xInputsForm setup=1 edit=2 left=0". Setup
        // mode counts as 1 only if OK is enabled and ChangeMode is present and disabled: a missing
        // ChangeMode defaults to true and gives 0. An edit of -1 means that the widget is not on
        // the page, which differs from index 0.
        return QStringLiteral("%1 %2 setup=%3 edit=%4 left=%5")
            .arg(s.value(QStringLiteral("activeScreen")).toString(), s.value(QStringLiteral("visibleForm")).toString())
            .arg(keys.value(QStringLiteral("OK")) && !keys.value(QStringLiteral("ChangeMode"), true) ? 1 : 0)
            .arg(edited.isEmpty() ? -1 : edited.value(QStringLiteral("currentIndex")).toInt())
            .arg(s.value(QStringLiteral("left")).toObject().isEmpty() ? 0 : 1);
    }

private slots:
    // If this fails, Qt Test runs none of the test functions, so they need not check the directory
    // again.
    void initTestCase() { QVERIFY(m_tmp.isValid()); }

    // Crosses the two screens with the two ways back, the softkey and the Escape key. The last
    // column is a whole script line and is put into the script as it stands.
    void backFromChecksumsAndParameterListReturnsAndKeepsTheWork_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("back");
        QTest::newRow("checksums, Back softkey") << "Checksum" << "KvSuDbSIRk27xChecksumScreen" << "press HostRecall";
        QTest::newRow("checksums, recall key") << "Checksum" << "KvSuDbSIRk27xChecksumScreen" << "key Escape";
        QTest::newRow("parameter list, Back softkey") << "ParamList" << "KvSuDbSIRk27xParamScreen" << "press HostRecall";
        QTest::newRow("parameter list, recall key") << "ParamList" << "KvSuDbSIRk27xParamScreen" << "key Escape";
    }

    void backFromChecksumsAndParameterListReturnsAndKeepsTheWork()
    {
        // From the inputs page in setup mode with an unsaved edit: going there and back asks
        // nothing, ends no setup mode, loses no edit and shows the inputs page again.
        QFETCH(QString, function);
        QFETCH(QString, screen);
        QFETCH(QString, back);
        // Makes a file name part from the row name, so that each row has its own script, dumps and
        // module file: "checksums, Back softkey" becomes "checksums-Back-softkey".
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))
                                .remove(QLatin1Char(','));
        const QString away = path(tag + QStringLiteral("-away.json"));
        const QString returned = path(tag + QStringLiteral("-back.json"));
        // An "answer" line comes before the command that opens the modal screen, because the
        // answer has to be ready when the screen asks. Here "answer yes" serves the question
        // behind ChangeMode. The edit sets the entry with index 2, which is the edit=2 expected
        // below. The four arguments go in with one arg() call, so text inside a path is not taken
        // for a place marker.
        const QString error =
            runScript(tag, {QStringLiteral("--new-module-file"), path(tag + QStringLiteral("-modules.json"))},
                      QStringLiteral("key F2\n"
                                     "answer yes\n"
                                     "press ChangeMode\n"
                                     "select groupBox/m_pCboFDi0_0 2\n"
                                     "press %1\n"
                                     "dump \"%2\"\n"
                                     "%3\n"
                                     "dump \"%4\"\n")
                          .arg(function, away, back, returned));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Proves that the panel really went to the other screen. Without this check, a softkey
        // that does nothing would leave the page as it was and the comparison after it would pass.
        QCOMPARE(state(away).value(QStringLiteral("activeScreen")).toString(), screen);
        QCOMPARE(shownAfter(returned, QStringLiteral("m_pCboFDi0_0")),
                 QStringLiteral("KvSuDbSIRk27xMainScreen KvSuDbSIRk27xInputsForm setup=1 edit=2 left=0"));
        // The one entry is the question behind ChangeMode. A further entry would mean that going
        // away or coming back asked something.
        QCOMPARE(modalScreens(returned), QStringList{QStringLiteral("KvPmYesNoMessageBoxScreen")});
    }

    void aChainOfTwoScreensFindsItsWayBack()
    {
        // Outputs page -> checksums -> parameter list, then Back, Back; then straight to the
        // parameter list and Back again, which goes to the outputs page, not to the checksums
        // of the earlier chain. Only leaving the commissioning screens asks about the edit.
        const QString moduleFile = path(QStringLiteral("chain-modules.json"));
        QStringList dumps;
        // The order of these names is the order of the place markers %1 to %6 in the script and of
        // the indexes used in the checks. A dump added in the middle shifts all three.
        for (const char *name : {"chain-param", "chain-checksum", "chain-main", "direct-param", "direct-main", "stay"})
            dumps.append(path(QString::fromLatin1(name) + QStringLiteral(".json")));
        // Six dumps follow one run through both trips. The second trip starts at the main screen
        // after the first is finished, so a return path left over from the first would show up in
        // the fifth dump as the checksum screen. "answer softkey 3" comes late on purpose: had an
        // earlier step asked, its modal screen would appear in the log of the fifth dump.
        const QString error = runScript(QStringLiteral("chain"), {QStringLiteral("--new-module-file"), moduleFile},
                                        QStringLiteral("key F3\n"
                                                       "answer yes\n"
                                                       "press ChangeMode\n"
                                                       "select groupBox_2/m_pCboTestmode_1 2\n"
                                                       "press Checksum\n"
                                                       "press ParamList\n"
                                                       "dump \"%1\"\n"
                                                       "press HostRecall\n"
                                                       "dump \"%2\"\n"
                                                       "press HostRecall\n"
                                                       "dump \"%3\"\n"
                                                       "press ParamList\n"
                                                       "dump \"%4\"\n"
                                                       "key Escape\n"
                                                       "dump \"%5\"\n"
                                                       "answer softkey 3\n"
                                                       "press HostRecall\n"
                                                       "dump \"%6\"\n")
                                            .arg(dumps[0], dumps[1], dumps[2], dumps[3], dumps[4], dumps[5]));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList screens;
        for (const QString &dump : qAsConst(dumps))
            screens.append(state(dump).value(QStringLiteral("activeScreen")).toString());
        QCOMPARE(screens, (QStringList{QStringLiteral("KvSuDbSIRk27xParamScreen"), QStringLiteral("KvSuDbSIRk27xChecksumScreen"),
                                       QStringLiteral("KvSuDbSIRk27xMainScreen"), QStringLiteral("KvSuDbSIRk27xParamScreen"),
                                       QStringLiteral("KvSuDbSIRk27xMainScreen"), QStringLiteral("KvSuDbSIRk27xMainScreen")}));
        // The two returns to the main screen, one after the chain and one after the direct trip,
        // have to show the same page with setup mode and the edit still in place.
        for (const QString &dump : {dumps[2], dumps[4]})
            QCOMPARE(shownAfter(dump, QStringLiteral("m_pCboTestmode_1")),
                     QStringLiteral("KvSuDbSIRk27xMainScreen KvSuDbSIRk27xOutputsForm setup=1 edit=2 left=0"));
        // Taken before the last HostRecall, so the log holds just the question behind ChangeMode:
        // four trips between screens with an unsaved edit asked nothing.
        QCOMPARE(modalScreens(dumps[4]), QStringList{QStringLiteral("KvPmYesNoMessageBoxScreen")});
        // Leaving asks as before; the answer "stay" keeps the page, its setup mode and the edit.
        QCOMPARE(modalScreens(dumps[5]).last(), QStringLiteral("KvSuDbSIRk27xRequestFullScreen"));
        QCOMPARE(shownAfter(dumps[5], QStringLiteral("m_pCboTestmode_1")),
                 QStringLiteral("KvSuDbSIRk27xMainScreen KvSuDbSIRk27xOutputsForm setup=1 edit=2 left=0"));
    }

    // Three runs on one module file. The first creates the file and saves group 3, the second
    // reads it and discards a change to group 4, and the third reads it again. The third is needed
    // because the second can only show what was loaded at its start, not what it left on disk.
    void driveGroupAssignmentIsKeptAfterSaveAndRestart()
    {
        const QString moduleFile = path(QStringLiteral("modules.json"));
        const QString before = path(QStringLiteral("before.json"));
        const QString saved = path(QStringLiteral("saved.json"));
        // Save is pressed on the menu behind MORE, and BACK returns to the menu with OK. "answer
        // ok" is for the message box that follows the save. OK then ends setup mode with nothing
        // unsaved, which is why no further answer is prepared, and the expected modal log ends
        // with the message box.
        QString error = runScript(QStringLiteral("first"), {QStringLiteral("--new-module-file"), moduleFile},
                                  QStringLiteral("dump \"%1\"\n"
                                                 "answer yes\n"
                                                 "press ChangeMode\n"
                                                 "select m_pcbDrvGroup0 \"Drive group 3\"\n"
                                                 "press MORE\n"
                                                 "answer ok\n"
                                                 "press Save\n"
                                                 "press BACK\n"
                                                 "press OK\n"
                                                 "dump \"%2\"\n")
                                      .arg(before, saved));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Outside setup mode the page is locked; the assignment starts elsewhere.
        QVERIFY(driveGroup0(before).value(QStringLiteral("noInput")).toBool());
        // Guards the test itself: if a new module already started with group 3, finding group 3
        // after the save would prove nothing.
        QVERIFY(driveGroup0(before).value(QStringLiteral("currentText")).toString() != QStringLiteral("Drive group 3"));
        QCOMPARE(driveGroup0(saved).value(QStringLiteral("currentText")).toString(), QStringLiteral("Drive group 3"));
        QCOMPARE(modalScreens(saved),
                 (QStringList{QStringLiteral("KvPmYesNoMessageBoxScreen"), QStringLiteral("KvGfwMessageBoxScreen")}));
        QVERIFY(QFile::exists(moduleFile));

        // A second start on the same file: the value is back; an edit that is discarded on the
        // way out (the request asks, softkey 2 discards) leaves the file as saved.
        const QString restarted = path(QStringLiteral("restarted.json"));
        const QString left = path(QStringLiteral("left.json"));
        // Now OK is pressed with the edit unsaved, and the script has an "answer ok" ready for it.
        // Escape then leads to the full-screen request, where softkey 2 discards the change to
        // group 4. The first dump is taken before any of this and shows what the file gave at the
        // start.
        error = runScript(QStringLiteral("second"), {QStringLiteral("--module-file"), moduleFile},
                          QStringLiteral("dump \"%1\"\n"
                                         "answer yes\n"
                                         "press ChangeMode\n"
                                         "select m_pcbDrvGroup0 \"Drive group 4\"\n"
                                         "answer ok\n"
                                         "press OK\n"
                                         "answer softkey 2\n"
                                         "key Escape\n"
                                         "dump \"%2\"\n")
                              .arg(restarted, left));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(driveGroup0(restarted).value(QStringLiteral("currentText")).toString(), QStringLiteral("Drive group 3"));
        QCOMPARE(modalScreens(left).last(), QStringLiteral("KvSuDbSIRk27xRequestFullScreen"));
        // The object "left" stays empty as long as the commissioning screens are open. The kind
        // "area" shows that discarding really led out of them.
        QCOMPARE(state(left).value(QStringLiteral("left")).toObject().value(QStringLiteral("kind")).toString(),
                 QStringLiteral("area"));

        const QString third = path(QStringLiteral("third.json"));
        // Uses --module-file again, not --new-module-file, so the value has to come from the disk.
        // Group 4 here would mean that the discarded edit was written.
        error = runScript(QStringLiteral("third"), {QStringLiteral("--module-file"), moduleFile},
                          QStringLiteral("dump \"%1\"\n").arg(third));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(driveGroup0(third).value(QStringLiteral("currentText")).toString(), QStringLiteral("Drive group 3"));
    }

    // Checks that a failed save leaves the old module file untouched. A first run makes a good
    // file in the temporary directory; a second run, inside its own mount namespace, works on a
    // copy on a tiny tmpfs and tries to save a change. The test is skipped where the machine does
    // not allow such namespaces or mounts.
    void saveOnAFullFileSystemKeepsThePreviousFile()
    {
        // A real file system that is nearly full: a small tmpfs in a mount namespace of our own.
        if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")}) != 0)
            QSKIP("this machine gives no user and mount namespaces");
        const QString base = path(QStringLiteral("full-base.json"));
        QString error = runScript(QStringLiteral("full-base"), {QStringLiteral("--new-module-file"), base},
                                  QStringLiteral("answer yes\npress ChangeMode\npress MORE\nanswer ok\npress Save\n"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // These bytes are the reference for the end of the test. They are taken from the base
        // file, which the second run only copies from, so they stay valid whatever happens on the
        // tmpfs.
        QFile baseFile(base);
        QVERIFY(baseFile.open(QIODevice::ReadOnly));
        const QByteArray before = baseFile.readAll();

        const QString mount = path(QStringLiteral("full"));
        // The mount point has to exist before the shell mounts on it. The directory for the
        // results is a separate one outside the mount: the tmpfs is visible only in the new
        // namespace and is gone when the shell ends, so this process could not read anything left
        // there.
        QVERIFY(QDir().mkpath(mount));
        const QString out = path(QStringLiteral("full-out"));
        QVERIFY(QDir().mkpath(out));
        QFile script(path(QStringLiteral("full.txt")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Written by hand because runScript starts the panel directly, whereas this run has to go
        // through unshare. The dump goes to the results directory and so does not take up room on
        // the tmpfs.
        script.write(QStringLiteral("answer yes\npress ChangeMode\nselect m_pcbDrvGroup0 \"Drive group 2\"\n"
                                    "press MORE\nanswer ok\npress Save\ndump \"%1/state.json\"\n")
                         .arg(out).toUtf8());
        script.close();
        // Room for the module file and a third of a second one: the save file runs out of space.
        const QString shell = QStringLiteral(
            "mount -t tmpfs -o size=48k tmpfs \"$1\" || exit 77\n"
            "cp \"$2\" \"$1/modules.json\" || exit 78\n"
            "QT_QPA_PLATFORM=offscreen \"$3\" --config \"$4\" --module-file \"$1/modules.json\" --script \"$5\"\n"
            "rc=$?\n"
            "cp \"$1/modules.json\" \"$6/after.json\"; ls -A \"$1\" > \"$6/listing.txt\"\n"
            "exit $rc\n");
        QProcess p;
        // The word "sh" after the shell text becomes $0, so the mount point is $1, the base file
        // $2, the program $3, the configuration $4, the script $5 and the results directory $6.
        // The shell keeps the panel's exit code in rc, because the cp and ls after it would
        // replace $?. Passing paths as arguments spares quoting them inside the shell text.
        p.start(QStringLiteral("unshare"),
                {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), shell, QStringLiteral("sh"), mount, base,
                 QStringLiteral(KVGFWHOST_EXE), QStringLiteral(KV_SOURCE_DIR "/config/kvsudbsirk27xscreens.json"),
                 script.fileName(), out});
        QVERIFY(p.waitForFinished(120000));
        // Code 77 is the shell's sign that the mount was refused, which says nothing about the
        // panel and so skips the test. Code 78, a copy that failed, falls through to the next
        // check and fails the test.
        if (p.exitCode() == 77)
            QSKIP("no tmpfs can be mounted here");
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());

        // Save said it failed, the previous file is whole and alone, the edit is still open.
        QFile after(out + QStringLiteral("/after.json"));
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
        QFile listing(out + QStringLiteral("/listing.txt"));
        QVERIFY(listing.open(QIODevice::ReadOnly));
        // The listing comes from "ls -A", which includes names that begin with a dot. A leftover
        // of the broken save would therefore appear as a second line even if it were a hidden
        // file.
        QCOMPARE(listing.readAll(), QByteArray("modules.json\n"));
        QFile dump(out + QStringLiteral("/state.json"));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QByteArray dumped = dump.readAll();
        // Searches the raw bytes of the dump, so it does not matter in which part of the state the
        // text stands. The second check makes sure that a success message was not given as well.
        QVERIFY(dumped.contains("The module data could not be saved."));
        QVERIFY(!dumped.contains("The module data were saved."));
        // Group 2 is on the page although the file on disk still equals the old one, so the failed
        // save did not throw away the operator's work.
        QCOMPARE(driveGroup0(dump.fileName()).value(QStringLiteral("currentText")).toString(), QStringLiteral("Drive group 2"));
    }

    void ledsFollowTheInputLevelsOnThePages()
    {
        // F-DI 0 (NC/NC on X521.2 and X521.3) selects STO of drive group 1, which F-DO 0 gives out
        // (row 1); its row 2 gives the safe state of any drive group, selected by the STO and SS1
        // inputs F-DI 0 to 7. Fail-safe: every F-DI reads low at start, so F-DO 0 is on.
        const QString moduleFile = path(QStringLiteral("leds.json"));
        QStringList dumps;
        // Eight moments of one run, in the order of the place markers. The first four are taken on
        // the inputs page after F2, the last four on the outputs page after F3, so the LED names
        // of the checks have to match the page of the dump.
        for (const char *name : {"rest", "one", "fault", "both", "outputs", "rbfault", "rbok", "off"})
            dumps << path(QStringLiteral("leds-%1.json").arg(QLatin1String(name)));
        // One contact goes high while the other stays low. After "clock 500" the difference has
        // lasted exactly 500 ms and is still accepted; "clock 1" makes it 501 ms and a fault. In
        // the fifth dump F-DO 0 is still on although F-DI 0 is high, because F-DI 1 to 7 are low
        // and select it through row 2. Only the long block of inputs before the last dump takes
        // that selection away.
        const QString error = runScript(QStringLiteral("leds"), {QStringLiteral("--new-module-file"), moduleFile},
                                        QStringLiteral("key F2\n"
                                                       "dump \"%1\"\n"
                                                       "input X521.2 high\n"
                                                       "clock 500\n"
                                                       "dump \"%2\"\n"
                                                       "clock 1\n"
                                                       "dump \"%3\"\n"
                                                       "input X521.3 high\n"
                                                       "dump \"%4\"\n"
                                                       "key F3\n"
                                                       "dump \"%5\"\n"
                                                       "readback-fault F-DO 0 on\n"
                                                       "dump \"%6\"\n"
                                                       "readback-fault F-DO 0 off\n"
                                                       "dump \"%7\"\n"
                                                       // F-DI 1 to 7 closed as their modes want: F-DO 0 off
                                                       "input X521.4 high\ninput X521.5 high\n"
                                                       "input X522.1 high\ninput X522.2 low\n"
                                                       "input X522.3 high\ninput X522.4 high\n"
                                                       "input X522.5 high\ninput X522.6 high\n"
                                                       "input X531.2 high\ninput X531.4 high\n"
                                                       "input X532.1 high\ninput X532.2 high\n"
                                                       "dump \"%8\"\n")
                                            .arg(dumps.at(0), dumps.at(1), dumps.at(2), dumps.at(3), dumps.at(4),
                                                 dumps.at(5), dumps.at(6), dumps.at(7)));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Reads from "form", since the LEDs are on the page and not on a modal screen.
        auto picture = [](const QString &file, const char *name) { return shown(file, "form", name, "picture"); };
        const char *fdi0 = "m_pSvgLed0[0].svg";
        QCOMPARE(picture(dumps.at(0), fdi0), QStringLiteral(":/svg/images/grey_0.svg"));
        QCOMPARE(picture(dumps.at(1), fdi0), QStringLiteral(":/svg/images/grey_0.svg"));  // within 500 ms
        QCOMPARE(picture(dumps.at(2), fdi0), QStringLiteral(":/svg/images/red.svg"));     // discrepancy
        QCOMPARE(picture(dumps.at(3), fdi0), QStringLiteral(":/svg/images/blue_1.svg"));  // both high
        QCOMPARE(picture(dumps.at(4), "m_pSvgLedGrey[0].svg"), QStringLiteral(":/svg/images/yellow_1.svg"));
        QCOMPARE(picture(dumps.at(4), "m_pSvgLedBlue[0].svg"), QStringLiteral(":/svg/images/blue_1.svg"));
        // With the read-back fault one LED turns red while the other, in the next check, keeps its
        // picture: the fault is shown without the output being displayed as off. The seventh dump
        // then shows that the red goes away with the fault.
        QCOMPARE(picture(dumps.at(5), "m_pSvgLedBlue[0].svg"), QStringLiteral(":/svg/images/red.svg"));
        QCOMPARE(picture(dumps.at(5), "m_pSvgLedGrey[0].svg"), QStringLiteral(":/svg/images/yellow_1.svg"));
        QCOMPARE(picture(dumps.at(6), "m_pSvgLedBlue[0].svg"), QStringLiteral(":/svg/images/blue_1.svg"));
        QCOMPARE(picture(dumps.at(7), "m_pSvgLedGrey[0].svg"), QStringLiteral(":/svg/images/grey_0.svg"));
        QCOMPARE(picture(dumps.at(7), "m_pSvgLedBlue[0].svg"), QStringLiteral(":/svg/images/grey_0.svg"));
    }

    // A step's time runs out with the module's clock: at the step of the clock that reaches
    // it, not a millisecond before, and without waiting for anything else to happen.
    void acceptanceTimeOutComesWithTheClockStep()
    {
        // The "expect" lines in the script do the checking, so the test itself looks only at the
        // result of the run. After 60000 ms AccContinue is still disabled, and 1 ms more enables
        // it together with the message. The second "clock 60000" follows AccRepeat and has to
        // leave it disabled again, which shows that a repeated step counts its time from zero and
        // does not go on from 60001.
        const QString error = runScript(
            QStringLiteral("timeout"), {QStringLiteral("--new-module-file"), path(QStringLiteral("timeout-modules.json"))},
            QStringLiteral("press Checksum\n"
                           "press HostAcceptance\n"
                           "clock 60000\n"
                           "expect softkey AccContinue disabled\n"
                           "clock 1\n"
                           "expect softkey AccContinue enabled\n"
                           "expect message \"Step 1 of 30: failed. Nothing happened within 60 s: Close the contacts of "
                           "F-DI 0 and of every F-DI that switches the same F-DOs.\"\n"
                           "press AccRepeat\n"
                           "clock 60000\n"
                           "expect softkey AccContinue disabled\n"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // While a step runs its screen follows the module: what to do now and the live line.
    void acceptanceStepScreenFollowsTheModule()
    {
        QStringList dumps;
        for (const char *name : {"open", "closed", "opened", "next"})
            dumps << path(QStringLiteral("step-%1.json").arg(QLatin1String(name)));
        // Walks through the first step: everything low, everything closed, F-DI 0 opened, F-DI 0
        // closed. The two contacts of F-DI 0 change without a "clock" line between them, so no
        // module time passes and no discrepancy arises. Closing F-DI 0 again completes the step
        // and brings up the next one without any key being pressed.
        const QString error = runScript(
            QStringLiteral("step"), {QStringLiteral("--new-module-file"), path(QStringLiteral("step-modules.json"))},
            QStringLiteral("press Checksum\npress HostAcceptance\ndump \"%1\"\n"
                           // every F-DI closed (F-DI 2 is NC/NO, F-DI 8 NO, 5 and 6 NC)
                           "input X521.2 high\ninput X521.3 high\ninput X521.4 high\ninput X521.5 high\n"
                           "input X522.1 high\ninput X522.2 low\ninput X522.3 high\ninput X522.4 high\n"
                           "input X522.5 high\ninput X522.6 high\ninput X531.2 high\ninput X531.4 high\n"
                           "input X532.1 high\ninput X532.2 high\ninput X532.3 low\ninput X532.5 high\n"
                           "input X532.6 high\ndump \"%2\"\n"
                           "input X521.2 low\ninput X521.3 low\ndump \"%3\"\n"
                           "input X521.2 high\ninput X521.3 high\ndump \"%4\"\n")
                .arg(dumps.at(0), dumps.at(1), dumps.at(2), dumps.at(3)));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The step screen is modal, so its labels are found under "modalForm", while "form" holds
        // the page.
        auto text = [](const QString &file, const char *name) { return shown(file, "modalForm", name, "text"); };
        const char *step = "KvGfwAcceptanceStep";
        const char *prompt = "KvGfwAcceptancePrompt";
        const char *live = "KvGfwAcceptanceLive";
        QCOMPARE(text(dumps.at(0), prompt), QStringLiteral("Close the contacts of F-DI 0 and of every F-DI that switches the same F-DOs."));
        // At rest every F-DI reads low and so all four F-DOs are on. In the next dump the picture
        // is reversed: all inputs high, no output on. After F-DI 0 alone is opened, just F-DO 0
        // comes on.
        QCOMPARE(text(dumps.at(0), live), QStringLiteral("F-DI high: - | low: 0 1 2 3 4 5 6 7 8 9 | F-DO on: 0 1 2 3 | faults: -"));
        QCOMPARE(text(dumps.at(1), prompt), QStringLiteral("Now open the contacts of F-DI 0."));
        QCOMPARE(text(dumps.at(1), live), QStringLiteral("F-DI high: 0 1 2 3 4 5 6 7 8 9 | low: - | F-DO on: - | faults: -"));
        QCOMPARE(text(dumps.at(2), step), QStringLiteral("Step 1 of 30"));
        QCOMPARE(text(dumps.at(2), prompt), QStringLiteral("Now close the contacts of F-DI 0 again."));
        QCOMPARE(text(dumps.at(2), live), QStringLiteral("F-DI high: 1 2 3 4 5 6 7 8 9 | low: 0 | F-DO on: 0 | faults: -"));
        QCOMPARE(text(dumps.at(3), step), QStringLiteral("Step 2 of 30"));
        // Step 2 begins with the request to open F-DI 1, not with the request to close it, because
        // all the inputs have been closed since the second dump and its starting condition is
        // already met.
        QCOMPARE(text(dumps.at(3), prompt), QStringLiteral("Now open the contacts of F-DI 1."));
    }

    // Follows two overlapping faults, a contact discrepancy on F-DI 1 and a read-back fault on
    // F-DO 1, from their appearance to their end, and compares the whole message log with the
    // expected one.
    void terminalFaultsAreSaidOnceWhenTheyAppearAndClear()
    {
        const QString dump = path(QStringLiteral("faults.json"));
        // X521.4 goes high while X521.5 stays low, so the message is due at 501 ms. The further
        // 1000 ms and the repeated readback-fault line must add nothing. Changing to F3 gives the
        // two faults again as one joined line, and each end gives a line of its own. The last F2
        // comes when no fault is left and must stay silent.
        const QString error = runScript(QStringLiteral("faults"), {QStringLiteral("--new-module-file"), path(QStringLiteral("faults-modules.json"))},
                                        QStringLiteral("key F2\n"
                                                       "input X521.4 high\n"
                                                       "clock 500\n"  // not longer than the discrepancy time yet
                                                       "clock 1\n"
                                                       "clock 1000\n"
                                                       "readback-fault F-DO 1 on\n"
                                                       "readback-fault F-DO 1 on\n"
                                                       "key F3\n"  // both still present: said on the page shown
                                                       "input X521.5 high\n"
                                                       "clock 1000\n"
                                                       "readback-fault F-DO 1 off\n"
                                                       "key F2\n"
                                                       "dump \"%1\"\n")
                                            .arg(dump));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString discrepancy =
            QStringLiteral("F-DI 1: contacts X521.4 and X521.5 disagree for longer than 500 ms: check the wiring");
        const QString readBack = QStringLiteral("F-DO 1: read-back input DI 21 (X525.1) does not follow the output "
                                                "(X525.2, X525.3): check the wiring of the read-back input");
        const QStringList expected = {discrepancy, readBack, discrepancy + QStringLiteral("; ") + readBack,
                                      QStringLiteral("F-DI 1: contacts X521.4 and X521.5 agree again"),
                                      QStringLiteral("F-DO 1: read-back input DI 21 (X525.1) follows the output again")};
        QStringList log;
        for (const QJsonValue &v : state(dump).value(QStringLiteral("dialogBar")).toObject().value(QStringLiteral("log")).toArray())
            log << v.toString();
        // Comparing the complete list checks the order and also that there is no sixth entry,
        // which a search for single messages would miss.
        QCOMPARE(log, expected);
    }

    // Changes a value by both ways, on the page and in the parameter list, and expects the other
    // view to follow. Module 1 does so with p10002, the discrepancy time, and module 2 with
    // p10000, the sampling time. A second run then reads the values from the saved file.
    void parameterListAndPagesShowOneValueForTwoModules()
    {
        const QString moduleFile = path(QStringLiteral("params.json"));
        // "key Down" moves from p10000 to p10002, and for module 2, where p10000 itself is edited,
        // it is left out. Ctrl+a selects the old text so that the typed digits replace it. The
        // list shows p10000 a thousand times as large as the page: 8000 against 8.00, and 6250
        // against 6.25. The Slave list keeps 500.00, so the page edit reaches the Master value
        // alone. "answer softkey 1" chooses saving in the request on the way out.
        QString error = runScript(
            QStringLiteral("params-first"), {QStringLiteral("--new-module-file"), moduleFile},
            QStringLiteral("# module 1: a page edit is in the list, a list edit on the page\n"
                           "answer yes\n"
                           "press ChangeMode\n"
                           "type \"Discrepancy time\" \"200\"\n"
                           "press ParamList\n"
                           "expect MdWidgetMaster p10002 \"200.00\"\n"
                           "expect MdWidgetSlave p10002 \"500.00\"\n"
                           "key Down\n"
                           "key Return\n"
                           "key Ctrl+a\n"
                           "key 3\nkey 0\nkey 0\n"
                           "key Return\n"
                           "expect MdWidgetMaster p10002 \"300.00\"\n"
                           "# beyond the limits: a message, nothing stored\n"
                           "key Return\n"
                           "key Ctrl+a\n"
                           "key 9\nkey 9\nkey 9\nkey 9\n"
                           "answer ok\n"
                           "key Return\n"
                           "expect MdWidgetMaster p10002 \"300.00\"\n"
                           "# back on the page nothing is asked; leaving the area saves\n"
                           "press HostRecall\n"
                           "answer softkey 1\n"
                           "press HostRecall\n"
                           "key F1\n"
                           "expect \"Discrepancy time\" text \"300.00\"\n"
                           "# module 2: outside setup mode the list refuses with a message\n"
                           "press NextRk27x\n"
                           "press ParamList\n"
                           "answer ok\n"
                           "key Return\n"
                           "expect MdWidgetMaster p10000 \"8000\"\n"
                           "press HostRecall\n"
                           "expect \"Sampling time\" text \"8.00\"\n"
                           "answer yes\n"
                           "press ChangeMode\n"
                           "press ParamList\n"
                           "key Return\n"
                           "key Ctrl+a\n"
                           "key 6\nkey 2\nkey 5\nkey 0\n"
                           "key Return\n"
                           "expect MdWidgetMaster p10000 \"6250\"\n"
                           "press HostRecall\n"
                           "answer softkey 1\n"
                           "press HostRecall\n"
                           "key F1\n"
                           "expect \"Sampling time\" text \"6.25\"\n"
                           "dump \"%1\"\n")
                .arg(path(QStringLiteral("params-first.json"))));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Picks the message boxes out of the modal log and leaves out the other screens, such as
        // the question behind ChangeMode and the request when leaving.
        QStringList messages;
        for (const QJsonValue &m : state(path(QStringLiteral("params-first.json"))).value(QStringLiteral("modalLog")).toArray())
            if (m.toObject().value(QStringLiteral("screen")).toString() == QLatin1String("KvGfwMessageBoxScreen"))
                messages << m.toObject().value(QStringLiteral("properties")).toObject().value(QStringLiteral("messageText")).toString();
        // One message is for 9999, which is beyond the limits, and one for the attempt to edit
        // module 2 outside setup mode. The first has to name 2000.00, so the operator learns the
        // limit and not just that the value was refused.
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages.at(0).contains(QLatin1String("2000.00")), qPrintable(messages.at(0)));

        // A restart reads both back from the module file, on the pages and in the lists.
        error = runScript(QStringLiteral("params-second"), {QStringLiteral("--module-file"), moduleFile},
                          QStringLiteral("expect \"Discrepancy time\" text \"300.00\"\n"
                                         "press ParamList\n"
                                         "expect MdWidgetMaster p10002 \"300.00\"\n"
                                         "expect MdWidgetSlave p10002 \"500.00\"\n"
                                         "press HostRecall\n"
                                         "press NextRk27x\n"
                                         "expect \"Sampling time\" text \"6.25\"\n"
                                         "press ParamList\n"
                                         "expect MdWidgetMaster p10000 \"6250\"\n"));
        // The run starts on module 1 although the first run ended on module 2, and NextRk27x leads
        // to the second. The checks are again the script's own "expect" lines.
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The same expected names are used for both languages, so the rows also show that a module's
    // name is not translated.
    void moduleSelectionNamesEachModule_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "eng";
        QTest::newRow("German") << "deu";
    }
    void moduleSelectionNamesEachModule()
    {
        QFETCH(QString, language);
        const QString dump = path(QStringLiteral("selection-%1.json").arg(language));
        // The module file is called "sel-…" and the dump "selection-…" because both end in .json
        // and would otherwise be the same file. Entries are counted from 0: "answer entry 1" picks
        // the second module, which the caption has to show afterwards.
        const QString error = runScript(QStringLiteral("selection-") + language,
                                        {QStringLiteral("--new-module-file"), path(QStringLiteral("sel-%1.json").arg(language)),
                                         QStringLiteral("--language"), language},
                                        QStringLiteral("answer entry 1\npress SelRk27x\ndump \"%1\"\n").arg(dump));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QJsonObject panel = state(dump);
        QJsonArray entries;
        // Only a modal screen that offers a choice has "entries" in its log record, so other
        // records are passed over. If there were several, the last would count.
        for (const QJsonValue &m : panel.value(QStringLiteral("modalLog")).toArray())
            if (m.toObject().contains(QStringLiteral("entries")))
                entries = m.toObject().value(QStringLiteral("entries")).toArray();
        // The module's own name, as the caption bar shows it, and nothing else.
        QCOMPARE(entries, (QJsonArray{QStringLiteral("Rk27x.1  Master DO 3"), QStringLiteral("Rk27x.2  Master DO 5")}));
        QCOMPARE(panel.value(QStringLiteral("caption")).toArray().at(1).toString(), QStringLiteral("Rk27x.2  Master DO 5"));
    }

    // A row with an LED is a control file that is accepted, and a row with an empty LED is one
    // that stops the start. In those refusal rows the page is of no consequence, since the script
    // is not reached.
    void controlFileSetsLevelsAndRefusesABadLine_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("page");    // key of the page that shows the LED
        QTest::addColumn<QString>("ledName");
        QTest::addColumn<QString>("led");     // empty: the panel refuses to start
        QTest::addColumn<QString>("message"); // part of the refusal
        // The second contact is set through X521.6, which leads to the same input as X521.3, so
        // the pair is complete and the LED is blue. The first line of the file shows that comment
        // lines are accepted.
        QTest::newRow("both contacts of F-DI 0") << "# closed\ninput X521.2 high\ninput X521.6 high\n"
                                                 << "F2" << "m_pSvgLed0[0].svg" << "blue_1" << "";
        QTest::newRow("a read-back fault") << "readback-fault F-DO 0 on\n" << "F3" << "m_pSvgLedBlue[0].svg"
                                           << "red" << "";
        QTest::newRow("a clip that carries no input") << "input X521.2 high\ninput X521.9 high\n" << "F2" << "" << ""
                                                      << "line 2: \"X521.9\" carries no input; the input clips of X521 are "
                                                         "X521.2 (DI 0: F-DI 0, first contact), X521.3 and X521.6 (DI 1: F-DI 0, "
                                                         "second contact), X521.4 (DI 2: F-DI 1, first contact), X521.5 and "
                                                         "X521.7 (DI 3: F-DI 1, second contact)\n";
        QTest::newRow("a clip of X532 that carries no input")
            << "input X532.0 low\n" << "F2" << "" << ""
            << "the input clips of X532 are X532.1 (DI 14: F-DI 7, first contact), X532.2 and X532.7 (DI 15: F-DI 7, "
               "second contact), X532.3 (DI 16: F-DI 8, first contact), X532.4 and X532.8 (DI 17: F-DI 8, second "
               "contact), X532.5 (DI 18: F-DI 9, first contact), X532.6 and X532.9 (DI 19: F-DI 9, second contact)\n";
        QTest::newRow("no input terminal") << "input X523.1 high\n" << "F2" << "" << ""
                                           << "line 1: input takes an input clip (X521.2, X522.9, ...) and high or low";
        QTest::newRow("the clock is the panel's") << "clock 600\n" << "F2" << "" << "" << "line 1: clock is for scripts only";
    }
    void controlFileSetsLevelsAndRefusesABadLine()
    {
        QFETCH(QString, control);
        QFETCH(QString, page);
        QFETCH(QString, ledName);
        QFETCH(QString, led);
        QFETCH(QString, message);
        // The control text differs from row to row, so its hash gives each row its own files. The
        // value need not be the same in another run, because it is used only within this call.
        const QString tag = QString::number(qHash(control));
        QFile file(path(QStringLiteral("terminals-%1.txt").arg(tag)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(control.toUtf8());
        // The panel opens this file itself at its start, so the text has to be on disk before
        // runScript is called.
        file.close();
        const QString dump = path(QStringLiteral("control-%1.json").arg(tag));
        const QString error = runScript(QStringLiteral("control-") + tag,
                                        {QStringLiteral("--new-module-file"), path(QStringLiteral("control-%1-modules.json").arg(tag)),
                                         QStringLiteral("--terminals"), file.fileName()},
                                        QStringLiteral("key %1\ndump \"%2\"\n").arg(page, dump));
        // A refused start comes back as the error text of runScript. The missing dump shows that
        // the panel stopped before it carried out the script, and did not merely print a message
        // and go on.
        if (led.isEmpty()) {
            QVERIFY2(error.contains(message), qPrintable(error));
            QVERIFY(!QFile::exists(dump));
        } else {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(widget(state(dump).value(QStringLiteral("form")).toObject(), ledName)
                         .value(QStringLiteral("picture"))
                         .toString(),
                     QStringLiteral(":/svg/images/%1.svg").arg(led));
        }
    }

    void recallSoftkeyAsksOnceAndLeaves()
    {
        // The recall softkey stands for the recall key: the logic is asked once per press, an
        // answer "stay" keeps the page, an answer "discard" leaves the area.
        const QString moduleFile = path(QStringLiteral("recall-modules.json"));
        const QString stayed = path(QStringLiteral("stayed.json"));
        const QString left = path(QStringLiteral("recall-left.json"));
        // The log runs on through the whole script, so one request is expected in the first dump
        // and two in the second. A softkey that led to the question twice would give 2 or more
        // already in the first. "answer softkey 3" stays and "answer softkey 2" discards.
        const QString error = runScript(QStringLiteral("recall"), {QStringLiteral("--new-module-file"), moduleFile},
                                        QStringLiteral("answer yes\n"
                                                       "press ChangeMode\n"
                                                       "select m_pcbDrvGroup0 \"Drive group 2\"\n"
                                                       "answer ok\n"
                                                       "press OK\n"
                                                       "answer softkey 3\n"
                                                       "press HostRecall\n"
                                                       "dump \"%1\"\n"
                                                       "answer softkey 2\n"
                                                       "press HostRecall\n"
                                                       "dump \"%2\"\n")
                                            .arg(stayed, left));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(modalScreens(stayed).count(QStringLiteral("KvSuDbSIRk27xRequestFullScreen")), 1);
        // An empty "left" shows that the answer "stay" kept the commissioning screens open, before
        // the second press is judged.
        QVERIFY(state(stayed).value(QStringLiteral("left")).toObject().isEmpty());
        QCOMPARE(modalScreens(left).count(QStringLiteral("KvSuDbSIRk27xRequestFullScreen")), 2);
        QCOMPARE(state(left).value(QStringLiteral("left")).toObject().value(QStringLiteral("kind")).toString(),
                 QStringLiteral("area"));
    }

    void servedFunctionsLeaveNoHostMessage()
    {
        // Module steps and Copy are served by the page and then passed on to the host, which
        // has nothing to add: the message line stays free of "not available" notes.
        const QString moduleFile = path(QStringLiteral("served-modules.json"));
        const QString after = path(QStringLiteral("served.json"));
        // Next and Prev lead to the second module and back to the first. Copy is given two answers
        // in advance, "yes" and then "ok", which are used in that order.
        const QString error = runScript(QStringLiteral("served"), {QStringLiteral("--new-module-file"), moduleFile},
                                        QStringLiteral("press NextRk27x\n"
                                                       "press PrevRk27x\n"
                                                       "answer yes\n"
                                                       "press ChangeMode\n"
                                                       "press MORE\n"
                                                       "answer yes\n"
                                                       "answer ok\n"
                                                       "press Copy\n"
                                                       "dump \"%1\"\n")
                                            .arg(after));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QJsonArray log = state(after).value(QStringLiteral("dialogBar")).toObject().value(QStringLiteral("log")).toArray();
        // The log covers the whole run, so a note from any of the steps would be found here, not
        // just one from the last. On failure the complete log is printed.
        QVERIFY2(log.isEmpty(), qPrintable(QJsonDocument(log).toJson()));
    }

    void everyPageMenuShowsTheSharedSoftkeyState()
    {
        // Outside setup mode "CANCEL" and "OK" are off and "ChangeMode" on, on whichever page.
        const QString moduleFile = path(QStringLiteral("menus-modules.json"));
        QStringList dumps;
        QString script;
        // F1, the page shown at the start, comes last, so that its menu is checked after coming
        // back from other pages and not just as it was first set up.
        for (const QString &key : {QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("F1")}) {
            dumps.append(path(QStringLiteral("menu-%1.json").arg(key)));
            script += QStringLiteral("key %1\ndump \"%2\"\n").arg(key, dumps.last());
        }
        const QString error = runScript(QStringLiteral("menus"), {QStringLiteral("--new-module-file"), moduleFile}, script);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const QString &dump : dumps) {
            const QJsonObject vertical = state(dump).value(QStringLiteral("menus")).toObject().value(QStringLiteral("vertical")).toObject();
            QMap<QString, bool> enabled;
            for (const QJsonValue &v : vertical.value(QStringLiteral("softkeys")).toArray())
                enabled.insert(v.toObject().value(QStringLiteral("function")).toString(), v.toObject().value(QStringLiteral("enabled")).toBool());
            const QString menu = vertical.value(QStringLiteral("menu")).toString();
            // The defaults are chosen so that a softkey missing from the menu fails the test: a
            // missing CANCEL or OK counts as enabled, and a missing ChangeMode counts as disabled.
            // The name of the menu goes into the failure message to tell which page was wrong.
            QVERIFY2(!enabled.value(QStringLiteral("CANCEL"), true), qPrintable(menu));
            QVERIFY2(!enabled.value(QStringLiteral("OK"), true), qPrintable(menu));
            QVERIFY2(enabled.value(QStringLiteral("ChangeMode")), qPrintable(menu));
        }
    }
};

// A core application without a GUI is enough here, because the widgets live in the child process.
// The test program itself needs neither a display nor a platform plug-in.
QTEST_GUILESS_MAIN(TstPanel)
#include "tst_panel.moc"
