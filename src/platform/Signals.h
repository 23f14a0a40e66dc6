#pragma once
// Signal handlers of the process, each for one delivery: SA_RESETHAND puts the default action
// back as it runs, so a second of the same signal ends the process, and without SA_RESTART the
// blocking call it interrupts returns. A signal that is ignored stays ignored (nohup).

#include <csignal>
#include <span>

// False when the signal is ignored or the handler cannot be set. `previous`, when given,
// receives the action it replaced.
bool CatchOnce(int signal, void (*handler)(int), struct sigaction* previous = nullptr);

// Each of these signals, at its first delivery, only sets the flag that StopSignalled reads.
void CatchStopSignals(std::span<const int> signals);
[[nodiscard]] bool StopSignalled();

// A write to a pipe whose reader has gone then fails with EPIPE, which the writer reports, rather
// than ending the process with SIGPIPE.
void IgnoreBrokenPipe();
