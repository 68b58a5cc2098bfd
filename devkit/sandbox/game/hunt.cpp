// Monsters that players' skills wear down (those that the rules let them cast), and what they leave: each skill that
// hits a monster takes the life of the player's blow, as hard as its weapon and the skill strike; at none it falls,
// lies a moment and leaves a wolf pelt on the ground beside it, on the side away from the one who struck last, whose
// figure would hide it otherwise: a blow from close by fells a monster within the striker's figure.
#include <algorithm>
#include <memory>
#include <vector>

#include "net/protocol/npc_messages.h"
#include "sample/item_ids.h"
#include "sandbox/game/casting.h"
#include "sandbox/game/combat.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/ground.h"
#include "sandbox/game/view.h"
#include "sandbox/item.h"

namespace sandbox {
namespace {

constexpr uint32_t kLyingSteps = kStepsPerSecond;

struct Fallen {
    uint32_t actorId;
    uint32_t dropTick;
    MapPoint lootAt;
};

class Hunt : public Family {
public:
    explicit Hunt(GameServer& server) : Family(server) {
        server.On<SkillPacket>([this](Session& session, const SkillPacket& cast) { Hit(session, cast); });
    }

    void OnTick() override {
        std::erase_if(m_fallen, [this](const Fallen& fallen) {
            if (m_server.Tick() < fallen.dropTick) return false;
            if (Actor* actor = m_server.FindActor(fallen.actorId)) {
                m_server.Get<Ground>().Lay(actor->mapId, fallen.lootAt, MakeItem(sample::kWolfPelt));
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
        m_fallen.push_back({target->id, m_server.Tick() + kLyingSteps, Ground::Beside(target->at, session.body.at)});
    }

    std::vector<Fallen> m_fallen;
};

}  // namespace

std::unique_ptr<Family> MakeHunt(GameServer& server) { return std::make_unique<Hunt>(server); }

}  // namespace sandbox
