/*
 * Plays the logic behind the facade from a script held in memory. An installer registers a
 * factory, the factory creates a backend for a facade and runs the test's setup on it, and from
 * then on the facade's calls are recorded and answered from the scripted values and refusals.
 * Tests reach the backend through latest(), a file-wide pointer that the constructor sets. The
 * send functions go the other way and raise the facade's signals.
 */
#include "scriptedlogicbackend.h"

namespace {
// Not an owner: the destructor clears it when the instance it names goes away.
ScriptedLogicBackend *g_pLatest = nullptr;
int g_nCreated = 0;
}

ScriptedLogicBackend::ScriptedLogicBackend(KvSuDbSIRk27xLogic *pFacade)
    : KvSuDbSIRk27xLogicBackend(pFacade)
{
    // Set before the installer's setup runs, so latest() already names the new backend inside that
    // setup.
    g_pLatest = this;
    ++g_nCreated;
}

ScriptedLogicBackend::~ScriptedLogicBackend()
{
    // Destroying an older instance must not clear the pointer to a newer one.
    if (g_pLatest == this)
        g_pLatest = nullptr;
}

ScriptedLogicBackend *ScriptedLogicBackend::latest()
{
    return g_pLatest;
}

int ScriptedLogicBackend::createdCount()
{
    return g_nCreated;
}

void ScriptedLogicBackend::setValueOf(int nValType, const QVariant &value)
{
    m_values.insert(nValType, value);
}

QVariant ScriptedLogicBackend::valueOf(int nValType) const
{
    return m_values.value(nValType);
}

void ScriptedLogicBackend::clearValueOf(int nValType)
{
    m_values.remove(nValType);
}

void ScriptedLogicBackend::setHeaderTextEx(const QString &rqsText)
{
    // A flag of its own lets a test script an empty second header, which differs from having none.
    m_bHasHeaderEx = true;
    m_qsHeaderEx = rqsText;
}

static void setMember(QSet<int> &set, int n, bool bOn)
{
    if (bOn)
        set.insert(n);
    else
        set.remove(n);
}

void ScriptedLogicBackend::refuseGet(int nValType, bool bRefuse) { setMember(m_refusedGets, nValType, bRefuse); }
void ScriptedLogicBackend::refuseSet(int nValType, bool bRefuse) { setMember(m_refusedSets, nValType, bRefuse); }
void ScriptedLogicBackend::refuseAllSets(bool bRefuse) { m_bRefuseAllSets = bRefuse; }
void ScriptedLogicBackend::refuseCommands(bool bRefuse) { m_bRefuseCommands = bRefuse; }
void ScriptedLogicBackend::refuseCommand(int nComType, bool bRefuse) { setMember(m_refusedCommands, nComType, bRefuse); }
void ScriptedLogicBackend::setInitResult(bool bResult) { m_bInitResult = bResult; }
void ScriptedLogicBackend::setDialogResultAccepted(bool bAccepted) { m_bDialogAccepted = bAccepted; }
void ScriptedLogicBackend::setStoreWrites(bool bStore) { m_bStoreWrites = bStore; }
void ScriptedLogicBackend::setEchoWrites(bool bEcho) { m_bEchoWrites = bEcho; }
void ScriptedLogicBackend::setRecordReads(bool bRecord) { m_bRecordReads = bRecord; }

void ScriptedLogicBackend::setCommandHandler(std::function<void(ScriptedLogicBackend &, enComTypeEnum)> handler)
{
    m_commandHandler = std::move(handler);
}

QStringList ScriptedLogicBackend::writesTo(int nValType) const
{
    QStringList texts;
    for (const Write &w : m_writes) {
        if (w.nValType == nValType)
            texts << w.qsText;
    }
    return texts;
}

void ScriptedLogicBackend::clearRecords()
{
    // Clears the records alone; values, refusals and switches stay as scripted.
    m_writes.clear();
    m_reads.clear();
    m_commands.clear();
    m_dialogResults.clear();
    m_initLanguages.clear();
}

void ScriptedLogicBackend::sendMessage(const QString &rqsTitle, const QString &rqsText, bool bError,
                                       enComTypeEnum eComType, enCommandStatus eComStatus)
{
    emitMessage(rqsTitle, rqsText, bError, eComType, eComStatus);
}

void ScriptedLogicBackend::sendProgress(const QString &rqsTitle, int nPercent, const QString &rqsText,
                                        enProgressStatus eStatus)
{
    emitProgress(rqsTitle, nPercent, rqsText, eStatus);
}

void ScriptedLogicBackend::sendDialog(const QString &rqsTitle, const QString &rqsText,
                                      const QString &rqsSkText, enDialogType eDiaType)
{
    emitDialog(rqsTitle, rqsText, rqsSkText, eDiaType);
}

void ScriptedLogicBackend::sendUpdateValue(int nValType)
{
    emitUpdateValue(static_cast<enValTypeEnum>(nValType));
}

void ScriptedLogicBackend::sendNckReset(const QString &rqsText)
{
    emitNckReset(rqsText);
}

bool ScriptedLogicBackend::Init(const QString &rqsLang)
{
    m_initLanguages << rqsLang;
    return m_bInitResult;
}

bool ScriptedLogicBackend::GetValue(enValTypeEnum eValType, QVariant &rqvValue, bool bEx)
{
    const int n = eValType;
    // Recorded before the refusals are looked at, so a refused read appears in reads() as well.
    if (m_bRecordReads)
        m_reads.append({n, bEx});
    if (m_refusedGets.contains(n))
        return false;
    // The second header has its own source and does not fall back to the plain header value. For
    // other numbers bEx makes no difference to the answer.
    if (bEx && n == eValHeaderText) {
        if (!m_bHasHeaderEx)
            return false;
        rqvValue = m_qsHeaderEx;
        return true;
    }
    const auto it = m_values.constFind(n);
    // On refusal rqvValue keeps what the caller put in it.
    if (it == m_values.constEnd())
        return false;
    rqvValue = it.value();
    return true;
}

bool ScriptedLogicBackend::SetValue(enValTypeEnum eValType, const QString &rqsValue)
{
    const int n = eValType;
    // Recorded first, so writes() also shows attempts that are then refused; those neither store
    // nor echo.
    m_writes.append({n, rqsValue});
    if (m_bRefuseAllSets || m_refusedSets.contains(n))
        return false;
    // Storing comes before the echo, so that a listener reading the value back in response to the
    // signal gets the new one. The value becomes a string, whatever type was scripted before.
    if (m_bStoreWrites)
        m_values.insert(n, rqsValue);
    if (m_bEchoWrites)
        emitUpdateValue(eValType);
    return true;
}

bool ScriptedLogicBackend::SetCommand(enComTypeEnum eComType)
{
    m_commands.append(eComType);
    if (m_bRefuseCommands || m_refusedCommands.contains(eComType))
        return false;
    // Runs before the return, so what the handler sends is emitted while the caller is still
    // inside SetCommand.
    if (m_commandHandler)
        m_commandHandler(*this, eComType);
    return true;
}

bool ScriptedLogicBackend::SetDialogResult(int nResult)
{
    m_dialogResults.append(nResult);
    return m_bDialogAccepted;
}

ScriptedLogicInstaller::ScriptedLogicInstaller(std::function<void(ScriptedLogicBackend &)> setup)
{
    KvSuDbSIRk27xLogic::setBackendFactory(
        [setup](KvSuDbSIRk27xLogic *pFacade) -> KvSuDbSIRk27xLogicBackend * {
            auto *pBackend = new ScriptedLogicBackend(pFacade);
            // Calling an empty std::function throws, so an installer without a setup has to skip
            // it.
            if (setup)
                setup(*pBackend);
            return pBackend;
        });
}

ScriptedLogicInstaller::~ScriptedLogicInstaller()
{
    // Affects facades created later; it does not touch a backend that already exists.
    KvSuDbSIRk27xLogic::setBackendFactory(nullptr);
}
