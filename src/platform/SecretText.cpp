#include "platform/SecretText.h"

#include "platform/WipeMemory.h"

namespace {

// A short string keeps its bytes inside the object, where a move copies them.
void WipeString(std::string& text) {
    text.resize(text.capacity());
    WipeMemory(text.data(), text.size());
    text.clear();
}

} // namespace

SecretText::SecretText(std::string&& text) noexcept : m_text(std::move(text)) {
    WipeString(text);
}

SecretText& SecretText::operator=(SecretText&& other) noexcept {
    if (this != &other) {
        Wipe();
        m_text = std::move(other.m_text);
        WipeString(other.m_text);
    }
    return *this;
}

void SecretText::Wipe() {
    WipeString(m_text);
}

void SecretText::Assign(std::string_view bytes) {
    Wipe();
    // Room first, so that the copy never moves to a larger buffer and leaves itself behind.
    m_text.reserve(bytes.size());
    m_text.assign(bytes);
}
