/*
 * Drives the main window's message commands end to end. Text reaches the box by keystrokes or
 * through the clipboard, then Encrypt, Decrypt or Clear is clicked while queued dialog answers
 * type the password, dismiss notices or read the viewer and error boxes. Encrypted returns what
 * the box holds after encrypting, and Damaged and WithoutEndMarker spoil that armour in two
 * different ways. After each command, including a cancelled or failed one, the tests check the
 * box's text, the Decrypt button, the selection and the undo history.
 */
#include "MainWindowHarness.h"
#include "container/Armour.h"
#include "layout/TemporaryConfigHome.h"
#include "platform/TestEnvironment.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"
#include "ui/AppTitle.h"
#include "ui/CViewerDlg.h"
#include "ui/TextBoxContents.h"

#include <QClipboard>
#include <QTextCursor>
#include <algorithm>

namespace {

const QString kPassword("Tr0ub4dor&3");

// Goes through the clipboard and the Paste command, so multi-line and non-Latin text arrives in
// the box in one step.
void Paste(const QWidget& window, const QString& text) {
    QApplication::clipboard()->setText(text);
    Click(window, IDC_PASTE);
}

// The anchor is set first and the position is then moved with KeepAnchor, so an anchor after the
// position gives a selection made backwards. setTextCursor is needed because textCursor() returns
// a copy.
void SelectText(QPlainTextEdit& box, int anchor, int position) {
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

// Encrypt pressed and the password given twice.
QString Encrypted(const QWidget& window, bool forceViewer = false) {
    // The password answer is queued before the click that opens the prompt. If it was never used,
    // the result is empty, which callers can check with isEmpty.
    DialogAnswers answers;
    answers.Then(TypePassword(kPassword, forceViewer));
    Click(window, IDC_ENCRYPT);
    return answers.AllAnswered() ? TextBox(window)->toPlainText() : QString();
}

// One base64 character of the body changed, so the digests no longer match.
QString Damaged(QString armour) {
    // The character three places before the end marker is swapped: an 'A' becomes 'B' and anything
    // else becomes 'A', so exactly one character always differs. Expects armour that contains the
    // end marker.
    const qsizetype end = armour.indexOf(QString::fromLatin1(kArmourEndMarker));
    const qsizetype at = end - 3;
    armour[at] = armour[at] == u'A' ? u'B' : u'A';
    return armour;
}

QString WithoutEndMarker(QString armour) {
    // QString::remove drops every occurrence of the end marker and leaves the begin marker and the
    // body in place.
    return armour.remove(QString::fromLatin1(kArmourEndMarker));
}

bool WorkingBoxShown(const QWidget& window) {
    // Looks only at the moment of the call: a working box among the window's descendants counts
    // only while it is visible.
    const auto boxes = window.findChildren<CWorkingDlg*>();
    return std::ranges::any_of(boxes, &QWidget::isVisible);
}

// The shown error texts end with a line break, so each expected message gets one appended.
QString DecryptFailure(const std::string& reason) {
    return QString::fromStdString(reason) + "\n";
}

} // namespace

class MessageCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void typedMessageEncryptsAndDecrypts_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("typed") << "abc";
        QTest::newRow("lines, Cyrillic and Japanese")
            << QString::fromUtf8("Привет,\nこんにちは\n\nend");
        QTest::newRow("non-breaking spaces kept")
            << QString::fromUtf8("Vraiment\u00A0? Oui\u00A0!");
    }

    void typedMessageEncryptsAndDecrypts() {
        QFETCH(QString, text);
        const auto window = ShownMainWindow();
        // Only the plain ASCII row is typed key by key; the rows with newlines, Cyrillic, Japanese
        // or non-breaking spaces are pasted.
        if (text == "abc") {
            QTest::keyClicks(TextBox(*window), text);
        } else {
            Paste(*window, text);
        }
        const QString armour = Encrypted(*window);
        // A successful Encrypt replaces the whole box with armour: the begin marker comes first,
        // the end marker last, and the resource comment is inside.
        QVERIFY(armour.startsWith(QString::fromLatin1(kArmourBeginMarker)));
        QVERIFY(armour.endsWith(QString::fromLatin1(kArmourEndMarker)));
        QVERIFY(armour.contains(QString::fromStdString(LoadText(kArmourCommentId))));
        // Decrypt is enabled once armour is in the box, and it must be disabled again after the
        // plain text replaces it.
        QVERIFY(Button(*window, IDC_DECRYPT)->isEnabled());

        DialogAnswers answers;
        answers.Then(TypePassword(kPassword));
        Click(*window, IDC_DECRYPT);
        QVERIFY(answers.AllAnswered());
        QCOMPARE(answers.Unexpected(), 0);
        // Compared as UTF-8 bytes, so a non-breaking space that came back as an ordinary space
        // fails the row.
        QCOMPARE(TextBoxContents(*TextBox(*window)).toUtf8(), text.toUtf8());
        QVERIFY(!Button(*window, IDC_DECRYPT)->isEnabled());
    }

    void armourInsideOtherTextDecryptsFromTheHiddenButtonToo() {
        const auto window = ShownMainWindow();
        Paste(*window, "secret");
        const QString armour = Encrypted(*window);
        Click(*window, IDC_CLEAR);
        // The armour gets LF line endings and is wrapped in a mail header and signature, so
        // decrypting has to find it inside other text.
        Paste(*window, "From: Ann\r\n\r\n" + QString(armour).replace("\r\n", "\n") + "\n-- \nAnn");
        DialogAnswers answers;
        answers.Then(TypePassword(kPassword));
        // QAbstractButton::click is called on the hidden button itself, which works on a widget
        // that is not shown.
        Button(*window, IDC_TEST_DECRYPT)->click();
        QVERIFY(answers.AllAnswered());
        // Only the decrypted message remains; the header and signature around the armour are gone.
        QCOMPARE(TextBox(*window)->toPlainText(), QString("secret"));
    }

    void forcedViewerShowsThePlainTextAndKeepsTheArmour() {
        const auto window = ShownMainWindow();
        Paste(*window, "for your eyes only");
        // Passing true ticks the viewer box while encrypting, so the later decryption goes through
        // the notice and the viewer.
        const QString armour = Encrypted(*window, true);
        QVERIFY(!armour.isEmpty());

        SeenBox notice;
        QString shownInViewer;
        DialogAnswers answers;
        // The answers are used in this order: the password, then a warning notice answered with
        // OK, then the viewer dialog, whose text is read before its OK button is clicked.
        answers.Then(TypePassword(kPassword))
            .Then(AnswerBox(notice, QMessageBox::Ok))
            .Then([&shownInViewer](QWidget& dialog) {
                QVERIFY(qobject_cast<CViewerDlg*>(&dialog) != nullptr);
                shownInViewer =
                    GetDlgItemAs<QPlainTextEdit>(dialog, IDC_VIEWER_TEXT)->toPlainText();
                QTest::mouseClick(GetDlgItem(dialog, IDOK), Qt::LeftButton);
            });
        Click(*window, IDC_DECRYPT);
        QVERIFY(answers.AllAnswered());
        QCOMPARE(notice.text, QString::fromStdString(LoadText(kForceViewerNoticeId)));
        QCOMPARE(notice.caption, ApplicationTitle());
        QCOMPARE(notice.icon, QMessageBox::Warning);
        QCOMPARE(notice.textFormat, Qt::PlainText);
        QCOMPARE(shownInViewer, QString("for your eyes only"));
        // The plain text appeared only in the viewer, so the box keeps the armour and Decrypt
        // stays enabled.
        QCOMPARE(TextBox(*window)->toPlainText(), armour);
        QVERIFY(Button(*window, IDC_DECRYPT)->isEnabled());
    }

    void programTextStartsAFreshHistory_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("Encrypt") << IDC_ENCRYPT;
        QTest::newRow("Decrypt") << IDC_DECRYPT;
        QTest::newRow("Clear") << IDC_CLEAR;
    }

    // What the program puts in the box is no step to undo: the text it replaced never comes
    // back, and the document keeps no history that refers to it.
    void programTextStartsAFreshHistory() {
        QFETCH(int, command);
        const auto window = ShownMainWindow();
        QPlainTextEdit* box = TextBox(*window);
        QTest::keyClicks(box, "typed secret");
        // Decrypt needs armour to work on. The typing after it adds user edits to the history that
        // the command must drop.
        if (command == IDC_DECRYPT) {
            QVERIFY(!Encrypted(*window).isEmpty());
            QTest::keyClicks(box, " and more");
        }
        DialogAnswers answers;
        // Clear asks for no password, so nothing is queued for it.
        if (command != IDC_CLEAR) {
            answers.Then(TypePassword(kPassword));
        }
        Click(*window, command);
        QVERIFY(answers.AllAnswered());
        const QString put = box->toPlainText();
        // Encrypt leaves armour and Clear leaves an empty box, and neither contains the typed
        // words; only Decrypt brings them back.
        QCOMPARE(put.contains("typed secret"), command == IDC_DECRYPT);
        QCOMPARE(box->document()->availableUndoSteps(), 0);
        QCOMPARE(box->document()->availableRedoSteps(), 0);
        // Three undos and one redo must all do nothing, leaving the command's text in place.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        }
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), put);
        // Typing goes on with a history of its own.
        QTest::keyClicks(box, "!");
        // One keystroke and its undo return exactly to the command's text, so the new history
        // starts there.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), put);
    }

    void cancelledPasswordRestoresTheSelection_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("Encrypt") << IDC_ENCRYPT;
        QTest::newRow("Decrypt") << IDC_DECRYPT;
    }

    void cancelledPasswordRestoresTheSelection() {
        QFETCH(int, command);
        const auto window = ShownMainWindow();
        const QString text = QString::fromLatin1(kArmourBeginMarker) + "\nnot really";
        Paste(*window, text);
        // The anchor lies after the position, so the checks below cover the selection's direction
        // as well as its span.
        SelectText(*TextBox(*window), 30, 4);
        DialogAnswers answers;
        answers.Then(CancelDialog());
        Click(*window, command);
        QVERIFY(answers.AllAnswered());
        QCOMPARE(answers.Unexpected(), 0);
        QCOMPARE(TextBox(*window)->toPlainText(), text);
        QCOMPARE(TextBox(*window)->textCursor().anchor(), 30);
        QCOMPARE(TextBox(*window)->textCursor().position(), 4);
    }

    void passwordTheCodePageCannotHoldIsRefused() {
        ScopedEnvironment environment;
        // LC_ALL chooses the code page the password is converted to, and under this locale
        // Cyrillic letters are refused when encrypting.
        environment.Set("LC_ALL", "en_US.UTF-8");
        const auto window = ShownMainWindow();
        Paste(*window, "secret words");
        SeenBox refusal;
        DialogAnswers answers;
        // TypeRefusedPassword records the refusal box into refusal so its text and caption can be
        // checked.
        answers.Then(TypeRefusedPassword(QString::fromUtf8("пароль"), refusal));
        Click(*window, IDC_ENCRYPT);
        QVERIFY(answers.AllAnswered());
        QCOMPARE(answers.Unexpected(), 0);
        QCOMPARE(refusal.text, QString::fromStdString(LoadText(kPasswordLosesCharactersId)));
        QCOMPARE(refusal.caption, ApplicationTitle());
        // The refusal leaves the box's text as it was before Encrypt.
        QCOMPARE(TextBox(*window)->toPlainText(), QString("secret words"));
    }

    void failedDecryptionSaysWhy_data() {
        QTest::addColumn<int>("damage"); // 0 none, 1 a changed character, 2 no end marker
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        // Both damaged rows expect the corrupt-data message, so damage is reported the same way
        // whatever the password.
        QTest::newRow("damaged, right password")
            << 1 << kPassword
            << DecryptFailure("The text could not be decrypted because the data is corrupt or "
                              "invalid.(0x00000019)");
        QTest::newRow("damaged, wrong password")
            << 1 << "wrong"
            << DecryptFailure("The text could not be decrypted because the data is corrupt or "
                              "invalid.(0x00000019)");
        QTest::newRow("wrong password") << 0 << "wrong"
                                        << DecryptFailure("The text could not be decrypted because "
                                                          "the password is incorrect.(0x0000000C)");
        // Once the end marker is removed, the text is reported as an unsupported or invalid
        // format.
        QTest::newRow("no end marker")
            << 2 << kPassword
            << DecryptFailure("The text could not be decrypted because it is not a supported or "
                              "valid format.(0x00000005)");
    }

    void failedDecryptionSaysWhy() {
        QFETCH(int, damage);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        const auto window = ShownMainWindow();
        Paste(*window, "the plain text");
        QString message = Encrypted(*window);
        message = damage == 1   ? Damaged(message)
                  : damage == 2 ? WithoutEndMarker(message)
                                : message;
        // Clear and Paste put the spoiled armour in the box, and before records exactly what was
        // pasted.
        Click(*window, IDC_CLEAR);
        Paste(*window, message);
        const QString before = TextBox(*window)->toPlainText();
        // This selection must survive the failed decryption.
        SelectText(*TextBox(*window), 3, 9);

        SeenBox error;
        DialogAnswers answers;
        // Starts true so the check below fails if the error box is never reached. Inside that
        // box's answer it is set to whether a working box was still showing.
        bool workingBoxOverTheError = true;
        answers.Then(TypePassword(password)).Then([&](QWidget& box) {
            workingBoxOverTheError = WorkingBoxShown(*window);
            AnswerBox(error, QMessageBox::Ok)(box);
        });
        Click(*window, IDC_DECRYPT);
        QVERIFY(answers.AllAnswered());
        // The working box must be gone before the error box appears.
        QVERIFY(!workingBoxOverTheError);
        QCOMPARE(error.text, expected);
        QCOMPARE(error.caption, ApplicationTitle());
        QCOMPARE(error.icon, QMessageBox::Critical);
        // The error box offers OK and no other button.
        QCOMPARE(error.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(error.textFormat, Qt::PlainText);
        QCOMPARE(TextBox(*window)->toPlainText(), before);
        QCOMPARE(TextBox(*window)->textCursor().anchor(), 3);
        QCOMPARE(TextBox(*window)->textCursor().position(), 9);
        QCOMPARE(answers.Unexpected(), 0);
    }
};

QMX_LAYOUT_TEST_MAIN(MessageCommandsTest)
#include "message_commands_test.moc"
