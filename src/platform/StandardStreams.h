#pragma once
// Reads and writes on descriptors used as streams: standard input, output and error, a terminal,
// a pipe. A write writes every byte or fails; a call that a signal interrupts is made again
// unless `stop`, asked then, answers true. A read with `stop` also asks it at least every
// 100 ms while it waits, so a stop signalled just before the read began is not missed. On failure
// errno says why. Unlike FileHandle's calls, these do not pass the file fault seam.

#include "platform/FileHandle.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

using StopQuery = bool (*)();

// The count of bytes one read brought, 0 at the end; nothing on an error or when stopped.
[[nodiscard]] std::optional<std::size_t> ReadSome(int fd, std::span<char> buffer,
                                                  StopQuery stop = nullptr);
[[nodiscard]] bool WriteAll(int fd, std::string_view bytes, StopQuery stop = nullptr);

// Reads until buffer is full or the stream ends: the count; nothing on an error or when stopped
// (errno EINTR then).
[[nodiscard]] std::optional<std::size_t> ReadFull(int fd, std::span<std::uint8_t> buffer,
                                                  StopQuery stop = nullptr);

// A handle of its own on the stream (a duplicate of fd), for the calls that take a file; closing
// it leaves fd open.
[[nodiscard]] FileHandle DuplicateStream(int fd);

// Whether path names the very file or pipe that fd is open on, as /dev/stdin names standard input.
[[nodiscard]] bool NamesStream(const std::string& path, int fd);

// A file of any kind opened for reading, a pipe such as the shell's <(...) too, which
// FileHandle::OpenForReading refuses; a closed handle when it cannot be opened.
[[nodiscard]] FileHandle OpenStream(const std::string& path);
