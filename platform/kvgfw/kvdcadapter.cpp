/*
 * Shares one adapter among counted holders: the first getObject() creates it, the last
 * releaseObject() deletes it. Queries answer from stored members, and a negative m_queryResult
 * makes them fail with the output untouched.
 */
#include "kvdcadapter.h"

namespace {
KvDcAdapter *g_adapter = nullptr;
int g_refs = 0;
} // namespace

KvDcAdapter::KvDcAdapter() = default;
KvDcAdapter::~KvDcAdapter() = default;

KvDcAdapter *KvDcAdapter::getObject()
{
    if (!g_adapter)
        g_adapter = new KvDcAdapter;
    ++g_refs;
    return g_adapter;
}

void KvDcAdapter::releaseObject(KvDcAdapter *adapter)
{
    // A foreign pointer or a surplus release is ignored, so the count cannot drop below zero.
    if (!adapter || adapter != g_adapter || g_refs <= 0)
        return;
    if (--g_refs == 0) {
        delete g_adapter;
        // Lets the next getObject() create a fresh adapter with default state.
        g_adapter = nullptr;
    }
}

int KvDcAdapter::referenceCount()
{
    return g_refs;
}

long KvDcAdapter::getCfgState(long &rlState) const
{
    if (m_queryResult < 0)
        return m_queryResult;
    rlState = m_cfgState;
    return 0;
}

long KvDcAdapter::getCfgObjCount(long lObjType, long lArea, long &rlCount) const
{
    Q_UNUSED(lObjType)
    Q_UNUSED(lArea)
    if (m_queryResult < 0)
        return m_queryResult;
    rlCount = m_objCount;
    return 0;
}

long KvDcAdapter::getCfgObjValue(long lObjType, long lArea, long &rlValue) const
{
    Q_UNUSED(lObjType)
    Q_UNUSED(lArea)
    if (m_queryResult < 0)
        return m_queryResult;
    rlValue = 0;
    return 0;
}

void KvDcAdapter::emitCfgStateChanged(long state)
{
    // Stored before the signal, so a directly connected slot calling getCfgState() reads the new
    // state.
    m_cfgState = state;
    emit kvDcQSigCfgStateChanged(state);
}

void KvDcAdapter::emitGlobalChgCntChanged(long counter)
{
    emit kvDcQSigGlobalChgCntChanged(counter);
}
