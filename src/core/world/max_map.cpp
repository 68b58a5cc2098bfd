/*
 * Loads the map, NPC and place tables into three lists and answers lookups by walking them from
 * the front. Maps and NPCs are joined through the ids in the place list. Search results are
 * copies, in table order.
 */
#include "core/world/max_map.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "base/tab_file.h"

KMaxMap MaxMap;

namespace {

// Stands in for a missing number, so that such a row does not look like the zeros of a failed
// search.
constexpr int kMissing = -1;
constexpr size_t kMaxNameLength = 255;

template <typename Record>
std::vector<Record> ReadNames(const KTabFile& table) {
    std::vector<Record> records;
    for (int row = 2; row <= table.GetHeight(); ++row) {
        records.push_back({table.GetInteger(row, 1, kMissing), table.GetString(row, 2, {}, kMaxNameLength)});
    }
    return records;
}

std::vector<NpcMapMaster> ReadPlaces(const KTabFile& table) {
    std::vector<NpcMapMaster> places;
    for (int row = 2; row <= table.GetHeight(); ++row) {
        const auto cell = [&](int column) { return table.GetInteger(row, column, kMissing); };
        places.push_back({.mapId = cell(1), .npcId = cell(2), .x = cell(3), .y = cell(4)});
    }
    return places;
}

}  // namespace

bool KMaxMap::Init() {
    KTabFile maps, npcs, places;
    if (!maps.Load("\\settings\\NewMapList.txt") || !npcs.Load("\\settings\\NpcList.txt") ||
        !places.Load("\\settings\\Npcs_Maps.txt")) {
        return false;
    }
    // The lists are replaced only after all three loads, so they never hold part of a set.
    m_Maps = ReadNames<MapMaster>(maps);
    m_Npcs = ReadNames<NpcMaster>(npcs);
    m_NpcPlaces = ReadPlaces(places);
    return true;
}

MapMaster KMaxMap::GetMapMasterById(int mapId) const {
    const auto found = std::ranges::find(m_Maps, mapId, &MapMaster::id);
    return found == m_Maps.end() ? MapMaster() : *found;
}

// Each name is converted to UTF-8 before it is compared. The match is byte for byte, so case
// counts, and an empty text matches every map.
std::vector<MapMaster> KMaxMap::GetMapMasterByName(DisplayView part) const {
    std::vector<MapMaster> maps;
    std::ranges::copy_if(m_Maps, std::back_inserter(maps), [&](const MapMaster& map) {
        return tcvn2utf8(map.name).view().find(part.view()) != std::string_view::npos;
    });
    return maps;
}

// Collecting the ids in a set first makes an NPC with several places on the map come out once.
std::vector<NpcMaster> KMaxMap::GetNpcsByMapId(int mapId) const {
    std::unordered_set<int> ids;
    for (const NpcMapMaster& place : m_NpcPlaces) {
        if (place.mapId == mapId) ids.insert(place.npcId);
    }
    std::vector<NpcMaster> npcs;
    std::ranges::copy_if(m_Npcs, std::back_inserter(npcs), [&](const NpcMaster& npc) { return ids.contains(npc.id); });
    return npcs;
}

// The first place in the table wins when the NPC has several on the map.
NpcMapMaster KMaxMap::GetNpcMapMasterByMapIdAndNpcId(int mapId, int npcId) const {
    const auto found = std::ranges::find_if(
        m_NpcPlaces, [&](const NpcMapMaster& place) { return place.mapId == mapId && place.npcId == npcId; });
    return found == m_NpcPlaces.end() ? NpcMapMaster() : *found;
}
