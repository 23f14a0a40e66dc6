// Encrypt (IDC_ENCRYPT): the whole text of the box replaced by its armoured message.

#include "flows/MessageFlows.h"
#include "platform/SecretText.h"
#include "resources/ResourceIds.h"
#include "ui/CQMXReaderDlg.h"
#include "ui/LoadUiText.h"
#include "ui/PromptForPassword.h"
#include "ui/ScopedWipe.h"
#include "ui/ShowResultMessage.h"
#include "ui/TextBoxContents.h"
#include "ui/TextSelection.h"

#include <QPlainTextEdit>
#include <QTextDocument>

void CQMXReaderDlg::EncryptMessage() {
    if (m_ctlText == nullptr || m_ctlText->document()->isEmpty()) {
        return;
    }
    const TextSelection selection = TextSelection::Of(*m_ctlText);
    SecretText password;
    bool forceViewer = false;
    // An empty password would lock the text under no secret at all: treated as a cancel.
    if (!PromptForPassword(this, password, true, &forceViewer,
                           LoadUiText(kEncryptMessagePromptId)) ||
        password.Empty()) {
        selection.RestoreTo(*m_ctlText);
        return;
    }
    UpdateData(true);
    QByteArray utf8 = m_strText.toUtf8();
    const ScopedWipe wipeText(utf8);
    if (utf8.isEmpty()) {
        return;
    }
    std::string armour;
    const ResultCode result =
        SealTextMessage(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                        password, forceViewer, armour);
    if (result != RC_OK) {
        ShowResultMessage(this, SealFailureText(result));
        return;
    }
    PutText(QString::fromStdString(armour));
}
