#pragma once

#include <kvgfwhmidialog.h>
#include <kvgfwscreen.h>
#include <kvgfwsoftkey.h>
#include <kvtrc.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

/// Captures the trace lines of the process while it lives and sets a module's trace word.
class TraceCapture
{
public:
    explicit TraceCapture(const QString &module = QString(), unsigned long word = 0);
    ~TraceCapture();
    void setWord(unsigned long word);
    QStringList lines() const { return m_lines; }
    /// Lines containing @p text.
    QStringList linesWith(const QString &text) const;
    void clear() { m_lines.clear(); }

private:
    QString m_module;
    QStringList m_lines;
};

/**
 * Answers the modal screens of a dialog: records each screen with its decoded arguments and
 * returns the queued answer for that screen (an invalid variant when none is queued).
 */
class ModalAnswerer
{
public:
    struct Call {
        QString screen;
        QString args;
        QMap<QString, QString> decoded;
    };
    explicit ModalAnswerer(KvGfwHmiDialog *dialog);
    ~ModalAnswerer();
    /// Queues @p result for the next call of @p screen (empty: any screen).
    void answer(const QVariant &result, const QString &screen = QString());
    QList<Call> calls() const { return m_calls; }
    int count(const QString &screen) const;

private:
    KvGfwHmiDialog *m_dialog;
    QList<QPair<QString, QVariant>> m_answers;
    QList<Call> m_calls;
};

/// What a softkey looks like now, read from its screen.
struct SoftkeyState {
    bool found = false;
    bool enabled = false;
    bool selected = false;
    QString textId;
};
SoftkeyState softkeyState(const KvGfwScreen *screen, const QString &function);
/// Enabled state of several softkeys, "Fn=1 Fm=0 Fk=-" (- = no such softkey), for compact asserts.
QString softkeyStates(const KvGfwScreen *screen, const QStringList &functions);
