// A source that changes while it is read: appended to or rewritten in place
// during encryption, or rewritten between the verification of a container and
// the end of its deciphering. Each gives RC_FAILED with nothing written.

#include "FileContainerFixture.h"
#include "container/DecryptFile.h"
#include "container/EncryptFile.h"
#include "platform/FileError.h"

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

constexpr std::size_t kThreeChunks = 3'000'000;

// A progress sink that changes the file at one report (counted from 1).
class ChangingProgress : public ProgressSink {
public:
    ChangingProgress(std::size_t at, std::function<void()> change)
        : m_at(at), m_change(std::move(change)) {}

    std::uint32_t ReportProgress(std::uint32_t, std::uint32_t) override {
        if (++m_reports == m_at) {
            m_change();
        }
        return 0;
    }

private:
    std::size_t m_at;
    std::size_t m_reports = 0;
    std::function<void()> m_change;
};

// Long ago, so that a change now cannot fall in the same clock tick.
void MakeOld(const std::string& path) {
    const timespec times[2] = {{946'684'800, 0}, {946'684'800, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

void Append(const std::string& path) {
    std::ofstream(path, std::ios::binary | std::ios::app) << "more";
}

// The same length, other bytes at the front.
void RewriteInPlace(const std::string& path) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.write("XXXX", 4);
}

// The very same bytes written again: only the times tell.
void Touch(const std::string& path) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    char first = 0;
    file.read(&first, 1);
    file.seekp(0);
    file.write(&first, 1);
}

struct ChangeCase {
    const char* name;
    bool decrypting;
    std::size_t atReport;
    void (*change)(const std::string&);
};

const ChangeCase kChanges[] = {
    {"EncryptAppendedTo", false, 1, Append},
    {"EncryptRewrittenInPlace", false, 2, RewriteInPlace},
    {"DecryptTouchedBeforeVerification", true, 1, Touch},
    {"DecryptTouchedWhileDeciphered", true, 2, Touch},
    {"DecryptAppendedToWhileDeciphered", true, 3, Append},
};

class ChangingSourceTest : public ::testing::TestWithParam<ChangeCase> {
protected:
    ContainerTestFolder m_folder;
};

TEST_P(ChangingSourceTest, FailsWithNothingWritten) {
    const ChangeCase& row = GetParam();
    m_folder.Write("plain", PatternBytes(kThreeChunks));
    RecordingProgress quiet;
    ASSERT_EQ(EncryptFile(m_folder.Path("plain"), m_folder.Path("plain.qmx"), &kPassword, quiet),
              RC_OK);
    const std::string source = m_folder.Path(row.decrypting ? "plain.qmx" : "plain");
    const std::string output = m_folder.Path(row.decrypting ? "opened" : "again.qmx");
    MakeOld(source);

    ChangingProgress progress(row.atReport, [&] { row.change(source); });
    ClearFileError();
    const ResultCode code = row.decrypting ? DecryptFile(source, output, &kPassword, progress)
                                           : EncryptFile(source, output, &kPassword, progress);
    EXPECT_EQ(code, RC_FAILED);
    EXPECT_EQ(FirstFileError(), kFileChangedWhileRead);
    EXPECT_EQ(m_folder.Names(), (std::set<std::string>{"plain", "plain.qmx"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangingSourceTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ChangeCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
