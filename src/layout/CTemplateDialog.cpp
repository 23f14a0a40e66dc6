#include "layout/CTemplateDialog.h"

#include "resources/ActiveLanguage.h"
#include "resources/FindTemplate.h"
#include "layout/CenterWindow.h"
#include "layout/DialogTemplateBuilder.h"

#include <QShowEvent>

CTemplateDialog::CTemplateDialog(std::uint16_t templateId, QWidget* parent)
    : QDialog(parent), m_pTemplate(FindDialogTemplate(templateId, ActiveLanguage())) {
    if (m_pTemplate != nullptr) {
        BuildDialogFromTemplate(*this, *m_pTemplate, ActiveLanguage());
    }
}

// Qt's own placement guesses the frames and may take a hidden owner's stale position.
void CTemplateDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        CenterWindow(*this);
    }
}
