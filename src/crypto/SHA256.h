#pragma once
// SHA-256 of FIPS 180-4 in the library's hash class family: 32-byte digests,
// standard digest byte order. Only the password key derivation uses it.

#include "crypto/Sha256Compress.h"
#include "crypto/ShaHash.h"

class SHA256 final
    : public Ferrik_ShaHash<8, kSha256InitialState, Sha256Compress, Sha256CompressBlocks> {};
