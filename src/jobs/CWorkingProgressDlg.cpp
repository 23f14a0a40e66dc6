/*
 * A modal progress window that runs one batch of paths through its file job driver and answers the
 * driver's prompts, boxes, job display and jobs. The first show initialises the display, the first
 * paint then queues the batch, and when the driver returns the window closes itself. Each job runs
 * on a worker that shares m_hCancelEvent with the Cancel button and Escape, and reports progress
 * back through SetJobDisplay. m_bJobEnded, set after each job and cleared by the next display
 * update, lets error and information boxes hide the window once a job is over.
 */
#include "jobs/CWorkingProgressDlg.h"

#include "jobs/CWorkingProgressDlgThread.h"
#include "jobs/JobDisplay.h"
#include "jobs/RunJob.h"
#include "layout/CenterWindow.h"
#include "layout/OwnedMessageBox.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <new>
#include <utility>

namespace {

constexpr int kProgressRange = 1000;

} // namespace

CWorkingProgressDlg::CWorkingProgressDlg(std::vector<std::string> paths,
                                         PasswordPrompt passwordPrompt, QWidget* parent)
    : CTemplateDialog(IDD_PROGRESS, parent), m_hDrop(std::move(paths)),
      m_fnPasswordPrompt(std::move(passwordPrompt)),
      m_ctlProgress(ControlAs<QProgressBar>(IDC_PROGRESS)),
      m_btnCancel(ControlAs<QPushButton>(IDCANCEL)) {
    // Any control pointer may be null, and every use checks it first.
    if (m_btnCancel) {
        connect(m_btnCancel, &QPushButton::clicked, this, &CWorkingProgressDlg::OnBnClickedCancel);
    }
}

void CWorkingProgressDlg::showEvent(QShowEvent* event) {
    // Only the first show initialises: SetJobDisplay shows the window again after HideAfterJob,
    // and that must neither reset the status nor queue the batch a second time.
    if (!std::exchange(m_bInitialised, true)) {
        OnInitDialog();
    }
    CTemplateDialog::showEvent(event);
}

void CWorkingProgressDlg::OnInitDialog() {
    m_strStatus = QString::fromStdString(LoadText(kInitialisingStatusId));
    m_strFileName.clear();
    if (m_ctlProgress) {
        m_ctlProgress->setRange(0, kProgressRange);
        m_ctlProgress->hide();
    }
    CenterWindow(*this);
    UpdateData();
    m_bStartPending = true;
}

void CWorkingProgressDlg::paintEvent(QPaintEvent* event) {
    CTemplateDialog::paintEvent(event);
    // The window is painted only once the platform has exposed it; the driver starts after
    // that first paint, children included, from the modal loop.
    if (std::exchange(m_bStartPending, false)) {
        // Queued, so the batch runs from the event loop after this paint returns, not inside
        // painting.
        QMetaObject::invokeMethod(this, &CWorkingProgressDlg::OnStartJobs, Qt::QueuedConnection);
    }
}

void CWorkingProgressDlg::OnStartJobs() {
    m_objDriver.OnStartJobs(m_hDrop);
    // The batch is over once the driver returns; done closes the modal window with 0.
    done(0);
}

void CWorkingProgressDlg::UpdateData() {
    if (auto* status = ControlAs<QLabel>(IDC_STATUS)) {
        status->setText(m_strStatus);
    }
    if (auto* fileName = ControlAs<QLabel>(IDC_FILENAME)) {
        fileName->setText(m_strFileName);
    }
    // The bar's label in the template is a placeholder; a screen reader hears the job instead.
    if (m_ctlProgress) {
        m_ctlProgress->setAccessibleName(m_strStatus);
        m_ctlProgress->setAccessibleDescription(m_strFileName);
    }
}

void CWorkingProgressDlg::SetJobDisplay(JobCode mode, int progress, const std::string& path) {
    // A job is under way again: boxes shown from now until it ends leave the window up.
    m_bJobEnded = false;
    // Shown again after HideAfterJob hid it, but never before the first show has initialised the
    // window.
    if (m_bInitialised && isHidden()) {
        show();
    }
    const JobDisplay display = JobDisplayFor(mode, progress, path);
    m_strStatus = QString::fromStdString(display.status);
    if (m_btnCancel) {
        m_btnCancel->setEnabled(display.cancelEnabled);
    }
    if (m_ctlProgress) {
        if (display.showBar) {
            m_ctlProgress->show();
        }
        m_ctlProgress->setValue(display.position);
    }
    m_strFileName = display.fileName;
    UpdateData();
}

ResultCode CWorkingProgressDlg::RunJob(JobCode operation, const std::string& source,
                                       const std::string& output, const SecretText& password,
                                       ExistingOutput existing) {
    try {
        // The worker gets its own copy of the password, and the cancel event the Cancel button
        // sets.
        CWorkingProgressDlgThread worker(m_hCancelEvent, operation, source, output,
                                         SecretText::CopyOf(password.View()), existing);
        const ResultCode result =
            ::RunJob(worker, [&](int progress) { SetJobDisplay(operation, progress, output); });
        m_bJobEnded = true;
        return result;
    } catch (const std::bad_alloc&) {
        m_bJobEnded = true;
        return RC_NO_MEMORY;
    }
}

void CWorkingProgressDlg::OnBnClickedCancel() {
    m_hCancelEvent.Set();
}

void CWorkingProgressDlg::reject() {
    // Escape and closing call reject; the window never closes this way, it only cancels, and only
    // while Cancel is enabled.
    if (m_btnCancel && m_btnCancel->isEnabled()) {
        OnBnClickedCancel();
    }
}

bool CWorkingProgressDlg::PromptForPassword(SecretText& password, bool confirm,
                                            const std::string& prompt) {
    return m_fnPasswordPrompt && m_fnPasswordPrompt(Owner(), password, confirm, nullptr,
                                                    QString::fromStdString(prompt));
}

QWidget* CWorkingProgressDlg::Owner() {
    // While the window is hidden its parent owns the boxes instead, so none hangs off an invisible
    // window; with no parent the window owns them anyway.
    return isVisible() || parentWidget() == nullptr ? this : parentWidget();
}

// What a finished job left on show is stale by now: the box that reports it stands alone.
void CWorkingProgressDlg::HideAfterJob() {
    // SetJobDisplay clears the flag, so only a box that follows a finished job hides the window.
    if (m_bJobEnded && isVisible()) {
        hide();
    }
}

int CWorkingProgressDlg::ShowBox(QMessageBox::Icon icon, const std::string& text,
                                 QMessageBox::StandardButtons buttons) {
    return ShowOwnedMessageBox(Owner(), icon, QString::fromStdString(LoadText(kApplicationTitleId)),
                               QString::fromStdString(text), buttons);
}

void CWorkingProgressDlg::ShowError(const std::string& text) {
    HideAfterJob();
    ShowBox(QMessageBox::Critical, text, QMessageBox::Ok);
}

bool CWorkingProgressDlg::AskYesNo(const std::string& text) {
    return ShowBox(QMessageBox::NoIcon, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool CWorkingProgressDlg::AskRetryCancel(const std::string& text) {
    return ShowBox(QMessageBox::NoIcon, text, QMessageBox::Retry | QMessageBox::Cancel) ==
           QMessageBox::Retry;
}

void CWorkingProgressDlg::ShowInformation(const std::string& text) {
    HideAfterJob();
    ShowBox(QMessageBox::Information, text, QMessageBox::Ok);
}
