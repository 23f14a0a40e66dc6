/*
 * Copying is deleted, so only one object ever removes the directory that mkdtemp made. Path and
 * Root name places inside it, and Write and Contents put and get whole files as raw bytes. Names
 * lists its direct entries, so a test can check what was left behind.
 */
#pragma once
// Test helper: a fresh folder under /tmp for one test, removed with everything in it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

class TemporaryFolder {
public:
    TemporaryFolder() {
        char pattern[] = "/tmp/qmx-platform-XXXXXX";
        // If mkdtemp fails, m_path stays empty, and the destructor's remove_all reports through
        // ignored instead of throwing.
        if (::mkdtemp(pattern) != nullptr) {
            m_path = pattern;
        }
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string Path(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& Root() const { return m_path; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(m_path / name, std::ios::binary) << bytes;
    }
    std::string Contents(const std::string& name) const {
        std::ifstream file(m_path / name, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

private:
    std::filesystem::path m_path;
};
