#pragma once
// Test helper: the controls of a window that a user can reach or work but
// that assistive technologies cannot name (no name, or a name that still
// shows a mnemonic mark), found through QAccessible as a screen reader does.

#include "layout/DlgItem.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

inline bool IsInteractive(const QAccessibleInterface& control) {
    switch (control.role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::EditableText:
    case QAccessible::ProgressBar:
        return true;
    default:
        return control.state().focusable;
    }
}

inline void CollectUnnamed(QAccessibleInterface& parent, QStringList& unnamed) {
    for (int i = 0; i < parent.childCount(); ++i) {
        QAccessibleInterface* child = parent.child(i);
        if (child == nullptr) {
            continue;
        }
        const QString name = child->text(QAccessible::Name);
        const bool markedMnemonic = name.contains(QRegularExpression(QStringLiteral("&[^&]")));
        if (IsInteractive(*child) && (name.trimmed().isEmpty() || markedMnemonic)) {
            const QWidget* widget = qobject_cast<const QWidget*>(child->object());
            unnamed << QStringLiteral("control %1 (role %2) named \"%3\"")
                           .arg(widget != nullptr ? DlgItemId(*widget).value_or(0) : 0)
                           .arg(child->role())
                           .arg(name);
        }
        CollectUnnamed(*child, unnamed);
    }
}

inline QStringList UnnamedControls(QWidget& window) {
    QStringList unnamed;
    CollectUnnamed(*QAccessible::queryAccessibleInterface(&window), unnamed);
    return unnamed;
}
