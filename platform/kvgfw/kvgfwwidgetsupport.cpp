#include "kvgfwwidgetsupport.h"

#include "kvgfwbaseform.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QStackedWidget>
#include <QWidget>

namespace {
const char *const kOwnPaletteProperty = "kvGfwOwnPalette";
const QColor kLockedField(0xe3, 0xe7, 0xeb);
const QColor kLockedText(0x4a, 0x4a, 0x4a);

// A key that would change the value of an editable field (the arrow and paging keys step a
// list's choice); moving the focus (Tab), the softkey and recall keys are no attempt to edit.
// A key held down is one attempt.
bool isEditingKey(const QKeyEvent *event)
{
    if (event->isAutoRepeat() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

void tellForm(QWidget *widget)
{
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (auto *form = qobject_cast<KvGfwBaseForm *>(w)) {
            form->onLockedInput(widget);
            return;
        }
    }
}

bool isAttempt(QEvent *event)
{
    return event->type() == QEvent::MouseButtonPress
           || (event->type() == QEvent::KeyPress && isEditingKey(static_cast<QKeyEvent *>(event)));
}

// The lock of each widget that was ever given one, looked up on every event and paint of it (a
// hash look-up; a dynamic property would be searched by name through the class's properties).
struct NoInputState
{
    bool noInput = false;
    int focusPolicy = -1; ///< the focus policy before the lock, -1 while none is kept
};

QHash<const QObject *, NoInputState> &noInputStates()
{
    static QHash<const QObject *, NoInputState> states;
    return states;
}

bool noInputOf(const QObject *object)
{
    const QHash<const QObject *, NoInputState> &states = noInputStates();
    const auto it = states.constFind(object);
    return it != states.cend() && it->noInput;
}

// Reports each touch and editing key on a disabled widget once to its form (the no-input
// filter reports those on a widget under the lock, whose events it swallows).
class LockedInputReporter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isEnabled() && !KvGfwWidgetSupport::isNoInput(widget) && isAttempt(event))
            tellForm(widget);
        return false;
    }
};

LockedInputReporter *reporter()
{
    static LockedInputReporter *r = new LockedInputReporter(qApp);
    return r;
}

// Swallows the paint events of a plain frame while it has no frame to draw: its paintEvent would
// set up a painter for nothing (the background is Qt's, drawn before the event, and the
// children paint themselves). A style sheet can give such a frame a look: then it paints.
class BlankFrameFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const auto *frame = static_cast<const QFrame *>(watched);
        return frame->frameShape() == QFrame::NoFrame && frame->styleSheet().isEmpty() && qApp->styleSheet().isEmpty();
    }
};

BlankFrameFilter *blankFrameFilter()
{
    static BlankFrameFilter *f = new BlankFrameFilter(qApp);
    return f;
}

class NoInputFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!noInputOf(watched))
            return false;
        if (isAttempt(event))
            tellForm(static_cast<QWidget *>(watched));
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

// Gives a line edit under the locked look its own palette back.
void liftLockedLook(QWidget *widget)
{
    const QVariant own = widget->property(kOwnPaletteProperty);
    if (!own.isValid())
        return;
    widget->setProperty(kOwnPaletteProperty, QVariant());
    widget->setPalette(own.userType() == QMetaType::QPalette ? own.value<QPalette>() : QPalette());
}

void applyColors(QWidget *widget, bool on)
{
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
} // namespace

namespace KvGfwWidgetSupport {

void applyHmiColors(QWidget *widget, bool on)
{
    if (!widget)
        return;
    // A locked line edit's palette is the locked one: the colours change beneath it.
    liftLockedLook(widget);
    applyColors(widget, on);
    updateLockedLook(widget);
}

bool isLocked(const QWidget *widget)
{
    return widget && (isNoInput(widget) || !widget->isEnabled());
}

QPalette lockedPalette(const QPalette &palette)
{
    // Asked on every paint of every locked box, mostly for the one palette they share: the last
    // few answers are kept by the palette's key (a changed palette has a new key).
    struct Kept {
        qint64 key = 0;
        QPalette locked;
    };
    static Kept s_kept[4];
    static int s_next = 0;
    for (const Kept &k : s_kept) {
        if (k.key == palette.cacheKey())
            return k.locked;
    }
    QPalette pal = palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, kLockedField);
        pal.setColor(group, QPalette::Button, kLockedField);
        pal.setColor(group, QPalette::Text, kLockedText);
        pal.setColor(group, QPalette::ButtonText, kLockedText);
        pal.setColor(group, QPalette::WindowText, kLockedText);
    }
    s_kept[s_next] = {palette.cacheKey(), pal};
    s_next = (s_next + 1) % 4;
    return pal;
}

void reportLockedInput(QWidget *widget)
{
    if (widget)
        widget->installEventFilter(reporter());
}

void skipBlankFramePaints(QFrame *frame)
{
    // only where the frame's own painting is all QFrame draws
    if (frame && (frame->metaObject() == &QFrame::staticMetaObject
                  || frame->metaObject() == &QStackedWidget::staticMetaObject))
        frame->installEventFilter(blankFrameFilter());
}

void updateLockedLook(QWidget *widget)
{
    if (!widget)
        return;
    if (!qobject_cast<QLineEdit *>(widget)) {
        // Combo and check boxes paint their locked look themselves.
        widget->update();
        return;
    }
    // The line edit draws with its palette: it takes the locked one while locked and its own
    // (or, without one, the inherited palette) back when the lock ends.
    const bool shown = widget->property(kOwnPaletteProperty).isValid();
    if (isLocked(widget) && !shown) {
        widget->setProperty(kOwnPaletteProperty, widget->testAttribute(Qt::WA_SetPalette)
                                                     ? QVariant::fromValue(widget->palette())
                                                     : QVariant(false));
        widget->setPalette(lockedPalette(widget->palette()));
    } else if (!isLocked(widget) && shown) {
        liftLockedLook(widget);
    }
}

void setNoInput(QWidget *widget, bool noInput)
{
    if (!widget)
        return;
    // Pages re-evaluate their lock on every redraw: an unchanged state costs nothing.
    QHash<const QObject *, NoInputState> &states = noInputStates();
    auto it = states.find(widget);
    if (it != states.end() && it->noInput == noInput)
        return;
    if (it == states.end()) {
        it = states.insert(widget, NoInputState());
        QObject::connect(widget, &QObject::destroyed, filter(),
                         [widget] { noInputStates().remove(widget); });
    }
    it->noInput = noInput;
    if (noInput) {
        // whenever the lock comes, also after an unlock: installing again only moves the filter first
        widget->installEventFilter(filter());
        if (widget->focusPolicy() != Qt::NoFocus) {
            it->focusPolicy = int(widget->focusPolicy());
            widget->setFocusPolicy(Qt::TabFocus);
        }
    } else if (it->focusPolicy >= 0) {
        widget->setFocusPolicy(Qt::FocusPolicy(it->focusPolicy));
        it->focusPolicy = -1;
    }
    updateLockedLook(widget);
}

bool isNoInput(const QWidget *widget)
{
    return widget && noInputOf(widget);
}

} // namespace KvGfwWidgetSupport
