/*
 * Compares the source's stamp taken at construction with a fresh one. A stamp that cannot be read
 * fails without a note; a stamp that differs fails with kFileChangedWhileRead noted.
 */
#include "container/UnchangedSource.h"

#include "platform/FileError.h"

UnchangedSource::UnchangedSource(const FileHandle& source)
    : m_source(source), m_first(source.Stamp()) {}

ResultCode UnchangedSource::Check() const {
    const std::optional<FileStamp> now = m_source.Stamp();
    if (!m_first || !now) {
        return RC_FAILED;
    }
    if (*now != *m_first) {
        NoteFileError(kFileChangedWhileRead);
        return RC_FAILED;
    }
    return RC_OK;
}
