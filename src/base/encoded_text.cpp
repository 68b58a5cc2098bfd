/*
 * Turns tagged text into bytes mixed with control units, and filters, shortens and replaces in
 * such texts. TEncodeText walks the input once and hands each "<" to EncodeTag, which either
 * consumes a whole tag or declines it. The filters share WithoutUnits, which steps from unit to
 * unit by EncodedUnitLength, so whatever writes a unit must write its full length. The remaining
 * functions are independent helpers on plain bytes, numbers and colours.
 */
#include "base/encoded_text.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "base/string_util.h"

namespace {

constexpr size_t kNone = std::string_view::npos;

struct Tag {
    std::string_view name;
    EncodedTextControl whenEmpty;  // the unit that the tag leaves when it is written with an empty value
};

constexpr Tag kTags[] = {
    {"\n", ETC_ENTER},      {"enter", ETC_ENTER}, {"color", ETC_COLOR_END},
    {"bclr", ETC_BCLR_END}, {"pic", ETC_PIC},     {"c", ETC_COLOR_END},
};
constexpr size_t kMaxTagName = 255;

// `text` starts with "<". Gives the length of the tag, or nothing when it is no tag.
std::optional<size_t> EncodeTag(std::string_view text, GameText& encoded) {
    const size_t nameEnd = text.substr(0, 1 + kMaxTagName).find_first_of("=>");
    if (nameEnd == kNone) return std::nullopt;
    const Tag* tag = std::ranges::find(kTags, text.substr(1, nameEnd - 1), &Tag::name);
    if (tag == std::end(kTags)) return std::nullopt;
    const size_t end = text.find('>', nameEnd);
    if (end == kNone) return std::nullopt;

    // In "<color=red>" the "=" is at 6 and the ">" at 10, so the tag vanishes. In "<color=>" they
    // are at 6 and 7, and ETC_COLOR_END is written. In "<enter>" both searches stop at 6, which
    // leaves nothing either.
    if (end == nameEnd + 1) {
        encoded += tag->whenEmpty;
        // The parameter bytes must follow, or WithoutUnits would take the text after a picture
        // unit for its number.
        encoded.append(EncodedUnitLength(tag->whenEmpty) - 1, '\0');
    }
    return end + 1;
}

GameText WithoutUnits(std::string_view text, char firstControl, char lastControl) {
    GameText kept;
    while (!text.empty()) {
        // substr clips a unit that the end of the text cuts short, so remove_prefix stays within
        // the text.
        const std::string_view unit = text.substr(0, EncodedUnitLength(text.front()));
        if (unit.front() < firstControl || unit.front() > lastControl) kept += unit;
        text.remove_prefix(unit.size());
    }
    return kept;
}

}  // namespace

GameText TEncodeText(std::string_view text) {
    GameText encoded;
    while (!text.empty()) {
        const char byte = text.front();
        size_t consumed = 1;
        if (byte == '\r') {
            encoded += ETC_ENTER;
            if (text.starts_with("\r\n")) consumed = 2;
        } else if (const auto tagLength = byte == '<' ? EncodeTag(text, encoded) : std::nullopt) {
            consumed = *tagLength;
        } else if (byte == '\n' || byte == '\t' || static_cast<uint8_t>(byte) >= ' ') {
            // The cast in the condition keeps bytes from 0x80 up where char is signed. The "<" of
            // an unknown tag lands here as ordinary text, while a raw 0x02 is dropped and so
            // cannot start a colour unit.
            encoded += byte;
        }
        text.remove_prefix(consumed);
    }
    return encoded;
}

GameText TClearSpecialCtrlInEncodedText(std::string_view text, char control) {
    return WithoutUnits(text, control, control);
}

// The range 0x02 to 0x06 takes in the colour, background and picture units and ends before
// ETC_ENTER, 0x0A.
GameText TClearStyleInEncodedText(std::string_view text) { return WithoutUnits(text, ETC_COLOR, ETC_PIC); }

size_t TSplitString(std::string_view text, size_t room) { return std::min(text.size(), room); }

GameText TGetLimitLenString(std::string_view text, int limit) {
    if (limit <= 1) return {};
    // The limit counts a terminator. With limit 10 a text of 9 bytes stays whole, and one of 12
    // becomes its first 7 bytes and "..".
    const size_t room = limit - 1;
    if (text.size() <= room) return GameText(text);
    constexpr std::string_view kEllipsis = "..";
    if (room < kEllipsis.size()) return ".";
    return GameText(text.substr(0, TSplitString(text, room - kEllipsis.size()))).append(kEllipsis);
}

std::string TReplaceText(std::string_view text, std::string_view search, std::string_view replacement,
                         size_t capacity) {
    // find matches an empty search at 0 each time, so the loop below would never advance.
    if (search.empty()) return std::string(text);
    std::string result;
    // Only the rest of the input is searched, not the replacements: "aaa" with "aa" replaced by
    // "b" gives "ba".
    for (size_t at; (at = text.find(search)) != kNone; text.remove_prefix(at + search.size())) {
        result.append(text.substr(0, at)).append(replacement);
    }
    result += text;
    if (result.size() >= capacity) result.resize(capacity == 0 ? 0 : capacity - 1);
    return result;
}

uint32_t TEncodeColor(std::string_view text) {
    constexpr size_t kMaxComponentLength = 15;
    constexpr uint32_t kOpaque = 0xFF000000;
    const auto component = [](std::string_view digits) { return static_cast<uint8_t>(ParseInteger(digits)); };

    size_t comma = text.find(',');
    // A missing comma is npos, which exceeds the limit too. "255,128,0" becomes 0xFFFF8000;
    // without a second comma red alone is set, so "255,128" gives 0xFFFF0000.
    if (comma > kMaxComponentLength) return ParseInteger(text);
    uint32_t color = kOpaque | component(text) << 16;

    text.remove_prefix(comma + 1);
    comma = text.find(',');
    if (comma >= kMaxComponentLength) return color;
    color |= component(text) << 8;

    text.remove_prefix(comma + 1);
    return text.size() > kMaxComponentLength ? color : color | component(text);
}

bool IsIntegerNumber(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsAsciiDigit); }
