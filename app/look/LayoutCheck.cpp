#include "LayoutCheck.h"

#include "layout/DlgItem.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace {

// Fewer letters than this alone on the last line of a wrapped text is a widow.
constexpr int kShortestLastLine = 3;

QString Describe(const QWidget& control, const QString& problem) {
    return QStringLiteral("control %1: %2").arg(DlgItemId(control).value_or(0)).arg(problem);
}

QString RoomProblem(const QString& text, QSize needed, QSize has) {
    if (needed.width() <= has.width() && needed.height() <= has.height()) {
        return {};
    }
    return QStringLiteral("text \"%1\" needs %2x%3 px, has %4x%5")
        .arg(text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(has.width())
        .arg(has.height());
}

// The lines the label's text breaks into at the label's width.
QStringList WrappedLines(const QLabel& label) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.width());
        lines << label.text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

int Letters(const QString& text) {
    return static_cast<int>(std::ranges::count_if(text, [](QChar c) { return c.isLetterOrNumber(); }));
}

QString WidowProblem(const QLabel& label) {
    if (!label.wordWrap() || label.text().contains(QLatin1Char('\n'))) {
        return {};
    }
    const QStringList lines = WrappedLines(label);
    if (lines.size() < 2 || Letters(lines.back()) >= kShortestLastLine) {
        return {};
    }
    return QStringLiteral("text \"%1\" leaves \"%2\" alone on its last line")
        .arg(label.text(), lines.back().trimmed());
}

QString LabelProblem(const QLabel& label) {
    if (label.text().isEmpty()) {
        return {};
    }
    const int flags = static_cast<int>(label.alignment()) | Qt::TextWordWrap |
                      (label.buddy() != nullptr ? Qt::TextShowMnemonic : 0);
    const QRect needed = label.fontMetrics().boundingRect(
        QRect(0, 0, label.width(), QWIDGETSIZE_MAX), flags, label.text());
    const QString room = RoomProblem(label.text(), needed.size(), label.size());
    return room.isEmpty() ? WidowProblem(label) : room;
}

// The size the style gives a push button around its text: bevel, focus frame
// and padding. The style's minimum width is left out: it is a preference for
// short texts, not room a text needs.
QString ButtonProblem(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    if (button.autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    if (button.isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    const QSize needed =
        button.style()->sizeFromContents(QStyle::CT_PushButton, &option, text, &button);
    return RoomProblem(button.text(), needed, button.size());
}

// Across: indicator, spacing and text as the style lays them out; down: the
// taller of indicator and text line (the style's focus padding is a
// preference for free layouts).
QString CheckBoxProblem(const QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const QSize text = box.style()
                           ->itemTextRect(box.fontMetrics(), {}, Qt::TextShowMnemonic, false,
                                          box.text())
                           .size();
    const QSize styled = box.style()->sizeFromContents(QStyle::CT_CheckBox, &option, text, &box);
    const int indicator = box.style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, &box);
    return RoomProblem(box.text(), {styled.width(), std::max(indicator, text.height())},
                       box.size());
}

QString TextProblem(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return LabelProblem(*label);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return ButtonProblem(*button);
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
        return CheckBoxProblem(*box);
    }
    return {};
}

// Controls that abut in dialog units may share a pixel column, as each
// coordinate is rounded on its own.
bool Overlap(const QWidget& a, const QWidget& b) {
    const QRect shared = a.geometry().intersected(b.geometry());
    return shared.width() > 1 && shared.height() > 1;
}

std::vector<const QWidget*> VisibleControls(const QDialog& dialog) {
    std::vector<const QWidget*> controls;
    for (const QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (DlgItemId(*child).has_value() && child->isVisibleTo(&dialog)) {
            controls.push_back(child);
        }
    }
    return controls;
}

} // namespace

QStringList FindLayoutProblems(const QDialog& dialog) {
    QStringList problems;
    const std::vector<const QWidget*> controls = VisibleControls(dialog);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QString problem = TextProblem(*controls[i]);
        if (!problem.isEmpty()) {
            problems << Describe(*controls[i], problem);
        }
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (Overlap(*controls[i], *controls[j])) {
                problems << Describe(
                    *controls[i],
                    QStringLiteral("overlaps control %1").arg(DlgItemId(*controls[j]).value_or(0)));
            }
        }
    }
    return problems;
}
