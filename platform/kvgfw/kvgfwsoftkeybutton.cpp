/*
 * Lets the style paint an empty push button and then draws the text itself, fitted to the key. The
 * fit is worked out anew at each paint, so it follows size, font and text without a cache.
 */
#include "kvgfwsoftkeybutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
const int kMarginX = 4;
const int kMarginY = 3;
} // namespace

KvGfwSoftkeyButton::KvGfwSoftkeyButton(QWidget *parent)
    : QPushButton(parent)
{
}

KvGfwSoftkeyButton::~KvGfwSoftkeyButton() = default;

QSize KvGfwSoftkeyButton::textBox() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this);
    // With a frame of 2, a key of 110 by 40 leaves 98 by 30.
    return QSize(qMax(0, width() - 2 * (frame + kMarginX)), qMax(0, height() - 2 * (frame + kMarginY)));
}

KvGfwTextFit KvGfwSoftkeyButton::fittedText() const
{
    return KvGfwTextFit::fit(text(), font(), textBox());
}

void KvGfwSoftkeyButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);
    if (text().isEmpty())
        return;
    fittedText().draw(p, rect(), Qt::AlignHCenter, palette().color(QPalette::ButtonText));
}
