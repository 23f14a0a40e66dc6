/*
 * Checks how FindDialogTemplate and FindMenuTemplate resolve a requested LANGID to the language
 * whose compiled resources they return. ExpectFoundIn looks up the expected owner's own entry for
 * every dialog id and for the context menu. It then requires the finder to return that very
 * pointer, so a regional variant must land on its language's table and an uncovered language on
 * English. Other tests cover unknown ids and the overloads without a language; those overloads
 * read the global active language, which therefore has to be restored.
 */
#include "resources/ActiveLanguage.h"
#include "resources/CompiledLanguages.h"
#include "resources/FindTemplate.h"
#include "resources/LanguageFallbackChain.h"
#include "resources/ResourceIds.h"
#include "resources/TestLanguages.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

constexpr std::uint16_t kDialogIds[] = {IDD_ABOUTBOX,   IDD_MAIN,    IDD_WORKING, IDD_PROGRESS,
                                        IDD_PASSPHRASE, IDD_LICENCE, IDD_VIEWER};
// Keeps the low ten bits of a LANGID, the primary language; the bits above select the region.
constexpr std::uint16_t kPrimaryMask = 0x03FF;

// table is a pointer to the span member (dialogs or menus) to search. Returns null when the
// language has no compiled resources or its table lacks the id; only the owner's own table is
// searched.
template <typename Entry>
const Entry* Own(std::uint16_t langId, std::span<const Entry> LanguageResources::*table,
                 std::uint16_t id) {
    const LanguageResources* language = FindLanguageResources(langId);
    if (language == nullptr) {
        return nullptr;
    }
    for (const Entry& entry : language->*table) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

void ExpectFoundIn(std::uint16_t query, std::uint16_t owner) {
    SCOPED_TRACE(testing::Message() << std::hex << "query 0x" << query << " owner 0x" << owner);
    for (const std::uint16_t id : kDialogIds) {
        const DialogTemplate* expected = Own(owner, &LanguageResources::dialogs, id);
        ASSERT_NE(expected, nullptr) << std::dec << "dialog " << id;
        // Pointer equality rather than equal content: the finder must hand back the owner's stored
        // template.
        EXPECT_EQ(FindDialogTemplate(id, query), expected) << std::dec << "dialog " << id;
    }
    const MenuTemplate* menu = Own(owner, &LanguageResources::menus, IDR_CONTEXT_MENU);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(FindMenuTemplate(IDR_CONTEXT_MENU, query), menu);
}

TEST(FindTemplate, RegionalVariantsFindTheirLanguage) {
    ExpectFoundIn(0x0C07, 1031); // German (Austria)
    ExpectFoundIn(0x080A, 10);   // Spanish (Mexico)
    ExpectFoundIn(0x0C0A, 10);   // Spanish (modern sort)
    ExpectFoundIn(0x0809, LANGID_ENGLISH);
}

TEST(FindTemplate, EveryCompiledLanguageIsFoundByItsOwnAndAnotherRegion) {
    for (const LanguageResources* language : InterfaceLanguages()) {
        // Replaces the region bits with 0x0800. For example, German 0x0407 becomes 0x0807 and
        // Dutch 19 (0x0013) becomes 0x0813, and each must still find its language's own templates.
        const auto otherRegion =
            static_cast<std::uint16_t>((language->langId & kPrimaryMask) | 0x0800);
        ExpectFoundIn(language->langId, language->langId);
        ExpectFoundIn(otherRegion, language->langId);
    }
}

TEST(FindTemplate, LanguagesWithoutResourcesFallBackToEnglish) {
    // Korean, Greek, the neutral language and a LANGID no platform defines.
    constexpr std::uint16_t kQueries[] = {0x0412, 0x0408, 0x0000, 0x03FF};
    for (const std::uint16_t query : kQueries) {
        ExpectFoundIn(query, LANGID_ENGLISH);
    }
}

TEST(FindTemplate, UnknownIdsFindNothing) {
    // Next to a stored id, of another kind of resource, or far from any.
    constexpr std::uint16_t kNoDialog[] = {
        0, IDD_ABOUTBOX + 1, IDR_CONTEXT_MENU, IDR_LICENCE_TEXT, IDB_LOGO, 999};
    // Dialog ids must not be found by the menu lookup, which keeps the two kinds of resource
    // apart.
    constexpr std::uint16_t kNoMenu[] = {0, IDD_ABOUTBOX, IDD_PASSPHRASE, IDR_CONTEXT_MENU + 1};
    for (const std::uint16_t id : kNoDialog) {
        EXPECT_EQ(FindDialogTemplate(id, 1031), nullptr) << id;
    }
    for (const std::uint16_t id : kNoMenu) {
        EXPECT_EQ(FindMenuTemplate(id, 10), nullptr) << id;
    }
}

TEST(FindTemplate, WithoutALanguageUsesTheActiveOne) {
    // The active language is global, so it is saved first and put back at the end; a failed EXPECT
    // does not skip the restore.
    const std::uint16_t saved = ActiveLanguage();
    SetActiveLanguage(0x0C07);
    EXPECT_EQ(FindDialogTemplate(IDD_MAIN), FindDialogTemplate(IDD_MAIN, 1031));
    EXPECT_EQ(FindMenuTemplate(IDR_CONTEXT_MENU), FindMenuTemplate(IDR_CONTEXT_MENU, 1031));
    // Korean has no resources, so the default lookup must fall back to English, just as an
    // explicit query does.
    SetActiveLanguage(0x0412);
    EXPECT_EQ(FindDialogTemplate(IDD_PASSPHRASE),
              FindDialogTemplate(IDD_PASSPHRASE, LANGID_ENGLISH));
    SetActiveLanguage(saved);
}

} // namespace
