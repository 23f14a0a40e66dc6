// Polish. The summaries name their count after a colon, which reads right
// whatever plural form the number would ask for.

#include "resources/LanguageResources.h"
#include "resources/ResourceIds.h"
#include "resources/TemplateStyles.h"

namespace {

// Polish reasons join the lead-in with a comma and ponieważ, or with z powodu and no comma for the
// plain error and memory cases. A failed decryption with a wrong password therefore reads Nie
// można odszyfrować pliku „a.qmx”, ponieważ hasło jest nieprawidłowe. File names sit between the
// Polish quotes „ and ”, which need no escaping, so only the multi-line texts use raw strings. The
// armour begin and end lines match the other language files. Unlike the Japanese and Dutch files,
// kArmourCommentId and kEncryptedNoteId have different texts here.
constexpr StringEntry kStrings[] = {
    {kAboutEntryId, "&O programie Quiralis Reader..."},
    {kDecryptingFileId, "Odszyfrowywanie pliku „%s”"},
    {kArmourBeginId, "------QMX BEGIN MSG------"},
    {kArmourEndId, "-------QMX END MSG-------"},
    {kEncryptedNoteId, "Zaszyfrowano programem Quiralis."},
    {kFolderNotSupportedId, "Błąd. Szyfrowanie i odszyfrowywanie folderów nie jest obsługiwane."},
    {kFailedReasonId, "%s z powodu błędu."},
    {kBadFormatReasonId, "%s, ponieważ ma nieobsługiwany lub nieprawidłowy format."},
    {kWrongPasswordReasonId, "%s, ponieważ hasło jest nieprawidłowe."},
    {kKeyProtectedReasonId, "%s, ponieważ jest zabezpieczony kluczem szyfrowania."},
    {kCorruptReasonId, "%s, ponieważ dane są uszkodzone lub nieprawidłowe."},
    {kGenericReasonId, R"(%s.
Zwrócony kod błędu to %08X.)"},
    {kOutputFailedReasonId, R"(%s, ponieważ nie można utworzyć pliku wyjściowego.

Upewnij się, że lokalizacja wyjściowa nie jest tylko do odczytu, a plik wyjściowy nie istnieje.)"},
    {kDecryptPromptId, "Wprowadź hasło, aby odszyfrować plik „%s”."},
    {kEncryptFilePromptId, "Wprowadź hasło, aby zaszyfrować plik „%s”."},
    {kExitQuestionId, "Czy na pewno chcesz zakończyć pracę?"},
    {kDecryptMessagePromptId, "Wprowadź hasło, aby odszyfrować wiadomość."},
    {kEncryptMessagePromptId, "Wprowadź hasło, aby zaszyfrować wiadomość."},
    {kDecryptingMessageId, "Odszyfrowywanie wiadomości"},
    {kMessageNotDecryptedId, "Nie można odszyfrować tekstu"},
    {kSourceEmptyReasonId, "%s, ponieważ plik źródłowy jest pusty."},
    {kTooLargeReasonId, "%s, ponieważ rozmiar pliku nie jest obsługiwany (większy niż 4 GB)."},
    {kArmourCommentId, "Zaszyfrowane za pomocą Quiralis."},
    {kForceViewerNoticeId, R"(Nadawca tej wiadomości włączył opcję Wymuś przeglądarkę.
Dlatego ta wiadomość zostanie teraz otwarta w przeglądarce.)"},
    {kAlreadyExistsId, R"(Plik „%s” już istnieje.

Czy chcesz go zastąpić?)"},
    {kDeleteProblemId, "Wystąpił problem podczas usuwania pliku %s."},
    {kNotDecryptedId, "Nie można odszyfrować pliku „%s”"},
    {kNotEncryptedId, "Nie można zaszyfrować pliku „%s”"},
    {kEncryptFilesPromptId, "Wprowadź hasło, aby zaszyfrować pliki."},
    {kEncryptingFileId, "Szyfrowanie pliku „%s”"},
    {kPathTooLongId, R"(Błąd. Ścieżka źródłowa jest za długa, aby dodać rozszerzenie „.qmx”.

(„%s”))"},
    {kEncryptedCountId, "Liczba pomyślnie zaszyfrowanych plików: %d"},
    {kDecryptedCountId, "Liczba pomyślnie odszyfrowanych plików: %d"},
    {kProcessedCountId, "Liczba pomyślnie przetworzonych plików: %d"},
    {kEncryptedAsId, "Plik zaszyfrowano jako „%s”."},
    {kDecryptedAsId, "Plik odszyfrowano jako „%s”."},
    {kNoMemoryReasonId, "%s z powodu braku pamięci."},
    {kMessageNotEncryptedId, "Nie można zaszyfrować tekstu"},
    {kEncryptingStatusId, "Szyfrowanie pliku.."},
    {kDecryptingStatusId, "Odszyfrowywanie pliku.."},
    {kInitialisingStatusId, "Inicjowanie.."},
    {kWebLinkTextId, "Odwiedź witrynę Quiralis"},
    {kWebLinkTargetId, "https://quiralis.example/reader"},
    // A drop that holds locations which are not local files.
    {kNotLocalFilesId, "Te lokalizacje nie są plikami lokalnymi i nie zostały otwarte:"},
    {kPasswordLosesCharactersId,
     R"(Hasło zawiera znaki, których nie można użyć przy ustawieniach językowych tego systemu. Każdy z nich zostałby zastąpiony znakiem „?”, co osłabia hasło.

Wybierz hasło złożone wyłącznie ze znaków obsługiwanych przez ustawienia językowe.)"},
    {kOpenFilesEntryId, "Otwórz &pliki..."},
    {kApplicationTitleId, "Quiralis Reader"},
};

// clang-format off
// About box; the legal notice is narrower than in English.
constexpr DialogControl kAboutControls[] = {
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle | WS_GROUP, 0, {223, 67, 50, 16}},
    {IDC_STATIC, "STATIC", "Copyright © 2026 Brellic.", kTextStyle, 0,
     {39, 43, 108, 8}},
    {IDC_LICENCE_LINK, "STATIC", "Umowa licencyjna", kTextStyle, 0, {39, 56, 233, 8}},
    {IDC_VERSION, "STATIC", "### Informacje o wersji ###", kTextStyle, 0, {39, 31, 146, 8}},
    {IDC_ABOUT_LOGO, "STATIC", "", kBitmapStyle, WS_EX_TRANSPARENT, {6, 7, 198, 21}, IDB_LOGO},
    {IDC_WEB_LINK, "STATIC", "https://quiralis.example/reader", kTextStyle, 0, {39, 71, 173, 8}},
};

// Main window.
constexpr DialogControl kMainControls[] = {
    {IDC_TEXT, "RichEdit20W", "", kTextBoxStyle, 0, {7, 43, 369, 200}},
    {IDC_ENCRYPT, "BUTTON", "&Zaszyfruj", kPushButtonStyle, 0, {253, 5, 50, 14}},
    {IDC_DECRYPT, "BUTTON", "&Odszyfruj", kPushButtonStyle, 0, {303, 5, 50, 14}},
    {IDC_ABOUT, "BUTTON", "O &programie", WS_CHILD | WS_TABSTOP, 0, {124, 25, 50, 14}},
    {IDC_TEST_DECRYPT, "BUTTON", "Test", WS_CHILD | WS_TABSTOP, 0, {175, 25, 50, 14}},
    {IDC_COPY_ALL, "BUTTON", "Kopiuj &całość", kPushButtonStyle, 0, {226, 21, 50, 14}},
    {IDC_PASTE, "BUTTON", "&Wklej", kPushButtonStyle, 0, {276, 21, 50, 14}},
    {IDC_CLEAR, "BUTTON", "W&yczyść", kPushButtonStyle, 0, {326, 21, 50, 14}},
    {IDOK, "BUTTON", "Za&kończ", kPushButtonStyle, 0, {326, 246, 50, 14}},
    {IDC_LOGO, "STATIC", "", kBitmapStyle, WS_EX_TRANSPARENT, {7, 8, 166, 22}, IDB_LOGO},
    {IDC_HINT, "STATIC",
     "Wpisz lub wklej tekst albo upuść pliki w oknie powyżej, aby je zaszyfrować lub odszyfrować.",
     kTextStyle, 0, {9, 248, 312, 18}},
};

// "Working.." box.
constexpr DialogControl kWorkingControls[] = {
    {IDC_WORKING_TEXT, "STATIC", "Przetwarzanie..", kTextStyle, 0, {46, 12, 245, 36}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {12, 15, 21, 20}, IDI_PROGRAM_ICON},
};

// File progress dialog; Cancel starts enabled.
constexpr DialogControl kProgressControls[] = {
    {IDC_STATUS, "STATIC", "##Szyfrowanie/odszyfrowywanie pliku##", kTextStyle, 0,
     {30, 6, 248, 10}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {3, 6, 21, 20}, IDI_PROGRAM_ICON},
    {IDC_FILENAME, "STATIC", "##Nazwa pliku##", kTextStyle, 0, {30, 21, 248, 10}},
    {IDC_PROGRESS, "msctls_progress32", "", kProgressBarStyle, 0, {30, 36, 248, 14}},
    {IDCANCEL, "BUTTON", "&Anuluj", kPushButtonStyle, 0, {228, 56, 50, 14}},
};

// Password dialog.
constexpr DialogControl kPasswordControls[] = {
    {IDC_PASSWORD, "EDIT", "", kPasswordEditStyle, 0, {79, 58, 221, 14}},
    {IDC_CONFIRM, "EDIT", "", kPasswordEditStyle, 0, {79, 79, 221, 14}},
    {IDC_FORCE_VIEWER, "BUTTON", "Wymuś u odbiorcy użycie przeglądarki", kCheckBoxStyle, 0,
     {7, 118, 167, 10}},
    {IDC_SHOW_TYPING, "BUTTON", "&Pokaż znaki", kCheckBoxStyle, 0, {206, 98, 93, 10}},
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle, 0, {194, 114, 50, 14}},
    {IDCANCEL, "BUTTON", "Anuluj", kPushButtonStyle, 0, {251, 114, 50, 14}},
    {IDC_PROMPT, "STATIC", "Static", kTextStyle, 0, {37, 10, 263, 40}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {10, 10, 21, 20}, IDI_PROGRAM_ICON},
    {IDC_PASSWORD_LABEL, "STATIC", "Hasło", kRightTextStyle, 0, {7, 60, 63, 8}},
    {IDC_CONFIRM_LABEL, "STATIC", "Potwierdzenie", kRightTextStyle, 0, {7, 82, 63, 8}},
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

// The dialog ids, styles, extended styles and rectangles are the same as in the Japanese and Dutch
// tables, and only the captions are Polish. The password dialog keeps the narrower layout: labels
// 63 units wide, so Potwierdzenie has only that much room, and edit boxes starting at x 79 that
// end at 300 inside the width of 307. The working box's DS_SYSMODAL and WS_EX_TOPMOST keep it
// above other windows while it shows Przetwarzanie... WS_EX_ACCEPTFILES on the main window lets
// the drop its hint describes reach it.
constexpr DialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, "O programie Quiralis Reader", kModalDialogStyle, 0, {0, 0, 279, 89},
     kAboutControls},
    {IDD_MAIN, "Quiralis Reader", kMainDialogStyle, WS_EX_APPWINDOW | WS_EX_ACCEPTFILES,
     {0, 0, 383, 267}, kMainControls},
    {IDD_WORKING, "", kBoxDialogStyle | DS_SYSMODAL, WS_EX_TOPMOST, {0, 0, 296, 54},
     kWorkingControls},
    {IDD_PROGRESS, "", kBoxDialogStyle, 0, {0, 0, 281, 73}, kProgressControls},
    {IDD_PASSPHRASE, "Wprowadź hasło", kModalDialogStyle, 0, {0, 0, 307, 135}, kPasswordControls},
    {IDD_LICENCE, "Umowa licencyjna programu Quiralis Reader", kModalDialogStyle, 0,
     {0, 0, 355, 286}, kLicenceControls},
    {IDD_VIEWER, "Przeglądarka wiadomości Quiralis", kViewerDialogStyle, 0,
     {0, 0, 337, 245}, kViewerControls},
};

// clang-format on

constexpr MenuItem kContextMenuItems[] = {
    {ID_MENU_COPY, "Kopiuj"},
    {ID_MENU_PASTE, "Wklej"},
    kMenuSeparator,
    {ID_MENU_SELECT_ALL, "Wybierz wszystkie"},
};

// A single menu template binds IDR_CONTEXT_MENU to Kopiuj, Wklej, the shared separator and Wybierz
// wszystkie, in the same order as the other language files. These items carry no & mnemonic,
// unlike the kOpenFilesEntryId text Otwórz &pliki..., which underlines the p. Because the
// separator is the shared kMenuSeparator value, it needs no Polish text.
constexpr MenuTemplate kMenus[] = {
    {IDR_CONTEXT_MENU, kContextMenuItems},
};

} // namespace

// langId 1045 is the Windows language id 0x0415: sub-language 1 shifted left by ten bits gives
// 1024, plus the primary language 0x15 (21) for Polish. The record points at this file's string,
// dialog and menu tables, which the unnamed namespace keeps out of the other language files' way.
// constinit has it built at compile time, so it is ready before any dynamic initialisation runs.
constinit const LanguageResources g_languagePolish{
    .langId = 1045, .strings = kStrings, .dialogs = kDialogs, .menus = kMenus};
