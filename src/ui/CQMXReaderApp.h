#pragma once
// The application object: names the settings after the application title (kApplicationTitleId in
// the user's default interface language, organisation "Brellic"), takes the interface language
// from Localisation/LangID there (read, never written), with Qt's own texts in that language,
// then shows the main window, a normal window that is not modal, which takes the files of the
// command line as a drop once it is shown, and runs until it closes: then the program ends.
// Needs a QApplication.

#include "resources/StartupLanguage.h"

class CQMXReaderApp {
public:
    // The steps before the main window; InitInstance runs them first.
    StartupLanguage InitSettingsAndLanguage();

    // Runs the whole program; false: there is nothing left to run when it returns.
    bool InitInstance();
};
