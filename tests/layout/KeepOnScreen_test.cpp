/*
 * Checks the function that moves a window rectangle onto the available screen areas, and the
 * fitting of a stored main-window placement at several device pixel ratios. Each data function
 * fills named columns and adds rows. The matching test function reads them with QFETCH or QTEST
 * and runs once per row. QTEST_APPLESS_MAIN runs the tests without creating an application object,
 * so only the geometry is exercised.
 */
#include "layout/KeepOnScreen.h"

#include <QObject>
#include <QtMath>
#include <QTest>

namespace {

// Two screens side by side. The second starts at x 800 and is taller (768 against 600), so a
// window can be below the primary's bottom and still be on the second.
const QRect kPrimary(0, 0, 800, 600);
const QRect kRightScreen(800, 0, 1024, 768);

} // namespace

class KeepOnScreenTest : public QObject {
    Q_OBJECT
private slots:
    void keepsOnScreen_data();
    void keepsOnScreen();
    void fitsAStoredPlacementAtAnyScale_data();
    void fitsAStoredPlacementAtAnyScale();
};

void KeepOnScreenTest::keepsOnScreen_data() {
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QRect>("expected");
    const QList<QRect> two{kPrimary, kRightScreen};
    QTest::newRow("inside the primary screen")
        << QRect(100, 80, 400, 300) << two << QRect(100, 80, 400, 300);
    QTest::newRow("inside the second screen")
        << QRect(1200, 300, 400, 300) << two << QRect(1200, 300, 400, 300);
    // The bottom 600 + 300 = 900 passes the second screen's 768, so the window moves up by 132 to
    // y 468. Its x already fits and stays.
    QTest::newRow("partly below the second screen")
        << QRect(1200, 600, 400, 300) << two << QRect(1200, 468, 400, 300);
    // The window spans x 700 to 1100. That overlaps the primary by 100 and the second screen by
    // 300, so it is expected on the second one, moved right to its left edge at 800.
    QTest::newRow("mostly on the second screen")
        << QRect(700, 100, 400, 300) << two << QRect(800, 100, 400, 300);
    // The window overlaps no area, so it is expected at the top-left of the first area in the
    // list.
    QTest::newRow("on no screen goes to the primary one")
        << QRect(-3000, -2000, 400, 300) << two << QRect(0, 0, 400, 300);
    // The window is 1050×900, which is larger than the 800×600 area in both directions, so it is
    // expected to shrink to the whole area.
    QTest::newRow("larger than its screen")
        << QRect(-50, 0, 1050, 900) << QList<QRect>{kPrimary} << kPrimary;
    // With an empty list of areas, the rectangle is expected back unchanged.
    QTest::newRow("no screens at all")
        << QRect(-3000, 0, 10, 10) << QList<QRect>{} << QRect(-3000, 0, 10, 10);
}

void KeepOnScreenTest::keepsOnScreen() {
    QFETCH(QRect, window);
    QFETCH(QList<QRect>, areas);
    QFETCH(QRect, expected);
    QCOMPARE(KeepOnScreen(window, areas), expected);
}

// The main window's placement stored at scale 1 (800×560 at 240, 120; minimum 575×401 from
// its template) on a 1280×800 screen, seen at each scale factor: Qt works in device-independent
// pixels, screen and frame divided by the ratio. The frame must fit, not just the client.
void KeepOnScreenTest::fitsAStoredPlacementAtAnyScale_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QSize>("minimum");
    // clang-format off
    QTest::newRow("1")   << 1.0 << QRect(240, 120, 800, 560) << QSize(575, 401);
    // At 1.5 the area is floor(1280/1.5) × floor(800/1.5) = 853×533, with a 15-pixel title. The
    // frame height 560 + 15 + 1 passes 533, so the client becomes 533 − 16 = 517 high at y 15. Its
    // right edge moves to 852, giving x 52.
    QTest::newRow("1.5") << 1.5 << QRect(52, 15, 800, 517)   << QSize(575, 401);
    // At 2 the area is 640×400 with an 11-pixel title, so the client is at most 638×388. The
    // minimum height of 401 is lowered to 388 so that it never exceeds the client.
    QTest::newRow("2")   << 2.0 << QRect(1, 11, 638, 388)    << QSize(575, 388);
    // clang-format on
}

void KeepOnScreenTest::fitsAStoredPlacementAtAnyScale() {
    QFETCH(qreal, ratio);
    // The physical 1280×800 screen is divided by the ratio and rounded down, as the
    // device-independent area Qt reports.
    const QRect area(0, 0, qFloor(1280 / ratio), qFloor(800 / ratio));
    // A 22-pixel title bar at scale 1, scaled down and rounded.
    const int title = qRound(22 / ratio);
    const QMargins frame(1, title, 1, 1);
    const FittedWindow fitted =
        FitWindowToScreen(QRect(240, 120, 800, 560), frame, QSize(575, 401), {area});
    QTEST(fitted.client, "client");
    QTEST(fitted.minimum, "minimum");
    // The area must hold the frame, not just the client.
    QVERIFY(area.contains(fitted.client.marginsAdded(frame)));
    QVERIFY(fitted.minimum.width() <= fitted.client.width());
    QVERIFY(fitted.minimum.height() <= fitted.client.height());
}

QTEST_APPLESS_MAIN(KeepOnScreenTest)
#include "KeepOnScreen_test.moc"
