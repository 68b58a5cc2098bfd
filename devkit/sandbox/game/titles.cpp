// The titles that a character owns and the one it shows, kept in task values.
#include <memory>
#include <set>
#include <utility>

#include "core/player/task.h"
#include "net/protocol/player_messages.h"
#include "net/protocol/world_messages.h"
#include "sample/player_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/task_values.h"

namespace sandbox {
namespace {

// Every character starts with these two, the first one shown.
constexpr int kStartTitles[] = {sample::kTitleNewcomer, sample::kTitleWolfHunter};

bool Owns(const Character& character, int titleId) {
    for (int slot = 0; slot < task_value::kTitleSlotCount; ++slot) {
        const auto found = character.taskValues.find(task_value::kFirstTitleId + slot);
        if (found != character.taskValues.end() && found->second == titleId) return true;
    }
    return false;
}

class Titles : public Family {
public:
    explicit Titles(GameServer& server) : Family(server) {
        server.On<NotifyPacket>([](Session& session, const NotifyPacket& packet) {
            if (packet.id != NOTIFY_SET_TITLE) return;
            if (packet.value == 0 || Owns(session.character, packet.value)) {
                TaskValues::Set(session, task_value::kActiveTitle, packet.value);
            }
        });
    }

    // A beginner is given its titles just after it has entered, so that entering stays as the client expects it.
    void OnEnterMap(Session& session) override { m_entered.insert(&session); }
    void OnLeave(Session& session) override { m_entered.erase(&session); }

    void OnTick() override {
        for (Session* session : std::exchange(m_entered, {})) {
            if (session->character.taskValues.contains(task_value::kFirstTitleId)) continue;
            for (int slot = 0; const int title : kStartTitles) {
                TaskValues::Set(*session, task_value::kFirstTitleId + slot++, title);
            }
            TaskValues::Set(*session, task_value::kActiveTitle, kStartTitles[0]);
        }
    }

private:
    std::set<Session*> m_entered;
};

}  // namespace

std::unique_ptr<Family> MakeTitles(GameServer& server) { return std::make_unique<Titles>(server); }

}  // namespace sandbox
