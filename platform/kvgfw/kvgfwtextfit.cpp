#include "kvgfwtextfit.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The pieces of one line between break opportunities: a blank is dropped at a break,
// "-" and "/" stay at the end of their piece.
QStringList pieces(const QString &line)
{
    QStringList result;
    QString current;
    for (const QChar c : line) {
        if (c == QLatin1Char(' ')) {
            if (!current.isEmpty())
                result.append(current);
            current.clear();
            continue;
        }
        current.append(c);
        if (c == QLatin1Char('-') || c == QLatin1Char('/')) {
            result.append(current);
            current.clear();
        }
    }
    if (!current.isEmpty())
        result.append(current);
    return result;
}

// A piece that ends with "-" or "/" joins the next one without a blank.
QString join(const QString &left, const QString &right)
{
    if (left.isEmpty())
        return right;
    if (left.endsWith(QLatin1Char('-')) || left.endsWith(QLatin1Char('/')))
        return left + right;
    return left + QLatin1Char(' ') + right;
}

// Breaks @p piece between characters into parts no wider than @p width.
QStringList splitWide(const QString &piece, const QFontMetrics &fm, int width)
{
    QStringList parts;
    QString current;
    for (const QChar c : piece) {
        if (!current.isEmpty() && fm.horizontalAdvance(current + c) > width) {
            parts.append(current);
            current.clear();
        }
        current.append(c);
    }
    if (!current.isEmpty())
        parts.append(current);
    return parts;
}

// Greedy lines of @p text at one font; false when a piece alone is too wide
// (unless @p splitWords) or the lines do not fit the box.
bool layout(const QString &text, const QFontMetrics &fm, const QSize &box, bool splitWords, QStringList &rLines)
{
    rLines.clear();
    // Lines that fit the box's height whole, descenders included.
    const int maxLines = box.height() < fm.height() ? 0 : 1 + (box.height() - fm.height()) / qMax(1, fm.lineSpacing());
    for (const QString &given : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString &piece : pieces(given)) {
            QStringList parts{piece};
            if (fm.horizontalAdvance(piece) > box.width()) {
                if (!splitWords)
                    return false;
                parts = splitWide(piece, fm, box.width());
            }
            for (const QString &part : parts) {
                const QString joined = join(line, part);
                if (line.isEmpty() || fm.horizontalAdvance(joined) <= box.width()) {
                    line = joined;
                } else {
                    rLines.append(line);
                    line = part;
                }
            }
        }
        rLines.append(line);
    }
    return rLines.size() <= maxLines;
}

int pixelSizeOf(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return qMax(1, QFontMetrics(font).height() - 2);
}

} // namespace

KvGfwTextFit KvGfwTextFit::fit(const QString &text, const QFont &font, const QSize &box, int minPixelSize)
{
    KvGfwTextFit result;
    result.font = font;
    const int start = pixelSizeOf(font);
    for (int size = start; size >= qMin(start, minPixelSize); --size) {
        QFont f = font;
        f.setPixelSize(size);
        QStringList lines;
        if (layout(text, QFontMetrics(f), box, false, lines)) {
            result.font = f;
            result.lines = lines;
            result.fits = true;
            return result;
        }
    }
    QFont f = font;
    f.setPixelSize(qMin(start, minPixelSize));
    result.font = f;
    result.fits = layout(text, QFontMetrics(f), box, true, result.lines);
    return result;
}

void KvGfwTextFit::draw(QPainter &p, const QRect &box, Qt::Alignment horizontal, const QColor &pen) const
{
    p.setFont(font);
    p.setPen(pen);
    const QFontMetrics fm(font);
    const int total = fm.height() + (lines.size() - 1) * fm.lineSpacing();
    int y = box.top() + (box.height() - total) / 2;
    for (const QString &line : lines) {
        p.drawText(QRect(box.left(), y, box.width(), fm.height()), horizontal | Qt::AlignTop, line);
        y += fm.lineSpacing();
    }
}
