/*
 * Copies bytes between a stream, a spool file and an output in pieces of 1 MiB, using one heap
 * buffer per call. SpoolStream keeps reading until a read comes back short. It checks the running
 * total against the limit and reports progress before each piece is written, then rewinds the
 * spool. SendSpool reads the spool's size once and then copies it by positioned reads. Progress
 * counts are clamped to 32 bits.
 */
#include "container/SpoolTransfer.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <span>

namespace {

// 1u << 20 = 1048576 bytes.
constexpr std::size_t kPieceSize = 1u << 20;

// Only ciphertext passes, so the buffer needs no wiping.
std::unique_ptr<std::uint8_t[]> PieceBuffer() {
    return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[kPieceSize]);
}

ResultCode AfterFailedRead(ProgressSink& progress, std::uint64_t done) {
    // Totals above UINT32_MAX are shown as UINT32_MAX, since the sink takes 32-bit counts.
    const auto shown = static_cast<std::uint32_t>(std::min<std::uint64_t>(done, UINT32_MAX));
    return progress.ReportProgress(0, shown) != 0 ? RC_CANCELLED : RC_FAILED;
}

std::uint32_t Clamped(std::uint64_t count) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(count, UINT32_MAX));
}

} // namespace

ResultCode SpoolStream(const StreamRead& input, FileHandle& spool, std::uint64_t limit,
                       ProgressSink& progress) {
    const std::unique_ptr<std::uint8_t[]> buffer = PieceBuffer();
    if (!buffer) {
        return RC_NO_MEMORY;
    }
    std::uint64_t done = 0;
    for (;;) {
        const std::optional<std::size_t> got = input({buffer.get(), kPieceSize});
        if (!got) {
            return AfterFailedRead(progress, done);
        }
        done += *got;
        // The limit is checked before the piece is written, so a stream that goes over it leaves
        // nothing past the limit in the spool.
        if (done > limit) {
            return RC_TOO_LARGE;
        }
        if (progress.ReportProgress(0, Clamped(done)) != 0) {
            return RC_CANCELLED;
        }
        if (!spool.WriteAll({buffer.get(), *got})) {
            return RC_FAILED;
        }
        // A short read marks the end. A stream that ends exactly on a piece boundary takes one
        // more read that returns 0, which writes nothing and then stops the loop.
        if (*got < kPieceSize) {
            break;
        }
    }
    // The spool is rewound so that the next reader starts at its first byte.
    return spool.SeekTo(0) ? RC_OK : RC_FAILED;
}

ResultCode SendSpool(FileHandle& spool, FileHandle& output, ProgressSink& progress) {
    const std::optional<std::uint64_t> size = spool.Size();
    if (!size) {
        return RC_FAILED;
    }
    const std::unique_ptr<std::uint8_t[]> buffer = PieceBuffer();
    if (!buffer) {
        return RC_NO_MEMORY;
    }
    std::uint64_t done = 0;
    while (done < *size) {
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(kPieceSize, *size - done));
        const std::optional<std::size_t> got = spool.ReadAt(done, {buffer.get(), wanted});
        // A short read counts as failure here, because the size was fixed before the loop started.
        if (!got || *got != wanted) {
            return RC_FAILED;
        }
        done += wanted;
        if (progress.ReportProgress(Clamped(*size), Clamped(done)) != 0) {
            return RC_CANCELLED;
        }
        if (!output.WriteAll({buffer.get(), wanted})) {
            return RC_FAILED;
        }
    }
    return RC_OK;
}
