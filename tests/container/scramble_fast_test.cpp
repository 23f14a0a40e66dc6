// Every implementation of the scrambler against the definition, one byte at a
// time on the generator: every length, every split into two and three pieces,
// long regions, and restarts. One the processor lacks reports UNAVAILABLE.
#include "container/ScrambleAvx2.h"
#include "container/ScrambleState.h"
#include "container/ScrambleWords.h"
#include "crypto/ScrambleGenerator.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Definition the kernels are checked against: a generator seeded with 85, and a chain byte that
// starts at 0x55 and then carries the previous scrambled byte.
struct Reference {
    ScrambleGenerator generator;
    std::uint8_t chain = 0x55;

    Reference() { generator.seed(85); }
    // Each call advances the generator once and keeps the low byte of the complement of its
    // output.
    std::uint8_t mask() { return static_cast<std::uint8_t>(~generator.next()); }
};

// Scrambles one byte at a time as out[i] = in[i] ^ mask ^ out[i-1], with out[-1] taken as 0x55.
// Each stored byte therefore depends on every byte before it, so a kernel passes a split only if
// it carries both the generator and the last stored byte across calls.
Bytes ReferenceScrambled(Bytes bytes) {
    Reference r;
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(byte ^ r.mask() ^ r.chain);
        r.chain = byte;
    }
    return bytes;
}

// Takes the low byte of each Mersenne Twister output, and a fixed seed makes every run see the
// same data.
Bytes RandomBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 generator(seed);
    Bytes bytes(size);
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(generator());
    }
    return bytes;
}

// A factory that returns null marks the kernel as not available, and SetUp turns that into a skip.
struct Implementation {
    const char* name;
    ScrambleKernel (*scramble)();
    ScrambleKernel (*unscramble)();
};

// gtest calls this to print a parameter in failure messages, and it shows only the name.
void PrintTo(const Implementation& implementation, std::ostream* out) {
    *out << implementation.name;
}

// Words always yields kernels, while the Avx2 factories may yield null.
const Implementation kImplementations[] = {
    {"Words", [] { return ScrambleKernel{&ScrambleWords}; },
     [] { return ScrambleKernel{&UnscrambleWords}; }},
    {"Avx2", &ScrambleAvx2, &UnscrambleAvx2},
};

class ScrambleFast : public testing::TestWithParam<Implementation> {
protected:
    void SetUp() override {
        m_scramble = GetParam().scramble();
        m_unscramble = GetParam().unscramble();
        if (m_scramble == nullptr || m_unscramble == nullptr) {
            GTEST_SKIP() << "UNAVAILABLE: the " << GetParam().name
                         << " scrambler (left out or not in the processor)";
        }
    }

    // Runs `kernel` over consecutive pieces ending at each of `cuts`, then the rest.
    static Bytes InPieces(ScrambleKernel kernel, Bytes bytes,
                          const std::vector<std::size_t>& cuts) {
        // One cursor is shared by all pieces, so each call continues where the last one stopped.
        // Cuts are absolute offsets and must not decrease: cuts {3, 10} on 20 bytes give pieces of
        // 3, 7 and 10 bytes, and a repeated cut gives an empty piece.
        ScrambleCursor cursor = kScrambleRegionStart;
        std::span<std::uint8_t> rest(bytes);
        std::size_t done = 0;
        for (const std::size_t cut : cuts) {
            kernel(cursor, rest.first(cut - done));
            rest = rest.subspan(cut - done);
            done = cut;
        }
        kernel(cursor, rest);
        // bytes was taken by value, so the caller's vector is unchanged and the transformed copy
        // is returned.
        return bytes;
    }

    void ExpectBothWays(const Bytes& plain, const Bytes& stored,
                        const std::vector<std::size_t>& cuts) {
        // Both directions use the same cuts, so unscrambling is checked to resume across the same
        // boundaries as scrambling.
        ASSERT_EQ(InPieces(m_scramble, plain, cuts), stored);
        ASSERT_EQ(InPieces(m_unscramble, stored, cuts), plain);
    }

    ScrambleKernel m_scramble = nullptr;
    ScrambleKernel m_unscramble = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, ScrambleFast, testing::ValuesIn(kImplementations),
                         [](const testing::TestParamInfo<Implementation>& row) {
                             return std::string(row.param.name);
                         });

TEST_P(ScrambleFast, EveryLengthUpTo300) {
    // Sizes start at 0 so that an empty region is covered, and each size seeds its own data.
    for (std::size_t size = 0; size <= 300; ++size) {
        SCOPED_TRACE(size);
        const Bytes plain = RandomBytes(size, static_cast<std::uint32_t>(size));
        ExpectBothWays(plain, ReferenceScrambled(plain), {});
    }
}

TEST_P(ScrambleFast, EverySplitInTwo) {
    const Bytes plain = RandomBytes(300, 1);
    const Bytes stored = ReferenceScrambled(plain);
    // Splits at 0 and at 300 leave one piece empty.
    for (std::size_t split = 0; split <= plain.size(); ++split) {
        SCOPED_TRACE(split);
        ExpectBothWays(plain, stored, {split});
    }
}

TEST_P(ScrambleFast, EverySplitInThree) {
    const Bytes plain = RandomBytes(140, 2);
    const Bytes stored = ReferenceScrambled(plain);
    // j starts at i, so all 10011 pairs run, including an empty first, middle or last piece.
    for (std::size_t i = 0; i <= plain.size(); ++i) {
        for (std::size_t j = i; j <= plain.size(); ++j) {
            SCOPED_TRACE(std::to_string(i) + ", " + std::to_string(j));
            ExpectBothWays(plain, stored, {i, j});
        }
    }
}

// Several MB, whole and in uneven pieces, so the generator runs far past
// where the lanes started.
TEST_P(ScrambleFast, LongRegions) {
    const Bytes plain = RandomBytes((3 << 20) + 13, 3);
    const Bytes stored = ReferenceScrambled(plain);
    ExpectBothWays(plain, stored, {});
    std::vector<std::size_t> cuts;
    std::mt19937 generator(4);
    // Steps are 0 to 99999 bytes, clamped to the end. A zero step repeats a cut, and the last cut
    // equals the size, so the final piece is empty.
    for (std::size_t at = 0; at < plain.size();) {
        at = std::min(plain.size(), at + generator() % 100000);
        cuts.push_back(at);
    }
    ExpectBothWays(plain, stored, cuts);
}

// The chosen path through the class: restarts begin the region again.
TEST(ScrambleStateFast, BeginRestartsAfterAnyLength) {
    const Bytes plain = RandomBytes(1000, 5);
    const Bytes stored = ReferenceScrambled(plain);
    ScrambleState state;
    // The state is reused with no begin before the junk, so each junk run starts where the
    // previous iteration left off. The lengths sit on both sides of 32 and reach almost the whole
    // region.
    for (const std::size_t first : {0u, 1u, 31u, 32u, 33u, 999u}) {
        Bytes junk = RandomBytes(first, 6);
        state.scramble(junk);
        state.begin();
        Bytes scrambling = plain;
        state.scramble(scrambling);
        EXPECT_EQ(scrambling, stored) << first;
        // Unscrambling the junk moves the state away from the start again, so the comparison with
        // plain depends on the second begin.
        state.unscramble(junk);
        state.begin();
        state.unscramble(scrambling);
        EXPECT_EQ(scrambling, plain) << first;
    }
}

} // namespace
