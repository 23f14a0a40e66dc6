#pragma once
// Watches the source of a file operation for changes while it is read: a file appended to or
// rewritten meanwhile would give a torn result, which must not be written.

#include "container/ResultCode.h"
#include "platform/FileHandle.h"

#include <optional>

class UnchangedSource {
public:
    // Takes the source's size and times as they are now.
    explicit UnchangedSource(const FileHandle& source);

    // RC_OK while size and times are those first taken; RC_FAILED, with the reason noted
    // (FileError.h), once they differ or cannot be read.
    [[nodiscard]] ResultCode Check() const;

private:
    const FileHandle& m_source;
    std::optional<FileStamp> m_first;
};
