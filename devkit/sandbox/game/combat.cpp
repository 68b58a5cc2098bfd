#include "sandbox/game/combat.h"

#include <algorithm>
#include <utility>

#include "core/npc/fly_numbers.h"
#include "net/protocol/npc_messages.h"
#include "net/protocol/player_messages.h"
#include "sample/map_ids.h"
#include "sample/player_ids.h"
#include "sample/skill_ids.h"
#include "sandbox/actor.h"
#include "sandbox/game/casting.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/ladders.h"
#include "sandbox/game/movement.h"
#include "sandbox/game/view.h"
#include "sandbox/game/vitals.h"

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

// What each kind of monster is at level 1, and the level of its clearing; each level above the first adds the same
// to every kind. A beginner's blow takes 100 life, and a beginner strikes about once a second, while a struck monster
// bites a second after the first blow and then every two seconds: the wolf takes seven blows and bites three times,
// which leaves a beginner of any class a little of its life, the boar is tamer, and the golem outlasts any beginner.
struct MonsterKind {
    sample::NpcId npc;
    int life, bite;  // at level 1
    int clearingLevel;
};
constexpr MonsterKind kKinds[] = {
    {sample::kNpcWolf, 700, 40, 1}, {sample::kNpcBoar, 400, 22, 2},    {sample::kNpcBandit, 600, 40, 4},
    {sample::kNpcWisp, 500, 50, 6}, {sample::kNpcGolem, 2000, 60, 10},
};
constexpr int kLifePerLevel = 100;
// A blow takes a base, five for each point of the weapon's least damage and the skill's own least damage at its level:
// a beginner's first weapon (8) with its weapon skill (10) takes 100.
constexpr int kBlowBase = 50;
constexpr int kBlowPerDamage = 5;
// Defence d lets 100/(100+d) of a bite through: the smith's leather armour (24) turns a fifth of it.
constexpr int kDefenceScale = 100;
constexpr int kBitePerLevel = 5;
// For a monster of another kind, which somebody else spawned.
constexpr MonsterKind kOtherKind{sample::kNpcCount, 500, 30, 1};

const MonsterKind& KindOf(sample::NpcId npc) {
    const auto found = std::ranges::find(kKinds, npc, &MonsterKind::npc);
    return found != std::end(kKinds) ? *found : kOtherKind;
}

constexpr uint32_t kRespawnSteps = 15 * kStepsPerSecond;
constexpr int kHurtFrames = 6;
constexpr double kBiteReach = 120;    // map units
constexpr double kChaseReach = 900;   // map units: a foe farther away than this is let go
constexpr double kBiteDistance = 60;  // map units from the foe, where a chasing monster stops
constexpr uint32_t kBiteSteps = 2 * kStepsPerSecond;
constexpr int kStray = -1;
constexpr int kTopLevel = 200;

bool IsMonster(const Actor& actor) { return actor.kind == KIND_NORMAL && actor.camp == CAMP_MONSTER; }

// What the monster is seen to strike with.
int StrokeOf(const Actor& monster) {
    switch (monster.settingIndex) {
        case sample::kNpcWisp: return sample::kSkillWispBolt;
        case sample::kNpcGolem: return sample::kSkillGolemSlam;
        default: return sample::kSkillBite;
    }
}

// The class's points of a level, as the client's level table has them, each told to the client, which works out the
// maxima from them as the character's are here. A new level starts with life and mana full.
void GrantLevelPoints(Session& session) {
    Character& character = session.character;
    const sample::ClassInfo& info = sample::kClasses.at(character.body.playerClass);
    const auto grant = [&](BaseAttribute attribute, uint16_t& points, int gained) {
        if (gained == 0) return;
        points = static_cast<uint16_t>(points + gained);
        session.Send(CurAttributeMessage{.attribute = attribute, .points = gained});
    };
    grant(BaseAttribute::kStrength, character.strength, info.perLevel.strength);
    grant(BaseAttribute::kDexterity, character.dexterity, info.perLevel.dexterity);
    grant(BaseAttribute::kVitality, character.vitality, info.perLevel.vitality);
    grant(BaseAttribute::kEnergy, character.energy, info.perLevel.energy);
    character.body.lifeMax += info.perLevel.vitality * info.lifePerVitality;
    character.manaMax += info.perLevel.energy * info.manaPerEnergy;
    character.body.life = character.body.lifeMax;
    character.mana = character.manaMax;
}

// Short of the foe, on the line from the monster to it.
MapPoint InFrontOf(const Actor& foe, MapPoint from) {
    const double distance = std::max(1.0, DistanceBetween(from, foe.at));
    const double back = kBiteDistance / distance;
    return {foe.at.x + static_cast<int>((from.x - foe.at.x) * back),
            foe.at.y + static_cast<int>((from.y - foe.at.y) * back)};
}

}  // namespace

int Combat::LifeOf(sample::NpcId kind, int level) {
    return KindOf(kind).life + kLifePerLevel * (std::max(level, 1) - 1);
}

int Combat::BiteOf(sample::NpcId kind, int level) {
    return KindOf(kind).bite + kBitePerLevel * (std::max(level, 1) - 1);
}

int Combat::ClearingLevelOf(sample::NpcId kind) { return KindOf(kind).clearingLevel; }

int Combat::ExperienceOf(int level) { return kExperiencePerLevel * std::max(level, 1); }

int Combat::BlowOf(const Character& character, int skillId) {
    const auto learnt = std::ranges::find(character.skills, skillId, &SkillRecord::skillId);
    const sample::SkillInfo* skill = sample::FindSkill(skillId);
    const int power = learnt != character.skills.end() && skill ? skill->Power(learnt->level) : 0;
    return kBlowBase + kBlowPerDamage * std::max(character.gear.damage, 0) + power;
}

int Combat::BiteAgainst(int bite, int defence) {
    return std::max(1, bite * kDefenceScale / (kDefenceScale + std::max(defence, 0)));
}

Combat::Combat(GameServer& server) : Family(server) {
    server.On<SkillPacket>([this](Session& session, const SkillPacket& cast) {
        if (cast.targetX != kTargetIsCharacter || session.body.IsDead()) return;
        if (!Casting::Refusal(session.character, cast.skillId).empty()) return;
        Actor* target = m_server.FindActor(static_cast<uint32_t>(cast.targetY));
        if (target && target->mapId == session.body.mapId && IsMonster(*target)) Struck(session, *target);
    });
}

bool Combat::IsFighting(const Actor& player) const {
    return std::ranges::any_of(m_Monsters, [&](const Monster& monster) { return monster.foe == player.id; });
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
    for (int home = 0; home < static_cast<int>(std::size(kClearings)); ++home)
        m_Monsters.push_back({SpawnAt(home), home});
}

uint32_t Combat::SpawnAt(int home) {
    Actor monster = MakeNpc(kClearings[home], sample::kWildMap.id);
    monster.level = static_cast<uint8_t>(ClearingLevelOf(kClearings[home].npc));
    monster.life = monster.lifeMax = LifeOf(kClearings[home].npc, monster.level);
    return m_server.Spawn(std::move(monster)).id;
}

void Combat::OnTick() {
    const uint32_t now = m_server.Tick();
    for (Monster& monster : m_Monsters) {
        Actor* actor = monster.id != 0 ? m_server.FindActor(monster.id) : nullptr;
        if (actor && actor->IsDead()) {
            if (monster.fallenAt == 0) Fell(monster, *actor);
        } else if (actor && monster.foe != 0) {
            BiteBack(monster, *actor);
        } else if (!actor && monster.home != kStray && now - monster.fallenAt >= kRespawnSteps) {
            monster = {SpawnAt(monster.home), monster.home};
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
void Combat::Fell(Monster& monster, const Actor& actor) {
    monster.fallenAt = std::max(m_server.Tick(), 1u);
    const Actor* foe = m_server.FindActor(monster.foe);
    Session* killer = foe ? m_server.SessionOf(*foe) : nullptr;
    monster.foe = 0;
    if (!killer) return;
    Character& character = killer->character;
    character.experience += ExperienceOf(actor.level);
    // Enough for the next level starts it with what is left over; each level needs twice the last.
    while (character.nextLevelExperience > 0 && character.experience >= character.nextLevelExperience &&
           character.body.level < kTopLevel) {
        character.experience -= character.nextLevelExperience;
        character.nextLevelExperience *= 2;
        ++character.body.level;
        killer->Send(LevelUpMessage{.level = static_cast<uint8_t>(character.body.level),
                                    .nextLevelExperience = character.nextLevelExperience});
        GrantLevelPoints(*killer);
        Casting::TeachSkillsOfLevel(*killer);
    }
    killer->Send(PlayerExpMessage{.experience = character.experience});
    SendVitals(*killer);
    if (Rank(character.body)) m_server.Get<View>().RefreshLook(character.body);
}

// A monster runs at a foe that struck it from afar, and back to its clearing once it lets the foe go; each bite is
// seen: the monster's blow, the foe's flinch and the number of life it took; the foe's own client learns its new life
// at once.
void Combat::BiteBack(Monster& monster, Actor& actor) {
    const uint32_t now = m_server.Tick();
    Actor* foe = m_server.FindActor(monster.foe);
    const double distance = foe ? DistanceBetween(foe->at, actor.at) : 0;
    if (!foe || foe->IsDead() || foe->mapId != actor.mapId || distance > kChaseReach) {
        monster.foe = 0;
        if (monster.home != kStray) m_server.Get<Movement>().RunTo(actor, kClearings[monster.home].at);
        return;
    }
    if (distance > kBiteReach) {
        const MapPoint target = InFrontOf(*foe, actor.at);
        if (!actor.IsMoving() || DistanceBetween(actor.destination, target) > kBiteReach / 2) {
            m_server.Get<Movement>().RunTo(actor, target);
        }
        return;
    }
    if (now - monster.lastBite < kBiteSteps) return;
    monster.lastBite = now;
    Session* own = m_server.SessionOf(*foe);
    const int full = BiteOf(static_cast<sample::NpcId>(actor.settingIndex), actor.level);
    const int bite = own ? BiteAgainst(full, own->character.gear.defence) : full;
    m_server.Broadcast(actor, SkillMessage{.npcId = actor.id,
                                           .skillId = StrokeOf(actor),
                                           .level = 1,
                                           .targetX = kTargetIsCharacter,
                                           .targetY = static_cast<int32_t>(foe->id)});
    foe->life = std::max(0, foe->life - bite);
    m_server.Broadcast(*foe, HurtMessage{.npcId = foe->id, .frames = kHurtFrames, .x = foe->at.x, .y = foe->at.y});
    m_server.Broadcast(*foe, FlyCharMessage{.npcId = foe->id, .kind = kFlyKindNormal, .value = bite});
    if (own) SendVitals(*own);
    if (foe->life == 0) Kill(*foe);
}

void Combat::Kill(Actor& victim) {
    victim.life = 0;
    victim.doing = DO_DEATH;
    m_server.Broadcast(victim, DeathMessage{.npcId = victim.id});
    if (Session* own = m_server.SessionOf(victim)) own->Show(ShownMessage::kDied);
}

}  // namespace sandbox
