#include "FileCommands.h"

#include "CancelSignal.h"
#include "Console.h"
#include "ExitStatus.h"
#include "PasswordSource.h"
#include "PrintableName.h"
#include "ProgressLine.h"
#include "container/VerifyFile.h"
#include "flows/FileJobFailure.h"
#include "flows/FileJobPaths.h"
#include "flows/RunFileOperation.h"
#include "platform/FileError.h"
#include "platform/PathQueries.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

#include <cerrno>
#include <cstring>

namespace {

// A folder has no result code of its own; it is not a file argument.
constexpr ResultCode kFolderCode = RC_BAD_ARGUMENT;

struct FileOutcome {
    int status;
    bool endsRun;
};

bool Encrypting(const CommandLine& line) {
    return line.command == Command::Encrypt;
}

// Verification reads a container as decryption does, and fails with its texts.
JobCode OperationOf(const CommandLine& line) {
    return Encrypting(line) ? JobCode::JOB_ENCRYPT : JobCode::JOB_DECRYPT;
}

std::string OutputFor(const CommandLine& line, const std::string& source) {
    if (line.output) {
        return *line.output;
    }
    // The command line was refused for a container whose plain file has no name.
    return Encrypting(line) ? EncryptionOutputFor(source)
                            : DecryptionOutputFor(source).value_or(std::string{});
}

// The system's words for why, which the result code alone does not give.
std::string ReasonLine(int error) {
    if (error == kFileChangedWhileRead) {
        return "The file changed while it was being read.";
    }
    return error > 0 ? std::strerror(error) : std::string{};
}

FileOutcome Failed(const CommandLine& line, const std::string& source, ResultCode code,
                   int error = 0) {
    ShowError(FileJobFailureText(OperationOf(line), PrintableName(source), code) +
              ReasonLine(error));
    return {ExitStatusFor(code), false};
}

ExistingOutput ExistingOutputFor(const CommandLine& line) {
    return line.force ? ExistingOutput::Replace : ExistingOutput::Keep;
}

ResultCode RunJob(const CommandLine& line, const std::string& source, const std::string& output,
                  const SecretText& password) {
    ProgressLine progress(LoadText(Encrypting(line) ? kEncryptingStatusId : kDecryptingStatusId),
                          source);
    const ResultCode code = RunFileOperation(FileOperationFor(OperationOf(line)), source, output,
                                             password.String(), progress, ExistingOutputFor(line));
    progress.Finish();
    return code;
}

FileOutcome ProcessFile(const CommandLine& line, const std::string& source,
                        PasswordSource& passwords) {
    if (IsFolder(source)) {
        ShowError(LoadText(kFolderNotSupportedId));
        return {ExitStatusFor(kFolderCode), false};
    }
    ClearFileError();
    if (line.command == Command::Verify) {
        const ResultCode code = VerifyFile(source);
        return code == RC_OK ? FileOutcome{kExitSuccess, false}
                             : Failed(line, source, code, FirstFileError());
    }
    const std::string output = OutputFor(line, source);
    if (!line.force && PathExists(output)) {
        return Failed(line, source, RC_OUTPUT_FAILED, EEXIST);
    }
    const SecretText* password = nullptr;
    if (const int status = passwords.Get(password); status != kExitSuccess) {
        return {status, true};
    }
    ClearFileError();
    const ResultCode code = RunJob(line, source, output, *password);
    if (code == RC_CANCELLED) {
        return {ExitStatusFor(code), true};
    }
    return code == RC_OK ? FileOutcome{kExitSuccess, false}
                         : Failed(line, source, code, FirstFileError());
}

} // namespace

int RunFileCommand(const CommandLine& line) {
    PasswordSource passwords(line.passwordFile,
                             Encrypting(line) ? PasswordUse::Encrypt : PasswordUse::Decrypt);
    int firstFailure = kExitSuccess;
    for (const std::string& source : line.files) {
        if (CancelRequested()) {
            return ExitStatusFor(RC_CANCELLED);
        }
        const FileOutcome outcome = ProcessFile(line, source, passwords);
        if (outcome.endsRun) {
            return outcome.status;
        }
        if (firstFailure == kExitSuccess) {
            firstFailure = outcome.status;
        }
    }
    return firstFailure;
}
