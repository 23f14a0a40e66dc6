// Spanish (neutral sub-language), serving every Spanish locale. One term
// each throughout: contraseña, archivo, cifrar, descifrar, mensaje, visor.

#include "resources/LanguageResources.h"
#include "resources/ResourceIds.h"
#include "resources/TemplateStyles.h"

namespace {

constexpr StringEntry kStrings[] = {
    {kAboutEntryId, "&Acerca de Quiralis Reader..."},
    {kDecryptingFileId, R"(Descifrando el archivo "%s")"},
    {kArmourBeginId, "------QMX BEGIN MSG------"},
    {kArmourEndId, "-------QMX END MSG-------"},
    {kEncryptedNoteId, "Cifrado con Quiralis."},
    {kFolderNotSupportedId, "Error. No se admite el cifrado ni el descifrado de carpetas."},
    {kFailedReasonId, "%s debido a un error."},
    {kBadFormatReasonId, "%s porque no tiene un formato admitido o válido."},
    {kWrongPasswordReasonId, "%s porque la contraseña es incorrecta."},
    {kKeyProtectedReasonId, "%s porque utiliza una clave de cifrado."},
    {kCorruptReasonId, "%s porque los datos están dañados o no son válidos."},
    {kGenericReasonId, R"(%s.
El error devuelto fue %08X.)"},
    {kOutputFailedReasonId,
     "%s porque no se pudo crear el archivo de salida.\n\n"
     "Compruebe que la ubicación de salida no sea de solo lectura y que el archivo de "
     "salida no exista."},
    {kDecryptPromptId, R"(Introduzca la contraseña para descifrar el archivo "%s".)"},
    {kEncryptFilePromptId, R"(Introduzca una contraseña para cifrar el archivo "%s".)"},
    {kExitQuestionId, "¿Está seguro de que desea salir?"},
    {kDecryptMessagePromptId, "Introduzca una contraseña para descifrar el mensaje."},
    {kEncryptMessagePromptId, "Introduzca una contraseña para cifrar el mensaje."},
    {kDecryptingMessageId, "Descifrando el mensaje"},
    {kMessageNotDecryptedId, "No se pudo descifrar el texto"},
    {kSourceEmptyReasonId, "%s porque el archivo de origen está vacío."},
    {kTooLargeReasonId, "%s porque el archivo tiene un tamaño no admitido. (Mayor de 4 GB)."},
    {kArmourCommentId, "Cifrado con Quiralis."},
    {kForceViewerNoticeId, R"(El remitente de este mensaje ha elegido usar la opción Forzar visor.
Por lo tanto, este mensaje se abrirá ahora en el visor.)"},
    {kAlreadyExistsId, R"(El archivo "%s" ya existe.

¿Desea reemplazarlo?)"},
    {kDeleteProblemId, "Se produjo un problema al eliminar el archivo %s."},
    {kNotDecryptedId, R"(No se pudo descifrar el archivo "%s")"},
    {kNotEncryptedId, R"(No se pudo cifrar el archivo "%s")"},
    {kEncryptFilesPromptId, "Introduzca una contraseña para cifrar los archivos."},
    {kEncryptingFileId, R"(Cifrando el archivo "%s")"},
    {kPathTooLongId, R"(Error. La ruta de origen es demasiado larga para añadir la extensión ".qmx".

("%s"))"},
    {kEncryptedCountId, "%d archivos cifrados correctamente."},
    {kDecryptedCountId, "%d archivos descifrados correctamente."},
    {kProcessedCountId, "%d archivos procesados correctamente."},
    {kEncryptedAsId, R"(Archivo cifrado como "%s".)"},
    {kDecryptedAsId, R"(Archivo descifrado como "%s".)"},
    {kNoMemoryReasonId, "%s por falta de memoria."},
    {kMessageNotEncryptedId, "No se pudo cifrar el texto"},
    {kEncryptingStatusId, "Cifrando archivo.."},
    {kDecryptingStatusId, "Descifrando archivo.."},
    {kInitialisingStatusId, "Inicializando.."},
    {kWebLinkTextId, "Visitar el sitio web de Quiralis"},
    {kWebLinkTargetId, "https://quiralis.example/reader"},
    // A drop that holds locations which are not local files.
    {kNotLocalFilesId, "Estas ubicaciones no son archivos locales y no se han abierto:"},
    {kPasswordLosesCharactersId,
     R"(La contraseña contiene caracteres que no se pueden usar con la configuración de idioma de este sistema. Cada uno de ellos se sustituiría por "?", lo que debilita la contraseña.

Elija una contraseña formada solo por caracteres que admita la configuración de idioma.)"},
    {kOpenFilesEntryId, "A&brir archivos..."},
    {kApplicationTitleId, "Quiralis Reader"},
};

// clang-format off
// About box; the notice's static is narrower than in English.
constexpr DialogControl kAboutControls[] = {
    {IDOK, "BUTTON", "Aceptar", kDefaultButtonStyle | WS_GROUP, 0, {223, 67, 50, 16}},
    {IDC_STATIC, "STATIC", "Copyright © 2026 Brellic.", kTextStyle, 0, {39, 43, 108, 8}},
    {IDC_LICENCE_LINK, "STATIC", "Contrato de licencia", kTextStyle, 0, {39, 56, 233, 8}},
    {IDC_VERSION, "STATIC", "### Información de versión ###", kTextStyle, 0, {39, 31, 146, 8}},
    {IDC_ABOUT_LOGO, "STATIC", "", kBitmapStyle, WS_EX_TRANSPARENT, {6, 7, 198, 21}, IDB_LOGO},
    {IDC_WEB_LINK, "STATIC", "https://quiralis.example/reader", kTextStyle, 0, {39, 71, 173, 8}},
};

// Main window.
constexpr DialogControl kMainControls[] = {
    {IDC_TEXT, "RichEdit20W", "", kTextBoxStyle, 0, {7, 43, 369, 200}},
    {IDC_ENCRYPT, "BUTTON", "&Cifrar", kPushButtonStyle, 0, {253, 5, 50, 14}},
    {IDC_DECRYPT, "BUTTON", "&Descifrar", kPushButtonStyle, 0, {303, 5, 50, 14}},
    {IDC_ABOUT, "BUTTON", "&Acerca de", WS_CHILD | WS_TABSTOP, 0, {124, 25, 50, 14}},
    {IDC_TEST_DECRYPT, "BUTTON", "Prueba", WS_CHILD | WS_TABSTOP, 0, {175, 25, 50, 14}},
    {IDC_COPY_ALL, "BUTTON", "C&opiar todo", kPushButtonStyle, 0, {226, 21, 50, 14}},
    {IDC_PASTE, "BUTTON", "&Pegar", kPushButtonStyle, 0, {276, 21, 50, 14}},
    {IDC_CLEAR, "BUTTON", "&Borrar", kPushButtonStyle, 0, {326, 21, 50, 14}},
    {IDOK, "BUTTON", "&Salir", kPushButtonStyle, 0, {326, 246, 50, 14}},
    {IDC_LOGO, "STATIC", "", kBitmapStyle, WS_EX_TRANSPARENT, {7, 8, 166, 22}, IDB_LOGO},
    {IDC_HINT, "STATIC",
     "Escriba o pegue texto, o arrastre archivos a la ventana de arriba, para cifrar o "
     "descifrar.",
     kTextStyle, 0, {9, 248, 312, 18}},
};

// "Working.." box.
constexpr DialogControl kWorkingControls[] = {
    {IDC_WORKING_TEXT, "STATIC", "Procesando..", kTextStyle, 0, {46, 12, 245, 36}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {12, 15, 21, 20}, IDI_PROGRAM_ICON},
};

// File progress dialog; Cancel starts enabled, the icon is 21 wide.
constexpr DialogControl kProgressControls[] = {
    {IDC_STATUS, "STATIC", "##Cifrando/descifrando archivo##", kTextStyle, 0, {30, 6, 248, 10}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {3, 6, 21, 20}, IDI_PROGRAM_ICON},
    {IDC_FILENAME, "STATIC", "##Nombre de archivo##", kTextStyle, 0, {30, 21, 248, 10}},
    {IDC_PROGRESS, "msctls_progress32", "", kProgressBarStyle, 0, {30, 36, 248, 14}},
    {IDCANCEL, "BUTTON", "&Cancelar", kPushButtonStyle, 0, {228, 56, 50, 14}},
};

// Password dialog; the icon is 21 wide.
constexpr DialogControl kPasswordControls[] = {
    {IDC_PASSWORD, "EDIT", "", kPasswordEditStyle, 0, {79, 58, 221, 14}},
    {IDC_CONFIRM, "EDIT", "", kPasswordEditStyle, 0, {79, 79, 221, 14}},
    {IDC_FORCE_VIEWER, "BUTTON", "Obligar al destinatario a usar el visor", kCheckBoxStyle, 0,
     {7, 118, 167, 10}},
    {IDC_SHOW_TYPING, "BUTTON", "&Mostrar lo escrito", kCheckBoxStyle, 0, {206, 98, 93, 10}},
    {IDOK, "BUTTON", "Aceptar", kDefaultButtonStyle, 0, {194, 114, 50, 14}},
    {IDCANCEL, "BUTTON", "Cancelar", kPushButtonStyle, 0, {251, 114, 50, 14}},
    {IDC_PROMPT, "STATIC", "Static", kTextStyle, 0, {37, 10, 263, 40}},
    {IDC_STATIC, "STATIC", "", kIconStyle, 0, {10, 10, 21, 20}, IDI_PROGRAM_ICON},
    {IDC_PASSWORD_LABEL, "STATIC", "Contraseña", kRightTextStyle, 0, {7, 60, 63, 8}},
    {IDC_CONFIRM_LABEL, "STATIC", "Confirmar", kRightTextStyle, 0, {7, 82, 63, 8}},
};

// Licence agreement.
constexpr DialogControl kLicenceControls[] = {
    {IDOK, "BUTTON", "Aceptar", kDefaultButtonStyle, 0, {294, 264, 50, 14}},
    {IDC_LICENCE_TEXT, "RichEdit20W", "", kTextBoxStyle | ES_READONLY, 0, {6, 6, 342, 252}},
};

// Message viewer.
constexpr DialogControl kViewerControls[] = {
    {IDOK, "BUTTON", "Aceptar", kDefaultButtonStyle, 0, {281, 225, 50, 14}},
    {IDC_VIEWER_TEXT, "RichEdit20W", "", kScrolledTextStyle | ES_READONLY, 0, {0, 0, 337, 220}},
};

constexpr DialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, "Acerca de Quiralis Reader", kModalDialogStyle, 0, {0, 0, 279, 89},
     kAboutControls},
    {IDD_MAIN, "Quiralis Reader", kMainDialogStyle, WS_EX_APPWINDOW | WS_EX_ACCEPTFILES,
     {0, 0, 383, 267}, kMainControls},
    {IDD_WORKING, "", kBoxDialogStyle | DS_SYSMODAL, WS_EX_TOPMOST, {0, 0, 296, 54},
     kWorkingControls},
    {IDD_PROGRESS, "", kBoxDialogStyle, 0, {0, 0, 281, 73}, kProgressControls},
    {IDD_PASSPHRASE, "Introducir contraseña", kModalDialogStyle, 0, {0, 0, 307, 135},
     kPasswordControls},
    {IDD_LICENCE, "Contrato de licencia de Quiralis Reader", kModalDialogStyle, 0, {0, 0, 355, 286},
     kLicenceControls},
    {IDD_VIEWER, "Visor de mensajes de Quiralis", kViewerDialogStyle, 0, {0, 0, 337, 245},
     kViewerControls},
};
// clang-format on

constexpr MenuItem kContextMenuItems[] = {
    {ID_MENU_COPY, "Copiar"},
    {ID_MENU_PASTE, "Pegar"},
    kMenuSeparator,
    {ID_MENU_SELECT_ALL, "Seleccionar todo"},
};

constexpr MenuTemplate kMenus[] = {
    {IDR_CONTEXT_MENU, kContextMenuItems},
};

} // namespace

// Registers the Spanish tables under language id 10, Spanish's primary-language value with the
// sub-language bits left at zero. As with English, constinit forces constant initialisation before
// any dynamic initialiser can read the object, and the designated fields must keep the order
// LanguageResources declares them in. The application title in kApplicationTitleId and the main
// dialog caption stay in their English form here, while the French file translates both.
constinit const LanguageResources g_languageSpanish{
    .langId = 10, .strings = kStrings, .dialogs = kDialogs, .menus = kMenus};
