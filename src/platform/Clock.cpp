/*
 * Answers the Windows-style tick count and the UTC system time from the POSIX clocks, unless a
 * scoped override has pinned one of them. Each override swaps its value into a process-wide atomic
 * and restores the previous value when it is destroyed, so overrides nest and must end in reverse
 * order. SystemTimeFromUnix splits the time into calendar fields for GetSystemTime and can also be
 * called on its own.
 */
#include "platform/Clock.h"

#include <atomic>
#include <ctime>

namespace {

// Bit 32 marks a pinned tick count held in the low 32 bits.
constexpr std::uint64_t kTickPinned = std::uint64_t{1} << 32;

// Zero means unpinned; the flag bit lets a pinned count of 0 differ from that.
std::atomic<std::uint64_t> pinnedTick{0};
// Points into the innermost live ScopedSystemTime and is valid only while that object lives.
std::atomic<const SYSTEMTIME*> pinnedTime{nullptr};

std::uint16_t Field(long value) {
    // Truncates to 16 bits; every field gmtime_r gives fits, for years up to 65535.
    return static_cast<std::uint16_t>(value);
}

} // namespace

std::uint32_t GetTickCount() {
    // One atomic load reads the flag and the value together, so no thread sees one without the
    // other.
    const std::uint64_t pinned = pinnedTick.load();
    if ((pinned & kTickPinned) != 0) {
        return static_cast<std::uint32_t>(pinned);
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Milliseconds since the monotonic clock's origin, cut to 32 bits, so the count wraps to 0
    // about every 49.7 days.
    const auto milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                              static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(milliseconds);
}

SYSTEMTIME GetSystemTime() {
    if (const SYSTEMTIME* pinned = pinnedTime.load()) {
        return *pinned;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return SystemTimeFromUnix(now.tv_sec, static_cast<std::uint32_t>(now.tv_nsec));
}

SYSTEMTIME SystemTimeFromUnix(std::int64_t seconds, std::uint32_t nanoseconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm fields{};
    // A time that gmtime_r cannot represent yields all-zero fields instead of an error.
    if (gmtime_r(&time, &fields) == nullptr) {
        return SYSTEMTIME{};
    }
    // Nanoseconds of a second or more still give 0..999 milliseconds: 1500000000 gives 1500 % 1000
    // = 500.
    return SYSTEMTIME{
        .year = Field(fields.tm_year + 1900L),
        .month = Field(fields.tm_mon + 1L),
        .dayOfWeek = Field(fields.tm_wday),
        .day = Field(fields.tm_mday),
        .hour = Field(fields.tm_hour),
        .minute = Field(fields.tm_min),
        // SYSTEMTIME has no leap second.
        .second = Field(fields.tm_sec > 59 ? 59 : fields.tm_sec),
        .milliseconds = Field(static_cast<long>(nanoseconds / 1000000u % 1000u)),
    };
}

ScopedTickCount::ScopedTickCount(std::uint32_t value)
    : m_previous(pinnedTick.exchange(kTickPinned | value)) {}

ScopedTickCount::~ScopedTickCount() {
    pinnedTick.store(m_previous);
}

ScopedSystemTime::ScopedSystemTime(const SYSTEMTIME& value)
    : m_value(value), m_previous(pinnedTime.exchange(&m_value)) {}

ScopedSystemTime::~ScopedSystemTime() {
    pinnedTime.store(m_previous);
}
