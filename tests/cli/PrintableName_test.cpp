/*
 * Checks PrintableName against a table of names and the text each must show as: control bytes, DEL
 * and bytes that are not well-formed UTF-8, C1 controls included, become escapes, while printable
 * text and backslashes stay as they are.
 */
#include "PrintableName.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct NameCase {
    const char* what;
    std::string name;
    std::string shown;
};

TEST(PrintableName, EscapesControlsAndKeepsTheRest) {
    // Line break and tab get letter escapes, other controls two lowercase hex digits, carriage
    // return included; a cut sequence has each of its bytes escaped, and the byte after it is
    // judged afresh.
    const NameCase cases[] = {
        {"ordinary name", "report 2024.pdf", "report 2024.pdf"},
        {"empty", "", ""},
        {"terminal title", "\033]0;owned\007x", "\\x1b]0;owned\\x07x"},
        {"clear screen", "\033[2Ja", "\\x1b[2Ja"},
        {"line break and tab", "a\nb\tc", "a\\nb\\tc"},
        {"carriage return", "fake\rline", "fake\\x0dline"},
        {"first and last C0, DEL", std::string("\x01\x1f\x7f", 3), "\\x01\\x1f\\x7f"},
        {"NUL", std::string("a\0b", 3), "a\\x00b"},
        {"backslash kept", "a\\x1b", "a\\x1b"},
        {"valid UTF-8 kept", "Grüße Привет こんにちは 😀", "Grüße Привет こんにちは 😀"},
        {"C1 control CSI",
         "a\xC2\x9B"
         "2J",
         "a\\xc2\\x9b2J"},
        {"first letter past C1", "\xC2\xA0", "\xC2\xA0"},
        {"8-bit CSI byte",
         "a\x9B"
         "2J",
         "a\\x9b2J"},
        {"overlong slash", "\xC0\xAF", "\\xc0\\xaf"},
        {"surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"cut sequence at the end", "ab\xE2\x82", "ab\\xe2\\x82"},
        {"cut sequence before ESC", "\xE2\x82\033", "\\xe2\\x82\\x1b"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PrintableName(c.name), c.shown);
    }
}

} // namespace
