/*
 * Counter-mode keystream comes from enciphering a counter register; the byte, run and seek paths
 * all share m_nPosition, the read index into the current keystream block. A block is replaced only
 * when the next byte is needed, so every path must go through RefillIfUsedUp before reading.
 * SetPosition rebuilds the register from the saved IV and does not use the running register.
 */
#include "crypto/CounterMode.h"

#include <algorithm>

Ferrik_CounterMode::Ferrik_CounterMode(Ferrik_BlockTransformation& cipher, const std::uint8_t* iv)
    : Ferrik_CipherMode(cipher, iv), m_bufInitialCounter(m_nBlockLength), m_nPosition(0) {
    std::copy_n(iv, m_nBlockLength, m_bufInitialCounter.data());
    // With position 0 this block counts as fresh, so the first byte read is byte 0 of E(IV).
    EncipherRegister();
}

std::uint8_t Ferrik_CounterMode::NextByte() {
    // The position reaches S only after the last byte of a block is read, so the next block is
    // computed lazily.
    RefillIfUsedUp();
    return m_bufKeystreamBlock[m_nPosition++];
}

std::uint8_t Ferrik_CounterMode::TransformByte(std::uint8_t input) {
    return static_cast<std::uint8_t>(input ^ NextByte());
}

void Ferrik_CounterMode::TransformBytesInPlace(std::uint8_t* buffer, std::uint32_t length) {
    while (length != 0) {
        RefillIfUsedUp();
        // With S 16, position 10 and length 20, the first run is 6 bytes; after a refill the
        // second run is 14.
        const std::uint32_t run = std::min(length, m_nBlockLength - m_nPosition);
        const std::uint8_t* keystream = m_bufKeystreamBlock.data() + m_nPosition;
        for (std::uint32_t i = 0; i < run; ++i) {
            buffer[i] = static_cast<std::uint8_t>(buffer[i] ^ keystream[i]);
        }
        buffer += run;
        length -= run;
        m_nPosition += run;
    }
}

void Ferrik_CounterMode::SetPosition(std::uint32_t offset) {
    std::uint32_t blocks = offset / m_nBlockLength;
    std::uint32_t carry = 0;
    // Adds the block number to the IV byte by byte from the last, least significant byte. For
    // example, IV byte 0xFF plus 1 gives byte 0x01 with carry 1. A carry out of the first byte is
    // dropped, which keeps the sum modulo 2^(8S).
    for (std::uint32_t i = m_nBlockLength; i-- > 0;) {
        const std::uint32_t sum = m_bufInitialCounter[i] + (blocks & 0xFF) + carry;
        m_bufRegister[i] = static_cast<std::uint8_t>(sum);
        carry = sum >> 8;
        blocks >>= 8;
    }
    EncipherRegister();
    // For offset 40 and S 16, the register is IV+2 and the position is 8.
    m_nPosition = offset % m_nBlockLength;
}

void Ferrik_CounterMode::IncrementRegister() {
    for (std::uint32_t i = m_nBlockLength; i-- > 0;) {
        // Carries leftwards while a byte wraps to zero; a register of all 0xFF becomes all zero.
        if (++m_bufRegister[i] != 0) {
            break;
        }
    }
}

void Ferrik_CounterMode::EncipherRegister() {
    m_pCipher->TransformBlock(m_bufRegister.data(), m_bufKeystreamBlock.data());
}

void Ferrik_CounterMode::RefillIfUsedUp() {
    if (m_nPosition == m_nBlockLength) {
        IncrementRegister();
        EncipherRegister();
        m_nPosition = 0;
    }
}
