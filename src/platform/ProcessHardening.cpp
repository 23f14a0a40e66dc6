#include "platform/ProcessHardening.h"

#include <sys/prctl.h>
#include <sys/resource.h>

void HardenProcess() {
    // Either step alone still helps, so a refusal of one does not stop the other.
    (void)prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    const rlimit none{0, 0};
    (void)setrlimit(RLIMIT_CORE, &none);
}
