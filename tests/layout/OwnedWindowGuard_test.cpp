/*
 * Checks that the guard, installed as an application-wide event filter, brings back a minimised
 * owner that has a modal dialog open. A modeless dialog, or an owner with no dialog, stays
 * minimised. Each row minimises the owner, then the dialog if it is shown, and compares both
 * states once the event queue has settled.
 */
#include "layout/OwnedWindowGuard.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

class OwnedWindowGuardTest : public QObject {
    Q_OBJECT
private slots:
    void bringsBackAMinimisedDialogAndItsOwner_data();
    void bringsBackAMinimisedDialogAndItsOwner();
};

void OwnedWindowGuardTest::bringsBackAMinimisedDialogAndItsOwner_data() {
    QTest::addColumn<bool>("dialogOpen");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<bool>("ownerMinimisedAfter");
    // As Openbox iconifies a dialog: with the whole chain it is transient for.
    QTest::newRow("modal dialog") << true << true << false;
    QTest::newRow("modeless dialog") << true << false << true;
    QTest::newRow("no dialog: the owner alone") << false << false << true;
}

void OwnedWindowGuardTest::bringsBackAMinimisedDialogAndItsOwner() {
    QFETCH(bool, dialogOpen);
    QFETCH(bool, modal);
    QFETCH(bool, ownerMinimisedAfter);
    OwnedWindowGuard guard;
    qApp->installEventFilter(&guard);
    QWidget owner;
    owner.show();
    QDialog dialog(&owner);
    dialog.setModal(modal);
    if (dialogOpen) {
        dialog.show();
    }
    owner.setWindowState(Qt::WindowMinimized);
    if (dialogOpen) {
        dialog.setWindowState(Qt::WindowMinimized);
    }
    // QTRY_COMPARE waits for the expected state. processEvents then runs any events still queued,
    // so a late restore or a late minimise still fails the comparison that follows.
    QTRY_COMPARE(owner.isMinimized(), ownerMinimisedAfter);
    QCoreApplication::processEvents();
    QCOMPARE(owner.isMinimized(), ownerMinimisedAfter);
    // A dialog that was never shown is never minimised, hence the conjunction.
    QCOMPARE(dialog.isMinimized(), dialogOpen && ownerMinimisedAfter);
    // The filter is removed while the guard still exists. The guard, declared first, is destroyed
    // last.
    qApp->removeEventFilter(&guard);
}

QTEST_MAIN(OwnedWindowGuardTest)
#include "OwnedWindowGuard_test.moc"
