#pragma once

#include "kvgfwexport.h"

#include <QByteArray>
#include <QHash>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QVector>

QT_BEGIN_NAMESPACE
class QSvgRenderer;
QT_END_NAMESPACE

/**
 * One parsed SVG picture: the renderer that draws it and the marker elements
 * that pages place widgets on.
 *
 * Pictures are shared: load() keeps one document per path for the whole
 * process, so every LED showing "grey_0.svg" paints with the same renderer and
 * swapping an LED image costs a hash look-up. A cached document is reused only
 * while its source is unchanged (same resource data, same file size and time);
 * a path that no longer resolves, for instance after the library that carried
 * the resource was unloaded, gives no document. GUI thread only.
 */
class KVGFW_EXPORT KvSvgDocument
{
public:
    /** What a marker element is; it decides which points it offers. */
    enum class MarkerKind { Circle, Line };

    /** A marker after the transforms of the element and its parents, in view-box units. */
    struct Marker
    {
        MarkerKind kind = MarkerKind::Circle;
        QPointF start; ///< circle centre, or line start (x1, y1)
        QPointF end;   ///< circle centre, or line end (x2, y2)
    };

    /** The shared document of @p path (resource or file), or null if it cannot be read or parsed. */
    static QSharedPointer<KvSvgDocument> load(const QString &path);
    /** Forgets every cached document; widgets keep the documents they show. */
    static void clearCache();

    ~KvSvgDocument();

    QString path() const { return m_path; }
    /**
     * A renderer of the picture, kept from this call on; painting must not change its view box
     * or other state, it is shared. pixmap() needs none kept: a parsed picture is many times the
     * size of its source, so the renderer of load() is dropped after the first drawing and each
     * later size parses the source again.
     */
    QSvgRenderer *renderer() const;
    /** The picture's user coordinate system (its viewBox, or its size without one). */
    QRectF viewBox() const { return m_viewBox; }
    QSize defaultSize() const { return m_defaultSize; }

    /**
     * Position of the element @p id: a circle's (or ellipse's) centre, a line's start
     * point when @p start is true and its end point otherwise. False, with @p point
     * untouched, when the picture has no circle, ellipse or line with that id.
     */
    bool markerPos(const QString &id, QPointF &point, bool start = true) const;
    /**
     * The picture drawn into @p target of a transparent pixmap of @p size device-independent
     * pixels at @p dpr device pixels per pixel. Drawn once per size and target and then kept, so
     * every widget showing this document at that size paints a pixmap instead of the SVG; the
     * last few sizes are kept.
     */
    QPixmap pixmap(const QSize &size, const QRectF &target, qreal dpr) const;
    /** All markers by id (first element wins when an id repeats). */
    const QHash<QString, Marker> &markers() const { return m_markers; }

private:
    KvSvgDocument() = default;
    Q_DISABLE_COPY(KvSvgDocument)

    bool parse(const QByteArray &data);

    QString m_path;
    QByteArray m_source; ///< the SVG as read, parsed again for each size drawn
    mutable QScopedPointer<QSvgRenderer> m_renderer; ///< until the first drawing, or asked for
    mutable bool m_rendererKept = false;              ///< renderer() was asked: keep it
    QRectF m_viewBox;
    QSize m_defaultSize;
    QHash<QString, Marker> m_markers;

    struct Rendered
    {
        QSize size;
        QRectF target;
        qreal dpr = 1;
        QPixmap pixmap;
    };
    mutable QVector<Rendered> m_rendered; ///< most recently used first
};
