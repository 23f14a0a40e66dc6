#pragma once
// How many threads this process has, for tests that a pass leaves none behind.

#include <cstddef>
#include <filesystem>
#include <thread>

inline std::size_t ThreadsOfThisProcess() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}

// A joined thread leaves the task list a moment after its join returns.
inline std::size_t ThreadsOnceSettled(std::size_t expected) {
    std::size_t count = ThreadsOfThisProcess();
    for (int look = 0; look < 10'000 && count > expected; ++look) {
        std::this_thread::yield();
        count = ThreadsOfThisProcess();
    }
    return count;
}
