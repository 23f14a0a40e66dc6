#pragma once
// Moving a container between a stream and a spool (platform/Spool.h), for the file operations
// whose source or output is a pipe: a container read from a stream is spooled whole before it is
// trusted, and a container written for a stream is finished in a spool, since its header comes
// last. Neither ever holds plain text. Progress is reported once per piece, before the piece is
// written, so a cancel writes nothing more.

#include "container/BodyPass.h"
#include "container/ProgressSink.h"
#include "container/ResultCode.h"
#include "platform/FileHandle.h"

#include <cstdint>

// The stream to its end into spool, from the spool's position; reports say (0, done). RC_OK
// with the spool's position back at its start; RC_TOO_LARGE once the stream brings more than
// limit bytes; a failed read is RC_CANCELLED when the sink then answers so, else RC_FAILED; a
// failed write RC_FAILED.
[[nodiscard]] ResultCode SpoolStream(const StreamRead& input, FileHandle& spool,
                                     std::uint64_t limit, ProgressSink& progress);

// The whole spool, from its start, to output (a pipe or any file open for writing), with
// reports of (spool size, done). RC_FAILED when a read or a write fails (a reader that has
// gone: EPIPE), RC_CANCELLED.
[[nodiscard]] ResultCode SendSpool(FileHandle& spool, FileHandle& output, ProgressSink& progress);
