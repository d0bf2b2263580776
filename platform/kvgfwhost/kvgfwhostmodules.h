#pragma once

#include "kvsumddlgdev.h"

#include <QList>
#include <QString>

/**
 * The terminal modules of the simulated machine behind the panel: its module file and the
 * modules the panel offers for selection. (On a real panel the data cache knows them.)
 */
namespace KvGfwHostModules {
/**
 * Makes the simulated module use @p path. An existing file must be a readable module file
 * (@p fresh false); a new one must not exist yet (@p fresh true), so nothing is overwritten.
 */
bool useModuleFile(const QString &path, bool fresh, QString &rError);
/// Checks the module file in use (the default one too): a damaged file stops the panel.
bool checkModuleFile(QString &rError);
/// The modules to choose from: text and module handle (qulonglong).
QList<KvSuMDDlgDev::Entry> modules();
} // namespace KvGfwHostModules
