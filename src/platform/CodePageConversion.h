#pragma once
// Text conversion between UTF-8 and a Windows code page through glibc's iconv, as
// WideCharToMultiByte without flags converts: each character the code page lacks and each
// byte of invalid UTF-8 becomes '?', and the rest of the text is always converted.
// Temporaries are wiped, since the text is often a password; the caller wipes the result.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::uint32_t CP_UTF8 = 65001;

// The ANSI code pages of AnsiCodePage.h and CP_UTF8.
[[nodiscard]] bool IsSupportedCodePage(std::uint32_t codePage);

// Nothing for a code page that is not supported: an empty result would pass for an empty
// password.
[[nodiscard]] std::optional<std::string> Utf8ToCodePage(std::string_view utf8,
                                                        std::uint32_t codePage);

// Whether a text went into a code page unchanged: a password that loses characters to '?'
// would key data the same as many other passwords do, so encryption refuses it.
enum class CodePageFit {
    Exact,
    LostCharacters, // a character the code page lacks
    InvalidUtf8,    // bytes that are no well-formed UTF-8; said before a lost character
};

struct CodePageText {
    std::string bytes; // as Utf8ToCodePage gives them, whatever the fit
    CodePageFit fit;
};

// The same conversion as Utf8ToCodePage, telling also what it lost.
[[nodiscard]] std::optional<CodePageText> Utf8ToCodePageChecked(std::string_view utf8,
                                                                std::uint32_t codePage);
[[nodiscard]] std::optional<CodePageText> Utf8ToUserAnsiCodePageChecked(std::string_view utf8);

// Into the ANSI code page of the user's locale (UserAnsiCodePage), as a typed password
// becomes the bytes a container made on Windows was keyed with.
[[nodiscard]] std::optional<std::string> Utf8ToUserAnsiCodePage(std::string_view utf8);

// The inverse; bytes that are no character of the code page become '?'.
[[nodiscard]] std::optional<std::string> CodePageToUtf8(std::string_view bytes,
                                                        std::uint32_t codePage);
