// The pictures of the trade window, its rock-paper-scissors wager and the view of another player's equipment, with the
// faces that the view shows.

#include "base/format.h"
#include "sample/figures/player_figures.h"
#include "sample/world.h"

namespace sample {
namespace {

using namespace palette;

// A grid of wells for the cells of an offer, whose top-left cell lies at (x, y) from the top left.
void DrawOfferWells(Canvas& canvas, double x, double y, double cell, int rows = 3) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 5; ++column) {
            DrawStyle(canvas, {x + column * (cell + 6), y + row * (cell + 6), cell, cell}, Style::Slot);
        }
    }
}

// Clear of the window's border.
constexpr int kMoneyFieldLeft = 8;

// The title is dark, so it sits on a light plate in the band; its text begins 407 from the left and 620 up.
void DrawTitlePlate(Canvas& canvas) { DrawStyle(canvas, {385, canvas.Height() - 660.0, 150, 42}, Style::Button); }

void DrawTradeBackground(Canvas& canvas) {
    DrawTitlePlate(canvas);
    DrawStyle(canvas, {236, 118, 356, 214}, Style::Inset);
    DrawStyle(canvas, {236, 396, 356, 214}, Style::Inset);
    DrawOfferWells(canvas, 253, 135, 60);
    DrawOfferWells(canvas, 253, 413, 60);
    // The money fields: where the own amount is typed, the box that takes the taps lies from the page's left edge to
    // 197 across and from 177 to 207 up; the amount's text stands from 195 up to about 218, with room above it.
    DrawStyle(canvas, FromBottom(canvas, kMoneyFieldLeft, 177, 197 - kMoneyFieldLeft, 49), Style::DarkInset);
    DrawStyle(canvas, FromBottom(canvas, kMoneyFieldLeft, 453, 197 - kMoneyFieldLeft, 49), Style::DarkInset);
    DrawStyle(canvas, {75, canvas.Height() - 307.0, 527, 37}, Style::Divider);
}

// A hand's stakes lie in the first row of each grid, the only one that the money boxes and the partner's name leave
// free; the height puts the partner's row between his money and his name, and one's own above one's money.
void DrawWagerBackground(Canvas& canvas) {
    DrawTitlePlate(canvas);
    DrawOfferWells(canvas, 226, 122, 66, 1);
    DrawOfferWells(canvas, 226, 490, 66, 1);
    DrawStyle(canvas, {20, canvas.Height() - 392.0, 190, 220}, Style::Inset);
}

// The wager's outcomes, centred at 112 up; the window's caption above them stands from 130 up, over the top ten rows
// of the picture, which the banner leaves clear.
constexpr int kOutcomeClearRows = 14;

template <Glyph glyph>
void DrawOutcome(Canvas& canvas) {
    constexpr std::string_view caption = glyph == Glyph::Trophy ? "Thắng" : glyph == Glyph::Scales ? "Hòa" : "Thua";
    const Box banner{0, kOutcomeClearRows, static_cast<double>(canvas.Width()),
                     static_cast<double>(canvas.Height() - kOutcomeClearRows)};
    DrawStyle(canvas, banner, Style::Banner, {.glyph = glyph, .caption = caption});
}

constexpr Picture kTradePictures[] = {
    {"ui/giao_dich/bg.png", 600, 660, Style::Window, {.draw = DrawTradeBackground}},
    {"ui/giao_dich/lock_frame_1.png", 340, 206, Style::Frame, {.color = kJade}},
    // From 84 across and 184 up, round the amount in its field.
    {"ui/giao_dich/lock_frame_2.png", 113, 42, Style::Frame, {.color = kJade}},
    {"ui/giao_dich/btn_xanh_duong.png", 150, 50, Style::Button, {.color = kBlue}},
    {"ui/giao_dich/btn_xanh_la.png", 150, 50, Style::Button, {.color = kGreen}},
    {"ui/giao_dich/btn_disable.png", 150, 50, Style::Button, {.state = State::Disabled}},
    {"ui/giao_dich/bt-thong-tin.png", 140, 44, Style::Button, {.pressed = "ui/giao_dich/bt-thong-tin-click.png"}},

    {"ui/giao_dich/oan_tu_ti/bg.png", 600, 670, Style::Window, {.band = 76, .draw = DrawWagerBackground}},
    {"ui/giao_dich/oan_tu_ti/lock_frame.png", 380, 132, Style::Frame, {.color = kJade}},
    {"ui/giao_dich/oan_tu_ti/khoa-chua-chon.png", 150, 55, Style::Button, {.glyph = Glyph::Unlock, .caption = "Khóa"}},
    {"ui/giao_dich/oan_tu_ti/khoa-da-chon.png",
     150,
     55,
     Style::Button,
     {.glyph = Glyph::Lock, .caption = "Khóa", .color = kJade}},
    {"ui/giao_dich/oan_tu_ti/btn_choi-co-the-chon.png",
     150,
     55,
     Style::Button,
     {.glyph = Glyph::Play, .caption = "Chơi", .color = kGreen}},
    {"ui/giao_dich/oan_tu_ti/btn_choi-loading.png",
     150,
     55,
     Style::Button,
     {.glyph = Glyph::Clock, .caption = "Chơi", .color = kJade}},
    {"ui/giao_dich/oan_tu_ti/btn_choi_disable.png",
     150,
     55,
     Style::Button,
     {.glyph = Glyph::Play, .caption = "Chơi", .state = State::Disabled}},
    {"ui/giao_dich/oan_tu_ti/btn-chat-normal.png",
     52,
     52,
     Style::RoundButton,
     {.glyph = Glyph::Chat, .pressed = "ui/giao_dich/oan_tu_ti/btn-chat-click.png"}},
    {"ui/giao_dich/oan_tu_ti/vang.png", 36, 36, Style::RoundIcon, {.glyph = Glyph::Coin, .color = kGold}},
    {"ui/giao_dich/oan_tu_ti/box.png", 304, 41, Style::DarkInset},

    {"ui/giao_dich/oan_tu_ti/bua-button-normal.png",
     100,
     66,
     Style::Button,
     {.glyph = Glyph::Fist, .caption = "Búa", .pressed = "ui/giao_dich/oan_tu_ti/bua-button-click.png"}},
    {"ui/giao_dich/oan_tu_ti/bao-button-normal.png",
     100,
     66,
     Style::Button,
     {.glyph = Glyph::Palm, .caption = "Bao", .pressed = "ui/giao_dich/oan_tu_ti/bao-button-click.png"}},
    {"ui/giao_dich/oan_tu_ti/keo-button-normal.png",
     100,
     66,
     Style::Button,
     {.glyph = Glyph::Scissors, .caption = "Kéo", .pressed = "ui/giao_dich/oan_tu_ti/keo-button-click.png"}},
    {"ui/giao_dich/oan_tu_ti/btn_your_choise_0.png", 100, 100, Style::Icon, {.glyph = Glyph::Fist, .color = kBlue}},
    {"ui/giao_dich/oan_tu_ti/btn_your_choise_1.png", 100, 100, Style::Icon, {.glyph = Glyph::Palm, .color = kBlue}},
    {"ui/giao_dich/oan_tu_ti/btn_your_choise_2.png", 100, 100, Style::Icon, {.glyph = Glyph::Scissors, .color = kBlue}},
    {"ui/giao_dich/oan_tu_ti/btn_dest_choise_0.png", 100, 100, Style::Icon, {.glyph = Glyph::Fist, .color = kRed}},
    {"ui/giao_dich/oan_tu_ti/btn_dest_choise_1.png", 100, 100, Style::Icon, {.glyph = Glyph::Palm, .color = kRed}},
    {"ui/giao_dich/oan_tu_ti/btn_dest_choise_2.png", 100, 100, Style::Icon, {.glyph = Glyph::Scissors, .color = kRed}},
    {"ui/giao_dich/oan_tu_ti/btn_not_select.png", 100, 100, Style::Slot, {.glyph = Glyph::Question}},
    {"ui/giao_dich/oan_tu_ti/effect-select.png", 104, 104, Style::Frame, {.color = kYellow}},
    // Centred at 300 across, between the hand boxes that end at 235 and begin at 396, and under the caption.
    {"ui/giao_dich/oan_tu_ti/thang.png", 126, 56, Style::Clear, {.draw = DrawOutcome<Glyph::Trophy>}},
    {"ui/giao_dich/oan_tu_ti/hoa.png", 126, 56, Style::Clear, {.draw = DrawOutcome<Glyph::Scales>}},
    {"ui/giao_dich/oan_tu_ti/thua.png", 126, 56, Style::Clear, {.draw = DrawOutcome<Glyph::Skull>}},

    {"ui/character_info/bg.png", 930, 570, Style::Window},
    // Round the equipment figure, which the view enlarges, and the boxes beside it.
    {"ui/character_info/bg_2.png", 310, 440, Style::Frame, {.color = kBronze}},
    {"ui/character_info/info_bg.png", 340, 440, Style::Inset},
    {"ui/character_info/tab.png", 310, 40, Style::Paper},
    {"ui/character_info/button_normal.png",
     170,
     52,
     Style::Button,
     {.color = kJade, .pressed = "ui/character_info/button_click.png"}},
    {"ui/character_info/head.png",
     72,
     72,
     Style::Slot,
     {.glyph = Glyph::Helmet, .pressed = "ui/character_info/head_click.png"}},
    {"ui/character_info/phi_phong.png",
     90,
     110,
     Style::Slot,
     {.glyph = Glyph::Cloak, .pressed = "ui/character_info/phi_phong_click.png"}},
    {"ui/character_info/yeu_dai.png",
     84,
     60,
     Style::Slot,
     {.glyph = Glyph::Belt, .pressed = "ui/character_info/yeu_dai_click.png"}},
    {"ui/character_info/divine_seal.png",
     62,
     54,
     Style::Slot,
     {.glyph = Glyph::Gem, .pressed = "ui/character_info/divine_seal_click.png"}},
    {"ui/character_info/shoe.png",
     84,
     56,
     Style::Slot,
     {.glyph = Glyph::Boot, .pressed = "ui/character_info/shoe_click.png"}},
    {"ui/character_info/riding_animal.png",
     96,
     100,
     Style::Slot,
     {.glyph = Glyph::Horse, .pressed = "ui/character_info/riding_animal_click.png"}},
};

constexpr int kFaceSide = 100;

Canvas MakeFace(int playerClass, bool female) {
    Canvas canvas(kFaceSide, kFaceSide);
    const Point center{kFaceSide / 2.0, kFaceSide / 2.0};
    canvas.Circle(center, kFaceSide / 2.0 - 2).Fill(kSlate);
    {
        const Canvas::Transform clipped(canvas);
        cairo_clip(canvas.Circle(center, kFaceSide / 2.0 - 2).Context());
        const Canvas::Transform feet(canvas, {kFaceSide / 2.0, 190}, 0, 2.1);
        MakePlayerPortrait(playerClass, female, {}).Draw(canvas);
    }
    canvas.Circle(center, kFaceSide / 2.0 - 2).Stroke(kGold, 3);
    return canvas;
}

// The faces of the equipment view's information panel.
void AddFaces(World& world) {
    for (int playerClass = 0; playerClass < 3; ++playerClass) {
        for (const bool female : {false, true}) {
            world.AddPicture(Format("\\Spr\\Ui3\\肖像\\%s\\%d.spr", female ? "Female" : "Male", playerClass),
                             MakeFace(playerClass, female));
        }
    }
}

}  // namespace

void AddItemTradePictures(World& world) {
    world.AddPictures(kTradePictures);
    world.AddLater(AddFaces);
}

}  // namespace sample
