/*
 * Fills the 32-byte key from the password's bytes through DerivePasswordKey, and overwrites those
 * bytes with WipeMemory when the object is destroyed.
 */
#include "container/FilePasswordKey.h"

#include "crypto/Keystream.h"
#include "crypto/WipedBuffer.h"

FilePasswordKey::~FilePasswordKey() {
    WipeMemory(m_key.data(), m_key.size());
}

void FilePasswordKey::Derive(const std::string& password) {
    const std::span<const std::uint8_t> bytes{
        reinterpret_cast<const std::uint8_t*>(password.data()), password.size()};
    // Derivation has no failure result.
    static_cast<void>(DerivePasswordKey(bytes, m_key));
}
