#pragma once
// Whether a pass over a body of count bytes gains from a second thread. Starting one costs about
// as much as digesting some tens of KiB, so the many small files of a folder run on one thread
// each, with the same results.

#include <cstdint>

inline constexpr std::uint32_t kSmallestOverlappedBody = 256 * 1024;

[[nodiscard]] constexpr bool WorthOverlapping(std::uint32_t count) {
    return count >= kSmallestOverlappedBody;
}
