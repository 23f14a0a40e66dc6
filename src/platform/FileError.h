#pragma once
// The system's reason for a failed file operation, kept per thread as GetLastError keeps it
// on Windows: the file layer notes the errno of the first call that fails after
// ClearFileError, so that a front end can say why beside the result code. Threads that work
// for a caller pass their reason on to it.

// Not an errno value: the source changed while it was being read.
inline constexpr int kFileChangedWhileRead = -1;

void ClearFileError();
// Keeps the first reason noted since the last clear; 0 notes nothing.
void NoteFileError(int error);
// 0 when no reason has been noted.
[[nodiscard]] int FirstFileError();
