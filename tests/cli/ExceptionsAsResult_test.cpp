#include "CapturedStandardError.h"
#include "ExceptionsAsResult.h"
#include "resources/ComposeResultMessage.h"
#include "resources/LoadText.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

constexpr std::uint32_t kEncryptTextLeadIn = 138;

struct ThrownCase {
    const char* what;
    std::function<int()> command;
    std::uint32_t leadInId;
    int status;
    std::string error;
};

TEST(ExceptionsAsResult, EachExceptionEndsAsItsResultWithItsText) {
    const ThrownCase cases[] = {
        {"no exception", [] { return 77; }, kEncryptTextLeadIn, 77, ""},
        {"memory exhausted", []() -> int { throw std::bad_alloc(); }, kEncryptTextLeadIn,
         RC_NO_MEMORY, ComposeResultMessage(LoadText(kEncryptTextLeadIn), RC_NO_MEMORY)},
        {"standard exception", []() -> int { throw std::runtime_error("x"); }, kEncryptTextLeadIn,
         RC_FAILED, ComposeResultMessage(LoadText(kEncryptTextLeadIn), RC_FAILED)},
        {"anything thrown", []() -> int { throw 42; }, kEncryptTextLeadIn, RC_FAILED,
         ComposeResultMessage(LoadText(kEncryptTextLeadIn), RC_FAILED)},
        {"outside any command", []() -> int { throw std::bad_alloc(); }, kToolLeadIn, RC_NO_MEMORY,
         ComposeResultMessage("qmx", RC_NO_MEMORY)},
    };
    for (const ThrownCase& c : cases) {
        SCOPED_TRACE(c.what);
        CapturedStandardError error;
        EXPECT_EQ(RunWithExceptionsAsResult(c.leadInId, c.command), c.status);
        EXPECT_EQ(error.Text(), c.error);
    }
}

} // namespace
