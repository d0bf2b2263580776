#pragma once

#include "kvgfwexport.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class KvSvgTerminalHaeder;
class QPainter;

/**
 * A terminal strip: a header cell (KvSvgTerminalHaeder) and one line per clip,
 * each a clip-number cell with a screw and the clip's signal text. Lines share the
 * strip's height equally with the header and appear in the order they were added.
 *
 * @p wiringSide says at which edge the picture's wires meet the strip, and so on
 * which side the clip-number cells sit: 1 left (a strip right of its wiring, as on
 * an output terminal), 2 right (a strip left of its wiring, as on an input
 * terminal); other values are taken as 2. @p headerPos 0 puts the header at the
 * top, 1 at the bottom; other values are taken as 0. All texts are plain text.
 */
class KVGFW_EXPORT KvSvgTerminal : public QWidget
{
    Q_OBJECT

public:
    explicit KvSvgTerminal(QWidget *parent = nullptr, int wiringSide = 2, int headerPos = 0);
    ~KvSvgTerminal() override;

    /** The header cell, owned by the strip. */
    KvSvgTerminalHaeder *haeder() const { return m_haeder; }

    /** Appends a line: clip number @p clip with the signal text @p text. */
    void addClipIO(const QString &clip, const QString &text);
    /** Replaces the clip number of line @p index; out-of-range indices are ignored. */
    void clip(int index, const QString &text);
    /** Replaces the signal text of line @p index; out-of-range indices are ignored. */
    void digitIO(int index, const QString &text);

    int clipCount() const { return m_lines.size(); }
    QString clipText(int index) const;
    QString digitIOText(int index) const;
    /** Where line @p index is drawn, in strip coordinates; empty for an unknown index. */
    QRect lineRect(int index) const;
    int wiringSide() const { return m_wiringSide; }
    int headerPos() const { return m_headerPos; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void draw(QPainter &p) const;
    struct Line
    {
        QString clip;
        QString text;
    };

    double rowHeight() const;
    int rowOfLine(int index) const;
    void layoutHaeder();

    KvSvgTerminalHaeder *m_haeder = nullptr;
    QVector<Line> m_lines;
    int m_wiringSide = 2;
    int m_headerPos = 0;
    QPixmap m_drawn;     ///< the strip as last drawn, null when it must be drawn again
    mutable QSize m_linesHint; ///< the lines' part of the size hint, invalid when texts or font changed
    QColor m_drawnText;  ///< the text colour it was drawn with (it follows the window's state)
};
