/*
 * Turns live widgets into data that a script can compare: a JSON tree for a widget with its
 * children, or one string for a single property. widget() calls itself for the children and fills
 * an object in two passes, first where the widget is, then what it shows; the second pass also
 * decides whether the children are walked. property() picks a reader by the property's name and
 * shares the focus, LED and agreement helpers with the tree, so both give the same answer. The
 * widgets are read and never changed, and what stays between calls is constant tables built at
 * first use.
 */
#include "kvgfwhostdump.h"

#include "kvgfwbaseform.h"
#include "kvgfwfocusframe.h"
#include "kvgfwhostpath.h"
#include "kvgfwwidgetsupport.h"
#include "kvmdwidget.h"
#include "kvsvgterminal.h"
#include "kvsvgterminalhaeder.h"
#include "kvsvgwidget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMetaProperty>
#include <QProgressBar>
#include <QRegularExpression>
#include <QToolTip>

namespace {

/// The LED state a picture widget shows: the name of its LED image, empty for other pictures.
QString ledState(const QWidget *w)
{
    // Names of the pictures that count as an LED. A picture with any other name is an ordinary
    // picture and gives an empty state.
    static const QStringList leds{QStringLiteral("grey_0"),   QStringLiteral("grey"),   QStringLiteral("blue_1"),
                                  QStringLiteral("red_0"),    QStringLiteral("red"),    QStringLiteral("red_1"),
                                  QStringLiteral("yellow_0"), QStringLiteral("yellow"), QStringLiteral("yellow_1"),
                                  QStringLiteral("led_error")};
    auto *svg = qobject_cast<const KvSvgWidget *>(w);
    if (!svg)
        return QString();
    // Directory and last suffix are dropped before the lookup: a path ending in "/red_1.svg" gives
    // "red_1", which is in the list, while "/pump.svg" gives "pump" and so an empty result.
    const QString name = QFileInfo(svg->path()).completeBaseName();
    return leds.contains(name) ? name : QString();
}

/// The host's state pictures ("..._ok", "..._error"), loaded once, by the state they stand for.
const QMultiMap<QString, QImage> &statePictures()
{
    // Built at the first call and not at program start, so the images are decoded once and not
    // before something asks for them. A multimap, because several pictures can stand for the same
    // state.
    static const QMultiMap<QString, QImage> pictures = [] {
        QMultiMap<QString, QImage> m;
        const QDir dir(QStringLiteral(":/kvgfw/images"));
        for (const QString &file : dir.entryList(QDir::Files)) {
            const QString base = QFileInfo(file).completeBaseName();
            // The key is the word a script sees, not the file's suffix: "x_ok.png" is stored under
            // "ok", "x_error.png" under "differ". Files with another ending are left out.
            const QString state = base.endsWith(QLatin1String("_ok"))      ? QStringLiteral("ok")
                                  : base.endsWith(QLatin1String("_error")) ? QStringLiteral("differ")
                                                                           : QString();
            // QImage's comparison fails for images of different formats even when they look alike,
            // so these and the label's picture in agreement() are brought to the same format.
            if (!state.isEmpty())
                m.insert(state, QImage(dir.filePath(file)).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        return m;
    }();
    return pictures;
}

/// "ok" or "differ" for a label that shows one of the host's state pictures, else empty.
QString agreement(const QWidget *w)
{
    auto *l = qobject_cast<const QLabel *>(w);
    if (!l)
        return QString();
    const QPixmap pm = l->pixmap(Qt::ReturnByValue);
    if (pm.isNull())
        return QString();
    // The comparison covers the size and the pixels, so a label that shows a scaled or recoloured
    // copy of a state picture matches none and gives an empty result.
    const QImage shown = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (auto it = statePictures().cbegin(); it != statePictures().cend(); ++it)
        if (it.value() == shown)
            return it.key();
    return QString();
}

// Asks the widget's own window which child holds its focus, so the answer is also true while that
// window is not the active one. QWidget::hasFocus() would be false then.
bool hasFocus(const QWidget *w)
{
    return w->window()->focusWidget() == w;
}

// Searches outwards from the parent: the nearest form that has a tooltip for this widget supplies
// the text, and Qt's own tooltip is the fallback when none has. The const_casts are there because
// the form's lookups take a non-const pointer.
QString toolTipOf(const QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *form = qobject_cast<KvGfwBaseForm *>(p))
            if (form->hasToolTip(const_cast<QWidget *>(w)))
                return form->toolTipText(const_cast<QWidget *>(w));
    return w->toolTip();
}

// Flags are compared as text, so they need one fixed spelling for all properties.
QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// One object for each line, in line order, so the position in the array is the line number that
// text() takes. The cells are taken over as the list gives them, without conversion.
QJsonArray rowsOf(const KvMdWidget *md)
{
    QJsonArray rows;
    for (int i = 0; i < md->lineCount(); ++i)
        rows.append(QJsonObject{{QStringLiteral("number"), md->text(i, KvMdWidget::ColNumber)},
                                {QStringLiteral("index"), md->text(i, KvMdWidget::ColIndex)},
                                {QStringLiteral("name"), md->text(i, KvMdWidget::ColName)},
                                {QStringLiteral("value"), md->text(i, KvMdWidget::ColValue)},
                                {QStringLiteral("unit"), md->text(i, KvMdWidget::ColUnit)}});
    return rows;
}

/// A terminal strip as one line: header, then each clip with its signal, joined by "|".
QString terminalText(const KvSvgTerminal *t)
{
    // arg() with two values replaces both places in one pass, so a "%2" inside a clip text is not
    // taken for a place. trimmed() removes the blank that remains when one of the two is empty:
    // header "X1" without a signal and clip "3" with signal "DI 4" give "X1|3 DI 4".
    QStringList parts;
    if (KvSvgTerminalHaeder *h = t->haeder())
        parts.append(QStringLiteral("%1 %2").arg(h->clipText(), h->digitIOText()).trimmed());
    for (int i = 0; i < t->clipCount(); ++i)
        parts.append(QStringLiteral("%1 %2").arg(t->clipText(i), t->digitIOText(i)).trimmed());
    return parts.join(QLatin1Char('|'));
}

} // namespace

namespace KvGfwHostDump {

namespace {

// Where the widget is and what state it is in: name, path, caption, class, flags, geometry.
void describePlace(const QWidget *w, const QWidget *root, QJsonObject &o)
{
    // States are written when they differ from the usual: a missing "enabled" means enabled, a
    // missing "noInput" or "focus" means false. Class, geometry and screen position are always
    // there.
    if (!w->objectName().isEmpty())
        o.insert(QStringLiteral("name"), w->objectName());
    if (w != root) {
        const QString path = KvGfwHostPath::pathOf(w, root);
        // The path is written when it says more than the name does, which includes a widget
        // without a name.
        if (path != w->objectName())
            o.insert(QStringLiteral("path"), path);
        const QString caption = KvGfwHostPath::captionOf(w, root);
        // A button carries its caption as its own text, which describeContent() writes.
        if (!caption.isEmpty() && !qobject_cast<const QAbstractButton *>(w))
            o.insert(QStringLiteral("caption"), caption);
    }
    o.insert(QStringLiteral("class"), QString::fromLatin1(w->metaObject()->className()));
    if (!w->isEnabled())
        o.insert(QStringLiteral("enabled"), false);
    if (KvGfwWidgetSupport::isNoInput(w))
        o.insert(QStringLiteral("noInput"), true);
    if (hasFocus(w))
        o.insert(QStringLiteral("focus"), true);
    // For a child widget these coordinates are relative to its parent, unlike "screen" below, so
    // the two differ even when both are right.
    const QRect g = w->geometry();
    o.insert(QStringLiteral("geometry"), QJsonArray{g.x(), g.y(), g.width(), g.height()});
    // Where it is on the screen, for a pointer from outside (xdotool).
    const QPoint s = w->mapToGlobal(QPoint(0, 0));
    o.insert(QStringLiteral("screen"), QJsonArray{s.x(), s.y()});
}

// What the widget shows; true for a widget whose children are its own parts, not listed.
bool describeContent(const QWidget *w, QJsonObject &o)
{
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        // A QLabel shows either a picture or text, so one of the two is reported. The picture
        // itself is given by its size and, where it is known, by the state it stands for.
        const QPixmap pm = l->pixmap(Qt::ReturnByValue);
        if (!pm.isNull()) {
            o.insert(QStringLiteral("pixmap"), QJsonArray{pm.width(), pm.height()});
            const QString a = agreement(w);
            if (!a.isEmpty())
                o.insert(QStringLiteral("agreement"), a);
        } else {
            o.insert(QStringLiteral("text"), l->text());
        }
    } else if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
        o.insert(QStringLiteral("text"), b->text());
        // The key is left out for a button that cannot be checked, so a reader can tell that from
        // one that is not checked.
        if (b->isCheckable())
            o.insert(QStringLiteral("checked"), b->isChecked());
        return true;
    } else if (auto *c = qobject_cast<const QComboBox *>(w)) {
        QJsonArray items;
        for (int i = 0; i < c->count(); ++i)
            items.append(c->itemText(i));
        o.insert(QStringLiteral("items"), items);
        // Qt gives -1 here when no entry is chosen; the text is then empty unless the box is
        // editable and something was typed.
        o.insert(QStringLiteral("currentIndex"), c->currentIndex());
        o.insert(QStringLiteral("currentText"), c->currentText());
        return true;
    } else if (auto *e = qobject_cast<const QLineEdit *>(w)) {
        o.insert(QStringLiteral("text"), e->text());
        if (e->isReadOnly())
            o.insert(QStringLiteral("readOnly"), true);
        return true;
    } else if (auto *g = qobject_cast<const QGroupBox *>(w)) {
        // No return in this branch: what lies inside a group box belongs to the form and is listed
        // as its children.
        o.insert(QStringLiteral("title"), g->title());
        if (g->isCheckable())
            o.insert(QStringLiteral("checked"), g->isChecked());
    } else if (auto *lw = qobject_cast<const QListWidget *>(w)) {
        QJsonArray items;
        for (int i = 0; i < lw->count(); ++i)
            items.append(lw->item(i)->text());
        o.insert(QStringLiteral("items"), items);
        // The row is -1 while no row is current.
        o.insert(QStringLiteral("currentIndex"), lw->currentRow());
        return true;
    } else if (auto *p = qobject_cast<const QProgressBar *>(w)) {
        o.insert(QStringLiteral("value"), p->value());
        // QProgressBar shows a busy indicator instead of a percentage when its range is 0 to 0,
        // and the value says nothing about progress then.
        o.insert(QStringLiteral("busy"), p->maximum() == 0);
        return true;
    } else if (auto *md = qobject_cast<const KvMdWidget *>(w)) {
        o.insert(QStringLiteral("rows"), rowsOf(md));
        o.insert(QStringLiteral("currentRow"), md->currentLine());
        return true;
    } else if (auto *t = qobject_cast<const KvSvgTerminal *>(w)) {
        // The header is a pair of clip text and signal like the clips, but has its own key, so the
        // first entry of "clips" is a clip whether or not there is a header.
        if (KvSvgTerminalHaeder *h = t->haeder())
            o.insert(QStringLiteral("header"), QJsonArray{h->clipText(), h->digitIOText()});
        QJsonArray clips;
        for (int i = 0; i < t->clipCount(); ++i)
            clips.append(QJsonArray{t->clipText(i), t->digitIOText(i)});
        o.insert(QStringLiteral("clips"), clips);
    }
    // Tested after the chain and not as a part of it, so a widget that matched a branch above
    // without returning can still get its picture keys.
    if (auto *svg = qobject_cast<const KvSvgWidget *>(w)) {
        o.insert(QStringLiteral("picture"), svg->path());
        const QString led = ledState(w);
        if (!led.isEmpty())
            o.insert(QStringLiteral("led"), led);
    }
    // Whatever gets here, plain containers included, has its children walked by widget().
    return false;
}

} // namespace

// Hands the same root down at every level, so a widget three levels deep still gets its path from
// the widget the caller chose. A null widget gives an empty object.
QJsonObject widget(const QWidget *w, const QWidget *root)
{
    QJsonObject o;
    if (!w)
        return o;
    // With w as its own root, describePlace() writes neither path nor caption for it, as both
    // would be relative to itself.
    if (!root)
        root = w;
    describePlace(w, root, o);
    if (describeContent(w, o))
        return o;
    QJsonArray children;
    for (const QObject *child : w->children()) {
        const auto *cw = qobject_cast<const QWidget *>(child);
        // children() also holds layouts and other objects that are no widgets, and dialogs or
        // popups that are windows of their own. isVisibleTo() asks whether the child would show
        // together with w, so a form that is itself hidden at the moment is still described in
        // full.
        if (!cw || cw->isWindow() || !cw->isVisibleTo(w) || KvGfwFocusFrame::isFrame(cw))
            continue;
        // The header cell is listed with its strip.
        if (qobject_cast<const KvSvgTerminalHaeder *>(cw))
            continue;
        children.append(widget(cw, root));
    }
    if (!children.isEmpty())
        o.insert(QStringLiteral("children"), children);
    return o;
}

namespace {

// What a widget shows as its text; false for a widget without one.
bool textOf(const QWidget *w, QString &rValue)
{
    // The order of the casts decides for a class that fits more than one. A label that shows a
    // picture has the property too, with an empty text.
    if (auto *label = qobject_cast<const QLabel *>(w))
        rValue = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        rValue = button->text();
    else if (auto *combo = qobject_cast<const QComboBox *>(w))
        rValue = combo->currentText();
    else if (auto *edit = qobject_cast<const QLineEdit *>(w))
        rValue = edit->text();
    else if (auto *group = qobject_cast<const QGroupBox *>(w))
        rValue = group->title();
    else if (auto *t = qobject_cast<const KvSvgTerminal *>(w))
        rValue = terminalText(t);
    else
        return false;
    return true;
}

// The choice properties of a combo box, list or parameter list: current, index, entries.
bool choiceProperty(const QWidget *w, const QString &name, QString &rValue)
{
    auto *combo = qobject_cast<const QComboBox *>(w);
    auto *list = qobject_cast<const QListWidget *>(w);
    if (name == QLatin1String("current")) {
        // A list without a current item has the property with an empty value; false is kept for
        // widgets that offer no choice at all.
        if (combo)
            rValue = combo->currentText();
        else if (list)
            rValue = list->currentItem() ? list->currentItem()->text() : QString();
        else
            return false;
        return true;
    }
    // Parameter lists answer this property but neither "current" nor "entries", for which the
    // other branches return false. -1 stands for no choice in a combo box or list.
    if (name == QLatin1String("index")) {
        if (combo)
            rValue = QString::number(combo->currentIndex());
        else if (list)
            rValue = QString::number(list->currentRow());
        else if (auto *md = qobject_cast<const KvMdWidget *>(w))
            rValue = QString::number(md->currentLine());
        else
            return false;
        return true;
    }
    // property() passes three names to this function, so what is left here is "entries". The texts
    // are joined in their order, for example "Auto|Manual|Off".
    QStringList entries;
    if (combo) {
        for (int i = 0; i < combo->count(); ++i)
            entries.append(combo->itemText(i));
    } else if (list) {
        for (int i = 0; i < list->count(); ++i)
            entries.append(list->item(i)->text());
    } else {
        return false;
    }
    rValue = entries.join(QLatin1Char('|'));
    return true;
}

// "p<number>" or "p<number>[<index>]": the value column of that line of a parameter list.
bool parameterLine(const QWidget *w, const QString &name, QString &rValue)
{
    // "p1001[3]" gives number 1001 and index 3. In "p1001" the second group captures nothing, and
    // the index becomes -1.
    static const QRegularExpression param(QStringLiteral("^p([0-9]+)(?:\\[([0-9]+)\\])?$"));
    const QRegularExpressionMatch m = param.match(name);
    auto *md = qobject_cast<const KvMdWidget *>(w);
    if (!m.hasMatch() || !md)
        return false;
    const long number = m.captured(1).toLong();
    const long index = m.captured(2).isEmpty() ? -1 : m.captured(2).toLong();
    const QVector<KvMdWidgetUserViewInputList> view = md->userView();
    for (int i = 0; i < view.size(); ++i) {
        // Both parts must match, so a name without brackets finds a line whose index is -1 and not
        // the one with index 0. The position in the view serves as the line number for text(), so
        // view and lines must be in the same order.
        if (view.at(i).m_lSymbolId == number && view.at(i).m_lArrayIdx == index) {
            rValue = md->text(i, KvMdWidget::ColValue);
            return true;
        }
    }
    // The widget is a parameter list, so the property counts as present, and the value itself
    // tells that the line is not there: "(no line p1001)".
    rValue = QStringLiteral("(no line %1)").arg(name);
    return true;
}

} // namespace

// Takes the first name that fits; a name that fits none goes to parameterLine(), which refuses all
// but the "p" form. rValue is cleared first, so it holds nothing old when the answer is false.
// Unlike widget(), this needs a widget that is not null.
bool property(const QWidget *w, const QWidget *root, const QString &name, QString &rValue)
{
    rValue.clear();
    if (name == QLatin1String("text"))
        return textOf(w, rValue);
    if (name == QLatin1String("enabled")) {
        rValue = boolText(w->isEnabled());
        return true;
    }
    if (name == QLatin1String("locked")) {
        // Wider than "enabled": a widget that is enabled but marked for no input gives "true" for
        // both properties.
        rValue = boolText(!w->isEnabled() || KvGfwWidgetSupport::isNoInput(w));
        return true;
    }
    if (name == QLatin1String("visible")) {
        // isVisible() stays true for a widget that is scrolled out of its area; its visible region
        // is empty then, and the result is "false".
        rValue = boolText(w->isVisible() && !w->visibleRegion().isEmpty());
        return true;
    }
    if (name == QLatin1String("focus")) {
        rValue = boolText(hasFocus(w));
        return true;
    }
    if (name == QLatin1String("caption")) {
        rValue = KvGfwHostPath::captionOf(w, root);
        return true;
    }
    if (name == QLatin1String("tooltip")) {
        rValue = toolTipOf(w);
        return true;
    }
    if (name == QLatin1String("checked")) {
        auto *button = qobject_cast<const QAbstractButton *>(w);
        auto *group = qobject_cast<const QGroupBox *>(w);
        // A button or group box that cannot be checked has no such property, which is a different
        // answer from "false".
        if (button && button->isCheckable())
            rValue = boolText(button->isChecked());
        else if (group && group->isCheckable())
            rValue = boolText(group->isChecked());
        else
            return false;
        return true;
    }
    if (name == QLatin1String("readonly")) {
        auto *edit = qobject_cast<const QLineEdit *>(w);
        if (!edit)
            return false;
        rValue = boolText(edit->isReadOnly());
        return true;
    }
    if (name == QLatin1String("current") || name == QLatin1String("index") || name == QLatin1String("entries"))
        return choiceProperty(w, name, rValue);
    if (name == QLatin1String("led") || name == QLatin1String("picture")) {
        auto *svg = qobject_cast<const KvSvgWidget *>(w);
        if (!svg)
            return false;
        // For a picture that is no LED, "led" is present but empty. "agreement" below does the
        // same for a label without a state picture.
        rValue = name == QLatin1String("led") ? ledState(w) : svg->path();
        return true;
    }
    if (name == QLatin1String("agreement")) {
        if (!qobject_cast<const QLabel *>(w))
            return false;
        rValue = agreement(w);
        return true;
    }
    return parameterLine(w, name, rValue);
}

QString toolTipShown()
{
    // QToolTip keeps one tooltip for the whole application, so no widget is needed to ask for it.
    if (!QToolTip::isVisible())
        return QString();
    // The host shows plain text as escaped rich text that keeps its line feeds.
    QString text = QToolTip::text();
    const QString head = QStringLiteral("<p style='white-space:pre'>");
    const QString tail = QStringLiteral("</p>");
    // Text without this exact wrapper was not escaped by the host and is returned unchanged.
    if (!text.startsWith(head) || !text.endsWith(tail))
        return text;
    text = text.mid(head.size(), text.size() - head.size() - tail.size());
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // Has to come last. An original "&lt;" arrives as "&amp;lt;" and must become "&lt;" again;
    // with this step first, the replacements after it would turn it into "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace KvGfwHostDump
