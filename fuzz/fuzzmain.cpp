// One libFuzzer executable per target; KV_FUZZ_TARGET names its function.
#include "fuzztargets.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *pArgc, char ***pArgv)
{
    static QCoreApplication app(*pArgc, *pArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    return KvFuzz::KV_FUZZ_TARGET(pData, nSize);
}
