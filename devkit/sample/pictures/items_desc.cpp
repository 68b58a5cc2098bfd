// The pictures of the item detail popup, its quick-slot choice, and the split and trade confirmations.

#include "sample/kit/sprite.h"
#include "sample/world.h"

namespace sample {
namespace {

// A panel that hides the window under it.
void DrawOpaquePanel(Canvas& canvas) {
    // The solid fill has to come first, since drawn after the panel it would paint over it. It
    // stays one unit inside the bounds.
    canvas.Rectangle(canvas.Bounds().Inset(1), 6).Fill(palette::kLacquer);
    DrawStyle(canvas, canvas.Bounds(), Style::Panel);
}

// The card's header lies on a darker ground.
void DrawCard(Canvas& canvas) {
    DrawOpaquePanel(canvas);
    // FromBottom takes the left edge, the height above the bottom, the width and the height. The
    // header thus reaches from 444 to 548 up, 12 below the top of the 560-high card. The width
    // follows the canvas and keeps 16 free on both sides, but the heights are fixed, so a card of
    // another height needs new ones.
    DrawStyle(canvas, FromBottom(canvas, 16, 444, canvas.Width() - 32, 104), Style::DarkInset);
    DrawStyle(canvas, FromBottom(canvas, 24, 22, canvas.Width() - 48, 4), Style::Divider);
}

// The light letters of the quantity box need a dark well.
void DrawQuantityWell(Canvas& canvas) { DrawStyle(canvas, FromBottom(canvas, 264, 168, 120, 40), Style::DarkInset); }

// A strip of fifteen stars, of which the popup uncovers as many as the enhancement has levels.
template <uint32_t rgb>
void DrawStarStrip(Canvas& canvas) {
    // The strips are 180 wide, which gives each star 12, so seven levels take up the first 84.
    // Dividing by 15.0 keeps the places even for a width that 15 does not divide.
    const double pitch = canvas.Width() / 15.0;
    for (int star = 0; star < 15; ++star) {
        // The height is cast because a whole number that is not a constant may not be narrowed to
        // double inside braces. The box is 12 by 14 for the strips in the table below.
        DrawGlyph(canvas, Glyph::Star, {star * pitch, 0, pitch, static_cast<double>(canvas.Height())}, Color(rgb),
                  palette::kNight);
    }
}

// The table is constexpr, so whatever stands in .draw must be a constant too. That is why the
// strips get their colour as a template argument: each colour makes a function of its own that
// takes just the canvas, and a new colour needs only another entry.
constexpr Picture kPictures[] = {
    {"ui/equip/detail/bg.png", 420, 560, Style::Clear, {.draw = DrawCard}},
    {"ui/equip/detail/equip_detail_bg.png", 84, 84, Style::Slot},
    {"ui/equip/detail/equip_detail_bg_small.png", 36, 36, Style::Slot},
    {"ui/equip/detail/bt-normal_2.png", 150, 50, Style::Button, {.pressed = "ui/equip/detail/bt-click.png"}},
    {"\\spr\\Ui4\\Tips\\星星蓝色.spr", 180, 14, Style::Clear, {.draw = DrawStarStrip<0x4582C8>}},
    {"\\spr\\Ui4\\Tips\\星星绿色.spr", 180, 14, Style::Clear, {.draw = DrawStarStrip<0x62AB55>}},
    {"\\spr\\Ui4\\Tips\\星星黄色.spr", 180, 14, Style::Clear, {.draw = DrawStarStrip<0xF2D250>}},
    {"\\spr\\Ui4\\Tips\\星星暗金.spr", 180, 14, Style::Clear, {.draw = DrawStarStrip<0xB8862E>}},
    {"\\spr\\Ui4\\Tips\\星星白色.spr", 180, 14, Style::Clear, {.draw = DrawStarStrip<0xFFFBEE>}},
    {"\\spr\\Ui4\\Tips\\魔法属性蓝色星星.spr", 16, 16, Style::Clear, {.glyph = Glyph::Star, .color = palette::kCyan}},

    {"ui/popup_layer/bg_select_item.png", 544, 214, Style::Clear, {.draw = DrawOpaquePanel}},
    {"ui/popup_layer/select_item_btn.png", 90, 90, Style::Slot},

    {"ui/for_sale/bg.png", 400, 300, Style::Window, {.band = 40}},
    {"ui/for_sale/button-normal.png",
     140,
     48,
     Style::Button,
     {.color = palette::kJade, .pressed = "ui/for_sale/button-click.png"}},
    {"ui/for_sale/bt.png", 48, 48, Style::RoundButton, {.glyph = Glyph::Plus, .pressed = "ui/for_sale/bt-click.png"}},
    {"ui/for_sale/bt_2.png",
     48,
     48,
     Style::RoundButton,
     {.glyph = Glyph::Minus, .pressed = "ui/for_sale/bt-click_2.png"}},
    {"\\Spr\\Ui4\\特殊对话条\\输入文字条00.spr", 200, 32, Style::DarkInset},
    {"\\Spr\\Ui4\\特殊对话条\\买进00.spr", 200, 32, Style::DarkInset},

    {"ui/new_trade_confirm.png", 552, 400, Style::Window, {.band = 84, .draw = DrawQuantityWell}},
    {"ui/common/bt-xanh-duong-144-x-48-normal.png",
     144,
     48,
     Style::Button,
     {.pressed = "ui/common/bt-xanh-duong-144-x-48-click.png"}},
    {"ui/common/increase-btn.png",
     48,
     48,
     Style::RoundButton,
     {.glyph = Glyph::Plus, .pressed = "ui/common/increase-btn-click.png"}},
    {"ui/common/decrease-btn.png",
     48,
     48,
     Style::RoundButton,
     {.glyph = Glyph::Minus, .pressed = "ui/common/decrease-btn-click.png"}},
    {"ui/common/disable-increase-btn.png", 48, 48, Style::RoundButton, {.state = State::Disabled}},
    {"ui/common/icon-gold.png", 28, 28, Style::RoundIcon, {.glyph = Glyph::Coin, .color = palette::kGold}},
    {"ui/common/icon-coin.png", 28, 28, Style::RoundIcon, {.glyph = Glyph::Ingot, .color = palette::kCyan}},
};

// Two frames, normal and pressed, that the split confirmation asks for before it offers its buttons.
devkit::Sprite MakeButtonSprite(Glyph glyph) {
    // The glyph is captured by value, so the drawing function does not depend on the life of this
    // call's parameter. The empty options leave MakeSprite's defaults in force.
    return MakeSprite(96, 32, 2, {}, [glyph](Canvas& canvas, int frame) {
        DrawStyle(canvas, canvas.Bounds(), Style::Button,
                  {.glyph = glyph, .state = frame == 0 ? State::Normal : State::Pressed});
    });
}

}  // namespace

// The table goes in at once, while the two button sprites are handed over as a function for the
// world to run through AddLater.
void AddItemDescPictures(World& world) {
    world.AddPictures(kPictures);
    world.AddLater([](World& later) {
        // The function captures nothing and works on the world it is given, so it holds no
        // reference to the caller's. Both sprites come from the same maker and differ just in
        // their glyph.
        later.AddSprite("\\spr\\Ui4\\按钮\\确定00.spr", MakeButtonSprite(Glyph::Check));
        later.AddSprite("\\spr\\Ui4\\按钮\\取消00.spr", MakeButtonSprite(Glyph::Close));
    });
}

}  // namespace sample
