#pragma once
// One file job's container operation, EncryptFile or DecryptFile as its job code says, run so
// that nothing escapes it: a failed allocation ends it as RC_NO_MEMORY, any other exception as
// RC_FAILED. The window's worker thread and qmx both run their jobs through it.

#include "container/ProgressSink.h"
#include "container/ResultCode.h"
#include "flows/JobCodes.h"
#include "platform/SafeOutputFile.h"

#include <functional>
#include <string>

// The shape of EncryptFile and DecryptFile; tests put their own operation in.
using FileJobOperation =
    std::function<ResultCode(const std::string& source, const std::string& output,
                             const std::string* password, ProgressSink&, ExistingOutput)>;

// RC_BAD_ARGUMENT for JOB_DONE, which names no operation.
[[nodiscard]] FileJobOperation FileOperationFor(JobCode operation);

// operation's result, or the result its exception stands for; empty: RC_BAD_ARGUMENT.
[[nodiscard]] ResultCode RunFileOperation(const FileJobOperation& operation,
                                          const std::string& source, const std::string& output,
                                          const std::string& password, ProgressSink& progress,
                                          ExistingOutput existing);
