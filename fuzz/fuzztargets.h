#pragma once

#include <cstddef>
#include <cstdint>

// The readers of the panel as fuzz targets. Each takes one input, runs it through the
// reader the program uses and checks a round trip or an invariant; a broken one aborts
// with a message, so libFuzzer keeps the input and the corpus replay in the test suite fails.
namespace KvFuzz {

int argString(const uint8_t *pData, size_t nSize);
int moduleFile(const uint8_t *pData, size_t nSize);
int script(const uint8_t *pData, size_t nSize);
int screenConfig(const uint8_t *pData, size_t nSize);
int machineData(const uint8_t *pData, size_t nSize);
int acceptanceResults(const uint8_t *pData, size_t nSize);
int terminals(const uint8_t *pData, size_t nSize);

struct Target {
    const char *name;  // also the folder of its seeds under fuzz/corpus
    int (*run)(const uint8_t *, size_t);
};
constexpr Target kTargets[] = {
    {"argstring", argString},   {"modulefile", moduleFile},   {"script", script},
    {"screenconfig", screenConfig}, {"machinedata", machineData}, {"acceptanceresults", acceptanceResults},
    {"terminals", terminals},
};

/// Aborts with @p what when @p bOk is false.
void check(bool bOk, const char *what);

} // namespace KvFuzz
