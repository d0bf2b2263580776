/*
 * Turns a line-based text script into steps and plays them on the host panel: key and softkey
 * presses, widget input, pointer events, answers to modal screens and checks of what is shown.
 * Text passes through tokenize() and the kSteps table into Step records; checkNames() compares
 * their widget names with the forms, and runStep() carries one step out. Modal screens and the two
 * value editors open in the middle of a step, so their answers must be queued by answer steps
 * ahead of it. The callbacks hung in by installAnswers() take them from m_answers in order and
 * leave a problem in m_modalError, which runOne() turns into the failure of the step that opened
 * the screen.
 */
#include "kvgfwhostscript.h"

#include "kvdcadapter.h"
#include "kvgfwdialogbar.h"
#include "kvgfwdialogform.h"
#include "kvgfwfiles.h"
#include "kvgfwhmidialog.h"
#include "kvgfwhostdump.h"
#include "kvgfwhostmodal.h"
#include "kvgfwhostpanel.h"
#include "kvgfwhostpath.h"
#include "kvgfwhostterminals.h"
#include "kvgfwscreen.h"
#include "kvgfwsoftkey.h"
#include "kvgfwwidgetsupport.h"
#include "kvsumdcommon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QToolTip>

#include <limits>

namespace {

using Token = KvGfwHostScript::Token;
using Step = KvGfwHostScript::Step;

// Accepts ASCII letters, digits and underscores, with no digit in front, and refuses an empty
// text. It sees only the text of a token, so the callers rule out quoted tokens themselves.
bool isName(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

// Takes bare digits without a sign, so "-1" fails as a word and not as a range. Ten digits at most
// reach toLongLong(), which therefore cannot overflow; a value such as 9999999999 is left to the
// range check. When that check fails, rValue has already been overwritten.
bool toNumber(const Token &t, qlonglong min, qlonglong max, qlonglong &rValue)
{
    if (t.quoted)
        return false;
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,10}$"));
    if (!re.match(t.text).hasMatch())
        return false;
    rValue = t.text.toLongLong();
    return rValue >= min && rValue <= max;
}

/// A bit-field value: decimal, 0x1a or 1aH (as the parameter list shows it), at most 32 bits.
bool toBits(const Token &t, qlonglong &rValue)
{
    if (t.quoted)
        return false;
    // Decimal is tried first, so 10 is ten while 10H and 0x10 are sixteen. The x must be lower
    // case and the H upper case.
    static const QRegularExpression dec(QStringLiteral("^[0-9]{1,10}$"));
    static const QRegularExpression hex(QStringLiteral("^(?:0x([0-9A-Fa-f]{1,8})|([0-9A-Fa-f]{1,8})H)$"));
    bool ok = false;
    if (dec.match(t.text).hasMatch()) {
        rValue = t.text.toLongLong(&ok);
    } else {
        // Just one of the two groups takes part in a match and the other is empty, so joining them
        // gives the digits of either spelling: 0x1a and 1aH both yield "1a", which is 26.
        const QRegularExpressionMatch m = hex.match(t.text);
        if (m.hasMatch())
            rValue = (m.captured(1) + m.captured(2)).toLongLong(&ok, 16);
    }
    // Ten decimal digits can exceed 32 bits, so the upper limit is needed: 4294967295 passes and
    // 4294967296 does not. If neither pattern matched, ok is still false and rValue is untouched.
    return ok && rValue >= 0 && rValue <= 0xFFFFFFFFLL;
}

// Names the open modal screen for an error text: the name from its definition and, where the form
// has a message that is not empty, that message in brackets. The message property has two
// spellings among the forms, so the second is read when the first does not exist. A modal screen
// must be open, because current() is read without a check.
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

QString quoted(const QString &text)
{
    // Every control character escaped and long texts cut, as in all the panel's messages.
    return KvGfwFiles::quoted(text);
}

/// Up to a dozen paths, for a message that names the candidates.
QString listed(const QStringList &paths)
{
    if (paths.isEmpty())
        return QStringLiteral("none");
    // For 15 paths this shows the first 12 and then "... (15 in all)"; with 12 or fewer nothing is
    // added.
    QStringList shown = paths.mid(0, 12);
    if (paths.size() > shown.size())
        shown.append(QStringLiteral("... (%1 in all)").arg(paths.size()));
    return shown.join(QStringLiteral(", "));
}

// The names that "expect WIDGET PROPERTY TEXT" accepts when parsing; the same list goes into its
// error text and out through properties(). The values are read later by KvGfwHostDump::property(),
// so a name added here must be known there too, or the step parses and then fails when it runs.
const QStringList kProperties{
    QStringLiteral("text"),    QStringLiteral("enabled"), QStringLiteral("locked"),  QStringLiteral("checked"),
    QStringLiteral("current"), QStringLiteral("index"),   QStringLiteral("entries"), QStringLiteral("visible"),
    QStringLiteral("focus"),   QStringLiteral("readonly"), QStringLiteral("led"),    QStringLiteral("picture"),
    QStringLiteral("agreement"), QStringLiteral("caption"), QStringLiteral("tooltip"),
};
// For these the expected value must be a bare true or false. That turns a slip such as "expect
// Name enabled yes" into a parse error instead of a comparison that cannot succeed.
const QStringList kBooleanProperties{QStringLiteral("enabled"), QStringLiteral("locked"), QStringLiteral("checked"),
                                     QStringLiteral("visible"), QStringLiteral("focus"), QStringLiteral("readonly")};

// Matches a parameter number with an optional index, such as p100 or p100[2]. The digits are
// limited to nine for the number and five for the index.
bool isParameterProperty(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^p[0-9]{1,9}(\\[[0-9]{1,5}\\])?$"));
    return re.match(s).hasMatch();
}

// ---- The steps' syntax: one row per step; a new step is one more row and one more case. ----

struct Args {
    // Refers to the token list of parse() without copying it, so an Args must not outlive that
    // call. Token 0 is the step's own name and the argument numbers skip it: for "select Mode 2",
    // count() is 2, at(0) is Mode and at(1) is 2.
    const QList<Token> &tokens;
    int count() const { return tokens.size() - 1; }
    const Token &at(int k) const { return tokens.at(k + 1); }
    // A keyword counts only when it is bare, so a quoted "on" remains a text. A k past the last
    // argument gives false, which lets callers ask without checking count() first.
    bool word(int k, const char *w) const { return k < count() && !at(k).quoted && at(k).text == QLatin1String(w); }
};

using ParseFn = bool (*)(const Args &a, Step &rStep, QString &rWhy);

/// A widget argument: a path, or a quoted caption.
bool widgetArg(const Token &t, Step &rStep)
{
    // Both fields are set even when the result is false; that does no harm because parse() drops a
    // step whose parser fails. The caption flag later decides whether findWidget() searches by
    // caption or by path.
    rStep.target = t.text;
    rStep.caption = t.quoted;
    return t.quoted ? !t.text.trimmed().isEmpty() : KvGfwHostPath::isValid(t.text);
}

const char *const kWidgetForm = "a widget path (Name, Name/Name, Name/Class[N]) or a quoted caption";

bool parsePress(const Args &a, Step &s, QString &why)
{
    if (a.count() != 1 || a.at(0).quoted || !isName(a.at(0).text)) {
        why = QStringLiteral("press takes one softkey function name");
        return false;
    }
    s.target = a.at(0).text;
    return true;
}

bool parseKeyStep(const Args &a, Step &s, QString &why)
{
    // KvGfwHostKey::parse() fills s.key as part of this test. The spelling kept in s.target below
    // serves only the messages of sendKey().
    if (a.count() != 1 || a.at(0).quoted || !KvGfwHostKey::parse(a.at(0).text, s.key)) {
        why = QStringLiteral("key takes F1..F8, Shift+F1..Shift+F8, Escape, Up, Down, Left, Right, PageUp, "
                             "PageDown, Home, End, Return, Enter, Tab, Backspace, Delete, Insert, Clear, Space, "
                             "Comma, Period, Minus, Plus, a digit or a letter, after Shift+ or Ctrl+ as needed");
        return false;
    }
    s.target = a.at(0).text;
    return true;
}

bool parseSelect(const Args &a, Step &s, QString &why)
{
    if (a.count() != 2 || !widgetArg(a.at(0), s)) {
        why = QStringLiteral("select takes %1 and an entry index or a quoted entry text").arg(QLatin1String(kWidgetForm));
        return false;
    }
    // Quoting decides the meaning: "select Mode 2" takes the entry with index 2, the third one,
    // while a quoted "2" looks for the entry that reads 2.
    if (a.at(1).quoted)
        s.text = a.at(1).text;
    else if (!toNumber(a.at(1), 0, 100000, s.number)) {
        why = QStringLiteral("the entry must be an index (0, 1, ...) or a quoted text");
        return false;
    }
    return true;
}

bool parseCheck(const Args &a, Step &s, QString &why)
{
    if (a.count() != 2 || !widgetArg(a.at(0), s) || !(a.word(1, "on") || a.word(1, "off"))) {
        why = QStringLiteral("check takes %1 and on or off").arg(QLatin1String(kWidgetForm));
        return false;
    }
    s.on = a.word(1, "on");
    return true;
}

bool parseType(const Args &a, Step &s, QString &why)
{
    if (a.count() != 2 || !widgetArg(a.at(0), s)) {
        why = QStringLiteral("type takes %1 and a text").arg(QLatin1String(kWidgetForm));
        return false;
    }
    // Quoted or bare makes no difference here, so digits need no quotes; a text with blanks does.
    s.text = a.at(1).text;
    return true;
}

// Shared by click, doubleclick and hover, which is why the error text takes the step's name from
// the first token.
bool parsePointer(const Args &a, Step &s, QString &why)
{
    if (a.count() != 1 || !widgetArg(a.at(0), s)) {
        why = QStringLiteral("%1 takes %2").arg(a.tokens.first().text, QLatin1String(kWidgetForm));
        return false;
    }
    return true;
}

bool parseAnswer(const Args &a, Step &s, QString &why)
{
    int argn = a.count();
    // The optional ending is cut off first, so the forms below see only the answer itself. "answer
    // yes screenshot a.png" has three arguments: the file goes to s.text, argn drops to 1 and
    // "yes" remains. At least three are required so that an answer is left in front of the ending.
    if (argn >= 3 && a.word(argn - 2, "screenshot")) {
        s.text = a.at(argn - 1).text;
        argn -= 2;
    }
    // A quoted first argument gives an empty kind, which fits none of the forms below and ends in
    // the general error text.
    const QString kind = argn >= 1 && !a.at(0).quoted ? a.at(0).text : QString();
    s.target = kind;
    static const QStringList bare{QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral("ok"),
                                  QStringLiteral("recall"), QStringLiteral("cancel")};
    if (argn == 1 && bare.contains(kind))
        return true;
    if (argn == 2 && (kind == QLatin1String("softkey") || kind == QLatin1String("entry"))) {
        // Softkeys count from 1 to 8 as on the bar, list entries from 0. Whether the screen really
        // has that softkey or entry is known only when it opens, so answerModal() checks it then.
        const qlonglong min = kind == QLatin1String("softkey") ? 1 : 0;
        const qlonglong max = kind == QLatin1String("softkey") ? 8 : 100000;
        if (toNumber(a.at(1), min, max, s.number))
            return true;
        why = QStringLiteral("answer %1 takes a number from %2 to %3").arg(kind).arg(min).arg(max);
        return false;
    }
    if (argn == 2 && kind == QLatin1String("bico")) {
        // This checks just the 32-bit range; answerBico() decides whether the editor offers the
        // source.
        if (toNumber(a.at(1), 0, 0xFFFFFFFFLL, s.number))
            return true;
        why = QStringLiteral("answer bico takes a source number from 0 to 4294967295");
        return false;
    }
    if (argn == 2 && kind == QLatin1String("bits")) {
        if (toBits(a.at(1), s.number))
            return true;
        why = QStringLiteral("answer bits takes a value of 32 bits: decimal, 0x1a or 1aH");
        return false;
    }
    why = QStringLiteral("answer takes yes, no, ok, recall, cancel, softkey N, entry N, bico SOURCE or bits VALUE, "
                         "then optionally screenshot FILE");
    return false;
}

bool parseDiagnosis(const Args &a, Step &s, QString &why)
{
    if (a.count() != 1 || !(a.word(0, "on") || a.word(0, "off"))) {
        why = QStringLiteral("diagnosis takes on or off");
        return false;
    }
    s.on = a.word(0, "on");
    return true;
}

bool parseConfigState(const Args &a, Step &s, QString &why)
{
    if (a.count() != 1 || !toNumber(a.at(0), 0, 1000000, s.number)) {
        why = QStringLiteral("config-state takes the data cache's configuration state, a number (5: may be edited)");
        return false;
    }
    return true;
}

bool parseExpect(const Args &a, Step &s, QString &why)
{
    // The fixed words are tried first, each with its full shape, and only then the form with a
    // widget. A quoted first argument leaves this empty, so a widget whose caption is "message"
    // still reaches the widget form.
    const QString what = a.count() >= 1 && !a.at(0).quoted ? a.at(0).text : QString();
    // The property stays empty for this form. expect() uses that, together with the caption flag,
    // to tell these checks from a widget of the same name.
    if ((what == QLatin1String("message") || what == QLatin1String("header")) && a.count() == 2 && a.at(1).quoted) {
        s.target = what;
        s.text = a.at(1).text;
        return true;
    }
    if (what == QLatin1String("modal") && a.count() == 3 && (a.word(1, "caption") || a.word(1, "softkeys"))
        && a.at(2).quoted) {
        // Here the property holds caption or softkeys although no widget is meant, so
        // namesWidget() has to leave out the target "modal".
        s.target = what;
        s.property = a.at(1).text;
        s.on = true;
        s.text = a.at(2).text;
        return true;
    }
    if ((what == QLatin1String("modal") || what == QLatin1String("tooltip")) && a.count() == 2
        && (a.at(1).quoted || a.word(1, "none"))) {
        s.target = what;
        s.on = a.at(1).quoted; // false: none
        s.text = a.at(1).quoted ? a.at(1).text : QString();
        return true;
    }
    if (what == QLatin1String("softkey") && a.count() == 3 && !a.at(1).quoted && isName(a.at(1).text)
        && (a.word(2, "enabled") || a.word(2, "disabled"))) {
        s.target = what;
        s.text = a.at(1).text;
        s.on = a.word(2, "enabled");
        return true;
    }
    if (what == QLatin1String("presses") && a.count() == 2 && !a.at(1).quoted
        && toNumber(a.at(1), 0, std::numeric_limits<int>::max(), s.number)) {
        s.target = what;
        return true;
    }
    static const QStringList checks{QStringLiteral("message"), QStringLiteral("header"), QStringLiteral("modal"),
                                    QStringLiteral("tooltip"), QStringLiteral("softkey"), QStringLiteral("presses")};
    // A fixed word with the wrong arguments ends here and is not taken for a widget path, so the
    // author of the script sees the right syntax. As a result a widget named "message" can be
    // checked only by a longer path or by its caption.
    if (checks.contains(what)) {
        why = QStringLiteral("expect message \"TEXT\", expect header \"TEXT\", expect modal none|\"TEXT\", "
                             "expect modal caption|softkeys \"TEXT\", expect tooltip none|\"TEXT\", "
                             "expect softkey FUNCTION enabled|disabled, expect presses COUNT");
        return false;
    }
    if (a.count() != 3 || !widgetArg(a.at(0), s)) {
        why = QStringLiteral("expect takes %1, a property and the text expected").arg(QLatin1String(kWidgetForm));
        return false;
    }
    // A quoted property becomes an empty name, which neither list accepts, so it is refused below
    // with its text in the message.
    s.property = a.at(1).quoted ? QString() : a.at(1).text;
    if (!kProperties.contains(s.property) && !isParameterProperty(s.property)) {
        why = QStringLiteral("expect knows the properties %1 and pNUMBER or pNUMBER[INDEX] of a parameter list, "
                             "not \"%2\"")
                  .arg(kProperties.join(QStringLiteral(", ")), a.at(1).text);
        return false;
    }
    s.text = a.at(2).text;
    if (kBooleanProperties.contains(s.property) && (a.at(2).quoted || !(a.word(2, "true") || a.word(2, "false")))) {
        why = QStringLiteral("%1 is true or false").arg(s.property);
        return false;
    }
    return true;
}

// Serves dump and screenshot alike. The file name may be bare or quoted, and quotes are needed
// when it contains blanks.
bool parseFile(const Args &a, Step &s, QString &why)
{
    if (a.count() != 1 || a.at(0).text.isEmpty()) {
        why = QStringLiteral("%1 takes one file name").arg(a.tokens.first().text);
        return false;
    }
    s.target = a.at(0).text;
    return true;
}

bool parseWait(const Args &a, Step &s, QString &why)
{
    if (a.count() != 1 || !toNumber(a.at(0), 0, 60000, s.number)) {
        why = QStringLiteral("wait takes milliseconds from 0 to 60000");
        return false;
    }
    return true;
}

// input X521.2 high|low, readback-fault F-DO N on|off, clock MS
bool parseTerminal(const Args &a, Step &s, QString &why)
{
    // The words are kept with the step's own name in front, because three steps share this kind
    // and the name is what tells them apart.
    s.words.clear();
    for (const Token &t : a.tokens)
        s.words << t.text;
    for (const Token &t : a.tokens)
        if (t.quoted) {
            why = QStringLiteral("%1 takes no quoted text").arg(s.words.first());
            return false;
        }
    // The parsed command is thrown away: this call only finds errors before the script starts.
    // runStep() parses the stored words again and applies the result.
    KvGfwHostTerminals::Command command;
    return KvGfwHostTerminals::parse(s.words, command, why);
}

// One row of the table: the word that opens a line, the kind that runStep() switches on and the
// parser of the arguments. Rows may share a parser or a kind, as the three terminal steps do.
struct Syntax {
    const char *name;
    Step::Kind kind;
    ParseFn parse;
};

const Syntax kSteps[] = {
    {"press", Step::Press, parsePress},
    {"key", Step::Key, parseKeyStep},
    {"select", Step::Select, parseSelect},
    {"check", Step::Check, parseCheck},
    {"type", Step::Type, parseType},
    {"click", Step::Click, parsePointer},
    {"doubleclick", Step::DoubleClick, parsePointer},
    {"hover", Step::Hover, parsePointer},
    {"answer", Step::Answer, parseAnswer},
    {"diagnosis", Step::Diagnosis, parseDiagnosis},
    {"config-state", Step::ConfigState, parseConfigState},
    {"expect", Step::Expect, parseExpect},
    {"dump", Step::Dump, parseFile},
    {"screenshot", Step::Screenshot, parseFile},
    {"wait", Step::Wait, parseWait},
    {"input", Step::Terminal, parseTerminal},
    {"readback-fault", Step::Terminal, parseTerminal},
    {"clock", Step::Terminal, parseTerminal},
};

} // namespace

// Splits one line into bare words and quoted texts, so that type Name "a b" gives three tokens,
// the last one marked as quoted. A # has no special meaning here; parse() recognises it only at
// the start of a line. On failure rTokens holds what was read so far and should not be used.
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
                // i already stands behind the backslash, so i >= n means that the line ends with
                // it. Other letters are refused and not passed through, so a quoted file path
                // needs each of its backslashes doubled; in a bare word a backslash is an ordinary
                // character.
                if (c == QLatin1Char('\\')) {
                    if (i >= n || (line.at(i) != QLatin1Char('"') && line.at(i) != QLatin1Char('\\')
                                   && line.at(i) != QLatin1Char('n'))) {
                        rError = QStringLiteral("only \\\", \\\\ and \\n may follow a backslash");
                        return false;
                    }
                    const QChar e = line.at(i++);
                    t.text += e == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : e;
                } else if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                } else {
                    t.text += c;
                }
            }
            // The loop also ends when the line runs out. A quoted text cannot continue on the next
            // line, since parse() has already split the script there; a line break inside it is
            // written as \n.
            if (!closed) {
                rError = QStringLiteral("a quoted text is not closed");
                return false;
            }
            // Without this, "a"b would silently become two tokens and shift the arguments that
            // follow.
            if (i < n && !line.at(i).isSpace()) {
                rError = QStringLiteral("a blank must follow a quoted text");
                return false;
            }
        } else {
            while (i < n && !line.at(i).isSpace()) {
                // Catches a forgotten blank, as in Name"text", which would otherwise be read as
                // one long word.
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

QStringList KvGfwHostScript::properties()
{
    return kProperties;
}

// Reads the whole script before any step runs and stops at the first error, leaving the steps of
// the earlier lines in rSteps. Blank lines and comment lines give no step but still count, so the
// line numbers match the text.
bool KvGfwHostScript::parse(const QString &text, QList<Step> &rSteps, QString &rError)
{
    rSteps.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        // Past this test the line has at least one visible character, so tokenize() either fails
        // or returns a token. The calls of tokens.first() below rely on that.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        QList<Token> tokens;
        QString why;
        auto fail = [&](const QString &problem) {
            // runLine() cuts this prefix off up to the first ": " and puts its own line number in
            // front, so the form "line N: " must stay as it is here and in checkNames(). Returning
            // false lets the callers set the message and leave in one statement.
            rError = QStringLiteral("line %1: %2").arg(i + 1).arg(KvGfwFiles::oneLine(problem));
            return false;
        };
        if (!tokenize(line, tokens, why))
            return fail(why);
        Step step;
        step.line = i + 1;
        const QString cmd = tokens.first().quoted ? QString() : tokens.first().text;
        const Syntax *syntax = nullptr;
        QStringList names;
        // The loop runs through the whole table even after a hit because it also gathers the names
        // for the message about an unknown step. A quoted first word gives an empty cmd and
        // matches no row.
        for (const Syntax &s : kSteps) {
            names.append(QLatin1String(s.name));
            if (cmd == QLatin1String(s.name))
                syntax = &s;
        }
        if (!syntax)
            return fail(QStringLiteral("unknown step %1 (%2)")
                            .arg(KvGfwFiles::quoted(tokens.first().text), names.join(QStringLiteral(", "))));
        step.kind = syntax->kind;
        if (!syntax->parse(Args{tokens}, step, why))
            return fail(why);
        rSteps.append(step);
    }
    return true;
}

namespace {

/// Edit distance of two short names, for the names a mistyped one resembles.
int distance(const QString &a, const QString &b)
{
    // A single row stands in for the whole table of distances. It starts as the cost of building
    // each prefix of b from nothing: 0, 1, 2 and so on.
    QVector<int> row(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            // Before it is overwritten, row[j] still belongs to the line above, while row[j - 1]
            // is already of this line; the old value is kept as the next diagonal. For "ab" and
            // "b" the row goes from 0 1 to 1 1 and then 2 1, so the distance is 1, one letter
            // dropped.
            const int above = row[j];
            row[j] = qMin(qMin(row[j] + 1, row[j - 1] + 1), diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1));
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Tells checkNames() which steps carry a widget in their target. A new kind of step that addresses
// a widget must be added here, or its names are not checked ahead. An expect step counts when it
// has a property, except for the caption and softkeys of a modal screen.
bool namesWidget(const Step &step)
{
    switch (step.kind) {
    case Step::Select:
    case Step::Check:
    case Step::Type:
    case Step::Click:
    case Step::DoubleClick:
    case Step::Hover:
        return true;
    case Step::Expect:
        return !step.property.isEmpty() && step.target != QLatin1String("modal");
    default:
        return false;
    }
}

} // namespace

// Finds mistyped widget names before the steps run. Each part of a path is looked up on its own
// among the names of all given forms, hidden widgets included, so A/B passes even if A and B lie
// on different pages; findWidget() settles that when the step runs. Captions are not checked here.
bool KvGfwHostScript::checkNames(const QList<Step> &steps, const QList<QWidget *> &forms, QString &rError)
{
    QSet<QString> names;
    for (QWidget *form : forms) {
        names.insert(form->objectName());
        for (QWidget *w : form->findChildren<QWidget *>())
            names.insert(w->objectName());
    }
    static const QRegularExpression position(QStringLiteral("\\[[0-9]+\\]$"));
    for (const Step &step : steps) {
        if (step.caption || !namesWidget(step))
            continue;
        for (const QString &part : step.target.split(QLatin1Char('/'))) {
            // A part such as Class[2] gives a class and a position, not an object name, so there
            // is nothing in the set to compare it with.
            if (position.match(part).hasMatch() || names.contains(part))
                continue;
            QStringList alike;
            // Case is ignored for the suggestions though not for the lookup itself, so a name that
            // is wrong only in its case has distance 0 and is listed. Up to two wrong, missing or
            // extra letters still count as alike; two swapped letters make two.
            for (const QString &n : names)
                if (!n.isEmpty() && distance(n.toLower(), part.toLower()) <= 2)
                    alike.append(n);
            // A QSet has no fixed order, so sorting keeps the message the same from run to run.
            alike.sort();
            rError = QStringLiteral("line %1: no page has a widget named %2%3")
                         .arg(step.line)
                         .arg(quoted(part),
                              alike.isEmpty() ? QString()
                                              : QStringLiteral(" (names alike: %1)").arg(listed(alike)));
            return false;
        }
    }
    return true;
}

KvGfwHostScript::KvGfwHostScript(KvGfwHostPanel &panel)
    : m_panel(panel)
{
}

// Connects the modal screens and the two editors to the queue of answers, or disconnects them. The
// functions capture this, so each call with true needs one with false before the script object
// goes away; run() and runLine() both end with it, after a failed step too.
void KvGfwHostScript::installAnswers(bool on)
{
    if (!on) {
        KvSuMdCommon::setBicoEditHandler(nullptr);
        KvSuMdCommon::setBitEditHandler(nullptr);
        m_panel.modal()->setAnswerFunction(nullptr);
        return;
    }
    m_panel.modal()->setAnswerFunction(
        [this](KvGfwHostModal &modal, QVariant &rResult, QString &rWhy) { return answerModal(modal, rResult, rWhy); });
    KvSuMdCommon::setBicoEditHandler([this](const KvSuMdCommonBicoInputParam &in, KvSuMdCommonBicoOutputParam &out) {
        return answerBico(in, out);
    });
    KvSuMdCommon::setBitEditHandler(
        [this](const KvSuMdCommonBitParam &in, KvSuMdCommonBitParam &out) { return answerBits(in, out); });
}

// Runs one step and then judges what it set off. m_modalError starts empty for each step, but
// m_answers is left alone, because the answers queued by the steps before are meant for this one.
// The handlers must already be installed.
bool KvGfwHostScript::runOne(const Step &step, QString &rError)
{
    m_line = step.line;
    m_modalError.clear();
    // Checks look at what the last acting step brought; files and answers act on nothing.
    const bool acts = step.kind != Step::Answer && step.kind != Step::Expect && step.kind != Step::Dump
                      && step.kind != Step::Screenshot;
    // Remembers how long the modal log is before the step acts. The checks do not move this mark,
    // so several "expect modal" lines in a row all look at the screens opened by the same step.
    if (acts)
        m_logMark = m_panel.modal()->logCount();
    QString why;
    if (!runStep(step, why)) {
        rError = QStringLiteral("line %1: %2").arg(step.line).arg(why);
        return false;
    }
    // The answer just queued has to wait for the next step, so the test for unused answers below
    // must not see it.
    if (step.kind == Step::Answer)
        return true;
    KvGfwHostPanel::settle(m_panel.dialog());
    // A step can succeed by itself while a screen it opened got no fitting answer, since the
    // callbacks have no other way to reach the step. Reading the error after settle() also catches
    // one raised during that call.
    if (!m_modalError.isEmpty()) {
        rError = QStringLiteral("line %1: %2").arg(step.line).arg(m_modalError);
        return false;
    }
    if (!m_answers.isEmpty()) {
        rError = QStringLiteral("line %1: no modal screen took the answer \"%2\" of line %3")
                     .arg(step.line)
                     .arg(m_answers.first().kind)
                     .arg(m_answers.first().line);
        return false;
    }
    return true;
}

bool KvGfwHostScript::run(const QList<Step> &steps, QString &rError)
{
    installAnswers(true);
    bool ok = true;
    for (const Step &step : steps) {
        if (!runOne(step, rError)) {
            ok = false;
            break;
        }
    }
    // runOne() lets an answer step pass with its answer still queued, so a script that ends with
    // one would otherwise go unnoticed.
    if (ok && !m_answers.isEmpty()) {
        rError = QStringLiteral("line %1: the answer \"%2\" is not followed by a step that asks for it")
                     .arg(m_answers.first().line)
                     .arg(m_answers.first().kind);
        ok = false;
    }
    installAnswers(false);
    return ok;
}

// Runs a single line typed at the panel under the line number the caller gives. An answer line
// succeeds and leaves its answer in m_answers, where it waits for the next call; a failing name
// check or step empties the queue.
bool KvGfwHostScript::runLine(const QString &text, int line, QString &rError)
{
    QList<Step> steps;
    QString why;
    if (!parse(text, steps, why)) {
        // parse() counts the lines of its own text: the one line is line 1.
        rError = QStringLiteral("line %1: %2").arg(line).arg(why.mid(why.indexOf(QLatin1String(": ")) + 2));
        return false;
    }
    if (steps.isEmpty())
        return true; // an empty line or a comment
    Step step = steps.first();
    step.line = line;
    QList<QWidget *> forms;
    // QList<KvGfwDialogForm *> does not convert to QList<QWidget *>, hence the copy one by one.
    for (KvGfwDialogForm *form : m_panel.dialog()->forms())
        forms.append(form);
    bool ok = checkNames({step}, forms, why);
    if (!ok)
        rError = QStringLiteral("line %1: %2").arg(line).arg(why.mid(why.indexOf(QLatin1String(": ")) + 2));
    // Between the lines the person at the panel answers; during a step its answers do.
    installAnswers(true);
    ok = ok && runOne(step, rError);
    installAnswers(false);
    if (!ok)
        m_answers.clear(); // a failed step leaves no answer behind for the next one
    return ok;
}

// Called when a modal screen opens during a step. It takes the next queued answer, checks that it
// fits the screen's role and puts the matching value in rResult; false means that no answer is
// given, with the reason in rError.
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
    // After a first failure the later screens of the same step are refused with the same reason,
    // so they neither hide it nor use up further answers.
    if (!m_modalError.isEmpty())
        return failed(m_modalError);
    if (m_answers.isEmpty())
        return failed(QStringLiteral("the modal screen %1 opened, but no answer was given before this step")
                          .arg(describeModal(modal)));
    // The answer leaves the queue before it is checked, so it is used up even if it does not fit.
    const Answer a = m_answers.takeFirst();
    QString why;
    // The picture is taken while the modal screen is still open. If it cannot be taken, the answer
    // fails as well.
    if (!a.shot.isEmpty() && !m_panel.screenshot(a.shot, why))
        return failed(why);
    const KvGfwHostScreenDef::Modal role = modal.current().def->modal;
    auto mismatch = [&]() {
        return failed(QStringLiteral("the answer \"%1\" of line %2 does not fit the modal screen %3")
                          .arg(a.kind)
                          .arg(a.line)
                          .arg(describeModal(modal)));
    };
    // Recall is the one answer that is given without looking at the role; the screen itself
    // supplies the value.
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
    if (a.kind == QLatin1String("cancel")) {
        // The module selection is left without a choice, as its cancelling softkey does.
        if (role != KvGfwHostScreenDef::ModuleSelection)
            return mismatch();
        rResult = QVariant();
        return true;
    }
    if (a.kind == QLatin1String("entry")) {
        // Both the role and the class of the form must be right, because the entries are reached
        // through KvSuMDDlgDev and not through the general form.
        auto *dev = qobject_cast<KvSuMDDlgDev *>(modal.current().form);
        if (role != KvGfwHostScreenDef::ModuleSelection || !dev)
            return mismatch();
        if (!dev->setCurrentEntry(int(a.number)))
            return failed(QStringLiteral("the selection list of %1 has %2 entries; entry %3 (line %4) is not one")
                              .arg(describeModal(modal))
                              .arg(dev->entries().size())
                              .arg(a.number)
                              .arg(a.line));
        rResult = dev->currentResult();
        return true;
    }
    // The answers bico and bits also end up here when a modal screen opens, since they fit only
    // the two editors.
    if (a.kind != QLatin1String("softkey"))
        return mismatch();
    // softkey N: as if the operator pressed vertical softkey N of the modal screen.
    KvGfwScreen *screen = modal.current().screen;
    // Softkeys are counted from 1 and the list from 0, so softkey 3 is at index 2. value() returns
    // a null pointer past the end, which the next test reports together with a disabled softkey.
    KvGfwSoftkey *sk = screen->visibleSoftkeys(Qt::Vertical).value(int(a.number) - 1);
    if (!sk || !sk->isEnabled())
        return failed(QStringLiteral("the modal screen %1 has no enabled softkey %2 (line %3)")
                          .arg(describeModal(modal))
                          .arg(a.number)
                          .arg(a.line));
    bool answers = false;
    // Both conditions are needed: the call must succeed and also set answers. A softkey can be
    // enabled and still not answer the screen, and then there is no result to hand back.
    if (!modal.resultOfFunction(sk->function(), sk->args(), rResult, answers) || !answers)
        return failed(QStringLiteral("softkey %1 of %2 does not answer it (line %3)")
                          .arg(a.number)
                          .arg(describeModal(modal))
                          .arg(a.line));
    return true;
}

// Does for the two editors what failed() does in answerModal(): the first problem is kept and the
// remaining answers are dropped, so the step fails with its original cause.
void KvGfwHostScript::editorFailed(const QString &why)
{
    if (m_modalError.isEmpty())
        m_modalError = why;
    m_answers.clear();
}

// Gives the next answer to an editor. On false rAnswer is unchanged, and the editors then behave
// as if cancelled; if an earlier problem exists, it is kept and no new message is made.
bool KvGfwHostScript::takeEditorAnswer(const QString &editor, Answer &rAnswer)
{
    if (!m_modalError.isEmpty())
        return false;
    if (m_answers.isEmpty()) {
        editorFailed(QStringLiteral("the %1 opened, but no answer was given before this step").arg(editor));
        return false;
    }
    rAnswer = m_answers.takeFirst();
    return true;
}

// Stands in for the BICO editor. A choice is reported through out.bSelected and not through the
// return value, which is 0 in every case; after a cancel or a failure this function writes nothing
// to out. Each call adds an entry to the modal log, where "expect modal" finds it.
long KvGfwHostScript::answerBico(const KvSuMdCommonBicoInputParam &in, KvSuMdCommonBicoOutputParam &out)
{
    // A negative index means a parameter without one: p100 for index -1, but p100[0] for index 0.
    const QString parameter = in.lIndex < 0 ? QStringLiteral("p%1").arg(in.lParamNr)
                                            : QStringLiteral("p%1[%2]").arg(in.lParamNr).arg(in.lIndex);
    const QString editor = QStringLiteral("BICO editor of %1").arg(parameter);
    QJsonObject entry{{QStringLiteral("editor"), QStringLiteral("bico")},
                      {QStringLiteral("parameter"), parameter},
                      {QStringLiteral("current"), QString::number(in.ulCurrSource)},
                      {QStringLiteral("readOnly"), in.bReadOnly}};
    Answer a;
    if (takeEditorAnswer(editor, a)) {
        // Only a choice is refused on a read-only editor. The answer cancel matches none of the
        // branches and simply leaves out as it is.
        if (a.kind == QLatin1String("bico") && in.bReadOnly) {
            editorFailed(QStringLiteral("the %1 is read-only; only \"answer cancel\" closes it (line %2)")
                             .arg(editor)
                             .arg(a.line));
        } else if (a.kind == QLatin1String("bico")) {
            // Only what the editor lists can be chosen: its sources and the current one.
            bool offered = static_cast<unsigned long>(a.number) == in.ulCurrSource;
            QStringList numbers;
            for (const KvSuMdCommonBicoSource &s : KvSuMdCommon::bicoSources()) {
                offered = offered || s.ulNumber == static_cast<unsigned long>(a.number);
                numbers.append(QString::number(s.ulNumber));
            }
            if (offered) {
                out.ullSourceHdl = in.ullTmHdl;
                out.ulSource = static_cast<unsigned long>(a.number);
                out.bSelected = true;
                entry.insert(QStringLiteral("result"), QString::number(a.number));
            } else {
                editorFailed(QStringLiteral("the %1 offers no source %2 (line %3); it lists %4 and the current %5")
                                 .arg(editor)
                                 .arg(a.number)
                                 .arg(a.line)
                                 .arg(numbers.join(QStringLiteral(", ")))
                                 .arg(in.ulCurrSource));
            }
        } else if (a.kind != QLatin1String("cancel")) {
            editorFailed(QStringLiteral("the answer \"%1\" of line %2 does not fit the %3").arg(a.kind).arg(a.line).arg(editor));
        }
    }
    // The entry carries a result or an error but not both: a result is added only if no problem
    // existed before and the answer was accepted.
    if (!m_modalError.isEmpty())
        entry.insert(QStringLiteral("error"), m_modalError);
    m_panel.modal()->appendLog(entry);
    return 0;
}

long KvGfwHostScript::answerBits(const KvSuMdCommonBitParam &in, KvSuMdCommonBitParam &out)
{
    const QString editor = QStringLiteral("bit editor of %1").arg(in.qsDescrName);
    QJsonObject entry{{QStringLiteral("editor"), QStringLiteral("bits")},
                      {QStringLiteral("parameter"), in.qsDescrName},
                      {QStringLiteral("current"), QString::number(in.ulValue)},
                      {QStringLiteral("readOnly"), in.bReadOnly}};
    // Unlike the BICO editor, this one reports its outcome in the return value. Cancel is the
    // starting point, so a missing, unfitting or refused answer leaves out.ulValue unwritten and
    // returns as a cancel.
    long result = KvSuMdCommon::KVSUMD_DLG_CANCEL;
    Answer a;
    if (takeEditorAnswer(editor, a)) {
        if (a.kind == QLatin1String("bits") && in.bReadOnly) {
            editorFailed(QStringLiteral("the %1 is read-only; only \"answer cancel\" closes it (line %2)")
                             .arg(editor)
                             .arg(a.line));
        } else if (a.kind == QLatin1String("bits")) {
            // toBits() has limited the number to 32 bits, so the cast loses nothing even where
            // unsigned long is that wide.
            out.ulValue = static_cast<unsigned long>(a.number);
            result = KvSuMdCommon::KVSUMD_DLG_OK;
            entry.insert(QStringLiteral("result"), QString::number(a.number));
        } else if (a.kind != QLatin1String("cancel")) {
            editorFailed(QStringLiteral("the answer \"%1\" of line %2 does not fit the %3").arg(a.kind).arg(a.line).arg(editor));
        }
    }
    if (!m_modalError.isEmpty())
        entry.insert(QStringLiteral("error"), m_modalError);
    m_panel.modal()->appendLog(entry);
    return result;
}

QString KvGfwHostScript::shownAs(const Step &step) const
{
    return step.caption ? quoted(step.target) : QStringLiteral("\"%1\"").arg(step.target);
}

// Returns the one widget that a step means, or null with a message that helps to correct the
// script. Nothing is picked silently: several hits are an error that lists their paths, and no hit
// lists the widgets that can be acted on.
QWidget *KvGfwHostScript::findWidget(const Step &step, bool shownOnly, QString &rError) const
{
    QWidget *root = m_panel.isLeft() ? nullptr : m_panel.dialog()->visibleForm();
    if (!root) {
        rError = QStringLiteral("no form is shown");
        return nullptr;
    }
    const QList<QWidget *> all = step.caption ? KvGfwHostPath::byCaption(root, step.target)
                                              : KvGfwHostPath::resolve(root, step.target);
    QList<QWidget *> found;
    // Visible widgets take precedence, so one shown widget is found even if hidden ones share its
    // name or caption.
    for (QWidget *w : all)
        if (w->isVisible())
            found.append(w);
    // Used by expect, so that a hidden widget can still be checked, for example with "expect Name
    // visible false". Steps that act pass shownOnly and get an error instead.
    if (found.isEmpty() && !shownOnly)
        found = all;
    if (found.size() == 1)
        return found.first();
    QStringList paths;
    if (found.isEmpty()) {
        // The candidates: what the operator could mean, the widgets there are to act on.
        for (QWidget *w : KvGfwHostPath::inputs(root)) {
            const QString caption = KvGfwHostPath::captionOf(w, root);
            paths.append(KvGfwHostPath::pathOf(w, root)
                         + (caption.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(quoted(caption))));
        }
        rError = QStringLiteral("the form %1 shows no widget %2; its widgets to act on are %3")
                     .arg(root->objectName(), shownAs(step), listed(paths));
        return nullptr;
    }
    for (QWidget *w : found)
        paths.append(KvGfwHostPath::pathOf(w, root));
    rError = step.caption ? QStringLiteral("%1 shown widgets have the caption %2; name one by its path: %3")
                                .arg(found.size())
                                .arg(shownAs(step), listed(paths))
                          : QStringLiteral("%1 shown widgets are named %2; name an ancestor too: %3")
                                .arg(found.size())
                                .arg(shownAs(step), listed(paths));
    return nullptr;
}

// Sends a key to where an operator's key would go, trying in turn an open popup, the softkeys, the
// widget with the focus and the shown form. The order matters: an open list has to get its keys
// before the softkeys are considered.
bool KvGfwHostScript::sendKey(const Step &step, QString &rError)
{
    const QString &name = step.target;
    const int key = step.key.key;
    // An open list (a combo box's popup) has the keys, as for the operator; Escape closes it
    // and goes no further (the list would hand it on to its combo box, and so to recall).
    QWidget *target = QApplication::activePopupWidget();
    if (target && key == Qt::Key_Escape) {
        if (auto *combo = qobject_cast<QComboBox *>(target->parentWidget()))
            combo->hidePopup();
        else
            target->close();
        return true;
    }
    // The popup window often is only a frame, and the list inside it that has the focus is what
    // handles the keys.
    if (target && target->focusWidget())
        target = target->focusWidget();
    if (!target && KvGfwHostKey::isSoftkeyKey(key)) {
        if (!m_panel.pressKey(key, step.key.modifiers)) {
            rError = QStringLiteral("the key %1 has no softkey to press").arg(name);
            return false;
        }
        return true;
    }
    // Softkey keys were dealt with above. Without this test any other key could go to a focused
    // widget although the screens have been left.
    if (!target && m_panel.isLeft()) {
        rError = QStringLiteral("the panel shows that the commissioning screens were left; only a softkey key or "
                                "Escape brings them back, not %1")
                     .arg(name);
        return false;
    }
    // QApplication knows a focus widget only while one of its windows is active. The panel's own
    // focusWidget() still names the child that last took the focus, and the shown form is the last
    // resort.
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = m_panel.focusWidget();
    if (!target && !m_panel.isLeft())
        target = m_panel.dialog()->visibleForm();
    if (!target) {
        rError = QStringLiteral("nothing on the panel takes the key %1").arg(name);
        return false;
    }
    // Handling the press can delete the target, for instance by closing its page. The QPointer
    // then turns null and the release is left out.
    QPointer<QWidget> guard(target);
    QKeyEvent press(QEvent::KeyPress, key, step.key.modifiers, step.key.text);
    QCoreApplication::sendEvent(target, &press);
    if (guard) {
        QKeyEvent release(QEvent::KeyRelease, key, step.key.modifiers, step.key.text);
        QCoreApplication::sendEvent(guard, &release);
    }
    return true;
}

bool KvGfwHostScript::pointer(const Step &step, QWidget *w, QString &rError)
{
    // The pointer can reach only what the operator sees: not a part scrolled out of view.
    if (w->visibleRegion().isEmpty()) {
        rError = QStringLiteral("%1 is out of view (scroll it into view first)").arg(shownAs(step));
        return false;
    }
    // A press closes a tooltip first, as the pointer moving there would; closed later, its
    // window would take a list that the press opens along with it.
    if (step.kind != Step::Hover && QToolTip::isVisible()) {
        QToolTip::hideText();
        KvGfwHostPanel::settle(m_panel.dialog());
    }
    // This is the middle of the visible part, not of the widget. If only the columns 60 to 99 of a
    // widget show, the pointer goes to column 79 instead of a point that may be covered.
    const QPoint centre = w->visibleRegion().boundingRect().center();
    // As with a real mouse, the event goes to the innermost child under the pointer. pos is then
    // in that child's coordinates, so it has to be mapped from w.
    QWidget *target = w->childAt(centre);
    if (!target)
        target = w;
    const QPoint pos = target->mapFrom(w, centre);
    const QPoint global = target->mapToGlobal(pos);
    // Each event below may delete the target, so the mouse function tests this pointer before it
    // sends the next one.
    QPointer<QWidget> guard(target);
    auto mouse = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
        if (!guard)
            return;
        // A press gives the focus to the first widget up from the pointer that takes it by
        // click, as the window system's press would.
        if (type == QEvent::MouseButtonPress) {
            for (QWidget *f = guard; f; f = f->isWindow() ? nullptr : f->parentWidget()) {
                // ClickFocus is tested as a bit because StrongFocus and WheelFocus contain it.
                // Disabled widgets are passed over and the search goes on with the parent, up to
                // and including the window.
                if (f->isEnabled() && (f->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
                    f->setFocus(Qt::MouseFocusReason);
                    break;
                }
            }
        }
        // Tested again because moving the focus runs code of the widget that loses it, which may
        // delete the target.
        if (!guard)
            return;
        // buttons is the state after the event, as Qt defines it: the left button is held after a
        // press and no button after a release.
        QMouseEvent ev(type, pos, global, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(guard, &ev);
    };
    switch (step.kind) {
    case Step::Hover: {
        QEnterEvent enter(pos, pos, global);
        QCoreApplication::sendEvent(target, &enter);
        mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        // Resting on the widget: the tooltip the host would show after its delay, at once.
        if (guard) {
            QHelpEvent help(QEvent::ToolTip, pos, global);
            QCoreApplication::sendEvent(guard, &help);
        }
        return true;
    }
    case Step::DoubleClick:
        // Qt reports a double click as press, release, double click and release, the double click
        // taking the place of the second press. Widgets that react to a single click therefore do
        // so here as well.
        mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
        mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
        return true;
    default:
        mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
        return true;
    }
}

namespace {

// An expectation that failed: what was expected of @p what, and what was seen instead.
bool differs(const KvGfwHostScript::Step &step, const QString &what, const QString &seen, QString &rError)
{
    // The result is always false, so callers can write "seen == expected || differs(...)" and have
    // the message built only on a mismatch.
    rError = QStringLiteral("%1: expected %2, seen %3").arg(what, quoted(step.text), quoted(seen));
    return false;
}

} // namespace

// "expect modal": what the modal screens opened by the last acting step showed, the last one's
// message, caption or softkeys; "expect modal none": that none opened.
bool KvGfwHostScript::expectModal(const Step &step, QString &rError) const
{
    const QJsonArray log = m_panel.modal()->logSince(m_logMark);
    QStringList opened;
    QString last;
    QString what = QStringLiteral("the last modal screen");
    for (int i = 0; i < log.size(); ++i) {
        const QJsonObject o = log.at(i).toObject();
        const QJsonObject props = o.value(QStringLiteral("properties")).toObject();
        // last is replaced on each round, so after the loop it belongs to the screen opened last,
        // the one that is compared. The forms use two names for their message, as in
        // describeModal().
        last = props.contains(QStringLiteral("messageText")) ? props.value(QStringLiteral("messageText")).toString()
                                                            : props.value(QStringLiteral("MsgText")).toString();
        QStringList parts;
        if (step.property == QLatin1String("caption")) {
            // The caption bar while it was open, its elements joined by "|".
            for (const QJsonValue &v : o.value(QStringLiteral("caption")).toArray())
                parts.append(v.toString());
            last = parts.join(QLatin1Char('|'));
            what = QStringLiteral("the caption of the last modal screen");
        } else if (step.property == QLatin1String("softkeys")) {
            // The texts of its enabled softkeys, in their order, joined by "|".
            for (const QJsonValue &v : o.value(QStringLiteral("softkeys")).toArray())
                if (v.toObject().value(QStringLiteral("enabled")).toBool())
                    parts.append(v.toObject().value(QStringLiteral("text")).toString());
            // With Yes and No enabled and a third softkey disabled this gives "Yes|No", which is
            // how the expected text must be written.
            last = parts.join(QLatin1Char('|'));
            what = QStringLiteral("the softkeys of the last modal screen");
        }
        // Entries made by answerBico() and answerBits() carry "editor" and are named by their
        // parameter; the others are named by their screen and what was read from it.
        opened.append(o.contains(QStringLiteral("editor"))
                          ? QStringLiteral("the %1 editor of %2")
                                .arg(o.value(QStringLiteral("editor")).toString(),
                                     o.value(QStringLiteral("parameter")).toString())
                          : o.value(QStringLiteral("screen")).toString()
                                + (last.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(quoted(last))));
    }
    // "expect modal none" fails if a single screen opened, and the message then lists them all in
    // the order of the log.
    if (!step.on) {
        if (opened.isEmpty())
            return true;
        rError = QStringLiteral("expected no modal screen, seen %1").arg(opened.join(QStringLiteral(", ")));
        return false;
    }
    if (opened.isEmpty()) {
        rError = QStringLiteral("expected a modal screen %1, seen none").arg(quoted(step.text));
        return false;
    }
    return last == step.text || differs(step, what, last, rError);
}

// "expect softkey FUNCTION enabled|disabled" on the shown bars.
bool KvGfwHostScript::expectSoftkey(const Step &step, QString &rError) const
{
    // With the screens left there is no bar, so the loops run over empty lists and the step ends
    // in the message that no shown softkey has the function.
    KvGfwScreen *screen = m_panel.isLeft() ? nullptr : m_panel.modal()->softkeyScreen();
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        for (KvGfwSoftkey *sk : screen ? screen->visibleSoftkeys(o) : QList<KvGfwSoftkey *>()) {
            // The first softkey with the function decides, the horizontal bar before the vertical
            // one. The lists can hold null pointers, so each is tested first.
            if (sk && sk->function() == step.text) {
                if (sk->isEnabled() == step.on)
                    return true;
                rError = QStringLiteral("softkey %1: expected %2, seen %3")
                             .arg(step.text, step.on ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                                  sk->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
                return false;
            }
        }
    }
    rError = QStringLiteral("no shown softkey has the function \"%1\"").arg(step.text);
    return false;
}

// Sends the fixed checks to their own branches and treats the rest as a property of a widget. What
// is seen is compared as text and must match exactly, including case and blanks.
bool KvGfwHostScript::expect(const Step &step, QString &rError)
{
    // The caption flag and the empty property keep widget steps out of these branches: a quoted
    // "message" has the caption flag and goes on to findWidget().
    if (step.target == QLatin1String("message") && !step.caption && step.property.isEmpty()) {
        const QString seen = m_panel.dialog()->dialogBar()->message();
        return seen == step.text || differs(step, QStringLiteral("the message line"), seen, rError);
    }
    if (step.target == QLatin1String("header") && !step.caption && step.property.isEmpty()) {
        KvGfwDialogForm *shown = m_panel.isLeft() ? nullptr : m_panel.dialog()->visibleForm();
        // The module header is the second element of the caption bar. With fewer elements or no
        // form shown it counts as empty.
        const QString seen =
            shown && shown->captionBarElementCount() > 1 ? shown->captionBarElementText(1) : QString();
        return seen == step.text || differs(step, QStringLiteral("the module header"), seen, rError);
    }
    if (step.target == QLatin1String("modal") && !step.caption)
        return expectModal(step, rError);
    if (step.target == QLatin1String("presses") && !step.caption && step.property.isEmpty()) {
        // Key and button presses the window system delivered: a test that sends them from
        // outside waits for them all before it looks.
        const QString seen = QString::number(m_panel.inputPresses());
        return seen == QString::number(step.number) || differs(step, QStringLiteral("the presses received"), seen, rError);
    }
    if (step.target == QLatin1String("tooltip") && !step.caption && step.property.isEmpty()) {
        const QString seen = KvGfwHostDump::toolTipShown();
        if (!step.on)
            return seen.isEmpty() || differs(step, QStringLiteral("the tooltip (none expected)"), seen, rError);
        return seen == step.text || differs(step, QStringLiteral("the tooltip"), seen, rError);
    }
    if (step.target == QLatin1String("softkey") && !step.caption && step.property.isEmpty())
        return expectSoftkey(step, rError);
    // Hidden widgets are allowed here, unlike in the steps that act, because a check may be about
    // a widget that is not shown.
    QWidget *w = findWidget(step, false, rError);
    if (!w)
        return false;
    QString seen;
    if (!KvGfwHostDump::property(w, m_panel.dialog()->visibleForm(), step.property, seen)) {
        rError = QStringLiteral("%1 (a %2) has no property %3")
                     .arg(shownAs(step), QLatin1String(w->metaObject()->className()), step.property);
        return false;
    }
    return seen == step.text || differs(step, QStringLiteral("%1 %2").arg(shownAs(step), step.property), seen, rError);
}

// Shared by the steps that change something. A widget can be enabled for Qt and still be locked
// against input, so both are tested.
bool KvGfwHostScript::usable(const Step &step, QWidget *w, QString &rError) const
{
    if (!w->isEnabled() || KvGfwWidgetSupport::isNoInput(w)) {
        rError = QStringLiteral("%1 takes no input now (locked)").arg(shownAs(step));
        return false;
    }
    return true;
}

// Finds the shown widget of a step and returns it as type W. The class and the extra condition are
// tested before the lock, so a step aimed at the wrong sort of widget says so even if that widget
// is locked too. On null rError is set.
template <class W, class Fits>
W *KvGfwHostScript::inputWidget(const Step &step, const char *pszKind, Fits fits, QString &rError) const
{
    QWidget *w = findWidget(step, true, rError);
    if (!w)
        return nullptr;
    auto *typed = qobject_cast<W *>(w);
    if (!typed || !fits(typed)) {
        rError = QStringLiteral("%1 is no %2").arg(shownAs(step), QLatin1String(pszKind));
        return nullptr;
    }
    return usable(step, w, rError) ? typed : nullptr;
}

bool KvGfwHostScript::select(const Step &step, QString &rError)
{
    auto *combo = inputWidget<QComboBox>(step, "combo box", [](QComboBox *) { return true; }, rError);
    if (!combo)
        return false;
    int index = int(step.number);
    if (!step.text.isNull()) {
        // The whole text has to match; if several entries read the same, the first is taken.
        index = combo->findText(step.text, Qt::MatchExactly);
        if (index < 0) {
            QStringList entries;
            for (int i = 0; i < combo->count(); ++i)
                entries.append(quoted(combo->itemText(i)));
            rError = QStringLiteral("%1 has no entry %2; it has %3")
                         .arg(shownAs(step), quoted(step.text), entries.join(QStringLiteral(", ")));
            return false;
        }
    } else if (index >= combo->count()) {
        rError = QStringLiteral("%1 has %2 entries; %3 is not one").arg(shownAs(step)).arg(combo->count()).arg(index);
        return false;
    }
    // The focus moves first, so a widget that acts on losing it does so before the entry changes.
    // Setting the index from code raises currentIndexChanged only if the index really differs, and
    // does not raise activated.
    combo->setFocus(Qt::OtherFocusReason);
    combo->setCurrentIndex(index);
    return true;
}

bool KvGfwHostScript::check(const Step &step, QString &rError)
{
    auto *box = inputWidget<QAbstractButton>(
        step, "check box", [](QAbstractButton *b) { return b->isCheckable(); }, rError);
    if (!box)
        return false;
    // click() toggles the box and sends the signals of a user's click, which setChecked() would
    // not. It is therefore called only if the state differs; a box already in the wanted state is
    // left alone and sends nothing.
    if (box->isChecked() != step.on)
        box->click();
    return true;
}

bool KvGfwHostScript::type(const Step &step, QString &rError)
{
    auto *edit = inputWidget<QLineEdit>(
        step, "line edit that takes text", [](QLineEdit *e) { return !e->isReadOnly(); }, rError);
    if (!edit)
        return false;
    edit->setFocus(Qt::OtherFocusReason);
    // With everything selected, insert() replaces the old text, and an empty text clears the
    // field. A validator or length limit on the field applies to what is inserted.
    edit->selectAll();
    edit->insert(step.text);
    // Return completes the entry as an operator would; for a QLineEdit it raises returnPressed and
    // editingFinished if the text is acceptable.
    for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent ev(t, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &ev);
    }
    return true;
}

// Forms without a declared DiagnosisMode are skipped, because setProperty() would otherwise create
// a dynamic property of that name on them. While a modal screen is open the forms still get the
// mode, but the shown page is not hidden and shown again.
void KvGfwHostScript::setDiagnosis(bool on)
{
    // The host writes the mode into every page that has it; the shown page is shown anew, as
    // after a change of operating area, so it draws itself in the new mode.
    for (KvGfwDialogForm *form : m_panel.dialog()->forms())
        if (form->metaObject()->indexOfProperty("DiagnosisMode") >= 0)
            form->setProperty("DiagnosisMode", on);
    KvGfwDialogForm *shown = m_panel.isLeft() ? nullptr : m_panel.dialog()->visibleForm();
    if (shown && !m_panel.modal()->isOpen()) {
        shown->hide();
        shown->show();
    }
}

void KvGfwHostScript::setConfigState(long state)
{
    // As the data cache reports it: the state, then a change of its counter.
    KvDcAdapter *dc = KvDcAdapter::getObject();
    // The state is stored before the two signals go out, so a receiver that reads it back finds
    // the new value. The counter is raised before use, so each call reports a number different
    // from the last. getObject() is paired with releaseObject() at the end.
    dc->setCfgState(state);
    dc->emitCfgStateChanged(state);
    dc->emitGlobalChgCntChanged(++m_changeCounter);
    KvDcAdapter::releaseObject(dc);
}

// Writes the panel's state as indented JSON. It is built completely in memory first, so the file
// is touched only once the content is ready.
bool KvGfwHostScript::dump(const QString &file, QString &rError) const
{
    const QByteArray json = QJsonDocument(m_panel.state()).toJson(QJsonDocument::Indented);
    QString why;
    if (!KvGfwFiles::writeWhole(file, json, why)) {
        rError = QStringLiteral("%1 cannot be written: %2").arg(file, why);
        return false;
    }
    return true;
}

// Carries a step out and reports only whether the action itself worked. Problems with modal
// screens opened on the way are in m_modalError, which runOne() reads afterwards.
bool KvGfwHostScript::runStep(const Step &step, QString &rError)
{
    switch (step.kind) {
    case Step::Press:
        if (!m_panel.pressFunction(step.target)) {
            rError = QStringLiteral("no shown softkey has the function \"%1\"").arg(step.target);
            return false;
        }
        return true;
    case Step::Key:
        return sendKey(step, rError);
    case Step::Select:
        return select(step, rError);
    case Step::Check:
        return check(step, rError);
    case Step::Type:
        return type(step, rError);
    case Step::Click:
    case Step::DoubleClick:
    case Step::Hover: {
        // resting the pointer is no input, so hovering works on a locked widget too
        QWidget *w = findWidget(step, true, rError);
        if (!w)
            return false;
        if (step.kind != Step::Hover && !usable(step, w, rError))
            return false;
        return pointer(step, w, rError);
    }
    case Step::Answer:
        // Nothing happens on the panel yet: the answer waits until a screen opens during the next
        // step. For this kind the target is the answer's word and the text the optional screenshot
        // file.
        m_answers.append(Answer{step.line, step.target, step.number, step.text});
        return true;
    case Step::Diagnosis:
        setDiagnosis(step.on);
        return true;
    case Step::ConfigState:
        setConfigState(long(step.number));
        return true;
    case Step::Expect:
        return expect(step, rError);
    case Step::Dump:
        return dump(step.target, rError);
    case Step::Screenshot:
        return m_panel.screenshot(step.target, rError);
    case Step::Wait: {
        // A local event loop keeps timers, repaints and input from outside running during the
        // wait, where a plain sleep would freeze the panel.
        QEventLoop loop;
        QTimer::singleShot(int(step.number), &loop, &QEventLoop::quit);
        loop.exec();
        return true;
    }
    case Step::Terminal: {
        KvGfwHostTerminals::Command command;
        // The words passed the same parser when the script was read; parsing them again gives the
        // command, and it is applied only if that succeeds.
        return KvGfwHostTerminals::parse(step.words, command, rError) && KvGfwHostTerminals::apply(command, rError);
    }
    }
    return false;
}
