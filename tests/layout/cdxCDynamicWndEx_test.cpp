/*
 * Checks that a dynamic dialog keeps its placement in the settings. It covers the section name
 * derived from the template id, the values written when the dialog closes or is destroyed, and how
 * stored values open the dialog, including broken and extreme ones. It also covers fitting a
 * dialog taller than the screen, and keeping nothing when the application title is empty or the
 * settings file is a FIFO. init clears the settings before each test. Store and Stored write and
 * read the main window's section directly. Every expected rectangle assumes the 800×800 offscreen
 * screen that initTestCase checks.
 */
#include "layout/PlacementSettings.h"
#include "layout/ProbeDialog.h"
#include "layout/TemporaryConfigHome.h"
#include "layout/WindowFrame.h"
#include "resources/ResourceIds.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace {

// The title names the settings file, as the file path check in savesAndRestores shows.
const QString kTitle = QStringLiteral("Quiralis Reader");
// The section of IDD_MAIN: the id as eight hexadecimal digits.
const QString kSection = QStringLiteral("WindowPositions/ID=0x00000066");
const QSize kInitial(310, 250);
// Centred on the 800×800 offscreen screen at (245, 275), then grown by 31×25 pixels with the
// odd pixel to the right and bottom.
const QRect kFirstStart(230, 263, 341, 275);
// Stored as Left 100, Right 500, Top 80, Bottom 380: the right and bottom edges are the left and
// top plus the width and height.
const QRect kSaved(100, 80, 400, 300);

using Values = std::map<QString, int>;

// A complete set of values marked valid. In the rows, State -1 opens normal, 1 maximised and 0
// minimised.
Values Placement(int left, int right, int top, int bottom, int state, int visibility = 0) {
    return {{"(valid)", 1},     {"Left", left},   {"Right", right},          {"Top", top},
            {"Bottom", bottom}, {"State", state}, {"Visibility", visibility}};
}

// Returns a copy with the one key set, added if absent.
Values With(Values values, const QString& key, int value) {
    values[key] = value;
    return values;
}

void Store(const Values& values) {
    const auto settings = OpenPlacementSettings();
    settings->beginGroup(kSection);
    for (const auto& [key, value] : values) {
        settings->setValue(key, value);
    }
}

// Reads every key of the section as an int, so comparing with a Values map also compares the set
// of keys.
Values Stored() {
    const auto settings = OpenPlacementSettings();
    settings->beginGroup(kSection);
    Values values;
    for (const QString& key : settings->childKeys()) {
        values[key] = settings->value(key).toInt();
    }
    return values;
}

std::unique_ptr<ProbeDialog> OpenedDialog(QSize initial = kInitial) {
    auto dialog = std::make_unique<ProbeDialog>(IDD_MAIN, initial, ProbeDialog::Placement::Kept);
    dialog->show();
    return dialog;
}

// For a maximised window the normal geometry is the one it returns to, and the one expected to be
// stored and restored.
QRect RestoredGeometry(const QWidget& window) {
    return window.isMaximized() ? window.normalGeometry() : window.geometry();
}

} // namespace

// Lets Values serve as a test data column.
Q_DECLARE_METATYPE(Values)

class cdxCDynamicWndExTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void placementNames_data();
    void placementNames();
    void savesAndRestores_data();
    void savesAndRestores();
    void opensWithStoredPlacement_data();
    void opensWithStoredPlacement();
    void dialogLargerThanTheScreenFits_data();
    void dialogLargerThanTheScreenFits();
    void keepsNothingWithoutTitle();
    void keepsNothingWhenTheSettingsFileIsAFifo();
};

void cdxCDynamicWndExTest::initTestCase() {
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
}

void cdxCDynamicWndExTest::init() {
    SetPlacementApplicationTitle(kTitle);
    // Each test starts with no stored placement.
    OpenPlacementSettings()->clear();
}

void cdxCDynamicWndExTest::placementNames_data() {
    QTest::addColumn<unsigned int>("templateId");
    QTest::addColumn<QString>("section");
    QTest::newRow("main window") << unsigned{IDD_MAIN} << "WindowPositions/ID=0x00000066";
    QTest::newRow("message viewer") << unsigned{IDD_VIEWER} << "WindowPositions/ID=0x0000010e";
    // All 32 bits set, written in lowercase hexadecimal.
    QTest::newRow("widest id") << 0xFFFFFFFFu << "WindowPositions/ID=0xffffffff";
}

void cdxCDynamicWndExTest::placementNames() {
    QFETCH(unsigned int, templateId);
    QFETCH(QString, section);
    const cdxCDynamicDialog dialog(templateId);
    QCOMPARE(dialog.PlacementSection(), section);
}

void cdxCDynamicWndExTest::savesAndRestores_data() {
    QTest::addColumn<QString>("end");
    QTest::addColumn<Values>("expected");
    // Every way of ending stores the same normal rectangle. Visibility is 1 only when the dialog
    // is destroyed while shown, and State is 1 only when it was maximised.
    QTest::newRow("run modally") << "modal" << Placement(100, 500, 80, 380, -1);
    QTest::newRow("closed, then destroyed") << "closed" << Placement(100, 500, 80, 380, -1);
    QTest::newRow("destroyed while shown") << "shown" << Placement(100, 500, 80, 380, -1, 1);
    QTest::newRow("closed maximised") << "maximised" << Placement(100, 500, 80, 380, 1);
}

void cdxCDynamicWndExTest::savesAndRestores() {
    QFETCH(QString, end);
    QFETCH(Values, expected);

    auto dialog = std::make_unique<ProbeDialog>(IDD_MAIN, kInitial, ProbeDialog::Placement::Kept);
    if (end == "modal") {
        // The zero-delay timer runs only once exec's event loop has started, so the geometry is
        // set while the dialog is modal, and accept ends exec.
        QTimer::singleShot(0, dialog.get(), [&dialog] {
            dialog->setGeometry(kSaved);
            dialog->accept();
        });
        dialog->exec();
    } else {
        dialog->show();
        dialog->setGeometry(kSaved);
        if (end == "maximised") {
            dialog->showMaximized();
        }
        if (end != "shown") {
            dialog->close();
        }
    }
    // Destroyed before the settings are read, so the values checked are those written by this
    // point.
    dialog.reset();

    QCOMPARE(Stored(), expected);
    const QFileInfo file(OpenPlacementSettings()->fileName());
    QVERIFY(file.exists());
    // The file lies under the temporary XDG_CONFIG_HOME set by the test main.
    QCOMPARE(file.absoluteFilePath(),
             qEnvironmentVariable("XDG_CONFIG_HOME") + "/Brellic/Quiralis Reader.conf");

    // Reopening must bring back both the rectangle and the maximised state.
    dialog = OpenedDialog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->isMaximized(), end == "maximised");
    QCOMPARE(RestoredGeometry(*dialog), kSaved);
}

void cdxCDynamicWndExTest::opensWithStoredPlacement_data() {
    QTest::addColumn<Values>("stored");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("saved") << Placement(100, 500, 80, 380, -1) << kSaved << false;
    QTest::newRow("saved while visible") << Placement(100, 500, 80, 380, -1, 1) << kSaved << false;
    // Swapped edges give the same rectangle as ordered ones.
    QTest::newRow("Left and Right swapped") << Placement(500, 100, 80, 380, -1) << kSaved << false;
    QTest::newRow("Top and Bottom swapped") << Placement(100, 500, 380, 80, -1) << kSaved << false;
    QTest::newRow("maximised") << Placement(100, 500, 80, 380, 1) << kSaved << true;
    QTest::newRow("minimised opens normal") << Placement(100, 500, 80, 380, 0) << kSaved << false;
    // With no stored values the dialog opens at its first-start place.
    QTest::newRow("first start") << Values{} << kFirstStart << false;
    // With "(valid)" at 0, the other values are ignored and the dialog opens as on a first start.
    QTest::newRow("save that never completed")
        << With(Placement(100, 500, 80, 380, -1), "(valid)", 0) << kFirstStart << false;
    // Its frame on screen too: 2 pixels on each side offscreen.
    QTest::newRow("right of every screen")
        << Placement(5000, 5400, 80, 380, -1) << QRect(398, 80, 400, 300) << false;
    // A width of 2^32 − 1 does not fit in an int, so the values are treated as absent.
    QTest::newRow("edges as far apart as an int allows")
        << Placement(-2147483647 - 1, 2147483647, 80, 380, -1) << kFirstStart << false;
    // A height beyond an int is treated as absent too, and the stored maximised state is not
    // applied either.
    QTest::newRow("height beyond any screen")
        << Placement(100, 500, -2000000000, 2000000000, 1) << kFirstStart << false;
    // Unlike the row at x 5000, this small window is not moved onto the screen: it opens as on a
    // first start.
    QTest::newRow("far off, though small")
        << Placement(-2000000000, -1999999600, 80, 380, -1) << kFirstStart << false;
    // A stored 100×20 keeps its top-left corner but is grown to the initial 310×250.
    QTest::newRow("smaller than the initial size")
        << Placement(100, 200, 80, 100, -1) << QRect(QPoint(100, 80), kInitial) << false;
}

void cdxCDynamicWndExTest::opensWithStoredPlacement() {
    QFETCH(Values, stored);
    QFETCH(QRect, expected);
    QFETCH(bool, maximised);

    Store(stored);
    const auto dialog = OpenedDialog();
    // The show that opens the dialog decides, whatever "Visibility" says.
    QVERIFY(!dialog->visibleWhileAnchoring);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->isMaximized(), maximised);
    QCOMPARE(RestoredGeometry(*dialog), expected);
}

void cdxCDynamicWndExTest::dialogLargerThanTheScreenFits_data() {
    QTest::addColumn<Values>("stored");
    QTest::newRow("first start") << Values{};
    // Stored at 1000×1000, which is larger than the 800×800 screen in both directions.
    QTest::newRow("stored larger than the screen") << Placement(100, 1100, 50, 1050, -1);
    QTest::newRow("stored at the initial size") << Placement(0, 700, 0, 900, -1);
}

// As a dialog made for a 1× screen is at a large scale factor: its initial size, and so its
// minimum, is taller than the screen (800×800 offscreen).
void cdxCDynamicWndExTest::dialogLargerThanTheScreenFits() {
    QFETCH(Values, stored);
    Store(stored);
    // An initial size of 700×900 is taller than the 800-pixel screen.
    const auto dialog = OpenedDialog(QSize(700, 900));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.contains(dialog->frameGeometry()));
    // The frame fills the screen height exactly: the client is the screen height minus the top and
    // bottom frame margins.
    QCOMPARE(dialog->height(), screen.height() - FrameMargins(*dialog).top() -
                                   FrameMargins(*dialog).bottom());
    QVERIFY(dialog->minimumHeight() <= dialog->height());
    // The width fits, so the minimum width stays at the initial 700 while the minimum height is
    // lowered.
    QCOMPARE(dialog->minimumWidth(), 700);
}

void cdxCDynamicWndExTest::keepsNothingWithoutTitle() {
    // With an empty title, nothing is loaded or saved.
    SetPlacementApplicationTitle(QString());
    auto dialog = OpenedDialog();
    QCOMPARE(dialog->geometry(), kFirstStart);
    QVERIFY(!dialog->SaveWindowPlacement(dialog->PlacementSection()));
    dialog.reset();

    // The title is set back so that Stored opens the same file and finds no values.
    SetPlacementApplicationTitle(kTitle);
    QCOMPARE(Stored(), Values{});
}

// Opening a FIFO without a writer would wait for ever: the window never came up.
void cdxCDynamicWndExTest::keepsNothingWhenTheSettingsFileIsAFifo() {
    const QString path = OpenPlacementSettings()->fileName();
    // Any existing file is removed so that mkfifo can create the FIFO at the same path, readable
    // and writable by the owner only.
    QFile::remove(path);
    QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    // Removes the FIFO on every way out of the test, including a failed QVERIFY, which returns
    // early.
    struct RemoveFifo {
        QString path;
        ~RemoveFifo() { QFile::remove(path); }
    } removeFifo{path};
    // The settings are not opened at all when the file is a FIFO.
    QVERIFY(!OpenPlacementSettings());
    auto dialog = OpenedDialog();
    // The dialog still opens, at its first-start place, and saving reports failure.
    QCOMPARE(dialog->geometry(), kFirstStart);
    QVERIFY(!dialog->SaveWindowPlacement(dialog->PlacementSection()));
}

QMX_LAYOUT_TEST_MAIN(cdxCDynamicWndExTest)
#include "cdxCDynamicWndEx_test.moc"
