/*
 * End-to-end tests of the built qmx tool. Each test gets a fresh mkdtemp root holding data, where
 * qmx runs, and io, its HOME with password and stream files; tests run qmx through RunQmx and
 * compare the exit status, both output streams and the sorted entries of data. Expected error
 * texts are composed with the same string tables and composers the tool uses. Signal and prompt
 * tests drive a live QmxProcess, watching /proc and the terminal's echo flag, and QmxStreamTest
 * adds piped input and a spool folder as TMPDIR.
 */
#include "PseudoTerminal.h"
#include "QmxProcess.h"
#include "container/Armour.h"
#include "container/EncryptFile.h"
#include "resources/ActiveLanguage.h"
#include "resources/ComposeResultMessage.h"
#include "resources/FormatText.h"
#include "resources/LanguageFallbackChain.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The status of a usage error: every UsageErrorsChangeNothing case must end with it.
constexpr int kUsage = 64;
// The status of decrypt-message when the message may only be shown in the viewer.
constexpr int kViewerRequired = 77;
// Language identifiers as LoadText takes them, to expect a text in a given language.
constexpr std::uint16_t kGerman = 1031;
constexpr std::uint16_t kJapanese = 1041;

// 31 is odd, so any 256 consecutive bytes hold every byte value: i = 0 gives 7, i = 8 gives 255,
// and NUL, CR and LF all occur, so any text-mode change to the bytes shows in a comparison.
std::string SamplePlainText() {
    std::string text;
    for (int i = 0; i < 5000; ++i) {
        text += static_cast<char>(i * 31 + 7);
    }
    return text;
}

// The exact standard-error text of a failed file: the lead-in with the name as passed, composed
// with the code's reason; a hostile name is passed in its escaped form.
std::string FileFailure(std::uint32_t leadInId, const fs::path& path, ResultCode code) {
    return ComposeResultMessage(FormatText(LoadText(leadInId), path.string()), code);
}

std::string EncryptFailure(const fs::path& path, ResultCode code) {
    return FileFailure(kNotEncryptedId, path, code);
}

std::string DecryptFailure(const fs::path& path, ResultCode code) {
    return FileFailure(kNotDecryptedId, path, code);
}

// SetUp makes the folders and TearDown removes the whole root, so no test sees another's files.
class QmxTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so pattern then names the created folder.
        std::string pattern = (fs::temp_directory_path() / "qmx_cli_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        fs::create_directories(m_data = m_root / "data");
        fs::create_directories(m_io = m_root / "io");
        // The two passwords differ only in the case of the first letter; the trailing line end is
        // dropped by the tool.
        WriteWholeFile(m_passwordFile = m_io / "password", "Tr0ub4dor&3\n");
        WriteWholeFile(m_wrongPasswordFile = m_io / "wrong", "tr0ub4dor&3\n");
    }
    void TearDown() override { fs::remove_all(m_root); }

    // All three streams are files, and the last two members mean no controlling terminal and no
    // address-space limit.
    QmxRun Run(std::vector<std::string> arguments, std::string input = {},
               std::map<std::string, std::string> environment = {}) {
        return RunQmx(m_io, m_data,
                      {std::move(arguments), std::move(input), std::move(environment), {}, 0});
    }

    // With the right password unless another file is named.
    QmxRun RunWithPassword(const std::string& command, std::vector<std::string> rest,
                           std::string input = {}, const fs::path* passwordFile = nullptr) {
        // The password option comes first, as in encrypt --password-file <io>/password a.txt.
        std::vector<std::string> arguments = {command, "--password-file",
                                              (passwordFile ? *passwordFile : m_passwordFile)};
        arguments.insert(arguments.end(), rest.begin(), rest.end());
        return Run(std::move(arguments), std::move(input));
    }

    // Overwrites any file of that name in data; the default content is the binary sample.
    fs::path Plain(const std::string& name, const std::string& content = SamplePlainText()) {
        WriteWholeFile(m_data / name, content);
        return m_data / name;
    }

    // A container of the sample text, made by the tool itself.
    fs::path Container(const std::string& name) {
        // made.bin is used and removed here, so a caller must not keep a file by that name; rename
        // replaces an existing target, and EXPECT lets the test carry on after a failed encrypt.
        const fs::path plain = Plain("made.bin");
        EXPECT_EQ(RunWithPassword("encrypt", {"made.bin"}).status, 0);
        fs::rename(m_data / "made.bin.qmx", m_data / name);
        fs::remove(plain);
        return m_data / name;
    }

    std::vector<std::string> DataEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_data)) {
            names.push_back(entry.path().filename().string());
        }
        // directory_iterator order is unspecified; sorting makes comparisons with literal lists
        // hold.
        std::ranges::sort(names);
        return names;
    }

    fs::path m_root, m_data, m_io, m_passwordFile, m_wrongPasswordFile;
};

// b.txt's CR LF must come back byte for byte; verify runs without a password.
TEST_F(QmxTest, EncryptVerifyDecryptRoundTrip) {
    Plain("a.txt");
    Plain("b.txt", "second file\r\n");
    const QmxRun encrypted = RunWithPassword("encrypt", {"a.txt", "b.txt"});
    EXPECT_EQ(encrypted.status, 0);
    EXPECT_EQ(encrypted.err, "");
    EXPECT_EQ(Run({"verify", "a.txt.qmx", "b.txt.qmx"}).status, 0);

    // The sources go first, so decrypt recreates them from the container names without .qmx.
    fs::remove(m_data / "a.txt");
    fs::remove(m_data / "b.txt");
    const QmxRun decrypted = RunWithPassword("decrypt", {"a.txt.qmx", "b.txt.qmx"});
    EXPECT_EQ(decrypted.status, 0);
    EXPECT_EQ(decrypted.err, "");
    EXPECT_EQ(ReadWholeFile(m_data / "a.txt"), SamplePlainText());
    EXPECT_EQ(ReadWholeFile(m_data / "b.txt"), "second file\r\n");
}

struct NameCase {
    const char* container;
    std::vector<std::string> options;
    const char* output;
};

TEST_F(QmxTest, DecryptedOutputsAreNamedByTheDropRule) {
    // Lets the case data.qmx/file put its container inside this folder; that case's output lands
    // in data as "data".
    fs::create_directories(m_data / "data.qmx");
    // The extension is matched without regard to case and also with more after it, as in
    // report.qmxold; -o replaces the derived name whatever the container is called.
    const NameCase cases[] = {
        {"report.QMX", {}, "report"},
        {"report.Qmx", {}, "report"},
        {"report.qmxold", {}, "report"},
        {"data.qmx/file", {}, "data"},
        {"archive.bin", {"-o", "restored.txt"}, "restored.txt"},
        {"named.qmx", {"-o", "elsewhere"}, "elsewhere"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.container);
        Container(c.container);
        std::vector<std::string> rest = c.options;
        rest.emplace_back(c.container);
        EXPECT_EQ(RunWithPassword("decrypt", rest).status, 0);
        EXPECT_EQ(ReadWholeFile(m_data / c.output), SamplePlainText());
        // Each output is removed so the next case reads only its own.
        fs::remove(m_data / c.output);
    }
}

TEST_F(QmxTest, EncryptWritesToTheNamedOutput) {
    Plain("a.txt");
    EXPECT_EQ(RunWithPassword("encrypt", {"-o", "sealed", "a.txt"}).status, 0);
    // Only a.txt and sealed: -o replaces the derived name, so no a.txt.qmx appears.
    EXPECT_EQ(DataEntries(), (std::vector<std::string>{"a.txt", "sealed"}));
    EXPECT_EQ(RunWithPassword("decrypt", {"-o", "back.txt", "sealed"}).status, 0);
    EXPECT_EQ(ReadWholeFile(m_data / "back.txt"), SamplePlainText());
}

TEST_F(QmxTest, PasswordFileGivesItsFirstLineWithoutTheLineEnd) {
    const fs::path crlf = m_io / "crlf";
    const fs::path bare = m_io / "bare";
    // The CR LF file and the file without a line end must give the same password, or decrypting
    // fails.
    WriteWholeFile(crlf, "Tr0ub4dor&3\r\nsecond line\n");
    WriteWholeFile(bare, "Tr0ub4dor&3");
    Plain("a.txt");
    EXPECT_EQ(RunWithPassword("encrypt", {"a.txt"}, {}, &crlf).status, 0);
    EXPECT_EQ(RunWithPassword("decrypt", {"-o", "b.txt", "a.txt.qmx"}, {}, &bare).status, 0);
    EXPECT_EQ(ReadWholeFile(m_data / "b.txt"), SamplePlainText());
}

// A sink that answers 0 to every report, for EncryptFile called directly.
class NoProgress : public ProgressSink {
public:
    std::uint32_t ReportProgress(std::uint32_t, std::uint32_t) override { return 0; }
};

// "Grüße" in Windows-1252, as the password of a container made on Windows.
TEST_F(QmxTest, PasswordIsConvertedToTheCodePageOfTheLocale) {
    // The library makes the container with the raw bytes as password, so qmx's conversion is the
    // only thing under test.
    const fs::path plain = Plain("a.txt");
    const std::string windowsPassword = "Gr\xFC\xDF"
                                        "e";
    NoProgress progress;
    ASSERT_EQ(EncryptFile(plain.string(), (m_data / "a.qmx").string(), &windowsPassword, progress),
              RC_OK);
    const fs::path utf8Password = m_io / "umlaut";
    WriteWholeFile(utf8Password, "Grüße\n");
    const std::vector<std::string> arguments = {"decrypt", "--password-file", utf8Password,
                                                "-o",      "b.txt",           "a.qmx"};
    // Windows-1251 has neither letter: both become '?'.
    EXPECT_EQ(Run(arguments, {}, {{"LANG", "ru_RU.UTF-8"}}).status, RC_WRONG_PASSWORD);
    // Under de_DE both letters convert to the very bytes the container was keyed with.
    EXPECT_EQ(Run(arguments, {}, {{"LANG", "de_DE.UTF-8"}}).status, 0);
    EXPECT_EQ(ReadWholeFile(m_data / "b.txt"), SamplePlainText());
}

// One refused password: the command and its other arguments, the password, the LANG to run under
// and the language the refusal must be in.
struct LossyPasswordCase {
    const char* what;
    std::vector<std::string> arguments;
    std::string password;
    std::string locale;
    std::uint16_t language;
};

TEST_F(QmxTest, EncryptingRefusesAPasswordTheCodePageCannotHold) {
    Plain("a.txt");
    const std::vector<std::string> file = {"encrypt", "a.txt"};
    const std::vector<std::string> message = {"encrypt-message"};
    // The refusal follows the locale: English under C and en_US, German under de_DE, Japanese
    // under ja_JP.
    const LossyPasswordCase cases[] = {
        {"Cyrillic under the C locale", file, "пароль", "C.UTF-8", LANGID_ENGLISH},
        {"Cyrillic message under en_US", message, "пароль", "en_US.UTF-8", LANGID_ENGLISH},
        {"Japanese under de_DE, in German", file, "パスワード", "de_DE.UTF-8", kGerman},
        {"an emoji under ja_JP, in Japanese", message, "key😀", "ja_JP.UTF-8", kJapanese},
    };
    for (const LossyPasswordCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(m_io / "lossy", c.password + "\n");
        std::vector<std::string> arguments = c.arguments;
        // The password option goes right after the command word, as in encrypt --password-file
        // <io>/lossy a.txt.
        arguments.insert(arguments.begin() + 1, {"--password-file", (m_io / "lossy").string()});
        // "message text" is what the encrypt-message cases read as their message.
        const QmxRun run = Run(arguments, "message text", {{"LANG", c.locale}});
        // A refusal is a usage error: nothing on standard output, the localised text and a newline
        // on standard error, and no container in data.
        EXPECT_EQ(run.status, kUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, LoadText(kPasswordLosesCharactersId, c.language) + "\n");
        EXPECT_EQ(DataEntries(), std::vector<std::string>{"a.txt"});
    }
}

TEST_F(QmxTest, EncryptingRefusesAPasswordFileThatIsNotUtf8) {
    Plain("a.txt");
    const fs::path latin1 = m_io / "latin1";
    // 0xE9 followed by a line end is not valid UTF-8, so the file is refused before any code-page
    // conversion.
    WriteWholeFile(latin1, "caf\xE9\n");
    const QmxRun run = RunWithPassword("encrypt", {"a.txt"}, {}, &latin1);
    EXPECT_EQ(run.status, kUsage);
    EXPECT_EQ(run.err, "qmx: the password is not valid UTF-8 text\n");
    EXPECT_EQ(DataEntries(), std::vector<std::string>{"a.txt"});
}

TEST_F(QmxTest, EncryptingTakesAPasswordTheCodePageHolds) {
    Plain("a.txt");
    const fs::path cyrillic = m_io / "cyrillic";
    WriteWholeFile(cyrillic, "пароль\n");
    const std::vector<std::string> encrypt = {"encrypt", "--password-file", cyrillic, "a.txt"};
    // The ru_RU code page holds every letter of this password, so encrypting goes ahead and
    // decrypting opens it.
    EXPECT_EQ(Run(encrypt, {}, {{"LANG", "ru_RU.UTF-8"}}).status, 0);
    const std::vector<std::string> decrypt = {"decrypt", "--password-file", cyrillic,
                                              "-o",      "b.txt",           "a.txt.qmx"};
    EXPECT_EQ(Run(decrypt, {}, {{"LANG", "ru_RU.UTF-8"}}).status, 0);
    EXPECT_EQ(ReadWholeFile(m_data / "b.txt"), SamplePlainText());
}

// As the Windows version keyed it: each Cyrillic letter became '?' under Windows-1252.
TEST_F(QmxTest, DecryptingStillConvertsAsWindowsDoes) {
    const fs::path plain = Plain("a.txt");
    // Six question marks, one for each letter of the password written below.
    const std::string windowsPassword = "??????";
    NoProgress progress;
    ASSERT_EQ(EncryptFile(plain.string(), (m_data / "a.qmx").string(), &windowsPassword, progress),
              RC_OK);
    const fs::path cyrillic = m_io / "cyrillic";
    WriteWholeFile(cyrillic, "пароль\n");
    const std::vector<std::string> arguments = {"decrypt", "--password-file", cyrillic,
                                                "-o",      "b.txt",           "a.qmx"};
    // Decrypting under en_US still converts lossily rather than refusing, so the six letters give
    // the six '?' and the container opens.
    EXPECT_EQ(Run(arguments, {}, {{"LANG", "en_US.UTF-8"}}).status, 0);
    EXPECT_EQ(ReadWholeFile(m_data / "b.txt"), SamplePlainText());
}

TEST_F(QmxTest, PasswordFileLosesItsByteOrderMark) {
    Plain("a.txt");
    const fs::path marked = m_io / "marked";
    // The UTF-8 mark and the CR LF both go, so the password equals the one in the plain password
    // file used to decrypt.
    WriteWholeFile(marked, "\xEF\xBB\xBFTr0ub4dor&3\r\n");
    EXPECT_EQ(RunWithPassword("encrypt", {"a.txt"}, {}, &marked).status, 0);
    EXPECT_EQ(RunWithPassword("decrypt", {"-o", "b.txt", "a.txt.qmx"}).status, 0);
    EXPECT_EQ(ReadWholeFile(m_data / "b.txt"), SamplePlainText());
}

struct LongLineCase {
    const char* what;
    std::string content;
    bool taken;
};

TEST_F(QmxTest, PasswordFileLineLongerThan64KiBIsRefusedNotCut) {
    // The longest first line taken, in bytes, counting neither a byte-order mark nor the line end.
    constexpr std::size_t kLongest = 65536;
    const std::string longest(kLongest, 'a');
    const std::string bom = "\xEF\xBB\xBF";
    const LongLineCase cases[] = {
        {"64 KiB", longest + "\n", true},
        {"64 KiB after a mark, with CR LF", bom + longest + "\r\nnext", true},
        {"64 KiB and one byte", longest + "a\n", false},
        {"64 KiB and one byte, no line end", longest + "a", false},
        {"64 KiB and one byte after a mark, with CR LF", bom + longest + "a\r\n", false},
        {"far longer", std::string(3 * kLongest, 'a'), false},
    };
    // exact holds the longest password without a line end; decrypting each taken case with it
    // shows nothing was cut.
    const fs::path exact = m_io / "exact";
    WriteWholeFile(exact, longest);
    const fs::path file = m_io / "long";
    for (const LongLineCase& c : cases) {
        SCOPED_TRACE(c.what);
        Plain("a.txt");
        WriteWholeFile(file, c.content);
        const QmxRun run = RunWithPassword("encrypt", {"a.txt"}, {}, &file);
        if (c.taken) {
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(RunWithPassword("decrypt", {"-o", "b.txt", "a.txt.qmx"}, {}, &exact).status,
                      0);
        } else {
            // The refusal names the password file and the limit, and nothing is made.
            EXPECT_EQ(run.status, kUsage);
            EXPECT_EQ(run.err, "qmx: the first line of the password file " + file.string() +
                                   " is longer than 65536 bytes\n");
            EXPECT_EQ(DataEntries(), std::vector<std::string>{"a.txt"});
        }
        // Recreating data drops a taken case's container, so the next encrypt of a.txt meets no
        // existing output.
        fs::remove_all(m_data);
        fs::create_directories(m_data);
    }
}

// The status is the result code and the text exactly the error box's, with the container's name as
// passed; no output is left.
TEST_F(QmxTest, WrongPasswordShowsTheErrorBoxText) {
    Container("a.qmx");
    const QmxRun run = RunWithPassword("decrypt", {"a.qmx"}, {}, &m_wrongPasswordFile);
    EXPECT_EQ(run.status, RC_WRONG_PASSWORD);
    EXPECT_EQ(run.err, DecryptFailure("a.qmx", RC_WRONG_PASSWORD));
    EXPECT_EQ(DataEntries(), std::vector<std::string>{"a.qmx"});
}

TEST_F(QmxTest, DamagedContainerFailsVerifyAndDecrypt) {
    const fs::path container = Container("a.qmx");
    std::string bytes = ReadWholeFile(container);
    // Flipping the lowest bit of a byte near the end spoils the content while the size stays.
    bytes[bytes.size() - 10] ^= 0x01;
    WriteWholeFile(m_data / "damaged.qmx", bytes);

    // The batch reports the damaged container and goes on to the good one; the status is the
    // damaged one's code.
    const QmxRun verify = Run({"verify", "damaged.qmx", "a.qmx"});
    EXPECT_EQ(verify.status, RC_CORRUPT);
    EXPECT_EQ(verify.err, DecryptFailure("damaged.qmx", RC_CORRUPT));
    const QmxRun decrypt = RunWithPassword("decrypt", {"damaged.qmx"});
    EXPECT_EQ(decrypt.status, RC_CORRUPT);
    // A failed decrypt leaves no output beside the two containers.
    EXPECT_EQ(DataEntries(), (std::vector<std::string>{"a.qmx", "damaged.qmx"}));
}

TEST_F(QmxTest, ExistingOutputIsReplacedOnlyWithForce) {
    Plain("a.txt");
    Plain("b.txt");
    WriteWholeFile(m_data / "a.txt.qmx", "keep me");

    // The refusal of a.txt is reported and the batch goes on with b.txt, yet the status stays the
    // failure's.
    const QmxRun refused = RunWithPassword("encrypt", {"a.txt", "b.txt"});
    EXPECT_EQ(refused.status, RC_OUTPUT_FAILED);
    // The composed text is followed by the system's reason for the failed output.
    EXPECT_EQ(refused.err, EncryptFailure("a.txt", RC_OUTPUT_FAILED) + "File exists\n");
    EXPECT_EQ(ReadWholeFile(m_data / "a.txt.qmx"), "keep me");
    EXPECT_TRUE(fs::exists(m_data / "b.txt.qmx")); // the batch went on

    // --force replaces the placeholder with a real container, which verify accepts.
    const QmxRun forced = RunWithPassword("encrypt", {"--force", "a.txt"});
    EXPECT_EQ(forced.status, 0);
    EXPECT_EQ(Run({"verify", "a.txt.qmx"}).status, 0);
}

// The result code says what failed; the system's reason says why.
TEST_F(QmxTest, FailuresSayTheSystemsReason) {
    const std::string longName(252, 'n'); // its container's name would be 256 bytes
    Plain(longName);
    // Adding the extension makes the output's name too long for the filesystem; the system's
    // reason follows the composed text.
    const QmxRun tooLong = RunWithPassword("encrypt", {longName});
    EXPECT_EQ(tooLong.status, RC_OUTPUT_FAILED);
    EXPECT_EQ(tooLong.err, EncryptFailure(longName, RC_OUTPUT_FAILED) + "File name too long\n");

    // A missing input is RC_NOT_FOUND, followed by the system's reason.
    const QmxRun missing = RunWithPassword("decrypt", {"absent.qmx"});
    EXPECT_EQ(missing.status, RC_NOT_FOUND);
    EXPECT_EQ(missing.err,
              DecryptFailure("absent.qmx", RC_NOT_FOUND) + "No such file or directory\n");
}

// --force replaces files, nothing else.
TEST_F(QmxTest, ForceRefusesWhatIsNoRegularFile) {
    Plain("a.txt");
    // A FIFO in the output's place: --force must fail and leave it as it is rather than write into
    // it.
    ASSERT_EQ(::mkfifo((m_data / "a.txt.qmx").c_str(), 0600), 0);
    const QmxRun run = RunWithPassword("encrypt", {"--force", "a.txt"});
    EXPECT_EQ(run.status, RC_OUTPUT_FAILED);
    EXPECT_TRUE(fs::is_fifo(m_data / "a.txt.qmx"));
}

// A name that would retitle and clear the terminal reaches it escaped.
TEST_F(QmxTest, HostileNamesReachTheTerminalEscaped) {
    // The name holds ESC, BEL and a line break; shown is the escaped form the tool must print
    // instead.
    const std::string name = "\033]0;owned\007\033[2J\nfake line.txt";
    const std::string shown = "\\x1b]0;owned\\x07\\x1b[2J\\nfake line.txt";
    Plain(name);
    WriteWholeFile(m_data / (name + ".qmx"), "keep me");
    const QmxRun refused = RunWithPassword("encrypt", {name});
    EXPECT_EQ(refused.status, RC_OUTPUT_FAILED);
    EXPECT_EQ(refused.err, EncryptFailure(shown, RC_OUTPUT_FAILED) + "File exists\n");

    // The name as the command word is an unknown command, and the usage error must quote it
    // escaped, with no raw ESC.
    const QmxRun unknown = Run({name});
    EXPECT_EQ(unknown.status, kUsage);
    EXPECT_EQ(unknown.err.find('\033'), std::string::npos) << unknown.err;
    EXPECT_NE(unknown.err.find(shown), std::string::npos) << unknown.err;
}

TEST_F(QmxTest, FolderIsRefusedAndTheBatchGoesOn) {
    fs::create_directories(m_data / "folder");
    Plain("a.txt");
    const QmxRun run = RunWithPassword("encrypt", {"folder", "a.txt"});
    // The folder's refusal sets the status; its text is the plain string without a file lead-in,
    // and a.txt is still encrypted after it.
    EXPECT_EQ(run.status, RC_BAD_ARGUMENT);
    EXPECT_EQ(run.err, LoadText(kFolderNotSupportedId) + "\n");
    EXPECT_TRUE(fs::exists(m_data / "a.txt.qmx"));
    EXPECT_FALSE(fs::exists(m_data / "folder.qmx"));
}

TEST_F(QmxTest, UsageErrorsChangeNothing) {
    Plain("a.txt");
    const std::string password = m_passwordFile.string();
    // Standard input holds "text" in every case, so a list naming - is refused even though input
    // is there.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"shred", "a.txt"},
        {"encrypt", "--password-file", password},
        {"encrypt", "--password-file"},
        {"encrypt", "--password-file", password, "--viewer", "a.txt"},
        {"encrypt", "--password-file", password, "-o", "x", "a.txt", "a.txt"},
        {"decrypt", "--password-file", password, "a.txt"},
        {"verify", "--force", "a.txt"},
        {"encrypt-message", "--password-file", password, "a.txt"},
        {"encrypt", "a.txt"}, // no password file and no terminal
        {"encrypt", "--password-file", (m_io / "missing").string(), "a.txt"},
        {"encrypt", "--password-file", password, "-"}, // standard input has no name to extend
        {"decrypt", "--password-file", password, "-"},
        {"verify", "-", "-"},
        {"encrypt", "--password-file", password, "-o", "-", "a.txt", "a.txt"},
        {"decrypt", "--password-file", "/dev/stdin", "-o", "x", "-"},
        {"encrypt", "-o", "-", "-"}, // the password can come from neither
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const QmxRun run = Run(arguments, "text");
        EXPECT_EQ(run.status, kUsage);
        EXPECT_EQ(run.out, "");
        // Every refusal starts with the tool's name and leaves data as it was.
        EXPECT_TRUE(run.err.starts_with("qmx: ")) << run.err;
        EXPECT_EQ(DataEntries(), std::vector<std::string>{"a.txt"});
    }
}

TEST_F(QmxTest, MessagesRoundTripThroughStandardStreams) {
    // Cyrillic, Japanese and both kinds of line end: the text must come back byte for byte.
    const std::string text = "Привет!\r\nこんにちは。\nMeet at 10.";
    const QmxRun sealed = RunWithPassword("encrypt-message", {}, text);
    EXPECT_EQ(sealed.status, 0);
    EXPECT_EQ(sealed.err, "");
    // The armour starts with the begin marker, CR LF and the loaded comment line; the end marker
    // follows an empty line and has no line end after it.
    EXPECT_TRUE(sealed.out.starts_with(std::string(kArmourBeginMarker) + "\r\n" +
                                       LoadText(kArmourCommentId)));
    EXPECT_TRUE(sealed.out.ends_with("\n\r\n" + std::string(kArmourEndMarker)));

    // Text before the armour, as in a forwarded mail, is skipped.
    const QmxRun opened = RunWithPassword("decrypt-message", {}, "Forwarded:\n" + sealed.out);
    EXPECT_EQ(opened.status, 0);
    EXPECT_EQ(opened.out, text);

    // Empty text gives empty output and success.
    const QmxRun empty = RunWithPassword("encrypt-message", {}, "");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

TEST_F(QmxTest, MessageFailuresShowTheErrorBoxText) {
    // A real sealed message, then opened with the wrong password.
    const std::string sealed = RunWithPassword("encrypt-message", {}, "secret words").out;
    const QmxRun wrong = RunWithPassword("decrypt-message", {}, sealed, &m_wrongPasswordFile);
    EXPECT_EQ(wrong.status, RC_WRONG_PASSWORD);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err, ComposeResultMessage(LoadText(kMessageNotDecryptedId), RC_WRONG_PASSWORD));

    // Found without asking for a password, as the window's Decrypt button.
    const QmxRun none = Run({"decrypt-message"}, "no armour here");
    EXPECT_EQ(none.status, RC_BAD_FORMAT);
    EXPECT_EQ(none.err, ComposeResultMessage(LoadText(kMessageNotDecryptedId), RC_BAD_FORMAT));
}

TEST_F(QmxTest, MessageTextWithNulIsRefused) {
    // NUL in the middle and NUL alone are both refused as usage errors.
    for (const std::string& text : {std::string("a\0b", 3), std::string("\0", 1)}) {
        const QmxRun run = RunWithPassword("encrypt-message", {}, text);
        EXPECT_EQ(run.status, kUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("qmx: ")) << run.err;
    }
}

struct ExhaustedMemoryCase {
    const char* command;
    std::uint32_t leadInId;
};

// More text than the tool may hold: reading it must fail, and end as result code 6.
TEST_F(QmxTest, ExhaustedMemoryEndsMessageCommandsWithItsResult) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit allows";
#endif
    // 64 MiB of address space against 80 MiB of input, so holding the text cannot fit whichever
    // command reads it.
    constexpr std::uint64_t kLimit = 64u << 20;
    const std::string text(80u << 20, 'a');
    const ExhaustedMemoryCase cases[] = {{"encrypt-message", kMessageNotEncryptedId},
                                         {"decrypt-message", kMessageNotDecryptedId}};
    for (const ExhaustedMemoryCase& c : cases) {
        SCOPED_TRACE(c.command);
        // RunQmx is called directly, since Run sets no limit; the fifth member is the limit in
        // bytes.
        const QmxRun run = RunQmx(
            m_io, m_data, {{c.command, "--password-file", m_passwordFile}, text, {}, {}, kLimit});
        EXPECT_EQ(run.status, RC_NO_MEMORY);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, ComposeResultMessage(LoadText(c.leadInId), RC_NO_MEMORY));
    }
}

TEST_F(QmxTest, ViewerMessageIsNotWrittenOut) {
    const QmxRun sealed = RunWithPassword("encrypt-message", {"--viewer"}, "for your eyes only");
    ASSERT_EQ(sealed.status, 0);
    const QmxRun opened = RunWithPassword("decrypt-message", {}, sealed.out);
    EXPECT_EQ(opened.status, kViewerRequired);
    EXPECT_EQ(opened.out, "");
    // Only the notice and a newline reach standard error; the message reaches neither stream.
    EXPECT_EQ(opened.err, LoadText(kForceViewerNoticeId) + "\n");
}

struct LanguageCase {
    const char* what;
    std::map<std::string, std::string> environment;
    const char* settings; // the window's settings file, or null
};

TEST_F(QmxTest, SpeaksTheLanguageTheWindowWouldStartIn) {
    fs::create_directories(m_data / "folder");
    // German from LANG alone, then from LangID in the window's settings file, which wins over the
    // C locale.
    const LanguageCase cases[] = {
        {"locale", {{"LANG", "de_DE.UTF-8"}}, nullptr},
        {"setting over the locale", {{"LANG", "C.UTF-8"}}, "[Localisation]\nLangID=1031\n"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.settings != nullptr) {
            // XDG_CONFIG_HOME is io/config in the child, so the window's settings are looked for
            // here.
            fs::create_directories(m_io / "config" / "Brellic");
            WriteWholeFile(m_io / "config" / "Brellic" / "Quiralis Reader.conf", c.settings);
        }
        const QmxRun run = Run({"verify", "folder"}, {}, c.environment);
        EXPECT_EQ(run.err, LoadText(kFolderNotSupportedId, kGerman) + "\n");
        // Guards the test itself: were the German text the same as the default, neither case would
        // show the language was chosen.
        EXPECT_NE(LoadText(kFolderNotSupportedId, kGerman), LoadText(kFolderNotSupportedId));
    }
}

// The size of one body chunk in bytes, used by SignalWhileWriting to judge how much is left to
// write.
constexpr std::uintmax_t kBodyChunk = 1310700;

// The output the process is writing: a file it holds open in the folder that has no name
// there yet (an unnamed file shows as "<folder>/#<inode> (deleted)").
std::optional<fs::path> OutputBeingWritten(pid_t pid, const fs::path& folder) {
    std::error_code error;
    // Each entry links to what that descriptor holds; once the process is gone the folder can't be
    // read, error is set and nothing is found.
    const fs::path descriptors = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& entry : fs::directory_iterator(descriptors, error)) {
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (!error && target.parent_path() == folder &&
            target.filename().string().starts_with("#")) {
            // The descriptor's link is returned, not its target: file_size follows it to the
            // unnamed file, which has no other path.
            return entry.path();
        }
    }
    return std::nullopt;
}

// Runs qmx and sends it the signal while it is stopped with at least three
// chunks of the body unwritten, so a progress report follows it whatever the
// speed of the machine; a try that comes too late (a very busy machine) is
// repeated. Nothing when every try came too late.
std::optional<QmxRun> SignalWhileWriting(const fs::path& io, const fs::path& data,
                                         const std::vector<std::string>& arguments,
                                         std::uintmax_t size, int signal) {
    // Up to five tries; each polls every millisecond until the unnamed output appears or qmx ends.
    for (int attempt = 0; attempt < 5; ++attempt) {
        QmxProcess process(io, data, {arguments, {}, {}, {}, 0});
        std::optional<fs::path> output;
        while (!(output = OutputBeingWritten(process.Pid(), data)) && process.Running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::error_code error;
        const bool stopped = output && process.Stop();
        // When nothing was stopped, written is the whole size, so the check below fails and the
        // try is repeated.
        const std::uintmax_t written = stopped ? fs::file_size(*output, error) : size;
        // Example: with 32 MiB, 33554432 bytes, three chunks are 3932100 bytes, so the signal goes
        // only while fewer than 29622332 bytes are written.
        if (stopped && !error && written + 3 * kBodyChunk < size) {
            // Sent while stopped: SIGKILL ends the process at once, while a catchable signal stays
            // pending and is handled after SIGCONT.
            process.Signal(signal);
            process.Signal(SIGCONT);
            return process.Wait();
        }
        // A late try is resumed and run to its end, and its result discarded.
        process.Signal(SIGCONT);
        (void)process.Wait();
    }
    return std::nullopt;
}

struct SignalCase {
    const char* command;
    int signal;
    int status;
    std::string err;
};

// An interrupt, a terminate or a hang-up cancels; a kill gives no chance to clean up, yet leaves
// nothing either, since the output has no name until it is complete. Decrypting, that output is
// plaintext.
TEST_F(QmxTest, SignalsWhileWritingLeaveNoOutput) {
    constexpr std::uintmax_t kSize = 32u << 20;
    // 32 MiB of one byte value, long enough to span many body chunks.
    Plain("big.bin", std::string(kSize, 'x'));
    ASSERT_EQ(RunWithPassword("encrypt", {"-o", "big.qmx", "big.bin"}).status, 0);
    const SignalCase cases[] = {
        {"encrypt", SIGINT, RC_CANCELLED, ""},   {"encrypt", SIGTERM, RC_CANCELLED, ""},
        {"encrypt", SIGHUP, RC_CANCELLED, ""},   {"encrypt", SIGKILL, 128 + SIGKILL, ""},
        {"decrypt", SIGINT, RC_CANCELLED, ""},   {"decrypt", SIGTERM, RC_CANCELLED, ""},
        {"decrypt", SIGKILL, 128 + SIGKILL, ""},
    };
    for (const SignalCase& row : cases) {
        SCOPED_TRACE(std::string(row.command) + " " + strsignal(row.signal));
        const bool encrypting = std::string(row.command) == "encrypt";
        // Every case writes to out with --force, so a leftover from any case would show in data.
        const std::optional<QmxRun> run =
            SignalWhileWriting(m_io, m_data,
                               {row.command, "--password-file", m_passwordFile, "--force", "-o",
                                "out", encrypting ? "big.bin" : "big.qmx"},
                               kSize, row.signal);
        ASSERT_TRUE(run) << "qmx never ran long enough to be interrupted";
        EXPECT_EQ(run->status, row.status);
        EXPECT_EQ(run->err, row.err);
        // Only the two inputs remain: neither out nor an unnamed file in any case.
        EXPECT_EQ(DataEntries(), (std::vector<std::string>{"big.bin", "big.qmx"}));
    }
}

// Runs until the password is asked, without echo, on a terminal of the test's own.
class QmxAtPrompt {
public:
    // Polls until qmx has turned echo off, which the test takes as the prompt, or has ended.
    QmxAtPrompt(const fs::path& io, const fs::path& data, std::vector<std::string> arguments)
        : process(io, data, {std::move(arguments), {}, {}, terminal.DevicePath(), 0}) {
        while (terminal.Echoing() && process.Running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Still running with echo off: qmx is waiting at the password prompt.
    [[nodiscard]] bool Asking() { return process.Running() && !terminal.Echoing(); }

    // Declared before process, so it is made first and its path is ready for process's
    // initialiser, and it is destroyed after process has killed qmx.
    PseudoTerminal terminal;
    QmxProcess process;
};

struct EndingSignalCase {
    const char* name;
    int signal;
    int status;
};

TEST_F(QmxTest, SignalAtThePasswordPromptLeavesTheTerminalEchoing) {
    Container("a.qmx");
    const EndingSignalCase cases[] = {
        {"Ctrl+C", SIGINT, RC_CANCELLED},
        {"SIGTERM", SIGTERM, RC_CANCELLED},
        {"SIGHUP", SIGHUP, RC_CANCELLED},
        {"Ctrl+\\", SIGQUIT, 128 + SIGQUIT},
    };
    for (const EndingSignalCase& c : cases) {
        SCOPED_TRACE(c.name);
        QmxAtPrompt qmx(m_io, m_data, {"decrypt", "a.qmx"});
        ASSERT_TRUE(qmx.Asking());
        qmx.process.Signal(c.signal);
        EXPECT_EQ(qmx.process.Wait().status, c.status);
        // Read after qmx has ended: the test still holds both ends, so this is the setting qmx
        // left behind.
        EXPECT_TRUE(qmx.terminal.Echoing());
        EXPECT_EQ(DataEntries(), std::vector<std::string>{"a.qmx"});
    }
}

// The limits line: name, then the soft and the hard limit.
std::string CoreFileLimits(pid_t pid) {
    // The row reads like "Max core file size  0  0  bytes": the two words after the name are the
    // soft and hard limits, giving "0 0"; a missing row gives an empty string.
    const std::string limits = ReadWholeFile("/proc/" + std::to_string(pid) + "/limits");
    const std::string name = "Max core file size";
    const std::size_t start = limits.find(name);
    if (start == std::string::npos) {
        return {};
    }
    std::istringstream line(limits.substr(start + name.size()));
    std::string soft, hard;
    line >> soft >> hard;
    return soft + " " + hard;
}

TEST_F(QmxTest, RunsWithoutCoreFiles) {
    Container("a.qmx");
    QmxAtPrompt qmx(m_io, m_data, {"decrypt", "a.qmx"});
    // Checked while qmx waits at the prompt, after its start-up has run.
    ASSERT_TRUE(qmx.Asking());
    EXPECT_EQ(CoreFileLimits(qmx.process.Pid()), "0 0");
}

TEST_F(QmxTest, SettingsFileThatIsAFifoDoesNotStallTheTool) {
    fs::create_directories(m_io / "config" / "Brellic");
    // Opening a FIFO for reading waits for a writer that never comes; qmx must still answer
    // --help.
    ASSERT_EQ(mkfifo((m_io / "config" / "Brellic" / "Quiralis Reader.conf").c_str(), 0600), 0);
    const QmxRun help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: qmx encrypt")) << help.out;
}

TEST_F(QmxTest, HelpAndVersion) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"encrypt", "--help"}}) {
        const QmxRun help = Run(arguments);
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.starts_with("Usage: qmx encrypt")) << help.out;
        EXPECT_EQ(help.err, "");
    }
    const QmxRun version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "qmx (Quiralis Reader) 3.1.0.41\n");
}

// Large enough for several body chunks and read-back pieces.
std::string LargePlainText() {
    // 3 MiB from a fixed linear congruential sequence, the top byte of each state, so every run
    // gets the same bytes.
    std::string text(3u << 20, '\0');
    std::uint32_t state = 12345;
    for (char& c : text) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return text;
}

// True when arguments[at] is "-"; in the stream cases index 1 is the value of -o.
bool NamesStandardStream(const std::vector<std::string>& arguments, std::size_t at) {
    return at < arguments.size() && arguments[at] == "-";
}

// Spools and pipes: qmx with standard input and output as the files of a pipeline.
class QmxStreamTest : public QmxTest {
protected:
    // spools is passed as TMPDIR, so any spool qmx makes lands here.
    void SetUp() override {
        QmxTest::SetUp();
        fs::create_directories(m_spools = m_root / "spools");
    }

    // As RunWithPassword, but standard input is a pipe fed with input and TMPDIR is the spool
    // folder.
    QmxCall StreamCall(const std::string& command, std::vector<std::string> rest, std::string input,
                       const fs::path* passwordFile = nullptr) {
        std::vector<std::string> arguments = {command, "--password-file",
                                              (passwordFile ? *passwordFile : m_passwordFile)};
        arguments.insert(arguments.end(), rest.begin(), rest.end());
        QmxCall call{std::move(arguments), std::move(input), {{"TMPDIR", m_spools}}, {}, 0};
        call.pipedInput = true;
        return call;
    }

    QmxRun RunStream(const QmxCall& call) { return RunQmx(m_io, m_data, call); }

    // Spools have no name: none may ever show in their folder.
    bool SpoolsLeftNothing() const { return fs::is_empty(m_spools); }

    fs::path m_spools;
};

struct StreamRoundTrip {
    const char* what;
    bool piped; // else standard input is a file
    std::vector<std::string> encrypt;
    std::vector<std::string> decrypt;
};

TEST_F(QmxStreamTest, RoundTripsThroughStandardStreams) {
    const std::string plain = LargePlainText();
    Plain("plain.bin", plain);
    // Input is given only where the last argument is -, and piped false makes the io/stdin file
    // standard input instead of a pipe.
    const StreamRoundTrip cases[] = {
        {"files to standard output", true, {"-o", "-", "plain.bin"}, {"-o", "-", "c.qmx"}},
        {"pipes both ways", true, {"-o", "-", "-"}, {"-o", "-", "-"}},
        {"pipes in, files out", true, {"-o", "c.qmx", "-"}, {"-o", "back.bin", "-"}},
        {"redirected files both ways", false, {"-o", "-", "-"}, {"-o", "-", "-"}},
    };
    for (const StreamRoundTrip& c : cases) {
        SCOPED_TRACE(c.what);
        // With -o - the container comes on standard output and is saved as c.qmx, so every case
        // verifies and decrypts the same file.
        const bool sealedOut = NamesStandardStream(c.encrypt, 1);
        QmxCall encrypt = StreamCall("encrypt", c.encrypt, c.encrypt.back() == "-" ? plain : "");
        encrypt.pipedInput = c.piped;
        const QmxRun sealed = RunStream(encrypt);
        EXPECT_EQ(sealed.status, 0);
        EXPECT_EQ(sealed.err, "");
        EXPECT_EQ(sealed.out.empty(), !sealedOut);
        if (sealedOut) {
            WriteWholeFile(m_data / "c.qmx", sealed.out);
        }
        EXPECT_EQ(Run({"verify", "c.qmx"}).status, 0);

        const std::string container = ReadWholeFile(m_data / "c.qmx");
        QmxCall decrypt =
            StreamCall("decrypt", c.decrypt, c.decrypt.back() == "-" ? container : "");
        decrypt.pipedInput = c.piped;
        const QmxRun opened = RunStream(decrypt);
        EXPECT_EQ(opened.status, 0);
        EXPECT_EQ(opened.err, "");
        // The plaintext comes on standard output or in the file named after -o, which is then
        // removed so data holds only plain.bin.
        if (NamesStandardStream(c.decrypt, 1)) {
            // EXPECT_TRUE with == keeps 3 MiB of binary from being printed on a failure.
            EXPECT_TRUE(opened.out == plain) << "standard output differs";
        } else {
            EXPECT_EQ(opened.out, "");
            EXPECT_TRUE(ReadWholeFile(m_data / c.decrypt[1]) == plain) << "output differs";
            fs::remove(m_data / c.decrypt[1]);
        }
        fs::remove(m_data / "c.qmx");
        EXPECT_EQ(DataEntries(), std::vector<std::string>{"plain.bin"});
        EXPECT_TRUE(SpoolsLeftNothing());
    }
}

TEST_F(QmxStreamTest, VerifyReadsAContainerOnStandardInput) {
    Plain("plain.bin", LargePlainText());
    ASSERT_EQ(RunWithPassword("encrypt", {"plain.bin"}).status, 0);
    std::string container = ReadWholeFile(m_data / "plain.bin.qmx");
    // verify - reads the container from the pipe, without a password.
    QmxCall verify{{"verify", "-"}, container, {{"TMPDIR", m_spools}}, {}, 0};
    verify.pipedInput = true;
    EXPECT_EQ(RunStream(verify).status, 0);
    container[container.size() - 10] ^= 0x01;
    verify.input = container;
    const QmxRun damaged = RunStream(verify);
    EXPECT_EQ(damaged.status, RC_CORRUPT);
    // The failure names standard input as "-".
    EXPECT_EQ(damaged.err, DecryptFailure("-", RC_CORRUPT));
    EXPECT_TRUE(SpoolsLeftNothing());
}

// None and Empty both feed nothing: None where a file is named, Empty where the empty pipe is the
// case itself.
enum class StreamInput { None, Container, Damaged, Truncated, Empty };

struct StreamFailureCase {
    const char* what;
    std::vector<std::string> arguments; // command and the rest, without the password
    StreamInput input;
    bool wrongPassword;
    ResultCode status;
};

// Damage late in the body: a decryption that wrote as it read would have written much already.
TEST_F(QmxStreamTest, FailuresWriteNothingToStandardOutput) {
    // 3 MiB, so damage 10 bytes from the end lies behind several body chunks.
    Plain("plain.bin", LargePlainText());
    ASSERT_EQ(RunWithPassword("encrypt", {"-o", "a.qmx", "plain.bin"}).status, 0);
    const std::string container = ReadWholeFile(m_data / "a.qmx");
    std::string damaged = container;
    damaged[damaged.size() - 10] ^= 0x01;
    WriteWholeFile(m_data / "damaged.qmx", damaged);
    const StreamFailureCase cases[] = {
        {"wrong password, file",
         {"decrypt", "-o", "-", "a.qmx"},
         StreamInput::None,
         true,
         RC_WRONG_PASSWORD},
        {"wrong password, pipe",
         {"decrypt", "-o", "-", "-"},
         StreamInput::Container,
         true,
         RC_WRONG_PASSWORD},
        {"damaged file",
         {"decrypt", "-o", "-", "damaged.qmx"},
         StreamInput::None,
         false,
         RC_CORRUPT},
        {"damaged pipe", {"decrypt", "-o", "-", "-"}, StreamInput::Damaged, false, RC_CORRUPT},
        {"damaged pipe to a file",
         {"decrypt", "-o", "out", "-"},
         StreamInput::Damaged,
         false,
         RC_CORRUPT},
        {"truncated pipe", {"decrypt", "-o", "-", "-"}, StreamInput::Truncated, false, RC_CORRUPT},
        {"empty pipe", {"encrypt", "-o", "-", "-"}, StreamInput::Empty, false, RC_SOURCE_EMPTY},
        {"empty pipe to a file",
         {"encrypt", "-o", "out", "-"},
         StreamInput::Empty,
         false,
         RC_SOURCE_EMPTY},
    };
    for (const StreamFailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string input;
        if (c.input == StreamInput::Container) {
            input = container;
        } else if (c.input == StreamInput::Damaged) {
            input = damaged;
        } else if (c.input == StreamInput::Truncated) {
            // The container cut 100 bytes short.
            input = container.substr(0, container.size() - 100);
        }
        const std::vector<std::string> rest(c.arguments.begin() + 1, c.arguments.end());
        const QmxRun run = RunStream(StreamCall(c.arguments.front(), rest, input,
                                                c.wrongPassword ? &m_wrongPasswordFile : nullptr));
        EXPECT_EQ(run.status, static_cast<int>(c.status));
        EXPECT_EQ(run.out.size(), 0u);
        const bool encrypting = c.arguments.front() == "encrypt";
        // The text names the last argument as passed, so a pipe shows as "-".
        EXPECT_EQ(run.err, encrypting ? EncryptFailure(c.arguments.back(), c.status)
                                      : DecryptFailure(c.arguments.back(), c.status));
        EXPECT_EQ(DataEntries(), (std::vector<std::string>{"a.qmx", "damaged.qmx", "plain.bin"}));
        EXPECT_TRUE(SpoolsLeftNothing());
    }
}

struct BrokenPipeCase {
    const char* what;
    std::vector<std::string> arguments;
    bool inputIsPlain;
};

// The reader of standard output has gone: a failure, said as such, rather than death by SIGPIPE.
TEST_F(QmxStreamTest, BrokenPipeFailsAndLeavesNothing) {
    const std::string plain = LargePlainText();
    Plain("plain.bin", plain);
    ASSERT_EQ(RunWithPassword("encrypt", {"-o", "a.qmx", "plain.bin"}).status, 0);
    const BrokenPipeCase cases[] = {
        {"encrypt a file", {"encrypt", "-o", "-", "plain.bin"}, false},
        {"encrypt a pipe", {"encrypt", "-o", "-", "-"}, true},
        {"decrypt a file", {"decrypt", "-o", "-", "a.qmx"}, false},
    };
    for (const BrokenPipeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> rest(c.arguments.begin() + 1, c.arguments.end());
        QmxCall call = StreamCall(c.arguments.front(), rest, c.inputIsPlain ? plain : "");
        // Standard output is a pipe whose reader is already gone, so qmx's writes fail with EPIPE.
        call.closedOutput = true;
        const QmxRun run = RunStream(call);
        EXPECT_EQ(run.status, RC_FAILED);
        // The text ends with the system's reason for EPIPE, whatever comes before it.
        EXPECT_TRUE(run.err.ends_with(std::string(std::strerror(EPIPE)) + "\n")) << run.err;
        EXPECT_EQ(DataEntries(), (std::vector<std::string>{"a.qmx", "plain.bin"}));
        EXPECT_TRUE(SpoolsLeftNothing());
    }
}

TEST_F(QmxStreamTest, RefusesToWriteToTheTerminal) {
    Plain("plain.bin");
    Container("a.qmx");
    for (const std::string command : {"encrypt", "decrypt"}) {
        SCOPED_TRACE(command);
        PseudoTerminal terminal;
        // Source and container are files, so only the output could reach the terminal.
        QmxCall call =
            StreamCall(command, {"-o", "-", command == "encrypt" ? "plain.bin" : "a.qmx"}, "");
        call.controllingTerminal = terminal.DevicePath();
        // Standard output is the terminal that qmx has as its controlling terminal.
        call.outputOnTerminal = true;
        const QmxRun run = RunStream(call);
        EXPECT_EQ(run.status, kUsage);
        EXPECT_TRUE(run.err.starts_with("qmx: refusing to write")) << run.err;
        // Read from the controller after qmx has ended: nothing reached the terminal.
        EXPECT_EQ(terminal.Written(), "");
    }
}

struct StreamCancelCase {
    const char* what;
    std::vector<std::string> arguments;
    bool unnamedInData; // else the spool, in the spool folder
};

// Ctrl+C or SIGTERM while qmx waits for more of a pipe that stays open: the wait ends, the job is
// cancelled, and its unnamed files go with it.
TEST_F(QmxStreamTest, SignalWhileWaitingForInputCancels) {
    const StreamCancelCase cases[] = {
        {"encrypt to a pipe", {"encrypt", "-o", "-", "-"}, false},
        {"encrypt to a file", {"encrypt", "-o", "out", "-"}, true},
        {"decrypt", {"decrypt", "-o", "-", "-"}, false},
    };
    for (const int signal : {SIGINT, SIGTERM}) {
        for (const StreamCancelCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " + strsignal(signal));
            const std::vector<std::string> rest(c.arguments.begin() + 1, c.arguments.end());
            // After this input the pipe stays open, so qmx waits for more instead of reaching end
            // of input.
            QmxCall call = StreamCall(c.arguments.front(), rest, std::string(100000, 'p'));
            call.holdInputOpen = true;
            QmxProcess process(m_io, m_data, call);
            // Encrypting to a file puts its unnamed output in data; the other cases show an
            // unnamed spool in the spool folder.
            const fs::path folder = c.unnamedInData ? m_data : m_spools;
            // An unnamed file shows that qmx has started the job.
            while (!OutputBeingWritten(process.Pid(), folder) && process.Running()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            process.Signal(signal);
            // Wait joins the feeder, whose held write end is closed only then.
            const QmxRun run = process.Wait();
            EXPECT_EQ(run.status, RC_CANCELLED);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "");
            // Neither the unnamed output nor a spool remains, and no out appears in data.
            EXPECT_TRUE(DataEntries().empty());
            EXPECT_TRUE(SpoolsLeftNothing());
        }
    }
}

} // namespace
