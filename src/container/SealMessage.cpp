/*
 * Seals text under a password into an armoured message. SealPayload lays out one payload buffer:
 * the key block first, a zero byte right after it, then the body at kMessageBodyOffset.
 * BuildKeyBlock fills the key block in a fixed order: length and flags, random filler, the
 * password key, the nonce, the verifier, and then the key block digest. EncipherBody then runs the
 * AES-192 keystream over the body in place and stores a digest of the ciphertext's base64 in the
 * key block. The key block is scrambled only after everything has been written into it.
 * SealMessage owns the wiped buffers for the password key and the payload, and turns the finished
 * payload into armour.
 */
#include "container/SealMessage.h"

#include "container/Armour.h"
#include "container/Base64.h"
#include "container/KeyBlock.h"
#include "container/MessageLayout.h"
#include "container/PasswordVerifier.h"
#include "container/ScrambleState.h"
#include "crypto/Keystream.h"
#include "crypto/RandomSources.h"
#include "crypto/Sha1Context.h"
#include "crypto/WipedBuffer.h"
#include "platform/RandomProvider.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>

namespace {

using KeyBlockSpan = std::span<std::uint8_t, kKeyBlockSize>;
using PasswordKeySpan = std::span<std::uint8_t, 32>;

// Each round takes 5 random bytes, so the whole draw is 20 * 5 = 100 bytes.
constexpr std::size_t kFillerRounds = 20;

// All rounds in one request: it fails as a whole where one of twenty would have.
ResultCode DrawFillerRounds(RandomProvider& provider, RandomContext context,
                            KeyBlockSpan keyBlock) {
    std::array<std::uint8_t, kFillerRounds * 5> draw{};
    // The provider reports success with 0; on any other value the key block is left without filler
    // and the caller gets RC_FAILED.
    const bool drawn = provider.generate(context, draw) == 0;
    if (drawn) {
        for (std::size_t round = 0; round < kFillerRounds; ++round) {
            StoreFillerStep(keyBlock, round, std::span(draw).subspan(round * 5).first<5>());
        }
    }
    // The draw is wiped on both success and failure, because it holds the filler bytes that went
    // into the key block.
    WipeMemory(draw.data(), draw.size());
    return drawn ? RC_OK : RC_FAILED;
}

// Never falls back to a weaker source: see the header.
ResultCode FillFromStrongSource(KeyBlockSpan keyBlock) {
    RandomProvider& provider = CurrentRandomProvider();
    RandomContext context = 0;
    // The context is acquired with CRYPT_VERIFYCONTEXT; a failed acquire returns before anything
    // has to be released.
    if (provider.acquire({}, CRYPT_VERIFYCONTEXT, context) != 0) {
        return RC_FAILED;
    }
    const ResultCode result = DrawFillerRounds(provider, context, keyBlock);
    // The result is kept before the release, so the context is freed whether or not the draw
    // succeeded.
    provider.release(context);
    return result;
}

// The first 16 bytes at the nonce offset serve as the counter-mode IV, so GenerateNonce must have
// run before this is read.
std::span<const std::uint8_t, 16> NonceIv(KeyBlockSpan keyBlock) {
    return keyBlock.subspan<KeyBlockOffset::nonce, 16>();
}

// The steps short-circuit, so the first one that fails stops the rest. SealVerifier needs the key
// that DerivePasswordKey writes into key, which is why the derivation comes earlier in the chain.
ResultCode BuildKeyBlock(KeyBlockSpan keyBlock, std::uint32_t textLength, bool forceViewer,
                         std::span<const std::uint8_t> password, PasswordKeySpan key) {
    StartKeyBlock(keyBlock, textLength,
                  forceViewer ? FLAG_PASSWORD | FLAG_FORCE_VIEWER : FLAG_PASSWORD);
    if (FillFromStrongSource(keyBlock) != RC_OK || DerivePasswordKey(password, key) != 0 ||
        GenerateNonce(keyBlock.subspan<KeyBlockOffset::nonce, kNonceSize>()) != 0 ||
        SealVerifier(keyBlock, key) != RC_OK) {
        return RC_FAILED;
    }
    // The key block digest is computed here, after every other field set so far. The body digest
    // and the scramble come later, so this digest is taken over the block without them.
    StoreDigest(keyBlock, KeyBlockOffset::keyBlockDigest, MessageKeyBlockDigest(keyBlock));
    return RC_OK;
}

// The body digest covers the body's base64 without its last character. The
// base64 is made and digested a slice of whole groups at a time, never whole.
Sha1Digest Base64BodyDigest(std::span<const std::uint8_t> body) {
    // 3 * 1024 = 3072 bytes is a multiple of 3. Every slice but the last therefore encodes to
    // whole four-character groups, and the slices' encodings join into the encoding of the whole
    // body.
    constexpr std::size_t kSliceBytes = 3 * 1024;
    std::array<char, Base64EncodedSize(kSliceBytes, false)> text{};
    Sha1Context context{};
    Sha1Init(context);
    for (std::size_t offset = 0; offset < body.size(); offset += kSliceBytes) {
        const auto slice = body.subspan(offset, std::min(kSliceBytes, body.size() - offset));
        const std::size_t size = Base64EncodedSize(slice.size(), false);
        Base64EncodeInto(slice, false, std::span(text).first(size));
        // Only the final slice has its last character left out of the digest. For example, a
        // 4000-byte body gives one full 3072-byte slice and a last slice of 928 bytes.
        const bool last = offset + slice.size() == body.size();
        Sha1Update(context, reinterpret_cast<const std::uint8_t*>(text.data()),
                   static_cast<std::uint32_t>(size - (last ? 1 : 0)));
    }
    Sha1Digest digest;
    // Sha1Final returns a pointer into the context, so the 20 bytes are copied out before the
    // context goes away.
    std::memcpy(digest.data(), Sha1Final(context), digest.size());
    return digest;
}

ResultCode EncipherBody(std::span<std::uint8_t> body, KeyBlockSpan keyBlock, PasswordKeySpan key) {
    // The first 24 of the 32 derived key bytes form the AES-192 key. The keystream starts at
    // offset 0 of the body.
    if (ApplyKeystreamChunked(NonceIv(keyBlock), key.first<24>(), body, 0) != 0) {
        return RC_FAILED;
    }
    // The body digest is taken after enciphering, so it covers the ciphertext.
    StoreDigest(keyBlock, KeyBlockOffset::bodyDigest, Base64BodyDigest(body));
    return RC_OK;
}

ResultCode SealPayload(std::span<std::uint8_t> payload, std::string_view text,
                       std::span<const std::uint8_t> password, bool forceViewer,
                       PasswordKeySpan key) {
    const KeyBlockSpan keyBlock = payload.first<kKeyBlockSize>();
    // This fits in 32 bits because SealMessage rejects text longer than the uint32 maximum minus
    // kMessageBodyOffset.
    const auto textLength = static_cast<std::uint32_t>(text.size());
    if (const ResultCode result = BuildKeyBlock(keyBlock, textLength, forceViewer, password, key);
        result != RC_OK) {
        return result;
    }
    payload[kKeyBlockSize] = 0;
    const std::span<std::uint8_t> body = payload.subspan(kMessageBodyOffset);
    // The body span is exactly text.size() bytes long, since the payload was sized as text.size()
    // + kMessageBodyOffset.
    std::ranges::copy(text, body.begin());
    if (const ResultCode result = EncipherBody(body, keyBlock, key); result != RC_OK) {
        return result;
    }
    // Scrambling is the last step because both digests have to be written into the key block
    // first.
    ScrambleState().scramble(keyBlock);
    return RC_OK;
}

} // namespace

ResultCode SealMessage(std::string_view text, std::span<const std::uint8_t> password,
                       bool forceViewer, std::string_view comment, std::string& armour) {
    // Empty text yields empty armour and RC_OK, without drawing any randomness or deriving a key.
    if (text.empty()) {
        armour.clear();
        return RC_OK;
    }
    // This bound keeps text.size() + kMessageBodyOffset within uint32 for the payload's size
    // below.
    if (text.size() > std::numeric_limits<std::uint32_t>::max() - kMessageBodyOffset) {
        return RC_FAILED;
    }
    try {
        WipedBuffer<std::uint8_t> passwordKey(32);
        WipedBuffer<std::uint8_t> payload(
            static_cast<std::uint32_t>(text.size() + kMessageBodyOffset));
        const ResultCode result =
            SealPayload(std::span(payload.data(), payload.size()), text, password, forceViewer,
                        PasswordKeySpan(passwordKey.data(), 32));
        // armour is assigned only on success; after a failure it keeps whatever it held before.
        if (result == RC_OK) {
            armour = WriteArmour(comment, std::span(payload.data(), payload.size()));
        }
        return result;
    } catch (const std::bad_alloc&) {
        return RC_NO_MEMORY;
    }
}
