// File jobs with a stream at one end: what the ends may be, the rest being the container's.

#include "flows/RunFileOperation.h"
#include "flows/StreamFileOperation.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kPassword = "Tr0ub4dor&3";

class Silent : public ProgressSink {
public:
    // Returning 0 lets every job run to the end without cancelling.
    std::uint32_t ReportProgress(std::uint32_t, std::uint32_t) override { return 0; }
};

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class StreamFileOperationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so the pattern
        // must be a writable array.
        char pattern[] = "/tmp/qmx-flows-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_root = pattern;
        // 100000 bytes of 'p' are encrypted into a.qmx, so each test starts with a plain file and
        // a container that opens with kPassword.
        std::ofstream(m_root / "plain", std::ios::binary) << std::string(100000, 'p');
        Silent progress;
        ASSERT_EQ(RunFileOperation(FileOperationFor(JobCode::JOB_ENCRYPT), Path("plain"),
                                   Path("a.qmx"), kPassword, progress, ExistingOutput::Keep),
                  RC_OK);
    }
    void TearDown() override { fs::remove_all(m_root); }

    std::string Path(const std::string& name) const { return (m_root / name).string(); }

    fs::path m_root;
};

struct IntoSourceCase {
    JobCode operation;
    const char* source;
};

// As `qmx decrypt -o - a.qmx >> a.qmx`: the source would be read while it grows.
TEST_F(StreamFileOperationTest, AnOutputStreamIntoTheSourceIsRefused) {
    // One case for each direction: the output handle appends to the very file the job reads.
    const IntoSourceCase cases[] = {{JobCode::JOB_ENCRYPT, "plain"},
                                    {JobCode::JOB_DECRYPT, "a.qmx"}};
    for (const IntoSourceCase& c : cases) {
        SCOPED_TRACE(c.source);
        const std::string before = Contents(m_root / c.source);
        // O_APPEND leaves the existing bytes in place, so the only way the source could change is
        // the job writing into it.
        FileHandle appending(::open(Path(c.source).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
        ASSERT_TRUE(appending.IsOpen());
        FileJobStreams streams;
        streams.output = &appending;
        Silent progress;
        // The job must be refused with RC_OUTPUT_FAILED before anything is written, which the
        // unchanged contents confirm.
        EXPECT_EQ(RunStreamFileOperation(c.operation, Path(c.source), {}, streams, kPassword,
                                         progress, ExistingOutput::Keep),
                  RC_OUTPUT_FAILED);
        EXPECT_TRUE(Contents(m_root / c.source) == before) << "the source changed";
    }
}

// Without a stream at either end it is the file job, not a stream it does not have.
TEST_F(StreamFileOperationTest, WithoutStreamsItIsTheFileJob) {
    Silent progress;
    // Empty streams fall through to the path-to-path job, so decrypting a.qmx must give back the
    // plain bytes.
    ASSERT_EQ(RunStreamFileOperation(JobCode::JOB_DECRYPT, Path("a.qmx"), Path("back"), {},
                                     kPassword, progress, ExistingOutput::Keep),
              RC_OK);
    EXPECT_TRUE(Contents(m_root / "back") == Contents(m_root / "plain"));
    EXPECT_EQ(RunStreamFileOperation(JobCode::JOB_ENCRYPT, Path("plain"), Path("b.qmx"), {},
                                     kPassword, progress, ExistingOutput::Keep),
              RC_OK);
    EXPECT_TRUE(fs::exists(m_root / "b.qmx"));
}

TEST_F(StreamFileOperationTest, AJobNeedsBothEnds) {
    FileHandle output(::open(Path("out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    FileJobStreams toStream;
    toStream.output = &output;
    Silent progress;
    // With no source path and no input stream there is nothing to read, so the call returns
    // RC_BAD_ARGUMENT.
    EXPECT_EQ(RunStreamFileOperation(JobCode::JOB_DECRYPT, {}, {}, toStream, kPassword, progress,
                                     ExistingOutput::Keep),
              RC_BAD_ARGUMENT);
    // JOB_DONE is neither encrypt nor decrypt, so it is refused even when both ends are present.
    EXPECT_EQ(RunStreamFileOperation(JobCode::JOB_DONE, Path("a.qmx"), {}, toStream, kPassword,
                                     progress, ExistingOutput::Keep),
              RC_BAD_ARGUMENT);
    // The output file stays at zero bytes, so neither refusal wrote anything.
    EXPECT_EQ(fs::file_size(m_root / "out"), 0u);
}

} // namespace
