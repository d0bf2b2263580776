#pragma once

#include "../../base/kvsudbsirk27xformkinds.h"

/// Form value kinds of the outputs page; they take a terminal (0 to 3) and a row (0 to 5).
namespace KvSuDbSIRk27xOutputsKinds {
using namespace KvSuDbSIRk27xFormKinds;
enum OutputsKind : int {
    kDrvGrp = 3,           // drive group of a row
    kStripClip = 36,       // terminal strip: clip texts
    kHeaderClip = 37,      // terminal header: clip text
    kStripDigitIO = 38,    // terminal strip: signal texts
    kHeaderDigitIO = 39,   // terminal header: signal text
    kTestMode = 40,        // test mode
    kTestState = 41,       // test state
    kProbeDrvGrp = 42,     // tooltip probe: drive group
    kProbeFkt = 43,        // tooltip probe: function
    kProbeTestMode = 44,   // tooltip probe: test mode
    kProbeCheck1 = 45,     // tooltip probe: first check box
    kProbeCheck2 = 46,     // tooltip probe: second check box
    kLedFdo = 47,          // LED of the F-DO
    kLedDi = 48,           // LED of its read-back input
    kLatencyUnit = 50,     // unit of the latency time
    kLatencyTime = 51,     // latency time of the read-back inputs
    kFkt = 53,             // function of a row
};
}  // namespace KvSuDbSIRk27xOutputsKinds
