// French (France). French typography wants a no-break space (U+00A0)
// inside « » and before ? so the marks never wrap away from their words.

#include "resources/LanguageResources.h"
#include "resources/ResourceIds.h"
#include "resources/TemplateStyles.h"

namespace {

constexpr StringEntry kStrings[] = {
    {kAboutEntryId, "À &propos de Visionneuse Quiralis..."},
    {kDecryptingFileId, "Déchiffrement du fichier «\u00A0%s\u00A0»"},
    {kArmourBeginId, "------QMX BEGIN MSG------"},
    {kArmourEndId, "-------QMX END MSG-------"},
    {kEncryptedNoteId, "Chiffré avec Quiralis."},
    {kFolderNotSupportedId,
     "Erreur. Le chiffrement et le déchiffrement de dossiers ne sont pas pris en charge."},
    {kFailedReasonId, "%s en raison d'une erreur."},
    {kBadFormatReasonId, "%s car son format n'est pas pris en charge ou n'est pas valide."},
    {kWrongPasswordReasonId, "%s car le mot de passe est incorrect."},
    {kKeyProtectedReasonId, "%s car il est protégé par une clé de chiffrement."},
    {kCorruptReasonId, "%s car les données sont endommagées ou non valides."},
    {kGenericReasonId, "%s.\nL'erreur renvoyée est %08X."},
    {kOutputFailedReasonId,
     "%s car le fichier de sortie n'a pas pu être créé.\n\nVérifiez que l'emplacement de "
     "sortie n'est pas en lecture seule et que le fichier de sortie n'existe pas déjà."},
    {kDecryptPromptId, "Entrez le mot de passe pour déchiffrer le fichier «\u00A0%s\u00A0»."},
    {kEncryptFilePromptId, "Entrez un mot de passe pour chiffrer le fichier «\u00A0%s\u00A0»."},
    {kExitQuestionId, "Voulez-vous vraiment quitter\u00A0?"},
    {kDecryptMessagePromptId, "Entrez le mot de passe pour déchiffrer le message."},
    {kEncryptMessagePromptId, "Entrez un mot de passe pour chiffrer le message."},
    {kDecryptingMessageId, "Déchiffrement du message"},
    {kMessageNotDecryptedId, "Le texte n'a pas pu être déchiffré"},
    {kSourceEmptyReasonId, "%s car le fichier source est vide."},
    {kTooLargeReasonId,
     "%s car la taille du fichier n'est pas prise en charge (plus de 4\u00A0Go)."},
    {kArmourCommentId, "Chiffré avec Quiralis."},
    {kForceViewerNoticeId,
     "L'expéditeur de ce message a choisi l'option Forcer la visionneuse.\nCe message va "
     "donc maintenant être ouvert dans la visionneuse."},
    {kAlreadyExistsId,
     "Le fichier «\u00A0%s\u00A0» existe déjà.\n\nVoulez-vous le remplacer\u00A0?"},
    {kDeleteProblemId, "Un problème est survenu lors de la suppression du fichier %s."},
    {kNotDecryptedId, "Le fichier «\u00A0%s\u00A0» n'a pas pu être déchiffré"},
    {kNotEncryptedId, "Le fichier «\u00A0%s\u00A0» n'a pas pu être chiffré"},
    {kEncryptFilesPromptId, "Entrez un mot de passe pour chiffrer les fichiers."},
    {kEncryptingFileId, "Chiffrement du fichier «\u00A0%s\u00A0»"},
    {kPathTooLongId,
     "Erreur. Le chemin source est trop long pour y ajouter l'extension «\u00A0.qmx\u00A0»."
     "\n\n(«\u00A0%s\u00A0»)"},
    {kEncryptedCountId, "%d fichiers chiffrés avec succès."},
    {kDecryptedCountId, "%d fichiers déchiffrés avec succès."},
    {kProcessedCountId, "%d fichiers traités avec succès."},
    {kEncryptedAsId, "Le fichier a été chiffré sous le nom «\u00A0%s\u00A0»."},
    {kDecryptedAsId, "Le fichier a été déchiffré sous le nom «\u00A0%s\u00A0»."},
    {kNoMemoryReasonId, "%s en raison d'un manque de mémoire."},
    {kMessageNotEncryptedId, "Le texte n'a pas pu être chiffré"},
    {kEncryptingStatusId, "Chiffrement du fichier.."},
    {kDecryptingStatusId, "Déchiffrement du fichier.."},
    {kInitialisingStatusId, "Initialisation.."},
    {kWebLinkTextId, "Visiter le site web de Quiralis"},
    {kWebLinkTargetId, "https://quiralis.example/reader"},
    // A drop that holds locations which are not local files.
    {kNotLocalFilesId,
     "Ces emplacements ne sont pas des fichiers locaux et n’ont pas été ouverts :"},
    {kPasswordLosesCharactersId,
     "Le mot de passe contient des caractères qui ne peuvent pas être utilisés avec le "
     "paramètre de langue de ce système. Chacun d'eux serait remplacé par «\u00A0?\u00A0», "
     "ce qui affaiblit le mot de passe.\n\nChoisissez un mot de passe composé uniquement de "
     "caractères pris en charge par le paramètre de langue."},
    {kOpenFilesEntryId, "&Ouvrir des fichiers..."},
    {kApplicationTitleId, "Visionneuse Quiralis"},
};

// clang-format off
// About box; the legal notice is narrower than in English.
constexpr DialogControl kAboutControls[] = {
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle | WS_GROUP, 0, {223, 67, 50, 16}},
    {IDC_STATIC, "STATIC", "Copyright © 2026 Brellic.", kTextStyle, 0,
     {39, 43, 108, 8}},
    {IDC_LICENCE_LINK, "STATIC", "Contrat de licence", kTextStyle, 0, {39, 56, 233, 8}},
    {IDC_VERSION, "STATIC", "### Informations de version ###", kTextStyle, 0, {39, 31, 146, 8}},
    {IDC_ABOUT_LOGO, "STATIC", "", kBitmapStyle, WS_EX_TRANSPARENT, {6, 7, 198, 21}, IDB_LOGO},
    {IDC_WEB_LINK, "STATIC", "https://quiralis.example/reader", kTextStyle, 0, {39, 71, 173, 8}},
};

// Main window.
constexpr DialogControl kMainControls[] = {
    {IDC_TEXT, "RichEdit20W", "", kTextBoxStyle, 0, {7, 43, 369, 200}},
    {IDC_ENCRYPT, "BUTTON", "&Chiffrer", kPushButtonStyle, 0, {253, 5, 50, 14}},
    {IDC_DECRYPT, "BUTTON", "&Déchiffrer", kPushButtonStyle, 0, {303, 5, 50, 14}},
    {IDC_ABOUT, "BUTTON", "À &propos", WS_CHILD | WS_TABSTOP, 0, {124, 25, 50, 14}},
    {IDC_TEST_DECRYPT, "BUTTON", "Test", WS_CHILD | WS_TABSTOP, 0, {175, 25, 50, 14}},
    {IDC_COPY_ALL, "BUTTON", "&Tout copier", kPushButtonStyle, 0, {226, 21, 50, 14}},
    {IDC_PASTE, "BUTTON", "C&oller", kPushButtonStyle, 0, {276, 21, 50, 14}},
    {IDC_CLEAR, "BUTTON", "&Effacer", kPushButtonStyle, 0, {326, 21, 50, 14}},
    {IDOK, "BUTTON", "&Quitter", kPushButtonStyle, 0, {326, 246, 50, 14}},
    {IDC_LOGO, "STATIC", "", kBitmapStyle, WS_EX_TRANSPARENT, {7, 8, 166, 22}, IDB_LOGO},
    {IDC_HINT, "STATIC",
     "Tapez ou collez du texte, ou déposez des fichiers dans la fenêtre ci-dessus pour chiffrer "
     "ou déchiffrer.",
     kTextStyle, 0, {9, 248, 312, 18}},
};

// "Working.." box.
constexpr DialogControl kWorkingControls[] = {
    {IDC_WORKING_TEXT, "STATIC", "Traitement en cours..", kTextStyle, 0, {46, 12, 245, 36}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {12, 15, 21, 20}, IDI_PROGRAM_ICON},
};

// File progress dialog; Cancel starts enabled.
constexpr DialogControl kProgressControls[] = {
    {IDC_STATUS, "STATIC", "##Chiffrement/Déchiffrement du fichier##", kTextStyle, 0,
     {30, 6, 248, 10}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {3, 6, 21, 20}, IDI_PROGRAM_ICON},
    {IDC_FILENAME, "STATIC", "##Nom du fichier##", kTextStyle, 0, {30, 21, 248, 10}},
    {IDC_PROGRESS, "msctls_progress32", "", kProgressBarStyle, 0, {30, 36, 248, 14}},
    {IDCANCEL, "BUTTON", "&Annuler", kPushButtonStyle, 0, {228, 56, 50, 14}},
};

// Password dialog.
constexpr DialogControl kPasswordControls[] = {
    {IDC_PASSWORD, "EDIT", "", kPasswordEditStyle, 0, {79, 58, 221, 14}},
    {IDC_CONFIRM, "EDIT", "", kPasswordEditStyle, 0, {79, 79, 221, 14}},
    {IDC_FORCE_VIEWER, "BUTTON", "Imposer la visionneuse au destinataire", kCheckBoxStyle, 0,
     {7, 118, 167, 10}},
    {IDC_SHOW_TYPING, "BUTTON", "&Afficher la saisie", kCheckBoxStyle, 0, {206, 98, 93, 10}},
    {IDOK, "BUTTON", "OK", kDefaultButtonStyle, 0, {194, 114, 50, 14}},
    {IDCANCEL, "BUTTON", "Annuler", kPushButtonStyle, 0, {251, 114, 50, 14}},
    {IDC_PROMPT, "STATIC", "Static", kTextStyle, 0, {37, 10, 263, 40}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {10, 10, 21, 20}, IDI_PROGRAM_ICON},
    {IDC_PASSWORD_LABEL, "STATIC", "Mot de passe", kRightTextStyle, 0, {7, 60, 63, 8}},
    {IDC_CONFIRM_LABEL, "STATIC", "Confirmation", kRightTextStyle, 0, {7, 82, 63, 8}},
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

// Lists the seven dialogs with the same ids, order, outer sizes and control rectangles as English.
// French labels are often longer yet keep the English boxes: &Tout copier takes the 50-wide button
// from 226 to 276, and Mot de passe and Confirmation sit in statics 63 wide from 7 to 70, ending
// before the edits that start at 79. The translated product name appears in the About, main,
// licence and viewer captions as literal text, written out again rather than read from
// kApplicationTitleId.
constexpr DialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, "À propos de Visionneuse Quiralis", kModalDialogStyle, 0,
     {0, 0, 279, 89}, kAboutControls},
    {IDD_MAIN, "Visionneuse Quiralis", kMainDialogStyle, WS_EX_APPWINDOW | WS_EX_ACCEPTFILES,
     {0, 0, 383, 267}, kMainControls},
    {IDD_WORKING, "", kBoxDialogStyle | DS_SYSMODAL, WS_EX_TOPMOST, {0, 0, 296, 54},
     kWorkingControls},
    {IDD_PROGRESS, "", kBoxDialogStyle, 0, {0, 0, 281, 73}, kProgressControls},
    {IDD_PASSPHRASE, "Saisie du mot de passe", kModalDialogStyle, 0, {0, 0, 307, 135},
     kPasswordControls},
    {IDD_LICENCE, "Contrat de licence de Visionneuse Quiralis", kModalDialogStyle, 0,
     {0, 0, 355, 286}, kLicenceControls},
    {IDD_VIEWER, "Visionneuse de messages Quiralis", kViewerDialogStyle, 0,
     {0, 0, 337, 245}, kViewerControls},
};

// clang-format on

constexpr MenuItem kContextMenuItems[] = {
    {ID_MENU_COPY, "Copier"},
    {ID_MENU_PASTE, "Coller"},
    kMenuSeparator,
    {ID_MENU_SELECT_ALL, "Sélectionner tout"},
};

// Holds Copier, Coller, a separator and Sélectionner tout under the same ids and order as English,
// so only the labels differ. Coller is also the main window's paste button label, there with an o
// mnemonic, while the menu items carry none.
constexpr MenuTemplate kMenus[] = {
    {IDR_CONTEXT_MENU, kContextMenuItems},
};

} // namespace

// Registers the French tables under language id 1036, which is 0x040C: primary language 0x0C in
// the low ten bits and sub-language 1 above them, since 1 shifted left by 10 is 1024 and 1024 plus
// 12 gives 1036. Unlike the English and Spanish objects, this id therefore names a specific
// sub-language rather than the neutral one. constinit again requires constant initialisation, and
// the designated fields keep the declared order of LanguageResources.
constinit const LanguageResources g_languageFrench{
    .langId = 1036, .strings = kStrings, .dialogs = kDialogs, .menus = kMenus};
