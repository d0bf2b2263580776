<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>KvSuDbSIRk27x</name>
    <message>
        <source>RK27X_CONFIG_TITLE</source>
        <translation>Rk27x: configuration</translation>
    </message>
    <message>
        <source>RK27X_INPUTS_TITLE</source>
        <translation>Rk27x: fail-safe inputs</translation>
    </message>
    <message>
        <source>RK27X_OUTPUTS_TITLE</source>
        <translation>Rk27x: fail-safe outputs</translation>
    </message>
    <message>
        <source>RK27X_DRVGRP_TITLE</source>
        <translation>Rk27x: drive group %1</translation>
    </message>
    <message>
        <source>RK27X_CHECKSUM_TITLE</source>
        <translation>Checksums</translation>
    </message>
    <message>
        <source>RK27X_PARAM_TITLE</source>
        <translation>Rk27x: parameters</translation>
    </message>
    <message>
        <source>RK27X_ASSIGN_DRV_OBJ</source>
        <translation>Drive object assignment</translation>
    </message>
    <message>
        <source>RK27X_DRIVE_GROUPS</source>
        <translation>Drive groups</translation>
    </message>
    <message>
        <source>RK27X_DIS_TIME</source>
        <translation>Discrepancy time</translation>
    </message>
    <message>
        <source>RK27X_SAMPLE_TIME</source>
        <translation>Sampling time</translation>
    </message>
    <message>
        <source>RK27X_INPUT_FILTER</source>
        <translation>Input filter</translation>
    </message>
    <message>
        <source>RK27X_SELECT_FDI</source>
        <translation>F-DI selection</translation>
    </message>
    <message>
        <source>RK27X_QUIT_ALARM</source>
        <translation>Acknowledgement</translation>
    </message>
    <message>
        <source>RK27X_RETRACT_LOGIC</source>
        <translation>Retract logic</translation>
    </message>
    <message>
        <source>RK27X_SOURCE_DYNAMIC</source>
        <translation>Test stop source</translation>
    </message>
    <message>
        <source>RK27X_TEST_CYCLE</source>
        <translation>Test stop cycle</translation>
    </message>
    <message>
        <source>RK27X_TEST_STOP_TXT</source>
        <translation>Test stop</translation>
    </message>
    <message>
        <source>RK27X_TT_MINIMUM</source>
        <translation>min</translation>
    </message>
    <message>
        <source>RK27X_TT_MAXIMUM</source>
        <translation>max</translation>
    </message>
    <message>
        <source>RK27X_TT_DIS_TIME</source>
        <translation>Discrepancy time of the two channels of an F-DI in ms</translation>
    </message>
    <message>
        <source>RK27X_TT_SAMPLE_TIME</source>
        <translation>Sampling time of the fail-safe inputs and outputs in ms</translation>
    </message>
    <message>
        <source>RK27X_TT_INPUT_FILTER</source>
        <translation>Filter time of the fail-safe inputs in ms</translation>
    </message>
    <message>
        <source>RK27X_TT_TEST_CYCLE</source>
        <translation>Time until the next test stop in hours</translation>
    </message>
    <message>
        <source>RK27X_TT_QUIT_ALARM</source>
        <translation>How safety alarms are acknowledged</translation>
    </message>
    <message>
        <source>RK27X_TT_RETRACT_LOGIC</source>
        <translation>Logic of the safe retract input</translation>
    </message>
    <message>
        <source>RK27X_TT_SOURCE_DYNAMIC</source>
        <translation>Signal source (BICO) of the test stop</translation>
    </message>
    <message>
        <source>RK27X_SAVE_SK_DISABLED_MES</source>
        <translation>Saving is possible only in setup mode.</translation>
    </message>
    <message>
        <source>RK27X_LOCKED_SETUP_MES</source>
        <translation>Editable only in setup mode</translation>
    </message>
    <message>
        <source>RK27X_LOCKED_DIAGNOSIS_MES</source>
        <translation>Locked in diagnosis mode</translation>
    </message>
    <message>
        <source>RK27X_DIAGNOSIS_MARK</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>RK27X_TERMINAL</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>RK27X_FDI_EXAMINATION</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>RK27X_INPUT_OPENER</source>
        <translation>NC contact</translation>
    </message>
    <message>
        <source>RK27X_INPUT_CLOSER</source>
        <translation>NO contact</translation>
    </message>
    <message>
        <source>RK27X_LATENCY_TIME</source>
        <translation>Read-back delay</translation>
    </message>
    <message>
        <source>RK27X_EXAMINATION_MODE</source>
        <translation>Test mode</translation>
    </message>
    <message>
        <source>RK27X_DRIVE_GROUP</source>
        <translation>Drive group</translation>
    </message>
    <message>
        <source>RK27X_DRIVE_FUNCTION</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>RK27X_FDI_SELECTION</source>
        <translation>F-DI</translation>
    </message>
    <message>
        <source>RK27X_STO</source>
        <translation>STO select</translation>
    </message>
    <message>
        <source>RK27X_SS1</source>
        <translation>SS1 select</translation>
    </message>
    <message>
        <source>RK27X_SS2</source>
        <translation>SS2 select</translation>
    </message>
    <message>
        <source>RK27X_SOS</source>
        <translation>SOS select</translation>
    </message>
    <message>
        <source>RK27X_SLS</source>
        <translation>SLS select</translation>
    </message>
    <message>
        <source>RK27X_SLS_LIMIT_1</source>
        <translation>SLS limit, bit 0</translation>
    </message>
    <message>
        <source>RK27X_SLS_LIMIT_2</source>
        <translation>SLS limit, bit 1</translation>
    </message>
    <message>
        <source>RK27X_SDI_POSITIV</source>
        <translation>SDI positive select</translation>
    </message>
    <message>
        <source>RK27X_SDI_NEGATIV</source>
        <translation>SDI negative select</translation>
    </message>
    <message>
        <source>RK27X_SLP_ANWAHL</source>
        <translation>SLP select</translation>
    </message>
    <message>
        <source>RK27X_SLP_AUSWAHL</source>
        <translation>SLP limit select</translation>
    </message>
    <message>
        <source>RK27X_SIG_SELECTION</source>
        <translation>State signals</translation>
    </message>
    <message>
        <source>RK27X_PWR_REMOVED</source>
        <translation>Power removed (STO active)</translation>
    </message>
    <message>
        <source>RK27X_SS1_ACTIVE</source>
        <translation>SS1 active</translation>
    </message>
    <message>
        <source>RK27X_SS2_ACTIVE</source>
        <translation>SS2 active</translation>
    </message>
    <message>
        <source>RK27X_SOS_ACTIVE</source>
        <translation>SOS active</translation>
    </message>
    <message>
        <source>RK27X_SLS_ACTIVE</source>
        <translation>SLS active</translation>
    </message>
    <message>
        <source>RK27X_SDI_POS_ACTIVE</source>
        <translation>SDI positive active</translation>
    </message>
    <message>
        <source>RK27X_SDI_NEG_ACTIVE</source>
        <translation>SDI negative active</translation>
    </message>
    <message>
        <source>RK27X_SLP_ACTIVE</source>
        <translation>SLP active</translation>
    </message>
    <message>
        <source>RK27X_STATE_TABLE</source>
        <translation>Safety function states</translation>
    </message>
    <message>
        <source>RK27X_INTERFACE_TABLE</source>
        <translation>F-DI interface</translation>
    </message>
    <message>
        <source>RK27X_CHECKSUM_SOLL_TXT</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>RK27X_CHECKSUM_IST_TXT</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>RK27X_CHECKSUM_MASTER_TXT</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>RK27X_CHECKSUM_SLAVE_TXT</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>RK27X_CHECKSUM_FKT_TXT</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>RK27X_CHECKSUM_HARDWARE_TXT</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>RK27X_CHECKSUM_SOLL_IST_TXT</source>
        <translation>Target = actual</translation>
    </message>
    <message>
        <source>RK27X_SETUP_LEAVE_TITLE</source>
        <translation>The value %1 is outside its limits (%2 to %3).</translation>
    </message>
    <message>
        <source>RK27X_SK_CONF</source>
        <translation>Configu-
ration</translation>
    </message>
    <message>
        <source>RK27X_SK_INPUTS</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>RK27X_SK_OUTPUTS</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>RK27X_SK_DRVGRP</source>
        <translation>Drive
groups</translation>
    </message>
    <message>
        <source>RK27X_SK_CHECKSUM</source>
        <translation>Check-
sums</translation>
    </message>
    <message>
        <source>RK27X_SK_PARAMLIST</source>
        <translation>Parameter
list</translation>
    </message>
    <message>
        <source>RK27X_SK_RECALL</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>RK27X_SK_NEXT_MODULE</source>
        <translation>Next
module</translation>
    </message>
    <message>
        <source>RK27X_SK_PREV_MODULE</source>
        <translation>Previous
module</translation>
    </message>
    <message>
        <source>RK27X_SK_SEL_MODULE</source>
        <translation>Select
module</translation>
    </message>
    <message>
        <source>RK27X_SK_CHANGE_MODE</source>
        <translation>Setup
mode</translation>
    </message>
    <message>
        <source>RK27X_SK_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>RK27X_SK_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RK27X_SK_MORE</source>
        <translation>More &gt;</translation>
    </message>
    <message>
        <source>RK27X_SK_BACK</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>RK27X_SK_SAVE</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>RK27X_SK_COPY</source>
        <translation>Copy to
slave</translation>
    </message>
    <message>
        <source>RK27X_SK_CONFIRM</source>
        <translation>Confirm
checksums</translation>
    </message>
    <message>
        <source>RK27X_SK_ACTDEACT</source>
        <translation>Activate/
deactivate</translation>
    </message>
    <message>
        <source>RK27X_SK_RESET</source>
        <translation>Reset
(power on)</translation>
    </message>
    <message>
        <source>RK27X_SK_SEL_CONNECTOR</source>
        <translation>Select
terminal</translation>
    </message>
    <message>
        <source>RK27X_SK_DRVGRP_NEXT</source>
        <translation>Next drive
group</translation>
    </message>
    <message>
        <source>RK27X_SK_DRVGRP_PREV</source>
        <translation>Previous
drive group</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_WRITE</source>
        <translation>Change refused</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_COMMAND</source>
        <translation>Command refused</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_MODE</source>
        <translation>Setup mode</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_SAVE</source>
        <translation>Save module data</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_CHECKSUM</source>
        <translation>Checksums</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_COPY</source>
        <translation>Copy to slave</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_ACTIVATE</source>
        <translation>Safety functions</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_MODULE_FILE</source>
        <translation>Module data file</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_LEAVE</source>
        <translation>Leave commissioning</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_UNSAVED</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_ENTER_SETUP</source>
        <translation>Switch to setup mode? The safety settings can then be changed.</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_UNSAVED</source>
        <translation>There are unsaved changes. Save them before leaving, discard them, or stay?</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_OVERWRITE_DAMAGED</source>
        <translation>The module data file is damaged. Overwrite it with the data shown?</translation>
    </message>
    <message>
        <source>RK27X_SIM_SK_SAVE</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>RK27X_SIM_SK_DISCARD</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>RK27X_SIM_SK_STAY</source>
        <translation>Stay</translation>
    </message>
    <message>
        <source>RK27X_SIM_PROGRESS_SAVING</source>
        <translation>Saving module data...</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_NOT_IN_SETUP</source>
        <translation>Changes are only possible in setup mode.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_VALUE_READ_ONLY</source>
        <translation>This value cannot be changed.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_UNKNOWN_VALUE</source>
        <translation>Unknown value number.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_NOT_A_NUMBER</source>
        <translation>The entry is not a valid number.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_NOT_IN_LIST</source>
        <translation>The selection is not in the list.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_NOT_BOOLEAN</source>
        <translation>Only 0 or 1 is allowed.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_RANGE_SAMPLE_TIME</source>
        <translation>The sample time must lie between 1.00 and 25.00 ms.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_RANGE_DIS_TIME</source>
        <translation>The discrepancy time must lie between 1.00 and 2000.00 ms.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_RANGE_INPUT_FILTER</source>
        <translation>The input filter time must lie between 1.00 and 100.00 ms.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_RANGE_TEST_TIME</source>
        <translation>The test stop cycle must lie between 0.00 and 8760.00 h.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_RANGE_DRIVE_OBJECT</source>
        <translation>The drive object must lie between 0 and 62.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_RANGE_DRIVE_GROUP</source>
        <translation>The drive group must lie between 1 and 4.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_BICO_INVALID</source>
        <translation>The source must be a connection number.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_UNKNOWN_MODULE</source>
        <translation>There is no module with this handle.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_FINISH_SETUP</source>
        <translation>Finish setup mode with OK or Cancel first.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_NO_SETUP</source>
        <translation>Setup mode is not active.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_MODULE_READ_ONLY</source>
        <translation>The module data file is damaged: the data stay read-only until they are saved anew.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_FILE_DAMAGED</source>
        <translation>The module data file is damaged or unreadable. It is left unchanged; a fresh module is shown read-only.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_SAVED</source>
        <translation>The module data were saved.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_SAVE_FAILED</source>
        <translation>The module data could not be saved.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_COPIED</source>
        <translation>The master data were copied to the slave.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_CONFIRMED</source>
        <translation>The checksums were confirmed. Save keeps the confirmation.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_COPY_FIRST</source>
        <translation>Master and slave data differ: copy them to the slave first.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_ACTIVATED</source>
        <translation>The safety functions were activated.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_DEACTIVATED</source>
        <translation>The safety functions were deactivated.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_UNKNOWN_COMMAND</source>
        <translation>Unknown command.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_RESET</source>
        <translation>The control unit is being reset.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_SETUP_ENDED_UNSAVED</source>
        <translation>Setup mode has ended. The changes are not saved yet: save them in setup mode or when leaving.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_SAVED_CONFIRM</source>
        <translation>The module data were saved. The checksums differ: confirm the checksums.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_SAVED_COPY_CONFIRM</source>
        <translation>The module data were saved. The checksums differ: copy to the slave, then confirm the checksums.</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_CONFIRM</source>
        <translation>Confirm the checksums? The actual checksums become the target checksums.</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_COPY</source>
        <translation>Copy the master data to the slave? The slave&apos;s data are overwritten.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MARK_SETUP</source>
        <translation>✎</translation>
    </message>
    <message>
        <source>RK27X_SIM_MARK_UNSAVED</source>
        <translation>*</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_RESET</source>
        <translation>Control unit reset</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_DISCARD_EDITS</source>
        <translation>Leave setup mode and discard the changes made since it began?</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_ACTIVATE</source>
        <translation>Activate the safety functions of this module?</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_DEACTIVATE</source>
        <translation>Deactivate the safety functions of this module?</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_RESET</source>
        <translation>Reset the control unit? The drives stop.</translation>
    </message>
</context>
</TS>
