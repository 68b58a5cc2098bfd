// What the player has told the automatic play to do. Distances are in map units.
#pragma once

#include <array>
#include <cstdint>

#include "scene/geometry.h"

enum class TargetPriority { Nearest, Current, PlayersFirst };
enum class EquipFilter { All, Jewellery, Magical };

struct MapSpot {
    int mapId = 0;
    MapPoint at;

    bool IsSet() const { return mapId != 0; }
    bool operator==(const MapSpot&) const = default;
};

struct PotionRule {
    bool enabled = false;
    int percent = 0;     // below this, one potion is used
    uint32_t delay = 0;  // least milliseconds between two uses
    int dangerPercent = 0;
    int dangerCount = 0;  // potions used at once below the danger percent
};

struct AttribFilter {
    int attribute = 0;  // 0 where the entry is empty
    int leastValue = 0;
};

struct AutoPlaySettings {
    static constexpr int kListSize = 50;

    // Takes the first empty entry, unless there is none or the spot is listed already.
    void AddPatrolPoint(const MapSpot& spot);

    PotionRule m_LifePotion, m_ManaPotion;

    // When to use a town portal.
    bool m_bPortalOnLife = false;
    int m_nPortalLifePercent = 0;
    bool m_bPortalNoLifePotion = false;
    bool m_bPortalNoManaPotion = false;
    bool m_bPortalOnDamage = false;
    int m_nPortalDurability = 0;

    bool m_bDoubleExp = false;
    bool m_bDoubleSkill = false;
    bool m_bAutoRevive = false;  // the main scene answers the death message with the revive request

    // Fighting.
    int m_nSearchRadius = 800;
    bool m_bApproach = false;  // cast only from within the approach distance
    int m_nApproachDistance = 0;
    bool m_bChase = false;
    bool m_bAttackPlayer = false;
    bool m_bAttackMonster = false;
    bool m_bSkipGoldBoss = false;
    TargetPriority m_nTargetPriority = TargetPriority::Nearest;
    std::array<int, 2> m_nAttackSkill{};  // used in turn; 0 for none
    std::array<int, 3> m_nSupportSkill{};

    // Collecting.
    bool m_bPickInTown = false;
    bool m_bMoveToPick = false;
    bool m_bPickEquip = false;
    EquipFilter m_nEquipFilter = EquipFilter::All;
    bool m_bPickProps = false;

    // Where to fight.
    bool m_bStayAtPoint = false;
    MapSpot m_nStayPoint;
    int m_nStayRadius = 0;
    bool m_bPatrol = false;
    std::array<MapSpot, kListSize> m_nPatrolPoint{};  // deleting a point leaves a gap
    int m_nPatrolRadius = 0;

    // Team.
    bool m_bAutoInvite = false;
    bool m_bFollowLeader = false;
    int m_nLeaderRange = 0;

    // Kept in the settings file, but without effect.
    bool m_bPortalOnMana = false;
    int m_nPortalManaPercent = 0;
    bool m_bPortalOnBagSpace = false;
    int m_nPortalBagSpace = 0;
    bool m_bPickMedicine = false;
    bool m_bPickLowWeight = false;
    std::array<AttribFilter, kListSize> m_nAttribFilter{};
};
