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
        <translation>Unterschriften</translation>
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
        <source>KVGFW_COMPARE_HEADER</source>
        <translation>Kopfzeile</translation>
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
        <source>KVGFW_BIT_UNUSED</source>
        <translation>Bit %1: nicht belegt</translation>
    </message>
    <message>
        <source>KVGFW_BIT_NAMED</source>
        <translation>Bit %1: %2</translation>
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
    <message>
        <source>KVGFW_ACC_UNREADABLE</source>
        <translation>Die Konfiguration ist nicht vollständig lesbar (Werte %1); daraus wird kein Plan erstellt.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_FUNCTION_DO</source>
        <translation>Kontakte von F-DI %1 öffnen (Klemmen %2), dann wieder schließen.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_FUNCTION_EXPECT</source>
        <translation>Antriebsgruppe %1: %2, Zustandssignal %3; schalten ein: %4; alles zurück nach dem Schließen.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_NO_FDO</source>
        <translation>kein F-DO</translation>
    </message>
    <message>
        <source>KVGFW_ACC_DISCREPANCY_DO</source>
        <translation>Nur den ersten Kontakt von F-DI %1 öffnen (Klemme %2), dann wieder schließen.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_DISCREPANCY_EXPECT</source>
        <translation>Der Diskrepanzfehler kommt nach der Diskrepanzzeit %1 und vor %2 ms; beide Kontakte stimmen nach dem Schließen wieder überein.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_READBACK_DO</source>
        <translation>Rücklesekanal von F-DO %1 abklemmen (%2), dann wieder anklemmen.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_READBACK_EXPECT</source>
        <translation>Der Rücklesefehler von F-DO %1 wird erkannt; er geht nach dem Anklemmen wieder.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_TESTSTOP_DO</source>
        <translation>Teststopp starten (Quelle %1).</translation>
    </message>
    <message>
        <source>KVGFW_ACC_TESTSTOP_EXPECT</source>
        <translation>Das Modul führt den Teststopp aus und meldet sein Ergebnis ohne Fehler.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_LIVE</source>
        <translation>F-DI high: %1 | low: %2 | F-DO ein: %3 | Fehler: %4</translation>
    </message>
    <message>
        <source>KVGFW_ACC_LIVE_READBACK</source>
        <translation>Rücklesen von F-DO %1</translation>
    </message>
    <message>
        <source>KVGFW_ACC_LIVE_TESTSTOP</source>
        <translation>Teststopp</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_CLOSE</source>
        <translation>Kontakte von F-DI %1 und aller F-DI, die dieselben F-DOs schalten, schließen.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_OPEN</source>
        <translation>Jetzt die Kontakte von F-DI %1 öffnen.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_CLOSE_AGAIN</source>
        <translation>Jetzt die Kontakte von F-DI %1 wieder schließen.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_OPEN_FIRST</source>
        <translation>Jetzt nur den ersten Kontakt von F-DI %1 öffnen (Klemme %2).</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_CLOSE_FIRST</source>
        <translation>Jetzt den ersten Kontakt von F-DI %1 wieder schließen (Klemme %2).</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_RB_CONNECT</source>
        <translation>Rücklesekanal von F-DO %1 anklemmen (%2).</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_RB_BREAK</source>
        <translation>Jetzt den Rücklesekanal von F-DO %1 abklemmen (%2).</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_TESTSTOP</source>
        <translation>Jetzt den Teststopp starten.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_PROMPT_TESTSTOP_END</source>
        <translation>Der Teststopp läuft; sein Ende abwarten.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_TIMEOUT</source>
        <translation>Innerhalb von %1 s geschah nichts: %2</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_FDI_FAULT</source>
        <translation>F-DI %1 meldet einen Fehler.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_WRONG_FDO</source>
        <translation>F-DO %1 hat eingeschaltet, das F-DI %2 nicht schaltet (andere Antriebsgruppe?).</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_NOT_SWITCHED</source>
        <translation>%1 hat nicht innerhalb von %2 ms eingeschaltet.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_FUNCTION_OK</source>
        <translation>F-DI %1 geöffnet: %2 ein nach %3 ms; geschlossen: zurück.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_STAYED_ON</source>
        <translation>%1 blieb ein, nachdem F-DI %2 geschlossen wurde.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_DIS_EARLY</source>
        <translation>Diskrepanzfehler nach %1 ms, vor der Diskrepanzzeit von %2 ms.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_DIS_LATE</source>
        <translation>Diskrepanzfehler nach %1 ms, später als %2 ms.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_DIS_NONE</source>
        <translation>Kein Diskrepanzfehler innerhalb von %1 ms.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_DIS_OK</source>
        <translation>Diskrepanzfehler nach %1 ms (Fenster %2 bis %3 ms); die Kontakte stimmen wieder überein.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_READBACK_OK</source>
        <translation>Der Rücklesefehler von F-DO %1 wurde erkannt und ging wieder.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_TESTSTOP_FAULT</source>
        <translation>Der Teststopp meldet einen Fehler.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_OBS_TESTSTOP_OK</source>
        <translation>Der Teststopp lief %1 ms und endete ohne Fehler.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_VERDICT_PASSED</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>KVGFW_ACC_VERDICT_FAILED</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>KVGFW_ACC_VERDICT_INCOMPLETE</source>
        <translation>unvollständig</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STEP_NOT_RUN</source>
        <translation>nicht ausgeführt</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STEP_PASSED</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STEP_FAILED</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STEP_NOT_WIRED</source>
        <translation>übersprungen: nicht verdrahtet</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STEP_OTHERWISE</source>
        <translation>übersprungen: anders geprüft</translation>
    </message>
    <message>
        <source>KVGFW_FAULT_DISCREPANCY</source>
        <translation>F-DI %1: Kontakte %2 und %3 sind länger als %4 ms ungleich: Verdrahtung prüfen</translation>
    </message>
    <message>
        <source>KVGFW_FAULT_DISCREPANCY_CLEARED</source>
        <translation>F-DI %1: Kontakte %2 und %3 stimmen wieder überein</translation>
    </message>
    <message>
        <source>KVGFW_FAULT_READBACK</source>
        <translation>F-DO %1: Rücklesekanal DI %2 (%3) folgt dem Ausgang (%4, %5) nicht: Verdrahtung des Rücklesekanals prüfen</translation>
    </message>
    <message>
        <source>KVGFW_FAULT_READBACK_CLEARED</source>
        <translation>F-DO %1: Rücklesekanal DI %2 (%3) folgt dem Ausgang wieder</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_OPEN_FAULT</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_WHY_SETUP</source>
        <translation>der Inbetriebnahmemodus ist an</translation>
    </message>
    <message>
        <source>KVGFW_ACC_WHY_UNSAVED</source>
        <translation>es gibt ungesicherte Änderungen</translation>
    </message>
    <message>
        <source>KVGFW_ACC_WHY_CHECKSUMS</source>
        <translation>Soll- und Istprüfsumme unterscheiden sich (%1)</translation>
    </message>
    <message>
        <source>KVGFW_ACC_WHY_NO_MODULE</source>
        <translation>es wird kein Modul angezeigt</translation>
    </message>
    <message>
        <source>KVGFW_ACC_WHY_NO_STEP</source>
        <translation>die Konfiguration ergibt keinen Schritt (kein F-DI wählt eine Sicherheitsfunktion an)</translation>
    </message>
    <message>
        <source>KVGFW_ACC_CANNOT_START</source>
        <translation>Der Abnahmetest startet nicht: %1.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STEP_ENDED</source>
        <translation>Schritt %1 von %2: %3. %4</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STORED</source>
        <translation>Abnahmetest %1; die Ergebnisse stehen in %2 neben der Moduldatei.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_NOT_STORED</source>
        <translation>Die Ergebnisse des Abnahmetests konnten nicht abgelegt werden: %1</translation>
    </message>
    <message>
        <source>KVGFW_ACC_TITLE</source>
        <translation>Abnahmetest</translation>
    </message>
    <message>
        <source>KVGFW_ACC_STEP_OF</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>KVGFW_ACC_FAILED_NEXT</source>
        <translation>Schritt wiederholen, mit Weiter fortfahren oder den Test abbrechen.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_VERDICT_IS</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>KVGFW_ACC_COUNTS</source>
        <translation>Schritte bestanden: %1, nicht bestanden: %2, übersprungen: %3, nicht ausgeführt: %4.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_NEXT_PASSED</source>
        <translation>Inbetriebnahmeprotokoll schreiben (Protokoll), unterschreiben lassen und bei der Maschine aufbewahren.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_NEXT_FAILED</source>
        <translation>Verdrahtung oder Konfiguration der nicht bestandenen Schritte beheben, dann den Abnahmetest wiederholen.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_NEXT_INCOMPLETE</source>
        <translation>Übersprungene und fehlende Schritte prüfen, dann den Abnahmetest wiederholen.</translation>
    </message>
    <message>
        <source>KVGFW_ACC_INSTRUCTION</source>
        <translation>Was zu tun ist</translation>
    </message>
    <message>
        <source>KVGFW_ACC_EXPECTATION</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>KVGFW_SK_ACCEPTANCE</source>
        <translation>Abnahme-\ntest</translation>
    </message>
    <message>
        <source>KVGFW_SK_ACC_SKIP_NOT_WIRED</source>
        <translation>Übergehen: nicht verdrahtet</translation>
    </message>
    <message>
        <source>KVGFW_SK_ACC_SKIP_OTHERWISE</source>
        <translation>Übergehen: anders geprüft</translation>
    </message>
    <message>
        <source>KVGFW_SK_ACC_REPEAT</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>KVGFW_SK_ACC_CONTINUE</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>KVGFW_SK_ACC_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>KVGFW_SK_ACC_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_FDI_NAME</source>
        <translation>%1 (%2; Kontakte %3 und %4)</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_FDO_NAME</source>
        <translation>%1 (%2; Ausgang %3, Rücklesekanal %4)</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_TEST_NOT_IN_EFFECT</source>
        <translation>%1 (ohne Wirkung: Testmodus aus)</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_VOID</source>
        <translation>Der Abnahmetest vom %1 gilt nicht mehr: die Sicherheitskonfiguration wurde seitdem geändert.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_UNREADABLE</source>
        <translation>Die Ergebnisse des Abnahmetests sind nicht lesbar (%1); daraus wird kein Abnahmetest übernommen.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_NOT_PASSED</source>
        <translation>Der Abnahmetest vom %1 ist %2.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_NONE</source>
        <translation>Für dieses Modul ist kein Abnahmetest aufgezeichnet.</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_VERDICT</source>
        <translation>%1 (Abnahmetest vom %2)</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_VERDICT_VOID</source>
        <translation>gilt nicht mehr (Abnahmetest vom %1; die Sicherheitskonfiguration wurde seitdem geändert)</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_VERDICT_UNREADABLE</source>
        <translation>keiner: die Ergebnisdatei ist nicht lesbar</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_CHECKSUM</source>
        <translation>Prüfsumme bei der Prüfung: %1</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_STEPS</source>
        <translation>Schritte des Abnahmetests</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_OBSERVATION</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_MEASURED</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>KVGFW_REPORT_ACC_STEP_VERDICT</source>
        <translation>Ergebnis, Zeit</translation>
    </message>
</context>
</TS>
