#pragma once
// The program's command line taken as a drop: each argument a local path (a relative one against
// the working directory) or a URI, in order. Arguments that begin with '-' are options, not
// files, until a "--"; Qt has already taken its own options out of the list.

#include "ui/DroppedLocations.h"

#include <QString>
#include <QStringList>

// arguments: without the program name.
[[nodiscard]] DroppedLocations LocationsFromArguments(const QStringList& arguments,
                                                      const QString& workingDirectory);

// The running application's own command line. Needs a QCoreApplication.
[[nodiscard]] DroppedLocations CommandLineLocations();
