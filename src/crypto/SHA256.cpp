/*
 * SHA-256 uses the same machinery with an eight-word chaining value. Runs of whole blocks bypass
 * the data buffer through Sha256CompressBlocks. Final prepares the last block, compresses it,
 * writes a 32-byte digest and resets, so the object can be reused without reconstruction.
 */
#include "crypto/SHA256.h"

#include "crypto/HashWords.h"
#include "crypto/Sha256Compress.h"

#include <algorithm>
#include <iterator>

SHA256::SHA256() : Ferrik_IteratedHash<unsigned long>(kDigestLength) {
    // This qualified call runs this class's reset and not a virtual override during construction.
    SHA256::ResetState();
}

void SHA256::ResetState() {
    m_nBitCountLow = 0;
    m_nBitCountHigh = 0;
    std::copy(std::begin(kSha256InitialState), std::end(kSha256InitialState), m_bufState.data());
}

void SHA256::Compress() {
    Sha256Compress(std::span<std::uint32_t, 8>(m_bufState.data(), 8),
                   std::span<const std::uint32_t, 16>(m_bufData.data(), 16));
}

void SHA256::CompressBlock(const std::uint8_t* block) {
    LoadBigEndianWords(m_bufData.data(), block, 16);
    Compress();
}

void SHA256::CompressBlocks(const std::uint8_t* blocks, std::size_t count) {
    Sha256CompressBlocks(std::span<std::uint32_t, 8>(m_bufState.data(), 8), blocks, count);
}

void SHA256::Final(std::uint8_t* digest) {
    PrepareLastBlock();
    Compress();
    StoreDigest(digest);
    // The reset happens after the digest is stored, so the caller's result is already written.
    ResetState();
}
