#pragma once
// A message box that belongs to a window: modal, transient for the owner's window and centred on
// the nearest of it and its owners that is on screen (CenterWindow); only a close button among
// its caption buttons. Its text is always plain: translations and file names are never markup.

#include <QMessageBox>

class COwnedMessageBox : public QMessageBox {
    Q_OBJECT
public:
    COwnedMessageBox(Icon icon, const QString& caption, const QString& text,
                     StandardButtons buttons, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
};

// Runs the box and returns the button chosen (as QMessageBox::exec).
int ShowOwnedMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                        const QString& text, QMessageBox::StandardButtons buttons,
                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
