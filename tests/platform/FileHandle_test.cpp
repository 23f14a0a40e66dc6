/*
 * Exercises FileHandle, an owner of a POSIX descriptor that is handed over by moving;
 * ScopedFileFaults, which makes chosen file calls fail or come up short; and the free path
 * queries. Each test works inside a TemporaryFolder held by the fixture. A fault names an
 * operation and the call number at which it starts, then optionally a call count and a kind. The
 * rows show a count of 2 covering two calls and 0 covering every later call. Calls reports every
 * attempt, including failed ones. An inner plan counts alone while it lives, and the outer one
 * takes over again when it ends.
 */
#include "platform/FileFaults.h"
#include "platform/FileHandle.h"
#include "platform/PathQueries.h"
#include "platform/TemporaryFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Bytes are (7i + i/251) mod 256. Two offsets 256 apart get the same 7i part, but their i/251
// terms differ by 1 or 2, so they never hold equal bytes. A read from the wrong position therefore
// cannot pass for a right one.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    }
    return bytes;
}

// A view over the string's storage, not a copy; the string must outlive the span.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Copies the first count bytes; count must not exceed bytes.size().
std::string AsText(const std::vector<std::uint8_t>& bytes, std::size_t count) {
    return {reinterpret_cast<const char*>(bytes.data()), count};
}

class FileHandleTest : public testing::Test {
protected:
    TemporaryFolder m_folder;
};

// 100,000 bytes through a 65,536-byte buffer: one full read, then the remaining 34,464, then 0 at
// the end. Seeking past the end succeeds and reads 0, but an offset of 2^64−1 is refused.
TEST_F(FileHandleTest, ReadsToTheEndInFullBuffersAndSeeks) {
    const std::string contents = Pattern(100'000);
    m_folder.Write("data", contents);
    FileHandle file = FileHandle::OpenForReading(m_folder.Path("data"));
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Size(), 100'000u);

    std::vector<std::uint8_t> buffer(65'536);
    EXPECT_EQ(file.Read(buffer), 65'536u);
    EXPECT_EQ(AsText(buffer, 65'536), contents.substr(0, 65'536));
    EXPECT_EQ(file.Read(buffer), 34'464u);
    EXPECT_EQ(AsText(buffer, 34'464), contents.substr(65'536));
    EXPECT_EQ(file.Read(buffer), 0u);

    ASSERT_TRUE(file.SeekTo(99'990));
    EXPECT_EQ(file.Read(buffer), 10u);
    EXPECT_EQ(AsText(buffer, 10), contents.substr(99'990));
    ASSERT_TRUE(file.SeekTo(1'000'000));
    EXPECT_EQ(file.Read(buffer), 0u);
    EXPECT_FALSE(file.SeekTo(0xFFFF'FFFF'FFFF'FFFFu));
}

// ReadAt at 99,500 returns only the last 500 bytes, and at 200,000 returns 0. The following Read
// still starts at byte 0, so ReadAt never moved the position. The plan is made after the open and
// counts from its own start. ReadAt counts as a Read operation: the first call fails, and the
// short second call yields 500 of 1000 bytes.
TEST_F(FileHandleTest, ReadsAtAnOffsetWithoutMovingThePosition) {
    const std::string contents = Pattern(100'000);
    m_folder.Write("data", contents);
    FileHandle file = FileHandle::OpenForReading(m_folder.Path("data"));
    ASSERT_TRUE(file.IsOpen());
    std::vector<std::uint8_t> buffer(1000);
    EXPECT_EQ(file.ReadAt(99'500, buffer), 500u);
    EXPECT_EQ(AsText(buffer, 500), contents.substr(99'500));
    EXPECT_EQ(file.ReadAt(200'000, buffer), 0u);
    EXPECT_EQ(file.Read(buffer), 1000u);
    EXPECT_EQ(AsText(buffer, 1000), contents.substr(0, 1000));
    {
        const ScopedFileFaults faults(
            {{FileOperation::Read, 1}, {FileOperation::Read, 2, 1, FaultKind::Short}});
        EXPECT_EQ(file.ReadAt(0, buffer), std::nullopt);
        EXPECT_EQ(file.ReadAt(10, buffer), 500u);
    }
}

// errno is cleared first so that a value left over from earlier calls cannot satisfy the ENOENT
// check; a folder is refused with EISDIR.
TEST_F(FileHandleTest, OpensOnlyExistingRegularFiles) {
    errno = 0;
    EXPECT_FALSE(FileHandle::OpenForReading(m_folder.Path("missing")).IsOpen());
    EXPECT_EQ(errno, ENOENT);

    EXPECT_FALSE(FileHandle::OpenForReading(m_folder.Root().string()).IsOpen());
    EXPECT_EQ(errno, EISDIR);

    // A pipe nobody writes to must neither hang the open nor pass for a file.
    ASSERT_EQ(::mkfifo(m_folder.Path("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(FileHandle::OpenForReading(m_folder.Path("pipe")).IsOpen());
}

// The descriptor number travels with each move and the moved-from handle reports closed.
// Destroying the last owner closes it, which fcntl then confirms with EBADF.
TEST_F(FileHandleTest, MovingHandsOverTheDescriptorAndDestructionClosesIt) {
    m_folder.Write("data", "abc");
    FileHandle first = FileHandle::OpenForReading(m_folder.Path("data"));
    const int descriptor = first.Descriptor();
    FileHandle second = std::move(first);
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(second.Descriptor(), descriptor);
    { FileHandle third = std::move(second); }
    EXPECT_EQ(::fcntl(descriptor, F_GETFD), -1);
    EXPECT_EQ(errno, EBADF);
}

// The handle takes over a descriptor opened by the test; O_EXCL makes sure the file is new. All
// 1,000,000 bytes must land, and Close comes before reading the file back.
TEST_F(FileHandleTest, WritesEverythingItIsGiven) {
    const int descriptor = ::open(m_folder.Path("out").c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    FileHandle file(descriptor);
    const std::string contents = Pattern(1'000'000);
    ASSERT_TRUE(file.WriteAll(AsBytes(contents)));
    EXPECT_EQ(file.Size(), 1'000'000u);
    file.Close();
    EXPECT_EQ(m_folder.Contents("out"), contents);
}

// The fault seam

class FileFaultsTest : public FileHandleTest {
protected:
    // Every test in this fixture starts with a 1000-byte Pattern file named data.
    void SetUp() override { m_folder.Write("data", Pattern(1000)); }
    FileHandle Open() { return FileHandle::OpenForReading(m_folder.Path("data")); }
    FileHandle CreateWritable(const std::string& name) {
        // O_EXCL means each name can be created only once per test.
        return FileHandle(::open(m_folder.Path(name).c_str(), O_RDWR | O_CREAT | O_EXCL, 0600));
    }
};

// Read call 1 returns 100 bytes and call 2 fails with EIO. Call 3 returns bytes 100–199, proving
// the failure left the position at 100. Size with count 0 fails both calls. Calls reports 3 and 2,
// failures included.
TEST_F(FileFaultsTest, FailsExactlyThePlannedCalls) {
    ScopedFileFaults faults({{FileOperation::Read, 2}, {FileOperation::Size, 1, 0}});
    FileHandle file = Open();
    std::vector<std::uint8_t> buffer(100);
    EXPECT_EQ(file.Read(buffer), 100u);
    errno = 0;
    EXPECT_EQ(file.Read(buffer), std::nullopt);
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(file.Read(buffer), 100u);
    // The failed call did not move the position.
    EXPECT_EQ(AsText(buffer, 100), Pattern(1000).substr(100, 100));
    EXPECT_EQ(file.Size(), std::nullopt);
    EXPECT_EQ(file.Size(), std::nullopt);
    EXPECT_EQ(faults.Calls(FileOperation::Read), 3u);
    EXPECT_EQ(faults.Calls(FileOperation::Size), 2u);
}

// A short read of 101 bytes yields 50; the next read continues at byte 50. The second WriteAll
// meets the short write, puts 4 of its 8 bytes in the file, and then returns false with ENOSPC,
// leaving "12345678abcd".
TEST_F(FileFaultsTest, ShortReadBringsHalfAndShortWriteWritesHalfThenFails) {
    ScopedFileFaults faults({{FileOperation::Read, 1, 1, FaultKind::Short},
                             {FileOperation::Write, 2, 1, FaultKind::Short}});
    FileHandle file = Open();
    std::vector<std::uint8_t> buffer(101);
    EXPECT_EQ(file.Read(buffer), 50u);
    EXPECT_EQ(file.Read(buffer), 101u);
    EXPECT_EQ(AsText(buffer, 101), Pattern(1000).substr(50, 101));

    FileHandle out = CreateWritable("out");
    EXPECT_TRUE(out.WriteAll(AsBytes("12345678")));
    errno = 0;
    EXPECT_FALSE(out.WriteAll(AsBytes("abcdefgh")));
    EXPECT_EQ(errno, ENOSPC);
    out.Close();
    EXPECT_EQ(m_folder.Contents("out"), "12345678abcd");
}

// QueryPath and PathExists share the Query counter. With a count of 2, the query and the first
// PathExists fail, and only the second PathExists sees the file. Open, Seek, Write and Delete each
// fail just their first call.
TEST_F(FileFaultsTest, EveryKindOfCallHasItsFault) {
    m_folder.Write("victim", "x");
    ScopedFileFaults faults({{FileOperation::Open, 1},
                             {FileOperation::Seek, 1},
                             {FileOperation::Write, 1},
                             {FileOperation::Query, 1, 2},
                             {FileOperation::Delete, 1}});
    EXPECT_FALSE(Open().IsOpen());
    FileHandle file = Open();
    ASSERT_TRUE(file.IsOpen());
    EXPECT_FALSE(file.SeekTo(0));
    EXPECT_FALSE(CreateWritable("out").WriteAll(AsBytes("x")));
    EXPECT_EQ(QueryPath(m_folder.Path("data")), std::nullopt);
    EXPECT_FALSE(PathExists(m_folder.Path("data")));
    EXPECT_TRUE(PathExists(m_folder.Path("data")));
    EXPECT_FALSE(DeleteFile(m_folder.Path("victim")));
    EXPECT_TRUE(DeleteFile(m_folder.Path("victim")));
}

// The inner plan's open is not counted by the outer plan. That is why the outer plan's second
// call, the one planned to fail, is the open after the inner scope, and outer.Calls reads 2 rather
// than 3.
TEST_F(FileFaultsTest, InnerPlanCountsAloneAndTheOuterOneReturns) {
    ScopedFileFaults outer({{FileOperation::Open, 2}});
    EXPECT_TRUE(Open().IsOpen());
    {
        ScopedFileFaults inner({});
        EXPECT_TRUE(Open().IsOpen());
        EXPECT_EQ(inner.Calls(FileOperation::Open), 1u);
    }
    EXPECT_FALSE(Open().IsOpen());
    EXPECT_EQ(outer.Calls(FileOperation::Open), 2u);
}

// Path queries

class PathQueriesTest : public FileHandleTest {};

// A link to a folder is followed: it exists and is a folder. A dangling link still exists but is
// no folder and has no size, so PathExists looks at the link itself.
TEST_F(PathQueriesTest, TellFilesFoldersAndLinksApart) {
    m_folder.Write("file", "12345");
    std::filesystem::create_directory(m_folder.Path("sub"));
    std::filesystem::create_symlink(m_folder.Path("sub"), m_folder.Path("link-to-sub"));
    std::filesystem::create_symlink(m_folder.Path("nowhere"), m_folder.Path("dangling"));

    struct Row {
        const char* name;
        bool exists, folder;
        std::optional<std::uint64_t> size;
    };
    for (const Row& row :
         {Row{"file", true, false, 5}, Row{"sub", true, true, {}},
          Row{"link-to-sub", true, true, {}}, Row{"dangling", true, false, std::nullopt},
          Row{"missing", false, false, std::nullopt}}) {
        const std::string path = m_folder.Path(row.name);
        EXPECT_EQ(PathExists(path), row.exists) << row.name;
        EXPECT_EQ(IsFolder(path), row.folder) << row.name;
        // FileSizeOf is not checked for folders.
        if (!row.folder) {
            EXPECT_EQ(FileSizeOf(path), row.size) << row.name;
        }
    }
}

// IsReadOnly holds only when no write bit is set. ClearReadOnly adds just the owner write bit, so
// 0444 becomes 0644. A file with group write (0460) counts as writable and is left at 0460, though
// the call still returns true. A missing path gives false for both.
TEST_F(PathQueriesTest, ReadOnlyMeansNoWriteBitAndClearingAddsOwnerWrite) {
    m_folder.Write("file", "x");
    const std::string path = m_folder.Path("file");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_TRUE(IsReadOnly(path));
    ASSERT_TRUE(ClearReadOnly(path));
    EXPECT_FALSE(IsReadOnly(path));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);

    ASSERT_EQ(::chmod(path.c_str(), 0460), 0);
    EXPECT_FALSE(IsReadOnly(path)) << "a group write bit is enough";
    EXPECT_TRUE(ClearReadOnly(path));
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0460u) << "a writable file is left alone";

    EXPECT_FALSE(IsReadOnly(m_folder.Path("missing")));
    EXPECT_FALSE(ClearReadOnly(m_folder.Path("missing")));
}

// A second delete of the same file fails with ENOENT, and a folder is neither deleted nor reported
// as deleted.
TEST_F(PathQueriesTest, DeletesFilesButNotFolders) {
    m_folder.Write("file", "x");
    std::filesystem::create_directory(m_folder.Path("sub"));
    EXPECT_TRUE(DeleteFile(m_folder.Path("file")));
    EXPECT_FALSE(PathExists(m_folder.Path("file")));
    EXPECT_FALSE(DeleteFile(m_folder.Path("file")));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(DeleteFile(m_folder.Path("sub")));
    EXPECT_TRUE(IsFolder(m_folder.Path("sub")));
}

} // namespace
