#include "kvgfwhostpath.h"

#include "kvmdwidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

#include <climits>

namespace {

const QRegularExpression &nameSegment()
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    return re;
}

const QRegularExpression &classSegment()
{
    static const QRegularExpression re(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)\\[([1-9][0-9]{0,5})\\]$"));
    return re;
}

/// A widget counts as named when its name can stand in a path.
bool isNamed(const QWidget *w)
{
    return !w->objectName().isEmpty() && nameSegment().match(w->objectName()).hasMatch();
}

/// Child widgets in the order they were built, without top-level ones (popups, editors).
QList<QWidget *> childWidgets(const QWidget *w)
{
    QList<QWidget *> list;
    for (QObject *o : w->children()) {
        auto *cw = qobject_cast<QWidget *>(o);
        if (cw && !cw->isWindow())
            list.append(cw);
    }
    return list;
}

void descendants(const QWidget *w, QList<QWidget *> &rOut)
{
    for (QWidget *c : childWidgets(w)) {
        rOut.append(c);
        descendants(c, rOut);
    }
}

const QWidget *nearestNamedAncestor(const QWidget *w, const QWidget *root)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p == root || isNamed(p))
            return p;
    }
    return root;
}

/// The widgets of class @p cls whose nearest named ancestor is @p anchor, in build order.
QList<QWidget *> classMembers(const QWidget *anchor, const QWidget *root, const QString &cls)
{
    QList<QWidget *> all;
    descendants(anchor, all);
    QList<QWidget *> members;
    for (QWidget *w : all)
        if (QLatin1String(w->metaObject()->className()) == cls && nearestNamedAncestor(w, root) == anchor)
            members.append(w);
    return members;
}

bool isInputClass(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const KvMdWidget *>(w);
}

void collectInputs(QWidget *w, QList<QWidget *> &rOut)
{
    for (QWidget *c : childWidgets(w)) {
        if (!c->isVisible())
            continue;
        // The inner parts of a composite widget (a combo box's edit, a list's view) are its own.
        if (isInputClass(c))
            rOut.append(c);
        else
            collectInputs(c, rOut);
    }
}

QString plain(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.remove(QLatin1Char('&'));
    return text.simplified();
}

/// The scrolled view a widget lies in (null: none). A caption and its widget share one, so a
/// label outside a scrolled view never names a widget scrolled beneath it.
const QWidget *scrolledView(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return p;
    return nullptr;
}

QRect rectIn(const QWidget *w, const QWidget *root)
{
    return QRect(w->mapTo(root, QPoint(0, 0)), w->size());
}

} // namespace

namespace KvGfwHostPath {

bool isValid(const QString &path)
{
    if (path.isEmpty())
        return false;
    for (const QString &part : path.split(QLatin1Char('/')))
        if (!nameSegment().match(part).hasMatch() && !classSegment().match(part).hasMatch())
            return false;
    return true;
}

QList<QWidget *> resolve(QWidget *root, const QString &path)
{
    QList<QWidget *> contexts{root};
    if (!root || !isValid(path))
        return {};
    for (const QString &part : path.split(QLatin1Char('/'))) {
        QList<QWidget *> next;
        const QRegularExpressionMatch m = classSegment().match(part);
        for (QWidget *ctx : contexts) {
            if (m.hasMatch()) {
                const QList<QWidget *> members = classMembers(ctx, root, m.captured(1));
                const int n = m.captured(2).toInt();
                if (n <= members.size() && !next.contains(members.at(n - 1)))
                    next.append(members.at(n - 1));
            } else {
                QList<QWidget *> all;
                descendants(ctx, all);
                for (QWidget *w : all)
                    if (w->objectName() == part && !next.contains(w))
                        next.append(w);
            }
        }
        contexts = next;
    }
    return contexts;
}

QString pathOf(const QWidget *widget, const QWidget *root)
{
    if (!widget || !root || widget == root)
        return QString();
    auto *mutableRoot = const_cast<QWidget *>(root);
    if (isNamed(widget)) {
        QString candidate = widget->objectName();
        for (const QWidget *p = widget->parentWidget();; p = p->parentWidget()) {
            const QList<QWidget *> found = resolve(mutableRoot, candidate);
            if (found.size() == 1 && found.first() == widget)
                return candidate;
            if (!p || p == root)
                break;
            if (isNamed(p))
                candidate = p->objectName() + QLatin1Char('/') + candidate;
        }
        // Two widgets of one name under one named ancestor: only the position tells them apart.
    }
    const QWidget *anchor = nearestNamedAncestor(widget, root);
    const QString cls = QString::fromLatin1(widget->metaObject()->className());
    const int n = classMembers(anchor, root, cls).indexOf(const_cast<QWidget *>(widget)) + 1;
    const QString segment = QStringLiteral("%1[%2]").arg(cls).arg(n);
    return anchor == root ? segment : pathOf(anchor, root) + QLatin1Char('/') + segment;
}

QString captionOf(const QWidget *widget, const QWidget *root)
{
    if (!widget || !root)
        return QString();
    if (auto *b = qobject_cast<const QAbstractButton *>(widget))
        return plain(b->text());
    if (!isInputClass(widget))
        return QString();
    // The nearest neighbour to the left and above: a label there is the caption, another input
    // widget there means the label further away belongs to that one.
    QList<QWidget *> labels;
    QList<QWidget *> all;
    descendants(root, all);
    const QWidget *view = scrolledView(widget);
    for (QWidget *w : all) {
        auto *l = qobject_cast<QLabel *>(w);
        if (l && l->isVisible() && !plain(l->text()).isEmpty() && scrolledView(l) == view)
            labels.append(l);
    }
    QList<QWidget *> others;
    for (QWidget *w : inputs(const_cast<QWidget *>(root)))
        if (w != widget && scrolledView(w) == view)
            others.append(w);
    const QRect r = rectIn(widget, root);
    QString best;
    int bestGap = INT_MAX;
    for (const bool left : {true, false}) {
        int gap = INT_MAX;
        const QWidget *nearest = nullptr;
        for (const QList<QWidget *> *set : {&labels, &others}) {
            for (const QWidget *w : *set) {
                const QRect o = rectIn(w, root);
                int g = INT_MAX;
                if (left && o.right() < r.left() && o.center().y() >= r.top() && o.center().y() <= r.bottom())
                    g = r.left() - o.right();
                else if (!left && o.bottom() < r.top() && o.left() <= r.right() && o.right() >= r.left())
                    g = r.top() - o.bottom();
                if (g < gap || (g == gap && set == &others)) {
                    gap = g;
                    nearest = w;
                }
            }
        }
        // A caption stands beside its widget, not across the page.
        const int reach = 2 * (left ? r.width() : r.height());
        if (nearest && labels.contains(const_cast<QWidget *>(nearest)) && gap < bestGap && gap <= reach) {
            bestGap = gap;
            best = plain(static_cast<const QLabel *>(nearest)->text());
        }
    }
    return best;
}

QList<QWidget *> byCaption(QWidget *root, const QString &caption)
{
    const QString wanted = plain(caption);
    QList<QWidget *> found;
    for (QWidget *w : inputs(root)) {
        const QString c = captionOf(w, root);
        // A caption cut to fit its label ends in "…": the text up to there must match.
        const bool elided = c.endsWith(QChar(0x2026)) && wanted.startsWith(c.left(c.size() - 1))
                            && c.size() > 1;
        if (!c.isEmpty() && (c == wanted || elided))
            found.append(w);
    }
    return found;
}

QList<QWidget *> inputs(QWidget *root)
{
    QList<QWidget *> list;
    if (root)
        collectInputs(root, list);
    return list;
}

} // namespace KvGfwHostPath
