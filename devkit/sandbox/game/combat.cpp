#include "sandbox/game/combat.h"

#include <algorithm>

#include "net/protocol/npc_messages.h"
#include "net/protocol/player_messages.h"
#include "sample/map_ids.h"
#include "sandbox/actor.h"
#include "sandbox/game/casting.h"
#include "sandbox/game/game_server.h"

namespace sandbox {
namespace {

// At the clearings where the area map's lists put them, away from the gate, so that nothing there picks a fight.
constexpr NpcSpot kClearings[] = {
    {sample::kNpcWolf, sample::wild::kWolfClearing},
    {sample::kNpcWolf, {sample::wild::kWolfClearing.x + 160, sample::wild::kWolfClearing.y - 120}},
    {sample::kNpcBoar, sample::wild::kBoarClearing},
    {sample::kNpcBoar, {sample::wild::kBoarClearing.x + 160, sample::wild::kBoarClearing.y + 120}},
    {sample::kNpcBandit, sample::wild::kBanditClearing},
    {sample::kNpcWisp, sample::wild::kWispClearing},
    {sample::kNpcGolem, sample::wild::kBossClearing},
};

constexpr uint32_t kRespawnSteps = 15 * kStepsPerSecond;
constexpr int kHurtFrames = 6;
constexpr double kBiteReach = 120;  // map units
constexpr uint32_t kBiteSteps = 2 * kStepsPerSecond;
constexpr int kStray = -1;
constexpr int kTopLevel = 200;

bool IsMonster(const Actor& actor) { return actor.kind == KIND_NORMAL && actor.camp == CAMP_MONSTER; }

}  // namespace

Combat::Combat(GameServer& server) : Family(server) {
    server.On<SkillPacket>([this](Session& session, const SkillPacket& cast) {
        if (cast.targetX != kTargetIsCharacter || session.body.IsDead()) return;
        if (!Casting::Refusal(session.character, cast.skillId).empty()) return;
        Actor* target = m_server.FindActor(static_cast<uint32_t>(cast.targetY));
        if (target && target->mapId == session.body.mapId && IsMonster(*target)) Struck(session, *target);
    });
}

std::vector<Actor*> Combat::Monsters() {
    std::vector<Actor*> monsters;
    for (const Monster& monster : m_Monsters) {
        if (monster.home == kStray) continue;
        if (Actor* actor = m_server.FindActor(monster.id)) monsters.push_back(actor);
    }
    return monsters;
}

void Combat::OnStart() {
    for (int home = 0; home < static_cast<int>(std::size(kClearings)); ++home) {
        m_Monsters.push_back({m_server.Spawn(MakeNpc(kClearings[home], sample::kWildMap.id)).id, home});
    }
}

void Combat::OnTick() {
    const uint32_t now = m_server.Tick();
    for (Monster& monster : m_Monsters) {
        Actor* actor = monster.id != 0 ? m_server.FindActor(monster.id) : nullptr;
        if (actor && actor->IsDead()) {
            if (monster.fallenAt == 0) Fell(monster);
        } else if (actor && monster.foe != 0) {
            BiteBack(monster, *actor);
        } else if (!actor && monster.home != kStray && now - monster.fallenAt >= kRespawnSteps) {
            monster = {m_server.Spawn(MakeNpc(kClearings[monster.home], sample::kWildMap.id)).id, monster.home};
        } else if (!actor) {
            monster.id = 0;
        }
    }
    std::erase_if(m_Monsters, [](const Monster& monster) { return monster.home == kStray && monster.id == 0; });
}

Combat::Monster& Combat::MonsterOf(const Actor& actor) {
    const auto found = std::ranges::find(m_Monsters, actor.id, &Monster::id);
    if (found != m_Monsters.end()) return *found;
    return m_Monsters.emplace_back(Monster{.id = actor.id, .home = kStray});
}

void Combat::Struck(Session& attacker, Actor& actor) {
    Monster& monster = MonsterOf(actor);
    if (monster.foe == attacker.body.id) return;
    monster.foe = attacker.body.id;
    monster.lastBite = m_server.Tick() - kBiteSteps / 2;  // the first bite comes a second after the blow
}

// The one who struck it last earns the kill.
void Combat::Fell(Monster& monster) {
    monster.fallenAt = std::max(m_server.Tick(), 1u);
    const Actor* foe = m_server.FindActor(monster.foe);
    Session* killer = foe ? m_server.SessionOf(*foe) : nullptr;
    monster.foe = 0;
    if (!killer) return;
    Character& character = killer->character;
    character.experience += kExperiencePerKill;
    // Enough for the next level starts it with what is left over; each level needs twice the last.
    while (character.nextLevelExperience > 0 && character.experience >= character.nextLevelExperience &&
           character.body.level < kTopLevel) {
        character.experience -= character.nextLevelExperience;
        character.nextLevelExperience *= 2;
        ++character.body.level;
        killer->Send(LevelUpMessage{.level = static_cast<uint8_t>(character.body.level),
                                    .nextLevelExperience = character.nextLevelExperience});
    }
    killer->Send(PlayerExpMessage{.experience = character.experience});
}

void Combat::BiteBack(Monster& monster, const Actor& actor) {
    const uint32_t now = m_server.Tick();
    Actor* foe = m_server.FindActor(monster.foe);
    if (!foe || foe->IsDead() || foe->mapId != actor.mapId || DistanceBetween(foe->at, actor.at) > kBiteReach) {
        monster.foe = 0;
        return;
    }
    if (now - monster.lastBite < kBiteSteps) return;
    monster.lastBite = now;
    foe->life = std::max(0, foe->life - std::max(1, foe->lifeMax * kBitePercent / 100));
    m_server.Broadcast(*foe, HurtMessage{.npcId = foe->id, .frames = kHurtFrames, .x = foe->at.x, .y = foe->at.y});
    if (foe->life == 0) Kill(*foe);
}

void Combat::Kill(Actor& victim) {
    victim.life = 0;
    victim.doing = DO_DEATH;
    m_server.Broadcast(victim, DeathMessage{.npcId = victim.id});
    if (Session* own = m_server.SessionOf(victim)) own->Show(ShownMessage::kDied);
}

}  // namespace sandbox
