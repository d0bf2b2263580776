#include "kvsudbsirk27xformsuitrace.h"

namespace {

const char *const s_aszTrcNames[28] = {
    "KvSuDbSIRk27xMainScreen",
    "KvSuDbSIRk27xBaseForm",
    "Config-Form/Controler",
    "Inputs-Form/Controler",
    "Outputs-Form/Controler",
    "DrvGrp-Form/Controler",
    "KvSuDbSIRk27xBaseCtrl",
    "Param-Form/Controler",
    "Checksum-Form/Controler",
    "?",
    "Trace parameters of calls",
    "Trace Events",
    "return value",
    "errors of all modules",
    "?",
    "?",
    "Initialization",
    "Methods",
    "Properties",
    "Slots",
    "?", "?", "?", "?", "?", "?", "?", "?",
};

const char *const s_aszTrcNames2[28] = {
    "KvSuDbSIRk27xMainScreen",
    "KvSuDbSIRk27xBaseForm",
    "Config-Form/Controler",
    "Inputs-Form/Controler",
    "Outputs-Form/Controler",
    "DrvGrp-Form/Controler",
    "KvSuDbSIRk27xBaseCtrl",
    "Param-Form/Controler",
    "Checksum-Form/Controler",
    "",
    "Trace parameters of calls",
    "Trace Events",
    "return value",
    "errors of all modules",
    "",
    "",
    "Initialization",
    "Methods",
    "Properties",
    "Slots",
    "", "", "", "", "", "", "", "",
};

long s_lTrcHdl = 0;
KvTrc *s_pTrc = nullptr;
bool s_bTrcInit = false;

} // namespace

KvTrc *kvSuDbSIRk27xFormsUiTrc()
{
    if (!s_bTrcInit) {
        s_bTrcInit = true;
        s_pTrc = KvTrc::init("KvSuDbSIRk27xFormsUi", s_aszTrcNames, s_aszTrcNames2, s_lTrcHdl, 0x3fffffffUL,
                             0x3fffffffUL);
    }
    if (s_lTrcHdl == 1)
        return nullptr;
    return s_pTrc;
}

bool kvSuDbSIRk27xFormsUiTrcOn(unsigned long ulLevel, unsigned long ulMask)
{
    KvTrc *pTrc = kvSuDbSIRk27xFormsUiTrc();
    if (!pTrc)
        return false;
    const KvTrc::Cache *pCache = pTrc->cache();
    const unsigned long ulWord = pCache->word & 0xffffffffUL;
    if ((ulWord & ulMask) != ulMask || ulWord < 0x40000000UL || (pCache->flags & 1UL))
        return false;
    return KvTrc::accurateIf(ulLevel, ulMask, pCache, &kvSuDbSIRk27xFormsUiTrc);
}
