#include "layout/OwnedWindowGuard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

bool OwnedWindowGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        // Only a modal dialog: an owner minimised on its own, with nothing open over it, stays so.
        if (window->isWindow() && window->parentWidget() != nullptr && window->isModal() &&
            window->isMinimized()) {
            // After the window system has finished the change that is under way.
            QMetaObject::invokeMethod(
                this,
                [dialog = QPointer<QWidget>(window)] {
                    if (dialog) {
                        Restore(*dialog);
                    }
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void OwnedWindowGuard::Restore(QWidget& dialog) {
    if (!dialog.isVisible()) {
        return;
    }
    for (QWidget* owner = dialog.parentWidget(); owner != nullptr;
         owner = owner->window()->parentWidget()) {
        if (owner->window()->isMinimized()) {
            owner->window()->showNormal();
        }
    }
    if (dialog.isMinimized()) {
        dialog.showNormal();
    }
    dialog.raise();
    dialog.activateWindow();
}
