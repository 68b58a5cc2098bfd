/*
 * Builds actors for townspeople, monsters and players, and measures the distance between points.
 * Fields not named in an initializer keep the defaults of Actor, so a new actor stands still with
 * id 0 until the game server gives it one.
 */
#include "sandbox/actor.h"

#include <cmath>
#include <utility>

namespace sandbox {

Actor MakeNpc(sample::NpcId npc, int mapId, MapPoint at) {
    const sample::NpcInfo& info = sample::kNpcs.at(npc);
    return {.name = utf2tcvn(DisplayView(info.name)),
            .settingIndex = npc,
            .kind = info.kind,
            .camp = info.camp,
            .walkSpeed = static_cast<uint8_t>(info.walkSpeed),
            .runSpeed = static_cast<uint8_t>(info.runSpeed),
            .attackFrames = info.attackFrames,
            .castFrames = info.attackFrames,
            .mapId = mapId,
            .at = at};
}

Actor MakePlayerBody(GameText name, bool female, int playerClass, int mapId, MapPoint at) {
    return {.name = std::move(name),
            .settingIndex = female ? kFemalePlayerTemplate : kMalePlayerTemplate,
            .kind = KIND_PLAYER,
            .camp = CAMP_PEACEFUL,
            .playerClass = static_cast<uint8_t>(playerClass),
            .mapId = mapId,
            .at = at};
}

double DistanceBetween(MapPoint a, MapPoint b) {
    // Subtracts as double, so integer coordinates cannot overflow; (0, 0) to (3, 4) gives 5.
    return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

}  // namespace sandbox
