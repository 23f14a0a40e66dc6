/*
 * Runs the driver scenarios under GoogleTest: CFileJobDriver gets whole batches of dropped paths
 * from a temporary folder, and each test checks what it asked, showed and wrote. The DriverTest
 * fixture gives each test a fresh TestFolder and a ScriptedInteraction scripted with passwords,
 * answers, cancel points or a hook; RunBatch hands the full paths to OnStartJobs in drop order.
 * Parameterised suites take their rows from const vectors and name each instance from the row's
 * description through TestName. Expected lines are built by the helpers, filtered by prefix and
 * compared with the host's transcript, and outputs are read back or decrypted with Opened.
 */
#include "ScriptedInteraction.h"
#include "container/DecryptFile.h"
#include "flows/CFileJobDriver.h"
#include "flows/JobCodes.h"
#include "platform/FileFaults.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Content of the dropped sources; outputs must equal it, with a file name appended where each
// output must be told apart.
const std::string kPlain = "The plain text of a dropped file.\n";
// Earlier content of an output; still finding it afterwards shows nothing replaced it.
const std::string kOld = "An existing output that must survive.\n";

// Prompt expected when the drop holds more than one entry, folders included.
const std::string kEncryptFiles = "prompt+confirm: Enter a password to encrypt files with.";
// Error line for a dropped folder, shared by the prompt and summary rows.
const std::string kFolderError = "error: Error. Encryption/Decryption of folders is not supported.";

// The job code as its number, so expected lines do not rely on the enumerator names.
std::string Code(JobCode mode) {
    return std::to_string(static_cast<int>(mode));
}

// Expected display line: the code, the fixed field 0 and the output path under <dir>.
std::string Showing(JobCode mode, const std::string& path) {
    return "display " + Code(mode) + " 0: <dir>/" + path;
}

std::string RunLine(JobCode mode, const std::string& source, const std::string& output,
                    const std::string& password) {
    // For example "run <code>: <dir>/a.txt -> <dir>/a.txt.qmx with pw"; jobs that replace an
    // existing output are expected with ", replacing" appended.
    return "run " + Code(mode) + ": <dir>/" + source + " -> <dir>/" + output + " with " + password;
}

std::string DecryptPrompt(const std::string& source) {
    // Expected per-container prompt, which has no confirm step.
    return "prompt: Enter password to decrypt file \"<dir>/" + source + "\" with.";
}

std::string WrongPasswordError(const std::string& source) {
    // Expected error after a prompted password fails, trailing newline and code included.
    return "error: File \"<dir>/" + source +
           "\" could not be decrypted because the password is incorrect.(0x0000000C)\n";
}

std::string ReplaceQuestion(const std::string& output) {
    // Expected question before an existing, non-empty output is replaced.
    return "yes/no: File \"<dir>/" + output + "\" already exists.\n\nDo you want to replace it?";
}

// Lines that start with kind, in order; "retry" also matches "retry/cancel:" lines, and no match
// gives an empty vector.
Lines Filtered(const Lines& transcript, const std::string& kind) {
    Lines lines;
    for (const std::string& line : transcript) {
        if (line.starts_with(kind)) {
            lines.push_back(line);
        }
    }
    return lines;
}

// The length the path limit counts: UTF-16 code units, two for a character beyond the BMP.
std::size_t Utf16Length(const std::string& text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes whose top bits are 10 continue a UTF-8 sequence and are skipped, so each character
        // is counted once at its lead byte. A lead byte of 0xF0 or more opens a four-byte
        // sequence, a character beyond the BMP that takes a surrogate pair, hence 2; an ASCII name
        // of n bytes counts n and a two-byte sequence counts 1. The input is taken as valid UTF-8.
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

// Decrypts a container the batch made, to show which password its job used.
std::string Opened(const TestFolder& folder, const std::string& name, const std::string& password) {
    // Sink that answers 0 to each progress report, so the decryption needs no host.
    struct : ProgressSink {
        std::uint32_t ReportProgress(std::uint32_t, std::uint32_t) override { return 0; }
    } sink;
    // Writes a new .opened file beside the container, so any listing of the folder's entries must
    // come first.
    const std::string opened = folder.PathOf(name + ".opened");
    // A failed decryption gives a marker no expected content equals, so a wrong password is a
    // plain mismatch.
    if (DecryptFile(folder.PathOf(name), opened, &password, sink) != RC_OK) {
        return "<not opened>";
    }
    return folder.Read(name + ".opened");
}

// Full paths in drop order, which the driver is expected to keep.
std::vector<std::string> PathsOf(const TestFolder& folder, const Lines& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        paths.push_back(folder.PathOf(name));
    }
    return paths;
}

bool MakeFolder(const std::string& path) {
    std::error_code error;
    // The error_code overloads report failure instead of throwing; success is judged by the folder
    // existing afterwards, so one that already existed also counts even though create_directories
    // returns false for it.
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

// A row's description as a test name: its words joined, each capitalised.
std::string TestName(const std::string& description) {
    std::string name;
    bool wordStart = true;
    for (const char c : description) {
        // Anything that is not a letter or digit is dropped and starts a new word, so "no '.' at
        // all" becomes "NoAtAll" and "255 characters" becomes "255Characters". GoogleTest needs
        // unique instance names, so two rows whose descriptions differ only in punctuation or in
        // the case of a word's first letter would clash.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name;
}

// Fixture shared by plain and parameterised tests; SetUp makes a fresh folder and host for each
// test, so no test sees another's files or script.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::make_unique<TestFolder>();
        // A fatal failure here stops the test before its body runs, and prints the folder path.
        ASSERT_TRUE(m_folder->IsUsable()) << m_folder->Path();
        // The host is built from the folder's path, and the expected lines write <dir> where that
        // path stands.
        m_host = std::make_unique<ScriptedInteraction>(m_folder->Path());
    }
    void TearDown() override {
        // The host was built from the folder's path, so it goes first and the folder last.
        m_host.reset();
        m_folder.reset();
    }

    void RunBatch(const Lines& names) {
        // A fresh driver per batch; the checks after each call assume the whole batch, summary
        // included, has finished when OnStartJobs returns.
        CFileJobDriver driver(*m_host);
        driver.OnStartJobs(PathsOf(*m_folder, names));
    }

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedInteraction> m_host;
};

// Joins the fixture with a row type, so each TEST_P body reaches m_folder, m_host and RunBatch
// along with GetParam.
template <class Row>
class DriverRows : public DriverTest, public ::testing::WithParamInterface<Row> {};

template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    // Every row type needs a name field, from which the instance name is built.
    return TestName(info.param.name);
}

struct DirectionRow {
    // Description of the row, turned into the test name.
    std::string name;
    std::string source;
    JobCode operation;
    // Expected output path relative to the folder.
    std::string output;
};

// The text after the last '.' in the whole path decides, case ignored, and only has to begin with
// qmx. Decrypting cuts at that '.', so "report.qmxold" gives "report"; encrypting appends ".qmx",
// so "report.qmx.txt" gives "report.qmx.txt.qmx". The last '.' may sit in a folder name, as
// "data.qmx/notes" giving "data" shows.
const std::vector<DirectionRow> kDirectionRows{
    {"upper case", "report.QMX", JobCode::JOB_DECRYPT, "report"},
    {"mixed case", "report.Qmx", JobCode::JOB_DECRYPT, "report"},
    {"four-character prefix", "report.qmxold", JobCode::JOB_DECRYPT, "report"},
    {"another last extension", "report.qmx.txt", JobCode::JOB_ENCRYPT, "report.qmx.txt.qmx"},
    {"inside a folder data.qmx", "data.qmx/notes", JobCode::JOB_DECRYPT, "data"},
    {"no '.' at all", "notes", JobCode::JOB_ENCRYPT, "notes.qmx"},
};

using DirectionRule = DriverRows<DirectionRow>;

TEST_P(DirectionRule, DecidesOperationAndOutput) {
    const DirectionRow& row = GetParam();
    if (row.operation == JobCode::JOB_DECRYPT) {
        // Decrypt rows need a real container made with "pw"; encrypt rows need only plain text.
        ASSERT_FALSE(m_folder->WriteContainer(row.source, kPlain, "pw").empty());
    } else {
        m_folder->Write(row.source, kPlain);
    }
    RunBatch({row.source});
    // No password is scripted, yet the run line shows "pw", so this depends on the host's default
    // answer; exactly one run and no error are expected.
    EXPECT_EQ(Filtered(m_host->transcript, "run"),
              Lines{RunLine(row.operation, row.source, row.output, "pw")});
    EXPECT_EQ(Filtered(m_host->transcript, "error"), Lines{});
    if (row.operation == JobCode::JOB_DECRYPT) {
        EXPECT_EQ(m_folder->Read(row.output), kPlain);
    } else {
        // Decrypting an encrypted output with "pw" shows the job used that password.
        EXPECT_EQ(Opened(*m_folder, row.output, "pw"), kPlain);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DirectionRule, ::testing::ValuesIn(kDirectionRows),
                         RowName<DirectionRow>);

// A container named ".qmx" alone decrypts to its folder's path, which no file can take: refused
// as an output that cannot be made, before a password is asked for nothing.
TEST_F(DriverTest, ContainerWithoutName) {
    ASSERT_FALSE(m_folder->WriteContainer(".qmx", kPlain, "pw").empty());
    RunBatch({".qmx"});
    // Only the error is recorded: no prompt, display or run.
    ASSERT_EQ(m_host->transcript.size(), 1U);
    const std::string& error = m_host->transcript.front();
    EXPECT_TRUE(error.starts_with("error: File \"<dir>/.qmx\" could not be decrypted because the "
                                  "output file could not be created."))
        << error;
    // Start and end are checked apart, so the text between them may vary.
    EXPECT_TRUE(error.ends_with("(0x0000003D)\n")) << error;
    // The refusal leaves the folder as it was.
    EXPECT_EQ(m_folder->Entries(), Lines{".qmx"});
}

TEST_F(DriverTest, ThreeFilesInDropOrderOnePrompt) {
    for (const std::string name : {"a.txt", "b.txt", "c.txt"}) {
        // Each source gets its own content, so decrypting one container shows it holds its own
        // file.
        m_folder->Write(name, kPlain + name);
    }
    // One password for three files: a single prompt whose answer every job reuses.
    m_host->passwords = {"secret"};
    RunBatch({"c.txt", "a.txt", "b.txt"});
    // Jobs follow the drop order c, a, b rather than name order, and one plural summary ends the
    // batch.
    const Lines expected{kEncryptFiles,
                         Showing(JobCode::JOB_ENCRYPT, "c.txt.qmx"),
                         RunLine(JobCode::JOB_ENCRYPT, "c.txt", "c.txt.qmx", "secret"),
                         Showing(JobCode::JOB_ENCRYPT, "a.txt.qmx"),
                         RunLine(JobCode::JOB_ENCRYPT, "a.txt", "a.txt.qmx", "secret"),
                         Showing(JobCode::JOB_ENCRYPT, "b.txt.qmx"),
                         RunLine(JobCode::JOB_ENCRYPT, "b.txt", "b.txt.qmx", "secret"),
                         "info: 3 files encrypted successfully."};
    EXPECT_EQ(m_host->transcript, expected);
    EXPECT_EQ(Opened(*m_folder, "b.txt.qmx", "secret"), kPlain + "b.txt");
}

struct EncryptionPromptRow {
    std::string name;
    Lines drop;
    // Drop entries are names relative to the folder.
    std::vector<bool> confirmed; // per prompt: OK or Cancel
    Lines expected;
};

const std::vector<EncryptionPromptRow> kEncryptionPromptRows{
    {"one file: its name",
     {"a.txt"},
     {true},
     {"prompt+confirm: Enter a password to encrypt file \"<dir>/a.txt\" with.",
      Showing(JobCode::JOB_ENCRYPT, "a.txt.qmx"),
      RunLine(JobCode::JOB_ENCRYPT, "a.txt", "a.txt.qmx", "pw"),
      "info: File encrypted as \"<dir>/a.txt.qmx\"."}},
    {"a folder counts too",
     {"folder", "a.txt"},
     {true},
     {kFolderError, kEncryptFiles, Showing(JobCode::JOB_ENCRYPT, "a.txt.qmx"),
      RunLine(JobCode::JOB_ENCRYPT, "a.txt", "a.txt.qmx", "pw"),
      "info: File encrypted as \"<dir>/a.txt.qmx\"."}},
    {"cancelled prompt: the next file asks again",
     {"a.txt", "b.txt"},
     {false, true},
     {kEncryptFiles, kEncryptFiles, Showing(JobCode::JOB_ENCRYPT, "b.txt.qmx"),
      RunLine(JobCode::JOB_ENCRYPT, "b.txt", "b.txt.qmx", "pw"),
      "info: File encrypted as \"<dir>/b.txt.qmx\"."}},
};

using EncryptionPrompt = DriverRows<EncryptionPromptRow>;

TEST_P(EncryptionPrompt, AsksOncePerBatchUntilAnswered) {
    const EncryptionPromptRow& row = GetParam();
    // Every row finds the same folder and files, whatever it drops.
    ASSERT_TRUE(MakeFolder(m_folder->PathOf("folder")));
    m_folder->Write("a.txt", kPlain);
    m_folder->Write("b.txt", kPlain);
    for (const bool ok : row.confirmed) {
        // nullopt stands for Cancel; the answers are used in prompt order.
        m_host->passwords.push_back(ok ? std::optional<std::string>("pw") : std::nullopt);
    }
    RunBatch(row.drop);
    EXPECT_EQ(m_host->transcript, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, EncryptionPrompt, ::testing::ValuesIn(kEncryptionPromptRows),
                         RowName<EncryptionPromptRow>);

struct SourcePathLengthRow {
    std::string name;
    // Length of the whole source path in UTF-16 code units, as Utf16Length counts it.
    std::size_t length;
    bool encrypted;
};

// The limit lies between 255 and 256 units: the first row encrypts and the second is refused.
const std::vector<SourcePathLengthRow> kSourcePathLengthRows{
    {"255 characters", 255, true},
    {"256 characters", 256, false},
};

using SourcePathLength = DriverRows<SourcePathLengthRow>;

TEST_P(SourcePathLength, LimitsTheSourcePath) {
    const SourcePathLengthRow& row = GetParam();
    // "é" is two bytes and one code unit, the face four bytes and two code units.
    const std::string marks = "\xC3\xA9\xF0\x9F\x98\x80";
    // The 1 is the separator between folder and name.
    const std::size_t folderLength = Utf16Length(m_folder->Path()) + 1;
    // fill is unsigned, so the subtraction below would wrap around if the folder path left no
    // room; this stops the test first.
    ASSERT_GT(row.length, folderLength + Utf16Length(marks) + 4);
    // The fill is the target less the folder with its separator, the three units of marks and the
    // four of ".txt"; with a folder path of 60 units, 255 gives 255 - 61 - 3 - 4 = 187 copies of
    // 'n'.
    const std::size_t fill = row.length - folderLength - Utf16Length(marks) - 4;
    const std::string name = std::string(fill, 'n') + marks + ".txt";
    // Confirms the built path has exactly the target length before the driver sees it.
    ASSERT_EQ(folderLength + Utf16Length(name), row.length);
    m_folder->Write(name, kPlain);
    // later.txt follows the long name to show whether the batch goes on past it.
    m_folder->Write("later.txt", kPlain);
    RunBatch({name, "later.txt"});
    if (row.encrypted) {
        EXPECT_EQ(Opened(*m_folder, name + ".qmx", "pw"), kPlain);
        // Checked first because back() on an empty vector is undefined.
        ASSERT_FALSE(m_host->transcript.empty());
        EXPECT_EQ(m_host->transcript.back(), "info: 2 files encrypted successfully.");
        return;
    }
    const std::string refused = "error: Error. The source path is too long to add the \".qmx\" "
                                "extension.\n\n(\"<dir>/" +
                                name + "\")";
    // A refused path ends the batch before any prompt, so later.txt is not encrypted and the
    // refusal is the only line.
    EXPECT_EQ(m_host->transcript, Lines{refused});
    // Nothing was created beside either source.
    EXPECT_EQ(m_folder->Entries(), Lines({"later.txt", name}));
}

INSTANTIATE_TEST_SUITE_P(Rows, SourcePathLength, ::testing::ValuesIn(kSourcePathLengthRows),
                         RowName<SourcePathLengthRow>);

// b exists already: the silent retry with the prompted password does not ask about it again.
TEST_F(DriverTest, ContainersWithDifferentPasswords) {
    ASSERT_FALSE(m_folder->WriteContainer("a.qmx", kPlain + "a", "alpha").empty());
    ASSERT_FALSE(m_folder->WriteContainer("b.qmx", kPlain + "b", "beta").empty());
    m_folder->Write("b", kOld);
    // alpha answers a.qmx's prompt; beta answers the prompt b.qmx needs after its silent try.
    m_host->passwords = {"alpha", "beta"};
    RunBatch({"a.qmx", "b.qmx"});
    // alpha opens a.qmx. Before the silent try of b.qmx with alpha, the existing b is asked about
    // once; that try fails without an error line, so b.qmx is prompted for and opened with beta,
    // and both tries carry ", replacing".
    const Lines expected{DecryptPrompt("a.qmx"),
                         Showing(JobCode::JOB_DECRYPT, "a"),
                         RunLine(JobCode::JOB_DECRYPT, "a.qmx", "a", "alpha"),
                         Showing(JobCode::JOB_DECRYPT, "b"),
                         ReplaceQuestion("b"),
                         RunLine(JobCode::JOB_DECRYPT, "b.qmx", "b", "alpha") + ", replacing",
                         DecryptPrompt("b.qmx"),
                         Showing(JobCode::JOB_DECRYPT, "b"),
                         RunLine(JobCode::JOB_DECRYPT, "b.qmx", "b", "beta") + ", replacing",
                         "info: 2 files decrypted successfully."};
    EXPECT_EQ(m_host->transcript, expected);
    // b's old content was replaced by b's own plain text.
    EXPECT_EQ(m_folder->Read("b"), kPlain + "b");
}

TEST_F(DriverTest, WrongFirstPassword) {
    ASSERT_FALSE(m_folder->WriteContainer("a.qmx", kPlain, "alpha").empty());
    ASSERT_FALSE(m_folder->WriteContainer("b.qmx", kPlain, "beta").empty());
    // The rejected password is still tried silently on the next container before that container is
    // prompted for.
    m_host->passwords = {"wrong", "beta"};
    RunBatch({"a.qmx", "b.qmx"});
    // a.qmx fails with an error; b.qmx first fails silently with the same wrong password, then
    // succeeds with beta, so the singular summary names it.
    const Lines expected{DecryptPrompt("a.qmx"),
                         Showing(JobCode::JOB_DECRYPT, "a"),
                         RunLine(JobCode::JOB_DECRYPT, "a.qmx", "a", "wrong"),
                         WrongPasswordError("a.qmx"),
                         Showing(JobCode::JOB_DECRYPT, "b"),
                         RunLine(JobCode::JOB_DECRYPT, "b.qmx", "b", "wrong"),
                         DecryptPrompt("b.qmx"),
                         Showing(JobCode::JOB_DECRYPT, "b"),
                         RunLine(JobCode::JOB_DECRYPT, "b.qmx", "b", "beta"),
                         "info: File decrypted as \"<dir>/b\"."};
    EXPECT_EQ(m_host->transcript, expected);
    // The failed decryption leaves no output named a.
    EXPECT_FALSE(std::filesystem::exists(m_folder->PathOf("a")));
}

// report.qmx decrypts onto an existing report.
struct ExistingOutputRow {
    std::string name;
    // Content of report before the batch; empty means a zero-length file.
    std::string existing;
    bool readOnly;
    // Whether every open fails while the batch runs.
    bool unreadable;
    // Answer to the replace question; rows that ask nothing keep it true so the run count of one
    // holds.
    bool yes;
    std::string password;
    // Non-zero cancelBeforeRun for this batch.
    bool cancel;
    // Whether the replace question must appear.
    bool asked;
    // Whether report must end up holding the plain text.
    bool replaced;
};

// Empty outputs are replaced unasked, yet kept when the password is wrong; any other output is
// asked about, even one that cannot be opened, and survives No, a wrong password or a cancel,
// read-only flag included.
const std::vector<ExistingOutputRow> kExistingOutputRows{
    {"empty: replaced unasked", "", false, false, true, "pw", false, false, true},
    {"read-only: replaced after Yes", kOld, true, false, true, "pw", false, true, true},
    {"No: untouched", kOld, false, false, false, "pw", false, true, false},
    {"unreadable: still asked", kOld, false, true, false, "pw", false, true, false},
    {"Yes, wrong password: kept", kOld, false, false, true, "wrong", false, true, false},
    {"read-only, Yes, wrong password: kept read-only", kOld, true, false, true, "wrong", false,
     true, false},
    {"Yes, cancelled: kept", kOld, false, false, true, "pw", true, true, false},
    {"empty, wrong password: kept", "", false, false, true, "wrong", false, false, false},
};

using OnExistingOutput = DriverRows<ExistingOutputRow>;

TEST_P(OnExistingOutput, IsReplacedOnlyWhenAllowedAndDecrypted) {
    const ExistingOutputRow& row = GetParam();
    namespace fs = std::filesystem;
    ASSERT_FALSE(m_folder->WriteContainer("report.qmx", kPlain, "pw").empty());
    const std::string output = m_folder->Write("report", row.existing);
    if (row.readOnly) {
        std::error_code error;
        // replace sets exactly owner and group read, leaving nothing for others.
        fs::permissions(output, fs::perms::owner_read | fs::perms::group_read,
                        fs::perm_options::replace, error);
        ASSERT_FALSE(error) << error.message();
    }
    // Taken after any change, so the last check also covers a read-only file staying read-only.
    const fs::perms before = fs::status(output).permissions();
    m_host->passwords = {row.password};
    m_host->answers = {row.yes};
    m_host->cancelBeforeRun = row.cancel ? 1 : 0;
    {
        // Every open fails: an output that only cannot be read is no free path.
        std::optional<ScopedFileFaults> faults;
        if (row.unreadable) {
            faults.emplace(std::vector<FileFault>{{FileOperation::Open, 1, 0}});
        }
        // Leaving this block ends the faults before the checks below read the files back.
        RunBatch({"report.qmx"});
    }
    const Lines& transcript = m_host->transcript;
    // std::find stands in for a contains check on the vector.
    EXPECT_EQ(std::find(transcript.begin(), transcript.end(), ReplaceQuestion("report")) !=
                  transcript.end(),
              row.asked);
    // A run line appears exactly when the answer is Yes: a wrong password or a cancel still starts
    // the job, and No starts none.
    EXPECT_EQ(Filtered(transcript, "run").size(), row.yes ? 1U : 0U);
    EXPECT_EQ(m_folder->Read("report"), row.replaced ? kPlain : row.existing);
    // A replaced file keeps its permissions too.
    EXPECT_EQ(fs::status(output).permissions(), before);
    // No temporary or extra file is left beside the two.
    EXPECT_EQ(m_folder->Entries(), Lines({"report", "report.qmx"}));
}

INSTANTIATE_TEST_SUITE_P(Rows, OnExistingOutput, ::testing::ValuesIn(kExistingOutputRows),
                         RowName<ExistingOutputRow>);

// Nothing stood there when the batch looked, so nothing may be replaced when the job ends.
TEST_F(DriverTest, OutputMadeDuringTheJobIsKept) {
    // report is the source; report.qmx does not exist when the batch starts.
    m_folder->Write("report", kPlain);
    m_host->passwords = {"pw"};
    // The hook creates the output after the batch has looked for it and before the job runs.
    m_host->beforeRun = [this] { m_folder->Write("report.qmx", kOld); };
    RunBatch({"report"});
    EXPECT_EQ(Filtered(m_host->transcript, "run"),
              Lines{RunLine(JobCode::JOB_ENCRYPT, "report", "report.qmx", "pw")});
    // Checked first because back() on an empty vector is undefined.
    ASSERT_FALSE(m_host->transcript.empty());
    // The job ends in an error carrying the same code that ContainerWithoutName expects.
    EXPECT_NE(m_host->transcript.back().find("(0x0000003D)"), std::string::npos)
        << m_host->transcript.back();
    // The file that appeared during the job keeps its content.
    EXPECT_EQ(m_folder->Read("report.qmx"), kOld);
    EXPECT_EQ(m_folder->Entries(), Lines({"report", "report.qmx"}));
}

struct CannotReplaceRow {
    std::string name;
    // Whether the retry/cancel question is answered Retry.
    bool retry;
};

const std::vector<CannotReplaceRow> kCannotReplaceRows{
    {"Retry, then replaced", true},
    {"Cancel: skipped", false},
};

using OutputThatCannotBeReplaced = DriverRows<CannotReplaceRow>;

TEST_P(OutputThatCannotBeReplaced, OffersRetryOrCancel) {
    const bool retry = GetParam().retry;
    ASSERT_FALSE(m_folder->WriteContainer("report.qmx", kPlain, "pw").empty());
    m_folder->Write("report", kOld);
    // The first answer is Yes to replacing report; the second is Retry or Cancel.
    m_host->answers = {true, retry};
    {
        // The first new file beside the output cannot be made, as in a folder without write access.
        const ScopedFileFaults faults({{FileOperation::Create, 1}});
        RunBatch({"report.qmx"});
    }
    const std::string problem = "retry/cancel: There was a problem deleting file <dir>/report.";
    // Exactly one retry/cancel question is expected, so Retry succeeds on its first try.
    EXPECT_EQ(Filtered(m_host->transcript, "retry"), Lines{problem});
    // Cancel skips the job: no run line, and report keeps its old content.
    EXPECT_EQ(Filtered(m_host->transcript, "run").size(), retry ? 1U : 0U);
    EXPECT_EQ(m_folder->Read("report"), retry ? kPlain : kOld);
}

INSTANTIATE_TEST_SUITE_P(Rows, OutputThatCannotBeReplaced, ::testing::ValuesIn(kCannotReplaceRows),
                         RowName<CannotReplaceRow>);

TEST_F(DriverTest, CancelDuringSecondOfThree) {
    for (const std::string name : {"a.txt", "b.txt", "c.txt"}) {
        m_folder->Write(name, kPlain);
    }
    // With cancelBeforeRun at 2, the transcript stops after the second run line: c.txt is never
    // displayed and no summary follows.
    m_host->cancelBeforeRun = 2;
    RunBatch({"a.txt", "b.txt", "c.txt"});
    const Lines expected{kEncryptFiles, Showing(JobCode::JOB_ENCRYPT, "a.txt.qmx"),
                         RunLine(JobCode::JOB_ENCRYPT, "a.txt", "a.txt.qmx", "pw"),
                         Showing(JobCode::JOB_ENCRYPT, "b.txt.qmx"),
                         RunLine(JobCode::JOB_ENCRYPT, "b.txt", "b.txt.qmx", "pw")};
    EXPECT_EQ(m_host->transcript, expected);
    // Nothing half-written is left, hidden files included: the job had ended when the batch did.
    EXPECT_EQ(m_folder->Entries(), Lines({"a.txt", "a.txt.qmx", "b.txt", "c.txt"}));
    // Opened runs after the entries check because it adds a .opened file; the first container is
    // whole.
    EXPECT_EQ(Opened(*m_folder, "a.txt.qmx", "pw"), kPlain);
}

struct SummaryRow {
    std::string name;
    Lines drop;
    Lines expected; // the errors and the summary
};

// Nothing dropped gives no line at all; a lone folder or a lone failure gives its error and no
// summary; one success is named; two of a kind give a plural count; mixed operations give a
// summary that names neither operation.
const std::vector<SummaryRow> kSummaryRows{
    {"nothing dropped", {}, {}},
    {"only a folder", {"folder"}, {kFolderError}},
    {"only a failure",
     {"empty.txt"},
     {"error: File \"<dir>/empty.txt\" could not be encrypted because the source file is "
      "empty.(0x00000053)\n"}},
    {"one encrypted",
     {"a.txt", "empty.txt"},
     {"error: File \"<dir>/empty.txt\" could not be encrypted because the source file is "
      "empty.(0x00000053)\n",
      "info: File encrypted as \"<dir>/a.txt.qmx\"."}},
    {"two encrypted", {"a.txt", "b.txt"}, {"info: 2 files encrypted successfully."}},
    {"one decrypted", {"c.qmx"}, {"info: File decrypted as \"<dir>/c\"."}},
    {"two decrypted", {"c.qmx", "d.qmx"}, {"info: 2 files decrypted successfully."}},
    {"one of each", {"a.txt", "c.qmx"}, {"info: 2 files processed successfully."}},
};

using Summary = DriverRows<SummaryRow>;

TEST_P(Summary, FollowsTheErrors) {
    const SummaryRow& row = GetParam();
    ASSERT_TRUE(MakeFolder(m_folder->PathOf("folder")));
    m_folder->Write("a.txt", kPlain);
    m_folder->Write("b.txt", kPlain);
    // empty.txt has no content, and the rows expect the driver to refuse to encrypt it.
    m_folder->Write("empty.txt", {});
    ASSERT_FALSE(m_folder->WriteContainer("c.qmx", kPlain, "pw").empty());
    ASSERT_FALSE(m_folder->WriteContainer("d.qmx", kPlain, "pw").empty());
    RunBatch(row.drop);
    // Errors are listed before information lines, whatever their order in the transcript, and the
    // expected rows follow that order.
    Lines shown = Filtered(m_host->transcript, "error");
    const Lines information = Filtered(m_host->transcript, "info");
    shown.insert(shown.end(), information.begin(), information.end());
    EXPECT_EQ(shown, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Summary, ::testing::ValuesIn(kSummaryRows), RowName<SummaryRow>);

} // namespace
