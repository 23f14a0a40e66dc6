/*
 * Runs one file job on a thread of its own and hands its state to the waiting side only through
 * atomics and the progress event. CreateThread starts RunOperation, which records result and state
 * before raising m_bFinished and signalling. Each ReportProgress from the operation either
 * consumes a pending cancel or stores the new progress, and signals either way, so every report
 * wakes the waiter.
 */
#include "jobs/CWorkingProgressDlgThread.h"

#include <utility>

// For example, total 400 and done 100 give 0.25 × 1000 = 250; done 500 gives 1250, which becomes
// 1000.
int ProgressThousandths(std::uint32_t total, std::uint32_t done) {
    if (total == 0) {
        return 0;
    }
    const double thousandths = static_cast<double>(done) / static_cast<double>(total) * 1000.0;
    // Also keeps the conversion below defined for a done past total.
    return thousandths >= 1000.0 ? 1000 : static_cast<int>(thousandths);
}

CWorkingProgressDlgThread::CWorkingProgressDlgThread(AutoResetEvent& cancelEvent, JobCode operation,
                                                     std::string source, std::string output,
                                                     SecretText password, ExistingOutput existing,
                                                     FileJobOperation run)
    : m_nState(operation), m_hCancelEvent(cancelEvent), m_strSource(std::move(source)),
      m_strOutput(std::move(output)), m_strPassword(std::move(password)), m_eExisting(existing),
      m_fnRun(run ? std::move(run) : FileOperationFor(operation)) {}

CWorkingProgressDlgThread::~CWorkingProgressDlgThread() {
    Join();
}

void CWorkingProgressDlgThread::CreateThread() {
    // The lambda captures this, so the worker must stay alive until the thread ends; the
    // destructor's Join ensures that.
    m_hThread = std::thread([this] { RunOperation(); });
}

void CWorkingProgressDlgThread::Join() {
    if (m_hThread.joinable()) {
        m_hThread.join();
    }
}

void CWorkingProgressDlgThread::RunOperation() {
    m_nResult = RC_OK;
    const ResultCode result = RunFileOperation(m_fnRun, m_strSource, m_strOutput,
                                               m_strPassword.String(), *this, m_eExisting);
    // The result and the JOB_DONE state are stored before m_bFinished and the signal, so a waiter
    // that sees HasFinished() also reads the final result.
    m_nResult = result;
    m_nState = JobCode::JOB_DONE;
    m_bFinished = true;
    m_hProgressEvent.Set();
}

std::uint32_t CWorkingProgressDlgThread::ReportProgress(std::uint32_t total, std::uint32_t done) {
    // TryWait resets the cancel event, so a single Cancel is answered by exactly one report. The
    // state turns JOB_DONE at once, while the operation only learns of the cancel from the return
    // value.
    if (m_hCancelEvent.TryWait()) {
        m_nResult = RC_CANCELLED;
        m_nState = JobCode::JOB_DONE;
        m_hProgressEvent.Set();
        return RC_CANCELLED;
    }
    m_nProgress = ProgressThousandths(total, done);
    m_hProgressEvent.Set();
    return 0;
}
