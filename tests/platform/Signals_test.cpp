/*
 * Tests CatchStopSignals, which handles the listed signals, and StopSignalled, which reports that
 * one was caught. The death test runs in a child, so the repeated signal ends only that child.
 */
#include "platform/Signals.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr int kStopSignals[] = {SIGUSR1, SIGUSR2};

// The first delivery is noted; the second ends the process as the signal would have.
TEST(SignalsDeathTest, TheSecondOfAStopSignalEndsTheProcess) {
    EXPECT_EXIT(
        {
            CatchStopSignals(kStopSignals);
            const bool before = StopSignalled();
            (void)raise(SIGUSR2);
            if (before || !StopSignalled()) {
                // If the flag was already set, or the first SIGUSR2 did not set it, the child
                // exits with code 1 instead of dying by the signal, which fails the test.
                std::_Exit(1);
            }
            (void)raise(SIGUSR2);
            std::_Exit(2);
        },
        testing::KilledBySignal(SIGUSR2), "");
}

TEST(Signals, AnIgnoredSignalStaysIgnored) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGUSR1, &ignore, &previous), 0);
    constexpr int kIgnored[] = {SIGUSR1};
    CatchStopSignals(kIgnored);
    struct sigaction now {};
    ASSERT_EQ(sigaction(SIGUSR1, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    EXPECT_FALSE(CatchOnce(SIGUSR1, [](int) {}));
    (void)raise(SIGUSR1);
    EXPECT_FALSE(StopSignalled());
    ASSERT_EQ(sigaction(SIGUSR1, &previous, nullptr), 0);
}

} // namespace
