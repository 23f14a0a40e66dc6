/*
 * Checks the size grip that ProbeDialog gets from its layout. The grip has the dialog as parent
 * and the diagonal resize cursor, and it stays in the dialog's bottom-right corner across resizes
 * and restores. It hides while maximised only when m_bHideWhenZoomed is set. No grip is created
 * when LAYOUT_SIZE_GRIP is cleared before show().
 */
#include "layout/ProbeDialog.h"
#include "layout/TemporaryConfigHome.h"
#include "layout/cdxCSizeIconCtrl.h"
#include "resources/ResourceIds.h"

#include <QObject>
#include <QTest>

namespace {

const QSize kInitial(300, 200);

// Both points are in the dialog's coordinates, since the grip's parent is the dialog.
bool InBottomRightCorner(const QWidget& grip, const QWidget& dialog) {
    return grip.geometry().bottomRight() == dialog.rect().bottomRight();
}

} // namespace

class cdxCSizeIconCtrlTest : public QObject {
    Q_OBJECT
private slots:
    void sitsInTheBottomRightCorner();
    void hiddenWhileMaximised_data();
    void hiddenWhileMaximised();
    void noGripWithoutTheFlag();
};

void cdxCSizeIconCtrlTest::sitsInTheBottomRightCorner() {
    ProbeDialog dialog(IDD_MAIN, kInitial);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const cdxCSizeIconCtrl* grip = dialog.m_pSizeGrip;
    QVERIFY(grip);
    QCOMPARE(grip->parentWidget(), &dialog);
    QVERIFY(grip->isVisible());
    QVERIFY(!grip->size().isEmpty());
    QCOMPARE(grip->cursor().shape(), Qt::SizeFDiagCursor);
    QVERIFY(InBottomRightCorner(*grip, dialog));

    // An uneven growth checks that the grip follows the new corner instead of keeping its old
    // place.
    dialog.resize(kInitial + QSize(57, 31));
    QVERIFY(InBottomRightCorner(*grip, dialog));
}

// A grip its owner hid before maximising stays hidden after the dialog is restored; the flag only
// governs the maximised state.
void cdxCSizeIconCtrlTest::hiddenWhileMaximised_data() {
    QTest::addColumn<bool>("hideWhenZoomed");
    QTest::addColumn<bool>("hiddenByOwner");
    QTest::addColumn<bool>("visibleWhileMaximised");
    QTest::addColumn<bool>("visibleWhenRestored");
    QTest::newRow("hidden when zoomed") << true << false << false << true;
    QTest::newRow("kept when zoomed") << false << false << true << true;
    QTest::newRow("hidden by its owner") << true << true << false << false;
}

void cdxCSizeIconCtrlTest::hiddenWhileMaximised() {
    QFETCH(bool, hideWhenZoomed);
    QFETCH(bool, hiddenByOwner);
    QFETCH(bool, visibleWhileMaximised);
    QFETCH(bool, visibleWhenRestored);

    ProbeDialog dialog(IDD_MAIN, kInitial);
    dialog.show();
    cdxCSizeIconCtrl* grip = dialog.m_pSizeGrip;
    QVERIFY(grip);
    // Both are set after show(), so the grip is expected to act on them when the window state
    // changes.
    grip->m_bHideWhenZoomed = hideWhenZoomed;
    grip->setVisible(!hiddenByOwner);

    dialog.showMaximized();
    QVERIFY(dialog.isMaximized());
    QCOMPARE(grip->isVisible(), visibleWhileMaximised);
    dialog.showNormal();
    QCOMPARE(grip->isVisible(), visibleWhenRestored);
    QVERIFY(InBottomRightCorner(*grip, dialog));
}

void cdxCSizeIconCtrlTest::noGripWithoutTheFlag() {
    ProbeDialog dialog(IDD_MAIN, kInitial);
    // The flag is cleared before show(), and the test then expects no grip, neither as the member
    // nor as any QSizeGrip child.
    dialog.m_nLayoutFlags &= ~cdxCDynamicWnd::LAYOUT_SIZE_GRIP;
    dialog.show();
    QVERIFY(!dialog.m_pSizeGrip);
    QVERIFY(!dialog.findChild<QSizeGrip*>());
}

QMX_LAYOUT_TEST_MAIN(cdxCSizeIconCtrlTest)
#include "cdxCSizeIconCtrl_test.moc"
