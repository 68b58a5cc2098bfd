// The pictures of the main game scene's own: the loading screens between maps, the timed bar and the mark of a tap.

#include "sample/world.h"

namespace sample {
namespace {

constexpr int kTapFrames = 15;

// A ring that widens and fades as the frames go on.
template <int frame>
void DrawTapRing(Canvas& canvas) {
    const double grown = (frame + 1.0) / kTapFrames;
    const Color color = palette::kGold.WithAlpha(1 - grown * 0.8);
    canvas.Circle(canvas.Bounds().Center(), 6 + grown * 24).Stroke(color, 4 - grown * 2);
}

// The caption sits in the upper band and the bar's groove below it.
void DrawTimedBarBack(Canvas& canvas) {
    DrawStyle(canvas, {8, canvas.Height() - 7.0 - 18, canvas.Width() - 16.0, 18}, Style::BarTrack);
}

constexpr Picture kPictures[] = {
    {"transcene0.png", 1280, 720, Style::Backdrop, {.caption = "SELVAR", .color = palette::kCyan}},
    {"transcene1.png", 1280, 720, Style::Backdrop, {.color = palette::kOrange}},
    {"transcene2.png", 1280, 720, Style::Backdrop, {.color = palette::kJade}},
    {"transcene3.png", 1280, 720, Style::Backdrop, {.color = palette::kPurple}},
    {"transcene4.png", 1280, 720, Style::Backdrop, {.color = palette::kBlue}},
    {"loading.png", 640, 10, Style::Bar, {.color = palette::kYellow}},

    {"ui/progressbar_back.png", 190, 56, Style::Panel, {.draw = DrawTimedBarBack}},
    {"ui/progressbar_bit.png", 170, 14, Style::Bar, {.color = palette::kJade}},

    {"touch/c0.png", 64, 64, Style::Clear, {.draw = DrawTapRing<0>}},
    {"touch/c1.png", 64, 64, Style::Clear, {.draw = DrawTapRing<1>}},
    {"touch/c2.png", 64, 64, Style::Clear, {.draw = DrawTapRing<2>}},
    {"touch/c3.png", 64, 64, Style::Clear, {.draw = DrawTapRing<3>}},
    {"touch/c4.png", 64, 64, Style::Clear, {.draw = DrawTapRing<4>}},
    {"touch/c5.png", 64, 64, Style::Clear, {.draw = DrawTapRing<5>}},
    {"touch/c6.png", 64, 64, Style::Clear, {.draw = DrawTapRing<6>}},
    {"touch/c7.png", 64, 64, Style::Clear, {.draw = DrawTapRing<7>}},
    {"touch/c8.png", 64, 64, Style::Clear, {.draw = DrawTapRing<8>}},
    {"touch/c9.png", 64, 64, Style::Clear, {.draw = DrawTapRing<9>}},
    {"touch/c10.png", 64, 64, Style::Clear, {.draw = DrawTapRing<10>}},
    {"touch/c11.png", 64, 64, Style::Clear, {.draw = DrawTapRing<11>}},
    {"touch/c12.png", 64, 64, Style::Clear, {.draw = DrawTapRing<12>}},
    {"touch/c13.png", 64, 64, Style::Clear, {.draw = DrawTapRing<13>}},
    {"touch/c14.png", 64, 64, Style::Clear, {.draw = DrawTapRing<14>}},
};

}  // namespace

void AddScenePictures(World& world) { world.AddPictures(kPictures); }

}  // namespace sample
