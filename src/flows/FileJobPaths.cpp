/*
 * Decides each path's direction and output by byte checks on UTF-8 text: the extension test
 * lowercases ASCII letters only, so any other byte must match exactly, and the UTF-16 count skips
 * continuation bytes.
 */
#include "flows/FileJobPaths.h"

namespace {

constexpr std::string_view kContainerExtension = ".qmx";

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithContainerExtension(std::string_view text) {
    if (text.size() < kContainerExtension.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kContainerExtension.size(); ++i) {
        if (AsciiLower(text[i]) != kContainerExtension[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

bool IsContainerPath(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return dot != std::string_view::npos && StartsWithContainerExtension(path.substr(dot));
}

std::optional<std::string> DecryptionOutputFor(std::string_view container) {
    if (!IsContainerPath(container)) {
        return std::nullopt;
    }
    // Cut at the same last '.': "C:/a/Notes.QMX" gives "C:/a/Notes", while "dir/.qmx" gives "dir/"
    // and ".qmx" gives nothing, both refused below.
    const std::string_view output = container.substr(0, container.rfind('.'));
    if (output.empty() || output.back() == '/') {
        return std::nullopt;
    }
    return std::string(output);
}

std::string EncryptionOutputFor(std::string_view source) {
    // Always the lowercase ".qmx", whatever case the source uses.
    return std::string(source) + std::string(kContainerExtension);
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Only bytes that are not of the form 10xxxxxx start a character: "é", two bytes, counts
        // as one unit.
        if ((byte & 0xC0) != 0x80) {
            // A four-byte sequence lies beyond the BMP: a surrogate pair.
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}
