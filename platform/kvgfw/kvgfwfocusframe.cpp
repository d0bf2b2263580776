#include "kvgfwfocusframe.h"

#include "kvgfwdialogform.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QWidget>

namespace {

const char kFrameName[] = "kvGfwFocusFrame";

/// The band itself: four bars along its edges, transparent inside and for the pointer.
class Band : public QWidget
{
public:
    explicit Band(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QLatin1String(kFrameName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = rect();
        const QColor c = KvGfwFocusFrame::color();
        const int w = KvGfwFocusFrame::kWidth;
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), c);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), c);
        p.fillRect(QRect(r.left(), r.top(), w, r.height()), c);
        p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), c);
    }
};

} // namespace

bool KvGfwFocusFrame::isFrame(const QWidget *widget)
{
    return widget && widget->objectName() == QLatin1String(kFrameName) && !widget->isWindow();
}

KvGfwFocusFrame::KvGfwFocusFrame(QWidget *dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

KvGfwFocusFrame::~KvGfwFocusFrame()
{
    delete m_band;
}

QWidget *KvGfwFocusFrame::target() const
{
    return m_band && m_band->isVisible() ? m_target.data() : nullptr;
}

void KvGfwFocusFrame::follow(QWidget *focus)
{
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = nullptr;
    // The inner part of a composite field has the focus; the frame goes around the field.
    if (focus && focus->parentWidget()
        && (qobject_cast<QComboBox *>(focus->parentWidget()) || qobject_cast<QAbstractSpinBox *>(focus->parentWidget())))
        focus = focus->parentWidget();
    // A form that holds the focus itself (a page without fields, a modal screen) is no field.
    if (focus && m_dialog && focus->window() == m_dialog->window() && focus->parentWidget() && !isFrame(focus)
        && !qobject_cast<KvGfwDialogForm *>(focus)) {
        m_target = focus;
        focus->installEventFilter(this);
        // A field scrolled out of view is brought into it: the operator sees what keys change.
        for (QWidget *w = focus->parentWidget(); w; w = w->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(w)) {
                if (area->widget() && area->widget()->isAncestorOf(focus))
                    area->ensureWidgetVisible(focus, 8, 8);
                break;
            }
        }
    }
    place();
}

void KvGfwFocusFrame::place()
{
    QWidget *target = m_target;
    if (!target || !target->isVisible()) {
        if (m_band)
            m_band->hide();
        return;
    }
    if (!m_band)
        m_band = new Band(target->parentWidget());
    else if (m_band->parentWidget() != target->parentWidget())
        m_band->setParent(target->parentWidget());
    // Where the parent ends at the field's edge, the band lies further inside: always whole.
    m_band->setGeometry(target->geometry().adjusted(-2, -2, 2, 2).intersected(target->parentWidget()->rect()));
    m_band->raise();
    m_band->show();
    m_band->update();
}

bool KvGfwFocusFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
        case QEvent::ZOrderChange:
            place();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
