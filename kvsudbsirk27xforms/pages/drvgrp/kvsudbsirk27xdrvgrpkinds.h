#pragma once

#include "../../base/kvsudbsirk27xformkinds.h"

/// Form value kinds of the drive-group page; they take a table (0 F-DI table, 1 signal table)
/// and a row.
namespace KvSuDbSIRk27xDrvgrpKinds {
using namespace KvSuDbSIRk27xFormKinds;
enum DrvgrpKind : int {
    kFdiChoice = 52,     // F-DI choice of a safety function
    kSelSignal = 54,     // state signal fed to the module
    kNoKind56 = 56,      // reserved: nothing to redraw
    kChkToolTip = 57,    // tooltip of a check box
    kDrvGrpNumber = 58,  // number of the current drive group
};
}  // namespace KvSuDbSIRk27xDrvgrpKinds
