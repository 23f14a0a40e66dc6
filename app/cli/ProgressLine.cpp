#include "ProgressLine.h"

#include "CancelSignal.h"
#include "PrintableName.h"
#include "container/ResultCode.h"
#include "platform/StandardStreams.h"
#include "platform/Terminal.h"

namespace {

constexpr std::string_view kEllipsis = "...";

// Keeps the end of a long name, where the file name itself stands. Counts
// bytes, so a name with wide characters is cut a little early, never late.
std::string FittedName(std::string_view name, std::size_t room) {
    if (name.size() <= room) {
        return std::string(name);
    }
    if (room <= kEllipsis.size()) {
        return std::string(kEllipsis.substr(0, room));
    }
    std::size_t start = name.size() - (room - kEllipsis.size());
    while (start < name.size() && (static_cast<unsigned char>(name[start]) & 0xC0) == 0x80) {
        ++start;
    }
    return std::string(kEllipsis) + std::string(name.substr(start));
}

void WriteToError(std::string_view text) {
    // Gives up at a signal: the next report draws the whole line again.
    (void)WriteAll(kStandardError, text, [] { return true; });
}

} // namespace

ProgressLine::ProgressLine(std::string_view status, std::string_view fileName)
    : m_status(status), m_fileName(PrintableName(fileName)), m_visible(IsTerminal(kStandardError)) {
    Draw("0%");
}

std::uint32_t ProgressLine::ReportProgress(std::uint32_t total, std::uint32_t done) {
    if (CancelRequested()) {
        return RC_CANCELLED;
    }
    // A stream's length is unknown (a total of 0): how much has passed is all there is to show.
    if (total == 0 && done > 0) {
        Draw(std::to_string(done >> 20) + " MiB");
        return RC_OK;
    }
    const std::uint64_t percent = total == 0 ? 0 : std::uint64_t{done} * 100 / total;
    Draw(std::to_string(percent > 100 ? 100 : percent) + "%");
    return RC_OK;
}

void ProgressLine::Finish() {
    if (m_visible && !m_finished) {
        WriteToError("\n");
    }
    m_finished = true;
}

void ProgressLine::Draw(const std::string& amount) {
    if (!m_visible || m_finished || amount == m_shownAmount) {
        return;
    }
    m_shownAmount = amount;
    const std::string tail = " " + amount;
    // One column spare, so the terminal never wraps the line.
    const std::size_t width = TerminalColumns(kStandardError).value_or(80) - 1;
    const std::size_t fixed = m_status.size() + 1 + tail.size();
    const std::string name = FittedName(m_fileName, width > fixed ? width - fixed : 0);
    // Back to the line's start, the new text, then clear what an older one left.
    WriteToError("\r" + m_status + " " + name + tail + "\033[K");
}
