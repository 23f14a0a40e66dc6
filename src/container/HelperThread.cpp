/*
 * Passes jobs to one worker under m_mutex: Post waits for m_busy to clear, stores the job and sets
 * m_busy; Run runs the job unlocked, ANDs its answer into m_answer and clears m_busy; Wait blocks
 * until the worker is idle, then returns that answer and resets it to true.
 */
#include "container/HelperThread.h"

#include "platform/FileError.h"

#include <system_error>
#include <utility>

namespace {

// A job that throws has failed; the caller hears it from Wait.
bool RunJob(const std::function<bool()>& job) {
    try {
        return job();
    } catch (...) {
        return false;
    }
}

} // namespace

HelperThread::HelperThread(bool startThread) {
    if (!startThread) {
        return;
    }
    try {
        // A thread that cannot start throws system_error and leaves m_thread unjoinable, which is
        // the test Post and the destructor use.
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread to be had: Post runs each job itself.
    }
}

HelperThread::~HelperThread() {
    if (!m_thread.joinable()) {
        return;
    }
    {
        std::unique_lock lock(m_mutex);
        // The running job finishes before m_stopping is set, so no posted job is dropped.
        m_jobDone.wait(lock, [this] { return !m_busy; });
        m_stopping = true;
    }
    m_jobPosted.notify_one();
    m_thread.join();
}

void HelperThread::Post(std::function<bool()> job) {
    if (!m_thread.joinable()) {
        const bool answer = RunJob(job);
        m_answer = m_answer && answer;
        return;
    }
    {
        std::unique_lock lock(m_mutex);
        m_jobDone.wait(lock, [this] { return !m_busy; });
        m_job = std::move(job);
        m_busy = true;
    }
    m_jobPosted.notify_one();
}

bool HelperThread::Wait() {
    std::unique_lock lock(m_mutex);
    m_jobDone.wait(lock, [this] { return !m_busy; });
    // The reason of a failed job is the caller's to give.
    NoteFileError(std::exchange(m_error, 0));
    return std::exchange(m_answer, true);
}

void HelperThread::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_jobPosted.wait(lock, [this] { return m_busy || m_stopping; });
        if (!m_busy) {
            return;
        }
        std::function<bool()> job = std::move(m_job);
        lock.unlock();
        // Cleared so that FirstFileError below reports only this job's file call.
        ClearFileError();
        const bool answer = RunJob(job);
        // Whatever the job captured is released before Wait can return.
        job = nullptr;
        lock.lock();
        // Only the first failure since the last Wait keeps its error.
        if (m_answer && !answer) {
            m_error = FirstFileError();
        }
        m_answer = m_answer && answer;
        m_busy = false;
        m_jobDone.notify_all();
    }
}
