// The sample world's quest, as the task scripts, the sandbox and the tests name it. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/format.h"
#include "sample/map_ids.h"

namespace sample {

// The elder sends a letter to the healer, who asks for wolf pelts, which the elder pays for.
inline constexpr std::string_view kQuestTitle = "Mùa đông ấm áp";
inline constexpr uint16_t kQuestTask = 1001;  // its number in the book, and the task value that holds its stage
enum QuestStage : int { kQuestNotTaken, kQuestCarryLetter, kQuestGatherPelts, kQuestDone };
inline constexpr int kQuestPelts = 2;
inline constexpr int kQuestReward = 500;  // money

// Markup for a name that, when tapped, walks the player to a point of a map; it takes taps only on that map. The link
// carries the point's cell.
inline std::string MapLink(const MapInfo& map, std::string_view name, MapPoint at) {
    return t_sprintf("<npcpos=%s,%d,%d,%d>", name, map.id, at.x / kCellSize, at.y / kCellSize);
}
inline std::string TownLink(std::string_view name, MapPoint at) { return MapLink(kTownMap, name, at); }

}  // namespace sample
