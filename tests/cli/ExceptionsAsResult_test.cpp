/*
 * Checks that RunWithExceptionsAsResult passes on the command's status when nothing is thrown, and
 * otherwise maps what was thrown to a result code and writes the composed failure text to standard
 * error.
 */
#include "CapturedStandardError.h"
#include "ExceptionsAsResult.h"
#include "resources/ComposeResultMessage.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct ThrownCase {
    const char* what;
    std::function<int()> command;
    std::uint32_t leadInId;
    int status;
    std::string error;
};

TEST(ExceptionsAsResult, EachExceptionEndsAsItsResultWithItsText) {
    // std::bad_alloc becomes RC_NO_MEMORY and any other thrown value RC_FAILED; kToolLeadIn takes
    // the tool's name "qmx" as the lead-in instead of a loaded text.
    const ThrownCase cases[] = {
        {"no exception", [] { return 77; }, kMessageNotEncryptedId, 77, ""},
        {"memory exhausted", []() -> int { throw std::bad_alloc(); }, kMessageNotEncryptedId,
         RC_NO_MEMORY, ComposeResultMessage(LoadText(kMessageNotEncryptedId), RC_NO_MEMORY)},
        {"standard exception", []() -> int { throw std::runtime_error("x"); },
         kMessageNotEncryptedId, RC_FAILED,
         ComposeResultMessage(LoadText(kMessageNotEncryptedId), RC_FAILED)},
        {"anything thrown", []() -> int { throw 42; }, kMessageNotEncryptedId, RC_FAILED,
         ComposeResultMessage(LoadText(kMessageNotEncryptedId), RC_FAILED)},
        {"outside any command", []() -> int { throw std::bad_alloc(); }, kToolLeadIn, RC_NO_MEMORY,
         ComposeResultMessage("qmx", RC_NO_MEMORY)},
    };
    for (const ThrownCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so each case compares only what its own run wrote.
        CapturedStandardError error;
        EXPECT_EQ(RunWithExceptionsAsResult(c.leadInId, c.command), c.status);
        EXPECT_EQ(error.Text(), c.error);
    }
}

} // namespace
