// The pictures of the compose window, the lottery wheel and the hand-in box.

#include <array>

#include "sample/kit/sprite.h"
#include "sample/world.h"

namespace sample {
namespace {

// ---- Compose: nine cells, the centre one and eight around it clockwise from the top, centred at (x, y) from the top

constexpr std::array<Point, 9> kComposeCells = {
    {{377, 178}, {377, 67}, {453, 101}, {486, 178}, {453, 255}, {377, 288}, {300, 255}, {264, 178}, {300, 101}}};
// The side of a cell. The outermost centres stand at 264 and 486 across, so the cells reach from
// 230 to 520, the exact width of the well that DrawComposeTable lays under them; a larger side
// would stick out of it.
constexpr double kComposeCell = 68;

void DrawComposeTable(Canvas& canvas) {
    DrawStyle(canvas, {230, 30, 290, 296}, Style::Inset);
    // Entry 0 is the centre, from which the spokes run, so the loop starts at 1. The spokes are
    // drawn before the cells, so that the cells lie over their ends.
    for (size_t slot = 1; slot < kComposeCells.size(); ++slot) {
        canvas.Line({kComposeCells[0], kComposeCells[slot]}).Stroke(palette::kSand, 3);
    }
    for (size_t slot = 0; slot < kComposeCells.size(); ++slot) {
        const Box cell = Box::Around(kComposeCells[slot], kComposeCell);
        DrawStyle(canvas, cell, Style::Slot, {.glyph = slot == 0 ? Glyph::Hammer : Glyph::Gem});
    }
    DrawStyle(canvas, {36, 64, 158, 4}, Style::Divider);
}

// ---- The wheel: twelve slots on a ring, each where the marker stands on it

constexpr int kWheelWidth = 390, kWheelHeight = 330;
constexpr int kMarkerSize = 32;
// The slots' places as the wheel's table gives them; a marker of kMarkerSize stands 18 right and 48 up from them.
constexpr std::array<Point, 12> kWheelSlots = {{{188, 36},
                                                {227, 60},
                                                {251, 101},
                                                {251, 151},
                                                {226, 193},
                                                {188, 218},
                                                {135, 218},
                                                {95, 193},
                                                {71, 151},
                                                {71, 101},
                                                {95, 60},
                                                {135, 36}}};
// Paired by index with kWheelSlots, clockwise from just right of the top. DrawWheel counts by the
// slots and indexes both arrays, so the two must keep the same length.
constexpr std::array<Glyph, 12> kWheelGlyphs = {Glyph::Skull, Glyph::Drop,  Glyph::Paw,   Glyph::Moon,
                                                Glyph::Flag,  Glyph::Star,  Glyph::Heart, Glyph::Snow,
                                                Glyph::Sun,   Glyph::Crown, Glyph::Wind,  Glyph::Horse};

// The 48 leads to the marker's lower edge, so half the marker is taken off again, while across
// half is added to its left edge. The first slot, (188, 36), gives 188 + 18 + 16 = 222 and 36 + 48
// - 16 = 68.
Point MarkerCenter(Point slot) { return {slot.x + 18 + kMarkerSize / 2.0, slot.y + 48 - kMarkerSize / 2.0}; }

void DrawWheel(Canvas& canvas) {
    // The slots' centres lie 93 to 95 from this point. With their radius of 19 they keep between
    // the inner disc of 60 and the rim at 140, so moving the hub alone would put the ring off
    // centre.
    const Point hub{195, 159};
    canvas.Circle(hub, 140).FillAndStroke(palette::kNight, palette::kGold, 3);
    canvas.Circle(hub, 60).FillAndStroke(palette::kLacquer, palette::kGold, 2);
    DrawGlyph(canvas, Glyph::Wheel, Box::Around(hub, 70), palette::kGold);
    for (size_t slot = 0; slot < kWheelSlots.size(); ++slot) {
        const Point center = MarkerCenter(kWheelSlots[slot]);
        canvas.Circle(center, 19).FillAndStroke(palette::kPaper, palette::kBronze, 2);
        DrawGlyph(canvas, kWheelGlyphs[slot], Box::Around(center, 24), palette::kLacquer);
    }
}

void DrawMarker(Canvas& canvas, int frame) {
    const Point center{kMarkerSize / 2.0, kMarkerSize / 2.0};
    // Goes 1, 1.5, 2 and starts again, which makes the orange ring 4, 4.5 and 5 wide. At its
    // widest it reaches 13 + 2.5 = 15.5 from the centre, still inside the canvas's half side of
    // 16.
    const double pulse = 1 + 0.5 * (frame % 3);
    canvas.Circle(center, 13).Stroke(palette::kOrange, 3 + pulse);
    canvas.Circle(center, 15).Stroke(palette::kYellow.WithAlpha(0.6), 1.5);
}

// Start, start pressed, stop, stop pressed.
void DrawWheelButton(Canvas& canvas, int frame) {
    // Odd frames are the pressed ones, and the caption changes at frame 2: frame 3 is the stop
    // button, pressed.
    const bool pressed = frame % 2 != 0;
    DrawStyle(canvas, canvas.Bounds(), Style::Button,
              {.caption = frame < 2 ? "Bắt đầu" : "Dừng",
               .color = palette::kOrange,
               .state = pressed ? State::Pressed : State::Normal});
}

// ---- The hand-in box: five cells a row under the caption's place, from (14, 225) from the top

void DrawHandInWell(Canvas& canvas) {
    DrawGlyph(canvas, Glyph::Gift, Box::Around({155, 140}, 110), palette::kBronze);
    // With a pitch of 56 and cells of 50 the last row ends at 225 + 112 + 50 = 387, one above the
    // dark strip that starts at 388. Another row would run into the strip.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            DrawStyle(canvas, {14.0 + 56 * column, 225.0 + 56 * row, 50, 50}, Style::Slot);
        }
    }
    DrawStyle(canvas, {14, 388, 282, 80}, Style::DarkInset);  // behind the caption and the count
}

// The glyph is a template argument, so that each button is a plain function of canvas and frame,
// the form in which MakeSprite is handed its other drawing functions here.
template <Glyph glyph>
void DrawHandInButton(Canvas& canvas, int frame) {
    DrawStyle(canvas, canvas.Bounds(), Style::DarkButton,
              {.glyph = glyph, .state = frame == 1 ? State::Pressed : State::Normal});
}

// The named fields of an entry have to follow the order in which their struct declares them, such
// as .band before .draw, or the table does not compile.
constexpr Picture kPictures[] = {
    {"ui/enchase/enchase-bg.png", 535, 575, Style::Paper, {.draw = DrawComposeTable}},
    {"ui/enchase/enchase-tool-bg.png", 72, 72, Style::Slot, {.glyph = Glyph::Hammer}},
    {"ui/checkbox/checkbox-uncheck.png", 40, 40, Style::CheckBox},
    {"ui/checkbox/checkbox-checked.png", 40, 40, Style::CheckBox, {.state = State::Selected}},
    {"ui/common/bt-xanh-la-144-x-48-normal.png",
     144,
     48,
     Style::Button,
     {.color = palette::kJade, .pressed = "ui/common/bt-xanh-la-144-x-48-click.png"}},

    {"\\Spr\\Ui4\\彩票\\太岁彩\\太岁彩00.spr", kWheelWidth, kWheelHeight, Style::Panel, {.draw = DrawWheel}},

    {"ui/exchange.png", 310, 690, Style::Window, {.band = 64, .draw = DrawHandInWell}},
};

}  // namespace

void AddItemComposePictures(World& world) {
    world.AddPictures(kPictures);
    // Six frames play DrawMarker's three-step pulse twice. A count that three does not divide
    // would break the beat where the loop starts over.
    world.AddSprite(
        "\\Spr\\Ui4\\彩票\\太岁星宿火.spr",
        MakeSprite(kMarkerSize, kMarkerSize, 6, {.interval = 100, .light = true, .crop = false}, DrawMarker));
    world.AddSprite("\\Spr\\Ui4\\彩票\\太岁彩\\开始停止退出00.spr",
                    MakeSprite(120, 36, 4, {.crop = false}, DrawWheelButton));
    world.AddSprite("\\Spr\\Ui3\\给予界面\\确定.spr",
                    MakeSprite(90, 32, 2, {.crop = false}, DrawHandInButton<Glyph::Check>));
    world.AddSprite("\\Spr\\Ui3\\给予界面\\取消.spr",
                    MakeSprite(90, 32, 2, {.crop = false}, DrawHandInButton<Glyph::Close>));
}

}  // namespace sample
