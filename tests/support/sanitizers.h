// Whether the tests run under a sanitizer, which GCC and clang tell in their own ways. Its allocator keeps what is
// freed for a while and has a shadow of its own, and its instrumentation makes the same work several times slower, so
// that neither the process's resident memory nor the time that work takes says what it says in the release build.
#pragma once

namespace support {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kUnderASanitizer = true;
#elif defined(__has_feature)
inline constexpr bool kUnderASanitizer = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
inline constexpr bool kUnderASanitizer = false;
#endif

}  // namespace support
