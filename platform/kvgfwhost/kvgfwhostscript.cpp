#include "kvgfwhostscript.h"

#include "kvgfwdialogform.h"
#include "kvgfwfiles.h"
#include "kvgfwhmidialog.h"
#include "kvgfwhostmodal.h"
#include "kvgfwhostpanel.h"
#include "kvgfwscreen.h"
#include "kvgfwsoftkey.h"
#include "kvgfwwidgetsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

namespace {

bool isName(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

bool isWidgetPath(const QString &s)
{
    const QStringList parts = s.split(QLatin1Char('/'));
    for (const QString &p : parts)
        if (!isName(p))
            return false;
    return true;
}

bool isKey(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^((Shift\\+)?F[1-8]|Escape)$"));
    return re.match(s).hasMatch();
}

bool toNumber(const KvGfwHostScript::Token &t, int min, int max, int &rValue)
{
    if (t.quoted)
        return false;
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,9}$"));
    if (!re.match(t.text).hasMatch())
        return false;
    rValue = t.text.toInt();
    return rValue >= min && rValue <= max;
}

QString describeModal(const KvGfwHostModal &modal)
{
    const KvGfwHostModal::Open &o = modal.current();
    QString what = o.def->name;
    const QVariant text = o.form->property("messageText").isValid() ? o.form->property("messageText")
                                                                     : o.form->property("MsgText");
    if (text.isValid() && !text.toString().isEmpty())
        what += QStringLiteral(" (%1)").arg(KvGfwFiles::quoted(text.toString()));
    return what;
}

} // namespace

bool KvGfwHostScript::tokenize(const QString &line, QList<Token> &rTokens, QString &rError)
{
    rTokens.clear();
    int i = 0;
    const int n = line.size();
    while (i < n) {
        if (line.at(i).isSpace()) {
            ++i;
            continue;
        }
        Token t;
        if (line.at(i) == QLatin1Char('"')) {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line.at(i++);
                if (c == QLatin1Char('\\')) {
                    if (i >= n || (line.at(i) != QLatin1Char('"') && line.at(i) != QLatin1Char('\\'))) {
                        rError = QStringLiteral("only \\\" and \\\\ may follow a backslash");
                        return false;
                    }
                    t.text += line.at(i++);
                } else if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                } else {
                    t.text += c;
                }
            }
            if (!closed) {
                rError = QStringLiteral("a quoted text is not closed");
                return false;
            }
            if (i < n && !line.at(i).isSpace()) {
                rError = QStringLiteral("a blank must follow a quoted text");
                return false;
            }
        } else {
            while (i < n && !line.at(i).isSpace()) {
                if (line.at(i) == QLatin1Char('"')) {
                    rError = QStringLiteral("a quote inside a word");
                    return false;
                }
                t.text += line.at(i++);
            }
        }
        rTokens.append(t);
    }
    return true;
}

bool KvGfwHostScript::parse(const QString &text, QList<Step> &rSteps, QString &rError)
{
    rSteps.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        QList<Token> tokens;
        QString why;
        auto fail = [&](const QString &problem) {
            rError = QStringLiteral("line %1: %2").arg(i + 1).arg(problem);
            return false;
        };
        if (!tokenize(line, tokens, why))
            return fail(why);
        Step step;
        step.line = i + 1;
        const QString cmd = tokens.first().quoted ? QString() : tokens.first().text;
        const int argc = tokens.size() - 1;
        auto arg = [&](int k) { return tokens.value(k + 1); };

        if (cmd == QLatin1String("press")) {
            if (argc != 1 || arg(0).quoted || !isName(arg(0).text))
                return fail(QStringLiteral("press takes one softkey function name"));
            step.kind = Step::Press;
            step.target = arg(0).text;
        } else if (cmd == QLatin1String("key")) {
            if (argc != 1 || arg(0).quoted || !isKey(arg(0).text))
                return fail(QStringLiteral("key takes F1..F8, Shift+F1..Shift+F8 or Escape"));
            step.kind = Step::Key;
            step.target = arg(0).text;
        } else if (cmd == QLatin1String("select")) {
            if (argc != 2 || arg(0).quoted || !isWidgetPath(arg(0).text))
                return fail(QStringLiteral("select takes a widget and an entry index or a quoted entry text"));
            step.kind = Step::Select;
            step.target = arg(0).text;
            if (arg(1).quoted)
                step.text = arg(1).text;
            else if (!toNumber(arg(1), 0, 100000, step.number))
                return fail(QStringLiteral("the entry must be an index (0, 1, ...) or a quoted text"));
        } else if (cmd == QLatin1String("check")) {
            if (argc != 2 || arg(0).quoted || !isWidgetPath(arg(0).text) || arg(1).quoted
                || (arg(1).text != QLatin1String("on") && arg(1).text != QLatin1String("off")))
                return fail(QStringLiteral("check takes a widget and on or off"));
            step.kind = Step::Check;
            step.target = arg(0).text;
            step.on = arg(1).text == QLatin1String("on");
        } else if (cmd == QLatin1String("type")) {
            if (argc != 2 || arg(0).quoted || !isWidgetPath(arg(0).text))
                return fail(QStringLiteral("type takes a widget and a text"));
            step.kind = Step::Type;
            step.target = arg(0).text;
            step.text = arg(1).text;
        } else if (cmd == QLatin1String("answer")) {
            step.kind = Step::Answer;
            const QString kind = arg(0).quoted ? QString() : arg(0).text;
            if (argc >= 3 && !arg(argc - 2).quoted && arg(argc - 2).text == QLatin1String("screenshot")) {
                step.text = arg(argc - 1).text;
                tokens = tokens.mid(0, tokens.size() - 2);
            }
            const int argn = tokens.size() - 1;
            if (argn == 1 && (kind == QLatin1String("yes") || kind == QLatin1String("no") || kind == QLatin1String("ok")
                              || kind == QLatin1String("recall"))) {
                step.target = kind;
            } else if (argn == 2 && (kind == QLatin1String("softkey") || kind == QLatin1String("entry"))) {
                step.target = kind;
                const int min = kind == QLatin1String("softkey") ? 1 : 0;
                const int max = kind == QLatin1String("softkey") ? 8 : 100000;
                if (!toNumber(arg(1), min, max, step.number))
                    return fail(QStringLiteral("answer %1 takes a number from %2 to %3").arg(kind).arg(min).arg(max));
            } else {
                return fail(QStringLiteral("answer takes yes, no, ok, recall, softkey N or entry N, "
                                           "then optionally screenshot FILE"));
            }
        } else if (cmd == QLatin1String("dump") || cmd == QLatin1String("screenshot")) {
            if (argc != 1 || arg(0).text.isEmpty())
                return fail(QStringLiteral("%1 takes one file name").arg(cmd));
            step.kind = cmd == QLatin1String("dump") ? Step::Dump : Step::Screenshot;
            step.target = arg(0).text;
        } else if (cmd == QLatin1String("wait")) {
            if (argc != 1 || !toNumber(arg(0), 0, 60000, step.number))
                return fail(QStringLiteral("wait takes milliseconds from 0 to 60000"));
            step.kind = Step::Wait;
        } else {
            return fail(QStringLiteral("unknown step %1 (press, key, select, check, type, answer, dump, "
                                       "screenshot, wait)")
                            .arg(KvGfwFiles::quoted(tokens.first().text)));
        }
        rSteps.append(step);
    }
    return true;
}

KvGfwHostScript::KvGfwHostScript(KvGfwHostPanel &panel)
    : m_panel(panel)
{
}

bool KvGfwHostScript::run(const QList<Step> &steps, QString &rError)
{
    m_panel.modal()->setAnswerFunction(
        [this](KvGfwHostModal &modal, QVariant &rResult, QString &rWhy) { return answerModal(modal, rResult, rWhy); });
    bool ok = true;
    for (const Step &step : steps) {
        m_line = step.line;
        m_modalError.clear();
        QString why;
        if (!runStep(step, why)) {
            rError = QStringLiteral("line %1: %2").arg(step.line).arg(why);
            ok = false;
            break;
        }
        if (step.kind != Step::Answer) {
            KvGfwHostPanel::settle(m_panel.dialog());
            if (!m_modalError.isEmpty()) {
                rError = QStringLiteral("line %1: %2").arg(step.line).arg(m_modalError);
                ok = false;
                break;
            }
            if (!m_answers.isEmpty()) {
                rError = QStringLiteral("line %1: no modal screen took the answer \"%2\" of line %3")
                             .arg(step.line)
                             .arg(m_answers.first().kind)
                             .arg(m_answers.first().line);
                ok = false;
                break;
            }
        }
    }
    if (ok && !m_answers.isEmpty()) {
        rError = QStringLiteral("line %1: the answer \"%2\" is not followed by a step that opens a modal screen")
                     .arg(m_answers.first().line)
                     .arg(m_answers.first().kind);
        ok = false;
    }
    m_panel.modal()->setAnswerFunction(nullptr);
    return ok;
}

bool KvGfwHostScript::answerModal(KvGfwHostModal &modal, QVariant &rResult, QString &rError)
{
    auto failed = [&](const QString &why) {
        // The first problem wins; the step that opened the screen fails with it.
        if (m_modalError.isEmpty())
            m_modalError = why;
        rError = why;
        m_answers.clear();
        return false;
    };
    if (!m_modalError.isEmpty())
        return failed(m_modalError);
    if (m_answers.isEmpty())
        return failed(QStringLiteral("the modal screen %1 opened, but no answer was given before this step")
                          .arg(describeModal(modal)));
    const Answer a = m_answers.takeFirst();
    QString why;
    if (!a.shot.isEmpty() && !m_panel.screenshot(a.shot, why))
        return failed(why);
    const KvGfwHostScreenDef::Modal role = modal.current().def->modal;
    auto mismatch = [&]() {
        return failed(QStringLiteral("the answer \"%1\" of line %2 does not fit the modal screen %3")
                          .arg(a.kind)
                          .arg(a.line)
                          .arg(describeModal(modal)));
    };
    if (a.kind == QLatin1String("recall")) {
        rResult = modal.recallResult();
        return true;
    }
    if (a.kind == QLatin1String("yes") || a.kind == QLatin1String("no")) {
        if (role != KvGfwHostScreenDef::YesNo)
            return mismatch();
        rResult = a.kind == QLatin1String("yes") ? 1 : 0;
        return true;
    }
    if (a.kind == QLatin1String("ok")) {
        if (role != KvGfwHostScreenDef::MessageBox)
            return mismatch();
        rResult = 1;
        return true;
    }
    if (a.kind == QLatin1String("entry")) {
        auto *dev = qobject_cast<KvSuMDDlgDev *>(modal.current().form);
        if (role != KvGfwHostScreenDef::ModuleSelection || !dev)
            return mismatch();
        if (!dev->setCurrentEntry(a.number))
            return failed(QStringLiteral("the selection list of %1 has %2 entries; entry %3 (line %4) is not one")
                              .arg(describeModal(modal))
                              .arg(dev->entries().size())
                              .arg(a.number)
                              .arg(a.line));
        rResult = dev->currentResult();
        return true;
    }
    // softkey N: as if the operator pressed vertical softkey N of the modal screen.
    KvGfwScreen *screen = modal.current().screen;
    KvGfwSoftkey *sk = screen->visibleSoftkeys(Qt::Vertical).value(a.number - 1);
    if (!sk || !sk->isEnabled())
        return failed(QStringLiteral("the modal screen %1 has no enabled softkey %2 (line %3)")
                          .arg(describeModal(modal))
                          .arg(a.number)
                          .arg(a.line));
    bool answers = false;
    if (!modal.resultOfFunction(sk->function(), sk->args(), rResult, answers) || !answers)
        return failed(QStringLiteral("softkey %1 of %2 does not answer it (line %3)")
                          .arg(a.number)
                          .arg(describeModal(modal))
                          .arg(a.line));
    return true;
}

QWidget *KvGfwHostScript::findWidget(const QString &path, QString &rError) const
{
    QWidget *root = m_panel.isLeft() ? nullptr : m_panel.dialog()->visibleForm();
    if (!root) {
        rError = QStringLiteral("no form is shown");
        return nullptr;
    }
    const QStringList parts = path.split(QLatin1Char('/'));
    QList<QWidget *> found;
    for (QWidget *w : root->findChildren<QWidget *>(parts.last())) {
        if (!w->isVisible())
            continue;
        // Earlier names must be ancestors, in this order, inside the form.
        int k = parts.size() - 2;
        for (QWidget *p = w->parentWidget(); p && k >= 0; p = p == root ? nullptr : p->parentWidget())
            if (p->objectName() == parts.at(k))
                --k;
        if (k < 0)
            found.append(w);
    }
    if (found.isEmpty()) {
        rError = QStringLiteral("the form %1 shows no widget \"%2\"").arg(root->objectName(), path);
        return nullptr;
    }
    if (found.size() > 1) {
        rError = QStringLiteral("%1 shown widgets are named \"%2\"; name an ancestor too (\"Parent/%2\")")
                     .arg(found.size())
                     .arg(path);
        return nullptr;
    }
    return found.first();
}

bool KvGfwHostScript::runStep(const Step &step, QString &rError)
{
    auto usable = [&](QWidget *w) {
        if (!w->isEnabled() || KvGfwWidgetSupport::isNoInput(w)) {
            rError = QStringLiteral("\"%1\" takes no input now (locked)").arg(step.target);
            return false;
        }
        return true;
    };
    switch (step.kind) {
    case Step::Press:
        if (!m_panel.pressFunction(step.target)) {
            rError = QStringLiteral("no shown softkey has the function \"%1\"").arg(step.target);
            return false;
        }
        return true;
    case Step::Key:
        if (!m_panel.pressKey(step.target)) {
            rError = QStringLiteral("the key %1 has no softkey to press").arg(step.target);
            return false;
        }
        return true;
    case Step::Select: {
        QWidget *w = findWidget(step.target, rError);
        if (!w)
            return false;
        auto *combo = qobject_cast<QComboBox *>(w);
        if (!combo) {
            rError = QStringLiteral("\"%1\" is no combo box").arg(step.target);
            return false;
        }
        if (!usable(w))
            return false;
        int index = step.number;
        if (!step.text.isNull()) {
            index = combo->findText(step.text, Qt::MatchExactly);
            if (index < 0) {
                rError = QStringLiteral("\"%1\" has no entry \"%2\"").arg(step.target, step.text);
                return false;
            }
        } else if (index >= combo->count()) {
            rError = QStringLiteral("\"%1\" has %2 entries; %3 is not one").arg(step.target).arg(combo->count()).arg(index);
            return false;
        }
        combo->setFocus(Qt::OtherFocusReason);
        combo->setCurrentIndex(index);
        return true;
    }
    case Step::Check: {
        QWidget *w = findWidget(step.target, rError);
        if (!w)
            return false;
        auto *box = qobject_cast<QAbstractButton *>(w);
        if (!box || !box->isCheckable()) {
            rError = QStringLiteral("\"%1\" is no check box").arg(step.target);
            return false;
        }
        if (!usable(w))
            return false;
        if (box->isChecked() != step.on)
            box->click();
        return true;
    }
    case Step::Type: {
        QWidget *w = findWidget(step.target, rError);
        if (!w)
            return false;
        auto *edit = qobject_cast<QLineEdit *>(w);
        if (!edit || edit->isReadOnly()) {
            rError = QStringLiteral("\"%1\" is no line edit that takes text").arg(step.target);
            return false;
        }
        if (!usable(w))
            return false;
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        edit->insert(step.text);
        for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent ev(t, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(edit, &ev);
        }
        return true;
    }
    case Step::Answer:
        m_answers.append(Answer{step.line, step.target, step.number, step.text});
        return true;
    case Step::Dump: {
        const QByteArray json = QJsonDocument(m_panel.state()).toJson(QJsonDocument::Indented);
        QString why;
        if (!KvGfwFiles::writeWhole(step.target, json, why)) {
            rError = QStringLiteral("%1 cannot be written: %2").arg(step.target, why);
            return false;
        }
        return true;
    }
    case Step::Screenshot:
        return m_panel.screenshot(step.target, rError);
    case Step::Wait: {
        QEventLoop loop;
        QTimer::singleShot(step.number, &loop, &QEventLoop::quit);
        loop.exec();
        return true;
    }
    }
    return false;
}
