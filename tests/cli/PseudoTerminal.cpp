/*
 * Opens a pseudo-terminal pair and keeps both ends: qmx can take the device as its terminal, while
 * the test reads what was written there and the device's echo setting through its own descriptors.
 */
#include "PseudoTerminal.h"

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

PseudoTerminal::PseudoTerminal() {
    // O_NOCTTY keeps the test process from taking the terminal as its own controlling terminal.
    m_controller = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_controller < 0 || grantpt(m_controller) != 0 || unlockpt(m_controller) != 0) {
        throw std::runtime_error("no pseudo-terminal");
    }
    m_devicePath = ptsname(m_controller);
    m_device = open(m_devicePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    // The controller is non-blocking, so Written stops once nothing is left to read instead of
    // waiting.
    if (m_device < 0 || fcntl(m_controller, F_SETFL, O_NONBLOCK) != 0) {
        throw std::runtime_error("pseudo-terminal cannot be opened");
    }
}

PseudoTerminal::~PseudoTerminal() {
    close(m_device);
    close(m_controller);
}

bool PseudoTerminal::Echoing() const {
    termios attributes{};
    return tcgetattr(m_device, &attributes) == 0 && (attributes.c_lflag & ECHO) != 0;
}

std::string PseudoTerminal::Written() {
    std::string text;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = read(m_controller, buffer.data(), buffer.size());
        if (count <= 0) {
            return text;
        }
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
}
