// The one rule on a typed password, for the window's dialog and qmx alike: decrypting takes
// what the code page gives, encrypting only a password it holds unchanged.

#include "flows/PasswordBytes.h"

#include <gtest/gtest.h>

namespace {

struct RuleCase {
    const char* what;
    std::optional<CodePageText> converted;
    PasswordUse use;
    PasswordOutcome outcome;
    const char* bytes; // when accepted
};

TEST(PasswordBytes, RuleOnAConversion) {
    const RuleCase cases[] = {
        {"exact, encrypt", CodePageText{"caf\xE9", CodePageFit::Exact}, PasswordUse::Encrypt,
         PasswordOutcome::Accepted, "caf\xE9"},
        {"lost, decrypt", CodePageText{"??????", CodePageFit::LostCharacters}, PasswordUse::Decrypt,
         PasswordOutcome::Accepted, "??????"},
        {"lost, encrypt", CodePageText{"??????", CodePageFit::LostCharacters}, PasswordUse::Encrypt,
         PasswordOutcome::LosesCharacters, nullptr},
        {"invalid UTF-8, encrypt", CodePageText{"a?", CodePageFit::InvalidUtf8},
         PasswordUse::Encrypt, PasswordOutcome::InvalidUtf8, nullptr},
        {"no conversion", std::nullopt, PasswordUse::Decrypt, PasswordOutcome::NotConvertible,
         nullptr},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        SecretText bytes = SecretText::CopyOf("before");
        EXPECT_EQ(AcceptConvertedPassword(c.converted, c.use, bytes), c.outcome);
        EXPECT_EQ(bytes.View(), c.bytes != nullptr ? c.bytes : "before");
    }
}

TEST(PasswordBytes, ConvertsToTheUsersCodePage) {
    SecretText bytes;
    ASSERT_EQ(PasswordBytesFor("secret", PasswordUse::Encrypt, bytes), PasswordOutcome::Accepted);
    EXPECT_EQ(bytes.View(), "secret");
}

} // namespace
