#pragma once
// Test helper: what the tool's parts write to standard error within one scope,
// kept in an unnamed file instead.

#include <cstdio>
#include <string>
#include <unistd.h>

class CapturedStandardError {
public:
    CapturedStandardError() : m_file(std::tmpfile()), m_saved(dup(STDERR_FILENO)) {
        if (m_file != nullptr) {
            dup2(fileno(m_file), STDERR_FILENO);
        }
    }
    ~CapturedStandardError() {
        Release();
        if (m_file != nullptr) {
            std::fclose(m_file);
        }
    }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    // Puts standard error back and gives what was written meanwhile.
    std::string Text() {
        Release();
        std::string text;
        if (m_file == nullptr) {
            return text;
        }
        std::rewind(m_file);
        for (int c = std::fgetc(m_file); c != EOF; c = std::fgetc(m_file)) {
            text += static_cast<char>(c);
        }
        return text;
    }

private:
    void Release() {
        if (m_saved >= 0) {
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
            m_saved = -1;
        }
    }

    std::FILE* m_file;
    int m_saved;
};
