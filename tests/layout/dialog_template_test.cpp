// Dialogs built from the resource templates: every template of every compiled
// language, checked control by control against its template row, plus tab
// order, window flags, the password mask and the lookup by id. Pixels are
// expected from the base units of the dialog's own font, so the checks hold
// with any installed fonts.

#include "resources/ActiveLanguage.h"
#include "resources/Bitmap.h"
#include "resources/CompiledLanguages.h"
#include "resources/FindTemplate.h"
#include "resources/LanguageFallbackChain.h"
#include "resources/ResourceIds.h"
#include "resources/TemplateStyles.h"
#include "layout/CTemplateDialog.h"
#include "layout/DialogBaseUnits.h"
#include "layout/DialogTemplateBuilder.h"
#include "layout/DlgItem.h"
#include "layout/TemplateValues.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <vector>

namespace {

// Looks up a compiled template; every id used here is expected to exist, and a missing one trips
// the assertion.
const DialogTemplate& TemplateOf(int templateId, int langId) {
    const DialogTemplate* found = FindDialogTemplate(static_cast<std::uint16_t>(templateId),
                                                     static_cast<std::uint16_t>(langId));
    Q_ASSERT(found != nullptr);
    return *found;
}

// The template's language is passed on too, so the build uses the language the template came from.
void Build(QDialog& dialog, int templateId, int langId) {
    BuildDialogFromTemplate(dialog, TemplateOf(templateId, langId),
                            static_cast<std::uint16_t>(langId));
}

// The dialog's controls in creation order, which is template order.
std::vector<QWidget*> Controls(const QDialog& dialog) {
    // Children without an id are skipped, so the result can be paired index by index with the
    // template's controls.
    std::vector<QWidget*> controls;
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (DlgItemId(*child)) {
            controls.push_back(child);
        }
    }
    return controls;
}

// The Qt class that stands in for each Windows class and kind.
const char* ExpectedClass(const DialogControl& control) {
    const std::string_view name = control.className;
    if (name == kButtonClass) {
        // Only BS_AUTOCHECKBOX maps to a check box, and every other button kind, default push
        // included, maps to QPushButton. Any class not listed is expected to be a plain QWidget.
        return (control.style & BS_TYPEMASK) == BS_AUTOCHECKBOX ? "QCheckBox" : "QPushButton";
    }
    if (name == kStaticClass) {
        return "QLabel";
    }
    if (name == kEditClass) {
        return "QLineEdit";
    }
    if (name == kRichEditClass) {
        return "QPlainTextEdit";
    }
    if (name == kProgressClass) {
        return "QProgressBar";
    }
    return "QWidget";
}

bool IsImageStatic(const DialogControl& control) {
    // Icon and bitmap statics show a picture, so CheckControl checks their pixmap instead of their
    // text.
    const std::uint32_t kind = control.style & SS_TYPEMASK;
    return control.className == kStaticClass && (kind == SS_ICON || kind == SS_BITMAP);
}

bool IsDefaultButton(const DialogTemplate& dialogTemplate, const DialogControl& control) {
    // When any button in the template is BS_DEFPUSHBUTTON, only those are default; otherwise the
    // control with id IDOK is.
    const auto isDefPush = [](const DialogControl& c) {
        return c.className == kButtonClass && (c.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    };
    if (std::ranges::any_of(dialogTemplate.controls, isDefPush)) {
        return isDefPush(control);
    }
    return control.id == IDOK;
}

// A bitmap static takes its bitmap's size at the template position.
QRect ExpectedGeometry(const DialogControl& control, DialogBaseUnits units) {
    // A bitmap static keeps the mapped top-left but takes the bitmap's own pixel size, while icon
    // statics keep the mapped size.
    const QRect mapped = MapDialogRect(control.rect, units);
    if (control.className == kStaticClass && (control.style & SS_TYPEMASK) == SS_BITMAP) {
        const BitmapImage bitmap = FindBitmap(control.imageId);
        return {mapped.topLeft(), QSize(bitmap.width, bitmap.height)};
    }
    return mapped;
}

// Other widgets, such as a progress bar, show no text, so their template text must be empty for
// the comparison to hold.
QString ShownText(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        return edit->text();
    }
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(&widget)) {
        return box->toPlainText();
    }
    return {};
}

// Both editors take read-only from ES_READONLY. Only the line edit can mask input. Only the plain
// text edit is expected to wrap at its width and to show a vertical scroll bar as needed exactly
// when WS_VSCROLL is set.
void CheckEditState(const QWidget& widget, const DialogControl& control) {
    const bool readOnly = HasStyle(control.style, ES_READONLY);
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        QCOMPARE(edit->isReadOnly(), readOnly);
        QCOMPARE(edit->echoMode() == QLineEdit::Password, HasStyle(control.style, ES_PASSWORD));
    }
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(&widget)) {
        QCOMPARE(box->isReadOnly(), readOnly);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(box->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded,
                 HasStyle(control.style, WS_VSCROLL));
    }
}

void CheckControl(const QDialog& dialog, const DialogTemplate& dialogTemplate,
                  const DialogControl& control, const QWidget& widget) {
    // A failing check returns from this helper only, and the caller goes on with the next control.
    QVERIFY(DlgItemId(widget) == control.id);
    QCOMPARE(widget.metaObject()->className(), ExpectedClass(control));
    // isVisibleTo is used because the dialog is never shown, so isVisible would be false for every
    // control.
    QCOMPARE(widget.isVisibleTo(&dialog), HasStyle(control.style, WS_VISIBLE));
    QCOMPARE(widget.isEnabled(), !HasStyle(control.style, WS_DISABLED));
    QCOMPARE((widget.focusPolicy() & Qt::TabFocus) != 0, HasStyle(control.style, WS_TABSTOP));
    // Expected pixels come from base units measured on the dialog's own font, so the check holds
    // with whatever font is installed.
    QCOMPARE(widget.geometry(), ExpectedGeometry(control, MeasureDialogBaseUnits(dialog.font())));
    if (IsImageStatic(control)) {
        // The class check above has already returned unless the widget is exactly a QLabel, so
        // this cast cannot be null.
        QVERIFY(!qobject_cast<const QLabel*>(&widget)->pixmap().isNull());
    } else {
        QCOMPARE(ShownText(widget), QStringFromUtf8(control.text));
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        QCOMPARE(button->isDefault(), IsDefaultButton(dialogTemplate, control));
    }
    CheckEditState(widget, control);
}

void AddTemplateRows() {
    QTest::addColumn<int>("templateId");
    QTest::addColumn<int>("langId");
    for (const LanguageResources* language : CompiledLanguages()) {
        for (const DialogTemplate& dialogTemplate : language->dialogs) {
            // One row per template of each compiled language, named templateId/langId.
            QTest::addRow("%d/%d", dialogTemplate.id, language->langId)
                << int{dialogTemplate.id} << int{language->langId};
        }
    }
}

// A test template: mnemonic statics before an edit, at the end (wrapping
// to the first tab stop) and with SS_NOPREFIX.
constexpr DialogControl kMnemonicControls[] = {
    {10, "STATIC", "&Name", kTextStyle, 0, {4, 4, 40, 8}},
    {11, "EDIT", "", kPasswordEditStyle & ~ES_PASSWORD, 0, {50, 4, 80, 12}},
    {12, "STATIC", "A && B", kTextStyle | SS_NOPREFIX, 0, {4, 20, 40, 8}},
    {13, "BUTTON", "OK", kDefaultButtonStyle, 0, {80, 20, 50, 14}},
    {14, "STATIC", "&Last", kTextStyle, 0, {4, 40, 40, 8}},
};
// The template goes straight to BuildDialogFromTemplate, so it needs no entry among the compiled
// resources.
constexpr DialogTemplate kMnemonicDialog{1, "Mnemonics",     kModalDialogStyle,
                                         0, {0, 0, 140, 60}, kMnemonicControls};

} // namespace

class DialogTemplateTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlFollowsItsTemplateRow_data() { AddTemplateRows(); }
    void everyControlFollowsItsTemplateRow() {
        QFETCH(int, templateId);
        QFETCH(int, langId);
        const DialogTemplate& dialogTemplate = TemplateOf(templateId, langId);
        QDialog dialog;
        Build(dialog, templateId, langId);

        QCOMPARE(dialog.windowTitle(), QStringFromUtf8(dialogTemplate.caption));
        // The dialog's size maps from the template rectangle with the same units as its controls.
        QCOMPARE(dialog.size(),
                 MapDialogSize(dialogTemplate.rect, MeasureDialogBaseUnits(dialog.font())));
        const std::vector<QWidget*> controls = Controls(dialog);
        // Creation order is template order, so once the counts match, the i-th widget is checked
        // against the i-th row, and GetDlgItem must find each id.
        QCOMPARE(controls.size(), dialogTemplate.controls.size());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DialogControl& control = dialogTemplate.controls[i];
            QVERIFY(GetDlgItem(dialog, control.id) != nullptr);
            CheckControl(dialog, dialogTemplate, control, *controls[i]);
        }
    }

    void tabOrderIsTemplateOrderOfTabStops_data() { AddTemplateRows(); }
    void tabOrderIsTemplateOrderOfTabStops() {
        QFETCH(int, templateId);
        QFETCH(int, langId);
        const DialogTemplate& dialogTemplate = TemplateOf(templateId, langId);
        QDialog dialog;
        Build(dialog, templateId, langId);

        // The expected chain is the ids of WS_TABSTOP controls in template order.
        std::vector<int> expected;
        for (const DialogControl& control : dialogTemplate.controls) {
            if (HasStyle(control.style, WS_TABSTOP)) {
                expected.push_back(control.id);
            }
        }
        std::vector<int> chain;
        QWidget* widget = &dialog;
        // The focus chain is a ring that comes back to the dialog, which ends the walk; widgets
        // without an id or without tab focus are skipped.
        while ((widget = widget->nextInFocusChain()) != &dialog) {
            if (DlgItemId(*widget) && (widget->focusPolicy() & Qt::TabFocus) != 0) {
                chain.push_back(*DlgItemId(*widget));
            }
        }
        QCOMPARE(chain, expected);
    }

    void windowFlagsFollowTheStyles_data() {
        QTest::addColumn<std::uint16_t>("templateId");
        QTest::addColumn<bool>("title");
        QTest::addColumn<bool>("closeButton");
        QTest::addColumn<bool>("minimizeButton");
        QTest::addColumn<bool>("onTop");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<bool>("acceptsDrops");
        QTest::addColumn<bool>("appWindow");
        constexpr bool yes = true;
        constexpr bool no = false;
        // clang-format off
        // The template, then: title, close, minimise, on top, sizable, drops, app window.
        QTest::newRow("main")    << IDD_MAIN       << yes << yes << no  << no  << no  << yes << yes;
        QTest::newRow("working") << IDD_WORKING    << no  << no  << no  << yes << no  << no  << no;
        QTest::newRow("progress")<< IDD_PROGRESS   << no  << no  << no  << no  << no  << no  << no;
        QTest::newRow("password")<< IDD_PASSPHRASE << yes << yes << no  << no  << no  << no  << no;
        // No system menu, so no caption buttons at all, the minimise box included.
        QTest::newRow("viewer")  << IDD_VIEWER     << yes << no  << no  << no  << yes << no  << no;
        // clang-format on
    }
    void windowFlagsFollowTheStyles() {
        QFETCH(std::uint16_t, templateId);
        QFETCH(bool, title);
        QFETCH(bool, closeButton);
        QFETCH(bool, minimizeButton);
        QFETCH(bool, onTop);
        QFETCH(bool, resizable);
        QFETCH(bool, acceptsDrops);
        QFETCH(bool, appWindow);
        QDialog dialog;
        Build(dialog, templateId, LANGID_ENGLISH);

        // Close button and system menu are expected together, the maximise button never, and a
        // frameless window exactly when there is no title.
        const Qt::WindowFlags flags = dialog.windowFlags();
        QCOMPARE(flags.testFlag(Qt::WindowTitleHint), title);
        QCOMPARE(flags.testFlag(Qt::FramelessWindowHint), !title);
        QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeButton);
        QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), closeButton);
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimizeButton);
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(flags.testFlag(Qt::WindowStaysOnTopHint), onTop);
        // A fixed-size dialog has equal minimum and maximum sizes, so any difference means it can
        // be resized.
        QCOMPARE(dialog.minimumSize() != dialog.maximumSize(), resizable);
        QCOMPARE(dialog.acceptDrops(), acceptsDrops);
        // App-window rows expect a top-level Qt::Window, and the others Qt::Dialog.
        QCOMPARE(dialog.windowType(), appWindow ? Qt::Window : Qt::Dialog);
    }

    void passwordEditsMaskWithABlackCircle() {
        QDialog dialog;
        Build(dialog, IDD_PASSPHRASE, LANGID_ENGLISH);
        for (const int id : {IDC_PASSWORD, IDC_CONFIRM}) {
            auto* edit = GetDlgItemAs<QLineEdit>(dialog, id);
            QVERIFY(edit != nullptr);
            // The text keeps the typed characters, while the display shows one U+25CF per
            // character, three here.
            QTest::keyClicks(edit, QStringLiteral("pa5"));
            QCOMPARE(edit->text(), QStringLiteral("pa5"));
            QCOMPARE(edit->displayText(), QString(3, QChar(0x25CF)));
        }
    }

    void mnemonicStaticsTakeTheNextTabStopAsBuddy() {
        QDialog dialog;
        BuildDialogFromTemplate(dialog, kMnemonicDialog, LANGID_ENGLISH);
        QCOMPARE(GetDlgItemAs<QLabel>(dialog, 10)->buddy(), GetDlgItem(dialog, 11));
        QCOMPARE(GetDlgItemAs<QLabel>(dialog, 12)->buddy(), nullptr);
        QCOMPARE(GetDlgItemAs<QLabel>(dialog, 14)->buddy(), GetDlgItem(dialog, 11));
    }

    void templateDialogUsesTheActiveLanguageAndFindsControlsById() {
        // Each dialog takes its template in the language active when it is constructed and keeps
        // it after the switch back to English.
        SetActiveLanguage(1031);
        const CTemplateDialog german(IDD_MAIN);
        SetActiveLanguage(0x0419); // no Russian resources: English serves
        const CTemplateDialog fallback(IDD_PASSPHRASE);
        // Id 1 has no compiled template.
        const CTemplateDialog missing(1);
        SetActiveLanguage(LANGID_ENGLISH);

        QCOMPARE(german.ControlAs<QPushButton>(IDC_ENCRYPT)->text(),
                 QStringLiteral("&Verschlüsseln"));
        QCOMPARE(german.Template(), FindDialogTemplate(IDD_MAIN, 1031));
        QCOMPARE(fallback.Control(IDC_PASSWORD_LABEL)->metaObject()->className(), "QLabel");
        QCOMPARE(fallback.ControlAs<QLabel>(IDC_PASSWORD_LABEL)->text(),
                 QStringLiteral("Password"));
        // ControlAs gives nullptr for an existing control of another class, and Control gives
        // nullptr for an unknown id.
        QCOMPARE(fallback.ControlAs<QPushButton>(IDC_PASSWORD_LABEL), nullptr);
        QCOMPARE(fallback.Control(4711), nullptr);
        // Without a template, Template() is null and no control with an id is built.
        QCOMPARE(missing.Template(), nullptr);
        QVERIFY(Controls(missing).empty());
    }
};

QTEST_MAIN(DialogTemplateTest)
#include "dialog_template_test.moc"
