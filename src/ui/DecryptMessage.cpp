// Decrypt (IDC_DECRYPT, and the hidden IDC_TEST_DECRYPT): the first armoured message of the box
// opened, its plain text put in the box or, when its sender asked for it, shown in the viewer
// only.

#include "flows/MessageFlows.h"
#include "layout/OwnedMessageBox.h"
#include "platform/SecretText.h"
#include "resources/ResourceIds.h"
#include "ui/AppTitle.h"
#include "ui/CQMXReaderDlg.h"
#include "ui/CViewerDlg.h"
#include "ui/CWorkingDlg.h"
#include "ui/LoadUiText.h"
#include "ui/PromptForPassword.h"
#include "ui/ScopedWipe.h"
#include "ui/ShowResultMessage.h"
#include "ui/TextSelection.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

void ShowForceViewerNotice(QWidget* parent) {
    ShowOwnedMessageBox(parent, QMessageBox::Warning, ApplicationTitle(),
                        LoadUiText(kForceViewerNoticeId), QMessageBox::Ok);
}

} // namespace

void CQMXReaderDlg::DecryptMessage() {
    if (m_ctlText == nullptr) {
        return;
    }
    // The selection is taken before the prompt so that each early return can put it back as it
    // was.
    const TextSelection selection = TextSelection::Of(*m_ctlText);
    SecretText password;
    if (!PromptForPassword(this, password, false, nullptr, LoadUiText(kDecryptMessagePromptId)) ||
        password.Empty()) {
        selection.RestoreTo(*m_ctlText);
        return;
    }
    // From here on a default TextSelection is in place; only a failed open restores the saved one.
    TextSelection{}.RestoreTo(*m_ctlText);
    CWorkingDlg working(this);
    working.ShowWorking(LoadUiText(kDecryptingMessageId));

    // The box is read only after the prompt, so the text opened is what the box holds once the
    // password is given.
    UpdateData(true);
    QByteArray utf8 = m_strText.toUtf8();
    const ScopedWipe wipeText(utf8);
    OpenedMessage opened;
    const ResultCode result =
        OpenTextMessage(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                        password, opened);
    // On failure the working box is closed first, then the failure text is shown and the saved
    // selection restored.
    if (result != RC_OK) {
        working.close();
        ShowResultMessage(this, OpenFailureText(result));
        selection.RestoreTo(*m_ctlText);
        return;
    }
    QString plainText = QString::fromUtf8(opened.text.View());
    const ScopedWipe wipePlainText(plainText);
    // When the sender set forceViewer, the plain text never enters the text box; it is shown only
    // in the viewer, after a notice.
    if (opened.forceViewer) {
        working.close();
        ShowForceViewerNotice(this);
        CViewerDlg viewer(plainText, this);
        viewer.exec();
        // The box keeps its armoured text: m_strText is written back and OnEnChangeText brings the
        // buttons in line.
        UpdateData(false);
        OnEnChangeText();
    } else {
        PutText(plainText);
    }
    // On the PutText branch this is the only close of the working box.
    working.close();
}
