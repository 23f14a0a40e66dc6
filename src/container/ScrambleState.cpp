/*
 * Keeps one cursor per region and passes it to a kernel chosen once, on first use: the AVX2 kernel
 * when it was built and the processor can run it, otherwise the portable word kernel.
 */
#include "container/ScrambleState.h"

#include "container/ScrambleAvx2.h"
#include "container/ScrambleWords.h"
#include "platform/CpuFeatures.h"

namespace {

ScrambleKernel Choose(ScrambleKernel fast, ScrambleKernel portable) {
    return UsableCpuFeatures().avx2 && fast != nullptr ? fast : portable;
}

} // namespace

void ScrambleState::begin() {
    m_cursor = kScrambleRegionStart;
}

void ScrambleState::resume(std::uint64_t offset, std::uint8_t previousStored) {
    // The generator advances offset steps from the region start, and the given stored byte becomes
    // the chain.
    m_cursor = {ScrambleJump(offset)(kScrambleRegionStart.state), previousStored};
}

void ScrambleState::scramble(std::span<std::uint8_t> bytes) {
    static const ScrambleKernel kernel = Choose(ScrambleAvx2(), &ScrambleWords);
    kernel(m_cursor, bytes);
}

void ScrambleState::unscramble(std::span<std::uint8_t> bytes) {
    static const ScrambleKernel kernel = Choose(UnscrambleAvx2(), &UnscrambleWords);
    kernel(m_cursor, bytes);
}
