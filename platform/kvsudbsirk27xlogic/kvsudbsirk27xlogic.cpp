/*
 * Passes calls down to a backend and brings its messages and questions back up as signals. The
 * constructor picks the factory, and a null backend makes the forwarding calls return false. On
 * the way up, tell() and ask() emit at once if a slot is connected and otherwise store the
 * content. A later connection makes connectNotify() queue a call that sends it again, and that
 * call checks for a listener anew, since the page may have disconnected meanwhile.
 */
#include "kvsudbsirk27xlogic.h"

#include "kvsudbsirk27xlogicbackend.h"
#include "kvsudbsirk27xsimmodule.h"

#include <QMetaMethod>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex g_factoryMutex;
KvSuDbSIRk27xLogic::BackendFactory g_factory;
// Facades are created and deleted on the GUI thread only.
QList<KvSuDbSIRk27xLogic *> g_live;

void registerLogicTypes()
{
    // Names as they appear in the signal signatures, so that queued connections
    // and QSignalSpy can carry the arguments.
    static const bool bDone = [] {
        qRegisterMetaType<enValTypeEnum>("enValTypeEnum");
        qRegisterMetaType<enComTypeEnum>("enComTypeEnum");
        qRegisterMetaType<enCommandStatus>("enCommandStatus");
        qRegisterMetaType<enProgressStatus>("enProgressStatus");
        qRegisterMetaType<enDialogType>("enDialogType");
        return true;
    }();
    Q_UNUSED(bDone);
}

} // namespace

KvSuDbSIRk27xLogic::KvSuDbSIRk27xLogic()
    : QObject(nullptr)
{
    registerLogicTypes();
    BackendFactory factory;
    {
        // Only the copy is made under the lock. The factory runs after its release, so one that
        // calls setBackendFactory() does not deadlock on this non-recursive mutex.
        QMutexLocker lock(&g_factoryMutex);
        factory = g_factory;
    }
    if (!factory)
        factory = defaultBackendFactory();
    // While the factory runs, m_pBackend is still null and the facade is not yet in g_live.
    m_pBackend.reset(factory(this));
    g_live.append(this);
}

KvSuDbSIRk27xLogic::~KvSuDbSIRk27xLogic()
{
    // Leaves the list before the members are destroyed, so liveInstances() no longer gives this
    // facade while its backend is being deleted.
    g_live.removeOne(this);
}

QList<KvSuDbSIRk27xLogic *> KvSuDbSIRk27xLogic::liveInstances()
{
    return g_live;
}

bool KvSuDbSIRk27xLogic::Init(QString qsLang)
{
    return m_pBackend && m_pBackend->Init(qsLang);
}

bool KvSuDbSIRk27xLogic::GetValue(enValTypeEnum eValType, QVariant &rqvValue, bool bEx)
{
    return m_pBackend && m_pBackend->GetValue(eValType, rqvValue, bEx);
}

bool KvSuDbSIRk27xLogic::SetValue(enValTypeEnum eValType, const QString &rqsValue)
{
    return m_pBackend && m_pBackend->SetValue(eValType, rqsValue);
}

bool KvSuDbSIRk27xLogic::SetCommand(enComTypeEnum eComType)
{
    return m_pBackend && m_pBackend->SetCommand(eComType);
}

bool KvSuDbSIRk27xLogic::SetDialogResult(int nResult)
{
    // Cleared before forwarding: a new question the backend asks unheard during this call then
    // stays held.
    m_bHeld = false;
    return m_pBackend && m_pBackend->SetDialogResult(nResult);
}

void KvSuDbSIRk27xLogic::tell(const Message &rMessage)
{
    if (isHeard(QMetaMethod::fromSignal(&KvSuDbSIRk27xLogic::sigMessage))) {
        emit sigMessage(rMessage.qsTitle, rMessage.qsText, rMessage.bError, rMessage.eComType, rMessage.eStatus);
    } else if (rMessage.eStatus != eComStatusLeave) {
        m_heldMessages.append(rMessage);
        // With eight held, a ninth message pushes out the oldest.
        if (m_heldMessages.size() > kHeldMessages)
            m_heldMessages.removeFirst();
    }
}

void KvSuDbSIRk27xLogic::tellHeldMessages()
{
    // Checked before each message, because a slot may disconnect while handling one; the rest then
    // stay in order.
    while (!m_heldMessages.isEmpty() && isHeard(QMetaMethod::fromSignal(&KvSuDbSIRk27xLogic::sigMessage)))
        tell(m_heldMessages.takeFirst());
}

void KvSuDbSIRk27xLogic::ask(const Question &rQuestion)
{
    m_held = rQuestion;
    m_bHeld = !isHeard(QMetaMethod::fromSignal(&KvSuDbSIRk27xLogic::sigDialog));
    if (!m_bHeld)
        emit sigDialog(rQuestion.qsTitle, rQuestion.qsText, rQuestion.qsSkText, rQuestion.eType);
}

void KvSuDbSIRk27xLogic::connectNotify(const QMetaMethod &rSignal)
{
    // Told and asked after connect() has returned, so that the page is ready to show them.
    if (!m_heldMessages.isEmpty() && rSignal == QMetaMethod::fromSignal(&KvSuDbSIRk27xLogic::sigMessage))
        QMetaObject::invokeMethod(this, &KvSuDbSIRk27xLogic::tellHeldMessages, Qt::QueuedConnection);
    if (m_bHeld && rSignal == QMetaMethod::fromSignal(&KvSuDbSIRk27xLogic::sigDialog))
        QMetaObject::invokeMethod(this, &KvSuDbSIRk27xLogic::askHeldQuestion, Qt::QueuedConnection);
}

void KvSuDbSIRk27xLogic::askHeldQuestion()
{
    // Two connections may queue two calls; the first clears m_bHeld through ask(), so the second
    // does nothing.
    if (m_bHeld && isHeard(QMetaMethod::fromSignal(&KvSuDbSIRk27xLogic::sigDialog)))
        ask(m_held);
}

void KvSuDbSIRk27xLogic::setBackendFactory(BackendFactory factory)
{
    QMutexLocker lock(&g_factoryMutex);
    g_factory = std::move(factory);
}

KvSuDbSIRk27xLogic::BackendFactory KvSuDbSIRk27xLogic::defaultBackendFactory()
{
    return [](KvSuDbSIRk27xLogic *pFacade) -> KvSuDbSIRk27xLogicBackend * {
        return new KvSuDbSIRk27xSimModule(pFacade);
    };
}

KvSuDbSIRk27xLogicBackend *KvSuDbSIRk27xLogic::backend() const
{
    return m_pBackend.get();
}
