#include "kvgfwcombobox.h"

#include "kvgfwwidgetsupport.h"

#include <QPainter>
#include <QPixmap>

KvGfwComboBox::KvGfwComboBox(QWidget *parent, const QString &name)
    : QComboBox(parent)
{
    setObjectName(name);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { emit currentIndexChanged(index, this); });
    connect(this, QOverload<int>::of(&QComboBox::highlighted), this,
            [this](int index) { emit highlighted(index, this); });
    // New entries take the list's alignment. The view's own default needs no data per entry:
    // pages refill their lists on every redraw, and an entry's data costs a model change each.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        if (m_listAlignment == (Qt::AlignLeft | Qt::AlignVCenter))
            return;
        for (int i = first; i <= last; ++i)
            setItemData(i, int(m_listAlignment), Qt::TextAlignmentRole);
    });
}

KvGfwComboBox::~KvGfwComboBox() = default;

void KvGfwComboBox::setListAlignment(Qt::Alignment alignment)
{
    m_listAlignment = alignment;
    alignItems();
}

void KvGfwComboBox::alignItems()
{
    for (int i = 0; i < count(); ++i)
        setItemData(i, int(m_listAlignment), Qt::TextAlignmentRole);
}

void KvGfwComboBox::setNoInput(bool noInput)
{
    KvGfwWidgetSupport::setNoInput(this, noInput);
}

bool KvGfwComboBox::isNoInput() const
{
    return KvGfwWidgetSupport::isNoInput(this);
}

void KvGfwComboBox::setHmiColors(bool on)
{
    KvGfwWidgetSupport::applyHmiColors(this, on);
}

QPixmap KvGfwComboBox::toolTipPixmap(bool enabled)
{
    QPixmap pix(16, 16);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(enabled ? QColor(0x28, 0x4b, 0xde) : QColor(0x99, 0x99, 0x99), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(enabled ? QColor(0x28, 0x4b, 0xde) : QColor(0x99, 0x99, 0x99));
    const QPointF arrow[3] = {QPointF(4.5, 6), QPointF(11.5, 6), QPointF(8, 11)};
    p.drawPolygon(arrow, 3);
    return pix;
}

void KvGfwComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    emit gotFocus(this);
}

void KvGfwComboBox::showPopup()
{
    if (isNoInput())
        return;
    QComboBox::showPopup();
}
