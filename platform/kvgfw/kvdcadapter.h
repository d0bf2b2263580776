#pragma once

#include "kvgfwexport.h"

#include <QObject>

/**
 * The host's data-cache adapter: the configuration state of the control and its change
 * counter. One shared object, handed out with getObject() and returned with releaseObject().
 *
 * The panel has no control behind it; the state lives here and can be set (settings, tests).
 */
class KVGFW_EXPORT KvDcAdapter : public QObject
{
    Q_OBJECT
public:
    /// Configuration state in which the configuration may be edited.
    static constexpr long CfgStateValid = 5;

    static KvDcAdapter *getObject();
    static void releaseObject(KvDcAdapter *adapter);
    /// Number of holders of the shared adapter (0 when it does not exist).
    static int referenceCount();

    /// Configuration state; result negative on failure.
    long getCfgState(long &rlState) const;
    /// Number of configured objects of a type in an area (the base form asks 100000, 0).
    long getCfgObjCount(long lObjType, long lArea, long &rlCount) const;
    /// A configured value of a type in an area (the base form asks 4, 0).
    long getCfgObjValue(long lObjType, long lArea, long &rlValue) const;

    // Control of the state, for the panel program and tests.
    void setCfgState(long state) { m_cfgState = state; }
    void setCfgObjCount(long count) { m_objCount = count; }
    void setQueryResult(long result) { m_queryResult = result; }
    void emitCfgStateChanged(long state);
    void emitGlobalChgCntChanged(long counter);

signals:
    void kvDcQSigCfgStateChanged(long lCfgState);
    void kvDcQSigGlobalChgCntChanged(long lCfgChgCnt);

private:
    KvDcAdapter();
    ~KvDcAdapter() override;
    Q_DISABLE_COPY(KvDcAdapter)

    long m_cfgState = CfgStateValid;
    long m_objCount = 1;
    long m_queryResult = 0;
};
