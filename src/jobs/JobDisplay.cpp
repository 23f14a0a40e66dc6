/*
 * Chooses a job's status text, Cancel state, bar visibility and position. JOB_ENCRYPT always reads
 * as encrypting; any other mode reads as decrypting once progress is non-zero, and as initialising
 * at 0.
 */
#include "jobs/JobDisplay.h"

#include "flows/JobCodes.h"
#include "jobs/PathCompactPathEx.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

JobDisplay JobDisplayFor(JobCode mode, int progress, const std::string& path) {
    // Cancel and the bar start enabled and shown; only the initialising case turns them off.
    JobDisplay display{
        {}, true, true, progress, PathCompactPathEx(QString::fromStdString(path), kShownPathChars)};
    if (mode == JobCode::JOB_ENCRYPT) {
        display.status = LoadText(kEncryptingStatusId);
    } else if (progress != 0) {
        display.status = LoadText(kDecryptingStatusId);
    } else {
        display.status = LoadText(kInitialisingStatusId);
        display.cancelEnabled = false;
        display.showBar = false;
    }
    return display;
}
