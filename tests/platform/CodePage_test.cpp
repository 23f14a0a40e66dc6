/*
 * Tests how a POSIX locale name is mapped to a Windows ANSI code page, which environment variable
 * picks that locale, and conversion between UTF-8 and those code pages in both directions. Most
 * cases are table rows passed through gtest parameters. Utf8ToCodePage puts '?' where it cannot
 * map or decode input, Utf8ToCodePageChecked returns the same bytes plus a verdict on what was
 * lost, and CodePageToUtf8 goes back. An unsupported code page yields std::nullopt rather than
 * empty text, and locale tests set and unset variables through a ScopedEnvironment held for the
 * whole test.
 */
#include "platform/AnsiCodePage.h"
#include "platform/CodePageConversion.h"
#include "platform/TestEnvironment.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// One row: a locale string as it would appear in the environment and the code page expected for
// it.
struct LocaleCodePage {
    const char* locale;
    std::uint32_t codePage;
};

class CodePageTable : public testing::TestWithParam<LocaleCodePage> {};

TEST_P(CodePageTable, GivesTheWindowsAnsiCodePage) {
    // The locale is streamed into the failure message because a failing parameterised row is
    // otherwise named only by its index.
    EXPECT_EQ(AnsiCodePageForLocale(GetParam().locale), GetParam().codePage) << GetParam().locale;
}

// The rows show that a .UTF-8 suffix does not choose the page but an @modifier can: sr_RS gives
// 1251 while sr_RS@latin gives 1250. C, C.UTF-8, POSIX, the empty string and hi_IN all end up at
// 1252.
INSTANTIATE_TEST_SUITE_P(
    Rows, CodePageTable,
    testing::Values(
        LocaleCodePage{"en_US.UTF-8", 1252}, LocaleCodePage{"de_DE.UTF-8", 1252},
        LocaleCodePage{"fr_FR@euro", 1252}, LocaleCodePage{"es_ES", 1252},
        LocaleCodePage{"nl_NL", 1252}, LocaleCodePage{"C", 1252}, LocaleCodePage{"C.UTF-8", 1252},
        LocaleCodePage{"POSIX", 1252}, LocaleCodePage{"", 1252}, LocaleCodePage{"hi_IN", 1252},
        LocaleCodePage{"pl_PL.UTF-8", 1250}, LocaleCodePage{"cs_CZ", 1250},
        LocaleCodePage{"sk_SK", 1250}, LocaleCodePage{"hu_HU", 1250}, LocaleCodePage{"sl_SI", 1250},
        LocaleCodePage{"hr_HR", 1250}, LocaleCodePage{"ro_RO", 1250},
        LocaleCodePage{"sr_RS@latin", 1250}, LocaleCodePage{"sr_ME", 1250},
        LocaleCodePage{"ru_RU.UTF-8", 1251}, LocaleCodePage{"uk_UA", 1251},
        LocaleCodePage{"bg_BG", 1251}, LocaleCodePage{"be_BY", 1251}, LocaleCodePage{"sr_RS", 1251},
        LocaleCodePage{"uz_UZ@cyrillic", 1251}, LocaleCodePage{"el_GR", 1253},
        LocaleCodePage{"tr_TR", 1254}, LocaleCodePage{"az_AZ", 1254}, LocaleCodePage{"he_IL", 1255},
        LocaleCodePage{"ar_EG", 1256}, LocaleCodePage{"fa_IR", 1256}, LocaleCodePage{"lt_LT", 1257},
        LocaleCodePage{"lv_LV", 1257}, LocaleCodePage{"et_EE", 1257}, LocaleCodePage{"vi_VN", 1258},
        LocaleCodePage{"th_TH", 874}, LocaleCodePage{"ja_JP.UTF-8", 932},
        LocaleCodePage{"zh_CN.UTF-8", 936}, LocaleCodePage{"zh_SG", 936},
        LocaleCodePage{"zh_TW.UTF-8", 950}, LocaleCodePage{"zh_HK", 950},
        LocaleCodePage{"ko_KR.UTF-8", 949}));

// LC_MESSAGES stays set to a Greek locale throughout, yet 1253 never comes out, so only LC_ALL,
// LC_CTYPE and LANG are consulted, in that order.
TEST(UserAnsiCodePage, LcAllThenLcCtypeThenLang) {
    ScopedEnvironment environment;
    environment.Set("LC_ALL", "pl_PL.UTF-8");
    environment.Set("LC_CTYPE", "ru_RU.UTF-8");
    environment.Set("LANG", "ja_JP.UTF-8");
    environment.Set("LC_MESSAGES", "el_GR.UTF-8");
    EXPECT_EQ(UserAnsiCodePage(), 1250u);
    // An empty LC_ALL is passed over rather than read as the "" locale, which would give 1252; the
    // answer moves on to LC_CTYPE's 1251.
    environment.Set("LC_ALL", "");
    EXPECT_EQ(UserAnsiCodePage(), 1251u);
    environment.Unset("LC_CTYPE");
    EXPECT_EQ(UserAnsiCodePage(), 932u);
    environment.Unset("LANG");
    // With none of the three variables set, the result falls back to 1252.
    EXPECT_EQ(UserAnsiCodePage(), 1252u);
}

// Builds a string with one char per value, so that expected bytes at or above 0x80 can be listed
// as numbers; each value is narrowed to char.
std::string Bytes(std::initializer_list<unsigned> values) {
    std::string bytes;
    for (unsigned value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// One conversion case, used in both directions: ToCodePage turns utf8 into bytes, and FromCodePage
// turns bytes back into utf8. name becomes the gtest case name.
struct Conversion {
    const char* name;
    std::uint32_t codePage;
    std::string utf8;
    std::string bytes;
};

class ToCodePage : public testing::TestWithParam<Conversion> {};

TEST_P(ToCodePage, GivesTheBytesWindowsGives) {
    EXPECT_EQ(Utf8ToCodePage(GetParam().utf8, GetParam().codePage), GetParam().bytes);
}

// Expected bytes agree with Python's Microsoft-derived code page tables.
INSTANTIATE_TEST_SUITE_P(
    Passwords, ToCodePage,
    testing::Values(
        Conversion{"Western", 1252, "café", Bytes({0x63, 0x61, 0x66, 0xE9})},
        Conversion{"WesternEuro", 1252, "€uro", Bytes({0x80, 0x75, 0x72, 0x6F})},
        Conversion{"CentralEuropean", 1250, "zażółć", Bytes({0x7A, 0x61, 0xBF, 0xF3, 0xB3, 0xE6})},
        Conversion{"Cyrillic", 1251, "пароль", Bytes({0xEF, 0xE0, 0xF0, 0xEE, 0xEB, 0xFC})},
        Conversion{"Greek", 1253, "κωδικός", Bytes({0xEA, 0xF9, 0xE4, 0xE9, 0xEA, 0xFC, 0xF2})},
        Conversion{"Turkish", 1254, "şifre", Bytes({0xFE, 0x69, 0x66, 0x72, 0x65})},
        Conversion{"Hebrew", 1255, "סיסמה", Bytes({0xF1, 0xE9, 0xF1, 0xEE, 0xE4})},
        Conversion{"Arabic", 1256, "كلمة", Bytes({0xDF, 0xE1, 0xE3, 0xC9})},
        Conversion{"Baltic", 1257, "ž", Bytes({0xFE})},
        Conversion{"Vietnamese", 1258, "ê", Bytes({0xEA})},
        Conversion{"Thai", 874, "ไทย", Bytes({0xE4, 0xB7, 0xC2})},
        Conversion{"Japanese", 932, "パスワード",
                   Bytes({0x83, 0x70, 0x83, 0x58, 0x83, 0x8F, 0x81, 0x5B, 0x83, 0x68})},
        Conversion{"SimplifiedChinese", 936, "中文密码",
                   Bytes({0xD6, 0xD0, 0xCE, 0xC4, 0xC3, 0xDC, 0xC2, 0xEB})},
        Conversion{"Korean", 949, "한국어", Bytes({0xC7, 0xD1, 0xB1, 0xB9, 0xBE, 0xEE})},
        Conversion{"TraditionalChinese", 950, "中文密碼",
                   Bytes({0xA4, 0xA4, 0xA4, 0xE5, 0xB1, 0x4B, 0xBD, 0x58})},
        Conversion{"Empty", 1252, "", ""}),
    [](const testing::TestParamInfo<Conversion>& row) { return std::string(row.param.name); });

// An unmappable but valid character becomes exactly one '?', whatever its UTF-8 length: two-byte
// Ω, three-byte 日 and four-byte 😀 each give one. Malformed input gives one '?' per bad byte
// instead: overlong C0 AF gives two, an encoded surrogate three, a sequence above U+10FFFF four.
// Even with CP_UTF8 as the target, a stray byte is still replaced.
INSTANTIATE_TEST_SUITE_P(
    Replacements, ToCodePage,
    testing::Values(Conversion{"MissingCharacter", 1252, "aΩb", "a?b"},
                    Conversion{"MissingThreeByte", 1252, "日本", "??"},
                    Conversion{"MissingFourByte", 1252, "x😀y", "x?y"},
                    Conversion{"MissingInDoubleByte", 932, "a€日", Bytes({0x61, 0x3F, 0x93, 0xFA})},
                    Conversion{"StrayByte", 1252,
                               "a\xFF"
                               "b",
                               "a?b"},
                    Conversion{"LoneContinuation", 1252, "\x80\x80é", Bytes({0x3F, 0x3F, 0xE9})},
                    Conversion{"TruncatedAtEnd", 1252, "caf\xC3", "caf?"},
                    Conversion{"TruncatedInside", 1252,
                               "\xE2\x82"
                               "A",
                               "??A"},
                    Conversion{"Overlong", 1252, "\xC0\xAF", "??"},
                    Conversion{"Surrogate", 1252, "\xED\xA0\x80", "???"},
                    Conversion{"AboveUnicode", 1252, "\xF4\x90\x80\x80", "????"},
                    Conversion{"Utf8Kept", CP_UTF8, "café\xFF", "café?"}),
    [](const testing::TestParamInfo<Conversion>& row) { return std::string(row.param.name); });

// Input is 300 two-byte é (300 output bytes) followed by three 700-byte runs split by an
// unmappable Ω and a stray 0xFF. The expected result is 2402 bytes, so any dropped or repeated
// text around a replacement shows up.
TEST(ToCodePageText, ReplacementDoesNotLoseLongText) {
    // Longer than one conversion buffer on both sides of the gap.
    const std::string side(700, 'x');
    std::string utf8;
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        utf8 += "é";
        expected += '\xE9';
    }
    utf8 += side + "Ω" + side + "\xFF" + side;
    expected += side + "?" + side + "?" + side;
    EXPECT_EQ(Utf8ToCodePage(utf8, 1252), expected);
}

// 437 is outside the supported set. Both directions return std::nullopt, which a caller can tell
// apart from the empty string that converting "" would give.
TEST(ToCodePageText, UnknownCodePageIsRefusedNotEmpty) {
    EXPECT_FALSE(IsSupportedCodePage(437));
    EXPECT_EQ(Utf8ToCodePage("secret", 437), std::nullopt);
    EXPECT_EQ(CodePageToUtf8("secret", 437), std::nullopt);
}

// ASSERT inside the loop stops at the first code page that is not supported, so the conversions
// below only run for supported pages. ASCII must pass through every page unchanged, both ways.
TEST(ToCodePageText, EverySupportedCodePageOpensAndKeepsAscii) {
    const std::string ascii = "Password 123 !~";
    for (std::uint32_t codePage : {874u, 932u, 936u, 949u, 950u, 1250u, 1251u, 1252u, 1253u, 1254u,
                                   1255u, 1256u, 1257u, 1258u, CP_UTF8}) {
        ASSERT_TRUE(IsSupportedCodePage(codePage)) << codePage;
        EXPECT_EQ(Utf8ToCodePage(ascii, codePage), ascii) << codePage;
        EXPECT_EQ(CodePageToUtf8(ascii, codePage), ascii) << codePage;
    }
}

// Utf8ToUserAnsiCodePage combines the locale lookup with the conversion. The last step sets
// LC_ALL=C over a Polish LANG and gets the 1252 bytes for é back, showing LC_ALL wins.
TEST(ToCodePageText, TypedPasswordFollowsTheUsersLocale) {
    ScopedEnvironment environment;
    environment.Unset("LC_ALL");
    environment.Unset("LC_CTYPE");
    environment.Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Utf8ToUserAnsiCodePage("café"), Bytes({0x63, 0x61, 0x66, 0xE9}));
    environment.Set("LANG", "pl_PL.UTF-8");
    EXPECT_EQ(Utf8ToUserAnsiCodePage("żółw"), Bytes({0xBF, 0xF3, 0xB3, 0x77}));
    environment.Set("LC_ALL", "C");
    EXPECT_EQ(Utf8ToUserAnsiCodePage("café"), Bytes({0x63, 0x61, 0x66, 0xE9}));
}

// Like Conversion, plus the CodePageFit the checked conversion is expected to report.
struct CheckedConversion {
    const char* name;
    std::uint32_t codePage;
    std::string utf8;
    CodePageFit fit;
    std::string bytes;
};

class ToCodePageChecked : public testing::TestWithParam<CheckedConversion> {};

// Also runs the unchecked Utf8ToCodePage on the same input, which requires both functions to
// produce identical bytes, so that the checked one adds only the verdict.
TEST_P(ToCodePageChecked, TellsWhatWasLostAndConvertsAsBefore) {
    const std::optional<CodePageText> converted =
        Utf8ToCodePageChecked(GetParam().utf8, GetParam().codePage);
    ASSERT_TRUE(converted.has_value());
    EXPECT_EQ(converted->fit, GetParam().fit);
    EXPECT_EQ(converted->bytes, GetParam().bytes);
    EXPECT_EQ(Utf8ToCodePage(GetParam().utf8, GetParam().codePage), GetParam().bytes);
}

// The verdict is Exact when every character mapped, LostCharacters when a valid character became
// '?', and InvalidUtf8 when any malformed byte occurred. InvalidUtf8 outranks LostCharacters in
// either order, as the last two rows show. In OneLetterLost, € maps to 0x80 in 1252 and only Ω is
// lost.
INSTANTIATE_TEST_SUITE_P(
    Passwords, ToCodePageChecked,
    testing::Values(
        CheckedConversion{"Ascii", 1252, "Tr0ub4dor&3", CodePageFit::Exact, "Tr0ub4dor&3"},
        CheckedConversion{"Empty", 1252, "", CodePageFit::Exact, ""},
        CheckedConversion{"CyrillicUnderCyrillic", 1251, "пароль", CodePageFit::Exact,
                          Bytes({0xEF, 0xE0, 0xF0, 0xEE, 0xEB, 0xFC})},
        CheckedConversion{"CyrillicUnderWestern", 1252, "пароль", CodePageFit::LostCharacters,
                          "??????"},
        CheckedConversion{"OneLetterLost", 1252, "café€Ω", CodePageFit::LostCharacters,
                          Bytes({0x63, 0x61, 0x66, 0xE9, 0x80, 0x3F})},
        CheckedConversion{"CjkUnderJapanese", 932, "日本語", CodePageFit::Exact,
                          Bytes({0x93, 0xFA, 0x96, 0x7B, 0x8C, 0xEA})},
        CheckedConversion{"CjkUnderWestern", 1252, "日本語", CodePageFit::LostCharacters, "???"},
        CheckedConversion{"EmojiUnderWestern", 1252, "x😀y", CodePageFit::LostCharacters, "x?y"},
        CheckedConversion{"EmojiUnderJapanese", 932, "😀", CodePageFit::LostCharacters, "?"},
        CheckedConversion{"EmojiInUtf8", CP_UTF8, "x😀y", CodePageFit::Exact, "x😀y"},
        CheckedConversion{"StrayByte", 1252,
                          "a\xFF"
                          "b",
                          CodePageFit::InvalidUtf8, "a?b"},
        CheckedConversion{"Truncated", 1251, "пар\xD0", CodePageFit::InvalidUtf8,
                          Bytes({0xEF, 0xE0, 0xF0, 0x3F})},
        CheckedConversion{"InvalidBeforeLost", 1252, "\xC0\xAFΩ", CodePageFit::InvalidUtf8, "???"},
        CheckedConversion{"LostBeforeInvalid", 1252, "Ω\xFF", CodePageFit::InvalidUtf8, "??"}),
    [](const testing::TestParamInfo<CheckedConversion>& row) {
        return std::string(row.param.name);
    });

TEST(ToCodePageChecked, UnknownCodePageIsRefused) {
    EXPECT_EQ(Utf8ToCodePageChecked("secret", 437), std::nullopt);
}

// C.UTF-8 and en_US.UTF-8 both resolve to 1252, which has no Cyrillic letters, so the password
// loses characters; under ru_RU.UTF-8 (1251) it fits exactly.
TEST(ToCodePageChecked, FollowsTheUsersLocale) {
    ScopedEnvironment environment;
    environment.Unset("LC_CTYPE");
    environment.Unset("LANG");
    for (const char* locale : {"C.UTF-8", "en_US.UTF-8"}) {
        environment.Set("LC_ALL", locale);
        EXPECT_EQ(Utf8ToUserAnsiCodePageChecked("пароль")->fit, CodePageFit::LostCharacters)
            << locale;
    }
    environment.Set("LC_ALL", "ru_RU.UTF-8");
    EXPECT_EQ(Utf8ToUserAnsiCodePageChecked("пароль")->fit, CodePageFit::Exact);
}

// Reuses Conversion rows, read from bytes back to utf8.
class FromCodePage : public testing::TestWithParam<Conversion> {};

TEST_P(FromCodePage, GivesUtf8) {
    EXPECT_EQ(CodePageToUtf8(GetParam().bytes, GetParam().codePage), GetParam().utf8);
}

// Decoding also replaces what it cannot map: byte 0x81 has no character in 1252, and a 932 lead
// byte cut off at the end becomes a single '?'.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromCodePage,
    testing::Values(
        Conversion{"Western", 1252, "café€", Bytes({0x63, 0x61, 0x66, 0xE9, 0x80})},
        Conversion{"Japanese", 932, "日本語", Bytes({0x93, 0xFA, 0x96, 0x7B, 0x8C, 0xEA})},
        // The converter holds a base letter back for a combining mark: it must come out.
        Conversion{"VietnameseLastLetter", 1258, "ê", Bytes({0xEA})},
        Conversion{"VietnameseCombined", 1258, "Việt", Bytes({0x56, 0x69, 0xEA, 0xF2, 0x74})},
        Conversion{"UnassignedByte", 1252, "a?b", Bytes({0x61, 0x81, 0x62})},
        Conversion{"TruncatedDoubleByte", 932, "日?", Bytes({0x93, 0xFA, 0x93})}),
    [](const testing::TestParamInfo<Conversion>& row) { return std::string(row.param.name); });

} // namespace
