#pragma once

#include <kvmddata.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

// The shipped machine data with p10004 held by the host's data cache (8000H, 1, 0), as for a
// parameter no module answers for: the list's own behaviour (bit fields, their editor, values
// kept per unit) is tested on it.
inline bool loadDataCacheFixture(QTemporaryFile &rFile)
{
    QFile shipped(KvMdData::descriptionFile());
    if (!shipped.open(QIODevice::ReadOnly) || !rFile.open())
        return false;
    QJsonObject root = QJsonDocument::fromJson(shipped.readAll()).object();
    QJsonArray params = root.value(QStringLiteral("parameters")).toArray();
    for (int i = 0; i < params.size(); ++i) {
        QJsonObject p = params.at(i).toObject();
        if (p.value(QStringLiteral("number")).toInt() != 10004)
            continue;
        p.remove(QStringLiteral("value"));
        p.insert(QStringLiteral("max"), 65535);
        p.insert(QStringLiteral("default"), QJsonArray{32768, 1, 0});
        params[i] = p;
    }
    root.insert(QStringLiteral("parameters"), params);
    rFile.write(QJsonDocument(root).toJson());
    rFile.close();
    return KvMdData::loadDescriptions(rFile.fileName());
}
