// The lists behind the world map: every map, every notable NPC, and where each NPC stands.
#pragma once

#include <string_view>
#include <vector>

#include "base/game_text.h"

struct MapMaster {
    int id = 0;
    GameText name;
};

struct NpcMaster {
    int id = 0;
    GameText name;
};

struct NpcMapMaster {
    int mapId = 0;
    int npcId = 0;
    int x = 0;  // in the coordinates that players see: 256 map units across
    int y = 0;  // and 512 down
};

// A search for one record gives a record of zeros when there is none.
class KMaxMap {
public:
    // False, leaving the lists empty, unless all three tables load.
    bool Init();

    const std::vector<MapMaster>& GetAllMaps() const { return m_Maps; }
    MapMaster GetMapMasterById(int mapId) const;
    // The maps whose name contains a UTF-8 text.
    std::vector<MapMaster> GetMapMasterByName(DisplayView part) const;
    std::vector<NpcMaster> GetNpcsByMapId(int mapId) const;
    NpcMapMaster GetNpcMapMasterByMapIdAndNpcId(int mapId, int npcId) const;

private:
    std::vector<NpcMaster> m_Npcs;
    std::vector<MapMaster> m_Maps;
    std::vector<NpcMapMaster> m_NpcPlaces;
};

extern KMaxMap MaxMap;
