// Open Files: Ctrl+O and the context menu's entry show the file chooser over the main window and
// hand its choice to the file jobs as a drop would; never into a batch or past an open dialog.

#include "MainWindowHarness.h"
#include "layout/TemporaryConfigHome.h"
#include "resources/ActiveLanguage.h"
#include "resources/LoadText.h"
#include "resources/TestLanguages.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

namespace {

// The language id that cleanup restores after each test function.
constexpr std::uint16_t kEnglish = 0x0409;

enum class Way { Key, Menu };

} // namespace

// Registers Way so that QTest can carry it in a data column.
Q_DECLARE_METATYPE(Way)

namespace {

void PressOpenKey(QWidget& window) {
    QTest::keyClick(TextBox(window), Qt::Key_O, Qt::ControlModifier);
}

// Sends the context-menu event straight to the centre of the box's viewport, as a right click
// there would. The system pointer is moved to the same global point that the event reports.
void RequestContextMenu(QWidget& window) {
    QWidget* target = TextBox(window)->viewport();
    const QPoint local = target->rect().center();
    QCursor::setPos(target->mapToGlobal(local));
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &event);
}

// Separators are listed as "-" so a test can check where they fall.
QStringList MenuItems(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions()) {
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return items;
}

// Records the menu's entries, then activates the first action with Return. This relies on Open
// Files being first, which contextMenuBeginsWithOpenFilesInEachLanguage checks.
DialogAnswers::Answer ChooseOpenFiles(QStringList& items) {
    return [&items](QWidget& popup) {
        auto* menu = qobject_cast<QMenu*>(&popup);
        QVERIFY(menu != nullptr);
        items = MenuItems(*menu);
        menu->setActiveAction(menu->actions().value(0));
        QTest::keyClick(menu, Qt::Key_Return);
    };
}

// What ChooseFiles saw: whether the dialog was a QFileDialog, which widget was its parent, and its
// file mode.
struct SeenChooser {
    bool isFileDialog = false;
    QWidget* parent = nullptr;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
};

// The chooser seen, then the names typed into it as a user types several ("a" "b") and
// accepted; no names: cancelled.
DialogAnswers::Answer ChooseFiles(SeenChooser& seen, const QString& folder,
                                  const QStringList& names) {
    // folder and names are captured by value because the answer runs later; seen is captured by
    // reference so the results reach the caller.
    return [&seen, folder, names](QWidget& dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(&dialog);
        seen = {chooser != nullptr, dialog.parentWidget(),
                chooser != nullptr ? chooser->fileMode() : QFileDialog::AnyFile};
        // A dialog that is not a chooser, or an empty list of names, is closed, which cancels it.
        if (chooser == nullptr || names.isEmpty()) {
            dialog.close();
            return;
        }
        chooser->setDirectory(folder);
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        // Each name is quoted and the names are joined by a space. For example, b.txt and
        // a.txt.qmx become "b.txt" "a.txt.qmx", which selects both.
        name->setText(u'"' + names.join(QStringLiteral("\" \"")) + u'"');
        QTest::keyClick(name, Qt::Key_Return);
    };
}

} // namespace

class OpenFilesTest : public QObject {
    Q_OBJECT

private slots:
    // contextMenuBeginsWithOpenFilesInEachLanguage switches languages, so every test function
    // starts again in English.
    void cleanup() { SetActiveLanguage(kEnglish); }

    void contextMenuBeginsWithOpenFilesInEachLanguage() {
        // A new window is made for each language, so its menu is built with that language's text.
        for (const LanguageResources* language : InterfaceLanguages()) {
            SetActiveLanguage(language->langId);
            const auto window = ShownMainWindow();
            QStringList items;
            DialogAnswers answers;
            answers.Then([&items](QWidget& popup) {
                if (auto* menu = qobject_cast<QMenu*>(&popup)) {
                    items = MenuItems(*menu);
                }
                popup.close();
            });
            RequestContextMenu(*window);
            QVERIFY(answers.AllAnswered());
            const QString entry =
                QString::fromStdString(LoadText(kOpenFilesEntryId, language->langId));
            // The language id is the failure message, so a failure names the language whose menu
            // fell short.
            QVERIFY2(items.size() > 2, qPrintable(QString::number(language->langId)));
            // The first two entries must be Open Files and a separator, and Open Files must appear
            // only once.
            QCOMPARE(items.mid(0, 2), (QStringList{entry, "-"}));
            QCOMPARE(items.count(entry), 1);
        }
    }

    void handsTheChoiceToTheFileJobs_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Ctrl+O, two files") << Way::Key << QStringList{"b.txt", "a.txt.qmx"};
        QTest::newRow("menu, one file") << Way::Menu << QStringList{"a.txt.qmx"};
        QTest::newRow("Ctrl+O, cancelled") << Way::Key << QStringList{};
        QTest::newRow("menu, cancelled") << Way::Menu << QStringList{};
    }

    void handsTheChoiceToTheFileJobs() {
        QFETCH(Way, way);
        QFETCH(QStringList, names);
        QTemporaryDir folder;
        // Opening each file for writing creates it empty, so the chooser has two real files to
        // pick from.
        for (const QString name : {"a.txt.qmx", "b.txt"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const auto window = ShownMainWindow();
        RecordedFileJobs jobs;
        RecordFileJobs(*window, jobs);
        QStringList menuItems;
        SeenChooser chooser;
        DialogAnswers answers;
        // On the menu way the popup is answered first, then the chooser that its first entry
        // opens.
        if (way == Way::Menu) {
            answers.Then(ChooseOpenFiles(menuItems));
        }
        answers.Then(ChooseFiles(chooser, folder.path(), names));
        if (way == Way::Menu) {
            RequestContextMenu(*window);
        } else {
            PressOpenKey(*window);
        }
        QVERIFY(answers.AllAnswered());
        QCOMPARE(answers.Unexpected(), 0);
        QVERIFY(chooser.isFileDialog);
        // The chooser must be parented to the main window and allow only existing files to be
        // picked.
        QCOMPARE(chooser.parent, window.get());
        QCOMPARE(chooser.mode, QFileDialog::ExistingFiles);
        QStringList expected;
        for (const QString& name : names) {
            expected << folder.filePath(name);
        }
        // QTRY_COMPARE waits for the run to arrive. The events processed afterwards and the second
        // comparison make sure no further run follows. The paths arrive in the order they were
        // typed.
        QTRY_COMPARE(jobs.runs, names.isEmpty() ? 0 : 1);
        QCoreApplication::processEvents();
        QCOMPARE(jobs.runs, names.isEmpty() ? 0 : 1);
        QCOMPARE(jobs.received, expected);
    }

    // A key press can reach the main window's shortcut while a batch runs, or before the
    // window manager has activated a dialog that just opened: it shows no chooser then.
    void waitsForTheBatchAndTheDialogs() {
        const auto window = ShownMainWindow();
        // Makes the main window active before each press, so its shortcut can be reached even
        // while a batch runs or a dialog is open.
        const auto pressWhileMainWindowActive = [&window] {
            QApplication::setActiveWindow(window.get());
            PressOpenKey(*window);
            QCoreApplication::processEvents();
        };
        int runs = 0;
        // The runner presses the key while the batch is running, and no chooser may come of it.
        window->SetFileJobRunner([&](QWidget*, const QStringList&, const PasswordPrompt&) {
            ++runs;
            pressWhileMainWindowActive();
        });
        DialogAnswers answers;
        bool exitQuestionSeen = false;
        // Escape brings up a question box. The key is pressed while that box is open, then No
        // keeps the window open.
        answers.Then([&](QWidget& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            exitQuestionSeen = box != nullptr;
            pressWhileMainWindowActive();
            if (box != nullptr) {
                QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
            }
        });
        QTest::keyClick(TextBox(*window), Qt::Key_Escape);
        QVERIFY(answers.AllAnswered());
        QVERIFY(exitQuestionSeen);
        QVERIFY(window->isVisible());

        // Starts a batch with one path, which calls the runner above.
        window->OpenLocations({{"/tmp/a.txt"}, {}});
        // Exactly one run: the key pressed inside the batch started nothing.
        QTRY_COMPARE(runs, 1);
        QCoreApplication::processEvents();
        // Neither press opened a chooser, because no unqueued dialog appeared.
        QCOMPARE(answers.Unexpected(), 0);

        // The same key with nothing in the way does show the chooser.
        answers.Then([](QWidget& dialog) { dialog.close(); });
        // With no batch running and no dialog open, the same press opens the chooser, which the
        // queued answer closes.
        pressWhileMainWindowActive();
        QVERIFY(answers.AllAnswered());
        QCOMPARE(answers.Unexpected(), 0);
    }
};

QMX_LAYOUT_TEST_MAIN(OpenFilesTest)
#include "open_files_test.moc"
