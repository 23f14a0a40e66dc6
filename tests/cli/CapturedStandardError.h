#pragma once
// Test helper: what the tool's parts write to standard error within one scope,
// kept in an unnamed file instead.

#include <cstdio>
#include <string>
#include <unistd.h>

class CapturedStandardError {
public:
    CapturedStandardError() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
        if (file_ != nullptr) {
            dup2(fileno(file_), STDERR_FILENO);
        }
    }
    ~CapturedStandardError() {
        Release();
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    // Puts standard error back and gives what was written meanwhile.
    std::string Text() {
        Release();
        std::string text;
        if (file_ == nullptr) {
            return text;
        }
        std::rewind(file_);
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) {
            text += static_cast<char>(c);
        }
        return text;
    }

private:
    void Release() {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
    }

    std::FILE* file_;
    int saved_;
};
