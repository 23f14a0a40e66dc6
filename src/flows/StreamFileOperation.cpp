/*
 * Routes a file job by which of its ends are streams: with neither, the plain file operation;
 * otherwise encryption from a stream or a named file, or decryption of a spooled or named
 * container. StreamJob holds the call's arguments by reference for the helpers, so it lives only
 * within one RunStreamFileOperation call. A container bound for an output stream is written whole
 * into a spool before SendSpool, and one read from an input stream is spooled whole before it is
 * decrypted or verified.
 */
#include "flows/StreamFileOperation.h"

#include "container/DecryptFile.h"
#include "container/EncryptFile.h"
#include "container/SpoolTransfer.h"
#include "container/VerifyFile.h"
#include "flows/CaughtAsResult.h"
#include "flows/RunFileOperation.h"
#include "platform/SafeOutputFile.h"
#include "platform/Spool.h"

namespace {

// References only; built inside RunStreamFileOperation's lambda and used within that call.
struct StreamJob {
    const std::string& source;
    const std::string& output;
    const FileJobStreams& streams;
    const std::string& password;
    ProgressSink& progress;
    ExistingOutput existing;
};

// The container in a spool, then to the output stream.
template <typename Write>
ResultCode ThroughSpool(const StreamJob& job, Write&& write) {
    FileHandle spool = CreateSpool();
    if (!spool.IsOpen()) {
        return RC_FAILED;
    }
    // A failed write returns here, so SendSpool never runs and the output stream gets no byte of a
    // failed container.
    if (const ResultCode code = write(spool); code != RC_OK) {
        return code;
    }
    return SendSpool(spool, *job.streams.output, job.progress);
}

ResultCode EncryptStream(const StreamJob& job) {
    const StreamRead& input = *job.streams.input;
    // An output stream takes the spool; otherwise Run's hasOutput check guarantees that job.output
    // names the file.
    if (job.streams.output != nullptr) {
        return ThroughSpool(job, [&](FileHandle& spool) {
            return EncryptStreamInto(input, spool, job.password, job.progress);
        });
    }
    SafeOutputFile output = SafeOutputFile::Create(job.output, job.existing);
    if (!output.IsOpen()) {
        return RC_OUTPUT_FAILED;
    }
    // Returning before Commit leaves the output file uncommitted when encryption fails.
    if (const ResultCode code = EncryptStreamInto(input, output.File(), job.password, job.progress);
        code != RC_OK) {
        return code;
    }
    return output.Commit() ? RC_OK : RC_FAILED;
}

// Standard output sent back into the source (>> source): as a named output may not be the source.
bool WritesIntoSource(const StreamJob& job, const FileHandle& source) {
    return job.streams.output != nullptr && job.streams.output->IsSameFileAs(source);
}

ResultCode EncryptFileToStream(const StreamJob& job) {
    // Reached from Run only with a named source and an output stream, since a job with no stream
    // at all took the plain file path.
    FileHandle source = FileHandle::OpenForReading(job.source);
    if (!source.IsOpen()) {
        return RC_NOT_FOUND;
    }
    // Checked before any spool is made, so nothing is written when the stream would land in the
    // source.
    if (WritesIntoSource(job, source)) {
        return RC_OUTPUT_FAILED;
    }
    return ThroughSpool(job, [&](FileHandle& spool) {
        return EncryptOpenFileInto(source, spool, job.password, job.progress);
    });
}

ResultCode SpoolContainer(const StreamRead& input, FileHandle& spool, ProgressSink& progress) {
    // Callers pass CreateSpool's result unchecked; a spool that did not open is RC_FAILED here.
    if (!spool.IsOpen()) {
        return RC_FAILED;
    }
    // Capped at kLongestStreamedContainer bytes, so RC_TOO_LARGE means more arrived than any
    // container can hold.
    const ResultCode code = SpoolStream(input, spool, kLongestStreamedContainer, progress);
    return code == RC_TOO_LARGE ? RC_CORRUPT : code;
}

ResultCode Decrypt(const StreamJob& job) {
    FileHandle container;
    // A stream container is spooled whole first, so the decryption below reads from a file handle
    // either way.
    if (job.streams.input != nullptr) {
        container = CreateSpool();
        if (const ResultCode code = SpoolContainer(*job.streams.input, container, job.progress);
            code != RC_OK) {
            return code;
        }
    } else {
        container = FileHandle::OpenForReading(job.source);
        if (!container.IsOpen()) {
            return RC_NOT_FOUND;
        }
        if (WritesIntoSource(job, container)) {
            return RC_OUTPUT_FAILED;
        }
    }
    // A stream output goes to DecryptOpenFileTo; a named output to DecryptOpenFile with the
    // caller's existing choice.
    if (job.streams.output != nullptr) {
        return DecryptOpenFileTo(container, *job.streams.output, job.password, job.progress);
    }
    return DecryptOpenFile(container, job.output, job.password, job.progress, job.existing);
}

ResultCode Run(JobCode operation, const StreamJob& job) {
    // Each end must be a stream or a non-empty path: with no input stream and an empty source, for
    // example, the job is RC_BAD_ARGUMENT.
    const bool hasSource = job.streams.input != nullptr || !job.source.empty();
    const bool hasOutput = job.streams.output != nullptr || !job.output.empty();
    if (!hasSource || !hasOutput) {
        return RC_BAD_ARGUMENT;
    }
    // Neither end a stream: the plain file operation, called directly, since the whole call
    // already runs under CaughtAsResult.
    if (job.streams.input == nullptr && job.streams.output == nullptr) {
        const FileJobOperation fileOperation = FileOperationFor(operation);
        return fileOperation ? fileOperation(job.source, job.output, &job.password, job.progress,
                                             job.existing)
                             : RC_BAD_ARGUMENT;
    }
    switch (operation) {
    case JobCode::JOB_ENCRYPT:
        return job.streams.input != nullptr ? EncryptStream(job) : EncryptFileToStream(job);
    case JobCode::JOB_DECRYPT:
        return Decrypt(job);
    case JobCode::JOB_DONE:
        break;
    }
    return RC_BAD_ARGUMENT;
}

} // namespace

ResultCode RunStreamFileOperation(JobCode operation, const std::string& source,
                                  const std::string& output, const FileJobStreams& streams,
                                  const std::string& password, ProgressSink& progress,
                                  ExistingOutput existing) {
    return CaughtAsResult(
        [&] { return Run(operation, {source, output, streams, password, progress, existing}); });
}

ResultCode VerifyStream(const StreamRead& input, ProgressSink& progress) {
    return CaughtAsResult([&] {
        FileHandle spool = CreateSpool();
        if (const ResultCode code = SpoolContainer(input, spool, progress); code != RC_OK) {
            return code;
        }
        return VerifyOpenFile(spool);
    });
}
