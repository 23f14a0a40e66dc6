#include "jobs/RunFileJobs.h"

#include "jobs/CWorkingProgressDlg.h"

#include <QFile>
#include <QWidget>

void RunFileJobs(QWidget* mainWindow, const QStringList& localPaths,
                 const PasswordPrompt& passwordPrompt) {
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(localPaths.size()));
    for (const QString& path : localPaths) {
        paths.push_back(QFile::encodeName(path).toStdString());
    }
    CWorkingProgressDlg dialog(std::move(paths), passwordPrompt, mainWindow);
    dialog.exec();
    // The password dialog and the progress dialog close one after the other; a window manager
    // may then give the focus to neither's owner, and the keyboard would reach no window.
    if (mainWindow != nullptr && mainWindow->isVisible()) {
        mainWindow->activateWindow();
    }
}
