#pragma once
// What the benchmarks share to compare a project operation with its plain-Qt floor:
//
//  - settle(): the event processing that follows a write: posted layout requests, geometry
//    changes and the paint of every region that was marked dirty (the window must be shown and
//    exposed, so the offscreen platform really paints into its backing store);
//  - PlainMirror: a plain-Qt copy of a shown widget tree (QComboBox, QLineEdit, QCheckBox,
//    QLabel, QSvgWidget, QTableWidget, QPushButton, QScrollArea, plain QWidget containers) with
//    the same geometry, texts, entries, selections and pictures, so a floor paints what the
//    project paints, with the widgets a plain-Qt program would use;
//  - Pairs: project and floor timed alternately, round by round, so a loaded machine slows both
//    alike; the report gives the medians of both and the median of the per-round ratios.
#include <kvgfwbaseform.h>
#include <kvgfwcaptionbar.h>
#include <kvsvgwidget.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgWidget>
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
    std::printf("%-44s project %10.1f us   floor %10.1f us   ratio %7.2f   (%d rounds)\n", pszName, res.project,
                res.floor, res.ratio, nRounds);
    std::fflush(stdout);
    return res;
}

/// What a plain copy needs to know of one widget and its children, recorded from a shown tree.
struct MirrorNode {
    enum Kind { Plain, Combo, Edit, Check, Button, Label, Svg, Table, Scroll } kind = Plain;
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
    QPixmap pixmap;
    Qt::Alignment alignment;
    bool flag = false;   ///< word wrap, read-only, or the table's vertical header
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
            n.autoFill = n.autoFill || f->hmiColors(); // a form paints its panel colours itself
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
            if (auto *v = qobject_cast<const KvSvgWidget *>(pSource)) {
                n.kind = MirrorNode::Svg;
                n.text = v->path();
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

    /// Reads what every source widget shows now, outside any timing.
    void snapshot()
    {
        for (Pair &p : m_pairs) {
            if (auto *c = qobject_cast<const QComboBox *>(p.source)) {
                p.entries.clear();
                for (int i = 0; i < c->count(); ++i)
                    p.entries << c->itemText(i);
                p.index = c->currentIndex();
            } else if (auto *e = qobject_cast<const QLineEdit *>(p.source)) {
                p.text = e->text();
            } else if (auto *b = qobject_cast<const QAbstractButton *>(p.source)) {
                p.text = b->text();
                p.index = b->isChecked();
            } else if (auto *l = qobject_cast<const QLabel *>(p.source)) {
                p.text = l->text();
            } else if (auto *c = qobject_cast<const KvGfwCaptionBar *>(p.source)) {
                p.text = c->shownTexts().join(QLatin1String("   "));
            } else if (auto *v = qobject_cast<const KvSvgWidget *>(p.source)) {
                p.text = v->path();
            }
            p.enabled = p.source->isEnabled();
        }
    }

    /**
     * The plain-Qt writes of a whole redraw with the snapshot's values at hand: each copy gets its
     * value through the ordinary setter; a combo box is refilled only when its entries differ and
     * a picture is loaded only when its path differs, as a plain program would do it.
     */
    void apply()
    {
        for (Pair &p : m_pairs) {
            if (auto *c = qobject_cast<QComboBox *>(p.copy)) {
                bool bSame = c->count() == p.entries.size();
                for (int i = 0; bSame && i < c->count(); ++i)
                    bSame = c->itemText(i) == p.entries.at(i);
                if (!bSame) {
                    c->clear();
                    c->addItems(p.entries);
                }
                c->setCurrentIndex(p.index);
            } else if (auto *e = qobject_cast<QLineEdit *>(p.copy)) {
                e->setText(p.text);
            } else if (auto *b = qobject_cast<QCheckBox *>(p.copy)) {
                b->setChecked(p.index != 0);
            } else if (auto *l = qobject_cast<QLabel *>(p.copy)) {
                if (l->pixmap(Qt::ReturnByValue).isNull())
                    l->setText(p.text);
            } else if (auto *v = qobject_cast<QSvgWidget *>(p.copy)) {
                if (p.path != p.text) {
                    v->load(p.text);
                    p.path = p.text;
                }
            }
            p.copy->setEnabled(p.enabled);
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

private:
    struct Pair {
        const QWidget *source = nullptr;
        QWidget *copy = nullptr;
        QStringList entries;
        QString text;
        QString path;
        int index = 0;
        bool enabled = true;
    };

    QWidget *build(const MirrorNode &n, QWidget *pParent)
    {
        QWidget *w = make(n, pParent);
        Pair pair;
        pair.source = n.source;
        pair.copy = w;
        if (n.kind == MirrorNode::Svg)
            pair.path = n.text;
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
                static_cast<QScrollArea *>(w)->setWidget(build(n.children.first(), nullptr));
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
        case MirrorNode::Svg: {
            auto *w = new QSvgWidget(pParent);
            if (!n.text.isEmpty())
                w->load(n.text);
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
};

} // namespace Bench
