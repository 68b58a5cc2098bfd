/*
 * Draws the ground as sprites and picks which of their frames belongs on a tile. A terrain's depth
 * at the four corners of a tile is rounded to two bits each; TileFrame packs these into a frame
 * number and DrawTile unpacks the same bits to blend depth across the pixels, so the two have to
 * change together. Depth then picks colour and opacity, while a pattern rolled from the frame
 * number picks the shade. CoverFrame and DrawCover share a numbering in the same way.
 */
#include "sample/maps/ground_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sample/kit/sprite.h"

namespace sample {
namespace {

using namespace palette;

// A corner's depth is one of four levels, which makes 256 frames; the full tile's variants follow them.
constexpr int kLevels = 4;
constexpr double kLevelStep = 16;
constexpr int kEdgeFrames = 256;
constexpr int kVariants = 12;

// A terrain's palette holds, for each shade, a ramp from its outer rim to its inside.
enum Shade : uint8_t { kPlain, kLight, kDark, kDarker, kShadeCount };
// Depths -8 to 23 get one colour each. Four shades of 32 make 128 palette entries, so an index
// fits in a byte.
constexpr int kRampLength = 32;
constexpr int kRampStart = -8;  // the depth of the ramp's first colour

using Pattern = std::array<std::array<Shade, kTileSide>, kTileSide>;  // by row

// A mark that runs over the right or lower side goes on at the opposite one. x and y must not be
// negative, since % would then give a negative index.
void Mark(Pattern& pattern, int x, int y, int width, int height, Shade shade) {
    for (int v = y; v < y + height; ++v) {
        for (int u = x; u < x + width; ++u) pattern[v % kTileSide][u % kTileSide] = shade;
    }
}

void Blades(Pattern& pattern, Dice& dice) {
    // Counts down to 0 inclusive, so a draw of 0 still gives one tuft. Ripples stops above 0 and
    // may leave its tile plain.
    for (int i = dice.Below(7); i >= 0; --i) {
        const int x = dice.Below(27), y = dice.Below(27);
        const Shade shade = dice.Below(2) != 0 ? kDark : kLight;
        Mark(pattern, x, y + 1, 1, 3, shade);
        Mark(pattern, x + 2, y, 1, 4, shade);
        Mark(pattern, x + 4, y + 2, 1, 2, shade);
    }
}

void Grit(Pattern& pattern, Dice& dice) {
    for (int i = 0; i < 7; ++i) {
        // One draw a statement, since the compiler chooses the order of a call's arguments; this is the order in which
        // the sample world was first drawn.
        const int height = 1 + dice.Below(2);
        const int width = 2 + dice.Below(3);
        const int y = dice.Below(30);
        const int x = dice.Below(28);
        Mark(pattern, x, y, width, height, i % 2 != 0 ? kDark : kLight);
    }
}

void Flagstones(Pattern& pattern, Dice& dice) {
    constexpr int kCourse = kTileSide / 2;
    // Only the upper stone lies whole within the tile, so only it may change shade. The lower one
    // is split by the joint at x = 16 and continues in the neighbouring tile, so it stays kPlain
    // to match there. The joints are marked afterwards, or this fill would cover them.
    Mark(pattern, 0, 0, kTileSide, kCourse, static_cast<Shade>(dice.Below(3)));
    for (int course = 0; course < 2; ++course) {
        Mark(pattern, 0, course * kCourse, kTileSide, 1, kDarker);
        Mark(pattern, course * kCourse, course * kCourse, 1, kCourse, kDarker);
    }
}

void Ripples(Pattern& pattern, Dice& dice) {
    for (int i = dice.Below(3); i > 0; --i) {
        const int width = 6 + dice.Below(8);  // drawn in the order of Grit's
        const int y = dice.Below(31);
        const int x = dice.Below(18);
        Mark(pattern, x, y, width, 1, kLight);
    }
}

struct TerrainArt {
    std::string_view path;
    Color rim, edge, fill;  // at depths -4, 4 and 16
    // Counted from depth -8. LayTiles drops what lies under a full tile, whose depth is 24, so a
    // fade above 32 would leave that tile partly transparent with nothing beneath it.
    double fade;            // pixels over which it comes in
    double contrast;
    void (*pattern)(Pattern&, Dice&);
};

constexpr Color kMeadow = kGrass.Mixed(kYellow, 0.17);
constexpr Color kForest = kGrass.Mixed(kLeaf, 0.55);
constexpr Color kPaving = kStone.Mixed(kSand, 0.55);

// In the order of Terrain, because ArtOf uses the enum's value as the index.
constexpr TerrainArt kTerrains[kTerrainCount] = {
    {"\\spr\\map\\grass.spr", kWood.Darker(0.2), kStone.Darker(0.15), kGrass, 1, 0.11, Blades},
    {"\\spr\\map\\meadow.spr", kMeadow, kMeadow, kMeadow, 26, 0.11, Blades},
    {"\\spr\\map\\forest.spr", kForest, kForest, kForest, 26, 0.11, Blades},
    {"\\spr\\map\\road.spr", kEarth.Mixed(kLeaf, 0.35), kEarth.Darker(0.08), kEarth, 5, 0.1, Grit},
    {"\\spr\\map\\paving.spr", kStone.Darker(0.3), kStone, kPaving, 1, 0.055, Flagstones},
    {"\\spr\\map\\water.spr", kSand, kCyan.Lighter(0.25), kWater, 3, 0.2, Ripples},
};

const TerrainArt& ArtOf(Terrain terrain) { return kTerrains[static_cast<int>(terrain)]; }

std::vector<SprColor> MakePalette(const TerrainArt& art) {
    const auto byte = [](double level) { return static_cast<uint8_t>(std::lround(level * 255)); };
    std::vector<SprColor> colors;
    // One ramp for each Shade, in the enum's order; DrawTile finds a ramp by multiplying the shade
    // by kRampLength.
    for (const double change : {0.0, art.contrast, -art.contrast, -3.5 * art.contrast}) {
        for (int depth = kRampStart; depth < kRampStart + kRampLength; ++depth) {
            // Rim to edge is mixed over depths -4 to 4, then edge to fill over 4 to 16. Depth 0 is
            // halfway between rim and edge, and depth 10 halfway between edge and fill.
            const Color plain = art.rim.Mixed(art.edge, std::clamp((depth + 4) / 8.0, 0.0, 1.0))
                                    .Mixed(art.fill, std::clamp((depth - 4) / 12.0, 0.0, 1.0));
            const Color color = change > 0 ? plain.Lighter(change) : plain.Darker(-change);
            colors.push_back({byte(color.red), byte(color.green), byte(color.blue)});
        }
    }
    return colors;
}

Bytes DrawTile(const TerrainArt& art, int frame) {
    // Seeded by the frame, so a frame looks the same on each run while the variants of the full
    // tile differ from one another.
    Dice dice(static_cast<uint64_t>(frame));
    Pattern pattern{};
    art.pattern(pattern, dice);
    double corners[4];
    // Gives each level the middle of its band: -24, -8, 8 or 24. Frames past kFullTile are
    // variants of it, so they are read as 255, with 24 at all four corners.
    for (int i = 0; i < 4; ++i) corners[i] = ((std::min(frame, kFullTile) >> 2 * i) % kLevels - 1.5) * kLevelStep;

    devkit::IndexedPixel pixels[kTileSide * kTileSide];
    for (int y = 0; y < kTileSide; ++y) {
        // Neighbouring tiles have two corners in common and so the same blend along their shared
        // side, which keeps a terrain's outline unbroken.
        const double left = std::lerp(corners[0], corners[2], (y + 0.5) / kTileSide);
        const double right = std::lerp(corners[1], corners[3], (y + 0.5) / kTileSide);
        for (int x = 0; x < kTileSide; ++x) {
            const double depth = left + (right - left) * (x + 0.5) / kTileSide;
            const int step = std::clamp(static_cast<int>(depth - kRampStart), 0, kRampLength - 1);
            // With a fade of 26, depth 5 gives 13 / 26, half opaque; with a fade of 1 the rim is a
            // hard edge.
            const double opacity = std::clamp((depth - kRampStart) / art.fade, 0.0, 1.0);
            pixels[y * kTileSide + x] = {static_cast<uint8_t>(pattern[y][x] * kRampLength + step),
                                         static_cast<uint8_t>(opacity * 255)};
        }
    }
    return devkit::EncodeFrame({kTileSide, kTileSide}, pixels);
}

devkit::Sprite MakeTiles(const TerrainArt& art) {
    devkit::Sprite sprite{.head = {.width = kTileSide, .height = kTileSide, .directions = 1},
                          .palette = MakePalette(art)};
    for (int frame = 0; frame < kEdgeFrames + kVariants; ++frame) sprite.frames.push_back(DrawTile(art, frame));
    return sprite;
}

constexpr int kCoverKinds = 5;
constexpr int kCoverVariants = 4;

void DrawCover(Canvas& canvas, int frame) {
    constexpr Color kPetals[kCoverVariants] = {kWhite, kYellow, kPink, kPurple.Lighter(0.35)};
    const auto cover = static_cast<Cover>(frame / kCoverVariants);
    if (cover == Cover::Shade) {
        // The ellipses lie over each other, so the shadow is darkest in the middle. The variant is
        // not used here, and the four Shade frames are alike.
        for (const double size : {1.0, 0.85, 0.7}) {
            canvas.Ellipse(canvas.Bounds().Center(), 56 * size, 21 * size).Fill(kBlack.WithAlpha(0.08));
        }
        return;
    }
    Dice dice(static_cast<uint64_t>(frame));
    for (int i = 0; i < (cover == Cover::Flowers ? 11 : 5); ++i) {
        // The distance from the sides leaves room for what is drawn around the point, such as a
        // tuft's blades, which rise up to 10 pixels above it.
        const double x = dice.Between(24, kCoverWidth - 24), y = dice.Between(16, kCoverHeight - 12);
        if (cover == Cover::Flowers) {
            canvas.Line({{x, y}, {x, y + 5}}).Stroke(kLeaf, 1.2);
            canvas.Circle({x, y}, 2.8).Fill(kPetals[frame % kCoverVariants]);
            canvas.Circle({x, y}, 1).Fill(kOrange);
        } else if (cover == Cover::Tufts) {
            for (const double lean : {-5, -2, 2, 5}) {
                canvas.Line({{x + lean / 3, y}, {x + lean, y - 12 + std::abs(lean)}}).Stroke(kLeaf.Lighter(0.1), 1.5);
            }
        } else if (cover == Cover::Pebbles) {
            canvas.Ellipse({x, y}, 2.5 + i % 3, 2 + i % 2).FillAndStroke(kStone.Lighter(0.15), kStone.Darker(0.3), 1);
        } else {
            canvas.Ellipse({x, y}, 10, 5).FillAndStroke(kGreen, kLeaf, 1);
            if (i % 3 == 0) canvas.Circle({x, y - 3}, 3.5).FillAndStroke(kPink, kWhite, 1);
        }
    }
}

}  // namespace

std::string_view TerrainSprite(Terrain terrain) { return ArtOf(terrain).path; }

Color TerrainColor(Terrain terrain) { return ArtOf(terrain).fill; }

int TileFrame(const std::array<float, 4>& depths) {
    int frame = 0;
    for (int i = 0; i < 4; ++i) {
        // Bands are 16 pixels wide, with level 2 starting at depth 0. Depths 20, 20, -5 and -30
        // give levels 3, 3, 1 and 0, so the frame is 3 + 3 * 4 + 1 * 16 = 31. The clamp keeps far
        // depths such as 1000 from spilling into another corner's bits.
        const double level = depths[i] / kLevelStep + kLevels / 2;
        frame |= (level < 0 ? 0 : level >= kLevels ? kLevels - 1 : static_cast<int>(level)) << 2 * i;
    }
    return frame;
}

int FullTileVariant(Dice& dice) { return kEdgeFrames + dice.Below(kVariants); }

int CoverFrame(Cover cover, Dice& dice) {
    return static_cast<int>(cover) * kCoverVariants + dice.Below(kCoverVariants);
}

void AddGroundArt(World& world) {
    for (const TerrainArt& art : kTerrains) {
        // The reference may outlive this loop because kTerrains has static storage.
        world.AddLater([&art](World& later) { later.AddSprite(art.path, MakeTiles(art)); });
    }
    // Not cropped, since PutCover places a cover by half of kCoverWidth and kCoverHeight.
    world.AddSprite(kCoverSprite,
                    MakeSprite(kCoverWidth, kCoverHeight, kCoverKinds * kCoverVariants, {.crop = false}, DrawCover));
}

}  // namespace sample
