// The rankings.
#include <cstddef>
#include <utility>
#include <vector>

#include "core/client_callback.h"
#include "core/protocol/handlers.h"
#include "net/protocol/ladder_messages.h"

namespace {

// An empty list or a tail that yields no ids ends here without a notification, so listeners hear
// of a list only when there is at least one ladder in it.
void LadderList(const LadderListMessage& message, ByteReader tail) {
    // This has to come before the cast to size_t, where a count of -1 would turn into an enormous
    // array length.
    if (message.count <= 0) return;
    const auto ids = tail.ReadArray<int32_t>(static_cast<size_t>(message.count));
    if (!ids) return;
    std::vector<KRankIndex> ladders;
    for (const int32_t id : *ids) ladders.push_back({.id = static_cast<uint16_t>(id)});
    CoreDataChanged(NTF_RANK_INDEX, std::move(ladders));
}

void LadderResult(const LadderResultMessage& message) {
    std::vector<KRankMessage> rows;
    for (const LadderRow& row : message.rows) {
        rows.push_back({.text = GameText(FieldText(row.text)), .smallValue = row.smallValue, .value = row.value});
    }
    // The id is narrowed to 16 bits exactly as in LadderList, so both notifications name the same
    // ladder alike.
    CoreDataChanged(NTF_RANK_DATA, static_cast<uint16_t>(message.ladderId), std::move(rows));
}

}  // namespace

void AddLadderHandlers(KProtocolProcess& table) {
    table.On(LadderList);
    table.On(LadderResult);
}
