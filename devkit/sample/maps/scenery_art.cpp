/*
 * Paints the scenery of the maps with vector shapes and hands the pictures to a World as sprites.
 * A Prop couples a path and sizes with a draw function, and AddSceneryArt queues a task for each
 * listed Prop that renders its frames. Walls have no fixed list: AddWallArt renders one WallShape
 * at once, drawing a level piece through a slanting matrix. The painters work from back to front,
 * so the order of their calls decides what hides what. Most of them place shapes relative to Foot,
 * which has to agree with the reference point that AddSceneryArt gives the sprite.
 */
#include "sample/maps/scenery_art.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/format.h"
#include "sample/kit/sprite.h"

namespace sample {
namespace {

using namespace palette;

// Half transparent, so an edge takes on a darker tone of what lies under it instead of plain
// black.
constexpr Color kOutline = kBlack.WithAlpha(0.55);
constexpr int kFountainFrames = 6;
constexpr int kFrameInterval = 110;  // milliseconds

// The ground point in the picture: a house of 272 by 216 gives (136, 208). AddSceneryArt computes
// the same point in whole numbers, so an odd prop width would set the two half a pixel apart.
Point Foot(const Canvas& canvas) { return {canvas.Width() / 2.0, static_cast<double>(canvas.Height() - kPropMargin)}; }

// The ridge is shorter than the eaves by 0.42 of the height at either end. For the house the box
// is 266 by 102, so the inset is about 43 and the ridge runs from x 46 to x 226.
void DrawRoof(Canvas& canvas, Box box, Color color) {
    const double inset = box.height * 0.42;
    // Builds the path anew at each call, because the same shape is needed twice: once to fill it
    // and once to clip the tile lines.
    const auto outline = [&]() -> Canvas& {
        const double left = box.x, right = box.x + box.width, top = box.y, bottom = box.y + box.height;
        return canvas.Path(Format("M %f %f Q %f %f %f %f L %f %f Q %f %f %f %f Q %f %f %f %f L %f %f Q %f %f %f %f Z",
                                  left, bottom - 12, left + inset, bottom - 22, left + inset, top, right - inset, top,
                                  right - inset, bottom - 22, right, bottom - 12, right - 6, bottom, right - 26, bottom,
                                  left + 26, bottom, left + 6, bottom, left, bottom - 12));
    };
    outline().FillOutlined(Paint::Vertical(box, color.Lighter(0.16), color.Darker(0.14)), color.Darker(0.55), 1.5);
    {
        // Limits the clip to this block. cairo_clip can only narrow the region, and the ridge
        // drawn afterwards starts 4 pixels above the box, so it would lose its top if the clip
        // were still in force.
        const Canvas::Transform clip(canvas);
        cairo_clip(outline().Context());
        // Tile seams lie 11 pixels apart at the eaves and 0.8 of that at the ridge, so they fan
        // out downwards. They start and end a tenth of the width outside the box to reach the
        // flared corners; the clip cuts the excess.
        for (double across = -0.1; across <= 1.1; across += 11 / box.width) {
            canvas.Line({box.At(0.5 + (across - 0.5) * 0.8, 0), box.At(across, 1)}).Stroke(kBlack.WithAlpha(0.17), 2);
        }
        for (double down = 0.2; down < 1; down += 0.19) {
            canvas.Line({box.At(0, down), box.At(1, down)}).Stroke(kWhite.WithAlpha(0.1), 1.5);
        }
    }
    canvas.Rectangle({box.x + inset - 8, box.y - 4, box.width - 2 * inset + 16, 9}, 4)
        .FillOutlined(color.Darker(0.25), color.Darker(0.6), 1);
}

void DrawWindow(Canvas& canvas, Point center) {
    const Box box = Box::Around(center, 28);
    canvas.Rectangle(box, 3).FillAndStroke(kYellow.Lighter(0.35), kWood.Darker(0.2), 3);
    for (const double at : {0.33, 0.67}) {
        canvas.Line({box.At(at, 0), box.At(at, 1)}).Stroke(kWood, 1.5);
        canvas.Line({box.At(0, at), box.At(1, at)}).Stroke(kWood, 1.5);
    }
}

// Timber bays, the middle one with the door.
void DrawBuilding(Canvas& canvas, int bays, Color roof) {
    const Point foot = Foot(canvas);
    // The wall ends 10 pixels above the foot, and the plinth drawn later starts at 13, so the two
    // overlap by 3 and leave no slit.
    const Box wall{28, foot.y - 112, canvas.Width() - 56.0, 102};
    canvas.Rectangle({wall.x - 16, foot.y - 30, wall.width + 36, 37}, 14).Fill(kBlack.WithAlpha(0.16));
    canvas.Rectangle(wall).FillOutlined(Paint::Vertical(wall, kSand.Darker(0.25), kPaper), kOutline, 1);
    // One post more than there are bays, hence the `<=`. With 3 bays the posts stand at 0, 1/3,
    // 2/3 and 1, and windows go in bays 0 and 2, centred at 1/6 and 5/6. The count has to be odd:
    // with 4, a post would stand at the centre, where the door is.
    for (int bay = 0; bay <= bays; ++bay) {
        const double x = wall.At(static_cast<double>(bay) / bays, 0).x;
        canvas.Rectangle({x - 4, wall.y, 8, wall.height}).Fill(kWood);
        if (bay < bays && bay != bays / 2) DrawWindow(canvas, wall.At((bay + 0.5) / bays, 0.5));
    }
    canvas.Rectangle({foot.x - 22, foot.y - 88, 44, 78}, 3).FillAndStroke(kRoof.Darker(0.25), kWood.Darker(0.4), 2);
    canvas.Line({{foot.x, foot.y - 87}, {foot.x, foot.y - 12}}).Stroke(kWood.Darker(0.5), 1.5);
    for (const double side : {-6, 6}) canvas.Circle({foot.x + side, foot.y - 48}, 2.5).Fill(kGold);
    canvas.Rectangle({wall.x - 8, foot.y - 13, wall.width + 16, 13}, 2).FillOutlined(kStone, kOutline, 1);
    canvas.Rectangle({foot.x - 30, foot.y - 6, 60, 9}, 2).FillOutlined(kStone.Lighter(0.25), kOutline, 1);
    // Comes last because the roof reaches 14 pixels below the top of the wall and has to hide the
    // ends of the posts.
    DrawRoof(canvas, {3, 8, canvas.Width() - 6.0, wall.y + 6}, roof);
}

void DrawStall(Canvas& canvas, Color awning, std::initializer_list<Color> wares) {
    const Point foot = Foot(canvas);
    canvas.Ellipse({foot.x, foot.y - 4}, 66, 11).Fill(kBlack.WithAlpha(0.16));
    for (const double side : {-55, 50}) canvas.Rectangle({foot.x + side, 30, 5, foot.y - 30}).Fill(kWood.Darker(0.15));
    canvas.Rectangle({foot.x - 52, foot.y - 32, 104, 30}, 2).FillOutlined(kWood, kOutline, 1);
    canvas.Rectangle({foot.x - 56, foot.y - 42, 112, 13}, 2).FillOutlined(kWood.Lighter(0.3), kOutline, 1);
    // Wares stand 25 pixels apart, so four of them sit at -38, -13, 12 and 37 from the middle. A
    // fifth would be at 62, beyond the counter's end at 56.
    double x = foot.x - 38;
    for (const Color color : wares) {
        canvas.Rectangle(Box::Around({x, foot.y - 45}, 17), 6).FillOutlined(color, kOutline, 1);
        x += 25;
    }
    // Seven stripes, so that both outer ones have the awning's colour. Each is 15 wide at the top
    // and 19 at the bottom, which makes 105 and 133 in all, centred on the foot.
    for (int stripe = 0; stripe < 7; ++stripe) {
        const Color color = stripe % 2 != 0 ? kPaper : awning;
        const double top = foot.x - 52.5 + stripe * 15, bottom = foot.x - 66.5 + stripe * 19;
        // Drawn before its stripe, which covers the upper half and leaves the lower one as a
        // scalloped hem.
        canvas.Ellipse({bottom + 9.5, 42}, 9.5, 8).Fill(color.Darker(0.12));
        canvas.Polygon({{top, 4}, {top + 15, 4}, {bottom + 19, 42}, {bottom, 42}}).Fill(color);
    }
}

void DrawFountain(Canvas& canvas, int frame) {
    const Point foot = Foot(canvas);
    const Point pool{foot.x, foot.y - 42};
    // Runs from 0 to 5/6 and never reaches 1, since a frame at 1 would look like frame 0 and make
    // the loop stutter.
    const double phase = static_cast<double>(frame) / kFountainFrames;
    canvas.Ellipse({pool.x + 3, pool.y + 18}, 74, 29).Fill(kBlack.WithAlpha(0.15));
    canvas.Ellipse({pool.x, pool.y + 13}, 68, 29).FillOutlined(kStone.Darker(0.2), kOutline, 1);
    canvas.Ellipse(pool, 68, 29).FillOutlined(kStone.Lighter(0.3), kStone.Darker(0.4), 1);
    canvas.Ellipse(pool, 57, 22).Fill(Paint::Radial(pool, 57, kCyan, kWater));
    // Two ripples half a cycle apart. As the phase nears 1 the inner one reaches 0.5, where the
    // outer one starts over, and the outer one fades to nothing at 1, so the loop has no jump.
    for (const double ring : {phase / 2, 0.5 + phase / 2}) {
        canvas.Ellipse(pool, 16 + 38 * ring, 6 + 14 * ring).Stroke(kWhite.WithAlpha(0.7 * (1 - ring)), 1.5);
    }
    canvas.Rectangle({pool.x - 7, pool.y - 40, 14, 44}, 5).FillOutlined(kStone, kOutline, 1);
    canvas.Ellipse({pool.x, pool.y - 40}, 24, 9).FillOutlined(kStone.Lighter(0.3), kOutline, 1);
    canvas.Ellipse({pool.x, pool.y - 41}, 18, 5).Fill(kCyan);
    for (const double reach : {-42, -24, 24, 42}) {
        for (int drop = 0; drop < 7; ++drop) {
            // A drop moves up to the place of the next one in a full cycle, so the last frame
            // leads into the first. The height is a parabola: 44 above the pool at t 0, about 68
            // at t 0.37, and level with the pool at t 1.
            const double t = (drop + phase) / 7;
            canvas.Circle({pool.x + reach * t, pool.y - 44 - 130 * t + 174 * t * t}, 2.2).Fill(kCyan.Lighter(0.6));
        }
    }
}

// The unnamed frame number is there to match Prop::draw, so that the function can stand in the
// table without a lambda.
void DrawLantern(Canvas& canvas, int) {
    const Point foot = Foot(canvas);
    canvas.Ellipse(foot, 13, 5).Fill(kBlack.WithAlpha(0.2));
    canvas.Rectangle({foot.x - 2.5, 30, 5, foot.y - 30}).FillOutlined(kWood.Darker(0.2), kOutline, 0.6);
    canvas.Rectangle({foot.x - 7, foot.y - 8, 14, 9}, 2).FillOutlined(kStone, kOutline, 1);
    canvas.Ellipse({foot.x, 24}, 12, 14).FillOutlined(Paint::Radial({foot.x, 24}, 14, kYellow, kRed), kOutline, 1);
    canvas.Polygon({{foot.x - 14, 13}, {foot.x, 3}, {foot.x + 14, 13}}).Fill(kSlate);
}

void DrawPillar(Canvas& canvas, int) {
    const Point foot = Foot(canvas);
    const Box shaft{foot.x - 19, 30, 38, foot.y - 30};
    canvas.Ellipse(foot, 30, 7).Fill(kBlack.WithAlpha(0.2));
    canvas.Rectangle(shaft).FillOutlined(Paint::Vertical(shaft, kStone.Lighter(0.2), kStone.Darker(0.15)), kOutline, 1);
    // Joints start one 18 pixel block below the shaft's top. In the 128 high picture the foot is
    // at 120, so they fall at 48, 66, 84 and 102 and cut the shaft into five equal blocks.
    for (double y = 48; y < foot.y; y += 18)
        canvas.Line({{shaft.x, y}, {shaft.x + 38, y}}).Stroke(kStone.Darker(0.3), 1);
    canvas.Polygon({{2, 34}, {foot.x - 12, 20}, {foot.x, 3}, {foot.x + 12, 20}, {canvas.Width() - 2.0, 34}})
        .FillOutlined(kRoof, kOutline, 1);
}

// Clumps of leaves that fill the box, lit from the top left.
void DrawFoliage(Canvas& canvas, Box box, Color color) {
    // Fractions of the box. With radii of 0.2 and 0.26 the clumps stay 0.01 inside its edges, and
    // only the dark rim can pass them, by less than 1.5 pixels; callers leave 2 or 3 for that. The
    // middle clump is last, so it lies on top.
    constexpr Point kClumps[] = {{0.5, 0.27}, {0.29, 0.36}, {0.71, 0.37}, {0.21, 0.6},
                                 {0.79, 0.6}, {0.37, 0.72}, {0.64, 0.73}, {0.5, 0.52}};
    const double rx = box.width * 0.2, ry = box.height * 0.26;
    // All rims go down before any leaves, so the dark edge shows around the whole crown and not
    // between the clumps.
    for (const Point at : kClumps) canvas.Ellipse(box.At(at.x, at.y), rx + 1.5, ry + 1.5).Fill(color.Darker(0.45));
    Dice dice(7);
    for (const Point at : kClumps) {
        const Point center = box.At(at.x, at.y);
        // Higher clumps get more light: 0.19 at height 0.27, but only 0.05 at 0.73.
        const Color lit = color.Lighter(0.3 * (0.9 - at.y));
        canvas.Ellipse(center, rx, ry).Fill(lit.Darker(0.16));
        canvas.Ellipse({center.x - rx * 0.1, center.y - ry * 0.16}, rx * 0.84, ry * 0.78).Fill(lit);
        for (int leaf = 0; leaf < 4; ++leaf) {
            // Braces evaluate their items from left to right, so the draw for x comes before the
            // one for y with any compiler. As arguments in parentheses the order would be open.
            const Point spot{center.x + rx * dice.Between(-0.6, 0.4), center.y + ry * dice.Between(-0.65, 0.2)};
            canvas.Ellipse(spot, 3.5, 2).Fill(lit.Lighter(0.22));
        }
    }
}

// `width` is the width of the stem at its top; the roots spread to twice that, so 27 needs 54
// pixels of picture. The underside bulges towards y + 7, within the margin below the foot.
void DrawTrunk(Canvas& canvas, double width, double height) {
    const auto [x, y] = Foot(canvas);
    canvas
        .Path(Format("M %f %f Q %f %f %f %f L %f %f Q %f %f %f %f Q %f %f %f %f Z", x - width, y, x - width / 3, y - 8,
                     x - width / 2, y - height, x + width / 2, y - height, x + width / 3, y - 8, x + width, y, x, y + 7,
                     x - width, y))
        .FillOutlined(Paint::Linear({x - width / 2, 0}, kWood.Lighter(0.12), {x + width / 2, 0}, kWood.Darker(0.25)),
                      kOutline, 1);
}

void DrawTree(Canvas& canvas, Color leaves) {
    // The trunk goes first and the leaves hide its top. For the oak it ends at y 90, while the
    // leaf box reaches down to y 118.
    DrawTrunk(canvas, 16, 70);
    DrawFoliage(canvas, {2, 2, canvas.Width() - 4.0, canvas.Height() - 52.0}, leaves);
}

void DrawPine(Canvas& canvas, int) {
    const Point foot = Foot(canvas);
    DrawTrunk(canvas, 11, 40);
    // From the lowest tier upwards, each one lapping over the last: a tier is 58 high but the next
    // base is only 31 higher. In the 188 high picture the bases are at 154, 123, 92 and 61, and
    // the top one peaks at y 3, so a fifth tier would not fit.
    for (int tier = 0; tier < 4; ++tier) {
        const double base = foot.y - 26 - tier * 31, half = foot.x - 4 - tier * 10;
        const Color color = kLeaf.Mixed(kJade, 0.2).Lighter(tier * 0.05);
        canvas
            .Path(Format("M %f %f L %f %f L %f %f Q %f %f %f %f Z", foot.x - half, base, foot.x, base - 58,
                         foot.x + half, base, foot.x, base + 18, foot.x - half, base))
            .FillOutlined(Paint::Linear({foot.x - half, 0}, color.Lighter(0.1), {foot.x + half, 0}, color.Darker(0.3)),
                          color.Darker(0.5), 1.2);
    }
}

void DrawRock(Canvas& canvas, int) {
    // Fixed coordinates for a picture of 72 by 54, unlike the other props. A new size in kRock
    // does not scale the shape.
    canvas.Ellipse({38, 44}, 33, 8).Fill(kBlack.WithAlpha(0.2));
    canvas.Path("M 6 44 L 12 20 L 28 6 L 50 10 L 64 28 L 66 44 L 40 49 Z")
        .FillOutlined(kStone.Darker(0.2), kOutline, 1);
    canvas.Path("M 12 20 L 28 6 L 50 10 L 44 26 L 22 32 Z").Fill(kStone.Lighter(0.25));
    canvas.Path("M 6 44 L 12 20 L 22 32 L 44 26 L 40 49 Z").Fill(kStone);
}

// These heights serve both the wall painters and WallShape::Rise, so a change reaches the drawing
// and the size of its picture together.
constexpr int kStoneHeight = 62;
constexpr int kCopingHeight = 14;
constexpr int kFenceHeight = 38;

// Both draw a level piece whose base is y 0.
void DrawStoneWall(Canvas& canvas, double width) {
    constexpr int kCourses = 4, kStoneLength = 32;
    // The cast keeps the half pixel: 62 / 4 is 15.5, whereas whole division gives 15 and leaves 2
    // pixels bare under the coping.
    constexpr double kCourse = static_cast<double>(kStoneHeight) / kCourses;
    canvas.Rectangle({0, 0, width, kPropMargin}).Fill(kBlack.WithAlpha(0.16));
    canvas.Rectangle({0, -kStoneHeight, width, kStoneHeight}).Fill(kStone.Darker(0.4));
    Dice dice(3);
    for (int course = 0; course < kCourses; ++course) {
        // Odd courses start half a stone to the left. `-course % 2` is 0 or -1, as the remainder
        // takes the sign of its left side, so x starts at 0 or -16 and the picture's edge cuts the
        // first stone.
        for (double x = -course % 2 * kStoneLength / 2; x < width; x += kStoneLength) {
            const Color color = kStone.Darker(dice.Between(0, 0.16)).Mixed(kLeaf, course == 0 ? 0.18 : 0);
            // The inset bares the darker ground between the stones, which serves as mortar.
            canvas.Rectangle(Box{x, -(course + 1) * kCourse, kStoneLength, kCourse}.Inset(0.7), 2).Fill(color);
        }
    }
    // Stands out from the lighter slab by 1 pixel above and 3 below, as its edge and its shadow on
    // the stones.
    canvas.Rectangle({0, -kStoneHeight - kCopingHeight, width, kCopingHeight + 3}).Fill(kStone.Darker(0.4));
    canvas.Rectangle({0, 1.0 - kStoneHeight - kCopingHeight, width, kCopingHeight - 1}).Fill(kStone.Lighter(0.32));
}

void DrawFence(Canvas& canvas, double width) {
    for (const double y : {-14, -29})
        canvas.Rectangle({0, y, width, 5}).FillOutlined(kWood.Lighter(0.15), kOutline, 0.6);
    // Stretches the spacing so that a post ends each side. A width of 192 gives round(7.38) = 7
    // gaps of 26.14, and posts from x 1 to x 184. The loop's limit of 185 leaves a pixel of slack,
    // so rounding in the sums cannot drop the last post.
    const double gap = (width - 9) / std::round(width / 26);
    for (double x = 1; x < width - 7; x += gap) {
        canvas.Rectangle({x, 1 - kFenceHeight, 7, kFenceHeight}, 2).FillOutlined(kWood.Lighter(0.3), kOutline, 0.8);
    }
}

}  // namespace

namespace props {

// These constants are visible to other sources only because the header declares them extern; const
// alone would keep them local. The lambdas capture nothing, as they must to convert to the plain
// function pointer in Prop.
const Prop kHouse{"\\spr\\map\\house.spr", 272, 216, 228, 84, kRoof, [](Canvas& c, int) { DrawBuilding(c, 3, kRoof); }};
const Prop kCottage{"\\spr\\map\\cottage.spr", 248, 204, 204, 76, kSlate.Lighter(0.2), [](Canvas& c, int) {
                        DrawBuilding(c, 3, kSlate.Mixed(kBlue, 0.3).Lighter(0.1));
                    }};
const Prop kHall{
    "\\spr\\map\\hall.spr", 400, 240, 356, 104, kJade, [](Canvas& c, int) { DrawBuilding(c, 5, kJade.Darker(0.15)); }};
const Prop kStall{"\\spr\\map\\stall.spr", 140, 120, 100, 20, kRed, [](Canvas& c, int) {
                      DrawStall(c, kRed, {kOrange, kGreen, kYellow, kPink});
                  }};
const Prop kForge{"\\spr\\map\\forge.spr", 140, 120, 100, 20, kBlue, [](Canvas& c, int) {
                      DrawStall(c, kBlue, {kSteel, kGrey, kBronze, kSteel});
                  }};
// The only prop with more than one frame. The count must be the one that DrawFountain divides by,
// or its loop breaks.
const Prop kFountain{"\\spr\\map\\fountain.spr", 160, 132, 124, 52, kCyan, DrawFountain, kFountainFrames};
const Prop kLantern{"\\spr\\map\\lantern.spr", 32, 104, 2, 2, kClear, DrawLantern};
const Prop kPillar{"\\spr\\map\\pillar.spr", 64, 128, 32, 16, kGrey, DrawPillar};

const Prop kOak{
    "\\spr\\map\\oak.spr", 144, 168, 20, 8, kLeaf, [](Canvas& c, int) { DrawTree(c, kLeaf.Mixed(kGreen, 0.45)); }};
const Prop kBlossom{"\\spr\\map\\blossom.spr", 128, 156, 20, 8, kPink, [](Canvas& c, int) { DrawTree(c, kPink); }};
const Prop kPine{"\\spr\\map\\pine.spr", 104, 188, 20, 8, kLeaf.Darker(0.2), DrawPine};
const Prop kBush{"\\spr\\map\\bush.spr", 68, 50, 24, 8, kLeaf, [](Canvas& c, int) {
                     DrawFoliage(c, c.Bounds().Inset(3), kGreen.Darker(0.08));
                 }};
const Prop kRock{"\\spr\\map\\rock.spr", 72, 54, 40, 14, kGrey, DrawRock};
const Prop kTrunk{"\\spr\\map\\trunk.spr", 64, 128, 28, 8, kLeaf, [](Canvas& c, int) { DrawTrunk(c, 27, 116); }};
// Takes no ground, and has no trunk of its own in the picture.
const Prop kCrown{"\\spr\\map\\crown.spr", 240, 176, 0, 0, kClear, [](Canvas& c, int) {
                      DrawFoliage(c, c.Bounds().Inset(3), kOrange.Mixed(kYellow, 0.35));
                  }};

}  // namespace props

// Holds all the fields of the shape, so different shapes never share a path. A negative drop keeps
// its sign, as in wall_320_-160.
std::string WallShape::Path() const {
    return Format("\\spr\\map\\%s_%d_%d.spr", style == WallStyle::Stone ? "wall" : "fence", width, drop);
}

int WallShape::Rise() const { return style == WallStyle::Stone ? kStoneHeight + kCopingHeight : kFenceHeight; }

// A slanting piece needs room for its drop as well: stone with a drop of -160 gives 76 + 160 + 8 =
// 244.
int WallShape::Height() const { return Rise() + std::abs(drop) + kPropMargin; }

void AddWallArt(World& world, const WallShape& wall) {
    // Refers to `wall` without copying it, so the lambda must not outlive this call.
    const auto draw = [&wall](Canvas& canvas, int) {
        // A shear that moves points only up or down, so posts and joints stay upright. With stone,
        // width 320 and drop -160, the base starts at y 236 on the left and ends at 76 on the
        // right, where the wall's top just touches y 0. The width must not be 0.
        const cairo_matrix_t slant{1, static_cast<double>(wall.drop) / wall.width,
                                   0, 1,
                                   0, static_cast<double>(wall.Rise() + std::max(-wall.drop, 0))};
        cairo_transform(canvas.Context(), &slant);
        (wall.style == WallStyle::Stone ? DrawStoneWall : DrawFence)(canvas, wall.width);
    };
    world.AddSprite(wall.Path(), MakeSprite(wall.width, wall.Height(), 1, {.crop = false}, draw));
}

void AddSceneryArt(World& world) {
    using namespace props;
    // A new prop has to be added here too, or no sprite is made for it by this function.
    for (const Prop* prop : {&kHouse, &kCottage, &kHall, &kStall, &kForge, &kFountain, &kLantern, &kPillar, &kOak,
                             &kBlossom, &kPine, &kBush, &kRock, &kTrunk, &kCrown}) {
        // Captures the pointer by value, since the loop variable is gone when the task runs later.
        // What it points to lasts as long as the program.
        world.AddLater([prop](World& later) {
            // Still buildings are placed by their corner, so their frames must not be cropped.
            const SpriteLayout layout{.centerX = prop->width / 2,
                                      .centerY = prop->height - kPropMargin,
                                      .interval = kFrameInterval,
                                      .crop = false};
            later.AddSprite(prop->path, MakeSprite(prop->width, prop->height, prop->frames, layout, prop->draw));
        });
    }
}

}  // namespace sample
