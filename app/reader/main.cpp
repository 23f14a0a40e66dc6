// Quiralis Reader: the application object runs the main window; the program ends with it.

#include "platform/ProcessHardening.h"
#include "ui/CQMXReaderApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Before anything holds a password or a plain text.
    HardenProcess();
    QApplication application(argc, argv);
    // The installed desktop entry is named after the application id; window grouping needs it.
    QGuiApplication::setDesktopFileName(QStringLiteral(QMX_APP_ID));
    CQMXReaderApp app;
    app.InitInstance();
    return 0;
}
