/*
 * Exercises the passphrase dialog both directly and through PromptForPassword, acting as a user
 * would: characters are sent as single key events, Tab moves to the confirmation field, and OK,
 * Enter, Cancel or Escape ends the dialog. The checks cover which fields and boxes each use shows,
 * when OK is enabled, unmasking with the show-typing box, and the bytes and viewer flag handed
 * back under different LC_ALL locales. They also cover the refusal of passwords the locale's code
 * page cannot hold, and the fields being emptied on close. Dialogs opened by exec are answered
 * from zero-delay timers queued beforehand, and ScopedLocale restores LC_ALL after each test.
 */
#include "layout/DlgItem.h"
#include "layout/PasswordMaskStyle.h"
#include "layout/TemporaryConfigHome.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"
#include "ui/CPassphraseDlg.h"
#include "ui/PromptForPassword.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

// NotOffered passes a null viewer flag, so the dialog shows no viewer box. Unchecked and Checked
// pass a flag that starts false or true.
enum class Viewer { NotOffered, Unchecked, Checked };
enum class Ending { ClickOk, Enter, ClickCancel, Escape };

QLineEdit* Edit(const QWidget& dialog, int id) {
    return GetDlgItemAs<QLineEdit>(dialog, id);
}

QCheckBox* CheckBox(const QWidget& dialog, int id) {
    return GetDlgItemAs<QCheckBox>(dialog, id);
}

QPushButton* Button(const QWidget& dialog, int id) {
    return GetDlgItemAs<QPushButton>(dialog, id);
}

// Key by key, as typed; also characters QTest::keyClicks cannot send.
void Type(QWidget* widget, const QString& text) {
    // Key_unknown with the character as the event text lets any character be sent, whatever key
    // would produce it.
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

void ClickCheckBox(QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect indicator =
        box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

// Into the focused field, then Tab and into the next one, as a user fills the dialog.
void FillIn(QDialog& dialog, const QString& password, const QString& confirmation) {
    Type(dialog.focusWidget(), password);
    // An empty confirmation means there is no confirmation field to move to, so Tab is not
    // pressed.
    if (!confirmation.isEmpty()) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        Type(dialog.focusWidget(), confirmation);
    }
}

void End(QDialog& dialog, Ending ending) {
    switch (ending) {
    case Ending::ClickOk:
        QTest::mouseClick(Button(dialog, IDOK), Qt::LeftButton);
        break;
    case Ending::ClickCancel:
        QTest::mouseClick(Button(dialog, IDCANCEL), Qt::LeftButton);
        break;
    case Ending::Enter:
        // Enter and Escape go to whichever field has focus, as a keyboard user would press them.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        break;
    case Ending::Escape:
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        break;
    }
}

// Answers the dialog that the next exec() opens.
void AnswerNextDialog(std::function<void(QDialog&)> answer) {
    // A zero-delay timer fires only once an event loop runs, here the dialog's exec, so it must be
    // queued before the call that opens the dialog. If no modal dialog is active at that point,
    // nothing is answered.
    QTimer::singleShot(0, [answer = std::move(answer)] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            answer(*dialog);
        }
    });
}

// As Windows turns 10 points into pixels: MulDiv(10, dpi, 72), rounded.
int TenPointPixels() {
    // The logical dpi is rounded first. Adding 36, half of 72, rounds the division: at 96 dpi,
    // (960 + 36) / 72 = 13, and at 120 dpi, (1200 + 36) / 72 = 17.
    const auto dpi =
        static_cast<int>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
    return (10 * dpi + 36) / 72;
}

QString Text(std::uint32_t id) {
    return QString::fromStdString(LoadText(id));
}

// The session's locale for one test, put back afterwards.
class ScopedLocale {
public:
    // Records whether LC_ALL was set, and its value, before overriding it.
    explicit ScopedLocale(const QByteArray& locale)
        : m_hadOld(qEnvironmentVariableIsSet("LC_ALL")), m_old(qgetenv("LC_ALL")) {
        qputenv("LC_ALL", locale);
    }
    ~ScopedLocale() {
        // If LC_ALL was unset before, it is unset again rather than given an empty value, so its
        // absence is restored too.
        if (m_hadOld) {
            qputenv("LC_ALL", m_old);
        } else {
            qunsetenv("LC_ALL");
        }
    }
    // Copying is deleted because a copy would restore the variable a second time.
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    bool m_hadOld;
    QByteArray m_old;
};

class FailingConversionDlg : public CPassphraseDlg {
public:
    using CPassphraseDlg::CPassphraseDlg;

protected:
    // Every conversion fails, which drives the dialog's path for a password it cannot turn into
    // code-page bytes.
    std::optional<CodePageText> ToCodePageBytes(const QString&) const override {
        return std::nullopt;
    }
};

// What a message box showed before it was answered with OK.
struct SeenBox {
    bool shown = false;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* parent = nullptr;
};

// Answers the message box that owner opens next, if it opens one while it lives.
void AnswerNextMessageBox(QWidget& owner, SeenBox& seen) {
    // The timer is tied to owner, so it is dropped if owner is destroyed first. It fires from the
    // message box's own loop when the box opens during the click that follows.
    QTimer::singleShot(0, &owner, [&seen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The box's fields are read before OK is clicked, while they still hold what was
            // shown.
            seen = {true, box->text(), box->textFormat(), box->icon(), box->parentWidget()};
            box->button(QMessageBox::Ok)->click();
        }
    });
}

} // namespace

Q_DECLARE_METATYPE(Viewer)
Q_DECLARE_METATYPE(Ending)

class PassphraseDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opensAsItsUseAsks_data();
    void opensAsItsUseAsks();
    void okFollowsTheFields_data();
    void okFollowsTheFields();
    void showTypingUnmasksBothFields_data();
    void showTypingUnmasksBothFields();
    void answersTheCaller_data();
    void answersTheCaller();
    void staysOpenWithoutAUsablePassword_data();
    void staysOpenWithoutAUsablePassword();
    void forgetsTheTypedTextWhenClosed_data();
    void forgetsTheTypedTextWhenClosed();
    void encryptsOnlyWithWhatTheCodePageHolds_data();
    void encryptsOnlyWithWhatTheCodePageHolds();
};

void PassphraseDialogTest::opensAsItsUseAsks_data() {
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<Viewer>("viewer");
    QTest::addColumn<std::uint32_t>("promptId");
    // Decrypt asks for one field with its own prompt. Both encrypt uses share the encrypt prompt
    // and add the confirmation field, and only a non-null viewer flag adds the viewer box.
    QTest::newRow("decrypt") << false << Viewer::NotOffered << kDecryptMessagePromptId;
    QTest::newRow("encrypt files") << true << Viewer::NotOffered << kEncryptMessagePromptId;
    QTest::newRow("encrypt a message") << true << Viewer::Unchecked << kEncryptMessagePromptId;
    QTest::newRow("encrypt, viewer already asked for")
        << true << Viewer::Checked << kEncryptMessagePromptId;
}

void PassphraseDialogTest::opensAsItsUseAsks() {
    QFETCH(bool, confirm);
    QFETCH(Viewer, viewer);
    QFETCH(std::uint32_t, promptId);

    // A previous password is already held, yet the fields must still open empty.
    SecretText password = SecretText::CopyOf("previous");
    bool forceViewer = viewer == Viewer::Checked;
    CPassphraseDlg dialog(&password, confirm, viewer == Viewer::NotOffered ? nullptr : &forceViewer,
                          Text(promptId));
    dialog.show();

    QCOMPARE(GetDlgItemAs<QLabel>(dialog, IDC_PROMPT)->text(), Text(promptId));
    QCOMPARE(Edit(dialog, IDC_CONFIRM)->isVisible(), confirm);
    QCOMPARE(GetDlgItem(dialog, IDC_CONFIRM_LABEL)->isVisible(), confirm);
    QCOMPARE(CheckBox(dialog, IDC_FORCE_VIEWER)->isVisible(), viewer != Viewer::NotOffered);
    QCOMPARE(CheckBox(dialog, IDC_FORCE_VIEWER)->isChecked(), viewer == Viewer::Checked);
    QVERIFY(!CheckBox(dialog, IDC_SHOW_TYPING)->isChecked());
    QVERIFY(!Button(dialog, IDOK)->isEnabled());
    QCOMPARE(dialog.focusWidget(), Edit(dialog, IDC_PASSWORD));
    for (const int id : {IDC_PASSWORD, IDC_CONFIRM}) {
        QLineEdit* edit = Edit(dialog, id);
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        // Both fields, the hidden confirmation included, use a 10-point font given in pixels, and
        // the prompt uses a smaller one.
        QCOMPARE(edit->font().pixelSize(), TenPointPixels());
    }
    QVERIFY(GetDlgItem(dialog, IDC_PROMPT)->font().pixelSize() < TenPointPixels());
}

void PassphraseDialogTest::okFollowsTheFields_data() {
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<int>("deletedFromConfirmation");
    QTest::addColumn<bool>("enabled");
    // When decrypting, OK needs one character, spaces included. When encrypting, it needs two
    // identical fields, with letter case counted.
    QTest::newRow("decrypt: one character") << false << "a"
                                            << "" << 0 << true;
    QTest::newRow("decrypt: nothing typed") << false << ""
                                            << "" << 0 << false;
    QTest::newRow("decrypt: spaces count") << false << "  "
                                           << "" << 0 << true;
    QTest::newRow("encrypt: password alone") << true << "Secret"
                                             << "" << 0 << false;
    QTest::newRow("encrypt: both the same") << true << "Secret"
                                            << "Secret" << 0 << true;
    QTest::newRow("encrypt: letter case differs") << true << "Secret"
                                                  << "secret" << 0 << false;
    QTest::newRow("encrypt: one character short") << true << "Secret"
                                                  << "Secre" << 0 << false;
    // Removing one character from a matching confirmation disables OK again, so OK follows every
    // edit.
    QTest::newRow("encrypt: deleting from the confirmation") << true << "Secret"
                                                             << "Secret" << 1 << false;
}

void PassphraseDialogTest::okFollowsTheFields() {
    QFETCH(bool, confirm);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(int, deletedFromConfirmation);
    QFETCH(bool, enabled);

    // The prompt is empty and no viewer flag is given, since only the fields matter here.
    SecretText bytes;
    CPassphraseDlg dialog(&bytes, confirm, nullptr, QString());
    dialog.show();
    FillIn(dialog, password, confirmation);
    for (int i = 0; i < deletedFromConfirmation; ++i) {
        QTest::keyClick(Edit(dialog, IDC_CONFIRM), Qt::Key_Backspace);
    }

    QCOMPARE(Button(dialog, IDOK)->isEnabled(), enabled);
}

void PassphraseDialogTest::showTypingUnmasksBothFields_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("with confirmation") << true;
    QTest::newRow("confirmation hidden") << false;
}

void PassphraseDialogTest::showTypingUnmasksBothFields() {
    QFETCH(bool, confirm);

    SecretText bytes;
    CPassphraseDlg dialog(&bytes, confirm, nullptr, QString());
    dialog.show();
    QCheckBox* showTyping = CheckBox(dialog, IDC_SHOW_TYPING);
    const QList<QLineEdit*> edits{Edit(dialog, IDC_PASSWORD), Edit(dialog, IDC_CONFIRM)};

    // Unmasking applies to the confirmation field too, even when it is hidden.
    ClickCheckBox(*showTyping);
    QVERIFY(showTyping->isChecked());
    for (QLineEdit* edit : edits) {
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    }
    ClickCheckBox(*showTyping);
    QVERIFY(!showTyping->isChecked());
    for (QLineEdit* edit : edits) {
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        // After masking again, the style must report kPasswordMaskCharacter as the mask.
        QCOMPARE(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit),
                 int{kPasswordMaskCharacter});
    }
}

void PassphraseDialogTest::answersTheCaller_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("clickViewerBox");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("forceViewer");

    // These are the bytes the caller holds beforehand; the Cancel and Escape rows must leave them
    // unchanged.
    const QByteArray previous("previous");
    // The expected bytes depend on LC_ALL, since the typed text is converted into the locale's
    // code page. Without confirmation, a letter the code page lacks becomes a question mark, as
    // the a?b row shows.
    QTest::newRow("OK: Western European bytes")
        << QByteArray("fr_FR.UTF-8") << false << "caf\u00e9" << false << Ending::ClickOk << true
        << QByteArray("\x63\x61\x66\xE9") << false;
    QTest::newRow("Enter: Central European bytes")
        << QByteArray("pl_PL.UTF-8") << false << "\u017c\u00f3\u0142w" << false << Ending::Enter
        << true << QByteArray("\xBF\xF3\xB3\x77") << false;
    QTest::newRow("OK: a letter the code page lacks")
        << QByteArray("en_US.UTF-8") << false << "a\u03bbb" << false << Ending::ClickOk << true
        << QByteArray("a?b") << false;
    // Ticking the viewer box and then pressing OK sets the caller's flag.
    QTest::newRow("OK with confirmation and the viewer box")
        << QByteArray("en_US.UTF-8") << true << "Secret" << true << Ending::ClickOk << true
        << QByteArray("Secret") << true;
    // The flag stays false after Cancel even though the viewer box was ticked.
    QTest::newRow("Cancel") << QByteArray("en_US.UTF-8") << true << "Secret" << true
                            << Ending::ClickCancel << false << previous << false;
    QTest::newRow("Escape") << QByteArray("en_US.UTF-8") << false << "Secret" << false
                            << Ending::Escape << false << previous << false;
}

void PassphraseDialogTest::answersTheCaller() {
    QFETCH(QByteArray, locale);
    QFETCH(bool, confirm);
    QFETCH(QString, typed);
    QFETCH(bool, clickViewerBox);
    QFETCH(Ending, ending);
    QFETCH(bool, result);
    QFETCH(QByteArray, password);
    QFETCH(bool, forceViewer);

    const ScopedLocale scopedLocale(locale);
    SecretText bytes = SecretText::CopyOf("previous");
    bool viewer = false;
    // Queued before PromptForPassword so that it answers the dialog it opens. The confirmation
    // gets the same text when the dialog asks for one.
    AnswerNextDialog([&](QDialog& dialog) {
        FillIn(dialog, typed, confirm ? typed : QString());
        if (clickViewerBox) {
            ClickCheckBox(*CheckBox(dialog, IDC_FORCE_VIEWER));
        }
        End(dialog, ending);
    });

    // The return value says whether OK accepted the dialog; the bytes and the viewer flag change
    // only when it did.
    QCOMPARE(PromptForPassword(nullptr, bytes, confirm, &viewer, Text(kEncryptMessagePromptId)),
             result);
    QCOMPARE(QByteArray::fromStdString(bytes.String()), password);
    QCOMPARE(viewer, forceViewer);
}

void PassphraseDialogTest::staysOpenWithoutAUsablePassword_data() {
    QTest::addColumn<bool>("conversionFails");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<Ending>("ending");
    // The confirmation differs only in the case of its last letter, which keeps OK disabled, so
    // Enter does nothing.
    QTest::newRow("confirmation differs, Enter") << false << "secreT" << Ending::Enter;
    QTest::newRow("conversion fails, OK") << true << "secret" << Ending::ClickOk;
}

void PassphraseDialogTest::staysOpenWithoutAUsablePassword() {
    QFETCH(bool, conversionFails);
    QFETCH(QString, confirmation);
    QFETCH(Ending, ending);

    SecretText bytes = SecretText::CopyOf("previous");
    bool viewer = false;
    // The dialog is shown rather than run with exec, so it stays on screen to be inspected after a
    // failed OK.
    const std::unique_ptr<CPassphraseDlg> dialog =
        conversionFails ? std::make_unique<FailingConversionDlg>(&bytes, true, &viewer, QString())
                        : std::make_unique<CPassphraseDlg>(&bytes, true, &viewer, QString());
    dialog->show();
    FillIn(*dialog, "secret", confirmation);
    // The viewer box is ticked so the test can see that the flag stays false when nothing is
    // accepted.
    ClickCheckBox(*CheckBox(*dialog, IDC_FORCE_VIEWER));
    End(*dialog, ending);

    // The dialog is still open and not accepted, and the held bytes and the viewer flag are
    // untouched.
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->result(), int{QDialog::Rejected});
    QCOMPARE(bytes.String(), std::string("previous"));
    QVERIFY(!viewer);
    // After a failed conversion, the password field takes focus with its whole text selected,
    // ready to be typed over.
    if (conversionFails) {
        QCOMPARE(dialog->focusWidget(), Edit(*dialog, IDC_PASSWORD));
        QCOMPARE(Edit(*dialog, IDC_PASSWORD)->selectedText(), QString("secret"));
    }
}

void PassphraseDialogTest::forgetsTheTypedTextWhenClosed_data() {
    QTest::addColumn<Ending>("ending");
    QTest::newRow("OK") << Ending::ClickOk;
    QTest::newRow("Cancel") << Ending::ClickCancel;
}

void PassphraseDialogTest::forgetsTheTypedTextWhenClosed() {
    QFETCH(Ending, ending);

    SecretText bytes;
    CPassphraseDlg dialog(&bytes, true, nullptr, QString());
    dialog.show();
    FillIn(dialog, "secret", "secret");
    End(dialog, ending);

    // Both fields are cleared whether the dialog was accepted or cancelled, and with them empty OK
    // is disabled again.
    QVERIFY(!dialog.isVisible());
    QVERIFY(Edit(dialog, IDC_PASSWORD)->text().isEmpty());
    QVERIFY(Edit(dialog, IDC_CONFIRM)->text().isEmpty());
    QVERIFY(!Button(dialog, IDOK)->isEnabled());
}

void PassphraseDialogTest::encryptsOnlyWithWhatTheCodePageHolds_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QByteArray>("password");

    // Encrypting refuses text the locale's code page cannot hold. Decrypting converts it anyway
    // and loses those characters, as the last row expects.
    const QString cyrillic = QString::fromUtf8("пароль");
    QTest::newRow("encrypt: Cyrillic under Western European")
        << QByteArray("en_US.UTF-8") << true << cyrillic << true << QByteArray();
    QTest::newRow("encrypt: Japanese under the C locale")
        << QByteArray("C.UTF-8") << true << QString::fromUtf8("日本") << true << QByteArray();
    QTest::newRow("encrypt: Cyrillic under Cyrillic")
        << QByteArray("ru_RU.UTF-8") << true << cyrillic << false
        << QByteArray("\xEF\xE0\xF0\xEE\xEB\xFC");
    QTest::newRow("decrypt: Cyrillic under Western European, as Windows converts it")
        << QByteArray("en_US.UTF-8") << false << cyrillic << false << QByteArray("??????");
}

void PassphraseDialogTest::encryptsOnlyWithWhatTheCodePageHolds() {
    QFETCH(QByteArray, locale);
    QFETCH(bool, confirm);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QByteArray, password);

    const ScopedLocale scopedLocale(locale);
    SecretText bytes = SecretText::CopyOf("previous");
    CPassphraseDlg dialog(&bytes, confirm, nullptr, QString());
    dialog.show();
    FillIn(dialog, typed, confirm ? typed : QString());
    SeenBox seen;
    // Queued before the click, so it answers the refusal box, if any, that OK raises.
    AnswerNextMessageBox(dialog, seen);
    End(dialog, Ending::ClickOk);

    // The box appears, and the dialog stays open, only for a refused password.
    QCOMPARE(seen.shown, refused);
    QCOMPARE(dialog.isVisible(), refused);
    if (!refused) {
        QCOMPARE(QByteArray::fromStdString(bytes.String()), password);
        return;
    }
    // A refused password leaves the previous bytes. The warning is plain text and is parented to
    // the dialog.
    QCOMPARE(bytes.String(), std::string("previous"));
    QCOMPARE(seen.text, Text(kPasswordLosesCharactersId));
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.parent, &dialog);
    // Focus returns to the password field with its text selected, so typing replaces it.
    QCOMPARE(dialog.focusWidget(), Edit(dialog, IDC_PASSWORD));
    QCOMPARE(Edit(dialog, IDC_PASSWORD)->selectedText(), typed);

    // Another password, typed over the refused one in both fields, is taken.
    Type(dialog.focusWidget(), "Secret");
    // Tab moves to the confirmation field and Ctrl+A selects its old text, so the new typing
    // replaces it.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_A, Qt::ControlModifier);
    Type(dialog.focusWidget(), "Secret");
    End(dialog, Ending::ClickOk);
    // The dialog closes and the newly typed password is stored.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(bytes.String(), std::string("Secret"));
}

QMX_LAYOUT_TEST_MAIN(PassphraseDialogTest)
#include "passphrase_dialog_test.moc"
