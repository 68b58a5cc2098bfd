// Draws the missiles, casts, states and target rings. Each is drawn around its point on the ground, at the origin.
#include "sample/skill_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/format.h"
#include "sample/kit/glyph.h"
#include "sample/kit/sprite.h"
#include "sample/skill_ids.h"
#include "sample/world.h"

namespace sample {
namespace {

using namespace palette;

// Angles are mostly kept as fractions of a turn and multiplied by this just before a sine or
// cosine, so adding a whole number to a phase changes nothing.
constexpr double kTurn = 2 * std::numbers::pi;
// Missiles must fly low to touch anyone, so their pictures make up the way to a figure's chest.
constexpr Point kChest = {0, -44};

// What a draw function gets for one frame. AddEffect works time out as frame over frame count, so
// it never reaches 1: four frames give 0, 0.25, 0.5 and 0.75. A picture that would look the same
// at 1 as at 0 therefore loops without a jump.
struct Moment {
    double time;     // 0 up to 1 through the animation
    // Measured from screen right and growing clockwise, so 90 points down. It is filled in for all
    // sprites, but only the pictures that turn with their flight read it.
    double degrees;  // where a missile points on the screen
    Color color;

    // Rises from 0 to 1 at half time and falls back towards 0, so what swells by it also closes
    // its loop.
    double Swell() const { return std::sin(time * std::numbers::pi); }
};

// On a circle that lies on the ground when `flatten` is a half.
Point OnRing(Point center, double turns, double radius, double flatten = 1) {
    // Screen y grows downwards, so rising turns run clockwise: 0 is the right edge, 0.25 the
    // bottom, which is the near side of a ground ring, and 0.75 the far side.
    return {center.x + std::cos(turns * kTurn) * radius, center.y + std::sin(turns * kTurn) * radius * flatten};
}

// The fractional part: 1.37 becomes 0.37. Taking the floor keeps the result from 0 up to 1 for
// negative values too.
double Cycle(double value) { return value - std::floor(value); }

// Fades to the same color at zero alpha, so the disc has no visible rim.
void Glow(Canvas& canvas, Point at, double radius, Color color) {
    canvas.Circle(at, radius).Fill(Paint::Radial(at, radius, color, color.WithAlpha(0)));
}

void Twinkle(Canvas& canvas, Point at, double size, Color color) {
    // The path is a star whose tips lie 1 from its centre, so size is the tip distance in pixels.
    // The lower bound keeps the scale above zero for callers that shrink the star as time passes.
    const Canvas::Transform place(canvas, at, 0, std::max(size, 0.1));
    canvas.Path("M 0 -1 Q 0.12 -0.12 1 0 Q 0.12 0.12 0 1 Q -0.12 0.12 -1 0 Q -0.12 -0.12 0 -1 Z").Fill(color);
}

// ---- In flight

void DrawComet(Canvas& canvas, const Moment& now, double size) {
    // The comet is drawn heading right with its tail along negative x, and the transform turns it
    // to its flight. Any new part must follow the same axis.
    const Canvas::Transform place(canvas, kChest, now.degrees, size);
    // One whole swing per cycle, so the last frame leads back into the first.
    const double wag = std::sin(now.time * kTurn) * 4;
    Glow(canvas, {}, 24, now.color.WithAlpha(0.6));
    canvas.Path(Format("M 0 -12 C 16 -12 16 12 0 12 Q -20 10 -42 %.1f Q -20 -10 0 -12 Z", wag))
        .Fill(Paint::Linear({4, 0}, now.color, {-44, 0}, now.color.Darker(0.2).WithAlpha(0.25)));
    // The bright core bends half as far and the opposite way, which makes the tail seem to ripple
    // rather than swing stiffly.
    canvas.Path(Format("M 1 -7 C 11 -7 11 7 1 7 Q -10 5 -20 %.1f Q -10 -5 1 -7 Z", -wag / 2))
        .Fill(now.color.Lighter(0.75));
    canvas.Circle({-24 - now.time * 16, wag * 2}, 2.2).Fill(now.color.Lighter(0.5));
}

void DrawLargeComet(Canvas& canvas, const Moment& now) { DrawComet(canvas, now, 1.15); }
void DrawSmallComet(Canvas& canvas, const Moment& now) { DrawComet(canvas, now, 0.65); }

// Uses the direction but not the time, which is why its row in kEffects has a single frame for
// each direction.
void DrawShard(Canvas& canvas, const Moment& now) {
    const Canvas::Transform place(canvas, kChest, now.degrees);
    canvas.Path("M 0 -4 L -44 0 L 0 4 Z").Fill(now.color.Lighter(0.5).WithAlpha(0.5));
    canvas.Path("M 24 0 L -4 -7 L -16 0 L -4 7 Z").FillOutlined(now.color, kBlue.Darker(0.2), 1.2);
    canvas.Path("M 22 0 L -4 -6 L -14 0 Z").Fill(kWhite.WithAlpha(0.85));
}

void DrawCrescent(Canvas& canvas, const Moment& now) {
    const Canvas::Transform place(canvas, kChest, now.degrees);
    canvas.Path("M -12 -30 C 30 -20 30 20 -12 30 Q -34 0 -12 -30 Z")
        .Fill(Paint::Linear({16, 0}, now.color.WithAlpha(0.8), {-22, 0}, now.color.WithAlpha(0)));
    canvas.Path("M -12 -30 C 30 -20 30 20 -12 30 C 16 16 16 -16 -12 -30 Z").FillOutlined(kWhite, now.color, 1.2);
}

void DrawTalisman(Canvas& canvas, const Moment& now) {
    Glow(canvas, kChest, 24, now.color.WithAlpha(0.6));
    // The spin comes from time and the flight direction is ignored, so one direction is enough.
    // The eight frames of its row are 45 degrees apart.
    const Canvas::Transform place(canvas, kChest, now.time * 360);
    canvas.Rectangle({-7, -16, 14, 32}, 1).FillOutlined(now.color, kWood, 1);
    canvas.Path("M -3 -11 L 3 -11 M 0 -11 L 0 -3 M -3 -3 Q 7 1 0 4 Q -6 7 3 11").Stroke(kRed, 1.8);
}

void DrawBoomerang(Canvas& canvas, const Moment& now) {
    canvas.Circle(kChest, 21).Stroke(now.color.Lighter(0.5).WithAlpha(0.45), 3);
    for (int blade = 0; blade < 3; ++blade) {
        // A cycle turns the blades by only 120 degrees, which brings each one to where the next
        // began. Three frames, 40 degrees apart, are thus a complete loop; another number of
        // blades would need another angle.
        const Canvas::Transform place(canvas, kChest, (blade + now.time) * 120);
        canvas.Path("M 0 -5 Q 14 -12 22 4 Q 10 -1 0 5 Z").FillOutlined(kSteel, kSlate, 1.2);
    }
    canvas.Circle(kChest, 5).FillOutlined(now.color, kSlate, 1.2);
}

void DrawPearl(Canvas& canvas, const Moment& now) {
    Glow(canvas, kChest, 20 + 4 * now.Swell(), now.color);
    canvas.Circle(kChest, 9).FillOutlined(Paint::Radial({-3, kChest.y - 3}, 12, kWhite, now.color),
                                          now.color.Darker(0.3), 1);
    Twinkle(canvas, OnRing(kChest, now.time, 13), 5, kWhite);
}

void DrawWhirl(Canvas& canvas, const Moment& now) {
    for (int level = 0; level < 8; ++level) {
        // Stacks eight rings 11 pixels apart, from radius 6 at the ground to 34 at the top. Each
        // level is 0.14 of a turn ahead of the one below, so the sideways sway travels along the
        // column.
        const Point center = {std::sin((now.time + level * 0.14) * kTurn) * 4, -level * 11.0};
        const double radius = 6 + level * 4;
        canvas.Ellipse(center, radius, radius * 0.36)
            .FillAndStroke(now.color.WithAlpha(0.55), kWhite.WithAlpha(0.8), 1.6);
        canvas.Circle(OnRing(center, now.time + level * 0.37, radius, 0.36), 2).Fill(kWood);
    }
}

// ---- Standing

void DrawTongue(Canvas& canvas, Point foot, double height, double sway, Color color) {
    // The path is one unit tall with its foot at the origin, so height scales the width and the
    // lean as well. A sway of 0.16 at height 44 moves the tip about 7 pixels sideways.
    const Canvas::Transform place(canvas, foot, 0, height);
    canvas.Path(Format("M 0 0 C -0.46 0 -0.3 -0.52 %.2f -1 C 0.22 -0.56 0.46 0 0 0 Z", sway)).Fill(color);
}

// Three frames of catching, then six that loop.
void DrawFlame(Canvas& canvas, const Moment& now) {
    // Full size is reached at a third of the time: 0.3 + 2.1 / 3 = 1, which is frame 3 of 9. The
    // missile table's loop starts at that frame, so a change here needs one there.
    const double size = std::min(0.3 + now.time * 2.1, 1.0);
    // One and a half turns over nine frames make exactly one turn over the last six, which is what
    // lets frames 3 to 8 repeat without a jump.
    const double beat = now.time * 1.5 * kTurn;
    canvas.Ellipse({}, 26 * size, 11 * size).Fill(now.color.WithAlpha(0.35));
    for (const double side : {-1.0, 1.0}) {
        DrawTongue(canvas, {side * 11, 3}, (44 + 8 * std::sin(beat + side * 2)) * size, side * 0.16, kRed);
    }
    DrawTongue(canvas, {0, 5}, (72 + 8 * std::sin(beat)) * size, 0.1 * std::cos(beat), now.color);
    // Leans against the outer tongue and stretches a quarter beat apart from it, so the two do not
    // move as one shape.
    DrawTongue(canvas, {0, 4}, (40 + 6 * std::cos(beat)) * size, -0.1 * std::cos(beat), kYellow.Lighter(0.3));
}

void DrawSpikes(Canvas& canvas, const Moment& now, double size) {
    const Canvas::Transform scale(canvas, {}, 0, size);
    struct Spike {
        Point foot;
        double degrees, size;
    };
    // Growth, sinking and the cap of 1, whichever is least. With eight frames it runs 0.35, 0.975,
    // then 1 through frame 5, then 0.75 and 0.375. It stays above zero, as the scale below needs.
    const double risen = std::min({0.35 + now.time * 5, (1 - now.time) * 3, 1.0});
    canvas.Ellipse({}, 24, 10).Fill(now.color.Darker(0.5).WithAlpha(0.35 * risen));
    for (const Spike& spike : {Spike{{0, 0}, 3, 1}, Spike{{-11, 3}, -22, 0.6}, Spike{{11, 4}, 24, 0.5}}) {
        const Canvas::Transform place(canvas, spike.foot, spike.degrees, spike.size * risen);
        canvas.Path("M -11 0 L -8 -34 L 0 -62 L 9 -30 L 11 0 L 0 4 Z")
            .FillOutlined(now.color, now.color.Darker(0.55), 1.5);
        // Covers the left part of the spike with a lighter tone after the outline is drawn, so it
        // reads as a lit face.
        canvas.Path("M -11 0 L -8 -34 L 0 -62 L 0 4 Z").Fill(now.color.Lighter(0.45));
    }
}

void DrawTallSpikes(Canvas& canvas, const Moment& now) { DrawSpikes(canvas, now, 1); }
void DrawLowSpikes(Canvas& canvas, const Moment& now) { DrawSpikes(canvas, now, 0.6); }

void DrawLightning(Canvas& canvas, const Moment& now) {
    // The seed is the third of the animation: with six frames it runs 0, 0, 1, 1, 2, 2. The bolt
    // therefore holds a shape for two frames and then jumps to another.
    Dice dice(static_cast<uint64_t>(now.time * 3));
    std::string path = "M 0 0";
    // Nine joints, 30 pixels apart, reach 270 above the ground. The sprite's row sets a height of
    // 280 for this, where the default of 104 would cut the bolt off.
    for (int y = -30; y >= -270; y -= 30) path += Format(" L %.1f %d", dice.Between(-18, 18), y);
    const double strength = 1 - now.time * 0.8;
    canvas.Ellipse({}, 20 + 30 * now.time, 10 + 15 * now.time).Stroke(now.color.Lighter(0.6).WithAlpha(strength), 4);
    canvas.Path(path).Stroke(now.color.WithAlpha(0.6 * strength), 15 * strength);
    canvas.Path(path).Stroke(kWhite, 5 * strength);
    Glow(canvas, {0, -10}, 38, kWhite.WithAlpha(strength));
}

void DrawOmen(Canvas& canvas, const Moment& now) {
    // Closes in on the strike point, from 48 to about 21 pixels in the last of six frames. Its
    // ellipse is half as high as wide, like the other ground rings.
    const double radius = 48 - 32 * now.time;
    canvas.Ellipse({}, radius, radius / 2).FillAndStroke(now.color.WithAlpha(0.25), now.color.Lighter(0.4), 2.5);
}

void DrawDust(Canvas& canvas, const Moment& now) {
    for (int puff = 0; puff < 4; ++puff) {
        // The four puffs sit a quarter turn apart, spreading outwards and rising as they fade. The
        // extra 0.1 keeps them off the axes.
        const Point at = OnRing({0, -10 * now.time}, puff / 4.0 + 0.1, 6 + 12 * now.time, 0.5);
        Glow(canvas, at, 12, now.color.WithAlpha(1 - now.time));
    }
}

void DrawMiasma(Canvas& canvas, const Moment& now) {
    constexpr int kPuffs = 10;
    for (int puff = 0; puff < kPuffs; ++puff) {
        // Each puff moves just a tenth of the circle in a cycle, to its neighbour's starting
        // place, so the ring loops while it drifts slowly. Its radius of 84 plus a glow of 34
        // stays inside the reach of 120.
        const Point at = OnRing({0, -6}, (puff + now.time) / kPuffs, 84, 0.5);
        Glow(canvas, at, 34, now.color.WithAlpha(0.65));
        // The offset starts the bubbles at different heights. Each is fully transparent by the
        // time its rise wraps to 0, so the jump back to its vent goes unseen.
        const double rise = Cycle(now.time + puff * 0.37);
        const Point vent = OnRing({}, puff * 0.1, 70, 0.5);
        canvas.Circle({vent.x, vent.y - 30 * rise}, 2 + 3 * rise)
            .Stroke(now.color.Lighter(0.6).WithAlpha(1 - rise), 1.5);
    }
}

void DrawPulse(Canvas& canvas, const Moment& now) {
    // Grows towards 106 pixels, which is why its row has a reach of 110 instead of the default.
    const double radius = 36 + 70 * now.time;
    canvas.Ellipse({}, radius, radius / 2).Stroke(now.color.Lighter(0.5).WithAlpha(0.7 * (1 - now.time)), 3);
}

// ---- Once

void DrawBurst(Canvas& canvas, const Moment& now) {
    const double fade = 1 - now.time;
    Glow(canvas, kChest, 28 + 24 * now.time, now.color.WithAlpha(fade));
    canvas.Circle(kChest, 12 + 30 * now.time).Stroke(now.color.Lighter(0.4).WithAlpha(fade), 6 * fade);
    for (int bit = 0; bit < 9; ++bit) {
        // The square root throws the bits out fast and then slows them: at a quarter of the time
        // they are halfway. Odd ones fly to 50 pixels and even ones to 36.
        canvas.Circle(OnRing(kChest, bit / 9.0, (bit % 2 ? 50 : 36) * std::sqrt(now.time)), 5 * fade).Fill(now.color);
    }
    Twinkle(canvas, kChest, 30 * fade, kWhite);
}

void DrawHit(Canvas& canvas, const Moment& now) {
    const Canvas::Transform place(canvas, {0, -54}, 20);
    for (int ray = 0; ray < 6; ++ray) {
        // The inner end moves faster than the outer one, so a ray shortens from 12 pixels to under
        // 6 in the last of five frames while it flies outwards and thins.
        canvas.Line({OnRing({}, ray / 6.0, 8 + 22 * now.time), OnRing({}, ray / 6.0, 20 + 14 * now.time)})
            .Stroke(now.color, 4 * (1 - now.time));
    }
    Twinkle(canvas, {}, 28 * (1 - now.time), kWhite);
}

void DrawCast(Canvas& canvas, const Moment& now) {
    const Color color = now.color.Lighter(0.35).WithAlpha(std::min(now.Swell() * 1.5 + 0.2, 1.0));
    for (int mote = 0; mote < 7; ++mote) {
        const Point foot = OnRing({}, mote / 7.0 + now.time * 0.3, 38, 0.5);
        // The remainder scatters the speeds: motes 0 to 6 get 60, 77, 94, 66, 83, 100 and 72. From
        // the far edge of the ring the fastest can near 127 pixels with its star, so the rows that
        // use this have a height of 130.
        const double rise = now.time * (60 + mote * 17 % 45);
        canvas.Line({{foot.x, foot.y - rise * 0.6}, {foot.x, foot.y - rise}})
            .Stroke(color.WithAlpha(color.alpha / 2), 2);
        Twinkle(canvas, {foot.x, foot.y - rise}, 8, color);
    }
}

// ---- States and rings

void DrawRing(Canvas& canvas, const Moment& now) {
    const double radius = 36 + 2 * now.Swell();
    canvas.Ellipse({}, radius, radius / 2).FillAndStroke(now.color.WithAlpha(0.2), now.color, 3);
    for (int dot = 0; dot < 4; ++dot) {
        // A quarter turn per cycle takes each dot to the next one's place, so a few frames are
        // enough for endless circling.
        canvas.Ellipse(OnRing({}, (dot + now.time) / 4, radius, 0.5), 4.5, 3).Fill(now.color.Lighter(0.6));
    }
}

void DrawHalo(Canvas& canvas, const Moment& now) {
    canvas.Ellipse({}, 48, 24).FillAndStroke(now.color.WithAlpha(0.18), now.color.Lighter(0.4), 2);
    for (int star = 0; star < 6; ++star) Twinkle(canvas, OnRing({}, (star + now.time) / 6, 48, 0.5), 7, kWhite);
}

void DrawRoots(Canvas& canvas, const Moment& now) {
    for (int root = 0; root < 7; ++root) {
        const Point foot = OnRing({}, root / 7.0, 28, 0.5);
        const double sway = 4 * std::sin((now.time + root * 0.3) * kTurn);
        // DrawTongue takes its lean as a share of the height, hence the division by 24. The tip
        // ends at half the foot's x plus the sway: a root at x 28 bends to about 14, so the roots
        // close in on the legs.
        DrawTongue(canvas, foot, 24, (sway - foot.x / 2) / 24, now.color);
    }
}

// Passes behind the body in the second half of its round.
void DrawCirclingShield(Canvas& canvas, const Moment& now) {
    // In the first half of the cycle the shield is low on its flattened orbit, in front of the
    // body, and in the second half high, behind it. AddStates writes the same split to its table,
    // so reversing the circling would put the shield on the wrong side.
    const Point at = OnRing({0, -50}, now.time, 40, 0.4);
    Glow(canvas, at, 20, now.color.WithAlpha(0.7));
    DrawGlyph(canvas, Glyph::Shield, Box::Around(at, 24), now.color.Lighter(0.3), kWood);
}

void DrawDizzyStars(Canvas& canvas, const Moment& now) {
    for (int star = 0; star < 3; ++star) {
        // Circles the sprite's own point, not a head: the Place and Height columns of the state
        // table lift it there.
        DrawGlyph(canvas, Glyph::Star, Box::Around(OnRing({}, (star + now.time) / 3, 24, 0.3), 15), now.color, kWood);
    }
}

void DrawBubbles(Canvas& canvas, const Moment& now) {
    for (int bubble = 0; bubble < 4; ++bubble) {
        // Wraps while the bubble is transparent, as in DrawMiasma.
        const double rise = Cycle(now.time + bubble * 0.29);
        canvas.Circle({bubble * 14.0 - 21, 12 - 30 * rise}, 3 + 4 * rise)
            .FillAndStroke(now.color.WithAlpha(1 - rise), now.color.Darker(0.4).WithAlpha(1 - rise), 1.2);
    }
}

void DrawBan(Canvas& canvas, const Moment& now) {
    DrawGlyph(canvas, Glyph::Ban, Box::Around({26, -3 * now.Swell()}, 22), now.color, kWhite);
}

// The client shows it at less than a third of this size.
void DrawUsedItem(Canvas& canvas, const Moment& now) {
    DrawGlyph(canvas, Glyph::Potion, Box::Around({0, -34}, 100), now.color.WithAlpha(1 - now.time),
              kWhite.WithAlpha(1 - now.time));
}

// The client places it far up and to the left of the companion, so it hangs below its point and to the right.
void DrawRescueBubble(Canvas& canvas, const Moment& now) {
    // Its lowest edge is 130 pixels below the point. Only a third of that would fit under the
    // default reach, so its entry asks for a reach of 200, which leaves 133 below, and a height of
    // just 1, since nothing is drawn above the point.
    const Point at = {50, 110 - 8 * now.Swell()};
    canvas.Circle(at, 20).FillOutlined(kWhite, kInk, 1.5);
    DrawGlyph(canvas, Glyph::Shield, Box::Around(at, 26), now.color);
}

// ---- The sprites

struct EffectSprite {
    std::string_view name;
    void (*draw)(Canvas&, const Moment&);
    Color color;
    int frames;  // for each direction
    int directions = 1;
    // Also sets the room below the point, which is two thirds of it: 56 makes a sprite 112 pixels
    // wide with 37 below.
    int reach = 56;    // pixels to each side of the point
    int height = 104;  // pixels above it
};

// Neighbouring headings are 22.5 degrees apart on the ground. Worth its sixteenfold frames only
// for a picture that reads the degrees.
constexpr int kAimed = 16;

// The skill and missile tables refer to these rows by name through EffectPath, which merely joins
// strings, so a name changed here must be changed there too.
constexpr EffectSprite kEffects[] = {
    {"spark", DrawSmallComet, kCyan.Lighter(0.2), 3, kAimed},
    {"ember", DrawSmallComet, kOrange, 2, kAimed},
    {"fireball", DrawLargeComet, kOrange, 3, kAimed},
    {"seeker", DrawLargeComet, kPurple, 3, kAimed},
    {"shard", DrawShard, kCyan, 1, kAimed},
    {"crescent", DrawCrescent, kCyan, 1, kAimed},
    {"talisman", DrawTalisman, kYellow, 8},
    {"boomerang", DrawBoomerang, kJade, 3},
    {"pearl", DrawPearl, kPink, 8},
    {"whirl", DrawWhirl, kSand, 6},
    {"flame", DrawFlame, kOrange, 9},
    {"spike_ice", DrawTallSpikes, kCyan, 8},
    {"spike_rock", DrawLowSpikes, kEarth.Darker(0.2), 8},
    {"lightning", DrawLightning, kPurple, 6, 1, 56, 280},
    {"omen", DrawOmen, kPurple, 6},
    {"dust", DrawDust, kSand, 4},
    {"miasma", DrawMiasma, kPurple, 10, 1, 120},
    {"pulse", DrawPulse, kJade, 9, 1, 110},
    {"burst_blue", DrawBurst, kBlue, 6},
    {"burst_fire", DrawBurst, kOrange, 7},
    {"burst_ice", DrawBurst, kCyan, 6},
    {"burst_spirit", DrawBurst, kPurple, 6},
    {"hit", DrawHit, kYellow, 5},
    {"cast", DrawCast, kGold, 12, 1, 56, 130},
    {"heal", DrawCast, kGreen, 16, 1, 56, 130},
};

constexpr int kStateFrames = 12;
// Used by the rows placed overhead; the others keep a height of 0.
constexpr int kOverHead = 132;

struct StateSprite {
    // The value that a skill's StateSpecialId holds to show this picture.
    StateGraphic id;
    EffectSprite sprite;
    std::string_view place;
    int height = 0;
};

// In the order of their ids.
constexpr StateSprite kStates[] = {
    {kGraphicPinned, {"pinned", DrawRoots, kCyan, kStateFrames}, "脚底"},
    {kGraphicRooted, {"rooted", DrawRoots, kLeaf, kStateFrames}, "脚底"},
    {kGraphicSilenced, {"silenced", DrawBan, kRed, kStateFrames}, "头顶", kOverHead},
    {kGraphicIronSkin, {"iron_skin", DrawCirclingShield, kGold, 2 * kStateFrames, 1, 62}, "身上"},
    {kGraphicSerenity, {"serenity", DrawHalo, kJade, kStateFrames}, "脚底"},
    {kGraphicPoisoned, {"poisoned", DrawBubbles, kPurple, kStateFrames}, "头顶", kOverHead},
    {kGraphicStunned, {"stunned", DrawDizzyStars, kYellow, kStateFrames}, "头顶", kOverHead},
};

void AddEffect(World& world, std::string path, const EffectSprite& effect) {
    // The closure owns the path and a copy of the effect, because AddSkillEffects passes
    // temporaries that are gone once the call returns. The name inside is only a view, which is
    // fine for the literals used here.
    world.AddLater([path = std::move(path), effect](World& later) {
        constexpr int kStepMilliseconds = 56;
        const SpriteLayout layout = {effect.reach, effect.height, effect.directions, kStepMilliseconds};
        // Frames run through one direction after another. With 3 frames and 16 directions, frame
        // 20 is direction 6 at time 2/3.
        const auto draw = [&effect](Canvas& canvas, int frame) {
            // Direction 0 points down the screen, where the ground is seen at half its depth.
            const double heading = kTurn * (frame / effect.frames) / effect.directions;
            // Halving the cosine applies the ground's foreshortening. Heading 0 gives 90 degrees,
            // straight down, and a quarter turn gives 180, left; an eighth gives about 153 rather
            // than 135.
            const double degrees = std::atan2(std::cos(heading) / 2, -std::sin(heading)) * 360 / kTurn;
            // Puts the ground point at the origin for the draw functions. It has to agree with the
            // reach and height given in the layout.
            const Canvas::Transform origin(canvas,
                                           {static_cast<double>(effect.reach), static_cast<double>(effect.height)});
            effect.draw(canvas, {static_cast<double>(frame % effect.frames) / effect.frames, degrees, effect.color});
        };
        const int below = effect.reach * 2 / 3;
        later.AddSprite(
            path, MakeSprite(2 * effect.reach, effect.height + below, effect.frames * effect.directions, layout, draw));
    });
}

// Adds the sprites and their table in one loop, so that the frame counts in the rows cannot drift
// from those of the pictures.
void AddStates(World& world) {
    Table table("Id | Sprite | Place | Loop | BehindFrom | BehindUntil | Frames | Directions | Interval | Height");
    for (const StateSprite& state : kStates) {
        const int frames = state.sprite.frames;
        AddEffect(world, EffectPath(state.sprite.name), state.sprite);
        table.AddRow({{"Id", state.id},
                      {"Sprite", EffectPath(state.sprite.name)},
                      {"Place", state.place},
                      {"Loop", "循环"},
                      {"BehindFrom", frames / 2},
                      {"BehindUntil", frames},
                      {"Frames", frames},
                      {"Directions", 1},
                      {"Interval", frames * 3 / 2},
                      {"Height", state.height}});
    }
    world.AddTable("\\settings\\npcres\\状态图形表.txt", table);
}

}  // namespace

void AddSkillEffects(World& world) {
    constexpr int kRingFrames = 5;
    for (const EffectSprite& effect : kEffects) AddEffect(world, EffectPath(effect.name), effect);
    AddStates(world);
    // These four have fixed paths of their own, so they bypass EffectPath, and their entries leave
    // out the name, which AddEffect does not read.
    AddEffect(world, "\\Spr\\Ui4\\头顶图标\\脚底选中红.spr", {{}, DrawRing, kRed, kRingFrames});
    AddEffect(world, "\\Spr\\Ui4\\头顶图标\\脚底选中绿.spr", {{}, DrawRing, kGreen.Lighter(0.2), kRingFrames});
    AddEffect(world, "\\spr\\use_item.spr", {{}, DrawUsedItem, kRed, 6});
    AddEffect(world, "\\spr\\ui4\\表情泡泡\\护主.spr", {{}, DrawRescueBubble, kBlue, 18, 1, 200, 1});
}

}  // namespace sample
