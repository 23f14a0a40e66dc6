/*
 * Wraps one POSIX file descriptor with reads, writes, seeks and identity checks that retry on
 * EINTR, loop over partial transfers and record the errno of any failure through NoteFileError.
 * Each operation first asks the FileFaults seam, which may fail it with EIO or shorten it. The
 * handle owns its descriptor: a move leaves the source at -1, and destruction closes it. Opening
 * refuses anything but a regular file.
 */
#include "platform/FileHandle.h"

#include "platform/FileError.h"
#include "platform/FileFaults.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// read and write return ssize_t, so one request is capped at SSIZE_MAX to keep its byte count
// representable.
constexpr std::size_t kLargestTransfer = SSIZE_MAX;

// True when the seam fails the call outright; a Short fault is the caller's to apply.
bool InjectedFailure(std::optional<FaultKind> fault) {
    if (fault == FaultKind::Fail) {
        errno = EIO;
        return true;
    }
    return false;
}

// One call of the file layer: the fault seam, then transfers until the buffer
// is full or the file ends. `transfer` reads `wanted` bytes at `done` bytes in.
template <typename Transfer>
std::optional<std::size_t> ReadFully(std::span<std::uint8_t> buffer, Transfer transfer) {
    const auto fault = NextFileFault(FileOperation::Read);
    if (InjectedFailure(fault)) {
        return std::nullopt;
    }
    // A short fault halves the request, to at least one byte: 7 asks for 3, and 1 still asks for
    // 1.
    if (fault == FaultKind::Short && !buffer.empty()) {
        buffer = buffer.first(std::max<std::size_t>(buffer.size() / 2, 1));
    }
    std::size_t total = 0;
    while (total < buffer.size()) {
        const std::size_t wanted = std::min(buffer.size() - total, kLargestTransfer);
        const ssize_t count = transfer(buffer.data() + total, wanted, total);
        // A real error discards the bytes already read and returns nothing.
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        // End of file ends the loop early, and the short total is returned as a success.
        if (count == 0) {
            break;
        }
        total += static_cast<std::size_t>(count);
    }
    return total;
}

// Every failure below passes here, so the caller can later say why.
template <typename Result>
Result Noted(Result result) {
    // Works for both optional and bool results: nullopt and false each note the current errno.
    if (!result) {
        NoteFileError(errno);
    }
    return result;
}

} // namespace

FileHandle::~FileHandle() {
    Close();
}

FileHandle::FileHandle(FileHandle&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Without this check, self-assignment would close the descriptor it is about to keep.
    if (this != &other) {
        Close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

namespace {

FileHandle OpenExisting(const std::string& path) {
    if (NextFileFault(FileOperation::Open)) {
        errno = EIO;
        return {};
    }
    // O_NONBLOCK so that a FIFO cannot hang the open; it is refused just below.
    int descriptor;
    do {
        descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        return {};
    }
    // The descriptor is owned at once, so every early return below closes it.
    FileHandle file(descriptor);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return {};
    }
    if (!S_ISREG(status.st_mode)) {
        // Directories report EISDIR, and FIFOs, devices and sockets report ENXIO.
        errno = S_ISDIR(status.st_mode) ? EISDIR : ENXIO;
        return {};
    }
    const int flags = ::fcntl(descriptor, F_GETFL);
    // Blocking mode is restored for the reads that follow.
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return {};
    }
    return file;
}

} // namespace

FileHandle FileHandle::OpenForReading(const std::string& path) {
    FileHandle file = OpenExisting(path);
    if (!file.IsOpen()) {
        // Failures from the fault seam and from open are both noted here, once.
        NoteFileError(errno);
    }
    return file;
}

std::optional<std::size_t> FileHandle::Read(std::span<std::uint8_t> buffer) {
    return Noted(ReadFully(buffer, [this](std::uint8_t* data, std::size_t wanted, std::size_t) {
        return ::read(m_descriptor, data, wanted);
    }));
}

std::optional<std::size_t> FileHandle::ReadAt(std::uint64_t offset,
                                              std::span<std::uint8_t> buffer) {
    return Noted(
        ReadFully(buffer, [this, offset](std::uint8_t* data, std::size_t wanted, std::size_t done) {
            // pread leaves the file position untouched, and done moves the offset on as partial
            // reads add up.
            return ::pread(m_descriptor, data, wanted, static_cast<off_t>(offset + done));
        }));
}

bool FileHandle::WriteAll(std::span<const std::uint8_t> data) {
    return Noted(WriteAllUnnoted(data));
}

bool FileHandle::WriteAllUnnoted(std::span<const std::uint8_t> data) {
    const auto fault = NextFileFault(FileOperation::Write);
    if (InjectedFailure(fault)) {
        return false;
    }
    // A short fault writes the first half, rounded down, then fails with ENOSPC: a 9-byte request
    // writes 4, and a 1-byte request writes nothing.
    const bool cutShort = fault == FaultKind::Short;
    if (cutShort) {
        data = data.first(data.size() / 2);
    }
    std::size_t total = 0;
    while (total < data.size()) {
        const std::size_t wanted = std::min(data.size() - total, kLargestTransfer);
        const ssize_t count = ::write(m_descriptor, data.data() + total, wanted);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write of zero bytes would make the loop spin forever, so it is reported as EIO.
        if (count == 0) {
            errno = EIO;
            return false;
        }
        total += static_cast<std::size_t>(count);
    }
    if (cutShort) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

bool FileHandle::SeekTo(std::uint64_t offset) {
    // Fault and range errors set errno and note it here directly, since Noted below sees only the
    // lseek.
    if (NextFileFault(FileOperation::Seek)) {
        NoteFileError(EIO);
        errno = EIO;
        return false;
    }
    // Offsets above the largest off_t would turn negative in the cast, so they are refused with
    // EINVAL.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
        NoteFileError(EINVAL);
        errno = EINVAL;
        return false;
    }
    return Noted(::lseek(m_descriptor, static_cast<off_t>(offset), SEEK_SET) >= 0);
}

std::optional<std::uint64_t> FileHandle::Size() const {
    const std::optional<FileStamp> stamp = Stamp();
    if (!stamp) {
        return std::nullopt;
    }
    return stamp->size;
}

std::optional<FileStamp> FileHandle::Stamp() const {
    // Size and Stamp share the Size fault, since Size goes through Stamp.
    if (NextFileFault(FileOperation::Size)) {
        NoteFileError(EIO);
        errno = EIO;
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(m_descriptor, &status) != 0) {
        NoteFileError(errno);
        return std::nullopt;
    }
    // Gives the size plus the modification and status-change times down to the nanosecond.
    return FileStamp{static_cast<std::uint64_t>(status.st_size), status.st_mtim.tv_sec,
                     status.st_mtim.tv_nsec, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

bool FileHandle::IsFileAt(const std::string& path) const {
    struct stat own {};
    struct stat named {};
    // True only when the path currently names this open file, judged by device and inode. A hard
    // link counts, and a failed stat does not.
    return ::fstat(m_descriptor, &own) == 0 && ::stat(path.c_str(), &named) == 0 &&
           own.st_dev == named.st_dev && own.st_ino == named.st_ino;
}

bool FileHandle::IsSameFileAs(const FileHandle& other) const {
    struct stat own {};
    struct stat theirs {};
    return ::fstat(m_descriptor, &own) == 0 && ::fstat(other.m_descriptor, &theirs) == 0 &&
           own.st_dev == theirs.st_dev && own.st_ino == theirs.st_ino;
}

void FileHandle::Close() {
    if (m_descriptor >= 0) {
        // Not retried on EINTR: Linux has released the descriptor whatever close answers.
        ::close(std::exchange(m_descriptor, -1));
    }
}

bool FileHandle::CloseChecked() {
    if (m_descriptor < 0) {
        // A closed handle fails with EBADF, and that error is not noted.
        errno = EBADF;
        return false;
    }
    // On Linux the descriptor is released even when close answers EINTR.
    return Noted(::close(std::exchange(m_descriptor, -1)) == 0 || errno == EINTR);
}
