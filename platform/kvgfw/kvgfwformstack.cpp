#include "kvgfwformstack.h"

#include <QPointer>
#include <QWidget>

namespace {
// The least size a layout gives @p w: its minimum size where set, else what its policy lets it
// shrink to, whether it is shown or not.
QSize smallestSize(const QWidget *w)
{
    const QSizePolicy policy = w->sizePolicy();
    const QSize hint = w->sizeHint();
    const QSize minHint = w->minimumSizeHint();
    QSize s(0, 0);
    if (policy.horizontalPolicy() != QSizePolicy::Ignored)
        s.setWidth(policy.horizontalPolicy() & QSizePolicy::ShrinkFlag ? minHint.width()
                                                                         : qMax(hint.width(), minHint.width()));
    if (policy.verticalPolicy() != QSizePolicy::Ignored)
        s.setHeight(policy.verticalPolicy() & QSizePolicy::ShrinkFlag ? minHint.height()
                                                                       : qMax(hint.height(), minHint.height()));
    s = s.boundedTo(w->maximumSize());
    if (w->minimumWidth() > 0)
        s.setWidth(w->minimumWidth());
    if (w->minimumHeight() > 0)
        s.setHeight(w->minimumHeight());
    return s.expandedTo(QSize(0, 0));
}
} // namespace

KvGfwFormStack::KvGfwFormStack(QWidget *parent)
    : QLayout(parent)
{
}

KvGfwFormStack::~KvGfwFormStack()
{
    qDeleteAll(m_items);
}

void KvGfwFormStack::addWidget(QWidget *widget)
{
    addChildWidget(widget);
    m_items.append(new QWidgetItemV2(widget));
    // a form that is deleted leaves the stack before its parent hears of it: by then it is no widget
    connect(widget, &QObject::destroyed, this, [this](QObject *pGone) {
        for (int i = 0; i < m_items.size(); ++i) {
            if (m_items.at(i)->widget() == pGone) {
                delete remove(i);
                return;
            }
        }
    });
    invalidate();
    if (m_current < 0) {
        setCurrentIndex(m_items.size() - 1);
    } else {
        widget->hide();
        widget->lower();
    }
}

void KvGfwFormStack::addItem(QLayoutItem *item)
{
    // only widgets are stacked; anything else is refused and deleted, as a stacked layout does
    if (QWidget *w = item->widget()) {
        addWidget(w);
        delete item;
        return;
    }
    qWarning("KvGfwFormStack: only widgets can be stacked");
    delete item;
}

int KvGfwFormStack::count() const
{
    return m_items.size();
}

QLayoutItem *KvGfwFormStack::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem *KvGfwFormStack::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = remove(index);
    if (QWidget *w = item->widget()) {
        disconnect(w, &QObject::destroyed, this, nullptr);
        w->hide();
    }
    return item;
}

QLayoutItem *KvGfwFormStack::remove(int index)
{
    QLayoutItem *item = m_items.takeAt(index);
    if (index == m_current) {
        // the shown form went: its neighbour takes its place
        m_current = -1;
        if (!m_items.isEmpty())
            setCurrentIndex(index == m_items.size() ? index - 1 : index);
    } else if (index < m_current) {
        --m_current;
    }
    invalidate();
    return item;
}

QWidget *KvGfwFormStack::currentWidget() const
{
    QLayoutItem *item = m_items.value(m_current);
    return item ? item->widget() : nullptr;
}

void KvGfwFormStack::setCurrentWidget(QWidget *widget)
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->widget() == widget) {
            setCurrentIndex(i);
            return;
        }
    }
}

void KvGfwFormStack::setCurrentIndex(int index)
{
    QWidget *prev = currentWidget();
    QWidget *next = m_items.value(index) ? m_items.at(index)->widget() : nullptr;
    if (!next || next == prev)
        return;
    QWidget *parent = parentWidget();
    const QPointer<QWidget> fw = parent ? parent->window()->focusWidget() : nullptr;
    const bool focusWasOnOldPage = fw && prev && prev->isAncestorOf(fw);
    if (prev) {
        prev->clearFocus();
        prev->hide();
    }
    m_current = index;
    next->raise();
    next->show();
    if (!parent || !focusWasOnOldPage)
        return;
    // the focus was on the old form: to the new form's own field, else its first one that takes
    // the focus, else the form itself
    if (QWidget *nfw = next->focusWidget()) {
        nfw->setFocus();
        return;
    }
    QWidget *i = fw;
    if (!i)
        return;
    while ((i = i->nextInFocusChain()) != fw) {
        if ((i->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !i->focusProxy() && i->isVisibleTo(next)
            && i->isEnabled() && next->isAncestorOf(i)) {
            i->setFocus();
            return;
        }
    }
    next->setFocus();
}

QSize KvGfwFormStack::sizeHint() const
{
    // every form counts, shown or not, so a switch never resizes the area
    QSize s(0, 0);
    for (QLayoutItem *item : m_items) {
        if (QWidget *w = item->widget()) {
            QSize ws = w->sizeHint();
            if (w->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
                ws.setWidth(0);
            if (w->sizePolicy().verticalPolicy() == QSizePolicy::Ignored)
                ws.setHeight(0);
            s = s.expandedTo(ws);
        }
    }
    return s;
}

QSize KvGfwFormStack::minimumSize() const
{
    QSize s(0, 0);
    for (QLayoutItem *item : m_items) {
        if (QWidget *w = item->widget())
            s = s.expandedTo(smallestSize(w));
    }
    return s;
}

void KvGfwFormStack::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    if (QWidget *w = currentWidget())
        w->setGeometry(rect);
}

bool KvGfwFormStack::hasHeightForWidth() const
{
    for (QLayoutItem *item : m_items) {
        if (item->hasHeightForWidth())
            return true;
    }
    return false;
}

int KvGfwFormStack::heightForWidth(int width) const
{
    // asked of the widgets themselves: the item of a hidden form answers -1
    int hfw = 0;
    for (QLayoutItem *item : m_items) {
        if (QWidget *w = item->widget())
            hfw = qMax(hfw, w->heightForWidth(width));
    }
    return qMax(hfw, minimumSize().height());
}
