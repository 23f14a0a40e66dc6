// File encryption: the stored layout, the chunking and its progress reports,
// the size limits, and every failure leaving neither a partial container nor a
// damaged file at the output path.

#include "FileContainerFixture.h"
#include "container/DecryptFile.h"
#include "container/EncryptFile.h"
#include "container/PasswordVerifier.h"
#include "crypto/Keystream.h"
#include "platform/Clock.h"
#include "platform/FileFaults.h"
#include "platform/RandomProvider.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

const std::string kSource = "report.txt";
const std::string kOutput = "report.txt.qmx";
// Stands for a file already at the output path. The failure rows check that it survives byte for
// byte, so any partial write, truncation or replacement would show.
const Bytes kEarlierOutput = {'e', 'a', 'r', 'l', 'i', 'e', 'r'};

// Each test gets its own ContainerTestFolder member, and files in it are addressed by name alone.
class EncryptFileTest : public ::testing::Test {
protected:
    // Writes content as the source before each call, so a second call in one test overwrites the
    // source. The password pointer defaults to the shared kPassword and is passed through as
    // given, so a test can hand in another string.
    ResultCode Encrypt(const Bytes& content, RecordingProgress& progress,
                       const std::string* password = &kPassword) {
        m_folder.Write(kSource, content);
        return EncryptFile(m_folder.Path(kSource), m_folder.Path(kOutput), password, progress);
    }

    ContainerTestFolder m_folder;
};

// Pairs a source size with the progress reports encryption must give for it. Each report holds the
// total first and the bytes done so far second.
struct ChunkCase {
    std::size_t size;
    std::vector<ProgressReport> reports;
};

class EncryptChunkTest : public EncryptFileTest, public ::testing::WithParamInterface<ChunkCase> {};

TEST_P(EncryptChunkTest, ReportsEachChunkAndDecryptsBack) {
    const Bytes source = PatternBytes(GetParam().size);
    RecordingProgress encrypting;
    ASSERT_EQ(Encrypt(source, encrypting), RC_OK);
    EXPECT_EQ(encrypting.reports, GetParam().reports);
    // The container is the body plus 246 bytes whatever the size: 1 byte gives 247, and 1,310,701
    // gives 1,310,947.
    EXPECT_EQ(m_folder.Read(kOutput).size(), source.size() + 246);

    RecordingProgress decrypting;
    ASSERT_EQ(DecryptFile(m_folder.Path(kOutput), m_folder.Path("plain"), &kPassword, decrypting),
              RC_OK);
    // Decryption reports {0, 0} before any chunk and then repeats encryption's reports.
    std::vector<ProgressReport> expected = {{0, 0}};
    expected.insert(expected.end(), GetParam().reports.begin(), GetParam().reports.end());
    EXPECT_EQ(decrypting.reports, expected);
    EXPECT_EQ(m_folder.Read("plain"), source);
}

// 1,310,700 bytes is exactly one chunk and gives one report. One byte more gives a second report
// for the last byte, so the cases pin both edges of the chunk size.
INSTANTIATE_TEST_SUITE_P(
    Sizes, EncryptChunkTest,
    ::testing::Values(ChunkCase{1, {{1, 1}}}, ChunkCase{1'310'700, {{1'310'700, 1'310'700}}},
                      ChunkCase{1'310'701, {{1'310'701, 1'310'700}, {1'310'701, 1'310'701}}}));

TEST_F(EncryptFileTest, StoresTheLayoutOfAContainer) {
    const SYSTEMTIME moment{2024, 2, 4, 29, 23, 59, 58, 999};
    // Pins the clock so the creation time stored in the key block is known and can be compared
    // field by field below.
    const ScopedSystemTime pinned(moment);
    const Bytes source = PatternBytes(3000);
    RecordingProgress progress;
    ASSERT_EQ(Encrypt(source, progress), RC_OK);

    const Bytes stored = m_folder.Read(kOutput);
    const PlainContainer plain = Unwrap(stored);
    EXPECT_TRUE(HasFileMagic(plain.header));
    // The magic is checked both in the unwrapped header and as the raw first bytes of the file, so
    // it is stored as is.
    EXPECT_TRUE(std::equal(kFileMagic.begin(), kFileMagic.end(), stored.begin()));
    // totalLength counts everything after the first 34 bytes. For 3000 source bytes the file is
    // 3246 bytes and the field holds 3212.
    EXPECT_EQ(GetU32(plain.header, FileHeaderOffset::totalLength), stored.size() - 34);
    EXPECT_EQ(plain.Field(KeyBlockOffset::version), 0x00010001u);
    EXPECT_EQ(plain.Field(KeyBlockOffset::originalSize), source.size());
    EXPECT_EQ(plain.Field(KeyBlockOffset::flags), 2u);
    const std::vector<std::uint16_t> fields = {2024, 2, 4, 29, 23, 59, 58, 999};
    // Each field of the pinned time is a 16-bit value two bytes after the one before, in the order
    // SYSTEMTIME lists them.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(GetU16(plain.keyBlock, KeyBlockOffset::createdUtc + 2 * i), fields[i]);
    }
    // All three digests are what a writer computes: resealing changes nothing.
    PlainContainer resealed = plain;
    Reseal(resealed);
    EXPECT_EQ(Wrap(resealed), stored);
}

// Rebuilds the key outside EncryptFile: the password key, then the verifier check, then the first
// 24 key bytes and the stored 16-byte nonce drive the keystream. Because the keystream starts at
// offset 0, the body has no prefix before its first byte.
TEST_F(EncryptFileTest, BodyDeciphersByHandFromKeystreamOffsetZero) {
    const Bytes source = PatternBytes(70'000, 7);
    RecordingProgress progress;
    ASSERT_EQ(Encrypt(source, progress), RC_OK);

    PlainContainer plain = Unwrap(m_folder.Read(kOutput));
    std::array<std::uint8_t, 32> key{};
    // A zero return means the key was derived.
    ASSERT_EQ(DerivePasswordKey(
                  {reinterpret_cast<const std::uint8_t*>(kPassword.data()), kPassword.size()}, key),
              0u);
    EXPECT_EQ(CheckVerifier(plain.keyBlock, key), RC_OK);
    const auto nonce = std::span(plain.keyBlock).subspan<KeyBlockOffset::nonce, 16>();
    // ApplyKeystream works in place on plain.body. After a zero return the body must equal the
    // source.
    ASSERT_EQ(ApplyKeystream(nonce, std::span(key).first<24>(), plain.body, 0), 0u);
    EXPECT_EQ(plain.body, source);
}

// Two runs on one source and password must differ, at least in the nonce, and each must still
// decrypt on its own.
TEST_F(EncryptFileTest, TwoEncryptionsDifferAndBothDecrypt) {
    const Bytes source = PatternBytes(5000, 3);
    RecordingProgress progress;
    ASSERT_EQ(Encrypt(source, progress), RC_OK);
    const Bytes first = m_folder.Read(kOutput);
    ASSERT_EQ(
        EncryptFile(m_folder.Path(kSource), m_folder.Path("second.qmx"), &kPassword, progress),
        RC_OK);
    const Bytes second = m_folder.Read("second.qmx");
    EXPECT_NE(first, second);
    EXPECT_NE(Unwrap(first).Field(KeyBlockOffset::nonce),
              Unwrap(second).Field(KeyBlockOffset::nonce));

    // Replace lets the second decryption overwrite the plain file the first one wrote.
    for (const std::string& container : {kOutput, std::string("second.qmx")}) {
        ASSERT_EQ(DecryptFile(m_folder.Path(container), m_folder.Path("plain"), &kPassword,
                              progress, ExistingOutput::Replace),
                  RC_OK);
        EXPECT_EQ(m_folder.Read("plain"), source);
    }
}

// An empty string is a real password distinct from kPassword: the other password gives
// RC_WRONG_PASSWORD and the empty one decrypts. A null pointer is a different case,
// RC_BAD_ARGUMENT in the failure table.
TEST_F(EncryptFileTest, EmptyPasswordIsAPassword) {
    const std::string empty;
    const Bytes source = PatternBytes(100);
    RecordingProgress progress;
    ASSERT_EQ(Encrypt(source, progress, &empty), RC_OK);
    EXPECT_EQ(DecryptFile(m_folder.Path(kOutput), m_folder.Path("plain"), &kPassword, progress),
              RC_WRONG_PASSWORD);
    ASSERT_EQ(DecryptFile(m_folder.Path(kOutput), m_folder.Path("plain"), &empty, progress), RC_OK);
    EXPECT_EQ(m_folder.Read("plain"), source);
}

TEST_F(EncryptFileTest, FinishedContainerTakesTheModeOfANewFile) {
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        // The umask is restored before the asserts, so a failed assertion cannot leave it changed
        // for later tests.
        const mode_t previous = ::umask(mask);
        RecordingProgress progress;
        const ResultCode code = Encrypt(PatternBytes(10), progress);
        ::umask(previous);
        ASSERT_EQ(code, RC_OK);
        struct stat status {};
        ASSERT_EQ(::stat(m_folder.Path(kOutput).c_str(), &status), 0);
        // The expected mode is 0666 with the mask bits cleared: 022 gives 0644, 077 gives 0600,
        // and 002 gives 0664.
        EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << std::oct << mask;
        // Removed so the next mask's run creates the file anew rather than meeting an existing
        // output, which without Replace fails.
        std::filesystem::remove(m_folder.Path(kOutput));
    }
}

// The largest source is accepted: its first chunk is read and reported, and
// the cancel there keeps the test from reading gigabytes.
TEST_F(EncryptFileTest, AcceptsTheLargestSource) {
    m_folder.Write(kSource, {});
    // resize_file makes a sparse source of 0xFFFFFF08 bytes. The OneAboveLargest row shows that
    // one byte more is rejected.
    std::filesystem::resize_file(m_folder.Path(kSource), 0xFFFFFF08);
    // The argument picks the report whose answer cancels; 1 is the first report.
    RecordingProgress progress(1);
    EXPECT_EQ(EncryptFile(m_folder.Path(kSource), m_folder.Path(kOutput), &kPassword, progress),
              RC_CANCELLED);
    // The only report gives the full size as the total and one chunk as done.
    EXPECT_EQ(progress.reports, (std::vector<ProgressReport>{{0xFFFFFF08, 1'310'700}}));
    EXPECT_FALSE(m_folder.Exists(kOutput));
}

// Fails every call with NTE_FAIL, so no random bytes can be had. It is installed only for the
// NoNonce row.
class FailingRandomProvider : public RandomProvider {
public:
    std::uint32_t acquire(std::string_view, std::uint32_t, RandomContext&) override {
        return NTE_FAIL;
    }
    std::uint32_t generate(RandomContext, std::span<std::uint8_t>) override { return NTE_FAIL; }
    void release(RandomContext) override {}
};

// One row of the failure table: setup knobs and the code EncryptFile must return. The defaults
// give a one-byte source, no faults, no cancel and kOutput as the output name.
struct EncryptFailure {
    const char* name;
    ResultCode code;
    std::optional<std::size_t> sourceSize = 1; // nothing: no source file
    // Each fault names an operation and which of its calls fails. FaultKind::Short makes that
    // write come up short.
    std::vector<FileFault> faults = {};
    std::size_t cancelAt = 0;
    bool passwordMissing = false;
    bool sourcePathMissing = false;
    bool noRandom = false;
    std::uint64_t sparseSize = 0; // a source of this many bytes, all holes
    std::string outputName = kOutput;
};

// Lets gtest print a row by its name rather than as raw bytes.
void PrintTo(const EncryptFailure& row, std::ostream* out) {
    *out << row.name;
}

// Makes each row's name the suffix of its test name, so the names must be unique and valid
// identifiers.
std::string CaseName(const ::testing::TestParamInfo<EncryptFailure>& info) {
    return info.param.name;
}

// The numbered calls match the row names for a one-byte source: write 1 is the header placeholder,
// write 2 the key block placeholder, read 1 and write 3 the body, seek 1 and write 4 the key
// block, read 2 the read-back, seek 2 and write 5 the header. A size that cannot be read is
// answered like an empty source.
const EncryptFailure kEncryptFailures[] = {
    {.name = "NoSourcePath", .code = RC_BAD_ARGUMENT, .sourcePathMissing = true},
    {.name = "NoPassword", .code = RC_BAD_ARGUMENT, .passwordMissing = true},
    {.name = "SourceMissing", .code = RC_NOT_FOUND, .sourceSize = std::nullopt},
    {.name = "SourceUnopenable", .code = RC_NOT_FOUND, .faults = {{FileOperation::Open, 1}}},
    {.name = "SourceEmpty", .code = RC_SOURCE_EMPTY, .sourceSize = 0},
    {.name = "SizeUnreadable", .code = RC_SOURCE_EMPTY, .faults = {{FileOperation::Size, 1}}},
    {.name = "FourGiB", .code = RC_TOO_LARGE, .sparseSize = std::uint64_t{1} << 32},
    {.name = "OneAboveLargest", .code = RC_TOO_LARGE, .sparseSize = 0xFFFFFF09},
    {.name = "OutputUncreatable", .code = RC_OUTPUT_FAILED, .faults = {{FileOperation::Create, 1}}},
    {.name = "OutputFolderMissing", .code = RC_OUTPUT_FAILED, .outputName = "gone/out.qmx"},
    {.name = "OutputIsAFolder", .code = RC_OUTPUT_FAILED, .outputName = "."},
    {.name = "OutputPathMissing", .code = RC_OUTPUT_FAILED, .outputName = ""},
    {.name = "OutputIsTheSource", .code = RC_OUTPUT_FAILED, .outputName = kSource},
    {.name = "HeaderPlaceholderWrite", .code = RC_FAILED, .faults = {{FileOperation::Write, 1}}},
    {.name = "KeyBlockPlaceholderShort",
     .code = RC_FAILED,
     .faults = {{FileOperation::Write, 2, 1, FaultKind::Short}}},
    {.name = "NoNonce", .code = RC_FAILED, .noRandom = true},
    {.name = "BodyRead", .code = RC_FAILED, .faults = {{FileOperation::Read, 1}}},
    {.name = "BodyWrite", .code = RC_FAILED, .faults = {{FileOperation::Write, 3}}},
    {.name = "KeyBlockSeek", .code = RC_FAILED, .faults = {{FileOperation::Seek, 1}}},
    {.name = "KeyBlockWrite", .code = RC_FAILED, .faults = {{FileOperation::Write, 4}}},
    {.name = "ReadBack", .code = RC_FAILED, .faults = {{FileOperation::Read, 2}}},
    {.name = "HeaderSeek", .code = RC_FAILED, .faults = {{FileOperation::Seek, 2}}},
    {.name = "HeaderWriteShort",
     .code = RC_FAILED,
     .faults = {{FileOperation::Write, 5, 1, FaultKind::Short}}},
    {.name = "Commit", .code = RC_FAILED, .faults = {{FileOperation::Commit, 1}}},
    {.name = "CancelFirstChunk", .code = RC_CANCELLED, .cancelAt = 1},
    {.name = "CancelSecondChunk", .code = RC_CANCELLED, .sourceSize = 1'310'701, .cancelAt = 2},
};

class EncryptFailureTest : public ::testing::TestWithParam<EncryptFailure> {
protected:
    ResultCode Run(const EncryptFailure& row, ExistingOutput existing = ExistingOutput::Keep) {
        // A missing sourceSize leaves no source file at all.
        if (row.sourceSize) {
            m_folder.Write(kSource, PatternBytes(*row.sourceSize));
        }
        // Grows the one-byte source with holes, reaching sizes near 4 GiB without writing them.
        if (row.sparseSize != 0) {
            std::filesystem::resize_file(m_folder.Path(kSource), row.sparseSize);
        }
        // failing outlives noRandom, which is declared after it and destroyed first. The provider
        // is installed only for noRandom rows and removed when Run returns.
        FailingRandomProvider failing;
        std::optional<ScopedRandomProvider> noRandom;
        if (row.noRandom) {
            noRandom.emplace(failing);
        }
        RecordingProgress progress(row.cancelAt);
        // Faults are armed after the source is written, so those writes do not count toward the
        // numbered calls.
        const ScopedFileFaults faults(row.faults);
        // An empty outputName passes an empty path rather than Path(""), which names the folder
        // itself.
        return EncryptFile(row.sourcePathMissing ? std::string() : m_folder.Path(kSource),
                           row.outputName.empty() ? std::string() : m_folder.Path(row.outputName),
                           row.passwordMissing ? nullptr : &kPassword, progress, existing);
    }

    ContainerTestFolder m_folder;
};

TEST_P(EncryptFailureTest, LeavesNoOutputAndAnEarlierOneAsItWas) {
    const EncryptFailure& row = GetParam();
    EXPECT_EQ(Run(row), row.code);
    // Only the source, where there was one, may remain: no container and no other file.
    std::set<std::string> expected;
    if (row.sourceSize) {
        expected.insert(kSource);
    }
    EXPECT_EQ(m_folder.Names(), expected);

    // Rows that write to kOutput run again over an earlier output with Replace. The same code must
    // come back and the earlier bytes must be unchanged.
    if (row.outputName == kOutput) {
        m_folder.Write(kOutput, kEarlierOutput);
        EXPECT_EQ(Run(row, ExistingOutput::Replace), row.code);
        EXPECT_EQ(m_folder.Read(kOutput), kEarlierOutput);
        expected.insert(kOutput);
        EXPECT_EQ(m_folder.Names(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, EncryptFailureTest, ::testing::ValuesIn(kEncryptFailures), CaseName);

// Without Replace an existing output gives RC_OUTPUT_FAILED and is left as it was. With Replace,
// the 20-byte source gives a 266-byte container (20 + 246), and only the source and the container
// remain.
TEST_F(EncryptFileTest, ReplacesAnEarlierOutputOnlyWhenAllowed) {
    m_folder.Write(kOutput, kEarlierOutput);
    m_folder.Write(kSource, PatternBytes(20));
    RecordingProgress progress;
    EXPECT_EQ(EncryptFile(m_folder.Path(kSource), m_folder.Path(kOutput), &kPassword, progress),
              RC_OUTPUT_FAILED);
    EXPECT_EQ(m_folder.Read(kOutput), kEarlierOutput);
    ASSERT_EQ(EncryptFile(m_folder.Path(kSource), m_folder.Path(kOutput), &kPassword, progress,
                          ExistingOutput::Replace),
              RC_OK);
    EXPECT_EQ(m_folder.Read(kOutput).size(), 266u);
    EXPECT_EQ(m_folder.Names(), (std::set<std::string>{kSource, kOutput}));
}

} // namespace
