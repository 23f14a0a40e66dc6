#pragma once
// An open file, the POSIX stand-in for a Windows file handle: reads fill the buffer unless the
// file ends first, writes write every byte or fail, positions and sizes are 64-bit, and calls
// interrupted by signals are resumed. The descriptor closes with the object. On failure errno
// says why, and FileError.h keeps it. Every call passes the fault seam of FileFaults.h.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// What changes when a file is written: its size and its modification and change times.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int descriptor) : m_descriptor(descriptor) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // An existing regular file, opened for reading while others may go on using it; a closed
    // handle when it cannot be opened or is a folder, a device or a pipe.
    [[nodiscard]] static FileHandle OpenForReading(const std::string& path);

    [[nodiscard]] bool IsOpen() const { return m_descriptor >= 0; }
    [[nodiscard]] int Descriptor() const { return m_descriptor; }

    // The count of bytes read: all of buffer, or fewer where the file ends; nothing on an error.
    [[nodiscard]] std::optional<std::size_t> Read(std::span<std::uint8_t> buffer);
    // The same from a given offset, leaving the position alone: threads may read at once.
    [[nodiscard]] std::optional<std::size_t> ReadAt(std::uint64_t offset,
                                                    std::span<std::uint8_t> buffer);
    [[nodiscard]] bool WriteAll(std::span<const std::uint8_t> data);
    [[nodiscard]] bool SeekTo(std::uint64_t offset);
    [[nodiscard]] std::optional<std::uint64_t> Size() const;
    // The size and times; the fault seam counts it as a Size call.
    [[nodiscard]] std::optional<FileStamp> Stamp() const;
    // Whether the path names this very file, also through a hard or symbolic link.
    [[nodiscard]] bool IsFileAt(const std::string& path) const;
    // Whether both are open on the very same file.
    [[nodiscard]] bool IsSameFileAs(const FileHandle& other) const;

    void Close();
    // For a file written: close can report a write the system had deferred.
    [[nodiscard]] bool CloseChecked();

private:
    [[nodiscard]] bool WriteAllUnnoted(std::span<const std::uint8_t> data);

    int m_descriptor = -1;
};
