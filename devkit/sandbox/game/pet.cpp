// The player's pet: the client learns of it on entering a map and asks to call it out, send it back, feed it and set
// its behaviour with numbered notices. Each answer is the pet's record again.
#include <memory>

#include "net/protocol/player_messages.h"
#include "net/protocol/world_messages.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/task_values.h"

namespace sandbox {
namespace {

// Feeding a pet that is out makes it stronger.
constexpr uint16_t kPetStrengthTask = 2000;

void SendPartner(Session& session) { session.Send(PartnerInfoMessage{.info = session.character.partner}); }

class Pet : public Family {
public:
    explicit Pet(GameServer& server) : Family(server) {
        server.On<NotifyPacket>([](Session& session, const NotifyPacket& packet) { OnNotice(session, packet); });
    }

    void OnEnterMap(Session& session) override {
        if (session.character.partner.partner != 0) SendPartner(session);
    }

private:
    static void OnNotice(Session& session, const NotifyPacket& packet) {
        KPartnerInfo& pet = session.character.partner;
        if (pet.partner == 0) return;
        switch (packet.id) {
            case NOTIFY_PET_SUMMON: pet.summoned = 1; break;
            case NOTIFY_PET_UNSUMMON: pet.summoned = 0; break;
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
};

}  // namespace

std::unique_ptr<Family> MakePet(GameServer& server) { return std::make_unique<Pet>(server); }

}  // namespace sandbox
