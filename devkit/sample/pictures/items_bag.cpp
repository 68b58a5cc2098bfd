// The pictures of the bag with its equipment and pet pages.

#include "sample/figures/model.h"
#include "sample/figures/people.h"
#include "sample/figures/player_figures.h"
#include "sample/kit/palette.h"
#include "sample/kit/sprite.h"
#include "sample/world.h"

namespace sample {
namespace {

using namespace palette;

// The bag's grid: five columns of seven 65-unit cells, 71 apart. The bag centres the frame where its grid's cells come
// 8 in from the left and 24 down from the top, which leaves 3 below the last row; the page tabs stand on its top.
void DrawItemFrame(Canvas& canvas) {
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 7; ++row) {
            DrawStyle(canvas, {8.0 + 71 * column, 24.0 + 71 * row, 65, 65}, Style::Slot);
        }
    }
}

void DrawEquipmentGround(Canvas& canvas) {
    const Box bounds = canvas.Bounds();
    canvas.Ellipse({bounds.width / 2, bounds.height - 70}, 150, 34).Fill(kSand.WithAlpha(0.8));
}

// The pet's light name sits on a dark band in the upper right.
void DrawNameBand(Canvas& canvas) { canvas.Rectangle({312, 8, 184, 34}, 8).Fill(kLacquer.WithAlpha(0.85)); }

constexpr Look kSlotLook(Glyph glyph) { return {.glyph = glyph, .color = kBronze}; }

constexpr Picture kPictures[] = {
    {"ui/bag/bg.png", 620, 676, Style::Window, {.band = 90}},
    {"ui/bag/frame-items.png", 360, 518, Style::Inset, {.draw = DrawItemFrame}},
    // The pages under their dark titles, as the equipment page's tabs: the chosen one raised and lit, the other flat
    // and dim.
    {"ui/bag/tui-1-normal.png", 180, 26, Style::Tab, {.color = kSand.Darker(0.25)}},
    {"ui/bag/tui-1-click.png", 180, 26, Style::Button, {.state = State::Selected}},
    {"ui/bag/tui-2-normal.png", 180, 26, Style::Tab, {.color = kSand.Darker(0.25)}},
    {"ui/bag/tui-2-click.png", 180, 26, Style::Button, {.state = State::Selected}},
    {"ui/bag/bt-trang-bi.png", 140, 44, Style::Button, {.pressed = "ui/bag/bt-trang-bi-click.png"}},
    {"ui/bag/button-normal.png", 150, 48, Style::Button, {.color = kJade, .pressed = "ui/bag/button-click.png"}},
    {"ui/bag/t-point.png", 32, 32, Style::Clear, {.glyph = Glyph::Gem, .color = kPurple}},
    {"ui/bag/vang.png", 32, 32, Style::Clear, {.glyph = Glyph::Coin, .color = kGold}},
    {"ui/bag/can-nang.png", 32, 32, Style::Clear, {.glyph = Glyph::Scales, .color = kBronze}},
    {"ui/equip/btt-close-normal.png",
     44,
     44,
     Style::RoundButton,
     {.glyph = Glyph::Close, .pressed = "ui/equip/btt-close-selected.png"}},

    {"ui/equip/bg-chung.png", 560, 660, Style::Window, {.band = 50}},
    {"ui/equip/tab-normal.png", 140, 40, Style::Tab, {.color = kSand.Darker(0.25)}},
    {"ui/equip/tab-click.png", 140, 40, Style::Button, {.state = State::Selected}},
    {"ui/equip/bg-trang-bi.png", 470, 520, Style::Inset, {.draw = DrawEquipmentGround}},
    {"ui/equip/head.png", 70, 70, Style::Slot, kSlotLook(Glyph::Helmet)},
    {"ui/equip/phi_phong.png", 70, 90, Style::Slot, kSlotLook(Glyph::Cloak)},
    {"ui/equip/yeu_dai.png", 70, 70, Style::Slot, kSlotLook(Glyph::Belt)},
    {"ui/equip/divine_seal.png", 70, 70, Style::Slot, kSlotLook(Glyph::Ring)},
    {"ui/equip/shoe.png", 70, 70, Style::Slot, kSlotLook(Glyph::Boot)},
    {"ui/equip/riding_animal.png", 70, 70, Style::Slot, kSlotLook(Glyph::Horse)},
    {"\\spr\\ui4\\道具栏\\道具页00.spr", 16, 16, Style::Flat, {.color = kBronze}},

    {"ui/equip/pet/bg-thu-nuoi.png", 500, 460, Style::Inset, {.draw = DrawNameBand}},
    {"ui/equip/pet/bt-dang-chon.png", 150, 44, Style::Button},
    {"ui/equip/pet/bt-trieu-goi_normal.png", 150, 44, Style::Button, {.color = kJade}},
    {"ui/equip/pet/bt-trieu-goi.png", 150, 44, Style::Button, {.color = kJade, .state = State::Pressed}},
    {"ui/equip/pet/pet_image_bg.png", 340, 84, Style::DarkInset},
    {"ui/equip/pet/image_bg.png", 72, 72, Style::Slot, kSlotLook(Glyph::Paw)},
    {"ui/equip/pet/box.png", 30, 30, Style::CheckBox},
    {"ui/equip/pet/boxcheck.png", 30, 30, Style::CheckBox, {.state = State::Selected}},
};

// The player's picture on the equipment page, one frame for each class and sex: a figure of the boxes' column, whose
// head, body, hips and feet lie under the head, armour, belt and shoe boxes, empty-handed as the weapon box is. The
// panel centres it, so its middle is fixed by where the boxes sit. The view of another player's equipment puts the
// picture's top left 110 in and down from its own and enlarges it 1.2 times about its middle, so that there the
// canvas's size moves the figure: this size puts it in the middle of that window's frame.
constexpr int kPortraitWidth = 180, kPortraitHeight = 532;
constexpr Point kPortraitFeet{111, 359};
constexpr double kBodyScale = 1.78;
constexpr double kBodyStretch = 2.3;  // taller than the figures of the map, with a smaller head
constexpr double kHeadScale = 1.17;
constexpr double kNeck = 71;        // above the feet, before the stretch
constexpr double kHeadMiddle = 22;  // above the chin, before the head's scale

void DrawEquipmentFigure(Canvas& canvas, int playerClass, bool female) {
    PlayerLook look = LookOfPlayer(playerClass, female);
    look.outfit.shoulders.reset();  // the armour box is the shoulders' place
    Skeleton body = MakeSkeleton({});
    Model dress;
    AddBody(dress, body, look.outfit);
    {
        const Canvas::Transform feet(canvas, kPortraitFeet, 0, kBodyScale);
        cairo_scale(canvas.Context(), 1, kBodyStretch);
        dress.Draw(canvas);
    }
    body.head.origin = {};
    Model head;
    AddHead(head, body, look.face);
    const double chin = kPortraitFeet.y - 0.866 * kNeck * kBodyScale * kBodyStretch;
    const Canvas::Transform neck(canvas, {kPortraitFeet.x, chin - kHeadMiddle * kHeadScale}, 0, kHeadScale);
    head.Draw(canvas);
}

void AddCharacterPicture(World& world) {
    struct Pose {
        int playerClass;
        bool female;
    };
    constexpr Pose kFrames[] = {{0, true}, {0, false}, {1, true}, {1, false}, {2, true}, {2, false}};
    world.AddSprite("\\Spr\\Ui4\\道具栏\\人物图画.spr",
                    MakeSprite(kPortraitWidth, kPortraitHeight, std::size(kFrames), {.crop = false},
                               [&](Canvas& canvas, int frame) {
                                   DrawEquipmentFigure(canvas, kFrames[frame].playerClass, kFrames[frame].female);
                               }));
}

// Marks laid over a box: a light that runs round it, and a pulsing golden rim.
void AddBoxMarks(World& world) {
    constexpr int kSize = 70;
    constexpr int kFrames = 8;
    world.AddSprite(
        "\\Spr\\Ui4\\道具栏\\胸1.spr",
        MakeSprite(kSize, kSize, kFrames, {.interval = 90, .crop = false}, [](Canvas& canvas, int frame) {
            const double along = 4.0 * frame / kFrames;  // sides gone round
            const int side = static_cast<int>(along);
            const double part = (along - side) * (kSize - 8);
            const Point corners[] = {{4, 4}, {kSize - 4.0, 4}, {kSize - 4.0, kSize - 4.0}, {4, kSize - 4.0}};
            const Point from = corners[side % 4], to = corners[(side + 1) % 4];
            const double share = part / (kSize - 8);
            const Point at{from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
            canvas.Rectangle(canvas.Bounds().Inset(3), 6).Stroke(kCyan.WithAlpha(0.5), 2);
            canvas.Circle(at, 6).Fill(kCyan.WithAlpha(0.9));
        }));
    world.AddSprite("\\Spr\\Ui4\\道具栏\\shen.spr",
                    MakeSprite(kSize, kSize, kFrames, {.interval = 110, .crop = false}, [](Canvas& canvas, int frame) {
                        const double glow = 0.35 + 0.5 * (frame < kFrames / 2 ? frame : kFrames - frame) / kFrames;
                        canvas.Rectangle(canvas.Bounds().Inset(2), 7).Stroke(kGold.WithAlpha(glow), 4);
                    }));
}

}  // namespace

void AddBagPictures(World& world) {
    world.AddPictures(kPictures);
    world.AddLater(AddCharacterPicture);
    world.AddLater(AddBoxMarks);
}

}  // namespace sample
