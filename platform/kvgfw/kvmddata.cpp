/*
 * Describes machine data parameters from a JSON file and reads or writes their values. Each access
 * first finds the description and checks the index, then goes to the registered module source if
 * that serves the unit, or else to values kept in memory. One mutex guards the shared store; the
 * file is parsed on first use unless loadDescriptions has already supplied one. Module values pass
 * through scale and offset, while values in memory are kept as given.
 */
#include "kvmddata.h"

#include "kvgfwfiles.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace {

struct Key {
    long lArea;
    long lUnit;
    long lNumber;
    long lIndex;
    bool operator==(const Key &o) const
    {
        return lArea == o.lArea && lUnit == o.lUnit && lNumber == o.lNumber && lIndex == o.lIndex;
    }
};

// Shifts the fields to different bit positions to spread the keys; overlaps are settled by
// operator==. Adding 1 maps the index -1 of a parameter without indices to 0.
uint qHash(const Key &k, uint seed = 0)
{
    return ::qHash((qint64(k.lNumber) << 20) ^ (qint64(k.lIndex + 1) << 8) ^ qint64(k.lUnit) ^ (qint64(k.lArea) << 40), seed);
}

// The mutex guards all other members. values holds only what was written without a module, and
// pSource is borrowed, not owned.
struct Store {
    QMutex mutex;
    bool bLoaded = false;
    QHash<long, KvMdDescription> descriptions;
    QHash<Key, qint64> values;
    KvMdSource *pSource = nullptr;
};

Store &store()
{
    static Store s;
    return s;
}

// Whole numbers that a double holds exactly; larger ones are no machine data.
constexpr double kMaxWhole = 9007199254740992.0;  // 2^53

/// @p rValue (absent: @p nDefault) as a whole number from @p dMin to @p dMax. The range
/// is checked before the conversion: converting a double outside it is undefined.
bool wholeNumber(const QJsonValue &rValue, double dMin, double dMax, qint64 nDefault, qint64 &rnValue)
{
    if (rValue.isUndefined()) {
        rnValue = nDefault;
        return true;
    }
    if (!rValue.isDouble())
        return false;
    const double d = rValue.toDouble();
    // The floor comparison refuses fractions: 2.5 fails, 2.0 passes.
    if (!(d >= dMin && d <= dMax) || std::floor(d) != d)
        return false;
    rnValue = qint64(d);
    return true;
}

// Stops at the first bad parameter, when rMap may already hold earlier ones; callers therefore
// pass a fresh map and install it only on success. A number that occurs twice keeps its last
// entry.
bool parseDescriptions(const QString &rqsPath, QHash<long, KvMdDescription> &rMap, QString &rqsWhy)
{
    QByteArray bytes;
    QString qsRead;
    if (!KvGfwFiles::readInput(rqsPath, bytes, qsRead)) {
        rqsWhy = QStringLiteral("%1: %2").arg(rqsPath, qsRead);
        return false;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        rqsWhy = QStringLiteral("%1: %2").arg(rqsPath, err.errorString());
        return false;
    }
    const QJsonArray params = doc.object().value(QLatin1String("parameters")).toArray();
    for (const QJsonValue &v : params) {
        const QJsonObject o = v.toObject();
        KvMdDescription d;
        qint64 nNumber = -1;
        qint64 nSize = 0;
        // A missing number takes the default -1 and is refused by the test for negatives. A
        // missing size becomes 0, a parameter without indices.
        if (!wholeNumber(o.value(QLatin1String("number")), 0, 2147483647.0, -1, nNumber) || nNumber < 0
            || !wholeNumber(o.value(QLatin1String("size")), 0, 65535, 0, nSize)) {
            rqsWhy = QStringLiteral("%1: parameter %2: bad number or size").arg(rqsPath).arg(nNumber);
            return false;
        }
        d.lNumber = long(nNumber);
        d.nSize = int(nSize);
        const QString qsType = o.value(QLatin1String("type")).toString();
        if (qsType == QLatin1String("hex"))
            d.eType = KvMdType::HexBits;
        else if (qsType == QLatin1String("bico"))
            d.eType = KvMdType::BicoSource;
        else if (qsType == QLatin1String("dec"))
            d.eType = KvMdType::Decimal;
        else {
            rqsWhy = QStringLiteral("parameter %1: unknown type").arg(d.lNumber);
            return false;
        }
        bool bOk = wholeNumber(o.value(QLatin1String("min")), -kMaxWhole, kMaxWhole, 0, d.llMin)
                   && wholeNumber(o.value(QLatin1String("max")), -kMaxWhole, kMaxWhole, 0, d.llMax);
        const QJsonValue def = o.value(QLatin1String("default"));
        // An array gives defaults by index, a single number one default for all. Without a default
        // the lower limit is used: min 5 alone gives the list {5}.
        if (def.isArray()) {
            for (const QJsonValue &e : def.toArray()) {
                qint64 n = 0;
                bOk = bOk && wholeNumber(e, -kMaxWhole, kMaxWhole, 0, n);
                d.defaults.append(n);
            }
        } else {
            qint64 n = 0;
            bOk = bOk && wholeNumber(def, -kMaxWhole, kMaxWhole, d.llMin, n);
            d.defaults.append(n);
        }
        if (!bOk) {
            rqsWhy = QStringLiteral("%1: parameter %2: a limit or default is no whole number").arg(rqsPath).arg(d.lNumber);
            return false;
        }
        d.qsUnit = o.value(QLatin1String("unit")).toString();
        d.qsNameEng = o.value(QLatin1String("name")).toString();
        d.qsNameDeu = o.value(QLatin1String("name_deu")).toString();
        d.qsModuleValue = o.value(QLatin1String("value")).toString();
        d.llScale = qint64(o.value(QLatin1String("scale")).toDouble(1));
        d.llOffset = qint64(o.value(QLatin1String("offset")).toDouble(0));
        d.nDecimals = o.value(QLatin1String("decimals")).toInt(0);
        // writeValue divides by the scale, so zero must not get through.
        if (d.llScale < 1 || d.nDecimals < 0 || d.nDecimals > 6) {
            rqsWhy = QStringLiteral("parameter %1: bad scale or decimals").arg(d.lNumber);
            return false;
        }
        // The empty list comes from a default written as an empty array.
        if (d.lNumber < 0 || d.nSize < 0 || d.llMin > d.llMax || d.defaults.isEmpty()) {
            rqsWhy = QStringLiteral("parameter %1: bad number, size or limits").arg(d.lNumber);
            return false;
        }
        rMap.insert(d.lNumber, d);
    }
    return true;
}

// The caller must hold the store's mutex.
void ensureLoaded(Store &s)
{
    if (s.bLoaded)
        return;
    // Set before parsing, so a bad file is reported once and not parsed again at each access;
    // until loadDescriptions succeeds, every look-up then fails.
    s.bLoaded = true;
    QString qsWhy;
    QHash<long, KvMdDescription> map;
    if (parseDescriptions(KvMdData::descriptionFile(), map, qsWhy))
        s.descriptions = map;
    else
        qWarning("KvMdData: %s", qPrintable(qsWhy));
}

} // namespace

// Any language other than "deu", or a missing German name, gives the English one.
QString KvMdDescription::name(const QString &rqsLanguage) const
{
    if (rqsLanguage == QLatin1String("deu") && !qsNameDeu.isEmpty())
        return qsNameDeu;
    return qsNameEng;
}

// Size 0 accepts only index -1; size 3 accepts 0 to 2.
bool KvMdDescription::hasIndex(long lIndex) const
{
    return nSize == 0 ? lIndex == -1 : (lIndex >= 0 && lIndex < nSize);
}

qint64 KvMdDescription::defaultValue(long lIndex) const
{
    if (defaults.isEmpty())
        return llMin;
    // Indices past the list take its last entry: with defaults {10, 20}, index 4 gives 20 and
    // index -1 gives 10.
    const int n = lIndex < 0 ? 0 : int(qMin<long>(lIndex, defaults.size() - 1));
    return defaults.at(n);
}

QString KvMdData::descriptionFile()
{
    const QByteArray env = qgetenv("KVGFW_MD_FILE");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
#ifdef KVGFW_DEFAULT_MD_FILE
    return QStringLiteral(KVGFW_DEFAULT_MD_FILE);
#else
    return QString();
#endif
}

bool KvMdData::loadDescriptions(const QString &rqsPath, QString *pqsWhy)
{
    QHash<long, KvMdDescription> map;
    QString qsWhy;
    // Parsed before the lock is taken, so other threads are not held up by file access, and a
    // failure leaves the current descriptions in place.
    if (!parseDescriptions(rqsPath, map, qsWhy)) {
        if (pqsWhy)
            *pqsWhy = qsWhy;
        return false;
    }
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    // Keeps a later first access from replacing these descriptions with those of the default file.
    s.bLoaded = true;
    s.descriptions = map;
    return true;
}

bool KvMdData::description(long lNumber, KvMdDescription &rDescr)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    ensureLoaded(s);
    const auto it = s.descriptions.constFind(lNumber);
    if (it == s.descriptions.constEnd())
        return false;
    rDescr = *it;
    return true;
}

// Unregisters the source so that the store keeps no pointer to a deleted object.
KvMdSource::~KvMdSource()
{
    KvMdData::removeSource(this);
}

void KvMdData::setSource(KvMdSource *pSource)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    // There is one source at a time: a new one replaces the last, and null sends all units back to
    // the values in memory.
    s.pSource = pSource;
}

void KvMdData::removeSource(KvMdSource *pSource)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    // Only the current source is cleared, so deleting an old one after its replacement was set
    // leaves the new one registered.
    if (s.pSource == pSource)
        s.pSource = nullptr;
}

namespace {

// The description of one parameter index and the module behind its unit (null: none).
// The module is asked without the lock held: its answers may reach the pages, which read again.
bool lookUp(long lArea, long lUnit, long lNumber, long lIndex, KvMdDescription &rDescr, KvMdSource *&rpSource)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    ensureLoaded(s);
    const auto it = s.descriptions.constFind(lNumber);
    if (it == s.descriptions.constEnd() || !it->hasIndex(lIndex))
        return false;
    rDescr = *it;
    // servesUnit runs with the mutex held, and this mutex is not recursive: an implementation that
    // called back into KvMdData here would deadlock. Reading and writing module values happens
    // after the lock is released.
    rpSource = s.pSource && s.pSource->servesUnit(lArea, lUnit) ? s.pSource : nullptr;
    return true;
}

} // namespace

// On failure rllValue is left unchanged. The access is set only once parameter and index are
// known, so an unknown parameter leaves it unchanged too.
bool KvMdData::readValue(long lArea, long lUnit, long lNumber, long lIndex, qint64 &rllValue, KvMdAccess *peAccess)
{
    KvMdDescription d;
    KvMdSource *pSource = nullptr;
    if (!lookUp(lArea, lUnit, lNumber, lIndex, d, pSource))
        return false;
    if (peAccess)
        *peAccess = KvMdAccess::Writable;
    if (pSource) {
        qint64 llModule = 0;
        bool bWritable = false;
        // A parameter without a module value name cannot be reached in a module; there is no
        // fallback to the value in memory.
        if (d.qsModuleValue.isEmpty() || !pSource->readModuleValue(lUnit, d.qsModuleValue, lIndex, llModule, bWritable)) {
            if (peAccess)
                *peAccess = KvMdAccess::NotInModule;
            return false;
        }
        if (peAccess && !bWritable)
            *peAccess = KvMdAccess::ReadOnly;
        // A module value of 250 with scale 10 and offset -100 reads as 2400.
        rllValue = llModule * d.llScale + d.llOffset;
        return true;
    }
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    // A value never written reads as the default for its index.
    rllValue = s.values.value(Key{lArea, lUnit, lNumber, lIndex}, d.defaultValue(lIndex));
    return true;
}

long KvMdData::writeValue(long lArea, long lUnit, long lNumber, long lIndex, qint64 llValue)
{
    KvMdDescription d;
    KvMdSource *pSource = nullptr;
    if (!lookUp(lArea, lUnit, lNumber, lIndex, d, pSource))
        return ErrNotFound;
    // The limits apply to the scaled value the caller sees, before any conversion to the module's
    // unit.
    if (llValue < d.llMin || llValue > d.llMax)
        return ErrLimits;
    if (pSource) {
        if (d.qsModuleValue.isEmpty())
            return ErrNotInModule;
        // Only values the module can hold: a step finer than its own unit is refused, not rounded.
        const qint64 llShifted = llValue - d.llOffset;
        // With scale 10 and offset 5, 25 is sent as 2, while 27 leaves a remainder of 2 and is
        // refused.
        if (llShifted % d.llScale != 0)
            return ErrInvalidInput;
        // The module's own result code goes straight to the caller.
        return pSource->writeModuleValue(lUnit, d.qsModuleValue, lIndex, llShifted / d.llScale);
    }
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.values.insert(Key{lArea, lUnit, lNumber, lIndex}, llValue);
    return ErrNone;
}

// Forgets the values written in memory, so reads return the defaults again; descriptions, source
// and module values are untouched.
void KvMdData::resetValues()
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.values.clear();
}
