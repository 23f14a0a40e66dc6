/*
 * SHA-1 uses the shared iterated-hash machinery. Single blocks are loaded as words into the data
 * buffer and compressed; runs of blocks go to Sha1CompressBlocks as raw bytes. Final pads,
 * compresses, writes the digest, then resets, so the object can hash again.
 */
#include "crypto/SHA.h"

#include "crypto/HashWords.h"
#include "crypto/Sha1Compress.h"

#include <algorithm>
#include <iterator>

SHA::SHA() : Ferrik_IteratedHash<unsigned long>(kDigestLength) {
    // This qualified call avoids virtual dispatch while the object is being constructed.
    SHA::ResetState();
}

void SHA::ResetState() {
    m_nBitCountLow = 0;
    m_nBitCountHigh = 0;
    std::copy(std::begin(kSha1InitialState), std::end(kSha1InitialState), m_bufState.data());
}

void SHA::Compress() {
    Sha1Compress(std::span<std::uint32_t, 5>(m_bufState.data(), 5),
                 std::span<const std::uint32_t, 16>(m_bufData.data(), 16));
}

void SHA::CompressBlock(const std::uint8_t* block) {
    LoadBigEndianWords(m_bufData.data(), block, 16);
    Compress();
}

void SHA::CompressBlocks(const std::uint8_t* blocks, std::size_t count) {
    Sha1CompressBlocks(std::span<std::uint32_t, 5>(m_bufState.data(), 5), blocks, count);
}

void SHA::Final(std::uint8_t* digest) {
    PrepareLastBlock();
    Compress();
    StoreDigest(digest);
    // The reset restores the counts and initial value for the next message.
    ResetState();
}
