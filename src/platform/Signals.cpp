/*
 * Installs one-shot handlers that record a stop request in a process-wide atomic flag, which
 * ordinary code polls through StopSignalled. CatchOnce is the installer both uses: it leaves an
 * ignored signal ignored and can hand back the replaced action, so a caller can put it back later.
 */
#include "platform/Signals.h"

#include <atomic>

namespace {

std::atomic<bool> stopSignalled{false};
// The handler stores into this flag, so the flag must not need a lock, which a signal handler
// cannot take.
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void OnStopSignal(int) {
    stopSignalled.store(true);
}

} // namespace

bool CatchOnce(int signal, void (*handler)(int), struct sigaction* previous) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
        return false;
    }
    if (previous != nullptr) {
        *previous = current;
    }
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    return sigaction(signal, &action, nullptr) == 0;
}

void CatchStopSignals(std::span<const int> signals) {
    for (const int signal : signals) {
        (void)CatchOnce(signal, OnStopSignal);
    }
}

bool StopSignalled() {
    return stopSignalled.load();
}

void IgnoreBrokenPipe() {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    (void)sigaction(SIGPIPE, &action, nullptr);
}
