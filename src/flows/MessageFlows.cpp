/*
 * Wraps the container's message sealing and opening with the password's bytes, the armour comment
 * in the active language and a NUL check; each failure text is a lead-in in the active language
 * composed with its result code's reason.
 */
#include "flows/MessageFlows.h"

#include "container/SealMessage.h"
#include "resources/ComposeResultMessage.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

bool MessageCanCarry(std::string_view utf8) {
    return utf8.find('\0') == std::string_view::npos;
}

ResultCode SealTextMessage(std::string_view utf8, const SecretText& password, bool forceViewer,
                           std::string& armour) {
    // Checked before sealing starts, so a refused text returns with armour untouched by this call.
    if (!MessageCanCarry(utf8)) {
        return RC_BAD_ARGUMENT;
    }
    return SealMessage(utf8, password.Bytes(), forceViewer, LoadText(kArmourCommentId), armour);
}

ResultCode OpenTextMessage(std::string_view text, const SecretText& password,
                           OpenedMessage& opened) {
    return OpenMessage(text, password.Bytes(), opened);
}

std::string SealFailureText(ResultCode code) {
    return ComposeResultMessage(LoadText(kMessageNotEncryptedId), code);
}

std::string OpenFailureText(ResultCode code) {
    return ComposeResultMessage(LoadText(kMessageNotDecryptedId), code);
}
