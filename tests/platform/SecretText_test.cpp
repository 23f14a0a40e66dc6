// A secret's bytes are gone from every buffer it held once it is wiped, moved or reassigned,
// the spare capacity past its end included.

#include "platform/SecretText.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Every byte of the buffer text owns, read through its own storage.
bool AllZero(const std::string& text) {
    const char* data = text.data();
    return std::all_of(data, data + text.capacity(), [](char c) { return c == '\0'; });
}

std::string LongSecret() {
    return std::string(100, 's');
}

TEST(SecretText, WipeClearsThePartPastTheEnd) {
    SecretText secret(LongSecret());
    secret.Text().resize(3); // the other 97 bytes stay in the buffer
    secret.Wipe();
    EXPECT_TRUE(secret.Empty());
    EXPECT_TRUE(AllZero(secret.String()));
}

TEST(SecretText, MovedFromIsWiped) {
    for (const std::string& text : {std::string("short"), LongSecret()}) {
        SCOPED_TRACE(text.size());
        SecretText from = SecretText::CopyOf(text);
        SecretText to(std::move(from));
        EXPECT_EQ(to.View(), text);
        EXPECT_TRUE(from.Empty()); // NOLINT(bugprone-use-after-move): the point of the test
        EXPECT_TRUE(AllZero(from.String()));

        SecretText assigned;
        assigned = std::move(to);
        EXPECT_EQ(assigned.View(), text);
        EXPECT_TRUE(AllZero(to.String())); // NOLINT(bugprone-use-after-move)
    }
}

TEST(SecretText, TakingAStringWipesWhatItLeftBehind) {
    std::string source = "short secret"; // kept inside the string object itself
    const SecretText secret(std::move(source));
    EXPECT_EQ(secret.View(), "short secret");
    EXPECT_TRUE(AllZero(source)); // NOLINT(bugprone-use-after-move)
}

TEST(SecretText, AssignReplacesAndKeepsNoOldBytes) {
    SecretText secret = SecretText::CopyOf(LongSecret());
    secret.Assign("new");
    EXPECT_EQ(secret.View(), "new");
    const std::string& held = secret.String();
    EXPECT_TRUE(std::all_of(held.data() + 3, held.data() + held.capacity(),
                            [](char c) { return c == '\0'; }));
}

} // namespace
