/*
 * Paints a bordered cell with one or two centred text lines from the strings its setters keep,
 * repainting only when a string really changes and leaving position and size to its owner.
 */
#include "kvsvgterminalhaeder.h"

#include <QPainter>

KvSvgTerminalHaeder::KvSvgTerminalHaeder(QWidget *parent)
    : QWidget(parent)
{
}

KvSvgTerminalHaeder::~KvSvgTerminalHaeder() = default;

void KvSvgTerminalHaeder::clip(const QString &text)
{
    if (text == m_clip)
        return;
    m_clip = text;
    update();
}

void KvSvgTerminalHaeder::digitIO(const QString &text)
{
    if (text == m_digitIO)
        return;
    m_digitIO = text;
    update();
}

QSize KvSvgTerminalHaeder::sizeHint() const
{
    const QFontMetrics fm(font());
    const int w = std::max(fm.horizontalAdvance(m_clip), fm.horizontalAdvance(m_digitIO));
    // Two lines are counted even when only the name is shown, so the height does not depend on the
    // texts.
    return QSize(w + 8, fm.height() * 2 + 4);
}

// Two text lines in the cell; the font shrinks when the strip is drawn small.
void KvSvgTerminalHaeder::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A one-pixel pen draws the right and bottom edges just outside the rectangle, so it is made
    // one smaller.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(r, QColor(0xc9, 0xd1, 0xd9));
    p.setPen(QColor(0x5b, 0x6b, 0x7b));
    p.drawRect(r);

    // A blank text such as " " counts as none, and the name then gets the whole cell.
    const bool hasIo = !m_digitIO.trimmed().isEmpty();
    const int lines = hasIo ? 2 : 1;
    QFont f = font();
    // A cell 24 high with two lines gives (24 - 4) / 2 - 1 = 9 pixels.
    const int px = std::max(6, std::min(QFontInfo(f).pixelSize(), (height() - 4) / lines - 1));
    f.setPixelSize(px);
    f.setBold(true);
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    const QRect inner = r.adjusted(2, 2, -2, -2);
    if (!hasIo) {
        p.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, m_clip);
        return;
    }
    const QRect top(inner.left(), inner.top(), inner.width(), inner.height() / 2);
    // Takes what the halving left over: 19 pixels split into 9 and 10.
    const QRect bottom(inner.left(), top.bottom() + 1, inner.width(), inner.height() - top.height());
    p.drawText(top, Qt::AlignCenter | Qt::TextSingleLine, m_clip);
    f.setBold(false);
    p.setFont(f);
    p.drawText(bottom, Qt::AlignCenter | Qt::TextSingleLine, m_digitIO);
}
