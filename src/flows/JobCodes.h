#pragma once
// The operation a file job runs, and the state of its worker: running one of the two operations
// (the same values), or done once the job has ended.

enum class JobCode : int { JOB_ENCRYPT = 1, JOB_DECRYPT = 2, JOB_DONE = 3 };
