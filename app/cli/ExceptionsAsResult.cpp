/*
 * Shows the failure text for a code after a lead-in, either the tool's name or a loaded text, and
 * returns the code's exit status.
 */
#include "ExceptionsAsResult.h"

#include "Console.h"
#include "ExitStatus.h"
#include "resources/ComposeResultMessage.h"
#include "resources/LoadText.h"

int ReportException(std::uint32_t leadInId, ResultCode code) noexcept {
    try {
        const std::string leadIn =
            leadInId == kToolLeadIn ? std::string("qmx") : LoadText(leadInId);
        ShowError(ComposeResultMessage(leadIn, code));
    } catch (...) {
        // Memory may still be short: a text that needs none.
        ShowError(code == RC_NO_MEMORY ? "qmx: out of memory" : "qmx: internal error");
    }
    return ExitStatusFor(code);
}
