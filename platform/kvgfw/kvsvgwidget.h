#pragma once

#include "kvgfwexport.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSharedPointer>
#include <QSvgWidget>
#include <QVector>

class KvSvgDocument;
class KvSvgTable;
class KvSvgTerminal;

/**
 * A picture widget that shows one SVG picture and carries widgets placed on it
 * in picture (view-box) units.
 *
 * The picture scales to the widget: by default it is stretched to the whole
 * widget, as QSvgWidget does, so a sub-picture laid into a wide band spreads its
 * markers over the band (a 640 x 480 picture in a 640 x 480 widget is drawn 1:1).
 * With setScaleProportional(widget, true) it keeps its aspect ratio and is
 * centred. Placed children use the same mapping, so they stay on their markers
 * through every resize of the picture widget and every change of their own size
 * hint.
 *
 * The picture is drawn with the renderer of the shared KvSvgDocument of its
 * path, not with QSvgWidget's own renderer: QSvgWidget::renderer() stays empty,
 * use document() instead.
 */
class KVGFW_EXPORT KvSvgWidget : public QSvgWidget
{
    Q_OBJECT

public:
    /** Creates the widget and, if @p resourcePath is given, loads that picture. */
    explicit KvSvgWidget(QWidget *parent = nullptr, const QString &resourcePath = QString());
    ~KvSvgWidget() override;

    /**
     * Replaces the picture by the one at @p path (resource or file). On failure the
     * widget shows nothing, so a state image that cannot be read never leaves the
     * previous state on screen, and false is returned.
     */
    bool load(const QString &path);
    /** The path of the picture shown, empty when none. */
    QString path() const;
    /** The shared document shown, null when none. */
    QSharedPointer<KvSvgDocument> document() const;
    /** The picture's view box, empty when no picture is loaded. */
    QRectF viewBox() const;

    /**
     * Position of the marker @p id in picture units: a circle's centre, a line's
     * start (@p start true) or end point, with all transforms applied. False, with
     * @p point untouched, for an id the picture lacks or when nothing is loaded.
     */
    bool getSvgPosFromId(const QString &id, QPointF &point, bool start = true) const;
    /** The same, rounded to whole picture units. */
    bool getSvgPosFromId(const QString &id, QPoint &point, bool start = true) const;

    /**
     * Places the child @p widget (reparented to this widget if needed) at @p pos in
     * picture units: its left edge at pos.x minus @p ax percent of its width and its
     * top at pos.y minus @p ay percent of its height. Any percentage works (50, 50
     * centres it, 0, 0 puts its top-left corner there, 100 its right edge, -10 or 120
     * move it beyond). @p width and @p height are picture units; 0 takes the widget's
     * size hint in pixels, and for a picture widget with only one side given the
     * other side follows its picture's aspect ratio. Placing a widget again replaces
     * its earlier placement.
     */
    void addWidgetToPos(QWidget *widget, const QPointF &pos, double ax, double ay,
                        double width, double height);
    /** Moves the right edge of the placed @p widget to picture x @p x; its left edge stays. */
    void setWidthToPos(QWidget *widget, double x);
    /** Moves the bottom edge of the placed @p widget to picture y @p y; its top edge stays. */
    void setHeigthToPos(QWidget *widget, double y);
    /**
     * Whether the picture widget @p widget (this one or a child) keeps its picture's
     * aspect ratio (true) or stretches it to its whole rectangle (false, the
     * default). Widgets that are no KvSvgWidget are not affected. A placed picture
     * sized by one side only is sized to its aspect ratio either way.
     */
    void setScaleProportional(QWidget *widget, bool proportional);
    /** Whether this widget keeps its picture's aspect ratio. */
    bool isScaleProportional() const { return m_keepAspect; }

    /** Creates a terminal strip on the picture, see KvSvgTerminal for @p wiringSide and @p headerPos. */
    KvSvgTerminal *getSvgTerminal(int wiringSide, int headerPos);
    /** Creates a table of @p rows x @p columns cells on the picture. */
    KvSvgTable *getSvgTable(int rows, int columns);
    /** A child container holding @p widgets side by side (box layout without margins). */
    QWidget *getHBoxContainer(const QList<QWidget *> &widgets, int spacing = 0);
    /** A child container holding @p widgets one above the other (box layout without margins). */
    QWidget *getVBoxContainer(const QList<QWidget *> &widgets, int spacing = 0);

    /** Widget coordinates of a point in picture units. */
    QPointF mapFromSvg(const QPointF &svgPoint) const;
    /** Picture units of a point in widget coordinates. */
    QPointF mapToSvg(const QPointF &widgetPoint) const;
    /** The rectangle the picture is drawn into, in widget coordinates. */
    QRectF pictureRect() const;

    /** The picture's natural size (its width and height, else its view box). */
    QSize sizeHint() const override;

    /**
     * Whether the widget answers heightForWidth from its view box (off by default): a layout
     * then gives it the height its picture needs at the width it has, in the picture's aspect.
     */
    void setHeightForWidthFromViewBox(bool on);
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

public slots:
    /**
     * Re-fit every placed child to the current size of the picture widget. The size
     * passed (the form's size or the screen resolution) is a notice only: the picture
     * widget's own size comes from its parent or layout.
     */
    void setWidgetPosToSvg(const QSize &size);
    /** The same as setWidgetPosToSvg, for the host's resolution-change notice. */
    void resolutionChanged(const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Placement
    {
        QPointer<QWidget> widget;
        QPointF pos;
        double ax = 0;
        double ay = 0;
        double width = 0;
        double height = 0;
        bool hasRight = false;
        double right = 0;
        bool hasBottom = false;
        double bottom = 0;
        mutable QSize hint; ///< the widget's size hint at its last fit
    };

    Placement *placementOf(QWidget *widget);
    void fit(const Placement &p) const;
    void fitAll();
    void fitChanged();
    QWidget *boxContainer(const QList<QWidget *> &widgets, int spacing, bool horizontal);

    QSharedPointer<KvSvgDocument> m_document;
    QVector<Placement> m_placements;
    bool m_keepAspect = false;
    bool m_heightForWidth = false;
    mutable bool m_fitting = false; ///< a placed widget's resize is our own fit
};
