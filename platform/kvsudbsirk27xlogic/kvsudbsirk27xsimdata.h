#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

#include <array>

// The data of the simulated modules: what is saved in the module file and what
// the checksums are computed from. Times are kept in hundredths of their unit, so
// that they compare and save exactly.

namespace KvSuDbSIRk27xSim {

constexpr int kDrvObjRows = 6;
constexpr int kDrvObjCount = 63;       // drive objects 0 to 62
constexpr int kDrvGrpCount = 4;        // drive groups 1 to 4
constexpr int kFdiCount = 10;
constexpr int kFdoCount = 4;
constexpr int kOutRows = 6;
constexpr int kSafetyFunctions = 11;
constexpr int kStateSignals = 8;
constexpr int kAlarmChoices = 2;
constexpr int kRetractChoices = 3;
/// Input modes of an F-DI, as its mode list numbers them.
enum FdiMode : int {
    kModeNcNc = 0,  // two NC contacts
    kModeNcNo = 1,  // an NC and an NO contact (antivalent)
    kModeNc = 2,    // one NC contact
    kModeNo = 3,    // one NO contact
};
constexpr int kFdiModeChoices = kModeNo + 1;
/// The two DI contacts F-DI i reads: DI 2 i and DI 2 i + 1.
constexpr int firstContact(int i)
{
    return 2 * i;
}
constexpr int secondContact(int i)
{
    return 2 * i + 1;
}
constexpr int kOutGroupChoices = kDrvGrpCount + 2;  // none, module, drive groups 1 to 4
constexpr int kOutFunctionChoices = 9;
constexpr int kTestModeChoices = 3;
constexpr int kFdiChoices = kFdiCount + 1;           // none, F-DI 0 to 9

struct Limit {
    int nMin;  // hundredths
    int nMax;
};
constexpr Limit kSampleTime{100, 2500};
constexpr Limit kDisTime{100, 200000};
constexpr Limit kInputFilter{100, 10000};
constexpr Limit kTestDynaTime{0, 876000};

/// Parses decimal text ("12.5", "12,50") into hundredths; false for anything
/// that is not a finite number or lies outside the limit.
bool parseHundredths(const QString &rqsText, const Limit &limit, int &rnValue, bool &rbIsNumber);
/// Two decimals, as the module reports times.
QString formatHundredths(int nValue);

struct OutputRow {
    int nDrvGrp = 0;  // 0 = none or module-wide, 1 to 4 drive group
    int nFkt = 0;     // 0 = no function
    bool operator==(const OutputRow &o) const { return nDrvGrp == o.nDrvGrp && nFkt == o.nFkt; }
};

struct DriveGroup {
    std::array<int, kSafetyFunctions> fdi{};   // 0 = none, 1 + n = F-DI n
    std::array<bool, kStateSignals> sig{};
    bool operator==(const DriveGroup &o) const { return fdi == o.fdi && sig == o.sig; }
};

/// The safety settings of one side (master or slave) of a module.
struct SafetyData {
    int nSampleTime = 400;
    int nDisTime = 50000;
    int nInputFilter = 100;
    int nTestDynaTime = 800;
    int nSafetyAlarm = 0;
    int nRetractLogic = 0;
    quint32 ulDynaBico = 722;
    bool bAutoTestStop = true;
    std::array<int, kDrvObjRows> drvObj{};   // drive object number = list index
    std::array<int, kDrvObjRows> drvGrp{};   // list index 0 to 3 = drive group 1 to 4
    std::array<int, kFdiCount> fdiMode{};
    std::array<bool, kFdiCount> fdiTest{};
    std::array<std::array<OutputRow, kOutRows>, kFdoCount> outRows{};
    std::array<bool, kFdoCount> testState{};
    std::array<int, kFdoCount> testMode{};
    std::array<DriveGroup, kDrvGrpCount> drvGroups{};

    bool operator==(const SafetyData &o) const;
    bool operator!=(const SafetyData &o) const { return !(*this == o); }

    /// Bytes the function checksum is computed from (everything but the assignment rows).
    QByteArray functionBytes() const;
    /// Bytes the hardware checksum is computed from (drive-object and drive-group rows).
    QByteArray hardwareBytes() const;

    QJsonObject toJson() const;
    /// Strict: every field present, of its type and within its limits.
    /// @p rqsWhere names the side in messages ("module 1, master side").
    static bool fromJson(const QJsonObject &obj, SafetyData &rData, QString &rqsWhy,
                         const QString &rqsWhere = QStringLiteral("safety data"));
};

quint32 crc32Of(const QByteArray &bytes);

/// Target checksums, taken at the last confirm.
struct Targets {
    quint32 ulMasterFkt = 0;
    quint32 ulMasterHw = 0;
    quint32 ulSlaveFkt = 0;
    quint32 ulSlaveHw = 0;
    bool operator==(const Targets &o) const
    {
        return ulMasterFkt == o.ulMasterFkt && ulMasterHw == o.ulMasterHw
               && ulSlaveFkt == o.ulSlaveFkt && ulSlaveHw == o.ulSlaveHw;
    }
};

struct ModuleData {
    quint32 ulMasterHdl = 0;
    quint32 ulSlaveHdl = 0;
    QString qsHeader;
    QString qsHeaderEx;
    bool bActive = true;
    SafetyData master;
    SafetyData slave;
    Targets targets;

    bool operator==(const ModuleData &o) const;
    bool operator!=(const ModuleData &o) const { return !(*this == o); }

    /// Targets := actual checksums of both sides.
    void confirm();
    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject &obj, ModuleData &rData, QString &rqsWhy,
                         const QString &rqsWhere = QStringLiteral("module"));
};

/// The two modules of a machine as shipped: plausible settings, confirmed.
QVector<ModuleData> freshModules();

/// Whole module file contents.
QByteArray toFileBytes(const QVector<ModuleData> &modules);
bool fromFileBytes(const QByteArray &bytes, QVector<ModuleData> &rModules, QString &rqsWhy);

} // namespace KvSuDbSIRk27xSim
