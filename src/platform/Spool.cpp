/*
 * Creates the spool as an O_TMPFILE descriptor in the folder SpoolFolder picks. It retries while a
 * signal interrupts open, and notes the errno of any other failure.
 */
#include "platform/Spool.h"

#include "platform/FileError.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>

namespace {

std::string SpoolFolder() {
    const char* folder = std::getenv("TMPDIR");
    // A TMPDIR that does not start with '/' is passed over for /tmp.
    return folder != nullptr && *folder == '/' ? folder : "/tmp";
}

} // namespace

FileHandle CreateSpool() {
    int descriptor;
    do {
        descriptor = ::open(SpoolFolder().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        NoteFileError(errno);
    }
    return FileHandle(descriptor);
}
