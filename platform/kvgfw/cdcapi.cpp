/*
 * Cuts a handle into its address bytes: 0x020103 gives module 2, area 1, unit 3.
 */
#include "cdcapi.h"

long CDcApi::CfgObjBtssComParam(long &rlModule, long &rlArea, long &rlUnit, unsigned long ulHandle)
{
    if (ulHandle == 0)
        return -1;
    rlModule = long((ulHandle >> 16) & 0xffUL);
    rlArea = long((ulHandle >> 8) & 0xffUL);
    rlUnit = long(ulHandle & 0xffUL);
    return 0;
}
