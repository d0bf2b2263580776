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
</context>
</TS>
