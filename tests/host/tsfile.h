#pragma once
// The texts of config/ as the host tests check them: one Qt Linguist source file, and the
// softkey text ids of the screen configuration.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>

/// Every text of config/@p file: id (the source) -> translation; empty when the file cannot be read.
inline QMap<QString, QString> textsOfTsFile(const QString &file)
{
    QMap<QString, QString> texts;
    QFile f(QStringLiteral(KV_SOURCE_DIR "/config/") + file);
    if (!f.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&f);
    QString id;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            id = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            texts.insert(id, xml.readElementText());
    }
    return texts;
}

/// The text id of every softkey below @p v that has a function and a text (blank texts left out).
inline void softkeyTextIds(const QJsonValue &v, QSet<QString> &rIds)
{
    if (v.isArray()) {
        for (const QJsonValue &e : v.toArray())
            softkeyTextIds(e, rIds);
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        const QString id = o.value(QStringLiteral("text")).toString().trimmed();
        if (o.contains(QStringLiteral("function")) && !id.isEmpty())
            rIds.insert(id);
        for (const QJsonValue &e : o)
            softkeyTextIds(e, rIds);
    }
}

/// The softkey text ids of config/kvsudbsirk27xscreens.json; empty when it cannot be read.
inline QSet<QString> softkeyTextIdsOfScreens()
{
    QSet<QString> ids;
    QFile f(QStringLiteral(KV_SOURCE_DIR "/config/kvsudbsirk27xscreens.json"));
    if (f.open(QIODevice::ReadOnly))
        softkeyTextIds(QJsonDocument::fromJson(f.readAll()).object(), ids);
    return ids;
}
