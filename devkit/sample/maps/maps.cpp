// The sample maps with their list and their sky, and the pictures that the map view shows over characters.
#include <set>
#include <string>

#include "base/format.h"
#include "sample/kit/sprite.h"
#include "sample/maps/map_plan.h"

namespace sample {
namespace {

using namespace palette;

constexpr int kLifeBarStyles = 4;
constexpr int kArrowSide = 13;

void AddSky(World& world) {
    constexpr std::string_view kPath = "\\maps\\sky.jpg";
    Canvas sky(800, 450);
    sky.Rectangle(sky.Bounds()).Fill(Paint::Vertical(sky.Bounds(), kBlue.Lighter(0.35), kCyan.Lighter(0.7)));
    // A fixed seed, so the mountains are the same each time.
    Dice dice(5);
    // From the farthest range to the nearest: each starts 42 pixels lower and is less light, and
    // is painted over the one before.
    for (int range = 0; range < 3; ++range) {
        for (double x = -40; x < sky.Width(); x += dice.Between(70, 150)) {
            const double top = 30 + range * 42 + dice.Between(0, 36);
            const Color color = kSlate.Mixed(kBlue, 0.4).Lighter(0.55 - range * 0.14);
            // The colour has faded out 150 pixels below the peak and the base lies at 170, so no
            // lower edge shows.
            sky.Polygon({{x - 150, top + 170}, {x, top}, {x + 150, top + 170}})
                .Fill(Paint::Linear({0, top}, color, {0, top + 150}, kWhite.WithAlpha(0)));
        }
    }
    world.AddFile(kPath, sky.ToPng());
    // Only the wild map is given the sky.
    world.AddText(Format("\\maps\\%d.ini", kWildMap.id),
                  t_sprintf("[Main]\nCount=1\n[0]\nAreaBottom=%d\nImage=%s\n", kWildMap.top + 3, kPath));
}

void AddLifeBars(World& world) {
    constexpr Color kRims[kLifeBarStyles] = {kBronze, kSteel, kGold, kPurple};
    constexpr Color kFills[] = {kGreen, kYellow, kRed};
    // Each style gets its own frame and a bar in three colours, 0-0 to 3-2. The bars do not depend
    // on the style, but a file is written under each name.
    for (int style = 0; style < kLifeBarStyles; ++style) {
        Canvas frame(76, 18);
        frame.Rectangle({21, 4, 54, 9}, 3).FillAndStroke(kNight.WithAlpha(0.85), kRims[style], 1);
        frame.Rectangle({1.5, 1, 21, 16}, 6).FillAndStroke(kLacquer, kRims[style], 1.2);
        world.AddPicture(Format("ui/life/lifebar_%d.png", style), frame);
        for (int color = 0; color < std::ssize(kFills); ++color) {
            Canvas bar(49, 5);
            bar.Rectangle(bar.Bounds()).Fill(Paint::Vertical(bar.Bounds(), kFills[color].Lighter(0.35), kFills[color]));
            world.AddPicture(Format("ui/life/%d-%d.png", style, color), bar);
        }
    }
}

// It points down in frame 0 and turns clockwise.
void DrawArrow(Canvas& canvas, int frame) {
    // Eight frames of 45 degrees make a full turn. The arrow's points are given around the
    // canvas's centre, so it turns in place.
    const Canvas::Transform turn(canvas, canvas.Bounds().Center(), frame * 45);
    canvas.Polygon({{0, 5.5}, {-4, -4}, {0, -2}, {4, -4}}).FillOutlined(kWhite, kBlack, 1);
}

// A word that bobs, high enough to clear a caption above the name.
devkit::Sprite MakeBubble(std::string_view word, Color color) {
    return MakeSprite(88, 46, 4, {.interval = 200}, [&](Canvas& canvas, int frame) {
        // The top runs 1, 2, 3, 2 over the four frames, so the loop has no jump. The box ends at
        // 25 at the lowest, which leaves 21 of the 46 rows clear.
        const Box box{2, frame == 3 ? 2.0 : 1.0 + frame, 84, 22};
        canvas.Rectangle(box, 10).FillAndStroke(kLacquer.WithAlpha(0.85), color, 1.5);
        canvas.Text(word, box.Inset(3), 14).Fill(color.Lighter(0.4));
    });
}

// The bottom stays clear: a tall bubble reaches down over the name.
void DrawChatBubble(Canvas& canvas) { DrawStyle(canvas, {0, 0, 45, 33}, Style::Plate); }

constexpr Picture kPictures[] = {
    {"ui/chatbg.png", 45, 45, Style::Clear, {.draw = DrawChatBubble}},
    {"ui/topserver.png", 18, 18, Style::Disc, {.color = kRed}},
};

}  // namespace

void AddMaps(World& world) {
    std::string list = "[List]\n";
    for (const MapInfo& map : kMaps) list += t_sprintf("%d=%s\n%d_name=%s\n", map.id, map.folder, map.id, map.name);
    world.AddText("\\settings\\MapList.ini", list);

    // Gathers the shapes of both maps first, so one that they share is drawn once. Finish puts up
    // no walls, so the sets are already complete here.
    std::set<WallShape> walls;
    for (const auto makePlan : {PlanTown, PlanWild}) {
        MapPlan plan = makePlan();
        walls.insert(plan.Walls().begin(), plan.Walls().end());
        // Holds its own copy, as `plan` is gone after this turn of the loop, and is mutable
        // because Finish changes the plan.
        world.AddLater([plan](World& later) mutable { plan.Finish(later); });
    }
    // The wall is copied as well, since the set ends with this function.
    for (const WallShape& wall : walls) world.AddLater([wall](World& later) { AddWallArt(later, wall); });
    AddGroundArt(world);
    AddSceneryArt(world);
    AddSky(world);

    AddLifeBars(world);
    world.AddPictures(kPictures);
    world.AddSprite("\\spr\\ui4\\小地图\\人物坐标方向.spr",
                    MakeSprite(kArrowSide, kArrowSide, 8, {.crop = false}, DrawArrow));
    world.AddSprite("\\spr\\Ui4\\表情泡泡\\寻路.spr", MakeBubble("Tìm đường", kCyan));
    world.AddSprite("\\spr\\Ui4\\表情泡泡\\猎杀.spr", MakeBubble("Tự đánh", kOrange));
}

}  // namespace sample
