#pragma once

// Numbers exchanged with the logic component. They are plain global enumerations
// on purpose: callers connect the logic's signals by signature string
// ("sigUpdateValue(enValTypeEnum)"), which only matches unqualified type names.
// Every enumeration is carried as a 32-bit integer.

#include <QMetaType>
#include <QString>
#include <QtGlobal>

/// Value number: one datum of the module. A choice index is always followed by
/// the number that carries its choice texts.
enum enValTypeEnum : qint32 {
    eValHeaderText = 1,                // header text; with the extra flag the second header text
    eValSetupMode = 2,                 // setup (commissioning) mode active
    eValMasterHdl = 3,                 // handle of the master module; written to select a module
    eValSlaveHdl = 4,                  // handle of the slave module
    eValNumTmModule = 5,               // number of terminal modules
    eValCurrDrvGrp = 6,                // current drive group, numbered from 1
    eValLanguage = 7,                  // user-interface language (write)
    eConfValSampleTime = 8,            // safety sample time
    eConfValSampleTimeUnit = 9,        // unit of the sample time
    eConfValDisTime = 10,              // discrepancy time
    eConfValDisTimeUnit = 11,          // unit of the discrepancy time
    eConfValTestDynaTime = 12,         // test-dynamisation time
    eConfValTestDynaTimeUnit = 13,     // unit of the test-dynamisation time
    eConfValSafetyAlarm = 14,          // selected safety-alarm acknowledgement
    eConfValSafetyAlarmList = 15,      // safety-alarm acknowledgement choices
    eConfValDynaLedState = 16,         // dynamisation LED state
    eConfValDynaBico = 17,             // dynamisation source (BICO)
    eConfValRetractLogic = 18,         // selected retract logic
    eConfValRetractLogicList = 19,     // retract-logic choices
    eConfValDriveObjNo = 20,           // selected drive object of row 0
    eConfValDriveObjNoList = 21,       // drive-object choices of row 0
    eConfValDriveObjNo1 = 22,          // selected drive object of row 1
    eConfValDriveObjNo1List = 23,      // drive-object choices of row 1
    eConfValDriveObjNo2 = 24,          // selected drive object of row 2
    eConfValDriveObjNo2List = 25,      // drive-object choices of row 2
    eConfValDriveObjNo3 = 26,          // selected drive object of row 3
    eConfValDriveObjNo3List = 27,      // drive-object choices of row 3
    eConfValDriveObjNo4 = 28,          // selected drive object of row 4
    eConfValDriveObjNo4List = 29,      // drive-object choices of row 4
    eConfValDriveObjNo5 = 30,          // selected drive object of row 5
    eConfValDriveObjNo5List = 31,      // drive-object choices of row 5
    eConfValDriveGroupNo = 32,         // selected drive group of row 0
    eConfValDriveGroupNoList = 33,     // drive-group choices of row 0
    eConfValDriveGroupNo1 = 34,        // selected drive group of row 1
    eConfValDriveGroupNo1List = 35,    // drive-group choices of row 1
    eConfValDriveGroupNo2 = 36,        // selected drive group of row 2
    eConfValDriveGroupNo2List = 37,    // drive-group choices of row 2
    eConfValDriveGroupNo3 = 38,        // selected drive group of row 3
    eConfValDriveGroupNo3List = 39,    // drive-group choices of row 3
    eConfValDriveGroupNo4 = 40,        // selected drive group of row 4
    eConfValDriveGroupNo4List = 41,    // drive-group choices of row 4
    eConfValDriveGroupNo5 = 42,        // selected drive group of row 5
    eConfValDriveGroupNo5List = 43,    // drive-group choices of row 5
    eConfValInputFilterTime = 44,      // F-DI input filter time
    eConfValInputFilterTimeUnit = 45,  // unit of the input filter time
    eConfValAutoTestStop = 46,         // automatic test stop, 0 or 1
    eInpValFdi0Mode = 47,              // selected input mode of F-DI 0
    eInpValFdi0ModeList = 48,          // input-mode choices of F-DI 0
    eInpValFdi0NegSign = 49,           // negation sign of F-DI 0 shown
    eInpValFdi1Mode = 50,              // selected input mode of F-DI 1
    eInpValFdi1ModeList = 51,          // input-mode choices of F-DI 1
    eInpValFdi1NegSign = 52,           // negation sign of F-DI 1 shown
    eInpValFdi2Mode = 53,              // selected input mode of F-DI 2
    eInpValFdi2ModeList = 54,          // input-mode choices of F-DI 2
    eInpValFdi2NegSign = 55,           // negation sign of F-DI 2 shown
    eInpValFdi3Mode = 56,              // selected input mode of F-DI 3
    eInpValFdi3ModeList = 57,          // input-mode choices of F-DI 3
    eInpValFdi3NegSign = 58,           // negation sign of F-DI 3 shown
    eInpValFdi4Mode = 59,              // selected input mode of F-DI 4
    eInpValFdi4ModeList = 60,          // input-mode choices of F-DI 4
    eInpValFdi4NegSign = 61,           // negation sign of F-DI 4 shown
    eInpValFdi5Mode = 62,              // selected input mode of F-DI 5
    eInpValFdi5ModeList = 63,          // input-mode choices of F-DI 5
    eInpValFdi5NegSign = 64,           // negation sign of F-DI 5 shown
    eInpValFdi6Mode = 65,              // selected input mode of F-DI 6
    eInpValFdi6ModeList = 66,          // input-mode choices of F-DI 6
    eInpValFdi6NegSign = 67,           // negation sign of F-DI 6 shown
    eInpValFdi7Mode = 68,              // selected input mode of F-DI 7
    eInpValFdi7ModeList = 69,          // input-mode choices of F-DI 7
    eInpValFdi7NegSign = 70,           // negation sign of F-DI 7 shown
    eInpValFdi8Mode = 71,              // selected input mode of F-DI 8
    eInpValFdi8ModeList = 72,          // input-mode choices of F-DI 8
    eInpValFdi8NegSign = 73,           // negation sign of F-DI 8 shown
    eInpValFdi9Mode = 74,              // selected input mode of F-DI 9
    eInpValFdi9ModeList = 75,          // input-mode choices of F-DI 9
    eInpValFdi9NegSign = 76,           // negation sign of F-DI 9 shown
    eInpValFdi0Test = 77,              // F-DI 0 takes part in the test
    eInpValFdi1Test = 78,              // F-DI 1 takes part in the test
    eInpValFdi2Test = 79,              // F-DI 2 takes part in the test
    eInpValFdi3Test = 80,              // F-DI 3 takes part in the test
    eInpValFdi4Test = 81,              // F-DI 4 takes part in the test
    eInpValFdi5Test = 82,              // F-DI 5 takes part in the test
    eInpValFdi6Test = 83,              // F-DI 6 takes part in the test
    eInpValFdi7Test = 84,              // F-DI 7 takes part in the test
    eInpValFdi8Test = 85,              // F-DI 8 takes part in the test
    eInpValFdi9Test = 86,              // F-DI 9 takes part in the test
    eInpValFdi0Led = 87,               // LED state of F-DI 0
    eInpValFdi1Led = 88,               // LED state of F-DI 1
    eInpValFdi2Led = 89,               // LED state of F-DI 2
    eInpValFdi3Led = 90,               // LED state of F-DI 3
    eInpValFdi4Led = 91,               // LED state of F-DI 4
    eInpValFdi5Led = 92,               // LED state of F-DI 5
    eInpValFdi6Led = 93,               // LED state of F-DI 6
    eInpValFdi7Led = 94,               // LED state of F-DI 7
    eInpValFdi8Led = 95,               // LED state of F-DI 8
    eInpValFdi9Led = 96,               // LED state of F-DI 9
    eOutValWaitTimeDi = 97,            // latency time of the read-back inputs
    eOutValWaitTimeDiUnit = 98,        // unit of the latency time
    eOutValFdo0Row0DrvGrp = 99,        // drive-group number of row 0 of F-DO 0
    eOutValFdo0Row0DrvGrpList = 100,   // drive-group choices of row 0 of F-DO 0
    eOutValFdo0Row0Fkt = 101,          // selected function of row 0 of F-DO 0
    eOutValFdo0Row0FktList = 102,      // function choices of row 0 of F-DO 0
    eOutValFdo0Row1DrvGrp = 103,       // drive-group number of row 1 of F-DO 0
    eOutValFdo0Row1DrvGrpList = 104,   // drive-group choices of row 1 of F-DO 0
    eOutValFdo0Row1Fkt = 105,          // selected function of row 1 of F-DO 0
    eOutValFdo0Row1FktList = 106,      // function choices of row 1 of F-DO 0
    eOutValFdo0Row2DrvGrp = 107,       // drive-group number of row 2 of F-DO 0
    eOutValFdo0Row2DrvGrpList = 108,   // drive-group choices of row 2 of F-DO 0
    eOutValFdo0Row2Fkt = 109,          // selected function of row 2 of F-DO 0
    eOutValFdo0Row2FktList = 110,      // function choices of row 2 of F-DO 0
    eOutValFdo0Row3DrvGrp = 111,       // drive-group number of row 3 of F-DO 0
    eOutValFdo0Row3DrvGrpList = 112,   // drive-group choices of row 3 of F-DO 0
    eOutValFdo0Row3Fkt = 113,          // selected function of row 3 of F-DO 0
    eOutValFdo0Row3FktList = 114,      // function choices of row 3 of F-DO 0
    eOutValFdo0Row4DrvGrp = 115,       // drive-group number of row 4 of F-DO 0
    eOutValFdo0Row4DrvGrpList = 116,   // drive-group choices of row 4 of F-DO 0
    eOutValFdo0Row4Fkt = 117,          // selected function of row 4 of F-DO 0
    eOutValFdo0Row4FktList = 118,      // function choices of row 4 of F-DO 0
    eOutValFdo0Row5DrvGrp = 119,       // drive-group number of row 5 of F-DO 0
    eOutValFdo0Row5DrvGrpList = 120,   // drive-group choices of row 5 of F-DO 0
    eOutValFdo0Row5Fkt = 121,          // selected function of row 5 of F-DO 0
    eOutValFdo0Row5FktList = 122,      // function choices of row 5 of F-DO 0
    eOutValFdo1Row0DrvGrp = 123,       // drive-group number of row 0 of F-DO 1
    eOutValFdo1Row0DrvGrpList = 124,   // drive-group choices of row 0 of F-DO 1
    eOutValFdo1Row0Fkt = 125,          // selected function of row 0 of F-DO 1
    eOutValFdo1Row0FktList = 126,      // function choices of row 0 of F-DO 1
    eOutValFdo1Row1DrvGrp = 127,       // drive-group number of row 1 of F-DO 1
    eOutValFdo1Row1DrvGrpList = 128,   // drive-group choices of row 1 of F-DO 1
    eOutValFdo1Row1Fkt = 129,          // selected function of row 1 of F-DO 1
    eOutValFdo1Row1FktList = 130,      // function choices of row 1 of F-DO 1
    eOutValFdo1Row2DrvGrp = 131,       // drive-group number of row 2 of F-DO 1
    eOutValFdo1Row2DrvGrpList = 132,   // drive-group choices of row 2 of F-DO 1
    eOutValFdo1Row2Fkt = 133,          // selected function of row 2 of F-DO 1
    eOutValFdo1Row2FktList = 134,      // function choices of row 2 of F-DO 1
    eOutValFdo1Row3DrvGrp = 135,       // drive-group number of row 3 of F-DO 1
    eOutValFdo1Row3DrvGrpList = 136,   // drive-group choices of row 3 of F-DO 1
    eOutValFdo1Row3Fkt = 137,          // selected function of row 3 of F-DO 1
    eOutValFdo1Row3FktList = 138,      // function choices of row 3 of F-DO 1
    eOutValFdo1Row4DrvGrp = 139,       // drive-group number of row 4 of F-DO 1
    eOutValFdo1Row4DrvGrpList = 140,   // drive-group choices of row 4 of F-DO 1
    eOutValFdo1Row4Fkt = 141,          // selected function of row 4 of F-DO 1
    eOutValFdo1Row4FktList = 142,      // function choices of row 4 of F-DO 1
    eOutValFdo1Row5DrvGrp = 143,       // drive-group number of row 5 of F-DO 1
    eOutValFdo1Row5DrvGrpList = 144,   // drive-group choices of row 5 of F-DO 1
    eOutValFdo1Row5Fkt = 145,          // selected function of row 5 of F-DO 1
    eOutValFdo1Row5FktList = 146,      // function choices of row 5 of F-DO 1
    eOutValFdo2Row0DrvGrp = 147,       // drive-group number of row 0 of F-DO 2
    eOutValFdo2Row0DrvGrpList = 148,   // drive-group choices of row 0 of F-DO 2
    eOutValFdo2Row0Fkt = 149,          // selected function of row 0 of F-DO 2
    eOutValFdo2Row0FktList = 150,      // function choices of row 0 of F-DO 2
    eOutValFdo2Row1DrvGrp = 151,       // drive-group number of row 1 of F-DO 2
    eOutValFdo2Row1DrvGrpList = 152,   // drive-group choices of row 1 of F-DO 2
    eOutValFdo2Row1Fkt = 153,          // selected function of row 1 of F-DO 2
    eOutValFdo2Row1FktList = 154,      // function choices of row 1 of F-DO 2
    eOutValFdo2Row2DrvGrp = 155,       // drive-group number of row 2 of F-DO 2
    eOutValFdo2Row2DrvGrpList = 156,   // drive-group choices of row 2 of F-DO 2
    eOutValFdo2Row2Fkt = 157,          // selected function of row 2 of F-DO 2
    eOutValFdo2Row2FktList = 158,      // function choices of row 2 of F-DO 2
    eOutValFdo2Row3DrvGrp = 159,       // drive-group number of row 3 of F-DO 2
    eOutValFdo2Row3DrvGrpList = 160,   // drive-group choices of row 3 of F-DO 2
    eOutValFdo2Row3Fkt = 161,          // selected function of row 3 of F-DO 2
    eOutValFdo2Row3FktList = 162,      // function choices of row 3 of F-DO 2
    eOutValFdo2Row4DrvGrp = 163,       // drive-group number of row 4 of F-DO 2
    eOutValFdo2Row4DrvGrpList = 164,   // drive-group choices of row 4 of F-DO 2
    eOutValFdo2Row4Fkt = 165,          // selected function of row 4 of F-DO 2
    eOutValFdo2Row4FktList = 166,      // function choices of row 4 of F-DO 2
    eOutValFdo2Row5DrvGrp = 167,       // drive-group number of row 5 of F-DO 2
    eOutValFdo2Row5DrvGrpList = 168,   // drive-group choices of row 5 of F-DO 2
    eOutValFdo2Row5Fkt = 169,          // selected function of row 5 of F-DO 2
    eOutValFdo2Row5FktList = 170,      // function choices of row 5 of F-DO 2
    eOutValFdo3Row0DrvGrp = 171,       // drive-group number of row 0 of F-DO 3
    eOutValFdo3Row0DrvGrpList = 172,   // drive-group choices of row 0 of F-DO 3
    eOutValFdo3Row0Fkt = 173,          // selected function of row 0 of F-DO 3
    eOutValFdo3Row0FktList = 174,      // function choices of row 0 of F-DO 3
    eOutValFdo3Row1DrvGrp = 175,       // drive-group number of row 1 of F-DO 3
    eOutValFdo3Row1DrvGrpList = 176,   // drive-group choices of row 1 of F-DO 3
    eOutValFdo3Row1Fkt = 177,          // selected function of row 1 of F-DO 3
    eOutValFdo3Row1FktList = 178,      // function choices of row 1 of F-DO 3
    eOutValFdo3Row2DrvGrp = 179,       // drive-group number of row 2 of F-DO 3
    eOutValFdo3Row2DrvGrpList = 180,   // drive-group choices of row 2 of F-DO 3
    eOutValFdo3Row2Fkt = 181,          // selected function of row 2 of F-DO 3
    eOutValFdo3Row2FktList = 182,      // function choices of row 2 of F-DO 3
    eOutValFdo3Row3DrvGrp = 183,       // drive-group number of row 3 of F-DO 3
    eOutValFdo3Row3DrvGrpList = 184,   // drive-group choices of row 3 of F-DO 3
    eOutValFdo3Row3Fkt = 185,          // selected function of row 3 of F-DO 3
    eOutValFdo3Row3FktList = 186,      // function choices of row 3 of F-DO 3
    eOutValFdo3Row4DrvGrp = 187,       // drive-group number of row 4 of F-DO 3
    eOutValFdo3Row4DrvGrpList = 188,   // drive-group choices of row 4 of F-DO 3
    eOutValFdo3Row4Fkt = 189,          // selected function of row 4 of F-DO 3
    eOutValFdo3Row4FktList = 190,      // function choices of row 4 of F-DO 3
    eOutValFdo3Row5DrvGrp = 191,       // drive-group number of row 5 of F-DO 3
    eOutValFdo3Row5DrvGrpList = 192,   // drive-group choices of row 5 of F-DO 3
    eOutValFdo3Row5Fkt = 193,          // selected function of row 5 of F-DO 3
    eOutValFdo3Row5FktList = 194,      // function choices of row 5 of F-DO 3
    eOutValFdo0TestState = 195,        // test-mode state of F-DO 0
    eOutValFdo1TestState = 196,        // test-mode state of F-DO 1
    eOutValFdo2TestState = 197,        // test-mode state of F-DO 2
    eOutValFdo3TestState = 198,        // test-mode state of F-DO 3
    eOutValFdo0TestMode = 199,         // selected test mode of F-DO 0
    eOutValFdo0TestModeList = 200,     // test-mode choices of F-DO 0
    eOutValFdo1TestMode = 201,         // selected test mode of F-DO 1
    eOutValFdo1TestModeList = 202,     // test-mode choices of F-DO 1
    eOutValFdo2TestMode = 203,         // selected test mode of F-DO 2
    eOutValFdo2TestModeList = 204,     // test-mode choices of F-DO 2
    eOutValFdo3TestMode = 205,         // selected test mode of F-DO 3
    eOutValFdo3TestModeList = 206,     // test-mode choices of F-DO 3
    eOutValFdo0Led = 207,              // LED state of F-DO 0
    eOutValFdo1Led = 208,              // LED state of F-DO 1
    eOutValFdo2Led = 209,              // LED state of F-DO 2
    eOutValFdo3Led = 210,              // LED state of F-DO 3
    eOutValDi20Led = 211,              // LED state of read-back input DI 20
    eOutValDi21Led = 212,              // LED state of read-back input DI 21
    eOutValDi22Led = 213,              // LED state of read-back input DI 22
    eOutValDi23Led = 214,              // LED state of read-back input DI 23
    eDrvValFdiSto = 215,               // selected F-DI of STO
    eDrvValFdiStoList = 216,           // F-DI choices of STO
    eDrvValFdiSs1 = 217,               // selected F-DI of SS1
    eDrvValFdiSs1List = 218,           // F-DI choices of SS1
    eDrvValFdiSs2 = 219,               // selected F-DI of SS2
    eDrvValFdiSs2List = 220,           // F-DI choices of SS2
    eDrvValFdiSos = 221,               // selected F-DI of SOS
    eDrvValFdiSosList = 222,           // F-DI choices of SOS
    eDrvValFdiSls = 223,               // selected F-DI of SLS
    eDrvValFdiSlsList = 224,           // F-DI choices of SLS
    eDrvValFdiSlsLimit1 = 225,         // selected F-DI of SLS limit 1
    eDrvValFdiSlsLimit1List = 226,     // F-DI choices of SLS limit 1
    eDrvValFdiSlsLimit2 = 227,         // selected F-DI of SLS limit 2
    eDrvValFdiSlsLimit2List = 228,     // F-DI choices of SLS limit 2
    eDrvValFdiSdiPos = 229,            // selected F-DI of SDI positive
    eDrvValFdiSdiPosList = 230,        // F-DI choices of SDI positive
    eDrvValFdiSdiNeg = 231,            // selected F-DI of SDI negative
    eDrvValFdiSdiNegList = 232,        // F-DI choices of SDI negative
    eDrvValFdiSlpSelect = 233,         // selected F-DI of SLP select
    eDrvValFdiSlpSelectList = 234,     // F-DI choices of SLP select
    eDrvValFdiSlpChoice = 235,         // selected F-DI of SLP choice
    eDrvValFdiSlpChoiceList = 236,     // F-DI choices of SLP choice
    eDrvValSigPowerRemoved = 237,      // state signal 'power removed' fed to the module
    eDrvValSigSs1Active = 238,         // state signal 'SS1 active' fed to the module
    eDrvValSigSs2Active = 239,         // state signal 'SS2 active' fed to the module
    eDrvValSigSosActive = 240,         // state signal 'SOS active' fed to the module
    eDrvValSigSlsActive = 241,         // state signal 'SLS active' fed to the module
    eDrvValSigSdiPosActive = 242,      // state signal 'SDI positive active' fed to the module
    eDrvValSigSdiNegActive = 243,      // state signal 'SDI negative active' fed to the module
    eDrvValSigSlpActive = 244,         // state signal 'SLP active' fed to the module
    eChkValMasterFktActual = 245,      // master, functions, actual
    eChkValMasterHwActual = 246,       // master, hardware, actual
    eChkValMasterFktTarget = 247,      // master, functions, target
    eChkValMasterHwTarget = 248,       // master, hardware, target
    eChkValSlaveFktActual = 249,       // slave, functions, actual
    eChkValSlaveHwActual = 250,        // slave, hardware, actual
    eChkValSlaveFktTarget = 251,       // slave, functions, target
    eChkValSlaveHwTarget = 252,        // slave, hardware, target
    eChkValMasterFktStatus = 253,      // master, functions, 1 when target equals actual
    eChkValMasterHwStatus = 254,       // master, hardware, status
    eChkValSlaveFktStatus = 255,       // slave, functions, status
    eChkValSlaveHwStatus = 256,        // slave, hardware, status
    eParValMasterConf = 257,           // master parameter list of the configuration page
    eParValMasterInputs = 258,         // master parameter list of the inputs page
    eParValMasterOutputs = 259,        // master parameter list of the outputs page
    eParValMasterDrvGrp = 260,         // master parameter list of the drive groups page
    eParValSlaveConf = 261,            // slave parameter list of the configuration page
    eParValSlaveInputs = 262,          // slave parameter list of the inputs page
    eParValSlaveOutputs = 263,         // slave parameter list of the outputs page
    eParValSlaveDrvGrp = 264,          // slave parameter list of the drive groups page
    eValModuleState = 265,             // module state changed (unsaved edits, checksums); only announced
};

/// First and last value number.
constexpr qint32 kRk27xFirstValType = 1;
constexpr qint32 kRk27xLastValType = 265;

/// A block of choice values: each entry's selected index, then the number that carries its
/// choices. Index of entry i: first + 2 i; its choices: first + 2 i + 1.
struct KvSuDbSIRk27xChoiceBlock {
    int nFirst;  // the index of entry 0
    int nCount;  // entries

    constexpr int index(int i) const { return nFirst + 2 * i; }
    constexpr int list(int i) const { return index(i) + 1; }
    constexpr bool contains(int n) const { return n >= nFirst && n < nFirst + 2 * nCount; }
    constexpr bool isIndex(int n) const { return contains(n) && (n - nFirst) % 2 == 0; }
    /// The entry of a number the block contains.
    constexpr int entryOf(int n) const { return (n - nFirst) / 2; }
};
/// Test mode of F-DO 0 to 3.
constexpr KvSuDbSIRk27xChoiceBlock kRk27xTestModes{eOutValFdo0TestMode, 4};
/// F-DI of the drive group's safety functions, STO to SLP choice.
constexpr KvSuDbSIRk27xChoiceBlock kRk27xFdiChoices{eDrvValFdiSto, 11};
static_assert(kRk27xTestModes.list(3) == eOutValFdo3TestModeList, "four test modes");
static_assert(kRk27xFdiChoices.list(10) == eDrvValFdiSlpChoiceList, "eleven safety functions");

/// A run of values, one number per entry: entry i at first + i.
struct KvSuDbSIRk27xValueRun {
    int nFirst;  // the number of entry 0
    int nCount;  // entries

    constexpr int at(int i) const { return nFirst + i; }
    constexpr bool contains(int n) const { return n >= nFirst && n < nFirst + nCount; }
    /// The entry of a number the run contains.
    constexpr int entryOf(int n) const { return n - nFirst; }
};
/// Test flag and LED of F-DI 0 to 9.
constexpr KvSuDbSIRk27xValueRun kRk27xFdiTests{eInpValFdi0Test, 10};
constexpr KvSuDbSIRk27xValueRun kRk27xFdiLeds{eInpValFdi0Led, 10};
/// Test state and LED of F-DO 0 to 3, LED of read-back input DI 20 to 23.
constexpr KvSuDbSIRk27xValueRun kRk27xFdoTestStates{eOutValFdo0TestState, 4};
constexpr KvSuDbSIRk27xValueRun kRk27xFdoLeds{eOutValFdo0Led, 4};
constexpr KvSuDbSIRk27xValueRun kRk27xReadBackLeds{eOutValDi20Led, 4};
/// The drive group's state signals, power removed to SLP active.
constexpr KvSuDbSIRk27xValueRun kRk27xStateSignals{eDrvValSigPowerRemoved, 8};
static_assert(kRk27xFdiTests.at(9) == eInpValFdi9Test && kRk27xFdiLeds.at(9) == eInpValFdi9Led, "ten F-DIs");
static_assert(kRk27xFdoTestStates.at(3) == eOutValFdo3TestState && kRk27xFdoLeds.at(3) == eOutValFdo3Led
                  && kRk27xReadBackLeds.at(3) == eOutValDi23Led,
              "four F-DOs");
static_assert(kRk27xStateSignals.at(7) == eDrvValSigSlpActive, "eight state signals");

/// The configuration page's table: per row of drive object and drive group the selection and,
/// one number after it, its choices; rows 0 to 5. Value number of row k: the row-0 number + 2 k.
namespace KvSuDbSIRk27xConfRows {
constexpr int kRows = 6;
constexpr KvSuDbSIRk27xChoiceBlock kDriveObjs{eConfValDriveObjNo, kRows};
constexpr KvSuDbSIRk27xChoiceBlock kDriveGroups{eConfValDriveGroupNo, kRows};
constexpr enValTypeEnum driveObj(int k)
{
    return static_cast<enValTypeEnum>(kDriveObjs.index(k));
}
constexpr enValTypeEnum driveObjList(int k)
{
    return static_cast<enValTypeEnum>(kDriveObjs.list(k));
}
constexpr enValTypeEnum driveGroup(int k)
{
    return static_cast<enValTypeEnum>(kDriveGroups.index(k));
}
constexpr enValTypeEnum driveGroupList(int k)
{
    return static_cast<enValTypeEnum>(kDriveGroups.list(k));
}
static_assert(driveObjList(kRows - 1) == eConfValDriveObjNo5List, "the drive objects end with row 5's choices");
static_assert(driveGroupList(kRows - 1) == eConfValDriveGroupNo5List, "the drive groups end with row 5's choices");
}  // namespace KvSuDbSIRk27xConfRows

/// The block of the outputs' row values: four numbers per row (drive group, its choices,
/// function, its choices), six rows per F-DO, F-DO 0 to 3, from eOutValFdo0Row0DrvGrp on.
/// Value number of field j of row k of F-DO t: 99 + 24 t + 4 k + j.
namespace KvSuDbSIRk27xOutRows {
enum Field : int { kDrvGrp = 0, kDrvGrpList = 1, kFkt = 2, kFktList = 3 };
constexpr int kFields = 4;
constexpr int kRows = 6;
constexpr int kTerminals = 4;
constexpr int kFirst = eOutValFdo0Row0DrvGrp;
constexpr int kLast = kFirst + kTerminals * kRows * kFields - 1;

constexpr int number(int t, int k, int j)
{
    return kFirst + kRows * kFields * t + kFields * k + j;
}
constexpr bool contains(int n)
{
    return n >= kFirst && n <= kLast;
}
/// Where a number of the block lies; only for numbers the block contains.
struct Place {
    int t;  // F-DO
    int k;  // row
    int j;  // field
};
constexpr Place placeOf(int n)
{
    return {(n - kFirst) / (kRows * kFields), ((n - kFirst) % (kRows * kFields)) / kFields, (n - kFirst) % kFields};
}
static_assert(number(kTerminals - 1, kRows - 1, kFktList) == eOutValFdo3Row5FktList,
              "the block ends with the last row's function choices");

/// An output row's drive-group list shows position 0 for no assignment, 1 for the whole module
/// with a function and n + 1 for drive group n; the module keeps the group number (0: none or
/// the whole module) and the function (0: none). The position a row's two numbers show:
constexpr int groupPosition(int nDrvGrp, int nFkt)
{
    return nDrvGrp != 0 ? nDrvGrp + 1 : nFkt != 0 ? 1 : 0;
}
/// The group number the module keeps for list position @p nPos.
constexpr int groupOfPosition(int nPos)
{
    return nPos >= 2 ? nPos - 1 : 0;
}
/// The function a row keeps when list position @p nPos is chosen on function @p nFkt: none for
/// no assignment, the first one for the whole module when it had none, else the one it had.
constexpr int functionAtPosition(int nPos, int nFkt)
{
    return nPos == 0 ? 0 : nPos == 1 && nFkt == 0 ? 1 : nFkt;
}
static_assert(groupPosition(groupOfPosition(0), functionAtPosition(0, 3)) == 0, "no assignment drops the function");
static_assert(groupPosition(groupOfPosition(1), functionAtPosition(1, 0)) == 1, "the whole module needs a function");
static_assert(groupPosition(groupOfPosition(5), functionAtPosition(5, 0)) == 5, "drive group 4 shows at position 5");
static_assert(groupPosition(0, 2) == 1 && groupPosition(1, 0) == 2, "the module's numbers read as the list shows them");
}  // namespace KvSuDbSIRk27xOutRows

/// The block of the inputs' mode values: three numbers per F-DI (input mode, its choices,
/// negation sign), F-DI 0 to 9, from eInpValFdi0Mode on.
/// Value number of field j of F-DI i: 47 + 3 i + j.
namespace KvSuDbSIRk27xFdiModes {
enum Field : int { kMode = 0, kModeList = 1, kNegSign = 2 };
constexpr int kFields = 3;
constexpr int kFdis = 10;
constexpr int kFirst = eInpValFdi0Mode;
constexpr int kLast = kFirst + kFdis * kFields - 1;

constexpr int number(int i, int j)
{
    return kFirst + kFields * i + j;
}
constexpr bool contains(int n)
{
    return n >= kFirst && n <= kLast;
}
/// The F-DI and the field of a number the block contains.
constexpr int fdiOf(int n)
{
    return (n - kFirst) / kFields;
}
constexpr int fieldOf(int n)
{
    return (n - kFirst) % kFields;
}
static_assert(number(kFdis - 1, kNegSign) == eInpValFdi9NegSign, "the block ends with F-DI 9's negation sign");
}  // namespace KvSuDbSIRk27xFdiModes

/// Where the F-DIs and F-DOs are wired, as the terminal strips of the inputs and outputs pages
/// print their clips. F-DI i reads two contacts: the first on DI 2i, one clip; the second on
/// DI 2i + 1, a floating input with a + and a - clip. F-DO t drives its DO t+ and DO t- clips and
/// reads itself back on DI 20 + t.
namespace KvSuDbSIRk27xClips {
constexpr int kInputTerminals = 4;
constexpr int kClipsPerStrip = 10;  // clip numbers 0 to 9
constexpr const char *kInputTerminal[kInputTerminals] = {"X521", "X522", "X531", "X532"};
constexpr const char *kOutputTerminal[4] = {"X523", "X525", "X533", "X535"};
/// The DI of each clip of the input strips X521, X522, X531, X532 (-1: the clip carries none).
constexpr int kInputDi[kInputTerminals][kClipsPerStrip] = {
    {-1, -1, 0, 1, 2, 3, 1, 3, -1, -1},
    {-1, 4, 5, 6, 7, 8, 9, 5, 7, 9},
    {-1, -1, 10, 11, 12, 13, 11, 13, -1, -1},
    {-1, 14, 15, 16, 17, 18, 19, 15, 17, 19},
};
/// The first F-DI of each input terminal; the terminal of F-DI i is the last one whose first
/// F-DI is at most i.
constexpr int kFirstFdi[kInputTerminals] = {0, 2, 5, 7};

/// One clip of a strip: "X521.2" is {"X521", 2}.
struct Clip {
    const char *pszTerminal;
    int nClip;
};
/// The clips of one contact; a contact on a plain input has no minus clip (nClip 0).
struct Contact {
    int nDi;
    Clip plus;
    Clip minus;
};
struct FdiClips {
    Contact first;   // NC contact; in NO mode the NO contact
    Contact second;  // NC contact in NC/NC, NO contact in NC/NO; unused in a single-channel mode
};
struct FdoClips {
    Clip plus;       // DO t+
    Clip minus;      // DO t-
    int nReadBackDi;  // DI 20 + t
    Clip readBack;
};

constexpr int inputTerminalOf(int nFdi)
{
    int t = 0;
    for (int k = 1; k < kInputTerminals; ++k)
        t = kFirstFdi[k] <= nFdi ? k : t;
    return t;
}
/// The clips of DI @p nDi of the input strips: the first one on its strip is the plus clip.
constexpr Contact contactOf(int nDi)
{
    Contact c{nDi, {nullptr, 0}, {nullptr, 0}};
    for (int t = 0; t < kInputTerminals; ++t)
        for (int n = 0; n < kClipsPerStrip; ++n)
            if (kInputDi[t][n] == nDi) {
                if (c.plus.pszTerminal == nullptr)
                    c.plus = {kInputTerminal[t], n};
                else
                    c.minus = {kInputTerminal[t], n};
            }
    return c;
}
/// The clips of both contacts of F-DI @p nFdi (0 to 9).
constexpr FdiClips fdi(int nFdi)
{
    return {contactOf(2 * nFdi), contactOf(2 * nFdi + 1)};
}
/// The clips of F-DO @p nFdo (0 to 3) and of its read-back input.
constexpr FdoClips fdo(int nFdo)
{
    return {{kOutputTerminal[nFdo], 2}, {kOutputTerminal[nFdo], 3}, 20 + nFdo, {kOutputTerminal[nFdo], 1}};
}
/// "X521.2"; empty for no clip.
inline QString text(const Clip &c)
{
    return c.pszTerminal ? QStringLiteral("%1.%2").arg(QLatin1String(c.pszTerminal)).arg(c.nClip) : QString();
}
static_assert(fdi(0).first.plus.nClip == 2 && fdi(0).second.plus.nClip == 3 && fdi(0).second.minus.nClip == 6,
              "F-DI 0 on X521.2 and X521.3/X521.6");
static_assert(fdi(4).first.plus.nClip == 5 && fdi(4).second.plus.nClip == 6 && fdi(4).second.minus.nClip == 9
                  && fdi(4).first.minus.pszTerminal == nullptr,
              "F-DI 4 on X522.5 and X522.6/X522.9");
static_assert(inputTerminalOf(4) == 1 && inputTerminalOf(5) == 2 && inputTerminalOf(9) == 3, "F-DI terminals");
}  // namespace KvSuDbSIRk27xClips

/// LED state, named after the picture the pages show for it (grey_0 ... yellow_1); any other
/// value shows the error LED.
enum enLedState : qint32 {
    eLedGrey0 = 0,    // grey with "0": signal low, output off
    eLedGrey = 1,
    eLedBlue1 = 2,    // blue with "1": signal high
    eLedRed0 = 3,
    eLedRed = 4,      // red: fault
    eLedRed1 = 5,
    eLedYellow0 = 6,  // yellow with "0"
    eLedYellow = 7,
    eLedYellow1 = 8   // yellow with "1": output on
};

/// Command number.
enum enComTypeEnum : qint32 {
    eComNone = 0,          // no command (messages that answer a write)
    eNextTm = 1,           // next module
    ePrevTm = 2,           // previous module
    eNextDrvGrp = 3,       // next drive group
    ePrevDrvGrp = 4,       // previous drive group
    eChangeMode = 5,       // ask to enter setup mode
    eSetupCancel = 6,      // leave setup mode, discarding the edits made in it
    eSetupOk = 7,          // leave setup mode, keeping the edits
    eActDeact = 8,         // activate / deactivate the safety functions
    eCopyAll = 9,          // copy the master's data to the slave
    eConfirmAll = 10,      // confirm: targets take the actual checksums
    eReset = 11,           // reset the control unit
    eSaveAll = 12,         // save the module data
    eRecall = 13,          // leave the screen
    eSwitchToArea = 14,    // leave for another operating area
    eLoadConf = 21,        // load the configuration page
    eLoadInputs = 22,      // load the inputs page
    eLoadOutputs = 23,     // load the outputs page
    eLoadDrvGrp = 24,      // load the drive-group page
    eLoadChecksum = 25     // load the checksum page
};

/// Outcome of a command, carried by sigMessage.
enum enCommandStatus : qint32 {
    eComStatusNone = 0,     // no command outcome (plain message)
    eComStatusDone = 1,     // command carried out
    eComStatusRefused = 2,  // command refused in the current state
    eComStatusFailed = 3,   // command tried and failed
    eComStatusLeave = 4     // with eRecall or eSwitchToArea: the screen may be left
};

/// Progress report phase, carried by sigProgress.
enum enProgressStatus : qint32 {
    eCreateProgress = 1,          // open a progress report the operator can cancel
    eCreateProgressNoCancel = 2,  // open a progress report without cancel
    eUpdateProgress = 3,          // new percentage (negative: life sign only) and text
    eDeleteProgress = 4           // close the progress report
};

/// Kind of question, carried by sigDialog.
enum enDialogType : qint32 {
    eDialogFullForm = 0,  // full-form request; answer = 1-based vertical softkey, 0 = none
    eDialogYesNo = 1      // yes/no box; answer 1 = yes, 0 = no
};

Q_DECLARE_METATYPE(enValTypeEnum)
Q_DECLARE_METATYPE(enComTypeEnum)
Q_DECLARE_METATYPE(enCommandStatus)
Q_DECLARE_METATYPE(enProgressStatus)
Q_DECLARE_METATYPE(enDialogType)
