// The object table with its sprites, and the objects that stand on the maps.
#include "sample/ground_objects.h"

#include <cmath>
#include <numbers>
#include <string>

#include "base/byte_writer.h"
#include "core/world/object.h"
#include "core/world/object_format.h"
#include "sample/kit/glyph.h"
#include "sample/kit/sprite.h"
#include "sample/world.h"

namespace sample {
namespace {

using namespace palette;

constexpr int kSize = 128;
// The pixel that marks the object's spot on the map. Drawings reach up from it with negative y,
// and have 104 pixels above it and 24 below.
constexpr Point kFoot{64, 104};
// Shared by every sprite here and written to the table's Frames column, so the two agree.
constexpr int kFrames = 8;
constexpr double kTurn = 2 * std::numbers::pi;

// Each drawing stands on (0, 0). Its phase runs from 0 on the first frame to 1 on the last.
using Drawing = void (*)(Canvas&, double phase);

// For a looping animation, whose last frame is one short of a full turn.
double LoopAngle(double phase) { return phase * kTurn * (kFrames - 1) / kFrames; }

void DrawShadow(Canvas& canvas, double radius) { canvas.Ellipse({}, radius, radius * 0.4).Fill(kBlack.WithAlpha(0.3)); }

// Grows and shrinks in half a sine wave: nothing on the first frame, about 7 on the second, nearly
// 16 in the middle and nothing again on the last. The size test skips the frames where the box
// would be empty.
void DrawGlint(Canvas& canvas, Point at, double phase) {
    const double size = 16 * std::sin(phase * std::numbers::pi);
    if (size > 1) DrawGlyph(canvas, Glyph::Sparkle, Box::Around(at, size), kWhite);
}

void DrawCampfire(Canvas& canvas, double phase) {
    DrawShadow(canvas, 24);
    for (int stone = 0; stone < 9; ++stone) {
        const double angle = stone * kTurn / 9;
        canvas.Ellipse({21 * std::cos(angle), 9 * std::sin(angle)}, 5, 3.5)
            .FillAndStroke(kStone, kStone.Darker(0.4), 1);
    }
    canvas.Path("M -13 2 L 12 -5 M -12 -5 L 13 2").Stroke(kWood, 5);
    // The sway takes one full wave in a loop and the height two, from 32 to 40, so the flame
    // flickers faster than it leans. Whole numbers of waves let the last frame run on into the
    // first.
    const double sway = 4 * std::sin(LoopAngle(phase));
    const double height = 36 + 4 * std::cos(2 * LoopAngle(phase));
    // Largest first, so that each smaller, brighter flame is painted over the one before. All
    // three share one tip and scale about the same base.
    for (const auto& [scale, color] : {std::pair{1.0, kRed}, {0.75, kOrange}, {0.45, kYellow}}) {
        const Canvas::Transform flame(canvas, {0, -2}, 0, scale);
        canvas.Polygon({{-9, 0}, {-13, -11}, {-6, -20}, {sway, -height}, {7, -21}, {13, -10}, {9, 0}}).Fill(color);
    }
}

void DrawFireflies(Canvas& canvas, double phase) {
    // Seeded afresh on each frame, so a fly draws the same home and starting angle every time and
    // only the loop angle moves it. The number and order of draws must not depend on the phase, or
    // the flies would jump about.
    Dice dice(7);
    for (int fly = 0; fly < 7; ++fly) {
        const double angle = LoopAngle(phase) + dice.Between(0, kTurn);
        const Point at{dice.Between(-44, 44) + 5 * std::cos(angle), dice.Between(-70, -14) + 4 * std::sin(angle)};
        canvas.Circle(at, 6).Fill(Paint::Radial(at, 6, kYellow.Lighter(0.5), kYellow.WithAlpha(0)));
    }
}

void DrawBones(Canvas& canvas, double phase) {
    DrawShadow(canvas, 18);
    canvas.Path("M -16 3 L 14 -4 M -13 -5 L 16 4").Stroke(kIvory.Darker(0.2), 3);
    // The skull sinks by 6 pixels through the motion, from 14 above the ground to 8.
    DrawGlyph(canvas, Glyph::Skull, Box::Around({0, -14 + 6 * phase}, 20), kIvory, kInk);
}

// Opens from shut at phase 0 to a lift of 16 at phase 1. The inside is painted first, and the body
// and lid then cover its edges. As the lid rises it also gets thinner, from 15 to 10.2, as if it
// tipped back.
void DrawChest(Canvas& canvas, double phase) {
    DrawShadow(canvas, 30);
    const double lift = 16 * phase;
    // The gradient spans the opening at its widest, from -40 to -22, so the glow stays in place
    // while the lid uncovers it.
    canvas.Rectangle({-22, -24 - lift, 44, lift + 4})
        .Fill(Paint::Vertical({-22, -40, 44, 18}, kWood.Darker(0.6), kGold));
    canvas.Rectangle({-24, -22, 48, 24}, 3).FillAndStroke(kWood, kWood.Darker(0.6), 2);
    const Box lid{-25, -36 - lift * 0.6, 50, 15 - lift * 0.3};
    canvas.Rectangle(lid, 5).FillAndStroke(kWood.Lighter(0.2), kWood.Darker(0.6), 2);
    // The upper part of each gold band takes its place and height from the lid, and so moves with
    // it.
    for (const double x : {-17.0, 12.0})
        canvas.Rectangle({x, -21, 5, 22}).Rectangle({x, lid.y, 5, lid.height}).Fill(kGold);
    canvas.Rectangle({-4, -21, 8, 10}, 2).FillAndStroke(kGold, kBronze, 1);
}

// Draws no shadow: AddObjectSprite does that for items, outside the toss, so that it stays on the
// ground while the item flies.
void DrawLoot(Canvas& canvas, double phase, Glyph glyph, Color color) {
    DrawGlyph(canvas, glyph, Box::Around({0, -12}, 30), color, kBlack);
    DrawGlint(canvas, {9, -22}, phase);
}

void DrawGear(Canvas& canvas, double phase) { DrawLoot(canvas, phase, Glyph::Sword, kSteel); }

void DrawPotion(Canvas& canvas, double phase) { DrawLoot(canvas, phase, Glyph::Potion, kRed); }

void DrawBundle(Canvas& canvas, double phase) { DrawLoot(canvas, phase, Glyph::Bag, kSand); }

// As its icon in the bag shows it.
void DrawPelt(Canvas& canvas, double phase) { DrawLoot(canvas, phase, Glyph::Pelt, kBronze); }

void DrawMoney(Canvas& canvas, double phase) {
    DrawShadow(canvas, 17);
    // Listed from the bottom of the heap to its top, since each coin covers those before it.
    for (const Point at : {Point{-8, -2}, {8, -2}, {0, 1}, {-3, -6}, {4, -7}, {0, -11}}) {
        canvas.Ellipse(at, 7, 4).FillAndStroke(kGold, kBronze.Darker(0.3), 1.2);
    }
    DrawGlint(canvas, {5, -14}, phase);
}

void DrawHerb(Canvas& canvas, double phase) {
    DrawShadow(canvas, 13);
    // Set after the shadow, which therefore lies still while the plant rocks about its foot, by up
    // to 6 degrees each way.
    const Canvas::Transform sway(canvas, {}, 6 * std::sin(LoopAngle(phase)));
    DrawGlyph(canvas, Glyph::Herb, Box::Around({0, -16}, 34), kJade.Lighter(0.3), kLeaf.Darker(0.5));
}

void DrawDoor(Canvas& canvas, double phase) {
    // The width of each leaf, from 30 when shut, where the two meet in the middle, to 6 when open.
    // Each keeps its outer edge at its post, so the gap grows from 0 to 48.
    const double leaf = 30 - 24 * phase;
    canvas.Rectangle({-30, -62, leaf, 60})
        .Rectangle({30 - leaf, -62, leaf, 60})
        .FillAndStroke(kWood, kWood.Darker(0.6), 2);
    canvas.Rectangle({-38, -68, 8, 70}).Rectangle({30, -68, 8, 70}).FillAndStroke(kStone, kStone.Darker(0.5), 1.5);
    canvas.Polygon({{-48, -66}, {-38, -80}, {38, -80}, {48, -66}}).FillAndStroke(kRoof, kRoof.Darker(0.5), 1.5);
}

// Looks the same on every frame; the unnamed phase is there to fit Drawing.
void DrawPortal(Canvas& canvas, double) {
    canvas.Ellipse({}, 44, 20).FillAndStroke(kCyan.WithAlpha(0.35), kCyan.Lighter(0.5), 2.5);
    for (const double radius : {30.0, 15.0})
        canvas.Ellipse({}, radius, radius * 0.45).Stroke(kWhite.WithAlpha(0.8), 1.5);
}

struct ObjectType {
    ObjectId id;
    std::string_view name;
    ObjectKind kind;
    std::string_view file;
    Drawing draw;
    int interval;  // steps of one pass
    int height = 0;
    int lifeTime = 0;
    int obstacle = 0;
};

// In the order of their ids. Trailing fields left out stay 0, so the campfire spells out a height
// and life time of 0 to reach its obstacle of 1. The file names must differ, as the sprite paths
// are built from them.
constexpr ObjectType kTypes[] = {
    {kObjCampfire, "Lửa trại", OBJ_MAP_OBJECT, "campfire", DrawCampfire, 12, 0, 0, 1},
    {kObjFireflies, "Đom đóm", OBJ_LIGHT, "fireflies", DrawFireflies, 32},
    {kObjBones, "Hài cốt", OBJ_BODY, "bones", DrawBones, 8, 0, kBonesLifeTime},
    {kObjChest, "Rương gỗ", OBJ_BOX, "chest", DrawChest, 8, 40},
    {kObjGearDrop, "Trang bị", OBJ_ITEM, "gear", DrawGear, 8, 24, kDropLifeTime},
    {kObjPotionDrop, "Bình thuốc", OBJ_ITEM, "potion", DrawPotion, 8, 24, kDropLifeTime},
    {kObjBundleDrop, "Tay nải", OBJ_ITEM, "bundle", DrawBundle, 8, 24, kDropLifeTime},
    {kObjMoney, "Tiền", OBJ_MONEY, "money", DrawMoney, 24, 16, kDropLifeTime},
    {kObjHerb, "Cỏ thuốc", OBJ_PROP, "herb", DrawHerb, 32, 30},
    {kObjDoor, "Cổng gỗ", OBJ_DOOR, "door", DrawDoor, 8, 120},
    {kObjPortal, "Trận truyền tống", OBJ_TRAP, "portal", DrawPortal, 8},
    {kObjPeltDrop, "Da sói", OBJ_ITEM, "pelt", DrawPelt, 8, 24, kDropLifeTime},
};

// Refers to the map instead of copying it, so the map must have static storage for the constant
// list below.
struct Placement {
    const MapInfo& map;
    ObjectId id;
    MapPoint at;
};

constexpr Placement kPlacements[] = {
    {kTownMap, kObjFireflies, kTownFireflies},
    {kTownMap, kObjFireflies, town::kPond},
    {kWildMap, kObjCampfire, kWildCampfire},
    {kWildMap, kObjFireflies, wild::kWispClearing},
};

// Resting plays the drawing's own animation. Tossed holds the drawing at its first frame and moves
// it through the air instead.
enum class Motion { Resting, Tossed };

// Adds one sprite to the world and returns its path for the object table. The campfire at rest,
// for example, gets \spr\obj\campfire.spr.
std::string AddObjectSprite(World& world, const ObjectType& type, Motion motion) {
    const bool tossed = motion == Motion::Tossed;
    const std::string path = "\\spr\\obj\\" + std::string(type.file) + (tossed ? "_drop.spr" : ".spr");
    const SpriteLayout layout{.centerX = static_cast<int>(kFoot.x), .centerY = static_cast<int>(kFoot.y)};
    world.AddSprite(path, MakeSprite(kSize, kSize, kFrames, layout, [&](Canvas& canvas, int frame) {
                        // Divided by 7, not 8, so that the last frame reaches exactly 1. A tossed
                        // item is then back on the ground and upright, ready for its resting
                        // sprite to take over.
                        const double phase = frame / (kFrames - 1.0);
                        const Canvas::Transform foot(canvas, kFoot);
                        if (type.kind == OBJ_ITEM) DrawShadow(canvas, 13);
                        const double flight = tossed ? phase : 0;
                        // A parabola that peaks at 60 pixels halfway, with one full turn on the
                        // way. Frame 3 has a phase of 3/7, so it is about 59 pixels up and turned
                        // by 154 degrees. At rest the flight is 0 and nothing moves.
                        const Canvas::Transform toss(canvas, {0, -240 * flight * (1 - flight)}, 360 * flight);
                        type.draw(canvas, tossed ? 0 : phase);
                    }));
    return path;
}

}  // namespace

// Packs the placements of one region as a head with their count, followed by the records in the
// order of kPlacements. A region without any gives no bytes at all, not a head with a count of 0.
std::vector<uint8_t> RegionObjects(int mapId, int regionX, int regionY) {
    std::vector<RegionObjectRecord> records;
    for (const Placement& placement : kPlacements) {
        // The placement's point is turned into a region id and compared with that of the region
        // asked for, so moving a placement needs no other change here.
        if (placement.map.id == mapId && RegionIdAt(placement.at.x, placement.at.y) == MakeRegionId(regionX, regionY)) {
            records.push_back({.dataId = placement.id, .x = placement.at.x, .y = placement.at.y});
        }
    }
    if (records.empty()) return {};

    ByteWriter list;
    list.Write(RegionObjectsHead{.count = static_cast<uint32_t>(records.size())});
    for (const RegionObjectRecord& record : records) list.Write(record);
    return list.Take();
}

void AddGroundObjects(World& world) {
    Table table(
        "Name | 3:Kind | 5:Image | 7:LifeTime | 9:Height | 22:Frames | 26:Interval | 44:DropImage | 53:Obstacle | "
        "Shimmer");
    for (const ObjectType& type : kTypes) {
        // An object's row is its id plus 1: the campfire, with id 1, goes to row 2. The types are
        // listed by rising id, so the rows are filled from top to bottom.
        table.SkipToRow(type.id + 1)
            .AddRow({{"Name", type.name},
                     {"Kind", kObjectKindNames[type.kind]},
                     {"Image", AddObjectSprite(world, type, Motion::Resting)},
                     {"LifeTime", type.lifeTime},
                     {"Height", type.height},
                     {"Frames", kFrames},
                     {"Interval", type.interval},
                     {"Obstacle", type.obstacle}});
        // Fills a cell of the row just added, so it has to come before the next row. Only items
        // have a tossed sprite; money and the rest leave the column empty.
        if (type.kind == OBJ_ITEM) table.Set({"DropImage", AddObjectSprite(world, type, Motion::Tossed)});
    }
    world.AddTable("\\settings\\obj\\ObjData.txt", table);
}

}  // namespace sample
