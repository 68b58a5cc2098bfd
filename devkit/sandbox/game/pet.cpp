// The player's pet: the client learns of it on entering a map and asks to call it out, send it back, feed it and set
// its behaviour with numbered notices. Each answer is the pet's record again.
//
// A pet that is out is a character of its own, its host named, which comes out beside the player and follows at heel
// from map to map, as any summoned creature is shown.
#include <map>
#include <memory>
#include <utility>

#include "base/byte_reader.h"
#include "net/protocol/player_messages.h"
#include "net/protocol/world_messages.h"
#include "sample/npc_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/movement.h"
#include "sandbox/game/task_values.h"

namespace sandbox {
namespace {

// Feeding a pet that is out makes it stronger.
constexpr uint16_t kPetStrengthTask = 2000;

// Map units from the player where the pet comes out and keeps to: on its right and a step down the screen, in front
// of its figure rather than behind it.
constexpr MapPoint kHeel{2 * kCellSize, 3 * kCellSize};
// It sets off once the player is this far from its heel, and runs when farther than kRunningDistance.
constexpr double kFollowSlack = 2 * kCellSize;
constexpr double kRunningDistance = 8 * kCellSize;

MapPoint HeelOf(const Actor& body) { return {body.at.x + kHeel.x, body.at.y + kHeel.y}; }

void SendPartner(Session& session) { session.Send(PartnerInfoMessage{.info = session.character.partner}); }

class Pet : public Family {
public:
    explicit Pet(GameServer& server) : Family(server) {
        server.On<NotifyPacket>([this](Session& session, const NotifyPacket& packet) { OnNotice(session, packet); });
    }

    // A map entry takes the pet along.
    void OnEnterMap(Session& session) override {
        if (session.character.partner.partner == 0) return;
        SendPartner(session);
        SendBack(session);
        if (session.character.partner.summoned != 0) CallOut(session);
    }

    void OnLeave(Session& session) override { SendBack(session); }

    void OnTick() override {
        for (const auto& [session, id] : m_out) {
            Actor* pet = m_server.FindActor(id);
            if (pet) Follow(*pet, session->body);
        }
    }

private:
    void OnNotice(Session& session, const NotifyPacket& packet) {
        KPartnerInfo& pet = session.character.partner;
        if (pet.partner == 0) return;
        switch (packet.id) {
            case NOTIFY_PET_SUMMON:
                pet.summoned = 1;
                CallOut(session);
                break;
            case NOTIFY_PET_UNSUMMON:
                pet.summoned = 0;
                SendBack(session);
                break;
            case NOTIFY_PET_CHAT: pet.flags ^= kPartnerChatBit; break;
            case NOTIFY_PET_LINH_LONG: pet.flags ^= kPartnerLinhLongBit; break;
            case NOTIFY_PET_GUARD: pet.flags ^= kPartnerGuardBit; break;
            case NOTIFY_PET_FEED:
                if (pet.summoned == 0) return;
                TaskValues::Set(session, kPetStrengthTask, session.character.taskValues[kPetStrengthTask] + 1);
                break;
            default: return;
        }
        SendPartner(session);
    }

    // Those around learn of it on the next step. A record from a world file may name a template that the sample
    // does not have: such a pet stays in.
    void CallOut(Session& session) {
        const KPartnerInfo& record = session.character.partner;
        if (m_out.contains(&session) || record.npcId < 0 || record.npcId >= sample::kNpcCount) return;
        const Actor& body = session.body;
        Actor pet = MakeNpc(static_cast<sample::NpcId>(record.npcId), body.mapId, HeelOf(body));
        pet.name = GameText(FieldText(record.name));
        pet.hostName = body.name;
        pet.level = body.level;
        m_out[&session] = m_server.Spawn(std::move(pet)).id;
    }

    void SendBack(Session& session) {
        const auto found = m_out.find(&session);
        if (found == m_out.end()) return;
        if (const Actor* pet = m_server.FindActor(found->second)) m_server.Despawn(*pet);
        m_out.erase(found);
    }

    void Follow(Actor& pet, const Actor& owner) {
        const MapPoint heel = HeelOf(owner);
        const double distance = DistanceBetween(pet.at, heel);
        if (distance <= kFollowSlack) return;
        if (pet.IsMoving() && DistanceBetween(pet.destination, heel) <= kFollowSlack) return;
        Movement& movement = m_server.Get<Movement>();
        if (distance > kRunningDistance) {
            movement.RunTo(pet, heel);
        } else {
            movement.WalkTo(pet, heel);
        }
    }

    std::map<const Session*, uint32_t> m_out;  // the pet's actor, by its owner's session
};

}  // namespace

std::unique_ptr<Family> MakePet(GameServer& server) { return std::make_unique<Pet>(server); }

}  // namespace sandbox
