#include "kvsvgwidget.h"

#include <QScopedValueRollback>

#include "kvsvgdocument.h"
#include "kvsvgtable.h"
#include "kvsvgterminal.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSvgRenderer>

#include <cmath>

KvSvgWidget::KvSvgWidget(QWidget *parent, const QString &resourcePath)
    : QSvgWidget(parent)
{
    if (!resourcePath.isEmpty())
        load(resourcePath);
}

KvSvgWidget::~KvSvgWidget() = default;

bool KvSvgWidget::load(const QString &path)
{
    QSharedPointer<KvSvgDocument> doc = KvSvgDocument::load(path);
    // the same picture again (an LED whose state did not change) changes nothing on screen
    if (doc && doc == m_document)
        return true;
    const bool sizeChanged = !doc || !m_document || doc->viewBox() != m_document->viewBox()
                             || doc->defaultSize() != m_document->defaultSize();
    m_document = doc;
    if (sizeChanged) {
        updateGeometry();
        fitAll();
    }
    update();
    return !m_document.isNull();
}

QString KvSvgWidget::path() const
{
    return m_document ? m_document->path() : QString();
}

QSharedPointer<KvSvgDocument> KvSvgWidget::document() const
{
    return m_document;
}

QRectF KvSvgWidget::viewBox() const
{
    return m_document ? m_document->viewBox() : QRectF();
}

bool KvSvgWidget::getSvgPosFromId(const QString &id, QPointF &point, bool start) const
{
    return m_document && m_document->markerPos(id, point, start);
}

bool KvSvgWidget::getSvgPosFromId(const QString &id, QPoint &point, bool start) const
{
    QPointF p;
    if (!getSvgPosFromId(id, p, start))
        return false;
    point = p.toPoint();
    return true;
}

QRectF KvSvgWidget::pictureRect() const
{
    const QRectF full(rect());
    const QRectF vb = viewBox();
    if (!m_keepAspect || vb.isEmpty() || full.isEmpty())
        return full;
    const double s = std::min(full.width() / vb.width(), full.height() / vb.height());
    const QSizeF size(vb.width() * s, vb.height() * s);
    return QRectF(QPointF((full.width() - size.width()) / 2, (full.height() - size.height()) / 2),
                  size);
}

QPointF KvSvgWidget::mapFromSvg(const QPointF &svgPoint) const
{
    const QRectF vb = viewBox();
    const QRectF target = pictureRect();
    if (vb.isEmpty())
        return svgPoint;
    return QPointF(target.left() + (svgPoint.x() - vb.left()) * target.width() / vb.width(),
                   target.top() + (svgPoint.y() - vb.top()) * target.height() / vb.height());
}

QPointF KvSvgWidget::mapToSvg(const QPointF &widgetPoint) const
{
    const QRectF vb = viewBox();
    const QRectF target = pictureRect();
    if (vb.isEmpty() || target.isEmpty())
        return widgetPoint;
    return QPointF(vb.left() + (widgetPoint.x() - target.left()) * vb.width() / target.width(),
                   vb.top() + (widgetPoint.y() - target.top()) * vb.height() / target.height());
}

void KvSvgWidget::setHeightForWidthFromViewBox(bool on)
{
    if (m_heightForWidth == on)
        return;
    m_heightForWidth = on;
    updateGeometry();
}

bool KvSvgWidget::hasHeightForWidth() const
{
    return m_heightForWidth && !viewBox().isEmpty();
}

int KvSvgWidget::heightForWidth(int width) const
{
    const QRectF vb = viewBox();
    if (!m_heightForWidth || vb.isEmpty())
        return QSvgWidget::heightForWidth(width);
    return qRound(width * vb.height() / vb.width());
}

QSize KvSvgWidget::sizeHint() const
{
    if (m_document) {
        const QSize s = m_document->defaultSize();
        if (s.isValid() && !s.isEmpty())
            return s;
    }
    return QWidget::sizeHint();
}

KvSvgWidget::Placement *KvSvgWidget::placementOf(QWidget *widget)
{
    for (Placement &p : m_placements) {
        if (p.widget == widget)
            return &p;
    }
    return nullptr;
}

void KvSvgWidget::addWidgetToPos(QWidget *widget, const QPointF &pos, double ax, double ay,
                                 double width, double height)
{
    if (!widget || widget == this)
        return;
    // a widget nobody hid on purpose is shown, as it would be had it been
    // placed before the picture was first shown
    const bool explicitlyHidden =
        widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (widget->parentWidget() != this)
        widget->setParent(this);
    if (!explicitlyHidden && isVisible())
        widget->show();
    Placement *p = placementOf(widget);
    if (!p) {
        m_placements.append(Placement());
        p = &m_placements.last();
        p->widget = widget;
        // size-hint changes of containers reach us through their own layout requests
        widget->installEventFilter(this);
    }
    p->pos = pos;
    p->ax = ax;
    p->ay = ay;
    p->width = width;
    p->height = height;
    p->hasRight = false;
    p->hasBottom = false;
    fit(*p);
}

void KvSvgWidget::setWidthToPos(QWidget *widget, double x)
{
    if (Placement *p = placementOf(widget)) {
        p->hasRight = true;
        p->right = x;
        fit(*p);
    }
}

void KvSvgWidget::setHeigthToPos(QWidget *widget, double y)
{
    if (Placement *p = placementOf(widget)) {
        p->hasBottom = true;
        p->bottom = y;
        fit(*p);
    }
}

void KvSvgWidget::setScaleProportional(QWidget *widget, bool proportional)
{
    auto *svg = qobject_cast<KvSvgWidget *>(widget);
    if (!svg || svg->m_keepAspect == proportional)
        return;
    svg->m_keepAspect = proportional;
    svg->fitAll();
    svg->update();
}

// Size in pixels first (picture units scaled, or the size hint), then the
// anchor, then the stretched edges, which keep the left and top edges.
void KvSvgWidget::fit(const Placement &p) const
{
    QWidget *w = p.widget;
    if (!w || w->parentWidget() != this)
        return;
    const QRectF vb = viewBox();
    const QRectF target = pictureRect();
    const double sx = vb.isEmpty() ? 1.0 : target.width() / vb.width();
    const double sy = vb.isEmpty() ? 1.0 : target.height() / vb.height();

    QSize hint = w->sizeHint();
    p.hint = hint;
    if (!hint.isValid())
        hint = w->size();
    double width = p.width > 0 ? p.width * sx : hint.width();
    double height = p.height > 0 ? p.height * sy : hint.height();
    if (auto *svg = qobject_cast<KvSvgWidget *>(w)) {
        const QRectF cvb = svg->viewBox();
        if (!cvb.isEmpty()) {
            if (p.width <= 0 && p.height > 0)
                width = height * cvb.width() / cvb.height();
            else if (p.height <= 0 && p.width > 0)
                height = width * cvb.height() / cvb.width();
        }
    }

    const QPointF anchor = mapFromSvg(p.pos);
    const double left = anchor.x() - p.ax / 100.0 * width;
    const double top = anchor.y() - p.ay / 100.0 * height;
    if (p.hasRight)
        width = std::max(0.0, mapFromSvg(QPointF(p.right, 0)).x() - left);
    if (p.hasBottom)
        height = std::max(0.0, mapFromSvg(QPointF(0, p.bottom)).y() - top);

    const int l = qRound(left);
    const int t = qRound(top);
    const QScopedValueRollback<bool> fitting(m_fitting, true);
    w->setGeometry(l, t, qRound(left + width) - l, qRound(top + height) - t);
    // a hidden widget gets its resize event only when shown; tables and strips
    // lay out their cells on it, so deliver it now
    if (w->testAttribute(Qt::WA_PendingResizeEvent)) {
        w->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resize(w->size(), QSize());
        QCoreApplication::sendEvent(w, &resize);
    }
}

void KvSvgWidget::fitAll()
{
    for (int i = m_placements.size() - 1; i >= 0; --i) {
        QWidget *w = m_placements[i].widget;
        if (!w || w->parentWidget() != this) {
            if (w)
                w->removeEventFilter(this);
            m_placements.remove(i);
        }
    }
    for (const Placement &p : qAsConst(m_placements))
        fit(p);
}

// Only the children whose size hint changed since their last fit asked for the layout request;
// the others keep their place.
void KvSvgWidget::fitChanged()
{
    for (const Placement &p : qAsConst(m_placements)) {
        QWidget *w = p.widget;
        if (w && w->parentWidget() == this && w->sizeHint() != p.hint)
            fit(p);
    }
}

void KvSvgWidget::setWidgetPosToSvg(const QSize &)
{
    fitAll();
}

void KvSvgWidget::resolutionChanged(const QSize &size)
{
    setWidgetPosToSvg(size);
}

KvSvgTerminal *KvSvgWidget::getSvgTerminal(int wiringSide, int headerPos)
{
    return new KvSvgTerminal(this, wiringSide, headerPos);
}

KvSvgTable *KvSvgWidget::getSvgTable(int rows, int columns)
{
    return new KvSvgTable(this, rows, columns);
}

QWidget *KvSvgWidget::boxContainer(const QList<QWidget *> &widgets, int spacing, bool horizontal)
{
    auto *box = new QWidget(this);
    auto *layout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *w : widgets) {
        if (w)
            layout->addWidget(w);
    }
    return box;
}

QWidget *KvSvgWidget::getHBoxContainer(const QList<QWidget *> &widgets, int spacing)
{
    return boxContainer(widgets, spacing, true);
}

QWidget *KvSvgWidget::getVBoxContainer(const QList<QWidget *> &widgets, int spacing)
{
    return boxContainer(widgets, spacing, false);
}

void KvSvgWidget::paintEvent(QPaintEvent *)
{
    if (!m_document)
        return;
    // drawn once per size into a pixmap the document keeps; every later paint copies it
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_document->pixmap(size(), pictureRect(), devicePixelRatioF()));
}

void KvSvgWidget::resizeEvent(QResizeEvent *event)
{
    QSvgWidget::resizeEvent(event);
    fitAll();
}

void KvSvgWidget::showEvent(QShowEvent *event)
{
    QSvgWidget::showEvent(event);
    fitAll();
}

bool KvSvgWidget::event(QEvent *event)
{
    // a placed child's size hint changed (posted by QWidget::updateGeometry)
    if (event->type() == QEvent::LayoutRequest)
        fitChanged();
    return QSvgWidget::event(event);
}

bool KvSvgWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest) {
        // a container's layout changed; its size hint is recomputed on demand
        if (const Placement *p = placementOf(qobject_cast<QWidget *>(watched)))
            fit(*p);
    } else if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
        // The picture owns the geometry of what it placed. A widget that sizes itself
        // (a combo box adjusting to its entries on its own timer) is put back at once,
        // so it never covers its neighbours nor shows a size that depends on timing.
        const Placement *p = m_fitting ? nullptr : placementOf(qobject_cast<QWidget *>(watched));
        if (p)
            fit(*p);
    }
    return QSvgWidget::eventFilter(watched, event);
}
