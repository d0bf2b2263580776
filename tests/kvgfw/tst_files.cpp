/*
 * Tests KvGfwFiles against real files: replacing and creating them, refusing odd targets and
 * inputs, decoding text, and quoting foreign text for messages. Most checks have the same shape: a
 * call returns success or failure and fills a reason string, and the test compares both, then
 * looks at the disk or the output variable to see that a refusal changed nothing. Table-driven
 * tests take their rows from the function of the same name ending in _data, where an empty
 * expected reason stands for success. The input tests share one folder filled once at the start,
 * while each writing test makes its own temporary folder, so leftovers can be checked by listing
 * it.
 */
#include <kvgfwfiles.h>
#include <outputtargets.h>
#include <shortwrite.h>

#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// The file helpers every reader and writer of the panel goes through.
class TstFiles : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this slot once before the first test, by its reserved name; if it fails, the
    // tests do not run.
    void initTestCase();

    // QtTest pairs a slot ending in _data with the test of the same name and calls the test once
    // per row, so the two names must change together.
    void shortWriteKeepsThePreviousFile_data();
    void shortWriteKeepsThePreviousFile();
    void writerReplacesOnlyARegularFile_data();
    void writerReplacesOnlyARegularFile();
    void replacedFileKeepsModeAndOwner();
    void newFileNeverReplacesAnything();
    void staleTemporariesOfTheTargetRemoved();
    void onlyRegularFilesWithinTheLimit_data();
    void onlyRegularFilesWithinTheLimit();
    void textReadWholeOrRefusedWithItsLine_data();
    void textReadWholeOrRefusedWithItsLine();
    void outsideTextQuotedSafely_data();
    void outsideTextQuotedSafely();
    void messageKeptToOneLine_data();
    void messageKeptToOneLine();

private:
    // Holds the fixtures made by initTestCase() and is removed with the test object. Only the
    // input limit test reads from it, so tests must not change what is in it.
    QTemporaryDir m_tmp;
    QString path(const QString &name) const { return m_tmp.filePath(name); }
};

void TstFiles::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    QFile f(path("regular.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write("contents\n"), qint64(9));
    f.close();
    QFile big(path("big.bin"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // One byte above the limit, paired with limit.bin at exactly the limit, so a comparison that
    // is off by one fails in one row or the other.
    QVERIFY(big.resize(KvGfwFiles::kMaxInputBytes + 1));  // sparse: no disk space taken
    big.close();
    QFile limit(path("limit.bin"));
    QVERIFY(limit.open(QIODevice::WriteOnly));
    QVERIFY(limit.resize(KvGfwFiles::kMaxInputBytes));
    limit.close();
    QVERIFY(QFile::link(path("regular.txt"), path("link.txt")));
    // QFile::link() takes the target first and the link's name second. loop1 points to loop2 and
    // loop2 back to loop1, so resolving either never ends at a file. A symbolic link may be made
    // before its target exists, which this first call relies on.
    QVERIFY(QFile::link(path("loop2"), path("loop1")));
    QVERIFY(QFile::link(path("loop1"), path("loop2")));
    QVERIFY(QFile::link(path("nothing"), path("dangling")));
    QVERIFY(QDir().mkpath(path("folder")));
    QCOMPARE(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
}

// The rows stop a write of 100000 bytes at its start, just after it, and one byte before its end.
// The last is the hardest to notice, as 99999 bytes look almost like a whole file.
void TstFiles::shortWriteKeepsThePreviousFile_data()
{
    QTest::addColumn<long long>("nBudget");
    QTest::newRow("nothing fits") << 0LL;
    QTest::newRow("one byte fits") << 1LL;
    QTest::newRow("all but the last byte") << 99999LL;
}

void TstFiles::shortWriteKeepsThePreviousFile()
{
    QFETCH(long long, nBudget);
    QTemporaryDir dir;
    const QString qsFile = dir.filePath("shot.png");
    QString qsWhy;
    // The earlier contents must be in place before the shortage is armed, or this write would be
    // hit by it as well.
    QVERIFY(KvGfwFiles::writeWhole(qsFile, "previous", qsWhy));
    const QByteArray bytes(100000, 'x');

    KvShortWrite::arm(dir.path(), nBudget);
    const bool bOk = KvGfwFiles::writeWhole(qsFile, bytes, qsWhy);
    KvShortWrite::disarm();
    // Shows that the shortage was really met. Without this check a write that went past the hook
    // would leave the test saying nothing about short writes.
    QVERIFY(KvShortWrite::refused() > 0);
    QVERIFY(!bOk);
    QVERIFY2(!qsWhy.isEmpty(), "the failure says why");
    QFile f(qsFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("previous"));
    // Hidden files are listed too, so a temporary file left by the failed write would show up here
    // under any name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"shot.png"});

    // The same bytes go through once the shortage is lifted, so the failure above came from the
    // shortage and not from the contents or the target.
    QVERIFY(KvGfwFiles::writeWhole(qsFile, bytes, qsWhy));
    // The open handle belongs to the file as it was before this write. Reopening by name reads
    // what the name refers to now.
    f.close();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
}

void TstFiles::writerReplacesOnlyARegularFile_data()
{
    QTest::addColumn<QString>("qsKind");
    QTest::addColumn<QString>("qsWhy");  // empty: written
    QTest::newRow("nothing there") << "new" << QString();
    QTest::newRow("a regular file") << "regular" << QString();
    QTest::newRow("a character device") << "chardev" << KvOutputTargets::refusal("chardev");
    QTest::newRow("a block device") << "blockdev" << KvOutputTargets::refusal("blockdev");
    QTest::newRow("a named pipe") << "fifo" << KvOutputTargets::refusal("fifo");
    QTest::newRow("a socket") << "socket" << KvOutputTargets::refusal("socket");
    QTest::newRow("a folder") << "folder" << KvOutputTargets::refusal("folder");
    QTest::newRow("a read-only file") << "readonly" << KvOutputTargets::refusal("readonly");
    QTest::newRow("a link to a regular file") << "link" << KvOutputTargets::refusal("link");
    QTest::newRow("a link to nothing") << "dangling" << KvOutputTargets::refusal("dangling");
    // The temporary folder does not exist yet when the rows are built, so its path is a marker
    // here that the test fills in.
    QTest::newRow("in a folder that does not exist") << "nofolder" << "the folder @DIR@/none does not exist";
}

void TstFiles::writerReplacesOnlyARegularFile()
{
    QFETCH(QString, qsKind);
    QFETCH(QString, qsWhy);
    QTemporaryDir dir;
    QString qsFile = dir.filePath("out");
    // Both kinds start from a file holding "previous". It is then either renamed to the target's
    // name or left in place with the target linked to it, so that the link case can check the
    // linked file as well.
    if (qsKind == "regular" || qsKind == "link") {
        QFile f(dir.filePath("regular"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write("previous"), qint64(8));
        f.close();
        if (qsKind == "regular")
            QVERIFY(QFile::rename(dir.filePath("regular"), qsFile));
        else
            QVERIFY(KvOutputTargets::make(qsFile, qsKind, dir.filePath("regular")));
    } else if (qsKind == "folder") {
        QVERIFY(QDir().mkpath(qsFile));
    } else if (qsKind == "dangling") {
        // The name "nothing" is never created in this folder, which is what makes the link dangle.
        QVERIFY(KvOutputTargets::make(qsFile, "link", dir.filePath("nothing")));
    } else if (qsKind == "nofolder") {
        qsFile = dir.filePath("none/out");
    } else if (qsKind != "new") {
        // As root the old writer deleted a device node; without root none can be made.
        if (!KvOutputTargets::canMake(qsKind))
            QSKIP("device nodes are made only by root");
        QVERIFY(KvOutputTargets::make(qsFile, qsKind));
    }
    qsWhy.replace("@DIR@", dir.path());
    // Both descriptions are taken before the writer runs. They are compared again only when the
    // row expects a refusal.
    const QString qsBefore = KvOutputTargets::describe(qsFile);
    const QString qsLinked = KvOutputTargets::describe(dir.filePath("regular"));

    QString qsCheck;
    // The check made in advance and the write itself must give the same verdict and the same
    // words, so a caller that asks first is not told something else later.
    QCOMPARE(KvGfwFiles::checkOutput(qsFile, qsCheck), qsWhy.isEmpty());
    QCOMPARE(qsCheck, qsWhy);
    QString qsGot;
    QCOMPARE(KvGfwFiles::writeWhole(qsFile, "written", qsGot), qsWhy.isEmpty());
    QCOMPARE(qsGot, qsWhy);
    if (qsWhy.isEmpty()) {
        QFile f(qsFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("written"));
    } else {
        QCOMPARE(KvOutputTargets::describe(qsFile), qsBefore);
        QCOMPARE(KvOutputTargets::describe(dir.filePath("regular")), qsLinked);  // a link's file is not touched either
    }
    // Nothing of the writer's is left beside it.
    QStringList names = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    // Names the test itself may have made are taken out, and nothing may remain. The listing asks
    // for system entries because QDir otherwise leaves out pipes, sockets, devices and dangling
    // links.
    names.removeAll("out");
    names.removeAll("regular");
    names.removeAll("none");
    QCOMPARE(names, QStringList());
}

void TstFiles::replacedFileKeepsModeAndOwner()
{
    QTemporaryDir dir;
    const QString qsFile = dir.filePath("m.json");
    const QByteArray path = QFile::encodeName(qsFile);
    QString qsWhy;
    QVERIFY(KvGfwFiles::writeWhole(qsFile, "first", qsWhy));
    // A new file: 0666 less the umask.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    struct stat st;
    QCOMPARE(::stat(path.constData(), &st), 0);
    // umask() can only be read by setting it, hence the two calls above, the second putting the
    // old value back. The 07777 drops the file type bits from st_mode. With a mask of 022, for
    // example, the expected mode is 0644.
    QCOMPARE(int(st.st_mode & 07777), int(0666 & ~mask));

    // A mode that differs from the usual default of a new file, so a replacement that merely
    // created a fresh file would be noticed.
    QCOMPARE(::chmod(path.constData(), 0640), 0);
    // As root the file is given to another owner first, which the replacement keeps too.
    const uid_t uid = ::geteuid() == 0 ? 4242 : ::geteuid();
    const gid_t gid = ::geteuid() == 0 ? 4343 : ::getegid();
    // Without root this hands the file to the owner it already has, which is allowed, so only a
    // run as root really tests that a foreign owner is kept.
    QCOMPARE(::chown(path.constData(), uid, gid), 0);
    QVERIFY(KvGfwFiles::writeWhole(qsFile, "second", qsWhy));
    // The path is looked up again, since the name may refer to a different file after the
    // replacement.
    QCOMPARE(::stat(path.constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), 0640);
    QCOMPARE(st.st_uid, uid);
    QCOMPARE(st.st_gid, gid);
    QFile f(qsFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("second"));
}

void TstFiles::newFileNeverReplacesAnything()
{
    QTemporaryDir dir;
    const QString qsFile = dir.filePath("r.pdf");
    QString qsWhy;
    QVERIFY(KvGfwFiles::writeNew(qsFile, "first", qsWhy));
    // The second call must fail although its target is an ordinary file, which writeWhole() would
    // have replaced. The first contents and a folder without leftovers are checked below.
    QVERIFY(!KvGfwFiles::writeNew(qsFile, "second", qsWhy));
    QCOMPARE(qsWhy, QString("the file already exists"));
    QFile f(qsFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("first"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"r.pdf"});
}

void TstFiles::staleTemporariesOfTheTargetRemoved()
{
    QTemporaryDir dir;
    // Returns true only if the file was opened and its one byte written; the file is closed when
    // the lambda returns.
    auto make = [&](const QString &name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    };
    // What a save killed before its rename leaves, and what must stay: a save still running
    // (it holds its lock), the temporary of another target, names of the operator's own.
    QVERIFY(make("m.json.kvsave-a1B2c3"));
    QVERIFY(make("m.json.kvsave-Runnin"));
    QVERIFY(make("other.json.kvsave-a1B2c3"));
    // One character shorter than the suffix of the temporary that gets removed, so a match on the
    // prefix alone would wrongly delete it.
    QVERIFY(make("m.json.kvsave-a1B2c"));
    QVERIFY(make("m.json.backup"));
    // A link whose name has the full form of a temporary must stay as well, so the name alone does
    // not decide.
    QVERIFY(QFile::link(dir.filePath("m.json.backup"), dir.filePath("m.json.kvsave-LiNk00")));
    // A flock() lock belongs to the open file description, not to the process. A separate open
    // inside writeWhole() therefore meets this lock as it would one held by another program. The
    // descriptor has to stay open until the save has returned.
    const int fdRunning = ::open(QFile::encodeName(dir.filePath("m.json.kvsave-Runnin")).constData(), O_RDONLY);
    QVERIFY(fdRunning >= 0);
    QCOMPARE(::flock(fdRunning, LOCK_EX), 0);

    QString qsWhy;
    QVERIFY(KvGfwFiles::writeWhole(dir.filePath("m.json"), "saved", qsWhy));
    ::close(fdRunning);
    QStringList names = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    // Of the seven names now possible only m.json.kvsave-a1B2c3 is gone. Sorting goes by character
    // code, so capitals come before small letters. The extra parentheses keep the commas in the
    // braces from splitting the macro's arguments.
    QCOMPARE(names, (QStringList{"m.json", "m.json.backup", "m.json.kvsave-LiNk00", "m.json.kvsave-Runnin",
                                 "m.json.kvsave-a1B2c", "other.json.kvsave-a1B2c3"}));
}

void TstFiles::onlyRegularFilesWithinTheLimit_data()
{
    QTest::addColumn<QString>("qsName");
    QTest::addColumn<QString>("qsWhy");  // empty: read
    QTest::newRow("regular file") << "regular.txt" << QString();
    QTest::newRow("link to a regular file") << "link.txt" << QString();
    QTest::newRow("exactly the limit") << "limit.bin" << QString();
    QTest::newRow("one byte above the limit") << "big.bin" << "the file is larger than 16 MiB";
    QTest::newRow("missing") << "missing.txt" << "the file does not exist";
    QTest::newRow("link loop") << "loop1" << "the file is a link loop";
    QTest::newRow("link to nothing") << "dangling" << "the file is a link to nothing";
    QTest::newRow("folder") << "folder" << "the file is not a regular file but a folder";
    QTest::newRow("named pipe") << "pipe" << "the file is not a regular file but a named pipe";
    QTest::newRow("endless device") << "/dev/zero" << "the file is not a regular file but a device";
    // The empty name is handed over as it is, not joined to the folder.
    QTest::newRow("empty name") << "" << "the file does not exist";
}

void TstFiles::onlyRegularFilesWithinTheLimit()
{
    QFETCH(QString, qsName);
    QFETCH(QString, qsWhy);
    // Absolute names such as /dev/zero are used unchanged. An empty name joined to the folder
    // would name the folder itself and test something else.
    const QString qsPath = qsName.startsWith('/') || qsName.isEmpty() ? qsName : path(qsName);
    QString qsCheck;
    // A pipe is refused by the check, which opens nothing, so no row can block.
    QCOMPARE(KvGfwFiles::checkInput(qsPath, qsCheck), qsWhy.isEmpty());
    QCOMPARE(qsCheck, qsWhy);
    // Reading is left out for the pipe, because opening one that has no writer can wait forever
    // and would hang the run.
    if (qsName == "pipe")
        return;
    // A marker value: after a refusal the caller's buffer must still hold it, so no partly read
    // contents get out.
    QByteArray bytes("untouched");
    QString qsRead;
    QCOMPARE(KvGfwFiles::readInput(qsPath, bytes, qsRead), qsWhy.isEmpty());
    QCOMPARE(qsRead, qsWhy);
    if (qsWhy.isEmpty())
        QCOMPARE(bytes.size(), int(QFileInfo(qsPath).size()));
    else
        QCOMPARE(bytes, QByteArray("untouched"));
}

void TstFiles::textReadWholeOrRefusedWithItsLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("qsWhy");  // empty: decoded whole
    QTest::newRow("plain") << QByteArray("press A\npress B\n") << QString();
    QTest::newRow("umlauts and a symbol") << QByteArray("type e \"\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80\"\n") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    // The length is given explicitly because a byte array built from a plain literal would end at
    // the NUL.
    QTest::newRow("NUL on line 2") << QByteArray("press A\npress\0 B\npress C\n", 24) << "line 2: holds a NUL byte";
    QTest::newRow("NUL at the very end") << QByteArray("press A\n\0", 9) << "line 2: holds a NUL byte";
    QTest::newRow("a lone continuation byte on line 3") << QByteArray("a\nb\nc\x80\n") << "line 3: is not valid UTF-8";
    // 0xe2 opens a sequence of three bytes and only two are there, so the end of the input must be
    // checked too.
    QTest::newRow("a cut sequence at the end") << QByteArray("a\n\xe2\x82") << "line 2: is not valid UTF-8";
    // Two bytes for a character that fits in one, 0x2f. UTF-8 forbids such forms, and accepting
    // them would let a slash appear that a search of the raw bytes misses.
    QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf\n") << "line 1: is not valid UTF-8";
    QTest::newRow("an encoded surrogate") << QByteArray("x\xed\xa0\x80\n") << "line 1: is not valid UTF-8";
    // The literal is split before the e because a hex escape takes every hex digit that follows,
    // and e is one.
    QTest::newRow("Latin-1 text") << QByteArray("ok\n# Gr\xfc\xdf" "e\n") << "line 2: is not valid UTF-8";
    QTest::newRow("the first fault counts") << QByteArray("a\n\xff\n\0", 5) << "line 2: is not valid UTF-8";
}

void TstFiles::textReadWholeOrRefusedWithItsLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, qsWhy);
    // Must survive a refusal, so a caller never gets text that was decoded only up to the bad
    // line.
    QString qsText = "untouched";
    QString qsGot;
    QCOMPARE(KvGfwFiles::decodeText(bytes, qsText, qsGot), qsWhy.isEmpty());
    QCOMPARE(qsGot, qsWhy);
    if (qsWhy.isEmpty())
        QCOMPARE(qsText.toUtf8(), bytes);  // whole, nothing replaced
    else
        QCOMPARE(qsText, QString("untouched"));
}

void TstFiles::outsideTextQuotedSafely_data()
{
    QTest::addColumn<QString>("qsText");
    QTest::addColumn<int>("nMax");
    QTest::addColumn<QString>("qsQuoted");
    QTest::newRow("plain") << "vMenu" << 80 << "\"vMenu\"";
    QTest::newRow("quotes and backslashes") << "a\"b\\c" << 80 << "\"a\\\"b\\\\c\"";
    QTest::newRow("line feed and escape sequence")
        << QString("key\n\x1b[31mred") << 80 << "\"key\\n\\e[31mred\"";
    QTest::newRow("other controls") << QString("\t\r") + QChar(0) + QChar(0x7f) + QChar(0x9b) << 80
                                    << "\"\\t\\r\\x00\\x7f\\u009b\"";
    // Neither is a control character by code, yet one reverses how the text is displayed and the
    // other can break the line, so both are escaped.
    QTest::newRow("direction override and line separator") << QString(QChar(0x202e)) + "x" + QChar(0x2028) << 80
                                                           << "\"\\u202ex\\u2028\"";
    QTest::newRow("umlauts and a symbol pair stay") << QString::fromUtf8("\xc3\xa4\xf0\x9f\x98\x80") << 80
                                                    << QString::fromUtf8("\"\xc3\xa4\xf0\x9f\x98\x80\"");
    // Half a surrogate pair is not a character and has no UTF-8 form, whereas the full pair in the
    // row above stays as it is.
    QTest::newRow("a lone half of a pair") << QString(QChar(0xd800)) << 80 << "\"\\ud800\"";
    // The number in parentheses is the length of the original text; the surrounding quotes do not
    // count towards the limit of 8.
    QTest::newRow("cut with its length") << QString(20000000, 'k') << 8 << "\"kkkkkkkk\"... (20000000 characters)";
    QTest::newRow("exactly the limit") << "abcd" << 4 << "\"abcd\"";
    // Each character 1 is shown as four, \x01. Two of them take 8 of the 10 allowed, the third
    // starts below the limit and is finished, giving 12, and the cut follows. An escape is thus
    // never split.
    QTest::newRow("cut by what is shown, escapes counted")
        << QString(3000, QChar(1)) << 10 << "\"\\x01\\x01\\x01\"... (3000 characters)";
}

void TstFiles::outsideTextQuotedSafely()
{
    QFETCH(QString, qsText);
    QFETCH(int, nMax);
    QFETCH(QString, qsQuoted);
    const QString qsGot = KvGfwFiles::quoted(qsText, nMax);
    QCOMPARE(qsGot, qsQuoted);
    // Holds for each row whatever its expected text, so a new row that wrongly expects a raw
    // control character fails here.
    for (const QChar c : qsGot)
        QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7f, "no control character passes");
}

// Unlike quoted(), the result has no surrounding quotes, and quotes and backslashes inside it stay
// as they are. An escaped line feed therefore looks the same as a backslash and an n in the
// original, so the line is for reading and cannot be turned back.
void TstFiles::messageKeptToOneLine_data()
{
    QTest::addColumn<QString>("qsText");
    QTest::addColumn<QString>("qsLine");
    QTest::newRow("plain, quotes kept") << "not \"a\" name" << "not \"a\" name";
    QTest::newRow("controls escaped as quoted() does")
        << QString("a\nb\x1b[2J\x01") + QChar(0x85) + QChar(0x2028) + QChar(0x202e) << "a\\nb\\e[2J\\x01\\u0085\\u2028\\u202e";
    QTest::newRow("backslash kept") << "C:\\x" << "C:\\x";
    // The caller passes no limit here; the cut comes after 1000 characters, with the original
    // length of 1500 appended.
    QTest::newRow("cut") << QString(1500, 'x') << QString(1000, 'x') + "... (1500 characters)";
}

void TstFiles::messageKeptToOneLine()
{
    QFETCH(QString, qsText);
    QFETCH(QString, qsLine);
    QCOMPARE(KvGfwFiles::oneLine(qsText), qsLine);
}

// Runs the tests with a core application only, so no display is needed. The generated file has to
// be included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TstFiles)
#include "tst_files.moc"
