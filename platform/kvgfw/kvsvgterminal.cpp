/*
 * Lays out and paints a terminal strip: one row of equal height for each line, plus one for the
 * header, which is a child widget and paints itself. Row positions derive from rowHeight(), so the
 * header must be placed again whenever the strip's height or the number of lines changes. Two
 * results are cached, the finished picture in m_drawn and the measured text sizes in m_linesHint.
 * Setters and events only drop them; paintEvent() and sizeHint() rebuild them when next called.
 */
#include "kvsvgterminal.h"

#include "kvsvgterminalhaeder.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

KvSvgTerminal::KvSvgTerminal(QWidget *parent, int wiringSide, int headerPos)
    : QWidget(parent)
    , m_haeder(new KvSvgTerminalHaeder(this))
    , m_wiringSide(wiringSide == 1 ? 1 : 2)
    , m_headerPos(headerPos == 1 ? 1 : 0)
{
    // Without lines there is a single row, so the header covers the whole strip until addClipIO()
    // is called.
    layoutHaeder();
}

KvSvgTerminal::~KvSvgTerminal() = default;

void KvSvgTerminal::addClipIO(const QString &clip, const QString &text)
{
    m_lines.append(Line{clip, text});
    m_drawn = QPixmap();
    m_linesHint = QSize();
    // One more line makes every row lower, so the header has to shrink or move as well.
    layoutHaeder();
    updateGeometry();
    update();
}

void KvSvgTerminal::clip(int index, const QString &text)
{
    if (index < 0 || index >= m_lines.size())
        return;
    m_lines[index].clip = text;
    m_drawn = QPixmap();
    m_linesHint = QSize();
    update();
}

void KvSvgTerminal::digitIO(int index, const QString &text)
{
    if (index < 0 || index >= m_lines.size())
        return;
    m_lines[index].text = text;
    m_drawn = QPixmap();
    m_linesHint = QSize();
    update();
}

QString KvSvgTerminal::clipText(int index) const
{
    return index >= 0 && index < m_lines.size() ? m_lines[index].clip : QString();
}

QString KvSvgTerminal::digitIOText(int index) const
{
    return index >= 0 && index < m_lines.size() ? m_lines[index].text : QString();
}

double KvSvgTerminal::rowHeight() const
{
    // The extra row is the header's, which also keeps the divisor above zero for a strip without
    // lines.
    return double(height()) / (m_lines.size() + 1);
}

int KvSvgTerminal::rowOfLine(int index) const
{
    return m_headerPos == 0 ? index + 1 : index;
}

QRect KvSvgTerminal::lineRect(int index) const
{
    if (index < 0 || index >= m_lines.size())
        return QRect();
    const double h = rowHeight();
    const int row = rowOfLine(index);
    const int top = qRound(row * h);
    return QRect(0, top, width(), qRound((row + 1) * h) - top);
}

void KvSvgTerminal::layoutHaeder()
{
    // Uses the same rounding as lineRect(), so the header joins the first or last line exactly.
    const double h = rowHeight();
    const int row = m_headerPos == 0 ? 0 : m_lines.size();
    const int top = qRound(row * h);
    m_haeder->setGeometry(0, top, width(), qRound((row + 1) * h) - top);
}

QSize KvSvgTerminal::sizeHint() const
{
    // the texts are measured once per change: the picture asks for the hint on every show
    if (!m_linesHint.isValid()) {
        const QFontMetrics fm(font());
        int textWidth = 0;
        int clipWidth = fm.horizontalAdvance(QStringLiteral("00"));
        for (const Line &l : m_lines) {
            textWidth = std::max(textWidth, fm.horizontalAdvance(l.text));
            clipWidth = std::max(clipWidth, fm.horizontalAdvance(l.clip));
        }
        m_linesHint = QSize(clipWidth + textWidth + fm.height() + 16, (fm.height() + 6) * m_lines.size());
    }
    // The header's hint is asked for each time, because its texts can change without the strip
    // being told.
    const QSize header = m_haeder->sizeHint();
    return QSize(std::max(header.width(), m_linesHint.width()), header.height() + m_linesHint.height());
}

void KvSvgTerminal::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_drawn = QPixmap();
    layoutHaeder();
}

// The strip is drawn once per size, texts and colours into a pixmap that every paint copies (a
// page switch shows a dozen strips); it is opaque, so the copy is the drawing itself.
void KvSvgTerminal::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    const QColor text = palette().color(QPalette::WindowText);
    // The size comparison also catches a changed pixel ratio, which need not come with a resize.
    if (m_drawn.isNull() || m_drawn.size() != size() * dpr || m_drawnText != text) {
        m_drawn = QPixmap(size() * dpr);
        // Lets draw() work in widget coordinates whatever the ratio; it has to be set before the
        // painter is opened.
        m_drawn.setDevicePixelRatio(dpr);
        m_drawn.fill(Qt::transparent);
        QPainter p(&m_drawn);
        draw(p);
        m_drawnText = text;
    }
    QPainter(this).drawPixmap(0, 0, m_drawn);
}

void KvSvgTerminal::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::StyleChange)
        m_drawn = QPixmap();
    // A palette change alters no text width, so the measured hint survives it.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_linesHint = QSize();
}

// Each line: a clip cell with a screw and the clip number on the wiring side,
// the signal text beside it. Opaque, so the picture below does not show through.
void KvSvgTerminal::draw(QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body(0xe4, 0xe7, 0xea);
    const QColor cell(0xf7, 0xf7, 0xf7);
    const QColor edge(0x5b, 0x6b, 0x7b);
    p.fillRect(rect(), body);

    QFont f = font();
    const double h = rowHeight();
    // QFontInfo gives a pixel size even for a font set in points. A 16 pixel font in rows of 20 is
    // cut to 12; very low rows stop at 6.
    const int px = std::max(6, std::min(QFontInfo(f).pixelSize(), int(h * 0.6)));
    f.setPixelSize(px);
    p.setFont(f);

    // the clip cell is as wide as screw and widest number need, at most 45 %
    const QFontMetrics fm(f);
    const double radius = std::max(2.0, std::min(h * 0.22, width() * 0.08));
    int numberWidth = fm.horizontalAdvance(QStringLiteral("0"));
    for (const Line &l : qAsConst(m_lines))
        numberWidth = std::max(numberWidth, fm.horizontalAdvance(l.clip));
    // With rows of 20, a width of 100 and a widest number of 14, the radius is 4.4 and the cell 8
    // + 14 + 10 = 32 wide, below the limit of 45.
    const int clipWidth =
        std::max(1, std::min(int(width() * 0.45), int(2 * radius) + numberWidth + 10));
    for (int i = 0; i < m_lines.size(); ++i) {
        // The last pixel column is left to the frame drawn at the end.
        const QRect r = lineRect(i).adjusted(0, 0, -1, 0);
        // QRect::right() is the last column inside the rectangle, hence the + 1: for columns 0 to
        // 98 and a clip width of 32, the right-hand cell covers 67 to 98.
        const QRect clipCell = m_wiringSide == 1
                                   ? QRect(r.left(), r.top(), clipWidth, r.height())
                                   : QRect(r.right() - clipWidth + 1, r.top(), clipWidth, r.height());
        const QRect textCell = m_wiringSide == 1
                                   ? QRect(clipCell.right() + 1, r.top(), r.width() - clipWidth, r.height())
                                   : QRect(r.left(), r.top(), r.width() - clipWidth, r.height());
        p.fillRect(clipCell, cell);
        // Set again for each line, since the texts below switch the pen to the palette's colour.
        p.setPen(edge);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(m_wiringSide == 1 ? clipCell.right() : clipCell.left(), r.top(),
                   m_wiringSide == 1 ? clipCell.right() : clipCell.left(), r.bottom());

        // screw at the wiring edge, clip number beside it
        const double cx = m_wiringSide == 1 ? clipCell.left() + radius + 3 : clipCell.right() - radius - 3;
        const QPointF c(cx, r.center().y() + 0.5);
        p.setBrush(Qt::white);
        p.drawEllipse(c, radius, radius);
        // 0.7 of the radius in both directions puts the ends of the slot almost on the circle.
        p.drawLine(c + QPointF(-radius * 0.7, radius * 0.7), c + QPointF(radius * 0.7, -radius * 0.7));
        // With the white brush still set, the closing drawRect() would fill the whole strip and
        // hide the lines.
        p.setBrush(Qt::NoBrush);

        const QRect number = m_wiringSide == 1
                                 ? clipCell.adjusted(int(2 * radius) + 4, 0, -2, 0)
                                 : clipCell.adjusted(2, 0, -int(2 * radius) - 4, 0);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(number, Qt::AlignCenter | Qt::TextSingleLine, m_lines[i].clip);
        p.drawText(textCell.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   m_lines[i].text);
    }
    p.setPen(edge);
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
