/*
 * Rebuilds the lengths and SHA-1 digests of a fuzzed container or armoured message so that the
 * readers' integrity tests pass and the code behind them is reached. Each repair unscrambles the
 * scrambled regions with a fresh ScrambleState, rewrites the stored digests with Digest, and
 * scrambles the regions back. It also reports whether the fields it cannot repair agree as well
 * (the password flag and the length, and for a container the magic), which the fuzzers take to
 * mean only the password can fail.
 */
#include "RepairDigests.h"

#include "container/Armour.h"
#include "container/Base64.h"
#include "container/FileHeader.h"
#include "container/KeyBlock.h"
#include "container/LittleEndian.h"
#include "container/ScrambleState.h"
#include "crypto/Sha1Context.h"

#include <algorithm>

namespace {

using KeyBlockSpan = std::span<std::uint8_t, kKeyBlockSize>;

// Straight from the digest's definition rather than the readers' helpers, so
// that a slip in those shows.
class Digest {
public:
    Digest() { Sha1Init(m_context); }
    Digest& add(std::span<const std::uint8_t> bytes) {
        Sha1Update(m_context, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        return *this;
    }
    Digest& add(std::string_view text) {
        return add({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }
    // Copies the final digest out, so the result outlives the context.
    Sha1Digest finish() {
        const std::uint8_t* digest = Sha1Final(m_context);
        Sha1Digest result{};
        std::copy(digest, digest + result.size(), result.begin());
        return result;
    }

private:
    Sha1Context m_context{};
};

// 213 divides by 3, so the body's base64 begins at character 213 / 3 * 4 = 284 and shares no group
// with the bytes before it.
constexpr std::size_t kMessageBodyOffset = 213;
constexpr std::size_t kMessageBodyBase64Offset = kMessageBodyOffset / 3 * 4;

bool HasPassword(KeyBlockSpan keyBlock) {
    return (GetU32(keyBlock, KeyBlockOffset::flags) & FLAG_PASSWORD) != 0;
}

} // namespace

std::optional<RepairedContainer> RepairContainer(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kFileHeaderSize + kKeyBlockSize) {
        return std::nullopt;
    }
    // The result starts as a copy of the whole input and counts as not intact until tested below.
    RepairedContainer repaired{{bytes.begin(), bytes.end()}, false};
    std::vector<std::uint8_t>& out = repaired.bytes;
    const std::span<std::uint8_t> header(out.data(), kFileHeaderSize);
    const auto headerRegion = header.subspan(kFileHeaderScrambledOffset);
    const KeyBlockSpan keyBlock(out.data() + kFileHeaderSize, kKeyBlockSize);
    // The body is unscrambled in this separate copy, used only for digests, so the body bytes in
    // out stay as the input had them.
    std::vector<std::uint8_t> body(out.begin() + kFileHeaderSize + kKeyBlockSize, out.end());

    ScrambleState().unscramble(headerRegion);
    ScrambleState().unscramble(keyBlock);
    ScrambleState().unscramble(body);

    // The total length counts everything after the file header.
    SetU32(header, FileHeaderOffset::totalLength,
           static_cast<std::uint32_t>(out.size() - kFileHeaderSize));
    StoreDigest(keyBlock, KeyBlockOffset::keyBlockDigest,
                Digest().add(keyBlock.first(kFileKeyBlockDigestLength)).finish());
    const std::uint32_t originalSize = GetU32(keyBlock, KeyBlockOffset::originalSize);
    // A declared size beyond the body is cut to the body: with a 10-byte body and originalSize 50,
    // all 10 bytes are digested.
    const std::size_t digested = std::min<std::size_t>(originalSize, body.size());
    StoreDigest(keyBlock, KeyBlockOffset::bodyDigest,
                Digest().add(std::span(body).first(digested)).finish());
    // Taken after both key block digests are stored, so it covers them, over the unscrambled key
    // block and body.
    const Sha1Digest containerDigest = Digest().add(keyBlock).add(body).finish();
    std::copy(containerDigest.begin(), containerDigest.end(),
              header.begin() + FileHeaderOffset::containerDigest);

    repaired.intact = HasFileMagic(std::span<const std::uint8_t, kFileHeaderSize>(header)) &&
                      HasPassword(keyBlock) && originalSize == body.size();
    // Each region is scrambled back with a fresh state, as it was unscrambled.
    ScrambleState().scramble(keyBlock);
    ScrambleState().scramble(headerRegion);
    return repaired;
}

std::optional<RepairedMessage> RepairMessage(std::string_view text) {
    std::string filtered;
    if (FindArmour(text, filtered) != RC_OK) {
        return std::nullopt;
    }
    // An undecodable payload, or one too short for a key block, gives nullopt.
    std::optional<std::vector<std::uint8_t>> payload = Base64Decode(filtered);
    if (!payload || payload->size() < kKeyBlockSize) {
        return std::nullopt;
    }
    const KeyBlockSpan keyBlock(payload->data(), kKeyBlockSize);
    ScrambleState().unscramble(keyBlock);
    StoreDigest(keyBlock, KeyBlockOffset::keyBlockDigest,
                Digest().add(keyBlock.first(kMessageKeyBlockDigestLength)).finish());

    // The body's base64 starts on a group boundary, so the key block's bytes
    // do not change it.
    const std::string base64 = Base64Encode(*payload, false);
    // Held in 64 bits: with originalSize 4294967295, (originalSize + 2) / 3 * 4 would wrap in 32.
    const std::uint64_t originalSize = GetU32(keyBlock, KeyBlockOffset::originalSize);
    // The digest covers the body's base64 except its last character: a 10-byte body gives 12 / 3 *
    // 4 - 1 = 15 characters from offset 284.
    const std::uint64_t digested = (originalSize + 2) / 3 * 4 - 1;
    // A zero size, or base64 too short for that span, leaves the stored body digest as it was.
    if (originalSize != 0 && kMessageBodyBase64Offset + digested <= base64.size()) {
        StoreDigest(keyBlock, KeyBlockOffset::bodyDigest,
                    Digest()
                        .add(std::string_view(base64).substr(kMessageBodyBase64Offset,
                                                             static_cast<std::size_t>(digested)))
                        .finish());
    }
    // Intact only when the payload is exactly the body offset plus the declared size, e.g. 213 +
    // 10 = 223 bytes.
    const bool intact = HasPassword(keyBlock) && originalSize != 0 &&
                        payload->size() == kMessageBodyOffset + originalSize;
    ScrambleState().scramble(keyBlock);
    // The key block is scrambled again before the payload is armoured anew.
    return RepairedMessage{WriteArmour("Repaired for the fuzzer.", *payload), intact};
}
