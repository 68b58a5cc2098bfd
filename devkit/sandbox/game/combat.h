// The wild's own monsters: they stand in the far clearings and come back after they fall, a struck monster runs at the
// one who struck it and bites back as hard as its kind and level bite, less what the foe's armour turns, and a kill is
// worth experience by the monster's level, enough of which levels the killer up. The blows themselves and the loot are
// the hunt's; how hard a blow strikes is worked out here.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "sample/npc_ids.h"
#include "sandbox/game/family.h"

namespace sandbox {

struct Actor;
struct Character;

class Combat : public Family {
public:
    explicit Combat(GameServer& server);

    // A kill is worth this much for each of the monster's levels: a wolf 12, the golem ten times as much.
    static constexpr int kExperiencePerLevel = 12;
    static int ExperienceOf(int level);

    // A monster of the kind at that level: its full life, and the life that each of its bites takes, once every two
    // seconds while it is near its foe.
    static int LifeOf(sample::NpcId kind, int level);
    static int BiteOf(sample::NpcId kind, int level);
    // The level at which the kind stands in its clearing.
    static int ClearingLevelOf(sample::NpcId kind);
    // The life that a player's blow with the skill takes: more with a better weapon and a stronger skill, 100 for a
    // beginner's weapon skill with its first weapon.
    static int BlowOf(const Character& character, int skillId);
    // What is left of a bite once the worn defence has turned some of it; never less than 1.
    static int BiteAgainst(int bite, int defence);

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
    void Fell(Monster& monster, const Actor& actor);
    Monster& MonsterOf(const Actor& actor);

    std::list<Monster> m_Monsters;
};

}  // namespace sandbox
