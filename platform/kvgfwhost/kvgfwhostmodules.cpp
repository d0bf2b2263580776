#include "kvgfwhostmodules.h"

#include "kvgfwtextcatalog.h"
#include "kvsudbsirk27xsimdata.h"
#include "kvsudbsirk27xsimmodule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace KvGfwHostModules {

namespace {

bool readModules(const QString &path, QVector<KvSuDbSIRk27xSim::ModuleData> &rModules, QString &rError)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        rError = QStringLiteral("module file %1: cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    QString why;
    if (!KvSuDbSIRk27xSim::fromFileBytes(file.readAll(), rModules, why)) {
        rError = QStringLiteral("module file %1: damaged: %2").arg(path, why);
        return false;
    }
    return true;
}

} // namespace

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
    } else if (!info.exists()) {
        rError = QStringLiteral("module file %1: the file does not exist (start with --new-module-file to create it)")
                     .arg(path);
        return false;
    }
    KvSuDbSIRk27xSimModule::setModuleFile(path);
    return checkModuleFile(rError);
}

bool checkModuleFile(QString &rError)
{
    const QString path = KvSuDbSIRk27xSimModule::moduleFile();
    if (!QFileInfo::exists(path))
        return true; // a first start: the simulated machine begins as shipped
    QVector<KvSuDbSIRk27xSim::ModuleData> modules;
    return readModules(path, modules, rError);
}

QList<KvSuMDDlgDev::Entry> modules()
{
    QVector<KvSuDbSIRk27xSim::ModuleData> data = KvSuDbSIRk27xSim::freshModules();
    const QString path = KvSuDbSIRk27xSimModule::moduleFile();
    QString error;
    if (QFileInfo::exists(path) && !readModules(path, data, error))
        qWarning("kvgfwhost: %s", qUtf8Printable(error));
    const QString format = KvGfwTextCatalog::instance().text({QStringLiteral("kvgfwhost")}, QStringLiteral("KvGfwHost"),
                                                             QStringLiteral("KVGFW_MODULE_ENTRY"));
    QList<KvSuMDDlgDev::Entry> entries;
    for (const KvSuDbSIRk27xSim::ModuleData &m : data)
        entries.append({format.arg(m.qsHeader.simplified()).arg(m.ulMasterHdl), QVariant(qulonglong(m.ulMasterHdl))});
    return entries;
}

} // namespace KvGfwHostModules
