/*
 * Registers SIGINT, SIGTERM and SIGHUP with the platform's stop-signal catcher and reports whether
 * one has arrived.
 */
#include "CancelSignal.h"

#include "platform/Signals.h"

#include <csignal>

namespace {

constexpr int kCancelSignals[] = {SIGINT, SIGTERM, SIGHUP};

} // namespace

void InstallCancelSignal() {
    CatchStopSignals(kCancelSignals);
}

bool CancelRequested() {
    return StopSignalled();
}
