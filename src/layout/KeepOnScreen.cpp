/*
 * Keeps a window rectangle inside one available screen area. That area is the first one that
 * wholly contains the rectangle, otherwise the one it overlaps most, otherwise the first.
 * KeepOnScreen caps the rectangle's size to that area and clamps each axis with MovedInside, so it
 * moves only as far as needed. FitWindowToScreen does the same with the frame-inclusive rectangle
 * and then strips the frame again. KeepOnVisibleScreen takes its areas from AvailableScreenAreas,
 * which lists the primary screen first so that it is the fallback.
 */
#include "layout/KeepOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>

namespace {

std::int64_t OverlapArea(const QRect& a, const QRect& b) {
    const QRect overlap = a.intersected(b);
    // Widened to 64 bits before multiplying, so two large sides cannot overflow int.
    return overlap.isEmpty() ? 0 : std::int64_t{overlap.width()} * overlap.height();
}

const QRect& MostOverlapped(const QRect& window, const QList<QRect>& areas) {
    const QRect* best = &areas.front();
    // Starts at zero with the first area, so only a positive overlap replaces it and a tie keeps
    // the earlier area; a rectangle on no screen lands on the first.
    std::int64_t bestOverlap = 0;
    for (const QRect& area : areas) {
        const std::int64_t overlap = OverlapArea(window, area);
        if (overlap > bestOverlap) {
            best = &area;
            bestOverlap = overlap;
        }
    }
    return *best;
}

int MovedInside(int position, int size, int areaStart, int areaExtent) {
    // Needs size <= areaExtent, which callers ensure by capping the size first; e.g. x 1900 with
    // width 400 in an area 0..1920 gives clamp(1900, 0, 1520) = 1520.
    return std::clamp(position, areaStart, areaStart + areaExtent - size);
}

} // namespace

QRect AvailableAreaOf(const QRect& window, const QList<QRect>& availableAreas) {
    if (availableAreas.isEmpty()) {
        return {};
    }
    for (const QRect& area : availableAreas) {
        if (area.contains(window)) {
            return area;
        }
    }
    return MostOverlapped(window, availableAreas);
}

QRect KeepOnScreen(const QRect& window, const QList<QRect>& availableAreas) {
    const QRect area = AvailableAreaOf(window, availableAreas);
    if (area.isNull() || area.contains(window)) {
        return window;
    }
    // Size first, so the clamp bounds below are never reversed.
    const QSize size = window.size().boundedTo(area.size());
    return {MovedInside(window.x(), size.width(), area.x(), area.width()),
            MovedInside(window.y(), size.height(), area.y(), area.height()), size.width(),
            size.height()};
}

FittedWindow FitWindowToScreen(const QRect& client, const QMargins& frame, QSize minimum,
                               const QList<QRect>& availableAreas) {
    const QRect framed = client.marginsAdded(frame);
    const QRect area = AvailableAreaOf(framed, availableAreas);
    if (area.isNull()) {
        return {client, minimum};
    }
    // Kept non-negative so a frame larger than the area cannot push the minimum below zero; e.g.
    // an 800x600 area with 8-pixel side frames and 30+8 top and bottom leaves 784x562.
    const QSize room = area.marginsRemoved(frame).size().expandedTo(QSize(0, 0));
    return {KeepOnScreen(framed, {area}).marginsRemoved(frame), minimum.boundedTo(room)};
}

QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        areas.append(primary->availableGeometry());
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) {
            areas.append(screen->availableGeometry());
        }
    }
    return areas;
}

QRect KeepOnVisibleScreen(const QRect& window) {
    return KeepOnScreen(window, AvailableScreenAreas());
}
