#pragma once
// The file progress dialog (IDD_PROGRESS): once shown and painted, it runs the file job driver
// over the dropped paths inside its own modal loop and closes when the batch is over. It carries
// the driver's prompts and boxes (caption the application title) and the job display. A box that
// follows a finished job hides the dialog first and belongs to the main window; the next job
// shows the dialog again. Cancel or Escape makes the cancel event pending for the next progress
// report and never closes the dialog itself.

#include "container/ResultCode.h"
#include "flows/CFileJobDriver.h"
#include "flows/CFileJobInteraction.h"
#include "jobs/AutoResetEvent.h"
#include "jobs/PasswordPrompt.h"
#include "layout/CTemplateDialog.h"

#include <QMessageBox>
#include <QString>
#include <string>
#include <vector>

class QProgressBar;
class QPushButton;

class CWorkingProgressDlg final : public CTemplateDialog, public CFileJobInteraction {
    Q_OBJECT
public:
    // paths: UTF-8, in drop order.
    CWorkingProgressDlg(std::vector<std::string> paths, PasswordPrompt passwordPrompt,
                        QWidget* parent = nullptr);

    bool PromptForPassword(SecretText& password, bool confirm, const std::string& prompt) override;
    void ShowError(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    bool AskRetryCancel(const std::string& text) override;
    void ShowInformation(const std::string& text) override;
    void SetJobDisplay(JobCode mode, int progress, const std::string& path) override;
    [[nodiscard]] ResultCode RunJob(JobCode operation, const std::string& source,
                                    const std::string& output, const SecretText& password,
                                    ExistingOutput existing) override;

    void OnBnClickedCancel();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Escape: as a click on Cancel, while it is enabled.
    void reject() override;

private:
    void OnInitDialog();
    void OnStartJobs();
    void UpdateData();
    // The progress dialog while it is on screen, else the main window.
    QWidget* Owner();
    void HideAfterJob();
    int ShowBox(QMessageBox::Icon icon, const std::string& text,
                QMessageBox::StandardButtons buttons);

    std::vector<std::string> m_hDrop; // the dropped paths, for the drop handle
    AutoResetEvent m_hCancelEvent;
    CFileJobDriver m_objDriver{*this};
    PasswordPrompt m_fnPasswordPrompt;
    QProgressBar* m_ctlProgress;
    QString m_strFileName;
    QString m_strStatus;
    QPushButton* m_btnCancel;
    bool m_bInitialised = false;
    bool m_bStartPending = false;
    bool m_bJobEnded = false; // from a job's end to the display of the next one
};
