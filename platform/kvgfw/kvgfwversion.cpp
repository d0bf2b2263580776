#include "kvgfwexport.h"

// Version of the stand-in framework, for diagnostics of the panel program.
extern "C" KVGFW_EXPORT const char *kvGfwFrameworkVersion()
{
    return "kvgfw 1.0";
}
