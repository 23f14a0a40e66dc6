// The one rule of which way a file goes and where its output is written, for the window and qmx.

#include "flows/FileJobPaths.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* path;
    bool container;
    const char* output; // nullptr: no name for the plain file
};

constexpr NameCase kNames[] = {
    {"report.qmx", true, "report"},
    {"report.QMX", true, "report"},
    {"report.Qmx", true, "report"},
    {"report.qmxold", true, "report"},
    {"dir/report.qmx", true, "dir/report"},
    {"data.qmx/notes", true, "data"},
    {"report.qmx.txt", false, nullptr},
    {"report.qm", false, nullptr},
    {"notes", false, nullptr},
    {".qmx", true, nullptr},
    {"dir/.qmx", true, nullptr},
    {"dir/.QMXold", true, nullptr},
};

TEST(FileJobPaths, DirectionAndDecryptionOutput) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IsContainerPath(c.path), c.container);
        const auto output = DecryptionOutputFor(c.path);
        ASSERT_EQ(output.has_value(), c.output != nullptr);
        if (output) {
            EXPECT_EQ(*output, c.output);
        }
    }
}

TEST(FileJobPaths, EncryptionOutputAddsTheExtension) {
    EXPECT_EQ(EncryptionOutputFor("notes"), "notes.qmx");
    EXPECT_EQ(EncryptionOutputFor("report.qmx.txt"), "report.qmx.txt.qmx");
}

TEST(FileJobPaths, LengthInUtf16Units) {
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length("abc"), 3u);
    EXPECT_EQ(Utf16Length("\xC3\xA9"), 1u);         // é
    EXPECT_EQ(Utf16Length("\xE6\x97\xA5"), 1u);     // 日
    EXPECT_EQ(Utf16Length("\xF0\x9F\x94\x91"), 2u); // a key emoji: a surrogate pair
}

} // namespace
