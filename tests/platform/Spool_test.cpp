/*
 * Tests CreateSpool, which opens a scratch file in the TMPDIR folder. Each test points TMPDIR at
 * its own TemporaryFolder, and ScopedEnvironment puts it back.
 */
#include "platform/Spool.h"
#include "platform/TemporaryFolder.h"
#include "platform/TestEnvironment.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Written and read back, yet never a name in its folder, and private to its owner.
TEST(Spool, IsAnUnnamedPrivateFileInTmpdir) {
    TemporaryFolder folder;
    ScopedEnvironment environment;
    environment.Set("TMPDIR", folder.Root().string());
    FileHandle spool = CreateSpool();
    ASSERT_TRUE(spool.IsOpen());
    const std::array<std::uint8_t, 5> bytes{1, 2, 3, 4, 5};
    ASSERT_TRUE(spool.WriteAll(bytes));
    std::array<std::uint8_t, 5> back{};
    EXPECT_EQ(spool.ReadAt(0, back), bytes.size());
    EXPECT_EQ(back, bytes);
    EXPECT_TRUE(folder.Names().empty());
    struct stat status {};
    ASSERT_EQ(::fstat(spool.Descriptor(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // A link count of zero and an empty folder both show that the file has no name.
    EXPECT_EQ(status.st_nlink, 0u);
    char target[4096] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(spool.Descriptor());
    // The descriptor's /proc link still names the folder the file was made in, which shows that
    // TMPDIR was used.
    ASSERT_GT(::readlink(link.c_str(), target, sizeof target - 1), 0);
    EXPECT_TRUE(std::string(target).starts_with(folder.Root().string() + "/")) << target;
}

// No named file stands in for one that cannot be unnamed.
TEST(Spool, FailsWhereTmpdirCannotHoldOne) {
    TemporaryFolder folder;
    ScopedEnvironment environment;
    environment.Set("TMPDIR", folder.Path("missing"));
    errno = 0;
    EXPECT_FALSE(CreateSpool().IsOpen());
    // The errno from the missing folder is left for the caller, and the folder stays empty.
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(folder.Names().empty());
}

} // namespace
