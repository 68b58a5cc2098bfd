// How a text looks and where it lies in its box.
#pragma once

#include <string_view>

#include "engine/color.h"
#include "engine/geometry.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct Outline {
    Color color = kBlack;
    float width = 1;

    constexpr bool operator==(const Outline&) const = default;
};

inline constexpr Outline kNoOutline{.width = 0};

struct Shadow {
    Vec2 offset;  // there is no shadow while this is zero
    Rgba color = {0, 0, 0, 160};

    constexpr bool operator==(const Shadow&) const = default;
};

struct TextStyle {
    float size = 20;
    Color color = kWhite;
    Outline outline;
    // With a width, lines wrap at it. With a height, lines that do not fit are left out, though never the first.
    // A side that is 0 follows the text.
    Size box;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    Shadow shadow;
    // An asset, read when the style is given to a node. An empty or unknown name gives the default font.
    std::string_view font;
};

}  // namespace engine
