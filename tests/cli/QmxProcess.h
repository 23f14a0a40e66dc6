#pragma once
// Runs the built qmx as a user would: in a folder of the test's own, in a new
// session (without a controlling terminal unless the call names one), with its
// standard streams in files (or pipes, where the call asks), with English as the language unless
// a case sets LANG or a setting, with HOME and XDG_CONFIG_HOME inside the test's folder, and
// without a TMPDIR unless the call sets one.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

struct QmxCall {
    std::vector<std::string> arguments;
    std::string input;
    std::map<std::string, std::string> environment; // replaces the defaults
    std::string controllingTerminal;                // a terminal device, or none
    std::uint64_t addressSpaceLimit;                // in bytes, 0 for none
    bool pipedInput = false;       // standard input is a pipe the test writes `input` into
    bool holdInputOpen = false;    // ... and keeps open after it, until the process ends
    bool closedOutput = false;     // standard output is a pipe whose reader has gone
    bool outputOnTerminal = false; // standard output is the controlling terminal
};

struct QmxRun {
    int status = -1; // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

class QmxProcess {
public:
    // ioFolder keeps the streams' files and is HOME; workingFolder is the current folder.
    QmxProcess(const std::filesystem::path& ioFolder, const std::filesystem::path& workingFolder,
               const QmxCall& call);
    ~QmxProcess();
    QmxProcess(const QmxProcess&) = delete;
    QmxProcess& operator=(const QmxProcess&) = delete;

    [[nodiscard]] pid_t Pid() const { return m_pid; }
    [[nodiscard]] bool Running();
    // Stops the process (SIGSTOP) and waits until it is stopped; false when it
    // had ended already.
    [[nodiscard]] bool Stop();
    void Signal(int signal);
    // Waits until the process has ended and collects what it wrote.
    QmxRun Wait();

private:
    void Ended(int status);
    void FeedInput(const QmxCall& call);
    void CloseInput();

    std::filesystem::path m_ioFolder;
    int m_inputWriter = -1;
    std::thread m_feeder;
    pid_t m_pid = -1;
    int m_status = 0;
};

QmxRun RunQmx(const std::filesystem::path& ioFolder, const std::filesystem::path& workingFolder,
              const QmxCall& call);

std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes);
