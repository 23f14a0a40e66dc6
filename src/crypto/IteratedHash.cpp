/*
 * Input is buffered in the data buffer until 64 bytes are gathered, while runs of whole blocks go
 * straight to CompressBlocks. No fill level is stored: it is derived each time from the low bit
 * count. Callers use Update any number of times, then PrepareLastBlock, a compression of the data
 * buffer's words, and StoreDigest.
 */
#include "crypto/IteratedHash.h"

#include "crypto/HashWords.h"

#include <cstring>

namespace {

constexpr std::uint32_t kBlockBytes = 64;
constexpr std::uint32_t kLengthOffset = 56;
constexpr std::uint8_t kPadMarker = 0x80;

bool IsWordAligned(const std::uint8_t* data) {
    return reinterpret_cast<std::uintptr_t>(data) % alignof(std::uint32_t) == 0;
}

} // namespace

template <typename Word>
Ferrik_IteratedHash<Word>::Ferrik_IteratedHash(std::uint32_t digestLength)
    : m_nBlockLength(kBlockBytes), m_nBitCountLow(0), m_nBitCountHigh(0),
      m_bufData(kBlockBytes / 4), m_bufState(digestLength / 4) {}

template <typename Word>
void Ferrik_IteratedHash<Word>::AddToBitCount(std::uint32_t length) {
    const std::uint32_t bits = length << 3;
    m_nBitCountLow += bits;
    // An unsigned sum smaller than its addend has wrapped, so the overflow carries into the high
    // word.
    if (m_nBitCountLow < bits) {
        ++m_nBitCountHigh;
    }
    m_nBitCountHigh += length >> 29;
}

template <typename Word>
void Ferrik_IteratedHash<Word>::Update(const std::uint8_t* data, std::uint32_t length) {
    if (length == 0) {
        return;
    }
    // This must be read before AddToBitCount changes the count. Taking the count modulo 64 bytes
    // stays exact after the low word wraps, because 2^29 is a multiple of 64.
    const std::uint32_t used = (m_nBitCountLow >> 3) % m_nBlockLength;
    AddToBitCount(length);
    std::uint8_t* pending = DataBytes();

    if (used > 0) {
        const std::uint32_t room = m_nBlockLength - used;
        // For example, with used 60 the room is 4, so a 3-byte update is only buffered.
        if (length < room) {
            std::memcpy(pending + used, data, length);
            return;
        }
        std::memcpy(pending + used, data, room);
        CompressBlock(pending);
        data += room;
        length -= room;
    }
    // For example, 150 remaining bytes give 2 whole blocks, and the last 22 bytes start a new
    // buffer.
    const std::uint32_t wholeBytes = length - length % m_nBlockLength;
    CompressBlocks(data, wholeBytes / m_nBlockLength);
    data += wholeBytes;
    length -= wholeBytes;
    std::memcpy(pending, data, length);
}

template <typename Word>
void Ferrik_IteratedHash<Word>::CompressBlocks(const std::uint8_t* blocks, std::size_t count) {
    std::uint8_t* pending = DataBytes();
    for (; count > 0; --count, blocks += m_nBlockLength) {
        // Unaligned blocks are staged in the data buffer, where word access is safe.
        if (IsWordAligned(blocks)) {
            CompressBlock(blocks);
        } else {
            std::memcpy(pending, blocks, m_nBlockLength);
            CompressBlock(pending);
        }
    }
}

template <typename Word>
void Ferrik_IteratedHash<Word>::PadLastBlock() {
    std::uint8_t* pending = DataBytes();
    std::uint32_t used = (m_nBitCountLow >> 3) % m_nBlockLength;
    // The marker always fits because used is at most 63.
    pending[used++] = kPadMarker;
    // With 55 bytes used, the marker ends at byte 56 and nothing is zeroed. With 56 bytes used, 7
    // bytes are zeroed, an extra block is compressed, and a fresh 56 zero bytes follow.
    if (used <= kLengthOffset) {
        std::memset(pending + used, 0, kLengthOffset - used);
        return;
    }
    std::memset(pending + used, 0, m_nBlockLength - used);
    CompressBlock(pending);
    std::memset(pending, 0, kLengthOffset);
}

template <typename Word>
void Ferrik_IteratedHash<Word>::PrepareLastBlock() {
    PadLastBlock();
    // The conversion is done in place over the same storage; the count is written as high word
    // then low word.
    LoadBigEndianWords(m_bufData.data(), DataBytes(), kLengthOffset / 4);
    m_bufData[14] = m_nBitCountHigh;
    m_bufData[15] = m_nBitCountLow;
}

template <typename Word>
void Ferrik_IteratedHash<Word>::StoreDigest(std::uint8_t* digest) const {
    StoreBigEndianWords(digest, m_bufState.data(), m_bufState.size());
}

// The one explicit instance, which the header's extern declaration relies on.
template class Ferrik_IteratedHash<unsigned long>;
