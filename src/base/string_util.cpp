/*
 * Cuts, converts and rebuilds byte strings without shared state. The parsing functions work on a
 * string_view cursor: SkipAny, SkipOne and TakeDigits take characters off its front, and the VDM_
 * readers hand them the caller's own cursor, so successive calls walk through one text. Digits are
 * gathered unsigned and get their sign last, in WithSign, so long numbers wrap without signed
 * overflow. DigitField turns a width and an index into a divisor and a modulus.
 */
#include "base/string_util.h"

#include <md5.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr std::string_view kBlanksAndQuotes = " \t\n\v\f\r\"";

void SkipAny(std::string_view& cursor, std::string_view characters) {
    // When nothing else is left, find_first_not_of gives npos; the minimum turns that into the
    // whole length, and the cursor ends up empty.
    cursor.remove_prefix(std::min(cursor.find_first_not_of(characters), cursor.size()));
}

bool SkipOne(std::string_view& cursor, char character) {
    if (!cursor.starts_with(character)) return false;
    cursor.remove_prefix(1);
    return true;
}

// Wraps modulo 2^32. Nothing when no digit comes next.
std::optional<uint32_t> TakeDigits(std::string_view& cursor) {
    if (cursor.empty() || !IsAsciiDigit(cursor.front())) return std::nullopt;
    uint32_t value = 0;
    for (; !cursor.empty() && IsAsciiDigit(cursor.front()); cursor.remove_prefix(1)) {
        // 4294967297 is 2^32 + 1 and so comes out as 1.
        value = value * 10 + (cursor.front() - '0');
    }
    return value;
}

// Negating before the cast lets 2147483648 with a minus become the lowest int.
int WithSign(uint32_t magnitude, bool negative) { return static_cast<int>(negative ? 0 - magnitude : magnitude); }

constexpr int PowerOfTen(int exponent) { return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1); }

// A run of digits inside a nine-digit number.
struct DigitField {
    static constexpr int kDigits = 9;

    static std::optional<DigitField> Locate(int width, int value, int index) {
        // The limit on index keeps the exponent of the unit from going negative. For width 2 and
        // index 4 the unit is 10 and the limit 100, so 123456789 gives 78; its ninth digit belongs
        // to no field.
        if (width < 1 || width > kDigits || index < 1 || index > kDigits / width) return std::nullopt;
        if (value < 0 || value >= PowerOfTen(kDigits)) return std::nullopt;
        return DigitField{.unit = PowerOfTen(kDigits - width * index), .limit = PowerOfTen(width)};
    }

    int Of(int value) const { return value / unit % limit; }

    int unit;
    int limit;
};

}  // namespace

std::string g_StrLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = AsciiLower(c);
    return result;
}

std::string g_StrUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = AsciiUpper(c);
    return result;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

uint32_t g_StrHashNoCase(std::string_view text) {
    constexpr uint32_t kPrime = 16'777'619;
    uint32_t hash = 0;
    // The cast keeps bytes above 127 from being sign-extended into the upper bits.
    for (const char c : text) hash = (hash * kPrime) ^ static_cast<uint8_t>(AsciiUpper(c));
    return hash;
}

int ParseInteger(std::string_view text) {
    SkipAny(text, kBlanks);
    const bool negative = SkipOne(text, '-');
    if (!negative) SkipOne(text, '+');
    return WithSign(TakeDigits(text).value_or(0), negative);
}

// strtod needs a terminator, which a view may lack, hence the copy.
double ParseFloat(std::string_view text) { return std::strtod(std::string(text).c_str(), nullptr); }

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // Pushed even when empty, so an empty text gives one piece, and "a," cut at commas gives two.
    pieces.push_back(text);
    return pieces;
}

std::string_view TrimText(std::string_view text) {
    SkipAny(text, kBlanks);
    // For blank text find_last_not_of gives npos, and adding 1 wraps that to a length of 0.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToHex(std::span<const uint8_t> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

std::optional<std::vector<uint8_t>> FromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> bytes(digits.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = digits.data() + 2 * i;
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

int VDM_StringGetInt(std::string_view& cursor, int fallback, bool stopAtPoint) {
    SkipAny(cursor, kBlanksAndQuotes);
    const bool negative = SkipOne(cursor, '-');
    if (negative) SkipAny(cursor, kBlanksAndQuotes);

    const auto whole = TakeDigits(cursor);
    bool roundUp = false;
    if (!stopAtPoint && SkipOne(cursor, '.')) {
        // Only the first decimal counts and the sign is applied later, so halves go away from
        // zero: 2.5 gives 3, -2.5 gives -3 and 2.49 gives 2.
        roundUp = !cursor.empty() && cursor.front() >= '5' && cursor.front() <= '9';
        TakeDigits(cursor);
    }
    // Without whole digits, as in ".7", the fallback is returned although the cursor has moved
    // past what was read.
    return whole ? WithSign(*whole + roundUp, negative) : fallback;
}

std::string VDM_StringGetStr(std::string_view& cursor, size_t maxLength) {
    std::string field(cursor.substr(0, std::min(cursor.find_first_of("#&"), maxLength)));
    cursor.remove_prefix(field.size());
    return field;
}

bool VDM_StringSkipSymbol(std::string_view& cursor, char symbol) {
    SkipAny(cursor, kBlanks);
    return SkipOne(cursor, symbol);
}

int VDM_StringGetValue(int width, int value, int index) {
    const auto digits = DigitField::Locate(width, value, index);
    return digits ? digits->Of(value) : value;
}

int VDM_StringSetValue(int width, int value, int index, int field) {
    const auto digits = DigitField::Locate(width, value, index);
    if (!digits || field < 0 || field >= digits->limit) return value;
    // Width 3, index 2 and field 7 turn 123456789 into 123007789: 456 is taken out and 7 put in,
    // at a unit of 1000.
    return value + (field - digits->Of(value)) * digits->unit;
}

std::string VDM_StringToMD5String(std::string_view text) {
    if (text.empty()) return {};
    MD5_CTX context;
    std::array<uint8_t, MD5_DIGEST_LENGTH> digest;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    MD5Final(digest.data(), &context);
    return g_StrUpper(ToHex(digest));
}
