/*
 * Runs the panel host program as a separate process, with a fixture plug-in and a temporary
 * folder, and judges it by its exit code, its output and the files it writes. A case builds its
 * input from the configuration text below, writes it to the folder, starts the program and then
 * looks at messages, JSON dumps or PNG images. Data functions supply the rows for refusals and
 * limits, while two longer scripts drive forms, softkeys, modal screens and editors and compare
 * the result with the log the fixture form shows. The cases share one folder and reuse file names
 * in it, so inputs are written again before a start.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <sys/stat.h>
#include <QTemporaryDir>
#include <QtTest>

#include "hostrun.h"
#include "outputtargets.h"

#include <functional>

namespace {

// The screen configuration of the fixture plug-in: one screen with two pages, the host's
// own modal screens and a request screen of the plug-in.
const char *const kFixtureConfig = R"({
  "plugin": {"library": "kvgfwhostfixture", "file": "@FIXTURE@"},
  "dialog": {"name": "FixtureDialog", "startScreen": "FixtureMain"},
  "forms": [
    {"name": "FixturePage1", "class": "FixtureForm"},
    {"name": "FixturePage2", "class": "FixtureForm"},
    {"name": "FixtureRequestForm", "class": "FixtureForm"},
    {"name": "KvGfwMessageBox", "class": "KvGfwMessageBox", "host": true},
    {"name": "KvGfwProgressForm", "class": "KvGfwProgressForm", "host": true},
    {"name": "KvSuMDDlgDev", "class": "KvSuMDDlgDev", "host": true}
  ],
  "screens": [
    {"name": "FixtureMain", "class": "FixtureScreen",
     "forms": [{"form": "FixturePage1", "hMenu": "MainHu", "vMenu": "Page1Vr"},
               {"form": "FixturePage2", "hMenu": "MainHu", "vMenu": "Page2Vr"}],
     "menus": [
       {"name": "MainHu", "orientation": "horizontal", "softkeys": [
         {"number": 1, "function": "showForm", "args": "FixturePage1", "text": "PAGE_1", "group": "Pages"},
         {"number": 2, "function": "showForm", "args": "FixturePage2", "text": "PAGE_2", "group": "Pages"}]},
       {"name": "Page1Vr", "orientation": "vertical", "softkeys": [
         {"number": 1, "function": "AskYesNo", "text": "KVGFW_SK_YES"},
         {"number": 2, "function": "Message"},
         {"number": 3, "function": "Select"},
         {"number": 4, "function": "Request"},
         {"number": 5, "function": "Work"},
         {"number": 6, "function": "Bico"},
         {"number": 7, "function": "Bits"},
         {"number": 8, "function": "MORE"},
         {"level": 1, "number": 1, "function": "Deeper"},
         {"level": 1, "number": 2, "function": "BitsRO"},
         {"level": 1, "number": 8, "function": "BACK"}]},
       {"name": "Page2Vr", "orientation": "vertical", "softkeys": [{"number": 1, "function": "Other"}]}]},
    {"name": "KvGfwMessageBoxScreen", "host": true, "modal": "messageBox",
     "forms": [{"form": "KvGfwMessageBox", "vMenu": "MsgVr"}],
     "menus": [{"name": "MsgVr", "orientation": "vertical", "softkeys": [
       {"number": 8, "function": "OK", "text": "KVGFW_SK_OK"}]}]},
    {"name": "KvPmYesNoMessageBoxScreen", "host": true, "modal": "yesNo",
     "forms": [{"form": "KvGfwMessageBox", "vMenu": "YesNoVr"}],
     "menus": [{"name": "YesNoVr", "orientation": "vertical", "softkeys": [
       {"number": 7, "function": "CANCEL", "text": "KVGFW_SK_NO"},
       {"number": 8, "function": "OK", "text": "KVGFW_SK_YES"}]}]},
    {"name": "FixtureRequestScreen", "class": "FixtureScreen", "modal": "request",
     "forms": [{"form": "FixtureRequestForm", "vMenu": "ReqVr"}],
     "menus": [{"name": "ReqVr", "orientation": "vertical", "softkeys": [
       {"number": 1, "function": "RequestSoftkey", "args": "1"},
       {"number": 2, "function": "RequestSoftkey", "args": "2"},
       {"number": 3, "function": "RequestSoftkey", "args": "3", "enabled": false}]}]},
    {"name": "KvSuMDDlgDirectScreen", "host": true, "modal": "moduleSelection",
     "forms": [{"form": "KvSuMDDlgDev", "vMenu": "SelVr"}],
     "menus": [{"name": "SelVr", "orientation": "vertical", "softkeys": [
       {"number": 7, "function": "CANCEL", "text": "KVGFW_SK_CANCEL"},
       {"number": 8, "function": "OK", "text": "KVGFW_SK_OK"}]}]}
  ]
})";

using Run = HostRun;

} // namespace

// QTestLib calls the private slots in the order of their declaration and fills the rows of a test
// from the slot of the same name with _data at its end. The checking macros return from the slot
// at the first failure, so clean-up that later cases depend on has to come before them.
class TstKvGfwHost : public QObject
{
    Q_OBJECT

private:
    // Removed with its content when the test object goes. The path changes from run to run, so the
    // rows write @TMP@ for it and the tests put the real path in before use.
    QTemporaryDir m_tmp;

    // Builds the name and creates nothing, so it serves for files to write as well as for files
    // that must not exist.
    QString path(const QString &name) const { return m_tmp.filePath(name); }

    // The callers pass the result on as a path argument of the program. Names such as scenario.txt
    // are reused from row to row, so the content has to replace what an earlier row left.
    QString writeFile(const QString &name, const QByteArray &content) const
    {
        return writeTestFile(path(name), content);
    }

    // The edit is a plain text replacement before any parsing, so it can also make the JSON
    // invalid. Its old part has to match the spelling and blanks of the fixture text exactly, and
    // every occurrence changes: the edit of softkey number 8 with the function OK hits three
    // menus.
    QString fixtureConfig(const QString &edit = QString()) const
    {
        // The plug-in path goes in first, because one row's edit looks for that path and not for
        // the placeholder.
        QString text = QString::fromUtf8(kFixtureConfig).replace(QStringLiteral("@FIXTURE@"),
                                                                  QStringLiteral(KVGFWHOST_FIXTURE));
        // An edit "old=>new" changes the configuration for one case.
        if (!edit.isEmpty()) {
            // An edit needs exactly one arrow: the first part is searched for and the second takes
            // its place.
            const QStringList parts = edit.split(QStringLiteral("=>"));
            // A search text that is not found means that the row and the fixture text no longer
            // agree. Without the abort the program would get the unchanged configuration, and the
            // row would fail for a reason that is hard to see.
            if (!text.contains(parts.at(0)))
                qFatal("edit does not apply: %s", qPrintable(edit));
            text.replace(parts.at(0), parts.at(1));
        }
        return text;
    }

    // The environment starts as a copy of the test's own, so a variable set with qputenv before
    // the call reaches the program; the machine-data test relies on that. Rendering off screen is
    // the default, and a test of the behaviour without a display has to ask for it.
    Run run(const QStringList &args, bool withDisplay = true) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (withDisplay) {
            // Qt's offscreen platform draws into memory, so the cases run on a machine without a
            // display and open no window where there is one.
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            // All three have to go: the machine that runs the tests may have a display or a
            // platform choice of its own, and either could hide the refusal that is expected
            // without one.
            for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                env.remove(QString::fromLatin1(name));
        }
        // The simulated machine's default file stays inside the test's folder.
        env.insert(QStringLiteral("KVSUDBSIRK27X_MODULE_FILE"), path(QStringLiteral("default-modules.json")));
        return runProgram(QStringLiteral(KVGFWHOST_EXE), args, env, -2);
    }

    // Uses the fixture configuration without an edit, so a refusal points to the script or to what
    // its steps meet. Both files keep their names from call to call, which is why expected
    // messages can speak of scenario.txt.
    Run runScript(const QString &script, const QStringList &extra = {}) const
    {
        const QString cfg = writeFile(QStringLiteral("fixture.json"), fixtureConfig().toUtf8());
        const QString file = writeFile(QStringLiteral("scenario.txt"), script.toUtf8());
        return run(QStringList{QStringLiteral("--config"), cfg, QStringLiteral("--script"), file} + extra);
    }

    // A file that cannot be opened and text that is no JSON object both give an empty object. No
    // error is raised here: a dump that was not written shows up in the caller as values that
    // compare as empty.
    static QJsonObject readJson(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    // Searches depth first, a node before its children, and returns the first match. Two widgets
    // of one name, such as the two cboSame, cannot be told apart this way. An empty object means
    // not found; a match is not empty, since it holds at least the name.
    static QJsonObject findWidget(const QJsonObject &node, const QString &name)
    {
        if (node.value(QStringLiteral("name")).toString() == name)
            return node;
        for (const QJsonValue &c : node.value(QStringLiteral("children")).toArray()) {
            const QJsonObject found = findWidget(c.toObject(), name);
            if (!found.isEmpty())
                return found;
        }
        return {};
    }

private slots:
    // Runs once before the tests, and QTestLib runs none of them if a check fails here. The pipe,
    // the links, the large file and the Latin-1 script stay for the whole run, since no test
    // writes them again.
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        // Inputs that are no regular file, or far too large, for every file option.
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe"))).constData(), 0600), 0);
        // The second argument is the name of the new link: loop1 points to loop2, and the next
        // call makes loop2 point back. A symbolic link may be made before its target exists, which
        // also holds for latin1-link, whose file is written at the end of this function.
        QVERIFY(QFile::link(path(QStringLiteral("loop2")), path(QStringLiteral("loop1"))));
        QVERIFY(QFile::link(path(QStringLiteral("loop1")), path(QStringLiteral("loop2"))));
        QVERIFY(QFile::link(path(QStringLiteral("latin1.txt")), path(QStringLiteral("latin1-link"))));
        QFile big(path(QStringLiteral("big.json")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // 17 MiB lies just above the 16 MiB that the messages name as the limit. The file reads as
        // zeros and would be no JSON either, so the expected message shows that the size is judged
        // first.
        QVERIFY(big.resize(17 * 1024 * 1024));  // sparse
        big.close();
        // The bytes fc and df are two letters in Latin-1 but form no valid UTF-8. They stand in a
        // comment on the second line, so the check has to cover comment lines too. The literal is
        // split after \xdf because a hex escape takes in every hex digit that follows, and the e
        // would become part of it.
        writeFile(QStringLiteral("latin1.txt"), QByteArray("press MORE\n# Gr\xfc\xdf" "e\npress Other\n"));
    }

    // A row holds an edit of the configuration, arguments, a script and a text the message has to
    // contain. An empty column changes nothing or leaves its option out, so a row states just the
    // input that is to be refused.
    void badInputIsRefusedWithOneMessage_data()
    {
        QTest::addColumn<QString>("configEdit");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("message");

        const QStringList none;
        QTest::newRow("a screen configuration that does not exist")
            << QString() << QStringList{QStringLiteral("--config"), QStringLiteral("@TMP@/missing.json")} << QString()
            << QStringLiteral("screen configuration @TMP@/missing.json: the file does not exist");
        QTest::newRow("a screen configuration that is no JSON")
            << QStringLiteral("\"forms\": [=>\"forms\": [[") << none << QString()
            << QStringLiteral("screen configuration @TMP@/config.json: not valid JSON at line 12");
        // Places count from zero: screens[0] is FixtureMain and forms[1] its second page. The edit
        // changes the case of one letter, so keys are compared exactly, and an unknown one is
        // refused instead of passed over.
        QTest::newRow("a mistyped key in the screen configuration")
            << QStringLiteral("\"vMenu\": \"Page2Vr\"=>\"vmenu\": \"Page2Vr\"") << none << QString()
            << QStringLiteral("screens[0].forms[1]: unknown key \"vmenu\"");
        // The edited text is valid JSON with valid keys. What fails is the link between two parts:
        // showForm may name only a form of the same screen.
        QTest::newRow("a softkey that shows a form the screen does not have")
            << QStringLiteral("\"args\": \"FixturePage2\"=>\"args\": \"FixturePage9\"") << none << QString()
            << QStringLiteral("showForm names \"FixturePage9\", which this screen does not have");
        // The macro is a string literal and joins with the one behind it, so the old half of the
        // edit is the real plug-in path.
        QTest::newRow("a plug-in path that does not exist")
            << QStringLiteral(KVGFWHOST_FIXTURE "=>/nonexistent/libkvgfwhostfixture.so") << none << QString()
            << QStringLiteral("plug-in /nonexistent/libkvgfwhostfixture.so: the file does not exist");
        // The plug-in file is the real one and only the library name differs. The entry point is
        // kv_gfw_instantiate_plugin_ followed by that name, so the lookup asks for a symbol the
        // fixture does not have.
        QTest::newRow("a plug-in without the entry point of its library name")
            << QStringLiteral("\"library\": \"kvgfwhostfixture\"=>\"library\": \"otherlib\"") << none << QString()
            << QStringLiteral("has no entry point kv_gfw_instantiate_plugin_otherlib");
        // The old text runs across the line break and the five blanks after it.
        // FixtureRequestScreen has the same class, but its modal key follows on the same line, so
        // the edit changes FixtureMain alone.
        QTest::newRow("an unknown screen class")
            << QStringLiteral("\"class\": \"FixtureScreen\",\n     \"forms\"=>\"class\": \"NoSuchScreen\",\n     \"forms\"")
            << none << QString() << QStringLiteral("screen \"FixtureMain\": the plug-in");
        QTest::newRow("an unknown form class")
            << QStringLiteral("\"FixturePage2\", \"class\": \"FixtureForm\"=>\"FixturePage2\", \"class\": \"NoSuchForm\"")
            << none << QString() << QStringLiteral("has no form class \"NoSuchForm\" (it offers: FixtureForm)");
        QTest::newRow("a module file that does not exist")
            << QString() << QStringList{QStringLiteral("--module-file"), QStringLiteral("@TMP@/none.json")} << QString()
            << QStringLiteral("module file @TMP@/none.json: the file does not exist");
        QTest::newRow("a damaged module file")
            << QString() << QStringList{QStringLiteral("--module-file"), QStringLiteral("@TMP@/damaged.json")}
            << QString() << QStringLiteral("module file @TMP@/damaged.json: damaged");
        // The damaged content plays no part here: --new-module-file wants a name that is free, so
        // the message says that the file exists and not that it is damaged.
        QTest::newRow("a new module file that exists already")
            << QString() << QStringList{QStringLiteral("--new-module-file"), QStringLiteral("@TMP@/damaged.json")}
            << QString() << QStringLiteral("module file @TMP@/damaged.json: already exists");
        // Opening a named pipe for reading normally waits for a writer, and the test offers none.
        // The type of the file has to be judged before anything is read from it.
        QTest::newRow("a named pipe as screen configuration")
            << QString() << QStringList{QStringLiteral("--config"), QStringLiteral("@TMP@/pipe")} << QString()
            << QStringLiteral("screen configuration @TMP@/pipe: the file is not a regular file but a named pipe");
        // /dev/zero delivers bytes without end, so reading to the end would not return, and a size
        // check after the reading would come too late.
        QTest::newRow("an endless device as screen configuration")
            << QString() << QStringList{QStringLiteral("--config"), QStringLiteral("/dev/zero")} << QString()
            << QStringLiteral("screen configuration /dev/zero: the file is not a regular file but a device");
        QTest::newRow("a screen configuration above the size limit")
            << QString() << QStringList{QStringLiteral("--config"), QStringLiteral("@TMP@/big.json")} << QString()
            << QStringLiteral("screen configuration @TMP@/big.json: the file is larger than 16 MiB");
        QTest::newRow("a link loop as screen configuration")
            << QString() << QStringList{QStringLiteral("--config"), QStringLiteral("@TMP@/loop1")} << QString()
            << QStringLiteral("screen configuration @TMP@/loop1: the file is a link loop");
        QTest::newRow("a named pipe as module file")
            << QString() << QStringList{QStringLiteral("--module-file"), QStringLiteral("@TMP@/pipe")} << QString()
            << QStringLiteral("module file @TMP@/pipe: the file is not a regular file but a named pipe");
        QTest::newRow("a link loop as module file")
            << QString() << QStringList{QStringLiteral("--module-file"), QStringLiteral("@TMP@/loop1")} << QString()
            << QStringLiteral("module file @TMP@/loop1: the file is a link loop");
        // The link leads to an existing regular file, so a check that followed it would go on to
        // the content. The expected message shows that the name itself is examined.
        QTest::newRow("a link to a file as module file: its save would not follow it")
            << QString() << QStringList{QStringLiteral("--module-file"), QStringLiteral("@TMP@/latin1-link")} << QString()
            << QStringLiteral("module file @TMP@/latin1-link: the file is a symbolic link: name the file itself");
        QTest::newRow("a module file above the size limit")
            << QString() << QStringList{QStringLiteral("--module-file"), QStringLiteral("@TMP@/big.json")} << QString()
            << QStringLiteral("module file @TMP@/big.json: the file is larger than 16 MiB");
        // A test for existence that follows links would call loop1 absent, since no file can be
        // reached through it. The name is taken all the same, and the message has to say so.
        QTest::newRow("a link loop as new module file")
            << QString() << QStringList{QStringLiteral("--new-module-file"), QStringLiteral("@TMP@/loop1")} << QString()
            << QStringLiteral("module file @TMP@/loop1: already exists");
        QTest::newRow("a named pipe as script")
            << QString() << QStringList{QStringLiteral("--script"), QStringLiteral("@TMP@/pipe")} << QString()
            << QStringLiteral("script @TMP@/pipe: the file is not a regular file but a named pipe");
        // The NUL byte begins the second line, after a valid first one. QString and toUtf8 keep
        // it, so it reaches the file instead of ending the text.
        QTest::newRow("a script with a NUL byte")
            << QString() << none << QStringLiteral("press MORE\n") + QChar(0) + QStringLiteral("press Other\n")
            << QStringLiteral("scenario.txt: line 2: holds a NUL byte");
        // The file comes in through the arguments and the script column stays empty, because a
        // script from that column is written as UTF-8 and could not hold these bytes.
        QTest::newRow("a script that is not UTF-8")
            << QString() << QStringList{QStringLiteral("--script"), QStringLiteral("@TMP@/latin1.txt")} << QString()
            << QStringLiteral("script @TMP@/latin1.txt: line 2: is not valid UTF-8");
        // The doubled backslashes leave JSON escapes in the file, so the parsed key holds a real
        // line feed and a real ESC. The message has to show them as \n and \e; raw, they would
        // split the message or steer the terminal.
        QTest::newRow("a key with a line feed and an escape sequence")
            << QStringLiteral("\"vMenu\": \"Page2Vr\"=>\"v\\nM\\u001b[2J\": \"Page2Vr\"") << none << QString()
            << QStringLiteral("screens[0].forms[1]: unknown key \"v\\nM\\e[2J\"");
        // The message quotes the first 80 characters and gives the full length, which keeps it
        // within the 2000 characters that the test allows.
        QTest::newRow("a key of a hundred thousand characters")
            << QStringLiteral("\"vMenu\": \"Page2Vr\"=>\"%1\": \"Page2Vr\"").arg(QString(100000, QLatin1Char('k')))
            << none << QString()
            << QStringLiteral("unknown key \"%1\"... (100000 characters)").arg(QString(80, QLatin1Char('k')));
        // 1e10 is a whole number but does not fit into 32 bits, so the range has to be judged on
        // the value as read and not after a conversion to int. The edit hits three menus, and
        // still one message is expected.
        QTest::newRow("a whole number far beyond its range")
            << QStringLiteral("\"number\": 8, \"function\": \"OK\"=>\"number\": 1e10, \"function\": \"OK\"") << none
            << QString() << QStringLiteral("\"number\" must be a whole number from 1 to 8");
        QTest::newRow("a script step without its argument")
            << QString() << none << QStringLiteral("# comment\npress\n")
            << QStringLiteral("scenario.txt: line 2: press takes one softkey function name");
        QTest::newRow("a script with an unclosed quote")
            << QString() << none << QStringLiteral("type edtTime \"12\n")
            << QStringLiteral("line 1: a quoted text is not closed");
        QTest::newRow("a script that names no shown widget")
            << QString() << none << QStringLiteral("select cboMode 1\n\nselect nosuch 1\ndump @TMP@/never.json\n")
            << QStringLiteral("line 3: no page has a widget named \"nosuch\"");
        // Other is a softkey of the second page. The panel starts on the first, so the function is
        // in the configuration but is not shown when the step runs.
        QTest::newRow("a script that presses no shown softkey")
            << QString() << none << QStringLiteral("press Other\n")
            << QStringLiteral("line 1: no shown softkey has the function \"Other\"");
        QTest::newRow("a script that names two widgets with one name")
            << QString() << none << QStringLiteral("select cboSame 1\n")
            << QStringLiteral("line 1: 2 shown widgets are named \"cboSame\"");
        QTest::newRow("a script that edits a locked widget")
            << QString() << none << QStringLiteral("select cboLocked 1\n")
            << QStringLiteral("line 1: \"cboLocked\" takes no input now (locked)");
        QTest::newRow("a question the script did not answer")
            << QString() << none << QStringLiteral("press AskYesNo\n")
            << QStringLiteral("line 1: the modal screen KvPmYesNoMessageBoxScreen (\"Go on?\") opened, but no answer");
        // An answer stands before the step that opens the screen, so the message names two lines:
        // the step that needed the answer and the line that gave it.
        QTest::newRow("an answer that does not fit the question")
            << QString() << none << QStringLiteral("answer ok\npress AskYesNo\n")
            << QStringLiteral("line 2: the answer \"ok\" of line 1 does not fit");
        // MORE opens no modal screen, so the answer has no taker. That is an error at once, which
        // keeps a left-over answer from reaching a later question.
        QTest::newRow("an answer no screen asked for")
            << QString() << none << QStringLiteral("answer yes\npress MORE\n")
            << QStringLiteral("line 2: no modal screen took the answer \"yes\" of line 1");
        // Softkey 3 exists in the request screen but is configured with enabled set to false, so
        // its state has to be looked at and not just its number.
        QTest::newRow("a disabled softkey of a request")
            << QString() << none << QStringLiteral("answer softkey 3\npress Request\n")
            << QStringLiteral("line 2: the modal screen FixtureRequestScreen has no enabled softkey 3");
        // Entries count from zero: first, second and third are 0 to 2, and 3 is the first number
        // beyond the list.
        QTest::newRow("a selection entry outside the list")
            << QString() << none << QStringLiteral("answer entry 3\npress Select\n")
            << QStringLiteral("has 3 entries; entry 3 (line 1) is not one");
    }

    // The first rows put a dump before the bad step, and never.json must not exist afterwards,
    // which proves that the whole script is checked before its first step acts. In the later rows
    // the failure arises while the script runs, so a dump, where there is one, stands after the
    // bad step.
    void badScriptsAreRefusedAtTheirLine_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("message");

        // Found before the panel starts: the dump of line 1 is never written.
        QTest::newRow("an unknown step")
            << QStringLiteral("dump @TMP@/never.json\nklick cboMode\n") << QStringLiteral("line 2: unknown step \"klick\"");
        QTest::newRow("a key the panel does not have")
            << QStringLiteral("dump @TMP@/never.json\nkey F9\n") << QStringLiteral("line 2: key takes F1..F8");
        // Positions in brackets count from 1, so [0] is refused from its form alone. The path
        // boxA/KvGfwLineEdit[2] in a later row is well formed and fails when the widgets are
        // looked up.
        QTest::newRow("a path with a position 0")
            << QStringLiteral("dump @TMP@/never.json\nclick boxA/KvGfwLineEdit[0]\n")
            << QStringLiteral("line 2: click takes a widget path");
        QTest::newRow("a property expect does not know")
            << QStringLiteral("dump @TMP@/never.json\nexpect cboMode colour \"red\"\n")
            << QStringLiteral("line 2: expect knows the properties text, enabled");
        QTest::newRow("a yes or no property with another value")
            << QStringLiteral("dump @TMP@/never.json\nexpect cboMode enabled \"yes\"\n")
            << QStringLiteral("line 2: enabled is true or false");
        // The H marks a hexadecimal number. A 1 in front of eight F digits needs 33 bits, one more
        // than the answer may have.
        QTest::newRow("a bit value beyond 32 bits")
            << QStringLiteral("dump @TMP@/never.json\nanswer bits 1FFFFFFFFH\n")
            << QStringLiteral("line 2: answer bits takes a value of 32 bits");
        // This name can be checked only against built widgets, so the refusal comes later than
        // those above but still before the dump of the first line.
        QTest::newRow("a mistyped name, found once the pages are built")
            << QStringLiteral("dump @TMP@/never.json\nexpect boxB/cboSome current \"x\"\n")
            << QStringLiteral("line 2: no page has a widget named \"cboSome\" (names alike: cboMode, cboSame)");
        // Found at the line that cannot act or check.
        QTest::newRow("a caption nobody has names the widgets there are")
            << QStringLiteral("type \"Limits\" \"1\"\ndump @TMP@/never.json\n")
            << QStringLiteral("line 1: the form FixturePage1 shows no widget \"Limits\"; its widgets to act on are "
                              "cboMode, cboLocked, chkTest, edtTime, KvGfwLineEdit[2] (\"Limit\")");
        // Both boxes have an edit field with the caption Delay. The message gives the paths in the
        // spelling that a script accepts, so one can be copied from it.
        QTest::newRow("a caption two widgets have names both paths")
            << QStringLiteral("type \"Delay\" \"1\"\n")
            << QStringLiteral("line 1: 2 shown widgets have the caption \"Delay\"; name one by its path: "
                              "boxA/KvGfwLineEdit[1], boxB/KvGfwLineEdit[1]");
        QTest::newRow("a position beyond the widgets of that class")
            << QStringLiteral("type boxA/KvGfwLineEdit[2] \"1\"\n")
            << QStringLiteral("line 1: the form FixturePage1 shows no widget \"boxA/KvGfwLineEdit[2]\"");
        // Escape succeeds and leaves the commissioning screens; the error belongs to the second
        // step, which meets a page that takes softkey keys alone.
        QTest::newRow("a key other than a softkey key on the page of a left area")
            << QStringLiteral("key Escape\nkey Down\n")
            << QStringLiteral("line 2: the panel shows that the commissioning screens were left; only a softkey key");
        QTest::newRow("a click on a locked widget")
            << QStringLiteral("click cboLocked\n") << QStringLiteral("line 1: \"cboLocked\" takes no input now (locked)");
        QTest::newRow("a double click on a locked widget")
            << QStringLiteral("doubleclick cboLocked\n") << QStringLiteral("line 1: \"cboLocked\" takes no input now (locked)");
        // Entry 2 of cboMode is "test" and "on" is entry 1, so the check fails although the
        // selection worked. The dump behind it must not be written.
        QTest::newRow("a check that fails says what is shown")
            << QStringLiteral("select cboMode 2\nexpect cboMode current \"on\"\ndump @TMP@/never.json\n")
            << QStringLiteral("line 2: \"cboMode\" current: expected \"on\", seen \"test\"");
        QTest::newRow("a property the widget does not have")
            << QStringLiteral("expect lblLog checked true\n")
            << QStringLiteral("line 1: \"lblLog\" (a KvGfwLabel) has no property checked");
        QTest::newRow("a softkey in the other state")
            << QStringLiteral("expect softkey AskYesNo disabled\n")
            << QStringLiteral("line 1: softkey AskYesNo: expected disabled, seen enabled");
        QTest::newRow("a softkey that is not shown")
            << QStringLiteral("expect softkey Other enabled\n")
            << QStringLiteral("line 1: no shown softkey has the function \"Other\"");
        // The answer is taken and the press succeeds. The failure comes from the check after it,
        // which is why the third line is named.
        QTest::newRow("a message box where none was expected")
            << QStringLiteral("answer yes\npress AskYesNo\nexpect modal none\n")
            << QStringLiteral("line 3: expected no modal screen, seen KvPmYesNoMessageBoxScreen (\"Go on?\")");
        QTest::newRow("another caption of the question than expected")
            << QStringLiteral("answer yes\npress AskYesNo\nexpect modal caption \"Answer\"\n")
            << QStringLiteral("line 3: the caption of the last modal screen: expected \"Answer\", seen \"Question\"");
        // The labels are joined with a bar in the order of the softkey numbers: 7 is No and 8 is
        // Yes. The comparison is with the whole text, so one label alone does not match.
        QTest::newRow("other softkeys of the question than expected")
            << QStringLiteral("answer yes\npress AskYesNo\nexpect modal softkeys \"Yes\"\n")
            << QStringLiteral("line 3: the softkeys of the last modal screen: expected \"Yes\", seen \"No|Yes\"");
        QTest::newRow("another message line than expected")
            << QStringLiteral("expect message \"Saved\"\n")
            << QStringLiteral("line 1: the message line: expected \"Saved\", seen \"\"");
        QTest::newRow("a tooltip where none is shown")
            << QStringLiteral("expect tooltip \"Limit tip\"\n")
            << QStringLiteral("line 1: the tooltip: expected \"Limit tip\", seen \"\"");
        // The editors need an answer given in advance just as the modal screens do, but with kinds
        // of their own, bico and bits. A kind that belongs to the other sort of screen is refused,
        // as the next rows show in both directions.
        QTest::newRow("an editor that nobody answered")
            << QStringLiteral("press Bico\n")
            << QStringLiteral("line 1: the BICO editor of p10007[0] opened, but no answer was given");
        QTest::newRow("an editor answer where a question opens")
            << QStringLiteral("answer bico 722\npress AskYesNo\n")
            << QStringLiteral("line 2: the answer \"bico\" of line 1 does not fit the modal screen");
        QTest::newRow("a question answer where an editor opens")
            << QStringLiteral("answer yes\npress Bits\n")
            << QStringLiteral("line 2: the answer \"yes\" of line 1 does not fit the bit editor of p10041 bits");
        QTest::newRow("an editor answer nobody asked for")
            << QStringLiteral("answer bits 3\npress MORE\n")
            << QStringLiteral("line 2: no modal screen took the answer \"bits\" of line 1");
        // The answer is of the right kind, and its number is then looked up among the sources the
        // editor offers. 722 is one of them, as the script of the next test shows.
        QTest::newRow("a source the BICO editor does not list")
            << QStringLiteral("answer bico 4242\npress Bico\n")
            << QStringLiteral("line 2: the BICO editor of p10007[0] offers no source 4242 (line 1)");
        // BitsRO is on level 1 of the vertical menu, so Shift+F8, the key of the softkey MORE, has
        // to come first. A read-only editor takes cancel as an answer but no value.
        QTest::newRow("a value for a read-only bit editor")
            << QStringLiteral("key Shift+F8\nanswer bits 1\npress BitsRO\n")
            << QStringLiteral("line 3: the bit editor of p10041 bits is read-only");
    }

    void badScriptsAreRefusedAtTheirLine()
    {
        QFETCH(QString, script);
        QFETCH(QString, message);
        // Without this, a file left by an earlier row would pass for a dump of this one.
        QFile::remove(path(QStringLiteral("never.json")));
        const Run r = runScript(QString(script).replace(QStringLiteral("@TMP@"), m_tmp.path()));
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // Counting the prefix proves that the failure is reported once, with no second message
        // from a step that ran on.
        QCOMPARE(r.err.count(QStringLiteral("kvgfwhost: ")), 1);
        QVERIFY(!QFile::exists(path(QStringLiteral("never.json"))));
    }

    // Uses keys, pointer steps and editors on the first page and reaches fields that have no name
    // by caption or by path. A failing expect step ends the program with an error, so the exit
    // code covers the checks inside the script. The dump is taken before the first editor opens.
    void scriptReachesUnnamedWidgetsKeysPointerAndEditors()
    {
        const QString state = path(QStringLiteral("reach.json"));
        // Down and Return choose "on" in the opened list; after the second click Escape leaves it
        // unchanged, so cboMode=1 is logged once. In the Limit field, End and Backspace remove the
        // 7, then 4 and a capital A are typed, Left and Delete take the A out again, and 2 makes
        // 42. The log holds limit=7 from the type step and limit=42 from Return, but no line for
        // single keys.
        const QString script = QStringLiteral(
                                   "click cboMode\n"
                                   "key Down\n"
                                   "key Return\n"
                                   "click cboMode\n"
                                   "key Escape\n"
                                   "expect cboMode current \"on\"\n"
                                   "type \"Limit\" \"7\"\n"
                                   "expect KvGfwLineEdit[2] text \"7\"\n"
                                   "click \"Limit\"\n"
                                   "expect \"Limit\" focus true\n"
                                   "key End\n"
                                   "key Backspace\n"
                                   "key 4\n"
                                   "key Shift+a\n"
                                   "key Left\n"
                                   "key Delete\n"
                                   "key 2\n"
                                   "key Return\n"
                                   "expect \"Limit\" text \"42\"\n"
                                   "key Shift+Tab\n"
                                   "expect edtTime focus true\n"
                                   "key Tab\n"
                                   "key Tab\n"
                                   "expect boxA/cboSame focus true\n"
                                   "doubleclick \"Limit\"\n"
                                   "key Clear\n"
                                   "hover \"Limit\"\n"
                                   "expect tooltip \"Limit tip\\nsecond line\"\n"
                                   "expect \"Limit\" tooltip \"Limit tip\\nsecond line\"\n"
                                   "dump \"%1\"\n"
                                   "answer bico 722\n"
                                   "press Bico\n"
                                   "answer cancel\n"
                                   "press Bico\n"
                                   "answer bits 1aH\n"
                                   "press Bits\n"
                                   "answer bits 0x10\n"
                                   "key Shift+F7\n"
                                   "key Shift+F8\n"
                                   "expect modal none\n"
                                   "answer cancel\n"
                                   "press BitsRO\n"
                                   "expect lblLog text \"%2\"\n")
                                   .arg(state,
                                        QStringLiteral("formInitialized=1 dialog=FixtureDialog\\ncboMode=1\\nlimit=7\\nlimit=42\\n"
                                                       "limit double-click\\nlimit Clear\\nbico=0,1,722\\n"
                                                       "bico=0,0,0\\nbits=8,26\\nbits=8,16\\nfunction=MORE\\n"
                                                       "bitsro=7,32768"));
        // In the expected log 1aH has become 26 and 0x10 has become 16, so both spellings of a
        // hexadecimal value are read, and a cancelled BICO editor gives zeros. Both values went
        // into the script with one call of arg(), which fills the markers in a single pass, so a
        // percent sign in the path is not taken for another marker.
        const Run r = runScript(script);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));

        const QJsonObject s = readJson(state);
        // The Tab keys had moved the focus on to boxA/cboSame, and the double click brought it
        // back. The field has no name, so the dump gives its path.
        QCOMPARE(s.value(QStringLiteral("focus")).toString(), QStringLiteral("KvGfwLineEdit[2]"));
        QCOMPARE(s.value(QStringLiteral("tooltip")).toObject().value(QStringLiteral("text")).toString(),
                 QStringLiteral("Limit tip\nsecond line"));
        // Widgets without a name carry their path and caption in the dump.
        QJsonObject limit;
        QJsonObject delayB;
        // The lambda calls itself, which needs a variable of a known type, hence std::function and
        // the capture by reference. findWidget cannot serve here, since it compares names and
        // these two fields have none. If a path is not found, its object stays empty and the
        // comparisons below fail.
        std::function<void(const QJsonObject &)> walk = [&](const QJsonObject &n) {
            if (n.value(QStringLiteral("path")).toString() == QLatin1String("KvGfwLineEdit[2]"))
                limit = n;
            if (n.value(QStringLiteral("path")).toString() == QLatin1String("boxB/KvGfwLineEdit[1]"))
                delayB = n;
            for (const QJsonValue &c : n.value(QStringLiteral("children")).toArray())
                walk(c.toObject());
        };
        walk(s.value(QStringLiteral("form")).toObject());
        QCOMPARE(limit.value(QStringLiteral("caption")).toString(), QStringLiteral("Limit"));
        QCOMPARE(limit.value(QStringLiteral("text")).toString(), QStringLiteral("42"));
        QVERIFY(limit.value(QStringLiteral("focus")).toBool());
        QCOMPARE(delayB.value(QStringLiteral("caption")).toString(), QStringLiteral("Delay"));
    }

    // Puts the command line together from the columns of the row. A row passes when the program
    // fails with one short message that holds the expected text, and when the files are afterwards
    // as they were.
    void badInputIsRefusedWithOneMessage()
    {
        QFETCH(QString, configEdit);
        QFETCH(QStringList, args);
        QFETCH(QString, script);
        QFETCH(QString, message);

        // The text ends inside its array, so it cannot be parsed. It is written afresh for each
        // row and compared byte for byte after the run, because two rows hand this file to the
        // program as a module file.
        const QByteArray damaged("{\"modules\": [");
        const QString damagedFile = writeFile(QStringLiteral("damaged.json"), damaged);
        QFile::remove(path(QStringLiteral("never.json")));
        const QString tmp = m_tmp.path();
        const QString cfg = writeFile(QStringLiteral("config.json"), fixtureConfig(configEdit).toUtf8());
        QStringList all{QStringLiteral("--config"), cfg};
        // A row with a --config of its own names the file under test, so the generated pair is
        // dropped; otherwise the program would get two configurations.
        if (args.contains(QStringLiteral("--config")))
            all.clear();
        // replace changes the string it is called on, and the elements of the list are const here,
        // so each argument is copied first.
        for (const QString &a : args)
            all.append(QString(a).replace(QStringLiteral("@TMP@"), tmp));
        // An empty column means no --script option at all. Rows that bring a script file of their
        // own pass the option in the arguments.
        if (!script.isEmpty()) {
            all << QStringLiteral("--script")
                << writeFile(QStringLiteral("scenario.txt"), QString(script).replace(QStringLiteral("@TMP@"), tmp).toUtf8());
        }
        const Run r = run(all);
        QVERIFY2(r.exitCode > 0, qPrintable(r.err));
        QVERIFY2(r.err.contains(QString(message).replace(QStringLiteral("@TMP@"), tmp)), qPrintable(r.err));
        QCOMPARE(r.err.count(QStringLiteral("kvgfwhost: ")), 1);
        // Whatever the input quotes, the message is one short line without control codes.
        QVERIFY2(!r.err.contains(QChar(0x1b)), qPrintable(r.err));
        QVERIFY2(r.err.size() < 2000, qPrintable(r.err.left(2000)));
        // Nothing is overwritten or written after the failing step.
        QFile f(damagedFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), damaged);
        QVERIFY(!QFile::exists(path(QStringLiteral("never.json"))));
    }

    // A script's dump and screenshot replace only a regular file of their own or make a new one:
    // what else stands at the target is left as it is, with one message and exit 1.
    void scriptOutputsLeaveWhatIsNotTheirs_data()
    {
        // The kind is a keyword for KvOutputTargets, which makes the target and also supplies the
        // expected refusal, so the rows need no message column.
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("kind");
        QTest::newRow("dump to a device") << "dump" << "chardev";
        QTest::newRow("dump to a read-only file") << "dump" << "readonly";
        QTest::newRow("dump to a link") << "dump" << "link";
        QTest::newRow("screenshot to a named pipe") << "screenshot" << "fifo";
        QTest::newRow("screenshot to a socket") << "screenshot" << "socket";
    }

    void scriptOutputsLeaveWhatIsNotTheirs()
    {
        QFETCH(QString, step);
        QFETCH(QString, kind);
        const QString message = KvOutputTargets::refusal(kind);
        // Has to be asked before the scene is made, because a scene that cannot be made counts as
        // a failure, while missing rights only skip the row.
        if (!KvOutputTargets::canMake(kind))
            QSKIP("device nodes are made only by root");
        KvOutputTargets::Scene scene;
        QVERIFY(scene.make(kind));
        // The script is this single step, for example dump with the path of a pipe or link, so no
        // other step can cause the refusal.
        const Run r = runScript(step + QLatin1Char(' ') + scene.target() + QLatin1Char('\n'));
        QCOMPARE(r.exitCode, 1);
        // Keeps the lines with the program's prefix, so other text on the error output does not
        // disturb the count. The message has to end with the refusal, and nothing may follow it.
        const QStringList lines = r.err.trimmed().split(QLatin1Char('\n')).filter(QStringLiteral("kvgfwhost: "));
        QVERIFY2(lines.size() == 1 && lines.first().contains(scene.target())
                     && lines.first().endsWith(QStringLiteral("cannot be written: ") + message),
                 qPrintable(r.err));
        QCOMPARE(scene.changed(), QString());
    }

    // A broken machine-data file stops the start like a broken screen configuration: one line
    // with file, place and field, exit 1, and no panel.
    void brokenMachineDataStopsTheStart_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        // The scale is 2 to the power of 62, far above the 1000000000 that the message allows. The
        // message gives both the index, counted from zero, and the number field, so parameters[0]
        // is parameter 7.
        QTest::newRow("a scale beyond 64 bits")
            << QByteArray(R"({"parameters": [{"number": 7, "type": "dec", "max": 5, "value": "v", "scale": 4611686018427387904}]})")
            << QStringLiteral("parameters[0] (parameter 7): scale is not a whole number from 1 to 1000000000");
        // 1e300 is valid JSON but far beyond a 64-bit integer, so it has to be refused while it is
        // still a floating-point number.
        QTest::newRow("an offset of 1e300")
            << QByteArray(R"({"parameters": [{"number": 7, "type": "dec", "max": 5, "value": "v", "offset": 1e300}]})")
            << QStringLiteral("parameters[0] (parameter 7): offset is not a whole number");
        // After the opening brace a key has to follow. The bracket on the second line is the first
        // character that does not fit, which gives the line in the message.
        QTest::newRow("not JSON") << QByteArray("{\n[") << QStringLiteral("not valid JSON at line 2");
        // The value holds a raw ESC byte. The message lists the allowed types, and the test also
        // checks that no ESC reaches the output.
        QTest::newRow("a field with an escape sequence")
            << QByteArray("{\"parameters\": [{\"number\": 7, \"type\": \"\x1b[2J\"}]}")
            << QStringLiteral("parameters[0] (parameter 7): type is not \"dec\", \"hex\" or \"bico\"");
    }

    void brokenMachineDataStopsTheStart()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        const QString md = writeFile(QStringLiteral("machinedata.json"), json);
        const QString cfg = writeFile(QStringLiteral("fixture.json"), fixtureConfig().toUtf8());
        // run() copies the test's environment, so the variable is set for this one call and
        // removed again before the first check. A failing check returns at once and would
        // otherwise leave it set for the later cases.
        qputenv("KVGFW_MD_FILE", QFile::encodeName(md));
        const Run r = run({QStringLiteral("--config"), cfg});
        qunsetenv("KVGFW_MD_FILE");
        QCOMPARE(r.exitCode, 1);
        const QStringList lines = r.err.trimmed().split(QLatin1Char('\n')).filter(QStringLiteral("kvgfwhost: "));
        // Prefix, kind of file and quoted path have to open the message in this order; place and
        // field may stand anywhere behind them.
        QVERIFY2(lines.size() == 1 && lines.first().startsWith(QStringLiteral("kvgfwhost: machine data \"%1\": ").arg(md))
                     && lines.first().contains(message),
                 qPrintable(r.err));
        QVERIFY2(!r.err.contains(QChar(0x1b)), qPrintable(r.err));
    }

    // Covers the normal course in one script: inputs, modal screens, menu levels, a page change
    // and the output files. The log in lblLog is compared as a whole, so the order of the events
    // is checked along with their values.
    void scriptDrivesFormsSoftkeysAndModalScreens()
    {
        const QString page1 = path(QStringLiteral("page1.json"));
        const QString page2 = path(QStringLiteral("page2.json"));
        const QString shot = path(QStringLiteral("shot.png"));
        // F1 to F8 press the horizontal softkeys and the same keys with Shift the vertical ones:
        // Shift+F1 is AskYesNo, Shift+F8 is MORE and F2 shows the second page. cboSame needs its
        // path, because both boxes have a widget of that name.
        const QString script = QStringLiteral(
                                   "select cboMode 2\n"
                                   "select cboMode \"on\"\n"
                                   "check chkTest on\n"
                                   "type edtTime \"12.5\"\n"
                                   "select boxB/cboSame 1\n"
                                   "answer yes\n"
                                   "press AskYesNo\n"
                                   "answer no\n"
                                   "key Shift+F1\n"
                                   "answer entry 2\n"
                                   "press Select\n"
                                   "answer recall\n"
                                   "press Select\n"
                                   "answer softkey 2\n"
                                   "press Request\n"
                                   "answer ok\n"
                                   "press Message\n"
                                   "press Work\n"
                                   "key Shift+F8\n"
                                   "press Deeper\n"
                                   "press BACK\n"
                                   "dump \"%1\"\n"
                                   "key F2\n"
                                   "dump \"%2\"\n"
                                   "screenshot \"%3\"\n")
                                   .arg(page1, page2, shot);
        const Run r = runScript(script);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));

        // The first dump was taken before F2, so it has to show the first page together with the
        // log of the steps up to BACK.
        const QJsonObject s1 = readJson(page1);
        QCOMPARE(s1.value(QStringLiteral("visibleForm")).toString(), QStringLiteral("FixturePage1"));
        const QStringList log = findWidget(s1.value(QStringLiteral("form")).toObject(), QStringLiteral("lblLog"))
                                    .value(QStringLiteral("text"))
                                    .toString()
                                    .split(QLatin1Char('\n'));
        // select takes a number or the text of an entry, so 2 and then "on" give cboMode=2 and
        // cboMode=1. chkTest=2 is the value of Qt::Checked. The answers yes and no arrive as 1 and
        // 0, and recall in place of an entry is logged as invalid.
        const QStringList expected{
            QStringLiteral("formInitialized=1 dialog=FixtureDialog"),
            QStringLiteral("cboMode=2"),
            QStringLiteral("cboMode=1"),
            QStringLiteral("chkTest=2"),
            QStringLiteral("edtTime=12.5"),
            QStringLiteral("boxB.cboSame=1"),
            QStringLiteral("yesno=int:1"),
            QStringLiteral("yesno=int:0"),
            QStringLiteral("select=int:2"),
            QStringLiteral("select=invalid"),
            QStringLiteral("request=int:2"),
            QStringLiteral("message=int:1"),
            QStringLiteral("work"),
            QStringLiteral("function=MORE"),
            QStringLiteral("function=Deeper"),
            QStringLiteral("function=BACK"),
        };
        QCOMPARE(log, expected);

        const QJsonArray modals = s1.value(QStringLiteral("modalLog")).toArray();
        // Two questions, two selections, one request and one message box, in the order of the
        // script. The indexes below rest on that: 0 is the first question, 2 the first selection,
        // 4 the request and 5 the message. The step Work adds no entry.
        QCOMPARE(modals.size(), 6);
        const QJsonObject yesNo = modals.at(0).toObject();
        QCOMPARE(yesNo.value(QStringLiteral("screen")).toString(), QStringLiteral("KvPmYesNoMessageBoxScreen"));
        QCOMPARE(yesNo.value(QStringLiteral("properties")).toObject().value(QStringLiteral("captionText")).toString(),
                 QStringLiteral("Question"));
        QCOMPARE(modals.at(2).toObject().value(QStringLiteral("entries")).toArray(),
                 (QJsonArray{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));
        QCOMPARE(modals.at(4).toObject().value(QStringLiteral("properties")).toObject().value(QStringLiteral("note")).toString(),
                 QStringLiteral("asked"));
        // Only the screen's own form takes assignments, and only properties of its own class:
        // "FixturePage1.note" and "KvGfwMessageBox.objectName" changed nothing.
        const QJsonObject message = modals.at(5).toObject();
        QCOMPARE(message.value(QStringLiteral("form")).toString(), QStringLiteral("KvGfwMessageBox"));
        // The text holds an equals sign and a dot itself and has to arrive whole.
        QCOMPARE(message.value(QStringLiteral("properties")).toObject().value(QStringLiteral("messageText")).toString(),
                 QStringLiteral("a=b.c"));
        QVERIFY(!log.contains(QStringLiteral("note=injected")));

        // Softkeys show their texts from the text resources; a group softkey marks its page.
        const QJsonArray vkeys = s1.value(QStringLiteral("menus")).toObject().value(QStringLiteral("vertical")).toObject()
                                     .value(QStringLiteral("softkeys")).toArray();
        QCOMPARE(vkeys.at(0).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("Yes"));
        // MORE had switched the vertical menu to level 1, so a 0 here proves that BACK returned to
        // the level of the start.
        QCOMPARE(s1.value(QStringLiteral("menus")).toObject().value(QStringLiteral("vertical")).toObject()
                     .value(QStringLiteral("level")).toInt(), 0);

        const QJsonObject s2 = readJson(page2);
        QCOMPARE(s2.value(QStringLiteral("visibleForm")).toString(), QStringLiteral("FixturePage2"));
        const QJsonObject menus = s2.value(QStringLiteral("menus")).toObject();
        QCOMPARE(menus.value(QStringLiteral("vertical")).toObject().value(QStringLiteral("menu")).toString(),
                 QStringLiteral("Page2Vr"));
        const QJsonArray hkeys = menus.value(QStringLiteral("horizontal")).toObject().value(QStringLiteral("softkeys")).toArray();
        // Both horizontal softkeys are in the group Pages, so the mark has to leave the first one
        // when the second gets it.
        QVERIFY(!hkeys.at(0).toObject().value(QStringLiteral("selected")).toBool());
        QVERIFY(hkeys.at(1).toObject().value(QStringLiteral("selected")).toBool());
        // QImage is null if the file does not exist or cannot be decoded, so one check covers
        // both.
        QVERIFY(!QImage(shot).isNull());
    }

    // The form area is given apart from the option text because the image is larger than it, by
    // the softkeys and bars around the form.
    void screenshotsRenderEveryPageAtThePanelSize_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QSize>("formArea");
        QTest::newRow("640x480") << QStringLiteral("640x480") << QSize(640, 480);
        QTest::newRow("1024x768") << QStringLiteral("1024x768") << QSize(1024, 768);
    }

    void screenshotsRenderEveryPageAtThePanelSize()
    {
        QFETCH(QString, size);
        QFETCH(QSize, formArea);
        const QString cfg = writeFile(QStringLiteral("fixture.json"), fixtureConfig().toUtf8());
        // A folder for each size keeps the images of the other row out of the listing. The test
        // does not create it, so the program has to.
        QDir dir(path(QStringLiteral("shots-") + size));
        const Run r = run({QStringLiteral("--config"), cfg, QStringLiteral("--size"), size,
                           QStringLiteral("--screenshot"), dir.path()});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Sorted by name, the listing has to hold the two pages of the start screen and nothing
        // more: the forms of the modal screens and of the request get no image.
        QCOMPARE(dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("FixturePage1.png"), QStringLiteral("FixturePage2.png")}));
        const QImage image(dir.filePath(QStringLiteral("FixturePage2.png")));
        // The form area plus the vertical softkeys at the right, the caption, softkeys and dialog bar.
        QVERIFY(image.width() > formArea.width() + 100);
        // For 640x480 the width has to lie between 740 and 840, both excluded, and the height
        // above 530. Ranges let the bars change a little in size without breaking the test.
        QVERIFY(image.height() > formArea.height() + 50);
        QVERIFY(image.width() < formArea.width() + 200);
    }

    // Without a display the options alone decide whether the panel may render off screen, so
    // they must be read as the parser reads them: an option is its whole name, never a prefix.
    void optionsAreReadWholeWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("--screenshot <dir>");
        // On its own, h asks for the help. Glued to the unknown x it has to fail with exit code 1
        // instead of printing the help.
        QTest::newRow("a short option glued to another")
            << QStringList{QStringLiteral("-hx")} << 1 << QStringLiteral("kvgfwhost: Unknown option 'x'.");
        QTest::newRow("a longer name that starts like an option")
            << QStringList{QStringLiteral("--scriptx"), QStringLiteral("a")} << 1
            << QStringLiteral("kvgfwhost: Unknown option 'scriptx'.");
        // Without a script or a screenshot option the panel would open for a person, which needs a
        // display. The test writes no c.json, so the message also shows that the display is
        // checked before the file.
        QTest::newRow("a panel for a person")
            << QStringList{QStringLiteral("--config"), QStringLiteral("c.json")} << 1
            << QStringLiteral("kvgfwhost: no display");
    }

    void optionsAreReadWholeWithoutADisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        const Run r = run(args, false);
        QCOMPARE(r.exitCode, exitCode);
        // Both outputs are joined, so a row need not say whether its text is printed as normal
        // output, like the help, or as an error.
        QVERIFY2((r.out + r.err).contains(output), qPrintable(r.out + r.err));
    }
};

// Creates no GUI application, so the test itself needs no display; QImage reads the screenshots
// without one. The moc file is included because the class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TstKvGfwHost)
#include "tst_kvgfwhost.moc"
