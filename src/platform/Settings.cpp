/*
 * Reads one integer setting from a QSettings-style INI file under the XDG config folder.
 * ReadProfileInt finds the path, reads the file only if it is a regular file of at most 1 MiB, and
 * hands the text to ReadIniInt. That parser walks the lines, turns section headers and escaped key
 * names back into slash-joined paths, and compares each with the wanted section/key path. Any
 * missing folder, unreadable file, absent key or malformed number yields no value rather than an
 * error.
 */
#include "platform/Settings.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Anything larger is not a settings file this program wrote.
constexpr std::size_t kMaxSettingsFileSize = 1 << 20;

std::string_view Trimmed(std::string_view text) {
    // Only spaces and tabs count as blanks; line breaks have already been split off by Lines.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::optional<unsigned> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    return std::nullopt;
}

std::optional<unsigned> HexNumber(std::string_view digits) {
    unsigned value = 0;
    for (char c : digits) {
        const auto digit = HexDigit(c);
        if (!digit) {
            return std::nullopt;
        }
        // At most four digits are ever passed, so the value stays within 0xFFFF and cannot
        // overflow.
        value = value * 16 + *digit;
    }
    return value;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // For U+00E9 this gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// QSettings writes a name's characters outside a safe ASCII set as %XX (Latin-1) or %UXXXX
// (UTF-16 code units), and '/' inside a key as '\'.
std::string UnescapedName(std::string_view name) {
    std::string out;
    char16_t pendingHigh = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        std::optional<unsigned> unit;
        // A '%' without valid hex digits after it is copied as a literal character.
        if (name[i] == '%' && i + 5 < name.size() && name[i + 1] == 'U') {
            unit = HexNumber(name.substr(i + 2, 4));
            if (unit) {
                i += 5;
            }
        } else if (name[i] == '%' && i + 2 < name.size()) {
            unit = HexNumber(name.substr(i + 1, 2));
            if (unit) {
                i += 2;
            }
        }
        if (!unit) {
            out += name[i] == '\\' ? '/' : name[i];
            continue;
        }
        if (*unit >= 0xD800 && *unit < 0xDC00) {
            // A high surrogate is held until the next unit: "%UD83D%UDE00" becomes 0x10000 + (0x3D
            // << 10) + 0x200 = 0x1F600, appended as four UTF-8 bytes.
            pendingHigh = static_cast<char16_t>(*unit);
            continue;
        }
        if (*unit >= 0xDC00 && *unit < 0xE000 && pendingHigh != 0) {
            // The widening to char32_t keeps the shift from losing bits of the high unit.
            AppendUtf8(out, 0x10000 + ((char32_t{pendingHigh} - 0xD800) << 10) + (*unit - 0xDC00));
        } else {
            AppendUtf8(out, *unit);
        }
        pendingHigh = 0;
    }
    return out;
}

// The root keys live in [General]; a group really called General is written [%General].
std::string SectionPath(std::string_view header) {
    if (header == "General") {
        return {};
    }
    if (header == "%General") {
        return "General";
    }
    return UnescapedName(header);
}

std::string JoinedPath(std::string_view section, std::string_view key) {
    std::string path(section);
    // An empty section means the root, so "width" stays "width" while "Window" and "width" give
    // "Window/width".
    if (!path.empty()) {
        path += '/';
    }
    path += key;
    return path;
}

std::string_view ValueText(std::string_view raw) {
    raw = Trimmed(raw);
    // Inside quotes a ';' is part of the value: "\"a;b\" ; note" gives "a;b"; an unclosed quote
    // takes everything after it.
    if (!raw.empty() && raw.front() == '"') {
        const auto close = raw.find('"', 1);
        return close == std::string_view::npos ? raw.substr(1) : raw.substr(1, close - 1);
    }
    // Unquoted, the text from the first ';' on is a comment: "42 ; note" gives "42".
    return Trimmed(raw.substr(0, raw.find(';')));
}

std::optional<std::uint32_t> ParseNumber(std::string_view text) {
    unsigned base = 10;
    // The size check makes a bare "0x" parse as decimal, where the 'x' is then rejected.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Sixty-four bits hold value * 16 + 15 for any value up to 0xFFFFFFFF, so the check after each
    // digit catches overflow before it wraps; signs and spaces are rejected.
    std::uint64_t value = 0;
    for (char c : text) {
        const auto digit = HexDigit(c);
        if (!digit || *digit >= base) {
            return std::nullopt;
        }
        value = value * base + *digit;
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // Each of "\n", "\r\n" and a lone "\r" ends a line; a final line break yields no trailing
        // empty line.
        const auto end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

// At most kMaxSettingsFileSize bytes; a file that grows past it meanwhile is refused too.
std::optional<std::string> ReadRegularFile(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0 ||
        static_cast<std::uint64_t>(status.st_size) > kMaxSettingsFileSize) {
        return std::nullopt;
    }
    std::string text;
    std::array<char, 4096> chunk{};
    for (;;) {
        const ssize_t count = read(fd, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            return text;
        }
        text.append(chunk.data(), static_cast<std::size_t>(count));
        // The stat size may be out of date, so the running total is checked again against the same
        // limit.
        if (text.size() > kMaxSettingsFileSize) {
            return std::nullopt;
        }
    }
}

std::optional<std::string> HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    // Used when HOME is unset or empty; the buffer holds the strings getpwuid_r copies into the
    // entry.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return found->pw_dir;
    }
    return std::nullopt;
}

std::optional<std::string> ConfigFolder() {
    // The XDG base directory rules say a relative value is to be ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/') {
        return config;
    }
    if (auto home = HomeFolder()) {
        return *home + "/.config";
    }
    return std::nullopt;
}

// Without blocking: a FIFO or a device in the file's place must not stall the
// start, so anything but a regular file of modest size counts as no file.
std::optional<std::string> ReadSmallFile(const std::string& path) {
    // O_NONBLOCK keeps opening a FIFO from waiting for a writer; ReadRegularFile then refuses
    // anything not regular.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::string> text = ReadRegularFile(fd);
    close(fd);
    return text;
}

} // namespace

std::optional<std::uint32_t> ReadIniInt(std::string_view text, std::string_view section,
                                        std::string_view key) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    const std::string wanted = JoinedPath(section, key);
    std::string currentSection;
    std::optional<std::string_view> found;
    // Every matching line overwrites found, so the last one in the file wins.
    for (std::string_view line : Lines(text)) {
        line = Trimmed(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            const auto close = line.rfind(']');
            // A header with no closing ']' takes the rest of the line: "[Window" gives "Window".
            const auto header = close == std::string_view::npos || close == 0
                                    ? line.substr(1)
                                    : line.substr(1, close - 1);
            currentSection = SectionPath(Trimmed(header));
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string name = UnescapedName(Trimmed(line.substr(0, equals)));
        // Keys are compared as whole paths, so section "Window" with key "width" matches both
        // "width=" under [Window] and "Window\width=" under [General].
        if (JoinedPath(currentSection, name) == wanted) {
            found = line.substr(equals + 1);
        }
    }
    if (!found) {
        return std::nullopt;
    }
    return ParseNumber(ValueText(*found));
}

std::optional<std::string> SettingsFilePath(std::string_view organisation,
                                            std::string_view application) {
    auto folder = ConfigFolder();
    if (!folder) {
        return std::nullopt;
    }
    // With XDG_CONFIG_HOME=/cfg this gives "/cfg/Org/App.conf"; otherwise the folder is
    // "$HOME/.config".
    return *folder + "/" + std::string(organisation) + "/" + std::string(application) + ".conf";
}

bool SettingsFileUsable(std::string_view organisation, std::string_view application) {
    const auto path = SettingsFilePath(organisation, application);
    struct stat status {};
    // stat follows a symbolic link, so the file it points to is what gets judged.
    if (!path || stat(path->c_str(), &status) != 0) {
        return true; // a new file is made where none is
    }
    // Uses the same 1 MiB limit as the reader, so a file judged usable here is one ReadProfileInt
    // would accept.
    return S_ISREG(status.st_mode) && status.st_size >= 0 &&
           static_cast<std::uint64_t>(status.st_size) <= kMaxSettingsFileSize;
}

std::optional<std::uint32_t> ReadProfileInt(std::string_view organisation,
                                            std::string_view application, std::string_view section,
                                            std::string_view key) {
    const auto path = SettingsFilePath(organisation, application);
    if (!path) {
        return std::nullopt;
    }
    const auto text = ReadSmallFile(*path);
    if (!text) {
        return std::nullopt;
    }
    // A key that is missing and a value that is not a valid unsigned 32-bit number give the same
    // empty result.
    return ReadIniInt(*text, section, key);
}
