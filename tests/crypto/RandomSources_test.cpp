/*
 * Tests the nonce and filler random sources against a scripted provider that ScopedRandomProvider
 * installs in place of the platform one. It checks which acquire calls are made, what is released
 * and which bytes reach the output. GenerateNonce runs through a table of scripted acquire and
 * request answers. The filler tests call PrepareFillerSource once per file and then
 * DrawFillerBytes. They compare the result with the provider's counting bytes or with a
 * ScrambleGenerator seeded from the tick count that ScopedTickCount fixes. The fixture resets the
 * filler provider before and after each test, because an acquired provider is kept for the life of
 * the process.
 */
#include "crypto/RandomSources.h"
#include "crypto/ScrambleGenerator.h"
#include "platform/Clock.h"
#include "platform/RandomProvider.h"

#include <algorithm>
#include <array>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::uint32_t NTE_PROV_TYPE_NOT_DEF = 0x80090017;
constexpr std::uint32_t NTE_EXISTS = 0x8009000F;

// A provider whose answers are scripted and whose calls are recorded. Successful
// requests write 1, 2, 3, ... across calls; failed ones scribble 0xEE first.
class ScriptedProvider final : public RandomProvider {
public:
    // One recorded acquire call, with the container name copied out of the string_view.
    struct Acquire {
        std::string container;
        std::uint32_t flags;
    };

    // Answers are taken from the front, and once a deque is empty every call succeeds.
    std::deque<std::uint32_t> acquireAnswers;  // then 0
    std::deque<std::uint32_t> generateAnswers; // then 0
    std::vector<Acquire> acquires;
    std::vector<RandomContext> granted;
    std::vector<RandomContext> released;
    int generates = 0;

    std::uint32_t acquire(std::string_view container, std::uint32_t flags,
                          RandomContext& context) override {
        acquires.push_back({std::string(container), flags});
        const std::uint32_t answer = Next(acquireAnswers);
        if (answer == 0) {
            // Successful acquires hand out 100, 101, ... in order, so each context is distinct and
            // released can be compared with granted. A failed acquire leaves context unwritten.
            context = 100 + granted.size();
            granted.push_back(context);
        }
        return answer;
    }

    std::uint32_t generate(RandomContext context, std::span<std::uint8_t> out) override {
        ++generates;
        // A request made with a context that was never granted counts as a test failure.
        EXPECT_TRUE(std::ranges::find(granted, context) != granted.end());
        const std::uint32_t answer = Next(generateAnswers);
        for (std::uint8_t& byte : out) {
            // m_counter persists across calls and is pre-incremented, so the first successful byte
            // is 1. A 5-byte request that follows another 5-byte request writes 6 to 10. Failures
            // do not advance the counter.
            byte = answer == 0 ? ++m_counter : 0xEE;
        }
        return answer;
    }

    void release(RandomContext context) override { released.push_back(context); }

private:
    static std::uint32_t Next(std::deque<std::uint32_t>& answers) {
        if (answers.empty()) {
            return 0;
        }
        const std::uint32_t answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // The counter is a uint8_t, so after 255 it wraps to 0.
    std::uint8_t m_counter = 0;
};

// Returns first, first + 1, ..., wrapping modulo 256, so Counting<5>(6) is 6 to 10.
template <std::size_t N>
std::array<std::uint8_t, N> Counting(std::uint8_t first) {
    std::array<std::uint8_t, N> bytes{};
    for (std::uint8_t& byte : bytes) {
        byte = first++;
    }
    return bytes;
}

// ---- GenerateNonce ----

enum class NonceOutput { Untouched, Random, Zero };

struct NonceCase {
    const char* name;
    std::deque<std::uint32_t> acquireAnswers;
    std::deque<std::uint32_t> generateAnswers;
    std::uint32_t expected;
    // Flags of every acquire call in call order, so the length of this list is also the number of
    // calls.
    std::vector<std::uint32_t> acquireFlags;
    NonceOutput output;
};

// clang-format off
const NonceCase kNonceCases[] = {
    {"container opens",                    {},                           {},
     0,                     {0},                  NonceOutput::Random},
    {"first run creates the container",    {NTE_BAD_KEYSET},             {},
     0,                     {0, CRYPT_NEWKEYSET}, NonceOutput::Random},
    {"container cannot be created",        {NTE_BAD_KEYSET, NTE_EXISTS}, {},
     NTE_EXISTS,            {0, CRYPT_NEWKEYSET}, NonceOutput::Untouched},
    {"other acquire error is not retried", {NTE_PROV_TYPE_NOT_DEF},      {},
     NTE_PROV_TYPE_NOT_DEF, {0},                  NonceOutput::Untouched},
    {"request fails",                      {},                           {NTE_FAIL},
     NTE_FAIL,              {0},                  NonceOutput::Zero},
    {"request fails after creation",       {NTE_BAD_KEYSET},             {5},
     5,                     {0, CRYPT_NEWKEYSET}, NonceOutput::Zero},
};
// clang-format on

TEST(GenerateNonce, KeepsItsContractOnEveryPath) {
    for (const NonceCase& c : kNonceCases) {
        SCOPED_TRACE(c.name);
        ScriptedProvider scripted;
        scripted.acquireAnswers = c.acquireAnswers;
        scripted.generateAnswers = c.generateAnswers;
        const ScopedRandomProvider use(scripted);

        std::array<std::uint8_t, 20> nonce;
        // Prefilled with 0x77 so that an untouched nonce can be told apart from zeros and from the
        // provider's 0xEE scribble.
        nonce.fill(0x77);
        EXPECT_EQ(GenerateNonce(nonce), c.expected);

        std::vector<std::uint32_t> flags;
        for (const auto& call : scripted.acquires) {
            EXPECT_EQ(call.container, "Tamberon+");
            flags.push_back(call.flags);
        }
        // A first acquire with flags 0 that fails with NTE_BAD_KEYSET is retried once with
        // CRYPT_NEWKEYSET. Any other acquire failure ends the call.
        EXPECT_EQ(flags, c.acquireFlags);
        // Whatever was acquired is released, nothing else.
        EXPECT_EQ(scripted.released, scripted.granted);
        std::array<std::uint8_t, 20> untouched;
        untouched.fill(0x77);
        switch (c.output) {
        case NonceOutput::Untouched:
            EXPECT_EQ(nonce, untouched);
            EXPECT_EQ(scripted.generates, 0);
            break;
        case NonceOutput::Random:
            EXPECT_EQ(nonce, Counting<20>(1));
            break;
        // After a failed request the nonce is zeroed, so the 0xEE bytes the provider wrote do not
        // remain.
        case NonceOutput::Zero:
            EXPECT_EQ(nonce, (std::array<std::uint8_t, 20>{}));
            break;
        }
    }
}

// No scripted provider is installed, so this draws from the real source and only checks that two
// results differ.
TEST(GenerateNonce, KernelSourceGivesFreshBytesEveryCall) {
    std::array<std::uint8_t, 20> first{};
    std::array<std::uint8_t, 20> second{};
    ASSERT_EQ(GenerateNonce(first), 0u);
    ASSERT_EQ(GenerateNonce(second), 0u);
    EXPECT_NE(first, second);
}

// ---- Filler ----

class RandomSourcesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFillerProviderForTesting(); }
    void TearDown() override { ResetFillerProviderForTesting(); }

    ScriptedProvider m_provider;
    // Declared after m_provider, so the provider exists before it is installed and outlives the
    // object that installs it.
    ScopedRandomProvider m_useProvider{m_provider};
};

using Filler = std::array<std::uint8_t, 100>;

// One file's filler: the preparation, then 20 rounds of 5 in draw order.
Filler DrawFileFiller() {
    // Writes slices at offsets 0, 5, ..., 95, and each round asks for exactly 5 bytes.
    PrepareFillerSource();
    Filler filler{};
    for (std::size_t round = 0; round < 20; ++round) {
        DrawFillerBytes(std::span(filler).subspan(round * 5).first<5>());
    }
    return filler;
}

Filler GeneratorFiller(std::uint32_t seed) {
    ScrambleGenerator generator;
    generator.seed(seed);
    Filler filler{};
    for (std::uint8_t& byte : filler) {
        // Keeps the low byte of each generator output, which is what the fallback filler is
        // expected to contain.
        byte = static_cast<std::uint8_t>(generator.next());
    }
    return filler;
}

TEST_F(RandomSourcesTest, WithoutProviderEveryFileReseedsFromTheTickCount) {
    // All three files fail to acquire, and each file tries once.
    m_provider.acquireAnswers = {NTE_BAD_KEYSET, NTE_BAD_KEYSET, NTE_BAD_KEYSET};
    Filler first{};
    Filler second{};
    Filler third{};
    {
        const ScopedTickCount tick(0x0BADF00D);
        first = DrawFileFiller();
        second = DrawFileFiller();
    }
    {
        const ScopedTickCount tick(42);
        third = DrawFileFiller();
    }
    EXPECT_EQ(first, GeneratorFiller(0x0BADF00D));
    // The same tick gives the same filler, so the generator is seeded again for the second file
    // rather than continuing.
    EXPECT_EQ(second, first);
    EXPECT_EQ(third, GeneratorFiller(42));

    EXPECT_FALSE(HasFillerProvider());
    ASSERT_EQ(m_provider.acquires.size(), 3u);
    for (const auto& call : m_provider.acquires) {
        EXPECT_EQ(call.container, "");
        // The filler acquire asks for no container and a verify-only context, unlike the nonce
        // acquire.
        EXPECT_EQ(call.flags, CRYPT_VERIFYCONTEXT);
    }
    EXPECT_EQ(m_provider.generates, 0);
}

TEST_F(RandomSourcesTest, FallbackSeedsOnlyTheCallingThread) {
    m_provider.acquireAnswers = {NTE_FAIL};
    ThreadScrambleGenerator().seed(85);
    const ScopedTickCount tick(7);
    Filler workerFiller{};
    // The worker thread draws the whole filler, so the generator seeded from the tick is the
    // worker's own.
    std::thread([&] { workerFiller = DrawFileFiller(); }).join();
    EXPECT_EQ(workerFiller, GeneratorFiller(7));
    // The calling thread seeded its generator with 85 before the draw. It must give the same next
    // value as in the test below, which shows the worker's fallback did not reseed it.
    EXPECT_EQ(ThreadScrambleGenerator().next(), 316u);
}

TEST_F(RandomSourcesTest, OnceAcquiredTheProviderServesEveryFileWithoutSeeding) {
    ThreadScrambleGenerator().seed(85);
    const Filler first = DrawFileFiller();
    const Filler second = DrawFileFiller();

    EXPECT_TRUE(HasFillerProvider());
    EXPECT_EQ(m_provider.acquires.size(), 1u);
    // Two files of 20 rounds each, with one request per round.
    EXPECT_EQ(m_provider.generates, 40);
    EXPECT_EQ(first, Counting<100>(1));
    // The counter continues across files, so the second file reads 101 to 200.
    EXPECT_EQ(second, Counting<100>(101));
    EXPECT_EQ(ThreadScrambleGenerator().next(), 316u);
    // Kept for the life of the process.
    EXPECT_TRUE(m_provider.released.empty());
}

TEST_F(RandomSourcesTest, AFailedAcquisitionIsRetriedAtTheNextFile) {
    m_provider.acquireAnswers = {NTE_FAIL};
    const ScopedTickCount tick(1000);
    // The first file fails to acquire and falls back to the generator. The second file acquires
    // again and is served by the provider.
    EXPECT_EQ(DrawFileFiller(), GeneratorFiller(1000));
    EXPECT_EQ(DrawFileFiller(), Counting<100>(1));
    EXPECT_EQ(m_provider.acquires.size(), 2u);
}

TEST_F(RandomSourcesTest, AFailedRequestDrawsFromTheTickSeededGenerator) {
    // Rounds 0 and 3 succeed; every other request fails after scribbling.
    m_provider.generateAnswers = {0, NTE_FAIL, NTE_FAIL, 0};
    // Sixteen more failures cover rounds 4 to 19.
    for (int i = 0; i < 16; ++i) {
        m_provider.generateAnswers.push_back(NTE_FAIL);
    }
    const ScopedTickCount tick(0x00C0FFEE);
    const Filler filler = DrawFileFiller();

    const Filler fallback = GeneratorFiller(0x00C0FFEE);
    Filler expected{};
    std::ranges::copy(Counting<5>(1), expected.begin());
    // Rounds 1 and 2 take the generator's first 10 bytes. Round 3 continues the counter at 6,
    // because failures did not advance it. Rounds 4 to 19 take generator bytes 10 to 89. The
    // generator is therefore seeded once per file and consumed only by failed rounds.
    std::copy_n(fallback.begin(), 10, expected.begin() + 5);
    std::ranges::copy(Counting<5>(6), expected.begin() + 15);
    std::copy_n(fallback.begin() + 10, 80, expected.begin() + 20);
    EXPECT_EQ(filler, expected);
}

// A file draws its whole filler at once: one request, and on its failure the same generator
// bytes as twenty failed draws of five.
TEST_F(RandomSourcesTest, OneDrawOfTheWholeFillerIsOneRequest) {
    PrepareFillerSource();
    Filler filler{};
    DrawFillerBytes(filler);
    // One call of 100 bytes makes one request, not twenty.
    EXPECT_EQ(m_provider.generates, 1);
    EXPECT_EQ(filler, Counting<100>(1));
}

TEST_F(RandomSourcesTest, OneFailedDrawOfTheWholeFillerIsAllGenerator) {
    m_provider.generateAnswers = {NTE_FAIL};
    const ScopedTickCount tick(0x00C0FFEE);
    PrepareFillerSource();
    Filler filler{};
    DrawFillerBytes(filler);
    // The failed request is replaced by the generator's first 100 bytes, the same bytes twenty
    // failed rounds of five would give.
    EXPECT_EQ(filler, GeneratorFiller(0x00C0FFEE));
}

} // namespace
