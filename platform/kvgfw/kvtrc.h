#pragma once

#include "kvgfwexport.h"

#include <QString>
#include <QStringList>

#include <functional>

class KvTrc;

/// printf-style writer of one trace line, returned by KvTrc::setLineFile.
class KVGFW_EXPORT KvTrcWriter
{
public:
    KvTrcWriter(KvTrc *trc, int line, const char *file, unsigned long levelMask);
    /// Formats and writes the line. The format is always the caller's literal;
    /// outside text goes in as an argument ("%s").
    void operator()(const char *format, ...) const Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);

private:
    KvTrc *m_trc;
    int m_line;
    const char *m_file;
    unsigned long m_levelMask;
};

/**
 * The host's trace facility. One object per module, created with init(). The module's trace
 * word comes from the environment variable KVTRC_<module> (hex with 0x, or decimal); its top
 * two bits carry the level, the others select classes and categories. Lines go to the file
 * named by KVTRC_FILE, else to standard error, or to a sink a test installs.
 */
class KVGFW_EXPORT KvTrc
{
public:
    /// The per-module values a gate reads without a call: the trace word and flags (bit 0: disabled).
    struct Cache {
        unsigned long word = 0;
        unsigned long flags = 0;
    };
    using Sink = std::function<void(const QString &line)>;
    using Accessor = KvTrc *(*)();

    /**
     * Creates (or returns) the trace object of @p module with two tables of @p bitCount bit
     * names; stores a handle (never 1, which means "no trace") in @p rHandle.
     */
    static KvTrc *init(const char *module, const char *const *names, const char *const *names2,
                       long &rHandle, unsigned long mask, unsigned long mask2, int bitCount = 28);
    /// True when the line of @p mask at @p level is to be written.
    static bool accurateIf(unsigned long level, unsigned long mask, const Cache *cache, Accessor accessor);

    KvTrcWriter setLineFile(int line, const char *file, unsigned long levelMask, int reserved);
    /// UTF-8 copy of @p text that stays valid for the rest of the statement (a small ring of buffers).
    static const char *QString2cz(const QString &text);

    QString module() const { return m_module; }
    const Cache *cache() const { return &m_cache; }
    QString bitName(int bit, int table = 0) const;

    /// Sets the trace word of @p module (also before its init); tests and settings use it.
    static void setTraceWord(const QString &module, unsigned long word);
    static void setDisabled(const QString &module, bool disabled);
    static void setSink(Sink sink);
    /// A note of the framework itself (missing files and the like); always written.
    static void hostLine(const QString &text);

    void write(int line, const char *file, const QString &text);

private:
    KvTrc(const QString &module, const QStringList &names, const QStringList &names2, unsigned long mask,
          unsigned long mask2);
    static void emitLine(const QString &line);

    QString m_module;
    QStringList m_names;
    QStringList m_names2;
    unsigned long m_mask;
    unsigned long m_mask2;
    Cache m_cache;
};
