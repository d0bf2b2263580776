#include <fuzztargets.h>

#include <QtTest>

// Replays fuzz/corpus/<target>/* through the fuzz targets. A broken invariant aborts the
// target with its reason, which fails this test.
class TstFuzzCorpus : public QObject
{
    Q_OBJECT

private slots:
    void corpusKeepsEveryInvariant_data()
    {
        QTest::addColumn<int>("nTarget");
        QTest::addColumn<QString>("qsFile");
        int nTarget = 0;
        for (const KvFuzz::Target &target : KvFuzz::kTargets) {
            const QDir dir(QStringLiteral(KV_FUZZ_CORPUS "/") + QLatin1String(target.name));
            const QStringList files = dir.entryList(QDir::Files, QDir::Name);
            // Every target has seeds, so none is replayed empty by mistake.
            QVERIFY2(!files.isEmpty(), target.name);
            for (const QString &f : files)
                QTest::newRow(qPrintable(QLatin1String(target.name) + '/' + f)) << nTarget << dir.filePath(f);
            ++nTarget;
        }
    }

    void corpusKeepsEveryInvariant()
    {
        QFETCH(int, nTarget);
        QFETCH(QString, qsFile);
        QFile f(qsFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(KvFuzz::kTargets[nTarget].run(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())), 0);
    }
};

QTEST_GUILESS_MAIN(TstFuzzCorpus)
#include "tst_fuzzcorpus.moc"
