// How the texts that scripts write are prepared for the dialogue windows.
#pragma once

#include <memory>
#include <string_view>

#include "base/game_text.h"
#include "ui/base/vocabulary.h"

namespace engine {
class RichText;
}

// An encoded text without its line feeds and other control units. Markup tags that were never encoded stay.
[[nodiscard]] GameText WithoutControlUnits(std::string_view text);

// A game text with its markup, emoji and links, wrapped at `width`.
std::unique_ptr<engine::RichText> MakeScriptText(std::string_view text, float width, float size, Color color);

// A list item that holds all the rows of a rich text, from `x` on.
std::unique_ptr<engine::Layout> MakeListItem(std::unique_ptr<engine::RichText> text, float x = 0);
