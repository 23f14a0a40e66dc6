#pragma once
// The progress sink of one file job: answers RC_CANCELLED once Ctrl+C has been
// pressed and, when standard error is a terminal, keeps one line there up to
// date ("Encrypting file.. report.txt 42%"; for a stream of unknown length, how
// many MiB have passed), ended when the job is done. The name is shown with its
// control characters escaped.

#include "container/ProgressSink.h"

#include <string>
#include <string_view>

class ProgressLine : public ProgressSink {
public:
    ProgressLine(std::string_view status, std::string_view fileName);
    ~ProgressLine() override { Finish(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    std::uint32_t ReportProgress(std::uint32_t total, std::uint32_t done) override;

    // Ends the line, once; later output starts on a line of its own.
    void Finish();

private:
    // amount: "42%", or "12 MiB" where the total is unknown.
    void Draw(const std::string& amount);

    std::string m_status;
    std::string m_fileName;
    bool m_visible;
    bool m_finished = false;
    std::string m_shownAmount;
};
