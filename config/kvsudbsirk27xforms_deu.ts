<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KvSuDbSIRk27x</name>
    <message>
        <source>RK27X_CONFIG_TITLE</source>
        <translation>Rk27x: Konfiguration</translation>
    </message>
    <message>
        <source>RK27X_INPUTS_TITLE</source>
        <translation>Rk27x: fehlersichere Eingänge</translation>
    </message>
    <message>
        <source>RK27X_OUTPUTS_TITLE</source>
        <translation>Rk27x: fehlersichere Ausgänge</translation>
    </message>
    <message>
        <source>RK27X_DRVGRP_TITLE</source>
        <translation>Rk27x: Antriebsgruppe %1</translation>
    </message>
    <message>
        <source>RK27X_CHECKSUM_TITLE</source>
        <translation>Prüfsummen</translation>
    </message>
    <message>
        <source>RK27X_PARAM_TITLE</source>
        <translation>Rk27x: Parameter</translation>
    </message>
    <message>
        <source>RK27X_ASSIGN_DRV_OBJ</source>
        <translation>Zuordnung Antriebsobjekt</translation>
    </message>
    <message>
        <source>RK27X_DRIVE_GROUPS</source>
        <translation>Antriebsgruppen</translation>
    </message>
    <message>
        <source>RK27X_DIS_TIME</source>
        <translation>Diskrepanzzeit</translation>
    </message>
    <message>
        <source>RK27X_SAMPLE_TIME</source>
        <translation>Abtastzeit</translation>
    </message>
    <message>
        <source>RK27X_INPUT_FILTER</source>
        <translation>Eingangsfilter</translation>
    </message>
    <message>
        <source>RK27X_SELECT_FDI</source>
        <translation>F-DI-Anwahl</translation>
    </message>
    <message>
        <source>RK27X_QUIT_ALARM</source>
        <translation>Quittierung</translation>
    </message>
    <message>
        <source>RK27X_RETRACT_LOGIC</source>
        <translation>Rückzugslogik</translation>
    </message>
    <message>
        <source>RK27X_SOURCE_DYNAMIC</source>
        <translation>Quelle Testhalt</translation>
    </message>
    <message>
        <source>RK27X_TEST_CYCLE</source>
        <translation>Testhaltzyklus</translation>
    </message>
    <message>
        <source>RK27X_TEST_STOP_TXT</source>
        <translation>Testhalt</translation>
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
        <translation>Diskrepanzzeit der beiden Kanäle eines F-DI in ms</translation>
    </message>
    <message>
        <source>RK27X_TT_SAMPLE_TIME</source>
        <translation>Abtastzeit der fehlersicheren Ein- und Ausgänge in ms</translation>
    </message>
    <message>
        <source>RK27X_TT_INPUT_FILTER</source>
        <translation>Filterzeit der fehlersicheren Eingänge in ms</translation>
    </message>
    <message>
        <source>RK27X_TT_TEST_CYCLE</source>
        <translation>Zeit bis zum nächsten Testhalt in Stunden</translation>
    </message>
    <message>
        <source>RK27X_TT_QUIT_ALARM</source>
        <translation>Wie Sicherheitsmeldungen quittiert werden</translation>
    </message>
    <message>
        <source>RK27X_TT_RETRACT_LOGIC</source>
        <translation>Logik des sicheren Rückzugseingangs</translation>
    </message>
    <message>
        <source>RK27X_TT_SOURCE_DYNAMIC</source>
        <translation>Signalquelle (BICO) des Testhalts</translation>
    </message>
    <message>
        <source>RK27X_SAVE_SK_DISABLED_MES</source>
        <translation>Sichern ist nur im Inbetriebnahmemodus möglich.</translation>
    </message>
    <message>
        <source>RK27X_LOCKED_SETUP_MES</source>
        <translation>Nur im Inbetriebnahmemodus änderbar</translation>
    </message>
    <message>
        <source>RK27X_LOCKED_DIAGNOSIS_MES</source>
        <translation>Im Diagnosemodus gesperrt</translation>
    </message>
    <message>
        <source>RK27X_DIAGNOSIS_MARK</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>RK27X_TERMINAL</source>
        <translation>Klemme</translation>
    </message>
    <message>
        <source>RK27X_FDI_EXAMINATION</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>RK27X_INPUT_OPENER</source>
        <translation>Öffner</translation>
    </message>
    <message>
        <source>RK27X_INPUT_CLOSER</source>
        <translation>Schließer</translation>
    </message>
    <message>
        <source>RK27X_LATENCY_TIME</source>
        <translation>Rückleseverzögerung</translation>
    </message>
    <message>
        <source>RK27X_EXAMINATION_MODE</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>RK27X_DRIVE_GROUP</source>
        <translation>Antriebsgruppe</translation>
    </message>
    <message>
        <source>RK27X_DRIVE_FUNCTION</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>RK27X_FDI_SELECTION</source>
        <translation>F-DI</translation>
    </message>
    <message>
        <source>RK27X_STO</source>
        <translation>STO anwählen</translation>
    </message>
    <message>
        <source>RK27X_SS1</source>
        <translation>SS1 anwählen</translation>
    </message>
    <message>
        <source>RK27X_SS2</source>
        <translation>SS2 anwählen</translation>
    </message>
    <message>
        <source>RK27X_SOS</source>
        <translation>SOS anwählen</translation>
    </message>
    <message>
        <source>RK27X_SLS</source>
        <translation>SLS anwählen</translation>
    </message>
    <message>
        <source>RK27X_SLS_LIMIT_1</source>
        <translation>SLS-Grenzwert, Bit 0</translation>
    </message>
    <message>
        <source>RK27X_SLS_LIMIT_2</source>
        <translation>SLS-Grenzwert, Bit 1</translation>
    </message>
    <message>
        <source>RK27X_SDI_POSITIV</source>
        <translation>SDI positiv anwählen</translation>
    </message>
    <message>
        <source>RK27X_SDI_NEGATIV</source>
        <translation>SDI negativ anwählen</translation>
    </message>
    <message>
        <source>RK27X_SLP_ANWAHL</source>
        <translation>SLP anwählen</translation>
    </message>
    <message>
        <source>RK27X_SLP_AUSWAHL</source>
        <translation>SLP-Grenzwert auswählen</translation>
    </message>
    <message>
        <source>RK27X_SIG_SELECTION</source>
        <translation>Zustandssignale</translation>
    </message>
    <message>
        <source>RK27X_PWR_REMOVED</source>
        <translation>Impulse gelöscht (STO aktiv)</translation>
    </message>
    <message>
        <source>RK27X_SS1_ACTIVE</source>
        <translation>SS1 aktiv</translation>
    </message>
    <message>
        <source>RK27X_SS2_ACTIVE</source>
        <translation>SS2 aktiv</translation>
    </message>
    <message>
        <source>RK27X_SOS_ACTIVE</source>
        <translation>SOS aktiv</translation>
    </message>
    <message>
        <source>RK27X_SLS_ACTIVE</source>
        <translation>SLS aktiv</translation>
    </message>
    <message>
        <source>RK27X_SDI_POS_ACTIVE</source>
        <translation>SDI positiv aktiv</translation>
    </message>
    <message>
        <source>RK27X_SDI_NEG_ACTIVE</source>
        <translation>SDI negativ aktiv</translation>
    </message>
    <message>
        <source>RK27X_SLP_ACTIVE</source>
        <translation>SLP aktiv</translation>
    </message>
    <message>
        <source>RK27X_STATE_TABLE</source>
        <translation>Zustände der Si­cher­heits­funk­tio­nen</translation>
    </message>
    <message>
        <source>RK27X_INTERFACE_TABLE</source>
        <translation>F-DI-Schnittstelle</translation>
    </message>
    <message>
        <source>RK27X_CHECKSUM_SOLL_TXT</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>RK27X_CHECKSUM_IST_TXT</source>
        <translation>Ist</translation>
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
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>RK27X_CHECKSUM_HARDWARE_TXT</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>RK27X_CHECKSUM_SOLL_IST_TXT</source>
        <translation>Soll = Ist</translation>
    </message>
    <message>
        <source>RK27X_SETUP_LEAVE_TITLE</source>
        <translation>Der Wert %1 liegt außerhalb der Grenzen (%2 bis %3).</translation>
    </message>
    <message>
        <source>RK27X_SK_CONF</source>
        <translation>Konfigu-
ration</translation>
    </message>
    <message>
        <source>RK27X_SK_INPUTS</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>RK27X_SK_OUTPUTS</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>RK27X_SK_DRVGRP</source>
        <translation>Antriebs-
gruppen</translation>
    </message>
    <message>
        <source>RK27X_SK_CHECKSUM</source>
        <translation>Prüf-
summen</translation>
    </message>
    <message>
        <source>RK27X_SK_PARAMLIST</source>
        <translation>Parameter-
liste</translation>
    </message>
    <message>
        <source>RK27X_SK_RECALL</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>RK27X_SK_NEXT_MODULE</source>
        <translation>Nächstes
Modul</translation>
    </message>
    <message>
        <source>RK27X_SK_PREV_MODULE</source>
        <translation>Vorheriges
Modul</translation>
    </message>
    <message>
        <source>RK27X_SK_SEL_MODULE</source>
        <translation>Modul
wählen</translation>
    </message>
    <message>
        <source>RK27X_SK_CHANGE_MODE</source>
        <translation>Inbetrieb-
nahme</translation>
    </message>
    <message>
        <source>RK27X_SK_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>RK27X_SK_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RK27X_SK_MORE</source>
        <translation>Weitere &gt;</translation>
    </message>
    <message>
        <source>RK27X_SK_BACK</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>RK27X_SK_SAVE</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>RK27X_SK_COPY</source>
        <translation>Auf Slave
kopieren</translation>
    </message>
    <message>
        <source>RK27X_SK_CONFIRM</source>
        <translation>Prüfsummen
bestätigen</translation>
    </message>
    <message>
        <source>RK27X_SK_ACTDEACT</source>
        <translation>Aktivieren/
deaktivieren</translation>
    </message>
    <message>
        <source>RK27X_SK_RESET</source>
        <translation>Reset
(Power On)</translation>
    </message>
    <message>
        <source>RK27X_SK_SEL_CONNECTOR</source>
        <translation>Klemme
wählen</translation>
    </message>
    <message>
        <source>RK27X_SK_DRVGRP_NEXT</source>
        <translation>Nächste
Antr.-gruppe</translation>
    </message>
    <message>
        <source>RK27X_SK_DRVGRP_PREV</source>
        <translation>Vorherige
Antr.-gruppe</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_WRITE</source>
        <translation>Änderung abgelehnt</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_COMMAND</source>
        <translation>Befehl abgelehnt</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_MODE</source>
        <translation>Inbetriebnahmemodus</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_SAVE</source>
        <translation>Moduldaten sichern</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_CHECKSUM</source>
        <translation>Prüfsummen</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_COPY</source>
        <translation>Auf Slave kopieren</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_ACTIVATE</source>
        <translation>Sicherheitsfunktionen</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_MODULE_FILE</source>
        <translation>Moduldatendatei</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_LEAVE</source>
        <translation>Inbetriebnahme verlassen</translation>
    </message>
    <message>
        <source>RK27X_SIM_TITLE_UNSAVED</source>
        <translation>Nicht gesicherte Änderungen</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_ENTER_SETUP</source>
        <translation>In den Inbetriebnahmemodus wechseln? Danach können die Sicherheitseinstellungen geändert werden.</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_UNSAVED</source>
        <translation>Es gibt nicht gesicherte Änderungen. Vor dem Verlassen sichern, verwerfen oder bleiben?</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_OVERWRITE_DAMAGED</source>
        <translation>Die Moduldatendatei ist beschädigt. Mit den angezeigten Daten überschreiben?</translation>
    </message>
    <message>
        <source>RK27X_SIM_SK_SAVE</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>RK27X_SIM_SK_DISCARD</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>RK27X_SIM_SK_STAY</source>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>RK27X_SIM_PROGRESS_SAVING</source>
        <translation>Moduldaten werden gesichert...</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_NOT_IN_SETUP</source>
        <translation>Änderungen sind nur im Inbetriebnahmemodus möglich.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_VALUE_READ_ONLY</source>
        <translation>Dieser Wert kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_UNKNOWN_VALUE</source>
        <translation>Unbekannte Wertnummer.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_NOT_A_NUMBER</source>
        <translation>Die Eingabe ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_NOT_IN_LIST</source>
        <translation>Die Auswahl ist nicht in der Liste.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_NOT_BOOLEAN</source>
        <translation>Nur 0 oder 1 ist zulässig.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_RANGE_SAMPLE_TIME</source>
        <translation>Der Abtasttakt muss zwischen 1.00 und 25.00 ms liegen.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_RANGE_DIS_TIME</source>
        <translation>Die Diskrepanzzeit muss zwischen 1.00 und 2000.00 ms liegen.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_RANGE_INPUT_FILTER</source>
        <translation>Die Eingangsfilterzeit muss zwischen 1.00 und 100.00 ms liegen.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_RANGE_TEST_TIME</source>
        <translation>Der Testhaltzyklus muss zwischen 0.00 und 8760.00 h liegen.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_RANGE_DRIVE_OBJECT</source>
        <translation>Das Antriebsobjekt muss zwischen 0 und 62 liegen.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_RANGE_DRIVE_GROUP</source>
        <translation>Die Antriebsgruppe muss zwischen 1 und 4 liegen.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_BICO_INVALID</source>
        <translation>Die Quelle muss eine Verschaltungsnummer sein.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_UNKNOWN_MODULE</source>
        <translation>Es gibt kein Modul mit diesem Handle.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_FINISH_SETUP</source>
        <translation>Zuerst den Inbetriebnahmemodus mit OK oder Abbrechen beenden.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_NO_SETUP</source>
        <translation>Der Inbetriebnahmemodus ist nicht aktiv.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_MODULE_READ_ONLY</source>
        <translation>Die Moduldatendatei ist beschädigt: Die Daten bleiben schreibgeschützt, bis sie neu gesichert werden.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_FILE_DAMAGED</source>
        <translation>Die Moduldatendatei ist beschädigt oder nicht lesbar. Sie bleibt unverändert; ein neues Modul wird schreibgeschützt angezeigt.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_SAVED</source>
        <translation>Die Moduldaten wurden gesichert.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_SAVE_FAILED</source>
        <translation>Die Moduldaten konnten nicht gesichert werden.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_COPIED</source>
        <translation>Die Master-Daten wurden auf den Slave kopiert.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_CONFIRMED</source>
        <translation>Die Prüfsummen wurden bestätigt. Sichern behält die Bestätigung.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_COPY_FIRST</source>
        <translation>Master- und Slave-Daten unterscheiden sich: Zuerst auf den Slave kopieren.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_ACTIVATED</source>
        <translation>Die Sicherheitsfunktionen wurden aktiviert.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_DEACTIVATED</source>
        <translation>Die Sicherheitsfunktionen wurden deaktiviert.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_UNKNOWN_COMMAND</source>
        <translation>Unbekannter Befehl.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_RESET</source>
        <translation>Die Steuerung wird zurückgesetzt.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_SETUP_ENDED_UNSAVED</source>
        <translation>Der Inbetriebnahmemodus ist beendet. Die Änderungen sind noch nicht gesichert: im Inbetriebnahmemodus oder beim Verlassen sichern.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_SAVED_CONFIRM</source>
        <translation>Die Moduldaten wurden gesichert. Die Prüfsummen unterscheiden sich: die Prüfsummen bestätigen.</translation>
    </message>
    <message>
        <source>RK27X_SIM_MSG_SAVED_COPY_CONFIRM</source>
        <translation>Die Moduldaten wurden gesichert. Die Prüfsummen unterscheiden sich: auf den Slave kopieren, dann die Prüfsummen bestätigen.</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_CONFIRM</source>
        <translation>Die Prüfsummen bestätigen? Die Ist-Prüfsummen werden zu Soll-Prüfsummen.</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_COPY</source>
        <translation>Die Master-Daten auf den Slave kopieren? Die Daten des Slaves werden überschrieben.</translation>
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
        <translation>Steuerung zurücksetzen</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_DISCARD_EDITS</source>
        <translation>Den Inbetriebnahmemodus verlassen und die Änderungen seit seinem Beginn verwerfen?</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_ACTIVATE</source>
        <translation>Die Sicherheitsfunktionen dieses Moduls aktivieren?</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_DEACTIVATE</source>
        <translation>Die Sicherheitsfunktionen dieses Moduls deaktivieren?</translation>
    </message>
    <message>
        <source>RK27X_SIM_ASK_RESET</source>
        <translation>Die Steuerung zurücksetzen? Die Antriebe halten an.</translation>
    </message>
</context>
</TS>
