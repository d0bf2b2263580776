#include "kvgfwwidgetsupport.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

namespace {
const char *const kNoInputProperty = "kvGfwNoInput";

class NoInputFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->property(kNoInputProperty).toBool())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // Tab still moves the focus on, so a locked page can be read field by field.
            const int key = static_cast<QKeyEvent *>(event)->key();
            return key != Qt::Key_Tab && key != Qt::Key_Backtab;
        }
        case QEvent::Wheel:
        case QEvent::InputMethod:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }
};

NoInputFilter *filter()
{
    static NoInputFilter *f = new NoInputFilter(qApp);
    return f;
}
} // namespace

namespace KvGfwWidgetSupport {

void applyHmiColors(QWidget *widget, bool on)
{
    if (!widget)
        return;
    if (!on) {
        widget->setPalette(QPalette());
        widget->setAutoFillBackground(false);
        return;
    }
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, QColor(0xd6, 0xdd, 0xe4));
    pal.setColor(QPalette::WindowText, QColor(0x10, 0x10, 0x10));
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Highlight, QColor(0xff, 0x99, 0x00));
    pal.setColor(QPalette::HighlightedText, Qt::black);
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x50, 0x50, 0x50));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x50, 0x50, 0x50));
    pal.setColor(QPalette::Disabled, QPalette::Base, QColor(0xec, 0xec, 0xec));
    widget->setPalette(pal);
}

void setNoInput(QWidget *widget, bool noInput)
{
    if (!widget)
        return;
    // Pages re-evaluate their lock on every redraw: an unchanged state costs nothing.
    const QVariant current = widget->property(kNoInputProperty);
    if (current.isValid() && current.toBool() == noInput)
        return;
    if (noInput && !current.isValid())
        widget->installEventFilter(filter());
    widget->setProperty(kNoInputProperty, noInput);
    if (noInput && widget->focusPolicy() != Qt::NoFocus) {
        widget->setProperty("kvGfwFocusPolicy", int(widget->focusPolicy()));
        widget->setFocusPolicy(Qt::TabFocus);
    } else if (!noInput && widget->property("kvGfwFocusPolicy").isValid()) {
        widget->setFocusPolicy(Qt::FocusPolicy(widget->property("kvGfwFocusPolicy").toInt()));
    }
}

bool isNoInput(const QWidget *widget)
{
    return widget && widget->property(kNoInputProperty).toBool();
}

} // namespace KvGfwWidgetSupport
