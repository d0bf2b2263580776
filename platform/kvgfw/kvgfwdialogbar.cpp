#include "kvgfwdialogbar.h"

#include <QTimer>

KvGfwDialogBar::KvGfwDialogBar(QWidget *parent)
    : QLabel(parent)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("KvGfwDialogBar"));
    setTextFormat(Qt::PlainText);
    setMinimumHeight(22);
    setFrameShape(QFrame::StyledPanel);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this]() { removeMessage(m_shownId); });
}

KvGfwDialogBar::~KvGfwDialogBar() = default;

long KvGfwDialogBar::setMessage(const QString &text, long &rlMsgId, int type, int timeoutMs)
{
    Q_UNUSED(type)
    rlMsgId = m_nextId++;
    m_shownId = rlMsgId;
    setText(text);
    m_log.append(text);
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
