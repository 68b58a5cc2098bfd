// Asking the caches for memory a little before it is used.
#pragma once

#include <cstddef>

inline constexpr size_t kCacheLine = 64;

// The `Lines` cache lines from the one that holds `first`, to be read and written: a request goes to the line that
// holds its address, so stepping by a line from anywhere in the first one reaches each of them once. Only a hint: it
// changes no memory and may be ignored.
template <size_t Lines>
inline void PrefetchLines(const void* first) {
    const char* const at = static_cast<const char*>(first);
    for (size_t i = 0; i < Lines; ++i) __builtin_prefetch(at + i * kCacheLine, 1);
}

// How many cache lines bytes [begin, end) of an object that starts a line lie on.
constexpr size_t LinesSpanned(size_t begin, size_t end) { return (end - 1) / kCacheLine - begin / kCacheLine + 1; }
