#include "kvgfwdialogbar.h"

#include "kvgfwfiles.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace {
const int kMarginX = 4;
const int kMarginY = 2;
} // namespace

KvGfwDialogBar::KvGfwDialogBar(QWidget *parent)
    : QLabel(parent)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("KvGfwDialogBar"));
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::StyledPanel);
    // A long message is fitted into the bar; it never widens the panel.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Follows setFrameShape because the height includes the frame width.
    updateHeight();
    m_timer->setSingleShot(true);
    // The id is read when the timer fires; after an early removal it is 0, and clearing again
    // changes nothing.
    connect(m_timer, &QTimer::timeout, this, [this]() { removeMessage(m_shownId); });
}

KvGfwDialogBar::~KvGfwDialogBar() = default;

long KvGfwDialogBar::setMessage(const QString &text, long &rlMsgId, int type, int timeoutMs)
{
    Q_UNUSED(type)
    rlMsgId = m_nextId++;
    m_shownId = rlMsgId;
    // Messages quote file names, module texts and script words: escaped and cut, as on stderr.
    const QString line = KvGfwFiles::oneLine(text, 500);
    setText(line);
    m_log.append(line);
    if (timeoutMs > 0)
        m_timer->start(timeoutMs);
    else
        m_timer->stop();
    return 0;
}

void KvGfwDialogBar::removeMessage(long lMsgId)
{
    if (lMsgId != m_shownId)
        return;
    m_shownId = 0;
    clear();
}

QSize KvGfwDialogBar::textBox() const
{
    const QRect r = contentsRect();
    return QSize(qMax(0, r.width() - 2 * kMarginX), qMax(0, r.height() - 2 * kMarginY));
}

KvGfwTextFit KvGfwDialogBar::fittedText() const
{
    return KvGfwTextFit::fit(text(), font(), textBox());
}

void KvGfwDialogBar::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateHeight();
}

void KvGfwDialogBar::updateHeight()
{
    // Two lines of the panel font, descenders included: a long message wraps before it shrinks.
    setMinimumHeight(fontMetrics().height() + fontMetrics().lineSpacing() + 2 * (frameWidth() + kMarginY));
}

void KvGfwDialogBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawFrame(&p);
    if (text().isEmpty())
        return;
    // Same margins as textBox, so the text is drawn into the box it was fitted to.
    fittedText().draw(p, contentsRect().adjusted(kMarginX, kMarginY, -kMarginX, -kMarginY), Qt::AlignLeft,
                      palette().color(QPalette::WindowText));
}
