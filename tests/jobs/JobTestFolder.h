#pragma once
// A fresh folder per window test, with the plain files to drop on the dialog.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

class TestFolder {
public:
    std::string Write(const QString& name, const QByteArray& content) const {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(content);
        }
        return path.toStdString();
    }

    // Every entry, hidden ones included, sorted by name.
    [[nodiscard]] QStringList Entries() const {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QTemporaryDir m_dir{QDir::tempPath() + "/qmxjobs-XXXXXX"};
};
