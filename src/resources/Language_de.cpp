// German (Germany), also serving the other German locales. One term each
// throughout: Passwort, Datei, verschlüsseln, entschlüsseln, Nachricht,
// Betrachter. The main window is wider, for the longer button texts.

#include "resources/LanguageResources.h"
#include "resources/ResourceIds.h"
#include "resources/TemplateStyles.h"

namespace {

// This is the German string table, keyed by numeric id; an id missing here is simply absent for
// German. Its formats keep to the sequences FormatText accepts. Each reason text takes one %s, the
// lead-in, because the code is appended after it, while kGenericReasonId takes both %s and %08X
// itself. The count texts take one %d. Raw string literals carry their line breaks into the text.
// The encrypted note and the armour comment hold the same sentence.
constexpr StringEntry kStrings[] = {
    {kAboutEntryId, "&Info über Quiralis Reader..."},
    {kDecryptingFileId, R"(Datei "%s" wird entschlüsselt)"},
    {kArmourBeginId, "------QMX BEGIN MSG------"},
    {kArmourEndId, "-------QMX END MSG-------"},
    {kEncryptedNoteId, "Verschlüsselt mit Quiralis."},
    {kFolderNotSupportedId,
     "Fehler. Das Verschlüsseln und Entschlüsseln von Ordnern wird nicht unterstützt."},
    {kFailedReasonId, "%s, da ein Fehler aufgetreten ist."},
    {kBadFormatReasonId, "%s, da das Format nicht unterstützt wird oder ungültig ist."},
    {kWrongPasswordReasonId, "%s, da das Passwort falsch ist."},
    {kKeyProtectedReasonId, "%s, da ein Verschlüsselungsschlüssel verwendet wird."},
    {kCorruptReasonId, "%s, da die Daten beschädigt oder ungültig sind."},
    {kGenericReasonId, R"(%s.
Der zurückgegebene Fehlercode lautet %08X.)"},
    {kOutputFailedReasonId,
     "%s, da die Ausgabedatei nicht erstellt werden konnte.\n\n"
     "Stellen Sie sicher, dass der Ausgabeort nicht schreibgeschützt ist und die "
     "Ausgabedatei noch nicht existiert."},
    {kDecryptPromptId,
     R"(Geben Sie das Passwort ein, mit dem die Datei "%s" entschlüsselt werden soll.)"},
    {kEncryptFilePromptId,
     R"(Geben Sie ein Passwort ein, mit dem die Datei "%s" verschlüsselt werden soll.)"},
    {kExitQuestionId, "Möchten Sie das Programm wirklich beenden?"},
    {kDecryptMessagePromptId, "Geben Sie ein Passwort ein, um die Nachricht zu entschlüsseln."},
    {kEncryptMessagePromptId, "Geben Sie ein Passwort ein, um die Nachricht zu verschlüsseln."},
    {kDecryptingMessageId, "Nachricht wird entschlüsselt"},
    {kMessageNotDecryptedId, "Der Text konnte nicht entschlüsselt werden"},
    {kSourceEmptyReasonId, "%s, da die Quelldatei leer ist."},
    {kTooLargeReasonId, "%s, da die Dateigröße nicht unterstützt wird. (Größer als 4 GB)."},
    {kArmourCommentId, "Verschlüsselt mit Quiralis."},
    {kForceViewerNoticeId,
     R"(Der Absender dieser Nachricht hat die Option "Betrachter erzwingen" gewählt.
Daher wird diese Nachricht jetzt im Betrachter geöffnet.)"},
    {kAlreadyExistsId, R"(Die Datei "%s" ist bereits vorhanden.

Möchten Sie sie ersetzen?)"},
    {kDeleteProblemId, "Beim Löschen der Datei %s ist ein Problem aufgetreten."},
    {kNotDecryptedId, R"(Die Datei "%s" konnte nicht entschlüsselt werden)"},
    {kNotEncryptedId, R"(Die Datei "%s" konnte nicht verschlüsselt werden)"},
    {kEncryptFilesPromptId,
     "Geben Sie ein Passwort ein, mit dem die Dateien verschlüsselt werden sollen."},
    {kEncryptingFileId, R"(Datei "%s" wird verschlüsselt)"},
    {kPathTooLongId, R"(Fehler. Der Quellpfad ist zu lang, um die Erweiterung ".qmx" anzuhängen.

("%s"))"},
    {kEncryptedCountId, "%d Dateien erfolgreich verschlüsselt."},
    {kDecryptedCountId, "%d Dateien erfolgreich entschlüsselt."},
    {kProcessedCountId, "%d Dateien erfolgreich verarbeitet."},
    {kEncryptedAsId, R"(Datei verschlüsselt als "%s".)"},
    {kDecryptedAsId, R"(Datei entschlüsselt als "%s".)"},
    {kNoMemoryReasonId, "%s, da nicht genügend Arbeitsspeicher verfügbar ist."},
    {kMessageNotEncryptedId, "Der Text konnte nicht verschlüsselt werden"},
    {kEncryptingStatusId, "Datei wird verschlüsselt.."},
    {kDecryptingStatusId, "Datei wird entschlüsselt.."},
    {kInitialisingStatusId, "Initialisierung.."},
    {kWebLinkTextId, "Quiralis-Website besuchen"},
    {kWebLinkTargetId, "https://quiralis.example/reader"},
    // A drop that holds locations which are not local files.
    {kNotLocalFilesId, "Diese Orte sind keine lokalen Dateien und wurden nicht geöffnet:"},
    {kPasswordLosesCharactersId,
     R"(Das Passwort enthält Zeichen, die mit der Spracheinstellung dieses Systems nicht verwendet werden können. Jedes davon würde durch "?" ersetzt, was das Passwort schwächt.

Wählen Sie ein Passwort, das nur aus Zeichen besteht, die die Spracheinstellung unterstützt.)"},
    {kOpenFilesEntryId, "Dateien ö&ffnen..."},
    {kApplicationTitleId, "Quiralis Reader"},
};

// clang-format off
// About box; the notice's static is narrower than in English.
constexpr DialogControl kAboutControls[] = {
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle | WS_GROUP, 0, {223, 67, 50, 16}},
    {IDC_STATIC, "STATIC", "Copyright © 2026 Brellic.", kTextStyle, 0, {39, 43, 108, 8}},
    {IDC_LICENCE_LINK, "STATIC", "Lizenzvertrag", kTextStyle, 0, {39, 56, 233, 8}},
    {IDC_VERSION, "STATIC", "### Versionsinformationen ###", kTextStyle, 0, {39, 31, 146, 8}},
    {IDC_ABOUT_LOGO, "STATIC", "", kBitmapStyle, WS_EX_TRANSPARENT, {6, 7, 198, 21}, IDB_LOGO},
    {IDC_WEB_LINK, "STATIC", "https://quiralis.example/reader", kTextStyle, 0, {39, 71, 173, 8}},
};

// Main window, 34 units wider: the text box and hint grow, the buttons on
// the right move with the right edge.
constexpr DialogControl kMainControls[] = {
    {IDC_TEXT, "RichEdit20W", "", kTextBoxStyle, 0, {7, 43, 403, 200}},
    {IDC_ENCRYPT, "BUTTON", "&Verschlüsseln", kPushButtonStyle, 0, {287, 5, 50, 14}},
    {IDC_DECRYPT, "BUTTON", "&Entschlüsseln", kPushButtonStyle, 0, {337, 5, 50, 14}},
    {IDC_ABOUT, "BUTTON", "&Info", WS_CHILD | WS_TABSTOP, 0, {124, 25, 50, 14}},
    {IDC_TEST_DECRYPT, "BUTTON", "Test", WS_CHILD | WS_TABSTOP, 0, {175, 25, 50, 14}},
    {IDC_COPY_ALL, "BUTTON", "Alles &kopieren", kPushButtonStyle, 0, {260, 21, 50, 14}},
    {IDC_PASTE, "BUTTON", "Ein&fügen", kPushButtonStyle, 0, {310, 21, 50, 14}},
    {IDC_CLEAR, "BUTTON", "&Löschen", kPushButtonStyle, 0, {360, 21, 50, 14}},
    {IDOK, "BUTTON", "&Beenden", kPushButtonStyle, 0, {360, 246, 50, 14}},
    {IDC_LOGO, "STATIC", "", kBitmapStyle, WS_EX_TRANSPARENT, {7, 8, 166, 22}, IDB_LOGO},
    {IDC_HINT, "STATIC",
     "Text eingeben oder einfügen oder Dateien in das Fenster oben ziehen, um sie zu "
     "verschlüsseln oder zu entschlüsseln.",
     kTextStyle, 0, {9, 248, 342, 18}},
};

// "Working.." box.
constexpr DialogControl kWorkingControls[] = {
    {IDC_WORKING_TEXT, "STATIC", "Wird verarbeitet..", kTextStyle, 0, {46, 12, 245, 36}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {12, 15, 21, 20}, IDI_PROGRAM_ICON},
};

// File progress dialog; Cancel starts enabled, the icon is 21 wide.
constexpr DialogControl kProgressControls[] = {
    {IDC_STATUS, "STATIC", "##Datei wird ver-/entschlüsselt##", kTextStyle, 0, {30, 6, 248, 10}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {3, 6, 21, 20}, IDI_PROGRAM_ICON},
    {IDC_FILENAME, "STATIC", "##Dateiname##", kTextStyle, 0, {30, 21, 248, 10}},
    {IDC_PROGRESS, "msctls_progress32", "", kProgressBarStyle, 0, {30, 36, 248, 14}},
    {IDCANCEL, "BUTTON", "&Abbrechen", kPushButtonStyle, 0, {228, 56, 50, 14}},
};

// Password dialog; the icon is 21 wide.
constexpr DialogControl kPasswordControls[] = {
    {IDC_PASSWORD, "EDIT", "", kPasswordEditStyle, 0, {79, 58, 221, 14}},
    {IDC_CONFIRM, "EDIT", "", kPasswordEditStyle, 0, {79, 79, 221, 14}},
    {IDC_FORCE_VIEWER, "BUTTON", "Empfänger muss den Betrachter verwenden", kCheckBoxStyle, 0,
     {7, 118, 167, 10}},
    {IDC_SHOW_TYPING, "BUTTON", "&Eingabe anzeigen", kCheckBoxStyle, 0, {206, 98, 93, 10}},
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle, 0, {194, 114, 50, 14}},
    {IDCANCEL, "BUTTON", "Abbrechen", kPushButtonStyle, 0, {251, 114, 50, 14}},
    {IDC_PROMPT, "STATIC", "Static", kTextStyle, 0, {37, 10, 263, 40}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {10, 10, 21, 20}, IDI_PROGRAM_ICON},
    {IDC_PASSWORD_LABEL, "STATIC", "Passwort", kRightTextStyle, 0, {7, 60, 63, 8}},
    {IDC_CONFIRM_LABEL, "STATIC", "Bestätigen", kRightTextStyle, 0, {7, 82, 63, 8}},
};

// Licence agreement.
constexpr DialogControl kLicenceControls[] = {
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle, 0, {294, 264, 50, 14}},
    {IDC_LICENCE_TEXT, "RichEdit20W", "", kTextBoxStyle | ES_READONLY, 0, {6, 6, 342, 252}},
};

// Message viewer.
constexpr DialogControl kViewerControls[] = {
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle, 0, {281, 225, 50, 14}},
    {IDC_VIEWER_TEXT, "RichEdit20W", "", kScrolledTextStyle | ES_READONLY, 0, {0, 0, 337, 220}},
};

// Each dialog pairs an id, caption, style, extended style and rectangle with its control array.
// The main dialog is 417 units wide: the text box runs from 7 to 410, and the Clear and Quit
// buttons also end at 410, leaving 7 units of margin on each side. The working and progress boxes
// have no caption. Controls that show an image carry IDB_LOGO or IDI_PROGRAM_ICON as a last field.
constexpr DialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, "Info über Quiralis Reader", kModalDialogStyle, 0, {0, 0, 279, 89},
     kAboutControls},
    {IDD_MAIN, "Quiralis Reader", kMainDialogStyle, WS_EX_APPWINDOW | WS_EX_ACCEPTFILES,
     {0, 0, 417, 267}, kMainControls},
    {IDD_WORKING, "", kBoxDialogStyle | DS_SYSMODAL, WS_EX_TOPMOST, {0, 0, 296, 54},
     kWorkingControls},
    {IDD_PROGRESS, "", kBoxDialogStyle, 0, {0, 0, 281, 73}, kProgressControls},
    {IDD_PASSPHRASE, "Passwort eingeben", kModalDialogStyle, 0, {0, 0, 307, 135},
     kPasswordControls},
    {IDD_LICENCE, "Lizenzvertrag für Quiralis Reader", kModalDialogStyle, 0, {0, 0, 355, 286},
     kLicenceControls},
    {IDD_VIEWER, "Quiralis-Nachrichtenbetrachter", kViewerDialogStyle, 0, {0, 0, 337, 245},
     kViewerControls},
};
// clang-format on

constexpr MenuItem kContextMenuItems[] = {
    {ID_MENU_COPY, "Kopieren"},
    {ID_MENU_PASTE, "Einfügen"},
    kMenuSeparator,
    {ID_MENU_SELECT_ALL, "Alle auswählen"},
};

// Only the context menu is given, with kMenuSeparator between the clipboard entries and Select
// All. Its ids are the shared ones; only the item texts are German, and they carry no & mnemonics.
constexpr MenuTemplate kMenus[] = {
    {IDR_CONTEXT_MENU, kContextMenuItems},
};

} // namespace

// constinit makes the record constant-initialized, so static initializers in other files can read
// it whatever the order of initialization. 1031 is the Windows LANGID for German (Germany), by
// which the record is found. The three spans point at this file's constexpr arrays, which live
// until the program ends.
constinit const LanguageResources g_languageGerman{
    .langId = 1031, .strings = kStrings, .dialogs = kDialogs, .menus = kMenus};
