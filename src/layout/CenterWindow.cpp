#include "layout/CenterWindow.h"

#include "layout/WindowFrame.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

// An owner that is hidden (a progress dialog between its jobs) passes on to its own owner.
QWidget* VisibleOwner(const QWidget& window) {
    for (QWidget* parent = window.parentWidget(); parent != nullptr;) {
        QWidget* owner = parent->window();
        if (owner->isVisible() && !owner->isMinimized()) {
            return owner;
        }
        parent = owner->parentWidget();
    }
    return nullptr;
}

QScreen* ScreenOf(const QWidget& window, const QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : window.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Win32 rectangle arithmetic: right and bottom are exclusive.
int Centred(int nearEdge, int extent, int size) {
    return (2 * nearEdge + extent) / 2 - size / 2;
}

// Until a window manager has framed a window, Qt knows no frame for it; the frame it will get is
// taken to be that of the owner, or of another framed window of the program.
QMargins ExpectedFrame(const QWidget& window, const QWidget* owner) {
    const QMargins known = FrameMargins(window);
    if (!known.isNull() || window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return known;
    }
    QList<QWidget*> candidates = QApplication::topLevelWidgets();
    if (owner != nullptr) {
        candidates.prepend(const_cast<QWidget*>(owner));
    }
    for (const QWidget* other : candidates) {
        if (other != &window && other->isVisible() &&
            !other->windowFlags().testFlag(Qt::FramelessWindowHint) &&
            !FrameMargins(*other).isNull()) {
            return FrameMargins(*other);
        }
    }
    return {};
}

int KeptInside(int position, int size, int areaStart, int areaExtent) {
    if (position + size > areaStart + areaExtent) {
        position = areaStart + areaExtent - size;
    }
    return position < areaStart ? areaStart : position;
}

} // namespace

void CenterWindow(QWidget& window) {
    const QWidget* owner = VisibleOwner(window);
    const QScreen* screen = ScreenOf(window, owner);
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QRect reference = owner ? owner->frameGeometry() : area;
    const QMargins known = FrameMargins(window);
    const QMargins expected = ExpectedFrame(window, owner);
    const QSize size = window.geometry().marginsAdded(expected).size();
    const int left = Centred(reference.x(), reference.width(), size.width());
    const int top = Centred(reference.y(), reference.height(), size.height());
    // move() places the frame Qt knows of; a frame still to come is added around the client.
    window.move(KeptInside(left, size.width(), area.x(), area.width()) + expected.left() -
                    known.left(),
                KeptInside(top, size.height(), area.y(), area.height()) + expected.top() -
                    known.top());
}
