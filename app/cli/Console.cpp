/*
 * Reads standard input whole into a SecretText, and writes bytes to standard output and texts to
 * standard error through the platform stream calls. Each read passes CancelRequested, so a pending
 * cancel interrupts the wait, and the read buffer is wiped afterwards.
 */
#include "Console.h"

#include "CancelSignal.h"
#include "crypto/WipedBuffer.h"
#include "platform/StandardStreams.h"

#include <array>

namespace {

// Doubles the room itself, so that every released buffer is wiped first.
void AppendSecret(SecretText& text, std::string_view piece) {
    std::string& bytes = text.Text();
    // Growth is done here rather than inside append; for example, 10 bytes held plus 6 arriving,
    // with a capacity of 12, reserves 32.
    if (bytes.size() + piece.size() > bytes.capacity()) {
        std::string larger;
        larger.reserve(2 * (bytes.size() + piece.size()));
        larger.append(bytes);
        text = SecretText(std::move(larger));
    }
    text.Text().append(piece);
}

} // namespace

ReadOutcome ReadStandardInput(SecretText& text) {
    std::array<char, 65536> buffer{};
    ReadOutcome outcome = ReadOutcome::Complete;
    for (;;) {
        const std::optional<std::size_t> count = ReadSome(kStandardInput, buffer, CancelRequested);
        // A count of 0 is end of input. No count at all is either a cancel or a failure, told
        // apart by asking CancelRequested again.
        if (!count || *count == 0) {
            outcome = count ? ReadOutcome::Complete
                            : (CancelRequested() ? ReadOutcome::Cancelled : ReadOutcome::Failed);
            break;
        }
        AppendSecret(text, std::string_view(buffer.data(), *count));
    }
    WipeMemory(buffer.data(), buffer.size());
    return outcome;
}

bool WriteStandardOutput(std::string_view bytes) {
    return WriteAll(kStandardOutput, bytes);
}

void ShowError(std::string_view text) {
    (void)WriteAll(kStandardError, text);
    if (text.empty() || text.back() != '\n') {
        (void)WriteAll(kStandardError, "\n");
    }
}
