#pragma once
// An owned heap array of bytes or 32-bit words for key material and hash
// state: zeroed before it is freed, never copied or resized.

#include "platform/WipeMemory.h"

#include <cstddef>
#include <cstdint>
#include <memory>

template <typename T>
class WipedBuffer {
public:
    explicit WipedBuffer(std::uint32_t count) : m_count(count), m_data(new T[count]) {}
    ~WipedBuffer() { WipeMemory(m_data.get(), std::size_t{m_count} * sizeof(T)); }
    WipedBuffer(const WipedBuffer&) = delete;
    WipedBuffer& operator=(const WipedBuffer&) = delete;

    T* data() { return m_data.get(); }
    const T* data() const { return m_data.get(); }
    std::uint32_t size() const { return m_count; }
    T& operator[](std::uint32_t i) { return m_data[i]; }
    const T& operator[](std::uint32_t i) const { return m_data[i]; }

private:
    std::uint32_t m_count;
    std::unique_ptr<T[]> m_data;
};
