#pragma once
// A fresh folder per window test, with plain files and containers to drop on the dialog.

#include "container/EncryptFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

class TestFolder {
public:
    // No '.' in the folder's path, so that only the names decide the direction.
    TestFolder() : m_dir(QDir::tempPath() + "/qmxjobs-XXXXXX") {}

    [[nodiscard]] bool IsUsable() const { return m_dir.isValid() && !m_dir.path().contains('.'); }
    [[nodiscard]] QString Path() const { return m_dir.path(); }
    [[nodiscard]] std::string PathOf(const QString& name) const {
        return m_dir.filePath(name).toStdString();
    }

    std::string Write(const QString& name, const QByteArray& content) const {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(content);
        }
        return path.toStdString();
    }

    // A container of content at name, made with password; no plain file is left beside it.
    std::string WriteContainer(const QString& name, const QByteArray& content,
                               const std::string& password) const {
        const std::string plain = Write(name + ".plain", content);
        const std::string container = PathOf(name);
        struct : ProgressSink {
            std::uint32_t ReportProgress(std::uint32_t, std::uint32_t) override { return 0; }
        } sink;
        const ResultCode result = EncryptFile(plain, container, &password, sink);
        QFile::remove(QString::fromStdString(plain));
        return result == RC_OK ? container : std::string();
    }

    [[nodiscard]] QByteArray Read(const QString& name) const {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Every entry, hidden ones included, sorted by name.
    [[nodiscard]] QStringList Entries() const {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QTemporaryDir m_dir;
};
