#pragma once

#include "../base/kvsudbsirk27xformsexport.h"

#include "kvgfwpluginbymakrobasev3.h"

/// The class factory of this library: the main screen and the seven forms.
class KVSUDBSIRK27XFORMS_EXPORT KvGfwPluginByMakroV3kvsudbsirk27xforms : public KvGfwPluginByMakroBaseV3
{
public:
    KvGfwPluginByMakroV3kvsudbsirk27xforms();
    ~KvGfwPluginByMakroV3kvsudbsirk27xforms() override;

private:
    Q_DISABLE_COPY(KvGfwPluginByMakroV3kvsudbsirk27xforms)
};

extern "C" {
/// Creates the plug-in object; the host owns it. Null when it cannot be allocated.
KVSUDBSIRK27XFORMS_EXPORT KvGfwPlugin *kv_gfw_instantiate_plugin_kvsudbsirk27xforms();
/// The library's version text (eight lines, no final line feed).
KVSUDBSIRK27XFORMS_EXPORT const char *kvVerGetVersion();
}
