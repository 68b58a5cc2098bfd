// The skills that a character knows.
#include <memory>

#include "base/byte_writer.h"
#include "net/protocol/player_messages.h"
#include "sandbox/game/game_server.h"

namespace sandbox {
namespace {

class SkillList : public Family {
public:
    using Family::Family;

    // Sends the whole list anew at each map entry, the records packed back to back in one message.
    // A character without skills still gets the message, with no records in it.
    void OnEnterMap(Session& session) override {
        ByteWriter records;
        for (const SkillRecord& skill : session.character.skills) records.Write(skill);
        session.Send(MakePacket(SyncAllSkillMessage{}, records.View()));
    }
};

}  // namespace

std::unique_ptr<Family> MakeSkillList(GameServer& server) { return std::make_unique<SkillList>(server); }

}  // namespace sandbox
