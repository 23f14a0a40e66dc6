/*
 * Starts the built qmx as a child and collects its outcome. The constructor writes the input to
 * io/stdin, builds argv and an environment whose locale, HOME, XDG_CONFIG_HOME and TMPDIR come
 * only from defaults and the call, then forks; the child sets up session, limits, signals, streams
 * and folder before execve. The parent may feed a pipe from a thread, poll, stop or signal the
 * child, and Wait reaps it, joins the feeder and reads the stream files. Ended alone turns a wait
 * status into m_status.
 */
#include "QmxProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

// An entry without '=' is compared whole, since find gives npos and substr then keeps everything;
// every LC_ name is dropped so that only LANG, or what the call sets, decides the locale.
bool IsManaged(std::string_view entry) {
    const std::string_view name = entry.substr(0, entry.find('='));
    return name == "LANG" || name == "LANGUAGE" || name.starts_with("LC_") || name == "HOME" ||
           name == "XDG_CONFIG_HOME" || name == "TMPDIR";
}

// Inherited entries keep their order and the managed ones follow, sorted by name as the map holds
// them. A call's entry replaces a default or adds a name: {"LANG", "de_DE.UTF-8"} turns
// LANG=C.UTF-8 into LANG=de_DE.UTF-8, and a TMPDIR entry brings back the name that was stripped.
std::vector<std::string> ChildEnvironment(const std::filesystem::path& home, const QmxCall& call) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!IsManaged(*entry)) {
            entries.emplace_back(*entry);
        }
    }
    std::map<std::string, std::string> managed = {
        {"HOME", home.string()},
        {"XDG_CONFIG_HOME", (home / "config").string()},
        {"LANG", "C.UTF-8"},
    };
    for (const auto& [name, value] : call.environment) {
        managed[name] = value;
    }
    for (const auto& [name, value] : managed) {
        entries.push_back(name + "=" + value);
    }
    return entries;
}

// The pointers point into the strings' buffers, so the strings must outlive them unchanged; the
// final null ends the array as execve needs.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Only async-signal-safe calls between fork and exec.
struct ChildStreams {
    int pipedInput; // the read end, or -1 for the file `in`
    bool closedOutput;
    bool outputOnTerminal;
};

// A pipe whose read end is closed.
int BrokenPipe() {
    // -1 when no pipe could be made, which BecomeQmx turns into exit 126.
    int ends[2];
    if (pipe(ends) != 0) {
        return -1;
    }
    close(ends[0]);
    return ends[1];
}

// The terminal goes before closedOutput; with no terminal named it is -1 and the child ends with
// 126.
int OutputStream(const char* out, const ChildStreams& streams, int terminal) {
    if (streams.outputOnTerminal) {
        return terminal;
    }
    return streams.closedOutput ? BrokenPipe() : open(out, O_WRONLY | O_CREAT | O_TRUNC, 0600);
}

[[noreturn]] void BecomeQmx(const char* folder, const char* terminal, rlim_t addressSpace,
                            const char* in, const char* out, const char* err,
                            const ChildStreams& childStreams, char** argv, char** envp) {
    // A new session and process group: the child has no controlling terminal until one is taken
    // below, and signals sent to the test's group miss it.
    setsid();
    if (addressSpace != 0) {
        const rlimit limit{addressSpace, addressSpace};
        if (setrlimit(RLIMIT_AS, &limit) != 0) {
            _exit(126);
        }
    }
    int terminalFd = -1;
    // TIOCSCTTY needs a session leader without a terminal, which setsid just made the child; the
    // same descriptor can become standard output.
    if (*terminal != '\0') {
        terminalFd = open(terminal, O_RDWR);
        if (terminalFd < 0 || ioctl(terminalFd, TIOCSCTTY, 0) != 0) {
            _exit(126);
        }
    }
    // Once any call has fed input the test process ignores SIGPIPE, and ignored dispositions and
    // the signal mask survive fork and execve; without this reset qmx would start with them.
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
        sigaction(signal, &defaultAction, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Opened before chdir, so a relative ioFolder still names the files beside the test; a failed
    // open gives -1 and exit 126.
    const int streams[] = {
        childStreams.pipedInput >= 0 ? childStreams.pipedInput : open(in, O_RDONLY),
        OutputStream(out, childStreams, terminalFd), open(err, O_WRONLY | O_CREAT | O_TRUNC, 0600)};
    for (int fd = 0; fd < 3; ++fd) {
        if (streams[fd] < 0 || dup2(streams[fd], fd) < 0) {
            _exit(126);
        }
    }
    if (chdir(folder) != 0) {
        _exit(126);
    }
    // Exit 127 tells a failed execve apart from the 126 of a failed setup step.
    execve(QMX_EXECUTABLE, argv, envp);
    _exit(127);
}

} // namespace

QmxProcess::QmxProcess(const std::filesystem::path& ioFolder,
                       const std::filesystem::path& workingFolder, const QmxCall& call)
    : m_ioFolder(ioFolder) {
    WriteWholeFile(ioFolder / "stdin", call.input);
    std::vector<std::string> arguments = {"qmx"};
    arguments.insert(arguments.end(), call.arguments.begin(), call.arguments.end());
    std::vector<std::string> environment = ChildEnvironment(ioFolder, call);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    const std::string folder = workingFolder.string();
    const std::string in = (ioFolder / "stdin").string();
    const std::string out = (ioFolder / "stdout").string();
    const std::string err = (ioFolder / "stderr").string();
    int inputPipe[2] = {-1, -1};
    // O_CLOEXEC keeps the write end from crossing execve into qmx, so qmx sees end of input once
    // the test closes its own copy; the read end reaches qmx as standard input through dup2.
    if (call.pipedInput && pipe2(inputPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const ChildStreams streams{inputPipe[0], call.closedOutput, call.outputOnTerminal};
    m_pid = fork();
    if (m_pid == 0) {
        BecomeQmx(folder.c_str(), call.controllingTerminal.c_str(), call.addressSpaceLimit,
                  in.c_str(), out.c_str(), err.c_str(), streams, argv.data(), envp.data());
    }
    // The parent drops its read end at once, otherwise writes to a qmx that stopped reading would
    // never fail.
    if (inputPipe[0] >= 0) {
        close(inputPipe[0]);
        m_inputWriter = inputPipe[1];
    }
    if (m_pid < 0) {
        CloseInput();
        throw std::runtime_error("fork failed");
    }
    if (call.pipedInput) {
        FeedInput(call);
    }
}

// On a thread of its own: a pipe holds far less than a test's input.
void QmxProcess::FeedInput(const QmxCall& call) {
    // A process that stops reading must not end the test; qmx gets the default back.
    signal(SIGPIPE, SIG_IGN);
    // The thread owns a copy of the input; writes loop over partial counts, retry on EINTR and
    // stop on any other failure. With holdInputOpen the write end stays open after the input,
    // until CloseInput.
    m_feeder = std::thread([this, input = call.input, hold = call.holdInputOpen] {
        std::string_view rest = input;
        while (!rest.empty()) {
            const ssize_t written = write(m_inputWriter, rest.data(), rest.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                break; // the process stopped reading
            }
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
        if (!hold) {
            close(std::exchange(m_inputWriter, -1));
        }
    });
}

// Joining first means m_inputWriter is never changed by both threads at once; with holdInputOpen
// this is where the pipe finally closes.
void QmxProcess::CloseInput() {
    if (m_feeder.joinable()) {
        m_feeder.join();
    }
    if (m_inputWriter >= 0) {
        close(std::exchange(m_inputWriter, -1));
    }
}

// A process still running is killed and reaped so none outlives the test; the feeder, whose writes
// then fail, is joined after.
QmxProcess::~QmxProcess() {
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    CloseInput();
}

// Example: exit(3) gives 3, death by SIGKILL (9) gives 137; m_pid becomes -1 so no later call
// waits for or signals a reaped pid.
void QmxProcess::Ended(int status) {
    m_pid = -1;
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool QmxProcess::Running() {
    int status = 0;
    if (m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == m_pid) {
        Ended(status);
    }
    return m_pid > 0;
}

// WUNTRACED lets waitpid report the stop; if the child ended before the SIGSTOP, that end is
// recorded instead.
bool QmxProcess::Stop() {
    if (m_pid <= 0) {
        return false;
    }
    kill(m_pid, SIGSTOP);
    int status = 0;
    while (waitpid(m_pid, &status, WUNTRACED) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("waitpid failed");
        }
    }
    if (WIFSTOPPED(status)) {
        return true;
    }
    Ended(status);
    return false;
}

void QmxProcess::Signal(int signal) {
    if (m_pid > 0) {
        kill(m_pid, signal);
    }
}

// Retries on EINTR; the stream files are read only after the child is reaped, so they hold all it
// wrote.
QmxRun QmxProcess::Wait() {
    int status = 0;
    while (m_pid > 0) {
        if (waitpid(m_pid, &status, 0) == m_pid) {
            Ended(status);
        } else if (errno != EINTR) {
            throw std::runtime_error("waitpid failed");
        }
    }
    CloseInput();
    QmxRun run;
    run.status = m_status;
    run.out = ReadWholeFile(m_ioFolder / "stdout");
    run.err = ReadWholeFile(m_ioFolder / "stderr");
    return run;
}

QmxRun RunQmx(const std::filesystem::path& ioFolder, const std::filesystem::path& workingFolder,
              const QmxCall& call) {
    QmxProcess process(ioFolder, workingFolder, call);
    return process.Wait();
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
