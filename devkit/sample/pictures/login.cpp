// The pictures, figures and sounds of the screens between the update and the game.
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

#include "base/format.h"
#include "core/npc/npc_types.h"
#include "sample/figures/player_figures.h"
#include "sample/kit/sound.h"
#include "sample/kit/sprite.h"
#include "sample/world.h"
#include "ui/login/sound_effects.h"

namespace sample {
namespace {

using namespace palette;

// ---- Pictures

// The form's red hint needs a light ground.
void DrawLoginPanel(Canvas& canvas) { DrawStyle(canvas, {400, 240, 480, 400}, Style::Paper); }

// The picture is 332 by 230, so the badge centred at 166 and the text box from 6 to 326 both sit
// on its middle line. Keep them in step with the size in kPictures.
void DrawLogo(Canvas& canvas) {
    DrawStyle(canvas, Box::Around({166, 56}, 100), Style::RoundButton, {.glyph = Glyph::Swords});
    canvas.Text("SELVAR", {6, 104, 320, 92}, 92).FillOutlined(kGold, kLacquer, 8);
}

// The caption is drawn ten pixels below the middle.
template <bool chosen>
void DrawClassButton(Canvas& canvas) {
    // The button fills rows 24 to 88 of 92, so its middle is 56 against the image's 46. The space
    // above is left for the mark of the chosen state.
    DrawStyle(canvas, {0, 24, 240, 64}, Style::Button, {.color = chosen ? kYellow : kStone});
    // The diamond is centred at (120, 24), the middle of the button's top edge, so its upper half
    // rises above the button.
    if (chosen) canvas.Polygon({{120, 12}, {132, 24}, {120, 36}, {108, 24}}).FillOutlined(kRed, kLacquer, 3);
}

// The figures of both character scenes stand near the middle of its top.
void DrawStand(Canvas& canvas) {
    const Box side{4, 34, 152, 84};
    // One paint serves both the foot and the wall, so the shade runs on between them without a
    // seam. Both span x from 4 to 156.
    const Paint stone = Paint::Linear(side.At(0, 0), kStone.Darker(0.15), side.At(1, 0), kStone.Darker(0.55));
    canvas.Ellipse({80, 118}, 76, 20).Fill(stone);
    canvas.Rectangle(side).Fill(stone);
    // The top comes last, to cover the straight upper edge of the wall at y 34.
    canvas.Ellipse({80, 34}, 76, 26).FillAndStroke(kStone.Lighter(0.25), kBronze, 3);
    canvas.Ellipse({80, 34}, 58, 18).Stroke(kGold, 2);
}

// Must stay constexpr, as the constexpr table below is built from its results.
constexpr Picture Command(std::string_view path, std::string_view pressed, Glyph glyph, std::string_view caption) {
    return {path, 200, 60, Style::Button, {.glyph = glyph, .caption = caption, .pressed = pressed}};
}

// A function given as draw receives the canvas alone, which is why the two states of the class
// button are two instances of a template. The drawing functions with fixed coordinates count on
// the sizes given here.
constexpr Picture kPictures[] = {
    {"ui/information2/bg.png", 520, 280, Style::Window, {.band = 66}},
    {"ui/information2/back_normal.png", 170, 52, Style::Button, {.caption = "Đóng"}},

    {"ui/select_server/bg.png", 1280, 720, Style::Backdrop},
    {"ui/select_server/sc_bg.png", 174, 690, Style::Panel},
    {"ui/select_server/sc_normal_btn.png", 120, 60, Style::DarkButton},
    {"ui/select_server/sc_click_btn.png", 120, 60, Style::Button},
    {"ui/select_server/button_normal.png", 120, 60, Style::Panel},
    {"ui/select_server/button_click.png", 120, 60, Style::Paper},

    {"ui/login/bg.png", 1280, 720, Style::Backdrop, {.draw = DrawLoginPanel}},
    {"ui/login/logo-varneth.png", 332, 230, Style::Clear, {.draw = DrawLogo}},
    {"ui/login/btn-normal.png", 414, 76, Style::Button},
    {"ui/login/box-ten-dang-nhap.png", 120, 54, Style::DarkInset},
    {"ui/login/box.png", 44, 44, Style::CheckBox, {.selected = "ui/login/box_check.png"}},

    Command("ui/select_character/confirm_normal_btn.png", "ui/select_character/confirm_click_btn.png", Glyph::Play,
            "Vào chơi"),
    Command("ui/select_character/back_normal_btn.png", "ui/select_character/back_click_btn.png", Glyph::Back,
            "Quay lại"),
    Command("ui/select_character/create_normal_btn.png", "ui/select_character/create_click_btn.png", Glyph::Plus,
            "Tạo mới"),
    Command("ui/select_character/delete_normal_btn.png", "ui/select_character/delete_click_btn.png", Glyph::Trash,
            "Xóa"),
    {"ui/select_character/bg_box.png", 360, 120, Style::Inset},
    {"ui/select_character/bg_box_click.png", 360, 120, Style::Paper},
    {"ui/select_character/tab.png", 190, 36, Style::Panel},
    {"\\spr\\UI4\\登陆界面\\存档角色按钮\\角色信息框00.spr", 64, 32, Style::Panel},

    {"ui/create_character/bg.png", 1280, 720, Style::Backdrop, {.color = kPurple}},
    {"ui/create_character/standing.png", 160, 140, Style::Clear, {.draw = DrawStand}},
    {"ui/create_character/bg_thong_tin.png", 440, 160, Style::Panel},
    // The name field: its typed text is white outlined in black and its hint a dark brown, so only a well near black
    // lets both read.
    {"ui/create_character/box_text.png", 120, 50, Style::DarkInset, {.color = kBlack}},
    {"ui/create_character/select_box_normal.png", 240, 92, Style::Clear, {.draw = DrawClassButton<false>}},
    {"ui/create_character/select_box_click.png", 240, 92, Style::Clear, {.draw = DrawClassButton<true>}},
    Command("ui/create_character/confirm_normal.png", "ui/create_character/confirm_click.png", Glyph::Check,
            "Xác nhận"),
    Command("ui/create_character/cancel_normal.png", "ui/create_character/cancel_click.png", Glyph::Close, "Huỷ"),
};

// ---- Ornaments

constexpr int kOrnamentFrames = 8;

// One full wave over the eight frames, so that frame 7 leads back into frame 0 without a jump.
// With no shift, frame 2 gives 1 and frame 6 gives -1. The shift counts in whole waves, and the
// cast keeps the division from being cut to zero.
double Sway(int frame, double shift = 0) {
    return std::sin((static_cast<double>(frame) / kOrnamentFrames + shift) * 2 * std::numbers::pi);
}

void DrawTorch(Canvas& canvas, int frame) {
    canvas.Rectangle({26, 70, 8, 60}).Fill(kWood);
    // The large orange flame is painted first, then the yellow one at 0.55 of its size on top of
    // it.
    for (const auto& [color, size] : {std::pair{kOrange, 1.0}, {kYellow, 0.55}}) {
        // The orange tip moves between y 8 and 20, inside the image. The shift of 0.3 keeps its
        // height out of step with its swing to the sides.
        const double tip = 66 - size * (52 + 6 * Sway(frame, 0.3));
        canvas
            .Path(Format("M 30 68 Q %d 58 %d %d Q %d 58 30 68 Z", static_cast<int>(30 - 34 * size),
                         static_cast<int>(30 + 6 * Sway(frame)), static_cast<int>(tip),
                         static_cast<int>(30 + 34 * size)))
            .Fill(color);
    }
    // Drawn last, the bowl hides the flames' root at y 68 and the upper end of the stick at 70.
    canvas.Polygon({{12, 62}, {48, 62}, {40, 78}, {20, 78}}).FillOutlined(kBronze, kNight, 2);
}

void DrawSparkles(Canvas& canvas, int frame) {
    // Starting from the same seed in every frame gives each sparkle the same place and phase, so
    // only its size changes, between 5 and 17. The number and order of rolls must not depend on
    // the frame, or the sparkles would jump about.
    Dice dice(7);
    for (int i = 0; i < 12; ++i) {
        const Point at{dice.Between(10, canvas.Width() - 10), dice.Between(40, canvas.Height() - 10)};
        DrawGlyph(canvas, Glyph::Sparkle, Box::Around(at, 11 + 6 * Sway(frame, dice.Between(0, 1))), kWhite);
    }
}

void DrawRain(Canvas& canvas, int frame) {
    Dice dice(3);
    for (int i = 0; i < 16; ++i) {
        const double x = dice.Between(20, canvas.Width() - 10);
        // Each frame moves a drop down by an eighth of the height, and the remainder brings it
        // back to the top. One that starts at 0.9 is at 0.15 in frame 2, or y 39 of 260.
        const double y =
            std::fmod(dice.Between(0, 1) + static_cast<double>(frame) / kOrnamentFrames, 1) * canvas.Height();
        // A drop fades to nothing towards the bottom, so it is not seen to vanish when it leaps
        // back up.
        canvas.Line({{x, y}, {x - 3, y + 14}}).Stroke(kWhite.WithAlpha(0.5 * (1 - y / canvas.Height())), 1.5);
    }
}

// ---- Figures

// The character scenes place a figure by the corner of its image, which is mostly empty. With these feet it comes to
// stand on the stand in both. The whole image is the canvas, so that nothing the figure raises is cut.
constexpr int kImageWidth = 400, kImageHeight = 540;
constexpr Point kFeetInImage{288, 410};
constexpr double kFigureScale = 1.45;

// The values go into the sprite paths as numbers, so their order must hold: the greeting figure is
// number 1.
enum Pose { kChosen, kGreeting, kUnchosen };

// The women stand on the right of the create screen, the description between the two: each holds what it carries on
// the side away from it.
devkit::Sprite MakeFigure(int playerClass, bool female, Pose pose) {
    const Motion motion = pose == kGreeting ? Motion::Cast : Motion::Stand;
    return MakeSprite(kImageWidth, kImageHeight, FrameCount(motion), {.interval = pose == kGreeting ? 130 : 280},
                      [=](Canvas& canvas, int frame) {
                          // From here on the origin is at the feet and lengths are in the figure's
                          // units.
                          const Canvas::Transform feet(canvas, kFeetInImage, 0, kFigureScale);
                          const Skeleton body = MakeSkeleton({.motion = motion, .frame = frame});
                          DressPlayer(playerClass, female, female ? Mirrored(body) : body).Draw(canvas);
                          if (pose != kUnchosen) return;
                          // ATOP colours only what is already painted, so the figure darkens while
                          // the empty part of the image stays transparent. It must therefore
                          // follow the drawing of the figure.
                          cairo_set_operator(canvas.Context(), CAIRO_OPERATOR_ATOP);
                          // The box reaches at least 540 units each way from the feet, or 783
                          // pixels at the figure's scale, which is past every edge of the image.
                          canvas.Rectangle(Box::Around({}, 2 * kImageHeight)).Fill(kNight.WithAlpha(0.55));
                      });
}

Canvas MakeFace(int playerClass, bool female) {
    Canvas canvas(64, 64);
    canvas.Circle({32, 32}, 30).Fill(kSlate);
    {
        // The block keeps the clip to the portrait. If it still held below, the outer half of the
        // ring's line would be cut off.
        const Canvas::Transform clipped(canvas);
        cairo_clip(canvas.Circle({32, 32}, 30).Context());
        // The feet lie at y 122, far below the 64 pixel image, so the disc shows just the part of
        // the body from about 44 to 89 units above them.
        const Canvas::Transform feet(canvas, {32, 122}, 0, 1.35);
        MakePlayerPortrait(playerClass, female, {}).Draw(canvas);
    }
    canvas.Circle({32, 32}, 30).Stroke(kGold, 2.5);
    return canvas;
}

void AddFigure(World& world, int playerClass, bool female) {
    // Indexed by the class, which must be 0 to 2.
    constexpr const char* kElementWords[] = {"金", "木", "水"};
    for (const Pose pose : {kChosen, kGreeting, kUnchosen}) {
        // Class 1, female and greeting gives a name ending in 木_女_1.spr, and the face of that
        // figure is ui/1-1.png.
        world.AddSprite(Format("\\Spr\\Ui4\\登陆界面\\选存档人物\\角色_%s_%s_%d.spr", kElementWords[playerClass],
                               female ? "女" : "男", pose),
                        MakeFigure(playerClass, female, pose));
    }
    world.AddPicture(Format("ui/%d-%d.png", playerClass, female), MakeFace(playerClass, female));
}

// ---- Sounds

void AddSounds(World& world) {
    // Counting a note without a number as one, both voices add up to 32. A change of length in one
    // needs the same in the other.
    world.AddAsset("music/10.mp3",
                   MakeTune("D4:2 G4 A4 B4:3 A4 G4 E4 D4:2 E4:4 G4 A4 B4 D5 B4:2 A4 G4 E4 D4 E4 A4 G4:4",
                            "G2:4 E3:4 C3:4 A2:4 G2:4 E3:4 D3:4 G2:4", 76));

    // The sample's tables name sounds of the packs, so these need only exist. The skills bring the fireball's.
    constexpr Effect kEffects[] = {Effect::Swing, Effect::Hit, Effect::Hurt, Effect::Step};
    for (size_t i = 0; i < std::size(kPreloadedEffects); ++i) {
        if (kPreloadedEffects[i] == "sound/ngon_duoc_nguoi.wav") continue;
        // The effects rotate in fours and the second argument in sevens, from -3 to 3: index 9
        // gives Hit and -1. The cast comes before the subtraction, because an unsigned remainder
        // below 3 would wrap round.
        world.AddAsset(kPreloadedEffects[i],
                       MakeEffect(kEffects[i % std::size(kEffects)], static_cast<int>(i % 7) - 3));
    }
}

}  // namespace

void AddLoginPictures(World& world) {
    world.AddPictures(kPictures);
    world.AddLater(AddSounds);
    for (int playerClass = 0; playerClass < kPlayerClassCount; ++playerClass) {
        for (const bool female : {false, true}) {
            // The copies keep this round's class and sex for whenever the task runs. It adds to
            // the world it is handed, not to the outer one.
            world.AddLater([=](World& part) { AddFigure(part, playerClass, female); });
        }
    }
    // The frame count is also the divisor in Sway and DrawRain, so a different one here would make
    // the loop jump.
    world.AddSprite("\\Spr\\火.spr", MakeSprite(60, 130, kOrnamentFrames, {.interval = 100}, DrawTorch));
    world.AddSprite("\\Spr\\光.spr", MakeSprite(400, 180, kOrnamentFrames, {.interval = 160}, DrawSparkles));
    world.AddSprite("\\Spr\\水00.spr", MakeSprite(360, 260, kOrnamentFrames, {.interval = 100}, DrawRain));
}

}  // namespace sample
