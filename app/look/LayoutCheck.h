#pragma once
// What looks wrong in a built dialog, with the fonts and style of this machine:
// a text that needs more room than its control has (a push button or check box
// as the style draws it, with its bevel, focus frame and indicator; a static as
// its lines wrap), a wrapped text that leaves a lone word-end of fewer than
// three characters on its last line, and visible controls that overlap. One
// line per problem, naming the control id.

#include <QDialog>
#include <QStringList>

QStringList FindLayoutProblems(const QDialog& dialog);
