/*
 * Turns a typed password into code-page bytes and applies the rule for its use to how well the
 * conversion fitted; only an accepted result replaces the caller's bytes.
 */
#include "flows/PasswordBytes.h"

#include <utility>

namespace {

PasswordOutcome OutcomeOf(CodePageFit fit, PasswordUse use) {
    // Decrypting accepts any fit, lossy or invalid, without looking at it.
    if (use == PasswordUse::Decrypt) {
        return PasswordOutcome::Accepted;
    }
    switch (fit) {
    case CodePageFit::Exact:
        break;
    case CodePageFit::LostCharacters:
        return PasswordOutcome::LosesCharacters;
    case CodePageFit::InvalidUtf8:
        return PasswordOutcome::InvalidUtf8;
    }
    // Reached only from Exact, since each other case returns.
    return PasswordOutcome::Accepted;
}

} // namespace

PasswordOutcome AcceptConvertedPassword(std::optional<CodePageText> converted, PasswordUse use,
                                        SecretText& bytes) {
    if (!converted) {
        return PasswordOutcome::NotConvertible;
    }
    // Taken over first, so the converted bytes are wiped on every way out.
    SecretText taken(std::move(converted->bytes));
    const PasswordOutcome outcome = OutcomeOf(converted->fit, use);
    // On any other outcome the caller's bytes keep the value they had.
    if (outcome == PasswordOutcome::Accepted) {
        bytes = std::move(taken);
    }
    return outcome;
}

PasswordOutcome PasswordBytesFor(std::string_view utf8, PasswordUse use, SecretText& bytes) {
    return AcceptConvertedPassword(Utf8ToUserAnsiCodePageChecked(utf8), use, bytes);
}
