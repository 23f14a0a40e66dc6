#include "platform/StandardStreams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool GoOn(StopQuery stop) {
    return errno == EINTR && (stop == nullptr || !stop());
}

} // namespace

std::optional<std::size_t> ReadSome(int fd, std::span<char> buffer, StopQuery stop) {
    for (;;) {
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
