#pragma once
// Dialog units to pixels as the Windows dialog manager converts them: base
// units measured from the dialog font (average letter width and font height),
// then each coordinate scaled and rounded on its own as MulDiv rounds. Unlike
// Windows, the horizontal unit is not the letter width rounded to whole
// pixels: that rounding suits the one font the templates were laid out in,
// but shifts every width of a stand-in font by up to 8% against its texts.
// The unit keeps the design font's ratio of unit to letter width instead, so
// the dialog grows and shrinks with the font that draws its texts.

#include "resources/DialogTemplate.h"

#include <QRect>
#include <QSize>

class QFont;

struct DialogBaseUnits {
    double x; // horizontal: pixels per 4 dialog units
    double y; // vertical: pixels per 8 dialog units

    friend bool operator==(const DialogBaseUnits&, const DialogBaseUnits&) = default;
};

// number * numerator / denominator, rounded half away from zero; -1 for a zero denominator.
int MulDiv(int number, int numerator, int denominator);

// From the width of "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
// and the font's ascent plus descent: the horizontal unit in the design
// font's proportion to the letter width, and the height in whole pixels,
// rounded up so that one line of text always fits the eight units of a
// one-line static.
DialogBaseUnits BaseUnitsFromAlphabet(double alphabetWidth, double fontHeight);

DialogBaseUnits MeasureDialogBaseUnits(const QFont& font);

QRect MapDialogRect(const DialogRect& rect, DialogBaseUnits units);
QSize MapDialogSize(const DialogRect& rect, DialogBaseUnits units);
