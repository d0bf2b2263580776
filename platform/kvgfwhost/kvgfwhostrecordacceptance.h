#pragma once

#include "kvgfwhostacceptance.h"

#include <QString>
#include <QStringList>

/**
 * The acceptance test in the commissioning record: the one kept in the results file beside the
 * module file for the recorded module, and whether it still holds. It holds while the module's
 * four checksums are those it was made with; after a change of the safety settings it does not,
 * and its verdict is never shown as passed. A results file that cannot be read is said so and
 * taken as no test.
 */
namespace KvGfwHostRecordAcceptance {

struct Found {
    enum State { None, Holds, NoLongerHolds, Unreadable };
    State eState = None;
    KvGfwHostAcceptance::ModuleResult result;
    QString error;
};

/// The test of the module with @p ulMasterHdl in the results file of @p moduleFile.
Found find(const QString &moduleFile, quint32 ulMasterHdl, const QStringList &actualChecksums);

/// The open point it gives (empty when none).
QString openPoint(const Found &found);
/// The verdict the signatures sign.
QString verdict(const Found &found);
/// The record's section: date, verdict, checksums, the table of steps (HTML, texts escaped).
QString sectionHtml(const Found &found);

} // namespace KvGfwHostRecordAcceptance
