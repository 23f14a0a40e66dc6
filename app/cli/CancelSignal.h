#pragma once
// Ctrl+C, SIGTERM and SIGHUP as a request to cancel: the first of them only
// sets a flag, which the running file job answers at its next progress report
// and every blocking read of the tool sees as an interruption; a second of the
// same signal ends the process. A signal ignored from the start stays ignored
// (nohup).

void InstallCancelSignal();
[[nodiscard]] bool CancelRequested();
