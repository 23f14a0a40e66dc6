#include "FileCommands.h"

#include "CancelSignal.h"
#include "Console.h"
#include "ExitStatus.h"
#include "OutputNames.h"
#include "PasswordSource.h"
#include "PrintableName.h"
#include "ProgressLine.h"
#include "container/DecryptFile.h"
#include "container/EncryptFile.h"
#include "container/VerifyFile.h"
#include "platform/FileError.h"
#include "platform/PathQueries.h"
#include "resources/ComposeResultMessage.h"
#include "resources/FormatText.h"
#include "resources/LoadText.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr std::uint32_t kFolderRefused = 106;
constexpr std::uint32_t kDecryptLeadIn = 127;
constexpr std::uint32_t kEncryptLeadIn = 128;
constexpr std::uint32_t kEncryptingStatus = 139;
constexpr std::uint32_t kDecryptingStatus = 140;

// A folder has no result code of its own; it is not a file argument.
constexpr ResultCode kFolderCode = RC_BAD_ARGUMENT;

struct FileOutcome {
    int status;
    bool endsRun;
};

bool Encrypting(const CommandLine& line) {
    return line.command == Command::Encrypt;
}

std::string OutputFor(const CommandLine& line, const std::string& source) {
    if (line.output) {
        return *line.output;
    }
    return Encrypting(line) ? EncryptedOutputPath(source)
                            : DecryptedOutputPath(source).value_or(std::string{});
}

// The system's words for why, which the result code alone does not give.
std::string ReasonLine(int error) {
    if (error == kFileChangedWhileRead) {
        return "The file changed while it was being read.";
    }
    return error > 0 ? std::strerror(error) : std::string{};
}

FileOutcome Failed(std::string_view leadIn, ResultCode code, int error = 0) {
    ShowError(ComposeResultMessage(leadIn, code) + ReasonLine(error));
    return {ExitStatusFor(code), false};
}

ExistingOutput ExistingOutputFor(const CommandLine& line) {
    return line.force ? ExistingOutput::Replace : ExistingOutput::Keep;
}

ResultCode RunJob(const CommandLine& line, const std::string& source, const std::string& output,
                  const SecretText& password) {
    ProgressLine progress(LoadText(Encrypting(line) ? kEncryptingStatus : kDecryptingStatus),
                          source);
    const ExistingOutput existing = ExistingOutputFor(line);
    const ResultCode code =
        Encrypting(line) ? EncryptFile(source, output, &password.String(), progress, existing)
                         : DecryptFile(source, output, &password.String(), progress, existing);
    progress.Finish();
    return code;
}

FileOutcome ProcessFile(const CommandLine& line, const std::string& source,
                        PasswordSource& passwords) {
    if (IsFolder(source)) {
        ShowError(LoadText(kFolderRefused));
        return {ExitStatusFor(kFolderCode), false};
    }
    const std::string leadIn = FormatText(
        LoadText(Encrypting(line) ? kEncryptLeadIn : kDecryptLeadIn), PrintableName(source));
    ClearFileError();
    if (line.command == Command::Verify) {
        const ResultCode code = VerifyFile(source);
        return code == RC_OK ? FileOutcome{kExitSuccess, false}
                             : Failed(leadIn, code, FirstFileError());
    }
    const std::string output = OutputFor(line, source);
    if (!line.force && PathExists(output)) {
        return Failed(leadIn, RC_OUTPUT_FAILED, EEXIST);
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
                         : Failed(leadIn, code, FirstFileError());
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
