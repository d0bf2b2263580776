#pragma once

// The module the configuration page's form test and benchmark start from: one module whose
// every value of the page is readable, with full drive-object and drive-group lists.

#include <scriptedlogicbackend.h>

#include <kvsudbsirk27xlogicenums.h>

#include <QString>
#include <QStringList>

namespace ConfModule {
/// Entries of each drive-object list (drive objects 0 to 62) and of each drive-group list.
constexpr int kDrvObjEntries = 63;
constexpr int kDrvGroups = 4;

inline QStringList numbered(const QString &rqsPrefix, int nFirst, int nCount)
{
    QStringList list;
    for (int i = 0; i < nCount; ++i)
        list << rqsPrefix + QString::number(nFirst + i);
    return list;
}

/// Row n selects drive object n and drive group n % 4 (the list shows groups from 1); the
/// alarm acknowledgement its first entry, the retract logic its last; the source is 500.
inline void script(ScriptedLogicBackend &b, bool bSetup)
{
    namespace Rows = KvSuDbSIRk27xConfRows;
    b.setValueOf(eValHeaderText, QStringLiteral("Rk27x 1 (master)"));
    b.setValueOf(eValSetupMode, bSetup);
    b.setValueOf(eValMasterHdl, qulonglong(0x1000));
    b.setValueOf(eValNumTmModule, 1);
    b.setValueOf(eConfValSampleTime, QStringLiteral("12"));
    b.setValueOf(eConfValSampleTimeUnit, QStringLiteral("ms"));
    b.setValueOf(eConfValDisTime, QStringLiteral("12.5"));
    b.setValueOf(eConfValDisTimeUnit, QStringLiteral("ms"));
    b.setValueOf(eConfValTestDynaTime, QStringLiteral("8"));
    b.setValueOf(eConfValTestDynaTimeUnit, QStringLiteral("h"));
    b.setValueOf(eConfValSafetyAlarm, 0);
    b.setValueOf(eConfValSafetyAlarmList,
                 QStringList{"Acknowledge after the fault is removed", "Extended acknowledgement via F-DI"});
    b.setValueOf(eConfValDynaLedState, 2);
    b.setValueOf(eConfValDynaBico, QStringLiteral("500"));
    b.setValueOf(eConfValRetractLogic, 2);
    b.setValueOf(eConfValRetractLogicList, QStringList{"No retract logic", "Retract with SS2", "Retract with SS1"});
    for (int n = 0; n < Rows::kRows; ++n) {
        b.setValueOf(Rows::driveObj(n), n);
        b.setValueOf(Rows::driveObjList(n), numbered(QString(), 0, kDrvObjEntries));
        b.setValueOf(Rows::driveGroup(n), n % kDrvGroups);
        b.setValueOf(Rows::driveGroupList(n), numbered(QStringLiteral("Drive group "), 1, kDrvGroups));
    }
    b.setValueOf(eConfValInputFilterTime, QStringLiteral("2.25"));
    b.setValueOf(eConfValInputFilterTimeUnit, QStringLiteral("ms"));
    b.setValueOf(eConfValAutoTestStop, 1);
}
} // namespace ConfModule
