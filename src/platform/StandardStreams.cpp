/*
 * Wraps read, write, poll, open, fcntl and stat for descriptors used as streams. Given a stop
 * query, ReadSome first waits in AwaitInput, which polls in 100 ms slices and asks the query
 * before each slice. ReadFull calls ReadSome until the span fills or the stream ends. After any
 * EINTR, GoOn decides whether to retry: it retries unless the stop query answers true.
 */
#include "platform/StandardStreams.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kStopCheckMilliseconds = 100;

// This is reached only after a failed call. Any errno other than EINTR never retries, and with no
// query an EINTR always retries.
bool GoOn(StopQuery stop) {
    return errno == EINTR && (stop == nullptr || !stop());
}

// A signal that lands between the stop check and a blocking read would leave the read
// waiting for input that never comes: the wait is cut into slices, each ending in a check.
bool AwaitInput(int fd, StopQuery stop) {
    pollfd wanted{fd, POLLIN, 0};
    for (;;) {
        // stop is called unchecked because ReadSome calls this only with a non-null query. Setting
        // errno to EINTR lets callers treat a stop the same way as an interrupted call.
        if (stop()) {
            errno = EINTR;
            return false;
        }
        const int ready = ::poll(&wanted, 1, kStopCheckMilliseconds);
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

} // namespace

std::optional<std::size_t> ReadSome(int fd, std::span<char> buffer, StopQuery stop) {
    for (;;) {
        if (stop != nullptr && !AwaitInput(fd, stop)) {
            return std::nullopt;
        }
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (!GoOn(stop)) {
            return std::nullopt;
        }
    }
}

bool WriteAll(int fd, std::string_view bytes, StopQuery stop) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && GoOn(stop)) {
            continue;
        }
        // A write that returns 0 while bytes remain counts as a failure, so the loop cannot spin
        // forever.
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

FileHandle OpenStream(const std::string& path) {
    return FileHandle(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

std::optional<std::size_t> ReadFull(int fd, std::span<std::uint8_t> buffer, StopQuery stop) {
    std::size_t total = 0;
    while (total < buffer.size()) {
        const std::span<char> rest{reinterpret_cast<char*>(buffer.data()) + total,
                                   buffer.size() - total};
        const std::optional<std::size_t> count = ReadSome(fd, rest, stop);
        if (!count) {
            return std::nullopt;
        }
        if (*count == 0) {
            break;
        }
        total += *count;
    }
    return total;
}

FileHandle DuplicateStream(int fd) {
    // The duplicate takes the lowest free descriptor at or above 3, so it never takes the number
    // of a standard stream.
    return FileHandle(::fcntl(fd, F_DUPFD_CLOEXEC, 3));
}

bool NamesStream(const std::string& path, int fd) {
    struct stat named {};
    struct stat open {};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}
