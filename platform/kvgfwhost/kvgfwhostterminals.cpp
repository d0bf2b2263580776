/*
 * Turns text commands into level changes, read-back faults and clock steps on the running
 * simulated module, and words that module's faults for display. A command passes through two
 * stages: parse checks its words and fills a Command, and apply then acts on the current module.
 * Script words can go through the two directly, while a file goes through applyBytes, which
 * refuses clock. Watch applies such a file once in start and again from reread when its content
 * changes; the bytes last applied decide whether a notification matters.
 */
#include "kvgfwhostterminals.h"

#include <QDateTime>
#include <QFileInfo>

#include "kvgfwfiles.h"
#include "kvgfwtextcatalog.h"
#include "kvsudbsirk27xsimmodule.h"

#include <QRegularExpression>

namespace KvGfwHostTerminals {

namespace {

// The input clips of one terminal in the order its strip prints them, each with its DI, F-DI
// and contact: "X521.2 (DI 0: F-DI 0, first contact), X521.3 and X521.6 (DI 1: ...), ...".
QString inputClipsOf(int nTerminal)
{
    using namespace KvSuDbSIRk27xClips;
    QStringList parts;
    // The F-DI numbers of a terminal run from its own first entry up to the next terminal's first;
    // the last terminal has no successor, so its run ends before 10.
    const int nEnd = nTerminal + 1 < kInputTerminals ? kFirstFdi[nTerminal + 1] : 10;
    for (int i = kFirstFdi[nTerminal]; i < nEnd; ++i) {
        const FdiClips clips = fdi(i);
        for (const bool bFirst : {true, false}) {
            const Contact &c = bFirst ? clips.first : clips.second;
            QString qsClips = text(c.plus);
            // A contact without a minus terminal is wired to one clip, so just the plus clip is
            // named.
            if (c.minus.pszTerminal)
                qsClips += QStringLiteral(" and ") + text(c.minus);
            parts << QStringLiteral("%1 (DI %2: F-DI %3, %4 contact)")
                         .arg(qsClips)
                         .arg(c.nDi)
                         .arg(i)
                         .arg(bFirst ? QStringLiteral("first") : QStringLiteral("second"));
        }
    }
    return parts.join(QStringLiteral(", "));
}

// Why a word is no input clip: for a clip of an input terminal that carries none, the clips of
// that terminal that do.
QString whyNoInputClip(const QString &rqsWord)
{
    // section returns the whole word when it has no dot, so a bare "X521" would match a terminal
    // name too; the test for the dot below sends it to the general message instead.
    const QString qsTerminal = rqsWord.section(QLatin1Char('.'), 0, 0);
    for (int t = 0; t < KvSuDbSIRk27xClips::kInputTerminals; ++t)
        if (qsTerminal == QLatin1String(KvSuDbSIRk27xClips::kInputTerminal[t]) && rqsWord.contains(QLatin1Char('.')))
            return QStringLiteral("%1 carries no input; the input clips of %2 are %3")
                .arg(KvGfwFiles::quoted(rqsWord), qsTerminal, inputClipsOf(t));
    return QStringLiteral("input takes an input clip (X521.2, X522.9, ...) and high or low");
}

} // namespace

// On failure rWhy is set and rCommand stays untouched, because each branch checks all its words
// before writing a field. applyBytes relies on rWhy being filled by each refusal.
bool parse(const QStringList &words, Command &rCommand, QString &rWhy)
{
    // value(0) gives an empty string for an empty list, where at(0) would assert; no words at all
    // thus end as an unknown command.
    const QString cmd = words.value(0);
    if (cmd == QLatin1String("input")) {
        int nTerminal = -1;
        int nClip = -1;
        // The count is tested first, since at(2) needs three words.
        if (words.size() != 3 || (words.at(2) != QLatin1String("high") && words.at(2) != QLatin1String("low"))) {
            rWhy = QStringLiteral("input takes an input clip (X521.2, X522.9, ...) and high or low");
            return false;
        }
        if (!KvSuDbSIRk27xSimModule::parseInputClip(words.at(1), nTerminal, nClip)) {
            rWhy = whyNoInputClip(words.at(1));
            return false;
        }
        rCommand.kind = Command::Input;
        rCommand.di = KvSuDbSIRk27xSimModule::inputOfClip(nTerminal, nClip);
        rCommand.on = words.at(2) == QLatin1String("high");
        return true;
    }
    if (cmd == QLatin1String("readback-fault")) {
        // The pattern is stricter than toInt, which would also take "+1" or "01".
        static const QRegularExpression number(QStringLiteral("^[0-3]$"));
        if (words.size() != 4 || words.at(1) != QLatin1String("F-DO") || !number.match(words.at(2)).hasMatch()
            || (words.at(3) != QLatin1String("on") && words.at(3) != QLatin1String("off"))) {
            rWhy = QStringLiteral("readback-fault takes F-DO, a number from 0 to 3 and on or off");
            return false;
        }
        rCommand.kind = Command::ReadBackFault;
        rCommand.fdo = words.at(2).toInt();
        rCommand.on = words.at(3) == QLatin1String("on");
        return true;
    }
    if (cmd == QLatin1String("clock")) {
        // At most seven digits, so toLongLong cannot overflow; the range is checked separately,
        // and 3600001 fits the pattern but is refused.
        static const QRegularExpression number(QStringLiteral("^[0-9]{1,7}$"));
        if (words.size() != 2 || !number.match(words.at(1)).hasMatch() || words.at(1).toLongLong() > 3600000) {
            rWhy = QStringLiteral("clock takes milliseconds from 0 to 3600000");
            return false;
        }
        rCommand.kind = Command::Clock;
        rCommand.ms = words.at(1).toLongLong();
        return true;
    }
    rWhy = QStringLiteral("unknown command %1 (input, readback-fault)").arg(KvGfwFiles::quoted(cmd));
    return false;
}

bool apply(const Command &command, QString &rWhy)
{
    // The module is looked up anew for each command, so none is held across calls and a command
    // given while none runs fails with a reason.
    KvSuDbSIRk27xSimModule *pModule = KvSuDbSIRk27xSimModule::current();
    if (!pModule) {
        rWhy = QStringLiteral("no simulated module is running");
        return false;
    }
    switch (command.kind) {
    case Command::Input:
        pModule->setInputLevel(command.di, command.on);
        break;
    case Command::ReadBackFault:
        pModule->setSignalFault(KvSuDbSIRk27xSimModule::Signal::ReadBack, command.fdo, command.on);
        break;
    case Command::Clock:
        pModule->advanceClock(command.ms);
        break;
    }
    return true;
}

bool applyBytes(const QByteArray &bytes, QString &rWhy)
{
    QString text;
    if (!KvGfwFiles::decodeText(bytes, text, rWhy))
        return false;
    // Checked whole before anything is applied: a bad line changes nothing.
    QList<Command> commands;
    // Empty lines are kept by the split, so i + 1 is the line number in the file.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming removes the "\r" of Windows line ends and leading blanks, which would otherwise
        // give an empty first word. A # counts as a comment just at the start of a line: "input
        // X521.2 high # note" has five words and is refused.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        Command c;
        QString why;
        if (!parse(line.split(QRegularExpression(QStringLiteral("\\s+"))), c, why) || c.kind == Command::Clock) {
            // An empty why means parse accepted the line, so the refusal comes from the clock
            // rule.
            rWhy = QStringLiteral("line %1: %2").arg(i + 1).arg(c.kind == Command::Clock && why.isEmpty()
                                                                   ? QStringLiteral("clock is for scripts only")
                                                                   : why);
            return false;
        }
        commands.append(c);
    }
    // With no commands the loop does nothing, so a file of comments succeeds even when no module
    // runs.
    for (const Command &c : qAsConst(commands))
        if (!apply(c, rWhy))
            return false;
    return true;
}

QString faultText(const KvSuDbSIRk27xSimModule::Fault &fault, bool bPresent)
{
    using namespace KvSuDbSIRk27xClips;
    using Kind = KvSuDbSIRk27xSimModule::Fault::Kind;
    auto hostText = [](const char *pszId) {
        return KvGfwTextCatalog::instance().text({QStringLiteral("kvgfwhost")}, QStringLiteral("KvGfwHost"),
                                                 QLatin1String(pszId));
    };
    if (fault.eKind == Kind::Discrepancy) {
        const FdiClips clips = fdi(fault.nIndex);
        // The three-argument arg fills its places in one pass, so a percent sign in an inserted
        // text is not taken for a place. The text of a present fault has one place more, filled in
        // the return.
        const QString qsText = hostText(bPresent ? "KVGFW_FAULT_DISCREPANCY" : "KVGFW_FAULT_DISCREPANCY_CLEARED")
                                   .arg(QString::number(fault.nIndex), text(clips.first.plus), text(clips.second.plus));
        // Dividing by 100.0 keeps the fraction: an nDisTime of 50 reads 0.5, not 0.
        return bPresent ? qsText.arg(QString::number(fault.nDisTime / 100.0)) : qsText;
    }
    const FdoClips clips = fdo(fault.nIndex);
    const QString qsText = hostText(bPresent ? "KVGFW_FAULT_READBACK" : "KVGFW_FAULT_READBACK_CLEARED")
                               .arg(QString::number(fault.nIndex), QString::number(clips.nReadBackDi),
                                    text(clips.readBack));
    return bPresent ? qsText.arg(text(clips.plus), text(clips.minus)) : qsText;
}

QStringList presentFaultTexts(const KvSuDbSIRk27xSimModule *pModule)
{
    // Without a module the list is empty, the same as with no faults present.
    QStringList texts;
    if (pModule)
        for (const KvSuDbSIRk27xSimModule::Fault &f : pModule->presentFaults())
            texts << faultText(f, true);
    return texts;
}

Watch::Watch(const QString &rqsFile, std::function<void(const QString &)> say, QObject *pParent)
    : QObject(pParent)
    , m_qsFile(rqsFile)
    , m_say(std::move(say))
{
    // Both signals lead to the same slot, which ignores the path they carry and looks at m_qsFile
    // itself. Nothing is watched until start has added the paths.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &Watch::reread);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &Watch::reread);
}

QString Watch::message(const QString &rqsWhy) const
{
    return KvGfwFiles::oneLine(QStringLiteral("terminals %1: %2").arg(KvGfwFiles::quoted(m_qsFile, 300), rqsWhy), 2000);
}

// When the first read or apply fails, no path is added, so later changes of the file go unnoticed
// until start is called again and succeeds.
bool Watch::start(QString &rError)
{
    QString why;
    QByteArray bytes;
    if (!KvGfwFiles::readInput(m_qsFile, bytes, why) || !applyBytes(bytes, why)) {
        rError = message(why);
        return false;
    }
    m_applied = bytes;
    m_watcher.addPath(m_qsFile);
    // QFileSystemWatcher drops a file that is removed or replaced by renaming; the folder still
    // reports the new one, and reread then adds the file again.
    m_watcher.addPath(QFileInfo(m_qsFile).absolutePath());
    return true;
}

void Watch::reread()
{
    const QFileInfo info(m_qsFile);
    // A file that is gone, perhaps midway through being replaced, is no error: the levels stay,
    // and m_applied too, so the same bytes coming back change nothing.
    if (!info.exists())
        return;
    if (!m_watcher.files().contains(m_qsFile))
        m_watcher.addPath(m_qsFile);  // written anew by replacing it
    QString why;
    QByteArray bytes;
    const bool bRead = KvGfwFiles::readInput(m_qsFile, bytes, why);
    // The folder announces every change of every file in it: the levels are set again only
    // when this file says something new, so a level changed meanwhile (by the control
    // socket) stays as it is.
    if (bRead && m_applied && bytes == *m_applied)
        return;
    if (bRead && applyBytes(bytes, why)) {
        m_applied = bytes;
        // Forgetting the last message lets the same mistake be reported again after a good version
        // in between.
        m_qsLastSaid.clear();
        return;
    }
    // Content that was read but refused clears the memory, so going back from a bad version to the
    // earlier good one applies that one again. A failed read leaves the memory as it is.
    if (bRead)
        m_applied.reset();
    const QString said = message(why);
    // The state of the file with what is wrong with it: said again only when one of them changed.
    const QString state = QStringLiteral("%1 %2 ").arg(info.lastModified().toMSecsSinceEpoch()).arg(info.size()) + said;
    if (state != m_qsLastSaid)
        m_say(said);
    m_qsLastSaid = state;
}

} // namespace KvGfwHostTerminals
