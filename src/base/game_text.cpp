/*
 * Converts text between the game's one-byte Vietnamese code page, UTF-8 and the Chinese encodings.
 * The Vietnamese side rests on kTcvn3, a pair of tables built at compile time from kLetterRuns:
 * tcvn2utf8 reads it by byte, and utf2tcvn decodes UTF-8 and reads it by letter. The Chinese side
 * goes through iconv, with one Converter per thread and direction, and gives the text back
 * unchanged when it cannot convert it. Plain ASCII skips iconv altogether.
 */
#include "base/game_text.h"

#include <iconv.h>

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

constexpr uint8_t kFirstHighByte = 0x80;
constexpr size_t kMaxTypedCharacters = 999'999;

// Letters that take consecutive bytes. A toned capital has no byte of its own and shares that of its small letter.
struct LetterRun {
    // Letter i of a run has the byte firstByte + i. Where capitals are given, they must match the
    // letters one by one, as both are read with the same index.
    uint8_t firstByte;
    std::u32string_view letters;
    std::u32string_view capitals;
};

constexpr LetterRun kLetterRuns[] = {
    {0xA1, U"ĂÂÊÔƠƯĐăâêôơưđ", U""},
    {0xB5, U"àảãáạ", U"ÀẢÃÁẠ"},
    {0xBB, U"ằẳẵắ", U"ẰẲẴẮ"},
    {0xC6, U"ặầẩẫấậè", U"ẶẦẨẪẤẬÈ"},
    {0xCE, U"ẻẽéẹềểễếệìỉ", U"ẺẼÉẸỀỂỄẾỆÌỈ"},
    {0xDC, U"ĩíịò", U"ĨÍỊÒ"},
    {0xE1, U"ỏõóọồổỗốộờởỡớợù", U"ỎÕÓỌỒỔỖỐỘỜỞỠỚỢÙ"},
    {0xF1, U"ủũúụừửữứựỳỷỹýỵ", U"ỦŨÚỤỪỬỮỨỰỲỶỸÝỴ"},
};

struct CodePage {
    std::array<char32_t, 256> letterOfByte{};
    // Indexed by code point up to U+1EF9, the highest letter in the runs. A zero means that the
    // letter has no byte, which is unambiguous because the runs begin at 0xA1.
    std::array<uint8_t, U'ỹ' + 1> byteOfLetter{};
};

constexpr CodePage kTcvn3 = [] {
    CodePage page;
    for (const LetterRun& run : kLetterRuns) {
        for (size_t i = 0; i < run.letters.size(); ++i) {
            const auto byte = static_cast<uint8_t>(run.firstByte + i);
            page.letterOfByte[byte] = run.letters[i];
            page.byteOfLetter[run.letters[i]] = byte;
            // One direction only: a toned capital shares the byte but does not replace the small
            // letter, so "À" becomes 0xB5 and comes back as "à".
            if (!run.capitals.empty()) page.byteOfLetter[run.capitals[i]] = byte;
        }
    }
    return page;
}();

constexpr int kContinuationBits = 6;
constexpr char32_t kContinuationMask = 0x3F;

// Every letter of the code page takes two or three bytes.
void AppendLetter(std::string& text, char32_t letter) {
    const auto continuation = [](char32_t bits) { return static_cast<char>(0x80 | (bits & kContinuationMask)); };
    // U+0111 fits in two bytes, 0xC4 0x91, while U+1EBF needs three, 0xE1 0xBA 0xBF.
    if (letter < 0x800) {
        text += static_cast<char>(0xC0 | letter >> kContinuationBits);
    } else {
        text += static_cast<char>(0xE0 | letter >> 2 * kContinuationBits);
        text += continuation(letter >> kContinuationBits);
    }
    text += continuation(letter);
}

// Cuts one character off the front. Sequences of up to six bytes are taken, and only their lead byte is checked.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    constexpr size_t kLongestSequence = 6;
    const auto lead = static_cast<uint8_t>(text.front());
    const size_t ones = std::countl_one(lead);
    // The leading one bits give the length, and none means ASCII. A single one marks a
    // continuation byte, which cannot start a character. The text must not be empty, as its front
    // has been read already.
    if (ones == 1 || ones > kLongestSequence || ones > text.size()) return std::nullopt;

    const size_t length = std::max<size_t>(ones, 1);
    // The mask keeps the lead byte's own bits: for 0xC4, with two ones, it is 0x1F and leaves 4,
    // and the next byte 0x91 makes that 4 << 6 | 0x11 = 0x111.
    char32_t codePoint = lead & (0x7F >> ones);
    for (size_t i = 1; i < length; ++i) codePoint = codePoint << kContinuationBits | (text[i] & kContinuationMask);
    text.remove_prefix(length);
    return codePoint;
}

// Opening a converter costs far more than converting a path, so each thread keeps its own.
class Converter {
public:
    // iconv_open takes the target encoding first, the reverse of this constructor.
    Converter(const char* from, const char* to) : m_Handle(iconv_open(to, from)) {}
    // A copy would close the same handle twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() {
        if (IsOpen()) iconv_close(m_Handle);
    }

    std::string ConvertOrKeep(std::string_view text) {
        // iconv wants a pointer to writable characters, hence the copy, which also serves as the
        // result when the conversion fails.
        std::string input(text);
        if (!IsOpen()) return input;
        // Twice the input is enough for the widest growth here, from two bytes of GB2312 to three
        // of UTF-8.
        std::string output(2 * input.size() + 2, '\0');
        char* from = input.data();
        char* to = output.data();
        size_t fromLeft = input.size();
        size_t toLeft = output.size();
        // One character that cannot be converted makes the whole text come back as it was, not
        // half converted.
        if (iconv(m_Handle, &from, &fromLeft, &to, &toLeft) == static_cast<size_t>(-1)) return input;
        output.resize(output.size() - toLeft);
        return output.empty() ? input : output;
    }

private:
    // iconv_open reports failure as -1, not as a null pointer.
    bool IsOpen() const { return reinterpret_cast<intptr_t>(m_Handle) != -1; }

    iconv_t m_Handle;
};

bool IsAscii(std::string_view text) {
    // The uint8_t parameter matters: as a signed char, a high byte would be negative and pass as
    // ASCII.
    return std::ranges::all_of(text, [](uint8_t byte) { return byte < kFirstHighByte; });
}

}  // namespace

char32_t lookUpChar(char byte) { return kTcvn3.letterOfByte[static_cast<uint8_t>(byte)]; }

bool IsTcvnLetter(char32_t codePoint) {
    return codePoint < kTcvn3.byteOfLetter.size() && kTcvn3.byteOfLetter[codePoint] != 0;
}

char UnicodeToTCVN(char32_t codePoint) {
    if (IsTcvnLetter(codePoint)) return static_cast<char>(kTcvn3.byteOfLetter[codePoint]);
    constexpr uint8_t kDelete = 0x7F;
    const auto lowByte = static_cast<uint8_t>(codePoint);
    // Cutting a code point to its low byte could forge a control: U+0202 would become 0x02, which
    // starts a colour unit, so it turns into "?". A real line feed equals its low byte and is
    // kept.
    const bool becomesControl = lowByte != codePoint && (lowByte < ' ' || lowByte == kDelete);
    return becomesControl ? '?' : static_cast<char>(lowByte);
}

bool isValidVN(std::string_view gameText, int position) {
    // A position outside the text counts as valid. Inside it, a high byte in a gap between the
    // runs, such as 0xAF, does not.
    if (position < 0 || static_cast<size_t>(position) >= gameText.size()) return true;
    return static_cast<uint8_t>(gameText[position]) < kFirstHighByte || lookUpChar(gameText[position]) != 0;
}

DisplayText tcvn2utf8(std::string_view gameText) {
    std::string text;
    text.reserve(gameText.size());
    for (const char byte : gameText) {
        if (const char32_t letter = lookUpChar(byte)) {
            AppendLetter(text, letter);
        } else {
            text += byte;
        }
    }
    return DisplayText(std::move(text));
}

GameText utf2tcvn(DisplayView typed) {
    std::string_view displayText = typed.view();
    GameText text;
    while (!displayText.empty()) {
        const auto codePoint = TakeCharacter(displayText);
        // A malformed character ends the conversion, and what came before it is kept.
        if (!codePoint) break;
        // A text beyond the limit is refused as a whole, not shortened; exactly 999,999 characters
        // still pass.
        if (text.size() == kMaxTypedCharacters) return {};
        text += UnicodeToTCVN(*codePoint);
    }
    return text;
}

std::string utf2gbk(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    thread_local Converter converter("utf-8", "gb2312");
    return converter.ConvertOrKeep(text);
}

std::string gbk2utf8(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    thread_local Converter converter("gb2312", "utf-8");
    return converter.ConvertOrKeep(text);
}

std::string EncodeGbkPath(std::string_view path) {
    if (IsAscii(path)) return std::string(path);
    // GBK contains more characters than the GB2312 of utf2gbk, so paths have a converter of their
    // own.
    thread_local Converter converter("utf-8", "gbk");
    return converter.ConvertOrKeep(path);
}
