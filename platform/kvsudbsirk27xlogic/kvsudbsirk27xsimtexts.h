/*
 * Binds the ids that the module passes around to their two wordings, in tables built entirely at
 * compile time, so they can be read even during static initialisation. The rows of kEntries name
 * the id constants instead of repeating the strings, so a mistyped id fails to compile there. A
 * new text therefore needs two additions: a constant and a row that starts with it. Each row
 * carries its own id, so the order of the rows has no meaning. Every source file that includes the
 * header gets its own copy of the constants, so ids have to be compared by content and not by
 * pointer.
 */
#pragma once

// Every text the simulated module sends, by id, in English and German.
//
// Titles and texts of messages, progress reports and yes/no questions, and the
// question of the full-form request, go out as the text in the module's current
// language: the plug-in shows them as they come.
// The full-form request's title (two ids joined by "|") and its softkeys (ids
// joined by "|") go out as ids: the request form looks them up in the plug-in's
// text resources (config/kvsudbsirk27xforms_*.ts), which must carry those ids.

namespace KvSuDbSIRk27xSimText {

// A plain aggregate, filled by position in the order id, English, German. All three members have
// the same type, so swapped texts in a row would compile and show the wrong language. The pointers
// refer to string literals, which live as long as the program and are not to be freed.
struct Entry {
    // The lookup key. It has to be unique within kEntries, otherwise one of the two rows could not
    // be reached.
    const char *id;
    const char *eng;
    // Holds umlauts as plain narrow characters, so whoever turns it into a QString has to decode
    // it with the encoding the literals were compiled in.
    const char *deu;
};

// Titles
constexpr const char *TitleWrite = "RK27X_SIM_TITLE_WRITE";
constexpr const char *TitleCommand = "RK27X_SIM_TITLE_COMMAND";
// Setup mode has a title of its own, apart from the general refusal titles above, because entering
// it is a question and not a rejected write.
constexpr const char *TitleMode = "RK27X_SIM_TITLE_MODE";
constexpr const char *TitleSave = "RK27X_SIM_TITLE_SAVE";
constexpr const char *TitleChecksum = "RK27X_SIM_TITLE_CHECKSUM";
constexpr const char *TitleCopy = "RK27X_SIM_TITLE_COPY";
constexpr const char *TitleActivate = "RK27X_SIM_TITLE_ACTIVATE";
constexpr const char *TitleModuleFile = "RK27X_SIM_TITLE_MODULE_FILE";
constexpr const char *TitleLeave = "RK27X_SIM_TITLE_LEAVE";
constexpr const char *TitleUnsaved = "RK27X_SIM_TITLE_UNSAVED";
constexpr const char *TitleReset = "RK27X_SIM_TITLE_RESET";
// Questions
constexpr const char *AskEnterSetup = "RK27X_SIM_ASK_ENTER_SETUP";
constexpr const char *AskUnsaved = "RK27X_SIM_ASK_UNSAVED";
// Answering yes is the way out of the read-only state that a damaged file causes. Any other answer
// leaves both the file and that state as they are.
constexpr const char *AskOverwriteDamaged = "RK27X_SIM_ASK_OVERWRITE_DAMAGED";
// Concerns the edits made since setup mode began, not all unsaved ones: changes that were already
// unsaved at that moment are outside this question.
constexpr const char *AskDiscardEdits = "RK27X_SIM_ASK_DISCARD_EDITS";
// Asked for the opposite direction of AskDeactivate. The module's Pending::ActDeact stands for
// both questions, so the pending kind alone does not tell which of the two was put to the
// operator.
constexpr const char *AskActivate = "RK27X_SIM_ASK_ACTIVATE";
constexpr const char *AskDeactivate = "RK27X_SIM_ASK_DEACTIVATE";
constexpr const char *AskReset = "RK27X_SIM_ASK_RESET";
constexpr const char *AskCopy = "RK27X_SIM_ASK_COPY";
constexpr const char *AskConfirm = "RK27X_SIM_ASK_CONFIRM";
// Softkeys of the full-form request
constexpr const char *SkSave = "RK27X_SIM_SK_SAVE";
// The form numbers its softkeys from 1 in the order Save, Discard, Stay, so this one is answer 2.
// Reordering the ids in the request would change what an answer means.
constexpr const char *SkDiscard = "RK27X_SIM_SK_DISCARD";
constexpr const char *SkStay = "RK27X_SIM_SK_STAY";
// Progress
constexpr const char *ProgressSaving = "RK27X_SIM_PROGRESS_SAVING";
// Messages
constexpr const char *MsgNotInSetup = "RK27X_SIM_MSG_NOT_IN_SETUP";
constexpr const char *MsgValueReadOnly = "RK27X_SIM_MSG_VALUE_READ_ONLY";
constexpr const char *MsgUnknownValue = "RK27X_SIM_MSG_UNKNOWN_VALUE";
constexpr const char *MsgNotANumber = "RK27X_SIM_MSG_NOT_A_NUMBER";
constexpr const char *MsgNotInList = "RK27X_SIM_MSG_NOT_IN_LIST";
constexpr const char *MsgNotBoolean = "RK27X_SIM_MSG_NOT_BOOLEAN";
// The limits are written into both wordings and not filled in at run time. A changed limit has to
// be edited in English and German as well as in the check, and the page's tooltip names the same
// 1.00 and 25.00.
constexpr const char *MsgRangeSampleTime = "RK27X_SIM_MSG_RANGE_SAMPLE_TIME";
constexpr const char *MsgRangeDisTime = "RK27X_SIM_MSG_RANGE_DIS_TIME";
constexpr const char *MsgRangeInputFilter = "RK27X_SIM_MSG_RANGE_INPUT_FILTER";
// In hours, unlike the three times above, and with a lower limit of 0.00 where those start at
// 1.00. The upper limit of 8760 h is 365 days of 24 h.
constexpr const char *MsgRangeTestTime = "RK27X_SIM_MSG_RANGE_TEST_TIME";
// Both ends count, so the range 0 to 62 covers 63 drive objects.
constexpr const char *MsgRangeDriveObject = "RK27X_SIM_MSG_RANGE_DRIVE_OBJECT";
// Counts from 1 as the operator sees the groups, whereas the module's own current drive group
// starts at 0.
constexpr const char *MsgRangeDriveGroup = "RK27X_SIM_MSG_RANGE_DRIVE_GROUP";
constexpr const char *MsgBicoInvalid = "RK27X_SIM_MSG_BICO_INVALID";
constexpr const char *MsgUnknownModule = "RK27X_SIM_MSG_UNKNOWN_MODULE";
constexpr const char *MsgFinishSetup = "RK27X_SIM_MSG_FINISH_SETUP";
constexpr const char *MsgNoSetup = "RK27X_SIM_MSG_NO_SETUP";
// Describes the lasting state in which changes are refused; MsgFileDamaged below reports the
// discovery that led to it.
constexpr const char *MsgModuleReadOnly = "RK27X_SIM_MSG_MODULE_READ_ONLY";
constexpr const char *MsgFileDamaged = "RK27X_SIM_MSG_FILE_DAMAGED";
constexpr const char *MsgSaved = "RK27X_SIM_MSG_SAVED";
constexpr const char *MsgSaveFailed = "RK27X_SIM_MSG_SAVE_FAILED";
constexpr const char *MsgCopied = "RK27X_SIM_MSG_COPIED";
// Confirming changes the target checksums in memory only. Without a later save the confirmation is
// lost, which is why the text says so.
constexpr const char *MsgConfirmed = "RK27X_SIM_MSG_CONFIRMED";
constexpr const char *MsgCopyFirst = "RK27X_SIM_MSG_COPY_FIRST";
constexpr const char *MsgActivated = "RK27X_SIM_MSG_ACTIVATED";
constexpr const char *MsgDeactivated = "RK27X_SIM_MSG_DEACTIVATED";
constexpr const char *MsgUnknownCommand = "RK27X_SIM_MSG_UNKNOWN_COMMAND";
constexpr const char *MsgReset = "RK27X_SIM_MSG_RESET";
// The save itself succeeded. This wording is for a slave that still needs the copy, and the order
// it gives matters: copying after confirming would change the slave's data again. MsgSavedConfirm
// leaves the copy step out, and MsgSaved asks for nothing more.
constexpr const char *MsgSavedCopyConfirm = "RK27X_SIM_MSG_SAVED_COPY_CONFIRM";
constexpr const char *MsgSavedConfirm = "RK27X_SIM_MSG_SAVED_CONFIRM";
constexpr const char *MsgSetupEndedUnsaved = "RK27X_SIM_MSG_SETUP_ENDED_UNSAVED";
// Marks at the end of the header text
constexpr const char *MarkSetup = "RK27X_SIM_MARK_SETUP";
// Holds the bare sign without a blank. The module keeps its own copy with the blank in front, so
// adding one here would double the gap in the header.
constexpr const char *MarkUnsaved = "RK27X_SIM_MARK_UNSAVED";

/// Every id above with its texts; the one list the module and the text resources draw from.
constexpr Entry kEntries[] = {
    {TitleWrite, "Change refused", "Änderung abgelehnt"},
    {TitleCommand, "Command refused", "Befehl abgelehnt"},
    {TitleMode, "Setup mode", "Inbetriebnahmemodus"},
    {TitleSave, "Save module data", "Moduldaten sichern"},
    {TitleChecksum, "Checksums", "Prüfsummen"},
    {TitleCopy, "Copy to slave", "Auf Slave kopieren"},
    {TitleActivate, "Safety functions", "Sicherheitsfunktionen"},
    {TitleModuleFile, "Module data file", "Moduldatendatei"},
    {TitleLeave, "Leave commissioning", "Inbetriebnahme verlassen"},
    {TitleUnsaved, "Unsaved changes", "Nicht gesicherte Änderungen"},
    {AskEnterSetup, "Switch to setup mode? The safety settings can then be changed.",
     "In den Inbetriebnahmemodus wechseln? Danach können die Sicherheitseinstellungen geändert werden."},
    {AskUnsaved, "There are unsaved changes. Save them before leaving, discard them, or stay?",
     "Es gibt nicht gesicherte Änderungen. Vor dem Verlassen sichern, verwerfen oder bleiben?"},
    {AskOverwriteDamaged, "The module data file is damaged. Overwrite it with the data shown?",
     "Die Moduldatendatei ist beschädigt. Mit den angezeigten Daten überschreiben?"},
    {SkSave, "Save", "Sichern"},
    {SkDiscard, "Discard", "Verwerfen"},
    {SkStay, "Stay", "Bleiben"},
    {ProgressSaving, "Saving module data...", "Moduldaten werden gesichert..."},
    {MsgNotInSetup, "Changes are only possible in setup mode.",
     "Änderungen sind nur im Inbetriebnahmemodus möglich."},
    {MsgValueReadOnly, "This value cannot be changed.", "Dieser Wert kann nicht geändert werden."},
    {MsgUnknownValue, "Unknown value number.", "Unbekannte Wertnummer."},
    {MsgNotANumber, "The entry is not a valid number.", "Die Eingabe ist keine gültige Zahl."},
    {MsgNotInList, "The selection is not in the list.", "Die Auswahl ist nicht in der Liste."},
    {MsgNotBoolean, "Only 0 or 1 is allowed.", "Nur 0 oder 1 ist zulässig."},
    {MsgRangeSampleTime, "The sample time must lie between 1.00 and 25.00 ms.",
     "Der Abtasttakt muss zwischen 1.00 und 25.00 ms liegen."},
    {MsgRangeDisTime, "The discrepancy time must lie between 1.00 and 2000.00 ms.",
     "Die Diskrepanzzeit muss zwischen 1.00 und 2000.00 ms liegen."},
    {MsgRangeInputFilter, "The input filter time must lie between 1.00 and 100.00 ms.",
     "Die Eingangsfilterzeit muss zwischen 1.00 und 100.00 ms liegen."},
    {MsgRangeTestTime, "The test stop cycle must lie between 0.00 and 8760.00 h.",
     "Der Testhaltzyklus muss zwischen 0.00 und 8760.00 h liegen."},
    {MsgRangeDriveObject, "The drive object must lie between 0 and 62.",
     "Das Antriebsobjekt muss zwischen 0 und 62 liegen."},
    {MsgRangeDriveGroup, "The drive group must lie between 1 and 4.",
     "Die Antriebsgruppe muss zwischen 1 und 4 liegen."},
    {MsgBicoInvalid, "The source must be a connection number.",
     "Die Quelle muss eine Verschaltungsnummer sein."},
    {MsgUnknownModule, "There is no module with this handle.", "Es gibt kein Modul mit diesem Handle."},
    {MsgFinishSetup, "Finish setup mode with OK or Cancel first.",
     "Zuerst den Inbetriebnahmemodus mit OK oder Abbrechen beenden."},
    {MsgNoSetup, "Setup mode is not active.", "Der Inbetriebnahmemodus ist nicht aktiv."},
    {MsgModuleReadOnly, "The module data file is damaged: the data stay read-only until they are saved anew.",
     "Die Moduldatendatei ist beschädigt: Die Daten bleiben schreibgeschützt, bis sie neu gesichert werden."},
    {MsgFileDamaged, "The module data file is damaged or unreadable. It is left unchanged; a fresh module is shown read-only.",
     "Die Moduldatendatei ist beschädigt oder nicht lesbar. Sie bleibt unverändert; ein neues Modul wird schreibgeschützt angezeigt."},
    {MsgSaved, "The module data were saved.", "Die Moduldaten wurden gesichert."},
    {MsgSaveFailed, "The module data could not be saved.", "Die Moduldaten konnten nicht gesichert werden."},
    {MsgCopied, "The master data were copied to the slave.", "Die Master-Daten wurden auf den Slave kopiert."},
    {MsgConfirmed, "The checksums were confirmed. Save keeps the confirmation.",
     "Die Prüfsummen wurden bestätigt. Sichern behält die Bestätigung."},
    {MsgCopyFirst, "Master and slave data differ: copy them to the slave first.",
     "Master- und Slave-Daten unterscheiden sich: Zuerst auf den Slave kopieren."},
    {MsgActivated, "The safety functions were activated.", "Die Sicherheitsfunktionen wurden aktiviert."},
    {MsgDeactivated, "The safety functions were deactivated.", "Die Sicherheitsfunktionen wurden deaktiviert."},
    {MsgUnknownCommand, "Unknown command.", "Unbekannter Befehl."},
    {MsgReset, "The control unit is being reset.", "Die Steuerung wird zurückgesetzt."},
    {TitleReset, "Control unit reset", "Steuerung zurücksetzen"},
    {AskDiscardEdits, "Leave setup mode and discard the changes made since it began?", "Den Inbetriebnahmemodus verlassen und die Änderungen seit seinem Beginn verwerfen?"},
    {AskActivate, "Activate the safety functions of this module?", "Die Sicherheitsfunktionen dieses Moduls aktivieren?"},
    {AskDeactivate, "Deactivate the safety functions of this module?", "Die Sicherheitsfunktionen dieses Moduls deaktivieren?"},
    {AskReset, "Reset the control unit? The drives stop.", "Die Steuerung zurücksetzen? Die Antriebe halten an."},
    {AskCopy, "Copy the master data to the slave? The slave's data are overwritten.",
     "Die Master-Daten auf den Slave kopieren? Die Daten des Slaves werden überschrieben."},
    {AskConfirm, "Confirm the checksums? The actual checksums become the target checksums.",
     "Die Prüfsummen bestätigen? Die Ist-Prüfsummen werden zu Soll-Prüfsummen."},
    {MsgSavedCopyConfirm, "The module data were saved. The checksums differ: copy to the slave, then confirm the checksums.",
     "Die Moduldaten wurden gesichert. Die Prüfsummen unterscheiden sich: auf den Slave kopieren, dann die Prüfsummen bestätigen."},
    {MsgSavedConfirm, "The module data were saved. The checksums differ: confirm the checksums.",
     "Die Moduldaten wurden gesichert. Die Prüfsummen unterscheiden sich: die Prüfsummen bestätigen."},
    {MsgSetupEndedUnsaved, "Setup mode has ended. The changes are not saved yet: save them in setup mode or when leaving.",
     "Der Inbetriebnahmemodus ist beendet. Die Änderungen sind noch nicht gesichert: im Inbetriebnahmemodus oder beim Verlassen sichern."},
    {MarkSetup, "\u270E", "\u270E"},
    {MarkUnsaved, "*", "*"},
};

} // namespace KvSuDbSIRk27xSimText
