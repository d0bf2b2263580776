#pragma once
// The texts of one Qt Linguist source file of config/, read the way the host tests check them.
#include <QFile>
#include <QMap>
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
