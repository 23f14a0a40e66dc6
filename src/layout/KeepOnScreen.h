#pragma once
// Keeps a remembered window rectangle where the user can reach it. A rectangle that lies wholly
// inside one screen's available area stays as it is; any other is fitted into the area it
// overlaps most, or the first (primary) area when it overlaps none: its size capped to that
// area and moved just far enough to lie inside.

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

[[nodiscard]] QRect KeepOnScreen(const QRect& window, const QList<QRect>& availableAreas);

// The area KeepOnScreen keeps the rectangle in; a null rectangle without areas.
[[nodiscard]] QRect AvailableAreaOf(const QRect& window, const QList<QRect>& availableAreas);

// A window's client rectangle kept so that its frame, not just the client, stays where the user
// can reach it (size first, then position), and its minimum size capped to what that area
// leaves for the client, so that the window can really become that small. All rectangles in
// the same (device-independent) coordinates, as QScreen::availableGeometry gives them at any
// scale factor.
struct FittedWindow {
    QRect client;
    QSize minimum;
};
[[nodiscard]] FittedWindow FitWindowToScreen(const QRect& client, const QMargins& frame,
                                             QSize minimum, const QList<QRect>& availableAreas);

// The available areas of the screens attached now, the primary one first.
[[nodiscard]] QList<QRect> AvailableScreenAreas();

// KeepOnScreen with the screens attached now.
[[nodiscard]] QRect KeepOnVisibleScreen(const QRect& window);
