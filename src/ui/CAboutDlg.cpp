/*
 * Builds the About box from its template in the constructor. It wraps both link labels, writes the
 * version line from the program's version block, and connects OK to accept. The web link gets its
 * text, target and link behaviour from the string table. The licence link is only styled and opens
 * CLicenceAgreementDlg through its Activated signal or through the dialog's own left-click
 * handler.
 */
#include "ui/CAboutDlg.h"

#include "layout/DlgItem.h"
#include "resources/FormatText.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"
#include "resources/VersionBlock.h"
#include "ui/CLicenceAgreementDlg.h"
#include "ui/CORVLabel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const QColor kLinkColour(0, 0, 255);

constexpr std::uint32_t HiWord(std::uint32_t value) {
    return value >> 16;
}

constexpr std::uint32_t LoWord(std::uint32_t value) {
    return value & 0xFFFF;
}

// For example, a dwFileVersionMS of 0x00020005 with a dwFileVersionLS of 0x0001000A prints
// "Version 2.5.1 Build 10".
QString VersionLine(const VersionBlock& version) {
    return QString::fromStdString(
        FormatText("Version %d.%d.%d Build %d", HiWord(version.dwFileVersionMS),
                   LoWord(version.dwFileVersionMS), HiWord(version.dwFileVersionLS),
                   LoWord(version.dwFileVersionLS)));
}

QString LoadQText(std::uint32_t id) {
    return QString::fromStdString(LoadText(id));
}

// The dialog control whose rectangle holds the point, the first in template
// order; mouse-transparent statics count, as ChildWindowFromPoint counts them.
QWidget* ChildWindowFromPoint(const QWidget& dialog, const QPoint& point) {
    // Only direct children that carry a dialog item id are considered, and hidden ones are
    // skipped. The first child whose geometry holds the point wins, so overlapping controls
    // resolve by child order.
    const auto children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (DlgItemId(*child) && !child->isHidden() && child->geometry().contains(point)) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CTemplateDialog(IDD_ABOUTBOX, parent) {
    OnInitDialog();
}

void CAboutDlg::OnInitDialog() {
    m_ctlLicenceLink = CORVLabel::SubclassDlgItem(*this, IDC_LICENCE_LINK);
    m_ctlWebLink = CORVLabel::SubclassDlgItem(*this, IDC_WEB_LINK);
    InitWebLink();
    m_strVersion = VersionLine(ProgramVersionBlock());
    InitLicenceLink();
    if (auto* version = ControlAs<QLabel>(IDC_VERSION)) {
        version->setText(m_strVersion);
    }
    if (auto* ok = ControlAs<QPushButton>(IDOK)) {
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
}

void CAboutDlg::InitWebLink() {
    // When the label is null there is nothing to set up, and the dialog shows without it.
    if (m_ctlWebLink == nullptr) {
        return;
    }
    m_ctlWebLink->SetLinkCursor(QCursor(Qt::PointingHandCursor));
    const QString text = LoadQText(kWebLinkTextId);
    const QString target = LoadQText(kWebLinkTargetId);
    // An empty string keeps the label's existing text or target, so an empty resource does not
    // blank the link.
    if (!text.isEmpty()) {
        m_ctlWebLink->setText(text);
    }
    if (!target.isEmpty()) {
        m_ctlWebLink->SetLinkTarget(target);
    }
    m_ctlWebLink->SetTextColour(kLinkColour);
    m_ctlWebLink->SetUnderline(true);
    m_ctlWebLink->EnableLink();
    // Not a tab stop in the template; a link ought to be reachable all the same.
    m_ctlWebLink->setFocusPolicy(Qt::TabFocus);
}

// No EnableLink: clicks and the pointer over it stay the dialog's.
void CAboutDlg::InitLicenceLink() {
    if (m_ctlLicenceLink == nullptr) {
        return;
    }
    m_ctlLicenceLink->SetUnderline(true);
    m_ctlLicenceLink->SetTextColour(kLinkColour);
    m_ctlLicenceLink->setFocusPolicy(Qt::TabFocus);
    connect(m_ctlLicenceLink, &CORVLabel::Activated, this, &CAboutDlg::OpenLicenceAgreement);
}

void CAboutDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_ctlLicenceLink != nullptr &&
        ChildWindowFromPoint(*this, event->position().toPoint()) == m_ctlLicenceLink) {
        OpenLicenceAgreement();
    }
    // The base handler still runs after the modal licence dialog has closed, so the press is
    // passed on as usual.
    CTemplateDialog::mousePressEvent(event);
}

void CAboutDlg::OpenLicenceAgreement() {
    // The dialog is modal and lives on the stack, so it is destroyed when exec returns.
    CLicenceAgreementDlg licence(this);
    licence.exec();
}
