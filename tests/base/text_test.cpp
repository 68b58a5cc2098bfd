/*
 * Checks the base library's text functions against fixed inputs: conversion between UTF-8 and the
 * Vietnamese and Chinese code pages, the printf-like formatters, field parsing, hashes, and text
 * whose tags turn into control bytes. The Vietnamese letters are compared with iconv, the rest
 * with literal results. The parsing tests pass one string view from call to call, each call moving
 * its start forward, so the order of those calls matters. Several expected results differ from
 * what the C library would give, and they are the contract to keep.
 */
#include <gmock/gmock.h>
#include <iconv.h>

#include <climits>
#include <string>
#include <type_traits>
#include <utility>

#include "base/encoded_text.h"
#include "base/format.h"
#include "base/game_text.h"
#include "base/string_util.h"
#include "support/display_text_compare.h"

namespace {

using namespace std::string_literals;

// Only a literal passes for a display text: a buffer filled at run time, in whatever code page, says what it holds.
static_assert(std::is_convertible_v<const char (&)[6], DisplayText>);
static_assert(!std::is_convertible_v<char (&)[6], DisplayText>);
static_assert(!std::is_convertible_v<const GameText&, DisplayText>);

TEST(CodePages, LettersDecodeAsTheCLibraryDoes) {
    const iconv_t reference = iconv_open("UTF-8", "TCVN5712-1");
    // Counts the bytes that isValidVN accepts. Without the total at the end, a function that
    // turned every byte down would pass, as the loop would then check nothing but bytes coming
    // through unchanged.
    int letters = 0;
    for (int value = 0x80; value <= 0xFF; ++value) {
        std::string byte(1, static_cast<char>(value));
        if (!isValidVN(byte, 0)) {
            EXPECT_EQ(tcvn2utf8(byte), byte);
            continue;
        }
        ++letters;
        char expected[8] = {};
        char* from = byte.data();
        char* to = expected;
        // One byte of the buffer is kept back from iconv, so the zero it was filled with still
        // ends the string.
        size_t fromLeft = 1, toLeft = sizeof expected - 1;
        iconv(reference, &from, &fromLeft, &to, &toLeft);
        iconv(reference, nullptr, nullptr, &to, &toLeft);  // it holds a letter back in case a tone mark follows
        EXPECT_EQ(tcvn2utf8(byte), expected) << value;
        EXPECT_EQ(utf2tcvn(DisplayView(std::string_view(expected))), byte) << value;
    }
    iconv_close(reference);
    EXPECT_EQ(letters, 74);
}

TEST(CodePages, TypedTextBecomesTcvn3) {
    // Á gives the byte of á, B8, while Ă has its own, A1. A sequence cut off at the end is
    // dropped, and a stray continuation byte ends the conversion: the z after \x80 is lost. A text
    // of a million bytes gives an empty result, not a shortened one.
    const std::pair<std::string, std::string> cases[] = {
        {"áÁĂ", "\xB8\xB8\xA1"}, {"ẶỆỰỴ", "ặệựỵ"_tcvn}, {"ü", "\xFC"},
        {"Ā上a\n", "??a\n"},  // low bytes 0x00 and 0x0A
        {"ab\xE1\xBB", "ab"},    {"ab\x80z", "ab"},     {std::string(1'000'000, 'a'), ""},
    };
    for (const auto& [typed, expected] : cases) EXPECT_EQ(utf2tcvn(DisplayView(typed)), expected);
}

TEST(CodePages, PathsConvertWholeOrNotAtAll) {
    EXPECT_EQ("\\角色"_gbk, "\\\xBD\xC7\xC9\xAB");
    EXPECT_EQ(gbk2utf8("\\角色"_gbk), "\\角色");
    EXPECT_EQ(utf2gbk("\\角色"), "\\角色"_gbk);
    // BD C7 is a whole character but C9 is half of one, so the input comes back untouched.
    EXPECT_EQ(gbk2utf8("a\xBD\xC7\xC9"), "a\xBD\xC7\xC9");
    // GBK has no ệ, so even 角, which it does have, stays in UTF-8; a mixed result would be
    // readable in neither encoding.
    EXPECT_EQ(utf2gbk("角ệ"), "角ệ");
}

TEST(Formatting, PlainDialect) {
    EXPECT_EQ(t_sprintf("%d %u %x %X %c %%", INT_MIN, -1, 255, -1, 'z'), "-2147483648 4294967295 ff FFFFFFFF z %");
    // The width counts the sign: -42 in five places is -0042. Unlike in C, the zero flag still
    // works after a minus and pads on the right, turning 42 into 42000.
    EXPECT_EQ(t_sprintf("%05d|%5d|%-05d|%-4s|", -42, -42, 42, "ab"s), "-0042|  -42|42000|ab  |");
    EXPECT_EQ(t_sprintf("[%5s%5s]", "", static_cast<const char*>(nullptr)), "[]");
    // Conversions this dialect doesn't know take no argument, so the 7 waits for %d. %f and %ld
    // are copied whole, %5.2f loses its percent sign, and a lone one at the end vanishes.
    EXPECT_EQ(t_sprintf("%f %5.2f %ld %d 100%", 7), "%f 5.2f %ld 7 100");
    // An argument of the wrong type is used up and prints as nothing or 0; a missing one prints
    // the same way.
    EXPECT_EQ(t_sprintf("%s|%d|%s|%d", 1, "x"), "|0||0");
    // The width overflows any integer, yet the result stops at 4096 characters.
    EXPECT_EQ(t_sprintf("%99999999999999999999d", 1).size(), 4096u);
}

TEST(Formatting, BoundedDialect) {
    // The limit includes room for a terminator, so 4 leaves three characters.
    EXPECT_EQ(t_snprintf(4, "%d", 123456), "123");
    EXPECT_EQ(t_snprintf(0, "%d", 1), "");
    // Here null prints as (null) and an empty text is padded, both unlike t_sprintf. %f has two
    // decimals where C has six. No argument is left for %ld, and its d remains as plain text.
    EXPECT_EQ(t_snprintf(64, "%s|%2s|%f|%6f|%ld", static_cast<const char*>(nullptr), "", 12.345, 0.5),
              "(null)|  |12.34|  0.50|d");
    EXPECT_EQ(Format("%.2s %0.2f %lld", "abc", 1.5, 1LL << 40), "ab 1.50 1099511627776");
}

// The screen's dialect takes its texts as they are, and a number whole, past the 32 bits of %d.
TEST(Formatting, DisplayDialect) {
    EXPECT_EQ(DisplayFormat("%s: %d/%c", tcvn2utf8("Hệ thống"_tcvn), -5, 'x'), "Hệ thống: -5/x");
    EXPECT_EQ(DisplayFormat("[%s%s]", DisplayText("Ả"), DisplayView("à")), "[Ảà]");
    EXPECT_EQ(DisplayNumber(int64_t{1} << 40), "1099511627776");
}

TEST(Fields, NumbersAreReadAndTheCursorAdvances) {
    const struct {
        std::string_view text;
        bool stopAtPoint;
        int value;
        std::string_view rest;
    } cases[] = {
        {"  \"42\"x", false, 42, "\"x"}, {"3.49,", false, 3, ","}, {"3.5", false, 4, ""},   {"3.5", true, 3, ".5"},
        {"- 2.5", false, -3, ""},        {".9", false, 77, ""},    {"x1", false, 77, "x1"}, {" ", false, 77, ""},
    };
    // Each case is copied, so the parser can move cursor without touching the table. Halves round
    // away from zero: 3.5 gives 4 and -2.5 gives -3. The default 77 doesn't mean that nothing was
    // read: ".9" is consumed, "x1" is not.
    for (auto [cursor, stopAtPoint, value, rest] : cases) {
        EXPECT_EQ(VDM_StringGetInt(cursor, 77, stopAtPoint), value);
        EXPECT_EQ(cursor, rest);
    }

    std::string_view cursor = "abcdef & 7";
    EXPECT_EQ(VDM_StringGetStr(cursor, 4), "abcd");
    // A symbol that isn't next consumes nothing, so the following read still begins at the e. That
    // read stops in front of the &, leaving it for the second skip.
    EXPECT_FALSE(VDM_StringSkipSymbol(cursor, '&'));
    EXPECT_EQ(VDM_StringGetStr(cursor), "ef ");
    EXPECT_TRUE(VDM_StringSkipSymbol(cursor, '&'));
    EXPECT_EQ(VDM_StringGetInt(cursor), 7);
}

TEST(Fields, DigitFieldsCountFromTheLeft) {
    // The results fit a number written with nine digits: 012345678 splits into 012, 345 and 678.
    EXPECT_EQ(VDM_StringGetValue(3, 12'345'678, 1), 12);
    EXPECT_EQ(VDM_StringGetValue(4, 123'456'789, 2), 5678);
    // 123456789 splits into 1234, 5678 and a lone 9. The third field is incomplete, so the number
    // comes back whole.
    EXPECT_EQ(VDM_StringGetValue(4, 123'456'789, 3), 123'456'789);
    EXPECT_EQ(VDM_StringSetValue(3, 12'345'678, 2, 7), 12'007'678);
    // 1000 doesn't fit three digits, and the number stays as it was rather than spilling into the
    // next field.
    EXPECT_EQ(VDM_StringSetValue(3, 12'345'678, 2, 1000), 12'345'678);
    EXPECT_EQ(VDM_StringSetValue(0, 5, 1, 0), 5);
}

TEST(Digests, KnownValues) {
    EXPECT_EQ(VDM_StringToMD5String("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Empty input gives an empty string, not the MD5 of no bytes.
    EXPECT_EQ(VDM_StringToMD5String(""), "");
    EXPECT_EQ(g_StrHashNoCase("ab"), 0x41006611u);
}

TEST(EncodedText, TagsAndControlBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {"Hello<enter>World", "HelloWorld"},
        {"Hello<enter=>World", "Hello\nWorld"},
        {"A<color=255,0,0>B<c=>C<bclr=>", "AB\3C\5"},
        {"<pic=>|<pic=7>", "\6\0\0|"s},
        {"<npc> 1<2 <color=red", "<npc> 1<2 <color=red"},
        {"a\r\nb\rc\1\t\xB8", "a\nb\nc\t\xB8"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(TEncodeText(text), expected);
}

TEST(EncodedText, UnitsAreRemovedWhole) {
    EXPECT_EQ(TClearSpecialCtrlInEncodedText("A\6\5\0B"s, ETC_PIC), "AB");
    // The three newlines after \2 are the bytes of a colour and must stay; the one after A is a
    // real line break and goes. The last follows \6, which takes two bytes, so that cut-off unit
    // is left alone.
    EXPECT_EQ(TClearSpecialCtrlInEncodedText("\2\n\n\nA\n\6\n", ETC_ENTER), "\2\n\n\nA\6\n");
    EXPECT_EQ(TClearStyleInEncodedText("\2rgbA\3\n\4rgbB\5"), "A\nB");
}

TEST(EncodedText, ShorteningReplacingAndColors) {
    // A limit of 8 means seven characters and a terminator: five of the text and two dots. Seven
    // characters therefore fit uncut.
    EXPECT_EQ(TGetLimitLenString("0123456789", 8), "01234..");
    EXPECT_EQ(TGetLimitLenString("0123456", 8), "0123456");
    EXPECT_EQ(TGetLimitLenString("01", 2), ".");
    // The inserted text is not searched again; otherwise a replacement that contains the pattern
    // would go on forever.
    EXPECT_EQ(TReplaceText("<a> <a>", "<a>", "x<a>"), "x<a> x<a>");
    EXPECT_EQ(TReplaceText("aaa", "a", "bb", 5), "bbbb");
    EXPECT_EQ(TEncodeColor("255,128,1"), 0xFFFF8001);
    // With blue missing, green is lost as well, and red alone is kept under the full alpha.
    EXPECT_EQ(TEncodeColor("255,128"), 0xFFFF0000);
    EXPECT_EQ(TEncodeColor("12345"), 12345u);
    EXPECT_TRUE(IsIntegerNumber("007"));
    EXPECT_FALSE(IsIntegerNumber("-5") || IsIntegerNumber(""));
}

}  // namespace
