/*
 * Derives names next to an output path: SplitOutputPath cuts it at the last '/', FolderToOpen
 * turns an empty folder into ".", and HiddenSiblingPath joins the folder, a dot, a possibly
 * shortened name and a fresh 16-digit hex suffix, creating nothing.
 */
#include "platform/HiddenSibling.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <sys/random.h>
#include <time.h>
#include <unistd.h>

namespace {

// Leaves room for the dot and the suffix within the 255 bytes of a file name.
constexpr std::size_t kLongestNameKept = 200;

std::string_view Shortened(std::string_view name) {
    if (name.size() <= kLongestNameKept) {
        return name;
    }
    std::size_t end = kLongestNameKept;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so that the cut falls before a lead
    // byte; if byte 200 continues a two-byte character, end becomes 199 and that character is
    // dropped whole.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) {
        --end;
    }
    return name.substr(0, end);
}

std::string UniqueSuffix() {
    std::uint64_t value = 0;
    if (getrandom(&value, sizeof value, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof value)) {
        // Uniqueness, not secrecy: the exclusive create catches any clash.
        static std::atomic<std::uint64_t> counter{0};
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        // Used only when getrandom cannot fill all eight bytes at once; the counter keeps two
        // calls in the same nanosecond apart.
        value = (static_cast<std::uint64_t>(getpid()) << 40) ^
                static_cast<std::uint64_t>(now.tv_nsec) ^ (++counter << 20);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

} // namespace

SplitPath SplitOutputPath(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {{}, path};
    }
    // For "out/report.pdf" this gives {"out/", "report.pdf"}; for "/x" it gives {"/", "x"}.
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string FolderToOpen(const std::string& path) {
    const std::string folder = SplitOutputPath(path).folder;
    return folder.empty() ? "." : folder;
}

std::string HiddenSiblingPath(const std::string& outputPath) {
    const SplitPath parts = SplitOutputPath(outputPath);
    return parts.folder + "." + std::string(Shortened(parts.name)) + "." + UniqueSuffix();
}
