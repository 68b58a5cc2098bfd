// Rich text: turns the inline tags of a game text into control units, and works on texts that hold such units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/game_text.h"

// The first byte of a control unit.
enum EncodedTextControl : char {
    ETC_COLOR = 0x02,  // three parameter bytes follow
    ETC_COLOR_END = 0x03,
    ETC_BCLR = 0x04,  // three parameter bytes follow
    ETC_BCLR_END = 0x05,
    ETC_PIC = 0x06,  // a 16-bit picture number follows
    ETC_ENTER = 0x0A,
};

// The length in bytes of the unit that starts with `first`.
constexpr size_t EncodedUnitLength(char first) {
    if (first == ETC_COLOR || first == ETC_BCLR) return 4;
    return first == ETC_PIC ? 3 : 1;
}

// Removes the tags "enter", "color", "c", "bclr" and "pic" (one with an empty value leaves its unit), makes every line
// end a line feed and drops other control bytes. A picture unit holds zero bytes.
[[nodiscard]] GameText TEncodeText(std::string_view text);

// The text without the units that start with `control`.
[[nodiscard]] GameText TClearSpecialCtrlInEncodedText(std::string_view text, char control);

// The text without its colour and picture units. Line breaks stay.
[[nodiscard]] GameText TClearStyleInEncodedText(std::string_view text);

// The text when it is shorter than `limit`; else its first limit - 3 bytes and "..".
[[nodiscard]] GameText TGetLimitLenString(std::string_view text, int limit);

// How many bytes of the text fit in `room`.
size_t TSplitString(std::string_view text, size_t room);

// The text with every occurrence replaced, cut to capacity - 1 bytes.
[[nodiscard]] std::string TReplaceText(std::string_view text, std::string_view search, std::string_view replacement,
                                       size_t capacity = std::string::npos);

// "red,green,blue" as 0xFFRRGGBB; a text without a comma is taken as the number itself.
uint32_t TEncodeColor(std::string_view text);

// Whether the text is one or more decimal digits and nothing else.
bool IsIntegerNumber(std::string_view text);
