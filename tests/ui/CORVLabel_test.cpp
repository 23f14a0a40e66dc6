/*
 * Checks that CORVLabel::SubclassDlgItem swaps a plain static on a dialog for a CORVLabel that
 * keeps the static's id, text, geometry, alignment, wrapping, stacking place and tab position.
 * ProbeDialog builds that static between two buttons, with a third button overlapping it. Each
 * test subclasses the static, then probes the result through the id lookup, the child list and
 * real clicks sent to the window. It also checks that clicks reach the label only after
 * EnableLink, through a replaced link opener that records each target.
 */
#include "layout/DlgItem.h"
#include "resources/ResourceIds.h"
#include "ui/CORVLabel.h"
#include "ui/LinkOpener.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWindow>

namespace {

// A dialog as the builder makes one: a button, a plain static that lets
// clicks through, a second button.
struct ProbeDialog {
    ProbeDialog() {
        dialog.resize(300, 120);
        first = new QPushButton("first", &dialog);
        first->setGeometry(10, 10, 80, 24);
        auto* label = new QLabel("Visit the site", &dialog);
        label->setGeometry(10, 50, 200, 16);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setWordWrap(true);
        label->setFocusPolicy(Qt::NoFocus);
        // The label must inherit this mouse transparency: the click in the second test must fall
        // through it until EnableLink is called.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        SetDlgItemId(*label, IDC_WEB_LINK);
        // Overlaps the label, and lies above it in the stacking order.
        cover = new QPushButton("cover", &dialog);
        cover->setGeometry(190, 45, 60, 24);
        last = new QPushButton("last", &dialog);
        last->setGeometry(10, 80, 80, 24);
    }

    QDialog dialog;
    QPushButton* first;
    QPushButton* cover;
    QPushButton* last;
};

} // namespace

class CORVLabelTest : public QObject {
    Q_OBJECT
private slots:
    void takesThePlaceOfTheStatic();
    void clicksReachItOnlyOnceItIsALink();
};

void CORVLabelTest::takesThePlaceOfTheStatic() {
    ProbeDialog probe;
    CORVLabel* label = CORVLabel::SubclassDlgItem(probe.dialog, IDC_WEB_LINK);
    QVERIFY(label != nullptr);
    QCOMPARE(GetDlgItem(probe.dialog, IDC_WEB_LINK), label);
    // One QLabel child remains, so the static is not left behind beside the new label.
    QCOMPARE(probe.dialog.findChildren<QLabel*>().size(), 1);
    QCOMPARE(label->text(), QStringLiteral("Visit the site"));
    QCOMPARE(label->geometry(), QRect(10, 50, 200, 16));
    QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignTop);
    QVERIFY(label->wordWrap());
    QVERIFY(!label->TakesMouseInput());
    // An id with no control yields null instead of a new label.
    QCOMPARE(CORVLabel::SubclassDlgItem(probe.dialog, 1234), nullptr);

    probe.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&probe.dialog));
    QVERIFY(label->isVisible());
    // Siblings earlier in children() lie lower in the stacking order, so cover still paints over
    // the label where they overlap.
    QVERIFY(probe.dialog.children().indexOf(label) < probe.dialog.children().indexOf(probe.cover));
    // Given focus, it is reached where the static stood in the tab order.
    label->setFocusPolicy(Qt::TabFocus);
    // The order first, label, cover is the order the static was created in, so the replacement
    // keeps its place in the chain.
    QCOMPARE(probe.first->nextInFocusChain(), label);
    QCOMPARE(label->nextInFocusChain(), probe.cover);
}

void CORVLabelTest::clicksReachItOnlyOnceItIsALink() {
    QStringList opened;
    ReplaceLinkOpener([&opened](const QString& target) { opened.append(target); });
    ProbeDialog probe;
    CORVLabel* label = CORVLabel::SubclassDlgItem(probe.dialog, IDC_WEB_LINK);
    // The target holds a space; the opener must receive it character for character.
    label->SetLinkTarget(QStringLiteral("https://example.org/a b"));
    probe.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&probe.dialog));

    // (20, 55) lies inside the label (x 10 to 209, y 50 to 65) and clear of cover, which starts at
    // x 190, so only the label is tested; before EnableLink the click opens nothing.
    QTest::mouseClick(probe.dialog.windowHandle(), Qt::LeftButton, {}, QPoint(20, 55));
    QVERIFY(opened.isEmpty());
    label->EnableLink();
    QTest::mouseClick(probe.dialog.windowHandle(), Qt::LeftButton, {}, QPoint(20, 55));
    QCOMPARE(opened, QStringList{QStringLiteral("https://example.org/a b")});
    // Replacing the opener drops the lambda, whose captured list ends with this function.
    ReplaceLinkOpener({});
}

QTEST_MAIN(CORVLabelTest)
#include "CORVLabel_test.moc"
