// The lists behind the world map, and the maps' music.
#include <string>
#include <utility>

#include "sample/kit/sound.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "sample/world.h"

namespace sample {
namespace {

// The reference is to a map constant that lasts as long as the program, which also lets the array
// below be constexpr.
struct NpcSpot {
    const MapInfo& map;
    NpcId npc;
    MapPoint at;
};

// Each NPC stands here once. A second spot for one of them would also give it a second row in the
// list of names.
constexpr NpcSpot kSpots[] = {
    {kTownMap, kNpcMerchant, town::kMerchantSpot}, {kTownMap, kNpcStorekeeper, town::kStorekeeperSpot},
    {kTownMap, kNpcElder, town::kElderSpot},       {kTownMap, kNpcSmith, town::kSmithSpot},
    {kTownMap, kNpcGateKeeper, town::kGuardSpot},  {kTownMap, kNpcHealer, town::kHealerSpot},
    {kWildMap, kNpcWolf, wild::kWolfClearing},     {kWildMap, kNpcBoar, wild::kBoarClearing},
    {kWildMap, kNpcBandit, wild::kBanditClearing}, {kWildMap, kNpcWisp, wild::kWispClearing},
    {kWildMap, kNpcGolem, wild::kBossClearing},
};

// The size of the coordinates that players see, in map units.
constexpr MapPoint kListedUnit{256, 512};

// In each tune below, melody and bass add up to the same number of beats: 32 in the first three,
// 16 in the two fights. At 138 beats a minute, 16 beats last about 7 seconds.
struct Tune {
    std::string_view path, melody, bass;
    double beatsPerMinute;
};

// data/settings/music says where each plays.
constexpr Tune kTunes[] = {
    {"music/town_day.mp3", "G4 A4 C5:2 D5 C5 A4:2 G4 E4 G4 A4 G4:4 C5 D5 E5:2 D5 C5 A4 C5 G4 A4 E4 D4 C4:4",
     "C3:4 F3:4 C3:4 G2:4 A2:4 F3:4 G2:4 C3:4", 92},
    {"music/town_night.mp3", "E4:2 G4:2 A4:3 G4 E4:2 D4:2 E4:4 C4:2 D4:2 E4 G4 D4:2 C4:2 A3:6",
     "A2:4 F2:4 G2:4 A2:4 F2:4 G2:4 A2:8", 66},
    {"music/wild.mp3", "D4:2 F4 G4 A4:3 C5 A4 G4 F4:2 G4:4 A4 C5 D5:2 C5 A4 G4:2 F4 G4 F4 C4 D4:4",
     "D3:4 F3:4 D3:4 C3:4 D3:4 F3:4 C3:4 D3:4", 80},
    {"music/fight_1.mp3", "E4 E4:0.5 G4:0.5 A4 E4 B4 A4:0.5 G4:0.5 A4:2 E4 G4 A4 D5 B4 A4:0.5 G4:0.5 E4:2",
     "E2:2 E2:2 A2:2 A2:2 E2:2 G2:2 B2:2 E2:2", 138},
    {"music/fight_2.mp3", "A4:0.5 A4:0.5 C5 D5 C5 E5 D5:0.5 C5:0.5 D5:2 G4 A4 C5 A4 G4 E4:0.5 G4:0.5 A4:2",
     "A2:2 A2:2 D3:2 D3:2 G2:2 A2:2 E2:2 A2:2", 146},
};

}  // namespace

void AddMapLists(World& world) {
    Table maps("MapId | Name");
    for (const MapInfo& map : kMaps) maps.AddRow({{1, map.id}, {2, map.name}});

    Table npcs("NpcId | Name");
    Table places("MapId | NpcId | X | Y");
    // One pass fills both tables, so an NPC has the same id in each.
    for (const NpcSpot& spot : kSpots) {
        const int id = spot.npc + 1;  // 0 reads as "no such NPC"
        npcs.AddRow({{1, id}, {2, kNpcs[spot.npc].name}});
        // Half a unit is added so that the division rounds to the nearest: x = 1000 gives 1128 /
        // 256 = 4, where plain division would give 3.
        places.AddRow({{1, spot.map.id},
                       {2, id},
                       {3, (spot.at.x + kListedUnit.x / 2) / kListedUnit.x},
                       {4, (spot.at.y + kListedUnit.y / 2) / kListedUnit.y}});
    }
    world.AddTable("\\settings\\NewMapList.txt", maps);
    world.AddTable("\\settings\\NpcList.txt", npcs);
    world.AddTable("\\settings\\Npcs_Maps.txt", places);

    for (const Tune& tune : kTunes) {
        // The tune is made only when the callback runs. Holding `tune` by reference works after
        // the loop has ended because it refers to an element of kTunes, which is never destroyed
        // before then.
        world.AddLater([&tune](World& later) {
            later.AddAsset(tune.path, MakeTune(tune.melody, tune.bass, tune.beatsPerMinute));
        });
    }
}

}  // namespace sample
