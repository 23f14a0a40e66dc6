#include "container/BodyPass.h"

#include "container/HelperThread.h"
#include "container/ScrambleState.h"
#include "container/WorthOverlapping.h"
#include "crypto/Keystream.h"
#include "crypto/WipedBuffer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

namespace {

using ChunkBuffer = WipedBuffer<std::uint8_t>;

// Two chunks in turn: the caller reads and ciphers one while the helpers
// finish the other. Encrypting, the scrambled copy for the write is a third.
struct ChunkBuffers {
    std::array<std::unique_ptr<ChunkBuffer>, 2> chunks;
    std::unique_ptr<ChunkBuffer> scrambled;
};

struct BodyWork {
    BodyDirection direction;
    std::span<const std::uint8_t, 32> passwordKey;
    std::span<const std::uint8_t, 20> nonce;
    std::uint32_t count; // the most a stream may bring, when toEnd
    Sha1Context* digest;
    ProgressSink& progress;
    FileHandle& output;
    bool toEnd = false;
    ScrambleState scrambler{};
};

// Made after the buffers they use, so they end first. Decrypting has no digest.
struct Helpers {
    Helpers(BodyDirection direction, bool threads) : writer(threads) {
        if (direction == BodyDirection::Encrypt) {
            digester.emplace(threads);
        }
    }

    bool WaitBoth() {
        const bool digested = !digester || digester->Wait();
        return writer.Wait() && digested;
    }

    std::optional<HelperThread> digester;
    HelperThread writer;
};

// No larger than the body: a small file neither zeroes nor wipes megabytes it never uses.
bool AllocateBuffers(BodyDirection direction, std::uint32_t count, ChunkBuffers& buffers) {
    const auto size = static_cast<std::uint32_t>(std::min<std::size_t>(kBodyChunkSize, count));
    try {
        for (auto& chunk : buffers.chunks) {
            chunk = std::make_unique<ChunkBuffer>(size);
        }
        if (direction == BodyDirection::Encrypt) {
            buffers.scrambled = std::make_unique<ChunkBuffer>(size);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool ApplyBodyKeystream(const BodyWork& work, std::span<std::uint8_t> bytes, std::uint32_t offset) {
    return ApplyKeystreamChunked(work.nonce.first<16>(), work.passwordKey.first<24>(), bytes,
                                 offset) == 0;
}

bool Report(BodyWork& work, std::span<std::uint8_t> bytes, std::uint32_t offset) {
    const auto done = static_cast<std::uint32_t>(offset + bytes.size());
    return work.progress.ReportProgress(work.toEnd ? 0 : work.count, done) == 0;
}

// A stream read may fail because a cancel stopped it.
ResultCode FailedRead(BodyWork& work, std::uint32_t offset) {
    if (work.toEnd && work.progress.ReportProgress(0, offset) != 0) {
        return RC_CANCELLED;
    }
    return RC_FAILED;
}

// At the limit, one byte more tells a stream that is too long from one that ends there.
ResultCode StreamEndsAtLimit(BodyWork& work, const StreamRead& read, ChunkBuffer& chunk,
                             std::uint32_t offset) {
    const std::optional<std::size_t> more = read({chunk.data(), 1});
    if (!more) {
        return FailedRead(work, offset);
    }
    return *more == 0 ? RC_OK : RC_TOO_LARGE;
}

// Encrypting, the digest reads the enciphered chunk while the writer scrambles
// a copy of it; decrypting, the plain chunk is written as it is.
void HandOver(BodyWork& work, Helpers& helpers, std::span<std::uint8_t> bytes,
              ChunkBuffers& buffers) {
    if (work.direction == BodyDirection::Decrypt) {
        helpers.writer.Post([&work, bytes] { return work.output.WriteAll(bytes); });
        return;
    }
    helpers.digester->Post([&work, bytes] {
        Sha1Update(*work.digest, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        return true;
    });
    const std::span<std::uint8_t> copy{buffers.scrambled->data(), bytes.size()};
    helpers.writer.Post([&work, bytes, copy] {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        work.scrambler.scramble(copy);
        return work.output.WriteAll(copy);
    });
}

// The steps of a plain loop up to the report. The report waits for the chunk
// before to be written, so a failed write is answered before any later report
// and a cancel leaves the reported chunk unwritten.
ResultCode PrepareChunk(BodyWork& work, Helpers& helpers, std::span<std::uint8_t> bytes,
                        std::uint32_t offset) {
    if (work.direction == BodyDirection::Decrypt) {
        work.scrambler.unscramble(bytes);
    }
    if (!ApplyBodyKeystream(work, bytes, offset)) {
        return RC_FAILED;
    }
    if (!helpers.WaitBoth()) {
        return RC_FAILED;
    }
    return Report(work, bytes, offset) ? RC_OK : RC_CANCELLED;
}

// A file brings count bytes, and ending early is a failure; a stream brings what it has.
ResultCode StreamBody(BodyWork& work, const StreamRead& read, ChunkBuffers& buffers,
                      std::uint32_t& count) {
    Helpers helpers(work.direction, WorthOverlapping(work.count));
    std::uint32_t offset = 0;
    bool ended = false;
    for (std::size_t turn = 0; !ended && offset < work.count; turn ^= 1) {
        ChunkBuffer& chunk = *buffers.chunks[turn];
        const std::size_t wanted = std::min(kBodyChunkSize, work.count - offset);
        const std::optional<std::size_t> got = read({chunk.data(), wanted});
        if (!got) {
            return FailedRead(work, offset);
        }
        if (*got == 0) {
            if (!work.toEnd) {
                return RC_FAILED;
            }
            ended = true;
            break;
        }
        ended = work.toEnd && *got < wanted;
        const std::span<std::uint8_t> bytes{chunk.data(), *got};
        if (const ResultCode code = PrepareChunk(work, helpers, bytes, offset); code != RC_OK) {
            return code;
        }
        HandOver(work, helpers, bytes, buffers);
        offset += static_cast<std::uint32_t>(*got);
    }
    if (!helpers.WaitBoth()) {
        return RC_FAILED;
    }
    count = offset;
    if (!work.toEnd) {
        return RC_OK;
    }
    if (offset == 0) {
        return RC_SOURCE_EMPTY;
    }
    if (!ended) {
        if (const ResultCode code = StreamEndsAtLimit(work, read, *buffers.chunks[0], offset);
            code != RC_OK) {
            return code;
        }
    }
    return work.progress.ReportProgress(0, offset) == 0 ? RC_OK : RC_CANCELLED;
}

} // namespace

ResultCode BodyPass(BodyDirection direction, FileHandle& input, FileHandle& output,
                    std::uint32_t count, std::span<const std::uint8_t, 32> passwordKey,
                    std::span<const std::uint8_t, 20> nonce, Sha1Context* digest,
                    ProgressSink& progress) {
    if (count == 0 || (direction == BodyDirection::Encrypt && digest == nullptr)) {
        return RC_BAD_ARGUMENT;
    }
    ChunkBuffers buffers;
    if (!AllocateBuffers(direction, count, buffers)) {
        return RC_NO_MEMORY;
    }
    BodyWork work{direction, passwordKey, nonce, count, digest, progress, output};
    std::uint32_t done = 0;
    return StreamBody(
        work, [&input](std::span<std::uint8_t> bytes) { return input.Read(bytes); }, buffers, done);
}

ResultCode BodyPassToEnd(const StreamRead& input, FileHandle& output, std::uint32_t limit,
                         std::span<const std::uint8_t, 32> passwordKey,
                         std::span<const std::uint8_t, 20> nonce, Sha1Context& digest,
                         ProgressSink& progress, std::uint32_t& count) {
    count = 0;
    if (limit == 0) {
        return RC_BAD_ARGUMENT;
    }
    ChunkBuffers buffers;
    if (!AllocateBuffers(BodyDirection::Encrypt, limit, buffers)) {
        return RC_NO_MEMORY;
    }
    BodyWork work{BodyDirection::Encrypt, passwordKey, nonce, limit, &digest, progress, output};
    work.toEnd = true;
    return StreamBody(work, input, buffers, count);
}
