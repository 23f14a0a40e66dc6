/*
 * Turns compiled-in PNG data into Qt images. Each image of an icon group becomes one pixmap of the
 * QIcon. A bitmap comes from the rendering for the next whole scale at or above the device pixel
 * ratio.
 */
#include "layout/ResourceImages.h"

#include "resources/Bitmap.h"
#include "resources/IconGroup.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

QPixmap PixmapFromPng(std::span<const std::uint8_t> png) {
    QPixmap pixmap;
    pixmap.loadFromData(png.data(), static_cast<uint>(png.size()), "PNG");
    return pixmap;
}

} // namespace

QIcon LoadIconGroup(std::uint16_t id) {
    QIcon icon;
    for (const IconImage& image : FindIconGroup(id)) {
        icon.addPixmap(PixmapFromPng(image.png));
    }
    return icon;
}

QPixmap LoadBitmapResource(std::uint16_t id, qreal devicePixelRatio) {
    // Ratios below 1 use the 1x rendering, and ratios above the largest scale use the largest.
    const qreal ratio = std::clamp(devicePixelRatio, 1.0, qreal{kLargestBitmapScale});
    const int scale = static_cast<int>(std::ceil(ratio));
    const BitmapImage rendering = FindBitmap(id, scale);
    QPixmap pixmap = PixmapFromPng(rendering.png);
    // Exact whole ratios and failed loads skip rescaling; e.g. ratio 1.5 loads the 2x rendering
    // and scales it down to 1.5 times the base size.
    if (pixmap.isNull() || scale == ratio) {
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }
    // Between two renderings: the larger one, made smaller smoothly to the exact pixel size.
    const BitmapImage base = FindBitmap(id);
    pixmap = pixmap.scaled(qRound(base.width * ratio), qRound(base.height * ratio),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
