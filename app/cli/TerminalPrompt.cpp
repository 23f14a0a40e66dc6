/*
 * Opens the controlling terminal and reads one hidden line. AskHidden writes the prompt and keeps
 * echo off only while ReadLine runs. ReadLine reads one byte at a time into an answer reserved to
 * kLongestAnswer, and stops at a newline, at the end of input or on a cancel request.
 */
#include "TerminalPrompt.h"

#include "CancelSignal.h"
#include "platform/StandardStreams.h"

namespace {

// Longer lines are cut: the answer never reallocates, so no copy is left.
constexpr std::size_t kLongestAnswer = 4096;

} // namespace

std::optional<TerminalPrompt> TerminalPrompt::Open() {
    std::optional<Terminal> terminal = Terminal::OpenControlling();
    if (!terminal) {
        return std::nullopt;
    }
    return TerminalPrompt(std::move(*terminal));
}

bool TerminalPrompt::AskHidden(std::string_view prompt, SecretText& answer) {
    Say(prompt);
    bool answered = false;
    {
        const EchoOff echoOff(m_terminal);
        answered = ReadLine(answer);
    }
    // With no answer the cursor is still on the prompt's line, so later output is moved to a line
    // of its own.
    if (!answered) {
        Say("\n");
    }
    return answered;
}

void TerminalPrompt::Say(std::string_view text) {
    (void)WriteAll(m_terminal.Descriptor(), text);
}

bool TerminalPrompt::ReadLine(SecretText& answer) {
    answer.Wipe();
    answer.Text().reserve(kLongestAnswer);
    for (;;) {
        char c = 0;
        const std::optional<std::size_t> count =
            ReadSome(m_terminal.Descriptor(), std::span(&c, 1), CancelRequested);
        if (!count || *count == 0) {
            return false;
        }
        if (c == '\n') {
            // A CRLF line end leaves '\r' before the '\n': "abc\r\n" gives "abc".
            if (!answer.Empty() && answer.View().back() == '\r') {
                answer.Text().pop_back();
            }
            return true;
        }
        // Bytes past the limit are still read but dropped, so the line still ends at its own
        // newline.
        if (answer.View().size() < kLongestAnswer) {
            answer.Text().push_back(c);
        }
    }
}
