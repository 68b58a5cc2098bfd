// UTF-8 as the engine reads and writes it.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Each byte that is no part of a well-formed sequence gives kReplacementCharacter.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Joins Vietnamese vowels with the combining marks that follow them, in any order, into single letters.
std::u32string ComposeVietnamese(std::u32string_view text);

}  // namespace engine
