// Work buffers that cannot be allocated: both file operations answer
// RC_NO_MEMORY and leave no output, through a replaced global operator new
// that refuses allocations of one chosen size.

#include "FileContainerFixture.h"
#include "ReplacedOperatorNew.h"
#include "container/BodyPass.h"
#include "container/DecryptFile.h"
#include "container/DigestReadPass.h"
#include "container/EncryptFile.h"

#include <gtest/gtest.h>

namespace {

// Read by the refusing lambda below, which captures nothing and so takes its size from here.
std::size_t g_refusedSize = 0;

// While one lives, allocations of exactly the chosen size fail, and its end clears the hook; it
// cannot be copied, so the hook is cleared only once.
class ScopedRefusedSize {
public:
    explicit ScopedRefusedSize(std::size_t size) {
        g_refusedSize = size;
        g_refuseAllocation = [](std::size_t wanted) { return wanted == g_refusedSize; };
    }
    ~ScopedRefusedSize() { g_refuseAllocation = nullptr; }
    ScopedRefusedSize(const ScopedRefusedSize&) = delete;
    ScopedRefusedSize& operator=(const ScopedRefusedSize&) = delete;
};

} // namespace

namespace {

enum class Operation { Encrypt, Decrypt };

struct AllocationCase {
    const char* name;
    Operation operation;
    std::size_t refusedSize;
};

// Each row refuses one buffer size during one operation: the body chunk, or the read-back buffer,
// which decryption needs for verification.
const AllocationCase kCases[] = {
    {"EncryptBodyChunk", Operation::Encrypt, kBodyChunkSize},
    {"EncryptReadBack", Operation::Encrypt, kReadBackBufferSize},
    {"DecryptVerification", Operation::Decrypt, kReadBackBufferSize},
    {"DecryptBodyChunk", Operation::Decrypt, kBodyChunkSize},
};

void PrintTo(const AllocationCase& row, std::ostream* out) {
    *out << row.name;
}

// Names each instance after its row.
std::string CaseName(const ::testing::TestParamInfo<AllocationCase>& info) {
    return info.param.name;
}

class AllocationTest : public ::testing::TestWithParam<AllocationCase> {};

TEST_P(AllocationTest, AnswersNoMemoryAndLeavesNoOutput) {
    ContainerTestFolder folder;
    // More than one piece of either pass, so their buffers take their whole size.
    static_assert(kBodyChunkSize > kReadBackChunkSize);
    folder.Write("plain", PatternBytes(kBodyChunkSize + 5));
    RecordingProgress progress;
    ASSERT_EQ(EncryptFile(folder.Path("plain"), folder.Path("plain.qmx"), &kPassword, progress),
              RC_OK);
    const bool encrypting = GetParam().operation == Operation::Encrypt;
    const std::string output = encrypting ? "again.qmx" : "back";
    ResultCode code = RC_OK;
    {
        // The refusal ends with this block, so allocations of the same size made by the checks
        // below still succeed.
        const ScopedRefusedSize refused(GetParam().refusedSize);
        code =
            encrypting
                ? EncryptFile(folder.Path("plain"), folder.Path(output), &kPassword, progress)
                : DecryptFile(folder.Path("plain.qmx"), folder.Path(output), &kPassword, progress);
    }
    // The refused buffer must surface as RC_NO_MEMORY, and nothing may remain beside the source
    // and its container.
    EXPECT_EQ(code, RC_NO_MEMORY);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"plain", "plain.qmx"}));
}

INSTANTIATE_TEST_SUITE_P(Buffers, AllocationTest, ::testing::ValuesIn(kCases), CaseName);

} // namespace
