/*
 * Guards one flag with a mutex: Set raises it and wakes one waiter, and TryWait and Wait each
 * lower it, so one signal is consumed once.
 */
#include "jobs/AutoResetEvent.h"

#include <utility>

void AutoResetEvent::Set() {
    {
        const std::lock_guard lock(m_mutex);
        m_signalled = true;
    }
    // The listener runs after the lock is released, so it may call TryWait itself.
    m_signal.notify_one();
    if (m_listener) {
        m_listener();
    }
}

bool AutoResetEvent::TryWait() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_signalled, false);
}

void AutoResetEvent::Wait() {
    std::unique_lock lock(m_mutex);
    m_signal.wait(lock, [this] { return m_signalled; });
    m_signalled = false;
}

void AutoResetEvent::SetListener(std::function<void()> listener) {
    m_listener = std::move(listener);
}
