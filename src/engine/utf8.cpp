/*
 * Converts between UTF-8 and code points, and joins Vietnamese vowels with their marks through one
 * table. Decoding and encoding share the scalar check and the table of lengths, and put
 * kReplacementCharacter where a value is not valid. ComposeVietnamese hands Join the last letter
 * composed so far, so marks build up one at a time.
 */
#include "engine/utf8.h"

#include <bit>
#include <cstdint>
#include <optional>

namespace engine {
namespace {

constexpr int kPayloadBits = 6;
constexpr char32_t kPayloadMask = 0x3F;
// Indexed by the length in bytes. Decoding refuses smaller values as overlong; encoding picks the
// length by it.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

int LeadingOnes(char byte) { return std::countl_one(static_cast<uint8_t>(byte)); }

std::optional<char32_t> DecodeSequence(std::string_view text, size_t length) {
    if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
    // The mask keeps the lead byte's payload. For C3 A9 that is 3, and 3 shifted by six bits, with
    // 0x29 added, gives U+00E9.
    char32_t c = text[0] & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (LeadingOnes(byte) != 1) return std::nullopt;
        c = c << kPayloadBits | (byte & kPayloadMask);
    }
    return c >= kFirstOfLength[length] && IsScalar(c) ? std::optional(c) : std::nullopt;
}

// Each vowel without a tone, then with each of kToneMarks.
constexpr std::u32string_view kToneMarks = U"\u0300\u0309\u0303\u0301\u0323";
constexpr size_t kForms = kToneMarks.size() + 1;
constexpr std::u32string_view kVowels =
    U"aàảãáạăằẳẵắặâầẩẫấậeèẻẽéẹêềểễếệiìỉĩíịoòỏõóọôồổỗốộơờởỡớợuùủũúụưừửữứựyỳỷỹýỵ"
    U"AÀẢÃÁẠĂẰẲẴẮẶÂẦẨẪẤẬEÈẺẼÉẸÊỀỂỄẾỆIÌỈĨÍỊOÒỎÕÓỌÔỒỔỖỐỘƠỜỞỠỚỢUÙỦŨÚỤƯỪỬỮỨỰYỲỶỸÝỴ";

struct ShapeMark {
    char32_t mark;
    std::u32string_view plain, shaped;
};

constexpr ShapeMark kShapeMarks[] = {
    {U'\u0302', U"aeoAEO", U"âêôÂÊÔ"}, {U'\u0306', U"aA", U"ăĂ"}, {U'\u031B', U"ouOU", U"ơưƠƯ"}};

std::optional<char32_t> Join(char32_t letter, char32_t mark) {
    constexpr size_t kNone = std::u32string_view::npos;
    const size_t at = mark >= kToneMarks.front() ? kVowels.find(letter) : kNone;
    if (at == kNone) return std::nullopt;
    // Vowels lie in runs of kForms, so the remainder is the tone, and at - tone is the toneless
    // vowel. For á, at is 4; with U+0302 its a becomes â at 12, and 12 + 4 is ấ.
    const size_t tone = at % kForms;
    // A letter takes one tone; a second tone mark matches no shape below and stays apart.
    if (const size_t added = kToneMarks.find(mark); added != kNone && tone == 0) return kVowels[at + 1 + added];
    for (const ShapeMark& shape : kShapeMarks) {
        const size_t vowel = shape.plain.find(kVowels[at - tone]);
        if (shape.mark == mark && vowel != kNone) return kVowels[kVowels.find(shape.shaped[vowel]) + tone];
    }
    return std::nullopt;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) {
        const size_t length = LeadingOnes(text.front());
        const auto c = DecodeSequence(text, length);
        decoded += length == 0 ? text.front() : c.value_or(kReplacementCharacter);
        // After a failure only one byte goes, so a good sequence right behind a broken one is
        // still read.
        text.remove_prefix(c ? length : 1);
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (char32_t c : text) {
        if (!IsScalar(c)) c = kReplacementCharacter;
        int length = 4;
        while (c < kFirstOfLength[length]) --length;
        // The cast below keeps the low byte: for length 2 this is 0x3FC0, which leaves 0xC0.
        const char32_t lead = length == 1 ? 0 : 0xFF00 >> length;
        int shift = (length - 1) * kPayloadBits;
        encoded += static_cast<char>(lead | c >> shift);
        while ((shift -= kPayloadBits) >= 0) encoded += static_cast<char>(0x80 | (c >> shift & kPayloadMask));
    }
    return encoded;
}

std::u32string ComposeVietnamese(std::u32string_view text) {
    std::u32string composed;
    for (const char32_t c : text) {
        if (const auto joined = composed.empty() ? std::nullopt : Join(composed.back(), c)) {
            composed.back() = *joined;
        } else {
            composed += c;
        }
    }
    return composed;
}

}  // namespace engine
