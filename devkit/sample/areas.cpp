#include "sample/areas.h"

#include "sample/world.h"

namespace sample {

// One function a source file. Both lists are in alphabetical order.
void AddAppSettings(World&);
void AddGroundObjects(World&);
void AddItems(World&);
void AddMapLists(World&);
void AddPlayerTables(World&);

void AddAreas(World& world) {
    constexpr void (*kAreas[])(World&) = {
        // clang-format off
        AddAppSettings,
        AddGroundObjects,
        AddItems,
        AddMapLists,
        AddPlayerTables,
        // clang-format on
    };
    for (const auto area : kAreas) world.AddLater(area);
}

}  // namespace sample
