#include "layout/OwnedMessageBox.h"

#include "layout/CenterWindow.h"

#include <QShowEvent>

COwnedMessageBox::COwnedMessageBox(Icon icon, const QString& caption, const QString& text,
                                   StandardButtons buttons, QWidget* owner)
    : QMessageBox(icon, caption, text, buttons, owner) {
    // Qt's default flags let a window manager offer minimise and maximise on a fixed-size box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setTextFormat(Qt::PlainText);
}

// After QMessageBox has given the box its size; Qt's own placement works from guessed frames
// and a hidden owner's stale position.
void COwnedMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    if (!event->spontaneous()) {
        CenterWindow(*this);
    }
}

int ShowOwnedMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                        const QString& text, QMessageBox::StandardButtons buttons,
                        QMessageBox::StandardButton defaultButton) {
    COwnedMessageBox box(icon, caption, text, buttons, owner);
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
    }
    return box.exec();
}
