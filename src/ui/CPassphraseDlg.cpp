/*
 * Runs the password dialog. The constructor only wires signals, and OnInitDialog runs on the first
 * show. Each edit refreshes the members through UpdateData(true) and enables OK from
 * IsPasswordAcceptable. accept converts the password through ToCodePageBytes and
 * AcceptConvertedPassword before writing the caller's pointers. ForgetTypedText clears both edits
 * and overwrites m_strPassword and m_strConfirm; it runs after done and in the destructor.
 */
#include "ui/CPassphraseDlg.h"

#include "flows/PasswordBytes.h"
#include "layout/OwnedMessageBox.h"
#include "layout/TemplateFont.h"
#include "platform/CodePageConversion.h"
#include "resources/ActiveLanguage.h"
#include "resources/ResourceIds.h"
#include "ui/AppTitle.h"
#include "ui/LoadUiText.h"

#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <utility>

namespace {

constexpr DialogFont kEditFont{"MS Shell Dlg", 10};

// Zeroes the characters in place before clear releases the buffer.
void Wipe(QString& text) {
    text.fill(QChar(0));
    text.clear();
}

void Wipe(QByteArray& bytes) {
    bytes.fill('\0');
    bytes.clear();
}

} // namespace

CPassphraseDlg::CPassphraseDlg(SecretText* password, bool confirm, bool* forceViewer,
                               const QString& prompt, QWidget* parent)
    : CTemplateDialog(IDD_PASSPHRASE, parent), m_pPassword(password), m_bConfirm(confirm),
      m_pForceViewer(forceViewer), m_strPrompt(prompt),
      m_ctlPassword(ControlAs<QLineEdit>(IDC_PASSWORD)),
      m_ctlConfirm(ControlAs<QLineEdit>(IDC_CONFIRM)), m_ctlPrompt(ControlAs<QLabel>(IDC_PROMPT)),
      m_ctlConfirmLabel(ControlAs<QLabel>(IDC_CONFIRM_LABEL)),
      m_btnShowTyping(ControlAs<QCheckBox>(IDC_SHOW_TYPING)),
      m_btnForceViewer(ControlAs<QCheckBox>(IDC_FORCE_VIEWER)),
      m_btnOK(ControlAs<QPushButton>(IDOK)) {
    // Both edits feed OnEnChangePassword, so OK is re-evaluated whichever field changes.
    for (QLineEdit* edit : {m_ctlPassword, m_ctlConfirm}) {
        if (edit) {
            connect(edit, &QLineEdit::textChanged, this, &CPassphraseDlg::OnEnChangePassword);
        }
    }
    if (m_btnShowTyping) {
        connect(m_btnShowTyping, &QCheckBox::clicked, this, &CPassphraseDlg::OnBnClickedShowTyping);
    }
    if (m_btnOK) {
        connect(m_btnOK, &QPushButton::clicked, this, &CPassphraseDlg::accept);
    }
    if (auto* cancel = ControlAs<QPushButton>(IDCANCEL)) {
        connect(cancel, &QPushButton::clicked, this, &CPassphraseDlg::reject);
    }
}

CPassphraseDlg::~CPassphraseDlg() {
    ForgetTypedText();
}

void CPassphraseDlg::showEvent(QShowEvent* event) {
    // std::exchange returns the old flag and sets it, so OnInitDialog runs on the first show only,
    // even if the dialog is hidden and shown again.
    if (!std::exchange(m_bInitialised, true)) {
        OnInitDialog();
    }
    CTemplateDialog::showEvent(event);
}

void CPassphraseDlg::OnInitDialog() {
    // Writes the members into the controls, which also sets the prompt label and the edits'
    // accessible description.
    UpdateData(false);
    m_fontEdit = ResolveTemplateFont(kEditFont, ActiveLanguage());
    for (QLineEdit* edit : {m_ctlPassword, m_ctlConfirm}) {
        if (edit) {
            edit->setFont(m_fontEdit);
        }
    }
    if (m_ctlPassword) {
        m_ctlPassword->setFocus();
    }
    // OK stays disabled until a change to either field makes IsPasswordAcceptable true.
    if (m_btnOK) {
        m_btnOK->setEnabled(false);
    }
    // When m_bConfirm is false, IsPasswordAcceptable ignores the confirmation, so the hidden field
    // cannot block OK.
    if (!m_bConfirm) {
        for (QWidget* control :
             {static_cast<QWidget*>(m_ctlConfirm), static_cast<QWidget*>(m_ctlConfirmLabel)}) {
            if (control) {
                control->hide();
            }
        }
    }
    if (m_btnForceViewer) {
        // The box shows only when the caller passed a flag to write to, and its starting check
        // comes from that flag.
        m_btnForceViewer->setVisible(m_pForceViewer != nullptr);
        m_btnForceViewer->setChecked(m_pForceViewer != nullptr && *m_pForceViewer);
    }
}

// true reads the controls into the members, and false writes the members into the controls. A
// missing control reads as empty or unchecked.
void CPassphraseDlg::UpdateData(bool saveAndValidate) {
    if (saveAndValidate) {
        m_strPassword = m_ctlPassword ? m_ctlPassword->text() : QString();
        m_strConfirm = m_ctlConfirm ? m_ctlConfirm->text() : QString();
        m_bShowTyping = m_btnShowTyping && m_btnShowTyping->isChecked();
        return;
    }
    if (m_ctlPassword) {
        m_ctlPassword->setText(m_strPassword);
    }
    if (m_ctlConfirm) {
        m_ctlConfirm->setText(m_strConfirm);
    }
    if (m_ctlPrompt) {
        m_ctlPrompt->setText(m_strPrompt);
    }
    // A screen reader reads the request with each field, as the eye sees it above them.
    for (QLineEdit* edit : {m_ctlPassword, m_ctlConfirm}) {
        if (edit) {
            edit->setAccessibleDescription(m_strPrompt);
        }
    }
    if (m_btnShowTyping) {
        m_btnShowTyping->setChecked(m_bShowTyping);
    }
}

bool CPassphraseDlg::IsPasswordAcceptable() const {
    // For example, with confirmation shown, "abc" and "abd" fail; with it hidden, "abc" alone
    // passes. An empty password never passes.
    return !m_strPassword.isEmpty() && (!m_bConfirm || m_strConfirm == m_strPassword);
}

void CPassphraseDlg::OnEnChangePassword() {
    UpdateData(true);
    if (m_btnOK) {
        m_btnOK->setEnabled(IsPasswordAcceptable());
    }
}

void CPassphraseDlg::OnBnClickedShowTyping() {
    UpdateData(true);
    // Also the hidden confirmation field, so both stay in step with the check box.
    const QLineEdit::EchoMode mode = m_bShowTyping ? QLineEdit::Normal : QLineEdit::Password;
    for (QLineEdit* edit : {m_ctlPassword, m_ctlConfirm}) {
        if (edit) {
            edit->setEchoMode(mode);
            edit->repaint();
        }
    }
}

std::optional<CodePageText> CPassphraseDlg::ToCodePageBytes(const QString& text) const {
    // The UTF-8 copy holds the password too, so it is wiped before returning.
    QByteArray utf8 = text.toUtf8();
    std::optional<CodePageText> converted = Utf8ToUserAnsiCodePageChecked(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    Wipe(utf8);
    return converted;
}

void CPassphraseDlg::accept() {
    UpdateData(true);
    // The rule is checked again here rather than relying only on OK's enabled state.
    if (!IsPasswordAcceptable()) {
        return;
    }
    if (m_pPassword) {
        // The confirmation field is there exactly when the password is to encrypt with.
        const PasswordUse use = m_bConfirm ? PasswordUse::Encrypt : PasswordUse::Decrypt;
        // This is filled only on Accepted, so the caller's password changes only then.
        SecretText bytes;
        switch (AcceptConvertedPassword(ToCodePageBytes(m_strPassword), use, bytes)) {
        case PasswordOutcome::Accepted:
            break;
        case PasswordOutcome::NotConvertible:
            // The dialog stays open: a failed conversion is never handed on as a password.
            QApplication::beep();
            SelectPassword();
            return;
        case PasswordOutcome::LosesCharacters:
        case PasswordOutcome::InvalidUtf8:
            RefuseLossyPassword();
            return;
        }
        *m_pPassword = std::move(bytes);
    }
    // The flag is written only on acceptance, so Cancel leaves it as it was.
    if (m_pForceViewer) {
        *m_pForceViewer = m_btnForceViewer && m_btnForceViewer->isChecked();
    }
    CTemplateDialog::accept();
}

void CPassphraseDlg::SelectPassword() {
    if (m_ctlPassword) {
        m_ctlPassword->setFocus();
        m_ctlPassword->selectAll();
    }
}

void CPassphraseDlg::RefuseLossyPassword() {
    // The caption is the run's application title, and the dialog stays open behind the warning.
    ShowOwnedMessageBox(this, QMessageBox::Warning, ApplicationTitle(),
                        LoadUiText(kPasswordLosesCharactersId), QMessageBox::Ok);
    SelectPassword();
}

void CPassphraseDlg::done(int result) {
    // The result is set first and the fields are cleared afterwards; by then an accepted password
    // is already in *m_pPassword.
    CTemplateDialog::done(result);
    ForgetTypedText();
}

// The edits let go of their text first, so the members' buffers are no longer shared and are
// overwritten in place.
void CPassphraseDlg::ForgetTypedText() {
    for (QLineEdit* edit : {m_ctlPassword, m_ctlConfirm}) {
        if (edit) {
            // Without the blocker, textChanged would run UpdateData(true) and replace
            // m_strPassword with the empty text before Wipe could overwrite the old buffer.
            const QSignalBlocker blocker(edit);
            edit->setText(QString()); // also drops the undo history
        }
    }
    Wipe(m_strPassword);
    Wipe(m_strConfirm);
    if (m_btnOK) {
        m_btnOK->setEnabled(false);
    }
}
