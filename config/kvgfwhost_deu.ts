<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KvGfwHost</name>
    <message>
        <source>KVGFW_SK_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KVGFW_SK_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>KVGFW_SK_YES</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>KVGFW_SK_NO</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>KVGFW_SK_UP</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>KVGFW_SK_DOWN</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>KVGFW_SELECT_MODULE</source>
        <translation>Terminal-Modul auswählen</translation>
    </message>
    <message>
        <source>KVGFW_SELECT_ENTRY</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>KVGFW_MD_NOT_IN_MODULE</source>
        <translation>nicht im Modul</translation>
    </message>
    <message>
        <source>KVGFW_MD_NOT_IN_MODULE_TITLE</source>
        <translation>Nicht im Modul</translation>
    </message>
    <message>
        <source>KVGFW_MD_NOT_IN_MODULE_TEXT</source>
        <translation>Das Modul hat diesen Parameter nicht; er wird schreibgeschützt angezeigt.</translation>
    </message>
    <message>
        <source>KVGFW_FUNCTION_UNKNOWN</source>
        <translation>Die Funktion %1 ist an diesem Bedienfeld nicht verfügbar.</translation>
    </message>
    <message>
        <source>KVGFW_LEFT_NOWHERE</source>
        <translation>einen anderen Bedienbereich</translation>
    </message>
    <message>
        <source>KVGFW_LEFT_TEXT</source>
        <translation>Die Inbetriebnahmebilder wurden verlassen: %1.
Dieses Bedienfeld hat keinen anderen Bedienbereich: zum Zurückkehren eine Softkey-Taste oder Escape drücken.</translation>
    </message>
    <message>
        <source>KVGFW_DECIMAL_FORM</source>
        <translation>„%1“ wurde nicht übernommen: die Zahl mit einem Punkt als Dezimaltrennzeichen und ohne weitere Zeichen eingeben, zum Beispiel 12.5 oder -0.25.</translation>
    </message>
</context>
</TS>
