#pragma once
// Keeps secrets out of core files: the process is made non-dumpable (which also bars
// ptrace attachment by other processes of the same user) and its core size limit is set to
// zero, the hard limit too, so that nothing started later can raise it again.

void HardenProcess();
