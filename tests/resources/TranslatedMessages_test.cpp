/*
 * Checks how translated message fragments combine. For several languages, a lead-in built from
 * kNotDecryptedId and a file name is joined with a reason by ComposeResultMessage, and the result
 * must equal the whole sentences written for that language. The active language is global, so the
 * fixture saves it before each test and restores it afterwards.
 */
#include "resources/ActiveLanguage.h"
#include "resources/ComposeResultMessage.h"
#include "resources/FormatText.h"
#include "resources/LanguageFallbackChain.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

class TranslatedMessagesTest : public testing::Test {
protected:
    void SetUp() override { m_saved = ActiveLanguage(); }
    void TearDown() override { SetActiveLanguage(m_saved); }

private:
    std::uint16_t m_saved = LANGID_ENGLISH;
};

// A lead-in and a reason are written apart; the box must still read as one
// sentence (or, in Japanese, two) in every translation.
TEST_F(TranslatedMessagesTest, LeadInAndReasonJoinIntoSentences) {
    struct Row {
        std::uint16_t langId;
        const char* wrongPassword;
        const char* generic;
    };
    // For the wrong-password result, the text must end with the code in parentheses and a newline.
    // For RC_NOT_FOUND, the generic reason must follow on a new line, with the error as eight hex
    // digits.
    const Row rows[] = {
        {1036,
         "Le fichier «\u00A0a.txt\u00A0» n'a pas pu être déchiffré car le mot de passe est "
         "incorrect.(0x0000000C)\n",
         "Le fichier «\u00A0a.txt\u00A0» n'a pas pu être déchiffré.\nL'erreur renvoyée est "
         "00000002."},
        {19,
         "Bestand \"a.txt\" kon niet worden ontsleuteld omdat het wachtwoord onjuist "
         "is.(0x0000000C)\n",
         "Bestand \"a.txt\" kon niet worden ontsleuteld.\nDe geretourneerde fout was 00000002."},
        {1041,
         "ファイル「a.txt」を復号できませんでした。パスワードが正しくありません。(0x0000000C)\n",
         "ファイル「a.txt」を復号できませんでした。\n返されたエラーは 00000002 です。"},
        {1045,
         "Nie można odszyfrować pliku „a.txt”, ponieważ hasło jest "
         "nieprawidłowe.(0x0000000C)\n",
         "Nie można odszyfrować pliku „a.txt”.\nZwrócony kod błędu to 00000002."},
    };
    for (const Row& row : rows) {
        SetActiveLanguage(row.langId);
        // The one-argument LoadText reads the active language set just above.
        const std::string leadIn = FormatText(LoadText(kNotDecryptedId), "a.txt");
        EXPECT_EQ(ComposeResultMessage(leadIn, RC_WRONG_PASSWORD), row.wrongPassword) << row.langId;
        EXPECT_EQ(ComposeResultMessage(leadIn, RC_NOT_FOUND), row.generic) << row.langId;
    }
}

TEST_F(TranslatedMessagesTest, PolishWordsTheTwoQuiralisNotesApart) {
    // English uses one text for both ids, and Polish must word them differently; the test pins
    // both sides.
    EXPECT_EQ(LoadText(kEncryptedNoteId, LANGID_ENGLISH),
              LoadText(kArmourCommentId, LANGID_ENGLISH));
    EXPECT_NE(LoadText(kEncryptedNoteId, 1045), LoadText(kArmourCommentId, 1045));
}

} // namespace
