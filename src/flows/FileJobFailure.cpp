/*
 * Picks the encrypt lead-in for JOB_ENCRYPT and the decrypt one for any other code, formats the
 * name into it and composes it with the reason for code.
 */
#include "flows/FileJobFailure.h"

#include "resources/ComposeResultMessage.h"
#include "resources/FormatText.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

std::string FileJobFailureText(JobCode operation, std::string_view name, ResultCode code) {
    const std::uint32_t leadInId =
        operation == JobCode::JOB_ENCRYPT ? kNotEncryptedId : kNotDecryptedId;
    return ComposeResultMessage(FormatText(LoadText(leadInId), std::string(name)), code);
}
