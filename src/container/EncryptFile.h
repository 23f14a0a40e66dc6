#pragma once
// Turns one plain file into a ".qmx" container protected by a password: the
// header and key block in front, then the body enciphered from keystream
// offset 0 and scrambled as one region. The container appears at the output
// path only once it is complete; on any failure or cancel nothing is left there
// and a file that stood there stays as it was.

#include "container/BodyPass.h"
#include "container/ProgressSink.h"
#include "container/ResultCode.h"
#include "platform/SafeOutputFile.h"

#include <string>

// Paths are UTF-8; an empty path is missing. password holds the code-page
// bytes without terminator; nullptr is missing, an empty string is a valid
// password. Progress is reported once per body chunk. existing says whether a
// regular file at the output path may be replaced (the user agreed); with Keep
// an output that is there, or appears before the end, is never replaced
// (RC_OUTPUT_FAILED). A source that changes while it is read fails the
// operation (RC_FAILED) with nothing written.
[[nodiscard]] ResultCode EncryptFile(const std::string& sourcePath, const std::string& outputPath,
                                     const std::string* password, ProgressSink& progress,
                                     ExistingOutput existing = ExistingOutput::Keep);

// For an output that is no file of its own (a pipe): the container of an open plain file,
// written from the start of `container`, a seekable file such as a spool. The same answers and
// bytes as EncryptFile; a failure leaves the container incomplete, for the caller to drop.
[[nodiscard]] ResultCode EncryptOpenFileInto(FileHandle& source, FileHandle& container,
                                             const std::string& password, ProgressSink& progress);

// The container of a stream of unknown length (standard input), enciphered as it arrives and
// written from the start of `container`: the bytes EncryptFile writes for a file of the same
// content. Reports as BodyPassToEnd; RC_SOURCE_EMPTY for an empty stream, RC_TOO_LARGE once it
// brings more than the format holds. A failure leaves the container incomplete.
[[nodiscard]] ResultCode EncryptStreamInto(const StreamRead& source, FileHandle& container,
                                           const std::string& password, ProgressSink& progress);
