/*
 * Tests SafeOutputFile, which writes output into an unnamed file (or, as a fallback, a hidden 0600
 * file beside the target) and gives it the output name only on Commit. Abandoned, destroyed or
 * failed outputs leave the folder as it was. Each test runs for both kinds: the fixture takes a
 * bool, and the HiddenName run forces the fallback with a fault plan that fails every
 * CreateUnnamed call. ExistingOutput::Keep never overwrites what is at the path, whether at
 * creation or at commit. Replace overwrites only a regular file and carries over its mode, and
 * also its owner and group where allowed.
 */
#include "platform/FileFaults.h"
#include "platform/SafeOutputFile.h"
#include "platform/TemporaryFolder.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Returns permission, setuid, setgid and sticky bits. A failed stat is reported through EXPECT and
// yields 0, from the zeroed struct.
mode_t ModeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// Sets the process umask for one test and puts the old one back.
class ScopedUmask {
public:
    // umask returns the mask it replaces; that value is kept so the destructor can put it back.
    explicit ScopedUmask(mode_t mask) : m_previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_previous); }
    // Copying is deleted so the old mask is restored only once.
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_previous;
};

// Every test runs twice: with the unnamed file, and with the hidden named file that stands in
// where a file system has no unnamed files.
class SafeOutputFileTest : public testing::TestWithParam<bool> {
protected:
    bool Fallback() const { return GetParam(); }

    // The test's own faults, and the fallback's where the row asks for it.
    std::vector<FileFault> With(std::vector<FileFault> faults) const {
        // An inner ScopedFileFaults plan replaces the outer one while it lives. A test's own plan
        // therefore has to carry the CreateUnnamed fault again, or the HiddenName run would
        // quietly use unnamed files.
        if (Fallback()) {
            faults.push_back({FileOperation::CreateUnnamed, 1, 0});
        }
        return faults;
    }

    // Creates the output, checks it opened, writes the contents and returns it uncommitted.
    SafeOutputFile CreateWith(const std::string& name, std::string_view contents,
                              ExistingOutput existing = ExistingOutput::Keep) {
        SafeOutputFile output = SafeOutputFile::Create(m_folder.Path(name), existing);
        EXPECT_TRUE(output.IsOpen());
        EXPECT_TRUE(output.File().WriteAll(AsBytes(contents)));
        return output;
    }

    TemporaryFolder m_folder;
    // Declared after m_folder, so the plan is built after the folder exists and is destroyed
    // before it. For the Unnamed run the plan is empty.
    ScopedFileFaults m_fallback{With({})};
};

INSTANTIATE_TEST_SUITE_P(Kinds, SafeOutputFileTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) {
                             return row.param ? "HiddenName" : "Unnamed";
                         });

// With an unnamed file, nothing appears in the folder before Commit. The hidden name is '.', the
// output name, '.', then more. It sits in the output's own folder and is 0600 whatever the umask.
TEST_P(SafeOutputFileTest, HasNoNameOrAHiddenOneUntilCommitted) {
    SafeOutputFile output = CreateWith("report.txt.qmx", "contents");
    EXPECT_EQ(output.OutputPath(), m_folder.Path("report.txt.qmx"));
    if (!Fallback()) {
        EXPECT_TRUE(output.TemporaryPath().empty());
        EXPECT_TRUE(m_folder.Names().empty());
        return;
    }
    const std::string hidden = std::filesystem::path(output.TemporaryPath()).filename();
    EXPECT_EQ(std::filesystem::path(output.TemporaryPath()).parent_path(), m_folder.Root());
    EXPECT_TRUE(hidden.starts_with(".report.txt.qmx.")) << hidden;
    EXPECT_EQ(m_folder.Names(), std::set<std::string>{hidden});
    EXPECT_EQ(ModeOf(output.TemporaryPath()), 0600u);
}

// The file is open for reading and writing. Overwriting 2 bytes at 0 keeps the size at 10.
TEST_P(SafeOutputFileTest, ReadsBackWhatWasWrittenAndWritesOverIt) {
    SafeOutputFile output = CreateWith("out", "0123456789");
    FileHandle& file = output.File();
    ASSERT_TRUE(file.SeekTo(3));
    std::vector<std::uint8_t> buffer(100);
    ASSERT_EQ(file.Read(buffer), 7u);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 7), "3456789");
    ASSERT_TRUE(file.SeekTo(0));
    ASSERT_TRUE(file.WriteAll(AsBytes("ab")));
    EXPECT_EQ(file.Size(), 10u);
    ASSERT_TRUE(output.Commit());
    EXPECT_EQ(m_folder.Contents("out"), "ab23456789");
}

// At commit the file takes 0666 with the umask removed: 027 gives 0640, 077 gives 0600, 002 gives
// 0664. So the hidden file's 0600 is not what ends up on disk. The file is unlinked each time
// because the next Keep output would refuse an existing one.
TEST_P(SafeOutputFileTest, CommitGivesTheNameAndTheModeOfANewFile) {
    for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}, mode_t{002}}) {
        ScopedUmask umask(mask);
        EXPECT_EQ(CurrentUmask(), mask);
        SafeOutputFile output = CreateWith("out", "done");
        ASSERT_TRUE(output.Commit());
        EXPECT_FALSE(output.IsOpen());
        EXPECT_EQ(m_folder.Names(), std::set<std::string>{"out"});
        EXPECT_EQ(m_folder.Contents("out"), "done");
        EXPECT_EQ(ModeOf(m_folder.Path("out")), 0666u & ~mask) << std::oct << mask;
        ASSERT_EQ(::unlink(m_folder.Path("out").c_str()), 0);
    }
}

// The old contents stay visible under the name until Commit.
TEST_P(SafeOutputFileTest, ReplacesAnExistingFileOnlyWhenCommitted) {
    m_folder.Write("out", "old contents");
    {
        SafeOutputFile output = CreateWith("out", "new", ExistingOutput::Replace);
        EXPECT_EQ(m_folder.Contents("out"), "old contents");
        ASSERT_TRUE(output.Commit());
    }
    EXPECT_EQ(m_folder.Contents("out"), "new");
    EXPECT_EQ(m_folder.Names(), std::set<std::string>{"out"});
}

// Destroying an uncommitted output removes any hidden name. After Abandon the output is closed and
// Commit returns false.
TEST_P(SafeOutputFileTest, AbandonedOutputLeavesNothingAndSparesTheOldFile) {
    { SafeOutputFile output = CreateWith("fresh", "partial"); }
    EXPECT_TRUE(m_folder.Names().empty());

    m_folder.Write("existing", "keep me");
    {
        SafeOutputFile output = CreateWith("existing", "partial", ExistingOutput::Replace);
        output.Abandon();
        EXPECT_FALSE(output.IsOpen());
        EXPECT_FALSE(output.Commit());
    }
    EXPECT_EQ(m_folder.Names(), std::set<std::string>{"existing"});
    EXPECT_EQ(m_folder.Contents("existing"), "keep me");
}

// A failed commit reports EIO, removes the temporary file and leaves the old file's contents.
TEST_P(SafeOutputFileTest, FailedCommitLeavesNothingAndSparesTheOldFile) {
    m_folder.Write("existing", "keep me");
    ScopedFileFaults faults(With({{FileOperation::Commit, 1}}));
    SafeOutputFile output = CreateWith("existing", "new", ExistingOutput::Replace);
    errno = 0;
    EXPECT_FALSE(output.Commit());
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(m_folder.Names(), std::set<std::string>{"existing"});
    EXPECT_EQ(m_folder.Contents("existing"), "keep me");
}

// A folder at the path is refused with EISDIR at creation. A folder made before Commit makes the
// commit fail, and the temporary file is gone, leaving only the two folders.
TEST_P(SafeOutputFileTest, FolderAtTheOutputPathIsRefusedAtOnceOrAtTheRename) {
    std::filesystem::create_directory(m_folder.Path("folder"));
    errno = 0;
    EXPECT_FALSE(SafeOutputFile::Create(m_folder.Path("folder")).IsOpen());
    EXPECT_EQ(errno, EISDIR);

    // A folder made meanwhile cannot be replaced by a file either.
    SafeOutputFile output = CreateWith("taken", "new");
    std::filesystem::create_directory(m_folder.Path("taken"));
    EXPECT_FALSE(output.Commit());
    EXPECT_EQ(m_folder.Names(), (std::set<std::string>{"folder", "taken"}));
}

// Assigning a fresh output to the moved-from one must not remove the file now owned by second: the
// hidden-name count is still 1.
TEST_P(SafeOutputFileTest, MovedOutputKeepsItsFileAndCommits) {
    SafeOutputFile first = CreateWith("out", "moved");
    SafeOutputFile second = std::move(first);
    EXPECT_FALSE(first.IsOpen());
    first = SafeOutputFile();
    EXPECT_EQ(m_folder.Names().size(), Fallback() ? 1u : 0u);
    ASSERT_TRUE(second.Commit());
    EXPECT_EQ(m_folder.Contents("out"), "moved");
}

// A missing parent gives ENOENT, and a trailing slash or an empty path is refused. A failed Create
// leaves no hidden file behind.
TEST_P(SafeOutputFileTest, CannotBeCreatedWhereNoFileCanBe) {
    errno = 0;
    EXPECT_FALSE(SafeOutputFile::Create(m_folder.Path("no-such-folder/out")).IsOpen());
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(SafeOutputFile::Create(m_folder.Path("trailing/")).IsOpen());
    EXPECT_FALSE(SafeOutputFile::Create("").IsOpen());

    ScopedFileFaults faults(With({{FileOperation::Create, 1}}));
    EXPECT_FALSE(SafeOutputFile::Create(m_folder.Path("out")).IsOpen());
    EXPECT_TRUE(m_folder.Names().empty());
}

// Replacing goes through a hidden name beside the output, whichever kind of file it is.
TEST_P(SafeOutputFileTest, LongestNamesStillGetAHiddenSibling) {
    // 85 three-byte characters: 255 bytes, the longest name there is; the hidden name is cut at
    // a character boundary.
    std::string name;
    // 85 × 3 = 255 bytes. The hidden name keeps the first 198 bytes (66 whole characters) between
    // two dots: 200 bytes, leaving 55 for the rest within the 255 limit.
    for (int i = 0; i < 85; ++i) {
        name += "日";
    }
    SafeOutputFile output = CreateWith(name, "x", ExistingOutput::Replace);
    ASSERT_TRUE(output.IsOpen());
    if (Fallback()) {
        const std::string hidden = std::filesystem::path(output.TemporaryPath()).filename();
        EXPECT_LE(hidden.size(), 255u);
        EXPECT_TRUE(hidden.starts_with("." + name.substr(0, 198) + ".")) << hidden;
    }
    ASSERT_TRUE(output.Commit());
    EXPECT_EQ(m_folder.Names(), std::set<std::string>{name});
}

// The working folder is restored before any ASSERT, so a failure does not leave later tests
// running inside this temporary folder.
TEST_P(SafeOutputFileTest, RelativePathsStayInTheWorkingFolder) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(m_folder.Root());
    SafeOutputFile output = SafeOutputFile::Create("plain");
    const bool created = output.IsOpen() && output.File().WriteAll(AsBytes("here"));
    const bool committed = created && output.Commit();
    std::filesystem::current_path(previous);
    ASSERT_TRUE(committed);
    EXPECT_EQ(m_folder.Contents("plain"), "here");
}

// What stands at the output path, made by the test.
struct Occupant {
    const char* name;
    // A row whose occupant cannot be made here is skipped, not failed.
    std::function<bool(const std::string& path)> make; // false where it cannot be made here
};

// Everything that may stand at an output path without being a regular file. A link to a regular
// file counts too, so links are not followed.
const Occupant kNoRegularFiles[] = {
    {"Fifo", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }},
    {"SymbolicLinkToAFile",
     [](const std::string& path) {
         // The link's target lies beside it as out.target.
         std::ofstream(path + ".target") << "target";
         return ::symlink((path + ".target").c_str(), path.c_str()) == 0;
     }},
    {"DanglingSymbolicLink",
     [](const std::string& path) { return ::symlink("/nonexistent", path.c_str()) == 0; }},
    {"CharacterDevice",
     [](const std::string& path) {
         // The null device's numbers; only root may make one.
         return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
     }},
};

// Uses lstat, so a link is described as a link; the file type bits or "nothing" are compared
// before and after to prove the occupant was not touched.
std::string Describe(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return "nothing";
    }
    return std::to_string(status.st_mode & S_IFMT);
}

// A file that appears between Create and Commit is kept just like one present at the start: Commit
// fails with EEXIST and "theirs" survives.
TEST_P(SafeOutputFileTest, KeepNeverReplacesWhatIsThereOrAppearsMeanwhile) {
    m_folder.Write("there", "first");
    errno = 0;
    EXPECT_FALSE(SafeOutputFile::Create(m_folder.Path("there")).IsOpen());
    EXPECT_EQ(errno, EEXIST);

    SafeOutputFile output = CreateWith("late", "ours");
    m_folder.Write("late", "theirs");
    errno = 0;
    EXPECT_FALSE(output.Commit());
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(m_folder.Contents("late"), "theirs");
    EXPECT_EQ(m_folder.Names(), (std::set<std::string>{"there", "late"}));
}

// Each occupant gets its own folder so rows do not see one another's out and out.target. Both
// modes are refused at creation. The occupant is then removed, an output is created, and the
// occupant is made again before Commit, which must fail and leave its type unchanged.
TEST_P(SafeOutputFileTest, OnlyARegularFileIsReplaced) {
    for (const Occupant& occupant : kNoRegularFiles) {
        SCOPED_TRACE(occupant.name);
        TemporaryFolder folder;
        const std::string path = folder.Path("out");
        if (!occupant.make(path)) {
            continue;
        }
        const std::string before = Describe(path);
        EXPECT_FALSE(SafeOutputFile::Create(path, ExistingOutput::Replace).IsOpen());
        EXPECT_FALSE(SafeOutputFile::Create(path, ExistingOutput::Keep).IsOpen());

        // Also when it appears while the output is written.
        ASSERT_EQ(::unlink(path.c_str()), 0);
        SafeOutputFile output = SafeOutputFile::Create(path, ExistingOutput::Replace);
        ASSERT_TRUE(output.IsOpen());
        ASSERT_TRUE(occupant.make(path));
        EXPECT_FALSE(output.Commit());
        EXPECT_EQ(Describe(path), before);
    }
}

// Under umask 022 a new file would get 0644, which is none of these modes, so a matching result
// can only come from the replaced file.
TEST_P(SafeOutputFileTest, ReplacementKeepsThePermissionBitsItReplaces) {
    ScopedUmask umask(022);
    for (const mode_t mode : {mode_t{0600}, mode_t{0444}, mode_t{0640}, mode_t{0755}}) {
        m_folder.Write("out", "old");
        ASSERT_EQ(::chmod(m_folder.Path("out").c_str(), mode), 0);
        SafeOutputFile output = CreateWith("out", "new", ExistingOutput::Replace);
        ASSERT_TRUE(output.Commit());
        EXPECT_EQ(m_folder.Contents("out"), "new");
        EXPECT_EQ(ModeOf(m_folder.Path("out")), mode) << std::oct << mode;
        ASSERT_EQ(::unlink(m_folder.Path("out").c_str()), 0);
    }
}

// Only root can give a file to another owner; others keep at least the mode.
TEST_P(SafeOutputFileTest, ReplacementKeepsOwnerAndGroupWhereAllowed) {
    m_folder.Write("out", "old");
    // Root hands the file to other ids to show they are copied; anyone else can only chown to its
    // own ids.
    const uid_t owner = ::geteuid() == 0 ? 4321 : ::geteuid();
    const gid_t group = ::geteuid() == 0 ? 8765 : ::getegid();
    ASSERT_EQ(::chown(m_folder.Path("out").c_str(), owner, group), 0);
    SafeOutputFile output = CreateWith("out", "new", ExistingOutput::Replace);
    ASSERT_TRUE(output.Commit());
    struct stat status {};
    ASSERT_EQ(::stat(m_folder.Path("out").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, owner);
    EXPECT_EQ(status.st_gid, group);
}

// The caller's own group is not the group the replaced file let in.
TEST_P(SafeOutputFileTest, ReplacementThatCannotKeepTheGroupGivesTheGroupNothing) {
    // When the owner cannot be carried over, the group bits are cleared and the rest kept: 0664
    // becomes 0604.
    ScopedUmask umask(022);
    m_folder.Write("out", "old");
    ASSERT_EQ(::chmod(m_folder.Path("out").c_str(), 0664), 0);
    ScopedFileFaults faults(With({{FileOperation::ChangeOwner, 1}}));
    SafeOutputFile output = CreateWith("out", "new", ExistingOutput::Replace);
    ASSERT_TRUE(output.Commit());
    EXPECT_EQ(m_folder.Contents("out"), "new");
    EXPECT_EQ(ModeOf(m_folder.Path("out")), mode_t{0604}) << std::oct << ModeOf(m_folder.Path("out"));
}

// A process killed while it writes leaves no name behind (the fallback's hidden name excepted,
// which is why it is only the fallback).
TEST_P(SafeOutputFileTest, AKilledWriterLeavesNothing) {
    if (Fallback()) {
        GTEST_SKIP() << "the hidden name of the fallback outlives a killed process";
    }
    // The child writes and then kills itself before any commit or destructor runs. The parent
    // checks the death was by signal and that no name was left.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SafeOutputFile output = SafeOutputFile::Create(m_folder.Path("out"));
        (void)output.File().WriteAll(AsBytes("secret plaintext"));
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(m_folder.Names().empty());
}

} // namespace
