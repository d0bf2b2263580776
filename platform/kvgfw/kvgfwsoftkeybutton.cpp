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
    const QSize box = textBox();
    if (!m_bFitValid || m_fit.text != text() || m_fit.box != box || m_fit.font != font()) {
        m_fit = {text(), font(), box, KvGfwTextFit::fit(text(), font(), box)};
        m_bFitValid = true;
    }
    return m_fit.fit;
}

// The style keeps the drawn bevel of a button per size, state and palette. A key's palette
// differs from its bar's in the text colour at most (a greyed key), and the text is drawn here
// by itself: the bevel is drawn with the bar's palette, so the keys of a bar share one picture
// per size and state instead of keeping one each.
QPalette KvGfwSoftkeyButton::bevelPalette() const
{
    const QWidget *bar = parentWidget();
    if (!bar)
        return palette();
    const QPalette &own = palette();
    const QPalette &shared = bar->palette();
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = QPalette::ColorGroup(g);
            const auto role = QPalette::ColorRole(r);
            if (role != QPalette::ButtonText && own.brush(group, role) != shared.brush(group, role))
                return own;
        }
    }
    return shared;
}

void KvGfwSoftkeyButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    opt.palette = bevelPalette();
    p.drawControl(QStyle::CE_PushButton, opt);
    if (text().isEmpty())
        return;
    fittedText().draw(p, rect(), Qt::AlignHCenter, palette().color(QPalette::ButtonText));
}
