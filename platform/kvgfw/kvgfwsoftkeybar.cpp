#include "kvgfwsoftkeybar.h"

#include "kvgfwscreen.h"
#include "kvgfwsoftkey.h"
#include "kvgfwsoftkeybutton.h"
#include "kvgfwtextcatalog.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPalette>
#include <QPushButton>
#include <QVariant>

KvGfwSoftkeyBar::KvGfwSoftkeyBar(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    setObjectName(orientation == Qt::Horizontal ? QStringLiteral("KvGfwHSoftkeyBar")
                                                : QStringLiteral("KvGfwVSoftkeyBar"));
    auto *layout = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom,
                                  this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    for (int n = 1; n <= 8; ++n) {
        auto *b = new KvGfwSoftkeyButton(this);
        b->setObjectName(QStringLiteral("softkey%1%2").arg(orientation == Qt::Horizontal ? 'H' : 'V').arg(n));
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The key number is captured by value and counts from 1. The screen is read at the time of
        // the press, so the button follows a later setScreen and does nothing once the screen is
        // gone.
        connect(b, &QPushButton::clicked, this, [this, n]() {
            if (m_screen)
                m_screen->pressSoftkey(m_orientation, n);
        });
        layout->addWidget(b);
        m_buttons.append(b);
    }
    updateKeySizes();
}

KvGfwSoftkeyBar::~KvGfwSoftkeyBar() = default;

void KvGfwSoftkeyBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateKeySizes();
}

void KvGfwSoftkeyBar::updateKeySizes()
{
    // 110 pixels wide at the 13-pixel panel font of 480 lines; horizontal keys hold two lines.
    const int px = font().pixelSize();
    // A 26-pixel font gives 220 pixels, a 10-pixel font stays at 110. A font set in points has a
    // pixel size of -1 and also gets 110.
    const int width = px > 0 ? qMax(110, qRound(110.0 * px / 13.0)) : 110;
    for (QPushButton *b : qAsConst(m_buttons)) {
        if (m_orientation == Qt::Vertical)
            b->setFixedWidth(width);
        else
            b->setMinimumHeight(2 * fontMetrics().lineSpacing() + 12);
    }
}

void KvGfwSoftkeyBar::setScreen(KvGfwScreen *screen)
{
    // The old screen must be cut off first, or its menu changes would go on refreshing this bar.
    disconnect(m_connection);
    m_screen = screen;
    if (screen)
        m_connection = connect(screen, &KvGfwScreen::menusChanged, this, &KvGfwSoftkeyBar::refresh);
    refresh();
}

KvGfwScreen *KvGfwSoftkeyBar::screen() const
{
    return m_screen;
}

QPushButton *KvGfwSoftkeyBar::button(int number) const
{
    // Numbers outside 1 to 8 give a null pointer.
    return m_buttons.value(number - 1);
}

namespace {
// QAbstractButton::setCheckable(false) clears the checked state without repainting, so a key
// that was the shown page's would stay drawn pressed: uncheck it through setChecked first.
void setPressed(QPushButton *b, bool pressed)
{
    if (b->isChecked() != pressed) {
        b->setCheckable(true);
        b->setChecked(pressed);
    }
    b->setCheckable(pressed);
}

// True when @p b has its own text colour @p colour in every colour group already.
bool hasTextColour(const QPushButton *b, const QColor &colour)
{
    const QPalette &pal = b->palette();
    if (!b->testAttribute(Qt::WA_SetPalette) || !(pal.resolve() & (1u << QPalette::ButtonText)))
        return false;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QBrush &brush = pal.brush(group, QPalette::ButtonText);
        if (brush.style() != Qt::SolidPattern || brush.color() != colour)
            return false;
    }
    return true;
}
} // namespace

void KvGfwSoftkeyBar::refresh()
{
    const QList<KvGfwSoftkey *> keys = m_screen ? m_screen->visibleSoftkeys(m_orientation) : QList<KvGfwSoftkey *>();
    for (int i = 0; i < m_buttons.size(); ++i) {
        KvGfwSoftkey *sk = keys.value(i);
        QPushButton *b = m_buttons.at(i);
        if (!sk) {
            b->setText(QString());
            b->setEnabled(false);
            setPressed(b, false);
            continue;
        }
        QString text = KvGfwTextCatalog::instance().anyText(sk->textId().trimmed());
        text.replace(QLatin1String("\\n"), QLatin1String("\n"));
        b->setText(text);
        // A disabled softkey stays pressable: the form answers such a press (onDisabledFunction).
        b->setEnabled(true);
        // Refreshed on every change of any softkey: only what differs is written.
        if (b->property("softkeyEnabled") != QVariant(sk->isEnabled()))
            b->setProperty("softkeyEnabled", sk->isEnabled());
        // Greyed through the palette: a style sheet would drop the panel font the dialog set.
        const QColor colour = sk->isEnabled() ? palette().color(QPalette::ButtonText) : QColor(0x9a, 0x9a, 0x9a);
        if (!hasTextColour(b, colour)) {
            QPalette pal = b->palette();
            pal.setColor(QPalette::ButtonText, colour);
            b->setPalette(pal);
        }
        setPressed(b, sk->isSelected());
    }
}
