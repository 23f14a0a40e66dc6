#pragma once
// Zeroes memory that held a secret, in a way the compiler cannot drop as a dead store.

#include <cstddef>

void WipeMemory(void* data, std::size_t size);
