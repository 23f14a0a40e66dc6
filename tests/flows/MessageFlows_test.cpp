// The message flows of both front ends: what a message may carry, the comment line, and the
// error texts in the active language.

#include "flows/MessageFlows.h"
#include "resources/ActiveLanguage.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint16_t kGerman = 1031;
constexpr std::uint16_t kEnglish = 1033;

const SecretText kPassword = SecretText::CopyOf("pw");

class MessageFlows : public ::testing::Test {
protected:
    void TearDown() override { SetActiveLanguage(kEnglish); }
};

TEST_F(MessageFlows, SealedTextOpensAgain) {
    std::string armour;
    ASSERT_EQ(SealTextMessage("Meet at ten.", kPassword, true, armour), RC_OK);
    OpenedMessage opened;
    ASSERT_EQ(OpenTextMessage("Quoted:\n> " + armour, kPassword, opened), RC_OK);
    EXPECT_EQ(opened.text.View(), "Meet at ten.");
    EXPECT_TRUE(opened.forceViewer);
}

// An opener would cut the text at the NUL: nothing is sealed rather than half of it.
TEST_F(MessageFlows, TextWithNulIsRefused) {
    const std::string_view text("a\0b", 3);
    EXPECT_FALSE(MessageCanCarry(text));
    EXPECT_TRUE(MessageCanCarry("ab"));
    std::string armour = "untouched";
    EXPECT_EQ(SealTextMessage(text, kPassword, false, armour), RC_BAD_ARGUMENT);
    EXPECT_EQ(armour, "untouched");
}

TEST_F(MessageFlows, CommentLineInTheActiveLanguage) {
    std::string english;
    ASSERT_EQ(SealTextMessage("x", kPassword, false, english), RC_OK);
    EXPECT_NE(english.find("Encrypted with Quiralis."), std::string::npos) << english;
    SetActiveLanguage(kGerman);
    std::string german;
    ASSERT_EQ(SealTextMessage("x", kPassword, false, german), RC_OK);
    EXPECT_NE(german.find("Verschl\xC3\xBCsselt mit Quiralis."), std::string::npos) << german;
}

TEST_F(MessageFlows, FailureTexts) {
    EXPECT_EQ(OpenFailureText(RC_WRONG_PASSWORD),
              "The text could not be decrypted because the password is incorrect.(0x0000000C)\n");
    EXPECT_EQ(SealFailureText(RC_NO_MEMORY),
              "The text could not be encrypted due to a low memory condition.(0x00000006)\n");
    EXPECT_EQ(OpenFailureText(RC_OK), "");
}

} // namespace
