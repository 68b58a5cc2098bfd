// The pictures of the NPC shop, the storage chest, another player's stall and the cash shop. The tabs, and the gold
// and coin icons, are those of the automatic-play window and of the confirmations.

#include "sample/kit/sprite.h"
#include "sample/world.h"

namespace sample {
namespace {

// The shop's two columns of five goods over a well, and the page box's place.
void DrawShopWell(Canvas& canvas) { DrawStyle(canvas, FromBottom(canvas, 76, 100, 514, 476), Style::Inset); }

// The goods area of the cash shop, with the tab column on the right.
void DrawCashShopWell(Canvas& canvas) {
    DrawStyle(canvas, FromBottom(canvas, 122, 90, 866, 450), Style::Inset);
    DrawStyle(canvas, FromBottom(canvas, 976, 100, 160, 430), Style::DarkInset);
}

// The empty cells of a grid whose top-left cell's corner is at (x, y) from the top.
template <int x, int y, int columns, int rows, int cell, int pitch>
void DrawCells(Canvas& canvas) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            DrawStyle(canvas, {double(x + pitch * column), double(y + pitch * row), double(cell), double(cell)},
                      Style::Slot);
        }
    }
}

// The money area's well under the gold icon.
void DrawMoneyWell(Canvas& canvas) { DrawStyle(canvas, FromBottom(canvas, 4, 8, 100, 44), Style::DarkInset); }

constexpr Picture kPictures[] = {
    // The NPC shop
    {"ui/npcshop.png", 600, 640, Style::Window, {.band = 56, .draw = DrawShopWell}},
    {"ui/shoptab.png", 244, 88, Style::Paper},
    {"ui/common/item-bg.png", 80, 80, Style::Slot},
    {"ui/common/box-small.png", 110, 44, Style::Inset},

    // The cash shop
    {"ui/cashshop/cashshop-bg.png", 1150, 680, Style::Window, {.band = 72, .draw = DrawCashShopWell}},
    {"ui/cashshop/line-roll.png", 54, 274, Style::Inset},
    {"ui/cashshop/coin-box.png", 200, 52, Style::Plate},
    {"ui/cashshop/box-vat-pham.png", 287, 208, Style::Paper},
    {"ui/common/chuyen-trang-xuong-normal.png",
     52,
     52,
     Style::RoundButton,
     {.glyph = Glyph::Down, .pressed = "ui/common/chuyen-trang-xuong-click.png"}},
    {"ui/common/bt-xanh-la-192-x-48-normal.png",
     192,
     48,
     Style::Button,
     {.color = palette::kGreen, .pressed = "ui/common/bt-xanh-la-192-x-48-click.png"}},
    {"ui/common/bt-cam-120-x-40-normal.png",
     120,
     40,
     Style::Button,
     {.color = palette::kOrange, .pressed = "ui/common/bt-cam-120-x-40-click.png"}},
    {"ui/common/t-point.png", 28, 28, Style::RoundIcon, {.glyph = Glyph::Star, .color = palette::kPurple}},

    // The storage chest
    // The window has no title of its own: it is in the band, above the box buttons.
    {"ui/store_box/bg.png",
     630,
     710,
     Style::Window,
     {.caption = "Nhà kho", .band = 50, .draw = DrawCells<186, 126, 6, 8, 63, 71>}},
    {"ui/store_box/ruong-1-normal.png", 88, 40, Style::Button, {.pressed = "ui/store_box/ruong-1-click.png"}},
    {"ui/store_box/tab-normal_2.png", 88, 40, Style::Button, {.pressed = "ui/store_box/tab-click_2.png"}},
    {"ui/store_box/ruong-4-normal.png", 88, 40, Style::Button, {.pressed = "ui/store_box/ruong-4-click.png"}},
    {"ui/store_box/money_bg.png", 108, 90, Style::Inset, {.draw = DrawMoneyWell}},
    {"ui/store_box/box.png", 100, 32, Style::DarkInset},
    {"ui/store_box/button-normal_2.png", 104, 46, Style::Button, {.pressed = "ui/store_box/button-click_2.png"}},
    {"ui/store_box/frame-items.png", 430, 570, Style::Frame},
    {"\\spr\\Ui4\\储物箱\\新储物箱00.spr", 8, 8, Style::Flat},
    {"\\spr\\ui4\\储物箱\\仓库(1)00.spr", 8, 8, Style::Flat},
    {"\\spr\\ui4\\储物箱\\仓库(2)00.spr", 8, 8, Style::Flat},
    {"\\spr\\ui4\\储物箱\\仓库(3)00.spr", 8, 8, Style::Flat},
    {"\\spr\\ui4\\储物箱\\仓库(4)00.spr", 8, 8, Style::Flat},

    // Another player's stall
    {"ui/playershop.png", 340, 540, Style::Panel, {.draw = DrawCells<33, 96, 5, 7, 48, 56>}},
};

// Buttons that are two frames of a sprite file: normal, then pressed.
struct TwoFrameButton {
    std::string_view path;
    int width, height;
};

constexpr TwoFrameButton kSpriteButtons[] = {
    {"\\spr\\Ui4\\按钮\\关闭键00.spr", 40, 40},
    {"\\spr\\Ui3\\状态与装备\\装备和属性－关闭.spr", 80, 28},
};

void AddSpriteButton(World& world, const TwoFrameButton& button) {
    std::vector<Canvas> frames;
    for (const State state : {State::Normal, State::Pressed}) {
        Canvas& canvas = frames.emplace_back(button.width, button.height);
        DrawStyle(canvas, canvas.Bounds(), Style::Button, {.glyph = Glyph::Close, .state = state});
    }
    world.AddSprite(button.path, MakeSprite(frames, {.crop = false}));
}

}  // namespace

void AddItemShopPictures(World& world) {
    world.AddPictures(kPictures);
    for (const TwoFrameButton& button : kSpriteButtons) {
        world.AddLater([button](World& later) { AddSpriteButton(later, button); });
    }
}

}  // namespace sample
