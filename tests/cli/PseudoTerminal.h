#pragma once
// A pseudo-terminal for a qmx run that asks on its terminal: the test holds
// both ends, so the terminal's settings can still be read after qmx has ended.

#include <string>
#include <termios.h>

class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // The device to give qmx as its controlling terminal.
    [[nodiscard]] const std::string& DevicePath() const { return devicePath_; }
    [[nodiscard]] bool Echoing() const;

private:
    int controller_ = -1;
    int device_ = -1;
    std::string devicePath_;
};
