// The program started with files on its command line. The test executable's application object
// is made with such a command line, Qt's own options among the files, as a desktop or a shell
// would start the program.

#include "MainWindowHarness.h"
#include "container/EncryptFile.h"
#include "layout/TemporaryConfigHome.h"
#include "platform/TestEnvironment.h"
#include "resources/ActiveLanguage.h"
#include "resources/FindTemplate.h"
#include "resources/LoadText.h"
#include "ui/CQMXReaderApp.h"
#include "ui/CommandLineLocations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <vector>

namespace {

// Language ids for SetActiveLanguage and the template and text lookups; cleanup puts kEnglish back
// after every test.
constexpr std::uint16_t kEnglish = 0x0409;
constexpr std::uint16_t kGerman = 0x0407;

// The folder the start's command line names; it exists before the application object.
QString& StartFolder() {
    // A function-local static lets main fill in the folder before the application object exists,
    // and the test slots read it later.
    static QString folder;
    return folder;
}

// The name has a space and a non-ASCII letter, so the command line has to carry percent-encoding
// in a URL and a local 8-bit conversion.
QString SealedName() {
    return QString::fromUtf8("sealed nöte.txt");
}

// Qt's own options and their values sit between the file names, so QApplication must remove them.
// The container is passed as a fully encoded file URL: in its name the space becomes %20 and the ö
// becomes its UTF-8 percent escapes. missing.txt is never created.
QStringList StartArguments(const QString& folder) {
    const QUrl sealed = QUrl::fromLocalFile(folder + u'/' + SealedName() + ".qmx");
    return {"-platform",  "offscreen", "plain.txt",
            "-style",     "fusion",    sealed.toString(QUrl::FullyEncoded),
            "missing.txt"};
}

// EncryptFile needs a progress sink; this one records nothing and answers 0 to every report.
class NoProgress final : public ProgressSink {
public:
    std::uint32_t ReportProgress(std::uint32_t, std::uint32_t) override { return 0; }
};

// A file that cannot be opened reads as an empty array, so the comparison fails instead of the
// test stopping here.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing truncates an existing file. The current test fails if the open fails or if
// fewer bytes are written than content holds.
void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// A dialog as it stood when its answer began.
struct SeenDialog {
    // The caption the dialog had when the answer ran, which is the caption in the active language.
    QString title;
    // True only when the confirm field exists and is visible. The new-password dialog shows it and
    // the decryption dialog hides it.
    bool confirms = false;
};

// Captures seen by reference, so the SeenDialog must outlive the answers queue. The caption and
// the confirm field are recorded before TypePassword fills in the dialog and closes it.
DialogAnswers::Answer SeePasswordDialog(SeenDialog& seen, const QString& password) {
    return [&seen, password](QWidget& dialog) {
        seen.title = dialog.windowTitle();
        const QWidget* confirm = GetDlgItem(dialog, IDC_CONFIRM);
        seen.confirms = confirm != nullptr && confirm->isVisible();
        TypePassword(password)(dialog);
    };
}

// The caption is taken from the dialog template as UTF-8. It is an empty string when there is no
// template for that language.
QString Caption(std::uint16_t dialogId, std::uint16_t langId) {
    const DialogTemplate* dialog = FindDialogTemplate(dialogId, langId);
    return dialog != nullptr ? QString::fromUtf8(dialog->caption.data(),
                                                 static_cast<qsizetype>(dialog->caption.size()))
                             : QString();
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // The drop test starts the program with a German LANG, so the active language is set back for
    // whatever test runs next.
    void cleanup() { SetActiveLanguage(kEnglish); }

    // Paths are resolved against the working folder that is passed in, and "." and ".." are
    // normalised. Only file URIs are percent-decoded, and a localhost host is dropped. Non-file
    // URLs go to otherLocations. Arguments that start with "-" and empty ones are skipped until
    // the first "--"; after it every argument is a file, "-b.txt" and a second "--" included.
    void argumentsBecomeLocations_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("localFiles");
        QTest::addColumn<QStringList>("otherLocations");
        QTest::newRow("absolute paths, in order")
            << QStringList{"/tmp/b.txt", "/tmp/a.txt.qmx"}
            << QStringList{"/tmp/b.txt", "/tmp/a.txt.qmx"} << QStringList{};
        QTest::newRow("relative paths against the working folder")
            << QStringList{"b.txt", "../a.qmx", "./sub/c.txt"}
            << QStringList{"/home/ann/papers/b.txt", "/home/ann/a.qmx",
                           "/home/ann/papers/sub/c.txt"}
            << QStringList{};
        QTest::newRow("file URIs, percent-decoded")
            << QStringList{"file:///tmp/two%20words.txt", "file:///tmp/na%C3%AFve%20%E6%97%A5.qmx",
                           "file://localhost/tmp/x.txt"}
            << QStringList{"/tmp/two words.txt", QString::fromUtf8("/tmp/naïve 日.qmx"),
                           "/tmp/x.txt"}
            << QStringList{};
        QTest::newRow("paths are not decoded")
            << QStringList{"/tmp/100%25 sure.txt", QString::fromUtf8("50% é.txt")}
            << QStringList{"/tmp/100%25 sure.txt", QString::fromUtf8("/home/ann/papers/50% é.txt")}
            << QStringList{};
        QTest::newRow("a colon without a scheme before it is a path")
            << QStringList{"2024:notes.txt", "/tmp/a:b", "my file:x"}
            << QStringList{"/home/ann/papers/2024:notes.txt", "/tmp/a:b",
                           "/home/ann/papers/my file:x"}
            << QStringList{};
        QTest::newRow("other locations, as a drop has them")
            << QStringList{"a.txt", "sftp://host/b.txt", "https://example.org/c.qmx"}
            << QStringList{"/home/ann/papers/a.txt"}
            << QStringList{"sftp://host/b.txt", "https://example.org/c.qmx"};
        QTest::newRow("options are not files, up to --")
            << QStringList{"--new-window", "-x", "a.txt", "", "--", "-b.txt", "--"}
            << QStringList{"/home/ann/papers/a.txt", "/home/ann/papers/-b.txt",
                           "/home/ann/papers/--"}
            << QStringList{};
    }

    void argumentsBecomeLocations() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, localFiles);
        QFETCH(QStringList, otherLocations);
        // The working folder is passed in explicitly, so the result does not depend on the current
        // folder of the process.
        const DroppedLocations locations = LocationsFromArguments(arguments, "/home/ann/papers");
        QCOMPARE(locations.localFiles, localFiles);
        QCOMPARE(locations.otherLocations, otherLocations);
    }

    void qtOptionsOfTheStartAreNotFiles() {
        const QString folder = StartFolder();
        // Relative names are resolved against the current folder, which must therefore be the
        // folder that main put on the command line.
        QVERIFY(QDir::setCurrent(folder));
        // Takes no arguments, so it reads the command line that main gave the application object.
        // The expected list shows that -platform, -style and their values are gone, the URL has
        // become a path, and the order is kept.
        const DroppedLocations locations = CommandLineLocations();
        const QStringList expected{folder + "/plain.txt", folder + u'/' + SealedName() + ".qmx",
                                   folder + "/missing.txt"};
        QCOMPARE(locations.localFiles, expected);
        QCOMPARE(locations.otherLocations, QStringList{});
    }

    // In order and as one drop: the plain file asks for a new password, the container for its
    // own and is decrypted, the missing file is reported, then the summary.
    void startsWithTheFilesOfItsCommandLineAsADrop() {
        // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed and LANG
        // alone has to select German.
        ScopedEnvironment environment;
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            environment.Unset(name);
        }
        environment.Set("LANG", "de_DE.UTF-8");
        const QString folder = StartFolder();
        QVERIFY(QDir::setCurrent(folder));
        // main only named plain.txt; it is created here so that encrypting it asks for a new
        // password.
        WriteFile(folder + "/plain.txt", "quarterly figures");
        const QString sealed = folder + u'/' + SealedName();
        // The plaintext is sealed with "secret" and then deleted, so its reappearance shows that
        // decrypting the container recreated it.
        WriteFile(sealed, "sealed figures");
        NoProgress progress;
        const std::string password = "secret";
        QCOMPARE(
            EncryptFile(sealed.toStdString(), (sealed + ".qmx").toStdString(), &password, progress),
            RC_OK);
        QVERIFY(QFile::remove(sealed));

        SeenDialog encryption;
        SeenDialog decryption;
        SeenBox missing;
        SeenBox summary;
        DialogAnswers answers;
        // The answers are in command line order: a new password with confirmation for plain.txt,
        // "secret" for the container, OK on the report about missing.txt, then OK on the summary.
        answers.Then(SeePasswordDialog(encryption, "file password"))
            .Then(SeePasswordDialog(decryption, "secret"))
            .Then(AnswerBox(missing, QMessageBox::Ok))
            .Then(AnswerBox(summary, QMessageBox::Ok));
        // Once every dialog is answered the main window is alone again: leave it.
        QTimer leave;
        // Polls every 10 ms. It clicks Exit only when the main window runs, no modal window is
        // open and every answer has been used, so a dialog that is still pending is never cut
        // short.
        QObject::connect(&leave, &QTimer::timeout, [&answers] {
            CQMXReaderDlg* window = RunningMainWindow();
            if (window != nullptr && QApplication::activeModalWidget() == nullptr &&
                answers.AllAnswered()) {
                Click(*window, IDOK);
            }
        });
        leave.start(10);
        CQMXReaderApp app;
        // The timer and the answers have to be in place before this call, because it opens the
        // window and handles the whole drop before it returns.
        QCOMPARE(app.InitInstance(), false);

        QVERIFY(answers.AllAnswered());
        QCOMPARE(answers.Unexpected(), 0);
        const QString enterPassword = Caption(IDD_PASSPHRASE, kGerman);
        // The German caption must differ from the English one; otherwise the comparisons below
        // could not show that LANG chose the language.
        QVERIFY(enterPassword != Caption(IDD_PASSPHRASE, kEnglish));
        QCOMPARE(encryption.title, enterPassword);
        QVERIFY(encryption.confirms);
        QCOMPARE(decryption.title, enterPassword);
        QVERIFY(!decryption.confirms);
        QVERIFY(QFile::exists(folder + "/plain.txt.qmx"));
        QCOMPARE(ReadAll(sealed), QByteArray("sealed figures"));
        // missing.txt is reported with the kFolderNotSupportedId text, in German.
        QCOMPARE(missing.text, QString::fromStdString(LoadText(kFolderNotSupportedId, kGerman)));
    }
};

// The configuration home and the temporary folder are created before QApplication, so StartFolder
// names a folder that already exists.
int main(int argc, char** argv) {
    const TemporaryConfigHome configHome;
    const QTemporaryDir folder;
    StartFolder() = folder.path();
    // Qt keeps argc and argv for the application's lifetime. The arguments are therefore copied
    // into QByteArrays that outlive it. The vector is filled completely before any data() pointer
    // is taken, so no reallocation can move them.
    std::vector<QByteArray> start{QByteArray(argv[0])};
    for (const QString& argument : StartArguments(folder.path())) {
        start.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> startArgv;
    for (QByteArray& argument : start) {
        startArgv.push_back(argument.data());
    }
    // argv is terminated by a null pointer, as a C main receives it.
    startArgv.push_back(nullptr);
    // QApplication takes argc by reference and lowers it as it removes its own options.
    int startArgc = static_cast<int>(start.size());
    QApplication application(startArgc, startArgv.data());
    CommandLineTest test;
    // The test runner's own arguments: test functions and options.
    return QTest::qExec(&test, argc, argv);
}

#include "command_line_test.moc"
