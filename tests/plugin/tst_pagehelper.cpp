// The page helper's combo filling: a redraw that finds the entries shown already leaves them in
// place (no refill, no change signal), anything else shows the new list with a valid selection.
// The host's box knows the list it shows; entries it was given some other way are still seen.
#include <QtTest>

#include "base/kvsudbsirk27xpagehelper.h"

#include <kvgfwcombobox.h>

#include <QComboBox>
#include <QSignalSpy>
#include <QStandardItemModel>

// Checks two helpers of the pages by comparing results with an independent reference. For
// fillCombo() a box is filled, watched by signal spies and filled again; removed rows tell a
// refill from entries left in place. For twoDecimals() the reference is QString::asprintf("%.2f"),
// backed by texts written out by hand. The tests share no state: each builds its own box and
// readings.
class TstPageHelper : public QObject
{
    Q_OBJECT

private slots:
    // Each case runs on a plain box and on the host's box, starting from a, b, c with index 1. An
    // indexSignals of -1 means the number is not checked, since a refill may pass through other
    // selections on its way.
    void fillComboRefillsOnlyOtherEntries_data()
    {
        QTest::addColumn<bool>("hostBox");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("refilled");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("indexSignals");
        const QStringList shown{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        for (const bool bHost : {false, true}) {
            const QByteArray box = bHost ? "host box: " : "plain box: ";
            QTest::newRow(box + "the same entries and selection") << bHost << shown << 1 << false << 1 << 0;
            QTest::newRow(box + "the same entries, another selection") << bHost << shown << 2 << false << 2 << 1;
            // Index 7 does not exist in three entries, so the first is selected; going from 1 to 0
            // gives one signal.
            QTest::newRow(box + "the same entries, a selection outside") << bHost << shown << 7 << false << 0 << 1;
            QTest::newRow(box + "one entry changed") << bHost << QStringList{"a", "x", "c"} << 1 << true << 1 << -1;
            QTest::newRow(box + "one entry more") << bHost << (shown + QStringList{"d"}) << 3 << true << 3 << -1;
            QTest::newRow(box + "one entry less") << bHost << QStringList{"a", "b"} << 1 << true << 1 << -1;
            // The index is ignored together with the empty list: 2 is asked for, but the box keeps
            // its entries and its selection 1.
            QTest::newRow(box + "an empty list leaves the box") << bHost << QStringList() << 2 << false << 1 << 0;
        }
    }
    void fillComboRefillsOnlyOtherEntries()
    {
        QFETCH(bool, hostBox);
        QFETCH(QStringList, list);
        QFETCH(int, index);
        QFETCH(bool, refilled);
        QFETCH(int, selected);
        QFETCH(int, indexSignals);
        // Both boxes are handed on as QComboBox, so the helper gets no hint from the static type.
        QScopedPointer<QComboBox> box(hostBox ? new KvGfwComboBox : new QComboBox);
        QComboBox &combo = *box;
        // Filled directly and not through fillCombo(), so the host's box has to recognise equal
        // entries it was not given by the helper.
        combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        combo.setCurrentIndex(1);
        // The spies start after the set-up, so they record just what fillCombo() causes.
        QSignalSpy removed(combo.model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));

        KvSuDbSIRk27xPageHelper::fillCombo(&combo, list, index);

        // Rows must also be removed when the new list merely has one entry more: a different list
        // replaces the old one as a whole.
        QCOMPARE(!removed.isEmpty(), refilled);
        QCOMPARE(combo.currentIndex(), selected);
        if (indexSignals >= 0)
            QCOMPARE(changed.size(), indexSignals);
        QStringList shown;
        for (int i = 0; i < combo.count(); ++i)
            shown << combo.itemText(i);
        const QStringList expected = list.isEmpty() ? QStringList{"a", "b", "c"} : list;
        QCOMPARE(shown, expected);
    }

    // Every reading, plain number or not, is shown as "%.2f" shows it, also when asked again.
    void twoDecimalsOfEveryReading()
    {
        QStringList readings;
        // Gives -30, -17.5, -5 and so on up to 107.5, so whole numbers, single decimals and both
        // signs occur.
        for (int i = 0; i < 12; ++i)
            readings << QString::number(i * 12.5 - 30, 'g', 6);
        readings << QStringLiteral("#") << QStringLiteral("0.125") << QString();
        // Each round walks through all 15 readings, so a reading is asked again after 14 others
        // and must give the same text.
        for (int round = 0; round < 3; ++round) {
            for (const QString &qs : readings)
                QCOMPARE(KvSuDbSIRk27xPageHelper::twoDecimals(qs), QString::asprintf("%.2f", qs.toDouble()));
        }
        QCOMPARE(KvSuDbSIRk27xPageHelper::twoDecimals(QStringLiteral("500")), QStringLiteral("500.00"));
        QCOMPARE(KvSuDbSIRk27xPageHelper::twoDecimals(QStringLiteral("-2.5")), QStringLiteral("-2.50"));
    }

    // A reading written as a plain number is shown as "%.2f" shows it: its digits, filled up to two
    // decimals, except where "%.2f" writes it otherwise (a negative zero, leading zeros, a number
    // too long for a double, more decimals).
    void twoDecimalsOfWrittenReadings_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two decimals") << "12.50" << "12.50";
        QTest::newRow("zero") << "0.00" << "0.00";
        QTest::newRow("negative") << "-3.25" << "-3.25";
        // QString::asprintf() writes a zero without its sign, so filling up the digits as they
        // stand would be wrong here.
        QTest::newRow("negative zero") << "-0.00" << "0.00";
        QTest::newRow("negative zero, whole") << "-0" << "0.00";
        QTest::newRow("whole number") << "12" << "12.00";
        QTest::newRow("one decimal") << "12.5" << "12.50";
        QTest::newRow("negative, one decimal") << "-0.5" << "-0.50";
        QTest::newRow("empty") << "" << "0.00";
        QTest::newRow("negative hundredth") << "-0.01" << "-0.01";
        QTest::newRow("leading zero") << "012.50" << "12.50";
        QTest::newRow("plus sign") << "+1.00" << "1.00";
        QTest::newRow("blanks") << " 1.00" << "1.00";
        QTest::newRow("comma") << "1,00" << "0.00";
        // 2.675 has no exact double, so the rounded text is computed and not written out.
        QTest::newRow("three decimals") << "2.675" << QString::asprintf("%.2f", 2.675);
        QTest::newRow("thirteen whole digits") << "9999999999999.99" << "9999999999999.99";
        // More digits than a double holds: the text shows the nearest double, not the digits of
        // the reading.
        QTest::newRow("twenty whole digits") << "12345678901234567890.12" << QString::asprintf("%.2f", 12345678901234567890.12);
        QTest::newRow("point only") << ".50" << "0.50";
        QTest::newRow("no decimals") << "7." << "7.00";
        QTest::newRow("letters") << "1a.00" << "0.00";
    }
    void twoDecimalsOfWrittenReadings()
    {
        QFETCH(QString, reading);
        QFETCH(QString, shown);
        QCOMPARE(KvSuDbSIRk27xPageHelper::twoDecimals(reading), shown);
        // Ties the hand-written text to the reference and also asks for the same reading a second
        // time.
        QCOMPARE(KvSuDbSIRk27xPageHelper::twoDecimals(reading), QString::asprintf("%.2f", reading.toDouble()));
    }

    // The host's box trusts the list it kept only while nothing else changed its entries.
    void hostBoxSeesEntriesChangedBehindIt_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("an entry added") << 0;
        QTest::newRow("an entry's text set") << 1;
        QTest::newRow("the entries cleared") << 2;
        QTest::newRow("an entry removed") << 3;
        QTest::newRow("another model") << 4;
    }
    void hostBoxSeesEntriesChangedBehindIt()
    {
        QFETCH(int, change);
        const QStringList list{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        KvGfwComboBox combo;
        // Filled through the helper first, so that the box has a list of its own to compare with
        // before the entries change.
        KvSuDbSIRk27xPageHelper::fillCombo(&combo, list, 1);
        QStandardItemModel other;
        switch (change) {
        case 0: combo.addItem(QStringLiteral("d")); break;
        // The number of entries stays at three, so comparing counts would miss this change.
        case 1: combo.setItemText(1, QStringLiteral("x")); break;
        case 2: combo.clear(); break;
        case 3: combo.removeItem(2); break;
        default:
            // The model takes ownership of the item; the box does not own the model, which lives
            // until the end of the test.
            other.appendRow(new QStandardItem(QStringLiteral("z")));
            combo.setModel(&other);
            break;
        }
        // The same list and index as in the first call: a box that still relied on its kept list
        // would skip the refill and show the changed entries.
        KvSuDbSIRk27xPageHelper::fillCombo(&combo, list, 1);
        QStringList shown;
        for (int i = 0; i < combo.count(); ++i)
            shown << combo.itemText(i);
        QCOMPARE(shown, list);
        // The selection has to be restored as well: clear(), for one, leaves the box without any.
        QCOMPARE(combo.currentIndex(), 1);
    }
};

QTEST_MAIN(TstPageHelper)
#include "tst_pagehelper.moc"
