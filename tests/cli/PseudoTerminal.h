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
    [[nodiscard]] const std::string& DevicePath() const { return m_devicePath; }
    [[nodiscard]] int Device() const { return m_device; }
    [[nodiscard]] bool Echoing() const;
    // What was written to the device and not read yet.
    [[nodiscard]] std::string Written();

private:
    int m_controller = -1;
    int m_device = -1;
    std::string m_devicePath;
};
