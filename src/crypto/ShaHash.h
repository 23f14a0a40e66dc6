#pragma once
// SHA-1 and SHA-256 of FIPS 180-4 in the library's hash class family, one
// implementation for both: they differ only in the chaining value's word
// count and initial value and in the compression functions. The chaining
// value is the digest, written in standard byte order.

#include "crypto/HashWords.h"
#include "crypto/IteratedHash.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

// Folds one block, already big-endian words, into the chaining value.
template <std::size_t StateWords>
using ShaWordsFunction = void (*)(std::span<std::uint32_t, StateWords> state,
                                  std::span<const std::uint32_t, 16> block);
// Folds `count` consecutive 64-byte blocks of raw input.
template <std::size_t StateWords>
using ShaBytesFunction = void (*)(std::span<std::uint32_t, StateWords> state,
                                  const std::uint8_t* blocks, std::size_t count);

template <std::size_t StateWords, const std::uint32_t (&InitialState)[StateWords],
          ShaWordsFunction<StateWords> FoldWords, ShaBytesFunction<StateWords> FoldBytes>
class Ferrik_ShaHash : public Ferrik_IteratedHash<unsigned long> {
public:
    static constexpr std::uint32_t kDigestLength = 4 * StateWords;

    // Qualified: no virtual call while constructing.
    Ferrik_ShaHash() : Ferrik_IteratedHash<unsigned long>(kDigestLength) {
        Ferrik_ShaHash::ResetState();
    }

    void Final(std::uint8_t* digest) override {
        PrepareLastBlock();
        Compress();
        StoreDigest(digest);
        ResetState();
    }

    [[nodiscard]] std::uint32_t DigestLength() const override { return kDigestLength; }

    void ResetState() override {
        m_nBitCountLow = 0;
        m_nBitCountHigh = 0;
        std::copy(std::begin(InitialState), std::end(InitialState), m_bufState.data());
    }

protected:
    void CompressBlock(const std::uint8_t* block) override {
        LoadBigEndianWords(m_bufData.data(), block, 16);
        Compress();
    }

    void CompressBlocks(const std::uint8_t* blocks, std::size_t count) override {
        FoldBytes(State(), blocks, count);
    }

private:
    std::span<std::uint32_t, StateWords> State() {
        return std::span<std::uint32_t, StateWords>(m_bufState.data(), StateWords);
    }

    void Compress() {
        FoldWords(State(), std::span<const std::uint32_t, 16>(m_bufData.data(), 16));
    }
};
