#include "container/DecryptFile.h"

#include "container/BodyPass.h"
#include "container/ContainerFront.h"
#include "container/DigestReadPass.h"
#include "container/FilePasswordKey.h"
#include "container/OpenSafeOutput.h"
#include "container/PasswordVerifier.h"
#include "container/UnchangedSource.h"
#include "container/VerifyFile.h"
#include "container/WithOpenedSource.h"
#include "crypto/Keystream.h"
#include "crypto/WipedBuffer.h"
#include "platform/FileError.h"
#include "platform/FileHandle.h"
#include "platform/SafeOutputFile.h"
#include "platform/WipeMemory.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>

namespace {

// Everything that needs no more than the header and the key block, in the
// order a reader must test them; a wrong password reads no body.
ResultCode AcceptContainerFront(FileHandle& source, ContainerFront& front,
                                const std::string& password, FilePasswordKey& key) {
    const std::optional<std::uint64_t> size = source.Size();
    if (!size) {
        return RC_FAILED;
    }
    if (const ResultCode code = ReadContainerFront(source, front); code != RC_OK) {
        return code;
    }
    if (const ResultCode code = CheckContainerFront(front, *size); code != RC_OK) {
        return code;
    }
    if (!HasPasswordFlag(front)) {
        return RC_KEY_PROTECTED;
    }
    key.Derive(password);
    // On a copy: the digests cover the key block as stored.
    KeyBlock deciphered = front.keyBlock;
    const ResultCode code = CheckVerifier(deciphered, key.Bytes());
    WipeMemory(deciphered.data(), deciphered.size());
    return code;
}

// A failure that may be answered only once the digests are known. Its reason
// is held back meanwhile, so that a read failing later notes its own.
struct Deferred {
    ResultCode code = RC_OK;
    int reason = 0;

    ResultCode Answer() const {
        NoteFileError(reason);
        return code;
    }
};

template <typename Step>
Deferred Defer(Step&& step) {
    const int earlier = FirstFileError();
    ClearFileError();
    const ResultCode code = step();
    const Deferred deferred{code, code == RC_OK ? 0 : FirstFileError()};
    ClearFileError();
    NoteFileError(earlier);
    return deferred;
}

struct DecryptTarget {
    const std::string& path;
    ExistingOutput existing;
};

// Deciphers the pieces of the verifying read in the chunks, reports and writes
// of a plain decipher loop: a chunk is reported once the one before it is
// written, and written after its report. It stops at the first failed write or
// cancel, but the digests run on: damage found later still answers first, as
// when the whole container was verified before a byte was written.
class ChunkWriter final : public PieceConsumer {
public:
    ChunkWriter(FileHandle& output, std::uint32_t count, const FilePasswordKey& key,
                std::span<const std::uint8_t, 20> nonce, ProgressSink& progress)
        : m_output(output), m_count(count), m_key(key), m_nonce(nonce), m_progress(progress) {}

    // RC_BAD_ARGUMENT for an empty body, RC_NO_MEMORY without a chunk buffer.
    ResultCode Prepare() {
        if (m_count == 0) {
            return RC_BAD_ARGUMENT;
        }
        try {
            m_chunk = std::make_unique<WipedBuffer<std::uint8_t>>(
                std::min<std::uint32_t>(kBodyChunkSize, m_count));
        } catch (const std::bad_alloc&) {
            return RC_NO_MEMORY;
        }
        return RC_OK;
    }

    void Consume(std::span<const std::uint8_t> piece) override {
        while (!piece.empty() && m_outcome.code == RC_OK) {
            const std::size_t take = std::min(piece.size(), m_chunk->size() - m_filled);
            std::memcpy(m_chunk->data() + m_filled, piece.data(), take);
            m_filled += take;
            piece = piece.subspan(take);
            if (m_filled == m_chunk->size() || m_done + m_filled == m_count) {
                m_outcome = Defer([this] { return FinishChunkSafely(); });
            }
        }
    }

    // RC_OK once every byte is written.
    Deferred Outcome() const {
        return m_outcome.code != RC_OK || m_done == m_count ? m_outcome : Deferred{RC_FAILED};
    }

private:
    // An exception must not leave this thread while the other reads on.
    ResultCode FinishChunkSafely() {
        try {
            return FinishChunk();
        } catch (const std::bad_alloc&) {
            return RC_NO_MEMORY;
        }
    }

    ResultCode FinishChunk() {
        const std::span<std::uint8_t> bytes{m_chunk->data(), m_filled};
        if (ApplyKeystreamChunked(m_nonce.first<16>(), m_key.Bytes().first<24>(), bytes, m_done) !=
            0) {
            return RC_FAILED;
        }
        const auto reached = static_cast<std::uint32_t>(m_done + m_filled);
        if (m_progress.ReportProgress(m_count, reached) != 0) {
            return RC_CANCELLED;
        }
        if (!m_output.WriteAll(bytes)) {
            return RC_FAILED;
        }
        m_done = reached;
        m_filled = 0;
        return RC_OK;
    }

    FileHandle& m_output;
    const std::uint32_t m_count;
    const FilePasswordKey& m_key;
    const std::span<const std::uint8_t, 20> m_nonce;
    ProgressSink& m_progress;
    std::unique_ptr<WipedBuffer<std::uint8_t>> m_chunk;
    std::size_t m_filled = 0;
    std::uint32_t m_done = 0;
    Deferred m_outcome;
};

// The answers in the order of verifying first and deciphering after: what the
// digests say, then the output, then the deciphering. Whatever fails, the
// output is abandoned.
ResultCode DecipherWhileVerifying(FileHandle& source, const ContainerFront& front,
                                  const FilePasswordKey& key, const DecryptTarget& target,
                                  const UnchangedSource& unchanged, ProgressSink& progress) {
    SafeOutputFile output;
    const Deferred opened =
        Defer([&] { return OpenSafeOutput(source, target.path, target.existing, output); });
    std::optional<ChunkWriter> writer;
    Deferred prepared;
    if (opened.code == RC_OK) {
        writer.emplace(output.File(), StoredOriginalSize(front), key,
                       std::span(front.keyBlock).subspan<KeyBlockOffset::nonce, 20>(), progress);
        prepared = Defer([&] { return writer->Prepare(); });
    }
    // Without an output or a buffer, the digests alone still decide what is answered first.
    ChunkWriter* const consumer = writer && prepared.code == RC_OK ? &*writer : nullptr;
    if (const ResultCode code = CheckContainerDigests(source, front, consumer); code != RC_OK) {
        return code;
    }
    if (const ResultCode changed = unchanged.Check(); changed != RC_OK) {
        return changed;
    }
    if (opened.code != RC_OK) {
        return opened.Answer();
    }
    if (prepared.code != RC_OK) {
        return prepared.Answer();
    }
    if (const Deferred written = writer->Outcome(); written.code != RC_OK) {
        return written.Answer();
    }
    return output.Commit() ? RC_OK : RC_FAILED;
}

// The front read and accepted, the key made, the start reported, and the body as long as the
// key block says: what every decryption needs before its body is read.
ResultCode AcceptForDecryption(FileHandle& source, const std::string& password,
                               ProgressSink& progress, ContainerFront& front,
                               FilePasswordKey& key) {
    if (const ResultCode code = AcceptContainerFront(source, front, password, key); code != RC_OK) {
        return code;
    }
    if (progress.ReportProgress(0, 0) != 0) {
        return RC_CANCELLED;
    }
    // A body of another length than the key block states is damage, not a
    // shorter plain file.
    if (StoredOriginalSize(front) != StoredBodyLength(front)) {
        return RC_CORRUPT;
    }
    return RC_OK;
}

ResultCode DecryptOpenContainer(FileHandle& source, const DecryptTarget& target,
                                const std::string& password, ProgressSink& progress) {
    // The source must not change under the one read that is verified and deciphered.
    const UnchangedSource unchanged(source);
    ContainerFront front;
    FilePasswordKey key;
    if (const ResultCode code = AcceptForDecryption(source, password, progress, front, key);
        code != RC_OK) {
        return code;
    }
    return DecipherWhileVerifying(source, front, key, target, unchanged, progress);
}

// The verifying read's share of the reports: the first half.
class VerifyingProgress final : public PieceConsumer {
public:
    VerifyingProgress(std::uint32_t count, ProgressSink& progress)
        : m_count(count), m_progress(progress) {}

    void Consume(std::span<const std::uint8_t> piece) override {
        m_done += piece.size();
        if (!m_cancelled &&
            m_progress.ReportProgress(m_count, static_cast<std::uint32_t>(m_done / 2)) != 0) {
            m_cancelled = true;
        }
    }

    [[nodiscard]] bool Cancelled() const { return m_cancelled; }

private:
    const std::uint32_t m_count;
    ProgressSink& m_progress;
    std::uint64_t m_done = 0;
    bool m_cancelled = false;
};

// The deciphering read's share of the reports: the second half.
class SecondHalf final : public ProgressSink {
public:
    explicit SecondHalf(ProgressSink& progress) : m_progress(progress) {}

    std::uint32_t ReportProgress(std::uint32_t total, std::uint32_t done) override {
        const auto shown = static_cast<std::uint32_t>((std::uint64_t{total} + done) / 2);
        return m_progress.ReportProgress(total, shown);
    }

private:
    ProgressSink& m_progress;
};

ResultCode VerifyThenDecipher(FileHandle& source, FileHandle& output, const std::string& password,
                              ProgressSink& progress) {
    const UnchangedSource unchanged(source);
    ContainerFront front;
    FilePasswordKey key;
    if (const ResultCode code = AcceptForDecryption(source, password, progress, front, key);
        code != RC_OK) {
        return code;
    }
    const std::uint32_t count = StoredBodyLength(front);
    VerifyingProgress verifying(count, progress);
    if (const ResultCode code = CheckContainerDigests(source, front, &verifying); code != RC_OK) {
        return code;
    }
    if (verifying.Cancelled()) {
        return RC_CANCELLED;
    }
    // What was verified is what is deciphered, or the change is found.
    if (const ResultCode changed = unchanged.Check(); changed != RC_OK) {
        return changed;
    }
    if (!source.SeekTo(kContainerFrontSize)) {
        return RC_FAILED;
    }
    SecondHalf deciphering(progress);
    if (const ResultCode code = BodyPass(
            BodyDirection::Decrypt, source, output, count, key.Bytes(),
            std::span(front.keyBlock).subspan<KeyBlockOffset::nonce, 20>(), nullptr, deciphering);
        code != RC_OK) {
        return code;
    }
    return unchanged.Check();
}

// An open container read from its first byte; running out of memory is an answer, not a throw.
template <typename Decryption>
ResultCode FromItsStart(FileHandle& container, Decryption decryption) {
    try {
        if (!container.SeekTo(0)) {
            return RC_FAILED;
        }
        return decryption();
    } catch (const std::bad_alloc&) {
        return RC_NO_MEMORY;
    }
}

} // namespace

ResultCode DecryptOpenFile(FileHandle& container, const std::string& outputPath,
                           const std::string& password, ProgressSink& progress,
                           ExistingOutput existing) {
    const DecryptTarget target{outputPath, existing};
    return FromItsStart(container, [&] {
        return DecryptOpenContainer(container, target, password, progress);
    });
}

ResultCode DecryptOpenFileTo(FileHandle& container, FileHandle& output, const std::string& password,
                             ProgressSink& progress) {
    return FromItsStart(container, [&] {
        return VerifyThenDecipher(container, output, password, progress);
    });
}

ResultCode DecryptFile(const std::string& sourcePath, const std::string& outputPath,
                       const std::string* password, ProgressSink& progress,
                       ExistingOutput existing) {
    const DecryptTarget target{outputPath, existing};
    return WithOpenedSource(sourcePath, password,
                            [&](FileHandle& source, const std::string& bytes) {
                                return DecryptOpenContainer(source, target, bytes, progress);
                            });
}
