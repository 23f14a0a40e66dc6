#include "PasswordSource.h"

#include "Console.h"
#include "ExitStatus.h"
#include "PrintableName.h"
#include "TerminalPrompt.h"
#include "crypto/WipedBuffer.h"
#include "flows/PasswordBytes.h"
#include "platform/StandardStreams.h"
#include "resources/LoadText.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

// A longer first line is refused rather than cut: a cut password is not the one written.
constexpr std::size_t kLongestPassword = 65536;
// Editors on Windows begin UTF-8 files with it; it is no part of the password.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The mark, the password, its CR and one byte more, which tells a line that is too long.
constexpr std::size_t kLineRoom = kByteOrderMark.size() + kLongestPassword + 2;

// The bytes before the first LF, at most kLineRoom of them, read into room reserved up front
// so that nothing is copied.
bool ReadFirstLine(int fd, SecretText& line) {
    line.Text().reserve(kLineRoom);
    std::array<char, 4096> buffer{};
    bool ok = true;
    for (;;) {
        const std::optional<std::size_t> count = ReadSome(fd, buffer);
        if (!count || *count == 0) {
            ok = count.has_value();
            break;
        }
        const std::string_view piece(buffer.data(), *count);
        const std::size_t end = piece.find('\n');
        const std::size_t room = kLineRoom - line.View().size();
        line.Text().append(piece.substr(0, std::min({end, piece.size(), room})));
        if (end != std::string_view::npos || line.View().size() == kLineRoom) {
            break;
        }
    }
    WipeMemory(buffer.data(), buffer.size());
    return ok;
}

// The password of a first line: without its CR and a leading byte-order mark, both removed in
// place; false when what is left is longer than kLongestPassword.
bool TrimToPassword(SecretText& line) {
    std::string& text = line.Text();
    if (!text.empty() && text.back() == '\r') {
        text.pop_back();
    }
    if (text.starts_with(kByteOrderMark)) {
        text.erase(0, kByteOrderMark.size());
    }
    return text.size() <= kLongestPassword;
}

} // namespace

int PasswordSource::Get(const SecretText*& password) {
    if (!m_password) {
        SecretText utf8;
        if (const int status = Fetch(utf8); status != kExitSuccess) {
            return status;
        }
        if (const int status = Convert(utf8); status != kExitSuccess) {
            return status;
        }
    }
    password = &*m_password;
    return kExitSuccess;
}

int PasswordSource::Convert(const SecretText& utf8) {
    SecretText bytes;
    switch (PasswordBytesFor(utf8.View(), m_use, bytes)) {
    case PasswordOutcome::Accepted:
        m_password.emplace(std::move(bytes));
        return kExitSuccess;
    case PasswordOutcome::NotConvertible:
        ShowError("qmx: the password cannot be converted to the code page of this locale");
        return ExitStatusFor(RC_FAILED);
    case PasswordOutcome::LosesCharacters:
        ShowError(LoadText(kPasswordLosesCharactersId));
        return kExitUsage;
    case PasswordOutcome::InvalidUtf8:
        ShowError("qmx: the password is not valid UTF-8 text");
        return kExitUsage;
    }
    return ExitStatusFor(RC_FAILED);
}

int PasswordSource::Fetch(SecretText& utf8) {
    const int status = m_passwordFile ? FromFile(utf8) : FromTerminal(utf8);
    if (status == kExitSuccess && utf8.Empty()) {
        ShowError("qmx: the password is empty");
        return kExitUsage;
    }
    return status;
}

int PasswordSource::FromFile(SecretText& utf8) {
    FileHandle file = OpenStream(*m_passwordFile);
    const bool ok = file.IsOpen() && ReadFirstLine(file.Descriptor(), utf8);
    const int error = errno;
    file.Close();
    if (!ok) {
        ShowError("qmx: cannot read the password file " + PrintableName(*m_passwordFile) + ": " +
                  std::strerror(error));
        return kExitUsage;
    }
    if (!TrimToPassword(utf8)) {
        ShowError("qmx: the first line of the password file " + *m_passwordFile +
                  " is longer than " + std::to_string(kLongestPassword) + " bytes");
        return kExitUsage;
    }
    return kExitSuccess;
}

int PasswordSource::FromTerminal(SecretText& utf8) {
    std::optional<TerminalPrompt> terminal = TerminalPrompt::Open();
    if (!terminal) {
        ShowError("qmx: no terminal to ask for the password on; give it with --password-file");
        return kExitUsage;
    }
    const bool confirm = m_use == PasswordUse::Encrypt;
    SecretText again;
    for (;;) {
        if (!terminal->AskHidden(confirm ? "Password to encrypt with: " : "Password: ", utf8)) {
            return ExitStatusFor(RC_CANCELLED);
        }
        if (utf8.Empty()) {
            terminal->Say("The password must not be empty.\n");
            continue;
        }
        if (!confirm) {
            return kExitSuccess;
        }
        if (!terminal->AskHidden("Repeat the password: ", again)) {
            return ExitStatusFor(RC_CANCELLED);
        }
        if (again.View() == utf8.View()) {
            return kExitSuccess;
        }
        terminal->Say("The passwords do not match.\n");
    }
}
