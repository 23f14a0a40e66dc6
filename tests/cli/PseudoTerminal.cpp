#include "PseudoTerminal.h"

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

PseudoTerminal::PseudoTerminal() {
    controller_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (controller_ < 0 || grantpt(controller_) != 0 || unlockpt(controller_) != 0) {
        throw std::runtime_error("no pseudo-terminal");
    }
    devicePath_ = ptsname(controller_);
    device_ = open(devicePath_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (device_ < 0 || fcntl(controller_, F_SETFL, O_NONBLOCK) != 0) {
        throw std::runtime_error("pseudo-terminal cannot be opened");
    }
}

PseudoTerminal::~PseudoTerminal() {
    close(device_);
    close(controller_);
}

bool PseudoTerminal::Echoing() const {
    termios attributes{};
    return tcgetattr(device_, &attributes) == 0 && (attributes.c_lflag & ECHO) != 0;
}

std::string PseudoTerminal::Written() {
    std::string text;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = read(controller_, buffer.data(), buffer.size());
        if (count <= 0) {
            return text;
        }
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
}
