// The elder's lottery wheel: the server draws one of twelve slots, the client spins its wheel onto it, and once it has
// come to rest the prize of that slot is paid.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "base/format.h"
#include "net/protocol/world_messages.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/lottery.h"
#include "sandbox/game/server_command.h"
#include "sandbox/game/talk.h"

namespace sandbox {
namespace {

constexpr int kSlotCount = 12;
// Money by slot, clockwise from the top.
constexpr std::array<int, kSlotCount> kPrizes = {5, 10, 40, 15, 30, 100, 60, 20, 50, 25, 10, 35};

class Lottery : public Family {
public:
    explicit Lottery(GameServer& server) : Family(server) {
        server.On<NotifyPacket>([this](Session& session, const NotifyPacket& packet) {
            if (packet.id == NOTIFY_CHEST_DONE) Pay(session);
        });
    }

    void OnStart() override {
        m_server.Get<Talk>().AddTopic(sample::kNpcElder,
                                      {"Xin quẻ Thái Tuế", [this](Session& session) { Draw(session); }});
    }

    void OnEnterMap(Session& session) override { m_drawn.erase(&session); }
    void OnLeave(Session& session) override { m_drawn.erase(&session); }

private:
    // A draw whose wheel was closed before it came to rest is shown again, and not paid for twice.
    void Draw(Session& session) {
        const auto pending = m_drawn.find(&session);
        int slot = 0;
        if (pending != m_drawn.end()) {
            slot = pending->second;
        } else {
            if (!sandbox::Pay(session.character, kLotteryTicket)) return session.Show(ShownMessage::kNoMoney);
            slot = m_drawn[&session] = m_server.Roll(0, kSlotCount - 1);
        }
        session.Send(NotifyClientMessage{.kind = ServerNotice::kOpenTreasureChest, .value = slot});
    }

    void Pay(Session& session) {
        const auto drawn = m_drawn.find(&session);
        if (drawn == m_drawn.end()) return;
        const int prize = kPrizes[drawn->second];
        m_drawn.erase(drawn);
        Earn(session.character, prize);
        // The banner lasts a second, so the prize stays in the chat as well.
        const std::string result = t_sprintf("Quẻ tốt! Bạn được %d tiền", prize);
        Talk::Show(session, ScriptAction::kTopMessage, result);
        Announce(session, "Quẻ Thái Tuế: " + result);
    }

    std::map<const Session*, int> m_drawn;  // a draw waits for the wheel to show it
};

}  // namespace

int LotteryPrize(int slot) { return slot >= 0 && slot < kSlotCount ? kPrizes[slot] : 0; }

std::unique_ptr<Family> MakeLottery(GameServer& server) { return std::make_unique<Lottery>(server); }

}  // namespace sandbox
