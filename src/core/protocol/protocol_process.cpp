/*
 * Routes each message from the server to its handler, chosen by the first byte. The table is
 * filled once, in the constructor, by one Add function per subject, and is constant from then on.
 * ProcessNetMsg unlocks item operations before it runs a handler. The helpers at the end find
 * characters and shorten names for the handler groups.
 */
#include "core/protocol/protocol_process.h"

#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/protocol/handlers.h"
#include "net/protocol/shared_records.h"

// Built during static initialization, so the Add functions should only register handlers and not
// use other globals. kIgnoredMessages is constexpr and therefore ready, although it is defined
// further down.
const KProtocolProcess g_ProtocolProcess;

namespace {

// These change nothing, but like any message with a handler they count as the server's answer to an item request.
constexpr ServerProtocol kIgnoredMessages[] = {
    S2C_SHOW_TEAM_INFO, S2C_APPLY_TEAM_INFO_FALSE, S2C_OPEN_AUCTION,
    S2C_CHANGE_WEATHER, S2C_STAT_MISSION_DATA,     S2C_AUCTION_ITEM,
    S2C_AUCTION_INFO,   S2C_SPRING_GAME,           S2C_SPRING_GAME_RESULT,
    S2C_NEW_TONG,       S2C_TONG_BASE_INFO_SYNC,   S2C_EXTEND,
};

}  // namespace

KProtocolProcess::KProtocolProcess() {
    AddWorldHandlers(*this);
    AddPlayerHandlers(*this);
    AddNpcSyncHandlers(*this);
    AddNpcCommandHandlers(*this);
    AddObjectHandlers(*this);
    AddItemHandlers(*this);
    AddTeamHandlers(*this);
    AddShownMessageHandler(*this);
    AddChatHandler(*this);
    AddFriendHandler(*this);
    AddLadderHandlers(*this);
    for (const ServerProtocol protocol : kIgnoredMessages) On(protocol, [](ByteReader) {});
}

void KProtocolProcess::ProcessNetMsg(std::span<const uint8_t> message) const {
    // An empty message has no first byte to choose a handler by.
    if (message.empty()) return;
    const Handler& handler = m_Handlers[message.front()];
    if (!handler) return;
    // Done before the handler runs, so that it may lock again. A message without a handler unlocks
    // nothing.
    LocalPlayer().m_ItemList.UnlockOperation();
    handler(message);
}

KNpc* FindHeldNpc(uint32_t id) {
    const int index = NpcSet.SearchID(id);
    return IsNpcIndex(index) ? &Npc[index] : nullptr;
}

// Returns a view of the same characters, not a copy. With a field size of 32, at most 31 bytes
// would remain.
std::string_view CutName(std::string_view name) { return name.substr(0, kNameFieldSize - 1); }

std::string_view ReadName(ByteReader& message) { return CutName(message.ReadCString()); }
