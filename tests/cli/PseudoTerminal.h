#pragma once
// A pseudo-terminal for a qmx run or a part of the tool that writes to a
// terminal: the test holds both ends, so the terminal's settings can still be
// read after qmx has ended.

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
    [[nodiscard]] int Device() const { return device_; }
    [[nodiscard]] bool Echoing() const;
    // What was written to the device and not read yet.
    [[nodiscard]] std::string Written();

private:
    int controller_ = -1;
    int device_ = -1;
    std::string devicePath_;
};
