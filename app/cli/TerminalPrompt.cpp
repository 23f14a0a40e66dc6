#include "TerminalPrompt.h"

#include "CancelSignal.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <termios.h>
#include <unistd.h>

namespace {

// Longer lines are cut: the answer never reallocates, so no copy is left.
constexpr std::size_t kLongestAnswer = 4096;

// The cancel signals come back through the read and the destructor below; a
// signal that ends the process at once must first give the terminal its echo
// back, then end it as it would have.
constexpr int kEndingSignals[] = {SIGQUIT};

volatile std::sig_atomic_t quietTerminal = -1;
termios attributesToRestore{};

void RestoreTerminalThenEnd(int signal) {
    if (quietTerminal >= 0) {
        (void)tcsetattr(quietTerminal, TCSANOW, &attributesToRestore);
    }
    // SA_RESETHAND has put the default action back: it runs once this returns.
    (void)raise(signal);
}

class EchoOff {
public:
    explicit EchoOff(int fd) : m_fd(fd) {
        m_active = tcgetattr(m_fd, &m_saved) == 0;
        if (m_active) {
            GuardEndingSignals();
            termios quiet = m_saved;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            quiet.c_lflag |= ECHONL;
            m_active = tcsetattr(m_fd, TCSAFLUSH, &quiet) == 0;
        }
    }
    ~EchoOff() {
        if (m_active) {
            tcsetattr(m_fd, TCSAFLUSH, &m_saved);
        }
        ReleaseEndingSignals();
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    void GuardEndingSignals() {
        attributesToRestore = m_saved;
        quietTerminal = m_fd;
        struct sigaction guard {};
        guard.sa_handler = RestoreTerminalThenEnd;
        sigemptyset(&guard.sa_mask);
        guard.sa_flags = static_cast<int>(SA_RESETHAND);
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
            m_guarded[i] = sigaction(kEndingSignals[i], nullptr, &m_previous[i]) == 0 &&
                           m_previous[i].sa_handler != SIG_IGN &&
                           sigaction(kEndingSignals[i], &guard, nullptr) == 0;
        }
    }
    void ReleaseEndingSignals() {
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
            if (m_guarded[i]) {
                sigaction(kEndingSignals[i], &m_previous[i], nullptr);
            }
        }
        quietTerminal = -1;
    }

    int m_fd;
    termios m_saved{};
    bool m_active = false;
    struct sigaction m_previous[std::size(kEndingSignals)]{};
    bool m_guarded[std::size(kEndingSignals)]{};
};

} // namespace

std::optional<TerminalPrompt> TerminalPrompt::Open() {
    const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    return TerminalPrompt(fd);
}

TerminalPrompt::~TerminalPrompt() {
    if (m_fd >= 0) {
        close(m_fd);
    }
}

TerminalPrompt::TerminalPrompt(TerminalPrompt&& other) noexcept : m_fd(other.m_fd) {
    other.m_fd = -1;
}

bool TerminalPrompt::AskHidden(std::string_view prompt, SecretText& answer) {
    Say(prompt);
    bool answered = false;
    {
        const EchoOff echoOff(m_fd);
        answered = ReadLine(answer);
    }
    if (!answered) {
        Say("\n");
    }
    return answered;
}

void TerminalPrompt::Say(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(m_fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool TerminalPrompt::ReadLine(SecretText& answer) {
    answer.Wipe();
    answer.Text().reserve(kLongestAnswer);
    for (;;) {
        char c = 0;
        const ssize_t count = read(m_fd, &c, 1);
        if (count < 0 && errno == EINTR && !CancelRequested()) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        if (c == '\n') {
            if (!answer.Empty() && answer.View().back() == '\r') {
                answer.Text().pop_back();
            }
            return true;
        }
        if (answer.View().size() < kLongestAnswer) {
            answer.Text().push_back(c);
        }
    }
}
