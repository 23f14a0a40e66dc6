// The system's reason for a failed file operation reaches the caller's thread,
// also when the failing call ran on a thread of the passes (the writer of the
// body, the reader of the read-back).

#include "FileContainerFixture.h"
#include "container/DecryptFile.h"
#include "container/EncryptFile.h"
#include "platform/FileError.h"
#include "platform/FileFaults.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

struct ReasonCase {
    const char* name;
    bool decrypting;
    FileFault fault;
    int reason;
};

// Three chunks: header and key block placeholders are writes 1 and 2, the body
// writes 3 to 5; encrypting, the source's reads are 1 to 3 and the read-back's
// from 4 on.
const ReasonCase kReasons[] = {
    {"EncryptDiskFullInTheBody", false, {FileOperation::Write, 4, 1, FaultKind::Short}, ENOSPC},
    {"EncryptReadBackFails", false, {FileOperation::Read, 5}, EIO},
    {"EncryptNoOutputFolder", false, {FileOperation::Create, 1}, EIO},
    {"DecryptDiskFullInTheBody", true, {FileOperation::Write, 2, 1, FaultKind::Short}, ENOSPC},
};

class FailureReasonTest : public ::testing::TestWithParam<ReasonCase> {
protected:
    ContainerTestFolder m_folder;
};

TEST_P(FailureReasonTest, ReachesTheCaller) {
    const ReasonCase& row = GetParam();
    m_folder.Write("plain", PatternBytes(3'000'000));
    RecordingProgress progress;
    ASSERT_EQ(EncryptFile(m_folder.Path("plain"), m_folder.Path("plain.qmx"), &kPassword, progress),
              RC_OK);
    ClearFileError();
    const ScopedFileFaults faults({row.fault});
    const ResultCode code =
        row.decrypting
            ? DecryptFile(m_folder.Path("plain.qmx"), m_folder.Path("opened"), &kPassword, progress)
            : EncryptFile(m_folder.Path("plain"), m_folder.Path("again.qmx"), &kPassword, progress);
    EXPECT_NE(code, RC_OK);
    EXPECT_EQ(FirstFileError(), row.reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailureReasonTest, ::testing::ValuesIn(kReasons),
                         [](const ::testing::TestParamInfo<ReasonCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
