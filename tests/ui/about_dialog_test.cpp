#include "layout/DialogBaseUnits.h"
#include "layout/DlgItem.h"
#include "resources/ActiveLanguage.h"
#include "resources/FindTemplate.h"
#include "resources/LicenceText.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"
#include "ui/CAboutDlg.h"
#include "ui/CLicenceAgreementDlg.h"
#include "ui/CORVLabel.h"
#include "ui/LicenceDisplayText.h"
#include "ui/LinkOpener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <cstdint>

namespace {

constexpr std::uint16_t kEnglish = 9;
constexpr std::uint16_t kGerman = 1031;

// Expected texts come from the same resource loader the dialog uses, in kEnglish unless a language
// is given.
QString Text(std::uint32_t id, std::uint16_t langId = kEnglish) {
    return QString::fromStdString(LoadText(id, langId));
}

// Reads the text the template gives a control directly; both lookups are dereferenced, so the
// template and control id must exist in that language.
QString TemplateText(std::uint16_t templateId, int controlId, std::uint16_t langId) {
    const DialogControl* control = FindControl(*FindDialogTemplate(templateId, langId), controlId);
    return QString::fromUtf8(control->text.data(), static_cast<qsizetype>(control->text.size()));
}

QString Caption(std::uint16_t templateId, std::uint16_t langId) {
    const std::string_view caption = FindDialogTemplate(templateId, langId)->caption;
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

// A control's rectangle as the template lays it out, in the dialog's pixels.
QRect TemplateRect(const QDialog& dialog, int controlId) {
    // The template is looked up in the active language, so rectangles follow the last
    // SetActiveLanguage. MapDialogRect turns dialog units into pixels with the base units of the
    // dialog's current font.
    const DialogControl* control =
        FindControl(*FindDialogTemplate(IDD_ABOUTBOX, ActiveLanguage()), controlId);
    return MapDialogRect(control->rect, MeasureDialogBaseUnits(dialog.font()));
}

// Records every target a link hands to the desktop instead of opening it.
class OpenedTargets {
public:
    // The recorder is installed in the constructor and an empty opener in the destructor, which
    // ties the swap to this object's scope. Copying is deleted so that no second object can remove
    // the recorder early.
    OpenedTargets() {
        ReplaceLinkOpener([this](const QString& target) { targets.append(target); });
    }
    ~OpenedTargets() { ReplaceLinkOpener({}); }
    OpenedTargets(const OpenedTargets&) = delete;
    OpenedTargets& operator=(const OpenedTargets&) = delete;

    QStringList targets;
};

// Stands in for the browser: takes the https addresses the desktop hands out.
class Browser : public QObject {
    Q_OBJECT
public:
    // With a handler for the https scheme, QDesktopServices::openUrl calls Open with the URL
    // instead of starting a browser, so the link's own route to the desktop is checked without
    // OpenedTargets in place.
    Browser() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

// A user who reads each licence dialog that comes up and clicks its OK.
class LicenceReader : public QObject {
public:
    LicenceReader() {
        connect(&m_poll, &QTimer::timeout, this, &LicenceReader::Answer);
        // A zero-interval timer fires whenever the event loop is idle, nested loops included, so
        // it also answers licence dialogs run with exec from inside a click.
        m_poll.start(0);
    }

    int opened = 0;
    QWidget* parent = nullptr;

private:
    void Answer() {
        // Other modal widgets are ignored, so the About box itself is never clicked here.
        auto* licence = qobject_cast<CLicenceAgreementDlg*>(QApplication::activeModalWidget());
        if (licence == nullptr) {
            return;
        }
        ++opened;
        // The parent is kept so a test can check that the licence dialog was opened over the About
        // box.
        parent = licence->parentWidget();
        QTest::mouseClick(GetDlgItemAs<QPushButton>(*licence, IDOK), Qt::LeftButton);
    }

    QTimer m_poll;
};

// Mouse input goes through the window, so Qt finds the control under the
// pointer as it would for a real click.
void ClickAt(QDialog& dialog, const QPoint& point, bool twice = false) {
    // Clicks go to the QWindow in dialog coordinates; the double-click row still expects a single
    // open.
    if (twice) {
        QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {}, point);
    } else {
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, point);
    }
}

// The pointer Qt shows there: that of the widget that takes the mouse at
// that point (mouse-transparent ones are passed over), or of its parents.
Qt::CursorShape PointerAt(const QDialog& dialog, const QPoint& point) {
    // childAt passes over mouse-transparent widgets, so the link's pointer is reported only when
    // the link itself takes the mouse.
    const QWidget* under = dialog.childAt(point);
    return (under != nullptr ? under : &dialog)->cursor().shape();
}

// Places in and around a control's rectangle, by name.
QPoint PointIn(const QRect& rect, const QString& where) {
    // For a rectangle at (10, 50), 200 wide and 16 high, QRect's right and bottom are inclusive
    // (209 and 65) and the center is (109, 57). That gives on the words (13, 58), far right (209,
    // 57), bottom-right (209, 65), just below (13, 67) and just right (211, 57).
    if (where == "on the words") {
        return rect.topLeft() + QPoint(3, rect.height() / 2);
    }
    if (where == "far right") {
        return QPoint(rect.right(), rect.center().y());
    }
    if (where == "top-left corner") {
        return rect.topLeft();
    }
    if (where == "bottom-right corner") {
        return rect.bottomRight();
    }
    if (where == "just below") {
        return QPoint(rect.left() + 3, rect.bottom() + 2);
    }
    return QPoint(rect.right() + 2, rect.center().y()); // just right
}

void PressOnFocus(int key) {
    // Keys go to whatever widget has focus at that moment, so each press follows the focus the
    // previous step left.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
}

} // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetActiveLanguage(kEnglish); }
    void cleanup() { SetActiveLanguage(kEnglish); }

    void showsTheVersionOfThisBuild();
    void webLinkLooksLikeALink();
    void webLinkOpensExactlyItsTarget_data();
    void webLinkOpensExactlyItsTarget();
    void webLinkReachesTheBrowser();
    void licenceLinkKeepsTheArrow();
    void licenceLinkOpensTheLicenceAnywhereInItsRectangle_data();
    void licenceLinkOpensTheLicenceAnywhereInItsRectangle();
    void linksAreReachedWithTabAndOpenedByKey();
    void okCloses();
    void licenceShowsTheWholeDocumentWithoutByteOrderMark();
    void licenceTextConversion_data();
    void licenceTextConversion();
    void textsFollowTheActiveLanguage_data();
    void textsFollowTheActiveLanguage();
};

void AboutDialogTest::showsTheVersionOfThisBuild() {
    CAboutDlg about(nullptr);
    QCOMPARE(about.ControlAs<QLabel>(IDC_VERSION)->text(),
             QStringLiteral("Version 3.1.0 Build 41"));
}

void AboutDialogTest::webLinkLooksLikeALink() {
    CAboutDlg about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* link = about.ControlAs<CORVLabel>(IDC_WEB_LINK);
    QVERIFY(link != nullptr);
    QCOMPARE(link->text(), Text(kWebLinkTextId));
    // Blue text, an underline and a pointing hand over the middle of the template rectangle
    // together mark the web link as a link.
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(link->font().underline());
    const QRect rect = TemplateRect(about, IDC_WEB_LINK);
    QCOMPARE(PointerAt(about, rect.center()), Qt::PointingHandCursor);
}

void AboutDialogTest::webLinkOpensExactlyItsTarget_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<int>("opens");
    // Every point inside the rectangle opens the target once, including the far right where the
    // words may not reach, and a double click still opens it only once; a point just below opens
    // nothing.
    for (const char* where : {"on the words", "far right", "bottom-right corner"}) {
        QTest::newRow(where) << QString(where) << false << 1;
    }
    QTest::newRow("double click") << QStringLiteral("on the words") << true << 1;
    QTest::newRow("just below") << QStringLiteral("just below") << false << 0;
}

void AboutDialogTest::webLinkOpensExactlyItsTarget() {
    QFETCH(QString, where);
    QFETCH(bool, twice);
    QFETCH(int, opens);
    const OpenedTargets opened;
    const LicenceReader reader;
    CAboutDlg about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    ClickAt(about, PointIn(TemplateRect(about, IDC_WEB_LINK), where), twice);
    QCOMPARE(opened.targets, opens > 0 ? QStringList{Text(kWebLinkTargetId)} : QStringList{});
    // No licence dialog may open from the web link, and the About box stays open afterwards.
    QCOMPARE(reader.opened, 0);
    QVERIFY(about.isVisible());
}

void AboutDialogTest::webLinkReachesTheBrowser() {
    const Browser browser;
    CAboutDlg about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    ClickAt(about, PointIn(TemplateRect(about, IDC_WEB_LINK), "on the words"));
    // The URL built from the target text must arrive whole through QDesktopServices.
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(Text(kWebLinkTargetId))});
}

void AboutDialogTest::licenceLinkKeepsTheArrow() {
    CAboutDlg about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* link = about.ControlAs<CORVLabel>(IDC_LICENCE_LINK);
    QVERIFY(link != nullptr);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(link->font().underline());
    const QRect rect = TemplateRect(about, IDC_LICENCE_LINK);
    // Although it looks like the web link, the licence link keeps the arrow pointer, both on its
    // words and at its far right.
    QCOMPARE(PointerAt(about, PointIn(rect, "on the words")), Qt::ArrowCursor);
    QCOMPARE(PointerAt(about, PointIn(rect, "far right")), Qt::ArrowCursor);
}

void AboutDialogTest::licenceLinkOpensTheLicenceAnywhereInItsRectangle_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("opens");
    // The whole rectangle, corners included, opens the licence; points just past its bottom or
    // right edge do not.
    for (const char* where :
         {"on the words", "far right", "top-left corner", "bottom-right corner"}) {
        QTest::newRow(where) << QString(where) << 1;
    }
    for (const char* where : {"just below", "just right"}) {
        QTest::newRow(where) << QString(where) << 0;
    }
}

void AboutDialogTest::licenceLinkOpensTheLicenceAnywhereInItsRectangle() {
    QFETCH(QString, where);
    QFETCH(int, opens);
    const OpenedTargets opened;
    const LicenceReader reader;
    CAboutDlg about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    ClickAt(about, PointIn(TemplateRect(about, IDC_LICENCE_LINK), where));
    // Lets queued events and the reader's zero timer run before the count is read.
    QCoreApplication::processEvents();
    QCOMPARE(reader.opened, opens);
    if (opens > 0) {
        QCOMPARE(reader.parent, &about);
    }
    // The licence link hands nothing to the link opener.
    QVERIFY(opened.targets.isEmpty());
    QVERIFY(about.isVisible());
}

// OK, then the two links in template order; Enter or Space opens the one with focus.
void AboutDialogTest::linksAreReachedWithTabAndOpenedByKey() {
    const OpenedTargets opened;
    const LicenceReader reader;
    CAboutDlg about(nullptr);
    about.show();
    // Activation is set by hand because tests cannot rely on a window manager; focus then starts
    // on OK.
    QApplication::setActiveWindow(&about);
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QCOMPARE(QApplication::focusWidget(), about.Control(IDOK));

    PressOnFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.Control(IDC_LICENCE_LINK));
    // A window manager gives the About box back its activation, and with it
    // the link its focus, once the licence dialog has closed.
    for (const int key : {Qt::Key_Return, Qt::Key_Space}) {
        // Return and Space each open the licence once, and the reader closes it during the press;
        // activation is then restored by hand.
        PressOnFocus(key);
        QApplication::setActiveWindow(&about);
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(QApplication::focusWidget(), about.Control(IDC_LICENCE_LINK));
    }
    QCOMPARE(reader.opened, 2);
    QVERIFY(opened.targets.isEmpty());

    PressOnFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.Control(IDC_WEB_LINK));
    PressOnFocus(Qt::Key_Space);
    // Space and the keypad Enter each open the web target once, while the licence count stays at
    // 2.
    PressOnFocus(Qt::Key_Enter);
    QCOMPARE(opened.targets, (QStringList{Text(kWebLinkTargetId), Text(kWebLinkTargetId)}));
    QCOMPARE(reader.opened, 2);
    QVERIFY(about.isVisible());

    PressOnFocus(Qt::Key_Tab);
    // Tab wraps from the web link back to OK, so the chain has exactly these three stops.
    QCOMPARE(QApplication::focusWidget(), about.Control(IDOK));
}

void AboutDialogTest::okCloses() {
    CAboutDlg about(nullptr);
    // exec blocks, so OK is clicked from a zero timer that runs inside the loop exec starts; the
    // dialog is found through activeModalWidget.
    QTimer::singleShot(0, &about, [] {
        QWidget* modal = QApplication::activeModalWidget();
        QTest::mouseClick(GetDlgItemAs<QPushButton>(*modal, IDOK), Qt::LeftButton);
    });
    QCOMPARE(about.exec(), int(QDialog::Accepted));
}

void AboutDialogTest::licenceShowsTheWholeDocumentWithoutByteOrderMark() {
    CLicenceAgreementDlg licence(nullptr);
    auto* box = licence.ControlAs<QPlainTextEdit>(IDC_LICENCE_TEXT);
    QVERIFY(box != nullptr);
    const std::span<const std::uint8_t> bytes = LicenceText();
    // The first three bytes are skipped as the mark before decoding, so the document must be
    // longer than that.
    QVERIFY(bytes.size() > 3);
    const QString document = QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()) + 3,
                                               static_cast<qsizetype>(bytes.size() - 3))
                                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(box->toPlainText(), document);
    QVERIFY(!box->toPlainText().contains(QChar::ByteOrderMark));
    QVERIFY(!box->toPlainText().contains(QLatin1Char('\r')));
    // n newlines give n + 1 blocks, so the document's lines survive as lines.
    QCOMPARE(box->blockCount(), int(document.count(QLatin1Char('\n'))) + 1);
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(box->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));

    // Wrapped at the box's width: it scrolls down, never sideways.
    licence.show();
    QVERIFY(QTest::qWaitForWindowExposed(&licence));
    // A positive vertical range shows the text is taller than the box; a horizontal range of 0
    // shows that wrapping at the widget width leaves nothing to scroll sideways.
    QVERIFY(box->verticalScrollBar()->maximum() > 0);
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
}

void AboutDialogTest::licenceTextConversion_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    // Empty input and a lone mark both give an empty string. The mark is stripped only at the very
    // start, so text without it keeps its first letter, and a mark after other text stays in as a
    // character.
    QTest::newRow("nothing") << QByteArray() << QString();
    QTest::newRow("only the mark") << QByteArray("\xEF\xBB\xBF") << QString();
    QTest::newRow("mark and CRLF")
        << QByteArray("\xEF\xBB\xBFTerms\r\n\r\n1. Use\r\n") << QStringLiteral("Terms\n\n1. Use\n");
    QTest::newRow("no mark keeps the first letter")
        << QByteArray("Terms\r\nEnd") << QStringLiteral("Terms\nEnd");
    QTest::newRow("a mark inside stays")
        << QByteArray("A\xEF\xBB\xBF") << QString(QLatin1Char('A')) + QChar::ByteOrderMark;
}

void AboutDialogTest::licenceTextConversion() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    // The span covers the QByteArray's own bytes, which live until the end of the statement.
    QCOMPARE(LicenceDisplayText({data, static_cast<std::size_t>(bytes.size())}), shown);
}

void AboutDialogTest::textsFollowTheActiveLanguage_data() {
    QTest::addColumn<std::uint16_t>("langId");
    QTest::newRow("English") << std::uint16_t{kEnglish};
    QTest::newRow("Spanish") << std::uint16_t{10};
    QTest::newRow("Dutch") << std::uint16_t{19};
    QTest::newRow("German") << std::uint16_t{kGerman};
    QTest::newRow("French") << std::uint16_t{1036};
    QTest::newRow("Japanese") << std::uint16_t{1041};
    QTest::newRow("Polish") << std::uint16_t{1045};
}

void AboutDialogTest::textsFollowTheActiveLanguage() {
    QFETCH(std::uint16_t, langId);
    // The language is set before the dialog is built, and cleanup restores kEnglish afterwards.
    SetActiveLanguage(langId);
    const OpenedTargets opened;
    const LicenceReader reader;
    CAboutDlg about(nullptr);
    QCOMPARE(about.windowTitle(), Caption(IDD_ABOUTBOX, langId));
    // A row whose template repeats the English caption fails, so each language needs its own
    // caption.
    if (langId != kEnglish) {
        QVERIFY(about.windowTitle() != Caption(IDD_ABOUTBOX, kEnglish));
    }
    QCOMPARE(about.ControlAs<QLabel>(IDC_WEB_LINK)->text(), Text(kWebLinkTextId, langId));
    QCOMPARE(about.ControlAs<QLabel>(IDC_LICENCE_LINK)->text(),
             TemplateText(IDD_ABOUTBOX, IDC_LICENCE_LINK, langId));
    QCOMPARE(about.ControlAs<QLabel>(IDC_VERSION)->text(),
             QStringLiteral("Version 3.1.0 Build 41"));

    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    ClickAt(about, PointIn(TemplateRect(about, IDC_WEB_LINK), "on the words"));
    // The web link's target is taken from the row's language as well.
    QCOMPARE(opened.targets, QStringList{Text(kWebLinkTargetId, langId)});

    // The licence dialog is built over the About box without being shown; its text must be that
    // language's licence passed through LicenceDisplayText.
    const CLicenceAgreementDlg licence(&about);
    QCOMPARE(licence.windowTitle(), Caption(IDD_LICENCE, langId));
    QCOMPARE(licence.ControlAs<QPlainTextEdit>(IDC_LICENCE_TEXT)->toPlainText(),
             LicenceDisplayText(LicenceText(langId)));
}

QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
