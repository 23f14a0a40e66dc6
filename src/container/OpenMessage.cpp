/*
 * Opens an armoured message in stages: FindArmour yields the filtered base64 text, which decodes
 * to a payload with the scrambled key block at its start and the enciphered body at
 * kMessageBodyOffset. OpenPayload unscrambles the key block in place and runs CheckIntact; only
 * after that does Decipher derive the key, test the verifier and decipher the body in place.
 * WipedOnExit overwrites the payload on every way out.
 */
#include "container/OpenMessage.h"

#include "container/Armour.h"
#include "container/Base64.h"
#include "container/KeyBlock.h"
#include "container/LittleEndian.h"
#include "container/MessageLayout.h"
#include "container/PasswordVerifier.h"
#include "container/ScrambleState.h"
#include "container/Sha1OfBytes.h"
#include "crypto/Keystream.h"
#include "crypto/WipedBuffer.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

using KeyBlockSpan = std::span<std::uint8_t, kKeyBlockSize>;
using PasswordKeySpan = std::span<std::uint8_t, 32>;

// The payload ends up holding the plain text and the plain verifier.
class WipedOnExit {
public:
    explicit WipedOnExit(std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}
    ~WipedOnExit() { WipeMemory(m_bytes.data(), m_bytes.size()); }
    WipedOnExit(const WipedOnExit&) = delete;
    WipedOnExit& operator=(const WipedOnExit&) = delete;

private:
    std::vector<std::uint8_t>& m_bytes;
};

// The body digest is SHA-1 of a slice of the filtered base64 text, picked from the text's length
// and the stored size; when there is no slice, the digest counts as a mismatch.
bool BodyDigestMatches(KeyBlockSpan keyBlock, std::string_view filtered) {
    const std::uint32_t originalSize = GetU32(keyBlock, KeyBlockOffset::originalSize);
    const auto range = MessageBodyDigestRange(filtered.size(), originalSize);
    return range && StoredDigestMatches(keyBlock, KeyBlockOffset::bodyDigest,
                                        Sha1OfBytes(filtered.substr(range->offset, range->length)));
}

// Everything that can be known damaged without the password.
ResultCode CheckIntact(std::span<const std::uint8_t> payload, KeyBlockSpan keyBlock,
                       std::string_view filtered) {
    // The key block's own digest is checked first, so a damaged block reports RC_CORRUPT before
    // its flags or size are read.
    if (!StoredDigestMatches(keyBlock, KeyBlockOffset::keyBlockDigest,
                             MessageKeyBlockDigest(keyBlock))) {
        return RC_CORRUPT;
    }
    if ((GetU32(keyBlock, KeyBlockOffset::flags) & FLAG_PASSWORD) == 0) {
        return RC_KEY_PROTECTED;
    }
    const std::uint32_t originalSize = GetU32(keyBlock, KeyBlockOffset::originalSize);
    // OpenPayload has already ensured that payload.size() is at least kMessageBodyOffset, so this
    // subtraction cannot wrap; the body must be exactly originalSize bytes, and zero is refused.
    if (originalSize == 0 || payload.size() - kMessageBodyOffset != originalSize) {
        return RC_CORRUPT;
    }
    return BodyDigestMatches(keyBlock, filtered) ? RC_OK : RC_CORRUPT;
}

ResultCode Decipher(std::span<std::uint8_t> payload, KeyBlockSpan keyBlock,
                    std::span<const std::uint8_t> password, PasswordKeySpan key) {
    if (DerivePasswordKey(password, key) != 0) {
        return RC_FAILED;
    }
    if (const ResultCode result = CheckVerifier(keyBlock, key); result != RC_OK) {
        return result;
    }
    // The 16 bytes at KeyBlockOffset::nonce are the IV, and the first 24 of the 32 key bytes are
    // the cipher key; the body is deciphered from keystream offset 0.
    const auto iv =
        std::span<const std::uint8_t, kKeyBlockSize>(keyBlock).subspan<KeyBlockOffset::nonce, 16>();
    return ApplyKeystreamChunked(iv, key.first<24>(), payload.subspan(kMessageBodyOffset), 0) == 0
               ? RC_OK
               : RC_FAILED;
}

// Writes `opened` only once every test has passed.
ResultCode OpenPayload(std::vector<std::uint8_t>& payload, std::string_view filtered,
                       std::span<const std::uint8_t> password, OpenedMessage& opened) {
    if (payload.size() < kMessageBodyOffset) {
        return RC_CORRUPT;
    }
    const KeyBlockSpan keyBlock(payload.data(), kKeyBlockSize);
    // keyBlock views the payload, so this unscrambles in place, with the region started from its
    // fixed seed.
    ScrambleState().unscramble(keyBlock);
    if (const ResultCode result = CheckIntact(payload, keyBlock, filtered); result != RC_OK) {
        return result;
    }
    WipedBuffer<std::uint8_t> passwordKey(32);
    if (const ResultCode result =
            Decipher(payload, keyBlock, password, PasswordKeySpan(passwordKey.data(), 32));
        result != RC_OK) {
        return result;
    }
    const auto body = std::span<const std::uint8_t>(payload).subspan(kMessageBodyOffset);
    // The text stops at the first NUL or at the body's end: a body of "hi\0\0" gives "hi".
    const auto end = std::ranges::find(body, std::uint8_t{0});
    opened.text.Assign(std::string_view(reinterpret_cast<const char*>(body.data()),
                                        static_cast<std::size_t>(end - body.begin())));
    opened.forceViewer = (GetU32(keyBlock, KeyBlockOffset::flags) & FLAG_FORCE_VIEWER) != 0;
    return RC_OK;
}

} // namespace

ResultCode OpenMessage(std::string_view text, std::span<const std::uint8_t> password,
                       OpenedMessage& opened) {
    try {
        std::string filtered;
        if (const ResultCode result = FindArmour(text, filtered); result != RC_OK) {
            return result;
        }
        std::optional<std::vector<std::uint8_t>> payload = Base64Decode(filtered);
        // Base64 that fails to decode counts as damage, not as missing armour.
        if (!payload) {
            return RC_CORRUPT;
        }
        // Declared after the decode, so its destructor covers both the returns and a throw from
        // OpenPayload.
        const WipedOnExit wipe(*payload);
        return OpenPayload(*payload, filtered, password, opened);
    } catch (const std::bad_alloc&) {
        return RC_NO_MEMORY;
    }
}
