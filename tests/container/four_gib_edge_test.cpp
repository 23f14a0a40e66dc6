// Bodies just under 4 GiB, where rounding a size up to whole read-back pieces
// overflows 32 bits. Each container is sparse and its digests are those of a
// read-back that reads nothing, so a pass that skips the body would accept
// it; the body's reads are made to fail, so a pass that reads it ends at once.

#include "FileContainerFixture.h"
#include "container/ContainerFront.h"
#include "container/DecryptFile.h"
#include "container/DigestReadPass.h"
#include "container/EncryptFile.h"
#include "container/VerifyFile.h"
#include "platform/FileFaults.h"
#include "platform/FileHandle.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Calls 1 and 2 read the header and the key block.
constexpr std::uint32_t kFirstBodyRead = 3;

class FourGibEdgeTest : public ::testing::TestWithParam<std::uint32_t> {
protected:
    void SetUp() override {
        m_folder.Write("plain", PatternBytes(2000));
        RecordingProgress progress;
        ASSERT_EQ(
            EncryptFile(m_folder.Path("plain"), m_folder.Path("edge.qmx"), &kPassword, progress),
            RC_OK);
        PlainContainer plain = Unwrap(m_folder.Read("edge.qmx"));
        SetU32(plain.keyBlock, KeyBlockOffset::originalSize, GetParam());
        plain.body.clear();
        Reseal(plain);
        SetU32(plain.header, FileHeaderOffset::totalLength, GetParam() + kKeyBlockSize);
        m_folder.Write("edge.qmx", Wrap(plain));
        std::filesystem::resize_file(m_folder.Path("edge.qmx"),
                                     std::uint64_t{kContainerFrontSize} + GetParam());
    }

    ContainerTestFolder m_folder;
};

TEST_P(FourGibEdgeTest, TheReadBackReadsTheBody) {
    FileHandle file = FileHandle::OpenForReading(m_folder.Path("edge.qmx"));
    ASSERT_TRUE(file.IsOpen());
    Sha1Context digest{};
    Sha1Init(digest);
    const ScopedFileFaults faults({{FileOperation::Read, 1, 0}});
    for (const ReadOverlap overlap : {ReadOverlap::None, ReadOverlap::Overlapped}) {
        EXPECT_EQ(DigestReadPass(file, kContainerFrontSize, digest, GetParam(), overlap),
                  RC_FAILED);
    }
}

TEST_P(FourGibEdgeTest, VerificationReadsTheBody) {
    const ScopedFileFaults faults({{FileOperation::Read, kFirstBodyRead, 0}});
    EXPECT_EQ(VerifyFile(m_folder.Path("edge.qmx")), RC_FAILED);
}

TEST_P(FourGibEdgeTest, DecryptionReadsTheBodyAndNamesNoOutput) {
    const ScopedFileFaults faults({{FileOperation::Read, kFirstBodyRead, 0}});
    RecordingProgress progress;
    EXPECT_EQ(DecryptFile(m_folder.Path("edge.qmx"), m_folder.Path("edge"), &kPassword, progress),
              RC_FAILED);
    EXPECT_EQ(faults.Calls(FileOperation::Write), 0u);
    EXPECT_EQ(faults.Calls(FileOperation::Commit), 0u);
    EXPECT_EQ(m_folder.Names(), (std::set<std::string>{"plain", "edge.qmx"}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FourGibEdgeTest, ::testing::Values(0xFFF00001u, 0xFFFFFF08u));

} // namespace
