/*
 * Registers one screen creator and seven dialog form creators with the plug-in base, and exports
 * the C functions that hand out the plug-in object and the version text. The constructor does all
 * the registering; class lists, lookups and creation requests are then answered by the base from
 * that registry.
 */
#include "kvgfwpluginbymakrov3kvsudbsirk27xforms.h"

#include "kvsudbsirk27xformsversion.h"

#include "../base/kvsudbsirk27xrequestfullform.h"
#include "../pages/checksum/kvsudbsirk27xchecksumform.h"
#include "../pages/conf/kvsudbsirk27xconfform.h"
#include "../pages/drvgrp/kvsudbsirk27xdrvgrpform.h"
#include "../pages/inputs/kvsudbsirk27xinputsform.h"
#include "../pages/outputs/kvsudbsirk27xoutputsform.h"
#include "../pages/param/kvsudbsirk27xparamform.h"
#include "../screen/kvsudbsirk27xmainscreen.h"

#include <kvgfwcreatorbasev2.h>

#include <new>

KvGfwPluginByMakroV3kvsudbsirk27xforms::KvGfwPluginByMakroV3kvsudbsirk27xforms()
{
    // The order of registration is the order of every class list.
    insert(new KvGfwScreenCreatorV2<KvSuDbSIRk27xMainScreen>(QString::fromLatin1("KvSuDbSIRk27xMainScreen")));
    // The string is the key by which a creator is later looked up, so it must match the requested
    // class name exactly. insert() takes ownership, so no creator is deleted here.
    insert(new KvGfwDialogFormCreatorV2<KvSuDbSIRk27xConfForm>(QString::fromLatin1("KvSuDbSIRk27xConfForm")));
    insert(new KvGfwDialogFormCreatorV2<KvSuDbSIRk27xChecksumForm>(QString::fromLatin1("KvSuDbSIRk27xChecksumForm")));
    insert(new KvGfwDialogFormCreatorV2<KvSuDbSIRk27xInputsForm>(QString::fromLatin1("KvSuDbSIRk27xInputsForm")));
    insert(new KvGfwDialogFormCreatorV2<KvSuDbSIRk27xOutputsForm>(QString::fromLatin1("KvSuDbSIRk27xOutputsForm")));
    insert(new KvGfwDialogFormCreatorV2<KvSuDbSIRk27xRequestFullForm>(
        QString::fromLatin1("KvSuDbSIRk27xRequestFullForm")));
    insert(new KvGfwDialogFormCreatorV2<KvSuDbSIRk27xDrvgrpForm>(QString::fromLatin1("KvSuDbSIRk27xDrvgrpForm")));
    insert(new KvGfwDialogFormCreatorV2<KvSuDbSIRk27xParamForm>(QString::fromLatin1("KvSuDbSIRk27xParamForm")));
}

KvGfwPluginByMakroV3kvsudbsirk27xforms::~KvGfwPluginByMakroV3kvsudbsirk27xforms() = default;

extern "C" KvGfwPlugin *kv_gfw_instantiate_plugin_kvsudbsirk27xforms()
{
    // std::nothrow covers only the plug-in object's own memory. The creators and strings made in
    // its constructor use ordinary allocation and can still throw, and no exception may leave a C
    // entry point.
    try {
        return new (std::nothrow) KvGfwPluginByMakroV3kvsudbsirk27xforms();
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

namespace {
// What-string first, so tools that search a binary for "@(#)" find the version.
const char s_szVersion[] = "@(#) $program_version_id:\n" KVRK27X_VERSION "\n" KVRK27X_VERSION "." KVRK27X_BUILD_NUMBER
                           "\n" KVRK27X_BUILD_DATE "\n" KVRK27X_BUILD_TIME "\n"
                           "\n"
                           "Rk27x commissioning screens\n"
                           "kvsudbsirk27xforms";
} // namespace

extern "C" const char *kvVerGetVersion()
{
    // Points to static storage: the caller must not free it.
    return s_szVersion;
}
