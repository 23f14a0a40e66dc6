#pragma once
// Bytes that must not outlive their use (a password, a plain text): wiped when
// the object ends or moves on. Reserve the room first where the text grows, so
// that no copy is left behind in a released buffer.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class SecretText {
public:
    SecretText() = default;
    // Takes the bytes over and wipes what the moved-from string may still hold.
    explicit SecretText(std::string&& text) noexcept;
    ~SecretText() { Wipe(); }
    SecretText(SecretText&& other) noexcept : SecretText(std::move(other.m_text)) {}
    SecretText& operator=(SecretText&& other) noexcept;
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;

    [[nodiscard]] std::string& Text() { return m_text; }
    [[nodiscard]] std::string_view View() const { return m_text; }
    [[nodiscard]] const std::string& String() const { return m_text; }
    [[nodiscard]] std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(m_text.data()), m_text.size()};
    }
    [[nodiscard]] bool Empty() const { return m_text.empty(); }

    // Zeroes every byte the string holds, its spare capacity included, and empties it.
    void Wipe();
    // A copy that is a secret of its own: copies are made only on purpose.
    [[nodiscard]] static SecretText CopyOf(std::string_view bytes) {
        SecretText copy;
        copy.Assign(bytes);
        return copy;
    }
    // Wipes what it held, then holds a copy of bytes in storage of their size.
    void Assign(std::string_view bytes);

private:
    std::string m_text;
};
