#include "kvgfwhostrecordprint.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QGuiApplication>
#include <QScreen>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace KvGfwHostRecordPrint {

namespace {

// The top line (module, date) and the foot line (page x of N) stand inside the page margins.
constexpr qreal kRunningMm = 9;

QPageLayout pageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 15, 12),
                       QPageLayout::Millimeter);
}

qreal runningPx()
{
    return kRunningMm / 25.4 * kResolution;
}

// Where a short table would be split, or a heading stand alone at the foot of a page, the page
// breaks before the heading (or the table) instead. The document is visited in order, so each
// decision sees the breaks made before it.
void keepTogether(QTextDocument &rDoc, qreal pageHeight)
{
    QAbstractTextDocumentLayout *layout = rDoc.documentLayout();
    auto page = [pageHeight](qreal y) { return int(y / pageHeight); };
    auto breakBefore = [](const QTextBlock &block) {
        QTextBlockFormat f;
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).mergeBlockFormat(f);
    };
    QTextBlock heading;
    for (QTextFrame::iterator it = rDoc.rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        QTextTable *table = qobject_cast<QTextTable *>(it.currentFrame());
        if (!block.isValid() && !table)
            continue;
        const QRectF r = table ? layout->frameBoundingRect(table) : layout->blockBoundingRect(block);
        // A line that does not fit (a picture) moves to the next page inside its block.
        const qreal top = !table && block.layout()->lineCount() > 0 ? r.top() + block.layout()->lineAt(0).y() : r.top();
        const bool split = table && page(r.top()) != page(r.bottom() - 1) && r.height() < pageHeight * 0.9;
        if (heading.isValid() && (split || page(layout->blockBoundingRect(heading).top()) != page(top))) {
            breakBefore(heading);
        } else if (split) {
            QTextTableFormat f = table->format();
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            table->setFormat(f);
        }
        heading = block.isValid() && block.blockFormat().headingLevel() > 0 ? block : QTextBlock();
    }
}

void drawRunning(QPainter &p, const QFont &font, const Running &running, int nPage, int nPages, qreal bodyWidth,
                 qreal footTop)
{
    p.setFont(font);
    p.setPen(Qt::black);
    const qreal h = runningPx() * 0.6;
    // The date whole at the right; the module's name takes the room left and is cut if need be.
    const QFontMetricsF fm(font, p.device());
    const qreal dateWidth = fm.horizontalAdvance(running.date) + fm.averageCharWidth();
    p.drawText(QRectF(bodyWidth - dateWidth, 0, dateWidth, h), Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
               running.date);
    const qreal left = qMax<qreal>(0, bodyWidth - dateWidth - 2 * fm.averageCharWidth());
    p.drawText(QRectF(0, 0, left, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               fm.elidedText(running.header, Qt::ElideRight, left));
    p.setPen(QPen(Qt::gray, 2));
    p.drawLine(QPointF(0, h), QPointF(bodyWidth, h));
    p.drawLine(QPointF(0, footTop + runningPx() * 0.3), QPointF(bodyWidth, footTop + runningPx() * 0.3));
    p.setPen(Qt::black);
    p.drawText(QRectF(0, footTop + runningPx() * 0.35, bodyWidth, h), Qt::AlignRight | Qt::AlignTop,
               running.pageOf.arg(nPage).arg(nPages));
}

} // namespace

qreal pictureWidth()
{
    // The layout takes a picture's width in the pixels of the screen and scales it to the page.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return bodySize().width() * dpi / kResolution;
}

QSizeF bodySize()
{
    const QRect r = pageLayout().paintRectPixels(kResolution);
    return QSizeF(r.width(), r.height() - 2 * runningPx());
}

bool toPdf(QTextDocument &rDoc, const Running &running, QByteArray &rPdf)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        // PDF/A-1b: the version for keeping, with the fonts embedded and its identification in
        // the metadata.
        pdf.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        pdf.setResolution(kResolution);
        pdf.setTitle(running.title);
        pdf.setCreator(QStringLiteral("kvgfwhost"));
        pdf.setPageLayout(pageLayout());

        // Laid out with the writer's metrics, so what is measured is what is printed.
        rDoc.documentLayout()->setPaintDevice(&pdf);
        rDoc.markContentsDirty(0, rDoc.characterCount());
        const QSizeF body = bodySize();
        rDoc.setPageSize(body);
        keepTogether(rDoc, body.height());

        QFont font = rDoc.defaultFont();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        QPainter p;
        if (!p.begin(&pdf)) {
            rDoc.documentLayout()->setPaintDevice(nullptr);
            return false;
        }
        const int nPages = rDoc.pageCount();
        const qreal top = runningPx();
        for (int i = 0; i < nPages; ++i) {
            if (i > 0)
                pdf.newPage();
            p.save();
            p.translate(0, top - i * body.height());
            QAbstractTextDocumentLayout::PaintContext ctx;
            ctx.clip = QRectF(0, i * body.height(), body.width(), body.height());
            ctx.palette.setColor(QPalette::Text, Qt::black);
            p.setClipRect(ctx.clip);
            rDoc.documentLayout()->draw(&p, ctx);
            p.restore();
            drawRunning(p, font, running, i + 1, nPages, body.width(), top + body.height());
        }
        p.end();
        rDoc.documentLayout()->setPaintDevice(nullptr);
    }
    buffer.close();
    rPdf = buffer.data();
    return !rPdf.isEmpty();
}

} // namespace KvGfwHostRecordPrint
