#pragma once
// What the benchmarks share to compare a project operation with its plain-Qt floor:
//
//  - settle(): the event processing that follows a write: posted layout requests, geometry
//    changes and the paint of every region that was marked dirty (the window must be shown and
//    exposed, so the offscreen platform really paints into its backing store);
//  - PlainMirror: a plain-Qt copy of a shown widget tree (QComboBox, QLineEdit, QCheckBox,
//    QLabel, QGroupBox, QTableWidget, QPushButton, QScrollArea, plain QWidget containers) with
//    the same geometry, texts, entries, selections and pictures, so a floor paints what the
//    project paints, with the widgets a plain-Qt program would use. A picture is a pixmap
//    rendered once per picture and size (FloorPicture), as the project draws it; a widget that
//    draws itself (a terminal strip) is shown as the pixmap of its own painting, taken once; the
//    copy remembers what it showed instead of reading it back from its widgets;
//  - Pairs: project and floor timed alternately, round by round, so a loaded machine slows both
//    alike; the report gives the medians of both, the median of the per-round ratios and their
//    spread (10th to 90th percentile).
#include <kvgfwbaseform.h>
#include <kvgfwcaptionbar.h>
#include <kvsvgwidget.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QPainter>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace Bench {

/// Number of timed rounds: KV_BENCH_ROUNDS, else @p nDefault (the suite's smoke run sets 2).
inline int rounds(int nDefault)
{
    bool bOk = false;
    const int n = qEnvironmentVariableIntValue("KV_BENCH_ROUNDS", &bOk);
    return bOk && n > 0 ? n : nDefault;
}

/// Lets the posted events run: layout requests, geometry changes and the paint of dirty regions.
inline void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

inline double median(QVector<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const int n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

/// One line of the report: medians in microseconds and the median ratio of interleaved rounds.
struct PairResult {
    double project = 0;
    double floor = 0;
    double ratio = 0;
};

/**
 * Times @p project and @p floor alternately for @p nRounds rounds (each gets the round number,
 * so alternating values really change what is shown) and prints one line under @p pszName.
 */
inline PairResult pairs(const char *pszName, int nRounds, const std::function<void(int)> &project,
                        const std::function<void(int)> &floor)
{
    QVector<double> p, f, r;
    QElapsedTimer t;
    // one round each beforehand, so lazy first-time work (fonts, caches) is in neither figure
    project(-1);
    floor(-1);
    for (int i = 0; i < nRounds; ++i) {
        t.start();
        project(i);
        const double dp = t.nsecsElapsed() / 1000.0;
        t.start();
        floor(i);
        const double df = t.nsecsElapsed() / 1000.0;
        p << dp;
        f << df;
        r << (df > 0 ? dp / df : 0);
    }
    PairResult res{median(p), median(f), median(r)};
    // the spread of the per-round ratios (10th to 90th percentile): a wide one asks for a re-run
    std::sort(r.begin(), r.end());
    const double dLow = r.isEmpty() ? 0 : r.at(r.size() / 10);
    const double dHigh = r.isEmpty() ? 0 : r.at(r.size() - 1 - r.size() / 10);
    std::printf("%-44s project %10.1f us   floor %10.1f us   ratio %7.2f  (%.2f-%.2f, %d rounds)\n", pszName,
                res.project, res.floor, res.ratio, dLow, dHigh, nRounds);
    std::fflush(stdout);
    return res;
}

/**
 * A picture of the copy: the SVG at a path rendered once per path and size into a pixmap that
 * every paint blits (stretched to the widget, or centred with its aspect kept), or a pixmap
 * given once. What a plain program showing state pictures would do.
 */
class FloorPicture : public QWidget
{
public:
    using QWidget::QWidget;

    void setPath(const QString &rqsPath)
    {
        if (rqsPath == m_path)
            return;
        m_path = rqsPath;
        update();
    }
    QString path() const { return m_path; }
    void setKeepAspect(bool bKeep) { m_keepAspect = bKeep; }
    void setDrawn(const QPixmap &rPixmap) { m_drawn = rPixmap; }
    /// Forgets every rendered picture (for a memory figure that starts from nothing).
    static void clearCache() { cache().clear(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (!m_drawn.isNull()) {
            painter.drawPixmap(0, 0, m_drawn);
            return;
        }
        if (m_path.isEmpty())
            return;
        if (m_pixmap.isNull() || m_pixmapPath != m_path || m_pixmap.size() != size()) {
            const QString qsKey = m_path + QLatin1Char('|') + QString::number(width()) + QLatin1Char('x')
                                  + QString::number(height()) + (m_keepAspect ? QLatin1String("k") : QLatin1String());
            auto it = cache().find(qsKey);
            if (it == cache().end())
                it = cache().insert(qsKey, rendered());
            m_pixmap = *it;
            m_pixmapPath = m_path;
        }
        painter.drawPixmap(0, 0, m_pixmap);
    }

private:
    /// Every picture at every size, rendered once.
    static QHash<QString, QPixmap> &cache()
    {
        static QHash<QString, QPixmap> pictures;
        return pictures;
    }

    QPixmap rendered() const
    {
        QPixmap pix(size());
        pix.fill(Qt::transparent);
        QSvgRenderer renderer(m_path);
        QRectF target(rect());
        const QRectF vb = renderer.viewBoxF();
        if (m_keepAspect && !vb.isEmpty()) {
            const double s = std::min(width() / vb.width(), height() / vb.height());
            const QSizeF fitted(vb.width() * s, vb.height() * s);
            target = QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        }
        QPainter p(&pix);
        renderer.render(&p, target);
        return pix;
    }

    QString m_path;
    QString m_pixmapPath;
    QPixmap m_pixmap;
    QPixmap m_drawn;
    bool m_keepAspect = false;
};

/// What a plain copy needs to know of one widget and its children, recorded from a shown tree.
struct MirrorNode {
    enum Kind { Plain, Combo, Edit, Check, Button, Label, Group, Svg, Drawn, Table, Scroll } kind = Plain;
    const QWidget *source = nullptr; ///< the recorded widget; only valid while it lives
    QRect geometry;
    bool hidden = false;
    bool enabled = true;
    bool autoFill = false;
    bool hasFont = false;
    QFont font;
    bool hasPalette = false;
    QPalette palette;
    QStringList entries; ///< combo entries, or the table's cells row by row
    int index = 0;       ///< combo selection, check state, or the table's column count
    QString text;        ///< text, or picture path
    QPixmap pixmap;      ///< a label's pixmap, or the own painting of a widget that draws itself
    Qt::Alignment alignment;
    bool flag = false;   ///< word wrap, read-only, the table's vertical header, or a picture's kept aspect
    QVector<int> widths; ///< table columns, -1 for a hidden one
    QVector<MirrorNode> children;
};

/// A plain-Qt copy of a widget tree, see the top of this file.
class PlainMirror
{
public:
    /// What @p pSource shows, with its hidden children too when @p bWithHidden (they stay hidden in the copy).
    static MirrorNode record(const QWidget *pSource, bool bWithHidden = false)
    {
        MirrorNode n;
        n.source = pSource;
        n.geometry = pSource->geometry();
        n.hidden = pSource->isHidden();
        n.enabled = pSource->isEnabled();
        n.autoFill = pSource->autoFillBackground();
        if (auto *f = qobject_cast<const KvGfwBaseForm *>(pSource))
            n.autoFill = n.autoFill || f->hmiColors(); // a form filled with its panel colours
        n.hasFont = pSource->testAttribute(Qt::WA_SetFont);
        if (n.hasFont)
            n.font = pSource->font();
        n.hasPalette = pSource->testAttribute(Qt::WA_SetPalette);
        if (n.hasPalette)
            n.palette = pSource->palette();
        if (auto *c = qobject_cast<const QComboBox *>(pSource)) {
            n.kind = MirrorNode::Combo;
            for (int i = 0; i < c->count(); ++i)
                n.entries << c->itemText(i);
            n.index = c->currentIndex();
        } else if (auto *e = qobject_cast<const QLineEdit *>(pSource)) {
            n.kind = MirrorNode::Edit;
            n.text = e->text();
            n.alignment = e->alignment();
            n.flag = e->isReadOnly();
        } else if (auto *b = qobject_cast<const QCheckBox *>(pSource)) {
            n.kind = MirrorNode::Check;
            n.text = b->text();
            n.index = b->isChecked();
        } else if (auto *b = qobject_cast<const QAbstractButton *>(pSource)) {
            n.kind = MirrorNode::Button;
            n.text = b->text();
        } else if (auto *l = qobject_cast<const QLabel *>(pSource)) {
            n.kind = MirrorNode::Label;
            n.text = l->text();
            n.pixmap = l->pixmap(Qt::ReturnByValue);
            n.alignment = l->alignment();
            n.flag = l->wordWrap();
        } else if (auto *t = qobject_cast<const QTableWidget *>(pSource)) {
            n.kind = MirrorNode::Table;
            n.index = t->columnCount();
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    n.entries << (t->item(r, c) ? t->item(r, c)->text() : QString());
            for (int c = 0; c < t->columnCount(); ++c)
                n.widths << (t->isColumnHidden(c) ? -1 : t->columnWidth(c));
            n.flag = t->verticalHeader()->isVisible();
        } else if (auto *c = qobject_cast<const KvGfwCaptionBar *>(pSource)) {
            // a plain program would show the caption's texts in a label
            n.kind = MirrorNode::Label;
            n.text = c->shownTexts().join(QLatin1String("   "));
            n.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (auto *a = qobject_cast<const QScrollArea *>(pSource)) {
            n.kind = MirrorNode::Scroll;
            if (a->widget())
                n.children << record(a->widget(), bWithHidden);
        } else {
            if (auto *g = qobject_cast<const QGroupBox *>(pSource)) {
                n.kind = MirrorNode::Group;
                n.text = g->title();
            } else if (auto *v = qobject_cast<const KvSvgWidget *>(pSource)) {
                n.kind = MirrorNode::Svg;
                n.text = v->path();
                n.flag = v->isScaleProportional();
            } else if (pSource->inherits("KvSvgTerminal") || pSource->inherits("KvSvgTerminalHaeder")) {
                // a drawing that paints itself from primitives: a plain program shows it as a picture
                n.kind = MirrorNode::Drawn;
                n.pixmap = QPixmap(pSource->size());
                n.pixmap.fill(Qt::transparent);
                const_cast<QWidget *>(pSource)->render(&n.pixmap, QPoint(), QRegion(), QWidget::RenderFlags());
            }
            for (QObject *o : pSource->children()) {
                auto *c = qobject_cast<QWidget *>(o);
                if (c && !c->isWindow() && (bWithHidden || !c->isHidden()))
                    n.children << record(c, bWithHidden);
            }
        }
        return n;
    }

    /// Builds the copy of @p rNode as a window of its own, shows it and lets it paint.
    QWidget *buildShown(const MirrorNode &rNode)
    {
        QWidget *w = build(rNode, nullptr);
        w->move(0, 0);
        w->show();
        settle();
        return w;
    }

    /// Copies @p pSource and everything shown inside it into a window of its own, shown and exposed.
    QWidget *copyShown(const QWidget *pSource) { return buildShown(record(pSource)); }

    /// What every source widget shows at one moment, in the order of the copies.
    struct Value {
        QStringList entries;
        QString text;
        int index = 0;
        bool enabled = true;
    };
    using Values = QVector<Value>;

    /// Reads what every source widget shows now, outside any timing.
    Values values() const
    {
        Values v;
        v.reserve(m_pairs.size());
        for (const Pair &p : m_pairs) {
            Value x;
            if (auto *c = qobject_cast<const QComboBox *>(p.source)) {
                for (int i = 0; i < c->count(); ++i)
                    x.entries << c->itemText(i);
                x.index = c->currentIndex();
            } else if (auto *e = qobject_cast<const QLineEdit *>(p.source)) {
                x.text = e->text();
            } else if (auto *b = qobject_cast<const QAbstractButton *>(p.source)) {
                x.text = b->text();
                x.index = b->isChecked();
            } else if (auto *l = qobject_cast<const QLabel *>(p.source)) {
                x.text = l->text();
            } else if (auto *c = qobject_cast<const KvGfwCaptionBar *>(p.source)) {
                x.text = c->shownTexts().join(QLatin1String("   "));
            } else if (auto *v = qobject_cast<const KvSvgWidget *>(p.source)) {
                x.text = v->path();
            }
            x.enabled = p.source->isEnabled();
            v << x;
        }
        return v;
    }

    /**
     * Limits the writes of apply() to the copies of @p rRoots and what lies inside them (a page
     * and its caption): a plain program redrawing a page writes no softkey or dialog bar.
     */
    void writeOnly(const QList<const QWidget *> &rRoots)
    {
        for (Pair &p : m_pairs) {
            p.written = false;
            for (const QWidget *r : rRoots)
                p.written = p.written || (r && (r == p.source || r->isAncestorOf(p.source)));
        }
    }

    /// Keeps what the source widgets show now for apply().
    void snapshot() { m_values = values(); }

    /// apply(@p rValues) with the values of the last snapshot().
    void apply() { apply(m_values); }

    /**
     * The plain-Qt writes of a whole redraw with @p rValues at hand: each copy gets its value
     * through the ordinary setter; a combo box is refilled only when its entries differ from the
     * list it was last given, and a picture changes only when its path differs, as a plain
     * program would do it.
     */
    void apply(const Values &rValues)
    {
        for (int i = 0; i < m_pairs.size() && i < rValues.size(); ++i) {
            Pair &p = m_pairs[i];
            if (!p.written)
                continue;
            const Value &x = rValues.at(i);
            if (auto *c = qobject_cast<QComboBox *>(p.copy)) {
                if (x.entries != p.shown) {
                    c->clear();
                    c->addItems(x.entries);
                    p.shown = x.entries;
                }
                c->setCurrentIndex(x.index);
            } else if (auto *e = qobject_cast<QLineEdit *>(p.copy)) {
                e->setText(x.text);
            } else if (auto *b = qobject_cast<QCheckBox *>(p.copy)) {
                b->setChecked(x.index != 0);
            } else if (auto *l = qobject_cast<QLabel *>(p.copy)) {
                if (l->pixmap(Qt::ReturnByValue).isNull())
                    l->setText(x.text);
            } else if (auto *v = dynamic_cast<FloorPicture *>(p.copy)) {
                v->setPath(x.text);
            }
            p.copy->setEnabled(x.enabled);
        }
    }

    /// The copy of @p pSource, null when it was not copied.
    template <class W>
    W *copyOf(const QWidget *pSource) const
    {
        for (const Pair &p : m_pairs) {
            if (p.source == pSource)
                return qobject_cast<W *>(p.copy);
        }
        return nullptr;
    }

    /// The picture copy of the picture @p pSource, null when it was not copied.
    FloorPicture *pictureOf(const QWidget *pSource) const { return dynamic_cast<FloorPicture *>(copyOf<QWidget>(pSource)); }

private:
    struct Pair {
        const QWidget *source = nullptr;
        QWidget *copy = nullptr;
        QStringList shown; ///< the entries the copy's combo box was last given
        bool written = true; ///< apply() writes this copy, see writeOnly()
    };

    QWidget *build(const MirrorNode &n, QWidget *pParent)
    {
        QWidget *w = make(n, pParent);
        Pair pair;
        pair.source = n.source;
        pair.copy = w;
        if (n.kind == MirrorNode::Combo)
            pair.shown = n.entries;
        m_pairs.append(pair);
        w->setGeometry(n.geometry);
        if (n.hasFont)
            w->setFont(n.font);
        if (n.hasPalette)
            w->setPalette(n.palette);
        w->setAutoFillBackground(n.autoFill);
        w->setEnabled(n.enabled);
        if (n.kind == MirrorNode::Scroll) {
            if (!n.children.isEmpty())
                // built in place, as a plain program fills its scroll area, not reparented afterwards
                static_cast<QScrollArea *>(w)->setWidget(build(n.children.first(), static_cast<QScrollArea *>(w)->viewport()));
        } else {
            for (const MirrorNode &c : n.children)
                build(c, w);
        }
        if (n.hidden && pParent)
            w->hide();
        return w;
    }

    static QWidget *make(const MirrorNode &n, QWidget *pParent)
    {
        switch (n.kind) {
        case MirrorNode::Combo: {
            auto *w = new QComboBox(pParent);
            w->addItems(n.entries);
            w->setCurrentIndex(n.index);
            return w;
        }
        case MirrorNode::Edit: {
            auto *w = new QLineEdit(n.text, pParent);
            w->setAlignment(n.alignment);
            w->setReadOnly(n.flag);
            return w;
        }
        case MirrorNode::Check: {
            auto *w = new QCheckBox(n.text, pParent);
            w->setChecked(n.index != 0);
            return w;
        }
        case MirrorNode::Button:
            return new QPushButton(n.text, pParent);
        case MirrorNode::Label: {
            auto *w = new QLabel(pParent);
            w->setTextFormat(Qt::PlainText);
            if (!n.pixmap.isNull())
                w->setPixmap(n.pixmap);
            else
                w->setText(n.text);
            w->setAlignment(n.alignment);
            w->setWordWrap(n.flag);
            return w;
        }
        case MirrorNode::Group:
            return new QGroupBox(n.text, pParent);
        case MirrorNode::Svg: {
            auto *w = new FloorPicture(pParent);
            w->setKeepAspect(n.flag);
            w->setPath(n.text);
            return w;
        }
        case MirrorNode::Drawn: {
            auto *w = new FloorPicture(pParent);
            w->setDrawn(n.pixmap);
            return w;
        }
        case MirrorNode::Table: {
            const int nCols = n.index;
            const int nRows = nCols ? n.entries.size() / nCols : 0;
            auto *w = new QTableWidget(nRows, nCols, pParent);
            for (int r = 0; r < nRows; ++r)
                for (int c = 0; c < nCols; ++c)
                    w->setItem(r, c, new QTableWidgetItem(n.entries.at(r * nCols + c)));
            for (int c = 0; c < nCols; ++c) {
                if (n.widths.at(c) < 0)
                    w->setColumnHidden(c, true);
                else
                    w->setColumnWidth(c, n.widths.at(c));
            }
            w->verticalHeader()->setVisible(n.flag);
            return w;
        }
        case MirrorNode::Scroll:
            return new QScrollArea(pParent);
        case MirrorNode::Plain:
            break;
        }
        return new QWidget(pParent);
    }

    QVector<Pair> m_pairs;
    Values m_values;
};

} // namespace Bench
