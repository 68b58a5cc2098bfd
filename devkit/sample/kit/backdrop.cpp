/*
 * Paints a landscape into a box from back to front: sky, sun haze, clouds, ridges, lake and then
 * the dark foreground, so the order of calls decides what covers what. All parts are placed in a
 * fixed scene of 1280 by 720, which is scaled and clipped to the box. The haze and shade are mixed
 * from the given sky colour. One Dice goes from the ridges to the lake, so drawing more numbers
 * for a ridge would also move the glints on the water.
 */
#include "sample/kit/backdrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sample {
namespace {

using namespace palette;

// The scene is drawn at this size and scaled to cover the box.
constexpr Box kScene{0, 0, 1280, 720};
constexpr double kShore = 560;
constexpr Point kSun{930, 215};

struct Ridge {
    double base;
    double height;
    double wavelength;
    double depth;  // 0 is lost in the haze, 1 is near
};

// Ordered from far to near, because a later ridge is painted over the earlier ones.
constexpr Ridge kRidges[] = {{420, 215, 125, 0.25}, {490, 185, 98, 0.48}, {555, 120, 140, 0.74}};

void DrawRidge(Canvas& canvas, const Ridge& ridge, Color haze, Color shade, Dice& dice) {
    const double phase = dice.Between(0, 6);
    std::vector<Point> outline{{0, kShore}};
    for (double x = 0; x <= kScene.width; x += 5) {
        const double t = x / ridge.wavelength + phase;
        // Where the sine crosses zero this reaches its top of 0.84, and it falls to about -0.01
        // where the sine is 1 or -1. The 0.16 rounds off the summits, which would otherwise be
        // sharp points.
        const double peaks = 1 - std::hypot(std::sin(t * 0.8), 0.16);
        const double rise = 0.35 + 0.45 * peaks + 0.2 * std::sin(t * 0.47 + 1) + 0.045 * std::sin(t * 4.3);
        outline.push_back({x, ridge.base - ridge.height * rise});
    }
    outline.push_back({kScene.width, kShore});
    const Box body{0, ridge.base - ridge.height, kScene.width, ridge.height * 1.15};
    canvas.Polygon(outline).Fill(
        Paint::Vertical(body, haze.Mixed(shade, ridge.depth * 1.15), haze.Mixed(shade, ridge.depth * 0.62)));
}

void DrawPine(Canvas& canvas, Point foot, double height, Color color) {
    // The path below is 100 units tall above its foot, so a height of 215 scales it by 2.15.
    const Canvas::Transform place(canvas, foot, 0, height / 100);
    canvas
        .Path(
            "M 0 -100 Q 5 -82 15 -72 L 8 -72 Q 13 -56 23 -47 L 13 -47 Q 19 -28 31 -19 L 3 -17 3 6 -3 6 -3 -17 -31 -19 "
            "Q -19 -28 -13 -47 L -23 -47 Q -13 -56 -8 -72 L -15 -72 Q -5 -82 0 -100 Z")
        .Fill(color);
}

void DrawPavilion(Canvas& canvas, Point foot, Color color) {
    const Canvas::Transform place(canvas, foot);
    canvas.Circle({0, -42}, 70).Fill(Paint::Radial({0, -42}, 70, kYellow.WithAlpha(0.45), kYellow.WithAlpha(0)));
    canvas.Path("R -58 -8 116 16 0 R -42 -66 6 60 0 R 36 -66 6 60 0 R -42 -26 84 4 0 R -22 -104 44 22 0").Fill(color);
    canvas.Path("M -76 -74 Q -44 -70 -26 -90 L 26 -90 Q 44 -70 76 -74 Q 66 -58 44 -60 L -44 -60 Q -66 -58 -76 -74 Z")
        .Fill(color);
    canvas.Path("M -52 -111 Q -18 -108 0 -142 Q 18 -108 52 -111 Q 44 -98 26 -100 L -26 -100 Q -44 -98 -52 -111 Z")
        .Fill(color);
    canvas.Rectangle({-6, -56, 12, 16}, 5).Fill(kOrange.Lighter(0.35));
}

void DrawLake(Canvas& canvas, Color haze, Color shade, Dice& dice) {
    const Box lake{0, kShore, kScene.width, kScene.height - kShore};
    canvas.Rectangle(lake).Fill(Paint::Vertical(lake, haze.Mixed(shade, 0.3), haze.Mixed(shade, 0.85)));
    for (double y = kShore + 8; y < kScene.height; y += 9) {
        // Glints grow wider and fainter towards the viewer: the opacity falls from about 0.38 at
        // the first, 8 below the shore, to about 0.08 at the last, 152 below it.
        const double half = dice.Between(14, 40) + (y - kShore) * 0.2;
        const double x = kSun.x + dice.Between(-26, 26);
        canvas.Line({{x - half, y}, {x + half, y}}).Stroke(kPaper.WithAlpha(0.4 - (y - kShore) / 480), 2);
    }
    canvas
        .Path("M 690 606 Q 730 618 776 603 Q 762 622 730 622 Q 704 622 690 606 Z M 734 608 734 562 Q 760 580 762 604 Z")
        .Fill(shade);
}

}  // namespace

void DrawBackdrop(Canvas& canvas, Box box, Color sky) {
    const Canvas::Transform clip(canvas);
    canvas.Rectangle(box);
    cairo_clip(canvas.Context());
    // The larger ratio leaves no part of the box bare. A box of 1024 by 768 has ratios 0.8 and
    // 1.067, so the scene becomes about 1365 wide, and the clip cuts some 171 from either side.
    const double scale = std::max(box.width / kScene.width, box.height / kScene.height);
    const Point origin{box.Center().x - kScene.width * scale / 2, box.Center().y - kScene.height * scale / 2};
    const Canvas::Transform cover(canvas, origin, 0, scale);

    const Color haze = kPaper.Mixed(kOrange, 0.22).Mixed(sky, 0.12);
    const Color shade = sky.Mixed(kLacquer, 0.72);
    const Color foreground = shade.Darker(0.5);
    // The fixed seed gives the same landscape on every call.
    Dice dice(7);

    canvas.Rectangle(kScene).Fill(Paint::Vertical({0, 0, kScene.width, 430}, sky.Mixed(kSlate, 0.4), haze));
    // The screens stretch the backdrop across and down apart, so the sun is a haze that fades smoothly: a disc would
    // turn into an oval.
    canvas.Circle(kSun, 300).Fill(
        Paint::Radial(kSun, 300, kWhite.Mixed(kYellow, 0.2).WithAlpha(0.5), kWhite.Mixed(kYellow, 0.2).WithAlpha(0)));
    canvas.Path("R 120 130 260 14 7 R 200 152 260 12 6 R 800 236 230 12 6 R 1010 120 190 12 6")
        .Fill(kWhite.WithAlpha(0.2));
    for (const Ridge& ridge : kRidges) DrawRidge(canvas, ridge, haze, shade, dice);
    DrawLake(canvas, haze, shade, dice);

    canvas.Path("M 0 560 Q 120 548 250 572 Q 330 590 360 650 Q 400 700 520 720 L 0 720 Z").Fill(foreground);
    canvas.Path("M 1280 610 Q 1160 620 1100 680 Q 1060 712 990 720 L 1280 720 Z").Fill(foreground);
    DrawPavilion(canvas, {185, 560}, foreground);
    DrawPine(canvas, {42, 566}, 215, foreground);
    DrawPine(canvas, {305, 604}, 110, foreground);
    DrawPine(canvas, {1232, 622}, 230, foreground);
    DrawPine(canvas, {1150, 652}, 140, foreground);
}

}  // namespace sample
