/*
 * Tests the sampling helpers of Ferrik_RandomNumberGenerator by overriding NextByte with scripted
 * bytes and counting how many are drawn. Each case checks both the value returned and the number
 * of bytes consumed, which shows how many rejections happened.
 */
#include "crypto/RandomNumberGenerator.h"

#include <cstdint>
#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Replays scripted bytes and counts how many were drawn.
class ScriptedBytes : public Ferrik_RandomNumberGenerator {
public:
    explicit ScriptedBytes(std::vector<std::uint8_t> bytes) : m_bytes(bytes.begin(), bytes.end()) {}
    // Once the script runs out it returns 0, but the draw is still counted.
    std::uint8_t NextByte() override {
        ++drawn;
        const std::uint8_t b = m_bytes.empty() ? 0 : m_bytes.front();
        if (!m_bytes.empty()) {
            m_bytes.pop_front();
        }
        return b;
    }
    std::uint32_t drawn = 0;

private:
    std::deque<std::uint8_t> m_bytes;
};

TEST(RandomNumberGeneratorTest, NextInRangeSamplesByRejection) {
    struct Row {
        const char* what;
        std::uint32_t min;
        std::uint32_t max;
        std::vector<std::uint8_t> bytes;
        std::uint32_t expected;
        std::uint32_t drawn;
    };
    // Traces: for 10..15 the span of 5 keeps 3 bits, so 0xFF gives 7 and 0x0E gives 6, both above
    // 5 and rejected, then 0x03 gives 10+3=13. For 0..0x1FF, 0xAB then 0xCD form 0xABCD, which is
    // masked to 0x1CD. For the 24-bit row, 0xFF0000 exceeds 0x800000 and is rejected, then
    // 0x800000 is accepted for six draws.
    const Row rows[] = {
        {"empty range draws nothing", 5, 5, {}, 5, 0},
        {"full byte range, one draw", 0, 255, {0xFE}, 0xFE, 1},
        {"3 bits kept, two rejections", 10, 15, {0xFF, 0x0E, 0x03}, 13, 3},
        {"high byte first, 9 bits kept", 0, 0x1FF, {0xAB, 0xCD}, 0x1CD, 2},
        {"offset range of one byte", 0x100, 0x1FF, {0x42}, 0x142, 1},
        {"all 32 bits, no mask", 0, 0xFFFFFFFF, {1, 2, 3, 4}, 0x01020304, 4},
        {"24 bits, rejected once", 7, 7 + 0x800000, {0xFF, 0, 0, 0x80, 0, 0}, 7 + 0x800000, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedBytes source(row.bytes);
        EXPECT_EQ(source.NextInRange(row.min, row.max), row.expected);
        EXPECT_EQ(source.drawn, row.drawn);
    }
}

TEST(RandomNumberGeneratorTest, NextInRange16ZeroExtendsItsBounds) {
    ScriptedBytes source({0xFF, 0xFF, 0x00, 0x01});
    // The span 0xFFFC needs 16 bits; 0xFFFF exceeds it and is rejected, then 0x0001 gives 3+1 = 4
    // after four bytes.
    EXPECT_EQ(source.NextInRange16(3, 0xFFFF), 4u);
    EXPECT_EQ(source.drawn, 4u);
}

TEST(RandomNumberGeneratorTest, NextBitIsTheParityOfOneByte) {
    // This is the parity of all set bits, not the low bit: 0x03 gives 0, 0x80 gives 1, 0xFF gives
    // 0, and 0xFE (seven bits set) gives 1.
    ScriptedBytes source({0x00, 0x01, 0x03, 0x80, 0xFF, 0xFE});
    std::vector<std::uint32_t> bits;
    for (int i = 0; i < 6; ++i) {
        bits.push_back(source.NextBit());
    }
    EXPECT_EQ(bits, (std::vector<std::uint32_t>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(source.drawn, 6u);
}

} // namespace
