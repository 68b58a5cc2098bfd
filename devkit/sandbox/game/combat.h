// The wild's own monsters: they stand in the far clearings and come back after they fall, a struck monster runs at the
// one who struck it and bites back as hard as its kind and level bite, and a kill is worth experience, enough of which
// levels the killer up. The blows themselves and the loot are the hunt's.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "sample/npc_ids.h"
#include "sandbox/game/family.h"

namespace sandbox {

struct Actor;

class Combat : public Family {
public:
    explicit Combat(GameServer& server);

    static constexpr int kExperiencePerKill = 12;

    // A monster of the kind at that level: its full life, and the life that each of its bites takes, once every two
    // seconds while it is near its foe.
    static int LifeOf(sample::NpcId kind, int level);
    static int BiteOf(sample::NpcId kind, int level);
    // The level at which the kind stands in its clearing.
    static int ClearingLevelOf(sample::NpcId kind);

    // A player falls, and is told that it may go back to town.
    void Kill(Actor& victim);
    // Whether a monster that stands is after the player.
    bool IsFighting(const Actor& player) const;
    // The monsters of the clearings that stand now, alive or fallen.
    std::vector<Actor*> Monsters();

    void OnStart() override;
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

    void Struck(Session& attacker, Actor& monster);
    uint32_t SpawnAt(int home);
    void BiteBack(Monster& monster, Actor& actor);
    void Fell(Monster& monster);
    Monster& MonsterOf(const Actor& actor);

    std::list<Monster> m_Monsters;
};

}  // namespace sandbox
