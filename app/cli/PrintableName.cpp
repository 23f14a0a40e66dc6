/*
 * Copies a name one sequence at a time, keeping each valid UTF-8 character that is not a control
 * and escaping everything else byte by byte. PrintableName asks SequenceLength for the length of
 * the valid sequence at the front. A length of 0 sends one byte to AppendEscaped, and a control
 * sequence sends all of its bytes.
 */
#include "PrintableName.h"

#include <cstdint>

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at the start of text (RFC 3629: no
// overlong forms, no surrogates, nothing past U+10FFFF), or 0.
std::size_t SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Some lead bytes narrow the second byte: E0 needs A0..BF, ED needs 80..9F, F0 needs
        // 90..BF and F4 needs 80..8F.
        secondMin = lead == 0xE0 ? 0xA0 : 0x80;
        secondMax = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondMin = lead == 0xF0 ? 0x90 : 0x80;
        secondMax = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is invalid, so only its lead byte is escaped and
    // the rest is examined afresh.
    if (text.size() < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < secondMin || second > secondMax) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            return 0;
        }
    }
    return length;
}

bool IsControl(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1) {
        return lead < 0x20 || lead == 0x7F;
    }
    // U+0080..U+009F: a terminal may take them as 8-bit escape sequences.
    return lead == 0xC2 && static_cast<unsigned char>(sequence[1]) <= 0x9F;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    constexpr char kHex[] = "0123456789abcdef";
    switch (byte) {
    case '\n':
        out += "\\n";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        out += "\\x";
        // ESC, 0x1B, gives \x1b: high nibble 1, low nibble b.
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
}

} // namespace

std::string PrintableName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    while (!name.empty()) {
        const std::size_t length = SequenceLength(name);
        // An invalid lead byte advances by a single byte, so a valid character after it is still
        // kept; for example, FF 41 gives \xff and then A.
        const std::string_view sequence = name.substr(0, length == 0 ? 1 : length);
        if (length == 0 || IsControl(sequence)) {
            for (const char byte : sequence) {
                AppendEscaped(out, static_cast<unsigned char>(byte));
            }
        } else {
            out += sequence;
        }
        name.remove_prefix(sequence.size());
    }
    return out;
}
