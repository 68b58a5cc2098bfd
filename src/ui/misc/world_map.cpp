/*
 * Lays a button over each place of a world picture and reports the map id of the one tapped. The
 * id travels as the button's tag from kPlaces to SelectPlace, which closes the window before it
 * calls onSelectMap.
 */
#include "ui/misc/world_map.h"

namespace {

// Positions are in the picture's own units, so they hold only for this picture.
struct WorldPlace {
    int mapId;
    Vec2 at;  // the spot's centre, from the picture's lower-left corner
};

// Map 54 has two spots in the same place.
constexpr WorldPlace kPlaces[] = {
    {52, {625, 555}}, {47, {364, 480}},  {1, {948, 524}},  {6, {298, 384}},   {2, {440, 363}},  {7, {579, 369}},
    {37, {766, 402}}, {54, {862, 433}},  {54, {862, 433}}, {55, {1012, 415}}, {26, {204, 296}}, {5, {470, 319}},
    {65, {781, 340}}, {56, {1075, 375}}, {20, {281, 260}}, {14, {407, 271}},  {16, {597, 287}}, {15, {742, 280}},
    {21, {886, 308}}, {27, {1071, 309}}, {18, {969, 271}}, {13, {1074, 218}}, {4, {981, 195}},  {12, {991, 141}},
    {11, {845, 248}}, {42, {751, 105}},  {19, {608, 199}}, {8, {471, 202}},   {9, {346, 220}},  {3, {373, 151}},
    {10, {248, 105}}, {17, {235, 205}},  {32, {165, 183}},
};
// Counts rows, not maps: 33 rows name 32 different ids, as 54 stands twice.
static_assert(std::size(kPlaces) == 33);

// Borrowed from the close button; it is never seen, since the spots are made fully transparent.
constexpr ButtonLook kSpotLook{"ui/common/talk-close-normal.png", "ui/common/talk-close-normal.png"};

}  // namespace

KuiWorldMap::KuiWorldMap() : KuiWindow(TouchPolicy::Modal) {
    auto& picture = AddBackground("ui/map/worldmap.png");
    AddButton(picture,
              {.at = {1140, 595}, .look = {"ui/common/talk-close-normal.png", "ui/common/talk-close-click.png"}},
              [this] { closePopLayer(); });
    for (const WorldPlace& place : kPlaces) {
        // Invisible: the places are drawn on the picture.
        auto& spot = AddButton(picture, {.at = place.at, .anchor = kCenter, .look = kSpotLook, .tag = place.mapId},
                               [this](int mapId) { SelectPlace(mapId); });
        spot.SetOpacity(0);
    }
}

void KuiWorldMap::SelectPlace(int mapId) {
    // Copied first because closing can destroy this window and its members with it. After
    // closePopLayer only the local copy and the parameter are used.
    const auto selected = onSelectMap;
    closePopLayer(mapId);
    if (selected) selected(mapId);
}
