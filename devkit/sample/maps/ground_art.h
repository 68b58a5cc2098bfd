// The ground of the sample maps: tiles of each terrain, and the small pictures that lie on it.
#pragma once

#include <array>
#include <string_view>

#include "sample/world.h"

namespace sample {

// In the order in which they are laid over each other.
enum class Terrain { Grass, Meadow, Forest, Road, Paving, Water };
inline constexpr int kTerrainCount = 6;

inline constexpr int kTileSide = 32;  // pixels
inline constexpr int kEmptyTile = 0;
inline constexpr int kFullTile = 255;

std::string_view TerrainSprite(Terrain terrain);
Color TerrainColor(Terrain terrain);

// The frame for a tile whose corners (top left, top right, bottom left, bottom right) lie this many pixels inside the
// terrain; negative is outside.
int TileFrame(const std::array<float, 4>& depths);
// In place of kFullTile, so that wide areas show no pattern.
int FullTileVariant(Dice& dice);

enum class Cover { Flowers, Tufts, Pebbles, Lilies, Shade };
inline constexpr std::string_view kCoverSprite = "\\spr\\map\\covers.spr";
inline constexpr int kCoverWidth = 128;
inline constexpr int kCoverHeight = 64;

int CoverFrame(Cover cover, Dice& dice);

void AddGroundArt(World& world);

}  // namespace sample
