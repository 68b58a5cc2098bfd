// What stands on the sample maps: houses, trees, walls and the like. Sizes are screen pixels.
#pragma once

#include <string>
#include <string_view>

#include "sample/world.h"

namespace sample {

// A picture that stands on the middle of its bottom edge, but for kPropMargin.
struct Prop {
    std::string_view path;
    int width, height;
    int blockedWidth, blockedDepth;  // the ground that it takes, behind its foot
    Color mapColor;
    void (*draw)(Canvas&, int frame);
    int frames = 1;
};

inline constexpr int kPropMargin = 8;

namespace props {
extern const Prop kHouse, kCottage, kHall, kStall, kForge, kFountain, kLantern, kPillar;
extern const Prop kOak, kBlossom, kPine, kBush, kRock, kTrunk, kCrown;
}  // namespace props

enum class WallStyle { Stone, Fence };

// A piece of wall whose base runs `width` to the right and `drop` downwards, which may be negative.
struct WallShape {
    WallStyle style;
    int width, drop;

    auto operator<=>(const WallShape&) const = default;
    std::string Path() const;
    // From the base to the picture's top, at its higher end.
    int Rise() const;
    int Height() const;
};

void AddWallArt(World& world, const WallShape& wall);
void AddSceneryArt(World& world);

}  // namespace sample
