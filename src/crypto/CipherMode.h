#pragma once
// The state a block cipher mode keeps beside the cipher it borrows: the block
// length S, an S-byte register and the S-byte keystream block, both wiped on
// destruction. The cipher is not owned and never touched on destruction.

#include "crypto/BlockTransformation.h"
#include "crypto/WipedBuffer.h"

#include <algorithm>
#include <cstdint>

class Ferrik_CipherMode {
protected:
    // Copies the first BlockLength() bytes at `iv` into the register.
    Ferrik_CipherMode(Ferrik_BlockTransformation& cipher, const std::uint8_t* iv)
        : m_pCipher(&cipher), m_nBlockLength(cipher.BlockLength()), m_bufRegister(m_nBlockLength),
          m_bufKeystreamBlock(m_nBlockLength) {
        std::copy_n(iv, m_nBlockLength, m_bufRegister.data());
    }

    Ferrik_BlockTransformation* m_pCipher;
    std::uint32_t m_nBlockLength;
    WipedBuffer<std::uint8_t> m_bufRegister;
    WipedBuffer<std::uint8_t> m_bufKeystreamBlock;
};
