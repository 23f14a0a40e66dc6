/*
 * Maps a job code to its container operation and runs that under CaughtAsResult, so the window's
 * worker and qmx get exceptions back as result codes.
 */
#include "flows/RunFileOperation.h"

#include "container/DecryptFile.h"
#include "container/EncryptFile.h"
#include "flows/CaughtAsResult.h"

FileJobOperation FileOperationFor(JobCode operation) {
    switch (operation) {
    case JobCode::JOB_ENCRYPT:
        return EncryptFile;
    case JobCode::JOB_DECRYPT:
        return DecryptFile;
    case JobCode::JOB_DONE:
        break;
    }
    // An empty function, which RunFileOperation and the stream runner both answer with
    // RC_BAD_ARGUMENT.
    return {};
}

ResultCode RunFileOperation(const FileJobOperation& operation, const std::string& source,
                            const std::string& output, const std::string& password,
                            ProgressSink& progress, ExistingOutput existing) {
    return CaughtAsResult([&] {
        return operation ? operation(source, output, &password, progress, existing)
                         : RC_BAD_ARGUMENT;
    });
}
