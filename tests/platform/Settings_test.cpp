/*
 * Tests the settings reader in two layers. ReadIniInt finds one unsigned 32-bit value in INI text
 * by section and key. ReadProfileInt, SettingsFileUsable and SettingsFilePath find an
 * organisation's and application's settings file under the XDG config folder and read from it. The
 * IniInt suite runs each IniCase row through ReadIniInt for Localisation/LangID. The SettingsFile
 * fixture gives every test a fresh folder under /tmp as XDG_CONFIG_HOME; ScopedEnvironment
 * restores the variable and TearDown deletes the folder.
 */
#include "platform/Settings.h"
#include "platform/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

// One INI text and the value ReadIniInt must find in it; name becomes the test's name, and an
// empty expected means no value may be found.
struct IniCase {
    const char* name;
    const char* text;
    std::optional<std::uint32_t> expected;
};

class IniInt : public testing::TestWithParam<IniCase> {};

TEST_P(IniInt, ReadsLocalisationLangId) {
    EXPECT_EQ(ReadIniInt(GetParam().text, "Localisation", "LangID"), GetParam().expected);
}

const auto kNothing = std::optional<std::uint32_t>{};

// The rows pin the rules. Section and key match by exact case, and only keys inside [Localisation]
// count. The last repeat wins, and a percent escape in a key stands for its character. Spaces,
// quotes, CR line ends, ';' comments and '#' lines are set aside. The value must be a whole
// decimal or 0x number within 32 bits: 4294967295 is read, while 4294967296, a sign, trailing
// letters, an empty value or a bare 0x give nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniInt,
    testing::Values(IniCase{"AsQSettingsWritesIt", "[Localisation]\nLangID=1031\n", 1031},
                    IniCase{"AmongOtherSections",
                            "[General]\nLangID=7\n\n[Localisation]\nOther=1\nLangID=1036\n\n"
                            "[WindowPositions]\nLangID=9\n",
                            1036},
                    IniCase{"SpacesAndComment",
                            "  [ Localisation ]  \n  LangID  =  1041  ; Japanese\n", 1041},
                    IniCase{"CommentLines",
                            "; [Localisation]\n[Localisation]\n;LangID=1\n#LangID=2\n", kNothing},
                    IniCase{"CrLfLineEnds", "[Localisation]\r\nLangID=1045\r\n", 1045},
                    IniCase{"ByteOrderMark", "\xEF\xBB\xBF[Localisation]\nLangID=1031", 1031},
                    IniCase{"Hexadecimal", "[Localisation]\nLangID=0x0C07\n", 0x0C07},
                    IniCase{"Quoted", "[Localisation]\nLangID=\"1031\"\n", 1031},
                    IniCase{"LastRepeatWins",
                            "[Localisation]\nLangID=1031\n[Localisation]\nLangID=1036\n", 1036},
                    IniCase{"EscapedKey", "[Localisation]\nLang%49D=1031\n", 1031},
                    IniCase{"Largest", "[Localisation]\nLangID=4294967295\n", 0xFFFFFFFFu},
                    IniCase{"Overflow", "[Localisation]\nLangID=4294967296\n", kNothing},
                    IniCase{"Negative", "[Localisation]\nLangID=-1\n", kNothing},
                    IniCase{"NotANumber", "[Localisation]\nLangID=German\n", kNothing},
                    IniCase{"TrailingGarbage", "[Localisation]\nLangID=1031x\n", kNothing},
                    IniCase{"EmptyValue", "[Localisation]\nLangID=\n", kNothing},
                    IniCase{"BareHexPrefix", "[Localisation]\nLangID=0x\n", kNothing},
                    IniCase{"OtherSection", "[Localisations]\nLangID=1031\n", kNothing},
                    IniCase{"KeyCaseMatters", "[Localisation]\nlangid=1031\n", kNothing},
                    IniCase{"KeyOutsideAnySection", "LangID=1031\n", kNothing},
                    IniCase{"EmptyText", "", kNothing}),
    [](const testing::TestParamInfo<IniCase>& row) { return std::string(row.param.name); });

// With a '/' in the group, the part after it may sit in the key ahead of '\', its '=' written as
// %3D, as in section WindowPositions with key ID%3D0x00000066\Left.
TEST(IniIntPaths, GroupPathsMatchEitherLayout) {
    // QSettings may keep a sub-group in the section name or in the key with '\'.
    EXPECT_EQ(ReadIniInt("[WindowPositions]\nID%3D0x00000066\\Left=12\n",
                         "WindowPositions/ID=0x00000066", "Left"),
              12u);
    EXPECT_EQ(ReadIniInt("[WindowPositions%2FInner]\nLeft=13\n", "WindowPositions/Inner", "Left"),
              13u);
    EXPECT_EQ(ReadIniInt("[General]\nVersion=3\n", "", "Version"), 3u);
    // A group really named General is written [%General], so 4 is read here and the later plain
    // [General], which holds the empty group, is passed over.
    EXPECT_EQ(ReadIniInt("[%General]\nVersion=4\n[General]\nVersion=3\n", "General", "Version"),
              4u);
}

class SettingsFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable array and m_root
        // is taken from it after the call.
        char pattern[] = "/tmp/qmx-settings-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_root = pattern;
        m_environment.Set("XDG_CONFIG_HOME", m_root.string());
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    void Write(const std::filesystem::path& relative, const std::string& text) {
        std::filesystem::create_directories((m_root / relative).parent_path());
        std::ofstream(m_root / relative, std::ios::binary) << text;
    }

    std::filesystem::path m_root;
    ScopedEnvironment m_environment;
};

TEST_F(SettingsFile, ReadsTheApplicationsFileUnderTheConfigFolder) {
    // The file is the application name plus .conf inside the organisation's folder, and names with
    // spaces or non-ASCII letters are taken as they are.
    Write("Brellic/Quiralis Reader.conf", "[Localisation]\nLangID=1031\n");
    Write("Brellic/Visionneuse Quiralis.conf", "[Localisation]\nLangID=1036\n");
    Write("Brellic/Quiralis リーダー.conf", "[Localisation]\nLangID=1041\n");

    EXPECT_EQ(ReadProfileInt("Brellic", "Quiralis Reader", "Localisation", "LangID"), 1031u);
    EXPECT_EQ(ReadProfileInt("Brellic", "Visionneuse Quiralis", "Localisation", "LangID"), 1036u);
    EXPECT_EQ(ReadProfileInt("Brellic", "Quiralis リーダー", "Localisation", "LangID"), 1041u);
    EXPECT_EQ(ReadProfileInt("Brellic", "Quiralis Reader", "Localisation", "Missing"), kNothing);
    EXPECT_EQ(ReadProfileInt("Brellic", "Someone Else", "Localisation", "LangID"), kNothing);
    EXPECT_EQ(ReadProfileInt("Other", "Quiralis Reader", "Localisation", "LangID"), kNothing);
}

// What stands in the settings file's place and is no settings file: read as none,
// and a FIFO without a writer must not stall the read (it did: every start hung).
TEST_F(SettingsFile, AnythingButASmallRegularFileCountsAsNone) {
    const std::filesystem::path file = m_root / "Brellic" / "Quiralis Reader.conf";
    const std::string settings = "[Localisation]\nLangID=1031\n";
    struct Replacement {
        const char* what;
        std::function<void()> make;
    };
    // Each one puts something other than a usable file at the settings path: a FIFO no one writes,
    // a folder, a link to the /dev/zero device, or the 27 settings bytes plus 1 MiB of padding,
    // 1048603 bytes.
    const Replacement replacements[] = {
        {"FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"folder", [&] { std::filesystem::create_directory(file); }},
        {"device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"past 1 MiB", [&] { Write(file, settings + std::string(1 << 20, ';')); }},
    };
    for (const Replacement& replacement : replacements) {
        SCOPED_TRACE(replacement.what);
        std::filesystem::remove_all(m_root / "Brellic");
        std::filesystem::create_directories(file.parent_path());
        replacement.make();
        EXPECT_EQ(ReadProfileInt("Brellic", "Quiralis Reader", "Localisation", "LangID"), kNothing);
        EXPECT_FALSE(SettingsFileUsable("Brellic", "Quiralis Reader"));
    }
    std::filesystem::remove_all(m_root / "Brellic");
    // Padded to exactly 1 << 20 = 1048576 bytes, the settings are still read, so the limit
    // includes 1 MiB itself; the padding forms one ';' comment line.
    Write(file, settings + std::string((1 << 20) - settings.size(), ';'));
    EXPECT_EQ(ReadProfileInt("Brellic", "Quiralis Reader", "Localisation", "LangID"), 1031u);
    EXPECT_TRUE(SettingsFileUsable("Brellic", "Quiralis Reader"));
    // A file that does not exist yet still counts as usable.
    EXPECT_TRUE(SettingsFileUsable("Brellic", "None Yet"));
}

TEST_F(SettingsFile, NeverCreatesAnything) {
    EXPECT_EQ(ReadProfileInt("Brellic", "Quiralis Reader", "Localisation", "LangID"), kNothing);
    EXPECT_TRUE(std::filesystem::is_empty(m_root));
}

TEST_F(SettingsFile, FolderFollowsTheXdgRules) {
    EXPECT_EQ(SettingsFilePath("Brellic", "Quiralis Reader"),
              m_root.string() + "/Brellic/Quiralis Reader.conf");

    // A relative XDG_CONFIG_HOME is passed over for $HOME/.config, just as an unset one is; the
    // fixture restores both variables.
    m_environment.Set("HOME", "/home/someone");
    m_environment.Set("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(SettingsFilePath("Brellic", "Quiralis Reader"),
              "/home/someone/.config/Brellic/Quiralis Reader.conf");
    m_environment.Unset("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFilePath("Brellic", "Quiralis Reader"),
              "/home/someone/.config/Brellic/Quiralis Reader.conf");
}

} // namespace
