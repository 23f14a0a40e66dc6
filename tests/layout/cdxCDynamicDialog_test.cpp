/*
 * Checks the dynamic layout of a dialog. A probe dialog of 300×200 gets four push buttons,
 * anchored like the main window's text box, top-row button, Exit button and hint, and is then
 * resized and compared control by control. Other tests check that the initial size acts as a
 * minimum, and that the minimum and maximum follow the resize directions and maximum size. They
 * also check that a control leaving the dialog drops out of the layout. The test main points the
 * settings at a temporary folder before the application object exists.
 */
#include "layout/ProbeDialog.h"
#include "layout/TemporaryConfigHome.h"
#include "resources/ResourceIds.h"

#include <QList>
#include <QObject>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

using Layout = cdxCDynamicWnd;

const QSize kInitial(300, 200);

// The main window's kinds of anchoring: text box, a button of the top row, Exit, hint.
const QList<QRect> kOriginals{QRect(10, 40, 280, 120), QRect(120, 10, 60, 24),
                              QRect(230, 170, 60, 24), QRect(10, 165, 200, 20)};

// Builds, anchors and shows the probe dialog. If a list is passed, the buttons are appended to it
// in the order of kOriginals.
std::unique_ptr<ProbeDialog> ShownDialog(QList<QPushButton*>* controls = nullptr) {
    auto dialog = std::make_unique<ProbeDialog>(IDD_MAIN, kInitial);
    // Each pair is (horizontal, vertical) and belongs to the rectangle at the same index in
    // kOriginals, so the two lists must change together.
    const int anchors[][2] = {{Layout::AnchorStretch, Layout::AnchorStretch},
                              {Layout::AnchorHalf, Layout::AnchorFixed},
                              {Layout::AnchorMove, Layout::AnchorMove},
                              {Layout::AnchorStretch, Layout::AnchorMove}};
    for (qsizetype i = 0; i < kOriginals.size(); ++i) {
        QPushButton* control = dialog->AddControl(kOriginals[i], anchors[i][0], anchors[i][1]);
        if (controls) {
            controls->append(control);
        }
    }
    dialog->show();
    return dialog;
}

QList<QRect> GeometriesOf(const QList<QPushButton*>& controls) {
    QList<QRect> geometries;
    for (const QPushButton* control : controls) {
        geometries.append(control->geometry());
    }
    return geometries;
}

} // namespace

class cdxCDynamicDialogTest : public QObject {
    Q_OBJECT
private slots:
    void relayoutOnResize_data();
    void relayoutOnResize();
    void neverSmallerThanInitially();
    void trackSizes_data();
    void trackSizes();
    void forgetsControlsThatLeave_data();
    void forgetsControlsThatLeave();
};

void cdxCDynamicDialogTest::relayoutOnResize_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRect>>("expected");
    // The dialog grows by 63×43. The text box stretches to 343×163. The top button moves by half,
    // 63 / 2 = 31, to x 151. Exit moves to (293, 213). The hint widens to 263 and moves down to y
    // 208.
    QTest::newRow("grown") << QSize(363, 243)
                           << QList<QRect>{QRect(10, 40, 343, 163), QRect(151, 10, 60, 24),
                                           QRect(293, 213, 60, 24), QRect(10, 208, 263, 20)};
    // Half of a 1-pixel growth is 0, so the top-row button stays at x 120 while the others gain a
    // pixel.
    QTest::newRow("grown by one pixel")
        << QSize(301, 201)
        << QList<QRect>{QRect(10, 40, 281, 121), QRect(120, 10, 60, 24), QRect(231, 171, 60, 24),
                        QRect(10, 166, 201, 20)};
    // Returning to the initial size must give the original rectangles exactly, with nothing
    // carried over from the earlier resize.
    QTest::newRow("back to the initial size") << kInitial << kOriginals;
}

void cdxCDynamicDialogTest::relayoutOnResize() {
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, expected);

    QList<QPushButton*> controls;
    const auto dialog = ShownDialog(&controls);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // An intermediate size comes first, so each row also shows that a second resize lands where a
    // single one would.
    dialog->resize(kInitial + QSize(97, 71));
    dialog->resize(size);
    QCOMPARE(dialog->size(), size);
    QCOMPARE(GeometriesOf(controls), expected);
}

void cdxCDynamicDialogTest::neverSmallerThanInitially() {
    const auto dialog = ShownDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Smaller in both directions, the dialog stays at its initial size.
    dialog->resize(kInitial - QSize(50, 50));
    QCOMPARE(dialog->size(), kInitial);
    // The larger width is accepted, but the height is held at the initial 200.
    dialog->resize(kInitial.width() + 40, kInitial.height() - 30);
    QCOMPARE(dialog->size(), QSize(kInitial.width() + 40, kInitial.height()));
    // What stops a drag by the user.
    QCOMPARE(dialog->windowHandle()->minimumSize(), kInitial);
}

void cdxCDynamicDialogTest::trackSizes_data() {
    QTest::addColumn<unsigned int>("directions");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QSize>("expected");
    constexpr int unlimited = QWIDGETSIZE_MAX;
    // Directions work as bits, judging by the rows: 1 allows horizontal resizing and 2 vertical. A
    // maximum of 0 means no limit, shown as QWIDGETSIZE_MAX.
    QTest::newRow("free") << 3u << QSize(0, 0) << QSize(unlimited, unlimited);
    QTest::newRow("width limited") << 3u << QSize(500, 0) << QSize(500, unlimited);
    QTest::newRow("height limited") << 3u << QSize(0, 260) << QSize(unlimited, 260);
    // Without horizontal resizing, the maximum width is the initial 300, whatever maximum is set.
    QTest::newRow("no horizontal resizing") << 2u << QSize(500, 0) << QSize(300, unlimited);
    QTest::newRow("no vertical resizing") << 1u << QSize(0, 0) << QSize(unlimited, 200);
    // A maximum of 100×100 is below the 300×200 minimum, so the maximum is raised to the minimum.
    QTest::newRow("maximum below the minimum") << 3u << QSize(100, 100) << kInitial;
}

void cdxCDynamicDialogTest::trackSizes() {
    QFETCH(unsigned int, directions);
    QFETCH(QSize, maximum);
    QFETCH(QSize, expected);

    ProbeDialog dialog(IDD_MAIN, kInitial);
    dialog.m_nResizeDirections = directions;
    dialog.m_szMaximum = maximum;
    dialog.show();
    QCOMPARE(dialog.minimumSize(), kInitial);
    QCOMPARE(dialog.maximumSize(), expected);
    dialog.resize(700, 500);
    // The 700×500 request is cut down to the maximum in each direction.
    QCOMPARE(dialog.size(), QSize(700, 500).boundedTo(expected));
}

void cdxCDynamicDialogTest::forgetsControlsThatLeave_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("removed") << "removed";
    QTest::newRow("destroyed") << "destroyed";
    QTest::newRow("moved to another parent") << "reparented";
}

void cdxCDynamicDialogTest::forgetsControlsThatLeave() {
    QFETCH(QString, how);

    QList<QPushButton*> controls;
    const auto dialog = ShownDialog(&controls);
    // Counted before the control leaves, so the expected count is one fewer in every case.
    const int registered = dialog->ControlCount();
    QWidget elsewhere;
    // QPointer becomes null when the button is deleted, so the geometry check at the end applies
    // only to a button that still exists.
    QPointer<QPushButton> exit = controls[2];
    if (how == "removed") {
        QVERIFY(dialog->RemoveControl(exit));
    } else if (how == "destroyed") {
        delete exit;
    } else {
        exit->setParent(&elsewhere);
    }

    QCOMPARE(dialog->ControlCount(), registered - 1);
    dialog->resize(kInitial + QSize(50, 50));
    // The text box still stretches after the change: 280×120 plus 50×50.
    QCOMPARE(controls[0]->geometry(), QRect(10, 40, 330, 170));
    if (exit) {
        // A removed or reparented Exit button keeps its original place. Had it still been
        // anchored, the resize would have moved it by 50×50.
        QCOMPARE(exit->geometry(), kOriginals[2]);
    }
}

QMX_LAYOUT_TEST_MAIN(cdxCDynamicDialogTest)
#include "cdxCDynamicDialog_test.moc"
