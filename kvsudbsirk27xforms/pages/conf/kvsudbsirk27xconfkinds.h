#pragma once

#include "../../base/kvsudbsirk27xformkinds.h"

/// Form value kinds of the configuration page; a row kind takes the row (0 to 5) as iWindex.
namespace KvSuDbSIRk27xConfKinds {
using namespace KvSuDbSIRk27xFormKinds;
enum ConfKind : int {
    kDrvGroup = 3,       // drive group of a row
    kDrvObj = 4,         // drive object of a row
    kQuitAlarm = 5,      // alarm acknowledgement
    kRetractLogic = 6,   // retract logic
    kDisTime = 7,        // discrepancy time
    kDisTimeUnit = 8,    // ... its unit
    kSamTime = 9,        // sample time
    kSamTimeUnit = 10,   // ... its unit
    kInFil = 11,         // input filter time
    kInFilUnit = 12,     // ... its unit
    kTCyc = 13,          // test-dynamisation time
    kTCycUnit = 14,      // ... its unit
    kTestStop = 15,      // automatic test stop
    kDynaLed = 16,       // dynamisation LED
    kDynaBico = 17,      // dynamisation source
};
}  // namespace KvSuDbSIRk27xConfKinds
