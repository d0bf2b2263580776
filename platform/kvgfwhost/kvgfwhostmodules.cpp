/*
 * Chooses, checks and reads the file that holds the simulated machine's modules. useModuleFile()
 * vets a path, hands it to KvSuDbSIRk27xSimModule and lets checkModuleFile() decode the content.
 * modules() later asks that class for the path again, so no path is kept here. A path with nothing
 * at it is no error: the list then comes from freshModules().
 */
#include "kvgfwhostmodules.h"

#include "kvgfwfiles.h"
#include "kvgfwtextcatalog.h"
#include "kvsudbsirk27xsimdata.h"
#include "kvsudbsirk27xsimmodule.h"

#include <QDir>
#include <QFileInfo>

namespace KvGfwHostModules {

namespace {

// Reads the whole file, then decodes it; the word "damaged" in rError tells a decoding failure
// from a reading failure.
bool readModules(const QString &path, QVector<KvSuDbSIRk27xSim::ModuleData> &rModules, QString &rError)
{
    QByteArray bytes;
    QString why;
    if (!KvGfwFiles::readInput(path, bytes, why)) {
        rError = QStringLiteral("module file %1: %2").arg(path, why);
        return false;
    }
    if (!KvSuDbSIRk27xSim::fromFileBytes(bytes, rModules, why)) {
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
        // A link, even one to nothing, is there already: the save would follow it.
        if (info.exists() || info.isSymLink()) {
            rError = QStringLiteral("module file %1: already exists; use --module-file to open it").arg(path);
            return false;
        }
        if (!info.absoluteDir().exists()) {
            rError = QStringLiteral("module file %1: the folder %2 does not exist").arg(path, info.absolutePath());
            return false;
        }
    } else {
        QString why;
        if (!KvGfwFiles::checkInput(path, why)) {
            rError = QStringLiteral("module file %1: %2").arg(path, why);
            // A link to nothing gets no hint, because --new-module-file would refuse it too.
            if (!info.exists() && !info.isSymLink())
                rError += QStringLiteral(" (start with --new-module-file to create it)");
            return false;
        }
        // The save replaces no link (see KvGfwFiles::writeWhole): refused now, not at the save.
        if (info.isSymLink()) {
            rError = QStringLiteral("module file %1: the file is a symbolic link: name the file itself").arg(path);
            return false;
        }
    }
    KvSuDbSIRk27xSimModule::setModuleFile(path);
    // With a fresh path nothing exists yet, so this returns true at once; an existing file is
    // decoded here.
    return checkModuleFile(rError);
}

bool checkModuleFile(QString &rError)
{
    const QString path = KvSuDbSIRk27xSimModule::moduleFile();
    // exists() follows links and is false for a link to nothing; the second test keeps such a link
    // from passing as a first start.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true; // a first start: the simulated machine begins as shipped
    QVector<KvSuDbSIRk27xSim::ModuleData> modules;
    return readModules(path, modules, rError);
}

QList<KvSuMDDlgDev::Entry> modules()
{
    QVector<KvSuDbSIRk27xSim::ModuleData> data = KvSuDbSIRk27xSim::freshModules();
    const QString path = KvSuDbSIRk27xSimModule::moduleFile();
    QString error;
    // Unlike in checkModuleFile(), a read failure here is only logged and the list is still
    // returned.
    if (QFileInfo::exists(path) && !readModules(path, data, error))
        qWarning("kvgfwhost: %s", qUtf8Printable(error));
    // Each module by its own name, as the caption bar shows it.
    QList<KvSuMDDlgDev::Entry> entries;
    for (const KvSuDbSIRk27xSim::ModuleData &m : data)
        entries.append({m.qsHeader, QVariant(qulonglong(m.ulMasterHdl))});
    return entries;
}

} // namespace KvGfwHostModules
