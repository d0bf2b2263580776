#include "kvgfwhostmodules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace KvGfwHostModules {

namespace {
const char *const kModuleFileVariable = "KVSUDBSIRK27X_MODULE_FILE";
}

bool useModuleFile(const QString &path, bool fresh, QString &rError)
{
    const QFileInfo info(path);
    if (fresh) {
        if (info.exists()) {
            rError = QStringLiteral("module file %1: already exists; use --module-file to open it").arg(path);
            return false;
        }
        if (!info.absoluteDir().exists()) {
            rError = QStringLiteral("module file %1: the folder %2 does not exist").arg(path, info.absolutePath());
            return false;
        }
    } else {
        QFile file(path);
        if (!info.exists()) {
            rError = QStringLiteral("module file %1: the file does not exist (start with --new-module-file to "
                                    "create it)")
                         .arg(path);
            return false;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            rError = QStringLiteral("module file %1: cannot be read: %2").arg(path, file.errorString());
            return false;
        }
        QJsonParseError pe;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &pe);
        if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
            rError = QStringLiteral("module file %1: damaged: %2")
                         .arg(path, pe.error != QJsonParseError::NoError ? pe.errorString()
                                                                           : QStringLiteral("no JSON object"));
            return false;
        }
    }
    qputenv(kModuleFileVariable, QFile::encodeName(path));
    return true;
}

QList<KvSuMDDlgDev::Entry> modules()
{
    return {};
}

} // namespace KvGfwHostModules
