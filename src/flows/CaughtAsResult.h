#pragma once
// A job run so that nothing escapes it: a failed allocation ends it as RC_NO_MEMORY, any other
// exception as RC_FAILED, the answers every file job gives.

#include "container/ResultCode.h"

#include <exception>
#include <new>

template <typename Job>
[[nodiscard]] ResultCode CaughtAsResult(Job&& job) {
    try {
        return job();
    } catch (const std::bad_alloc&) {
        return RC_NO_MEMORY;
    } catch (const std::exception&) {
        return RC_FAILED;
    }
}
