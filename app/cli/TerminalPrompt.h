#pragma once
// Questions asked on the controlling terminal (/dev/tty), answers typed
// without echo, so that a password never shows and standard input stays free
// for the text of a message. The terminal's settings are restored after each,
// and before the process ends when a signal ends it during the question.

#include "platform/SecretText.h"
#include "platform/Terminal.h"

#include <optional>
#include <string_view>
#include <utility>

class TerminalPrompt {
public:
    // Nothing when the process has no controlling terminal.
    [[nodiscard]] static std::optional<TerminalPrompt> Open();

    // The line typed after the prompt, without its line end; false when the
    // input ends or Ctrl+C interrupts it.
    [[nodiscard]] bool AskHidden(std::string_view prompt, SecretText& answer);
    void Say(std::string_view text);

private:
    explicit TerminalPrompt(Terminal terminal) : m_terminal(std::move(terminal)) {}
    [[nodiscard]] bool ReadLine(SecretText& answer);

    Terminal m_terminal;
};
