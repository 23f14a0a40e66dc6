/*
 * Writes a password-protected container in a fixed order: first zeroed room for the header and key
 * block, then the enciphered body, then the key block, and the header last. The key block is
 * filled with a nonce, a key derived from the password, the creation time, filler, the password
 * flag and a sealed verifier; its two digests are added only after the body. BodyPass feeds the
 * body digest. The container digest covers the plain key block and then the stored body, read back
 * from the output. Sources can be a path, with a safe output committed only on success, an open
 * file written into the caller's handle, or a stream whose length is stored only once it ends.
 */
#include "container/EncryptFile.h"

#include "container/BodyPass.h"
#include "container/ContainerFront.h"
#include "container/DigestReadPass.h"
#include "container/FilePasswordKey.h"
#include "container/LittleEndian.h"
#include "container/OpenSafeOutput.h"
#include "container/PasswordVerifier.h"
#include "container/ScrambleState.h"
#include "container/UnchangedSource.h"
#include "container/WithOpenedSource.h"
#include "crypto/RandomSources.h"
#include "crypto/WipedBuffer.h"
#include "platform/Clock.h"
#include "platform/FileHandle.h"
#include "platform/SafeOutputFile.h"

#include <array>
#include <cstring>
#include <new>
#include <optional>

namespace {

// The container of the largest source is 0xFFFFFFFE bytes long.
constexpr std::uint64_t kLargestSource = 0xFFFFFF08;
// Sizes at or above this are rejected before the cast to 32 bits, so the cast never truncates.
constexpr std::uint64_t kFourGiB = std::uint64_t{1} << 32;

ResultCode TakeSourceSize(const FileHandle& source, std::uint32_t& size) {
    const std::optional<std::uint64_t> fileSize = source.Size();
    if (!fileSize) {
        return RC_SOURCE_EMPTY;
    }
    // A 6 GiB file stops here, and a file of 0xFFFFFF09 bytes stops at the kLargestSource test
    // below; both answer RC_TOO_LARGE, while a size that cannot be read answers like an empty
    // source.
    if (*fileSize >= kFourGiB) {
        return RC_TOO_LARGE;
    }
    if (*fileSize == 0) {
        return RC_SOURCE_EMPTY;
    }
    if (*fileSize > kLargestSource) {
        return RC_TOO_LARGE;
    }
    size = static_cast<std::uint32_t>(*fileSize);
    return RC_OK;
}

// Header and key block are written last; the body starts behind their room.
ResultCode WritePlaceholders(FileHandle& output) {
    // The header's room is the first kFileHeaderSize bytes of a key-block-sized zero array, so one
    // array serves both writes; the body is then written from the position these writes leave.
    const std::array<std::uint8_t, kKeyBlockSize> zeros{};
    const bool written =
        output.WriteAll(std::span(zeros).first(kFileHeaderSize)) && output.WriteAll(zeros);
    return written ? RC_OK : RC_FAILED;
}

void StoreCreatedUtc(KeyBlock& keyBlock) {
    const SYSTEMTIME now = GetSystemTime();
    SetCreatedUtc(keyBlock, {now.year, now.month, now.dayOfWeek, now.day, now.hour, now.minute,
                             now.second, now.milliseconds});
}

void StoreFiller(KeyBlock& keyBlock) {
    PrepareFillerSource();
    // Five drawn bytes go to each filler step, so step n uses bytes 5n to 5n+4.
    std::array<std::uint8_t, kFillerSize * 5> bytes{};
    DrawFillerBytes(bytes);
    for (std::size_t step = 0; step < kFillerSize; ++step) {
        StoreFillerStep(keyBlock, step, std::span(bytes).subspan(step * 5).first<5>());
    }
    // The plain verifier bytes among them give away keystream bytes.
    WipeMemory(bytes.data(), bytes.size());
}

// Everything of the key block but its two digests.
ResultCode BuildKeyBlock(KeyBlock& keyBlock, std::uint32_t size, const std::string& password,
                         FilePasswordKey& key) {
    // The size given here is 0 for a stream and is set after the stream ends, before the key block
    // digest is taken.
    StartKeyBlock(keyBlock, size, 0);
    if (GenerateNonce(std::span(keyBlock).subspan<KeyBlockOffset::nonce, kNonceSize>()) != 0) {
        return RC_FAILED;
    }
    key.Derive(password);
    StoreCreatedUtc(keyBlock);
    StoreFiller(keyBlock);
    // Decryption answers RC_KEY_PROTECTED for a container without the password flag.
    SetU32(keyBlock, KeyBlockOffset::flags, FLAG_PASSWORD);
    // The verifier is sealed after every other field is set, and with the derived key.
    return SealVerifier(keyBlock, key.Bytes());
}

void StoreFinalDigest(std::span<std::uint8_t> target, Sha1Context& context) {
    std::memcpy(target.data(), Sha1Final(context), 20);
}

// Feeds the plain key block to the container digest, then stores it scrambled.
ResultCode WriteKeyBlock(FileHandle& output, KeyBlock& keyBlock, Sha1Context& container) {
    if (!output.SeekTo(kFileHeaderSize)) {
        return RC_FAILED;
    }
    // The container digest starts here, so the key block is the first thing it covers, in plain
    // form, before it is scrambled in place.
    Sha1Init(container);
    Sha1Update(container, keyBlock.data(), kKeyBlockSize);
    // This leaves front.keyBlock scrambled, so nothing may read its fields after this call.
    ScrambleState().scramble(keyBlock);
    return output.WriteAll(keyBlock) ? RC_OK : RC_FAILED;
}

ResultCode WriteHeader(FileHandle& output, FileHeader& header, std::uint32_t size,
                       Sha1Context& container) {
    SetFileMagic(header);
    // Because the largest container is 0xFFFFFFFE bytes, size plus kKeyBlockSize cannot wrap
    // around in this 32-bit sum.
    SetU32(header, FileHeaderOffset::totalLength, size + std::uint32_t{kKeyBlockSize});
    StoreFinalDigest(std::span(header).subspan(FileHeaderOffset::containerDigest), container);
    ScrambleState().scramble(FileHeaderScrambledPart(header));
    if (!output.SeekTo(0)) {
        return RC_FAILED;
    }
    return output.WriteAll(header) ? RC_OK : RC_FAILED;
}

// After the body: both key block digests, the key block, the read-back of the
// stored body into the container digest, and the header.
ResultCode FinishContainer(FileHandle& output, ContainerFront& front, std::uint32_t size,
                           Sha1Context& body) {
    // The body digest must be stored before the key block digest is computed, because that digest
    // covers the stored body digest.
    StoreFinalDigest(std::span(front.keyBlock).subspan(KeyBlockOffset::bodyDigest), body);
    StoreDigest(front.keyBlock, KeyBlockOffset::keyBlockDigest, FileKeyBlockDigest(front.keyBlock));
    Sha1Context container{};
    if (const ResultCode code = WriteKeyBlock(output, front.keyBlock, container); code != RC_OK) {
        return code;
    }
    // The body is read back from the output instead of being taken from memory, so the container
    // digest covers the bytes actually stored, with their scrambling removed.
    if (const ResultCode code =
            DigestReadPass(output, kContainerFrontSize, container, size, ReadOverlap::Overlapped);
        code != RC_OK) {
        return code;
    }
    return WriteHeader(output, front.header, size, container);
}

ResultCode WriteContainer(FileHandle& source, std::uint32_t size, FileHandle& output,
                          const std::string& password, ProgressSink& progress) {
    // Taken before anything is read, so a source that changes during the body pass is caught by
    // the check after it.
    const UnchangedSource unchanged(source);
    if (const ResultCode code = WritePlaceholders(output); code != RC_OK) {
        return code;
    }
    ContainerFront front;
    FilePasswordKey key;
    if (const ResultCode code = BuildKeyBlock(front.keyBlock, size, password, key); code != RC_OK) {
        return code;
    }
    Sha1Context body{};
    Sha1Init(body);
    const ResultCode code = BodyPass(
        BodyDirection::Encrypt, source, output, size, key.Bytes(),
        std::span(front.keyBlock).subspan<KeyBlockOffset::nonce, kNonceSize>(), &body, progress);
    if (code != RC_OK) {
        return code;
    }
    // Checked before any digest is stored, so a source that changed leaves the container
    // unfinished.
    if (const ResultCode changed = unchanged.Check(); changed != RC_OK) {
        return changed;
    }
    return FinishContainer(output, front, size, body);
}

// The size becomes known only at the stream's end; the key block's digest, taken after, covers it.
ResultCode WriteStreamContainer(const StreamRead& source, FileHandle& output,
                                const std::string& password, ProgressSink& progress) {
    if (const ResultCode code = WritePlaceholders(output); code != RC_OK) {
        return code;
    }
    ContainerFront front;
    FilePasswordKey key;
    if (const ResultCode code = BuildKeyBlock(front.keyBlock, 0, password, key); code != RC_OK) {
        return code;
    }
    Sha1Context body{};
    Sha1Init(body);
    std::uint32_t size = 0;
    const ResultCode code =
        BodyPassToEnd(source, output, static_cast<std::uint32_t>(kLargestSource), key.Bytes(),
                      std::span(front.keyBlock).subspan<KeyBlockOffset::nonce, kNonceSize>(), body,
                      progress, size);
    if (code != RC_OK) {
        return code;
    }
    // The count is bounded by the kLargestSource limit passed to BodyPassToEnd.
    SetU32(front.keyBlock, KeyBlockOffset::originalSize, size);
    return FinishContainer(output, front, size, body);
}

ResultCode EncryptOpenSource(FileHandle& source, const std::string& outputPath,
                             ExistingOutput existing, const std::string& password,
                             ProgressSink& progress) {
    std::uint32_t size = 0;
    // The size is checked before the output is opened, so an empty or too large source never
    // creates an output.
    if (const ResultCode code = TakeSourceSize(source, size); code != RC_OK) {
        return code;
    }
    SafeOutputFile output;
    if (const ResultCode code = OpenSafeOutput(source, outputPath, existing, output);
        code != RC_OK) {
        return code;
    }
    if (const ResultCode code = WriteContainer(source, size, output.File(), password, progress);
        code != RC_OK) {
        return code;
    }
    // Each earlier failure returns without Commit, so no output file is given its name.
    return output.Commit() ? RC_OK : RC_FAILED;
}

} // namespace

ResultCode EncryptFile(const std::string& sourcePath, const std::string& outputPath,
                       const std::string* password, ProgressSink& progress,
                       ExistingOutput existing) {
    return WithOpenedSource(
        sourcePath, password, [&](FileHandle& source, const std::string& bytes) {
            return EncryptOpenSource(source, outputPath, existing, bytes, progress);
        });
}

ResultCode EncryptOpenFileInto(FileHandle& source, FileHandle& container,
                               const std::string& password, ProgressSink& progress) {
    // Nothing here commits or discards: whatever was written into the caller's container stays
    // there on failure.
    try {
        std::uint32_t size = 0;
        if (const ResultCode code = TakeSourceSize(source, size); code != RC_OK) {
            return code;
        }
        return WriteContainer(source, size, container, password, progress);
    } catch (const std::bad_alloc&) {
        return RC_NO_MEMORY;
    }
}

ResultCode EncryptStreamInto(const StreamRead& source, FileHandle& container,
                             const std::string& password, ProgressSink& progress) {
    try {
        return WriteStreamContainer(source, container, password, progress);
    } catch (const std::bad_alloc&) {
        return RC_NO_MEMORY;
    }
}
