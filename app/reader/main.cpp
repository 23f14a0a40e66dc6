// Quiralis Reader: the application object runs the main window; the program ends with it.

#include "platform/ProcessHardening.h"
#include "ui/CQMXReaderApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Before anything holds a password or a plain text.
    HardenProcess();
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("quiralis-reader"));
    CQMXReaderApp app;
    app.InitInstance();
    return 0;
}
