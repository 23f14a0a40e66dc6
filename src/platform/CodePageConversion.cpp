/*
 * Converts between UTF-8 and the code pages listed in kIconvNames by driving iconv in a loop that
 * turns each spot it cannot convert into '?' and carries on. Utf8ToCodePageChecked first splits
 * its input into well-formed UTF-8 runs with Utf8SequenceLength, feeds each run to ConvertRun and
 * writes '?' for every malformed byte between runs, counting both kinds of loss for FitOf. The
 * output goes into a SecretText, which wipes its fixed buffer and every buffer it outgrows, and
 * the caller receives the string through Take. The public functions return nothing when a code
 * page is not in the table or iconv cannot open it.
 */
#include "platform/CodePageConversion.h"

#include "platform/AnsiCodePage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <utility>

namespace {

struct CodePageName {
    std::uint32_t codePage;
    const char* iconvName;
};

// glibc's CP9xx converters are the Windows variants (CP932 is Windows-31J, CP936 is GBK with
// the euro sign at 0x80).
constexpr CodePageName kIconvNames[] = {
    {874, "CP874"},   {932, "CP932"},   {936, "CP936"},   {949, "CP949"},   {950, "CP950"},
    {1250, "CP1250"}, {1251, "CP1251"}, {1252, "CP1252"}, {1253, "CP1253"}, {1254, "CP1254"},
    {1255, "CP1255"}, {1256, "CP1256"}, {1257, "CP1257"}, {1258, "CP1258"}, {CP_UTF8, "UTF-8"},
};

// Linear search over the table; nullptr for any code page not listed.
const char* IconvName(std::uint32_t codePage) {
    const auto* found = std::find_if(std::begin(kIconvNames), std::end(kIconvNames),
                                     [&](const CodePageName& n) { return n.codePage == codePage; });
    return found == std::end(kIconvNames) ? nullptr : found->iconvName;
}

bool InRange(std::string_view text, std::size_t i, unsigned char low, unsigned char high) {
    // An index past the end counts as out of range, so a sequence cut off by the end of the text
    // is rejected.
    if (i >= text.size()) {
        return false;
    }
    const auto byte = static_cast<unsigned char>(text[i]);
    return byte >= low && byte <= high;
}

// Length of the well-formed UTF-8 sequence (RFC 3629) at the start of text, or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
    // text must not be empty; every caller passes a non-empty rest.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return 1;
    }
    // Second-byte ranges exclude overlong forms, surrogates and values above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 0;
    // C0 and C1 could only start overlong forms of ASCII, and leads from F5 up exceed U+10FFFF, so
    // all of them fall to the else branch. For example, E2 82 AC gives 3 and E0 80 80 gives 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 requires A0..BF next, which rejects overlong three-byte forms; ED allows only 80..9F,
        // which excludes the surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 requires 90..BF, which rejects overlong four-byte forms; F4 allows only 80..8F, so
        // nothing above U+10FFFF gets through.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (!InRange(text, 1, low, high)) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!InRange(text, i, 0x80, 0xBF)) {
            return 0;
        }
    }
    return length;
}

// Collects converted text; a heap buffer from the start, so that moving the result never
// leaves a copy behind, and every buffer it outgrows is wiped before release.
class SecretText {
public:
    explicit SecretText(std::size_t expected) {
        // Reserves at least 32 bytes, so even empty input gets a buffer of its own.
        m_text.reserve(std::max<std::size_t>(expected, 32));
    }
    // Wipes the whole capacity, not just the size, since the bytes past the end may still hold
    // earlier content. After Take it wipes only the empty replacement.
    ~SecretText() { explicit_bzero(m_text.data(), m_text.capacity()); }
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;

    void Append(const char* data, std::size_t count) {
        if (m_text.size() + count > m_text.capacity()) {
            std::string larger;
            // Doubles the capacity, or takes exactly what is needed when doubling is not enough,
            // so reallocations stay rare.
            larger.reserve(std::max(m_text.capacity() * 2, m_text.size() + count));
            // The old buffer is wiped once it has been copied; after the swap, larger holds that
            // wiped buffer and frees it at the end of the block.
            larger = m_text;
            explicit_bzero(m_text.data(), m_text.capacity());
            m_text.swap(larger);
        }
        m_text.append(data, count);
    }
    void Append(char c) { Append(&c, 1); }

    // Moves the string out and leaves an empty one behind for the destructor.
    std::string Take() { return std::exchange(m_text, std::string()); }

private:
    std::string m_text;
};

class IconvDescriptor {
public:
    // iconv_open takes the target encoding first.
    IconvDescriptor(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~IconvDescriptor() {
        if (IsOpen()) {
            iconv_close(m_cd);
        }
    }
    IconvDescriptor(const IconvDescriptor&) = delete;
    IconvDescriptor& operator=(const IconvDescriptor&) = delete;

    // iconv_open reports failure as (iconv_t)-1, not as null.
    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd;
};

using SkipUnconvertible = std::size_t (*)(std::string_view rest);

std::size_t SkipOneCharacter(std::string_view rest) {
    // Skips at least one byte, so a byte that starts no UTF-8 sequence still advances; inside a
    // well-formed run it skips the whole character.
    return std::max<std::size_t>(Utf8SequenceLength(rest), 1);
}

// Used for code-page input, where a byte that iconv rejects is skipped on its own and conversion
// resumes at the next byte.
std::size_t SkipOneByte(std::string_view) {
    return 1;
}

// Converts all of input; what the target lacks becomes '?' and conversion goes on after it.
// Answers how many characters became '?'.
std::size_t ConvertRun(iconv_t cd, std::string_view input, SecretText& out,
                       SkipUnconvertible skip) {
    std::size_t replaced = 0;
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char buffer[256];
    int error = 0;
    // One iconv call into buffer, whose output is kept; answers whether it failed.
    const auto step = [&](char** source, std::size_t* sourceLeft) {
        char* target = buffer;
        std::size_t targetLeft = sizeof buffer;
        const bool failed =
            iconv(cd, source, sourceLeft, &target, &targetLeft) == static_cast<std::size_t>(-1);
        // errno is taken right after iconv, before Append can allocate and so change it.
        error = errno;
        out.Append(buffer, sizeof buffer - targetLeft);
        return failed;
    };
    // Null input emits what a stateful converter still holds, and resets it.
    const auto flush = [&] { step(nullptr, nullptr); };
    while (inLeft > 0) {
        // A success means iconv took all the remaining input. E2BIG only means the buffer filled,
        // and its output is already kept, so the loop simply calls again.
        if (!step(&in, &inLeft) || error == E2BIG) {
            continue;
        }
        // Any other failure stops at the offending input. Pending shift state is flushed first, so
        // the '?' lands after the bytes that precede it.
        flush();
        out.Append('?');
        ++replaced;
        // The skip is capped by what is left, so an incomplete sequence at the end cannot move
        // past the input.
        const std::size_t skipped = std::min(skip({in, inLeft}), inLeft);
        in += skipped;
        inLeft -= skipped;
    }
    // The final flush emits any closing shift sequence.
    flush();
    // buffer held converted text too, so it is wiped before returning.
    explicit_bzero(buffer, sizeof buffer);
    return replaced;
}

// Every character converted; what had to become '?' is counted apart by its cause.
struct Conversion {
    std::size_t unmapped = 0;
    std::size_t malformed = 0;
};

Conversion ConvertUtf8(iconv_t cd, std::string_view utf8, SecretText& out) {
    Conversion counts;
    std::size_t position = 0;
    // Each pass takes the longest well-formed run from position, converts it, then replaces one
    // malformed byte. A cut-off E2 82 at the end gives two '?', because 82 is no lead byte either.
    while (position < utf8.size()) {
        std::size_t end = position;
        while (end < utf8.size()) {
            const std::size_t length = Utf8SequenceLength(utf8.substr(end));
            if (length == 0) {
                break;
            }
            end += length;
        }
        counts.unmapped +=
            ConvertRun(cd, utf8.substr(position, end - position), out, SkipOneCharacter);
        if (end < utf8.size()) {
            out.Append('?');
            ++counts.malformed;
            ++end;
        }
        position = end;
    }
    return counts;
}

CodePageFit FitOf(const Conversion& counts) {
    // Malformed input outranks lost characters when both occur.
    if (counts.malformed > 0) {
        return CodePageFit::InvalidUtf8;
    }
    return counts.unmapped > 0 ? CodePageFit::LostCharacters : CodePageFit::Exact;
}

} // namespace

bool IsSupportedCodePage(std::uint32_t codePage) {
    return IconvName(codePage) != nullptr;
}

std::optional<CodePageText> Utf8ToCodePageChecked(std::string_view utf8, std::uint32_t codePage) {
    const char* name = IconvName(codePage);
    if (name == nullptr) {
        return std::nullopt;
    }
    // Target first: this converter turns UTF-8 into the code page.
    const IconvDescriptor converter(name, "UTF-8");
    if (!converter.IsOpen()) {
        return std::nullopt;
    }
    // Reserved at the input size; Append grows the buffer when the output is longer.
    SecretText out(utf8.size());
    const CodePageFit fit = FitOf(ConvertUtf8(converter.get(), utf8, out));
    // The bytes are returned whatever the fit; judging the fit is left to the caller.
    return CodePageText{out.Take(), fit};
}

std::optional<std::string> Utf8ToCodePage(std::string_view utf8, std::uint32_t codePage) {
    std::optional<CodePageText> converted = Utf8ToCodePageChecked(utf8, codePage);
    if (!converted) {
        return std::nullopt;
    }
    return std::move(converted->bytes);
}

std::optional<CodePageText> Utf8ToUserAnsiCodePageChecked(std::string_view utf8) {
    return Utf8ToCodePageChecked(utf8, UserAnsiCodePage());
}

std::optional<std::string> Utf8ToUserAnsiCodePage(std::string_view utf8) {
    return Utf8ToCodePage(utf8, UserAnsiCodePage());
}

std::optional<std::string> CodePageToUtf8(std::string_view bytes, std::uint32_t codePage) {
    const char* name = IconvName(codePage);
    if (name == nullptr) {
        return std::nullopt;
    }
    const IconvDescriptor converter("UTF-8", name);
    if (!converter.IsOpen()) {
        return std::nullopt;
    }
    // Three output bytes per input byte cover a single byte that becomes any BMP character.
    SecretText out(bytes.size() * 3);
    // The count of '?' is dropped, since this direction reports no fit.
    ConvertRun(converter.get(), bytes, out, SkipOneByte);
    return out.Take();
}
