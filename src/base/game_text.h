// The game's code pages: TCVN3 for texts, GBK for resource paths, UTF-8 for the screen and the keyboard.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/display_text.h"

// TCVN3, one byte a letter: what the core, the servers and the data files hold. A different type from a display text
// (UTF-8: what the engine draws and the player types), so that each crossing goes through one of the two below.
using GameText = std::string;
using engine::DisplayText, engine::DisplayView;

// Bytes that are not letters of the code page pass unchanged.
DisplayText tcvn2utf8(std::string_view gameText);

// Toned capitals become small letters, for which alone TCVN3 has bytes. Stops at the first malformed character.
GameText utf2tcvn(DisplayView displayText);

// Whether it is one of the 134 Vietnamese letters outside ASCII.
bool IsTcvnLetter(char32_t codePoint);

// A code point that TCVN3 lacks gives its low byte, or "?" where that would be a control byte.
char UnicodeToTCVN(char32_t codePoint);

// The letter of a TCVN3 byte above 0x7F, or 0.
char32_t lookUpChar(char byte);

// False only for a byte inside the text that is neither ASCII nor a TCVN3 letter.
bool isValidVN(std::string_view gameText, int position);

// GB2312 conversions. A text that cannot be converted as a whole comes back unchanged.
std::string utf2gbk(std::string_view text);
std::string gbk2utf8(std::string_view text);

// Like utf2gbk with the whole GBK repertoire, for paths that are written in the source.
std::string EncodeGbkPath(std::string_view path);

template <size_t N>
struct TextLiteral {
    constexpr TextLiteral(const char (&text)[N]) { std::copy_n(text, N, bytes); }
    constexpr std::string_view View() const { return {bytes, N - 1}; }

    char bytes[N]{};
};

// "Hệ thống: "_tcvn and "\\spr\\角色.spr"_gbk. Each literal is converted once and kept, so views of it stay valid.
template <TextLiteral literal>
const GameText& operator""_tcvn() {
    static const GameText text = utf2tcvn(DisplayView(literal.View()));
    return text;
}

template <TextLiteral literal>
const std::string& operator""_gbk() {
    static const std::string path = EncodeGbkPath(literal.View());
    return path;
}
