/*
 * Turns the paths picked in the file chooser into file URLs, then sorts them as dropped locations
 * are sorted.
 */
#include "ui/ChooseFilesToOpen.h"

#include <QFileDialog>
#include <QList>
#include <QUrl>

DroppedLocations ChooseFilesToOpen(QWidget* parent) {
    QList<QUrl> chosen;
    for (const QString& path : QFileDialog::getOpenFileNames(parent)) {
        chosen.push_back(QUrl::fromLocalFile(path));
    }
    return SortDroppedLocations(chosen);
}
