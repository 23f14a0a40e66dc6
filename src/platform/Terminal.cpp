/*
 * EchoOff saves the terminal's attributes, clears ECHO but sets ECHONL, and restores the saved
 * attributes when it is destroyed. Before switching, it copies the attributes and descriptor into
 * file-level state and installs RestoreTerminalThenEnd for SIGQUIT. That handler can then restore
 * the terminal and re-raise the signal under its default action. Release puts back the earlier
 * actions and clears the descriptor.
 */
#include "platform/Terminal.h"

#include "platform/Signals.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// -1 means there is no terminal to restore. GuardEndingSignals sets this before installing the
// handler, so a signal that arrives at once still finds the saved attributes.
volatile std::sig_atomic_t quietTerminal = -1;
termios attributesToRestore{};

void RestoreTerminalThenEnd(int signal) {
    if (quietTerminal >= 0) {
        (void)tcsetattr(quietTerminal, TCSANOW, &attributesToRestore);
    }
    // SA_RESETHAND has put the default action back: it runs once this returns.
    (void)raise(signal);
}

} // namespace

bool IsTerminal(int fd) {
    return isatty(fd) == 1;
}

std::optional<std::size_t> TerminalColumns(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return std::nullopt;
}

std::optional<Terminal> Terminal::OpenControlling() {
    FileHandle file(open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) {
        return std::nullopt;
    }
    return Terminal(std::move(file));
}

EchoOff::EchoOff(const Terminal& terminal) : m_fd(terminal.Descriptor()) {
    m_active = tcgetattr(m_fd, &m_saved) == 0;
    if (m_active) {
        GuardEndingSignals();
        termios quiet = m_saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        m_active = tcsetattr(m_fd, TCSAFLUSH, &quiet) == 0;
    }
}

EchoOff::~EchoOff() {
    if (m_active) {
        tcsetattr(m_fd, TCSAFLUSH, &m_saved);
    }
    ReleaseEndingSignals();
}

void EchoOff::GuardEndingSignals() {
    attributesToRestore = m_saved;
    quietTerminal = m_fd;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
        m_guarded[i] = CatchOnce(kEndingSignals[i], RestoreTerminalThenEnd, &m_previous[i]);
    }
}

void EchoOff::ReleaseEndingSignals() {
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
        if (m_guarded[i]) {
            sigaction(kEndingSignals[i], &m_previous[i], nullptr);
        }
    }
    quietTerminal = -1;
}
