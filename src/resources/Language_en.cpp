// English (neutral sub-language): the complete set every other language
// falls back to.

#include "resources/LanguageResources.h"
#include "resources/ResourceIds.h"
#include "resources/TemplateStyles.h"

namespace {

// Supplies the English user-interface text as constant tables: kStrings pairs string ids with
// message text, kDialogs pairs dialog ids with caption, styles, size and controls, and kMenus does
// the same for the context menu, all gathered into g_languageEnglish. Nothing here is written
// after compile time. Messages carry printf-style fields, %s for a name or sentence stem, %d for a
// count and %08X for a number as eight hex digits, so 255 prints as 000000FF. The reason entries
// open with %s and a clause, and the could-not-be lines end without a full stop, so one fits
// inside the other as a single sentence.
constexpr StringEntry kStrings[] = {
    {kAboutEntryId, "&About Quiralis Reader..."},
    {kDecryptingFileId, R"(Decrypting File "%s")"},
    {kArmourBeginId, "------QMX BEGIN MSG------"},
    {kArmourEndId, "-------QMX END MSG-------"},
    {kEncryptedNoteId, "Encrypted with Quiralis."},
    {kFolderNotSupportedId, "Error. Encryption/Decryption of folders is not supported."},
    {kFailedReasonId, "%s due to an error."},
    {kBadFormatReasonId, "%s because it is not a supported or valid format."},
    {kWrongPasswordReasonId, "%s because the password is incorrect."},
    {kKeyProtectedReasonId, "%s because it uses an encryption key."},
    {kCorruptReasonId, "%s because the data is corrupt or invalid."},
    {kGenericReasonId, R"(%s.
The error returned was %08X.)"},
    {kOutputFailedReasonId, R"(%s because the output file could not be created.

Please ensure the output location is not read only and that the output file does not exist.)"},
    {kDecryptPromptId, R"(Enter password to decrypt file "%s" with.)"},
    {kEncryptFilePromptId, R"(Enter a password to encrypt file "%s" with.)"},
    {kExitQuestionId, "Are you sure you wish to exit?"},
    {kDecryptMessagePromptId, "Enter a password to decrypt the message."},
    {kEncryptMessagePromptId, "Enter a password to encrypt the message."},
    {kDecryptingMessageId, "Decrypting Message"},
    {kMessageNotDecryptedId, "The text could not be decrypted"},
    {kSourceEmptyReasonId, "%s because the source file is empty."},
    {kTooLargeReasonId, "%s because the file is an unsupported size. (Larger than 4GB)."},
    {kArmourCommentId, "Encrypted with Quiralis."},
    {kForceViewerNoticeId, R"(The sender of this message has opted to use the Force Viewer option.
Therefore this message will now be opened in the Viewer.)"},
    {kAlreadyExistsId, R"(File "%s" already exists.

Do you want to replace it?)"},
    {kDeleteProblemId, "There was a problem deleting file %s."},
    {kNotDecryptedId, R"(File "%s" could not be decrypted)"},
    {kNotEncryptedId, R"(File "%s" could not be encrypted)"},
    {kEncryptFilesPromptId, "Enter a password to encrypt files with."},
    {kEncryptingFileId, R"(Encrypting File "%s")"},
    {kPathTooLongId, R"(Error. The source path is too long to add the ".qmx" extension.

("%s"))"},
    {kEncryptedCountId, "%d files encrypted successfully."},
    {kDecryptedCountId, "%d files decrypted successfully."},
    {kProcessedCountId, "%d files processed successfully."},
    {kEncryptedAsId, R"(File encrypted as "%s".)"},
    {kDecryptedAsId, R"(File decrypted as "%s".)"},
    {kNoMemoryReasonId, "%s due to a low memory condition."},
    {kMessageNotEncryptedId, "The text could not be encrypted"},
    {kEncryptingStatusId, "Encrypting file.."},
    {kDecryptingStatusId, "Decrypting file.."},
    {kInitialisingStatusId, "Initialising.."},
    {kWebLinkTextId, "Visit Quiralis Website"},
    {kWebLinkTargetId, "https://quiralis.example/reader"},
    // A drop that holds locations which are not local files.
    {kNotLocalFilesId, "These locations are not local files and were not opened:"},
    // A password that would lose characters to '?' when encrypting.
    {kPasswordLosesCharactersId,
     R"(The password contains characters that cannot be used with this system's language setting. Each of them would be replaced by "?", which weakens the password.

Please choose a password made only of characters that the language setting supports.)"},
    // The context menu's entry for the file chooser; its mnemonic differs from the About entry's.
    {kOpenFilesEntryId, "&Open Files..."},
    {kApplicationTitleId, "Quiralis Reader"},
};

// clang-format off
// About box.
constexpr DialogControl kAboutControls[] = {
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle | WS_GROUP, 0, {223, 67, 50, 16}},
    {IDC_STATIC, "STATIC", "Copyright © 2026 Brellic. All rights reserved.", kTextStyle, 0,
     {39, 43, 233, 8}},
    {IDC_LICENCE_LINK, "STATIC", "Licence Agreement", kTextStyle, 0, {39, 56, 233, 8}},
    {IDC_VERSION, "STATIC", "### Version Information ###", kTextStyle, 0, {39, 31, 146, 8}},
    {IDC_ABOUT_LOGO, "STATIC", "", kBitmapStyle, WS_EX_TRANSPARENT, {6, 7, 198, 21}, IDB_LOGO},
    {IDC_WEB_LINK, "STATIC", "https://quiralis.example/reader", kTextStyle, 0, {39, 71, 173, 8}},
};

// Main window.
constexpr DialogControl kMainControls[] = {
    {IDC_TEXT, "RichEdit20W", "", kTextBoxStyle, 0, {7, 43, 369, 200}},
    {IDC_ENCRYPT, "BUTTON", "&Encrypt", kPushButtonStyle, 0, {253, 5, 50, 14}},
    {IDC_DECRYPT, "BUTTON", "&Decrypt", kPushButtonStyle, 0, {303, 5, 50, 14}},
    {IDC_ABOUT, "BUTTON", "&About", WS_CHILD | WS_TABSTOP, 0, {124, 25, 50, 14}},
    {IDC_TEST_DECRYPT, "BUTTON", "Test", WS_CHILD | WS_TABSTOP, 0, {175, 25, 50, 14}},
    {IDC_COPY_ALL, "BUTTON", "&Copy All", kPushButtonStyle, 0, {226, 21, 50, 14}},
    {IDC_PASTE, "BUTTON", "&Paste", kPushButtonStyle, 0, {276, 21, 50, 14}},
    {IDC_CLEAR, "BUTTON", "C&lear", kPushButtonStyle, 0, {326, 21, 50, 14}},
    {IDOK, "BUTTON", "E&xit", kPushButtonStyle, 0, {326, 246, 50, 14}},
    {IDC_LOGO, "STATIC", "", kBitmapStyle, WS_EX_TRANSPARENT, {7, 8, 166, 22}, IDB_LOGO},
    {IDC_HINT, "STATIC",
     "Type or paste text or drop files into the window above to encrypt or decrypt.",
     kTextStyle, 0, {9, 248, 312, 18}},
};

// "Working.." box.
constexpr DialogControl kWorkingControls[] = {
    {IDC_WORKING_TEXT, "STATIC", "Working..", kTextStyle, 0, {46, 12, 245, 36}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {12, 15, 21, 20}, IDI_PROGRAM_ICON},
};

// File progress dialog; Cancel starts disabled in English only.
constexpr DialogControl kProgressControls[] = {
    {IDC_STATUS, "STATIC", "##Encrypting/Decrypting File##", kTextStyle, 0, {30, 6, 248, 10}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {3, 6, 20, 20}, IDI_PROGRAM_ICON},
    {IDC_FILENAME, "STATIC", "##Filename##", kTextStyle, 0, {30, 21, 248, 10}},
    {IDC_PROGRESS, "msctls_progress32", "", kProgressBarStyle, 0, {30, 36, 248, 14}},
    {IDCANCEL, "BUTTON", "&Cancel", kPushButtonStyle | WS_DISABLED, 0, {228, 56, 50, 14}},
};

// Password dialog.
constexpr DialogControl kPasswordControls[] = {
    {IDC_PASSWORD, "EDIT", "", kPasswordEditStyle, 0, {79, 58, 221, 14}},
    {IDC_CONFIRM, "EDIT", "", kPasswordEditStyle, 0, {79, 79, 221, 14}},
    {IDC_FORCE_VIEWER, "BUTTON", "Require recipient to use the Viewer", kCheckBoxStyle, 0,
     {7, 118, 167, 10}},
    {IDC_SHOW_TYPING, "BUTTON", "&Show Typing", kCheckBoxStyle, 0, {206, 98, 93, 10}},
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle, 0, {194, 114, 50, 14}},
    {IDCANCEL, "BUTTON", "Cancel", kPushButtonStyle, 0, {251, 114, 50, 14}},
    {IDC_PROMPT, "STATIC", "Static", kTextStyle, 0, {37, 10, 263, 40}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {10, 10, 20, 20}, IDI_PROGRAM_ICON},
    {IDC_PASSWORD_LABEL, "STATIC", "Password", kRightTextStyle, 0, {7, 60, 63, 8}},
    {IDC_CONFIRM_LABEL, "STATIC", "Confirm", kRightTextStyle, 0, {7, 82, 63, 8}},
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

// Lists seven dialogs by id; each entry gives caption, window style, extended style, a rectangle
// and its control array. The rectangles, here and in the control arrays above, read as left, top,
// width and height: the main window is 383 by 267, and its text box starts at 7 and is 369 wide,
// ending at 376, the same right edge as Exit at 326 plus 50. The main window takes dropped files
// through WS_EX_ACCEPTFILES and gets a taskbar button through WS_EX_APPWINDOW. The working box has
// no caption and stays above other windows through WS_EX_TOPMOST.
constexpr DialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, "About Quiralis Reader", kModalDialogStyle, 0, {0, 0, 279, 89}, kAboutControls},
    {IDD_MAIN, "Quiralis Reader", kMainDialogStyle, WS_EX_APPWINDOW | WS_EX_ACCEPTFILES,
     {0, 0, 383, 267}, kMainControls},
    {IDD_WORKING, "", kBoxDialogStyle | DS_SYSMODAL, WS_EX_TOPMOST, {0, 0, 296, 54},
     kWorkingControls},
    {IDD_PROGRESS, "", kBoxDialogStyle, 0, {0, 0, 281, 73}, kProgressControls},
    {IDD_PASSPHRASE, "Enter Password", kModalDialogStyle, 0, {0, 0, 307, 135}, kPasswordControls},
    {IDD_LICENCE, "Quiralis Reader Licence Agreement", kModalDialogStyle, 0, {0, 0, 355, 286},
     kLicenceControls},
    {IDD_VIEWER, "Quiralis Message Viewer", kViewerDialogStyle, 0, {0, 0, 337, 245},
     kViewerControls},
};

// clang-format on

constexpr MenuItem kContextMenuItems[] = {
    {ID_MENU_COPY, "Copy"},
    {ID_MENU_PASTE, "Paste"},
    kMenuSeparator,
    {ID_MENU_SELECT_ALL, "Select All"},
};

// Holds one menu, the context menu, whose items run Copy, Paste, a separator, then Select All; the
// separator is the shared kMenuSeparator constant rather than an id and text pair. The item ids
// come from ResourceIds.h and are the same in all three language files, in the same order, so only
// the labels change between them. None of these labels carries an & mnemonic, unlike the
// open-files and About entries in kStrings.
constexpr MenuTemplate kMenus[] = {
    {IDR_CONTEXT_MENU, kContextMenuItems},
};

} // namespace

// Bundles the three tables under language id 9, which is English's primary-language value in the
// low ten bits with zero sub-language bits above them. Using constinit makes the compiler reject
// this definition unless it is constant-initialised, so the object is complete before any dynamic
// initialiser in another file reads it. The designated fields must appear in the order
// LanguageResources declares them, since C++20 rejects out-of-order designators. The tables it
// points at sit in an unnamed namespace and so have internal linkage, letting each language file
// name its own kStrings, kDialogs and kMenus without clashes.
constinit const LanguageResources g_languageEnglish{
    .langId = 9, .strings = kStrings, .dialogs = kDialogs, .menus = kMenus};
