// Fighting in the wild: the monsters of its clearings, the player's blows, deaths, the loot that they leave and the
// picking up of it.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "core/world/geometry.h"
#include "sandbox/game/family.h"
#include "sandbox/item.h"

namespace sandbox {

struct Actor;

class Combat : public Family {
public:
    explicit Combat(GameServer& server);

    // Blows that take a monster's whole life.
    static constexpr int kBlowsToKill = 3;
    // A struck monster bites back for this share of the player's life, once every two seconds while it is near.
    static constexpr int kBitePercent = 10;

    // A character falls: a monster drops its loot, a player is told that it may go back to town.
    void Kill(Actor& victim, Session* killer = nullptr);
    // The monsters that stand in the wild now, alive or fallen.
    std::vector<Actor*> Monsters();

    void OnStart() override;
    void OnEnterMap(Session& session) override;
    void OnTick() override;

private:
    // Held by id, since whoever spawned a monster may despawn it.
    struct Monster {
        uint32_t id = 0;  // 0 while it waits to come back
        int home;         // index in the clearings' table; kStray for one that somebody else spawned
        uint32_t fallenAt = 0;
        uint32_t foe = 0;  // the body of the player who struck it last
        uint32_t lastBite = 0;
    };
    struct Loot {
        int32_t id;
        int mapId;
        MapPoint at;
        Item item;
    };

    void Strike(Session& attacker, Actor& victim);
    void BiteBack(Monster& monster, const Actor& actor);
    Monster& MonsterOf(const Actor& actor);
    void Drop(const Actor& victim, Session* killer);
    void PickUp(Session& session, int32_t objectId);
    void Show(Session& session, const Loot& loot);

    std::list<Monster> m_Monsters;
    std::list<Loot> m_Loot;
    int32_t m_nextLootId = 0x4000'0000;  // above the ids of the objects that come with the maps
};

}  // namespace sandbox
