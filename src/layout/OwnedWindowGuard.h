#pragma once
// Keeps a minimised dialog from taking its owners out of sight. Some window managers (Openbox)
// iconify a transient window together with the whole chain of windows it is transient for, and
// ignore a dialog's lack of a minimise button. Installed on the application, the guard brings
// a minimised modal dialog back, and its owners with it.

#include <QObject>

class OwnedWindowGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void Restore(QWidget& dialog);
};
