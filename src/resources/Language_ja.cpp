// Japanese. A failure's reason follows its lead-in as a sentence of its own,
// so every reason text begins with the full stop "。" after the "%s".

#include "resources/LanguageResources.h"
#include "resources/ResourceIds.h"
#include "resources/TemplateStyles.h"

namespace {

// Each entry pairs an id from ResourceIds.h with its Japanese text, and the %s, %d and %08X fields
// are printf-style conversions. A reason entry takes a whole lead-in for its %s. With the lead-in
// ファイル「a.qmx」を復号できませんでした, kWrongPasswordReasonId gives ファイル「a.qmx」を復号できませんでした。パスワードが正しくありません。 In
// kGenericReasonId, %08X prints a code as eight upper-case hex digits, so 0x1F becomes 0000001F.
// Raw literals keep their embedded line breaks, blank lines included. The armour begin and end
// lines are left untranslated and are byte for byte those of the Dutch and Polish files.
constexpr StringEntry kStrings[] = {
    {kAboutEntryId, "Quiralis リーダーのバージョン情報(&A)..."},
    {kDecryptingFileId, "ファイル「%s」を復号しています"},
    {kArmourBeginId, "------QMX BEGIN MSG------"},
    {kArmourEndId, "-------QMX END MSG-------"},
    {kEncryptedNoteId, "Quiralis で暗号化されました。"},
    {kFolderNotSupportedId, "エラー: フォルダーの暗号化と復号はサポートされていません。"},
    {kFailedReasonId, "%s。エラーが発生しました。"},
    {kBadFormatReasonId, "%s。サポートされていない形式か、無効な形式です。"},
    {kWrongPasswordReasonId, "%s。パスワードが正しくありません。"},
    {kKeyProtectedReasonId, "%s。暗号化キーで保護されています。"},
    {kCorruptReasonId, "%s。データが破損しているか、無効です。"},
    {kGenericReasonId, R"(%s。
返されたエラーは %08X です。)"},
    {kOutputFailedReasonId, R"(%s。出力ファイルを作成できませんでした。

出力先が読み取り専用でないこと、および出力ファイルが存在しないことを確認してください。)"},
    {kDecryptPromptId, "ファイル「%s」を復号するパスワードを入力してください。"},
    {kEncryptFilePromptId, "ファイル「%s」を暗号化するパスワードを入力してください。"},
    {kExitQuestionId, "終了してもよろしいですか?"},
    {kDecryptMessagePromptId, "メッセージを復号するパスワードを入力してください。"},
    {kEncryptMessagePromptId, "メッセージを暗号化するパスワードを入力してください。"},
    {kDecryptingMessageId, "メッセージを復号しています"},
    {kMessageNotDecryptedId, "テキストを復号できませんでした"},
    {kSourceEmptyReasonId, "%s。元のファイルが空です。"},
    {kTooLargeReasonId, "%s。サポートされていないファイル サイズです (4 GB を超えています)。"},
    {kArmourCommentId, "Quiralis で暗号化されました。"},
    {kForceViewerNoticeId,
     R"(このメッセージの送信者は「ビューアーの強制」オプションを選択しています。
そのため、このメッセージはビューアーで開かれます。)"},
    {kAlreadyExistsId, R"(ファイル「%s」は既に存在します。

置き換えますか?)"},
    {kDeleteProblemId, "ファイル %s の削除中に問題が発生しました。"},
    {kNotDecryptedId, "ファイル「%s」を復号できませんでした"},
    {kNotEncryptedId, "ファイル「%s」を暗号化できませんでした"},
    {kEncryptFilesPromptId, "ファイルを暗号化するパスワードを入力してください。"},
    {kEncryptingFileId, "ファイル「%s」を暗号化しています"},
    {kPathTooLongId, R"(エラー: 元のファイルのパスが長すぎるため、拡張子「.qmx」を追加できません。

(「%s」))"},
    {kEncryptedCountId, "%d 個のファイルを正常に暗号化しました。"},
    {kDecryptedCountId, "%d 個のファイルを正常に復号しました。"},
    {kProcessedCountId, "%d 個のファイルを正常に処理しました。"},
    {kEncryptedAsId, "ファイルを「%s」として暗号化しました。"},
    {kDecryptedAsId, "ファイルを「%s」として復号しました。"},
    {kNoMemoryReasonId, "%s。メモリが不足しています。"},
    {kMessageNotEncryptedId, "テキストを暗号化できませんでした"},
    {kEncryptingStatusId, "ファイルを暗号化しています.."},
    {kDecryptingStatusId, "ファイルを復号しています.."},
    {kInitialisingStatusId, "初期化しています.."},
    {kWebLinkTextId, "Quiralis の Web サイトを表示"},
    {kWebLinkTargetId, "https://quiralis.example/reader"},
    // A drop that holds locations which are not local files.
    {kNotLocalFilesId, "次の場所はローカル ファイルではないため、開けませんでした:"},
    {kPasswordLosesCharactersId,
     R"(パスワードに、このシステムの言語設定では使用できない文字が含まれています。これらの文字はそれぞれ「?」に置き換えられ、パスワードが弱くなります。

言語設定で使用できる文字だけで、別のパスワードを指定してください。)"},
    {kOpenFilesEntryId, "ファイルを開く(&O)..."},
    {kApplicationTitleId, "Quiralis リーダー"},
};

// clang-format off
// About box; the legal notice is narrower than in English.
constexpr DialogControl kAboutControls[] = {
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle | WS_GROUP, 0, {223, 67, 50, 16}},
    {IDC_STATIC, "STATIC", "Copyright © 2026 Brellic.", kTextStyle, 0,
     {39, 43, 108, 8}},
    {IDC_LICENCE_LINK, "STATIC", "使用許諾契約書", kTextStyle, 0, {39, 56, 233, 8}},
    {IDC_VERSION, "STATIC", "### バージョン情報 ###", kTextStyle, 0, {39, 31, 146, 8}},
    {IDC_ABOUT_LOGO, "STATIC", "", kBitmapStyle, WS_EX_TRANSPARENT, {6, 7, 198, 21}, IDB_LOGO},
    {IDC_WEB_LINK, "STATIC", "https://quiralis.example/reader", kTextStyle, 0, {39, 71, 173, 8}},
};

// Main window.
constexpr DialogControl kMainControls[] = {
    {IDC_TEXT, "RichEdit20W", "", kTextBoxStyle, 0, {7, 43, 369, 200}},
    {IDC_ENCRYPT, "BUTTON", "暗号化(&E)", kPushButtonStyle, 0, {253, 5, 50, 14}},
    {IDC_DECRYPT, "BUTTON", "復号(&D)", kPushButtonStyle, 0, {303, 5, 50, 14}},
    {IDC_ABOUT, "BUTTON", "バージョン情報(&A)", WS_CHILD | WS_TABSTOP, 0, {124, 25, 50, 14}},
    {IDC_TEST_DECRYPT, "BUTTON", "テスト", WS_CHILD | WS_TABSTOP, 0, {175, 25, 50, 14}},
    {IDC_COPY_ALL, "BUTTON", "全コピー(&C)", kPushButtonStyle, 0, {226, 21, 50, 14}},
    {IDC_PASTE, "BUTTON", "貼り付け(&P)", kPushButtonStyle, 0, {276, 21, 50, 14}},
    {IDC_CLEAR, "BUTTON", "クリア(&L)", kPushButtonStyle, 0, {326, 21, 50, 14}},
    {IDOK, "BUTTON", "終了(&X)", kPushButtonStyle, 0, {326, 246, 50, 14}},
    {IDC_LOGO, "STATIC", "", kBitmapStyle, WS_EX_TRANSPARENT, {7, 8, 166, 22}, IDB_LOGO},
    {IDC_HINT, "STATIC",
     "上のウィンドウにテキストを入力または貼り付けるか、"
     "ファイルをドロップして、暗号化または復号します。",
     kTextStyle, 0, {9, 248, 312, 18}},
};

// "Working.." box.
constexpr DialogControl kWorkingControls[] = {
    {IDC_WORKING_TEXT, "STATIC", "処理中..", kTextStyle, 0, {46, 12, 245, 36}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {12, 15, 21, 20}, IDI_PROGRAM_ICON},
};

// File progress dialog; Cancel starts enabled.
constexpr DialogControl kProgressControls[] = {
    {IDC_STATUS, "STATIC", "##ファイルの暗号化/復号##", kTextStyle, 0, {30, 6, 248, 10}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {3, 6, 21, 20}, IDI_PROGRAM_ICON},
    {IDC_FILENAME, "STATIC", "##ファイル名##", kTextStyle, 0, {30, 21, 248, 10}},
    {IDC_PROGRESS, "msctls_progress32", "", kProgressBarStyle, 0, {30, 36, 248, 14}},
    {IDCANCEL, "BUTTON", "キャンセル(&C)", kPushButtonStyle, 0, {228, 56, 50, 14}},
};

// Password dialog.
constexpr DialogControl kPasswordControls[] = {
    {IDC_PASSWORD, "EDIT", "", kPasswordEditStyle, 0, {79, 58, 221, 14}},
    {IDC_CONFIRM, "EDIT", "", kPasswordEditStyle, 0, {79, 79, 221, 14}},
    {IDC_FORCE_VIEWER, "BUTTON", "受信者にビューアーの使用を要求する", kCheckBoxStyle, 0, {7, 118, 167, 10}},
    {IDC_SHOW_TYPING, "BUTTON", "入力文字を表示(&S)", kCheckBoxStyle, 0, {206, 98, 93, 10}},
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle, 0, {194, 114, 50, 14}},
    {IDCANCEL, "BUTTON", "キャンセル", kPushButtonStyle, 0, {251, 114, 50, 14}},
    {IDC_PROMPT, "STATIC", "Static", kTextStyle, 0, {37, 10, 263, 40}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {10, 10, 21, 20}, IDI_PROGRAM_ICON},
    {IDC_PASSWORD_LABEL, "STATIC", "パスワード", kRightTextStyle, 0, {7, 60, 63, 8}},
    {IDC_CONFIRM_LABEL, "STATIC", "確認入力", kRightTextStyle, 0, {7, 82, 63, 8}},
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

// Each entry binds a dialog id to its caption, window style, extended style, rectangle and control
// array. The dialog rectangles are the same as in the Dutch and Polish files, so only captions and
// control texts differ between them here. Each rectangle bounds its controls. In the main window
// the Exit button spans x 326 to 376 inside a width of 383, and in the progress dialog Cancel
// spans 228 to 278 inside 281. WS_EX_ACCEPTFILES lets the main window take dropped files, and
// WS_EX_APPWINDOW gives it a taskbar button. The working box is both system-modal and topmost, and
// it and the progress dialog have empty captions.
constexpr DialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, "Quiralis リーダーのバージョン情報", kModalDialogStyle, 0,
     {0, 0, 279, 89}, kAboutControls},
    {IDD_MAIN, "Quiralis リーダー", kMainDialogStyle, WS_EX_APPWINDOW | WS_EX_ACCEPTFILES,
     {0, 0, 383, 267}, kMainControls},
    {IDD_WORKING, "", kBoxDialogStyle | DS_SYSMODAL, WS_EX_TOPMOST, {0, 0, 296, 54},
     kWorkingControls},
    {IDD_PROGRESS, "", kBoxDialogStyle, 0, {0, 0, 281, 73}, kProgressControls},
    {IDD_PASSPHRASE, "パスワードの入力", kModalDialogStyle, 0, {0, 0, 307, 135}, kPasswordControls},
    {IDD_LICENCE, "Quiralis リーダー使用許諾契約書", kModalDialogStyle, 0,
     {0, 0, 355, 286}, kLicenceControls},
    {IDD_VIEWER, "Quiralis メッセージ ビューアー", kViewerDialogStyle, 0,
     {0, 0, 337, 245}, kViewerControls},
};

// clang-format on

constexpr MenuItem kContextMenuItems[] = {
    {ID_MENU_COPY, "コピー"},
    {ID_MENU_PASTE, "貼り付け"},
    kMenuSeparator,
    {ID_MENU_SELECT_ALL, "すべて選択"},
};

// Holds a single menu template, binding IDR_CONTEXT_MENU to the items above: Copy, Paste, the
// shared separator value and Select All. Unlike the kOpenFilesEntryId and kAboutEntryId strings,
// these item texts carry no (&X) mnemonic, so no letter in them is underlined. The menus are
// handed to the language record below alongside the strings and dialogs.
constexpr MenuTemplate kMenus[] = {
    {IDR_CONTEXT_MENU, kContextMenuItems},
};

} // namespace

// This is the only name the file exports. The tables above sit in an unnamed namespace, so every
// language file can reuse the names kStrings, kDialogs and kMenus without clashing at link time.
// langId 1041 is the Windows language id 0x0411: sub-language 1 shifted left by ten bits gives
// 1024, plus the primary language 0x11 (17) for Japanese. constinit makes the object be
// initialised at compile time, so it is complete before any dynamic initialiser in another file
// could read it.
constinit const LanguageResources g_languageJapanese{
    .langId = 1041, .strings = kStrings, .dialogs = kDialogs, .menus = kMenus};
