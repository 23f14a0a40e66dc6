#pragma once
// The program's bitmaps, compiled in as 32-bit RGBA PNGs with a transparent
// background. Bitmaps exist once for all languages.

#include <cstdint>
#include <span>

struct BitmapImage {
    std::uint16_t width;
    std::uint16_t height;
    std::span<const std::uint8_t> png;
};

// Each bitmap is also rendered from its drawing at 2 and 3 times its size, for screens of
// higher pixel density: scale 1 to kLargestBitmapScale.
inline constexpr int kLargestBitmapScale = 3;

// An empty png (and zero size) for an id that is no bitmap or a scale without a rendering.
BitmapImage FindBitmap(std::uint16_t id, int scale = 1);
