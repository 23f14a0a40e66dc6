/*
 * Checks how cdxCDynamicWnd moves and sizes an anchored child as its window changes size. Each
 * test builds a window at kInitial with one child at kOriginal. It calls InitLayout before
 * AnchorControl, since anchoring earlier is refused. It then either asks ComputeControlRect for
 * the rectangle at a new size, or resizes the window and reads the child's geometry. The rows
 * trace each anchor mode per axis, including odd, negative and minimum-size cases.
 */
#include "layout/TemporaryConfigHome.h"
#include "layout/cdxCDynamicWnd.h"

#include <QObject>
#include <QTest>
#include <QWidget>

namespace {

using Layout = cdxCDynamicWnd;

// The size InitLayout records; every delta in the rows is measured from it.
const QSize kInitial(200, 100);
const QRect kOriginal(10, 20, 40, 30); // edges: left 10, right 50, top 20, bottom 50

} // namespace

class cdxCDynamicWndTest : public QObject {
    Q_OBJECT
private slots:
    void computeControlRect_data();
    void computeControlRect();
    void registration();
    void applyNow_data();
    void applyNow();
};

// Each row gives the anchor mode per axis, the minimum size passed to AnchorControl and the change
// of window size, with the rectangle traced from kOriginal. Stretch adds the delta to the width or
// height, move adds it to the position, and half adds delta / 2 to the position, so a delta of 60
// takes left 10 to 40.
void cdxCDynamicWndTest::computeControlRect_data() {
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("delta");
    QTest::addColumn<QRect>("expected");

    const QSize none(0, 0);
    // The unary plus turns the anchor enumerators into plain int, the column's type.
    QTest::newRow("fixed") << +Layout::AnchorFixed << +Layout::AnchorFixed << none << QSize(60, 40)
                           << kOriginal;
    QTest::newRow("stretch horizontally") << +Layout::AnchorStretch << +Layout::AnchorFixed << none
                                          << QSize(60, 40) << QRect(10, 20, 100, 30);
    QTest::newRow("move horizontally") << +Layout::AnchorMove << +Layout::AnchorFixed << none
                                       << QSize(60, 40) << QRect(70, 20, 40, 30);
    QTest::newRow("half horizontally") << +Layout::AnchorHalf << +Layout::AnchorFixed << none
                                       << QSize(60, 40) << QRect(40, 20, 40, 30);
    // Half of a delta truncates toward zero: 1 / 2 is 0, so nothing moves, and 3 / 2 is 1, so left
    // 10 becomes 11.
    QTest::newRow("half of 1 pixel moves nothing")
        << +Layout::AnchorHalf << +Layout::AnchorFixed << none << QSize(1, 0) << kOriginal;
    QTest::newRow("half of 3 pixels moves 1") << +Layout::AnchorHalf << +Layout::AnchorFixed << none
                                              << QSize(3, 0) << QRect(11, 20, 40, 30);
    QTest::newRow("stretch vertically") << +Layout::AnchorFixed << +Layout::AnchorStretch << none
                                        << QSize(60, 40) << QRect(10, 20, 40, 70);
    QTest::newRow("move vertically") << +Layout::AnchorFixed << +Layout::AnchorMove << none
                                     << QSize(60, 40) << QRect(10, 60, 40, 30);
    QTest::newRow("half vertically, 3 pixels") << +Layout::AnchorFixed << +Layout::AnchorHalf
                                               << none << QSize(0, 3) << QRect(10, 21, 40, 30);
    QTest::newRow("half of -3 truncates toward zero")
        << +Layout::AnchorFixed << +Layout::AnchorHalf << none << QSize(0, -3)
        << QRect(10, 19, 40, 30);
    // Shrinking uses the same arithmetic: move gives 10 - 7 = 3 and 20 - 5 = 15, and stretch gives
    // width 40 - 15 = 25 and height 30 - 10 = 20.
    QTest::newRow("move while shrinking") << +Layout::AnchorMove << +Layout::AnchorMove << none
                                          << QSize(-7, -5) << QRect(3, 15, 40, 30);
    QTest::newRow("stretch while shrinking") << +Layout::AnchorStretch << +Layout::AnchorStretch
                                             << none << QSize(-15, -10) << QRect(10, 20, 25, 20);
    // Values outside the enumerators, here 4 and -1, leave the control where it is.
    QTest::newRow("unknown modes stay fixed") << 4 << -1 << none << QSize(60, 40) << kOriginal;
    // When stretching brings a side to the minimum or below, that side takes the minimum and the
    // control is moved so its far edge lies at -10, off the window. Width 4 under a minimum of 5
    // gives left -15, width 4 at a minimum of 4 gives left -14, and width 5 stays in place.
    QTest::newRow("squeezed below the minimum width")
        << +Layout::AnchorStretch << +Layout::AnchorFixed << QSize(5, 0) << QSize(-36, 0)
        << QRect(-15, 20, 5, 30);
    QTest::newRow("squeezed to the minimum width")
        << +Layout::AnchorStretch << +Layout::AnchorFixed << QSize(4, 0) << QSize(-36, 0)
        << QRect(-14, 20, 4, 30);
    QTest::newRow("one pixel above the minimum width")
        << +Layout::AnchorStretch << +Layout::AnchorFixed << QSize(4, 0) << QSize(-35, 0)
        << QRect(10, 20, 5, 30);
    // Vertically the same holds: height 0 at a minimum of 0 puts the top at -10, and height 5
    // under a minimum of 8 gives height 8 at top -18.
    QTest::newRow("squeezed to no height") << +Layout::AnchorFixed << +Layout::AnchorStretch << none
                                           << QSize(0, -30) << QRect(10, -10, 40, 0);
    QTest::newRow("squeezed below the minimum height")
        << +Layout::AnchorFixed << +Layout::AnchorStretch << QSize(0, 8) << QSize(0, -25)
        << QRect(10, -18, 40, 8);
}

void cdxCDynamicWndTest::computeControlRect() {
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QSize, minimum);
    QFETCH(QSize, delta);
    QFETCH(QRect, expected);

    QWidget window;
    window.resize(kInitial);
    auto* control = new QWidget(&window);
    control->setGeometry(kOriginal);
    cdxCDynamicWnd layout;
    layout.InitLayout(&window, kInitial);
    // With applyNow false, registering leaves the control alone before ComputeControlRect is
    // asked.
    QVERIFY(layout.AnchorControl(control, horizontal, vertical, minimum, false));

    // The info takes the new size, the initial size and the control count; its delta is new minus
    // initial, which is checked before the rectangle.
    const cdxCDynamicLayoutInfo info(kInitial + delta, kInitial, layout.ControlCount());
    QCOMPARE(info.m_szDelta, delta);
    const auto rect = layout.ComputeControlRect(control, info);
    // ComputeControlRect returns an optional, and a registered control must yield a value.
    QVERIFY(rect.has_value());
    QCOMPARE(*rect, expected);
}

void cdxCDynamicWndTest::registration() {
    QWidget window;
    window.resize(kInitial);
    auto* control = new QWidget(&window);
    control->setGeometry(kOriginal);
    cdxCDynamicWnd layout;
    QVERIFY(!layout.AnchorControl(control, Layout::AnchorMove, Layout::AnchorMove));

    layout.InitLayout(&window, kInitial);
    // The count right after InitLayout is the baseline against which this control's single entry
    // is counted.
    const int withGripOnly = layout.ControlCount();
    QVERIFY(!layout.AnchorControl(nullptr, Layout::AnchorMove, Layout::AnchorMove));
    QVERIFY(layout.AnchorControl(control, Layout::AnchorMove, Layout::AnchorMove));
    // A second anchoring of the same control succeeds without adding an entry, and its modes win:
    // the stretched rectangle below has width 40 + 60 = 100.
    QVERIFY(layout.AnchorControl(control, Layout::AnchorStretch, Layout::AnchorFixed));
    QCOMPARE(layout.ControlCount(), withGripOnly + 1);

    const cdxCDynamicLayoutInfo grown(kInitial + QSize(60, 40), kInitial, layout.ControlCount());
    QCOMPARE(layout.ComputeControlRect(control, grown), QRect(10, 20, 100, 30));

    // Removal succeeds once, then fails, and a removed control gets no rectangle.
    QVERIFY(layout.RemoveControl(control));
    QVERIFY(!layout.RemoveControl(control));
    QCOMPARE(layout.ControlCount(), withGripOnly);
    QVERIFY(!layout.ComputeControlRect(control, grown).has_value());
}

// The window has grown by 60 x 40 before anchoring. Applied at once, move mode puts the control at
// 10 + 60 = 70 and 20 + 40 = 60; otherwise it keeps kOriginal.
void cdxCDynamicWndTest::applyNow_data() {
    QTest::addColumn<bool>("applyNow");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("applied at once") << true << QRect(70, 60, 40, 30);
    QTest::newRow("left for the next pass") << false << kOriginal;
}

// A control registered after the window has grown is placed as if it had been there from the
// start: its rectangle counts as the one it has at the initial size.
void cdxCDynamicWndTest::applyNow() {
    QFETCH(bool, applyNow);
    QFETCH(QRect, expected);

    QWidget window;
    window.resize(kInitial);
    auto* control = new QWidget(&window);
    control->setGeometry(kOriginal);
    cdxCDynamicWnd layout;
    layout.InitLayout(&window, kInitial);
    // The growth comes after InitLayout, so the layout still measures from kInitial.
    window.resize(kInitial + QSize(60, 40));

    QVERIFY(layout.AnchorControl(control, Layout::AnchorMove, Layout::AnchorMove, QSize(0, 0),
                                 applyNow));
    QCOMPARE(control->geometry(), expected);
}

QMX_LAYOUT_TEST_MAIN(cdxCDynamicWndTest)
#include "cdxCDynamicWnd_test.moc"
