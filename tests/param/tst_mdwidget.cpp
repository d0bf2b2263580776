// The host's machine-data list: what it shows for a user view, what it stores in the data cache,
// and which events the operator's keys and bad values raise.
#include <QtTest>

#include <kvgfwfiles.h>
#include <kvmddata.h>

#include <limits>
#include <kvmdwidget.h>

#include "mdfixture.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

// One line of a user view. Data area 5 and the default unit 3 are the same values the tests pass
// to KvMdData::readValue and writeValue, so a value written there is the one this line shows;
// changing either number here separates the two.
KvMdWidgetUserViewInputList entry(long lSymbol, long lIndex, long lUnit = 3, bool bReadOnly = false)
{
    KvMdWidgetUserViewInputList e;
    e.m_lSymbolId = lSymbol;
    e.m_lArrayIdx = lIndex;
    // The number is a bit mask of the columns to show. It contains the bit 4 (23 = 16 + 4 + 2 +
    // 1), which columnsFollowTheUserView sets alone to keep just the name beside the value.
    e.m_lColumns = 23;
    e.m_lDataArea = 5;
    e.m_lUnit = lUnit;
    e.m_bReadOnly = bReadOnly;
    return e;
}

using Events = QList<QPair<int, QString>>;

} // namespace

// Each test function works on a new list, while descriptions and cached values belong to the
// static KvMdData and outlive it. So the descriptions are set once for the run, the values are
// reset before every case, and m_events collects what the list signals. Most cases fill the list
// with SetUserView, act through its methods or through keys on its table, and then compare cell
// texts, events and the raw values in the cache.
class TstMdWidget : public QObject
{
    Q_OBJECT

private slots:
    // The temporary file is a member because listValueBeyond64BitsIsNoValue loads the fixture from
    // it again; a local one would already be deleted by then.
    void initTestCase() { QVERIFY(loadDataCacheFixture(m_fixture)); }
    void cleanupTestCase() { KvMdData::loadDescriptions(KvMdData::descriptionFile()); }
    void init()
    {
        // Without the reset, the 750.00 that one case writes to p10002 in unit 3 would still be
        // there for the next, which expects the default 500.00. It comes before the list is built,
        // so no line can pick up an old value.
        KvMdData::resetValues();
        m_list.reset(new KvMdWidget);
        m_events.clear();
        // Events are kept as plain int so that data rows can state them as numbers and a whole
        // sequence, with its order, can be compared in one QCOMPARE.
        connect(m_list.data(), &KvMdWidget::kvMdWidgetSignal, this,
                [this](KVMDLIST_EVENT e, const QString &s) { m_events.append({int(e), s}); });
    }
    void cleanup() { m_list.reset(); }

    // A value that can't be had is shown as "#", with name and unit left empty, while number and
    // index still repeat what was asked for. That holds for an unknown number as well as for an
    // index that doesn't suit the parameter.
    void showsNumberIndexNameValueAndUnit_data()
    {
        QTest::addColumn<long>("symbol");
        QTest::addColumn<long>("index");
        QTest::addColumn<QString>("indexText");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::newRow("a decimal parameter without index") << 10002L << -1L << "" << "Discrepancy time" << "500.00" << "ms";
        // The fixture gives p10004 the defaults 32768, 1 and 0. Index 0 therefore reads 8000H,
        // since 32768 is 8000 in hexadecimal.
        QTest::newRow("a bit field in hexadecimal") << 10004L << 0L << "0" << "Setup flags" << "8000H" << "";
        QTest::newRow("a BICO source as its number") << 10007L << -1L << "" << "Test stop signal source"
                                                     << "722" << "";
        QTest::newRow("an index of an array parameter") << 10010L << 4L << "4" << "Drive object assignment" << "4" << "";
        QTest::newRow("an unknown parameter") << 0L << -1L << "" << "" << "#" << "";
        // Three defaults mean the indexes 0 to 2, so 3 is the first one past the end.
        QTest::newRow("an index beyond the parameter") << 10004L << 3L << "3" << "" << "#" << "";
        // Index 0 is not the same as no index: a parameter without indexes is addressed with -1
        // only, and 0 finds nothing.
        QTest::newRow("a parameter without index asked with one") << 10002L << 0L << "0" << "" << "#" << "";
    }
    void showsNumberIndexNameValueAndUnit()
    {
        QFETCH(long, symbol);
        QFETCH(long, index);
        QFETCH(QString, indexText);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        // The line under test comes second, behind a different parameter, so a list that read its
        // first line for each row would fail. SetUserView returns the number of lines it took,
        // here 2.
        QCOMPARE(m_list->SetUserView({entry(10000, -1), entry(symbol, index)}), 2L);
        QCOMPARE(m_list->text(1, KvMdWidget::ColNumber), QString::number(symbol));
        QCOMPARE(m_list->text(1, KvMdWidget::ColIndex), indexText);
        QCOMPARE(m_list->text(1, KvMdWidget::ColName), name);
        QCOMPARE(m_list->text(1, KvMdWidget::ColValue), value);
        QCOMPARE(m_list->text(1, KvMdWidget::ColUnit), unit);
    }

    void lineInfoDescribesTheCurrentLine()
    {
        m_list->SetUserView({entry(10002, -1, 4, true), entry(10004, 1, 4)});
        m_list->setCurrentLine(1);
        KvMdWidgetActLineInfo info;
        QCOMPARE(m_list->GetActLineInfo(info), 0L);
        QCOMPARE(info.m_nLine, 1);
        QCOMPARE(info.m_lUnit, 4L);
        QCOMPARE(info.m_lSymbolId, 10004L);
        QCOMPARE(info.m_lArrayIdx, 1L);
        QVERIFY(info.m_eType == KvMdType::HexBits);
        QVERIFY(!info.m_bReadOnly);
        QCOMPARE(info.m_szDescrName, QStringLiteral("p10004[1] Setup flags"));
        QCOMPARE(info.m_qsValue, QStringLiteral("1H"));
        // With an empty view there is no current line, and the call answers -1 instead of 0.
        m_list->SetUserView({});
        QCOMPARE(m_list->GetActLineInfo(info), -1L);
    }

    // A write goes to the current line, here the only one. The typed 750 is taken as 750.00,
    // reported with event 5 in its formatted form, and kept in the cache under its unit, where it
    // outlasts the view it was typed in.
    void writtenValuesStayInTheDataCachePerUnit()
    {
        m_list->SetUserView({entry(10002, -1, 3)});
        QCOMPARE(m_list->SetValue(QStringLiteral("750")), 0L);
        QCOMPARE(m_events, (Events{{5, QStringLiteral("750.00")}}));
        // The same parameter in units 3 and 4: the write to unit 3 shows in the new view, while
        // unit 4 still has its default.
        m_list->SetUserView({entry(10002, -1, 3), entry(10002, -1, 4)});
        QCOMPARE(m_list->text(0, KvMdWidget::ColValue), QStringLiteral("750.00"));
        QCOMPARE(m_list->text(1, KvMdWidget::ColValue), QStringLiteral("500.00"));
        qint64 llValue = 0;
        QVERIFY(KvMdData::readValue(5, 3, 10002, -1, llValue));
        // The cache holds whole numbers without the decimal point. With two decimals, 750.00 is
        // stored as 75000.
        QCOMPARE(llValue, qint64(75000));
    }

    // The return value tells the reason: 1 outside the limits, 2 read-only, 3 unknown parameter, 4
    // not a number. Reasons 2 to 4 are signalled as event 3 with the code as its text. A limit
    // error is event 10 instead, with "value|min|max", each part formatted like the parameter's
    // own values.
    void refusedWritesReportWhyAndStoreNothing_data()
    {
        QTest::addColumn<long>("symbol");
        QTest::addColumn<long>("index");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("text");
        QTest::addColumn<long>("error");
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("eventText");
        QTest::newRow("above the maximum") << 10002L << -1L << false << "2001" << 1L << 10 << "2001.00|1.00|2000.00";
        QTest::newRow("below the minimum") << 10011L << 2L << false << "0" << 1L << 10 << "0|1|4";
        // The maximum 3ffH is 1023, ten bits all set. 400H is 1024, the first value that needs an
        // eleventh bit.
        QTest::newRow("a bit field beyond its bits") << 10041L << -1L << false << "400H" << 1L << 10 << "400H|0H|3ffH";
        QTest::newRow("a read-only line") << 10002L << -1L << true << "700" << 2L << 3 << "2";
        // The unit isn't part of the input, so "12ms" is refused as a whole; the leading 12 isn't
        // taken.
        QTest::newRow("text that is no number") << 10002L << -1L << false << "12ms" << 4L << 3 << "4";
        QTest::newRow("an unknown parameter") << 0L << -1L << false << "1" << 3L << 3 << "3";
    }
    void refusedWritesReportWhyAndStoreNothing()
    {
        QFETCH(long, symbol);
        QFETCH(long, index);
        QFETCH(bool, readOnly);
        QFETCH(QString, text);
        QFETCH(long, error);
        QFETCH(int, event);
        QFETCH(QString, eventText);
        m_list->SetUserView({entry(symbol, index, 3, readOnly)});
        // Taken from the cell and not from the data row, so the check also covers the unknown
        // parameter.
        const QString qsBefore = m_list->text(0, KvMdWidget::ColValue);
        QCOMPARE(m_list->SetValue(text), error);
        QCOMPARE(m_events, (Events{{event, eventText}}));
        QCOMPARE(m_list->text(0, KvMdWidget::ColValue), qsBefore);
    }

    // Hexadecimal digits are written in lower case and the suffix as a capital H, in both
    // directions: the text "1aH" is 16 + 10 = 26, and hexText(26) gives the same text back.
    void bitFieldsTakeHexWithH()
    {
        m_list->SetUserView({entry(10004, 2)});
        QCOMPARE(m_list->SetValue(QStringLiteral("1aH")), 0L);
        QCOMPARE(m_list->text(0, KvMdWidget::ColValue), QStringLiteral("1aH"));
        QCOMPARE(KvMdWidget::hexText(26), QStringLiteral("1aH"));
        QCOMPARE(KvMdWidget::hexText(0x8001), QStringLiteral("8001H"));
    }

    // Return raises one event that depends on the line: 1 for the bit editor, 2 for the BICO
    // editor, 6 when typing starts in the cell, 3 with the reason when nothing can be opened. The
    // texts of 1 and 2 carry the current value, so the receiver needs no second read.
    void enterAsksForTheEditorOfTheLinesType_data()
    {
        QTest::addColumn<long>("symbol");
        QTest::addColumn<long>("index");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("eventText");
        QTest::newRow("bit field: the bit editor with the value in hex") << 10004L << 0L << false << 1 << "8000H";
        // Write access doesn't decide this one: a read-only bit field still raises event 1, unlike
        // the read-only decimal below, which ends in error 2.
        QTest::newRow("bit field, read-only: still the bit editor") << 10004L << 0L << true << 1 << "8000H";
        QTest::newRow("BICO: the BICO editor with the source") << 10007L << -1L << false << 2 << "722";
        QTest::newRow("decimal: typing starts") << 10002L << -1L << false << 6 << "";
        QTest::newRow("decimal, read-only: no write access") << 10002L << -1L << true << 3 << "2";
        QTest::newRow("unknown: not found") << 0L << -1L << false << 3 << "3";
    }
    void enterAsksForTheEditorOfTheLinesType()
    {
        QFETCH(long, symbol);
        QFETCH(long, index);
        QFETCH(bool, readOnly);
        QFETCH(int, event);
        QFETCH(QString, eventText);
        m_list->SetUserView({entry(symbol, index, 3, readOnly)});
        // Only what the key raises is compared, so anything signalled while filling is dropped
        // first.
        m_events.clear();
        // The key goes to the inner table, because QTest delivers it straight to the widget given
        // and the table is where the lines are.
        QTest::keyClick(table(), Qt::Key_Return);
        QCOMPARE(m_events, (Events{{event, eventText}}));
    }

    // Goes the operator's whole way: open the cell's editor, replace the text, confirm, and find
    // the value in the cell, in the events and in the cache.
    void typedValueIsWrittenWhenTheLineEditorCloses()
    {
        m_list->resize(600, 300);
        m_list->show();
        // QApplication::focusWidget() answers only for an active window, so without this wait the
        // editor couldn't be found below.
        QVERIFY(QTest::qWaitForWindowActive(m_list.data()));
        m_list->SetUserView({entry(10017, -1)});
        m_list->activateCurrentLine();
        QWidget *pEditor = QApplication::focusWidget();
        // If editing hadn't started, the focus would still be on the table or nowhere, and the
        // keys below would go to the wrong widget.
        QVERIFY(pEditor && pEditor != table());
        // Selects the old text first, so that 42 replaces it and isn't added to it.
        QTest::keyClick(pEditor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pEditor, QStringLiteral("42"));
        QTest::keyClick(pEditor, Qt::Key_Return);
        // the line editor commits after the key, from the event loop
        QTRY_COMPARE(m_list->text(0, KvMdWidget::ColValue), QStringLiteral("42.00"));
        // Looks for the event among the others, since opening and closing the editor may raise
        // more than this one.
        QVERIFY(m_events.contains({5, QStringLiteral("42.00")}));
        qint64 llValue = 0;
        QVERIFY(KvMdData::readValue(5, 3, 10017, -1, llValue));
        QCOMPARE(llValue, qint64(4200));
    }

    // Text typed into the value cell that the module does not take gives way to the value it holds.
    void typedTextGivesWayToTheValueHeld_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("out of limits") << QStringLiteral("2500") << QStringLiteral("500.00");
        QTest::newRow("no number") << QStringLiteral("abc") << QStringLiteral("500.00");
        QTest::newRow("the value held, written another way") << QStringLiteral("500") << QStringLiteral("500.00");
        QTest::newRow("a new value") << QStringLiteral("300") << QStringLiteral("300.00");
    }
    // Setting the item's text stands for an editor that has just closed, so no window is needed.
    // Whatever was typed, the cell must end up with the held value in its normal form: 2500 and
    // abc fall back to 500.00, while 300 is accepted and becomes 300.00.
    void typedTextGivesWayToTheValueHeld()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // The second line shows the same parameter in unit 4 and must stay at 500.00 through both
        // rounds.
        m_list->SetUserView({entry(10002, -1), entry(10002, -1, 4)});
        // The second round types the same text again. A list that skipped its work because the
        // input or the held value is the same as last time would leave the raw text in the cell.
        for (int nRound = 0; nRound < 2; ++nRound) {
            table()->item(0, KvMdWidget::ColValue)->setText(typed);
            QCOMPARE(m_list->text(0, KvMdWidget::ColValue), shown);
            // The list's text and the table cell are read separately, because either one could be
            // right while the other still holds what was typed.
            QCOMPARE(table()->item(0, KvMdWidget::ColValue)->text(), shown);
            // A refresh must not bring the typed text back or change the value.
            m_list->refresh();
            QCOMPARE(m_list->text(0, KvMdWidget::ColValue), shown);
            QCOMPARE(m_list->text(1, KvMdWidget::ColValue), QStringLiteral("500.00"));
        }
    }

    // At either end of the list the arrow key doesn't move the line but raises an event: 7 for Up
    // on the first line, 8 for Down on the last. The owner can then pass the focus on.
    void upOnTheFirstAndDownOnTheLastLineOfferTheFocus()
    {
        m_list->SetUserView({entry(10002, -1), entry(10003, -1)});
        QTest::keyClick(table(), Qt::Key_Up);
        QCOMPARE(m_events, (Events{{7, QString()}}));
        m_events.clear();
        QTest::keyClick(table(), Qt::Key_Down);
        QCOMPARE(m_list->currentLine(), 1);
        QTest::keyClick(table(), Qt::Key_Down);
        QCOMPARE(m_events, (Events{{4, QStringLiteral("10003,-1")}, {8, QString()}}));
    }

    // With no line there is nothing to name, so bHandled stays false and the caller can look for
    // help elsewhere. With a line, the anchor is the parameter as "p10004[2]".
    void helpNamesTheCurrentParameter()
    {
        QString qsDoc;
        QString qsAnchor;
        bool bHandled = false;
        m_list->onHelp(qsDoc, qsAnchor, bHandled);
        QVERIFY(!bHandled);
        m_list->SetUserView({entry(10004, 2)});
        m_list->onHelp(qsDoc, qsAnchor, bHandled);
        QVERIFY(bHandled);
        QCOMPARE(qsDoc, QStringLiteral("hmi_md/machinedata.html"));
        QCOMPARE(qsAnchor, QStringLiteral("p10004[2]"));
    }

    // A refresh touches only the cells whose text changed, and the columns still fit their texts.
    void refreshChangesOnlyWhatChanged_data()
    {
        QTest::addColumn<bool>("newValue");
        QTest::addColumn<int>("changedCells");
        QTest::newRow("nothing new") << false << 0;
        QTest::newRow("one value written meanwhile") << true << 1;
    }
    void refreshChangesOnlyWhatChanged()
    {
        QFETCH(bool, newValue);
        QFETCH(int, changedCells);
        m_list->resize(600, 300);
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list.data()));
        // Lines of different kinds, so that a refresh which rewrites every cell would be counted
        // many times. The changed value belongs to p10007 in the second line.
        m_list->SetUserView({entry(10002, -1), entry(10007, -1), entry(10010, 4), entry(10004, 0)});
        // Writes past the list straight into the cache. The list doesn't know of it until
        // refresh() reads the values again.
        if (newValue)
            QCOMPARE(KvMdData::writeValue(5, 3, 10007, -1, 4000000000LL), KvMdData::ErrNone);
        // Created after the fill and the write, so that it counts only the signals of the refresh.
        // The table's model sends one dataChanged for each cell that is given a new text.
        QSignalSpy changed(table()->model(), &QAbstractItemModel::dataChanged);
        m_list->refresh();
        QCOMPARE(changed.size(), changedCells);
        if (newValue)
            QCOMPARE(m_list->text(1, KvMdWidget::ColValue), QStringLiteral("4000000000"));
        // The new value has ten digits where "722" stood, so updating the cell alone isn't enough;
        // its column has to grow too.
        QVERIFY(columnsFitTheirContents());
    }

    // Rows and columns are measured once per fill, yet are exactly what a table sizing its headers
    // to the contents shows; a typed value wider than its column widens that column alone.
    void sizesAreThoseOfTheContents_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("three lines") << 3;
        QTest::newRow("a screen of lines") << 12;
        QTest::newRow("more lines than the screen") << 60;
    }
    void sizesAreThoseOfTheContents()
    {
        QFETCH(int, lines);
        // Five kinds of line repeated in turn, including an unknown parameter with "#". Index 2 is
        // the BICO source, which the second half of the test relies on: even with three lines, row
        // 2 exists and is that parameter.
        const KvMdWidgetUserViewInputList kinds[] = {entry(10002, -1), entry(10004, 0), entry(10007, -1),
                                                     entry(10010, 3), entry(0, -1)};
        QVector<KvMdWidgetUserViewInputList> view;
        for (int n = 0; n < lines; ++n)
            view << kinds[n % 5];
        m_list->resize(600, 300);
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list.data()));
        m_list->SetUserView(view);
        // A plain table serves as the reference, with Qt itself sizing rows and columns to the
        // contents. Font, word wrap, header titles, alignment and outer size are copied from the
        // list's table, since each of them can change a size and would make the comparison
        // meaningless.
        QTableWidget fit(lines, KvMdWidget::ColCount);
        fit.setFont(table()->font());
        fit.verticalHeader()->setVisible(false);
        fit.setWordWrap(false);
        fit.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        fit.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // The name column takes the width that is left over, so its size also depends on the other
        // columns and on the scroll bar that 60 lines bring.
        fit.horizontalHeader()->setSectionResizeMode(KvMdWidget::ColName, QHeaderView::Stretch);
        for (int c = 0; c < KvMdWidget::ColCount; ++c)
            fit.setHorizontalHeaderItem(c, new QTableWidgetItem(table()->horizontalHeaderItem(c)->text()));
        for (int n = 0; n < lines; ++n) {
            for (int c = 0; c < KvMdWidget::ColCount; ++c) {
                fit.setItem(n, c, new QTableWidgetItem(m_list->text(n, KvMdWidget::Column(c))));
                fit.item(n, c)->setTextAlignment(table()->item(n, c)->textAlignment());
            }
        }
        // Same outer size before showing, or the stretched name column couldn't agree.
        fit.resize(table()->size());
        fit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fit));
        // Used before and after the value is changed. A failed QCOMPARE leaves only the lambda,
        // but QtTest has recorded the failure by then.
        auto compareSizes = [&] {
            for (int n = 0; n < lines; ++n)
                QCOMPARE(table()->rowHeight(n), fit.rowHeight(n));
            for (int c = 0; c < KvMdWidget::ColCount; ++c)
                QCOMPARE(table()->columnWidth(c), fit.columnWidth(c));
        };
        compareSizes();
        // a BICO source of ten digits is wider than every other value and than the column's title
        const int nLine = 2;
        // SetValue has no line argument; it writes to the current one.
        m_list->setCurrentLine(nLine);
        const int nValueWidth = table()->columnWidth(KvMdWidget::ColValue);
        QCOMPARE(m_list->SetValue(QStringLiteral("4000000000")), long(KvMdData::ErrNone));
        // The reference gets the same text in this one cell. With 12 lines, row 7 addresses the
        // same parameter, but a single cell of that text is enough to set the width.
        fit.item(nLine, KvMdWidget::ColValue)->setText(m_list->text(nLine, KvMdWidget::ColValue));
        QVERIFY(table()->columnWidth(KvMdWidget::ColValue) > nValueWidth);
        compareSizes();
    }

    // Widths measured once stay right when the font changes after the fill.
    void columnsFollowAFontChange()
    {
        m_list->resize(600, 300);
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list.data()));
        m_list->SetUserView({entry(10002, -1), entry(10007, -1), entry(10010, 3)});
        const int nValueWidth = table()->columnWidth(KvMdWidget::ColValue);
        QFont big = m_list->font();
        big.setPointSizeF(big.pointSizeF() * 2);
        m_list->setFont(big);
        QVERIFY(table()->columnWidth(KvMdWidget::ColValue) > nValueWidth);
        QVERIFY(columnsFitTheirContents());
    }

    // A column is as wide as the widest text of all its lines, however far down that line lies.
    void theWidestTextOfAllLinesSetsTheColumn()
    {
        // Written before the view is set, so that the fill already finds the ten-digit value. All
        // other lines show "500.00".
        QCOMPARE(KvMdData::writeValue(5, 3, 10007, -1, 4000000000LL), KvMdData::ErrNone);
        QVector<KvMdWidgetUserViewInputList> view(1500, entry(10002, -1));
        view[0] = entry(10007, -1);
        m_list->resize(600, 300);
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list.data()));
        m_list->SetUserView(view);
        const int nWide = table()->columnWidth(KvMdWidget::ColValue);
        std::swap(view[0], view[1400]);
        m_list->SetUserView(view);
        QCOMPARE(m_list->text(1400, KvMdWidget::ColValue), QStringLiteral("4000000000"));
        QCOMPARE(table()->columnWidth(KvMdWidget::ColValue), nWide);
        // With the wide line gone, the column must shrink. The width belongs to the lines of the
        // current view and isn't a maximum carried over from earlier ones.
        view[1400] = entry(10002, -1);
        m_list->SetUserView(view);
        QVERIFY(table()->columnWidth(KvMdWidget::ColValue) < nWide);
    }

    // The mask decides about number, index, name and unit. The value column is shown although only
    // the name's bit is set.
    void columnsFollowTheUserView()
    {
        KvMdWidgetUserViewInputList e = entry(10002, -1);
        e.m_lColumns = 4; // name only, besides the value
        m_list->SetUserView({e});
        QVERIFY(table()->isColumnHidden(KvMdWidget::ColNumber));
        QVERIFY(table()->isColumnHidden(KvMdWidget::ColIndex));
        QVERIFY(!table()->isColumnHidden(KvMdWidget::ColName));
        QVERIFY(!table()->isColumnHidden(KvMdWidget::ColValue));
        QVERIFY(table()->isColumnHidden(KvMdWidget::ColUnit));
    }

    // Loading is all or nothing: "float" is not a known type, so the file is refused with a
    // reason, and the descriptions loaded before stay in use.
    void badDescriptionFileKeepsTheDescriptions()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("{\"parameters\": [{\"number\": 1, \"type\": \"float\", \"default\": 0}]}");
        file.close();
        QString qsWhy;
        QVERIFY(!KvMdData::loadDescriptions(file.fileName(), &qsWhy));
        QVERIFY(!qsWhy.isEmpty());
        KvMdDescription d;
        QVERIFY(KvMdData::description(10002, d));
    }

    // Each row is the inside of one JSON object with a single wrong field. JSON has just one kind
    // of number, so 7.5, 1e19 or 1e300 are valid JSON and must be caught by the loader. 1e19 lies
    // just beyond the 64-bit maximum of about 9.22e18.
    void numbersOutsideTheirRangeAreRefused_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("number beyond long") << QByteArray(R"("number": 1e10, "type": "dec", "max": 5)");
        QTest::newRow("negative number") << QByteArray(R"("number": -3, "type": "dec", "max": 5)");
        QTest::newRow("number with a fraction") << QByteArray(R"("number": 7.5, "type": "dec", "max": 5)");
        QTest::newRow("number as a text") << QByteArray(R"("number": "7", "type": "dec", "max": 5)");
        QTest::newRow("size beyond int") << QByteArray(R"("number": 7, "size": 1e12, "type": "dec", "max": 5)");
        QTest::newRow("limit beyond 64 bits") << QByteArray(R"("number": 7, "type": "dec", "max": 1e300)");
        QTest::newRow("limit far below") << QByteArray(R"("number": 7, "type": "dec", "min": -1e19, "max": 5)");
        QTest::newRow("default beyond 64 bits") << QByteArray(R"("number": 7, "type": "dec", "max": 5, "default": 1e19)");
        // The first default is valid, so the row fails only if every element of the list is
        // checked.
        QTest::newRow("one default of a list") << QByteArray(R"("number": 7, "size": 2, "type": "dec", "max": 5, "default": [1, -1e300])");
        QTest::newRow("default as a text") << QByteArray(R"("number": 7, "type": "dec", "max": 5, "default": "1")");
        QTest::newRow("default above max") << QByteArray(R"("number": 7, "type": "dec", "max": 5, "default": 6)");
        // The scale is 4611686018427387904, or 2 to the power of 62. Multiplying even the value 2
        // by it leaves the signed 64-bit range.
        QTest::newRow("scale that overflows 64 bits")
            << QByteArray(R"("number": 7, "type": "dec", "max": 5, "value": "v", "scale": 4611686018427387904)");
        QTest::newRow("scale with a fraction") << QByteArray(R"("number": 7, "type": "dec", "max": 5, "scale": 2.5)");
        QTest::newRow("offset beyond 64 bits") << QByteArray(R"("number": 7, "type": "dec", "max": 5, "offset": 1e300)");
        QTest::newRow("offset as a text") << QByteArray(R"("number": 7, "type": "dec", "max": 5, "offset": "1")");
        QTest::newRow("decimals with a fraction") << QByteArray(R"("number": 7, "type": "dec", "max": 5, "decimals": 2.5)");
        QTest::newRow("a name that is no text") << QByteArray(R"("number": 7, "type": "dec", "max": 5, "name": 3)");
    }

    void numbersOutsideTheirRangeAreRefused()
    {
        // Checked before the conversion, so no value is cut or wrapped into a parameter.
        QFETCH(QByteArray, entry);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("{\"parameters\": [{" + entry + "}]}");
        file.close();
        QString qsWhy;
        QVERIFY(!KvMdData::loadDescriptions(file.fileName(), &qsWhy));
        QVERIFY(!qsWhy.isEmpty());
        KvMdDescription d;
        QVERIFY(KvMdData::description(10002, d));
        // Most rows use the number 7, and 7.5 would become 7 if it were cut. Finding it here would
        // mean that part of the refused file was taken over; p10002 above shows that the old set
        // is still complete.
        QVERIFY(!KvMdData::description(7, d));
    }

    // One message names the file, the entry and the field, with the file's name quoted.
    void refusalNamesFileEntryAndField_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("qsWhy");  // after the file's quoted name
        const QByteArray good = R"({"number": 5, "type": "dec", "max": 9})";
        QTest::newRow("scale of the second entry")
            << QByteArray("{\"parameters\": [" + good + R"(, {"number": 7, "type": "dec", "max": 5, "scale": 4611686018427387904}]})")
            << ": parameters[1] (parameter 7): scale is not a whole number from 1 to 1000000000";
        // The limits are plus and minus 2 to the power of 53, the range in which a double, which
        // is how JSON numbers arrive, still holds every whole number exactly.
        QTest::newRow("offset") << QByteArray(R"({"parameters": [{"number": 7, "type": "dec", "max": 5, "offset": 1e300}]})")
                                << ": parameters[0] (parameter 7): offset is not a whole number from -9007199254740992 to 9007199254740992";
        // No "min" is given, yet the message says 0 to 5: a missing minimum counts as 0. The index
        // names the 9, not the valid 1 before it.
        QTest::newRow("one default of a list")
            << QByteArray(R"({"parameters": [{"number": 7, "size": 2, "type": "dec", "max": 5, "default": [1, 9]}]})")
            << ": parameters[0] (parameter 7): default[1] is not a whole number from min to max (0 to 5)";
        QTest::newRow("an entry without number") << QByteArray(R"({"parameters": [{"type": "dec"}]})")
                                                 << ": parameters[0]: number is missing";
        QTest::newRow("a number given twice") << QByteArray("{\"parameters\": [" + good + ", " + good + "]}")
                                              << ": parameters[1] (parameter 5): number 5 is given twice";
        QTest::newRow("an entry that is no object") << QByteArray(R"({"parameters": [3]})")
                                                    << ": parameters[0]: is not an object";
        QTest::newRow("unknown type") << QByteArray(R"({"parameters": [{"number": 7, "type": "float"}]})")
                                      << ": parameters[0] (parameter 7): type is not \"dec\", \"hex\" or \"bico\"";
        QTest::newRow("no list of parameters") << QByteArray(R"({"parameter": []})")
                                               << ": the file must hold one JSON object with a list \"parameters\"";
        QTest::newRow("broken JSON on line 3") << QByteArray("{\n\"parameters\": [\n{\"number\": 7,,}]}")
                                               << ": not valid JSON at line 3: unterminated object";
    }

    void refusalNamesFileEntryAndField()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, qsWhy);
        QTemporaryDir dir;
        // The file name contains an escape character (1BH) on purpose. The comparison below
        // expects the quoted form, so a message that copied the raw name would fail.
        const QString qsFile = dir.filePath("md\x1b[2J.json");
        QFile file(qsFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(json);
        file.close();
        QString qsGot;
        QVERIFY(!KvMdData::loadDescriptions(qsFile, &qsGot));
        QCOMPARE(qsGot, KvGfwFiles::quoted(qsFile, 300) + qsWhy);
    }

    // A module value that makes the list value overflow has no value ("#"), never a wrapped one.
    void listValueBeyond64BitsIsNoValue_data()
    {
        QTest::addColumn<qint64>("llModule");
        QTest::addColumn<bool>("bRead");
        QTest::addColumn<qint64>("llList");
        QTest::newRow("within") << qint64(400) << true << qint64(4000 + 9007199254740992LL);
        QTest::newRow("product beyond") << qint64(std::numeric_limits<qint64>::max() / 5) << false << qint64(0);
        QTest::newRow("negative product beyond") << std::numeric_limits<qint64>::min() / 9 << false << qint64(0);
        QTest::newRow("sum beyond") << qint64(std::numeric_limits<qint64>::max() / 10) << false << qint64(0);
    }

    void listValueBeyond64BitsIsNoValue()
    {
        QFETCH(qint64, llModule);
        QFETCH(bool, bRead);
        QFETCH(qint64, llList);
        // Stands in for the module and answers every read with success, so a failed read can only
        // come from the conversion. It serves unit 77 alone, which no other test uses.
        struct Module : KvMdSource {
            qint64 llValue = 0;
            bool servesUnit(long, long lUnit) const override { return lUnit == 77; }
            bool readModuleValue(long, const QString &, long, qint64 &rllValue, bool &rbWritable) const override
            {
                rllValue = llValue;
                rbWritable = true;
                return true;
            }
            long writeModuleValue(long, const QString &, long, qint64) override { return KvMdData::ErrNone; }
        } module;
        module.llValue = llModule;
        QTemporaryFile file;
        QVERIFY(file.open());
        // The field "value" ties the parameter to a value of the module; the fixture removes it
        // from p10004 to get a cached parameter instead. The result expected for 400 is slightly
        // above this maximum of 9e15, so reading doesn't apply the limits.
        file.write(R"({"parameters": [{"number": 8, "type": "dec", "min": -9e15, "max": 9e15, "value": "v",
                      "scale": 10, "offset": 9007199254740992}]})");
        file.close();
        QString qsWhy;
        QVERIFY2(KvMdData::loadDescriptions(file.fileName(), &qsWhy), qPrintable(qsWhy));
        KvMdData::setSource(&module);
        qint64 llGot = 0;
        const bool bGot = KvMdData::readValue(5, 77, 8, -1, llGot);
        // Source and descriptions are put back before any result is compared. A failing QCOMPARE
        // returns at once, and KvMdData would keep a pointer to the local module and a set of
        // descriptions without p10002.
        KvMdData::setSource(nullptr);
        QVERIFY(KvMdData::loadDescriptions(m_fixture.fileName(), &qsWhy));
        QCOMPARE(bGot, bRead);
        if (bRead)
            QCOMPARE(llGot, llList);
    }

private:
    // The number, index and value columns are as wide as the table's own hints ask.
    bool columnsFitTheirContents() const
    {
        QHeaderView *pHeader = table()->horizontalHeader();
        // The name column is left out because it takes the remaining width and doesn't follow its
        // contents.
        for (int c : {int(KvMdWidget::ColNumber), int(KvMdWidget::ColIndex), int(KvMdWidget::ColValue)}) {
            // The wider of contents and title, kept within the header's own limits. The cast is
            // needed because QTableView makes sizeHintForColumn protected, while it is public in
            // QAbstractItemView.
            const int nFit = qBound(pHeader->minimumSectionSize(),
                                    qMax(static_cast<QAbstractItemView *>(table())->sizeHintForColumn(c), pHeader->sectionSizeHint(c)),
                                    pHeader->maximumSectionSize());
            if (table()->columnWidth(c) != nFit) {
                // QVERIFY on the result would report only "false", so the column and both widths
                // are printed here.
                qWarning("column %d is %d wide, its contents ask for %d", c, table()->columnWidth(c), nFit);
                return false;
            }
        }
        return true;
    }

    // Looked up by object name on every call, because init() replaces the list, and the table with
    // it, for each case.
    QTableWidget *table() const { return m_list->findChild<QTableWidget *>(QStringLiteral("kvMdTable")); }

    QScopedPointer<KvMdWidget> m_list;
    QTemporaryFile m_fixture;
    // Event number and text in the order they were raised. The connection in init() appends here,
    // so cleanup() deletes the list while this member still exists.
    Events m_events;
};

// Needs the widget form of the application object, which QTEST_MAIN creates when QtWidgets is in
// use. The moc include must follow, since the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstMdWidget)
#include "tst_mdwidget.moc"
