// Functions on byte strings: case, numbers, fields, hexadecimal text and digests.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Copies with the ASCII letters changed and every other byte as it was.
[[nodiscard]] std::string g_StrLower(std::string_view text);
[[nodiscard]] std::string g_StrUpper(std::string_view text);

bool EqualsNoCase(std::string_view a, std::string_view b);
uint32_t g_StrHashNoCase(std::string_view text);

// The leading number as atoi and atof read it; 0 when there is none. An integer wraps modulo 2^32.
int ParseInteger(std::string_view text);
double ParseFloat(std::string_view text);

// Every piece between separators, empty ones included.
std::vector<std::string_view> SplitText(std::string_view text, char separator);
std::string_view TrimText(std::string_view text);

// Two lower-case digits a byte. FromHex takes either case and refuses anything else.
std::string ToHex(std::span<const uint8_t> bytes);
std::optional<std::vector<uint8_t>> FromHex(std::string_view digits);

// The next three cut a field off the front of `cursor`.

// Skips blanks and double quotes and reads a decimal number. A fraction is rounded unless stopAtPoint is set.
int VDM_StringGetInt(std::string_view& cursor, int fallback = 0, bool stopAtPoint = false);

// The text before the next "#" or "&", at most maxLength bytes of it.
std::string VDM_StringGetStr(std::string_view& cursor, size_t maxLength = std::string_view::npos);

// Skips blanks, then steps over `symbol` if it comes next.
bool VDM_StringSkipSymbol(std::string_view& cursor, char symbol);

// `value` as nine decimal digits cut into fields of `width`, numbered from 1 at the left. Bad arguments give `value`.
int VDM_StringGetValue(int width, int value, int index);
int VDM_StringSetValue(int width, int value, int index, int field);

// The MD5 digest as 32 upper-case hexadecimal digits; empty for an empty text.
std::string VDM_StringToMD5String(std::string_view text);
