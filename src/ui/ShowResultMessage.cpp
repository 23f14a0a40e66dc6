#include "ui/ShowResultMessage.h"

#include "ui/AppTitle.h"

#include <QMessageBox>

void ShowResultMessage(QWidget* parent, const std::string& text) {
    if (text.empty()) {
        return;
    }
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), QString::fromStdString(text),
                    QMessageBox::Ok, parent);
    // A file path may look like markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
