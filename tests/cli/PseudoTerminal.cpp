#include "PseudoTerminal.h"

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
    if (device_ < 0) {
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
