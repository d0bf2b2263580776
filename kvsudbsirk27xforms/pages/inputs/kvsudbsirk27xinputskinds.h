#pragma once

#include "../../base/kvsudbsirk27xformkinds.h"

/// Form value kinds of the inputs page; they take the terminal index (0 to 3). A per-channel kind
/// is the first kind of its group plus the channel (0 to 2).
namespace KvSuDbSIRk27xInputsKinds {
using namespace KvSuDbSIRk27xFormKinds;
enum InputsKind : int {
    kTestFlag = 18,        // test flag, 18 to 20
    kChkToolTip = 21,      // check-box tooltip probe, 21 to 23
    kLed = 24,             // status LED image, 24 to 26
    kNegSign = 27,         // negation sign, 27 to 29
    kMode = 30,            // input mode, 30 to 32
    kCboToolTip = 33,      // combo-box tooltip probe, 33 to 35
    kStripClip = 36,       // terminal strip: clip texts
    kHaederClip = 37,      // terminal header: clip text
    kStripDigitIO = 38,    // terminal strip: signal texts
    kHaederDigitIO = 39,   // terminal header: signal text
};
}  // namespace KvSuDbSIRk27xInputsKinds
