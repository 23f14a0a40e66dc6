#pragma once
// The error text of a file job that failed, in the active language: "File "<name>" could not be
// encrypted" (or decrypted) inside the reason of its result code. Empty when no box is shown.

#include "container/ResultCode.h"
#include "flows/JobCodes.h"

#include <string>
#include <string_view>

// name: the source as the front end shows it.
[[nodiscard]] std::string FileJobFailureText(JobCode operation, std::string_view name,
                                             ResultCode code);
