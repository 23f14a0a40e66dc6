#pragma once
// The one password of a run, fetched when first needed: the first line of the
// password file (UTF-8, without its CR LF or LF and a leading byte-order mark),
// or asked on the terminal without echo, twice when encrypting. Handed out as
// the bytes of the user's Windows ANSI code page, which is what opens containers
// made on Windows; to encrypt with, only if the code page holds every character.

#include "flows/PasswordBytes.h"
#include "platform/SecretText.h"

#include <optional>
#include <string>

class PasswordSource {
public:
    PasswordSource(std::optional<std::string> passwordFile, PasswordUse use)
        : m_passwordFile(std::move(passwordFile)), m_use(use) {}

    // 0 with the password; otherwise the exit status, the reason already shown:
    // 64 (no terminal and no file, an unreadable file, a first line longer than
    // 64 KiB, an empty password, one to encrypt with that would lose characters)
    // or 20 (the question was cancelled).
    [[nodiscard]] int Get(const SecretText*& password);

private:
    [[nodiscard]] int Fetch(SecretText& utf8);
    [[nodiscard]] int Convert(const SecretText& utf8);
    [[nodiscard]] int FromFile(SecretText& utf8);
    [[nodiscard]] int FromTerminal(SecretText& utf8);

    std::optional<std::string> m_passwordFile;
    PasswordUse m_use;
    std::optional<SecretText> m_password;
};
