// The ground objects of the sample world.
#pragma once

#include <cstdint>
#include <vector>

#include "sample/map_ids.h"

namespace sample {

// Data ids of the object table.
enum ObjectId : int {
    kObjCampfire = 1,  // scenery; blocks its cell
    kObjFireflies,     // a light
    kObjBones,         // a corpse
    kObjChest,
    kObjGearDrop,    // a dropped item
    kObjPotionDrop,  // a dropped item
    kObjBundleDrop,  // a dropped item
    kObjMoney,
    kObjHerb,  // a prop
    kObjDoor,
    kObjPortal,    // a trap
    kObjPeltDrop,  // a dropped item: a wolf's pelt
};

inline constexpr int kBonesLifeTime = 180;  // steps
inline constexpr int kDropLifeTime = 1080;  // steps, of items and money

// Objects that come with the map.
inline constexpr MapPoint kTownFireflies = kTownMap.At(2080, 1660);
inline constexpr MapPoint kWildCampfire = kWildMap.At(1000, 2960);

// The object list of a region; empty when it has no objects.
std::vector<uint8_t> RegionObjects(int mapId, int regionX, int regionY);

}  // namespace sample
