#pragma once
// A spool: scratch room for bytes that must be read twice or written behind a seek and have no
// file of their own, such as a container on its way through a pipe. It is an unnamed file
// (O_TMPFILE, mode 0600) in $TMPDIR, else /tmp, and never gets a name: it is gone once it
// closes, and with the process, however that ends.

#include "platform/FileHandle.h"

// A closed handle, errno saying why (and noted), when no unnamed file can be made there; there
// is no named fallback.
[[nodiscard]] FileHandle CreateSpool();
