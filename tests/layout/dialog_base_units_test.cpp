// Dialog units to pixels: MulDiv's rounding, the base units from the letter
// width and font height, the mapping of
// template rectangles, and the measurement and pixel size of the dialog font.

#include "resources/DialogTemplate.h"
#include "layout/DialogBaseUnits.h"
#include "layout/TemplateFont.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>

class DialogBaseUnitsTest : public QObject {
    Q_OBJECT

private slots:
    // Rows expect number * numerator / denominator rounded half away from zero. 3 * 12 / 8 = 4.5
    // gives 5, and -4.5 gives -5 whichever operand is negative. 8 * 96 / 72 = 10.67 gives 11. The
    // product 100000 * 100000 does not fit in 32 bits, so the intermediate must be wider, and a
    // zero divisor yields -1.
    void mulDivRoundsHalfAwayFromZero_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("expected");
        QTest::newRow("exact") << 8 << 6 << 4 << 12;
        QTest::newRow("below half") << 5 << 13 << 8 << 8;     // 8.125
        QTest::newRow("half rounds up") << 3 << 12 << 8 << 5; // 4.5
        QTest::newRow("above half") << 22 << 13 << 8 << 36;   // 35.75
        QTest::newRow("negative half") << -3 << 12 << 8 << -5;
        QTest::newRow("negative divisor") << 3 << 12 << -8 << -5;
        QTest::newRow("8 pt at 96 dpi") << 8 << 96 << 72 << 11; // 10.67
        QTest::newRow("no 32-bit overflow") << 100000 << 100000 << 100000 << 100000;
        QTest::newRow("zero divisor") << 7 << 3 << 0 << -1;
    }
    void mulDivRoundsHalfAwayFromZero() {
        QFETCH(int, number);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, expected);
        QCOMPARE(MulDiv(number, numerator, denominator), expected);
    }

    // The units grow with the font that draws the texts, in the proportion
    // Windows gives the templates' own font; the height is whole pixels
    // that hold a line.
    void baseUnitsFollowTheFontUnrounded_data() {
        // baseX is the alphabet width scaled by 6 / 286 and keeps its fraction, so 333.125 gives
        // about 6.99, not 7. baseY rounds the height up: 12.296875 gives 13 and 15.90625 gives 16.
        QTest::addColumn<double>("alphabetWidth");
        QTest::addColumn<double>("fontHeight");
        QTest::addColumn<double>("baseX");
        QTest::addColumn<double>("baseY");
        QTest::newRow("Tahoma 8 pt, as on Windows") << 286.0 << 13.0 << 6.0 << 13.0;
        QTest::newRow("wider than Windows' rounding") << 333.125 << 12.296875 << 333.125 / 286 * 6
                                                      << 13.0;
        QTest::newRow("narrower than Windows' rounding") << 143.0 << 15.90625 << 3.0 << 16.0;
    }
    void baseUnitsFollowTheFontUnrounded() {
        QFETCH(double, alphabetWidth);
        QFETCH(double, fontHeight);
        QFETCH(double, baseX);
        QFETCH(double, baseY);
        QCOMPARE(BaseUnitsFromAlphabet(alphabetWidth, fontHeight), (DialogBaseUnits{baseX, baseY}));
    }

    // Each coordinate is scaled on its own, so a width is not the difference
    // of two scaled edges.
    void rectanglesMapEachCoordinateOnItsOwn_data() {
        // x and width scale by baseX / 4, and y and height by baseY / 8. For the label at 7 x 15,
        // left 7 * 7 / 4 = 12.25 gives 12 and width 63 * 7 / 4 = 110.25 gives 110. The right edge,
        // 70 * 7 / 4 = 122.5, would round to 123 and give a width of 111.
        QTest::addColumn<double>("baseX");
        QTest::addColumn<double>("baseY");
        QTest::addColumn<QRect>("dialogUnits");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("logo at 6x13")
            << 6.0 << 13.0 << QRect(7, 8, 166, 22) << QRect(11, 13, 249, 36);
        QTest::newRow("button at 6x13")
            << 6.0 << 13.0 << QRect(253, 5, 50, 14) << QRect(380, 8, 75, 23);
        QTest::newRow("label at 7x15")
            << 7.0 << 15.0 << QRect(7, 60, 63, 8) << QRect(12, 113, 110, 15);
        QTest::newRow("origin") << 6.0 << 13.0 << QRect(0, 0, 337, 220) << QRect(0, 0, 506, 358);
        QTest::newRow("button at 6.4x13")
            << 6.4 << 13.0 << QRect(287, 5, 50, 14) << QRect(459, 8, 80, 23);
    }
    void rectanglesMapEachCoordinateOnItsOwn() {
        QFETCH(double, baseX);
        QFETCH(double, baseY);
        QFETCH(QRect, dialogUnits);
        QFETCH(QRect, pixels);
        const DialogRect rect{dialogUnits.x(), dialogUnits.y(), dialogUnits.width(),
                              dialogUnits.height()};
        // MapDialogSize must agree with the mapped rectangle's size, so a dialog and its controls
        // round alike.
        QCOMPARE(MapDialogRect(rect, {baseX, baseY}), pixels);
        QCOMPARE(MapDialogSize(rect, {baseX, baseY}), pixels.size());
    }

    void measuredBaseUnitsComeFromTheFontsMetrics() {
        // The expected units come from the same metrics: the advance of the 52-letter alphabet,
        // and ascent plus descent as the height.
        const QFont font = ResolveTemplateFont(kShellDlgFont, 9);
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        QCOMPARE(MeasureDialogBaseUnits(font),
                 BaseUnitsFromAlphabet(width, metrics.ascent() + metrics.descent()));
    }

    void shellFontIsEightPointsInWholePixels() {
        // The primary screen's logical DPI is rounded to a whole number before use.
        const int dpi =
            static_cast<int>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
        // For each of three language ids the font is 8 points in whole pixels at that DPI, which
        // is 11 at 96 dpi.
        for (const int langId : {9, 1031, 1041}) {
            QCOMPARE(
                ResolveTemplateFont(kShellDlgFont, static_cast<std::uint16_t>(langId)).pixelSize(),
                MulDiv(8, dpi, 72));
        }
    }
};

QTEST_MAIN(DialogBaseUnitsTest)
#include "dialog_base_units_test.moc"
