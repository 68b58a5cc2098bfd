/*
 * Draws samples of the kit onto one canvas of 1280 by 1560. The upper part shows the styles in
 * columns of four states and, below them, a window full of glyphs; the lower part imitates a login
 * screen. Later drawings cover earlier ones, so grounds come first.
 */
#include "sample/kit/sheet.h"

#include <iterator>

#include "sample/kit/picture.h"

namespace sample {
namespace {

using namespace palette;

void DrawStyles(Canvas& canvas) {
    constexpr int kPerRow = 13;
    // Stops before Backdrop, which must stay the last style for this to work. The other 25 fill
    // rows of 13 and 12; the second ends at 434, just above the glyph window at 452.
    for (int index = 0; index < static_cast<int>(Style::Backdrop); ++index) {
        const auto style = static_cast<Style>(index);
        Box box{20.0 + index % kPerRow * 96, 16.0 + index / kPerRow * 216, 88, 46};
        const bool plain = style == Style::CheckBox || style == Style::Radio || style == Style::Divider;
        for (const State state : {State::Normal, State::Pressed, State::Selected, State::Disabled}) {
            DrawStyle(canvas, box, style, {.glyph = plain ? Glyph::None : Glyph::Star, .state = state, .band = 28});
            box = box.Moved(0, 52);
        }
    }
}

void DrawGlyphs(Canvas& canvas, Box area) {
    constexpr int kPerRow = 21;
    constexpr Color kHues[] = {kRed, kOrange, kGreen, kJade, kBlue, kPurple, kBronze, kPink};
    DrawStyle(canvas, area, Style::Window, {.caption = "Biểu tượng"});
    // Skips None by starting at 1. The 104 glyphs take five rows of 21, which leaves one free
    // place; a sixth row would end 405 below the top of an area 374 high.
    for (int index = 0; index + 1 < static_cast<int>(Glyph::Count); ++index) {
        const Box box{area.x + 24 + index % kPerRow * 57, area.y + 68 + index / kPerRow * 57, 52, 52};
        DrawStyle(canvas, box, Style::Icon,
                  {.glyph = static_cast<Glyph>(index + 1), .color = kHues[index % std::size(kHues)]});
    }
}

}  // namespace

Canvas DrawSheet() {
    constexpr Box kUpper{0, 0, 1280, 840};
    constexpr Box kLower{0, 840, 1280, 720};
    Canvas canvas(kUpper.width, kUpper.height + kLower.height);
    canvas.Rectangle(kUpper).Fill(kGrass.Darker(0.2));
    DrawStyles(canvas);
    DrawGlyphs(canvas, {20, 452, 1240, 374});

    DrawStyle(canvas, kLower, Style::Backdrop, {.caption = "SELVAR"});
    DrawStyle(canvas, {440, 1200, 400, 240}, Style::Panel);
    DrawStyle(canvas, {470, 1230, 340, 48}, Style::DarkInset, {.caption = "Tài khoản"});
    DrawStyle(canvas, {470, 1360, 170, 54}, Style::Button, {.glyph = Glyph::Check, .caption = "Đồng ý"});
    DrawStyle(canvas, {660, 1350, 68, 68}, Style::DarkButton, {.glyph = Glyph::Bag, .caption = "Túi đồ"});
    DrawStyle(canvas, {740, 1346, 76, 76}, Style::RoundButton, {.glyph = Glyph::Team, .caption = "Tổ đội"});
    return canvas;
}

}  // namespace sample
