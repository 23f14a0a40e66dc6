#pragma once
// Test helpers for the file job driver: an interaction that answers from a script and writes
// every prompt, box, display and job into a transcript (with the test folder shown as <dir>),
// running the jobs for real; and a fresh folder per test with plain files and containers.

#include "container/EncryptFile.h"
#include "flows/CFileJobInteraction.h"
#include "flows/RunFileOperation.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

class ScriptedInteraction final : public CFileJobInteraction {
public:
    explicit ScriptedInteraction(std::string folder) : m_folder(std::move(folder)) {}

    // Answers in the order asked; a prompt beyond the script gets "pw", a question Yes.
    std::deque<std::optional<std::string>> passwords; // nothing: Cancel
    std::deque<bool> answers;                         // Yes/No and Retry/Cancel
    int cancelBeforeRun = 0;                          // 1 for the first job
    std::function<void()> beforeRun;                  // what happens just before each job
    std::vector<std::string> transcript;

    bool PromptForPassword(SecretText& password, bool confirm, const std::string& prompt) override {
        Note(confirm ? "prompt+confirm: " : "prompt: ", prompt);
        std::optional<std::string> answer = "pw";
        if (!passwords.empty()) {
            answer = passwords.front();
            passwords.pop_front();
        }
        if (answer) {
            password.Assign(*answer);
        }
        return answer.has_value();
    }
    void ShowError(const std::string& text) override { Note("error: ", text); }
    bool AskYesNo(const std::string& text) override {
        Note("yes/no: ", text);
        return NextAnswer();
    }
    bool AskRetryCancel(const std::string& text) override {
        Note("retry/cancel: ", text);
        return NextAnswer();
    }
    void ShowInformation(const std::string& text) override { Note("info: ", text); }
    void SetJobDisplay(JobCode mode, int progress, const std::string& path) override {
        Note("display " + std::to_string(static_cast<int>(mode)) + " " + std::to_string(progress) +
                 ": ",
             path);
    }
    ResultCode RunJob(JobCode operation, const std::string& source, const std::string& output,
                      const SecretText& password, ExistingOutput existing) override {
        const char* replacing = existing == ExistingOutput::Replace ? ", replacing" : "";
        Note("run " + std::to_string(static_cast<int>(operation)) + ": ",
             source + " -> " + output + " with " + password.String() + replacing);
        if (beforeRun) {
            beforeRun();
        }
        // The user's Cancel, seen at the job's first progress report.
        struct Sink final : ProgressSink {
            bool cancel = false;
            std::uint32_t ReportProgress(std::uint32_t, std::uint32_t) override {
                return cancel ? RC_CANCELLED : 0;
            }
        } sink;
        sink.cancel = ++m_runs == cancelBeforeRun;
        return RunFileOperation(FileOperationFor(operation), source, output, password.String(),
                                sink, existing);
    }

private:
    void Note(const std::string& kind, std::string text) {
        for (std::size_t at = text.find(m_folder); !m_folder.empty() && at != std::string::npos;
             at = text.find(m_folder, at + 5)) {
            text.replace(at, m_folder.size(), "<dir>");
        }
        transcript.push_back(kind + text);
    }
    bool NextAnswer() {
        if (answers.empty()) {
            return true;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::string m_folder;
    int m_runs = 0;
};

class TestFolder {
public:
    // A new name under the temporary folder; a name taken by another test is skipped.
    TestFolder() {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error) {
            return;
        }
        std::random_device seed;
        std::mt19937_64 random(seed());
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path path = base / ("qmxflows-" + std::to_string(random()));
            if (std::filesystem::create_directory(path, error)) {
                m_path = path.string();
                return;
            }
        }
    }
    ~TestFolder() {
        if (!m_path.empty()) {
            std::error_code error;
            std::filesystem::remove_all(m_path, error);
        }
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    // No '.' in the folder's path, so that only the names decide the direction.
    [[nodiscard]] bool IsUsable() const {
        return !m_path.empty() && m_path.find('.') == std::string::npos;
    }
    [[nodiscard]] const std::string& Path() const { return m_path; }
    [[nodiscard]] std::string PathOf(const std::string& name) const { return m_path + "/" + name; }

    std::string Write(const std::string& name, const std::string& content) const {
        const std::string path = PathOf(name);
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(content.data(), static_cast<std::streamsize>(content.size()));
        return path;
    }

    // A container of content at name, made with password; no plain file is left beside it.
    std::string WriteContainer(const std::string& name, const std::string& content,
                               const std::string& password) const {
        const std::string plain = Write(name + ".plain", content);
        const std::string container = PathOf(name);
        struct : ProgressSink {
            std::uint32_t ReportProgress(std::uint32_t, std::uint32_t) override { return 0; }
        } sink;
        const ResultCode result = EncryptFile(plain, container, &password, sink);
        std::error_code error;
        std::filesystem::remove(plain, error);
        return result == RC_OK ? container : std::string();
    }

    [[nodiscard]] std::string Read(const std::string& name) const {
        std::ifstream file(PathOf(name), std::ios::binary);
        if (!file) {
            return "<missing>";
        }
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // Every entry, hidden ones included, sorted by name.
    [[nodiscard]] std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_path, error)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string m_path;
};
