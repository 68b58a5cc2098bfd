// Between short codes and the code points that stand for them.
#include <algorithm>
#include <utility>

#include "engine/utf8.h"
#include "ui/social/emoji.h"

namespace {

// No emoji lies below it, which spares the letters a search of the catalogue.
constexpr char32_t kFirstSymbol = 0x2000;
// Keyboards put it after a symbol to ask for the coloured form.
constexpr char32_t kVariationSelector = 0xFE0F;

const EmojiItem* EmojiOf(const EmojiList& list, char32_t letter) {
    return letter >= kFirstSymbol ? FindEmoji(list, letter) : nullptr;
}

void ReplaceAll(std::string& text, std::string_view search, char32_t codePoint) {
    size_t at = text.find(search);
    if (at == text.npos) return;
    // A code point of 0 gives an empty replacement, so a short code without a symbol is removed
    // from the text.
    const std::string replacement = codePoint != 0 ? engine::EncodeUtf8({&codePoint, 1}) : "";
    for (; at != text.npos; at = text.find(search, at + replacement.size())) {
        text.replace(at, search.size(), replacement);
    }
}

}  // namespace

std::vector<std::u32string> Emoji::breakEmojiAndText(DisplayView text) {
    const auto list = getEmojList();
    std::string marked(text.view());
    // Each code is replaced throughout the text before the next one is tried, so the earlier of
    // two overlapping codes wins. With ":D" listed before "!:D", the text "!:D" becomes "!" and an
    // emoji.
    for (const EmojiItem& emoji : *list) ReplaceAll(marked, emoji.shortCode, emoji.codePoint);

    std::vector<std::u32string> pieces;
    std::u32string run;
    const auto endRun = [&] {
        if (!run.empty()) pieces.push_back(std::exchange(run, {}));
    };
    bool inBrackets = false;
    for (const char32_t letter : engine::DecodeUtf8(marked)) {
        const bool isEmoji = EmojiOf(*list, letter) != nullptr;
        // An emoji ends the run before it and then forms a piece of its own. A "<" also starts a
        // piece, and a ">" ends one only while a "<" is open: "a<b>c" gives "a", "<b>" and "c",
        // but "a>c" stays whole.
        if (isEmoji || letter == '<') endRun();
        run += letter;
        if (letter == '<') inBrackets = true;
        if (isEmoji || (letter == '>' && std::exchange(inBrackets, false))) endRun();
    }
    endRun();
    return pieces;
}

DisplayText Emoji::replaceEmojToShortCode(DisplayView text) {
    const auto list = getEmojList();
    std::u32string replaced;
    for (const char32_t letter : engine::DecodeUtf8(text.view())) {
        if (letter == kVariationSelector) continue;
        if (const EmojiItem* emoji = EmojiOf(*list, letter)) {
            replaced += engine::DecodeUtf8(emoji->shortCode);
        } else {
            replaced += letter;
        }
    }
    return DisplayText(engine::EncodeUtf8(replaced));
}

std::string_view Emoji::CutAtShortCode(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text;
    const auto list = getEmojList();
    size_t end = limit;
    for (const EmojiItem& emoji : *list) {
        // The first place where a code could begin and still cross the limit. For "(bl)" and a
        // limit of 10 this is 7, where it would fill bytes 7 to 10; from 6 it ends just within the
        // limit and may stay. A code that is not found gives npos, which leaves the end unchanged.
        const size_t earliestStart = limit - std::min(limit, emoji.shortCode.size() - 1);
        end = std::min(end, text.find(emoji.shortCode, earliestStart));
    }
    return text.substr(0, end);
}
