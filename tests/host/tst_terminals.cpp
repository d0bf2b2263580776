#include "kvgfwhostterminals.h"

#include <kvsudbsirk27xlogic.h>

#include <QtTest>

// The terminals control file while the panel runs: a bad file is said once per state of it,
// in one line, escaped and cut, at start and on every re-read.
class TstTerminals : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tmp;

    static void write(const QString &qsFile, const QByteArray &bytes)
    {
        QFile f(qsFile);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
    }

    // A hostile line: a clear-screen, a window title and 500,114 characters.
    static QByteArray hostile() { return "\x1b[2J\x1b]0;owned\x07" + QByteArray(500100, 'x') + "\n"; }

    static void checkOneSafeLine(const QString &qsMessage, const QString &qsFile)
    {
        QVERIFY2(qsMessage.startsWith(QStringLiteral("terminals \"%1\": line 1: unknown command \"\\e[2J\\e]0;owned\\x07xxx").arg(qsFile)),
                 qPrintable(qsMessage.left(200)));
        QVERIFY2(qsMessage.size() < 2100, qPrintable(QString::number(qsMessage.size())));
        QVERIFY(qsMessage.contains(QStringLiteral("characters")));
        for (const QChar c : qsMessage)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7f, "no control character passes");
    }

private slots:
    void initTestCase() { QVERIFY(m_tmp.isValid()); }

    void badFileAtStartIsOneSafeLine()
    {
        const QString qsFile = m_tmp.filePath("start.txt");
        write(qsFile, hostile());
        QStringList said;
        KvGfwHostTerminals::Watch watch(qsFile, [&said](const QString &m) { said << m; });
        QString qsError;
        QVERIFY(!watch.start(qsError));
        checkOneSafeLine(qsError, qsFile);
        QVERIFY(said.isEmpty());
    }

    void badFileOnRereadIsSaidOncePerState()
    {
        const QString qsFile = m_tmp.filePath("reread.txt");
        write(qsFile, "# levels\n");
        QStringList said;
        KvGfwHostTerminals::Watch watch(qsFile, [&said](const QString &m) { said << m; });
        QString qsError;
        QVERIFY2(watch.start(qsError), qPrintable(qsError));

        write(qsFile, hostile());
        // The file and its folder announce the change, some of them twice.
        watch.reread();
        watch.reread();
        watch.reread();
        QCOMPARE(said.size(), 1);
        checkOneSafeLine(said.first(), qsFile);

        // Another bad state is said again; a good file ends the matter.
        write(qsFile, "unknown\n");
        watch.reread();
        watch.reread();
        QCOMPARE(said.size(), 2);
        QCOMPARE(said.last(), QStringLiteral("terminals \"%1\": line 1: unknown command \"unknown\" (input, readback-fault)").arg(qsFile));
        write(qsFile, "\n");
        watch.reread();
        QCOMPARE(said.size(), 2);
    }

    // The folder announces every change of its other files too: the levels are set again only
    // when the file says something new, so a level changed meanwhile stays as it is.
    void unchangedFileIsNotAppliedAgain()
    {
        KvSuDbSIRk27xSimModule::setModuleFile(m_tmp.filePath("modules.json"));
        const auto restore = qScopeGuard([] { KvSuDbSIRk27xSimModule::setModuleFile(QString()); });
        KvSuDbSIRk27xLogic logic;
        QVERIFY(logic.Init("eng"));
        auto *pSim = dynamic_cast<KvSuDbSIRk27xSimModule *>(logic.backend());
        QVERIFY(pSim);
        auto level = [pSim](const char *pszClip) {
            int nTerminal = -1, nClip = -1;
            KvSuDbSIRk27xSimModule::parseInputClip(QLatin1String(pszClip), nTerminal, nClip);
            return pSim->inputLevel(KvSuDbSIRk27xSimModule::inputOfClip(nTerminal, nClip));
        };
        const QString qsFile = m_tmp.filePath("levels.txt");
        write(qsFile, "input X521.2 high\n");
        QStringList said;
        KvGfwHostTerminals::Watch watch(qsFile, [&said](const QString &m) { said << m; });
        QString qsError;
        QVERIFY2(watch.start(qsError), qPrintable(qsError));
        QVERIFY(level("X521.2"));
        QVERIFY(pSim->setInputLevel(0, false));  // as an input step of the control socket does
        watch.reread();
        QVERIFY(!level("X521.2"));
        write(qsFile, "input X521.2 high\ninput X521.4 high\n");
        watch.reread();
        QVERIFY(level("X521.2"));
        QVERIFY(level("X521.4"));
        // After a bad file the same good file as before is applied again.
        QVERIFY(pSim->setInputLevel(0, false));
        write(qsFile, "unknown\n");
        watch.reread();
        QVERIFY(!level("X521.2"));
        write(qsFile, "input X521.2 high\ninput X521.4 high\n");
        watch.reread();
        QVERIFY(level("X521.2"));
        QCOMPARE(said.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstTerminals)
#include "tst_terminals.moc"
