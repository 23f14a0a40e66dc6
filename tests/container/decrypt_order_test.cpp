// Decryption reads the body once, deciphering while it verifies, yet must
// answer as verifying the whole container before deciphering it did. Each row
// runs through DecryptFile and through that older order, built here from
// VerifyOpenFile and a decipher BodyPass, and both must give the row's code,
// the same reason, the same reports where the body is sound, and the same
// folder.

#include "FileContainerFixture.h"
#include "container/BodyPass.h"
#include "container/ContainerFront.h"
#include "container/DecryptFile.h"
#include "container/EncryptFile.h"
#include "container/FilePasswordKey.h"
#include "container/OpenSafeOutput.h"
#include "container/PasswordVerifier.h"
#include "container/UnchangedSource.h"
#include "container/VerifyFile.h"
#include "platform/FileError.h"
#include "platform/FileFaults.h"
#include "platform/FileHandle.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Both orders use these two names, so their folders can be compared name for name.
const std::string kContainer = "data.bin.qmx";
const std::string kOutput = "data.bin";
// Written to the output path before each Replace run; any failed decryption must leave exactly
// these four bytes there.
const Bytes kEarlierOutput = {'k', 'e', 'e', 'p'};
// Differs from kPassword by its prefix, so the key derived from it fails the verifier check.
const std::string kWrongPassword = "not " + kPassword;

// Rebuilds the older order: every check on the front and the password, then VerifyOpenFile over
// the whole container, and only then the output file and a deciphering BodyPass. Nothing is
// created before verification ends, so damage or a read failure in the body gives its code with no
// output touched, and DecryptFile must give that same answer.
ResultCode VerifyThenDecipher(const std::string& sourcePath, const std::string& outputPath,
                              const std::string& password, ProgressSink& progress,
                              ExistingOutput existing) {
    FileHandle source = FileHandle::OpenForReading(sourcePath);
    if (!source.IsOpen()) {
        return RC_NOT_FOUND;
    }
    // Taken right after opening and checked twice, once after verification and once after
    // deciphering, so a source that changes during either read gives a failure instead of output.
    const UnchangedSource unchanged(source);
    const std::optional<std::uint64_t> size = source.Size();
    if (!size) {
        return RC_FAILED;
    }
    ContainerFront front;
    // Reads the front, which the fault counts in Run treat as the container's first two reads.
    if (const ResultCode code = ReadContainerFront(source, front); code != RC_OK) {
        return code;
    }
    // Checks the front against the file's real size, read just above.
    if (const ResultCode code = CheckContainerFront(front, *size); code != RC_OK) {
        return code;
    }
    // A container without the password flag is refused before any key is derived.
    if (!HasPasswordFlag(front)) {
        return RC_KEY_PROTECTED;
    }
    FilePasswordKey key;
    key.Derive(password);
    if (const ResultCode code = CheckVerifier(front.keyBlock, key.Bytes()); code != RC_OK) {
        return code;
    }
    // The rows count this as report 1: CancelAtThePassword, with cancelAt 1, ends here as
    // RC_CANCELLED, after the password is accepted and before any body is read.
    if (progress.ReportProgress(0, 0) != 0) {
        return RC_CANCELLED;
    }
    // Reads the whole container without writing anything; a flipped last byte is found only at the
    // end of this read.
    if (const ResultCode code = VerifyOpenFile(source); code != RC_OK) {
        return code;
    }
    if (const ResultCode changed = unchanged.Check(); changed != RC_OK) {
        return changed;
    }
    // Verification has moved the handle, so deciphering must start again just past the front.
    if (!source.SeekTo(kContainerFrontSize)) {
        return RC_FAILED;
    }
    // Opened only after verification, so with ExistingOutput::Replace every failure above leaves
    // the earlier file untouched.
    SafeOutputFile output;
    if (const ResultCode code = OpenSafeOutput(source, outputPath, existing, output);
        code != RC_OK) {
        return code;
    }
    // Deciphers StoredOriginalSize(front) bytes with the derived key and the 20 key-block bytes at
    // KeyBlockOffset::nonce; with kLarge its chunk reports follow the password's, which is why
    // CancelLastChunk uses cancelAt 5.
    if (const ResultCode code = BodyPass(
            BodyDirection::Decrypt, source, output.File(), StoredOriginalSize(front), key.Bytes(),
            std::span(front.keyBlock).subspan<KeyBlockOffset::nonce, 20>(), nullptr, progress);
        code != RC_OK) {
        return code;
    }
    if (const ResultCode changed = unchanged.Check(); changed != RC_OK) {
        return changed;
    }
    // Nothing is committed unless every step passed; a failed commit gives RC_FAILED, as the
    // CommitFails row expects.
    return output.Commit() ? RC_OK : RC_FAILED;
}

// Ways to spoil the container that SetUp writes; kCases pairs each with the code it must produce.
enum class Damage { None, KeyBlock, Body, BodyDigest, ContainerDigest, Length, EmptyBody };

// Either flips a bit in the stored bytes and writes them back as they are, or edits the unwrapped
// parts and writes them wrapped again; None leaves the file unwritten.
void Apply(Damage damage, ContainerTestFolder& folder) {
    Bytes stored = folder.Read(kContainer);
    PlainContainer plain = Unwrap(stored);
    switch (damage) {
    case Damage::None:
        return;
    // A bit inside the key block, past the header, in the stored form; the row expects RC_CORRUPT.
    case Damage::KeyBlock:
        stored[kFileHeaderSize + 100] ^= 1;
        folder.Write(kContainer, stored);
        return;
    case Damage::Body:
        // The last byte: only the end of the read can tell.
        stored.back() ^= 1;
        folder.Write(kContainer, stored);
        return;
    // Only the stored body digest changes before Reseal; its row excludes reports from comparison,
    // as the mismatch appears only once the body has been read.
    case Damage::BodyDigest:
        plain.keyBlock[KeyBlockOffset::bodyDigest] ^= 1;
        Reseal(plain, true);
        break;
    // Not resealed, so the header's container digest no longer matches the rest.
    case Damage::ContainerDigest:
        plain.header[FileHeaderOffset::containerDigest] ^= 1;
        break;
    // Resealed, so the digests hold but the stored original size is one less than the body's
    // length.
    case Damage::Length:
        SetU32(plain.keyBlock, KeyBlockOffset::originalSize,
               static_cast<std::uint32_t>(plain.body.size() - 1));
        Reseal(plain);
        break;
    // No body, a matching size of 0 and fresh digests: a well-formed container that the row
    // expects refused as RC_BAD_ARGUMENT.
    case Damage::EmptyBody:
        plain.body.clear();
        SetU32(plain.keyBlock, KeyBlockOffset::originalSize, 0);
        Reseal(plain);
        break;
    }
    folder.Write(kContainer, Wrap(plain));
}

constexpr std::size_t kSmall = 5000;
// Three whole chunks and a short fourth, read in four pieces on two threads.
constexpr std::size_t kLarge = 3 * kBodyChunkSize + 4321;

// One row: how the container is spoilt, which file call fails and how, when progress cancels, and
// the code both orders must give.
struct OrderCase {
    const char* name;
    ResultCode code;
    std::size_t plainSize = kLarge;
    Damage damage = Damage::None;
    bool wrongPassword = false;
    // The body's reads counted from 1, whichever order reads the front how often.
    std::uint32_t bodyRead = 0;
    // Passed as the fault's count; EveryBodyReadFails sets it to 0.
    std::uint32_t bodyReads = 1;
    FaultKind readKind = FaultKind::Fail;
    std::vector<FileFault> faults = {};
    // The report number at which RecordingProgress cancels; report 1 is the password's, and the
    // body's chunk reports follow it.
    std::size_t cancelAt = 0;
};

// Lets gtest print a row by its name.
void PrintTo(const OrderCase& row, std::ostream* out) {
    *out << row.name;
}

using enum Damage;
// Shortens the many write-fault rows.
constexpr FileOperation kWrite = FileOperation::Write;

// Each code is what the older order gives: it verifies the whole body before creating, writing or
// committing output and before any chunk report, so damage or a failed body read outranks a later
// create, write or commit fault or a cancel past report 1, as in WriteFailsInADamagedBody,
// CancelInADamagedBody and OutputUncreatableThenAReadFails.
const OrderCase kCases[] = {
    {.name = "IntactSmall", .code = RC_OK, .plainSize = kSmall},
    {.name = "Intact", .code = RC_OK},
    {.name = "WrongPassword", .code = RC_WRONG_PASSWORD, .wrongPassword = true},
    {.name = "KeyBlockDamaged", .code = RC_CORRUPT, .damage = KeyBlock},
    {.name = "BodyDamagedSmall", .code = RC_CORRUPT, .plainSize = kSmall, .damage = Body},
    {.name = "BodyDamaged", .code = RC_CORRUPT, .damage = Body},
    {.name = "BodyDigestDamaged", .code = RC_CORRUPT, .damage = BodyDigest},
    {.name = "ContainerDigestDamaged", .code = RC_CORRUPT, .damage = ContainerDigest},
    {.name = "LengthsDisagree", .code = RC_CORRUPT, .damage = Length},
    {.name = "EmptyBody", .code = RC_BAD_ARGUMENT, .damage = EmptyBody},
    {.name = "FirstBodyReadFails", .code = RC_FAILED, .bodyRead = 1},
    {.name = "LastBodyReadFails", .code = RC_FAILED, .bodyRead = 4},
    {.name = "BodyReadShort", .code = RC_FAILED, .bodyRead = 2, .readKind = FaultKind::Short},
    {.name = "EveryBodyReadFails", .code = RC_FAILED, .bodyRead = 1, .bodyReads = 0},
    {.name = "ReadFailsInADamagedBody", .code = RC_FAILED, .damage = Body, .bodyRead = 4},
    {.name = "FirstWriteFailsSmall",
     .code = RC_FAILED,
     .plainSize = kSmall,
     .faults = {{kWrite, 1}}},
    {.name = "FirstWriteFails", .code = RC_FAILED, .faults = {{kWrite, 1}}},
    {.name = "LastWriteFails", .code = RC_FAILED, .faults = {{kWrite, 4}}},
    {.name = "DiskFull", .code = RC_FAILED, .faults = {{kWrite, 2, 0, FaultKind::Short}}},
    {.name = "WriteFailsInADamagedBody",
     .code = RC_CORRUPT,
     .damage = Body,
     .faults = {{kWrite, 1}}},
    {.name = "DiskFullInADamagedBodySmall",
     .code = RC_CORRUPT,
     .plainSize = kSmall,
     .damage = Body,
     .faults = {{kWrite, 1, 1, FaultKind::Short}}},
    {.name = "WriteFailsInABodyWithAWrongDigest",
     .code = RC_CORRUPT,
     .damage = BodyDigest,
     .faults = {{kWrite, 2}}},
    {.name = "DiskFullThenAReadFails",
     .code = RC_FAILED,
     .bodyRead = 4,
     .faults = {{kWrite, 1, 1, FaultKind::Short}}},
    {.name = "CancelAtThePassword", .code = RC_CANCELLED, .cancelAt = 1},
    {.name = "CancelFirstChunkSmall", .code = RC_CANCELLED, .plainSize = kSmall, .cancelAt = 2},
    {.name = "CancelFirstChunk", .code = RC_CANCELLED, .cancelAt = 2},
    {.name = "CancelLastChunk", .code = RC_CANCELLED, .cancelAt = 5},
    {.name = "CancelInADamagedBody", .code = RC_CORRUPT, .damage = Body, .cancelAt = 2},
    {.name = "CancelInADamagedBodySmall",
     .code = RC_CORRUPT,
     .plainSize = kSmall,
     .damage = Body,
     .cancelAt = 2},
    {.name = "CancelWithAWrongContainerDigest",
     .code = RC_CORRUPT,
     .damage = ContainerDigest,
     .cancelAt = 3},
    {.name = "CancelThenAReadFails", .code = RC_FAILED, .bodyRead = 4, .cancelAt = 2},
    {.name = "CancelAfterAFailedWrite",
     .code = RC_FAILED,
     .faults = {{kWrite, 1}},
     .cancelAt = 3},
    {.name = "CancelAtTheChunkWhoseWriteWouldFail",
     .code = RC_CANCELLED,
     .faults = {{kWrite, 1}},
     .cancelAt = 2},
    {.name = "CancelBeforeAFailingWrite",
     .code = RC_CANCELLED,
     .faults = {{kWrite, 2}},
     .cancelAt = 3},
    {.name = "OutputUncreatable",
     .code = RC_OUTPUT_FAILED,
     .faults = {{FileOperation::Create, 1}}},
    {.name = "OutputUncreatableForADamagedBody",
     .code = RC_CORRUPT,
     .damage = Body,
     .faults = {{FileOperation::Create, 1}}},
    {.name = "OutputUncreatableThenAReadFails",
     .code = RC_FAILED,
     .bodyRead = 3,
     .faults = {{FileOperation::Create, 1}}},
    {.name = "CommitFails", .code = RC_FAILED, .faults = {{FileOperation::Commit, 1}}},
    {.name = "CommitFailsForADamagedBody",
     .code = RC_CORRUPT,
     .damage = Body,
     .faults = {{FileOperation::Commit, 1}}},
};

// What one run leaves behind, compared field by field between the two orders.
struct Outcome {
    ResultCode code = RC_OK;
    // The first system error recorded during the run, as FirstFileError gives it.
    int reason = 0;
    std::vector<ProgressReport> reports;
    std::set<std::string> names;
    Bytes output;
};

enum class Order { OnePass, VerifyFirst };

class DecryptOrderTest : public ::testing::TestWithParam<OrderCase> {
protected:
    // Each row gets a fresh container from plain, then its damage; faults are armed only later, in
    // Run.
    void SetUp() override {
        const OrderCase& row = GetParam();
        folder.Write("plain", plain);
        RecordingProgress progress;
        ASSERT_EQ(EncryptFile(folder.Path("plain"), folder.Path(kContainer), &kPassword, progress),
                  RC_OK);
        Apply(row.damage, folder);
    }

    Outcome Run(Order order, ExistingOutput existing) {
        const OrderCase& row = GetParam();
        // The older order reads the front a second time before the body.
        const std::uint32_t frontReads = order == Order::OnePass ? 2 : 4;
        std::vector<FileFault> faults = row.faults;
        if (row.bodyRead != 0) {
            // Body reads are shifted past the front's reads, so one row names the same body read
            // in both orders: LastBodyReadFails, with bodyRead 4, fails read 6 in one pass and
            // read 8 in the older order.
            faults.push_back(
                {FileOperation::Read, frontReads + row.bodyRead, row.bodyReads, row.readKind});
        }
        const std::string& password = row.wrongPassword ? kWrongPassword : kPassword;
        RecordingProgress progress(row.cancelAt);
        Outcome outcome;
        // FirstFileError keeps the first reason, so the previous run's must be cleared.
        ClearFileError();
        {
            // Faults apply only inside this block, so the folder reads below cannot be failed by
            // the plan.
            const ScopedFileFaults plan(faults);
            outcome.code =
                order == Order::OnePass
                    ? DecryptFile(folder.Path(kContainer), folder.Path(kOutput), &password,
                                  progress, existing)
                    : VerifyThenDecipher(folder.Path(kContainer), folder.Path(kOutput), password,
                                         progress, existing);
        }
        outcome.reason = FirstFileError();
        outcome.reports = progress.reports;
        outcome.names = folder.Names();
        // With no output this read is empty, which is the Bytes{} the test expects.
        outcome.output = folder.Read(kOutput);
        // Removed so the next run, of either order, starts without an output.
        std::filesystem::remove(folder.Path(kOutput));
        return outcome;
    }

    // Built from the row's plainSize before SetUp runs, and kept to compare against a successful
    // output.
    const Bytes plain = PatternBytes(GetParam().plainSize, 3);
    ContainerTestFolder folder;
};

TEST_P(DecryptOrderTest, AnswersAsVerifyingFirstDid) {
    const OrderCase& row = GetParam();
    // Where the body is damaged or unreadable, the older order never reached its chunk reports.
    const bool soundBody = row.bodyRead == 0 && row.damage != Body &&
                           row.damage != BodyDigest && row.damage != ContainerDigest;
    // Every row runs twice: first with no earlier output, then replacing one.
    for (const ExistingOutput existing : {ExistingOutput::Keep, ExistingOutput::Replace}) {
        SCOPED_TRACE(existing == ExistingOutput::Keep ? "no earlier output" : "replacing one");
        const auto run = [&](Order order) {
            // Written again before each order, so both meet the same earlier file.
            if (existing == ExistingOutput::Replace) {
                folder.Write(kOutput, kEarlierOutput);
            }
            return Run(order, existing);
        };
        // The reference runs first; Run removes its output, so the one-pass run starts from the
        // same folder.
        const Outcome reference = run(Order::VerifyFirst);
        const Outcome onePass = run(Order::OnePass);
        EXPECT_EQ(reference.code, row.code);
        EXPECT_EQ(onePass.code, row.code);
        EXPECT_EQ(onePass.reason, reference.reason);
        EXPECT_EQ(onePass.names, reference.names);
        EXPECT_TRUE(onePass.output == reference.output);
        // A success holds the plaintext; a failure keeps the earlier output when replacing and
        // leaves none otherwise.
        const Bytes expected = row.code == RC_OK                       ? plain
                               : existing == ExistingOutput::Replace ? kEarlierOutput
                                                                     : Bytes{};
        EXPECT_TRUE(onePass.output == expected);
        if (soundBody) {
            EXPECT_EQ(onePass.reports, reference.reports);
        }
    }
}

// Test names come from the rows' names.
INSTANTIATE_TEST_SUITE_P(Cases, DecryptOrderTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OrderCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
