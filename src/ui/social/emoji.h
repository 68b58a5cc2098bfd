// The one builder of rich text: runs of text, animated emoji and links.
#pragma once

#include <string_view>

#include "engine/color.h"

namespace engine {
class RichText;
}

struct RichTextOptions {
    float size = 20;
    engine::Color color = engine::kWhite;
    bool tags = false;          // whether markup tags are honoured
    bool noStroke = false;      // links get no outline
    std::string_view itemData;  // what the line's item links show
};

class Emoji {
public:
    // Appends the elements of a UTF-8 text.
    static void genRichElement(engine::RichText& target, std::string_view text, const RichTextOptions& options);
};
