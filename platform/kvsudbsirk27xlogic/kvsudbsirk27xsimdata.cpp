#include "kvsudbsirk27xsimdata.h"

#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <zlib.h>

#include <cmath>

namespace KvSuDbSIRk27xSim {

namespace {

// Both must match on load. Raising the version makes fromFileBytes reject files written with the
// previous number.
constexpr const char *kFormat = "kvsudbsirk27x-module-data";
constexpr int kVersion = 1;
// The rejection texts spell out 8 and 256 as plain words, so they have to be changed together with
// these limits.
constexpr int kMaxModules = 8;
constexpr int kMaxHeaderLength = 256;
// Indexed by F-DO number and used only in rejection texts, e.g. F-DO 2 is reported as terminal
// X533.
constexpr const char *kFdoTerminals[kFdoCount] = {"X523", "X525", "X533", "X535"};

// Strict readers for the module file: each names the field it rejects.
class Reader
{
public:
    // The place text is copied, whereas the reason is a reference: a failure writes straight into
    // the string of the outermost caller, even from nested readers.
    Reader(const QJsonObject &obj, const QString &qsWhere, QString &rqsWhy)
        : m_obj(obj), m_qsWhere(qsWhere), m_rqsWhy(rqsWhy)
    {
    }

    // A missing key yields an undefined value, which fails the type test. Every field is therefore
    // mandatory; there are no defaults for absent ones. Unknown keys are ignored.
    bool integer(const char *key, qint64 nMin, qint64 nMax, qint64 &rnValue)
    {
        const QJsonValue v = m_obj.value(QLatin1String(key));
        return toInteger(v, key, nMin, nMax, rnValue);
    }
    // The cast does not check anything itself, so the limits passed in must fit T. The target
    // keeps its old value on failure.
    template<typename T>
    bool integerTo(const char *key, qint64 nMin, qint64 nMax, T &rValue)
    {
        qint64 n = 0;
        if (!integer(key, nMin, nMax, n))
            return false;
        rValue = static_cast<T>(n);
        return true;
    }
    bool boolean(const char *key, bool &rbValue)
    {
        const QJsonValue v = m_obj.value(QLatin1String(key));
        if (!v.isBool())
            return fail(key, "is not true or false");
        rbValue = v.toBool();
        return true;
    }
    // An empty text is accepted. The length counts UTF-16 units, so a character outside the basic
    // plane counts as two.
    bool text(const char *key, QString &rqsValue)
    {
        const QJsonValue v = m_obj.value(QLatin1String(key));
        if (!v.isString() || v.toString().size() > kMaxHeaderLength)
            return fail(key, "is not a text of at most 256 characters");
        rqsValue = v.toString();
        return true;
    }
    // Times are stored as text such as "4.00", so a plain JSON number is rejected here. The text
    // passes through the same parser and limits as parseHundredths gives any other caller.
    bool time(const char *key, const Limit &limit, int &rnValue)
    {
        const QJsonValue v = m_obj.value(QLatin1String(key));
        bool bIsNumber = false;
        if (!v.isString() || !parseHundredths(v.toString(), limit, rnValue, bIsNumber))
            return fail(key, "is no time within its limits");
        return true;
    }
    bool object(const char *key, QJsonObject &rObj)
    {
        const QJsonValue v = m_obj.value(QLatin1String(key));
        if (!v.isObject())
            return fail(key, "is not an object");
        rObj = v.toObject();
        return true;
    }
    // The size must match exactly; shorter arrays are not padded and longer ones are not cut.
    bool array(const char *key, int nSize, QJsonArray &rArray)
    {
        const QJsonValue v = m_obj.value(QLatin1String(key));
        if (!v.isArray() || v.toArray().size() != nSize)
            return fail(key, "is not an array of the expected size");
        rArray = v.toArray();
        return true;
    }
    // Entries are written as they are accepted, so a failure at entry 3 leaves entries 0 to 2
    // already changed. Callers therefore read into a local object and discard it on failure.
    template<std::size_t N>
    bool intArray(const char *key, int nMin, int nMax, std::array<int, N> &rValues)
    {
        QJsonArray a;
        if (!array(key, int(N), a))
            return false;
        for (std::size_t i = 0; i < N; ++i) {
            qint64 n = 0;
            if (!toInteger(a.at(int(i)), entry(key, i), nMin, nMax, n))
                return false;
            rValues[i] = int(n);
        }
        return true;
    }
    template<std::size_t N>
    bool boolArray(const char *key, std::array<bool, N> &rValues)
    {
        QJsonArray a;
        if (!array(key, int(N), a))
            return false;
        for (std::size_t i = 0; i < N; ++i) {
            if (!a.at(int(i)).isBool())
                return fail(entry(key, i), "is not true or false");
            rValues[i] = a.at(int(i)).toBool();
        }
        return true;
    }
    // Returns false in every case, which lets a reader record the reason and leave in one
    // statement.
    bool fail(const char *key, const char *what) { return fail(QLatin1String(key), what); }
    bool fail(const QString &rqsKey, const char *what)
    {
        // Gives for example "module 1, master side: fdiModes[3] is not a number".
        m_rqsWhy = QStringLiteral("%1: %2 %3").arg(m_qsWhere, rqsKey, QLatin1String(what));
        return false;
    }

private:
    static QString entry(const char *key, std::size_t i)
    {
        return QStringLiteral("%1[%2]").arg(QLatin1String(key)).arg(i);
    }
    bool toInteger(const QJsonValue &v, const char *key, qint64 nMin, qint64 nMax, qint64 &rnValue)
    {
        return toInteger(v, QLatin1String(key), nMin, nMax, rnValue);
    }
    // JSON numbers arrive as doubles. The whole-number test rejects 2.5 but accepts 2.0, and the
    // limits are compared before the conversion so that an oversized value never reaches the cast.
    // The limits in use go up to 0xffffffff, which a double holds exactly.
    bool toInteger(const QJsonValue &v, const QString &key, qint64 nMin, qint64 nMax, qint64 &rnValue)
    {
        if (!v.isDouble())
            return fail(key, "is not a number");
        const double d = v.toDouble();
        if (!std::isfinite(d) || std::floor(d) != d || d < double(nMin) || d > double(nMax))
            return fail(key, "is not a whole number within its limits");
        rnValue = qint64(d);
        return true;
    }

    const QJsonObject &m_obj;
    QString m_qsWhere;
    // Written only by a failure; a successful read leaves an earlier text in place.
    QString &m_rqsWhy;
};

template<std::size_t N>
QJsonArray toArray(const std::array<int, N> &values)
{
    QJsonArray a;
    for (int v : values)
        a.append(v);
    return a;
}

template<std::size_t N>
QJsonArray toArray(const std::array<bool, N> &values)
{
    QJsonArray a;
    for (bool v : values)
        a.append(v);
    return a;
}

// Writes the bare elements without a count, since the array size is fixed. The element type
// decides the width: four bytes for an int, one for a bool.
template<typename T, std::size_t N>
void writeAll(QDataStream &out, const std::array<T, N> &values)
{
    for (const T &v : values)
        out << v;
}

} // namespace

// Reads a decimal text into hundredths, with comma or point as separator: "1,5" gives 150.
// rbIsNumber tells the two failures apart: false means the text is no number, true with a false
// result means it is outside the limits. rnValue is untouched in both cases.
bool parseHundredths(const QString &rqsText, const Limit &limit, int &rnValue, bool &rbIsNumber)
{
    QString qsText = rqsText.trimmed();
    qsText.replace(QLatin1Char(','), QLatin1Char('.'));
    bool bOk = false;
    const double d = qsText.toDouble(&bOk);
    rbIsNumber = bOk && std::isfinite(d);
    if (!rbIsNumber)
        return false;
    // Limits hold for the value as typed; only then is it rounded to two decimals.
    if (d < limit.nMin / 100.0 || d > limit.nMax / 100.0)
        return false;
    // Rounding rather than truncating matters because a product such as 0.29 * 100.0 falls just
    // below 29. Because the limits were tested first, 500.004 is refused under a maximum of 50000
    // although it would round to it.
    rnValue = int(std::llround(d * 100.0));
    // Keeps the stored integer within the limits whatever the floating-point steps produced.
    rnValue = qBound(limit.nMin, rnValue, limit.nMax);
    return true;
}

QString formatHundredths(int nValue)
{
    // The digits themselves: what QString::number(nValue / 100.0, 'f', 2) writes, without the
    // double and its formatter (every page redraw reads the times).
    const qint64 llAbs = qAbs(qint64(nValue));
    const int nCents = int(llAbs % 100);
    QString qs = QString::number(llAbs / 100);
    qs.reserve(qs.size() + 4);
    if (nValue < 0)
        qs.prepend(QLatin1Char('-'));
    qs += QLatin1Char('.');
    qs += QLatin1Char(char('0' + nCents / 10));
    qs += QLatin1Char(char('0' + nCents % 10));
    return qs;
}

// A field added to the data must be added here too, otherwise two sets that differ only in it
// compare as equal.
bool SafetyData::operator==(const SafetyData &o) const
{
    return nSampleTime == o.nSampleTime && nDisTime == o.nDisTime && nInputFilter == o.nInputFilter
           && nTestDynaTime == o.nTestDynaTime && nSafetyAlarm == o.nSafetyAlarm
           && nRetractLogic == o.nRetractLogic && ulDynaBico == o.ulDynaBico
           && bAutoTestStop == o.bAutoTestStop && drvObj == o.drvObj && drvGrp == o.drvGrp
           && fdiMode == o.fdiMode && fdiTest == o.fdiTest && outRows == o.outRows
           && testState == o.testState && testMode == o.testMode && drvGroups == o.drvGroups;
}

// Input of the functions checksum. Order, widths and byte order are part of the result: changing
// any of them changes the checksum of unchanged data, and targets already stored in files no
// longer match. The drive objects and their groups are left out because hardwareBytes covers them.
QByteArray SafetyData::functionBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    // The explicit casts pin each value to four bytes, so the seven numbers and the flag take 29
    // bytes.
    out << qint32(nSampleTime) << qint32(nDisTime) << qint32(nInputFilter) << qint32(nTestDynaTime)
        << qint32(nSafetyAlarm) << qint32(nRetractLogic) << quint32(ulDynaBico) << bAutoTestStop;
    writeAll(out, fdiMode);
    writeAll(out, fdiTest);
    for (const auto &rows : outRows) {
        for (const OutputRow &row : rows)
            out << qint32(row.nDrvGrp) << qint32(row.nFkt);
    }
    writeAll(out, testState);
    writeAll(out, testMode);
    for (const DriveGroup &group : drvGroups) {
        writeAll(out, group.fdi);
        writeAll(out, group.sig);
    }
    return bytes;
}

// Input of the hardware checksum. Changing a drive object alters only this checksum, while
// changing an input mode alters only the functions one.
QByteArray SafetyData::hardwareBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    writeAll(out, drvObj);
    writeAll(out, drvGrp);
    return bytes;
}

// The keys must stay identical to those in fromJson, which requires each of them.
QJsonObject SafetyData::toJson() const
{
    QJsonObject obj;
    obj.insert("sampleTime", formatHundredths(nSampleTime));
    obj.insert("discrepancyTime", formatHundredths(nDisTime));
    obj.insert("inputFilterTime", formatHundredths(nInputFilter));
    obj.insert("testDynamisationTime", formatHundredths(nTestDynaTime));
    obj.insert("safetyAlarm", nSafetyAlarm);
    obj.insert("retractLogic", nRetractLogic);
    // A JSON number is a double; it represents all 32-bit unsigned values exactly, so the source
    // survives the round trip.
    obj.insert("dynamisationSource", double(ulDynaBico));
    obj.insert("autoTestStop", bAutoTestStop);
    obj.insert("driveObjects", toArray(drvObj));
    obj.insert("driveGroups", toArray(drvGrp));
    obj.insert("fdiModes", toArray(fdiMode));
    obj.insert("fdiTests", toArray(fdiTest));
    QJsonArray outputs;
    for (const auto &rows : outRows) {
        QJsonArray a;
        for (const OutputRow &row : rows)
            a.append(QJsonObject{{"driveGroup", row.nDrvGrp}, {"function", row.nFkt}});
        outputs.append(a);
    }
    obj.insert("outputRows", outputs);
    obj.insert("testStates", toArray(testState));
    obj.insert("testModes", toArray(testMode));
    QJsonArray groups;
    for (const DriveGroup &group : drvGroups)
        groups.append(QJsonObject{{"fdi", toArray(group.fdi)}, {"signals", toArray(group.sig)}});
    obj.insert("driveGroupFunctions", groups);
    return obj;
}

// Checks field by field and stops at the first rejection, so the reason names one field even if
// several are wrong. rData is assigned only at the end.
bool SafetyData::fromJson(const QJsonObject &obj, SafetyData &rData, QString &rqsWhy, const QString &rqsWhere)
{
    SafetyData d;
    Reader r(obj, rqsWhere, rqsWhy);
    // The choice indexes count from 0, so their upper limit is the number of choices minus one.
    if (!r.time("sampleTime", kSampleTime, d.nSampleTime)
        || !r.time("discrepancyTime", kDisTime, d.nDisTime)
        || !r.time("inputFilterTime", kInputFilter, d.nInputFilter)
        || !r.time("testDynamisationTime", kTestDynaTime, d.nTestDynaTime)
        || !r.integerTo("safetyAlarm", 0, kAlarmChoices - 1, d.nSafetyAlarm)
        || !r.integerTo("retractLogic", 0, kRetractChoices - 1, d.nRetractLogic)
        || !r.integerTo("dynamisationSource", 0, 0xffffffffLL, d.ulDynaBico)
        || !r.boolean("autoTestStop", d.bAutoTestStop)
        || !r.intArray("driveObjects", 0, kDrvObjCount - 1, d.drvObj)
        || !r.intArray("driveGroups", 0, kDrvGrpCount - 1, d.drvGrp)
        || !r.intArray("fdiModes", 0, kFdiModeChoices - 1, d.fdiMode)
        || !r.boolArray("fdiTests", d.fdiTest)
        || !r.boolArray("testStates", d.testState)
        || !r.intArray("testModes", 0, kTestModeChoices - 1, d.testMode))
        return false;

    QJsonArray outputs;
    if (!r.array("outputRows", kFdoCount, outputs))
        return false;
    for (int t = 0; t < kFdoCount; ++t) {
        // toArray gives an empty array for anything that is not an array, so a wrong type and a
        // wrong row count end in the same message.
        const QJsonArray rows = outputs.at(t).toArray();
        if (!outputs.at(t).isArray() || rows.size() != kOutRows)
            return r.fail(QStringLiteral("outputRows[%1] (F-DO %1, terminal %2)").arg(t).arg(QLatin1String(kFdoTerminals[t])),
                          "does not hold six rows");
        for (int k = 0; k < kOutRows; ++k) {
            // The F-DO keeps its number from 0 while the row is counted from 1: outRows[2][0] is
            // reported as F-DO 2 (terminal X533), row 1.
            const QString qsRow = QStringLiteral("%1, F-DO %2 (terminal %3), row %4")
                                      .arg(rqsWhere).arg(t).arg(QLatin1String(kFdoTerminals[t])).arg(k + 1);
            if (!rows.at(k).isObject()) {
                rqsWhy = qsRow + QStringLiteral(": is no object");
                return false;
            }
            Reader rowReader(rows.at(k).toObject(), qsRow, rqsWhy);
            if (!rowReader.integerTo("driveGroup", 0, kDrvGrpCount, d.outRows[t][k].nDrvGrp)
                || !rowReader.integerTo("function", 0, kOutFunctionChoices - 1, d.outRows[t][k].nFkt))
                return false;
        }
    }
    QJsonArray groups;
    if (!r.array("driveGroupFunctions", kDrvGrpCount, groups))
        return false;
    for (int g = 0; g < kDrvGrpCount; ++g) {
        // Drive groups are also counted from 1 in the messages, so index 0 is reported as drive
        // group 1.
        const QString qsGroup = QStringLiteral("%1, drive group %2").arg(rqsWhere).arg(g + 1);
        if (!groups.at(g).isObject()) {
            rqsWhy = qsGroup + QStringLiteral(": is no object");
            return false;
        }
        const QJsonObject groupObj = groups.at(g).toObject();
        Reader groupReader(groupObj, qsGroup, rqsWhy);
        if (!groupReader.intArray("fdi", 0, kFdiChoices - 1, d.drvGroups[g].fdi)
            || !groupReader.boolArray("signals", d.drvGroups[g].sig))
            return false;
    }
    rData = d;
    return true;
}

// The first call with a null buffer only fetches zlib's start value; the second runs over the
// data. Empty input gives 0.
quint32 crc32Of(const QByteArray &bytes)
{
    uLong crc = ::crc32(0L, Z_NULL, 0);
    crc = ::crc32(crc, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size()));
    return quint32(crc);
}

// The targets take part, so confirming changed data makes a module differ from its earlier copy
// even though both sides stay the same.
bool ModuleData::operator==(const ModuleData &o) const
{
    return ulMasterHdl == o.ulMasterHdl && ulSlaveHdl == o.ulSlaveHdl && qsHeader == o.qsHeader
           && qsHeaderEx == o.qsHeaderEx && bActive == o.bActive && master == o.master
           && slave == o.slave && targets == o.targets;
}

// Takes the present checksums of both sides as targets. Later edits do not update them, so target
// and actual differ until this is called again.
void ModuleData::confirm()
{
    targets.ulMasterFkt = crc32Of(master.functionBytes());
    targets.ulMasterHw = crc32Of(master.hardwareBytes());
    targets.ulSlaveFkt = crc32Of(slave.functionBytes());
    targets.ulSlaveHw = crc32Of(slave.hardwareBytes());
}

// Writes the targets as they stand and does not confirm first, so edits still awaiting
// confirmation remain recognisable after loading.
QJsonObject ModuleData::toJson() const
{
    QJsonObject obj;
    obj.insert("masterHandle", double(ulMasterHdl));
    obj.insert("slaveHandle", double(ulSlaveHdl));
    obj.insert("header", qsHeader);
    obj.insert("headerSlave", qsHeaderEx);
    obj.insert("active", bActive);
    obj.insert("master", master.toJson());
    obj.insert("slave", slave.toJson());
    obj.insert("targets", QJsonObject{{"masterFunctions", double(targets.ulMasterFkt)},
                                      {"masterHardware", double(targets.ulMasterHw)},
                                      {"slaveFunctions", double(targets.ulSlaveFkt)},
                                      {"slaveHardware", double(targets.ulSlaveHw)}});
    return obj;
}

// Handle 0 is rejected on either side. The targets are checked for range only and not compared
// with the data, so a module with unconfirmed edits loads normally.
bool ModuleData::fromJson(const QJsonObject &obj, ModuleData &rData, QString &rqsWhy, const QString &rqsWhere)
{
    ModuleData d;
    Reader r(obj, rqsWhere, rqsWhy);
    QJsonObject masterObj, slaveObj, targetsObj;
    if (!r.integerTo("masterHandle", 1, 0xffffffffLL, d.ulMasterHdl)
        || !r.integerTo("slaveHandle", 1, 0xffffffffLL, d.ulSlaveHdl)
        || !r.text("header", d.qsHeader) || !r.text("headerSlave", d.qsHeaderEx)
        || !r.boolean("active", d.bActive) || !r.object("master", masterObj)
        || !r.object("slave", slaveObj) || !r.object("targets", targetsObj))
        return false;
    if (!SafetyData::fromJson(masterObj, d.master, rqsWhy, rqsWhere + QStringLiteral(", master side"))
        || !SafetyData::fromJson(slaveObj, d.slave, rqsWhy, rqsWhere + QStringLiteral(", slave side")))
        return false;
    Reader t(targetsObj, rqsWhere + QStringLiteral(", targets"), rqsWhy);
    if (!t.integerTo("masterFunctions", 0, 0xffffffffLL, d.targets.ulMasterFkt)
        || !t.integerTo("masterHardware", 0, 0xffffffffLL, d.targets.ulMasterHw)
        || !t.integerTo("slaveFunctions", 0, 0xffffffffLL, d.targets.ulSlaveFkt)
        || !t.integerTo("slaveHardware", 0, 0xffffffffLL, d.targets.ulSlaveHw))
        return false;
    rData = d;
    return true;
}

QVector<ModuleData> freshModules()
{
    QVector<ModuleData> modules(2);
    for (int m = 0; m < modules.size(); ++m) {
        ModuleData &mod = modules[m];
        // Gives drive objects 3 and 4 for the first module, 5 and 6 for the second. The module
        // number sits in the upper 16 bits of the handle, so the handles are 0x00010003,
        // 0x00010004, 0x00020005 and 0x00020006, all distinct as loading demands.
        const int nMasterDo = 3 + 2 * m;
        mod.ulMasterHdl = quint32(0x00010000 * (m + 1) + nMasterDo);
        mod.ulSlaveHdl = quint32(0x00010000 * (m + 1) + nMasterDo + 1);
        mod.qsHeader = QStringLiteral("Rk27x.%1  Master DO %2").arg(m + 1).arg(nMasterDo);
        mod.qsHeaderEx = QStringLiteral("Rk27x.%1  Slave DO %2").arg(m + 1).arg(nMasterDo + 1);

        SafetyData &d = mod.master;
        // Times are in hundredths: 50000 stands for 500.00 and 400 for 4.00.
        d.nDisTime = m == 0 ? 50000 : 20000;
        d.nSampleTime = m == 0 ? 400 : 800;
        d.nSafetyAlarm = m;
        d.nRetractLogic = m == 0 ? 0 : 1;
        d.bAutoTestStop = m == 0;
        d.drvObj = m == 0 ? std::array<int, kDrvObjRows>{2, 5, 6, 7, 0, 0}
                          : std::array<int, kDrvObjRows>{4, 8, 9, 0, 0, 0};
        d.drvGrp = m == 0 ? std::array<int, kDrvObjRows>{0, 0, 1, 2, 0, 0}
                          : std::array<int, kDrvObjRows>{0, 1, 1, 0, 0, 0};
        d.fdiMode = {0, 0, 1, 0, 0, 2, 2, 0, 3, 0};
        d.fdiTest = {true, true, false, true, false, false, false, true, true, false};
        for (int t = 0; t < kFdoCount; ++t) {
            // Drive groups in output rows are numbered from 1, unlike the entries of drvGrp, which
            // start at 0. The modulo with one choice fewer and the added 1 keep the function from
            // becoming 0.
            d.outRows[t][0] = {t % kDrvGrpCount + 1, 1 + (t + m) % (kOutFunctionChoices - 1)};
            d.outRows[t][1] = {0, t == 0 ? 8 : 0};
            d.testMode[t] = (t + m) % kTestModeChoices;
            d.testState[t] = t < 2;
        }
        for (int g = 0; g < kDrvGrpCount; ++g) {
            DriveGroup &grp = d.drvGroups[g];
            // The first five functions get an input index from 1 to kFdiCount, the rest get 0.
            // With ten inputs, group 1, function 2 of the first module gives 1 + (2 + 2 + 0) % 10
            // = 5.
            for (int f = 0; f < kSafetyFunctions; ++f)
                grp.fdi[f] = f < 5 ? 1 + (2 * g + f + m) % kFdiCount : 0;
            // Each group has one signal more than the one before: group 0 sets signals 0 and 1,
            // group 1 sets 0 to 2.
            for (int s = 0; s < kStateSignals; ++s)
                grp.sig[s] = s <= g + 1;
        }
        // Has to follow all settings of the master side, because it copies the values once.
        // Confirming comes last so that the targets match both finished sides.
        mod.slave = mod.master;
        mod.confirm();
    }
    return modules;
}

// The list is written without a check. To be readable again it must hold 1 to 8 modules whose
// handles are all different.
QByteArray toFileBytes(const QVector<ModuleData> &modules)
{
    QJsonArray a;
    for (const ModuleData &m : modules)
        a.append(m.toJson());
    const QJsonObject root{{"format", QLatin1String(kFormat)}, {"version", kVersion}, {"modules", a}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool fromFileBytes(const QByteArray &bytes, QVector<ModuleData> &rModules, QString &rqsWhy)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // A failed parse gives a null document, and the error then holds the reason and the byte
    // offset. A valid file may still have an array at its root, hence the separate object test.
    if (doc.isNull()) {
        rqsWhy = QStringLiteral("not JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset);
        return false;
    }
    if (!doc.isObject()) {
        rqsWhy = QStringLiteral("not a JSON object");
        return false;
    }
    const QJsonObject root = doc.object();
    // A missing or non-numeric version becomes -1 and a missing format an empty text; neither can
    // match.
    if (root.value("format").toString() != QLatin1String(kFormat) || root.value("version").toInt(-1) != kVersion) {
        rqsWhy = QStringLiteral("unknown format or version");
        return false;
    }
    const QJsonValue modulesValue = root.value("modules");
    const QJsonArray a = modulesValue.toArray();
    if (!modulesValue.isArray() || a.isEmpty() || a.size() > kMaxModules) {
        rqsWhy = QStringLiteral("modules is not a list of 1 to 8 modules");
        return false;
    }
    QVector<ModuleData> modules;
    QSet<quint32> handles;
    for (int i = 0; i < a.size(); ++i) {
        const QJsonValue v = a.at(i);
        const QString qsWhere = QStringLiteral("module %1").arg(i + 1);
        ModuleData m;
        if (!v.isObject()) {
            rqsWhy = qsWhere + QStringLiteral(": is not an object");
            return false;
        }
        if (!ModuleData::fromJson(v.toObject(), m, rqsWhy, qsWhere))
            return false;
        // Handles must be unique over both sides of all modules, not just among masters. If module
        // 1 uses 0x00010004 as slave, module 2 may not use it as master either. The last
        // comparison catches a module whose two handles are equal, as they are not in the set yet.
        if (handles.contains(m.ulMasterHdl) || handles.contains(m.ulSlaveHdl) || m.ulMasterHdl == m.ulSlaveHdl) {
            rqsWhy = qsWhere + QStringLiteral(": module handles are not unique");
            return false;
        }
        handles << m.ulMasterHdl << m.ulSlaveHdl;
        modules.append(m);
    }
    // Reached only when every module was accepted; one bad module rejects the entire file.
    rModules = modules;
    return true;
}

} // namespace KvSuDbSIRk27xSim
