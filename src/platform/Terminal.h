#pragma once
// Terminals: whether a stream is one and how wide it is, and the controlling terminal
// (/dev/tty), on which questions can be asked with their answers hidden while standard input
// stays free.

#include "platform/FileHandle.h"

#include <csignal>
#include <cstddef>
#include <iterator>
#include <optional>
#include <termios.h>
#include <utility>

[[nodiscard]] bool IsTerminal(int fd);
// Nothing when fd is no terminal or the terminal does not say.
[[nodiscard]] std::optional<std::size_t> TerminalColumns(int fd);

class Terminal {
public:
    // Nothing when the process has no controlling terminal.
    [[nodiscard]] static std::optional<Terminal> OpenControlling();

    [[nodiscard]] int Descriptor() const { return m_file.Descriptor(); }

private:
    explicit Terminal(FileHandle file) : m_file(std::move(file)) {}

    FileHandle m_file;
};

// While it lives, what is typed on the terminal does not show, line ends apart. The settings
// come back when it ends, and before a signal that ends the process at once (SIGQUIT) does.
class EchoOff {
public:
    explicit EchoOff(const Terminal& terminal);
    ~EchoOff();
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    // A stop signal (Signals.h) comes back through the read and this destructor; these end
    // the process at once.
    static constexpr int kEndingSignals[] = {SIGQUIT};

    void GuardEndingSignals();
    void ReleaseEndingSignals();

    int m_fd;
    termios m_saved{};
    bool m_active = false;
    struct sigaction m_previous[std::size(kEndingSignals)]{};
    bool m_guarded[std::size(kEndingSignals)]{};
};
