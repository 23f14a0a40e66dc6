#pragma once
// A typed password as the bytes the window and qmx key containers and messages with: the user's
// Windows ANSI code page, which is what opens data made on Windows. Decrypting takes the bytes
// whatever the conversion lost, as Windows did; to encrypt, a password must go in unchanged, since
// each lost character would read '?' and key the data as many other passwords do.

#include "platform/CodePageConversion.h"
#include "platform/SecretText.h"

#include <optional>
#include <string_view>

enum class PasswordUse { Encrypt, Decrypt };

enum class PasswordOutcome {
    Accepted,
    NotConvertible,  // the conversion itself failed
    LosesCharacters, // to encrypt: a character the code page lacks
    InvalidUtf8,     // to encrypt: bytes that are no UTF-8
};

// The rule on a conversion already made; bytes is set only when Accepted. The converted bytes
// are wiped either way.
[[nodiscard]] PasswordOutcome AcceptConvertedPassword(std::optional<CodePageText> converted,
                                                      PasswordUse use, SecretText& bytes);
// utf8 converted to the user's code page, then the rule.
[[nodiscard]] PasswordOutcome PasswordBytesFor(std::string_view utf8, PasswordUse use,
                                               SecretText& bytes);
