#pragma once

#include "kvgfwhostrecordacceptance.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class KvSuDbSIRk27xLogic;
class QTextStream;

/**
 * The commissioning record of an Rk27x module and the comparison of two states of it.
 *
 * Everything is read through the logic component, value by value, with the rules the pages
 * apply (list texts at their selection, times with two decimals, "#" for a value that cannot be
 * read, checksums as "%XH"), so the record shows what the pages show. Section and setting names
 * are the pages' own texts in the language of the text catalog; list texts come from the logic
 * in its language.
 */
namespace KvGfwHostReport {

/// One value as a page shows it: the page (section), the setting's name and the shown text.
struct Setting {
    QString section;
    QString name;
    QString value;
};

/// One checksum row of the checksum page.
struct Checksum {
    QString name;    // e.g. "Master, Functions"
    QString target;  // "%XH"
    QString actual;  // "%XH"
    bool agree = false;
};

struct ModuleRecord {
    bool valid = false;
    QString header;        // module identity as the caption shows it
    QString masterHandle;
    QString slaveHandle;
    bool setupMode = false;
    QList<Setting> settings;       // configuration, inputs, outputs, every drive group, in page order
    QVector<Checksum> checksums;   // master functions, master hardware, slave functions, slave hardware
    QVector<QStringList> fdiUse;   // per F-DI 0 to 9: "drive group: functions" it selects
    QVector<QStringList> fdoUse;   // per F-DO 0 to 3: "drive group: function" of its rows
    QStringList faults;            // terminal faults present when it was read
    KvGfwHostRecordAcceptance::Found acceptance;  // the acceptance test kept for it
};

/// A setting or checksum whose shown text differs between two records.
struct Difference {
    QString section;
    QString name;
    QString a;
    QString b;
};

/// The version text @p version without its what-string line, on one line.
QString versionLine(const QString &version);

/// The name of checksum @p i (0 master function, 1 master hardware, 2 slave function, 3 slave
/// hardware) from the checksum page's texts, as the records name it.
QString checksumName(int i);

/// Reads the current module of @p logic. Visits every drive group and returns to the one shown.
ModuleRecord read(KvSuDbSIRk27xLogic &logic);
/// Settings and checksums of @p a and @p b that differ, in page order; a missing one shows "-".
QList<Difference> differences(const ModuleRecord &a, const ModuleRecord &b);

/// Open points of a record, one sentence each; empty when nothing is open.
QStringList openPoints(const ModuleRecord &record, const QList<Difference> &unsaved);

/// Writes the record as PDF to @p file (a temporary file renamed into place; nothing is left on
/// failure). @p version is the plug-in's version text.
bool writePdf(const ModuleRecord &record, const QList<Difference> &unsaved, const QString &version,
              const QString &file, QString &rError);

/// Checks that @p file can be the target of a record, as KvGfwFiles::checkOutput does.
bool checkTarget(const QString &file, QString &rError);

/**
 * The record of module @p module (1 = the first) of the module file in use, as saved there.
 * @p language is the language of the list texts ("eng" or "deu").
 */
bool reportFromFile(int module, const QString &language, const QString &version, const QString &file,
                    QString &rError);

/**
 * The record of the module the panel shows: read from the live logic component, with its
 * unsaved changes against the module file. Returns the file written.
 */
bool reportLive(const QString &folder, const QString &version, QString &rFile, QString &rError);

/**
 * Compares two module files (already checked) and prints the differences to @p out.
 * Returns 0 when they are equal, 3 when they differ.
 */
int compare(const QString &fileA, const QString &fileB, const QString &language, QTextStream &out);

} // namespace KvGfwHostReport
