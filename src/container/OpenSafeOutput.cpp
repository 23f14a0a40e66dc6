#include "container/OpenSafeOutput.h"

ResultCode OpenSafeOutput(const FileHandle& source, const std::string& outputPath,
                          ExistingOutput existing, SafeOutputFile& output) {
    // The commit would replace the source while it is being read.
    if (source.IsFileAt(outputPath)) {
        return RC_OUTPUT_FAILED;
    }
    output = SafeOutputFile::Create(outputPath, existing);
    return output.IsOpen() ? RC_OK : RC_OUTPUT_FAILED;
}
