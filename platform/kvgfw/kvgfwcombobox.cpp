#include "kvgfwcombobox.h"

#include "kvgfwwidgetsupport.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QVector>
#include <QStyleOptionComboBox>
#include <QTimerEvent>
#include <QtMath>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QResizeEvent>
#include <QStylePainter>

namespace {

// Widths of entry texts, kept while any box lives: a page shows the same list in several
// boxes (six drive-object lists of 63 entries on the configuration page), measured once.
struct EntryWidths {
    struct OfFont {
        QFont font;
        int nDpi = 0;
        QHash<QString, int> widths;
    };
    int nBoxes = 0;
    QVector<OfFont> byFont;

    QHash<QString, int> &of(const QFont &font, int nDpi)
    {
        for (OfFont &f : byFont)
            if (f.nDpi == nDpi && f.font == font)
                return f.widths;
        byFont.append(OfFont{font, nDpi, {}});
        return byFont.last().widths;
    }
};

EntryWidths &entryWidths()
{
    static EntryWidths widths;
    return widths;
}

} // namespace

KvGfwComboBox::KvGfwComboBox(QWidget *parent, const QString &name)
    : QComboBox(parent)
{
    ++entryWidths().nBoxes;
    setObjectName(name);
    KvGfwWidgetSupport::reportLockedInput(this);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { emit currentIndexChanged(index, this); });
    connect(this, QOverload<int>::of(&QComboBox::highlighted), this,
            [this](int index) { emit highlighted(index, this); });
    // New entries take the list's alignment. The view's own default needs no data per entry:
    // an entry's data costs a model change each.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        if (isDefaultAlignment())
            return;
        for (int i = first; i <= last; ++i)
            setItemData(i, int(m_listAlignment), Qt::TextAlignmentRole);
    });
    // entries changed other than through setEntries: the kept list no longer says what is shown
    const auto forget = [this] {
        if (!m_bSettingEntries)
            m_bEntriesKept = false;
        entriesChanged();
    };
    m_pWatchedModel = model();
    connect(model(), &QAbstractItemModel::rowsInserted, this, forget);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, forget);
    connect(model(), &QAbstractItemModel::rowsMoved, this, forget);
    connect(model(), &QAbstractItemModel::dataChanged, this, forget);
    connect(model(), &QAbstractItemModel::modelReset, this, forget);
    connect(model(), &QAbstractItemModel::layoutChanged, this, forget);
}

KvGfwComboBox::~KvGfwComboBox()
{
    if (--entryWidths().nBoxes == 0)
        entryWidths().byFont.clear();
}

void KvGfwComboBox::setSizeAdjustPolicy(QComboBox::SizeAdjustPolicy policy)
{
    const bool bOwn = policy == QComboBox::AdjustToContents;
    if (bOwn == m_bAdjustToContents && (bOwn || policy == QComboBox::sizeAdjustPolicy()))
        return;
    m_bAdjustToContents = bOwn;
    m_contentsHint = QSize();
    // the base keeps a policy that builds no list; this class answers for AdjustToContents
    QComboBox::setSizeAdjustPolicy(bOwn ? QComboBox::AdjustToContentsOnFirstShow : policy);
    if (bOwn) {
        updateGeometry();
        m_adjustTimer.start(20, this);
    }
}

QComboBox::SizeAdjustPolicy KvGfwComboBox::sizeAdjustPolicy() const
{
    return m_bAdjustToContents ? QComboBox::AdjustToContents : QComboBox::sizeAdjustPolicy();
}

// What QComboBox does for AdjustToContents: a change of the entries invalidates the hint, the
// layout hears of it, and shortly after the box resizes itself to it.
void KvGfwComboBox::entriesChanged()
{
    if (!m_bAdjustToContents)
        return;
    m_contentsHint = QSize();
    updateGeometry();
    m_adjustTimer.start(20, this);
}

void KvGfwComboBox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_adjustTimer.timerId()) {
        QComboBox::timerEvent(event);
        return;
    }
    m_adjustTimer.stop();
    if (!m_bAdjustToContents)
        return;
    updateGeometry();
    adjustSize();
    update();
}

// The size hint QComboBox gives for AdjustToContents: the widest entry (or seven x without
// entries) and one line of the font, grown by the style to a box.
QSize KvGfwComboBox::contentsSizeHint() const
{
    // kept only while the entries' changes are heard (a model set later is not watched)
    if (m_contentsHint.isValid() && model() == m_pWatchedModel)
        return m_contentsHint;
    const QFontMetrics &fm = fontMetrics();
    const QSize iconSize = this->iconSize();
    QSize sh;
    bool bIcon = false;
    const int nCount = count();
    if (nCount == 0) {
        sh.rwidth() = 7 * fm.horizontalAdvance(QLatin1Char('x'));
    } else {
        QHash<QString, int> &widths = entryWidths().of(font(), logicalDpiY());
        const auto textWidth = [&](const QString &text) {
            auto it = widths.constFind(text);
            if (it == widths.constEnd())
                it = widths.insert(text, fm.boundingRect(text).width());
            return it.value();
        };
        for (int i = 0; i < nCount; ++i) {
            if (!itemIcon(i).isNull()) {
                bIcon = true;
                sh.setWidth(qMax(sh.width(), textWidth(itemText(i)) + iconSize.width() + 4));
            } else {
                sh.setWidth(qMax(sh.width(), textWidth(itemText(i))));
            }
        }
    }
    if (minimumContentsLength() > 0)
        sh.setWidth(qMax(sh.width(), minimumContentsLength() * fm.horizontalAdvance(QLatin1Char('X'))
                                         + (bIcon ? iconSize.width() + 4 : 0)));
    sh.setHeight(qMax(qCeil(QFontMetricsF(fm).height()), 14) + 2);
    if (bIcon)
        sh.setHeight(qMax(sh.height(), iconSize.height() + 2));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    m_contentsHint = style()->sizeFromContents(QStyle::CT_ComboBox, &opt, sh, this);
    return m_contentsHint;
}

QSize KvGfwComboBox::sizeHint() const
{
    return m_bAdjustToContents ? contentsSizeHint() : QComboBox::sizeHint();
}

bool KvGfwComboBox::setEntries(const QStringList &entries)
{
    // a model set later is not watched: its entries are read back
    if (!m_bEntriesKept || model() != m_pWatchedModel) {
        // once: what the box shows now, filled by anyone
        m_entries.clear();
        for (int i = 0; i < count(); ++i)
            m_entries << itemText(i);
        m_bEntriesKept = true;
    }
    if (entries == m_entries)
        return false;
    m_bSettingEntries = true;
    clear();
    insertItems(0, entries);
    m_bSettingEntries = false;
    m_entries = entries;
    m_bEntriesKept = model() == m_pWatchedModel;
    return true;
}

void KvGfwComboBox::setListAlignment(Qt::Alignment alignment)
{
    m_listAlignment = alignment;
    alignItems();
}

// Left-aligned entries are what the list shows without data; only the horizontal part
// counts, as "left" alone and "left, vertically centred" draw the same one-line entry.
bool KvGfwComboBox::isDefaultAlignment() const
{
    const Qt::Alignment vertical = m_listAlignment & Qt::AlignVertical_Mask;
    return (m_listAlignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft
           && (vertical == Qt::Alignment() || vertical == Qt::AlignVCenter);
}

void KvGfwComboBox::alignItems()
{
    const bool bDefault = isDefaultAlignment();
    for (int i = 0; i < count(); ++i) {
        if (!bDefault)
            setItemData(i, int(m_listAlignment), Qt::TextAlignmentRole);
        else if (itemData(i, Qt::TextAlignmentRole).isValid())
            setItemData(i, QVariant(), Qt::TextAlignmentRole);
    }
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

void KvGfwComboBox::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_contentsHint = QSize();
    if (event->type() == QEvent::EnabledChange)
        KvGfwWidgetSupport::updateLockedLook(this);
}

void KvGfwComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    // A box that adjusts to its entries resizes itself to its size hint on Qt's own timer. Where
    // a layout manages the box, the layout owns its geometry: it is put back at once, so that
    // what is shown, grabbed or dumped never depends on when that timer fires.
    if (m_bPuttingBack || sizeAdjustPolicy() != QComboBox::AdjustToContents || event->size() != sizeHint())
        return;
    QLayout *pLayout = parentWidget() ? parentWidget()->layout() : nullptr;
    if (!pLayout || pLayout->indexOf(this) < 0)
        return;
    m_bPuttingBack = true;
    pLayout->invalidate();
    pLayout->activate();
    m_bPuttingBack = false;
}

void KvGfwComboBox::paintEvent(QPaintEvent *event)
{
    if (!KvGfwWidgetSupport::isLocked(this) || isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    // Drawn as a locked line edit: the field and its frame, the entry, no drop-down arrow.
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.palette = KvGfwWidgetSupport::lockedPalette(opt.palette);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.palette = opt.palette;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.midLineWidth = 0;
    frame.state &= ~QStyle::State_MouseOver;
    frame.state |= QStyle::State_Sunken;
    // The field is the same for every locked box of a size and state: drawn once into a pixmap,
    // as the style caches the field of an open box (a page shows dozens of locked boxes). The
    // focused box's frame blends its highlight into what lies beneath: it is drawn in place.
    if (frame.state & QStyle::State_HasFocus) {
        p.drawPrimitive(QStyle::PE_PanelLineEdit, frame);
        opt.subControls &= ~QStyle::SC_ComboBoxArrow;
        p.setPen(opt.palette.color(QPalette::Text));
        p.drawControl(QStyle::CE_ComboBoxLabel, opt);
        return;
    }
    const qreal dpr = devicePixelRatioF();
    // the name is made again only when what it is made from changed, not on every paint
    FieldKey &k = m_fieldKey;
    if (k.size != size() || k.state != int(frame.state) || k.dpr != dpr || k.lineWidth != frame.lineWidth
        || k.palette != frame.palette.cacheKey() || k.name.isEmpty()) {
        k.name = QStringLiteral("kvgfw-locked-field-%1x%2-%3-%4-%5")
                     .arg(width())
                     .arg(height())
                     .arg(int(frame.state))
                     .arg(dpr)
                     .arg(frame.lineWidth);
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button, QPalette::Highlight,
                                               QPalette::Shadow, QPalette::Dark, QPalette::Mid, QPalette::Light,
                                               QPalette::Midlight, QPalette::Text})
            k.name += QLatin1Char('-') + QString::number(frame.palette.color(role).rgba(), 16);
        k.size = size();
        k.state = int(frame.state);
        k.dpr = dpr;
        k.lineWidth = frame.lineWidth;
        k.palette = frame.palette.cacheKey();
    }
    const QString &key = k.name;
    QPixmap field;
    if (!QPixmapCache::find(key, &field)) {
        field = QPixmap(size() * dpr);
        field.setDevicePixelRatio(dpr);
        field.fill(Qt::transparent);
        QPainter fp(&field);
        QStyleOptionFrame at = frame;
        at.rect = QRect(QPoint(0, 0), size());
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &at, &fp, this);
        fp.end();
        QPixmapCache::insert(key, field);
    }
    p.drawPixmap(frame.rect.topLeft(), field);
    opt.subControls &= ~QStyle::SC_ComboBoxArrow;
    p.setPen(opt.palette.color(QPalette::Text));
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}
