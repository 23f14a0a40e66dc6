#pragma once
// The read-only check of a whole ".qmx" container: magic, lengths, the key
// block digest, the container digest over the plain key block and the
// descrambled body, the body digest, and the password flag. Needs no password.
// The body is read once; its two digests are computed side by side.

#include "container/ContainerFront.h"
#include "container/DigestReadPass.h"
#include "container/ResultCode.h"
#include "platform/FileHandle.h"

#include <string>

// RC_OK when the container at the UTF-8 path is intact and password-protected.
[[nodiscard]] ResultCode VerifyFile(const std::string& sourcePath);

// The same check through a handle already open, from the file's start; the
// position is left anywhere. A reader that verifies the handle it then
// deciphers from cannot be shown one file and given another.
[[nodiscard]] ResultCode VerifyOpenFile(FileHandle& file);

// The container and body digests of a container whose front has passed its
// checks, from one read of the body, which the consumer (if any) is given too.
// RC_CORRUPT when either differs from the stored one; the consumer's pieces
// are unverified until then.
[[nodiscard]] ResultCode CheckContainerDigests(FileHandle& file, const ContainerFront& front,
                                               PieceConsumer* consumer = nullptr);
