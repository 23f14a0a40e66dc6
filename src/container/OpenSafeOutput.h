#pragma once
// Opens the output of a file operation as a safe output: unnamed until the
// commit gives it its name.

#include "container/ResultCode.h"
#include "platform/FileHandle.h"
#include "platform/SafeOutputFile.h"

#include <string>

// RC_OUTPUT_FAILED when the path is missing, names a folder, lies in a folder
// that takes no new file, names what `existing` forbids to replace, or names
// the source itself.
[[nodiscard]] ResultCode OpenSafeOutput(const FileHandle& source, const std::string& outputPath,
                                        ExistingOutput existing, SafeOutputFile& output);
