#pragma once

#include "kvgfwexport.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QStringList>

class QColor;
class QPainter;

/// A text laid out to fit a box: the font to draw it with and its lines.
struct KVGFW_EXPORT KvGfwTextFit {
    QFont font;
    QStringList lines;
    /// False only when the text does not fit even at the smallest font.
    bool fits = false;

    /**
     * Fits @p text into @p box: line feeds in the text always break; a line wider than the
     * box breaks at blanks and after "-" and "/" into as many lines as the box holds. The
     * font shrinks from @p font only as far as needed, down to @p minPixelSize; nothing is
     * elided. At the smallest font a word that is still too wide breaks between characters.
     */
    static KvGfwTextFit fit(const QString &text, const QFont &font, const QSize &box, int minPixelSize = 7);

    /// Draws the lines in the fitted font and @p pen colour, centred as a block in @p box,
    /// each line aligned by @p horizontal within it.
    void draw(QPainter &p, const QRect &box, Qt::Alignment horizontal, const QColor &pen) const;
};
