#pragma once

#include <kvsudbsirk27xlogic.h>
#include <kvsudbsirk27xlogicbackend.h>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

/**
 * A logic backend whose answers a test scripts: values per value number,
 * refusals, and a record of every call. It can emit each of the facade's signals.
 *
 * A value number without a scripted value is refused. Accepted writes are only
 * recorded unless setStoreWrites(true) is set.
 */
class ScriptedLogicBackend : public KvSuDbSIRk27xLogicBackend
{
public:
    struct Write {
        int nValType;
        QString qsText;
        bool operator==(const Write &o) const { return nValType == o.nValType && qsText == o.qsText; }
    };
    struct Read {
        int nValType;
        bool bEx;
    };

    explicit ScriptedLogicBackend(KvSuDbSIRk27xLogic *pFacade);
    ~ScriptedLogicBackend() override;

    /// The most recently created instance that still exists, or null.
    static ScriptedLogicBackend *latest();
    /// How many instances were created since the program started.
    static int createdCount();

    // Script.
    void setValueOf(int nValType, const QVariant &value);
    QVariant valueOf(int nValType) const;
    void clearValueOf(int nValType);
    /// The second header text (value 1 asked with the extra flag).
    void setHeaderTextEx(const QString &rqsText);
    void refuseGet(int nValType, bool bRefuse = true);
    void refuseSet(int nValType, bool bRefuse = true);
    void refuseAllSets(bool bRefuse = true);
    void refuseCommands(bool bRefuse = true);
    void refuseCommand(int nComType, bool bRefuse = true);
    void setInitResult(bool bResult);
    void setDialogResultAccepted(bool bAccepted);
    /// Accepted writes store their text as the number's value.
    void setStoreWrites(bool bStore);
    /// Accepted writes emit sigUpdateValue for their number.
    void setEchoWrites(bool bEcho);
    /// Reads are recorded (the default); a benchmark that reads the page thousands of times turns it off.
    void setRecordReads(bool bRecord);
    /// Called after every accepted command, e.g. to answer with a message.
    void setCommandHandler(std::function<void(ScriptedLogicBackend &, enComTypeEnum)> handler);

    // Record.
    const QVector<Write> &writes() const { return m_writes; }
    const QVector<Read> &reads() const { return m_reads; }
    const QVector<int> &commands() const { return m_commands; }
    const QVector<int> &dialogResults() const { return m_dialogResults; }
    const QStringList &initLanguages() const { return m_initLanguages; }
    /// Writes to one value number, oldest first.
    QStringList writesTo(int nValType) const;
    void clearRecords();

    // Signals through the facade.
    void sendMessage(const QString &rqsTitle, const QString &rqsText, bool bError = false,
                     enComTypeEnum eComType = eComNone,
                     enCommandStatus eComStatus = eComStatusNone);
    void sendProgress(const QString &rqsTitle, int nPercent, const QString &rqsText,
                      enProgressStatus eStatus);
    void sendDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                    enDialogType eDiaType);
    void sendUpdateValue(int nValType);
    void sendNckReset(const QString &rqsText = QString());

    // KvSuDbSIRk27xLogicBackend
    bool Init(const QString &rqsLang) override;
    bool GetValue(enValTypeEnum eValType, QVariant &rqvValue, bool bEx) override;
    bool SetValue(enValTypeEnum eValType, const QString &rqsValue) override;
    bool SetCommand(enComTypeEnum eComType) override;
    bool SetDialogResult(int nResult) override;

private:
    QHash<int, QVariant> m_values;
    bool m_bHasHeaderEx = false;
    QString m_qsHeaderEx;
    QSet<int> m_refusedGets;
    QSet<int> m_refusedSets;
    QSet<int> m_refusedCommands;
    bool m_bRefuseAllSets = false;
    bool m_bRefuseCommands = false;
    bool m_bInitResult = true;
    bool m_bDialogAccepted = true;
    bool m_bStoreWrites = false;
    bool m_bEchoWrites = false;
    bool m_bRecordReads = true;
    std::function<void(ScriptedLogicBackend &, enComTypeEnum)> m_commandHandler;

    QVector<Write> m_writes;
    QVector<Read> m_reads;
    QVector<int> m_commands;
    QVector<int> m_dialogResults;
    QStringList m_initLanguages;
};

/**
 * Installs ScriptedLogicBackend as the backend of every logic facade created
 * while it lives; restores the default backend when destroyed.
 */
class ScriptedLogicInstaller
{
    Q_DISABLE_COPY(ScriptedLogicInstaller)

public:
    /// setup, when given, runs on each new backend before the facade gets it.
    explicit ScriptedLogicInstaller(std::function<void(ScriptedLogicBackend &)> setup = {});
    ~ScriptedLogicInstaller();

    /// The most recently created scripted backend that still exists, or null.
    ScriptedLogicBackend *latest() const { return ScriptedLogicBackend::latest(); }
};
