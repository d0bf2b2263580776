#pragma once

#include "kvsumddlgdev.h"

#include <QList>
#include <QString>

/// The terminal modules of the simulated machine, as the panel offers them for selection.
namespace KvGfwHostModules {
/**
 * Makes the simulated module use @p path. An existing file must be a readable module file
 * (@p fresh false); a new one must not exist yet (@p fresh true), so nothing is overwritten.
 */
bool useModuleFile(const QString &path, bool fresh, QString &rError);
/// The modules to choose from: text and module handle (qulonglong).
QList<KvSuMDDlgDev::Entry> modules();
} // namespace KvGfwHostModules
