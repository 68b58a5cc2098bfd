// The pictures of the update screens and those that all windows share.

#include "sample/world.h"

namespace sample {
namespace {

// The plate behind a frame's title, whose bottom centre the frame puts at (x, y) from the bottom left.
template <int x, int y>
void DrawTitlePlate(Canvas& canvas) {
    // Centres the 220 wide plate on x and lets it reach 4 below the title's bottom. With <300,
    // 625> on a 680 high window it covers 190 to 410 across and 15 to 59 down, inside the band of
    // 72. As x and y are template arguments, each instance takes only the canvas and can serve as
    // a draw function.
    DrawStyle(canvas, {x - 110.0, canvas.Height() - y - 40.0, 220, 44}, Style::Button);
}

// Measured from the bottom: on the 290 high popup the field runs from 147 to 187 down.
void DrawInputField(Canvas& canvas) { DrawStyle(canvas, {60, canvas.Height() - 143.0, 442, 40}, Style::DarkInset); }

// On the 174 high box the upper well spans 12 to 71 and the lower one 73 to 103, so 2 rows part
// them. The upper well, 194 by 59, exceeds the 190 by 55 captcha layers by 2 on each side when
// they are centred in it.
void DrawCodeFields(Canvas& canvas) {
    DrawStyle(canvas, {10, canvas.Height() - 162.0, 194, 59}, Style::Inset);
    DrawStyle(canvas, {9, canvas.Height() - 101.0, 195, 30}, Style::DarkInset);
}

// The update screen's dark tip needs a light ground.
void DrawUpdateFooter(Canvas& canvas) {
    // Centred at any width and kept 24 above the bottom edge: on 1280 by 720 it covers 170 to 1110
    // across and 544 to 696 down.
    DrawStyle(canvas, {canvas.Width() / 2.0 - 470, canvas.Height() - 176.0, 940, 152}, Style::Paper);
}

// Looks are written with designated initialisers, which C++ accepts only in the order of
// declaration, so a field added to an entry must keep that order. The loading bar's sizes depend
// on each other: the 800 by 16 fill leaves a margin of 6 and 4 in its 812 by 24 track, and the 824
// by 36 border adds 6 all round.
constexpr Picture kPictures[] = {
    {"ui/splash_logo.png",
     480,
     150,
     Style::Clear,
     {.glyph = Glyph::Swords, .caption = "SELVAR", .color = palette::kGold}},
    {"ui/download/bg.png", 1280, 720, Style::Backdrop},
    {"ui/download/bg-dark.png", 1280, 720, Style::Clear, {.draw = DrawUpdateFooter}},
    {"ui/download/bg-loading-bar.png", 812, 24, Style::BarTrack},
    {"ui/download/progress-bar.png", 800, 16, Style::Bar, {.color = palette::kJade}},
    {"ui/download/progress-bar-head.png", 28, 28, Style::Glow, {.color = palette::kYellow}},
    {"ui/download/border.png", 824, 36, Style::Frame},

    {"ui/common/bt-xanh-duong-120-x-40-normal.png",
     120,
     40,
     Style::Button,
     {.pressed = "ui/common/bt-xanh-duong-120-x-40-click.png"}},
    {"ui/common/btn-action-160-x-48-normal.png",
     160,
     48,
     Style::Button,
     {.pressed = "ui/common/btn-action-160-x-48-click.png"}},
    {"ui/common/btn-action-266-x-58-normal.png",
     266,
     58,
     Style::Button,
     {.pressed = "ui/common/btn-action-266-x-58-click.png"}},
    {"ui/textbg2_1.png", 110, 36, Style::Button, {.pressed = "ui/textbg2_2.png"}},
    {"ui/common/btn_close.png",
     48,
     48,
     Style::RoundButton,
     {.glyph = Glyph::Close, .pressed = "ui/common/btn_close_click.png"}},
    // A third of the height stays unstretched and holds the band, on which a light title reads.
    {"ui/common/popup-layer-bg-no-title.png", 279, 180, Style::Window, {.band = 48}},
    {"ui/attribute_btn_1.png", 300, 150, Style::Window, {.band = 48}},

    {"ui/popup/popup-full-bg.png", 1158, 680, Style::Window, {.band = 72, .draw = DrawTitlePlate<300, 625>}},
    {"ui/popup/popup-left-bg.png", 624, 676, Style::Window, {.band = 70, .draw = DrawTitlePlate<444, 620>}},
    {"ui/popup/popup-right-bg.png", 624, 676, Style::Window, {.band = 70, .draw = DrawTitlePlate<169, 620>}},
    {"ui/popup/popup-close-btn.png",
     52,
     52,
     Style::RoundButton,
     {.glyph = Glyph::Close, .pressed = "ui/popup/popup-close-selected-btn.png"}},
    {"ui/popup/popup-tab-bg.png", 72, 520, Style::Inset},
    {"ui/popup/popup-tab-normal.png",
     72,
     130,
     Style::Tab,
     {.selected = "ui/popup/popup-tab-selected.png", .disabled = "ui/popup/popup-tab-disabled.png"}},

    {"ui/get-string-popup.png", 544, 290, Style::Window, {.band = 64, .draw = DrawInputField}},
    {"ui/captcha/box.png", 214, 174, Style::Panel, {.draw = DrawCodeFields}},
    {"ui/captcha/layer1.png", 190, 55, Style::Clear, {.glyph = Glyph::Wind}},
    {"ui/captcha/layer2.png", 190, 55, Style::Clear, {.glyph = Glyph::Swirl}},
    {"ui/captcha/layer3.png", 190, 55, Style::Clear, {.glyph = Glyph::Snow}},
    {"\\Spr\\Ui3\\小游戏\\老虎机\\老虎机－下注.spr", 84, 28, Style::Button, {.glyph = Glyph::Check}},
    {"\\Spr\\Ui3\\小游戏\\老虎机\\老虎机－关闭.spr", 84, 28, Style::Button, {.glyph = Glyph::Close}},
};

}  // namespace

// The wells and plates need no call of their own here, since each entry carries its function in
// its look.
void AddCommonPictures(World& world) { world.AddPictures(kPictures); }

}  // namespace sample
