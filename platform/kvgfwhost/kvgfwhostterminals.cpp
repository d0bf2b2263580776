/*
 * Turns text commands into actions on the simulated module in two stages: parse checks the words
 * and fills a Command, and apply carries it out on the module that is current at that moment.
 * Nothing is kept between calls, so a Command can be parsed long before a module exists. applyFile
 * joins both stages for a control file, parsing every line before applying the first.
 */
#include "kvgfwhostterminals.h"

#include "kvgfwfiles.h"
#include "kvsudbsirk27xsimmodule.h"

#include <QRegularExpression>

namespace KvGfwHostTerminals {

// Writes to rCommand only once all words of the command are checked, so a failed parse leaves it
// as the caller passed it; applyFile relies on this.
bool parse(const QStringList &words, Command &rCommand, QString &rWhy)
{
    // value() gives an empty string for an empty list, which ends in the unknown command error
    // instead of an out-of-range access.
    const QString cmd = words.value(0);
    if (cmd == QLatin1String("input")) {
        int nTerminal = -1;
        int nClip = -1;
        // The size test must stay first: it guards the at() calls, and parseInputClip fills the
        // two numbers used below.
        if (words.size() != 3 || !KvSuDbSIRk27xSimModule::parseInputClip(words.at(1), nTerminal, nClip)
            || (words.at(2) != QLatin1String("high") && words.at(2) != QLatin1String("low"))) {
            rWhy = QStringLiteral("input takes an input clip (X521.2, X522.9, ...) and high or low");
            return false;
        }
        rCommand.kind = Command::Input;
        rCommand.di = KvSuDbSIRk27xSimModule::inputOfClip(nTerminal, nClip);
        rCommand.on = words.at(2) == QLatin1String("high");
        return true;
    }
    if (cmd == QLatin1String("readback-fault")) {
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
        static const QRegularExpression number(QStringLiteral("^[0-9]{1,7}$"));
        // The pattern rules out signs and limits the length, so toLongLong cannot overflow; the
        // comparison then sets the real limit: 9999999 matches but is rejected.
        if (words.size() != 2 || !number.match(words.at(1)).hasMatch() || words.at(1).toLongLong() > 3600000) {
            rWhy = QStringLiteral("clock takes milliseconds from 0 to 3600000");
            return false;
        }
        rCommand.kind = Command::Clock;
        rCommand.ms = words.at(1).toLongLong();
        return true;
    }
    rWhy = QStringLiteral("unknown command \"%1\" (input, readback-fault)").arg(cmd);
    return false;
}

bool apply(const Command &command, QString &rWhy)
{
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

bool applyFile(const QString &path, QString &rWhy)
{
    QByteArray bytes;
    QString text;
    if (!KvGfwFiles::readInput(path, bytes, rWhy) || !KvGfwFiles::decodeText(bytes, text, rWhy))
        return false;
    // Checked whole before anything is applied: a bad line changes nothing.
    QList<Command> commands;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also keeps the split below from yielding an empty first word on an indented
        // line.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A fresh Command per line, since its kind is read even when parse fails.
        Command c;
        QString why;
        if (!parse(line.split(QRegularExpression(QStringLiteral("\\s+"))), c, why) || c.kind == Command::Clock) {
            rWhy = QStringLiteral("line %1: %2").arg(i + 1).arg(c.kind == Command::Clock && why.isEmpty()
                                                                   ? QStringLiteral("clock is for scripts only")
                                                                   : why);
            return false;
        }
        commands.append(c);
    }
    for (const Command &c : qAsConst(commands))
        if (!apply(c, rWhy))
            return false;
    return true;
}

} // namespace KvGfwHostTerminals
