/*
 * Translates a key name into key code, modifiers and typed text: the modifier prefixes are taken
 * off first, then the rest is matched as softkey key, Escape, single letter or digit, or a name
 * from the table. The result is built in a local and copied out at the end, so a refused name
 * leaves the caller's key as it was.
 */
#include "kvgfwhostkey.h"

#include <QRegularExpression>

namespace {

/// The named keys: the name, the key code and the text it types.
struct KeyName {
    const char *name;
    int key;
    const char *text;
};

// Matched with exact case. An empty text marks a key that types nothing.
const KeyName kKeys[] = {
    {"Up", Qt::Key_Up, ""},           {"Down", Qt::Key_Down, ""},         {"Left", Qt::Key_Left, ""},
    {"Right", Qt::Key_Right, ""},     {"PageUp", Qt::Key_PageUp, ""},     {"PageDown", Qt::Key_PageDown, ""},
    {"Home", Qt::Key_Home, ""},       {"End", Qt::Key_End, ""},           {"Return", Qt::Key_Return, "\r"},
    {"Enter", Qt::Key_Enter, "\r"},   {"Tab", Qt::Key_Tab, "\t"},         {"Backspace", Qt::Key_Backspace, "\b"},
    {"Delete", Qt::Key_Delete, ""},   {"Insert", Qt::Key_Insert, ""},     {"Clear", Qt::Key_Clear, ""},
    {"Space", Qt::Key_Space, " "},    {"Comma", Qt::Key_Comma, ","},      {"Period", Qt::Key_Period, "."},
    {"Minus", Qt::Key_Minus, "-"},    {"Plus", Qt::Key_Plus, "+"},
};

} // namespace

bool KvGfwHostKey::parse(const QString &name, KvGfwHostKey &rKey)
{
    QString k = name;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    // Takes the prefixes in either order but each one once: "Ctrl+Ctrl+A" leaves "Ctrl+A", which
    // is no key name and is refused.
    for (;;) {
        if (k.startsWith(QLatin1String("Shift+")) && !(mods & Qt::ShiftModifier)) {
            mods |= Qt::ShiftModifier;
            k = k.mid(6);
        } else if (k.startsWith(QLatin1String("Ctrl+")) && !(mods & Qt::ControlModifier)) {
            mods |= Qt::ControlModifier;
            k = k.mid(5);
        } else {
            break;
        }
    }
    const bool ctrl = mods & Qt::ControlModifier;
    KvGfwHostKey parsed;
    parsed.modifiers = mods;
    static const QRegularExpression fkey(QStringLiteral("^F([1-8])$"));
    const QRegularExpressionMatch m = fkey.match(k);
    if (m.hasMatch()) {
        if (ctrl)
            return false;
        // Qt numbers the function keys in sequence: F3 gives Key_F1 + 3 - 1, which is Key_F3.
        parsed.key = Qt::Key_F1 + m.captured(1).toInt() - 1;
    } else if (k == QLatin1String("Escape")) {
        if (mods != Qt::NoModifier)
            return false;
        parsed.key = Qt::Key_Escape;
    } else if (k.size() == 1 && k.at(0).unicode() < 128 && k.at(0).isLetterOrNumber()) {
        // Qt's codes for letters and digits are their upper-case ASCII codes. The case of the name
        // does not matter: "A" types "a", "Shift+A" types "A" and "Ctrl+A" types nothing.
        const QChar c = k.at(0).toUpper();
        parsed.key = c.unicode();
        parsed.text = ctrl ? QString() : mods & Qt::ShiftModifier ? QString(c) : QString(k.at(0).toLower());
    } else {
        const KeyName *named = nullptr;
        for (const KeyName &kn : kKeys)
            if (k == QLatin1String(kn.name))
                named = &kn;
        if (!named)
            return false;
        parsed.key = named->key;
        parsed.text = ctrl ? QString() : QString::fromLatin1(named->text);
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still set.
        if (named->key == Qt::Key_Tab && (mods & Qt::ShiftModifier)) {
            parsed.key = Qt::Key_Backtab;
            parsed.text.clear();
        }
    }
    rKey = parsed;
    return true;
}
