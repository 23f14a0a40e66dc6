#pragma once
// Turns a ".qmx" container back into its plain file. The header, the key block
// and the password are checked first; then one read of the body feeds both
// digests and the deciphering into an unnamed output, which gets its name only
// once both digests matched. The answers are those of verifying the whole
// container before deciphering it: damage or a failed read wins over a failed
// write, a cancel or an output that cannot be made. The plain file appears at
// the output path only once it is complete and verified; on any failure or
// cancel nothing is left there and a file that stood there stays as it was.

#include "container/ProgressSink.h"
#include "container/ResultCode.h"
#include "platform/SafeOutputFile.h"

#include <string>

// Paths are UTF-8; an empty path is missing. password holds the code-page
// bytes without terminator; nullptr is missing, an empty string is a valid
// password. ReportProgress(0, 0) once the password is accepted, then once per
// body chunk; a cancel stops the deciphering at once but is answered only
// after the digests, which read on to the end. existing says whether a regular
// file at the output path may be replaced (the user agreed); with Keep an
// output that is there, or appears before the end, is never replaced
// (RC_OUTPUT_FAILED). A container that changes while it is read fails the
// operation (RC_FAILED) with nothing written.
[[nodiscard]] ResultCode DecryptFile(const std::string& sourcePath, const std::string& outputPath,
                                     const std::string* password, ProgressSink& progress,
                                     ExistingOutput existing = ExistingOutput::Keep);

// For a source that is no file of its own: the container the caller holds open (a spool of
// standard input), read from its start, decrypted to outputPath with DecryptFile's answers.
[[nodiscard]] ResultCode DecryptOpenFile(FileHandle& container, const std::string& outputPath,
                                         const std::string& password, ProgressSink& progress,
                                         ExistingOutput existing = ExistingOutput::Keep);

// For an output that is a stream (standard output), which cannot be taken back: the whole
// container is checked first, its front, the password and both digests, and only then is it
// deciphered to output in a second read; nothing is written for a container that fails. The
// container must be unchanged before and after that read (RC_FAILED). Reports: (0, 0) once the
// password is accepted, then the verifying read as the first half of (body length, done) and
// the deciphering as the second; a cancel is answered after the digests, as with DecryptFile.
// A failed write (a reader that has gone: EPIPE) is RC_FAILED.
[[nodiscard]] ResultCode DecryptOpenFileTo(FileHandle& container, FileHandle& output,
                                           const std::string& password, ProgressSink& progress);
