/*
 * Looks up display texts by id in the .qm files of the current language, asking the translators
 * directly. The first acquire of a file loads it, the last release unloads it, and a language
 * change reloads those in use. text searches the files it is given in one context, while anyText
 * tries the loaded files in the registered contexts and caches its results.
 */
#include "kvgfwtextcatalog.h"

#include "kvtrc.h"

#include <QDir>
#include <QFile>
#include <QTranslator>

namespace {
// The contexts of a .qm file are not listed by QTranslator; the panel's softkey texts are
// looked up in the contexts that the forms registered.
QStringList &knownContexts()
{
    static QStringList contexts;
    return contexts;
}
} // namespace

KvGfwTextCatalog &KvGfwTextCatalog::instance()
{
    static KvGfwTextCatalog catalog;
    return catalog;
}

KvGfwTextCatalog::KvGfwTextCatalog() = default;

KvGfwTextCatalog::~KvGfwTextCatalog()
{
    qDeleteAll(m_translators);
}

QStringList KvGfwTextCatalog::searchPath() const
{
    QStringList dirs{QStringLiteral(":/lang")};
    // Split at colons with empty parts dropped, so "a:b" adds a and b, but a resource path such as
    // ":/x" would arrive as "/x".
    const QString env = qEnvironmentVariable("KVGFW_TEXT_PATH");
    for (const QString &d : env.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        dirs.append(d);
#ifdef KVGFW_DEFAULT_TEXT_PATH
    dirs.append(QStringLiteral(KVGFW_DEFAULT_TEXT_PATH));
#endif
    return dirs;
}

void KvGfwTextCatalog::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    const QStringList files = m_users.keys();
    for (const QString &file : files) {
        unload(file);
        load(file);
    }
}

void KvGfwTextCatalog::acquire(const QString &file)
{
    if (file.isEmpty())
        return;
    if (m_users.value(file) == 0)
        load(file);
    // Counted even when the load failed, so a later language change tries the file again.
    m_users[file] += 1;
}

void KvGfwTextCatalog::release(const QString &file)
{
    auto it = m_users.find(file);
    if (it == m_users.end())
        return;
    if (--it.value() > 0)
        return;
    m_users.erase(it);
    unload(file);
}

bool KvGfwTextCatalog::isLoaded(const QString &file) const
{
    return m_translators.contains(file);
}

void KvGfwTextCatalog::load(const QString &file)
{
    // The name is a plain file name: no folder parts may steer the look-up elsewhere.
    if (file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\')) || file.startsWith(QLatin1Char('.')))
        return;
    // File "foo" in language "de" gives "foo_de.qm"; the first directory with a loadable copy
    // wins.
    const QString name = file + QLatin1Char('_') + m_language + QStringLiteral(".qm");
    for (const QString &dir : searchPath()) {
        const QString path = dir + QLatin1Char('/') + name;
        if (!QFile::exists(path))
            continue;
        auto *translator = new QTranslator;
        if (translator->load(path)) {
            m_translators.insert(file, translator);
            m_anyTexts.clear();
            return;
        }
        delete translator;
    }
    const QString key = name;
    // The key includes the language, so a missing file is reported once per language.
    if (!m_reportedMissing.contains(key)) {
        m_reportedMissing.insert(key);
        KvTrc::hostLine(QStringLiteral("text resource %1 not found in %2; text ids are shown")
                            .arg(name, searchPath().join(QLatin1Char(':'))));
    }
}

void KvGfwTextCatalog::unload(const QString &file)
{
    delete m_translators.take(file);
    // Cached texts may come from the translator just deleted.
    m_anyTexts.clear();
}

QString KvGfwTextCatalog::text(const QStringList &files, const QString &context, const QString &id) const
{
    if (id.isEmpty())
        return id;
    const QByteArray ctx = context.toUtf8();
    const QByteArray src = id.toUtf8();
    if (!context.isEmpty() && !knownContexts().contains(context)) {
        knownContexts().append(context);
        // Ids cached as not found may exist in the new context.
        m_anyTexts.clear();
    }
    for (const QString &file : files) {
        const QTranslator *t = m_translators.value(file);
        if (!t)
            continue;
        const QString found = t->translate(ctx.constData(), src.constData());
        if (!found.isEmpty())
            return found;
    }
    return id;
}

// Contexts count only after text was called with them. A translation equal to its id is taken as a
// miss, and the search goes on.
QString KvGfwTextCatalog::anyText(const QString &id) const
{
    const auto kept = m_anyTexts.constFind(id);
    if (kept != m_anyTexts.constEnd())
        return kept.value();
    QString found = id;
    const QStringList files = m_translators.keys();
    for (const QString &ctx : knownContexts()) {
        const QString t = text(files, ctx, id);
        if (t != id) {
            found = t;
            break;
        }
    }
    // Misses are cached too, as the id itself.
    m_anyTexts.insert(id, found);
    return found;
}
