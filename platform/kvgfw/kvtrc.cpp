/*
 * Keeps one trace object per module and writes its lines to a sink, a file or standard error. init
 * creates the object and fills its cache with the trace word and the disabled flag. accurateIf
 * reads that cache to decide whether a line is wanted; setLineFile then returns a writer whose
 * call formats the text and passes it through write to emitLine. The maps, the sink and the handle
 * counter live in one registry whose mutex the static functions take before they touch it.
 */
#include "kvtrc.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <cstdarg>
#include <cstdio>
#include <memory>

namespace {
// Words and disabled states are keyed by name, apart from the objects, so a setting made before
// init is still there when the module is created.
struct TrcRegistry {
    QMutex mutex;
    QHash<QString, KvTrc *> modules;
    QHash<QString, unsigned long> words;
    QHash<QString, bool> disabled;
    KvTrc::Sink sink;
    long nextHandle = 2;
};

TrcRegistry &registry()
{
    // Built on the first call, so init also works from the static initialisers of other source
    // files.
    static TrcRegistry r;
    return r;
}

// The value 0x1F gives 31. Empty text, or text that is no number in its base such as 1F without
// the prefix, gives 0.
unsigned long wordFromEnvironment(const QString &module)
{
    const QByteArray value = qgetenv(("KVTRC_" + module).toUtf8().constData());
    if (value.isEmpty())
        return 0;
    bool ok = false;
    const unsigned long word = value.startsWith("0x") || value.startsWith("0X")
                                   ? value.mid(2).toULong(&ok, 16)
                                   : value.toULong(&ok, 10);
    return ok ? word : 0;
}
} // namespace

KvTrcWriter::KvTrcWriter(KvTrc *trc, int line, const char *file, unsigned long levelMask)
    : m_trc(trc)
    , m_line(line)
    , m_file(file)
    , m_levelMask(levelMask)
{
}

void KvTrcWriter::operator()(const char *format, ...) const
{
    if (!m_trc || !format)
        return;
    va_list ap;
    va_start(ap, format);
    const QString text = QString::vasprintf(format, ap);
    va_end(ap);
    m_trc->write(m_line, m_file, text);
}

KvTrc::KvTrc(const QString &module, const QStringList &names, const QStringList &names2, unsigned long mask,
             unsigned long mask2)
    : m_module(module)
    , m_names(names)
    , m_names2(names2)
    , m_mask(mask)
    , m_mask2(mask2)
{
}

KvTrc *KvTrc::init(const char *module, const char *const *names, const char *const *names2, long &rHandle,
                   unsigned long mask, unsigned long mask2, int bitCount)
{
    TrcRegistry &r = registry();
    QMutexLocker lock(&r.mutex);
    const QString name = QString::fromUtf8(module ? module : "");
    if (name.isEmpty()) {
        rHandle = 1;
        return nullptr;
    }
    // A repeated init gets a new handle but the same object; the name tables and masks passed this
    // time are dropped.
    if (KvTrc *existing = r.modules.value(name)) {
        rHandle = r.nextHandle++;
        return existing;
    }
    QStringList n1, n2;
    // Null tables and null entries become empty names, so both lists hold bitCount entries and the
    // index stays the bit number.
    for (int i = 0; i < bitCount; ++i) {
        n1.append(names && names[i] ? QString::fromUtf8(names[i]) : QString());
        n2.append(names2 && names2[i] ? QString::fromUtf8(names2[i]) : QString());
    }
    auto *trc = new KvTrc(name, n1, n2, mask, mask2);
    // Asks contains first, so that a word set to 0 beforehand still wins over the environment.
    trc->m_cache.word = r.words.contains(name) ? r.words.value(name) : wordFromEnvironment(name);
    trc->m_cache.flags = r.disabled.value(name) ? 1UL : 0UL;
    r.modules.insert(name, trc);
    rHandle = r.nextHandle++;
    return trc;
}

bool KvTrc::accurateIf(unsigned long level, unsigned long mask, const Cache *cache, Accessor accessor)
{
    if (!cache || !accessor || !accessor())
        return false;
    if (cache->flags & 1UL)
        return false;
    // Only the low 32 bits count, as unsigned long can be wider. Every mask bit must be set and
    // the word's level must reach the one asked for: word 0x80000005 passes mask 0x1 at level
    // 0x40000000, but fails mask 0x2, and fails level 0xc0000000.
    const unsigned long word = cache->word & 0xffffffffUL;
    return (word & mask) == mask && (word & 0xc0000000UL) >= (level & 0xc0000000UL);
}

KvTrcWriter KvTrc::setLineFile(int line, const char *file, unsigned long levelMask, int reserved)
{
    Q_UNUSED(reserved)
    return KvTrcWriter(this, line, file, levelMask);
}

const char *KvTrc::QString2cz(const QString &text)
{
    // Enough slots for every argument of one trace call.
    static thread_local QByteArray ring[32];
    // The index wraps after 31, so the 33rd call on a thread overwrites the text of the first; the
    // pointer must not be kept.
    static thread_local int next = 0;
    QByteArray &slot = ring[next];
    next = (next + 1) % 32;
    slot = text.toUtf8();
    return slot.constData();
}

QString KvTrc::bitName(int bit, int table) const
{
    const QStringList &names = table == 0 ? m_names : m_names2;
    return bit >= 0 && bit < names.size() ? names.at(bit) : QString();
}

void KvTrc::setTraceWord(const QString &module, unsigned long word)
{
    TrcRegistry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.words.insert(module, word);
    if (KvTrc *trc = r.modules.value(module))
        trc->m_cache.word = word;
}

void KvTrc::setDisabled(const QString &module, bool disabled)
{
    TrcRegistry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.disabled.insert(module, disabled);
    // Changes bit 0 alone and keeps the other flag bits.
    if (KvTrc *trc = r.modules.value(module))
        trc->m_cache.flags = disabled ? (trc->m_cache.flags | 1UL) : (trc->m_cache.flags & ~1UL);
}

void KvTrc::setSink(Sink sink)
{
    TrcRegistry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.sink = std::move(sink);
}

void KvTrc::emitLine(const QString &line)
{
    TrcRegistry &r = registry();
    // The sink is copied under the lock and called after its release: the mutex is not recursive,
    // so a sink that itself calls setSink or setTraceWord would otherwise deadlock.
    Sink sink;
    {
        QMutexLocker lock(&r.mutex);
        sink = r.sink;
    }
    if (sink) {
        sink(line);
        return;
    }
    const QByteArray bytes = line.toUtf8() + '\n';
    // Read once, at the first line that finds no sink; later changes of the variable have no
    // effect.
    static const QByteArray fileName = qgetenv("KVTRC_FILE");
    if (!fileName.isEmpty()) {
        QFile f(QString::fromLocal8Bit(fileName));
        // A line the file does not take whole (a full file system) goes to stderr instead.
        if (f.open(QIODevice::Append | QIODevice::WriteOnly) && f.write(bytes) == bytes.size())
            return;
    }
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

void KvTrc::hostLine(const QString &text)
{
    emitLine(QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QStringLiteral(" KvGfw ") + text);
}

void KvTrc::write(int line, const char *file, const QString &text)
{
    // The text goes in last, so a percent sign with a digit in it is not taken for a placeholder.
    emitLine(QStringLiteral("%1 %2 %3:%4 %5")
                 .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), m_module,
                      QString::fromUtf8(file ? file : "?"))
                 .arg(line)
                 .arg(text));
}
