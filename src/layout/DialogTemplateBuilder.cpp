#include "layout/DialogTemplateBuilder.h"

#include "resources/ActiveLanguage.h"
#include "resources/FindTemplate.h"
#include "resources/ResourceIds.h"
#include "resources/WindowStyles.h"
#include "layout/ControlFactory.h"
#include "layout/DialogBaseUnits.h"
#include "layout/DialogWindowFlags.h"
#include "layout/DlgItem.h"
#include "layout/TemplateFont.h"
#include "layout/TemplateValues.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

// Windows draws a captionless modal frame around the client area; Qt has no
// such frame, so a raised panel along the client's edge stands in for it.
void AddModalFrame(QDialog& dialog) {
    auto* frame = new QFrame(&dialog);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    frame->setGeometry(dialog.rect());
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->lower();
}

void ApplyWindowStyle(QDialog& dialog, const DialogTemplate& dialogTemplate,
                      DialogBaseUnits units) {
    dialog.setWindowTitle(QStringFromUtf8(dialogTemplate.caption));
    dialog.setWindowFlags(WindowFlagsForStyle(dialogTemplate.style, dialogTemplate.exStyle));
    const QSize client = MapDialogSize(dialogTemplate.rect, units);
    if (HasSizingBorder(dialogTemplate.style)) {
        dialog.resize(client);
    } else {
        dialog.setFixedSize(client);
    }
    dialog.setAcceptDrops(HasStyle(dialogTemplate.exStyle, WS_EX_ACCEPTFILES));
    if (!HasStyle(dialogTemplate.style, WS_CAPTION) &&
        HasStyle(dialogTemplate.style, DS_MODALFRAME)) {
        AddModalFrame(dialog);
    }
}

void ApplyControlStyle(QWidget& widget, const DialogControl& control) {
    SetDlgItemId(widget, control.id);
    widget.setEnabled(!HasStyle(control.style, WS_DISABLED));
    if (!HasStyle(control.style, WS_VISIBLE)) {
        widget.hide();
    }
    if (!HasStyle(control.style, WS_TABSTOP)) {
        widget.setFocusPolicy(Qt::NoFocus);
    } else if ((widget.focusPolicy() & Qt::TabFocus) == 0) {
        widget.setFocusPolicy(Qt::StrongFocus);
    }
}

// Gives each static whose '&' marks a mnemonic the next tab stop in template
// order as its buddy, wrapping around at the end as the dialog manager's
// search does.
class MnemonicBuddies {
public:
    void Add(QWidget& widget, const DialogControl& control) {
        if (QLabel* label = MnemonicLabel(widget, control)) {
            m_pendingLabel = label;
        }
        if (!HasStyle(control.style, WS_TABSTOP)) {
            return;
        }
        if (m_firstTabStop == nullptr) {
            m_firstTabStop = &widget;
        }
        GiveBuddy(widget);
    }

    void Close() {
        if (m_firstTabStop != nullptr) {
            GiveBuddy(*m_firstTabStop);
        }
    }

private:
    static QLabel* MnemonicLabel(QWidget& widget, const DialogControl& control) {
        auto* label = qobject_cast<QLabel*>(&widget);
        const bool hasPrefix = !HasStyle(control.style, SS_NOPREFIX) &&
                               control.text.find('&') != std::string_view::npos;
        return hasPrefix ? label : nullptr;
    }

    void GiveBuddy(QWidget& widget) {
        if (m_pendingLabel != nullptr) {
            m_pendingLabel->setBuddy(&widget);
            m_pendingLabel = nullptr;
        }
    }

    QWidget* m_firstTabStop = nullptr;
    QLabel* m_pendingLabel = nullptr;
};

// "&Open" reads "Open"; a mnemonic in brackets after the text, as Japanese
// writes it ("開く(&O)"), is left out whole.
QString WithoutMnemonic(const QString& text) {
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^&]\\)$"));
    static const QRegularExpression single(QStringLiteral("&(.)"));
    return QString(text).remove(bracketed).replace(single, QStringLiteral("\\1"));
}

// Names every control for assistive technologies as Windows does: by its own
// text, else by its label, the static text that precedes it in tab order
// (searching back and round, as the dialog manager does). A static on the
// control's row just left of it is its label first, since some templates
// list their labels after the fields. A control with no label at all is
// named by the dialog's caption. A control with text of its own and a label
// on its row gets that label as its description.
class AccessibleNames {
public:
    void Add(QWidget& widget, const DialogControl& control) {
        m_controls.push_back({&widget, &control});
    }

    void Apply(const QDialog& dialog) const {
        for (std::size_t i = 0; i < m_controls.size(); ++i) {
            // A static's name is its text as it stands; the program rewrites some of them.
            if (IsTextStatic(*m_controls[i].control)) {
                continue;
            }
            QWidget& widget = *m_controls[i].widget;
            const QString own = WithoutMnemonic(QStringFromUtf8(m_controls[i].control->text));
            const QString rowLabel = RowLabelOf(i);
            if (!own.isEmpty()) {
                widget.setAccessibleName(own);
                if (!rowLabel.isEmpty() && rowLabel != own) {
                    widget.setAccessibleDescription(rowLabel);
                }
                continue;
            }
            const QString label = rowLabel.isEmpty() ? StaticBefore(i) : rowLabel;
            widget.setAccessibleName(label.isEmpty() ? dialog.windowTitle() : label);
        }
    }

private:
    struct Entry {
        QWidget* widget;
        const DialogControl* control;
    };

    static bool IsTextStatic(const DialogControl& control) {
        return SameClass(control.className, kStaticClass) && !control.text.empty() &&
               (control.style & SS_TYPEMASK) != SS_ICON && (control.style & SS_TYPEMASK) != SS_BITMAP;
    }

    static bool SameClass(std::string_view a, std::string_view b) {
        return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
                   .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
                            Qt::CaseInsensitive) == 0;
    }

    // A one-line static on the control's row, left of it: the control's
    // extent holds the label's middle. A taller static is a hint, not a label.
    static bool LeftOnRow(const DialogRect& label, const DialogRect& control) {
        constexpr int kOneLineHeight = 10;
        const int middle = label.y + label.height / 2;
        return label.height <= kOneLineHeight && label.x + label.width <= control.x &&
               middle >= control.y &&
               middle <= control.y + control.height;
    }

    QString RowLabelOf(std::size_t index) const {
        const DialogControl& control = *m_controls[index].control;
        if (IsTextStatic(control)) {
            return {};
        }
        const DialogControl* rowLabel = nullptr;
        for (const Entry& entry : m_controls) {
            const DialogControl& other = *entry.control;
            if (IsTextStatic(other) && LeftOnRow(other.rect, control.rect) &&
                (rowLabel == nullptr || other.rect.x > rowLabel->rect.x)) {
                rowLabel = &other;
            }
        }
        return rowLabel != nullptr ? WithoutMnemonic(QStringFromUtf8(rowLabel->text)) : QString();
    }

    QString StaticBefore(std::size_t index) const {
        for (std::size_t step = 1; step < m_controls.size(); ++step) {
            const DialogControl& other =
                *m_controls[(index + m_controls.size() - step) % m_controls.size()].control;
            if (HasStyle(other.style, WS_TABSTOP)) {
                return {};
            }
            if (IsTextStatic(other)) {
                return WithoutMnemonic(QStringFromUtf8(other.text));
            }
        }
        return {};
    }

    std::vector<Entry> m_controls;
};

// Without a BS_DEFPUSHBUTTON the dialog manager's default id is IDOK. Left
// alone, QDialog would make its first push button the default instead.
void SetDefaultButton(QDialog& dialog) {
    const auto buttons = dialog.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    if (std::ranges::any_of(buttons, &QPushButton::isDefault)) {
        return;
    }
    if (auto* ok = GetDlgItemAs<QPushButton>(dialog, IDOK)) {
        ok->setDefault(true);
    }
}

} // namespace

void BuildDialogFromTemplate(QDialog& dialog, const DialogTemplate& dialogTemplate,
                             std::uint16_t langId) {
    const QFont font = ResolveTemplateFont(dialogTemplate.font, langId);
    dialog.setFont(font);
    const DialogBaseUnits units = MeasureDialogBaseUnits(font);
    ApplyWindowStyle(dialog, dialogTemplate, units);

    // Qt's focus chain is creation order, so the tab order is template order.
    MnemonicBuddies buddies;
    AccessibleNames names;
    for (const DialogControl& control : dialogTemplate.controls) {
        QWidget* widget = CreateControlWidget(control, MapDialogRect(control.rect, units), dialog);
        ApplyControlStyle(*widget, control);
        buddies.Add(*widget, control);
        names.Add(*widget, control);
    }
    buddies.Close();
    names.Apply(dialog);
    SetDefaultButton(dialog);
}

bool BuildDialogFromTemplate(QDialog& dialog, std::uint16_t templateId, std::uint16_t langId) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId, langId);
    if (dialogTemplate == nullptr) {
        return false;
    }
    BuildDialogFromTemplate(dialog, *dialogTemplate, langId);
    return true;
}

bool BuildDialogFromTemplate(QDialog& dialog, std::uint16_t templateId) {
    return BuildDialogFromTemplate(dialog, templateId, ActiveLanguage());
}
