// The page helper's combo filling: a redraw that finds the entries shown already leaves them in
// place (no refill, no change signal), anything else shows the new list with a valid selection.
#include <QtTest>

#include "base/kvsudbsirk27xpagehelper.h"

#include <QComboBox>
#include <QSignalSpy>

// Each data row makes one fillCombo() call on a fresh box holding a, b, c with b current, so
// nothing carries over between rows. The outcome is read from the widget: removed model rows stand
// for a refill, a spy counts index changes, and the item texts are compared last.
class TstPageHelper : public QObject
{
    Q_OBJECT

private slots:
    void fillComboRefillsOnlyOtherEntries_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("refilled");
        QTest::addColumn<int>("selected");
        // A count of -1 switches the signal check off. The three refilling rows use it, so they
        // pin down only the final selection and the texts.
        QTest::addColumn<int>("indexSignals");
        const QStringList shown{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QTest::newRow("the same entries and selection") << shown << 1 << false << 1 << 0;
        QTest::newRow("the same entries, another selection") << shown << 2 << false << 2 << 1;
        // Index 7 lies outside 0 to 2, so the selection falls to 0. Coming from 1, that is one
        // signal.
        QTest::newRow("the same entries, a selection outside") << shown << 7 << false << 0 << 1;
        QTest::newRow("one entry changed") << QStringList{"a", "x", "c"} << 1 << true << 1 << -1;
        QTest::newRow("one entry more") << (shown + QStringList{"d"}) << 3 << true << 3 << -1;
        QTest::newRow("one entry less") << QStringList{"a", "b"} << 1 << true << 1 << -1;
        QTest::newRow("an empty list leaves the box") << QStringList() << 2 << false << 1 << 0;
    }
    void fillComboRefillsOnlyOtherEntries()
    {
        QFETCH(QStringList, list);
        QFETCH(int, index);
        QFETCH(bool, refilled);
        QFETCH(int, selected);
        QFETCH(int, indexSignals);
        QComboBox combo;
        combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        combo.setCurrentIndex(1);
        // Both spies must be made after setCurrentIndex(1); otherwise that setup step would count
        // as a signal and break the rows expecting 0.
        QSignalSpy removed(combo.model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));

        KvSuDbSIRk27xPageHelper::fillCombo(&combo, list, index);

        QCOMPARE(!removed.isEmpty(), refilled);
        QCOMPARE(combo.currentIndex(), selected);
        if (indexSignals >= 0)
            QCOMPARE(changed.size(), indexSignals);
        QStringList shown;
        for (int i = 0; i < combo.count(); ++i)
            shown << combo.itemText(i);
        // An empty list is no request to clear: the three starting entries must still be there.
        const QStringList expected = list.isEmpty() ? QStringList{"a", "b", "c"} : list;
        QCOMPARE(shown, expected);
    }
};

QTEST_MAIN(TstPageHelper)
#include "tst_pagehelper.moc"
