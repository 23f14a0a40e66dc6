#pragma once
// A second thread for the file passes, running one job at a time while the
// caller goes on: Post hands it a job, Wait blocks until that job is done and
// returns its answer. Where no thread can be started the job runs at once in
// Post, so the results are the same either way. The thread ends with the
// object, after the job it was running; a caller waits or destroys the helper
// before it touches what the job uses. A helper made without a thread runs
// every job in Post, for work too small to gain from one.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class HelperThread {
public:
    explicit HelperThread(bool startThread = true);
    ~HelperThread();
    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;

    // Waits for the job posted before, if any, then starts this one.
    void Post(std::function<bool()> job);
    // The posted job's answer, or true when none was posted since the last Wait. The reason a
    // failed job's file call gave is noted on the waiting thread (FileError.h).
    bool Wait();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_jobPosted;
    std::condition_variable m_jobDone;
    std::function<bool()> m_job;
    bool m_busy = false;
    bool m_answer = true;
    int m_error = 0;
    bool m_stopping = false;
    std::thread m_thread;
};
