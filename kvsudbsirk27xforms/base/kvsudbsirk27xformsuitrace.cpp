#include "kvsudbsirk27xformsuitrace.h"

namespace {

// The names of the 28 trace bits as the host's trace settings show them. The host takes two
// tables; they differ only in the bits no line uses, shown as "?" in the first and left empty in
// the second, so both are made from this one list.
constexpr int kTrcBits = 28;
const char *const s_aszTrcBitNames[kTrcBits] = {
    "KvSuDbSIRk27xMainScreen",
    "KvSuDbSIRk27xBaseForm",
    "Config-Form/Controler",
    "Inputs-Form/Controler",
    "Outputs-Form/Controler",
    "DrvGrp-Form/Controler",
    "KvSuDbSIRk27xBaseCtrl",
    "Param-Form/Controler",
    "Checksum-Form/Controler",
    nullptr,
    "Trace parameters of calls",
    "Trace Events",
    "return value",
    "errors of all modules",
    nullptr,
    nullptr,
    "Initialization",
    "Methods",
    "Properties",
    "Slots",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

long s_lTrcHdl = 0;
KvTrc *s_pTrc = nullptr;
bool s_bTrcInit = false;
// the switch word seen while there is no trace object: every line off
const KvTrc::Cache s_noTrcCache;

} // namespace

const KvTrc::Cache *g_pKvSuDbSIRk27xFormsUiTrcCache = nullptr;

KvTrc *kvSuDbSIRk27xFormsUiTrc()
{
    if (!s_bTrcInit) {
        s_bTrcInit = true;
        const char *aszNames[kTrcBits];
        const char *aszNames2[kTrcBits];
        for (int i = 0; i < kTrcBits; ++i) {
            aszNames[i] = s_aszTrcBitNames[i] ? s_aszTrcBitNames[i] : "?";
            aszNames2[i] = s_aszTrcBitNames[i] ? s_aszTrcBitNames[i] : "";
        }
        s_pTrc = KvTrc::init("KvSuDbSIRk27xFormsUi", aszNames, aszNames2, s_lTrcHdl, 0x3fffffffUL, 0x3fffffffUL,
                             kTrcBits);
        // trace objects live as long as the process, and so does their switch word
        g_pKvSuDbSIRk27xFormsUiTrcCache = (s_lTrcHdl == 1 || !s_pTrc) ? &s_noTrcCache : s_pTrc->cache();
    }
    if (s_lTrcHdl == 1)
        return nullptr;
    return s_pTrc;
}

bool kvSuDbSIRk27xFormsUiTrcCheck(unsigned long ulLevel, unsigned long ulMask)
{
    KvTrc *pTrc = kvSuDbSIRk27xFormsUiTrc();
    if (!pTrc)
        return false;
    const KvTrc::Cache *pCache = pTrc->cache();
    if (kvSuDbSIRk27xFormsUiTrcWordOff(*pCache, ulMask))
        return false;
    return KvTrc::accurateIf(ulLevel, ulMask, pCache, &kvSuDbSIRk27xFormsUiTrc);
}
