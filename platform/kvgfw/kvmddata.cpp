/*
 * Describes numbered machine data parameters and reads and writes their values. The descriptions
 * come from a JSON file, which is checked entry by entry and taken over only if it is right as a
 * whole. One store, guarded by a mutex, holds the descriptions, the values written here and a
 * pointer to the current source. Reads and writes first look up the description and ask whether
 * the source serves the unit. If it does, the value is converted to or from the module's own unit;
 * if not, the store keeps it, with the described default until something is written.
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
#include <limits>

namespace {

// Identifies one stored value; lIndex is -1 for a parameter without indexes.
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

uint qHash(const Key &k, uint seed = 0)
{
    // lIndex + 1 turns the -1 of an unindexed parameter into 0, so no negative number is shifted
    // for it. The shifted fields may overlap, which costs only a collision, as operator== compares
    // them in full. The :: is needed because this overload hides Qt's own qHash inside the
    // namespace.
    return ::qHash((qint64(k.lNumber) << 20) ^ (qint64(k.lIndex + 1) << 8) ^ qint64(k.lUnit) ^ (qint64(k.lArea) << 40), seed);
}

// The mutex guards the other fields. bLoaded says that a load was tried or done, not that
// descriptions exist. pSource is not owned.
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
// List value = module value * scale + offset: a scale above this is no unit conversion.
constexpr double kMaxScale = 1000000000.0;

/// @p rValue (absent: @p nDefault) as a whole number from @p dMin to @p dMax. The range
/// is checked before the conversion: converting a double outside it is undefined.
bool wholeNumber(const QJsonValue &rValue, double dMin, double dMax, qint64 nDefault, qint64 &rnValue)
{
    if (rValue.isUndefined()) {
        // The default is not checked against the range, so a caller can pass one outside it to
        // recognise an absent field, as parseEntry does with -1 for "number".
        rnValue = nDefault;
        return true;
    }
    if (!rValue.isDouble())
        return false;
    const double d = rValue.toDouble();
    // Written as a negated "inside" test so that a NaN is refused too. The floor comparison
    // refuses fractions: 2.5 becomes 2 and differs.
    if (!(d >= dMin && d <= dMax) || std::floor(d) != d)
        return false;
    rnValue = qint64(d);
    return true;
}

/// One parameter entry, read field by field; the first field that is wrong is named.
class EntryReader
{
public:
    // Keeps references only, so the entry and the message must outlive the reader. The message
    // must be empty at the start, because an empty message is what counts as success.
    EntryReader(const QJsonObject &rEntry, QString &rqsWhy) : m_entry(rEntry), m_qsWhy(rqsWhy) {}

    bool ok() const { return m_qsWhy.isEmpty(); }

    /// Field @p pszField as a whole number from @p dMin to @p dMax (absent: @p nDefault).
    void whole(const char *pszField, double dMin, double dMax, qint64 nDefault, qint64 &rnValue)
    {
        // After the first error nothing more is read and rnValue keeps what it had, so callers
        // initialise their variables.
        if (ok() && !wholeNumber(m_entry.value(QLatin1String(pszField)), dMin, dMax, nDefault, rnValue))
            m_qsWhy = QStringLiteral("%1 is not a whole number from %2 to %3")
                          .arg(QLatin1String(pszField))
                          .arg(qint64(dMin))
                          .arg(qint64(dMax));
    }

    /// Field @p pszField as a list of texts (absent: empty).
    void texts(const char *pszField, int nMax, QStringList &rValues)
    {
        const QJsonValue v = m_entry.value(QLatin1String(pszField));
        rValues.clear();
        if (!ok() || v.isUndefined())
            return;
        // Anything but an array gives an empty one here, so the loop is skipped and isArray()
        // decides the failure.
        const QJsonArray a = v.toArray();
        bool bTexts = v.isArray() && a.size() <= nMax;
        for (const QJsonValue &t : a) {
            bTexts = bTexts && t.isString();
            rValues.append(t.toString());
        }
        if (!bTexts)
            m_qsWhy = QStringLiteral("%1 is not a list of at most %2 texts").arg(QLatin1String(pszField)).arg(nMax);
    }

    /// Field @p pszField as a text (absent: empty).
    void text(const char *pszField, QString &rqsValue)
    {
        const QJsonValue v = m_entry.value(QLatin1String(pszField));
        if (ok() && !v.isUndefined() && !v.isString())
            m_qsWhy = QStringLiteral("%1 is not a text").arg(QLatin1String(pszField));
        rqsValue = v.toString();
    }

    void fail(const QString &rqsWhy)
    {
        if (ok())
            m_qsWhy = rqsWhy;
    }

private:
    const QJsonObject &m_entry;
    QString &m_qsWhy;
};

/// Reads parameter entry @p rValue into @p rDescr; @p rqsWhy names the wrong field.
bool parseEntry(const QJsonValue &rValue, KvMdDescription &rDescr, QString &rqsWhy)
{
    if (!rValue.isObject()) {
        rqsWhy = QStringLiteral("is not an object");
        return false;
    }
    const QJsonObject o = rValue.toObject();
    EntryReader r(o, rqsWhy);
    KvMdDescription &d = rDescr;
    qint64 nNumber = 0;
    qint64 nSize = 0;
    r.whole("number", 0, 2147483647.0, -1, nNumber);
    // An absent number has passed whole() as -1 and is caught here; unlike the other fields it has
    // no usable default.
    if (r.ok() && !o.contains(QLatin1String("number")))
        r.fail(QStringLiteral("number is missing"));
    r.whole("size", 0, 65535, 0, nSize);
    d.lNumber = long(nNumber);
    d.nSize = int(nSize);
    QString qsType;
    r.text("type", qsType);
    if (qsType == QLatin1String("hex"))
        d.eType = KvMdType::HexBits;
    else if (qsType == QLatin1String("bico"))
        d.eType = KvMdType::BicoSource;
    else if (qsType == QLatin1String("dec"))
        d.eType = KvMdType::Decimal;
    else
        r.fail(QStringLiteral("type is not \"dec\", \"hex\" or \"bico\""));
    // Without "min" and "max" both limits are 0 and the parameter accepts only 0. Limits within
    // 2^53 also convert exactly to the doubles that the defaults are compared with below.
    r.whole("min", -kMaxWhole, kMaxWhole, 0, d.llMin);
    r.whole("max", -kMaxWhole, kMaxWhole, 0, d.llMax);
    if (r.ok() && d.llMin > d.llMax)
        r.fail(QStringLiteral("min is above max"));
    const QJsonValue def = o.value(QLatin1String("default"));
    // A single default is treated as a list of one, and an absent one as a list holding min, so
    // the loop below handles the three forms alike.
    const QJsonArray defaults = def.isArray() ? def.toArray() : QJsonArray{def.isUndefined() ? QJsonValue(double(d.llMin)) : def};
    if (r.ok() && defaults.isEmpty())
        r.fail(QStringLiteral("default is an empty list"));
    for (int i = 0; r.ok() && i < defaults.size(); ++i) {
        const QString qsField = def.isArray() ? QStringLiteral("default[%1]").arg(i) : QStringLiteral("default");
        qint64 n = 0;
        if (!wholeNumber(defaults.at(i), double(d.llMin), double(d.llMax), d.llMin, n))
            r.fail(QStringLiteral("%1 is not a whole number from min to max (%2 to %3)").arg(qsField).arg(d.llMin).arg(d.llMax));
        d.defaults.append(n);
    }
    r.text("unit", d.qsUnit);
    r.text("name", d.qsNameEng);
    r.text("name_deu", d.qsNameDeu);
    r.text("value", d.qsModuleValue);
    // The lower limit of 1 matters to writeValue, which divides by the scale.
    r.whole("scale", 1, kMaxScale, 1, d.llScale);
    r.whole("offset", -kMaxWhole, kMaxWhole, 0, d.llOffset);
    qint64 nDecimals = 0;
    r.whole("decimals", 0, 6, 0, nDecimals);
    d.nDecimals = int(nDecimals);
    r.texts("bits", 32, d.bitNames);
    return r.ok();
}

// Stops at the first wrong entry, when rMap may already hold the earlier ones. Both callers
// therefore pass a local map and drop it on failure.
bool parseDescriptions(const QString &rqsPath, QHash<long, KvMdDescription> &rMap, QString &rqsWhy)
{
    // Every message names the file and the place in it, with outside text quoted.
    const QString qsFile = KvGfwFiles::quoted(rqsPath, 300);
    QByteArray bytes;
    QString qsRead;
    if (!KvGfwFiles::readInput(rqsPath, bytes, qsRead)) {
        rqsWhy = QStringLiteral("%1: %2").arg(qsFile, qsRead);
        return false;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError) {
        const int nLine = bytes.left(err.offset).count('\n') + 1;
        rqsWhy = QStringLiteral("%1: not valid JSON at line %2: %3").arg(qsFile).arg(nLine).arg(err.errorString());
        return false;
    }
    if (!doc.isObject() || !doc.object().value(QLatin1String("parameters")).isArray()) {
        rqsWhy = QStringLiteral("%1: the file must hold one JSON object with a list \"parameters\"").arg(qsFile);
        return false;
    }
    const QJsonArray params = doc.object().value(QLatin1String("parameters")).toArray();
    for (int i = 0; i < params.size(); ++i) {
        KvMdDescription d;
        QString qsWhy;
        const bool bOk = parseEntry(params.at(i), d, qsWhy);
        // In a failed entry, 0 or -1 may just mean that the number was not read, so only a number
        // above 0 is named there.
        const QString qsEntry = bOk || d.lNumber > 0 ? QStringLiteral("parameters[%1] (parameter %2)").arg(i).arg(d.lNumber)
                                                     : QStringLiteral("parameters[%1]").arg(i);
        // Inserting a second entry with the same number would silently replace the first.
        if (bOk && rMap.contains(d.lNumber))
            qsWhy = QStringLiteral("number %1 is given twice").arg(d.lNumber);
        if (!qsWhy.isEmpty()) {
            rqsWhy = QStringLiteral("%1: %2: %3").arg(qsFile, qsEntry, qsWhy);
            return false;
        }
        rMap.insert(d.lNumber, d);
    }
    return true;
}

// The caller holds the store's mutex.
void ensureLoaded(Store &s)
{
    if (s.bLoaded)
        return;
    // Set before parsing, so a bad file is read and warned about once and not again on each
    // access. The descriptions then stay empty until loadDescriptions succeeds.
    s.bLoaded = true;
    QString qsWhy;
    QHash<long, KvMdDescription> map;
    if (parseDescriptions(KvMdData::descriptionFile(), map, qsWhy))
        s.descriptions = map;
    else
        qWarning("machine data %s", qUtf8Printable(KvGfwFiles::oneLine(qsWhy)));
}

} // namespace

bool KvMdDescription::bitUsed(int nBit) const
{
    if (nBit < 0 || nBit > 31)
        return false;
    // If names are given they alone decide, and an empty name marks an unused bit.
    if (!bitNames.isEmpty())
        return nBit < bitNames.size() && !bitNames.at(nBit).isEmpty();
    // Without names, the bits up to the highest one set in max count as used: max 5 (binary 101)
    // gives bits 0 to 2, bit 1 included.
    return (quint64(llMax) >> nBit) != 0;
}

QString KvMdDescription::name(const QString &rqsLanguage) const
{
    if (rqsLanguage == QLatin1String("deu") && !qsNameDeu.isEmpty())
        return qsNameDeu;
    return qsNameEng;
}

bool KvMdDescription::hasIndex(long lIndex) const
{
    // Size 0 means a single value, addressed by -1 only; index 0 is refused there.
    return nSize == 0 ? lIndex == -1 : (lIndex >= 0 && lIndex < nSize);
}

qint64 KvMdDescription::defaultValue(long lIndex) const
{
    if (defaults.isEmpty())
        return llMin;
    // The last default also serves the indexes after it: with defaults 10 and 20, index 5 gives
    // 20. Index -1 takes the first.
    const int n = lIndex < 0 ? 0 : int(qMin<long>(lIndex, defaults.size() - 1));
    return defaults.at(n);
}

// The environment variable wins over the path set at build time; with neither, the path is a null
// string.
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
    // Parsed before the lock is taken, so other threads can go on reading meanwhile; on failure
    // the descriptions in use stay.
    if (!parseDescriptions(rqsPath, map, qsWhy)) {
        if (pqsWhy)
            *pqsWhy = qsWhy;
        return false;
    }
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    // Keeps ensureLoaded from replacing these descriptions with the default file later.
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

KvMdSource::~KvMdSource()
{
    // Keeps the store from holding a pointer to a destroyed source.
    KvMdData::removeSource(this);
}

void KvMdData::setSource(KvMdSource *pSource)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.pSource = pSource;
}

void KvMdData::removeSource(KvMdSource *pSource)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    // Only the registered source is cleared, so destroying an old one leaves its successor in
    // place.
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
    // servesUnit runs with the lock held, and the mutex is not recursive: an implementation that
    // calls back into KvMdData would deadlock.
    rpSource = s.pSource && s.pSource->servesUnit(lArea, lUnit) ? s.pSource : nullptr;
    return true;
}

} // namespace

bool KvMdData::readValue(long lArea, long lUnit, long lNumber, long lIndex, qint64 &rllValue, KvMdAccess *peAccess)
{
    KvMdDescription d;
    KvMdSource *pSource = nullptr;
    if (!lookUp(lArea, lUnit, lNumber, lIndex, d, pSource))
        return false;
    // Starts as writable, which holds for values kept in the store; the module branch lowers it
    // where needed.
    if (peAccess)
        *peAccess = KvMdAccess::Writable;
    if (pSource) {
        qint64 llModule = 0;
        bool bWritable = false;
        if (d.qsModuleValue.isEmpty() || !pSource->readModuleValue(lUnit, d.qsModuleValue, lIndex, llModule, bWritable)) {
            if (peAccess)
                *peAccess = KvMdAccess::NotInModule;
            return false;
        }
        if (peAccess && !bWritable)
            *peAccess = KvMdAccess::ReadOnly;
        // Module values come from outside: a list value beyond 64 bits is no value, shown as "#".
        // Worked out in 128 bits, where scale (up to 10^9) and offset (up to 2^53) cannot overflow.
        const __int128 llList = __int128(llModule) * d.llScale + d.llOffset;
        if (llList < std::numeric_limits<qint64>::min() || llList > std::numeric_limits<qint64>::max())
            return false;
        rllValue = qint64(llList);
        return true;
    }
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    // The lock is taken anew, since lookUp released its own on return. A default is returned but
    // not stored.
    rllValue = s.values.value(Key{lArea, lUnit, lNumber, lIndex}, d.defaultValue(lIndex));
    return true;
}

long KvMdData::writeValue(long lArea, long lUnit, long lNumber, long lIndex, qint64 llValue)
{
    KvMdDescription d;
    KvMdSource *pSource = nullptr;
    if (!lookUp(lArea, lUnit, lNumber, lIndex, d, pSource))
        return ErrNotFound;
    // The limits are in list units, so they are checked before the conversion to the module's
    // unit.
    if (llValue < d.llMin || llValue > d.llMax)
        return ErrLimits;
    if (pSource) {
        if (d.qsModuleValue.isEmpty())
            return ErrNotInModule;
        // Only values the module can hold: a step finer than its own unit is refused, not rounded.
        const qint64 llShifted = llValue - d.llOffset;
        // With scale 10 and offset 5, the value 25 shifts to 20 and the module gets 2, which
        // readValue turns back into 25. The value 27 shifts to 22, leaves 2 over and is refused.
        if (llShifted % d.llScale != 0)
            return ErrInvalidInput;
        return pSource->writeModuleValue(lUnit, d.qsModuleValue, lIndex, llShifted / d.llScale);
    }
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.values.insert(Key{lArea, lUnit, lNumber, lIndex}, llValue);
    return ErrNone;
}

void KvMdData::resetValues()
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    // Clears only the values kept here, so reads give the defaults again; the descriptions and the
    // source's values are not touched.
    s.values.clear();
}
