/*
 * Drives CFileJobDriver through whole batches of dropped paths in a temporary folder and checks
 * what it asked, showed and wrote. Each test function builds files in a fresh TestFolder and
 * scripts a ScriptedInteraction with passwords, yes/no answers, cancel points or a hook. It then
 * calls RunBatch, which hands the full paths to OnStartJobs in drop order. The host records each
 * exchange as a prefixed line in its transcript; the helper functions rebuild the expected lines,
 * and Filtered picks out one kind of line. Files left behind are read back, or decrypted with
 * Opened, to show which password and content each job used.
 */
#include "ScriptedInteraction.h"
#include "container/DecryptFile.h"
#include "flows/CFileJobDriver.h"
#include "flows/JobCodes.h"
#include "platform/FileFaults.h"

#include <QTest>
#include <vector>

namespace {

// Content of the dropped sources; decrypted outputs must equal it, and some tests append a file's
// name so each output can be told apart.
const QByteArray kPlain = "The plain text of a dropped file.\n";
// Earlier content of an output path; finding it unchanged after the batch shows the output was not
// replaced.
const QByteArray kOld = "An existing output that must survive.\n";

// Prompt the transcripts show when the drop holds more than one entry; a single dropped file gets
// a prompt naming it instead, as the encryptionPrompt rows show, and folders count toward the
// entries even though they are refused.
const QString kEncryptFiles = "prompt+confirm: Enter a password to encrypt files with.";

// Expected display line for one job: the job code as its number, the fixed field 0 and the output
// path, with <dir> standing for the test folder as in the other expected lines here.
QString Showing(JobCode mode, const QString& path) {
    return QString("display %1 0: <dir>/%2").arg(static_cast<int>(mode)).arg(path);
}

// The int fills %1 first; the three strings then fill %2 to %4 in one multi-argument arg call, so
// a '%' inside a name or password is not taken for a placeholder. Run(JobCode::JOB_ENCRYPT,
// "a.txt", "a.txt.qmx", "pw") ends in "<dir>/a.txt -> <dir>/a.txt.qmx with pw"; a job that
// replaces an existing output is expected with ", replacing" appended.
QString Run(JobCode mode, const QString& source, const QString& output, const QString& password) {
    return QString("run %1: <dir>/%2 -> <dir>/%3 with %4")
        .arg(static_cast<int>(mode))
        .arg(source, output, password);
}

// Expected prompt for one container's password: unlike the encryption prompt it has no confirm
// step and names the container itself.
QString DecryptPrompt(const QString& source) {
    return QString("prompt: Enter password to decrypt file \"<dir>/%1\" with.").arg(source);
}

// Expected error after a prompted password fails on a container; the trailing newline and the code
// in parentheses are compared character for character.
QString WrongPasswordError(const QString& source) {
    return QString("error: File \"<dir>/%1\" could not be decrypted because the password is "
                   "incorrect.(0x0000000C)\n")
        .arg(source);
}

// Expected question before an existing, non-empty output is replaced; the existingOutput rows fix
// when it must and must not appear.
QString ReplaceQuestion(const QString& output) {
    return QString("yes/no: File \"<dir>/%1\" already exists.\n\nDo you want to replace it?")
        .arg(output);
}

// Keeps the lines that start with kind, in transcript order, so a comparison still checks their
// order; "retry" also picks up "retry/cancel:" lines, and an empty list means no such line.
QStringList Filtered(const QStringList& transcript, const QString& kind) {
    QStringList lines;
    for (const QString& line : transcript) {
        if (line.startsWith(kind)) {
            lines << line;
        }
    }
    return lines;
}

// Decrypts a container the batch made, to show which password its job used.
QByteArray Opened(const TestFolder& folder, const QString& name, const std::string& password) {
    // Sink that answers 0 to each progress report, so the decryption needs no host.
    struct : ProgressSink {
        std::uint32_t ReportProgress(std::uint32_t, std::uint32_t) override { return 0; }
    } sink;
    // The plain text lands beside the container as a new .opened file, so a test that lists the
    // folder's entries must do so before calling Opened.
    const std::string opened = folder.PathOf(name + ".opened");
    // A failed decryption returns a marker that no expected content equals, so a wrong password
    // shows up as a plain comparison failure.
    if (DecryptFile(folder.PathOf(name), opened, &password, sink) != RC_OK) {
        return "<not opened>";
    }
    return folder.Read(name + ".opened");
}

// Full paths in the order of names; that order is the drop order the driver is expected to keep.
std::vector<std::string> PathsOf(const TestFolder& folder, const QStringList& names) {
    std::vector<std::string> paths;
    for (const QString& name : names) {
        paths.push_back(folder.PathOf(name));
    }
    return paths;
}

} // namespace

// Each private slot is a test function, and a slot with a _data twin runs once per row that twin
// adds; init and cleanup bracket every run, so no test sees another's files or script.
class DriverTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void directionRule_data();
    void directionRule();
    void containerWithoutName();
    void threeFilesInDropOrderOnePrompt();
    void encryptionPrompt_data();
    void encryptionPrompt();
    void sourcePathLength_data();
    void sourcePathLength();
    void containersWithDifferentPasswords();
    void wrongFirstPassword();
    void existingOutput_data();
    void existingOutput();
    void outputMadeDuringTheJobIsKept();
    void outputThatCannotBeReplaced_data();
    void outputThatCannotBeReplaced();
    void cancelDuringSecondOfThree();
    void summary_data();
    void summary();

private:
    // A fresh driver per batch, so nothing carries over from an earlier batch; the checks after
    // each call assume the whole batch, summary included, has finished when OnStartJobs returns.
    void RunBatch(const QStringList& names) {
        CFileJobDriver driver(*m_host);
        driver.OnStartJobs(PathsOf(*m_folder, names));
    }

    // Temporary folder holding the batch's files; replaced in each init.
    std::unique_ptr<TestFolder> m_folder;
    // Scripted host whose transcript, passwords, answers and hooks the tests set and inspect.
    std::unique_ptr<ScriptedInteraction> m_host;
};

void DriverTest::init() {
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->IsUsable());
    // The host is built from the folder's path, and the expected lines write <dir> where that path
    // stands.
    m_host = std::make_unique<ScriptedInteraction>(m_folder->Path());
}

void DriverTest::cleanup() {
    // The host was built from the folder's path, so it goes first and the folder is released last.
    m_host.reset();
    m_folder.reset();
}

// The rows fix the rule for the operation: the text after the last '.' in the whole path decides,
// case ignored, and it only has to begin with qmx. Decrypting cuts the path at that '.', so
// "report.qmxold" gives "report"; encrypting appends ".qmx", so "report.qmx.txt" gives
// "report.qmx.txt.qmx". The last '.' may sit in a folder name, as in "data.qmx/notes", whose
// output is "data".
void DriverTest::directionRule_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("output");
    QTest::newRow("upper case") << "report.QMX" << int(JobCode::JOB_DECRYPT) << "report";
    QTest::newRow("mixed case") << "report.Qmx" << int(JobCode::JOB_DECRYPT) << "report";
    QTest::newRow("four-character prefix")
        << "report.qmxold" << int(JobCode::JOB_DECRYPT) << "report";
    QTest::newRow("another last extension")
        << "report.qmx.txt" << int(JobCode::JOB_ENCRYPT) << "report.qmx.txt.qmx";
    QTest::newRow("inside a folder data.qmx")
        << "data.qmx/notes" << int(JobCode::JOB_DECRYPT) << "data";
    QTest::newRow("no '.' at all") << "notes" << int(JobCode::JOB_ENCRYPT) << "notes.qmx";
}

void DriverTest::directionRule() {
    QFETCH(QString, source);
    QFETCH(int, operation);
    QFETCH(QString, output);
    const auto code = static_cast<JobCode>(operation);
    // Decrypt rows need a real container made with "pw"; encrypt rows need only plain text.
    if (code == JobCode::JOB_DECRYPT) {
        QVERIFY(!m_folder->WriteContainer(source, kPlain, "pw").empty());
    } else {
        m_folder->Write(source, kPlain);
    }
    RunBatch({source});
    // No password is scripted here, yet the run line shows "pw", so these checks depend on the
    // host's default answer; exactly one run and no error are expected.
    QCOMPARE(Filtered(m_host->transcript, "run"), QStringList{Run(code, source, output, "pw")});
    QCOMPARE(Filtered(m_host->transcript, "error"), QStringList{});
    if (code == JobCode::JOB_DECRYPT) {
        QCOMPARE(m_folder->Read(output), kPlain);
    } else {
        // An encrypted output is checked by decrypting it with "pw", which also shows the job used
        // that password.
        QCOMPARE(Opened(*m_folder, output, "pw"), kPlain);
    }
}

// A container named ".qmx" alone decrypts to its folder's path, which no file can take: refused
// as an output that cannot be made, before a password is asked for nothing.
void DriverTest::containerWithoutName() {
    QVERIFY(!m_folder->WriteContainer(".qmx", kPlain, "pw").empty());
    RunBatch({".qmx"});
    // Only the error is recorded: no prompt, no display and no run.
    QCOMPARE(m_host->transcript.size(), 1);
    const QString error = m_host->transcript.front();
    QVERIFY2(error.startsWith("error: File \"<dir>/.qmx\" could not be decrypted because the "
                              "output file could not be created."),
             qPrintable(error));
    // Start and end are checked apart, so the text between them may vary.
    QVERIFY2(error.endsWith("(0x0000003D)\n"), qPrintable(error));
    // The refusal leaves the folder as it was, with no output and no temporary file.
    QCOMPARE(m_folder->Entries(), QStringList{".qmx"});
}

void DriverTest::threeFilesInDropOrderOnePrompt() {
    for (const QString name : {"a.txt", "b.txt", "c.txt"}) {
        // Each source gets its own content, so decrypting one container shows it holds its own
        // file rather than a neighbour's.
        m_folder->Write(name, kPlain + name.toUtf8());
    }
    // One password for three files: the transcript expects a single prompt whose answer every job
    // reuses.
    m_host->passwords = {"secret"};
    RunBatch({"c.txt", "a.txt", "b.txt"});
    // Jobs follow the drop order c, a, b rather than name order, and the batch ends with one
    // plural summary.
    const QStringList expected{kEncryptFiles,
                               Showing(JobCode::JOB_ENCRYPT, "c.txt.qmx"),
                               Run(JobCode::JOB_ENCRYPT, "c.txt", "c.txt.qmx", "secret"),
                               Showing(JobCode::JOB_ENCRYPT, "a.txt.qmx"),
                               Run(JobCode::JOB_ENCRYPT, "a.txt", "a.txt.qmx", "secret"),
                               Showing(JobCode::JOB_ENCRYPT, "b.txt.qmx"),
                               Run(JobCode::JOB_ENCRYPT, "b.txt", "b.txt.qmx", "secret"),
                               "info: 3 files encrypted successfully."};
    QCOMPARE(m_host->transcript, expected);
    // b was dropped last, so its content shows the third job still used the shared password.
    QCOMPARE(Opened(*m_folder, "b.txt.qmx", "secret"), kPlain + "b.txt");
}

void DriverTest::encryptionPrompt_data() {
    QTest::addColumn<QStringList>("drop");
    QTest::addColumn<QList<bool>>("confirmed"); // per prompt: OK or Cancel
    QTest::addColumn<QStringList>("expected");
    const QString folderError = "error: Error. Encryption/Decryption of folders is not supported.";
    QTest::newRow("one file: its name")
        << QStringList{"a.txt"} << QList<bool>{true}
        << QStringList{"prompt+confirm: Enter a password to encrypt "
                       "file \"<dir>/a.txt\" with.",
                       Showing(JobCode::JOB_ENCRYPT, "a.txt.qmx"),
                       Run(JobCode::JOB_ENCRYPT, "a.txt", "a.txt.qmx", "pw"),
                       "info: File encrypted as \"<dir>/a.txt.qmx\"."};
    // The folder is refused first with its own error, yet it still counts toward the plural
    // prompt; the summary is singular because one file was encrypted.
    QTest::newRow("a folder counts too")
        << QStringList{"folder", "a.txt"} << QList<bool>{true}
        << QStringList{folderError, kEncryptFiles, Showing(JobCode::JOB_ENCRYPT, "a.txt.qmx"),
                       Run(JobCode::JOB_ENCRYPT, "a.txt", "a.txt.qmx", "pw"),
                       "info: File encrypted as \"<dir>/a.txt.qmx\"."};
    // Cancelling the first prompt skips a.txt without an error line; b.txt asks again with the
    // plural prompt, since the drop still holds two files.
    QTest::newRow("cancelled prompt: the next file asks again")
        << QStringList{"a.txt", "b.txt"} << QList<bool>{false, true}
        << QStringList{kEncryptFiles, kEncryptFiles, Showing(JobCode::JOB_ENCRYPT, "b.txt.qmx"),
                       Run(JobCode::JOB_ENCRYPT, "b.txt", "b.txt.qmx", "pw"),
                       "info: File encrypted as \"<dir>/b.txt.qmx\"."};
}

void DriverTest::encryptionPrompt() {
    QFETCH(QStringList, drop);
    QFETCH(QList<bool>, confirmed);
    QFETCH(QStringList, expected);
    // Every row finds the same folder and files, whatever it drops.
    QVERIFY(QDir().mkpath(QString::fromStdString(m_folder->PathOf("folder"))));
    m_folder->Write("a.txt", kPlain);
    m_folder->Write("b.txt", kPlain);
    for (const bool ok : confirmed) {
        // nullopt stands for Cancel; the answers are used in prompt order.
        m_host->passwords.push_back(ok ? std::optional<std::string>("pw") : std::nullopt);
    }
    RunBatch(drop);
    QCOMPARE(m_host->transcript, expected);
}

// The limit lies between 255 and 256, counted over the whole source path in characters rather than
// bytes.
void DriverTest::sourcePathLength_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("encrypted");
    QTest::newRow("255 characters") << 255 << true;
    QTest::newRow("256 characters") << 256 << false;
}

void DriverTest::sourcePathLength() {
    QFETCH(int, length);
    QFETCH(bool, encrypted);
    // "é" is two bytes and one code unit, the face four bytes and two code units.
    const QString marks = QString::fromUtf8("\xC3\xA9\xF0\x9F\x98\x80");
    // QString::size counts UTF-16 code units, so the fill is the target length less the folder
    // path, its separator, the three units of marks and the four of ".txt"; with a folder path of
    // 40 units, 255 needs 255 - 41 - 3 - 4 = 207 copies of 'n'.
    const qsizetype fill = length - (m_folder->Path().size() + 1) - marks.size() - 4;
    const QString name = QString(fill, 'n') + marks + ".txt";
    // Confirms the built path has exactly the target length before the driver sees it.
    QCOMPARE(m_folder->Path().size() + 1 + name.size(), length);
    m_folder->Write(name, kPlain);
    // later.txt follows the long name to show whether the batch goes on past it.
    m_folder->Write("later.txt", kPlain);
    RunBatch({name, "later.txt"});
    if (encrypted) {
        QCOMPARE(Opened(*m_folder, name + ".qmx", "pw"), kPlain);
        // Both files were encrypted, so the summary is plural.
        QCOMPARE(m_host->transcript.last(), QString("info: 2 files encrypted successfully."));
        return;
    }
    const QString refused = "error: Error. The source path is too long to add the \".qmx\" "
                            "extension.\n\n(\"<dir>/" +
                            name + "\")";
    // A refused path ends the batch before any prompt: later.txt is not encrypted and the refusal
    // is the only line.
    QCOMPARE(m_host->transcript, QStringList{refused});
    // Nothing was created beside either source.
    QCOMPARE(m_folder->Entries(), QStringList({"later.txt", name}));
}

// b exists already: the silent retry with the prompted password does not ask about it again.
void DriverTest::containersWithDifferentPasswords() {
    QVERIFY(!m_folder->WriteContainer("a.qmx", kPlain + "a", "alpha").empty());
    QVERIFY(!m_folder->WriteContainer("b.qmx", kPlain + "b", "beta").empty());
    m_folder->Write("b", kOld);
    // alpha answers a.qmx's prompt; beta answers the prompt b.qmx needs after its silent try.
    m_host->passwords = {"alpha", "beta"};
    RunBatch({"a.qmx", "b.qmx"});
    // a.qmx decrypts with alpha. b.qmx is first tried with alpha without a prompt, after the
    // replace question for the existing b; that try fails with no error line, so b.qmx is prompted
    // for and decrypted with beta. Both tries carry ", replacing" and the question comes once.
    const QStringList expected{DecryptPrompt("a.qmx"),
                               Showing(JobCode::JOB_DECRYPT, "a"),
                               Run(JobCode::JOB_DECRYPT, "a.qmx", "a", "alpha"),
                               Showing(JobCode::JOB_DECRYPT, "b"),
                               ReplaceQuestion("b"),
                               Run(JobCode::JOB_DECRYPT, "b.qmx", "b", "alpha") + ", replacing",
                               DecryptPrompt("b.qmx"),
                               Showing(JobCode::JOB_DECRYPT, "b"),
                               Run(JobCode::JOB_DECRYPT, "b.qmx", "b", "beta") + ", replacing",
                               "info: 2 files decrypted successfully."};
    QCOMPARE(m_host->transcript, expected);
    // b's old content was replaced by b's own plain text.
    QCOMPARE(m_folder->Read("b"), kPlain + "b");
}

void DriverTest::wrongFirstPassword() {
    QVERIFY(!m_folder->WriteContainer("a.qmx", kPlain, "alpha").empty());
    QVERIFY(!m_folder->WriteContainer("b.qmx", kPlain, "beta").empty());
    // The rejected password is still tried silently on the next container before that container is
    // prompted for.
    m_host->passwords = {"wrong", "beta"};
    RunBatch({"a.qmx", "b.qmx"});
    // a.qmx fails with an error; b.qmx first fails silently with the same wrong password, then
    // succeeds with beta, and the singular summary names it.
    const QStringList expected{DecryptPrompt("a.qmx"),
                               Showing(JobCode::JOB_DECRYPT, "a"),
                               Run(JobCode::JOB_DECRYPT, "a.qmx", "a", "wrong"),
                               WrongPasswordError("a.qmx"),
                               Showing(JobCode::JOB_DECRYPT, "b"),
                               Run(JobCode::JOB_DECRYPT, "b.qmx", "b", "wrong"),
                               DecryptPrompt("b.qmx"),
                               Showing(JobCode::JOB_DECRYPT, "b"),
                               Run(JobCode::JOB_DECRYPT, "b.qmx", "b", "beta"),
                               "info: File decrypted as \"<dir>/b\"."};
    QCOMPARE(m_host->transcript, expected);
    // The failed decryption leaves no output named a.
    QVERIFY(!QFile::exists(QString::fromStdString(m_folder->PathOf("a"))));
}

// report.qmx decrypts onto an existing report.
void DriverTest::existingOutput_data() {
    // The columns give the existing output's content, whether it is made read-only or unopenable,
    // the answer to the replace question, the password, whether the job is cancelled, and whether
    // the question and the replacement are expected.
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    // An empty output is replaced without a question; rows that ask nothing keep yes true, so the
    // expected count of one run line holds.
    QTest::newRow("empty: replaced unasked")
        << QByteArray() << false << false << true << "pw" << false << false << true;
    QTest::newRow("read-only: replaced after Yes")
        << kOld << true << false << true << "pw" << false << true << true;
    QTest::newRow("No: untouched")
        << kOld << false << false << false << "pw" << false << true << false;
    // An output that cannot be opened still counts as existing and is asked about.
    QTest::newRow("unreadable: still asked")
        << kOld << false << true << false << "pw" << false << true << false;
    QTest::newRow("Yes, wrong password: kept")
        << kOld << false << false << true << "wrong" << false << true << false;
    // A failed decryption must leave a read-only output both unchanged and read-only.
    QTest::newRow("read-only, Yes, wrong password: kept read-only")
        << kOld << true << false << true << "wrong" << false << true << false;
    QTest::newRow("Yes, cancelled: kept")
        << kOld << false << false << true << "pw" << true << true << false;
    // Even an empty output is kept when the decryption fails.
    QTest::newRow("empty, wrong password: kept")
        << QByteArray() << false << false << true << "wrong" << false << false << false;
}

void DriverTest::existingOutput() {
    QFETCH(QByteArray, existing);
    QFETCH(bool, readOnly);
    QFETCH(bool, unreadable);
    QFETCH(bool, yes);
    QFETCH(QString, password);
    QFETCH(bool, cancel);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    QVERIFY(!m_folder->WriteContainer("report.qmx", kPlain, "pw").empty());
    const QString output = QString::fromStdString(m_folder->Write("report", existing));
    if (readOnly) {
        // Readable by owner and group only, with nothing for others.
        QVERIFY(QFile::setPermissions(output, QFile::ReadOwner | QFile::ReadGroup));
    }
    // Taken after any change, so the last check also covers a read-only file staying read-only.
    const QFile::Permissions before = QFile::permissions(output);
    m_host->passwords = {password.toStdString()};
    m_host->answers = {yes};
    // Non-zero only in the cancel row.
    m_host->cancelBeforeRun = cancel ? 1 : 0;
    {
        // Every open fails: an output that only cannot be read is no free path.
        std::optional<ScopedFileFaults> faults;
        if (unreadable) {
            faults.emplace(std::vector<FileFault>{{FileOperation::Open, 1, 0}});
        }
        // Leaving this block ends the faults before the checks below read the files back.
        RunBatch({"report.qmx"});
    }
    QCOMPARE(m_host->transcript.contains(ReplaceQuestion("report")), asked);
    // A run line appears exactly when the answer is Yes: a wrong password or a cancel still starts
    // the job, and No starts none.
    QCOMPARE(Filtered(m_host->transcript, "run").size(), yes ? 1 : 0);
    QCOMPARE(m_folder->Read("report"), replaced ? kPlain : existing);
    // A replaced file keeps its permissions too.
    QCOMPARE(QFile::permissions(output), before);
    // No temporary or extra file is left beside the two.
    QCOMPARE(m_folder->Entries(), QStringList({"report", "report.qmx"}));
}

// Nothing stood there when the batch looked, so nothing may be replaced when the job ends.
void DriverTest::outputMadeDuringTheJobIsKept() {
    // report is the source; report.qmx does not exist when the batch starts.
    m_folder->Write("report", kPlain);
    m_host->passwords = {"pw"};
    // The hook creates the output after the batch has looked for it and before the job runs.
    m_host->beforeRun = [this] { m_folder->Write("report.qmx", kOld); };
    RunBatch({"report"});
    QCOMPARE(Filtered(m_host->transcript, "run"),
             QStringList{Run(JobCode::JOB_ENCRYPT, "report", "report.qmx", "pw")});
    // The job still runs but ends in an error carrying the same code that containerWithoutName
    // expects.
    QVERIFY(m_host->transcript.last().contains("(0x0000003D)"));
    // The file that appeared during the job keeps its content.
    QCOMPARE(m_folder->Read("report.qmx"), kOld);
    QCOMPARE(m_folder->Entries(), QStringList({"report", "report.qmx"}));
}

void DriverTest::outputThatCannotBeReplaced_data() {
    // Whether the retry/cancel question is answered Retry.
    QTest::addColumn<bool>("retry");
    QTest::newRow("Retry, then replaced") << true;
    QTest::newRow("Cancel: skipped") << false;
}

void DriverTest::outputThatCannotBeReplaced() {
    QFETCH(bool, retry);
    QVERIFY(!m_folder->WriteContainer("report.qmx", kPlain, "pw").empty());
    m_folder->Write("report", kOld);
    // The first answer is Yes to replacing report; the second is Retry or Cancel.
    m_host->answers = {true, retry};
    {
        // The first new file beside the output cannot be made, as in a folder without write access.
        const ScopedFileFaults faults({{FileOperation::Create, 1}});
        RunBatch({"report.qmx"});
    }
    const QString problem = "retry/cancel: There was a problem deleting file <dir>/report.";
    // Exactly one retry/cancel question is expected, so Retry succeeds on its first try.
    QCOMPARE(Filtered(m_host->transcript, "retry"), QStringList{problem});
    // Cancel skips the job: no run line, and report keeps its old content.
    QCOMPARE(Filtered(m_host->transcript, "run").size(), retry ? 1 : 0);
    QCOMPARE(m_folder->Read("report"), retry ? kPlain : kOld);
}

void DriverTest::cancelDuringSecondOfThree() {
    for (const QString name : {"a.txt", "b.txt", "c.txt"}) {
        m_folder->Write(name, kPlain);
    }
    // With cancelBeforeRun at 2, the transcript stops after the second run line: c.txt is never
    // displayed and no summary follows.
    m_host->cancelBeforeRun = 2;
    RunBatch({"a.txt", "b.txt", "c.txt"});
    const QStringList expected{kEncryptFiles, Showing(JobCode::JOB_ENCRYPT, "a.txt.qmx"),
                               Run(JobCode::JOB_ENCRYPT, "a.txt", "a.txt.qmx", "pw"),
                               Showing(JobCode::JOB_ENCRYPT, "b.txt.qmx"),
                               Run(JobCode::JOB_ENCRYPT, "b.txt", "b.txt.qmx", "pw")};
    QCOMPARE(m_host->transcript, expected);
    // Nothing half-written is left, hidden files included: the job had ended when the batch did.
    QCOMPARE(m_folder->Entries(), QStringList({"a.txt", "a.txt.qmx", "b.txt", "c.txt"}));
    // Opened runs after the entries check because it adds a .opened file; the first container is
    // whole.
    QCOMPARE(Opened(*m_folder, "a.txt.qmx", "pw"), kPlain);
}

void DriverTest::summary_data() {
    QTest::addColumn<QStringList>("drop");
    QTest::addColumn<QStringList>("expected"); // the errors and the summary
    // Nothing dropped means no line at all, not even a summary.
    QTest::newRow("nothing dropped") << QStringList{} << QStringList{};
    // A lone folder gets its error and no summary.
    QTest::newRow("only a folder") << QStringList{"folder"}
                                   << QStringList{"error: Error. Encryption/Decryption of "
                                                  "folders is not supported."};
    // A lone failure gets no summary either.
    QTest::newRow("only a failure")
        << QStringList{"empty.txt"}
        << QStringList{"error: File \"<dir>/empty.txt\" could not be encrypted because the "
                       "source file is empty.(0x00000053)\n"};
    // With one success the summary names that file, after the error.
    QTest::newRow("one encrypted") << QStringList{"a.txt", "empty.txt"}
                                   << QStringList{"error: File \"<dir>/empty.txt\" could not be "
                                                  "encrypted because the source file is "
                                                  "empty.(0x00000053)\n",
                                                  "info: File encrypted as \"<dir>/a.txt.qmx\"."};
    QTest::newRow("two encrypted")
        << QStringList{"a.txt", "b.txt"} << QStringList{"info: 2 files encrypted successfully."};
    QTest::newRow("one decrypted")
        << QStringList{"c.qmx"} << QStringList{"info: File decrypted as \"<dir>/c\"."};
    QTest::newRow("two decrypted")
        << QStringList{"c.qmx", "d.qmx"} << QStringList{"info: 2 files decrypted successfully."};
    // Mixed operations give a summary that names neither operation.
    QTest::newRow("one of each") << QStringList{"a.txt", "c.qmx"}
                                 << QStringList{"info: 2 files processed successfully."};
}

void DriverTest::summary() {
    QFETCH(QStringList, drop);
    QFETCH(QStringList, expected);
    QVERIFY(QDir().mkpath(QString::fromStdString(m_folder->PathOf("folder"))));
    m_folder->Write("a.txt", kPlain);
    m_folder->Write("b.txt", kPlain);
    // empty.txt has no content, and the rows expect the driver to refuse to encrypt it.
    m_folder->Write("empty.txt", {});
    QVERIFY(!m_folder->WriteContainer("c.qmx", kPlain, "pw").empty());
    QVERIFY(!m_folder->WriteContainer("d.qmx", kPlain, "pw").empty());
    RunBatch(drop);
    // Errors are listed before information lines, whatever their order in the transcript, and the
    // expected rows follow that order.
    QStringList shown = Filtered(m_host->transcript, "error");
    shown << Filtered(m_host->transcript, "info");
    QCOMPARE(shown, expected);
}

// QTEST_MAIN supplies main for this test object; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(DriverTest)
#include "driver_qtest.moc"
