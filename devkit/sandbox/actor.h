// A character on a map as the server sees it: a player's body, a monster or a townsperson.
#pragma once

#include <array>
#include <cstdint>

#include "base/game_text.h"
#include "core/npc/npc_types.h"
#include "sample/npc_ids.h"
#include "scene/geometry.h"

namespace sandbox {

// What only player characters have.
struct PlayerTraits {
    uint8_t helm = 0, armor = 0, weapon = 0;
    int armorVariant = -1;
    int horse = kNoHorse;  // while riding
    int transformation = kNoTransformation;
    int teamId = kNoTeam;
    int pkTargetId = 0;
    uint8_t pkValue = 0;
    uint8_t rank = 0;
    int title = 0;
    int topServerRank = 0;
    GameText guildName{}, stallTitle{};
    bool fightMode = false;
};

struct Actor {
    bool IsPlayer() const { return kind == KIND_PLAYER; }
    bool IsMoving() const { return doing == DO_WALK || doing == DO_RUN; }
    bool IsDead() const { return doing == DO_DEATH || doing == DO_REVIVE; }

    uint32_t id = 0;  // given by the game server
    GameText name{};
    GameText hostName{};   // the owner of a summoned character
    int settingIndex = 0;  // a sample::NpcId, kMalePlayerTemplate or kFemalePlayerTemplate
    NPCKIND kind = KIND_NORMAL;
    NPCCAMP camp = CAMP_NEUTRAL;
    NPCMARK mark = MARK_NONE;
    uint8_t playerClass = 0;
    uint8_t level = 1;
    int life = 100, lifeMax = 100;
    uint8_t walkSpeed = 5, runSpeed = 10;  // map units a step
    int attackFrames = 18, castFrames = 18;

    int mapId = 0;
    MapPoint at{};
    int direction = 0;
    NPCCMD doing = DO_STAND;
    MapPoint destination{};  // while it moves

    uint8_t menuState = 0;
    uint8_t conditions = 0;  // NpcConditionBit
    std::array<uint8_t, kStateGraphicCount> stateGraphics{};
    int groupValue = -1;
    NpcObstacleMode obstacleMode = OBSTACLE_MODE_MAP_ONLY;
    PlayerTraits player{};
};

// One of the sample world's characters.
Actor MakeNpc(sample::NpcId npc, int mapId, MapPoint at);

// Where a non-player character of the sample world stands, or comes back to.
struct NpcSpot {
    sample::NpcId npc;
    MapPoint at;
};
inline Actor MakeNpc(const NpcSpot& spot, int mapId) { return MakeNpc(spot.npc, mapId, spot.at); }

// A player's body, whether a client or a script moves it.
Actor MakePlayerBody(GameText name, bool female, int playerClass, int mapId, MapPoint at);

// In map units.
double DistanceBetween(MapPoint a, MapPoint b);

}  // namespace sandbox
