#include "platform/ProcessHardening.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Bits of the child's exit status, one per property still found wrong.
constexpr int kDumpable = 1;
constexpr int kCoreSoftLimit = 2;
constexpr int kCoreHardLimit = 4;

int WrongAfterHardening() {
    HardenProcess();
    int wrong = 0;
    if (prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) != 0) {
        wrong |= kDumpable;
    }
    rlimit core{};
    if (getrlimit(RLIMIT_CORE, &core) != 0 || core.rlim_cur != 0) {
        wrong |= kCoreSoftLimit;
    }
    if (core.rlim_max != 0) {
        wrong |= kCoreHardLimit;
    }
    return wrong;
}

// In a child, since the hard limit cannot be raised again once lowered.
TEST(ProcessHardening, LeavesNoCoreDumpAndNoDumpableProcess) {
    const rlimit some{RLIM_INFINITY, RLIM_INFINITY};
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A start that allows core files, so that the call has something to change.
        (void)setrlimit(RLIMIT_CORE, &some);
        (void)prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
        _exit(WrongAfterHardening());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1 dumpable, 2 soft limit, 4 hard limit";
}

} // namespace
