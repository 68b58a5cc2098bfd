// The pictures of the character sheet with its detail and title panels, and of the skill window.

#include "sample/kit/picture.h"
#include "sample/world.h"

namespace sample {
namespace {

// A dark sheet for light captions, with a light band that carries the dark page title. The frame round the combat
// values is drawn here rather than by its own picture, which the sheet puts at 50 up: the last row stands at 47.
void DrawSheet(Canvas& canvas) {
    DrawStyle(canvas, FromBottom(canvas, 300, 612, 240, 40), Style::Inset);
    DrawStyle(canvas, FromBottom(canvas, 89, 26, 500, 264), Style::Frame, {.color = palette::kBronze});
}

// The wells of the skill window: the pad editor, the description and the list of skills. The description's lines
// come in brown and amber, and in bright yellow, green and orange, for which only a ground near black gives every
// colour its contrast: a light one drowns the bright lines.
void DrawSkillWindow(Canvas& canvas) {
    DrawStyle(canvas, FromBottom(canvas, 40, 190, 320, 320), Style::DarkInset);
    DrawStyle(canvas, FromBottom(canvas, 382, 80, 326, 480), Style::DarkInset, {.color = Color{0x0B0A09}});
    DrawStyle(canvas, FromBottom(canvas, 716, 55, 268, 510), Style::DarkInset);
}

constexpr Picture kPictures[] = {
    {"ui/nhan_vat/bg-chung.png", 640, 660, Style::Panel, {.draw = DrawSheet}},
    {"ui/nhan_vat/bg-frame.png", 500, 240, Style::Clear},
    {"ui/nhan_vat/button-normal.png", 230, 48, Style::Button, {.pressed = "ui/nhan_vat/button-click.png"}},
    {"ui/nhan_vat/tab-normal.png", 400, 48, Style::Button, {.pressed = "ui/nhan_vat/tab-up.png"}},
    {"ui/nhan_vat/bg-chi-tiet.png", 410, 590, Style::Panel},
    {"ui/nhan_vat/bg_title_list.png", 410, 258, Style::Paper},
    {"ui/nhan_vat/item_list_normal.png", 394, 58, Style::Inset, {.disabled = "ui/nhan_vat/item_list_disable.png"}},
    {"ui/nhan_vat/item_list_click.png", 394, 58, Style::DarkInset, {.state = State::Selected}},

    {"ui/skill/main_bg.png", 1150, 680, Style::Window, {.band = 72, .draw = DrawSkillWindow}},
    {"ui/skill/tab_normal.png", 130, 72, Style::Tab, {.selected = "ui/skill/tab-active.png"}},
    // The sets under their dark titles: the chosen one raised and lit, the other flat and dim.
    {"ui/skill/btn_tab.png", 140, 48, Style::Tab, {.color = palette::kSand.Darker(0.25)}},
    {"ui/skill/btn_tab_click.png", 140, 48, Style::Button, {.state = State::Selected}},
    {"ui/skill/main_skill_bg.png", 114, 114, Style::Ring, {.color = palette::kGold}},
    {"ui/skill/skill_bg.png", 84, 84, Style::Ring, {.color = palette::kBronze}},
    {"ui/skill/btn_default_normal.png", 150, 50, Style::DarkButton, {.pressed = "ui/skill/btn_default_click.png"}},
    {"ui/skill/skill_frame.png", 70, 70, Style::Slot},
    {"ui/skill/skill_frame_select.png", 80, 80, Style::Frame, {.color = palette::kYellow}},
    {"ui/skill/skill_level_bg.png", 24, 24, Style::Disc, {.color = palette::kNight}},
};

}  // namespace

void AddCharacterPictures(World& world) { world.AddPictures(kPictures); }

}  // namespace sample
