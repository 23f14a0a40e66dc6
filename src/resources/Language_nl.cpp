// Dutch (neutral sub-language): serves every regional variant of Dutch.

#include "resources/LanguageResources.h"
#include "resources/ResourceIds.h"
#include "resources/TemplateStyles.h"

namespace {

// The Dutch reasons continue the lead-in's sentence instead of starting a new one. With the
// lead-in Bestand "a.qmx" kon niet worden ontsleuteld, kWrongPasswordReasonId gives Bestand
// "a.qmx" kon niet worden ontsleuteld omdat het wachtwoord onjuist is. Only kGenericReasonId
// closes the lead-in with a full stop and puts the eight-digit hex code on the next line. Raw
// literals let texts hold the double quotes around file names without escapes. The armour begin
// and end lines are byte for byte those of the other language files, and kEncryptedNoteId and
// kArmourCommentId share one text here.
constexpr StringEntry kStrings[] = {
    {kAboutEntryId, "&Info over Quiralis Reader..."},
    {kDecryptingFileId, R"(Bestand "%s" wordt ontsleuteld)"},
    {kArmourBeginId, "------QMX BEGIN MSG------"},
    {kArmourEndId, "-------QMX END MSG-------"},
    {kEncryptedNoteId, "Versleuteld met Quiralis."},
    {kFolderNotSupportedId,
     "Fout. Het versleutelen en ontsleutelen van mappen wordt niet ondersteund."},
    {kFailedReasonId, "%s vanwege een fout."},
    {kBadFormatReasonId, "%s omdat de indeling niet wordt ondersteund of ongeldig is."},
    {kWrongPasswordReasonId, "%s omdat het wachtwoord onjuist is."},
    {kKeyProtectedReasonId, "%s omdat er een versleutelingssleutel wordt gebruikt."},
    {kCorruptReasonId, "%s omdat de gegevens beschadigd of ongeldig zijn."},
    {kGenericReasonId, R"(%s.
De geretourneerde fout was %08X.)"},
    {kOutputFailedReasonId, R"(%s omdat het uitvoerbestand niet kon worden gemaakt.

Controleer of de uitvoerlocatie niet alleen-lezen is en of het uitvoerbestand nog niet bestaat.)"},
    {kDecryptPromptId, R"(Voer het wachtwoord in om bestand "%s" te ontsleutelen.)"},
    {kEncryptFilePromptId, R"(Voer een wachtwoord in om bestand "%s" te versleutelen.)"},
    {kExitQuestionId, "Weet u zeker dat u wilt afsluiten?"},
    {kDecryptMessagePromptId, "Voer het wachtwoord in om het bericht te ontsleutelen."},
    {kEncryptMessagePromptId, "Voer een wachtwoord in om het bericht te versleutelen."},
    {kDecryptingMessageId, "Bericht wordt ontsleuteld"},
    {kMessageNotDecryptedId, "De tekst kon niet worden ontsleuteld"},
    {kSourceEmptyReasonId, "%s omdat het bronbestand leeg is."},
    {kTooLargeReasonId, "%s omdat de bestandsgrootte niet wordt ondersteund (groter dan 4 GB)."},
    {kArmourCommentId, "Versleuteld met Quiralis."},
    {kForceViewerNoticeId,
     R"(De afzender van dit bericht heeft gekozen voor de optie Viewer afdwingen.
Dit bericht wordt daarom nu in de viewer geopend.)"},
    {kAlreadyExistsId, R"(Bestand "%s" bestaat al.

Wilt u het vervangen?)"},
    {kDeleteProblemId, "Er is een probleem opgetreden bij het verwijderen van bestand %s."},
    {kNotDecryptedId, R"(Bestand "%s" kon niet worden ontsleuteld)"},
    {kNotEncryptedId, R"(Bestand "%s" kon niet worden versleuteld)"},
    {kEncryptFilesPromptId, "Voer een wachtwoord in om de bestanden te versleutelen."},
    {kEncryptingFileId, R"(Bestand "%s" wordt versleuteld)"},
    {kPathTooLongId, R"(Fout. Het bronpad is te lang om de extensie ".qmx" toe te voegen.

("%s"))"},
    {kEncryptedCountId, "%d bestanden zijn met succes versleuteld."},
    {kDecryptedCountId, "%d bestanden zijn met succes ontsleuteld."},
    {kProcessedCountId, "%d bestanden zijn met succes verwerkt."},
    {kEncryptedAsId, R"(Het bestand is versleuteld als "%s".)"},
    {kDecryptedAsId, R"(Het bestand is ontsleuteld als "%s".)"},
    {kNoMemoryReasonId, "%s vanwege onvoldoende geheugen."},
    {kMessageNotEncryptedId, "De tekst kon niet worden versleuteld"},
    {kEncryptingStatusId, "Bestand wordt versleuteld.."},
    {kDecryptingStatusId, "Bestand wordt ontsleuteld.."},
    {kInitialisingStatusId, "Initialiseren.."},
    {kWebLinkTextId, "Website van Quiralis bezoeken"},
    {kWebLinkTargetId, "https://quiralis.example/reader"},
    // A drop that holds locations which are not local files.
    {kNotLocalFilesId, "Deze locaties zijn geen lokale bestanden en zijn niet geopend:"},
    {kPasswordLosesCharactersId,
     R"(Het wachtwoord bevat tekens die niet kunnen worden gebruikt met de taalinstelling van dit systeem. Elk daarvan zou worden vervangen door "?", wat het wachtwoord verzwakt.

Kies een wachtwoord dat alleen bestaat uit tekens die de taalinstelling ondersteunt.)"},
    {kOpenFilesEntryId, "Bestanden &openen..."},
    {kApplicationTitleId, "Quiralis Reader"},
};

// clang-format off
// About box; the legal notice is narrower than in English.
constexpr DialogControl kAboutControls[] = {
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle | WS_GROUP, 0, {223, 67, 50, 16}},
    {IDC_STATIC, "STATIC", "Copyright © 2026 Brellic.", kTextStyle, 0,
     {39, 43, 108, 8}},
    {IDC_LICENCE_LINK, "STATIC", "Licentieovereenkomst", kTextStyle, 0, {39, 56, 233, 8}},
    {IDC_VERSION, "STATIC", "### Versie-informatie ###", kTextStyle, 0, {39, 31, 146, 8}},
    {IDC_ABOUT_LOGO, "STATIC", "", kBitmapStyle, WS_EX_TRANSPARENT, {6, 7, 198, 21}, IDB_LOGO},
    {IDC_WEB_LINK, "STATIC", "https://quiralis.example/reader", kTextStyle, 0, {39, 71, 173, 8}},
};

// Main window.
constexpr DialogControl kMainControls[] = {
    {IDC_TEXT, "RichEdit20W", "", kTextBoxStyle, 0, {7, 43, 369, 200}},
    {IDC_ENCRYPT, "BUTTON", "&Versleutelen", kPushButtonStyle, 0, {253, 5, 50, 14}},
    {IDC_DECRYPT, "BUTTON", "&Ontsleutelen", kPushButtonStyle, 0, {303, 5, 50, 14}},
    {IDC_ABOUT, "BUTTON", "&Info", WS_CHILD | WS_TABSTOP, 0, {124, 25, 50, 14}},
    {IDC_TEST_DECRYPT, "BUTTON", "Test", WS_CHILD | WS_TABSTOP, 0, {175, 25, 50, 14}},
    {IDC_COPY_ALL, "BUTTON", "Alles &kopiëren", kPushButtonStyle, 0, {226, 21, 50, 14}},
    {IDC_PASTE, "BUTTON", "&Plakken", kPushButtonStyle, 0, {276, 21, 50, 14}},
    {IDC_CLEAR, "BUTTON", "&Wissen", kPushButtonStyle, 0, {326, 21, 50, 14}},
    {IDOK, "BUTTON", "&Afsluiten", kPushButtonStyle, 0, {326, 246, 50, 14}},
    {IDC_LOGO, "STATIC", "", kBitmapStyle, WS_EX_TRANSPARENT, {7, 8, 166, 22}, IDB_LOGO},
    {IDC_HINT, "STATIC",
     "Typ of plak tekst, of sleep bestanden naar het venster hierboven om te versleutelen of te "
     "ontsleutelen.",
     kTextStyle, 0, {9, 248, 312, 18}},
};

// "Working.." box.
constexpr DialogControl kWorkingControls[] = {
    {IDC_WORKING_TEXT, "STATIC", "Bezig..", kTextStyle, 0, {46, 12, 245, 36}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {12, 15, 21, 20}, IDI_PROGRAM_ICON},
};

// File progress dialog; Cancel starts enabled.
constexpr DialogControl kProgressControls[] = {
    {IDC_STATUS, "STATIC", "##Bestand versleutelen/ontsleutelen##", kTextStyle, 0,
     {30, 6, 248, 10}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {3, 6, 21, 20}, IDI_PROGRAM_ICON},
    {IDC_FILENAME, "STATIC", "##Bestandsnaam##", kTextStyle, 0, {30, 21, 248, 10}},
    {IDC_PROGRESS, "msctls_progress32", "", kProgressBarStyle, 0, {30, 36, 248, 14}},
    {IDCANCEL, "BUTTON", "&Annuleren", kPushButtonStyle, 0, {228, 56, 50, 14}},
};

// Password dialog; the edit boxes make room for wider labels.
constexpr DialogControl kPasswordControls[] = {
    {IDC_PASSWORD, "EDIT", "", kPasswordEditStyle, 0, {99, 58, 201, 14}},
    {IDC_CONFIRM, "EDIT", "", kPasswordEditStyle, 0, {99, 79, 201, 14}},
    {IDC_FORCE_VIEWER, "BUTTON", "Ontvanger moet de viewer gebruiken", kCheckBoxStyle, 0,
     {7, 118, 167, 10}},
    {IDC_SHOW_TYPING, "BUTTON", "&Tekens weergeven", kCheckBoxStyle, 0, {206, 98, 93, 10}},
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle, 0, {194, 114, 50, 14}},
    {IDCANCEL, "BUTTON", "Annuleren", kPushButtonStyle, 0, {251, 114, 50, 14}},
    {IDC_PROMPT, "STATIC", "Static", kTextStyle, 0, {37, 10, 263, 40}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {10, 10, 20, 20}, IDI_PROGRAM_ICON},
    {IDC_PASSWORD_LABEL, "STATIC", "Wachtwoord", kRightTextStyle, 0, {7, 60, 83, 8}},
    {IDC_CONFIRM_LABEL, "STATIC", "Bevestiging", kRightTextStyle, 0, {7, 82, 83, 8}},
};

// Licence agreement.
constexpr DialogControl kLicenceControls[] = {
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle, 0, {294, 264, 50, 14}},
    {IDC_LICENCE_TEXT, "RichEdit20W", "", kTextBoxStyle | ES_READONLY, 0, {6, 6, 342, 252}},
};

// Message viewer; the text takes no focus, so OK has it.
constexpr DialogControl kViewerControls[] = {
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle, 0, {281, 225, 50, 14}},
    {IDC_VIEWER_TEXT, "RichEdit20W", "", kScrolledTextStyle | ES_READONLY, 0, {0, 0, 337, 220}},
};

// The password dialog keeps the same 307 by 135 rectangle as the other languages even though its
// controls moved. The labels widen from 63 to 83 units, so they end at x 90. The edit boxes start
// at 99 and narrow from 221 to 201, keeping their right edge at 300 inside the width of 307. Each
// entry binds a dialog id to its caption, style, extended style, rectangle and control array. The
// working box stays system-modal and topmost, and the main window accepts dropped files and has a
// taskbar button, exactly as in the Japanese and Polish tables.
constexpr DialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, "Info over Quiralis Reader", kModalDialogStyle, 0, {0, 0, 279, 89},
     kAboutControls},
    {IDD_MAIN, "Quiralis Reader", kMainDialogStyle, WS_EX_APPWINDOW | WS_EX_ACCEPTFILES,
     {0, 0, 383, 267}, kMainControls},
    {IDD_WORKING, "", kBoxDialogStyle | DS_SYSMODAL, WS_EX_TOPMOST, {0, 0, 296, 54},
     kWorkingControls},
    {IDD_PROGRESS, "", kBoxDialogStyle, 0, {0, 0, 281, 73}, kProgressControls},
    {IDD_PASSPHRASE, "Wachtwoord invoeren", kModalDialogStyle, 0, {0, 0, 307, 135},
     kPasswordControls},
    {IDD_LICENCE, "Licentieovereenkomst voor Quiralis Reader", kModalDialogStyle, 0,
     {0, 0, 355, 286}, kLicenceControls},
    {IDD_VIEWER, "Quiralis Berichtenviewer", kViewerDialogStyle, 0, {0, 0, 337, 245},
     kViewerControls},
};

// clang-format on

constexpr MenuItem kContextMenuItems[] = {
    {ID_MENU_COPY, "Kopiëren"},
    {ID_MENU_PASTE, "Plakken"},
    kMenuSeparator,
    {ID_MENU_SELECT_ALL, "Alles selecteren"},
};

// One menu, the text box's context menu under IDR_CONTEXT_MENU. Its item order of Copy, Paste,
// separator and Select All is the same in every language file, and only the item texts are Dutch.
// The separator is the shared kMenuSeparator value rather than a text entry. None of these items
// has an & mnemonic, whereas kOpenFilesEntryId's text Bestanden &openen... underlines the o.
constexpr MenuTemplate kMenus[] = {
    {IDR_CONTEXT_MENU, kContextMenuItems},
};

} // namespace

// langId 19 is 0x13: the primary language Dutch in the low ten bits with sub-language 0 above
// them, so its value is 0 times 1024 plus 19. Regional Dutch ids such as 0x0413 (1043) and 0x0813
// (2067) share those low ten bits and differ only in the sub-language. As in the other language
// files, the tables stay internal to this file's unnamed namespace. They reach the program only
// through this constinit object, which is fully built at compile time.
constinit const LanguageResources g_languageDutch{
    .langId = 19, .strings = kStrings, .dialogs = kDialogs, .menus = kMenus};
