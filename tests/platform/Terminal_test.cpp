/*
 * Tests IsTerminal, TerminalColumns, Terminal::OpenControlling and EchoOff on pseudo-terminals
 * from openpty. PseudoTerminal holds both ends of one, 24 rows high and of the given width. Tests
 * that need a controlling terminal run in a death-test child, which calls BecomeControlling and
 * reports through its exit code, so the test runner's own session is left alone.
 */
#include "platform/Terminal.h"

#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Both ends of a pseudo-terminal of the given width, closed with the test.
class PseudoTerminal {
public:
    explicit PseudoTerminal(unsigned short columns) {
        winsize size{};
        size.ws_row = 24;
        size.ws_col = columns;
        EXPECT_EQ(::openpty(&m_controller, &m_device, nullptr, nullptr, &size), 0);
    }
    ~PseudoTerminal() {
        ::close(m_device);
        ::close(m_controller);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    [[nodiscard]] int Device() const { return m_device; }
    [[nodiscard]] bool Echoing() const {
        termios attributes{};
        return tcgetattr(m_device, &attributes) == 0 && (attributes.c_lflag & ECHO) != 0;
    }
    // In a process of its own: a new session whose controlling terminal this one becomes.
    void BecomeControlling() const {
        // setsid comes first because TIOCSCTTY only gives a terminal to a session leader that has
        // none; exit code 10 marks this step failing.
        if (::setsid() < 0 || ::ioctl(m_device, TIOCSCTTY, 0) != 0) {
            std::_Exit(10);
        }
    }

private:
    int m_controller = -1;
    int m_device = -1;
};

TEST(Terminal, KnowsATerminalAndItsWidth) {
    const PseudoTerminal terminal(132);
    EXPECT_TRUE(IsTerminal(terminal.Device()));
    EXPECT_EQ(TerminalColumns(terminal.Device()), 132u);
    const PseudoTerminal widthless(0);
    // A width of 0 counts as unknown.
    EXPECT_EQ(TerminalColumns(widthless.Device()), std::nullopt);
    const int file = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    EXPECT_FALSE(IsTerminal(file));
    EXPECT_EQ(TerminalColumns(file), std::nullopt);
    ::close(file);
}

// The child's part: 0 when the echo was off inside the scope and on again after it.
int EchoOffForAScope(const PseudoTerminal& terminal) {
    terminal.BecomeControlling();
    const std::optional<Terminal> controlling = Terminal::OpenControlling();
    if (!controlling) {
        return 1;
    }
    {
        const EchoOff echoOff(*controlling);
        if (terminal.Echoing()) {
            return 2;
        }
    }
    // Codes 1 to 3 tell which step failed.
    return terminal.Echoing() ? 0 : 3;
}

void QuitWithEchoOff(const PseudoTerminal& terminal) {
    // SIGQUIT's default action dumps core, and a zero limit keeps the child from leaving a core
    // file.
    const rlimit noCoreFile{0, 0};
    (void)::setrlimit(RLIMIT_CORE, &noCoreFile);
    terminal.BecomeControlling();
    const std::optional<Terminal> controlling = Terminal::OpenControlling();
    if (!controlling) {
        std::_Exit(1);
    }
    // The guard is still alive when the signal arrives, so only the quit handling can turn the
    // echo back on.
    const EchoOff echoOff(*controlling);
    (void)raise(SIGQUIT);
}

TEST(TerminalDeathTest, EchoIsOffForTheScopeOnly) {
    const PseudoTerminal terminal(80);
    ASSERT_TRUE(terminal.Echoing());
    EXPECT_EXIT(std::_Exit(EchoOffForAScope(terminal)), testing::ExitedWithCode(0), "");
}

TEST(TerminalDeathTest, AQuitSignalGivesTheEchoBackFirst) {
    const PseudoTerminal terminal(80);
    EXPECT_EXIT(QuitWithEchoOff(terminal), testing::KilledBySignal(SIGQUIT), "");
    // Checked in the parent, on the same pseudo-terminal, after the child has died.
    EXPECT_TRUE(terminal.Echoing());
}

} // namespace
