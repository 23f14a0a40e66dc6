// The read-back of a stored body, over sizes from one byte to more than twice
// its ring of pieces: alone or on two threads, with one digest or two, it gives
// the digests one thread computes over the whole plain body at once, and a
// failed or short read anywhere fails the pass, verification and decryption
// with nothing left behind.

#include "FileContainerFixture.h"
#include "ProcessThreads.h"
#include "container/ContainerFront.h"
#include "container/DecryptFile.h"
#include "container/DigestReadPass.h"
#include "container/EncryptFile.h"
#include "container/VerifyFile.h"
#include "platform/FileFaults.h"
#include "platform/FileHandle.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>

namespace {

constexpr std::uint32_t kPiece = kReadBackChunkSize;
constexpr std::uint32_t kRingSlots = 6;

const std::string kContainer = "body.qmx";
const std::string kOutput = "body";

struct BodySize {
    const char* name;
    std::uint32_t bytes;
};

void PrintTo(const BodySize& size, std::ostream* out) {
    *out << size.name;
}

#if defined(__SANITIZE_ADDRESS__)
#define QMX_TEST_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QMX_TEST_UNDER_SANITIZER 1
#endif
#endif

// Piece boundaries either side, the ring just full, and its slots taken
// again (fifteen pieces fill slot 0 three times). Under the sanitizer the
// portable digests are slow, so only the boundaries of the first piece.
const BodySize kSizes[] = {
    {"OneByte", 1},
    {"PieceLessOne", kPiece - 1},
    {"PieceAndOne", kPiece + 1},
#ifndef QMX_TEST_UNDER_SANITIZER
    {"TwoBytes", 2},
    {"OnePiece", kPiece},
    {"RingLessOne", kRingSlots* kPiece - 1},
    {"Ring", kRingSlots* kPiece},
    {"RingAndOne", kRingSlots* kPiece + 1},
    {"FifteenMiB", 15 * kPiece},
#endif
};

std::uint32_t Pieces(std::uint32_t bytes) {
    return (bytes + kPiece - 1) / kPiece;
}

Sha1Digest Final(Sha1Context& context) {
    Sha1Digest digest;
    std::copy_n(Sha1Final(context), digest.size(), digest.begin());
    return digest;
}

class ReadBackTest : public ::testing::TestWithParam<BodySize> {
protected:
    // A sanitizer's runtime starts a thread of its own beside the first one.
    static void SetUpTestSuite() {
        std::thread([] {}).join();
    }

    // A real container with its body swapped for one of the size under test:
    // Reseal digests it on this thread in one go, the reference for the pass.
    void SetUp() override {
        folder.Write("seed", PatternBytes(100));
        RecordingProgress progress;
        ASSERT_EQ(EncryptFile(folder.Path("seed"), folder.Path(kContainer), &kPassword, progress),
                  RC_OK);
        std::filesystem::remove(folder.Path("seed"));
        plain = Unwrap(folder.Read(kContainer));
        plain.body = PatternBytes(size, size);
        SetU32(plain.keyBlock, KeyBlockOffset::originalSize, size);
        Reseal(plain);
        folder.Write(kContainer, Wrap(plain));
        threadsBefore = ThreadsOfThisProcess();
    }

    Sha1Digest ExpectedContainerDigest() const {
        Sha1Digest digest;
        std::copy_n(plain.header.begin() + FileHeaderOffset::containerDigest, digest.size(),
                    digest.begin());
        return digest;
    }
    Sha1Digest ExpectedBodyDigest() const {
        Sha1Digest digest;
        std::copy_n(plain.keyBlock.begin() + KeyBlockOffset::bodyDigest, digest.size(),
                    digest.begin());
        return digest;
    }

    // The container digest (begun over the plain key block) and the body
    // digest, or the first alone, as verification and encryption use them.
    ResultCode ReadBack(std::size_t digestCount, ReadOverlap overlap, Sha1Context& container,
                        Sha1Context& body) {
        FileHandle file = FileHandle::OpenForReading(folder.Path(kContainer));
        if (!file.IsOpen()) {
            return RC_NOT_FOUND;
        }
        Sha1Init(container);
        Sha1Update(container, plain.keyBlock.data(), kKeyBlockSize);
        Sha1Init(body);
        const std::array<Sha1Context*, 2> digests{&container, &body};
        return DigestReadPass(file, kContainerFrontSize, std::span(digests).first(digestCount),
                              size, overlap);
    }

    void ExpectNothingLeft(const ScopedFileFaults& faults) {
        // A decryption's output may be made, unnamed, but never named.
        EXPECT_EQ(faults.Calls(FileOperation::Commit), 0u);
        EXPECT_EQ(folder.Names(), std::set<std::string>{kContainer});
        EXPECT_EQ(ThreadsOnceSettled(threadsBefore), threadsBefore);
    }

    const std::uint32_t size = GetParam().bytes;
    const std::uint32_t pieces = Pieces(size);
    ContainerTestFolder folder;
    PlainContainer plain;
    std::size_t threadsBefore = 0;
};

constexpr ReadOverlap kOverlaps[] = {ReadOverlap::None, ReadOverlap::Overlapped};

// Alone, one thread reads and digests; side by side with one digest, one
// thread reads and the other digests; with two, each digests one and they
// take turns at reading.
struct PassShape {
    ReadOverlap overlap;
    std::size_t digests;
};
constexpr PassShape kShapes[] = {
    {ReadOverlap::None, 2}, {ReadOverlap::Overlapped, 1}, {ReadOverlap::Overlapped, 2}};

// A read of the body that fails, counted from 0 in the order the reads are
// made: with two readers that order is theirs, not the pieces'.
struct ReadFault {
    std::uint32_t read;
    FaultKind kind;
};

// The first, a middle and the last read; the middle one brings half its
// bytes, as when the file ends early (a one-byte read brings its byte).
std::vector<ReadFault> BodyReadFaults(std::uint32_t size) {
    const std::uint32_t pieces = Pieces(size);
    std::vector<ReadFault> faults{{0, FaultKind::Fail}};
    if (size > 1) {
        faults.push_back({pieces / 2, FaultKind::Short});
    }
    if (pieces > 1) {
        faults.push_back({pieces - 1, FaultKind::Fail});
    }
    return faults;
}

testing::Message Describe(ReadOverlap overlap) {
    return testing::Message() << (overlap == ReadOverlap::Overlapped ? "overlapped" : "alone");
}

testing::Message Describe(const ReadFault& fault) {
    return testing::Message() << "body read " << fault.read
                              << (fault.kind == FaultKind::Short ? " short" : " failed");
}

TEST_P(ReadBackTest, ReadsEachPieceOnceForTheDigestsOfOneThread) {
    for (const PassShape& shape : kShapes) {
        SCOPED_TRACE(Describe(shape.overlap) << ", digests " << shape.digests);
        Sha1Context container{};
        Sha1Context body{};
        const ScopedFileFaults counting({});
        ASSERT_EQ(ReadBack(shape.digests, shape.overlap, container, body), RC_OK);
        EXPECT_EQ(counting.Calls(FileOperation::Read), pieces);
        EXPECT_EQ(Final(container), ExpectedContainerDigest());
        if (shape.digests == 2) {
            EXPECT_EQ(Final(body), ExpectedBodyDigest());
        }
        EXPECT_EQ(ThreadsOnceSettled(threadsBefore), threadsBefore);
    }
}

TEST_P(ReadBackTest, AFaultyReadFailsThePass) {
    for (const ReadOverlap overlap : kOverlaps) {
        for (const ReadFault& fault : BodyReadFaults(size)) {
            SCOPED_TRACE(Describe(overlap) << ", " << Describe(fault));
            // Under a plan of its own the pass's reads count from 1.
            const ScopedFileFaults faults({{FileOperation::Read, fault.read + 1, 1, fault.kind}});
            Sha1Context container{};
            Sha1Context body{};
            EXPECT_EQ(ReadBack(2, overlap, container, body), RC_FAILED);
            EXPECT_GT(faults.Calls(FileOperation::Read), fault.read);
            EXPECT_LE(faults.Calls(FileOperation::Read), pieces);
            ExpectNothingLeft(faults);
        }
    }
}

TEST_P(ReadBackTest, AFaultyReadFailsVerificationAndDecryption) {
    // Where the body's reads begin: verification reads the body last, and a
    // decryption reads it right after all that a wrong password lets it read.
    std::uint32_t verifyReads = 0;
    std::uint32_t readsBeforeVerifying = 0;
    {
        const ScopedFileFaults counting({});
        ASSERT_EQ(VerifyFile(folder.Path(kContainer)), RC_OK);
        verifyReads = counting.Calls(FileOperation::Read);
        RecordingProgress progress;
        const std::string wrongPassword = "not " + kPassword;
        ASSERT_EQ(
            DecryptFile(folder.Path(kContainer), folder.Path(kOutput), &wrongPassword, progress),
            RC_WRONG_PASSWORD);
        readsBeforeVerifying = counting.Calls(FileOperation::Read) - verifyReads;
    }
    ASSERT_GT(verifyReads, pieces);
    const std::uint32_t frontReads = verifyReads - pieces;

    struct Operation {
        const char* name;
        std::uint32_t firstBodyRead;
        std::function<ResultCode()> run;
    };
    const Operation operations[] = {
        {"verify", frontReads + 1, [&] { return VerifyFile(folder.Path(kContainer)); }},
        {"decrypt", readsBeforeVerifying + 1,
         [&] {
             RecordingProgress progress;
             return DecryptFile(folder.Path(kContainer), folder.Path(kOutput), &kPassword,
                                progress);
         }},
    };
    for (const Operation& operation : operations) {
        for (const ReadFault& fault : BodyReadFaults(size)) {
            SCOPED_TRACE(Describe(fault) << " in " << operation.name);
            const std::uint32_t call = operation.firstBodyRead + fault.read;
            const ScopedFileFaults faults({{FileOperation::Read, call, 1, fault.kind}});
            EXPECT_EQ(operation.run(), RC_FAILED);
            EXPECT_GE(faults.Calls(FileOperation::Read), call);
            ExpectNothingLeft(faults);
        }
    }
}

std::string SizeName(const ::testing::TestParamInfo<BodySize>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReadBackTest, ::testing::ValuesIn(kSizes), SizeName);

} // namespace
