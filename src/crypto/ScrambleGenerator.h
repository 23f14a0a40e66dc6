#pragma once
// The linear congruential generator behind the byte scrambler and the
// clock-seeded filler: state = state * 214013 + 2531011, output 15 bits.

#include <cstdint>

class ScrambleGenerator {
public:
    void seed(std::uint32_t value) { m_state = value; }
    std::uint32_t next() {
        m_state = m_state * 214013u + 2531011u;
        return (m_state >> 16) & 0x7FFFu;
    }

private:
    std::uint32_t m_state = 0;
};

// The calling thread's own generator (file filler fallback, message filler).
ScrambleGenerator& ThreadScrambleGenerator();
