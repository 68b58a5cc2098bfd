// Owns the pool of characters: hands out slots, finds characters, and says how any two relate.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/link_array.h"
#include "core/npc/instant_special.h"
#include "core/npc/npc_types.h"

struct KUiPlayerItem;
struct RegionPosition;

// Frame counts and speeds of the player bodies.
struct PlayerBaseValue {
    struct Body {
        int standFrame = 15, walkFrame = 15, runFrame = 15;
    };
    Body male, female;
    int walkSpeed = 5, runSpeed = 10;
    int attackFrame = 20, hurtFrame = 12;
};

// The first argument of KNpcSet::Add.
constexpr int PackNpcTemplate(int settingIndex, int level) {
    return static_cast<int>(static_cast<uint32_t>(settingIndex) << 16 | (static_cast<uint32_t>(level) & 0xFFFF));
}

class KNpcSet {
public:
    static constexpr int kAnyTemplate = -1;

    void Init();

    // ---- Slots. Every function that gives an index gives 0 for "none".

    int FindFree() const;
    int Add(int packedTemplate, int playerClass, int subWorld, int x, int y, bool refuseBlocked = false);
    int Add(int packedTemplate, int playerClass, int subWorld, const RegionPosition& place);
    void SetID(int index, uint32_t id);  // gives the character its server id
    void Remove(int index);              // also takes it off the map
    void RemoveAll();
    // Puts back the characters that stood in the region when it was last unloaded.
    void InsertNpcToRegion(int regionSlot);
    // Once a step: forgets the characters and the requests that the server has been silent about.
    void CheckBalance();

    // ---- Lookups

    int SearchID(uint32_t id) const;
    int GetNextIdx(int index) const;  // walks the used slots, newest first; starts and ends with 0
    int FindHost(int settingIndex, std::string_view name, NPCKIND kind) const;
    int FindNpcOwner(int settingIndex, std::string_view hostName, NPCKIND kind) const;
    // The character under a view point whose relation to the local player is in the mask.
    int SearchNpcAt(int viewX, int viewY, int relationMask, int limit) const;

    // In map units; -1 between sub-worlds.
    static int GetDistance(int a, int b);
    static int GetDistanceSquare(int a, int b);

    NPC_RELATION GetRelation(int a, int b) const;

    // With an empty span these count the players; otherwise they fill it and say with how many.
    int GetAroundPlayer(std::span<KUiPlayerItem> items) const;
    int GetAroundPlayerForTeamInvite(std::span<KUiPlayerItem> items) const;
    int GetAroundPlayerForCure(int lifePercentLimit) const;

    // ---- Characters that the client has asked the server about

    void InsertNpcRequest(uint32_t id);
    void RemoveNpcRequest(uint32_t id);
    bool IsNpcRequestExist(uint32_t id) const { return GetRequestIndex(id) > 0; }
    int GetRequestIndex(uint32_t id) const;

    // ---- Display

    bool CheckShowName() const { return m_bShowName; }
    bool CheckShowLife() const { return m_bShowLife; }
    // The option that limits the number of players drawn keeps the nearest ones.
    void UpdateShownPlayers();
    bool IsPlayerShown(int index) const;

    const PlayerBaseValue& GetPlayerBaseValue() const { return m_PlayerBaseValue; }

    KInstantSpecial m_InstantSpecial;

private:
    struct Request {
        uint32_t id;
        uint32_t frame;
    };
    static constexpr int kMaxShownPlayers = 10;

    void LoadPlayerBaseValue();
    static int GetShownPlayerLimit();
    void ForgetID(int index);

    PlayerBaseValue m_PlayerBaseValue;
    KLinkArray m_FreeIdx, m_UseIdx;
    std::unordered_map<uint32_t, int> m_IndexOfId;
    std::vector<Request> m_Requests;
    std::array<int, kMaxShownPlayers> m_ShownPlayers{};
    int m_nMapId = -1;  // the map that characters without a region are waiting on
    bool m_bShowName = false, m_bShowLife = false;
};

extern KNpcSet NpcSet;
