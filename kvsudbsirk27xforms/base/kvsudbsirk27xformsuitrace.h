#pragma once

// The module trace of the plug-in ("KvSuDbSIRk27xFormsUi"), shared by every class.
//
// Usage in a source file:
//   #define KVRK27X_TRC_FILE "kvsudbsirk27xbasectrl"   // file name without extension
//   #include "kvsudbsirk27xformsuitrace.h"
//   constexpr int kTrcClass = KVRK27X_TRC_BASECTRL;    // the class bit of the file's lines
//   KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xBaseCtrl::Init");
//   KVRK27X_TRC(METHODS, "qsLang=%s", KVRK27X_CZ(qsLang));
// A line that belongs to another class bit than its file's names both bits with KVRK27X_TRACE.
//
// The format is always a literal; texts from the logic or from files go in as "%s" arguments.
// A line is written only when the module's trace word holds the class bit and the category bit,
// is at least 0x40000000, tracing is not disabled and the host's gate agrees.

#include <kvtrc.h>

// Class bits.
#define KVRK27X_TRC_MAINSCREEN 0
#define KVRK27X_TRC_BASEFORM 1
#define KVRK27X_TRC_CONF 2
#define KVRK27X_TRC_INPUTS 3
#define KVRK27X_TRC_OUTPUTS 4
#define KVRK27X_TRC_DRVGRP 5
#define KVRK27X_TRC_BASECTRL 6
#define KVRK27X_TRC_PARAM 7
#define KVRK27X_TRC_CHECKSUM 8

// Category bits.
#define KVRK27X_TRC_PARAMS 10
#define KVRK27X_TRC_EVENTS 11
#define KVRK27X_TRC_RETURN 12
#define KVRK27X_TRC_ERRORS 13
#define KVRK27X_TRC_INIT 16
#define KVRK27X_TRC_METHODS 17
#define KVRK27X_TRC_PROPERTIES 18
#define KVRK27X_TRC_SLOTS 19

/// The module's trace object; initialised on the first call, null while the trace handle is 1.
KvTrc *kvSuDbSIRk27xFormsUiTrc();

/// The full check of kvSuDbSIRk27xFormsUiTrcOn; initialises the trace object on the first call.
bool kvSuDbSIRk27xFormsUiTrcCheck(unsigned long ulLevel, unsigned long ulMask);

/// The trace object's switch word once it is initialised (a word of 0 when there is no trace
/// object), so that the usual answer "off" costs no call; null before.
extern const KvTrc::Cache *g_pKvSuDbSIRk27xFormsUiTrcCache;

/// True when the switch word @p rCache writes no line of @p ulMask at any level (the cheap "off").
inline bool kvSuDbSIRk27xFormsUiTrcWordOff(const KvTrc::Cache &rCache, unsigned long ulMask)
{
    const unsigned long ulWord = rCache.word & 0xffffffffUL;
    return (ulWord & ulMask) != ulMask || ulWord < 0x40000000UL || (rCache.flags & 1UL);
}

/// True when a line of @p ulMask (class bit plus category bit) at @p ulLevel is to be written.
inline bool kvSuDbSIRk27xFormsUiTrcOn(unsigned long ulLevel, unsigned long ulMask)
{
    if (const KvTrc::Cache *pCache = g_pKvSuDbSIRk27xFormsUiTrcCache) {
        if (kvSuDbSIRk27xFormsUiTrcWordOff(*pCache, ulMask))
            return false;
    }
    return kvSuDbSIRk27xFormsUiTrcCheck(ulLevel, ulMask);
}

#define KVRK27X_TRC_PATH "hmi_prog/gui/forms/kvsudbsirk27xforms/"

/// A line of level @p level with mask @p mask (any bits); the rest is format and arguments.
#define KVRK27X_TRACE_LM(level, mask, ...)                                                              \
    do {                                                                                                \
        const unsigned long kvTrcMask_ = (mask);                                                        \
        const unsigned long kvTrcLevel_ = (level);                                                      \
        if (kvSuDbSIRk27xFormsUiTrcOn(kvTrcLevel_, kvTrcMask_))                                         \
            kvSuDbSIRk27xFormsUiTrc()->setLineFile(__LINE__, KVRK27X_TRC_PATH KVRK27X_TRC_FILE,         \
                                                   kvTrcLevel_ | kvTrcMask_, 0)(__VA_ARGS__);           \
    } while (0)

/// A line of the class bit @p cls and the category bit @p cat at level 0x40000000.
#define KVRK27X_TRACE(cls, cat, ...) KVRK27X_TRACE_LM(0x40000000UL, (1UL << (cls)) | (1UL << (cat)), __VA_ARGS__)

/// A line of the file's class bit kTrcClass and the category @p cat (INIT, METHODS, SLOTS, EVENTS, ...).
#define KVRK27X_TRC(cat, ...) KVRK27X_TRACE(kTrcClass, KVRK27X_TRC_##cat, __VA_ARGS__)

/// Short form for text arguments.
#define KVRK27X_CZ(text) KvTrc::QString2cz(text)

/// "true" or "false" for a "%s" argument.
#define KVRK27X_BOOL(b) ((b) ? "true" : "false")
