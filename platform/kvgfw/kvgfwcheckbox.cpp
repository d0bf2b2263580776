/*
 * Extends QCheckBox with a movable indicator and a locked look, leaving the lock state and colours
 * to KvGfwWidgetSupport. paintEvent hands an unlocked box with a left indicator to Qt and draws
 * the other cases itself. indicatorRect supplies the moved position, and hitButton widens the
 * clickable area to match.
 */
#include "kvgfwcheckbox.h"

#include "kvgfwwidgetsupport.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

KvGfwCheckBox::KvGfwCheckBox(QWidget *parent, const QString &name)
    : QCheckBox(parent)
{
    setObjectName(name);
    KvGfwWidgetSupport::reportLockedInput(this);
}

KvGfwCheckBox::~KvGfwCheckBox() = default;

void KvGfwCheckBox::setNoInput(bool noInput)
{
    KvGfwWidgetSupport::setNoInput(this, noInput);
}

bool KvGfwCheckBox::isNoInput() const
{
    return KvGfwWidgetSupport::isNoInput(this);
}

void KvGfwCheckBox::setHmiColors(bool on)
{
    KvGfwWidgetSupport::applyHmiColors(this, on);
}

void KvGfwCheckBox::setIconAlignment(Qt::Alignment alignment)
{
    m_iconAlignment = alignment;
    update();
}

void KvGfwCheckBox::focusInEvent(QFocusEvent *event)
{
    QCheckBox::focusInEvent(event);
    emit gotFocus(this);
}

QRect KvGfwCheckBox::indicatorRect() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect ind = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    QRect r = ind;
    // In a box 100 wide with an indicator 16 wide, centring gives x = 42 and right alignment x =
    // 83.
    if (m_iconAlignment & Qt::AlignHCenter)
        r.moveLeft((width() - ind.width()) / 2);
    else if (m_iconAlignment & Qt::AlignRight)
        r.moveLeft(width() - ind.width() - 1);
    return r;
}

void KvGfwCheckBox::changeEvent(QEvent *event)
{
    QCheckBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        KvGfwWidgetSupport::updateLockedLook(this);
}

void KvGfwCheckBox::paintEvent(QPaintEvent *event)
{
    const bool locked = KvGfwWidgetSupport::isLocked(this);
    if ((m_iconAlignment & Qt::AlignLeft || m_iconAlignment == 0) && !locked) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (locked) {
        opt.palette = KvGfwWidgetSupport::lockedPalette(opt.palette);
        // Without these flags a locked box shows no hover or pressed look.
        opt.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken);
    }
    if (m_iconAlignment & Qt::AlignLeft || m_iconAlignment == 0) {
        p.drawControl(QStyle::CE_CheckBox, opt);
        return;
    }
    const QRect ind = indicatorRect();
    // The style draws the indicator in the option's rect, so a copy carries the moved one and opt
    // keeps its own.
    QStyleOptionButton indOpt = opt;
    indOpt.rect = ind;
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, indOpt);
    if (!opt.text.isEmpty()) {
        QRect textRect = rect();
        // Ends the text 4 pixels before the indicator; a centred indicator leaves the text the
        // full width.
        if (m_iconAlignment & Qt::AlignRight)
            textRect.setRight(ind.left() - 4);
        p.drawItemText(textRect, Qt::AlignVCenter | Qt::AlignRight, opt.palette, isEnabled(), opt.text,
                       QPalette::WindowText);
    }
}

bool KvGfwCheckBox::hitButton(const QPoint &pos) const
{
    // Qt's own hit area follows the style's layout, which does not know the moved indicator.
    if (m_iconAlignment & Qt::AlignLeft || m_iconAlignment == 0)
        return QCheckBox::hitButton(pos);
    return rect().contains(pos);
}
