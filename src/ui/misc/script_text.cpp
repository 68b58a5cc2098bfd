/*
 * Turns script-written text into plain game text, wrapped rich text or a list item.
 */
#include "ui/misc/script_text.h"

#include <utility>

#include "base/encoded_text.h"
#include "engine/rich_text.h"
#include "ui/social/emoji.h"

GameText WithoutControlUnits(std::string_view text) {
    constexpr char kBell = 0x07;
    const GameText unstyled = TClearStyleInEncodedText(text);
    return TClearSpecialCtrlInEncodedText(TClearSpecialCtrlInEncodedText(unstyled, ETC_ENTER), kBell);
}

std::unique_ptr<engine::RichText> MakeScriptText(std::string_view text, float width, float size, Color color) {
    auto richText = std::make_unique<engine::RichText>(width);
    Emoji::genRichElement(*richText, tcvn2utf8(text), {.size = size, .color = color, .tags = true});
    return richText;
}

std::unique_ptr<engine::Layout> MakeListItem(std::unique_ptr<engine::RichText> text, float x) {
    auto item = std::make_unique<engine::Layout>(text->GetSize());
    // Read before std::move empties `text`. The text is placed by its first row: 60 high with a
    // first row of 20 gives y = 40, leaving 40 for the other rows.
    const float firstRowY = text->Height() - text->FirstRowHeight();
    item->Adopt(std::move(text), {.at = {x, firstRowY}});
    return item;
}
