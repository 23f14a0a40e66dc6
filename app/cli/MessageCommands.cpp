/*
 * Runs encrypt-message and decrypt-message. The whole of standard input is read into a SecretText
 * and checked, then sealed into armour or opened from it with the password, and the result is
 * written to standard output. Each step returns 0, or an exit status whose reason has already been
 * shown, and the first nonzero status is the command's result. The password is fetched only after
 * the input passes its checks, so a refused input never prompts. Both commands run under
 * RunWithExceptionsAsResult with a lead-in of their own.
 */
#include "MessageCommands.h"

#include "CancelSignal.h"
#include "Console.h"
#include "ExceptionsAsResult.h"
#include "ExitStatus.h"
#include "PasswordSource.h"
#include "container/Armour.h"
#include "flows/MessageFlows.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

namespace {

int Failed(const std::string& text, ResultCode code) {
    ShowError(text);
    return ExitStatusFor(code);
}

// 0 with the text; otherwise the exit status.
int ReadText(SecretText& text) {
    // Every outcome of the switch returns except Failed, which breaks out to the generic read
    // error below.
    switch (ReadStandardInput(text)) {
    case ReadOutcome::Complete:
        return kExitSuccess;
    case ReadOutcome::Cancelled:
        return ExitStatusFor(RC_CANCELLED);
    case ReadOutcome::Failed:
        break;
    }
    ShowError("qmx: cannot read standard input");
    return ExitStatusFor(RC_FAILED);
}

int WriteResult(std::string_view bytes) {
    // A cancel that arrived while the text was being sealed or opened still keeps the result from
    // being written.
    if (CancelRequested()) {
        return ExitStatusFor(RC_CANCELLED);
    }
    if (!WriteStandardOutput(bytes)) {
        ShowError("qmx: cannot write standard output");
        return ExitStatusFor(RC_FAILED);
    }
    return kExitSuccess;
}

int EncryptMessage(const CommandLine& line) {
    SecretText text;
    if (const int status = ReadText(text); status != kExitSuccess) {
        return status;
    }
    if (text.Empty()) {
        return kExitSuccess; // as the window: nothing to encrypt, nothing happens
    }
    // Checked before the password is fetched, so a text the message cannot carry never leads to a
    // prompt.
    if (!MessageCanCarry(text.View())) {
        ShowError("qmx: the text holds a NUL byte, which a message cannot carry");
        return kExitUsage;
    }
    PasswordSource passwords(line.passwordFile, PasswordUse::Encrypt);
    const SecretText* password = nullptr;
    if (const int status = passwords.Get(password); status != kExitSuccess) {
        return status;
    }
    std::string armour;
    const ResultCode code = SealTextMessage(text.View(), *password, line.viewer, armour);
    // On failure, the seal-specific text for the code is shown, and the code's exit status is
    // returned.
    return code == RC_OK ? WriteResult(armour) : Failed(SealFailureText(code), code);
}

int DecryptMessage(const CommandLine& line) {
    SecretText text;
    if (const int status = ReadText(text); status != kExitSuccess) {
        return status;
    }
    // The window offers Decrypt only for such a text: no password is asked.
    if (!HasArmourMarker(text.View())) {
        return Failed(OpenFailureText(RC_BAD_FORMAT), RC_BAD_FORMAT);
    }
    PasswordSource passwords(line.passwordFile, PasswordUse::Decrypt);
    const SecretText* password = nullptr;
    if (const int status = passwords.Get(password); status != kExitSuccess) {
        return status;
    }
    OpenedMessage opened;
    const ResultCode code = OpenTextMessage(text.View(), *password, opened);
    if (code != RC_OK) {
        return Failed(OpenFailureText(code), code);
    }
    // A message marked for the viewer is never written to standard output; the notice is shown and
    // a status of its own is returned.
    if (opened.forceViewer) {
        ShowError(LoadText(kForceViewerNoticeId));
        return kExitViewerRequired;
    }
    return WriteResult(opened.text.View());
}

} // namespace

// A large text can exhaust memory anywhere from reading it to writing the result.
int RunEncryptMessage(const CommandLine& line) {
    return RunWithExceptionsAsResult(kMessageNotEncryptedId, [&] { return EncryptMessage(line); });
}

int RunDecryptMessage(const CommandLine& line) {
    return RunWithExceptionsAsResult(kMessageNotDecryptedId, [&] { return DecryptMessage(line); });
}
