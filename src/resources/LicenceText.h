#pragma once
// The licence agreement (IDR_LICENCE_TEXT, of type "LICENCETEXT") by language, with
// the same fallback chain as every other lookup. Its bytes are UTF-8 that begin
// with a byte-order mark and end their lines with CRLF, as compiled in.

#include <cstdint>
#include <span>

// In the active language.
std::span<const std::uint8_t> LicenceText();
// Empty only if no language of the chain has an entry.
std::span<const std::uint8_t> LicenceText(std::uint16_t langId);
