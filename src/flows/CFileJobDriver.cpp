#include "flows/CFileJobDriver.h"

#include "flows/FileJobFailure.h"
#include "flows/FileJobPaths.h"
#include "flows/JobCodes.h"
#include "platform/PathQueries.h"
#include "platform/SafeOutputFile.h"
#include "resources/FormatText.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

namespace {

// The job's safe output is made in the output's folder and renamed over it, so that is what
// must be possible; a read-only file is no obstacle to the rename, what is no regular file is.
bool CanReplace(const std::string& path) {
    SafeOutputFile probe = SafeOutputFile::Create(path, ExistingOutput::Replace);
    const bool possible = probe.IsOpen();
    probe.Abandon();
    return possible;
}

} // namespace

CFileJobDriver::~CFileJobDriver() {
    ForgetPasswords();
}

void CFileJobDriver::OnStartJobs(const std::vector<std::string>& paths) {
    m_strLastOutput.clear();
    m_nEncrypted = 0;
    m_nDecrypted = 0;
    ForgetPasswords();
    m_nFileCount = static_cast<int>(paths.size());
    if (RunPaths(paths)) {
        ShowSummary();
    }
    ForgetPasswords();
}

bool CFileJobDriver::RunPaths(const std::vector<std::string>& paths) {
    for (const std::string& source : paths) {
        if (ProcessPath(source) == PathOutcome::EndBatch) {
            return false;
        }
    }
    return true;
}

CFileJobDriver::PathOutcome CFileJobDriver::ProcessPath(const std::string& source) {
    // As on Windows, a path whose status cannot be read counts as a folder.
    const auto status = QueryPath(source);
    if (!status || status->isFolder) {
        m_pHost->ShowError(LoadText(kFolderNotSupportedId));
        return PathOutcome::Next;
    }
    if (!IsContainerPath(source)) {
        return EncryptPath(source);
    }
    // No password is asked for a container whose plain file could not be named.
    if (const auto output = DecryptionOutputFor(source)) {
        return DecryptPath(source, *output);
    }
    return ConcludeJob(JobCode::JOB_DECRYPT, RC_OUTPUT_FAILED, source, std::string{});
}

CFileJobDriver::PathOutcome CFileJobDriver::DecryptPath(const std::string& source,
                                                        const std::string& output) {
    // A retry with a prompted password must not ask again about an output already agreed to.
    bool outputPrepared = false;
    ExistingOutput existing = ExistingOutput::Keep;
    for (;;) {
        bool reused = false;
        if (!ObtainDecryptionPassword(source, reused)) {
            return PathOutcome::Next;
        }
        m_pHost->SetJobDisplay(JobCode::JOB_DECRYPT, 0, output);
        if (!outputPrepared && PrepareOutput(output, existing) != OutputDecision::GoOn) {
            return PathOutcome::Next;
        }
        outputPrepared = true;
        const ResultCode result = m_pHost->RunJob(JobCode::JOB_DECRYPT, source, output,
                                                  m_strDecryptionPassword, existing);
        if (result == RC_WRONG_PASSWORD && reused) {
            m_strDecryptionPassword.Wipe();
            continue;
        }
        return ConcludeJob(JobCode::JOB_DECRYPT, result, source, output);
    }
}

bool CFileJobDriver::ObtainDecryptionPassword(const std::string& source, bool& reused) {
    reused = !m_strDecryptionPassword.Empty();
    if (reused) {
        return true;
    }
    const std::string prompt = FormatText(LoadText(kDecryptPromptId), source);
    return m_pHost->PromptForPassword(m_strDecryptionPassword, false, prompt);
}

CFileJobDriver::PathOutcome CFileJobDriver::EncryptPath(const std::string& source) {
    if (Utf16Length(source) > kLongestEncryptableSource) {
        m_pHost->ShowError(FormatText(LoadText(kPathTooLongId), source));
        return PathOutcome::EndBatch;
    }
    const std::string output = EncryptionOutputFor(source);
    if (!ObtainEncryptionPassword(source)) {
        return PathOutcome::Next;
    }
    m_pHost->SetJobDisplay(JobCode::JOB_ENCRYPT, 0, output);
    ExistingOutput existing = ExistingOutput::Keep;
    if (PrepareOutput(output, existing) != OutputDecision::GoOn) {
        return PathOutcome::Next;
    }
    const ResultCode result =
        m_pHost->RunJob(JobCode::JOB_ENCRYPT, source, output, m_strEncryptionPassword, existing);
    return ConcludeJob(JobCode::JOB_ENCRYPT, result, source, output);
}

bool CFileJobDriver::ObtainEncryptionPassword(const std::string& source) {
    if (m_strEncryptionPassword.Empty()) {
        // The count covers every dropped path, folders and containers included.
        const std::string prompt = m_nFileCount == 1
                                       ? FormatText(LoadText(kEncryptFilePromptId), source)
                                       : LoadText(kEncryptFilesPromptId);
        // Only whether a password came back counts, not the prompt's answer.
        (void)m_pHost->PromptForPassword(m_strEncryptionPassword, true, prompt);
    }
    return !m_strEncryptionPassword.Empty();
}

CFileJobDriver::PathOutcome CFileJobDriver::ConcludeJob(JobCode operation, ResultCode result,
                                                        const std::string& source,
                                                        const std::string& output) {
    if (result == RC_CANCELLED) {
        return PathOutcome::EndBatch;
    }
    const bool encrypting = operation == JobCode::JOB_ENCRYPT;
    if (result == RC_OK) {
        m_strLastOutput = output;
        ++(encrypting ? m_nEncrypted : m_nDecrypted);
        return PathOutcome::Next;
    }
    if (const std::string text = FileJobFailureText(operation, source, result); !text.empty()) {
        m_pHost->ShowError(text);
    }
    return PathOutcome::Next;
}

CFileJobDriver::OutputDecision CFileJobDriver::PrepareOutput(const std::string& output,
                                                             ExistingOutput& existing) {
    // Nothing there: the job may create the output, and never replaces one made meanwhile.
    existing = ExistingOutput::Keep;
    // Whether a file stands there, not whether it opens: one that cannot be read is still
    // not replaced unasked.
    if (!PathExists(output)) {
        return OutputDecision::GoOn;
    }
    const auto status = QueryPath(output);
    if (status && status->isFolder) {
        // Not a file to replace; the job reports that it cannot write there.
        return OutputDecision::GoOn;
    }
    const bool empty = status && status->size == 0;
    if (!empty && !m_pHost->AskYesNo(FormatText(LoadText(kAlreadyExistsId), output))) {
        return OutputDecision::Skip;
    }
    const OutputDecision decision = RemoveExistingOutput(output);
    if (decision == OutputDecision::GoOn) {
        existing = ExistingOutput::Replace;
    }
    return decision;
}

CFileJobDriver::OutputDecision CFileJobDriver::RemoveExistingOutput(const std::string& path) {
    while (!CanReplace(path)) {
        if (!m_pHost->AskRetryCancel(FormatText(LoadText(kDeleteProblemId), path))) {
            return OutputDecision::Skip;
        }
    }
    return OutputDecision::GoOn;
}

void CFileJobDriver::ShowSummary() {
    std::string text;
    if (m_nEncrypted > 0 && m_nDecrypted > 0) {
        text = FormatText(LoadText(kProcessedCountId), m_nEncrypted + m_nDecrypted);
    } else if (m_nEncrypted == 1 || m_nDecrypted == 1) {
        const std::uint32_t id = m_nEncrypted == 1 ? kEncryptedAsId : kDecryptedAsId;
        text = FormatText(LoadText(id), m_strLastOutput);
    } else if (m_nEncrypted > 1) {
        text = FormatText(LoadText(kEncryptedCountId), m_nEncrypted);
    } else if (m_nDecrypted > 1) {
        text = FormatText(LoadText(kDecryptedCountId), m_nDecrypted);
    }
    if (!text.empty()) {
        m_pHost->ShowInformation(text);
    }
}

void CFileJobDriver::ForgetPasswords() {
    m_strEncryptionPassword.Wipe();
    m_strDecryptionPassword.Wipe();
}
