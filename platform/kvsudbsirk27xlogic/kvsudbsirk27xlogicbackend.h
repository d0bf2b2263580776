#pragma once

#include "kvsudbsirk27xlogicenums.h"
#include "kvsudbsirk27xlogicexport.h"

#include <QString>
#include <QVariant>

class KvSuDbSIRk27xLogic;

/**
 * What a KvSuDbSIRk27xLogic forwards to. A backend belongs to exactly one facade,
 * which creates it through the process-wide factory and deletes it. It answers
 * through the facade's signals, emitted with the protected helpers below.
 */
class KVSUDBSIRK27XLOGIC_EXPORT KvSuDbSIRk27xLogicBackend
{
    Q_DISABLE_COPY(KvSuDbSIRk27xLogicBackend)

public:
    explicit KvSuDbSIRk27xLogicBackend(KvSuDbSIRk27xLogic *pFacade);
    virtual ~KvSuDbSIRk27xLogicBackend();

    virtual bool Init(const QString &rqsLang) = 0;
    virtual bool GetValue(enValTypeEnum eValType, QVariant &rqvValue, bool bEx) = 0;
    virtual bool SetValue(enValTypeEnum eValType, const QString &rqsValue) = 0;
    virtual bool SetCommand(enComTypeEnum eComType) = 0;
    virtual bool SetDialogResult(int nResult) = 0;

    KvSuDbSIRk27xLogic *facade() const { return m_pFacade; }

protected:
    void emitMessage(const QString &rqsTitle, const QString &rqsText, bool bError,
                     enComTypeEnum eComType, enCommandStatus eComStatus);
    void emitProgress(const QString &rqsTitle, int nPercent, const QString &rqsText,
                      enProgressStatus eStatus);
    /// Asks a question; one that nothing hears yet is held by the facade until a page listens.
    void emitDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                    enDialogType eDiaType);
    /// The question asked last no longer waits for an answer: a held one is not asked.
    void dropDialog();
    void emitUpdateValue(enValTypeEnum eValType);
    void emitNckReset(const QString &rqsText);

private:
    KvSuDbSIRk27xLogic *m_pFacade;
};
