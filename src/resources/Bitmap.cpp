/*
 * Maps IDB_LOGO at scale 1 to 3 to the banner's pixel size (249 by 36 times the scale) and its
 * embedded PNG.
 */
#include "resources/Bitmap.h"

#include "resources/EmbeddedFiles.h"
#include "resources/ResourceIds.h"

BitmapImage FindBitmap(std::uint16_t id, int scale) {
    if (id != IDB_LOGO) {
        return {0, 0, {}};
    }
    switch (scale) {
    case 1:
        return {249, 36, EmbeddedLogoBanner()};
    case 2:
        return {498, 72, EmbeddedLogoBanner2x()};
    case 3:
        return {747, 108, EmbeddedLogoBanner3x()};
    default:
        return {0, 0, {}};
    }
}
