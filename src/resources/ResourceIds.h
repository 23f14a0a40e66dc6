#pragma once
// Every resource id of the program by its use: string-table entries, dialog
// templates and their controls, the menu and its commands, icons, the logo
// bitmap and the licence text. The language files, the code and the tests
// all spell an id through these names.

#include <cstdint>

// ---- String table ------------------------------------------------------

inline constexpr std::uint32_t kAboutEntryId = 101;
inline constexpr std::uint32_t kDecryptingFileId = 102;
inline constexpr std::uint32_t kArmourBeginId = 103;
inline constexpr std::uint32_t kArmourEndId = 104;
// Not shown; the armour's comment line is kArmourCommentId.
inline constexpr std::uint32_t kEncryptedNoteId = 105;
inline constexpr std::uint32_t kFolderNotSupportedId = 106;
// The reasons a result code gives, each completing a lead-in "%s".
inline constexpr std::uint32_t kFailedReasonId = 107;
inline constexpr std::uint32_t kBadFormatReasonId = 108;
inline constexpr std::uint32_t kWrongPasswordReasonId = 109;
inline constexpr std::uint32_t kKeyProtectedReasonId = 110;
inline constexpr std::uint32_t kCorruptReasonId = 111;
inline constexpr std::uint32_t kGenericReasonId = 112;
inline constexpr std::uint32_t kOutputFailedReasonId = 113;
inline constexpr std::uint32_t kDecryptPromptId = 114;
inline constexpr std::uint32_t kEncryptFilePromptId = 115;
inline constexpr std::uint32_t kExitQuestionId = 116;
inline constexpr std::uint32_t kDecryptMessagePromptId = 117;
inline constexpr std::uint32_t kEncryptMessagePromptId = 118;
inline constexpr std::uint32_t kDecryptingMessageId = 119;
inline constexpr std::uint32_t kMessageNotDecryptedId = 120;
inline constexpr std::uint32_t kSourceEmptyReasonId = 121;
inline constexpr std::uint32_t kTooLargeReasonId = 122;
inline constexpr std::uint32_t kArmourCommentId = 123;
inline constexpr std::uint32_t kForceViewerNoticeId = 124;
inline constexpr std::uint32_t kAlreadyExistsId = 125;
inline constexpr std::uint32_t kDeleteProblemId = 126;
inline constexpr std::uint32_t kNotDecryptedId = 127;
inline constexpr std::uint32_t kNotEncryptedId = 128;
inline constexpr std::uint32_t kEncryptFilesPromptId = 129;
inline constexpr std::uint32_t kEncryptingFileId = 130;
inline constexpr std::uint32_t kPathTooLongId = 131;
inline constexpr std::uint32_t kEncryptedCountId = 132;
inline constexpr std::uint32_t kDecryptedCountId = 133;
inline constexpr std::uint32_t kProcessedCountId = 134;
inline constexpr std::uint32_t kEncryptedAsId = 135;
inline constexpr std::uint32_t kDecryptedAsId = 136;
inline constexpr std::uint32_t kNoMemoryReasonId = 137;
inline constexpr std::uint32_t kMessageNotEncryptedId = 138;
inline constexpr std::uint32_t kEncryptingStatusId = 139;
inline constexpr std::uint32_t kDecryptingStatusId = 140;
inline constexpr std::uint32_t kInitialisingStatusId = 141;
inline constexpr std::uint32_t kWebLinkTextId = 142;
inline constexpr std::uint32_t kWebLinkTargetId = 143;
// Ours: the Windows program had no answer for a remote drop.
inline constexpr std::uint32_t kNotLocalFilesId = 145;
// Ours: a password that would lose characters to '?' when encrypting.
inline constexpr std::uint32_t kPasswordLosesCharactersId = 146;
// Ours: the context menu's entry for the file chooser (also Ctrl+O).
inline constexpr std::uint32_t kOpenFilesEntryId = 147;
inline constexpr std::uint32_t kApplicationTitleId = 57344;

// ---- Dialog templates --------------------------------------------------

inline constexpr std::uint16_t IDD_ABOUTBOX = 100;
inline constexpr std::uint16_t IDD_MAIN = 102;
inline constexpr std::uint16_t IDD_WORKING = 107;
inline constexpr std::uint16_t IDD_PROGRESS = 108;
inline constexpr std::uint16_t IDD_PASSPHRASE = 131;
inline constexpr std::uint16_t IDD_LICENCE = 134;
inline constexpr std::uint16_t IDD_VIEWER = 270;

// ---- Controls ----------------------------------------------------------
// A number names a different control in each dialog, so each dialog has
// its own names.

// Reserved by Windows in every dialog; IDC_STATIC for a static no code
// addresses.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_STATIC = -1;

// About box.
inline constexpr int IDC_WEB_LINK = 1010;
inline constexpr int IDC_ABOUT_LOGO = 1011;
inline constexpr int IDC_VERSION = 1012;
inline constexpr int IDC_LICENCE_LINK = 1014;

// Main window.
inline constexpr int IDC_TEXT = 1001;
// Hidden; decrypts as Decrypt does.
inline constexpr int IDC_TEST_DECRYPT = 1002;
inline constexpr int IDC_COPY_ALL = 1004;
inline constexpr int IDC_PASTE = 1005;
inline constexpr int IDC_CLEAR = 1006;
inline constexpr int IDC_DECRYPT = 1007;
inline constexpr int IDC_ENCRYPT = 1008;
inline constexpr int IDC_LOGO = 1011;
// Hidden; nothing answers it.
inline constexpr int IDC_ABOUT = 1015;
inline constexpr int IDC_HINT = 1017;

// "Working.." box.
inline constexpr int IDC_WORKING_TEXT = 1003;

// File progress dialog.
inline constexpr int IDC_STATUS = 1003;
inline constexpr int IDC_FILENAME = 1004;
inline constexpr int IDC_PROGRESS = 1018;

// Password dialog.
inline constexpr int IDC_PASSWORD = 1002;
inline constexpr int IDC_PROMPT = 1003;
inline constexpr int IDC_CONFIRM = 1008;
inline constexpr int IDC_SHOW_TYPING = 1009;
inline constexpr int IDC_FORCE_VIEWER = 1016;
inline constexpr int IDC_PASSWORD_LABEL = 1019;
inline constexpr int IDC_CONFIRM_LABEL = 1020;

// Licence agreement.
inline constexpr int IDC_LICENCE_TEXT = 1001;

// Message viewer.
inline constexpr int IDC_VIEWER_TEXT = 1471;

// ---- Menus -------------------------------------------------------------

// The text box's context menu.
inline constexpr std::uint16_t IDR_CONTEXT_MENU = 132;
inline constexpr int ID_MENU_COPY = 32771;
inline constexpr int ID_MENU_PASTE = 32772;
inline constexpr int ID_MENU_SELECT_ALL = 32773;
// Ours: Open Files, which the code puts before the template's items.
inline constexpr int ID_MENU_OPEN_FILES = 32774;
// The About entry the code adds after the template's items.
inline constexpr int IDM_ABOUTBOX = 0x0010;

// ---- Icons, bitmap, licence --------------------------------------------

inline constexpr std::uint16_t IDI_PROGRAM_ICON = 128;
// The document icon of .qmx files; no window shows it.
inline constexpr std::uint16_t IDI_DOCUMENT_ICON = 130;
// The logo banner: the program mark and the words "Quiralis Reader".
inline constexpr std::uint16_t IDB_LOGO = 144;
// Of resource type "LICENCETEXT".
inline constexpr std::uint16_t IDR_LICENCE_TEXT = 136;
