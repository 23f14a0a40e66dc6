#include "CancelSignal.h"

#include <atomic>
#include <csignal>

namespace {

constexpr int kCancelSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<bool> cancelRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void OnInterrupt(int) {
    cancelRequested.store(true);
}

bool Ignored(int signal) {
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

void InstallCancelSignal() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read waiting at the terminal or on standard input
    // returns, so the tool can restore the terminal and stop.
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    for (const int signal : kCancelSignals) {
        if (!Ignored(signal)) {
            sigaction(signal, &action, nullptr);
        }
    }
}

bool CancelRequested() {
    return cancelRequested.load();
}
