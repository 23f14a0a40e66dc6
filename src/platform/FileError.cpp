/*
 * Keeps, per thread, the first nonzero error noted since the last ClearFileError, and ignores
 * later notes until the next clear.
 */
#include "platform/FileError.h"

namespace {

thread_local int firstError = 0;

} // namespace

void ClearFileError() {
    firstError = 0;
}

void NoteFileError(int error) {
    if (firstError == 0) {
        firstError = error;
    }
}

int FirstFileError() {
    return firstError;
}
