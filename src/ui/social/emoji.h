// The emoji catalogue, and the one builder of rich text: runs of text, animated emoji and links.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_text.h"
#include "engine/color.h"

namespace engine {
class RichText;
}

struct EmojiItem {
    DisplayText tip;
    std::string shortCode;
    std::string spritePath;
    char32_t codePoint = 0;  // 0 for a short code that the client does not know
};

// In the order of the file, which decides between short codes that overlap.
using EmojiList = std::vector<EmojiItem>;

// Of two emoji with one code point, the later. Null when there is none.
const EmojiItem* FindEmoji(const EmojiList& list, char32_t codePoint);

struct RichTextOptions {
    float size = 20;
    engine::Color color = engine::kWhite;
    bool tags = false;          // whether markup tags are honoured: never for what a player wrote
    bool noStroke = false;      // links get no outline
    std::string_view itemData;  // what the line's item links show
};

class Emoji {
public:
    // Reads the catalogue and makes the emoji's textures ahead of the first line. Render thread.
    static void loadEmoji();
    // Reads the catalogue for as long as it is empty. Never null, and never changed afterwards. Any thread.
    static std::shared_ptr<const EmojiList> getEmojList();

    // Appends the elements of a UTF-8 text. The tags are
    //   <c=V> <color=V> ... <c> <color>    V is a name, a number or r,g,b
    //   <font=size> ... <font>, <fn=file> ... <fn>
    //   <pos=map,x,y> <pos=name,map,x,y> <npcpos=name,map,x,y>
    //   <cb=label,command> <link=label,address> <img=file.spr[item data]>
    static void genRichElement(engine::RichText& target, DisplayView text, const RichTextOptions& options);

    // Cuts a text into single emoji, pieces that begin with "<", and the runs between them.
    static std::vector<std::u32string> breakEmojiAndText(DisplayView text);
    // What is left of a typed text can be written in the game's code page.
    static DisplayText replaceEmojToShortCode(DisplayView text);
    // The longest beginning of at most `limit` bytes that does not end inside a short code, in either code page.
    static std::string_view CutAtShortCode(std::string_view text, size_t limit);
};
