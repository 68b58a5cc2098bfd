#include "sandbox/game/combat.h"

#include <algorithm>

#include "net/protocol/npc_messages.h"
#include "net/protocol/object_messages.h"
#include "net/protocol/player_messages.h"
#include "sample/ground_objects.h"
#include "sample/item_ids.h"
#include "sample/map_ids.h"
#include "sandbox/actor.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/view.h"

namespace sandbox {
namespace {

struct Clearing {
    sample::NpcId monster;
    MapPoint at;
};

// A few monsters on each side of the nearest clearings.
constexpr Clearing kClearings[] = {
    {sample::kNpcWolf, {sample::wild::kWolfClearing.x - 120, sample::wild::kWolfClearing.y - 160}},
    {sample::kNpcWolf, {sample::wild::kWolfClearing.x + 140, sample::wild::kWolfClearing.y + 120}},
    {sample::kNpcWolf, {sample::wild::kWolfClearing.x + 60, sample::wild::kWolfClearing.y - 300}},
    {sample::kNpcWisp, sample::wild::kWispClearing},
};

constexpr uint32_t kCorpseSteps = 3 * kStepsPerSecond;
constexpr uint32_t kRespawnSteps = 15 * kStepsPerSecond;
constexpr int kHurtFrames = 6;
constexpr double kAreaRadius = 120;   // of a skill aimed at a point, in map units
constexpr double kPickUpReach = 320;  // map units; the server sees the picker a step behind
constexpr int kExperiencePerKill = 12;
constexpr double kBiteReach = 120;  // map units
constexpr uint32_t kBiteSteps = 2 * kStepsPerSecond;
constexpr int kStray = -1;

bool IsMonster(const Actor& actor) { return actor.kind == KIND_NORMAL && actor.camp == CAMP_MONSTER; }

}  // namespace

Combat::Combat(GameServer& server) : Family(server) {
    server.On<SkillPacket>([this](Session& session, const SkillPacket& packet) {
        if (session.body.IsDead()) return;
        if (packet.targetX == kTargetIsCharacter) {
            Actor* target = m_server.FindActor(static_cast<uint32_t>(packet.targetY));
            if (target && target->mapId == session.body.mapId && IsMonster(*target)) Strike(session, *target);
            return;
        }
        for (Actor* monster : Monsters()) {
            if (monster->mapId == session.body.mapId &&
                DistanceBetween(monster->at, {packet.targetX, packet.targetY}) <= kAreaRadius) {
                Strike(session, *monster);
            }
        }
    });
    server.On<PickUpObjPacket>(
        [this](Session& session, const PickUpObjPacket& packet) { PickUp(session, packet.objectId); });
    server.On<RequestObjectPacket>([this](Session& session, const RequestObjectPacket& packet) {
        const auto loot = std::ranges::find(m_Loot, packet.objectId, &Loot::id);
        if (loot != m_Loot.end() && loot->mapId == session.body.mapId) Show(session, *loot);
    });
}

std::vector<Actor*> Combat::Monsters() {
    std::vector<Actor*> monsters;
    for (const Monster& monster : m_Monsters) {
        if (Actor* actor = m_server.FindActor(monster.id)) monsters.push_back(actor);
    }
    return monsters;
}

void Combat::OnStart() {
    for (int home = 0; home < static_cast<int>(std::size(kClearings)); ++home) {
        const Clearing& clearing = kClearings[home];
        m_Monsters.push_back({m_server.Spawn(MakeNpc(clearing.monster, sample::kWildMap.id, clearing.at)).id, home});
    }
}

void Combat::OnEnterMap(Session& session) {
    for (const Loot& loot : m_Loot) {
        if (loot.mapId == session.body.mapId) Show(session, loot);
    }
}

void Combat::OnTick() {
    const uint32_t now = m_server.Tick();
    for (Monster& monster : m_Monsters) {
        Actor* actor = m_server.FindActor(monster.id);
        if (actor && actor->IsDead() && now - monster.fallenAt >= kCorpseSteps) {
            m_server.Despawn(*actor);
            monster.id = 0;
        } else if (!actor && monster.home != kStray && now - monster.fallenAt >= kRespawnSteps) {
            const Clearing& clearing = kClearings[monster.home];
            monster = {m_server.Spawn(MakeNpc(clearing.monster, sample::kWildMap.id, clearing.at)).id, monster.home};
        } else if (actor && !actor->IsDead() && monster.foe != 0) {
            BiteBack(monster, *actor);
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

void Combat::Strike(Session& attacker, Actor& victim) {
    if (victim.IsDead()) return;
    victim.life = std::max(0, victim.life - (victim.lifeMax + kBlowsToKill - 1) / kBlowsToKill);
    m_server.Broadcast(victim,
                       HurtMessage{.npcId = victim.id, .frames = kHurtFrames, .x = victim.at.x, .y = victim.at.y});
    m_server.Get<View>().Refresh(victim);
    if (Monster& monster = MonsterOf(victim); monster.foe != attacker.body.id) {
        monster.foe = attacker.body.id;
        monster.lastBite = m_server.Tick() - kBiteSteps / 2;  // the first bite comes a second after the blow
    }
    if (victim.life == 0) Kill(victim, &attacker);
}

void Combat::Kill(Actor& victim, Session* killer) {
    victim.life = 0;
    victim.doing = DO_DEATH;
    m_server.Broadcast(victim, DeathMessage{.npcId = victim.id});
    if (Session* own = m_server.SessionOf(victim)) {
        own->Show(ShownMessage::kDied);
        return;
    }
    MonsterOf(victim).fallenAt = m_server.Tick();
    Drop(victim, killer);
    if (!killer) return;
    Character& character = killer->character;
    character.experience += kExperiencePerKill;
    killer->Send(PlayerExpMessage{.experience = character.experience});
}

void Combat::Drop(const Actor& victim, Session*) {
    Loot loot{.id = m_nextLootId++,
              .mapId = victim.mapId,
              .at = {victim.at.x + 32, victim.at.y + 32},
              .item = MakeItem(sample::kWolfPelt)};
    for (Session& session : m_server.Sessions()) {
        if (session.body.mapId == loot.mapId && View::IsNear(session.body, loot.mapId, loot.at)) Show(session, loot);
    }
    m_Loot.push_back(std::move(loot));
}

void Combat::Show(Session& session, const Loot& loot) {
    const sample::ItemKind& kind = loot.item.kind;
    const std::string_view name = "Da Sói";
    session.Send(ObjectAddMessage{.state = 0,
                                  .objectId = loot.id,
                                  .dataIndex = sample::kObjBundleDrop,
                                  .x = loot.at.x,
                                  .y = loot.at.y,
                                  .amount = loot.item.count,
                                  .itemId = 0,
                                  .direction = 0,
                                  .itemWidth = 1,
                                  .frame = 0,
                                  .itemHeight = 1,
                                  .quality = 0,
                                  .genre = kind.genre,
                                  .detail = kind.detail,
                                  .owner = 0,
                                  .flags = kObjectDropBit},
                 utf2tcvn(name));
}

void Combat::PickUp(Session& session, int32_t objectId) {
    const auto loot = std::ranges::find(m_Loot, objectId, &Loot::id);
    if (loot == m_Loot.end() || loot->mapId != session.body.mapId) return;
    if (DistanceBetween(session.body.at, loot->at) > kPickUpReach) return;
    if (!GiveItem(session.character, loot->item)) return session.Show(ShownMessage::kBagFull);
    for (Session& other : m_server.Sessions()) {
        if (other.body.mapId == loot->mapId) other.Send(ObjectRemoveMessage{.objectId = loot->id, .mode = 0});
    }
    m_Loot.erase(loot);
}

}  // namespace sandbox
