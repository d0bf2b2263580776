#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

class QTextDocument;

/**
 * The printed form of a commissioning record: A4 pages as PDF/A-1b, so that the record can be
 * kept for years in the machine's logbook, with its fonts embedded.
 *
 * Every page names the module and the date at its top and carries "page x of N" at its foot.
 * A short table (one that fits on a page) is never split across pages, and no heading is left
 * alone at the foot of a page; a long table repeats its header row on every page it covers.
 */
namespace KvGfwHostRecordPrint {

/// Device pixels per inch of the record's layout: pictures are sized in them.
constexpr int kResolution = 300;

/// Width and height of the text area of one page, in device pixels.
QSizeF bodySize();
/// The width to give a picture that spans the text area (in the units of an HTML image width).
qreal pictureWidth();

struct Running {
    QString title;     // document title (PDF metadata)
    QString header;    // left of the top line: the record and the module
    QString date;      // right of the top line
    QString pageOf;    // foot line, "%1" the page, "%2" the number of pages
};

/// Lays @p rDoc out on pages and writes it as PDF to @p rPdf; false when no PDF came out.
bool toPdf(QTextDocument &rDoc, const Running &running, QByteArray &rPdf);

} // namespace KvGfwHostRecordPrint
