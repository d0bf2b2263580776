#pragma once

#include "kvgfwexport.h"

/// Data-cache access of the host by module handle.
class KVGFW_EXPORT CDcApi
{
public:
    /**
     * Bus address of the module with @p ulHandle: module (bits 16 to 23 of the handle), area
     * (bits 8 to 15) and unit (bits 0 to 7). Returns 0, or -1 for the null handle.
     */
    static long CfgObjBtssComParam(long &rlModule, long &rlArea, long &rlUnit, unsigned long ulHandle);
};
