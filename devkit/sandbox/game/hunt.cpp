// Monsters that players' skills wear down (those that the rules let them cast), and what they leave: each skill that
// hits a monster takes the life of the player's blow, as hard as its weapon and the skill strike; at none it falls,
// lies a moment and leaves a wolf pelt, which the first player to ask for it picks up.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "base/game_text.h"
#include "net/protocol/npc_messages.h"
#include "net/protocol/object_messages.h"
#include "sample/ground_objects.h"
#include "sample/item_ids.h"
#include "sandbox/game/casting.h"
#include "sandbox/game/combat.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/view.h"
#include "sandbox/item.h"

namespace sandbox {
namespace {

constexpr uint32_t kLyingSteps = kStepsPerSecond;
constexpr int kReach = 400;  // map units, as far as a player may stand from what it picks up
constexpr int32_t kFirstObjectId = 0x7000;

struct Fallen {
    uint32_t actorId;
    uint32_t dropTick;
};

struct Drop {
    int mapId;
    MapPoint at;
    Item item;
};

class Hunt : public Family {
public:
    explicit Hunt(GameServer& server) : Family(server) {
        server.On<SkillPacket>([this](Session& session, const SkillPacket& cast) { Hit(session, cast); });
        server.On<PickUpObjPacket>([this](Session& session, const PickUpObjPacket& pick) { PickUp(session, pick); });
    }

    void OnTick() override {
        std::erase_if(m_fallen, [this](const Fallen& fallen) {
            if (m_server.Tick() < fallen.dropTick) return false;
            if (Actor* actor = m_server.FindActor(fallen.actorId)) {
                Leave(*actor);
                m_server.Despawn(*actor);
            }
            return true;
        });
    }

private:
    void Hit(Session& session, const SkillPacket& cast) {
        if (cast.targetX != kTargetIsCharacter || !Casting::Refusal(session.character, cast.skillId).empty()) return;
        Actor* target = m_server.FindActor(static_cast<uint32_t>(cast.targetY));
        if (!target || target->IsPlayer() || target->IsDead() || target->camp != CAMP_MONSTER ||
            target->mapId != session.body.mapId) {
            return;
        }
        target->life = std::max(0, target->life - Combat::BlowOf(session.character, cast.skillId));
        if (target->life > 0) {
            m_server.Get<View>().Refresh(*target);
            return;
        }
        target->doing = DO_DEATH;
        m_server.Broadcast(*target, DeathMessage{.npcId = target->id});
        m_fallen.push_back({target->id, m_server.Tick() + kLyingSteps});
    }

    // Tells those who see the fallen monster of its drop.
    void Leave(const Actor& actor) {
        Item item = MakeItem(sample::kWolfPelt);
        Register(item);
        const int32_t objectId = m_nextObjectId++;
        m_server.Broadcast(actor,
                           ObjectAddMessage{.objectId = objectId,
                                            .dataIndex = sample::kObjPeltDrop,
                                            .x = actor.at.x,
                                            .y = actor.at.y,
                                            .itemId = static_cast<int32_t>(item.id),
                                            .itemWidth = 1,
                                            .itemHeight = 1,
                                            .genre = item.kind.genre,
                                            .detail = item.kind.detail,
                                            .flags = kObjectDropBit},
                           utf2tcvn(DisplayText(sample::ItemName(item.kind))));
        m_drops.emplace(objectId, Drop{actor.mapId, actor.at, item});
    }

    void PickUp(Session& session, const PickUpObjPacket& pick) {
        const auto found = m_drops.find(decltype(pick.objectId){pick.objectId});
        if (found == m_drops.end()) return;
        const Drop& drop = found->second;
        if (drop.mapId != session.body.mapId || DistanceBetween(drop.at, session.body.at) > kReach) return;
        if (!GiveItem(session.character, drop.item)) return;
        for (Session& other : m_server.Sessions()) {
            if (View::IsNear(other.body, drop.mapId, drop.at))
                other.Send(ObjectRemoveMessage{.objectId = pick.objectId});
        }
        m_drops.erase(found);
    }

    std::vector<Fallen> m_fallen;
    std::map<int32_t, Drop> m_drops;  // by object id
    int32_t m_nextObjectId = kFirstObjectId;
};

}  // namespace

std::unique_ptr<Family> MakeHunt(GameServer& server) { return std::make_unique<Hunt>(server); }

}  // namespace sandbox
