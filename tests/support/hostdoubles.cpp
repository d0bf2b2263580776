/*
 * Gives tests a hold on the host side of a dialog: trace lines are collected through a
 * process-wide sink, modal screens are answered from a queue, and softkeys are read back as plain
 * values. Both classes hook in with lambdas that capture the object and unhook in their
 * destructors, so the dialog must outlive its ModalAnswerer.
 */
#include "hostdoubles.h"

#include <kvgfwguicomponent.h>

TraceCapture::TraceCapture(const QString &module, unsigned long word)
    : m_module(module)
{
    KvTrc::setSink([this](const QString &line) { m_lines.append(line); });
    if (!module.isEmpty())
        KvTrc::setTraceWord(module, word);
}

TraceCapture::~TraceCapture()
{
    KvTrc::setSink(nullptr);
    // The word goes to 0, not back to whatever it was before the capture.
    if (!m_module.isEmpty())
        KvTrc::setTraceWord(m_module, 0);
}

void TraceCapture::setWord(unsigned long word)
{
    if (!m_module.isEmpty())
        KvTrc::setTraceWord(m_module, word);
}

QStringList TraceCapture::linesWith(const QString &text) const
{
    QStringList result;
    for (const QString &l : m_lines)
        if (l.contains(text))
            result.append(l);
    return result;
}

ModalAnswerer::ModalAnswerer(KvGfwHmiDialog *dialog)
    : m_dialog(dialog)
{
    m_dialog->setModalScreenHandler([this](const QString &screen, const QString &args) {
        m_calls.append(Call{screen, args, KvGfwGuiComponent::decodeArgString(args)});
        for (int i = 0; i < m_answers.size(); ++i) {
            // The oldest entry that is unnamed or names this screen wins and is used up. With an
            // unnamed A queued before a B for "X", the first call of X gets A and the second gets
            // B.
            if (m_answers.at(i).first.isEmpty() || m_answers.at(i).first == screen)
                return m_answers.takeAt(i).second;
        }
        return QVariant();
    });
}

ModalAnswerer::~ModalAnswerer()
{
    m_dialog->setModalScreenHandler(nullptr);
}

void ModalAnswerer::answer(const QVariant &result, const QString &screen)
{
    m_answers.append(qMakePair(screen, result));
}

int ModalAnswerer::count(const QString &screen) const
{
    int n = 0;
    for (const Call &c : m_calls)
        if (c.screen == screen)
            ++n;
    return n;
}

SoftkeyState softkeyState(const KvGfwScreen *screen, const QString &function)
{
    SoftkeyState s;
    const KvGfwSoftkey *sk = screen ? screen->functionSoftkey(function) : nullptr;
    if (!sk)
        return s;
    s.found = true;
    s.enabled = sk->isEnabled();
    s.selected = sk->isSelected();
    s.textId = sk->textId();
    return s;
}

QString softkeyStates(const KvGfwScreen *screen, const QStringList &functions)
{
    QStringList parts;
    for (const QString &f : functions) {
        const SoftkeyState s = softkeyState(screen, f);
        parts.append(f + QLatin1Char('=') + (s.found ? (s.enabled ? QStringLiteral("1") : QStringLiteral("0"))
                                                     : QStringLiteral("-")));
    }
    return parts.join(QLatin1Char(' '));
}
