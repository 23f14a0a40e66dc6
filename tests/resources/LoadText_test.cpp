/*
 * Checks the string table and text lookup. The English table must hold each program string id
 * exactly once and nothing else, and selected texts are pinned word for word. Missing ids must
 * load as empty strings, and other languages reach English through LanguageFallbackChain. The
 * one-argument LoadText reads the global active language, which the last test sets and then
 * restores.
 */
#include "resources/ActiveLanguage.h"
#include "resources/CompiledLanguages.h"
#include "resources/LanguageFallbackChain.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// The program's string ids: the contiguous run from kAboutEntryId to kWebLinkTargetId, plus four
// ids outside that run.
std::vector<std::uint32_t> ProgramStringIds() {
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = kAboutEntryId; id <= kWebLinkTargetId; ++id) {
        ids.push_back(id);
    }
    ids.push_back(kNotLocalFilesId);
    ids.push_back(kPasswordLosesCharactersId);
    ids.push_back(kOpenFilesEntryId);
    ids.push_back(kApplicationTitleId);
    return ids;
}

TEST(EnglishStrings, EveryProgramIdIsPresentOnce) {
    const LanguageResources* english = FindLanguageResources(LANGID_ENGLISH);
    ASSERT_NE(english, nullptr);
    // A multiset rather than a set, so a duplicated id shows up as a count of two.
    std::multiset<std::uint32_t> stored;
    for (const StringEntry& entry : english->strings) {
        stored.insert(entry.id);
    }
    for (const std::uint32_t id : ProgramStringIds()) {
        EXPECT_EQ(stored.count(id), 1u) << "id " << id;
        EXPECT_FALSE(LoadText(id, LANGID_ENGLISH).empty()) << "id " << id;
    }
    // Together with the per-id counts of one, equal sizes mean the table holds nothing beyond the
    // program's ids.
    EXPECT_EQ(stored.size(), ProgramStringIds().size());
}

TEST(EnglishStrings, TextsAreExact) {
    struct Row {
        std::uint32_t id;
        const char* text;
    };
    const Row rows[] = {
        {kFailedReasonId, "%s due to an error."},
        {kGenericReasonId, "%s.\nThe error returned was %08X."},
        {kOutputFailedReasonId,
         "%s because the output file could not be created.\n\nPlease ensure the output "
         "location is not read only and that the output file does not exist."},
        {kPathTooLongId,
         "Error. The source path is too long to add the \".qmx\" extension.\n\n(\"%s\")"},
        {kWebLinkTargetId, "https://quiralis.example/reader"},
        {kApplicationTitleId, "Quiralis Reader"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LoadText(row.id, LANGID_ENGLISH), row.text) << "id " << row.id;
    }
}

TEST(LoadText, MissingIdIsEmpty) {
    // Next to a stored id, or far from any.
    for (const std::uint32_t id :
         {0u, kAboutEntryId - 1, kWebLinkTargetId + 1, kApplicationTitleId - 1, 70000u}) {
        // A missing id yields the empty string, not an error or a placeholder text.
        EXPECT_EQ(LoadText(id, LANGID_ENGLISH), "") << "id " << id;
    }
}

// Each chain holds the exact LANGID, its primary language alone, that language's default region
// (primary | 0x0400), the neutral 0x0000, and finally 0x0009, with each value listed only once. So
// 0x0407 has no second 0x0407, 0x0809 has no trailing 0x0009, and 0x0000 goes straight to 0x0400.
TEST(LanguageFallbackChain, FollowsThePlatformOrder) {
    struct Row {
        std::uint16_t langId;
        std::vector<std::uint16_t> chain;
    };
    const Row rows[] = {
        {0x0809, {0x0809, 0x0009, 0x0409, 0x0000}},         // English (UK)
        {0x0407, {0x0407, 0x0007, 0x0000, 0x0009}},         // German is its own default
        {0x0C0A, {0x0C0A, 0x000A, 0x040A, 0x0000, 0x0009}}, // Spanish (modern sort)
        {0x0009, {0x0009, 0x0409, 0x0000}},
        {0x0000, {0x0000, 0x0400, 0x0009}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LanguageFallbackChain(row.langId), row.chain) << std::hex << row.langId;
    }
}

TEST(LoadText, OtherLanguagesFallBackToEnglish) {
    // English (UK), Korean and a LANGID no platform defines.
    for (const std::uint16_t langId :
         {std::uint16_t{0x0809}, std::uint16_t{0x0412}, std::uint16_t{0x03FF}}) {
        // Each query reaches the English title through its fallback chain.
        EXPECT_EQ(LoadText(kApplicationTitleId, langId), "Quiralis Reader") << std::hex << langId;
    }
}

TEST(LoadText, UsesTheActiveLanguage) {
    // Saved and restored because the active language is shared by every test.
    const std::uint16_t saved = ActiveLanguage();
    SetActiveLanguage(0x0809);
    EXPECT_EQ(ActiveLanguage(), 0x0809);
    EXPECT_EQ(LoadText(kExitQuestionId), "Are you sure you wish to exit?");
    SetActiveLanguage(saved);
}

} // namespace
