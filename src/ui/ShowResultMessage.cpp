/*
 * Turns a composed failure text into the owned error box, captioned with the application title; an
 * empty text shows nothing.
 */
#include "ui/ShowResultMessage.h"

#include "layout/OwnedMessageBox.h"
#include "ui/AppTitle.h"

void ShowResultMessage(QWidget* parent, const std::string& text) {
    if (text.empty()) {
        return;
    }
    ShowOwnedMessageBox(parent, QMessageBox::Critical, ApplicationTitle(),
                        QString::fromStdString(text), QMessageBox::Ok);
}
