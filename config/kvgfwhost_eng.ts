<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>KvGfwHost</name>
    <message>
        <source>KVGFW_SK_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KVGFW_SK_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>KVGFW_SK_YES</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>KVGFW_SK_NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>KVGFW_SK_UP</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>KVGFW_SK_DOWN</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>KVGFW_SELECT_MODULE</source>
        <translation>Select terminal module</translation>
    </message>
    <message>
        <source>KVGFW_SELECT_ENTRY</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>KVGFW_MD_NOT_IN_MODULE</source>
        <translation>not in the module</translation>
    </message>
    <message>
        <source>KVGFW_MD_NOT_IN_MODULE_TITLE</source>
        <translation>Not in the module</translation>
    </message>
    <message>
        <source>KVGFW_MD_NOT_IN_MODULE_TEXT</source>
        <translation>The module does not have this parameter; it is shown read-only.</translation>
    </message>
    <message>
        <source>KVGFW_FUNCTION_UNKNOWN</source>
        <translation>The function %1 is not available on this panel.</translation>
    </message>
    <message>
        <source>KVGFW_LEFT_NOWHERE</source>
        <translation>another operating area</translation>
    </message>
    <message>
        <source>KVGFW_LEFT_TEXT</source>
        <translation>The commissioning screens were left for %1.
This panel has no other operating area: press a softkey key or Escape to return.</translation>
    </message>
    <message>
        <source>KVGFW_DECIMAL_FORM</source>
        <translation>&quot;%1&quot; was not taken: type the number with a point as the decimal separator and no other signs, for example 12.5 or -0.25.</translation>
    </message>
    <message>
        <source>KVGFW_SK_REPORT</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_WRITTEN</source>
        <translation>Commissioning record written to %1</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_FAILED</source>
        <translation>The commissioning record could not be written: %1</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_TITLE</source>
        <translation>Commissioning record</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ITEM</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_VALUE</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_MODULE</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_MASTER_HANDLE</source>
        <translation>Master handle</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_SLAVE_HANDLE</source>
        <translation>Slave handle</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_DATE</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_VERSION</source>
        <translation>Version of the commissioning screens</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OPEN_POINTS</source>
        <translation>Open points</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OPEN_NONE</source>
        <translation>None: target and actual checksums agree, master and slave agree, everything is saved and setup mode is off.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OPEN_TARGET</source>
        <translation>Target and actual checksum differ: %1.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OPEN_MASTER_SLAVE</source>
        <translation>The checksums of master and slave differ.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OPEN_UNSAVED</source>
        <translation>Unsaved changes: %1, listed below.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OPEN_SETUP</source>
        <translation>Setup mode is still on.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OVERVIEW</source>
        <translation>Terminal overview: which F-DI and F-DO are used, by drive group</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_UNUSED</source>
        <translation>not used</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_AGREE</source>
        <translation>agree</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_DIFFER</source>
        <translation>differ</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_UNSAVED</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_UNSAVED_NONE</source>
        <translation>None: the module holds what its module file holds.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_PAGE</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_SETTING</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_SAVED</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_NOW</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_YES</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_NO</source>
        <translation>no</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_TEST_SELECTION</source>
        <translation>selection</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_SIGNATURES</source>
        <translation>Signatures</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_SIGN_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_SIGNATURE</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ENGINEER</source>
        <translation>Commissioning engineer</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_WITNESS</source>
        <translation>Acceptance witness</translation>
    </message>
    <message>
        <source>KVGFW_COMPARE_EQUAL</source>
        <translation>%1 and %2 hold the same settings and checksums.</translation>
    </message>
    <message>
        <source>KVGFW_COMPARE_MODULE</source>
        <translation>Module %1 (%2):</translation>
    </message>
    <message>
        <source>KVGFW_COMPARE_LINE</source>
        <translation>%1 | %2: %3 | %4</translation>
    </message>
    <message>
        <source>KVGFW_COMPARE_CHECKSUMS</source>
        <translation>Checksums in %1:</translation>
    </message>
    <message>
        <source>KVGFW_COMPARE_HEADER</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>KVGFW_COMPARE_ONLY_IN</source>
        <translation>Module %1 (%2) is only in %3.</translation>
    </message>
    <message>
        <source>KVGFW_BICO_TITLE</source>
        <translation>BICO connection %1</translation>
    </message>
    <message>
        <source>KVGFW_BICO_CURRENT</source>
        <translation>%1, current source: %2</translation>
    </message>
    <message>
        <source>KVGFW_BICO_NUMBER</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SOURCE</source>
        <translation>Signal source</translation>
    </message>
    <message>
        <source>KVGFW_BICO_CURRENT_ENTRY</source>
        <translation>Current source</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SRC_0</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SRC_1</source>
        <translation>Fixed signal 1 (always active)</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SRC_722</source>
        <translation>Digital inputs of the control unit, status</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SRC_723</source>
        <translation>Digital inputs of the control unit, inverted</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SRC_1500</source>
        <translation>Fieldbus receive word 1</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SRC_1501</source>
        <translation>Fieldbus receive word 2</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SRC_3000</source>
        <translation>Safety control word, test request</translation>
    </message>
    <message>
        <source>KVGFW_BIT_EDITOR</source>
        <translation>Bit editor</translation>
    </message>
    <message>
        <source>KVGFW_BIT</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>KVGFW_BIT_UNUSED</source>
        <translation>Bit %1: unused</translation>
    </message>
    <message>
        <source>KVGFW_BIT_NAMED</source>
        <translation>Bit %1: %2</translation>
    </message>
    <message>
        <source>KVGFW_EDITOR_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_VERDICT</source>
        <translation>Verdict of the acceptance test</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_REMARKS</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_VERDICT_NONE</source>
        <translation>No acceptance test is recorded for this module.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_PAGE_OF</source>
        <translation>page %1 of %2</translation>
    </message>
    <message>
        <source>KVGFW_ACC_UNREADABLE</source>
        <translation>The configuration cannot be read whole (values %1); no plan is made from it.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_FUNCTION_DO</source>
        <translation>Open the contacts of F-DI %1 (clips %2), then close them again.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_FUNCTION_EXPECT</source>
        <translation>Drive group %1: %2, state signal %3; switching on: %4; all back when closed.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_NO_FDO</source>
        <translation>no F-DO</translation>
    </message>
    <message>
        <source>KVGFW_ACC_DISCREPANCY_DO</source>
        <translation>Open only the first contact of F-DI %1 (clip %2), then close it again.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_DISCREPANCY_EXPECT</source>
        <translation>The discrepancy fault comes after the discrepancy time %1 and before %2 ms; both contacts agree again when closed.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_READBACK_DO</source>
        <translation>Disconnect the read-back input of F-DO %1 (%2), then connect it again.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_READBACK_EXPECT</source>
        <translation>The read-back fault of F-DO %1 is detected; it clears when connected again.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_TESTSTOP_DO</source>
        <translation>Start the test stop (source %1).</translation>
    </message>
    <message>
        <source>KVGFW_ACC_TESTSTOP_EXPECT</source>
        <translation>The module runs the test stop and reports its result without a fault.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_LIVE</source>
        <translation>F-DI high: %1 | low: %2 | F-DO on: %3 | faults: %4</translation>
    </message>
    <message>
        <source>KVGFW_ACC_LIVE_READBACK</source>
        <translation>read-back of F-DO %1</translation>
    </message>
    <message>
        <source>KVGFW_ACC_LIVE_TESTSTOP</source>
        <translation>test stop</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_CLOSE</source>
        <translation>Close the contacts of F-DI %1 and of every F-DI that switches the same F-DOs.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_OPEN</source>
        <translation>Now open the contacts of F-DI %1.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_CLOSE_AGAIN</source>
        <translation>Now close the contacts of F-DI %1 again.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_OPEN_FIRST</source>
        <translation>Now open only the first contact of F-DI %1 (clip %2).</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_CLOSE_FIRST</source>
        <translation>Now close the first contact of F-DI %1 again (clip %2).</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_RB_CONNECT</source>
        <translation>Connect the read-back input of F-DO %1 (%2).</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_RB_BREAK</source>
        <translation>Now disconnect the read-back input of F-DO %1 (%2).</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_TESTSTOP</source>
        <translation>Start the test stop now.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_TESTSTOP_END</source>
        <translation>The test stop runs; wait for its end.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_TIMEOUT</source>
        <translation>Nothing happened within %1 s: %2</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_FDI_FAULT</source>
        <translation>F-DI %1 reports a fault.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_WRONG_FDO</source>
        <translation>F-DO %1 switched on, which F-DI %2 does not switch (another drive group?).</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_NOT_SWITCHED</source>
        <translation>%1 did not switch on within %2 ms.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_FUNCTION_OK</source>
        <translation>F-DI %1 opened: %2 on after %3 ms; closed: back.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_STAYED_ON</source>
        <translation>%1 stayed on after F-DI %2 was closed.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_DIS_EARLY</source>
        <translation>Discrepancy fault after %1 ms, before the discrepancy time of %2 ms.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_DIS_LATE</source>
        <translation>Discrepancy fault after %1 ms, later than %2 ms.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_DIS_NONE</source>
        <translation>No discrepancy fault within %1 ms.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_DIS_OK</source>
        <translation>Discrepancy fault after %1 ms (window %2 to %3 ms); the contacts agree again.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_READBACK_OK</source>
        <translation>The read-back fault of F-DO %1 was detected and cleared again.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_TESTSTOP_FAULT</source>
        <translation>The test stop reports a fault.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_TESTSTOP_OK</source>
        <translation>The test stop ran for %1 ms and ended without a fault.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_VERDICT_PASSED</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>KVGFW_ACC_VERDICT_FAILED</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>KVGFW_ACC_VERDICT_INCOMPLETE</source>
        <translation>incomplete</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STEP_NOT_RUN</source>
        <translation>not run</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STEP_PASSED</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STEP_FAILED</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STEP_NOT_WIRED</source>
        <translation>skipped: not wired</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STEP_OTHERWISE</source>
        <translation>skipped: tested otherwise</translation>
    </message>
    <message>
        <source>KVGFW_FAULT_DISCREPANCY</source>
        <translation>F-DI %1: contacts %2 and %3 disagree for longer than %4 ms: check the wiring</translation>
    </message>
    <message>
        <source>KVGFW_FAULT_DISCREPANCY_CLEARED</source>
        <translation>F-DI %1: contacts %2 and %3 agree again</translation>
    </message>
    <message>
        <source>KVGFW_FAULT_READBACK</source>
        <translation>F-DO %1: read-back input DI %2 (%3) does not follow the output (%4, %5): check the wiring of the read-back input</translation>
    </message>
    <message>
        <source>KVGFW_FAULT_READBACK_CLEARED</source>
        <translation>F-DO %1: read-back input DI %2 (%3) follows the output again</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OPEN_FAULT</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_WHY_SETUP</source>
        <translation>setup mode is on</translation>
    </message>
    <message>
        <source>KVGFW_ACC_WHY_UNSAVED</source>
        <translation>there are unsaved changes</translation>
    </message>
    <message>
        <source>KVGFW_ACC_WHY_CHECKSUMS</source>
        <translation>target and actual checksums differ (%1)</translation>
    </message>
    <message>
        <source>KVGFW_ACC_WHY_NO_MODULE</source>
        <translation>no module is shown</translation>
    </message>
    <message>
        <source>KVGFW_ACC_WHY_NO_STEP</source>
        <translation>the configuration gives it no step (no F-DI selects a safety function)</translation>
    </message>
    <message>
        <source>KVGFW_ACC_CANNOT_START</source>
        <translation>The acceptance test does not start: %1.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STEP_ENDED</source>
        <translation>Step %1 of %2: %3. %4</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STORED</source>
        <translation>Acceptance test %1; its results are kept in %2 beside the module file.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_NOT_STORED</source>
        <translation>The results of the acceptance test could not be kept: %1</translation>
    </message>
    <message>
        <source>KVGFW_ACC_TITLE</source>
        <translation>Acceptance test</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STEP_OF</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>KVGFW_ACC_FAILED_NEXT</source>
        <translation>Repeat the step, go on with Continue, or cancel the test.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_VERDICT_IS</source>
        <translation>Verdict: %1</translation>
    </message>
    <message>
        <source>KVGFW_ACC_COUNTS</source>
        <translation>Steps passed: %1, failed: %2, skipped: %3, not run: %4.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_NEXT_PASSED</source>
        <translation>Write the commissioning record (Report) and have it signed; keep it with the machine.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_NEXT_FAILED</source>
        <translation>Mend the wiring or the configuration of the failed steps, then run the acceptance test again.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_NEXT_INCOMPLETE</source>
        <translation>Test the skipped and missing steps, then run the acceptance test again.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_INSTRUCTION</source>
        <translation>What to do</translation>
    </message>
    <message>
        <source>KVGFW_ACC_EXPECTATION</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>KVGFW_SK_ACCEPTANCE</source>
        <translation>Acceptance test</translation>
    </message>
    <message>
        <source>KVGFW_SK_ACC_SKIP_NOT_WIRED</source>
        <translation>Skip: not wired</translation>
    </message>
    <message>
        <source>KVGFW_SK_ACC_SKIP_OTHERWISE</source>
        <translation>Skip: tested otherwise</translation>
    </message>
    <message>
        <source>KVGFW_SK_ACC_REPEAT</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>KVGFW_SK_ACC_CONTINUE</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>KVGFW_SK_ACC_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>KVGFW_SK_ACC_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_FDI_NAME</source>
        <translation>%1 (%2; contacts %3 and %4)</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_FDO_NAME</source>
        <translation>%1 (%2; output %3, read-back input %4)</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_TEST_NOT_IN_EFFECT</source>
        <translation>%1 (not in effect: test mode off)</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_VOID</source>
        <translation>The acceptance test of %1 no longer holds: the safety configuration changed since.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_UNREADABLE</source>
        <translation>The results of the acceptance test cannot be read (%1); no acceptance test is taken from them.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_NOT_PASSED</source>
        <translation>The acceptance test of %1 is %2.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_NONE</source>
        <translation>No acceptance test is recorded for this module.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_VERDICT</source>
        <translation>%1 (acceptance test of %2)</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_VERDICT_VOID</source>
        <translation>no longer holds (acceptance test of %1; the safety configuration changed since)</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_VERDICT_UNREADABLE</source>
        <translation>none: the results file cannot be read</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_CHECKSUM</source>
        <translation>Checksum made with: %1</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_STEPS</source>
        <translation>Steps of the acceptance test</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_OBSERVATION</source>
        <translation>Observed</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_MEASURED</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_STEP_VERDICT</source>
        <translation>Verdict, time</translation>
    </message>
</context>
</TS>
