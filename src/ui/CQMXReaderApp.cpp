#include "ui/CQMXReaderApp.h"

#include "layout/OwnedWindowGuard.h"
#include "layout/PlacementSettings.h"
#include "resources/ActiveLanguage.h"
#include "ui/AppTitle.h"
#include "ui/CQMXReaderDlg.h"
#include "ui/CommandLineLocations.h"
#include "ui/QtTranslations.h"

#include <QApplication>
#include <QEventLoop>

StartupLanguage CQMXReaderApp::InitSettingsAndLanguage() {
    const StartupLanguage choice = ChooseStartupLanguage();
    const QString title = QString::fromStdString(choice.title);
    SetApplicationTitle(title);
    QCoreApplication::setOrganizationName(QStringLiteral("Brellic"));
    QCoreApplication::setApplicationName(title);
    SetPlacementApplicationTitle(title);
    SetActiveLanguage(choice.langId);
    // Qt's own buttons and dialogs speak the chosen language too; without
    // its catalogue they stay English, and the program goes on.
    LoadQtTranslations(choice.langId);
    return choice;
}

bool CQMXReaderApp::InitInstance() {
    InitSettingsAndLanguage();
    OwnedWindowGuard guard;
    qApp->installEventFilter(&guard);
    CQMXReaderDlg dialog;
    // The files a desktop or a shell hands over are a drop onto the shown window.
    dialog.OpenLocations(CommandLineLocations());
    // An ordinary top-level window: only the dialogs it opens are modal.
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    loop.exec();
    qApp->removeEventFilter(&guard);
    // The clipboard is left as the user left it.
    return false;
}
