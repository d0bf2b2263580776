#include "kvgfwhostdump.h"

#include "kvgfwwidgetsupport.h"
#include "kvsvgwidget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaProperty>
#include <QProgressBar>

namespace KvGfwHostDump {

QJsonObject widget(const QWidget *w)
{
    QJsonObject o;
    if (!w)
        return o;
    if (!w->objectName().isEmpty())
        o.insert(QStringLiteral("name"), w->objectName());
    o.insert(QStringLiteral("class"), QString::fromLatin1(w->metaObject()->className()));
    if (!w->isEnabled())
        o.insert(QStringLiteral("enabled"), false);
    if (KvGfwWidgetSupport::isNoInput(w))
        o.insert(QStringLiteral("noInput"), true);
    const QRect g = w->geometry();
    o.insert(QStringLiteral("geometry"), QJsonArray{g.x(), g.y(), g.width(), g.height()});

    bool leaf = false;
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        const QPixmap pm = l->pixmap(Qt::ReturnByValue);
        if (!pm.isNull())
            o.insert(QStringLiteral("pixmap"), QJsonArray{pm.width(), pm.height()});
        else
            o.insert(QStringLiteral("text"), l->text());
    } else if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
        o.insert(QStringLiteral("text"), b->text());
        if (b->isCheckable())
            o.insert(QStringLiteral("checked"), b->isChecked());
        leaf = true;
    } else if (auto *c = qobject_cast<const QComboBox *>(w)) {
        QJsonArray items;
        for (int i = 0; i < c->count(); ++i)
            items.append(c->itemText(i));
        o.insert(QStringLiteral("items"), items);
        o.insert(QStringLiteral("currentIndex"), c->currentIndex());
        o.insert(QStringLiteral("currentText"), c->currentText());
        leaf = true;
    } else if (auto *e = qobject_cast<const QLineEdit *>(w)) {
        o.insert(QStringLiteral("text"), e->text());
        if (e->isReadOnly())
            o.insert(QStringLiteral("readOnly"), true);
        leaf = true;
    } else if (auto *g = qobject_cast<const QGroupBox *>(w)) {
        o.insert(QStringLiteral("title"), g->title());
        if (g->isCheckable())
            o.insert(QStringLiteral("checked"), g->isChecked());
    } else if (auto *lw = qobject_cast<const QListWidget *>(w)) {
        QJsonArray items;
        for (int i = 0; i < lw->count(); ++i)
            items.append(lw->item(i)->text());
        o.insert(QStringLiteral("items"), items);
        o.insert(QStringLiteral("currentIndex"), lw->currentRow());
        leaf = true;
    } else if (auto *p = qobject_cast<const QProgressBar *>(w)) {
        o.insert(QStringLiteral("value"), p->value());
        o.insert(QStringLiteral("busy"), p->maximum() == 0);
        leaf = true;
    }
    if (auto *svg = qobject_cast<const KvSvgWidget *>(w))
        o.insert(QStringLiteral("picture"), svg->path());

    if (!leaf) {
        QJsonArray children;
        for (const QObject *child : w->children()) {
            const auto *cw = qobject_cast<const QWidget *>(child);
            if (!cw || cw->isWindow() || !cw->isVisibleTo(w))
                continue;
            children.append(widget(cw));
        }
        if (!children.isEmpty())
            o.insert(QStringLiteral("children"), children);
    }
    return o;
}

} // namespace KvGfwHostDump
