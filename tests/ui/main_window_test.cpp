/*
 * Checks how the main window behaves as a user works it: which buttons follow the text, copying
 * and pasting, the question on leaving, the context menu, undo and redo, the windows it opens,
 * resizing and drops. Each test gets a fresh, shown window from the harness and drives it with
 * synthetic keys, clicks, context menu requests and drag events. Modal windows and popups are
 * handled by a DialogAnswers queue, whose answers run in the order the windows open. SeenBox and
 * SeenMenu record what each window showed, so the checks run after the call that opened it has
 * returned.
 */
#include "MainWindowHarness.h"
#include "container/Armour.h"
#include "container/SealMessage.h"
#include "layout/TemporaryConfigHome.h"
#include "platform/TestEnvironment.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"
#include "ui/AppTitle.h"
#include "ui/CAboutDlg.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QUrl>

namespace {

// Chooses whether buttonsFollowTheText types the text key by key or pastes it through the Paste
// button.
enum class Entry { Typed, Pasted };

// The four buttons whose enabled state the tests expect to follow the contents of the text box.
struct ButtonStates {
    bool encrypt;
    bool decrypt;
    bool copyAll;
    bool clear;
};

ButtonStates StatesOf(const QWidget& window) {
    return {Button(window, IDC_ENCRYPT)->isEnabled(), Button(window, IDC_DECRYPT)->isEnabled(),
            Button(window, IDC_COPY_ALL)->isEnabled(), Button(window, IDC_CLEAR)->isEnabled()};
}

// Comparing field by field lets a failure name the button that differs.
void CompareStates(const ButtonStates& actual, const ButtonStates& expected) {
    QCOMPARE(actual.encrypt, expected.encrypt);
    QCOMPARE(actual.decrypt, expected.decrypt);
    QCOMPARE(actual.copyAll, expected.copyAll);
    QCOMPARE(actual.clear, expected.clear);
}

// Seals the text with the password "secret" and returns the armour. It returns an empty string if
// sealing fails, and the data row then holds only its prefix.
QString SealedMessage(const std::string& text) {
    std::string armour;
    const std::string password = "secret";
    const auto bytes =
        std::span(reinterpret_cast<const std::uint8_t*>(password.data()), password.size());
    if (SealMessage(text, bytes, false, "comment", armour) != RC_OK) {
        return {};
    }
    return QString::fromStdString(armour);
}

// Key by key, Enter for a line break.
void Type(QWidget* box, const QString& text) {
    // "a\nb" is sent as the keys of "a", Return, then the keys of "b". A trailing "\n" leaves an
    // empty last line, so it ends with a Return.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            QTest::keyClick(box, Qt::Key_Return);
        }
        QTest::keyClicks(box, lines[i]);
    }
}

void PutOnClipboard(const QString& text) {
    QApplication::clipboard()->setText(text);
}

// If anchor equals position, only the caret moves. If the anchor is greater than the position, the
// selection runs backward.
void SelectText(QPlainTextEdit& box, int anchor, int position) {
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

// The platform's context menu request: the right mouse button or the menu key.
void RequestContextMenu(QWidget& target, QContextMenuEvent::Reason reason) {
    const QPoint local = target.rect().center();
    // The mouse cursor is moved to the same point, so a menu placed at the cursor and one placed
    // at the event's global position land on the same spot.
    QCursor::setPos(target.mapToGlobal(local));
    QContextMenuEvent event(reason, local, target.mapToGlobal(local));
    QApplication::sendEvent(&target, &event);
}

struct SeenMenu {
    // Items are listed in menu order. allEnabled stays true only if every action, separators
    // included, is enabled.
    QStringList items; // "-" for a separator
    bool allEnabled = true;
    QPoint position;
};

// Looks at the menu, then chooses the item with this text (none: closes the menu).
DialogAnswers::Answer ChooseFromMenu(SeenMenu& seen, const QString& choice) {
    // Takes the popup that opened. It records the position and every item, then triggers the
    // matching item through the keyboard. If several items match, the last one is chosen.
    return [&seen, choice](QWidget& popup) {
        auto* menu = qobject_cast<QMenu*>(&popup);
        QVERIFY(menu != nullptr);
        seen.position = menu->pos();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            seen.items << (action->isSeparator() ? QStringLiteral("-") : action->text());
            seen.allEnabled = seen.allEnabled && action->isEnabled();
            if (!action->isSeparator() && action->text() == choice) {
                chosen = action;
            }
        }
        if (chosen != nullptr) {
            // Making the item active and pressing Return triggers it as a keyboard user would.
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    };
}

// The caller owns the returned object; the tests hold it in a unique_ptr.
QMimeData* UriList(const QList<QUrl>& urls) {
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

// A drag over the target and a drop on it, as the platform delivers them.
void DropOn(QWidget& target, const QMimeData& data) {
    // Both events carry the same data at the target's centre in local coordinates. They offer copy
    // or move, with the left button and no modifiers, and the enter comes before the drop as the
    // platform orders them.
    const QPoint point = target.rect().center();
    QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(point), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&target, &drop);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The clipboard is emptied before each test, so the "nothing on the clipboard" row and the
    // paste checks start from nothing.
    void init() { QApplication::clipboard()->clear(); }

    void startsEmptyWithTheFocusInTheTextBox() {
        const auto window = ShownMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(TextBox(*window)->toPlainText().isEmpty());
        CompareStates(StatesOf(*window), {false, false, false, false});
        QVERIFY(Button(*window, IDC_PASTE)->isEnabled());
        QVERIFY(Button(*window, IDOK)->isEnabled());
        // The test-decrypt button is part of the window but hidden.
        QVERIFY(!Button(*window, IDC_TEST_DECRYPT)->isVisible());
        QCOMPARE(window->focusWidget(), TextBox(*window));
        QCOMPARE(TextBox(*window)->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!window->windowIcon().isNull());
    }

    // Decrypt needs the begin marker followed by at least one more character; the marker alone is
    // not enough. Pasting from an empty clipboard adds no text, so all four buttons stay disabled.
    void buttonsFollowTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<bool>("decrypt");
        const QString marker = QString::fromLatin1(kArmourBeginMarker);
        QTest::newRow("one character typed") << "a" << Entry::Typed << true << false;
        QTest::newRow("plain text pasted")
            << "Dear Ann,\nsee you." << Entry::Pasted << true << false;
        QTest::newRow("just the begin marker") << marker << Entry::Typed << true << false;
        QTest::newRow("begin marker and one more") << marker + "x" << Entry::Typed << true << true;
        QTest::newRow("armoured message pasted")
            << "Here it is:\r\n" + SealedMessage("hello") << Entry::Pasted << true << true;
        QTest::newRow("nothing on the clipboard") << "" << Entry::Pasted << false << false;
    }

    void buttonsFollowTheText() {
        QFETCH(QString, text);
        QFETCH(Entry, entry);
        QFETCH(bool, hasText);
        QFETCH(bool, decrypt);
        const auto window = ShownMainWindow();
        if (entry == Entry::Typed) {
            Type(TextBox(*window), text);
        } else {
            PutOnClipboard(text);
            Click(*window, IDC_PASTE);
        }
        // Encrypt, Copy All and Clear follow whether there is text; Decrypt follows the marker.
        CompareStates(StatesOf(*window), {hasText, decrypt, hasText, hasText});

        // Clear empties the text, disables all four buttons and gives the focus back to the text
        // box.
        Click(*window, IDC_CLEAR);
        QVERIFY(TextBox(*window)->toPlainText().isEmpty());
        CompareStates(StatesOf(*window), {false, false, false, false});
        QCOMPARE(window->focusWidget(), TextBox(*window));
    }

    void decryptFollowsTheMarkerAsItIsEdited() {
        const auto window = ShownMainWindow();
        // The marker plus a line break turns Decrypt on. Backspace removes the break, leaving the
        // marker alone, so Decrypt goes off. Home, Delete and End, "y" break the first character
        // of the marker. The text is still not empty, so Encrypt stays on and Decrypt stays off.
        Type(TextBox(*window), QString::fromLatin1(kArmourBeginMarker) + "\n");
        QVERIFY(Button(*window, IDC_DECRYPT)->isEnabled());
        QTest::keyClick(TextBox(*window), Qt::Key_Backspace);
        QVERIFY(!Button(*window, IDC_DECRYPT)->isEnabled());
        QTest::keyClick(TextBox(*window), Qt::Key_Home);
        QTest::keyClick(TextBox(*window), Qt::Key_Delete);
        QTest::keyClick(TextBox(*window), Qt::Key_End);
        QTest::keyClicks(TextBox(*window), "y");
        QVERIFY(!Button(*window, IDC_DECRYPT)->isEnabled());
        QVERIFY(Button(*window, IDC_ENCRYPT)->isEnabled());
    }

    void copyAll_data() {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("copied");
        // In "Hello world\nagain", "world" spans 6 to 11, and 14 lies just after "ag" on the
        // second line. With anchor and position both 3 there is no selection, so everything is
        // copied.
        QTest::newRow("no selection: everything, caret stays") << 3 << 3 << "Hello world\nagain";
        QTest::newRow("a selection: only that") << 6 << 11 << "world";
        QTest::newRow("a backward selection") << 11 << 6 << "world";
        QTest::newRow("across the line break") << 6 << 14 << QString("world\nag");
    }

    void copyAll() {
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(QString, copied);
        const auto window = ShownMainWindow();
        QPlainTextEdit* box = TextBox(*window);
        Type(box, "Hello world\nagain");
        SelectText(*box, anchor, position);
        Click(*window, IDC_COPY_ALL);
        QCOMPARE(QApplication::clipboard()->text(), copied);
        // Copying must leave the selection, its direction and the text as they were.
        QCOMPARE(box->textCursor().anchor(), anchor);
        QCOMPARE(box->textCursor().position(), position);
        QCOMPARE(box->toPlainText(), QString("Hello world\nagain"));
    }

    void pasteTakesOnlyText_data() {
        QTest::addColumn<bool>("offerText");
        QTest::addColumn<QString>("expected");
        // With the caret at 2 in "abcd", the text is inserted between "ab" and "cd". A clipboard
        // holding only an image leaves the text unchanged.
        QTest::newRow("text at the caret") << true << "abPASTEDcd";
        QTest::newRow("an image only") << false << "abcd";
    }

    void pasteTakesOnlyText() {
        QFETCH(bool, offerText);
        QFETCH(QString, expected);
        const auto window = ShownMainWindow();
        QTest::keyClicks(TextBox(*window), "abcd");
        SelectText(*TextBox(*window), 2, 2);
        auto* data = new QMimeData;
        if (offerText) {
            data->setText("PASTED");
        } else {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::red);
            data->setImageData(image);
        }
        QApplication::clipboard()->setMimeData(data);
        // The Paste button holds the focus before the click, so the later check shows that pasting
        // text moves the focus back to the text box.
        Button(*window, IDC_PASTE)->setFocus();
        Click(*window, IDC_PASTE);
        QCOMPARE(TextBox(*window)->toPlainText(), expected);
        if (offerText) {
            QCOMPARE(window->focusWidget(), TextBox(*window));
        }
    }

    void leavingAsks_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("stays");
        // No keeps the window open; Yes hides it with a Rejected result. The text is unchanged in
        // every row.
        QTest::newRow("Esc, No") << true << QMessageBox::No << true;
        QTest::newRow("Esc, Yes") << true << QMessageBox::Yes << false;
        QTest::newRow("close box, No") << false << QMessageBox::No << true;
        QTest::newRow("close box, Yes") << false << QMessageBox::Yes << false;
    }

    void leavingAsks() {
        QFETCH(bool, byEscape);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, stays);
        const auto window = ShownMainWindow();
        QTest::keyClicks(TextBox(*window), "keep me");
        SeenBox seen;
        DialogAnswers answers;
        answers.Then(AnswerBox(seen, answer));
        if (byEscape) {
            // Escape goes to the Paste button rather than the text box, so leaving is asked for
            // whichever control holds the focus.
            QTest::keyClick(Button(*window, IDC_PASTE), Qt::Key_Escape);
        } else {
            window->close();
        }
        QVERIFY(answers.AllAnswered());
        QCOMPARE(seen.text, QString::fromStdString(LoadText(kExitQuestionId)));
        QCOMPARE(seen.caption, ApplicationTitle());
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen.textFormat, Qt::PlainText);
        QCOMPARE(window->isVisible(), stays);
        QCOMPARE(TextBox(*window)->toPlainText(), QString("keep me"));
        if (!stays) {
            QCOMPARE(window->result(), int(QDialog::Rejected));
        }
    }

    // The window is empty here, and an answers queue with no answers shows that Exit opens no
    // window before the dialog is accepted.
    void exitLeavesWithoutAsking() {
        const auto window = ShownMainWindow();
        DialogAnswers answers;
        Click(*window, IDOK);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QCOMPARE(answers.Unexpected(), 0);
    }

    void contextMenuOnlyOnTheTextBox_data() {
        QTest::addColumn<QContextMenuEvent::Reason>("reason");
        QTest::newRow("right mouse button") << QContextMenuEvent::Mouse;
        QTest::newRow("menu key") << QContextMenuEvent::Keyboard;
    }

    void contextMenuOnlyOnTheTextBox() {
        QFETCH(QContextMenuEvent::Reason, reason);
        const auto window = ShownMainWindow();
        SeenMenu seen;
        DialogAnswers answers;
        answers.Then(ChooseFromMenu(seen, QString()));
        // Requests on the Encrypt button and on the window itself must open no menu, so the one
        // answer is still unused afterwards.
        RequestContextMenu(*Button(*window, IDC_ENCRYPT), reason);
        RequestContextMenu(*window, reason);
        QCOMPARE(answers.AllAnswered(), false);

        // The text box gets mouse requests through its viewport and keyboard requests itself, so
        // each reason goes to the widget that receives it.
        QWidget* target =
            reason == QContextMenuEvent::Mouse ? TextBox(*window)->viewport() : TextBox(*window);
        RequestContextMenu(*target, reason);
        QVERIFY(answers.AllAnswered());
        const QString about = QString::fromStdString(LoadText(kAboutEntryId));
        const QString openFiles = QString::fromStdString(LoadText(kOpenFilesEntryId));
        const QStringList expected{openFiles, "-", "Copy", "Paste", "-", "Select All", "-", about};
        QCOMPARE(seen.items, expected);
        QVERIFY(seen.allEnabled);
        // The menu opens where it was requested, at the target's centre in global coordinates.
        QCOMPARE(seen.position, target->mapToGlobal(target->rect().center()));
    }

    void contextMenuCommands_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        // The clipboard holds "before" and "one two" is typed, leaving the caret at its end. Copy
        // with no selection copies the whole text. Paste inserts "before" at the caret. Select All
        // selects everything and leaves the clipboard unchanged.
        QTest::newRow("Copy without a selection") << "Copy"
                                                  << "one two"
                                                  << "one two"
                                                  << "";
        QTest::newRow("Paste") << "Paste"
                               << "before"
                               << "one twobefore"
                               << "";
        QTest::newRow("Select All") << "Select All"
                                    << "before"
                                    << "one two"
                                    << "one two";
    }

    void contextMenuCommands() {
        QFETCH(QString, item);
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        PutOnClipboard("before");
        const auto window = ShownMainWindow();
        QTest::keyClicks(TextBox(*window), "one two");
        SeenMenu seen;
        DialogAnswers answers;
        answers.Then(ChooseFromMenu(seen, item));
        RequestContextMenu(*TextBox(*window)->viewport(), QContextMenuEvent::Mouse);
        QVERIFY(answers.AllAnswered());
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        QCOMPARE(TextBox(*window)->toPlainText(), text);
        QCOMPARE(TextBox(*window)->textCursor().selectedText(), selected);
    }

    void aboutFromTheMenuAndF1_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("context menu") << false;
        QTest::newRow("F1") << true;
    }

    void aboutFromTheMenuAndF1() {
        QFETCH(bool, byKey);
        const auto window = ShownMainWindow();
        SeenMenu seen;
        bool aboutShown = false;
        DialogAnswers answers;
        if (!byKey) {
            // The menu answer is queued only for the context menu row. With F1 the About answer is
            // the first one used.
            answers.Then(ChooseFromMenu(seen, QString::fromStdString(LoadText(kAboutEntryId))));
        }
        answers.Then([&aboutShown](QWidget& dialog) {
            aboutShown = qobject_cast<CAboutDlg*>(&dialog) != nullptr;
            dialog.close();
        });
        if (byKey) {
            QTest::keyClick(TextBox(*window), Qt::Key_F1);
        } else {
            RequestContextMenu(*TextBox(*window)->viewport(), QContextMenuEvent::Mouse);
        }
        QVERIFY(answers.AllAnswered());
        QVERIFY(aboutShown);
        QVERIFY(window->isVisible());
    }

    void undoAndRedoWhatIsTyped_data() {
        QTest::addColumn<QKeyCombination>("redo");
        QTest::newRow("Ctrl+Y") << QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
        QTest::newRow("Ctrl+Shift+Z")
            << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    }

    // Select All, Ctrl+X, Ctrl+Z brings the text back; the redo keys cut it again.
    void undoAndRedoWhatIsTyped() {
        QFETCH(QKeyCombination, redo);
        const auto window = ShownMainWindow();
        QPlainTextEdit* box = TextBox(*window);
        Type(box, "first line\nsecond");
        // Ctrl+A and Ctrl+X empty the box and disable Encrypt; Ctrl+Z restores both. The redo key
        // cuts again. Two undos then bring back the cut and remove "second" in one step, leaving
        // "first line\n".
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), QString());
        QVERIFY(!Button(*window, IDC_ENCRYPT)->isEnabled());
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), QString("first line\nsecond"));
        QVERIFY(Button(*window, IDC_ENCRYPT)->isEnabled());
        QTest::keyClick(box, redo.key(), redo.keyboardModifiers());
        QCOMPARE(box->toPlainText(), QString());
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), QString("first line\n"));
    }

    // As the menu key does, at the caret; Qt binds Shift+F10 to nothing itself.
    void shiftF10OpensTheContextMenu() {
        const auto window = ShownMainWindow();
        QPlainTextEdit* box = TextBox(*window);
        QTest::keyClicks(box, "one two");
        SeenMenu byMouse;
        SeenMenu byKey;
        DialogAnswers answers;
        // The mouse menu is closed without a choice and the key menu chooses Select All, so both
        // item lists can be compared.
        answers.Then(ChooseFromMenu(byMouse, QString()))
            .Then(ChooseFromMenu(byKey, "Select All"));
        RequestContextMenu(*box->viewport(), QContextMenuEvent::Mouse);
        QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(answers.AllAnswered());
        QVERIFY(!byKey.items.isEmpty());
        QCOMPARE(byKey.items, byMouse.items);
        QCOMPARE(box->textCursor().selectedText(), QString("one two"));
        // The key menu must open within 2 pixels, Manhattan distance, of the centre of the caret
        // rectangle in global coordinates.
        const QPoint caret = box->mapToGlobal(
            box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
        QVERIFY((byKey.position - caret).manhattanLength() <= 2);
    }

    // Each window the main window opens: modal over it, transient for it, centred on it, and with
    // neither minimise nor maximise, so that no window manager offers them on a fixed size.
    void dialogsBelongToTheMainWindow_data() {
        QTest::addColumn<QString>("opener");
        QTest::newRow("exit question") << "Escape";
        QTest::newRow("password dialog") << "Encrypt";
        QTest::newRow("About box") << "F1";
    }

    void dialogsBelongToTheMainWindow() {
        QFETCH(QString, opener);
        const auto window = ShownMainWindow();
        // The window is moved away from the screen corner so that the centring check cannot pass
        // by accident. The typed text enables Encrypt and makes Escape ask.
        window->move(40, 30);
        QTest::keyClicks(TextBox(*window), "text");
        QWidget* parent = nullptr;
        bool transient = false;
        bool modal = false;
        Qt::WindowFlags flags;
        QPoint centre;
        bool fixedSize = false;
        DialogAnswers answers;
        answers.Then([&](QWidget& dialog) {
            parent = dialog.parentWidget();
            transient = dialog.windowHandle()->transientParent() == window->windowHandle();
            modal = dialog.isModal();
            flags = dialog.windowFlags();
            centre = dialog.frameGeometry().center();
            fixedSize = dialog.minimumSize() == dialog.maximumSize();
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                // The exit question is answered No, so the window stays open for the checks that
                // follow; the other dialogs are closed.
                QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
            } else {
                dialog.close();
            }
        });
        if (opener == "Escape") {
            QTest::keyClick(TextBox(*window), Qt::Key_Escape);
        } else if (opener == "Encrypt") {
            Click(*window, IDC_ENCRYPT);
        } else {
            QTest::keyClick(TextBox(*window), Qt::Key_F1);
        }
        QVERIFY(answers.AllAnswered());
        QCOMPARE(parent, window.get());
        QVERIFY(transient);
        QVERIFY(modal);
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(fixedSize);
        // The dialog's frame centre must be within 2 pixels, Manhattan distance, of the main
        // window's frame centre.
        QVERIFY2((centre - window->frameGeometry().center()).manhattanLength() <= 2,
                 qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
        QVERIFY(window->isVisible());
    }

    // Unlike the dialogs it opens, the main window is a top-level, non-modal window with no
    // transient parent, and it can be minimised and maximised.
    void mainWindowIsAnOrdinaryWindow() {
        const auto window = ShownMainWindow();
        const Qt::WindowFlags flags = window->windowFlags();
        QCOMPARE(window->windowType(), Qt::Window);
        QVERIFY(!window->isModal());
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowHandle()->transientParent() == nullptr);
    }

    void resizesThroughTheSizeGrip() {
        const auto window = ShownMainWindow();
        const QSize initial = window->size();
        QVERIFY(window->maximumWidth() > initial.width());
        const QRect text = TextBox(*window)->geometry();
        const QRect exit = Button(*window, IDOK)->geometry();
        const QRect encrypt = Button(*window, IDC_ENCRYPT)->geometry();
        // Growing by 100×60 grows the text box by the full amount and moves Exit by the full
        // amount. Encrypt moves right by half the extra width, 50, and does not move down.
        window->resize(initial + QSize(100, 60));
        QCOMPARE(TextBox(*window)->geometry(), text.adjusted(0, 0, 100, 60));
        QCOMPARE(Button(*window, IDOK)->geometry(), exit.translated(100, 60));
        QCOMPARE(Button(*window, IDC_ENCRYPT)->geometry(), encrypt.translated(50, 0));
        // A size below the minimum is clamped to the minimum, which is wider than 100.
        window->resize(100, 100);
        QCOMPARE(window->size(), window->minimumSize());
        QVERIFY(window->minimumWidth() > 100);
    }

    void dropsHandLocalFilesToTheFileJobs_data() {
        // An entry that contains a colon is used as a URL. Any other entry is created as a file in
        // the temporary folder.
        QTest::addColumn<QStringList>("locations"); // names in the folder, or URLs
        QTest::addColumn<bool>("onTextBox");
        QTest::addColumn<QStringList>("handedOver");
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("two files on the text box")
            << QStringList{"b.txt", "a.txt.qmx"} << true << QStringList{"b.txt", "a.txt.qmx"}
            << QStringList{};
        QTest::newRow("a file on the logo")
            << QStringList{"a.txt"} << false << QStringList{"a.txt"} << QStringList{};
        QTest::newRow("a remote location only")
            << QStringList{"https://example.org/x.qmx"} << true << QStringList{}
            << QStringList{"https://example.org/x.qmx"};
        // Local files are handed over in drop order and the remote one is left out. One box names
        // every refused location.
        QTest::newRow("a remote location among files")
            << QStringList{"a.txt", "sftp://host/b.txt", "b.txt"} << false
            << QStringList{"a.txt", "b.txt"} << QStringList{"sftp://host/b.txt"};
    }

    void dropsHandLocalFilesToTheFileJobs() {
        QFETCH(QStringList, locations);
        QFETCH(bool, onTextBox);
        QFETCH(QStringList, handedOver);
        QFETCH(QStringList, refused);
        QTemporaryDir folder;
        QList<QUrl> urls;
        for (const QString& location : locations) {
            if (location.contains(u':')) {
                urls << QUrl(location);
                continue;
            }
            QFile file(folder.filePath(location));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("content");
            urls << QUrl::fromLocalFile(file.fileName());
        }
        const auto window = ShownMainWindow();
        RecordedFileJobs jobs;
        // The window's file jobs are recorded instead of run, so the checks see the paths exactly
        // as they were handed over.
        RecordFileJobs(*window, jobs);
        SeenBox seen;
        DialogAnswers answers;
        if (!refused.isEmpty()) {
            answers.Then(AnswerBox(seen, QMessageBox::Ok));
        }
        const std::unique_ptr<QMimeData> data(UriList(urls));
        QWidget* target = onTextBox ? TextBox(*window)->viewport() : GetDlgItem(*window, IDC_LOGO);
        DropOn(*target, *data);
        QCOMPARE(TextBox(*window)->toPlainText(), QString()); // not dropped as text
        // Polled, so work queued on the event loop after the drop is counted. There is one run
        // when anything is handed over and none otherwise.
        QTRY_VERIFY(answers.AllAnswered() && jobs.runs == (handedOver.isEmpty() ? 0 : 1));
        QStringList expected;
        for (const QString& name : handedOver) {
            expected << folder.filePath(name);
        }
        QCOMPARE(jobs.received, expected);
        for (const QString& location : refused) {
            QVERIFY2(seen.text.contains(location), qPrintable(seen.text));
        }
        if (!refused.isEmpty()) {
            QCOMPARE(seen.caption, ApplicationTitle());
            // The refusal box opens with the kNotLocalFilesId text and carries the application
            // title.
            QVERIFY(seen.text.startsWith(QString::fromStdString(LoadText(kNotLocalFilesId))));
        }
    }

    void droppedFileIsEncryptedByTheFileJobs() {
        QTemporaryDir folder;
        QFile file(folder.filePath("report.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("quarterly figures");
        file.close();
        const auto window = ShownMainWindow();
        SeenBox summary;
        DialogAnswers answers;
        // The new password is typed first; the summary, which names the new container, comes
        // after.
        answers.Then(TypePassword("file password")).Then(AnswerBox(summary, QMessageBox::Ok));
        const std::unique_ptr<QMimeData> data(UriList({QUrl::fromLocalFile(file.fileName())}));
        DropOn(*TextBox(*window)->viewport(), *data);
        QTRY_VERIFY(answers.AllAnswered());
        QVERIFY(QFile::exists(file.fileName() + ".qmx"));
        QCOMPARE(summary.caption, ApplicationTitle());
        QVERIFY2(summary.text.contains(file.fileName() + ".qmx"), qPrintable(summary.text));
        QCOMPARE(answers.Unexpected(), 0);
        QVERIFY(window->isVisible());
    }

    void droppedFileIsNotEncryptedWithAPasswordTheCodePageCannotHold() {
        ScopedEnvironment environment;
        // Set before the window is made, so the window is created under this environment.
        environment.Set("LC_ALL", "C.UTF-8");
        QTemporaryDir folder;
        QFile file(folder.filePath("report.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const auto window = ShownMainWindow();
        SeenBox refusal;
        DialogAnswers answers;
        // A non-ASCII password must be refused with the kPasswordLosesCharactersId text, and no
        // container may be written.
        answers.Then(TypeRefusedPassword(QString::fromUtf8("日本語"), refusal));
        const std::unique_ptr<QMimeData> data(UriList({QUrl::fromLocalFile(file.fileName())}));
        DropOn(*TextBox(*window)->viewport(), *data);
        QTRY_VERIFY(answers.AllAnswered());
        QCOMPARE(refusal.text, QString::fromStdString(LoadText(kPasswordLosesCharactersId)));
        QCOMPARE(answers.Unexpected(), 0);
        QVERIFY(!QFile::exists(file.fileName() + ".qmx"));
    }

    void fileNameThatLooksLikeMarkupIsShownLiterally() {
        QTemporaryDir folder;
        // The file name is markup. The summary must be plain text, so the name appears as written.
        QFile file(folder.filePath("<font size=7>X"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("quarterly figures");
        file.close();
        const auto window = ShownMainWindow();
        SeenBox summary;
        DialogAnswers answers;
        answers.Then(TypePassword("file password")).Then(AnswerBox(summary, QMessageBox::Ok));
        const std::unique_ptr<QMimeData> data(UriList({QUrl::fromLocalFile(file.fileName())}));
        DropOn(*TextBox(*window)->viewport(), *data);
        QTRY_VERIFY(answers.AllAnswered());
        QCOMPARE(summary.textFormat, Qt::PlainText);
        QVERIFY2(summary.text.contains(file.fileName() + ".qmx"), qPrintable(summary.text));
    }

    void textDroppedOnTheTextBoxStaysText() {
        const auto window = ShownMainWindow();
        int runs = 0;
        // A counting runner takes the place of the file jobs, so any handover from a text drop
        // would show up as a run.
        window->SetFileJobRunner(
            [&](QWidget*, const QStringList&, const PasswordPrompt&) { ++runs; });
        QMimeData data;
        data.setText("dragged words");
        DropOn(*TextBox(*window)->viewport(), data);
        // Lets queued events run before the checks, so a handover posted to the event loop would
        // still be counted.
        QCoreApplication::processEvents();
        QCOMPARE(TextBox(*window)->toPlainText(), QString("dragged words"));
        QCOMPARE(runs, 0);
    }
};

// Builds the test program's main function for MainWindowTest.
QMX_LAYOUT_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
