#pragma once

#include "kvgfwexport.h"
#include "kvgfwrecorder.h"
#include "kvgfwtextfit.h"

#include <QLabel>
#include <QStringList>

class QTimer;

/// The host dialog's message line at the bottom of the panel.
class KVGFW_EXPORT KvGfwDialogBar : public QLabel
{
    Q_OBJECT
public:
    explicit KvGfwDialogBar(QWidget *parent = nullptr);
    ~KvGfwDialogBar() override;

    /// The message kind and the time shown of a short hint to the operator.
    static constexpr int kHintType = 8;
    static constexpr int kHintTimeoutMs = 10000;

    /**
     * Shows @p text (plain text) for @p timeoutMs milliseconds (0 = until replaced).
     * @p rlMsgId receives the id of the message; @p type is the host's message kind.
     */
    long setMessage(const QString &text, long &rlMsgId, int type, int timeoutMs);
    /// Removes the message with this id if it is still shown.
    void removeMessage(long lMsgId);
    QString message() const { return text(); }
    /// The messages shown so far (the last KvGfwRecorder::kLimit), oldest first.
    QStringList messageLog() const { return m_log.entries(); }
    /// The box the message is fitted into, and the message as the bar shows it now: up to two
    /// lines of the panel font, a longer message in a smaller font, never cut.
    QSize textBox() const;
    KvGfwTextFit fittedText() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateHeight();

    Q_DISABLE_COPY(KvGfwDialogBar)
    QTimer *m_timer;
    long m_nextId = 1;
    long m_shownId = 0;
    KvGfwRecorder<QString> m_log;
};
