// The layout check: it finds a text without room in a control of its own
// making, and every dialog of every compiled language passes it with the
// fonts of the run (CTest runs it under several font configurations).

#include "LayoutCheck.h"
#include "layout/CTemplateDialog.h"
#include "layout/DlgItem.h"
#include "layout/EveryDialogRows.h"
#include "resources/ActiveLanguage.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// The id each probe control gets through SetDlgItemId, as template-built controls carry one.
constexpr int kControlId = 1000;

// The width the style needs around a push button's text.
int ButtonWidthNeeded(const QPushButton& button) {
    // The option is filled from the button as for painting, with AutoDefaultButton added, so the
    // size includes any room the style keeps for that feature.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features |= QStyleOptionButton::AutoDefaultButton;
    // TextShowMnemonic measures the text as drawn, with the ampersand marking a mnemonic instead
    // of taking a character's width.
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, text, &button).width();
}

} // namespace

class LayoutCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Width in pixels relative to what the text needs.
    void checkFindsTextsWithoutRoom_data() {
        // Each control gets the width its text needs plus spareWidth. A spare of 0 must pass, and
        // one pixel short must be flagged.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("spareWidth");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("button with its padding") << "button" << "&Verschlüsseln" << 0 << false;
        QTest::newRow("button text touching its bevel")
            << "button" << "&Verschlüsseln" << -1 << true;
        QTest::newRow("check box with room") << "checkbox" << "&Show Typing" << 0 << false;
        QTest::newRow("check box text clipped") << "checkbox" << "&Show Typing" << -1 << true;
        QTest::newRow("label with room") << "label" << "Kopiuj całość" << 0 << false;
        QTest::newRow("label clipped") << "label" << "Kopiuj całość" << -1 << true;
    }
    void checkFindsTextsWithoutRoom() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(int, spareWidth);
        QFETCH(bool, flagged);
        QDialog dialog;
        dialog.resize(600, 200);
        QWidget* control = nullptr;
        int needed = 0;
        if (kind == QLatin1String("button")) {
            auto* button = new QPushButton(text, &dialog);
            needed = ButtonWidthNeeded(*button);
            control = button;
        } else if (kind == QLatin1String("checkbox")) {
            control = new QCheckBox(text, &dialog);
            // A check box needs its whole size hint, indicator and spacing included.
            needed = control->sizeHint().width();
        } else {
            auto* label = new QLabel(text, &dialog);
            label->setWordWrap(true);
            // A label's need is the single-line width of its text, even though word wrap is on and
            // the height below leaves room for two lines.
            needed = label->fontMetrics().size(0, text).width();
            control = label;
        }
        SetDlgItemId(*control, kControlId);
        control->setGeometry(10, 10, needed + spareWidth, 2 * control->fontMetrics().height());
        const QStringList problems = FindLayoutProblems(dialog);
        // The failure message lists the problems found, one per line.
        QVERIFY2(problems.isEmpty() != flagged, qPrintable(problems.join(u'\n')));
    }

    void checkFindsALoneWordEndOnTheLastLine() {
        QDialog dialog;
        const QString text = QStringLiteral("ファイルをドロップして、暗号化または復号します。");
        auto* label = new QLabel(text, &dialog);
        label->setWordWrap(true);
        SetDlgItemId(*label, kControlId);
        const QFontMetrics metrics = label->fontMetrics();
        // One pixel wider than the text without its last two characters, the label wraps those two
        // alone onto the last line, and exactly one problem is expected. At the full width plus
        // one pixel none is.
        const int withoutEnd = metrics.horizontalAdvance(text.left(text.size() - 2));
        label->setGeometry(0, 0, withoutEnd + 1, 3 * metrics.height());
        QCOMPARE(FindLayoutProblems(dialog).size(), 1);
        label->resize(metrics.horizontalAdvance(text) + 1, label->height());
        QCOMPARE(FindLayoutProblems(dialog), QStringList());
    }

    void everyDialogOfEveryLanguageFits_data() {
        AddEveryDialogOfEveryLanguage();
    }
    void everyDialogOfEveryLanguageFits() {
        QFETCH(std::uint16_t, langId);
        QFETCH(std::uint16_t, templateId);
        // The language is set first, because CTemplateDialog picks its template in the active
        // language when constructed.
        SetActiveLanguage(langId);
        const CTemplateDialog dialog(templateId);
        // A dialog without a template has no controls and would pass trivially, so its template
        // must be found.
        QVERIFY(dialog.Template() != nullptr);
        const QStringList problems = FindLayoutProblems(dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
};

QTEST_MAIN(LayoutCheckTest)
#include "layout_check_test.moc"
