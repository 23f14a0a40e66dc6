#pragma once
// SHA-1 of FIPS 180-4 in the library's hash class family: 20-byte digests,
// standard digest byte order. Only the password key derivation uses it.

#include "crypto/Sha1Compress.h"
#include "crypto/ShaHash.h"

class SHA final : public Ferrik_ShaHash<5, kSha1InitialState, Sha1Compress, Sha1CompressBlocks> {};
