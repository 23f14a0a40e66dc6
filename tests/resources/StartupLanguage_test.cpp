/*
 * Checks how the startup language is chosen from the session locale and a stored LangID setting.
 * Each test runs in a fresh temporary config directory named by XDG_CONFIG_HOME, with LANGUAGE,
 * LC_ALL and LC_MESSAGES removed so that LANG alone gives the default language. The global active
 * language is restored afterwards. StoreLangId writes the settings file where the window keeps it,
 * under the default language's title. Out-of-range, negative and non-numeric stored values keep
 * the default, and when nothing is stored no file is written.
 */
#include "platform/TestEnvironment.h"
#include "resources/ActiveLanguage.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"
#include "resources/StartupLanguage.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr std::uint16_t kGerman = 0x0407;
constexpr std::uint16_t kFrench = 0x040C;
constexpr std::uint16_t kEnglishUs = 0x0409;

class StartupLanguageTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qmx-startup-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so pattern then names the directory it
        // created.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_config = pattern;
        m_environment.Set("XDG_CONFIG_HOME", m_config.string());
        // These take precedence over LANG in locale lookup, so they are cleared to let
        // SetSessionLocale decide.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            m_environment.Unset(name);
        }
        m_savedLanguage = ActiveLanguage();
    }
    void TearDown() override {
        SetActiveLanguage(m_savedLanguage);
        // Removes everything the test or the code under test wrote under the temporary root.
        fs::remove_all(m_config);
    }

    void SetSessionLocale(const std::string& locale) { m_environment.Set("LANG", locale); }

    // The settings file the window's QSettings keeps for this title.
    void StoreLangId(const std::string& title, const std::string& value) {
        // The file goes in a vendor directory under the config root, named after the title, in the
        // INI form QSettings reads.
        fs::create_directories(m_config / "Brellic");
        std::ofstream(m_config / "Brellic" / (title + ".conf"))
            << "[Localisation]\nLangID=" << value << "\n";
    }

    fs::path m_config;

private:
    ScopedEnvironment m_environment;
    std::uint16_t m_savedLanguage = 0;
};

TEST_F(StartupLanguageTest, NoStoredValueKeepsTheDefaultAndWritesNothing) {
    SetSessionLocale("de_DE.UTF-8");
    const StartupLanguage choice = ApplyStartupLanguage();
    EXPECT_EQ(choice.langId, kGerman);
    EXPECT_EQ(ActiveLanguage(), kGerman);
    EXPECT_EQ(choice.title, LoadText(kApplicationTitleId, kGerman));
    // The directory stays empty: choosing the session's language must not create a settings file.
    EXPECT_TRUE(fs::is_empty(m_config));
}

TEST_F(StartupLanguageTest, StoredValueChoosesTheLanguage) {
    struct Row {
        const char* stored;
        std::uint16_t expected;
    };
    // Each row overwrites the same file before the next choice, so the rows do not affect one
    // another. Values that do not fit in 16 bits, negative numbers and words are rejected outright
    // rather than truncated or wrapped, leaving the English (US) default.
    const Row rows[] = {
        {"1031", kGerman},       // another language
        {"0x411", 0x0411},       // hexadecimal, as QSettings may keep it
        {"1033", kEnglishUs},    // equal to the default
        {"65545", kEnglishUs},   // 0x10009 is no LANGID
        {"0x10407", kEnglishUs}, // not cut down to 0x0407
        {"4294967296", kEnglishUs},
        {"0x100000407", kEnglishUs},
        {"99999999999999999999999999", kEnglishUs},
        {"-1031", kEnglishUs},
        {"-1", kEnglishUs},
        {"German", kEnglishUs},
    };
    SetSessionLocale("en_US.UTF-8");
    for (const Row& row : rows) {
        StoreLangId("Quiralis Reader", row.stored);
        const StartupLanguage choice = ApplyStartupLanguage();
        EXPECT_EQ(choice.langId, row.expected) << row.stored;
        EXPECT_EQ(ActiveLanguage(), row.expected) << row.stored;
        // The title never follows the stored language; with an English session it stays the
        // English title.
        EXPECT_EQ(choice.title, "Quiralis Reader");
    }
}

TEST_F(StartupLanguageTest, SettingsAreFoundUnderTheDefaultLanguagesTitle) {
    // The title, and with it the settings' name, follows the default language
    // even when the stored value selects another.
    SetSessionLocale("fr_FR.UTF-8");
    StoreLangId(LoadText(kApplicationTitleId, kFrench), "1031");
    // The settings are stored under the French title, so finding German here shows the lookup used
    // the default language's title.
    const StartupLanguage choice = ChooseStartupLanguage();
    EXPECT_EQ(choice.langId, kGerman);
    EXPECT_EQ(choice.title, LoadText(kApplicationTitleId, kFrench));
}

} // namespace
