// File decryption: its failure rows, cancels, the order in which a wrong
// password is found before any body is read, and the output appearing only
// when complete.

#include "FileContainerFixture.h"
#include "container/DecryptFile.h"
#include "container/EncryptFile.h"
#include "platform/FileFaults.h"

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

// Before each run the folder holds only this container, so any other name afterwards is a
// leftover.
const std::string kContainer = "notes.txt.qmx";
const std::string kOutput = "notes.txt";
// An output present before decryption; a failed Replace must leave these bytes in place.
const Bytes kEarlierOutput = {'o', 'l', 'd'};

// Encrypts the plaintext and then deletes the source, so the folder holds the container alone, as
// the tests' expected name sets require.
void MakeContainer(ContainerTestFolder& folder, const Bytes& plain) {
    folder.Write("source", plain);
    RecordingProgress progress;
    ASSERT_EQ(EncryptFile(folder.Path("source"), folder.Path(kContainer), &kPassword, progress),
              RC_OK);
    std::filesystem::remove(folder.Path("source"));
}

// One failure row; the defaults decrypt a one-byte container from its usual name to its usual
// output with the password given.
struct DecryptFailure {
    const char* name;
    ResultCode code;
    std::vector<FileFault> faults = {};
    std::size_t cancelAt = 0;
    // Rows set 1'310'701 or 2'000'000 to get a second chunk or a second piece for faults on a
    // later call.
    std::size_t plainSize = 1;
    bool passwordMissing = false;
    bool sourcePathMissing = false;
    // A row may point elsewhere: at a missing file, or at "." for a folder.
    std::string sourceName = kContainer;
    // An empty name is passed as an empty path instead of the folder's own path, for
    // OutputPathMissing.
    std::string outputName = kOutput;
};

void PrintTo(const DecryptFailure& row, std::ostream* out) {
    *out << row.name;
}

std::string CaseName(const ::testing::TestParamInfo<DecryptFailure>& info) {
    return info.param.name;
}

// File calls of a one-byte container, counted per kind: the front is read
// once, then the body once, which feeds both digests and the deciphering,
// all through the one handle; a body of two pieces is read in two calls.
const DecryptFailure kDecryptFailures[] = {
    {.name = "NoSourcePath", .code = RC_BAD_ARGUMENT, .sourcePathMissing = true},
    {.name = "NoPassword", .code = RC_BAD_ARGUMENT, .passwordMissing = true},
    {.name = "ContainerMissing", .code = RC_NOT_FOUND, .sourceName = "absent.qmx"},
    {.name = "ContainerIsAFolder", .code = RC_NOT_FOUND, .sourceName = "."},
    {.name = "ContainerUnopenable", .code = RC_NOT_FOUND, .faults = {{FileOperation::Open, 1}}},
    {.name = "SizeUnreadable", .code = RC_FAILED, .faults = {{FileOperation::Size, 1}}},
    {.name = "HeaderRead", .code = RC_FAILED, .faults = {{FileOperation::Read, 1}}},
    {.name = "KeyBlockReadShort",
     .code = RC_FAILED,
     .faults = {{FileOperation::Read, 2, 1, FaultKind::Short}}},
    {.name = "CancelAtPasswordAccepted", .code = RC_CANCELLED, .cancelAt = 1},
    {.name = "BodyRead", .code = RC_FAILED, .faults = {{FileOperation::Read, 3}}},
    {.name = "SecondPieceRead",
     .code = RC_FAILED,
     .faults = {{FileOperation::Read, 4}},
     .plainSize = 2'000'000},
    {.name = "SecondPieceReadShort",
     .code = RC_FAILED,
     .faults = {{FileOperation::Read, 4, 1, FaultKind::Short}},
     .plainSize = 2'000'000},
    {.name = "OutputUncreatable", .code = RC_OUTPUT_FAILED, .faults = {{FileOperation::Create, 1}}},
    {.name = "OutputFolderMissing", .code = RC_OUTPUT_FAILED, .outputName = "gone/notes.txt"},
    {.name = "OutputIsAFolder", .code = RC_OUTPUT_FAILED, .outputName = "."},
    {.name = "OutputPathMissing", .code = RC_OUTPUT_FAILED, .outputName = ""},
    {.name = "OutputIsTheContainer", .code = RC_OUTPUT_FAILED, .outputName = kContainer},
    {.name = "BodyWrite", .code = RC_FAILED, .faults = {{FileOperation::Write, 1}}},
    {.name = "BodyWriteShort",
     .code = RC_FAILED,
     .faults = {{FileOperation::Write, 1, 1, FaultKind::Short}}},
    {.name = "SecondChunkWrite",
     .code = RC_FAILED,
     .faults = {{FileOperation::Write, 2}},
     .plainSize = 1'310'701},
    {.name = "Commit", .code = RC_FAILED, .faults = {{FileOperation::Commit, 1}}},
    {.name = "CancelFirstChunk", .code = RC_CANCELLED, .cancelAt = 2},
    {.name = "CancelSecondChunk", .code = RC_CANCELLED, .cancelAt = 3, .plainSize = 1'310'701},
};

class DecryptFailureTest : public ::testing::TestWithParam<DecryptFailure> {
protected:
    // A fresh container per row, holding the row's plainSize bytes.
    void SetUp() override { MakeContainer(m_folder, PatternBytes(GetParam().plainSize)); }

    // Turns the row's missing-input flags into an empty path or a null password; faults are armed
    // only for this call.
    ResultCode Run(const DecryptFailure& row, ExistingOutput existing = ExistingOutput::Keep) {
        RecordingProgress progress(row.cancelAt);
        const ScopedFileFaults faults(row.faults);
        return DecryptFile(row.sourcePathMissing ? std::string() : m_folder.Path(row.sourceName),
                           row.outputName.empty() ? std::string() : m_folder.Path(row.outputName),
                           row.passwordMissing ? nullptr : &kPassword, progress, existing);
    }

    ContainerTestFolder m_folder;
};

TEST_P(DecryptFailureTest, LeavesNoOutputAndAnEarlierOneAsItWas) {
    const DecryptFailure& row = GetParam();
    // First with no earlier output: afterwards the folder must again hold only the container.
    EXPECT_EQ(Run(row), row.code);
    std::set<std::string> expected = {kContainer};
    EXPECT_EQ(m_folder.Names(), expected);

    // Only rows using the usual output name repeat with an earlier file there, which must survive
    // byte for byte under Replace.
    if (row.outputName == kOutput) {
        m_folder.Write(kOutput, kEarlierOutput);
        EXPECT_EQ(Run(row, ExistingOutput::Replace), row.code);
        EXPECT_EQ(m_folder.Read(kOutput), kEarlierOutput);
        expected.insert(kOutput);
        EXPECT_EQ(m_folder.Names(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DecryptFailureTest, ::testing::ValuesIn(kDecryptFailures), CaseName);

class DecryptFileTest : public ::testing::Test {
protected:
    ContainerTestFolder m_folder;
};

TEST_F(DecryptFileTest, WrongPasswordReadsNoBody) {
    MakeContainer(m_folder, PatternBytes(5000));
    const std::string wrong = "wrong";
    RecordingProgress progress;
    // An empty fault plan fails nothing and only counts calls.
    const ScopedFileFaults counting({});
    EXPECT_EQ(DecryptFile(m_folder.Path(kContainer), m_folder.Path(kOutput), &wrong, progress),
              RC_WRONG_PASSWORD);
    // One open and two reads, the header's and the key block's: a wrong password is found before
    // any body read and before the first report, so no report is recorded.
    EXPECT_EQ(counting.Calls(FileOperation::Open), 1u);
    EXPECT_EQ(counting.Calls(FileOperation::Read), 2u);
    EXPECT_TRUE(progress.reports.empty());
}

// Plaintext that replaces a private file stays private.
TEST_F(DecryptFileTest, ReplacesAnEarlierOutputKeepingItsMode) {
    const Bytes plain = PatternBytes(4321, 8);
    MakeContainer(m_folder, plain);
    m_folder.Write(kOutput, kEarlierOutput);
    // The earlier output is private; under the mask set next, a file created with the usual 0666
    // would end up 0640, so a 0600 result shows the mode came from the replaced file.
    ASSERT_EQ(::chmod(m_folder.Path(kOutput).c_str(), 0600), 0);
    const mode_t previous = ::umask(027);
    RecordingProgress progress;
    const ResultCode code = DecryptFile(m_folder.Path(kContainer), m_folder.Path(kOutput),
                                        &kPassword, progress, ExistingOutput::Replace);
    ::umask(previous);
    ASSERT_EQ(code, RC_OK);
    EXPECT_EQ(m_folder.Read(kOutput), plain);
    struct stat status {};
    ASSERT_EQ(::stat(m_folder.Path(kOutput).c_str(), &status), 0);
    // Only the permission bits are compared.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // No temporary name is left beside the output.
    EXPECT_EQ(m_folder.Names(), (std::set<std::string>{kContainer, kOutput}));
}

} // namespace
