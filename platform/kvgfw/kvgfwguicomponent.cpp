/*
 * Stores language and resolution for derived components, which change them through the protected
 * setters, and converts argument maps to text and back. The two static converters share the
 * quoting rules: what encodeArgString escapes, decodeArgString unescapes.
 */
#include "kvgfwguicomponent.h"

KvGfwGuiComponent::KvGfwGuiComponent(QWidget *parent)
    : QWidget(parent)
{
}

KvGfwGuiComponent::~KvGfwGuiComponent() = default;

QString KvGfwGuiComponent::language() const
{
    return m_language;
}

QSize KvGfwGuiComponent::resolution() const
{
    return m_resolution;
}

void KvGfwGuiComponent::setLanguageValue(const QString &language)
{
    m_language = language;
}

void KvGfwGuiComponent::setResolutionValue(const QSize &size)
{
    m_resolution = size;
}

// Blanks and quotes must be refused because decodeArgString ends a key at either of them. An empty
// key is refused too, as decoding would drop it.
bool KvGfwGuiComponent::isValidArgKey(const QString &key)
{
    if (key.isEmpty())
        return false;
    for (const QChar c : key) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.')))
            return false;
    }
    return true;
}

QString KvGfwGuiComponent::encodeArgString(const QMap<QString, QString> &args)
{
    QString out;
    for (auto it = args.constBegin(); it != args.constEnd(); ++it) {
        if (!isValidArgKey(it.key()))
            continue;
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += QLatin1Char('-') + it.key() + QLatin1String(" \"");
        // The value say "hi" under the key t is written as -t "say \"hi\"".
        for (const QChar c : it.value()) {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
                out += QLatin1Char('\\');
            out += c;
        }
        out += QLatin1Char('"');
    }
    return out;
}

// Scans once from left to right; `-a 1 -b -c "x y"` gives a=1, an empty b and c=x y. Keys are not
// checked with isValidArgKey here.
QMap<QString, QString> KvGfwGuiComponent::decodeArgString(const QString &text)
{
    QMap<QString, QString> result;
    const int n = text.size();
    int i = 0;
    auto skipBlanks = [&]() {
        while (i < n && text.at(i).isSpace())
            ++i;
    };
    while (true) {
        skipBlanks();
        if (i >= n)
            break;
        if (text.at(i) != QLatin1Char('-')) {
            // A stray word (or a quoted text) without a key: skip it whole.
            if (text.at(i) == QLatin1Char('"')) {
                ++i;
                while (i < n && text.at(i) != QLatin1Char('"')) {
                    if (text.at(i) == QLatin1Char('\\'))
                        ++i;
                    ++i;
                }
                // This may move i past the end when the quote is missing, so every access tests i
                // < n first.
                ++i;
            } else {
                while (i < n && !text.at(i).isSpace())
                    ++i;
            }
            continue;
        }
        ++i;
        const int keyStart = i;
        while (i < n && !text.at(i).isSpace() && text.at(i) != QLatin1Char('"'))
            ++i;
        const QString key = text.mid(keyStart, i - keyStart);
        skipBlanks();
        QString value;
        if (i < n && text.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n && text.at(i) != QLatin1Char('"')) {
                // A backslash that is the last character of the text has nothing to escape and is
                // kept as itself.
                if (text.at(i) == QLatin1Char('\\') && i + 1 < n)
                    ++i;
                value += text.at(i);
                ++i;
            }
            ++i; // closing quote (or past the end when it is missing)
        } else if (i < n && text.at(i) != QLatin1Char('-')) {
            // An unquoted value cannot begin with '-': `-x -5` gives an empty x and a key named 5,
            // so negative numbers need quotes.
            const int valueStart = i;
            while (i < n && !text.at(i).isSpace())
                ++i;
            value = text.mid(valueStart, i - valueStart);
        }
        // A lone '-' yields an empty key, and the value read after it is dropped with it.
        if (!key.isEmpty())
            result.insert(key, value);
    }
    return result;
}
