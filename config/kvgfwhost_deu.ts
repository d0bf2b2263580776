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
        <translation>ein anderer Bedienbereich</translation>
    </message>
    <message>
        <source>KVGFW_LEFT_TEXT</source>
        <translation>Die Inbetriebnahmebilder wurden verlassen. Ziel: %1.
Dieses Bedienfeld hat keinen anderen Bedienbereich: zum Zurückkehren eine Softkey-Taste oder Escape drücken.</translation>
    </message>
    <message>
        <source>KVGFW_DECIMAL_FORM</source>
        <translation>„%1“ wurde nicht übernommen: die Zahl mit einem Punkt als Dezimaltrennzeichen und ohne weitere Zeichen eingeben, zum Beispiel 12.5 oder -0.25.</translation>
    </message>
    <message>
        <source>KVGFW_SK_REPORT</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_WRITTEN</source>
        <translation>Inbetriebnahmeprotokoll geschrieben nach %1</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_FAILED</source>
        <translation>Das Inbetriebnahmeprotokoll konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_TITLE</source>
        <translation>Inbetriebnahmeprotokoll</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ITEM</source>
        <translation>Angabe</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_VALUE</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_MODULE</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_MASTER_HANDLE</source>
        <translation>Handle Master</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_SLAVE_HANDLE</source>
        <translation>Handle Slave</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_DATE</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_VERSION</source>
        <translation>Version der Inbetriebnahmebilder</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OPEN_POINTS</source>
        <translation>Offene Punkte</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OPEN_NONE</source>
        <translation>Keine: Soll- und Istprüfsummen stimmen überein, Master und Slave stimmen überein, alles ist gespeichert und der Inbetriebnahmemodus ist aus.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OPEN_TARGET</source>
        <translation>Soll- und Istprüfsumme unterscheiden sich: %1.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OPEN_MASTER_SLAVE</source>
        <translation>Die Prüfsummen von Master und Slave unterscheiden sich.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OPEN_UNSAVED</source>
        <translation>Ungespeicherte Änderungen: %1, unten aufgeführt.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OPEN_SETUP</source>
        <translation>Der Inbetriebnahmemodus ist noch eingeschaltet.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OVERVIEW</source>
        <translation>Klemmenübersicht: verwendete F-DI und F-DO nach Antriebsgruppe</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_UNUSED</source>
        <translation>nicht verwendet</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_AGREE</source>
        <translation>stimmen überein</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_DIFFER</source>
        <translation>unterschiedlich</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_UNSAVED</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_UNSAVED_NONE</source>
        <translation>Keine: Das Modul enthält, was seine Moduldatei enthält.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_PAGE</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_SETTING</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_SAVED</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_NOW</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_YES</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_NO</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_TEST_SELECTION</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_SIGNATURES</source>
        <translation>Abnahmetest</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_SIGN_DATE</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_SIGNATURE</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ENGINEER</source>
        <translation>Inbetriebnehmer</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_WITNESS</source>
        <translation>Abnahmezeuge</translation>
    </message>
    <message>
        <source>KVGFW_COMPARE_EQUAL</source>
        <translation>%1 und %2 enthalten dieselben Einstellungen und Prüfsummen.</translation>
    </message>
    <message>
        <source>KVGFW_COMPARE_MODULE</source>
        <translation>Modul %1 (%2):</translation>
    </message>
    <message>
        <source>KVGFW_COMPARE_LINE</source>
        <translation>%1 | %2: %3 | %4</translation>
    </message>
    <message>
        <source>KVGFW_COMPARE_CHECKSUMS</source>
        <translation>Prüfsummen in %1:</translation>
    </message>
    <message>
        <source>KVGFW_COMPARE_ONLY_IN</source>
        <translation>Modul %1 (%2) gibt es nur in %3.</translation>
    </message>
    <message>
        <source>KVGFW_BICO_TITLE</source>
        <translation>BICO-Verschaltung %1</translation>
    </message>
    <message>
        <source>KVGFW_BICO_CURRENT</source>
        <translation>%1, aktuelle Quelle: %2</translation>
    </message>
    <message>
        <source>KVGFW_BICO_NUMBER</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SOURCE</source>
        <translation>Signalquelle</translation>
    </message>
    <message>
        <source>KVGFW_BICO_CURRENT_ENTRY</source>
        <translation>Aktuelle Quelle</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SRC_0</source>
        <translation>Nicht verschaltet</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SRC_1</source>
        <translation>Festes Signal 1 (immer aktiv)</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SRC_722</source>
        <translation>Digitaleingänge der Steuerung, Status</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SRC_723</source>
        <translation>Digitaleingänge der Steuerung, invertiert</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SRC_1500</source>
        <translation>Feldbus-Empfangswort 1</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SRC_1501</source>
        <translation>Feldbus-Empfangswort 2</translation>
    </message>
    <message>
        <source>KVGFW_BICO_SRC_3000</source>
        <translation>Sicherheitssteuerwort, Testanforderung</translation>
    </message>
    <message>
        <source>KVGFW_BIT_EDITOR</source>
        <translation>Bit-Editor</translation>
    </message>
    <message>
        <source>KVGFW_BIT</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>KVGFW_EDITOR_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_VERDICT</source>
        <translation>Ergebnis des Abnahmetests</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_REMARKS</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_VERDICT_NONE</source>
        <translation>Für dieses Modul ist kein Abnahmetest aufgezeichnet.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_PAGE_OF</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
</TS>
