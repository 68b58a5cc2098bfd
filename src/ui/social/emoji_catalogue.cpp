// The list of emoji that the game data offers, and the code point that stands for each short code.
#include <algorithm>
#include <mutex>
#include <ranges>

#include "base/format.h"
#include "base/ini_file.h"
#include "engine/log.h"
#include "ui/base/vocabulary.h"
#include "ui/social/emoji.h"

namespace {

constexpr size_t kMaxValueLength = 127;

struct ShortCode {
    std::string_view text;
    char32_t codePoint;
};

// Some codes share a code point: ":M" and "(am)" both give 0x1F615, ":\" and ":-" both give
// 0x1F614. The way from code to symbol is therefore unique, but the way back is not, and FindEmoji
// has to settle it.
constexpr ShortCode kShortCodes[] = {
    {":)", 0x1F642},     {":D", 0x1F600},      {":o", 0x1F62E},      {":(", 0x1F61F},    {":L", 0x1F62D},
    {":B", 0x1F60F},     {":@", 0x1F621},      {":0", 0x1F60D},      {":$", 0x1F623},    {"@@", 0x1F616},
    {":H", 0x1F613},     {"^^", 0x1F60B},      {":P", 0x1F61C},      {":M", 0x1F615},    {":S", 0x1F610},
    {":T", 0x1F612},     {":Z", 0x1F61E},      {":F", 0x1F62B},      {":<", 0x1F633},    {":\\", 0x1F614},
    {":E", 0x1F606},     {":!", 0x1F910},      {":I", 0x1F632},      {"^m^", 0x1F602},   {"^0^", 0x2763},
    {"^o^", 0x1F644},    {":U", 0x1F911},      {":-", 0x1F614},      {":K", 0x1F60E},    {":W", 0x1F44B},
    {"(bl)", 0x1F34D},   {"(bz)", 0x1F354},    {"(hz)", 0x1F21A},    {"(kl)", 0x1F480},  {"(pg)", 0x1F34F},
    {"(tl)", 0x1F981},   {"(sl)", 0x270C},     {"(xg)", 0x1F349},    {"(xj)", 0x1F34C},  {"(db)", 0x1F344},
    {"(yt)", 0x1F352},   {"(yl)", 0x1F31C},    {"(zt)", 0x1F437},    {"(xy)", 0x1F327},  {"(wh)", 0x2754},
    {"(sd)", 0x1F329},   {"(gt)", 0x2757},     {"(qt)", 0x1F4A5},    {"(dm)", 0x1F44D},  {"(hx)", 0x2764},
    {"(gw1)", 0x265F},   {"(gw2)", 0x1F362},   {"(gw3)", 0x1F356},   {"(gw4)", 0x1F361}, {"(gw5)", 0x1F9AF},
    {"(jt)", 0x1F36F},   {"(xm)", 0x1F919},    {"(xh)", 0x1F33A},    {"(!hx)", 0x1F604}, {"(zyx)", 0x1F609},
    {"(lhh)", 0x1F619},  {"(sww)", 0x1F607},   {"(nwx)", 0x1F60A},   {"(shx)", 0x1F62C}, {"(tp)", 0x1F61D},
    {"|-)", 0x1F628},    {"(lh)", 0x1F625},    {"(am)", 0x1F615},    {"(cj)", 0x1F629},  {"(!dm)", 0x1F479},
    {"(shui)", 0x1F634}, {"(otu)", 0x1F626},   {"(zh)", 0x1F620},    {"(yun)", 0x1F627}, {"(lj)", 0x2620},
    {"(bh)", 0x1F235},   {"!8-)", 0x1F9D3},    {"!:D", 0x1F649},     {"!:o", 0x1F640},   {"!:(", 0x1F63F},
    {"!:B", 0x1F63D},    {"!:@", 0x1F640},     {"!:0", 0x1F63B},     {"!:#", 0x1F63A},   {"!@@", 0x1F937},
    {"!:H", 0x1F926},    {"!^^", 0x1F647},     {"!:|", 0x1F466},     {"!:S", 0x1F9B9},   {"!:T", 0x1F64E},
    {"!:Z", 0x2753},     {"!:<", 0x1F9DE},     {"!:L", 0x1F975},     {"!:F", 0x1F47F},   {"!:!", 0x1F637},
    {"(!pk)", 0x1F47B},  {"!:Q", 0x1F47A},     {"(gz!)", 0x1F9DF},   {"(!hh)", 0x1F44A}, {"!:U", 0x1F383},
    {"!:-", 0x1F916},    {"!:K", 0x1F47D},     {"(!otu)", 0x1F922},  {"(!hs)", 0x1F91C}, {"(!cy)", 0x1F638},
    {"(!fs)", 0x1F92F},  {"!|-)", 0x1F62F},    {"(!rc)", 0x1F647},   {"(!tx)", 0x1F92D}, {"(w!g)", 0x1F97A},
    {"(!xz)", 0x1F64B},  {"(!head)", 0x1F486}, {"!:~", 0x1F915},     {"(ice)", 0x1F366}, {"(cup)", 0x2615},
    {"(!)", 0x1F4A1},    {"(gift)", 0x1F381},  {"(phone)", 0x1F4DE}, {"(!xh)", 0x1F339}, {"(bear)", 0x1F37A},
    {"($)", 0x1F4B0},    {"(kiss)", 0x1F444},  {"(pig)", 0x1F43D},   {"(dz)", 0x1F5E1},  {"(dd)", 0x1F63E},
    {"(gz)", 0x1F44F},   {"(qd)", 0x1F528},    {"(sr)", 0x1F48E},    {"(sx)", 0x1F494},  {"(hs)", 0x1F4A4},
    {"(tu)", 0x1F92E},   {"(ws)", 0x1F91D},    {"(bye)", 0x1F4DF},   {"(dh)", 0xFE0F},   {"(K)", 0x1F48B},
    {"(lvd)", 0x1F7E2},  {"(chd)", 0x1F7E1},   {"(hod)", 0x1F534},   {"(zhq)", 0x1F47E}, {"(!?)", 0xFE0F},
};

// The comparison is exact, case included, so "(K)" is found and "(k)" is not. A code that is not
// in the table gives 0, and the text functions later treat that value as "no symbol".
char32_t CodePointOf(std::string_view shortCode) {
    const auto* found = std::ranges::find(kShortCodes, shortCode, &ShortCode::text);
    return found != std::end(kShortCodes) ? found->codePoint : 0;
}

// Keeps the entries in the order of their section numbers, because the order decides which of two
// overlapping codes is replaced first.
EmojiList ReadCatalogue() {
    KIniFile file;
    // The result of loading is only logged. Reading goes on either way, and the count read below
    // decides how many sections are tried.
    engine::Log("state: %d", file.Load("\\Ui\\表情大全.ini"_gbk));

    EmojiList list;
    const int count = file.GetInteger("List", "Face");
    for (int i = 0; i < count; ++i) {
        // Sections are numbered from 1 while the loop counts from 0: a count of 3 reads Face1,
        // Face2 and Face3.
        const std::string section = Format("Face%d", i + 1);
        const std::string shortCode = file.GetString(section, "Text", {}, kMaxValueLength);
        // An empty code must not get into the list. It would match at every position, so
        // ReplaceAll would never reach the end of a text and CutAtShortCode would cut any text
        // over its limit down to nothing.
        if (shortCode.empty()) continue;
        // Only the tip is converted to UTF-8. The code stays as the file's bytes, which
        // CodePointOf compares with the plain ASCII codes of the table.
        list.push_back({.tip = tcvn2utf8(file.GetString(section, "Tip", {}, kMaxValueLength)),
                        .shortCode = shortCode,
                        .spritePath = file.GetString(section, "Spr", {}, kMaxValueLength),
                        .codePoint = CodePointOf(shortCode)});
    }
    return list;
}

}  // namespace

// The search runs from the back, so the first hit is the last entry in the list: with ":M"
// followed by "(am)", the code point 0x1F615 gives "(am)". The result points into the list, so the
// caller must hold the list for as long as it uses the pointer.
const EmojiItem* FindEmoji(const EmojiList& list, char32_t codePoint) {
    const auto found = std::ranges::find(list.rbegin(), list.rend(), codePoint, &EmojiItem::codePoint);
    // Zero is refused even if the search hits something, since unknown short codes carry it and
    // the last of them would otherwise be returned.
    return codePoint != 0 && found != list.rend() ? &*found : nullptr;
}

std::shared_ptr<const EmojiList> Emoji::getEmojList() {
    static std::mutex mutex;
    static std::shared_ptr<const EmojiList> list;

    // The lock also covers the reading of the file, so threads that arrive together wait for one
    // read and then share its list.
    const std::lock_guard lock(mutex);
    // A new list replaces an empty one instead of being filled in place, so a caller that still
    // holds the old list never sees it change. Once a list has entries, the file is not read
    // again.
    if (!list || list->empty()) list = std::make_shared<const EmojiList>(ReadCatalogue());
    return list;
}

void Emoji::loadEmoji() {
    const auto list = getEmojList();
    for (const EmojiItem& emoji : *list) SprPicture(emoji.spritePath);
}
