/*
 * Runs encrypt, decrypt and verify over each FILE of a checked command line, one file after
 * another. RunFileCommand first refuses stream uses that cannot work, then hands each source to
 * ProcessFile. ProcessFile rejects folders, will not overwrite an existing output without --force,
 * fetches the password from PasswordSource and runs the job through the file flow or the stream
 * flow under a progress line. A failed file is shown and the loop goes on; a cancel or a password
 * failure ends the run at once. File errors are cleared before each job and read back for the
 * reason line.
 */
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
#include "flows/StreamFileOperation.h"
#include "platform/FileError.h"
#include "platform/PathQueries.h"
#include "platform/StandardStreams.h"
#include "platform/Terminal.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <span>

namespace {

// A folder has no result code of its own; it is not a file argument.
constexpr ResultCode kFolderCode = RC_BAD_ARGUMENT;

// status is the exit status for one file; endsRun stops the loop over the remaining files and
// makes status the result of the run.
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

// An explicit -o is used as given, including '-' for standard output; otherwise the name is
// derived from the source.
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
    // kFileChangedWhileRead lives beside the errno numbers and gets its own sentence; a value of 0
    // or less adds no reason.
    if (error == kFileChangedWhileRead) {
        return "The file changed while it was being read.";
    }
    return error > 0 ? std::strerror(error) : std::string{};
}

// The exit status comes from the result code, never from the errno value, and the caller's loop
// goes on to the next file.
FileOutcome Failed(const CommandLine& line, const std::string& source, ResultCode code,
                   int error = 0) {
    ShowError(FileJobFailureText(OperationOf(line), PrintableName(source), code) +
              ReasonLine(error));
    return {ExitStatusFor(code), false};
}

ExistingOutput ExistingOutputFor(const CommandLine& line) {
    return line.force ? ExistingOutput::Replace : ExistingOutput::Keep;
}

bool IsStandardStream(const std::string& path) {
    return path == kStandardStreamName;
}

// Standard input, read so that Ctrl+C ends a wait for more.
std::optional<std::size_t> ReadStandardInputPiece(std::span<std::uint8_t> buffer) {
    // An error is noted only when the read failed with no cancel pending.
    const std::optional<std::size_t> count = ReadFull(kStandardInput, buffer, CancelRequested);
    if (!count && !CancelRequested()) {
        NoteFileError(errno);
    }
    return count;
}

ResultCode RunStreamJob(const CommandLine& line, const std::string& source,
                        const std::string& output, const SecretText& password,
                        ProgressSink& progress) {
    // input and standardOutput must outlive the call, because streams holds only their addresses.
    const StreamRead input = ReadStandardInputPiece;
    FileHandle standardOutput;
    FileJobStreams streams;
    // Only a side given as '-' becomes a stream, and its path is passed empty; the other side
    // stays a path.
    if (IsStandardStream(source)) {
        streams.input = &input;
    }
    if (IsStandardStream(output)) {
        standardOutput = DuplicateStream(kStandardOutput);
        if (!standardOutput.IsOpen()) {
            NoteFileError(errno);
            return RC_FAILED;
        }
        streams.output = &standardOutput;
    }
    return RunStreamFileOperation(OperationOf(line), streams.input ? std::string{} : source,
                                  streams.output ? std::string{} : output, streams,
                                  password.String(), progress, ExistingOutputFor(line));
}

ResultCode RunJob(const CommandLine& line, const std::string& source, const std::string& output,
                  const SecretText& password) {
    ProgressLine progress(LoadText(Encrypting(line) ? kEncryptingStatusId : kDecryptingStatusId),
                          source);
    // If either side is '-', the stream flow runs; otherwise the path-to-path flow does.
    const ResultCode code =
        IsStandardStream(source) || IsStandardStream(output)
            ? RunStreamJob(line, source, output, password, progress)
            : RunFileOperation(FileOperationFor(OperationOf(line)), source, output,
                               password.String(), progress, ExistingOutputFor(line));
    // The progress line is finished whatever the code, before the caller shows any failure text.
    progress.Finish();
    return code;
}

// Reports nothing; answers a cancel.
class QuietProgress final : public ProgressSink {
public:
    // Shows nothing, but still turns a pending cancel into RC_CANCELLED so that verifying standard
    // input can stop.
    std::uint32_t ReportProgress(std::uint32_t, std::uint32_t) override {
        return CancelRequested() ? RC_CANCELLED : RC_OK;
    }
};

ResultCode Verify(const std::string& source) {
    if (!IsStandardStream(source)) {
        return VerifyFile(source);
    }
    QuietProgress progress;
    return VerifyStream(ReadStandardInputPiece, progress);
}

FileOutcome ProcessFile(const CommandLine& line, const std::string& source,
                        PasswordSource& passwords) {
    // A folder is rejected before any password is asked, and it costs only its own status.
    if (!IsStandardStream(source) && IsFolder(source)) {
        ShowError(LoadText(kFolderNotSupportedId));
        return {ExitStatusFor(kFolderCode), false};
    }
    // Cleared so that FirstFileError reports an error of this file, not one left over from an
    // earlier file.
    ClearFileError();
    if (line.command == Command::Verify) {
        const ResultCode code = Verify(source);
        if (code == RC_CANCELLED) {
            return {ExitStatusFor(code), true};
        }
        return code == RC_OK ? FileOutcome{kExitSuccess, false}
                             : Failed(line, source, code, FirstFileError());
    }
    const std::string output = OutputFor(line, source);
    // Checked before the password is asked, so an existing output costs no prompt; EEXIST supplies
    // the system's words. With --force, the flow replaces the file instead.
    if (!IsStandardStream(output) && !line.force && PathExists(output)) {
        return Failed(line, source, RC_OUTPUT_FAILED, EEXIST);
    }
    const SecretText* password = nullptr;
    // A password failure has already been shown, and it ends the whole run with its status.
    if (const int status = passwords.Get(password); status != kExitSuccess) {
        return {status, true};
    }
    // Cleared again after the password is fetched, so that only errors of the job itself are read
    // back.
    ClearFileError();
    const ResultCode code = RunJob(line, source, output, *password);
    if (code == RC_CANCELLED) {
        return {ExitStatusFor(code), true};
    }
    return code == RC_OK ? FileOutcome{kExitSuccess, false}
                         : Failed(line, source, code, FirstFileError());
}

// What the streams must be before a run may use them; 0, or the usage status with the reason shown.
int CheckStreams(const CommandLine& line) {
    const bool readsInput = std::ranges::count(line.files, std::string(kStandardStreamName)) > 0;
    // Both the password and the FILE would read the same standard input, so this combination is
    // refused before anything runs.
    if (readsInput && line.passwordFile && NamesStream(*line.passwordFile, kStandardInput)) {
        ShowError("qmx: standard input cannot give both the password and the FILE; give the "
                  "password in a file of its own or on the terminal");
        return kExitUsage;
    }
    // A container or a plain file among the terminal's text would be garbled and kept in its
    // scrollback.
    if (line.output && IsStandardStream(*line.output) && IsTerminal(kStandardOutput)) {
        ShowError(Encrypting(line)
                      ? "qmx: refusing to write a container to the terminal; redirect standard "
                        "output to a file or a pipe"
                      : "qmx: refusing to write the decrypted file to the terminal; redirect "
                        "standard output to a file or a pipe");
        return kExitUsage;
    }
    return kExitSuccess;
}

} // namespace

int RunFileCommand(const CommandLine& line) {
    if (const int status = CheckStreams(line); status != kExitSuccess) {
        return status;
    }
    PasswordSource passwords(line.passwordFile,
                             Encrypting(line) ? PasswordUse::Encrypt : PasswordUse::Decrypt);
    // The status of the first failing file is the result of the run; later failures are shown but
    // do not change it.
    int firstFailure = kExitSuccess;
    for (const std::string& source : line.files) {
        // A cancel that arrives between files ends the run before the next file starts.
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
