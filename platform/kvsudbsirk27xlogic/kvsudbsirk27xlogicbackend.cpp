/*
 * Passes a backend's answers to its facade. Progress, value updates and NCK resets are emitted
 * directly as the facade's signals, while messages and questions go through facade methods.
 */
#include "kvsudbsirk27xlogicbackend.h"

#include "kvsudbsirk27xlogic.h"

// The pointer is kept without taking ownership; a null one turns every emit helper and dropDialog
// into a no-op.
KvSuDbSIRk27xLogicBackend::KvSuDbSIRk27xLogicBackend(KvSuDbSIRk27xLogic *pFacade)
    : m_pFacade(pFacade)
{
}

KvSuDbSIRk27xLogicBackend::~KvSuDbSIRk27xLogicBackend() = default;

void KvSuDbSIRk27xLogicBackend::emitMessage(const QString &rqsTitle, const QString &rqsText,
                                            bool bError, enComTypeEnum eComType,
                                            enCommandStatus eComStatus)
{
    if (m_pFacade)
        m_pFacade->tell({rqsTitle, rqsText, bError, eComType, eComStatus});
}

void KvSuDbSIRk27xLogicBackend::emitProgress(const QString &rqsTitle, int nPercent,
                                             const QString &rqsText, enProgressStatus eStatus)
{
    // Qt signals are public member functions, so this class can emit them on the facade; directly
    // connected slots run before the call returns.
    if (m_pFacade)
        emit m_pFacade->sigProgress(rqsTitle, nPercent, rqsText, eStatus);
}

void KvSuDbSIRk27xLogicBackend::emitDialog(const QString &rqsTitle, const QString &rqsText,
                                           const QString &rqsSkText, enDialogType eDiaType)
{
    // A bare signal with no listener would be lost, so the question goes through the facade, which
    // can hold it.
    if (m_pFacade)
        m_pFacade->ask({rqsTitle, rqsText, rqsSkText, eDiaType});
}

void KvSuDbSIRk27xLogicBackend::dropDialog()
{
    if (m_pFacade)
        m_pFacade->dropHeldQuestion();
}

void KvSuDbSIRk27xLogicBackend::emitUpdateValue(enValTypeEnum eValType)
{
    if (m_pFacade)
        emit m_pFacade->sigUpdateValue(eValType);
}

void KvSuDbSIRk27xLogicBackend::emitNckReset(const QString &rqsText)
{
    if (m_pFacade)
        emit m_pFacade->sigNckReset(rqsText);
}
