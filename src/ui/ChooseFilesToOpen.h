#pragma once
// Open Files: the desktop's file chooser over parent, several existing files at once; the choice
// as the locations of a drop, empty when the user cancels.

#include "ui/DroppedLocations.h"

class QWidget;

[[nodiscard]] DroppedLocations ChooseFilesToOpen(QWidget* parent);
