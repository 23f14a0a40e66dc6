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
        : output_(output), count_(count), key_(key), nonce_(nonce), progress_(progress) {}

    // RC_BAD_ARGUMENT for an empty body, RC_NO_MEMORY without a chunk buffer.
    ResultCode Prepare() {
        if (count_ == 0) {
            return RC_BAD_ARGUMENT;
        }
        try {
            chunk_ = std::make_unique<WipedBuffer<std::uint8_t>>(
                std::min<std::uint32_t>(kBodyChunkSize, count_));
        } catch (const std::bad_alloc&) {
            return RC_NO_MEMORY;
        }
        return RC_OK;
    }

    void Consume(std::span<const std::uint8_t> piece) override {
        while (!piece.empty() && outcome_.code == RC_OK) {
            const std::size_t take = std::min(piece.size(), chunk_->size() - filled_);
            std::memcpy(chunk_->data() + filled_, piece.data(), take);
            filled_ += take;
            piece = piece.subspan(take);
            if (filled_ == chunk_->size() || done_ + filled_ == count_) {
                outcome_ = Defer([this] { return FinishChunkSafely(); });
            }
        }
    }

    // RC_OK once every byte is written.
    Deferred Outcome() const {
        return outcome_.code != RC_OK || done_ == count_ ? outcome_ : Deferred{RC_FAILED};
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
        const std::span<std::uint8_t> bytes{chunk_->data(), filled_};
        if (ApplyKeystreamChunked(nonce_.first<16>(), key_.Bytes().first<24>(), bytes, done_) !=
            0) {
            return RC_FAILED;
        }
        const auto reached = static_cast<std::uint32_t>(done_ + filled_);
        if (progress_.ReportProgress(count_, reached) != 0) {
            return RC_CANCELLED;
        }
        if (!output_.WriteAll(bytes)) {
            return RC_FAILED;
        }
        done_ = reached;
        filled_ = 0;
        return RC_OK;
    }

    FileHandle& output_;
    const std::uint32_t count_;
    const FilePasswordKey& key_;
    const std::span<const std::uint8_t, 20> nonce_;
    ProgressSink& progress_;
    std::unique_ptr<WipedBuffer<std::uint8_t>> chunk_;
    std::size_t filled_ = 0;
    std::uint32_t done_ = 0;
    Deferred outcome_;
};

// The answers in the order of verifying first and deciphering after: what the
// digests say, then the output, then the deciphering. Whatever fails, the
// output is abandoned.
ResultCode DecipherWhileVerifying(FileHandle& source, const ContainerFront& front,
                                  const FilePasswordKey& key, const DecryptTarget& target,
                                  const UnchangedSource& unchanged, ProgressSink& progress) {
    SafeOutputFile output;
    const Deferred opened = Defer(
        [&] { return OpenSafeOutput(source, target.path, target.existing, output); });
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

ResultCode DecryptOpenContainer(FileHandle& source, const DecryptTarget& target,
                                const std::string& password, ProgressSink& progress) {
    // The source must not change under the one read that is verified and deciphered.
    const UnchangedSource unchanged(source);
    ContainerFront front;
    FilePasswordKey key;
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
    return DecipherWhileVerifying(source, front, key, target, unchanged, progress);
}

} // namespace

ResultCode DecryptFile(const std::string& sourcePath, const std::string& outputPath,
                       const std::string* password, ProgressSink& progress,
                       ExistingOutput existing) {
    const DecryptTarget target{outputPath, existing};
    return WithOpenedSource(sourcePath, password,
                            [&](FileHandle& source, const std::string& bytes) {
                                return DecryptOpenContainer(source, target, bytes, progress);
                            });
}
