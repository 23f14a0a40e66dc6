#pragma once
// The error box of a failed container operation: its text as the flow composed it (lead-in and
// the reason for the code), caption the application title, error icon, one OK button, modal over
// parent. Nothing is shown for an empty text (success, or a text the string table lacks).

#include <string>

class QWidget;

void ShowResultMessage(QWidget* parent, const std::string& text);
