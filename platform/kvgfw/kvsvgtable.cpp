/*
 * Keeps child widgets in a grid laid over the table's area. Every placement runs the same path:
 * columnEdges() turns the stored lengths into pixel edges, cellRect() rounds them to a rectangle,
 * and layoutItems() gives that rectangle to each child. The path runs again after a new item, a
 * changed length, a resize or a layout request. The table also filters its children's events, so a
 * move or resize from elsewhere starts another pass, while m_laying marks the moves the table
 * makes itself.
 */
#include "kvsvgtable.h"

#include <QEvent>
#include <QScopedValueRollback>

KvSvgTable::KvSvgTable(QWidget *parent, int rows, int columns)
    : QWidget(parent)
    , m_rows(std::max(rows, 0))
    , m_columns(std::max(columns, 0))
    , m_colLength(m_columns, -1)
{
}

KvSvgTable::~KvSvgTable() = default;

void KvSvgTable::setColLength(int column, int percent)
{
    if (column < 0 || column >= m_columns)
        return;
    // Every negative value becomes -1, the mark for a column without a length; 0 stays a real
    // length.
    m_colLength[column] = percent < 0 ? -1 : percent;
    layoutItems();
}

void KvSvgTable::setItem(int row, int column, QWidget *widget, int rowSpan, int colSpan)
{
    if (!widget || row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return;
    Item it;
    it.widget = widget;
    it.row = row;
    it.column = column;
    it.rowSpan = std::max(1, std::min(rowSpan, m_rows - row));
    it.colSpan = std::max(1, std::min(colSpan, m_columns - column));
    // Placing a widget again moves it instead of listing it twice, and entries whose widget was
    // deleted go too. Running backwards keeps the remaining indices valid after a removal.
    for (int i = m_items.size() - 1; i >= 0; --i) {
        if (m_items[i].widget == widget || !m_items[i].widget)
            m_items.remove(i);
    }
    // Must be read before setParent(), which hides the widget itself; afterwards a hide the caller
    // asked for could not be told apart.
    const bool explicitlyHidden =
        widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (widget->parentWidget() != this)
        widget->setParent(this);
    if (!explicitlyHidden && isVisible())
        widget->show();
    widget->installEventFilter(this);
    m_items.append(it);
    layoutItems();
    updateGeometry();
}

QWidget *KvSvgTable::item(int row, int column) const
{
    // Where spans overlap, the item earlier in the list wins.
    for (const Item &it : m_items) {
        if (it.widget && row >= it.row && row < it.row + it.rowSpan && column >= it.column
            && column < it.column + it.colSpan)
            return it.widget;
    }
    return nullptr;
}

// Given lengths are taken as they are while they add up to at most 100 %; the
// columns without a length share the rest. More than 100 % is scaled down.
QVector<double> KvSvgTable::columnEdges() const
{
    QVector<double> share(m_columns, 0.0);
    double given = 0;
    int open = 0;
    for (int c = 0; c < m_columns; ++c) {
        if (m_colLength[c] >= 0)
            given += m_colLength[c];
        else
            ++open;
    }
    // Lengths 40 and 20 with two open columns leave 40, so each open column gets 20. Once the
    // given lengths reach 100, open columns get no width.
    const double rest = open > 0 ? std::max(0.0, 100.0 - given) / open : 0.0;
    double total = 0;
    for (int c = 0; c < m_columns; ++c) {
        share[c] = m_colLength[c] >= 0 ? m_colLength[c] : rest;
        total += share[c];
    }
    // Only a sum above 100 is scaled: 80 and 60 become about 57 and 43. A smaller sum without open
    // columns is not stretched, so 30 and 30 leave the right 40 % empty.
    const double scale = total > 100.0 ? 100.0 / total : 1.0;
    QVector<double> edges(m_columns + 1, 0.0);
    for (int c = 0; c < m_columns; ++c)
        edges[c + 1] = edges[c] + share[c] * scale * width() / 100.0;
    return edges;
}

QRect KvSvgTable::cellRect(int row, int column, int rowSpan, int colSpan) const
{
    if (m_rows == 0 || m_columns == 0 || row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return QRect();
    rowSpan = std::max(1, std::min(rowSpan, m_rows - row));
    colSpan = std::max(1, std::min(colSpan, m_columns - column));
    const QVector<double> edges = columnEdges();
    const double rh = double(height()) / m_rows;
    // Edges are rounded, not widths, so neighbours share an edge without gap or overlap: three
    // equal columns in 100 pixels end at 33, 67 and 100.
    const int left = qRound(edges[column]);
    const int right = qRound(edges[column + colSpan]);
    const int top = qRound(row * rh);
    const int bottom = qRound((row + rowSpan) * rh);
    return QRect(left, top, right - left, bottom - top);
}

void KvSvgTable::layoutItems()
{
    // setGeometry() sends move and resize events straight to eventFilter() for visible children;
    // without this flag each one would start a new pass.
    const QScopedValueRollback<bool> laying(m_laying, true);
    for (const Item &it : qAsConst(m_items)) {
        QWidget *w = it.widget;
        // A widget that was deleted or moved to another parent keeps its entry but is no longer
        // placed.
        if (!w || w->parentWidget() != this)
            continue;
        const QRect cell = cellRect(it.row, it.column, it.rowSpan, it.colSpan);
        const QSize size = cell.size().boundedTo(w->maximumSize()).expandedTo(QSize(0, 0));
        QRect r(QPoint(0, 0), size);
        r.moveCenter(cell.center());
        w->setGeometry(r);
    }
}

QSize KvSvgTable::sizeHint() const
{
    if (m_rows == 0 || m_columns == 0)
        return QWidget::sizeHint();
    int rowHeight = 0;
    int w = 0;
    QVector<double> share(m_columns, 100.0 / m_columns);
    for (int c = 0; c < m_columns; ++c) {
        if (m_colLength[c] > 0)
            share[c] = m_colLength[c];
    }
    for (const Item &it : m_items) {
        if (!it.widget)
            continue;
        const QSize hint = it.widget->sizeHint();
        rowHeight = std::max(rowHeight, hint.height() / it.rowSpan);
        double percent = 0;
        for (int c = it.column; c < it.column + it.colSpan; ++c)
            percent += share[c];
        // An item 60 pixels wide in a 25 % column needs a table 240 pixels wide; the largest such
        // demand wins.
        if (percent > 0)
            w = std::max(w, int(hint.width() * 100.0 / percent));
    }
    return QSize(w, rowHeight * m_rows);
}

void KvSvgTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutItems();
}

bool KvSvgTable::event(QEvent *event)
{
    // Size hints do not enter the cells, but a child's maximum size does, so its layout request is
    // answered with a new pass.
    if (event->type() == QEvent::LayoutRequest)
        layoutItems();
    return QWidget::event(event);
}

bool KvSvgTable::eventFilter(QObject *watched, QEvent *event)
{
    // The table owns the geometry of its cells. A widget that sizes itself (a combo box
    // adjusting to its entries on its own timer) is put back into its cell at once.
    if (!m_laying && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        for (const Item &it : qAsConst(m_items)) {
            if (it.widget == watched) {
                layoutItems();
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
