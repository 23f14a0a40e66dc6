#include "container/UnchangedSource.h"

#include "platform/FileError.h"

UnchangedSource::UnchangedSource(const FileHandle& source)
    : source_(source), first_(source.Stamp()) {}

ResultCode UnchangedSource::Check() const {
    const std::optional<FileStamp> now = source_.Stamp();
    if (!first_ || !now) {
        return RC_FAILED;
    }
    if (*now != *first_) {
        NoteFileError(kFileChangedWhileRead);
        return RC_FAILED;
    }
    return RC_OK;
}
