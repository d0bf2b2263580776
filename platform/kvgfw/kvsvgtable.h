#pragma once

#include "kvgfwexport.h"

#include <QPointer>
#include <QRect>
#include <QVector>
#include <QWidget>

/**
 * A grid of equally high rows and columns of given widths, laid over a picture.
 *
 * Column widths are percentages of the table's width (setColLength); columns
 * without a length share what the others leave. Each item fills its cells (rows
 * and columns it spans), or is centred in them when its maximum size is smaller.
 */
class KVGFW_EXPORT KvSvgTable : public QWidget
{
    Q_OBJECT

public:
    KvSvgTable(QWidget *parent, int rows, int columns);
    ~KvSvgTable() override;

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }

    /** Sets the width of @p column to @p percent of the table's width; negative clears it. */
    void setColLength(int column, int percent);
    /**
     * Puts @p widget (reparented to the table) into the cell @p row, @p column,
     * spanning @p rowSpan rows and @p colSpan columns; spans are cut at the table's
     * edge. Cells outside the table and a null widget are ignored.
     */
    void setItem(int row, int column, QWidget *widget, int rowSpan = 1, int colSpan = 1);
    /** The widget whose cells include @p row, @p column, null when none. */
    QWidget *item(int row, int column) const;
    /** The rectangle of the given cells in table coordinates. */
    QRect cellRect(int row, int column, int rowSpan = 1, int colSpan = 1) const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Item
    {
        QPointer<QWidget> widget;
        int row = 0;
        int column = 0;
        int rowSpan = 1;
        int colSpan = 1;
    };

    QVector<double> columnEdges() const;
    void layoutItems();

    int m_rows = 0;
    int m_columns = 0;
    QVector<int> m_colLength;
    QVector<Item> m_items;
    bool m_laying = false; ///< a cell's resize is our own layout
};
