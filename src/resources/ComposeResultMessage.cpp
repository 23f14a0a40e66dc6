/*
 * Builds the message for a result that is not RC_OK. A code listed in kReasons gets its localized
 * reason format, filled with the lead-in, followed by the code as eight hex digits in parentheses.
 * Any other code gets the generic format, which takes both the lead-in and the code. When the
 * loaded format is empty, the message is empty.
 */
#include "resources/ComposeResultMessage.h"

#include "resources/FormatText.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

#include <cstdint>

namespace {

struct Reason {
    ResultCode code;
    std::uint32_t stringId;
};

constexpr Reason kReasons[] = {
    {RC_FAILED, kFailedReasonId},
    {RC_BAD_FORMAT, kBadFormatReasonId},
    {RC_NO_MEMORY, kNoMemoryReasonId},
    {RC_WRONG_PASSWORD, kWrongPasswordReasonId},
    {RC_KEY_PROTECTED, kKeyProtectedReasonId},
    {RC_CORRUPT, kCorruptReasonId},
    {RC_OUTPUT_FAILED, kOutputFailedReasonId},
    {RC_SOURCE_EMPTY, kSourceEmptyReasonId},
    {RC_TOO_LARGE, kTooLargeReasonId},
};

// This is appended separately because the reason formats take only the lead-in. For example, code
// 0x12 gives "(0x00000012)" and a newline.
constexpr std::string_view kCodeSuffix = "(0x%08X)\n";

const Reason* FindReason(ResultCode code) {
    for (const Reason& reason : kReasons) {
        if (reason.code == code) {
            return &reason;
        }
    }
    return nullptr;
}

} // namespace

std::string ComposeResultMessage(std::string_view leadIn, ResultCode code) {
    if (code == RC_OK) {
        return {};
    }
    const Reason* reason = FindReason(code);
    if (reason == nullptr) {
        const std::string generic = LoadText(kGenericReasonId);
        return generic.empty() ? std::string{} : FormatText(generic, leadIn, code);
    }
    const std::string format = LoadText(reason->stringId);
    if (format.empty()) {
        return {};
    }
    return FormatText(format, leadIn) + FormatText(kCodeSuffix, code);
}
