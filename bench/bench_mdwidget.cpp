// How the machine-data list grows with its lines, against a plain QTableWidget of the same lines
// and columns in the same run, both shown, with the event processing that follows each step:
//
//   fill     SetUserView of n lines; floor: the plain table filled with the same texts;
//   refresh  refresh() with nothing changed; floor: the same texts set again on the plain table;
//   typed    one typed value written through the line's cell, its write and redraw; floor: the
//            text set on one cell of the plain table.
//
// Each size prints project and floor (medians) and their ratio, so the growth from 10 to 5000
// lines shows directly: a linear list keeps its ratio as the lines grow. A size whose first fill or
// refresh takes longer than KV_BENCH_BUDGET_MS (default 20000) ends the run there.
//
// Run: KV_BENCH_ROUNDS=20 bench_mdwidget
#include <QtTest>

#include "benchfloor.h"

#include <kvmddata.h>
#include <kvmdwidget.h>

#include <QHeaderView>
#include <QTableWidget>

namespace {

// Parameters the descriptions know, of every type: decimal, bit field, BICO source, indexed.
QVector<KvMdWidgetUserViewInputList> view(int nLines)
{
    struct P {
        long lNumber;
        long lIndex;
    };
    const P params[] = {{10002, -1}, {10004, 0}, {10007, -1}, {10010, 0}, {10010, 3}, {10011, 2}, {10017, -1}};
    QVector<KvMdWidgetUserViewInputList> v;
    for (int n = 0; n < nLines; ++n) {
        KvMdWidgetUserViewInputList e;
        const P &p = params[n % (sizeof(params) / sizeof(params[0]))];
        e.m_lSymbolId = p.lNumber;
        e.m_lArrayIdx = p.lIndex;
        e.m_lUnit = 3;
        v << e;
    }
    return v;
}

} // namespace

class BenchMdWidget : public QObject
{
    Q_OBJECT

private slots:
    void growth_data()
    {
        QTest::addColumn<int>("lines");
        // KV_BENCH_MD_LINES="10,100" measures other sizes (the suite's smoke run takes small ones)
        const QString qsSizes = qEnvironmentVariableIsSet("KV_BENCH_MD_LINES")
                                    ? qEnvironmentVariable("KV_BENCH_MD_LINES")
                                    : QStringLiteral("10,100,1000,5000");
        for (const QString &qs : qsSizes.split(QLatin1Char(','), Qt::SkipEmptyParts))
            QTest::newRow(qPrintable(qs.trimmed())) << qs.trimmed().toInt();
    }

    void growth()
    {
        QFETCH(int, lines);
        if (m_bOverBudget)
            QSKIP("a smaller list was over the time budget");
        KvMdData::resetValues();
        const QVector<KvMdWidgetUserViewInputList> v = view(lines);
        KvMdWidget list;
        list.resize(640, 400);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTableWidget plain(0, KvMdWidget::ColCount);
        plain.resize(640, 400);
        plain.move(0, 0);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));

        const qint64 msBudget = qEnvironmentVariableIsSet("KV_BENCH_BUDGET_MS")
                                    ? qEnvironmentVariableIntValue("KV_BENCH_BUDGET_MS") : 20000;
        QElapsedTimer first;
        first.start();
        list.SetUserView(v);
        Bench::settle();
        if (first.elapsed() > msBudget) {
            m_bOverBudget = true;
            std::printf("md list %5d lines: one fill took %lld ms, over the budget; larger lists are skipped\n", lines,
                        first.elapsed());
            return;
        }
        first.start();
        list.refresh();
        Bench::settle();
        if (first.elapsed() > msBudget) {
            m_bOverBudget = true;
            std::printf("md list %5d lines: one refresh took %lld ms, over the budget; larger lists are skipped\n", lines,
                        first.elapsed());
            return;
        }
        QStringList texts;
        for (int n = 0; n < lines; ++n)
            for (int c = 0; c < KvMdWidget::ColCount; ++c)
                texts << list.text(n, KvMdWidget::Column(c));

        const int nRounds = Bench::rounds(lines >= 1000 ? 10 : 50);
        auto fillPlain = [&] {
            plain.setRowCount(0);
            plain.setRowCount(lines);
            for (int n = 0; n < lines; ++n)
                for (int c = 0; c < KvMdWidget::ColCount; ++c)
                    plain.setItem(n, c, new QTableWidgetItem(texts.at(n * KvMdWidget::ColCount + c)));
        };
        const QByteArray name = QByteArray("md list ") + QByteArray::number(lines).rightJustified(5, ' ') + " lines: ";
        Bench::pairs((name + "fill").constData(), nRounds,
                     [&](int) {
                         list.SetUserView(v);
                         Bench::settle();
                     },
                     [&](int) {
                         fillPlain();
                         Bench::settle();
                     });
        Bench::pairs((name + "refresh").constData(), nRounds,
                     [&](int) {
                         list.refresh();
                         Bench::settle();
                     },
                     [&](int) {
                         for (int n = 0; n < lines; ++n)
                             for (int c = 0; c < KvMdWidget::ColCount; ++c)
                                 plain.item(n, c)->setText(texts.at(n * KvMdWidget::ColCount + c));
                         Bench::settle();
                     });
        // line 0 is the decimal discrepancy time; the typed values stay within its limits
        auto *pTable = list.findChild<QTableWidget *>(QStringLiteral("kvMdTable"));
        QVERIFY(pTable);
        const int nLine = 0;
        Bench::pairs((name + "typed value").constData(), nRounds,
                     [&](int i) {
                         pTable->item(nLine, KvMdWidget::ColValue)->setText(i % 2 ? QStringLiteral("400")
                                                                                   : QStringLiteral("300"));
                         Bench::settle();
                     },
                     [&](int i) {
                         plain.item(nLine, KvMdWidget::ColValue)->setText(i % 2 ? QStringLiteral("400")
                                                                                 : QStringLiteral("300"));
                         Bench::settle();
                     });
        // the typed values were taken, so the whole road was measured
        const QString qsShown = list.text(nLine, KvMdWidget::ColValue);
        QVERIFY2(qsShown.toDouble() == 300 || qsShown.toDouble() == 400, qPrintable(qsShown));
    }

private:
    bool m_bOverBudget = false;
};

QTEST_MAIN(BenchMdWidget)
#include "bench_mdwidget.moc"
