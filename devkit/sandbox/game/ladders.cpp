// The rankings: the elder opens the ranking window with the whole server's ladder, and each ladder that the client
// asks for has ten rows. The ladders rank by level, which is the number of each row.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/byte_writer.h"
#include "base/game_text.h"
#include "net/protocol/ladder_messages.h"
#include "sandbox/actor.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/ladders.h"
#include "sandbox/game/server_command.h"
#include "sandbox/game/session.h"
#include "sandbox/game/talk.h"

namespace sandbox {
namespace {

constexpr std::string_view kNames[] = {
    "Lý Thanh Vân", "Trần Bích Hà", "Đinh Lực", "Mai Lan", "Ngô Gia Bảo",
    "Đỗ Thu Hằng",  "Vũ Quốc Tuấn", "Lâm Tùng", "Vân Yên", "Nhạc Linh",
};

// Ladder 1 is the whole server's; 2 to 4 keep only every few names, with the rest left empty.
constexpr int kLadderCount = 4;
constexpr int kWholeServer = 1;
constexpr int kBestLevel = 96;
constexpr int kLevelsApart = 3;  // from one shown row to the next

LadderResultMessage Rows(int ladderId) {
    LadderResultMessage message{.ladderId = static_cast<int16_t>(ladderId), .unused = {}, .rows = {}};
    if (ladderId < 1 || ladderId > kLadderCount) return message;
    int shown = 0;
    for (int i = 0; i < kLadderRowCount; ++i) {
        LadderRow& row = message.rows[i];
        const int name = (i * ladderId) % kLadderRowCount;
        if (ladderId > 1 && i % ladderId == ladderId - 1) continue;  // an empty row
        SetFieldText(row.text, utf2tcvn(DisplayView(kNames[name])));
        row.value = kBestLevel - kLevelsApart * shown - ladderId;
        row.smallValue = static_cast<uint8_t>(ladderId);
        ++shown;
    }
    return message;
}

// The levels from which the rows of the rank table are held, by row from 1; below the first, a player holds none.
constexpr int kRankLevels[] = {10, 30, 60, 90};

class Ladders : public Family {
public:
    explicit Ladders(GameServer& server) : Family(server) {
        server.On<QueryLadderPacket>([](Session& session, const QueryLadderPacket& query) {
            session.Send(Rows(static_cast<int>(query.ladderId)));
        });
    }

    void OnStart() override {
        m_server.Get<Talk>().AddTopic(sample::kNpcElder, {"Bảng xếp hạng", [](Session& session) {
                                                              SendCommand(session, "//OPENWINDOW//", "RANKINFO");
                                                              session.Send(Rows(kWholeServer));
                                                          }});
    }
};

}  // namespace

int PlaceOnTheLadder(int level) {
    const LadderResultMessage ladder = Rows(kWholeServer);
    return 1 + static_cast<int>(std::ranges::count_if(
                   ladder.rows, [level](const LadderRow& row) { return row.text[0] != 0 && row.value > level; }));
}

int RankOfLevel(int level) {
    return static_cast<int>(std::ranges::count_if(kRankLevels, [level](int from) { return level >= from; }));
}

bool Rank(Actor& player) {
    const int place = PlaceOnTheLadder(player.level);
    const auto rank = static_cast<uint8_t>(RankOfLevel(player.level));
    if (place == player.player.topServerRank && rank == player.player.rank) return false;
    player.player.topServerRank = place;
    player.player.rank = rank;
    return true;
}

std::unique_ptr<Family> MakeLadders(GameServer& server) { return std::make_unique<Ladders>(server); }

}  // namespace sandbox
