/*
 * Builds the licence dialog from its template and connects OK. It then fills the text box with
 * LicenceText passed through LicenceDisplayText. When the text control is absent, only OK is
 * wired.
 */
#include "ui/CLicenceAgreementDlg.h"

#include "resources/LicenceText.h"
#include "resources/ResourceIds.h"
#include "ui/LicenceDisplayText.h"

#include <QPlainTextEdit>
#include <QPushButton>

CLicenceAgreementDlg::CLicenceAgreementDlg(QWidget* parent)
    : CTemplateDialog(IDD_LICENCE, parent), m_ctlText(ControlAs<QPlainTextEdit>(IDC_LICENCE_TEXT)) {
    OnInitDialog();
}

void CLicenceAgreementDlg::OnInitDialog() {
    if (auto* ok = ControlAs<QPushButton>(IDOK)) {
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    if (m_ctlText == nullptr) {
        return;
    }
    m_ctlText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Read-only, yet the keyboard can select and copy, as in a read-only rich edit.
    m_ctlText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_ctlText->setPlainText(LicenceDisplayText(LicenceText()));
}
