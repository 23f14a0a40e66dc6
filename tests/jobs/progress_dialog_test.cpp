/*
 * Drives CWorkingProgressDlg and RunFileJobs over real files in a TestFolder. Message boxes are
 * answered by a BoxAnswerer that filters every application event, and password prompts are
 * answered by a scripted PasswordPrompt from Answering. Each test checks what the progress dialog
 * shows at a given moment, which window owns each box and where it is centred, which window has
 * the keyboard afterwards, and which files end up on disk. The answers run inside the dialog's own
 * modal loops, so they record their observations into captured locals that the test checks after
 * exec or RunFileJobs returns.
 */
#include "JobTestFolder.h"
#include "flows/JobCodes.h"
#include "jobs/CWorkingProgressDlg.h"
#include "jobs/JobDisplay.h"
#include "jobs/PathCompactPathEx.h"
#include "jobs/RunFileJobs.h"
#include "layout/DlgItem.h"
#include "resources/ResourceIds.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// One message box as it looked when it was shown.
struct SeenBox {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat textFormat;
};

// Answers every message box once it is on screen and placed, through a queued click, and notes
// what it showed.
class BoxAnswerer final : public QObject {
public:
    std::function<QMessageBox::StandardButton(QMessageBox&)> answer = [](QMessageBox&) {
        return QMessageBox::Ok;
    };
    QList<SeenBox> seen;

    BoxAnswerer() { qApp->installEventFilter(this); }
    ~BoxAnswerer() override { qApp->removeEventFilter(this); }

    // Only a QMessageBox's Show event is noted. Returning false lets the show go on as normal.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(object);
        if (box && event->type() == QEvent::Show) {
            seen.append({box->icon(), box->windowTitle(), box->text(), box->standardButtons(),
                         box->textFormat()});
            // The click is queued rather than made inside the Show event, so it runs only once the
            // box's own event loop is running and the box has been placed. The answer is taken at
            // that moment, so answers may inspect geometry.
            QMetaObject::invokeMethod(
                box, [this, box] { box->button(answer(*box))->click(); }, Qt::QueuedConnection);
        }
        return false;
    }
};

// Counts the paints of one widget.
class PaintCounter final : public QObject {
public:
    int paints = 0;
    // Never consumes the event, so the widget still paints.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

struct DisplayState {
    QString status;
    QString fileName;
    bool cancelEnabled;
    bool barShown;
    int position;
};

// Reads the dialog's controls by their resource ids. barShown uses isHidden rather than isVisible,
// so it reports the bar's own state even while the dialog itself is hidden.
DisplayState StateOf(const QWidget& dialog) {
    const auto* bar = GetDlgItemAs<QProgressBar>(dialog, IDC_PROGRESS);
    return {GetDlgItemAs<QLabel>(dialog, IDC_STATUS)->text(),
            GetDlgItemAs<QLabel>(dialog, IDC_FILENAME)->text(),
            GetDlgItemAs<QPushButton>(dialog, IDCANCEL)->isEnabled(), !bar->isHidden(),
            bar->value()};
}

// One password request: the widget it was parented to, whether a second entry was asked for, and
// the prompt text.
struct SeenPrompt {
    QWidget* parent;
    bool confirm;
    QString text;
};

// An empty answer means the user cancelled the prompt: the function returns false and leaves the
// password untouched.
PasswordPrompt Answering(std::function<void(const SeenPrompt&)> look,
                         std::optional<std::string> answer) {
    return [look = std::move(look), answer](QWidget* parent, SecretText& password, bool confirm,
                                            bool* forceViewer, const QString& prompt) {
        look({parent, confirm, prompt});
        // Any request that offers the viewer check box is declined.
        if (forceViewer != nullptr) {
            return false; // files never offer the viewer check box
        }
        if (answer) {
            password.Assign(*answer);
        }
        return answer.has_value();
    };
}

} // namespace

class ProgressDialogTest : public QObject {
    Q_OBJECT
private slots:
    void paintsInitialisingBeforeDriverStarts();
    void runsDroppedFilesAndShowsSummary();
    void ownerHasTheKeyboardAfterTheBatch();
    void boxesBelongToTheWindowOnScreen();
    void boxes_data();
    void boxes();
    void jobDisplays_data();
    void jobDisplays();
    void cancelEndsBatchAtNextReport_data();
    void cancelEndsBatchAtNextReport();
};

// The prompt declines, so no job runs. The prompt callback samples the dialog, which is the only
// chance to see its state before any job starts.
void ProgressDialogTest::paintsInitialisingBeforeDriverStarts() {
    TestFolder folder;
    QWidget owner;
    owner.setGeometry(100, 100, 800, 600);
    owner.show();
    std::optional<DisplayState> atPrompt;
    int paintsAtPrompt = 0;
    PaintCounter counter;
    CWorkingProgressDlg dialog({folder.Write("a.txt", "plain")},
                               Answering(
                                   [&](const SeenPrompt& prompt) {
                                       // The prompt is parented to the progress dialog, not to the
                                       // owner.
                                       QCOMPARE(prompt.parent, &dialog);
                                       atPrompt = StateOf(dialog);
                                       paintsAtPrompt = counter.paints;
                                   },
                                   std::nullopt),
                               &owner);
    // Installed before exec, so paintsAtPrompt counts only the paints the dialog received before
    // its first prompt.
    dialog.installEventFilter(&counter);
    QCOMPARE(dialog.exec(), 0);
    QVERIFY(atPrompt);
    QVERIFY(paintsAtPrompt > 0);
    QCOMPARE(atPrompt->status, QString("Initialising.."));
    QCOMPARE(atPrompt->fileName, QString());
    QVERIFY(!atPrompt->barShown);
    QVERIFY(!atPrompt->cancelEnabled); // as the English template makes it
    // The bar works in thousandths, matching ProgressThousandths in the worker tests.
    QCOMPARE(GetDlgItemAs<QProgressBar>(dialog, IDC_PROGRESS)->maximum(), 1000);
    // The dialog is centred horizontally on the owner, allowing one pixel for rounding.
    QVERIFY(qAbs(dialog.frameGeometry().center().x() - owner.frameGeometry().center().x()) <= 1);
    QVERIFY(!dialog.isVisible());
}

// One file is encrypted with password "pw". The box answer snapshots the still-existing progress
// dialog at the moment the summary shows.
void ProgressDialogTest::runsDroppedFilesAndShowsSummary() {
    TestFolder folder;
    const std::string source = folder.Write("a.txt", "plain");
    QWidget owner;
    owner.setGeometry(100, 100, 700, 500);
    owner.show();
    BoxAnswerer boxes;
    std::optional<DisplayState> atSummary;
    bool progressShownAtSummary = true;
    QWidget* summaryOwner = nullptr;
    QPoint summaryCentre;
    boxes.answer = [&](QMessageBox& box) {
        // The dialog is a child of the owner, so it can be found while the summary's modal loop
        // runs.
        const auto* progress = owner.findChild<CWorkingProgressDlg*>();
        atSummary = StateOf(*progress);
        progressShownAtSummary = progress->isVisible();
        summaryOwner = box.parentWidget();
        summaryCentre = box.frameGeometry().center();
        return QMessageBox::Ok;
    };
    std::optional<SeenPrompt> prompt;
    RunFileJobs(&owner, {QString::fromStdString(source)},
                Answering([&](const SeenPrompt& seen) { prompt = seen; }, "pw"));
    QVERIFY(prompt && prompt->parent != &owner);
    // Encryption asks for the password to be confirmed.
    QVERIFY(prompt->confirm);
    QCOMPARE(prompt->text,
             QString("Enter a password to encrypt file \"%1\" with.").arg(source.c_str()));
    QVERIFY(QFile::exists(QString::fromStdString(source + ".qmx")));
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Information);
    QCOMPARE(boxes.seen[0].title, QString("Quiralis Reader"));
    QCOMPARE(boxes.seen[0].text, QString("File encrypted as \"%1.qmx\".").arg(source.c_str()));
    QCOMPARE(boxes.seen[0].textFormat, Qt::PlainText);
    QCOMPARE(boxes.seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(atSummary);
    QCOMPARE(atSummary->status, QString("Encrypting file.."));
    // The dialog still holds the last job's display: the shortened output path, not the source.
    QCOMPARE(atSummary->fileName,
             PathCompactPathEx(QString::fromStdString(source + ".qmx"), kShownPathChars));
    QVERIFY(atSummary->cancelEnabled);
    QVERIFY(atSummary->barShown);
    // The finished job's dialog has gone: the summary stands over the main window.
    QVERIFY(!progressShownAtSummary);
    QCOMPARE(summaryOwner, &owner);
    // Two pixels of Manhattan distance allow for rounding in both axes.
    QVERIFY((summaryCentre - owner.frameGeometry().center()).manhattanLength() <= 2);
}

// When the batch is over, keys go to the window the files were dropped on, whichever window the
// closing dialogs left active.
void ProgressDialogTest::ownerHasTheKeyboardAfterTheBatch() {
    TestFolder folder;
    const std::string source = folder.Write("a.txt", "plain");
    QWidget owner;
    owner.show();
    QWidget elsewhere;
    elsewhere.show();
    // Another window is made active first, so the final check cannot pass simply because the owner
    // was already active.
    elsewhere.activateWindow();
    // QTRY_COMPARE waits, since activation depends on the window system.
    QTRY_COMPARE(QApplication::activeWindow(), &elsewhere);
    BoxAnswerer boxes;
    boxes.answer = [](QMessageBox&) { return QMessageBox::Ok; };
    // The prompt is declined, so no file is encrypted.
    RunFileJobs(&owner, {QString::fromStdString(source)},
                Answering([](const SeenPrompt&) {}, std::nullopt));
    QTRY_COMPARE(QApplication::activeWindow(), &owner);
}

// Each box belongs to the window on screen when it shows: the progress dialog while it shows a
// job, the main window once a job has ended; the next job brings the dialog back.
void ProgressDialogTest::boxesBelongToTheWindowOnScreen() {
    TestFolder folder;
    // Strip the trailing '/x' to get the folder path itself, which the batch cannot take as a
    // file.
    const std::string inFolder = folder.Write("sub/x", {});
    const std::vector<std::string> paths{inFolder.substr(0, inFolder.size() - 2),
                                         folder.Write("empty.txt", {}),
                                         folder.Write("b.txt", "plain")};
    // Makes b.txt's output already exist, which triggers the Yes/No replace question.
    folder.Write("b.txt.qmx", "old");
    QWidget owner;
    owner.setGeometry(50, 60, 700, 500);
    owner.show();
    CWorkingProgressDlg dialog(paths, Answering([](const SeenPrompt&) {}, "pw"), &owner);
    struct Seen {
        QMessageBox::Icon icon;
        QWidget* parent;
        bool transientForParent;
        bool progressShown;
        int centreDistance;
    };
    QList<Seen> seen;
    BoxAnswerer boxes;
    boxes.answer = [&](QMessageBox& box) {
        QWidget* parent = box.parentWidget();
        // Forces a native window so windowHandle() is not null for the transient-parent check.
        box.winId();
        seen.append({box.icon(), parent,
                     box.windowHandle()->transientParent() == parent->windowHandle(),
                     dialog.isVisible(),
                     (box.frameGeometry().center() - parent->frameGeometry().center())
                         .manhattanLength()});
        // Yes replaces b.txt.qmx. The other three boxes only have Ok.
        return box.standardButtons().testFlag(QMessageBox::Yes) ? QMessageBox::Yes
                                                                : QMessageBox::Ok;
    };
    QCOMPARE(dialog.exec(), 0);
    // The folder error, the failure of empty.txt, the replace question for b.txt, the summary.
    QCOMPARE(seen.size(), 4);
    const QList<QWidget*> parents{seen[0].parent, seen[1].parent, seen[2].parent, seen[3].parent};
    // The owner alternates with the jobs: the dialog while a file is being handled, the main
    // window once that file's job has ended.
    QCOMPARE(parents, (QList<QWidget*>{&dialog, &owner, &dialog, &owner}));
    const QList<bool> progressShown{seen[0].progressShown, seen[1].progressShown,
                                    seen[2].progressShown, seen[3].progressShown};
    // The dialog is hidden exactly while the owner owns the box, so no box appears over a hidden
    // window.
    QCOMPARE(progressShown, (QList<bool>{true, false, true, false}));
    QCOMPARE(seen[1].icon, QMessageBox::Critical);
    QCOMPARE(seen[3].icon, QMessageBox::Information);
    for (const Seen& box : seen) {
        QVERIFY(box.transientForParent);
        QVERIFY2(box.centreDistance <= 2, qPrintable(QString::number(box.centreDistance)));
    }
}

// kind selects which CFileJobInteraction call to make: 0 ShowError, 1 AskYesNo, 2 AskRetryCancel,
// any other ShowInformation. answer is the expected return, and stays true for the two calls that
// return nothing.
void ProgressDialogTest::boxes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QMessageBox::StandardButton>("click");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<bool>("answer");
    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
    const QMessageBox::StandardButtons retryCancel = QMessageBox::Retry | QMessageBox::Cancel;
    QTest::newRow("error") << 0 << QMessageBox::Ok << QMessageBox::Critical
                           << QMessageBox::StandardButtons(QMessageBox::Ok) << true;
    QTest::newRow("Yes") << 1 << QMessageBox::Yes << QMessageBox::NoIcon << yesNo << true;
    QTest::newRow("No") << 1 << QMessageBox::No << QMessageBox::NoIcon << yesNo << false;
    QTest::newRow("Retry") << 2 << QMessageBox::Retry << QMessageBox::NoIcon << retryCancel << true;
    QTest::newRow("Cancel") << 2 << QMessageBox::Cancel << QMessageBox::NoIcon << retryCancel
                            << false;
    QTest::newRow("information") << 3 << QMessageBox::Ok << QMessageBox::Information
                                 << QMessageBox::StandardButtons(QMessageBox::Ok) << true;
}

void ProgressDialogTest::boxes() {
    QFETCH(int, kind);
    QFETCH(QMessageBox::StandardButton, click);
    QFETCH(bool, answer);
    // No files and no prompt: the dialog is only used as the interaction host, and exec is never
    // called.
    CWorkingProgressDlg dialog({}, {});
    CFileJobInteraction& host = dialog;
    BoxAnswerer boxes;
    boxes.answer = [&](QMessageBox&) { return click; };
    // A file name that looks like markup.
    const std::string text = "File \"<font size=7>X\" could not be encrypted";
    // Starts true, so that for kinds 0 and 3, which return nothing, the comparison checks only the
    // expected column.
    bool answered = true;
    switch (kind) {
    case 0:
        host.ShowError(text);
        break;
    case 1:
        answered = host.AskYesNo(text);
        break;
    case 2:
        answered = host.AskRetryCancel(text);
        break;
    default:
        host.ShowInformation(text);
    }
    QCOMPARE(answered, answer);
    QCOMPARE(boxes.seen.size(), 1);
    QTEST(boxes.seen[0].icon, "icon");
    QTEST(boxes.seen[0].buttons, "buttons");
    QCOMPARE(boxes.seen[0].title, QString("Quiralis Reader"));
    QCOMPARE(boxes.seen[0].textFormat, Qt::PlainText);
    QCOMPARE(boxes.seen[0].text, QString::fromStdString(text));
}

// Each QPoint carries a JobCode in x and a thousandths position in y, and the rows are applied to
// the dialog in order.
void ProgressDialogTest::jobDisplays_data() {
    QTest::addColumn<QList<QPoint>>("displays"); // mode, progress
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("cancelEnabled");
    QTest::addColumn<bool>("barShown");
    QTest::addColumn<int>("position");
    // A decryption at 0 still shows Initialising, with Cancel disabled and no bar.
    QTest::newRow("decryption at 0")
        << QList<QPoint>{{int(JobCode::JOB_DECRYPT), 0}} << "Initialising.." << false << false << 0;
    QTest::newRow("decryption's first non-zero")
        << QList<QPoint>{{int(JobCode::JOB_DECRYPT), 0}, {int(JobCode::JOB_DECRYPT), 1}}
        << "Decrypting file.." << true << true << 1;
    QTest::newRow("encryption at 0") << QList<QPoint>{{int(JobCode::JOB_ENCRYPT), 0}}
                                     << "Encrypting file.." << true << true << 0;
    // Going back to a decryption at 0 restores the Initialising text and disables Cancel, but does
    // not hide the bar again.
    QTest::newRow("the bar stays once shown")
        << QList<QPoint>{{int(JobCode::JOB_ENCRYPT), 500}, {int(JobCode::JOB_DECRYPT), 0}}
        << "Initialising.." << false << true << 0;
}

void ProgressDialogTest::jobDisplays() {
    QFETCH(QList<QPoint>, displays);
    CWorkingProgressDlg dialog({}, {});
    dialog.show(); // the driver's queued start never runs: no event is processed here
    const std::string path = "/home/user/" + std::string(80, 'f') + "/report.txt";
    for (const QPoint& display : displays) {
        // The 80-character folder makes the path long enough that the shown name must be
        // shortened.
        dialog.SetJobDisplay(static_cast<JobCode>(display.x()), display.y(), path);
    }
    const DisplayState state = StateOf(dialog);
    QTEST(state.status, "status");
    QTEST(state.cancelEnabled, "cancelEnabled");
    QTEST(state.barShown, "barShown");
    QTEST(state.position, "position");
    QCOMPARE(state.fileName, PathCompactPathEx(QString::fromStdString(path), kShownPathChars));
    // A screen reader hears the job as shown, not the template's placeholders.
    const auto heard = [&dialog](int id, QAccessible::Text text) {
        return QAccessible::queryAccessibleInterface(GetDlgItem(dialog, id))->text(text);
    };
    // The bar's accessible name and description follow the status and file labels.
    QCOMPARE(heard(IDC_PROGRESS, QAccessible::Name), state.status);
    QCOMPARE(heard(IDC_PROGRESS, QAccessible::Description), state.fileName);
    QCOMPARE(heard(IDC_STATUS, QAccessible::Name), state.status);
    QCOMPARE(heard(IDC_FILENAME, QAccessible::Name), state.fileName);
}

void ProgressDialogTest::cancelEndsBatchAtNextReport_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape key") << true;
}

// Cancel is pressed while the replace question for b.txt shows, before its job starts, so it is
// pending when that job makes its first report.
void ProgressDialogTest::cancelEndsBatchAtNextReport() {
    // Escape must act like the Cancel button: the dialog stays open and the cancel waits for the
    // next report.
    QFETCH(bool, escape);
    TestFolder folder;
    const std::vector<std::string> paths{folder.Write("b.txt", "plain"),
                                         folder.Write("c.txt", "plain")};
    folder.Write("b.txt.qmx", "old");
    // No owner window is given, so the dialog runs standalone.
    CWorkingProgressDlg dialog(paths, Answering([](const SeenPrompt&) {}, "pw"));
    BoxAnswerer boxes;
    bool cancelEnabled = false;
    bool stayedOpen = false;
    boxes.answer = [&](QMessageBox&) {
        auto* cancel = GetDlgItemAs<QPushButton>(dialog, IDCANCEL);
        cancelEnabled = cancel->isEnabled();
        if (escape) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            cancel->click();
        }
        // The dialog is still visible after Cancel, because the batch ends only at the job's next
        // report.
        stayedOpen = dialog.isVisible();
        // Yes lets b.txt's job start, and its first report consumes the pending cancel.
        return QMessageBox::Yes;
    };
    QCOMPARE(dialog.exec(), 0);
    QVERIFY(cancelEnabled);
    QVERIFY(stayedOpen);
    QCOMPARE(boxes.seen.size(), 1); // the question; no summary
    QCOMPARE(boxes.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    // No c.txt.qmx appears, so c.txt's job never ran after the cancelled one.
    QCOMPARE(folder.Entries(), QStringList({"b.txt", "b.txt.qmx", "c.txt"}));
}

QTEST_MAIN(ProgressDialogTest)
#include "progress_dialog_test.moc"
