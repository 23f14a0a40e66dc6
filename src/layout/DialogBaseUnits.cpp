#include "layout/DialogBaseUnits.h"

#include <QFontMetricsF>
#include <cmath>
#include <cstdint>

namespace {

// The templates were laid out in Tahoma at 8 points, whose alphabet is 286 px
// wide and which Windows gives 6 px per 4 units: texts were fitted to that
// ratio of unit to letter width, so a stand-in font keeps it.
constexpr double kDesignAlphabetWidth = 286.0;
constexpr double kDesignBaseX = 6.0;

// Half away from zero, as MulDiv rounds.
int Scale(int dialogUnits, double baseUnit, int unitsPerBase) {
    return static_cast<int>(std::lround(dialogUnits * baseUnit / unitsPerBase));
}

int MapX(int dialogUnits, DialogBaseUnits units) {
    return Scale(dialogUnits, units.x, 4);
}

int MapY(int dialogUnits, DialogBaseUnits units) {
    return Scale(dialogUnits, units.y, 8);
}

} // namespace

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) {
        return -1;
    }
    std::int64_t product = std::int64_t{number} * numerator;
    std::int64_t divisor = denominator;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    const std::int64_t half = divisor / 2;
    return static_cast<int>((product < 0 ? product - half : product + half) / divisor);
}

DialogBaseUnits BaseUnitsFromAlphabet(double alphabetWidth, double fontHeight) {
    return {alphabetWidth * kDesignBaseX / kDesignAlphabetWidth, std::ceil(fontHeight)};
}

DialogBaseUnits MeasureDialogBaseUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return BaseUnitsFromAlphabet(width, metrics.ascent() + metrics.descent());
}

QRect MapDialogRect(const DialogRect& rect, DialogBaseUnits units) {
    return {MapX(rect.x, units), MapY(rect.y, units), MapX(rect.width, units),
            MapY(rect.height, units)};
}

QSize MapDialogSize(const DialogRect& rect, DialogBaseUnits units) {
    return {MapX(rect.width, units), MapY(rect.height, units)};
}
