#pragma once

#include "kvgfwexport.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class QTranslator;

/**
 * The host's text resources: Qt Linguist translations `<file>_<lang>.qm`, one per text file
 * and language, shared by every form that registered the file. Text ids are source texts;
 * a missing text is shown as its id so a gap is visible.
 *
 * Files are looked for in ":/lang", then in each folder of KVGFW_TEXT_PATH (':' separated),
 * then in the build's language folder.
 */
class KVGFW_EXPORT KvGfwTextCatalog
{
public:
    static KvGfwTextCatalog &instance();

    QString language() const { return m_language; }
    /// Switches every loaded file to @p language ("eng" or "deu").
    void setLanguage(const QString &language);

    /// Registers one user of @p file; loads it on first use.
    void acquire(const QString &file);
    /// Drops one user of @p file; unloads it when none is left.
    void release(const QString &file);
    bool isLoaded(const QString &file) const;

    /// Looks @p id up in @p context of the given files; returns the id when no file has it.
    QString text(const QStringList &files, const QString &context, const QString &id) const;
    /// Looks @p id up in any context of every loaded file (softkey texts of the panel).
    QString anyText(const QString &id) const;

    QStringList searchPath() const;

private:
    KvGfwTextCatalog();
    ~KvGfwTextCatalog();
    void load(const QString &file);
    void unload(const QString &file);

    QString m_language = QStringLiteral("eng");
    QHash<QString, int> m_users;
    QHash<QString, QTranslator *> m_translators;
    QHash<QString, QStringList> m_contexts;
    QSet<QString> m_reportedMissing;
    // anyText's answers while the loaded files and known contexts stay as they are: the panel
    // asks for every softkey text whenever a softkey changes
    mutable QHash<QString, QString> m_anyTexts;
};
