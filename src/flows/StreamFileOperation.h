#pragma once
// A file job whose source or output is a stream (a pipe, standard input or output) rather than a
// file with a name, with the answers of RunFileOperation. Plain text never reaches a disk unless
// it is the named output: a container read from a stream is spooled whole (platform/Spool.h) and
// checked before anything is written; a container written to a stream is finished in a spool
// and then sent, since its header comes last; a plain stream is enciphered as it arrives. A
// decrypted stream gets no byte of a container that fails. Spools are unnamed, so no end leaves
// one behind.

#include "container/BodyPass.h"
#include "container/FileHeader.h"
#include "container/ProgressSink.h"
#include "container/ResultCode.h"
#include "flows/JobCodes.h"
#include "platform/FileHandle.h"
#include "platform/SafeOutputFile.h"

#include <cstdint>
#include <string>

// The streams of a job; a missing one is the path's file (with neither, the plain file job).
struct FileJobStreams {
    const StreamRead* input = nullptr;
    FileHandle* output = nullptr;
};

// The bytes a stream may bring before it cannot be a container: its header and the longest
// length the header can state.
inline constexpr std::uint64_t kLongestStreamedContainer =
    kFileHeaderSize + std::uint64_t{0xFFFFFFFF};

// source and output are the paths of the ends that are files (UTF-8). A stream longer than any
// container is RC_CORRUPT; a spool that cannot be made RC_FAILED; an output stream that is the
// source file itself RC_OUTPUT_FAILED; a stream output that fails (its reader gone: EPIPE noted)
// RC_FAILED. Exceptions end as RunFileOperation's do.
[[nodiscard]] ResultCode RunStreamFileOperation(JobCode operation, const std::string& source,
                                                const std::string& output,
                                                const FileJobStreams& streams,
                                                const std::string& password, ProgressSink& progress,
                                                ExistingOutput existing);

// VerifyFile over a container read from a stream, spooled first.
[[nodiscard]] ResultCode VerifyStream(const StreamRead& input, ProgressSink& progress);
