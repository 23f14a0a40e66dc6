/*
 * Converts command-line arguments into the same sorted location list a drop yields.
 * LocationsFromArguments skips options and the first "--", and LocationOf turns each remaining
 * argument into a URL: one that begins with a scheme is parsed as a URI, and any other is resolved
 * against the working directory as a local path.
 */
#include "ui/CommandLineLocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QUrl>

namespace {

bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A scheme as RFC 3986 spells it, then ':'; as GIO decides between a URI and a path.
bool BeginsWithScheme(const QString& argument) {
    // A colon < 1 covers both no colon (-1) and an empty scheme; "C:file" passes with scheme "C",
    // while "1x:y" fails on its first character.
    const qsizetype colon = argument.indexOf(u':');
    if (colon < 1 || !IsAsciiLetter(argument[0])) {
        return false;
    }
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = argument[i];
        if (!IsAsciiLetter(c) && !c.isDigit() && c != u'+' && c != u'-' && c != u'.') {
            return false;
        }
    }
    return true;
}

QUrl LocationOf(const QString& argument, const QDir& workingDirectory) {
    if (!argument.startsWith(u'/') && BeginsWithScheme(argument)) {
        QUrl url(argument);
        // RFC 8089: "localhost" names this machine; Qt would make it a network path.
        if (url.isLocalFile() && url.host().compare(u"localhost", Qt::CaseInsensitive) == 0) {
            url.setHost(QString());
        }
        return url;
    }
    return QUrl::fromLocalFile(QDir::cleanPath(workingDirectory.absoluteFilePath(argument)));
}

} // namespace

DroppedLocations LocationsFromArguments(const QStringList& arguments,
                                        const QString& workingDirectory) {
    const QDir folder(workingDirectory);
    QList<QUrl> urls;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
            continue;
        }
        // An empty argument is never a file, and a lone "-" is kept as a path; after "--", even
        // "-x" is taken as a file.
        if (argument.isEmpty() || (!optionsEnded && argument.size() > 1 && argument[0] == u'-')) {
            continue;
        }
        urls.push_back(LocationOf(argument, folder));
    }
    return SortDroppedLocations(urls);
}

DroppedLocations CommandLineLocations() {
    return LocationsFromArguments(QCoreApplication::arguments().mid(1), QDir::currentPath());
}
