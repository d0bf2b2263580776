#include "kvgfwgroupbox.h"

#include "kvgfwwidgetsupport.h"

#include <QApplication>
#include <QHash>
#include <QPaintEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace {

// The application's kind of style for group boxes, with the rectangles of a box's parts kept:
// the style measures the title for each part on every paint. A kept rectangle is one the style
// gave for the same box, part and option, so it is the rectangle the style would give again.
class MeasuringStyle : public QProxyStyle
{
public:
    explicit MeasuringStyle(QStyle *base)
        : QProxyStyle(base)
    {
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !box || !widget)
            return QProxyStyle::subControlRect(control, option, part, widget);
        const Key key{widget, part, box->rect, box->text, widget->font(), box->textAlignment, int(box->features),
                      box->lineWidth, box->midLineWidth, int(box->subControls), int(box->state), box->direction};
        const auto it = m_kept.constFind(key);
        if (it != m_kept.constEnd())
            return *it;
        const QRect r = QProxyStyle::subControlRect(control, option, part, widget);
        // a few looks per box (focus, hover, enabled); forget all now and then, boxes come and go
        if (m_kept.size() > 512)
            m_kept.clear();
        m_kept.insert(key, r);
        return r;
    }

    void forget(const QWidget *widget)
    {
        for (auto it = m_kept.begin(); it != m_kept.end();) {
            if (it.key().widget == widget)
                it = m_kept.erase(it);
            else
                ++it;
        }
    }

private:
    struct Key
    {
        const QWidget *widget;
        SubControl part;
        QRect rect;
        QString text;
        QFont font;
        Qt::Alignment alignment;
        int features;
        int lineWidth;
        int midLineWidth;
        int subControls;
        int state;
        Qt::LayoutDirection direction;

        bool operator==(const Key &o) const
        {
            return widget == o.widget && part == o.part && rect == o.rect && text == o.text && font == o.font
                   && alignment == o.alignment && features == o.features && lineWidth == o.lineWidth
                   && midLineWidth == o.midLineWidth && subControls == o.subControls && state == o.state
                   && direction == o.direction;
        }
    };
    friend uint qHash(const Key &k, uint seed)
    {
        return qHash(k.widget, seed) ^ qHash(int(k.part), seed) ^ qHash(k.text, seed)
               ^ qHash((k.rect.width() << 16) ^ k.rect.height(), seed) ^ qHash(k.state, seed);
    }

    mutable QHash<Key, QRect> m_kept;
};

// One measuring style for the boxes, of the kind the application style is when a box is made;
// none when that kind cannot be made again (a style of the program's own, a style sheet's).
MeasuringStyle *measuringStyle()
{
    static QPointer<MeasuringStyle> style;
    static QString kind;
    const QString appKind = QApplication::style()->objectName();
    if (style && kind == appKind)
        return style;
    kind = appKind;
    QStyle *base = appKind.isEmpty() ? nullptr : QStyleFactory::create(appKind);
    if (!base || base->metaObject() != QApplication::style()->metaObject()) {
        delete base;
        return nullptr;
    }
    // the boxes made with the style of an earlier kind keep it
    style = new MeasuringStyle(base);
    style->setParent(qApp);
    return style;
}

} // namespace

KvGfwGroupBox::KvGfwGroupBox(QWidget *parent, const QString &name)
    : QGroupBox(parent)
{
    setObjectName(name);
    if (MeasuringStyle *measuring = measuringStyle())
        setStyle(measuring);
}

KvGfwGroupBox::~KvGfwGroupBox()
{
    if (auto *measuring = dynamic_cast<MeasuringStyle *>(style()))
        measuring->forget(this);
}

void KvGfwGroupBox::setHmiColors(bool on)
{
    KvGfwWidgetSupport::applyHmiColors(this, on);
}

void KvGfwGroupBox::setNoInput(bool noInput)
{
    KvGfwWidgetSupport::setNoInput(this, noInput);
}

void KvGfwGroupBox::paintEvent(QPaintEvent *event)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if (option.subControls & QStyle::SC_GroupBoxLabel) {
        // what the title draws (and its focus frame) lies within its rectangle and a margin
        const int margin = fontMetrics().height();
        const QRect title = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        if (!event->region().intersects(title.adjusted(-margin, -margin, margin, margin)))
            option.subControls &= ~QStyle::SC_GroupBoxLabel;
    }
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}
