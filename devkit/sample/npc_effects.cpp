// What plays over any character: the instant effects and the flying numbers.
#include <cmath>
#include <numbers>
#include <string>

#include "sample/kit/glyph.h"
#include "sample/kit/sprite.h"
#include "sample/npc_ids.h"
#include "sample/world.h"

namespace sample {
namespace {

constexpr int kEffectWidth = 140, kEffectHeight = 190, kEffectFrames = 14;
// Centred, with 30 pixels left below for the ring on the ground, whose lower half reaches 27 at
// most, plus half its stroke.
constexpr Point kFeet{70, 160};
constexpr Color kOutline = palette::kBlack.WithAlpha(0.85);

// `time` runs from 0 to 1 over the effect.
template <typename Draw>
devkit::Sprite MakeEffect(Draw draw) {
    // 14 frames at 70 milliseconds make an effect of just under a second.
    const SpriteLayout layout{
        .centerX = static_cast<int>(kFeet.x), .centerY = static_cast<int>(kFeet.y), .interval = 70};
    return MakeSprite(kEffectWidth, kEffectHeight, kEffectFrames, layout, [&draw](Canvas& canvas, int frame) {
        // Samples the middle of each frame, from 0.036 to 0.964. The sine is then above 0
        // throughout, about 0.11 at both ends, so no frame is blank while the effect still swells
        // and fades evenly.
        const double time = (frame + 0.5) / kEffectFrames;
        draw(canvas, time, std::sin(time * std::numbers::pi));
    });
}

// A ring that spreads on the ground while sparks rise from it.
devkit::Sprite MakeRisingSparks(Color color, Glyph spark) {
    return MakeEffect([=](Canvas& canvas, double time, double strength) {
        const Box column{kFeet.x - 30, 10, 60, kFeet.y - 2};
        canvas.Rectangle(column, 18).Fill(Paint::Vertical(column, color.WithAlpha(0), color.WithAlpha(0.4 * strength)));
        const double radius = 22 + 32 * time;
        canvas.Ellipse(kFeet, radius, radius / 2).Stroke(color.Lighter(0.3).WithAlpha(strength), 3);

        // Made anew in every frame with the same number, so spark i draws the same start and speed
        // each time and only `time` moves it. One Dice shared by the frames would make the sparks
        // jump about.
        Dice dice(7);
        for (int i = 0; i < 9; ++i) {
            const double start = dice.Between(0, 30);  // a draw a statement, in the order that any compiler keeps
            const double speed = dice.Between(50, 120);
            // The highest a spark can get is 160 - 30 - 120 = 10, which keeps it inside the
            // picture.
            const Point at{kFeet.x + (i - 4) * 10, kFeet.y - start - time * speed};
            DrawGlyph(canvas, spark, Box::Around(at, 6 + 10 * strength), color.Lighter(0.4).WithAlpha(strength));
        }
    });
}

devkit::Sprite MakeShield() {
    return MakeEffect([](Canvas& canvas, double time, double strength) {
        const Point chest{kFeet.x, kFeet.y - 52};
        const double radius = 54 + 10 * time;
        // Clear in the middle and gold at the rim, so the character stays visible. The final
        // radius of 64 leaves 6 pixels at the sides.
        canvas.Circle(chest, radius)
            .FillAndStroke(
                Paint::Radial(chest, radius, palette::kGold.WithAlpha(0), palette::kGold.WithAlpha(strength / 2)),
                palette::kYellow.WithAlpha(strength), 2);
    });
}

void AddInstantEffects(World& world) {
    constexpr int kFirstRow = 2;
    Table table("Number | Name | Sprite");
    // Writes the row and returns the path that it wrote, so the table and the sprite cannot name
    // different files. The number sets the row: shadow 20 goes to row 22.
    const auto list = [&table](int number, const std::string& folder, const std::string& name) {
        const std::string path = "\\spr\\" + folder + "\\" + name + ".spr";
        table.SkipToRow(number + kFirstRow).AddRow({{"Number", number}, {"Name", name}, {"Sprite", path}});
        return path;
    };
    world.AddSprite(list(kInstantLevelUp, "instant", "level_up"), MakeRisingSparks(palette::kYellow, Glyph::Star));
    world.AddSprite(list(kInstantRevive, "instant", "revive"), MakeRisingSparks(palette::kCyan, Glyph::Sparkle));
    world.AddSprite(list(kInstantDeath, "instant", "death"), MakeRisingSparks(palette::kGrey, Glyph::Drop));
    // Drawn along with the figures.
    list(kShadowSmall, "figure", "shadow_small");
    list(kShadowMedium, "figure", "shadow_medium");
    list(kShadowLarge, "figure", "shadow_large");
    // Handed over once all six rows are in.
    world.AddTable("\\settings\\npcres\\瞬间特效.txt", table);
    // Does not go through `list`, so it has a sprite but no row in this table.
    world.AddSprite("\\spr\\skill\\magic\\金刚护体.spr", MakeShield());
}

// The client places a number at a character's feet, so its reference point lies this far below the glyph.
constexpr int kNumberLift = 70;

template <typename TextOfFrame>
devkit::Sprite MakeLettering(int width, int frames, Color color, double size, double growth, TextOfFrame textOf) {
    constexpr int kHeight = 64;
    // Puts the middle of the text 32 to the right of the reference point and 70 above it, whatever
    // the width: 72 gives centerX 4, and 96 gives 16.
    const SpriteLayout layout{.centerX = width / 2 - 32, .centerY = kHeight / 2 + kNumberLift};
    return MakeSprite(width, kHeight + kNumberLift, frames, layout, [&](Canvas& canvas, int frame) {
        // Covers only the top 64 rows. The 70 below stay empty and make room for the reference
        // point at y 102.
        const Box box{0, 0, static_cast<double>(width), kHeight};
        canvas.Text(textOf(frame), box, size + growth * frame)
            .FillOutlined(Paint::Vertical(box.Inset(18), color.Lighter(0.6), color), kOutline, 3);
    });
}

void AddFlyingNumbers(World& world) {
    constexpr std::string_view kGlyphs = "0123456789-";
    constexpr int kCriticalStages = 4;
    // The views point into a string literal, so they stay valid after this function returns.
    const auto glyph = [=](int n) { return kGlyphs.substr(n, 1); };
    // One frame for each glyph: frames 0 to 9 show the digits and frame 10 the minus sign.
    world.AddSprite("\\Spr\\blood\\damage.spr", MakeLettering(72, kGlyphs.size(), palette::kRed, 27, 0, glyph));
    world.AddSprite("\\Spr\\blood\\击空.spr",
                    MakeLettering(96, 1, palette::kSteel, 22, 0, [](int) { return "Trượt"; }));
    // Here each glyph has a sprite of its own, named after it. The text ignores the frame, and
    // only the size grows: 29, 31.5, 34 and 36.5.
    for (int n = 0; n < std::ssize(kGlyphs); ++n) {
        world.AddSprite("\\Spr\\blood\\" + std::string(glyph(n)) + ".spr",
                        MakeLettering(72, kCriticalStages, palette::kOrange, 29, 2.5, [&](int) { return glyph(n); }));
    }
}

}  // namespace

void AddNpcEffects(World& world) {
    AddInstantEffects(world);
    AddFlyingNumbers(world);
}

}  // namespace sample
