#include "ProgressLine.h"
#include "PseudoTerminal.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// Standard error on a terminal of the test's own, for one scope.
class ErrorOnTerminal {
public:
    explicit ErrorOnTerminal(const PseudoTerminal& terminal) : m_saved(dup(STDERR_FILENO)) {
        dup2(terminal.Device(), STDERR_FILENO);
    }
    ~ErrorOnTerminal() {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    ErrorOnTerminal(const ErrorOnTerminal&) = delete;
    ErrorOnTerminal& operator=(const ErrorOnTerminal&) = delete;

private:
    int m_saved;
};

// The line's own sequence, which clears what a longer line before it left.
std::string WithoutLineClearing(std::string text) {
    for (auto at = text.find("\033[K"); at != std::string::npos; at = text.find("\033[K")) {
        text.erase(at, 3);
    }
    return text;
}

TEST(ProgressLine, ShowsAHostileNameEscaped) {
    PseudoTerminal terminal;
    {
        const ErrorOnTerminal onTerminal(terminal);
        ProgressLine progress("Encrypting file..", "\033]0;owned\007\033[2Jx");
        EXPECT_EQ(progress.ReportProgress(100, 42), 0u);
    }
    const std::string written = WithoutLineClearing(terminal.Written());
    EXPECT_NE(written.find("Encrypting file.. \\x1b]0;owned\\x07\\x1b[2Jx 42%"), std::string::npos)
        << written;
    EXPECT_EQ(written.find_first_of("\033\007"), std::string::npos) << written;
}

// A stream's length is unknown: the line says how much has passed, not a percentage.
TEST(ProgressLine, ShowsHowMuchOfAStreamHasPassed) {
    PseudoTerminal terminal;
    {
        const ErrorOnTerminal onTerminal(terminal);
        ProgressLine progress("Encrypting file..", "-");
        EXPECT_EQ(progress.ReportProgress(0, 5u << 20), 0u);
    }
    const std::string written = WithoutLineClearing(terminal.Written());
    EXPECT_TRUE(written.ends_with("\rEncrypting file.. - 5 MiB\r\n") ||
                written.ends_with("\rEncrypting file.. - 5 MiB\n"))
        << written;
}

} // namespace
