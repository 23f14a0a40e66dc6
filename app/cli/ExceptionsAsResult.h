#pragma once
// A command run so that no exception ends the tool with an abort: a failed
// allocation becomes RC_NO_MEMORY, anything else RC_FAILED, each shown with
// its error text after the lead-in of the caller's string id and given as the
// exit status.

#include "container/ResultCode.h"

#include <cstdint>
#include <new>

// For a failure outside any command's texts: the lead-in is the tool's name.
inline constexpr std::uint32_t kToolLeadIn = 0;

// Shows the error text and returns the exit status; throws nothing.
[[nodiscard]] int ReportException(std::uint32_t leadInId, ResultCode code) noexcept;

template <class Command>
[[nodiscard]] int RunWithExceptionsAsResult(std::uint32_t leadInId, Command&& command) {
    try {
        return command();
    } catch (const std::bad_alloc&) {
        return ReportException(leadInId, RC_NO_MEMORY);
    } catch (...) {
        return ReportException(leadInId, RC_FAILED);
    }
}
