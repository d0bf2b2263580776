#pragma once

#include "kvsudbsirk27xsimmodule.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/**
 * Levels and faults of the simulated module's terminals, set from outside the panel: by the
 * script steps and by the control file (--terminals FILE). One command a line:
 *
 *   input X521.2 high|low        the level of one input clip of the shown module
 *   readback-fault F-DO N on|off  a fault of the read-back input of F-DO N (0 to 3)
 *   clock MS                     advances the module's clock (scripts only; 0 to 3600000)
 */
namespace KvGfwHostTerminals {

struct Command {
    enum Kind { Input, ReadBackFault, Clock };
    Kind kind = Input;
    int di = -1;      ///< input: the DI of the clip
    int fdo = -1;     ///< read-back fault: the F-DO
    bool on = false;  ///< input high, fault set
    qint64 ms = 0;    ///< clock
};

/// Parses the words of one command; @p rWhy says what is wrong.
bool parse(const QStringList &words, Command &rCommand, QString &rWhy);
/// Applies a command to the module the pages show; false when there is none.
bool apply(const Command &command, QString &rWhy);
/// Applies every line of a control file read as @p bytes (no clock); @p rWhy names the first bad line.
bool applyBytes(const QByteArray &bytes, QString &rWhy);

/// What the operator reads of a terminal fault of the simulated module when it appears
/// (@p bPresent) or clears: which F-DI or F-DO, on which clips, what to check.
QString faultText(const KvSuDbSIRk27xSimModule::Fault &fault, bool bPresent);
/// The faults present now on the current module of @p pModule, one text each (none for null).
QStringList presentFaultTexts(const KvSuDbSIRk27xSimModule *pModule);
/**
 * The control file while the panel runs: applied at start, and again whenever what it says
 * changes. A bad file changes nothing and is said through @p say once for each state of the
 * file (the file and its folder both announce one change, often more than once; the folder
 * also every change of its other files), in one message with the file's name, escaped and
 * cut like every other.
 */
class Watch : public QObject
{
    Q_OBJECT
public:
    Watch(const QString &rqsFile, std::function<void(const QString &)> say, QObject *pParent = nullptr);
    /// Applies the file now and watches it; false (with @p rError) when it is bad now.
    bool start(QString &rError);

public slots:
    /// Reads the file again, as a change announced for it does, and applies it when it says
    /// something other than what was applied last.
    void reread();

private:
    QString message(const QString &rqsWhy) const;

    QString m_qsFile;
    std::function<void(const QString &)> m_say;
    QFileSystemWatcher m_watcher;
    QString m_qsLastSaid;
    std::optional<QByteArray> m_applied;  // the bytes applied last; none after a bad file
};

} // namespace KvGfwHostTerminals
