#pragma once
// An output file that appears complete or not at all. It is written as an unnamed file in the
// output's own folder (O_TMPFILE, mode 0600), or where the file system has none as a hidden
// file beside the output. Only Commit() flushes it to disk, gives it its final permissions and
// then its name. A new output is linked to its name, which fails if anything has appeared
// there meanwhile; a replacement is renamed over the regular file it replaces and keeps that
// file's permission bits (and its group where allowed). Destroyed or abandoned without a
// commit, it leaves nothing, so no failure or cancel leaves a partial output or costs the file
// it would have replaced; a killed process leaves nothing either while the file is unnamed.

#include "platform/FileHandle.h"

#include <string>
#include <sys/types.h>

// What may stand at the output path when the output gets its name.
enum class ExistingOutput {
    Keep,    // nothing: an output that appeared meanwhile is never replaced (EEXIST)
    Replace, // a regular file, which the user agreed to replace; anything else is refused
};

class SafeOutputFile {
public:
    SafeOutputFile() = default;
    ~SafeOutputFile();
    SafeOutputFile(SafeOutputFile&& other) noexcept;
    SafeOutputFile& operator=(SafeOutputFile&& other) noexcept;
    SafeOutputFile(const SafeOutputFile&) = delete;
    SafeOutputFile& operator=(const SafeOutputFile&) = delete;

    // A closed object, errno saying why, when the folder takes no new file, the name is too
    // long, or what stands at the path may not be replaced: a folder (EISDIR), anything with
    // Keep (EEXIST), anything but a regular file with Replace (EPERM).
    [[nodiscard]] static SafeOutputFile Create(const std::string& outputPath,
                                               ExistingOutput existing = ExistingOutput::Keep);

    [[nodiscard]] bool IsOpen() const { return m_file.IsOpen(); }

    // Open for writing, reading back and positioning until the commit.
    [[nodiscard]] FileHandle& File() { return m_file; }

    // On failure (errno says why) the file is gone, and whatever stood at the output path
    // remains as it was.
    [[nodiscard]] bool Commit();
    void Abandon();

    [[nodiscard]] const std::string& OutputPath() const { return m_outputPath; }
    // The hidden name of the fallback; empty while the file has no name at all.
    [[nodiscard]] const std::string& TemporaryPath() const { return m_temporaryPath; }

private:
    [[nodiscard]] static SafeOutputFile CreateUnnoted(const std::string& outputPath,
                                                      ExistingOutput existing);
    // Flush, final permissions, name; errno says why one failed.
    [[nodiscard]] bool Finish();
    [[nodiscard]] bool GiveName();

    FileHandle m_file;
    std::string m_outputPath;
    std::string m_temporaryPath;
    ExistingOutput m_existing = ExistingOutput::Keep;
};

// The process's file mode creation mask, read without changing it where the system allows.
[[nodiscard]] mode_t CurrentUmask();
