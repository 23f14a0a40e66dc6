#include "platform/SafeOutputFile.h"

#include "platform/FileError.h"
#include "platform/FileFaults.h"
#include "platform/HiddenSibling.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kCreateAttempts = 100;
constexpr std::size_t kLongestName = NAME_MAX;

std::optional<mode_t> UmaskFromProcStatus() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("Umask:")) {
            const auto first = line.find_first_not_of(" \t", 6);
            unsigned mask = 0;
            if (first == std::string::npos ||
                std::from_chars(line.data() + first, line.data() + line.size(), mask, 8).ec !=
                    std::errc()) {
                return std::nullopt;
            }
            return static_cast<mode_t>(mask & 0777);
        }
    }
    return std::nullopt;
}

bool Fail(int error) {
    errno = error;
    return false;
}

// What stands at the path now, not following a symbolic link there.
std::optional<struct stat> Occupant(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status;
}

bool MayTakeThePlaceOf(const std::optional<struct stat>& occupant, ExistingOutput existing) {
    if (!occupant) {
        return true;
    }
    if (S_ISDIR(occupant->st_mode)) {
        return Fail(EISDIR);
    }
    if (existing == ExistingOutput::Keep) {
        return Fail(EEXIST);
    }
    return S_ISREG(occupant->st_mode) || Fail(EPERM);
}

bool ValidName(const std::string& outputPath) {
    const std::string name = SplitOutputPath(outputPath).name;
    if (name.empty() || name == "." || name == "..") {
        return Fail(EISDIR);
    }
    return name.size() <= kLongestName || Fail(ENAMETOOLONG);
}

int OpenRetrying(const char* path, int flags, mode_t mode) {
    int descriptor;
    do {
        descriptor = ::open(path, flags, mode);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

// -1 with errno EOPNOTSUPP where the kernel or the file system has no unnamed files.
int OpenUnnamed(const std::string& outputPath) {
    if (NextFileFault(FileOperation::CreateUnnamed)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const int descriptor =
        OpenRetrying(FolderToOpen(outputPath).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor < 0 && (errno == EISDIR || errno == EINVAL)) {
        errno = EOPNOTSUPP;
    }
    return descriptor;
}

int OpenHidden(const std::string& outputPath, std::string& hiddenPath) {
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        std::string candidate = HiddenSiblingPath(outputPath);
        const int descriptor = OpenRetrying(
            candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor >= 0) {
            hiddenPath = std::move(candidate);
            return descriptor;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

// linkat through /proc needs no privilege; AT_EMPTY_PATH serves where /proc is missing.
bool LinkUnnamed(int descriptor, const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    if (errno != ENOENT) {
        return false;
    }
    return ::linkat(descriptor, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
}

// A hidden name beside the output, from which the rename replaces it in one step.
bool LinkHidden(int descriptor, const std::string& outputPath, std::string& hiddenPath) {
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        std::string candidate = HiddenSiblingPath(outputPath);
        if (LinkUnnamed(descriptor, candidate)) {
            hiddenPath = std::move(candidate);
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

// For the hidden fallback file: whichever of the ways the file system has.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP) {
        return false;
    }
    // No hard links either (FAT): the check and the rename are as close as it gets.
    if (Occupant(to)) {
        return Fail(EEXIST);
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool SyncData(int descriptor) {
    int result;
    do {
        result = ::fdatasync(descriptor);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

void SyncFolderOf(const std::string& path) {
    const int descriptor = ::open(FolderToOpen(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        // Only makes the new name durable sooner; some file systems cannot, which is no fault.
        (void)::fsync(descriptor);
        ::close(descriptor);
    }
}

// A replaced file's permission bits, owner (only root can give one away) and group (where
// the caller belongs to it); a new file's 0666 less the umask.
bool AdoptAttributes(int descriptor, const std::optional<struct stat>& replaced) {
    if (!replaced) {
        return ::fchmod(descriptor, static_cast<mode_t>(0666 & ~CurrentUmask())) == 0;
    }
    const uid_t owner = ::geteuid() == 0 ? replaced->st_uid : static_cast<uid_t>(-1);
    mode_t mode = replaced->st_mode & 0777;
    // Not every group can be had; the file then keeps the caller's group, which must not
    // gain the access the replaced file gave to its own.
    if (NextFileFault(FileOperation::ChangeOwner) ||
        ::fchown(descriptor, owner, replaced->st_gid) != 0) {
        mode &= static_cast<mode_t>(~0070);
    }
    return ::fchmod(descriptor, mode) == 0;
}

} // namespace

mode_t CurrentUmask() {
    if (const auto mask = UmaskFromProcStatus()) {
        return *mask;
    }
    // Racy against threads creating files meanwhile, hence only the fallback.
    const mode_t mask = ::umask(0077);
    ::umask(mask);
    return mask;
}

SafeOutputFile::~SafeOutputFile() {
    Abandon();
}

SafeOutputFile::SafeOutputFile(SafeOutputFile&& other) noexcept
    : m_file(std::move(other.m_file)), m_outputPath(std::move(other.m_outputPath)),
      m_temporaryPath(std::exchange(other.m_temporaryPath, {})), m_existing(other.m_existing) {}

SafeOutputFile& SafeOutputFile::operator=(SafeOutputFile&& other) noexcept {
    if (this != &other) {
        Abandon();
        m_file = std::move(other.m_file);
        m_outputPath = std::move(other.m_outputPath);
        m_temporaryPath = std::exchange(other.m_temporaryPath, {});
        m_existing = other.m_existing;
    }
    return *this;
}

SafeOutputFile SafeOutputFile::Create(const std::string& outputPath, ExistingOutput existing) {
    SafeOutputFile output = CreateUnnoted(outputPath, existing);
    if (!output.IsOpen()) {
        NoteFileError(errno);
    }
    return output;
}

SafeOutputFile SafeOutputFile::CreateUnnoted(const std::string& outputPath,
                                             ExistingOutput existing) {
    SafeOutputFile output;
    if (NextFileFault(FileOperation::Create)) {
        errno = EIO;
        return output;
    }
    // Found now rather than after the whole output has been written.
    if (!ValidName(outputPath) || !MayTakeThePlaceOf(Occupant(outputPath), existing)) {
        return output;
    }
    std::string hiddenPath;
    int descriptor = OpenUnnamed(outputPath);
    if (descriptor < 0 && errno == EOPNOTSUPP) {
        descriptor = OpenHidden(outputPath, hiddenPath);
    }
    if (descriptor >= 0) {
        output.m_file = FileHandle(descriptor);
        output.m_outputPath = outputPath;
        output.m_temporaryPath = std::move(hiddenPath);
        output.m_existing = existing;
    }
    return output;
}

bool SafeOutputFile::Commit() {
    if (!IsOpen()) {
        errno = EBADF;
        return false;
    }
    if (!Finish()) {
        const int error = errno;
        NoteFileError(error);
        Abandon();
        errno = error;
        return false;
    }
    SyncFolderOf(m_outputPath);
    return true;
}

bool SafeOutputFile::Finish() {
    if (NextFileFault(FileOperation::Commit)) {
        errno = EIO;
        return false;
    }
    const std::optional<struct stat> occupant = Occupant(m_outputPath);
    return SyncData(m_file.Descriptor()) && MayTakeThePlaceOf(occupant, m_existing) &&
           AdoptAttributes(m_file.Descriptor(), occupant) && GiveName();
}

bool SafeOutputFile::GiveName() {
    const int descriptor = m_file.Descriptor();
    const bool unnamed = m_temporaryPath.empty();
    if (!unnamed && !m_file.CloseChecked()) {
        return false;
    }
    if (m_existing == ExistingOutput::Keep) {
        // Neither way replaces what stands at the name.
        const bool named = unnamed ? LinkUnnamed(descriptor, m_outputPath)
                                   : RenameWithoutReplacing(m_temporaryPath, m_outputPath);
        if (!named) {
            return false;
        }
        m_temporaryPath.clear();
    } else {
        if (unnamed && !LinkHidden(descriptor, m_outputPath, m_temporaryPath)) {
            return false;
        }
        if (::rename(m_temporaryPath.c_str(), m_outputPath.c_str()) != 0) {
            return false;
        }
        m_temporaryPath.clear();
    }
    // The data is on disk already: nothing a close could still report matters now.
    m_file.Close();
    return true;
}

void SafeOutputFile::Abandon() {
    m_file.Close();
    if (!m_temporaryPath.empty()) {
        ::unlink(m_temporaryPath.c_str());
        m_temporaryPath.clear();
    }
}
