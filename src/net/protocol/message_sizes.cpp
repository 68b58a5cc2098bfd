/*
 * Cuts a frame from the game server into single messages. The rows of kSizes are spread at compile
 * time into g_nProtocolSize, which ProtocolSize reads by message number. For each call of
 * MessageWalk::Next, SizeOfNext takes the size from that table or, for messages of variable size,
 * from the length in their head. The reader's position and the end state live in the walk, so a
 * caller can stop after one message and resume later.
 */
#include "net/protocol/message_sizes.h"

#include <cstddef>

#include "base/byte_reader.h"
#include "net/protocol/packet.h"

namespace {

struct MessageSize {
    int protocol;
    int size;
};

// The bare numbers are messages that the client only needs to step over.
constexpr MessageSize kSizes[] = {
    {65, kVariableSize},
    {66, kVariableSize},
    {S2C_SYNC_END, 1},
    {S2C_SYNC_CUR_PLAYER, 79},
    {S2C_SYNC_ALL_SKILL, kVariableSize},
    {S2C_SYNC_CUR_NORMAL_DATA, 623},
    {71, kVariableSize},
    {72, kVariableSize},
    {S2C_SYNC_WORLD, 98},
    {S2C_SYNC_PLAYER, 88},
    {S2C_SYNC_PLAYER_MIN, 115},
    {S2C_SYNC_NPC, kVariableSize},
    {S2C_SYNC_NPC_MIN, 70},
    {S2C_SYNC_NPC_MIN_PLAYER, 17},
    {S2C_SYNC_OBJECT_ADD, kVariableSize},
    {S2C_SYNC_OBJECT_STATE, 6},
    {S2C_SYNC_OBJECT_DIR, 6},
    {S2C_SYNC_OBJECT_REMOVE, 6},
    {S2C_NET_COMMAND_REMOVE_NPC, 5},
    {S2C_NET_COMMAND_WALK, 13},
    {S2C_NET_COMMAND_RUN, 13},
    {S2C_NET_COMMAND_JUMP, 13},
    {S2C_NET_COMMAND_HURT, 18},
    {S2C_NET_COMMAND_DEATH, 5},
    {S2C_NET_COMMAND_FLY_CHAR, 13},
    {S2C_NET_COMMAND_SKILL_FAILED, 17},
    {S2C_NET_COMMAND_SKILL, 21},
    {S2C_PLAYER_EXP, 9},
    {S2C_SHOW_TEAM_INFO, 53},
    {S2C_UPDATE_SELF_TEAM_INFO, 437},
    {S2C_APPLY_TEAM_INFO_FALSE, 1},
    {S2C_CREATE_TEAM, 5},
    {S2C_APPLY_CREATE_TEAM_FALSE, 2},
    {S2C_SET_TEAM_STATE, 3},
    {S2C_APPLY_ADD_TEAM, 5},
    {S2C_TEAM_ADD_MEMBER, 38},
    {S2C_LEAVE_TEAM, 5},
    {S2C_TEAM_CHANGE_CAPTAIN, 13},
    {S2C_SET_FACTION_DATA, 8},
    {S2C_LEAVE_FACTION, 1},
    {S2C_QUERY_CHANNEL, 1},
    {S2C_LEVEL_UP, 14},
    {S2C_GET_CUR_ATTRIBUTE, 6},
    {S2C_GET_SKILL_LEVEL, 23},
    {S2C_SYNC_ITEM, 242},
    {S2C_REMOVE_ITEM, 5},
    {S2C_SYNC_MONEY, 13},
    {S2C_MOVE_ITEM, 7},
    {S2C_SYNC_SCRIPT_ACTION, kVariableSize},
    {S2C_NPC_PARTNER_RESCUE, 5},
    {S2C_TRADE_CHANGE_STATE, 10},
    {S2C_NPC_SET_MENU_STATE, 6},
    {S2C_TRADE_MONEY_SYNC, 5},
    {S2C_TRADE_DECISION, 2},
    {S2C_TEAM_INVITE_ADD, kVariableSize},
    {S2C_TRADE_PRESS_OK_SYNC, 6},
    {S2C_PING, 5},
    {S2C_NET_COMMAND_SIT, 5},
    {S2C_NET_COMMAND_SET_HORSE, 9},
    {S2C_NET_COMMAND_SET_POS, 17},
    {S2C_OPEN_SHOP, 25},
    {S2C_OPEN_SUPER_SHOP, 25},
    {S2C_OPEN_AUCTION, 1},
    {S2C_OPEN_OTHER_BOX, 5},
    {S2C_DIRECTLY_CAST_SKILL, 21},
    {S2C_SHOW_MSG, kVariableSize},
    {S2C_SYNC_STATE_EFFECT, kVariableSize},
    {S2C_SYNC_STATE_CHANGE, 6},
    {S2C_PLAYER_REVIVE, 6},
    {S2C_REQUEST_NPC_FAIL, 5},
    {S2C_TRADE_APPLY_START, 13},
    {136, 39},
    {S2C_SET_NEXT_TIME_USE, 2},
    {S2C_ITEM_AUTO_MOVE, 7},
    {S2C_CHANGE_WEATHER, 2},
    {S2C_PK_SYNC_ENMITY_STATE, kVariableSize},
    {S2C_PK_SYNC_EXERCISE_STATE, kVariableSize},
    {S2C_PK_VALUE_SYNC, 5},
    {S2C_NPC_SLEEP_SYNC, 6},
    {S2C_VIEW_ITEM, 59},
    {S2C_VIEW_DATA, 117},
    {S2C_LADDER_RESULT, 735},
    {S2C_LADDER_LIST, kVariableSize},
    {S2C_SERVER_REPLY_CLIENT_PING, 5},
    {S2C_ITEM_CHANGE_DURABILITY, 9},
    {S2C_SYNC_TASK_VALUE, 7},
    {S2C_NOTIFY_CLIENT, 6},
    {S2C_STAT_MISSION_DATA, 154},
    {S2C_AUCTION_ITEM, 237},
    {S2C_AUCTION_INFO, 1},
    {S2C_NPC_DIRECT, 5},
    {S2C_PARTNER_INFO, 53},
    {S2C_SPRING_GAME, 141},
    {S2C_SPRING_GAME_RESULT, 6},
    {159, kVariableSize},
    {S2C_NEW_TONG, kVariableSize},
    {S2C_TONG_BASE_INFO_SYNC, 78},
    {242, 61},
    {243, 721},
    {244, 721},
    {S2C_EXTEND, kVariableSize},
    {S2C_EXTEND_CHAT, kVariableSize},
    {S2C_EXTEND_FRIEND, kVariableSize},
};

// Bytes of the message at the cursor; 0 when they cannot be told.
size_t SizeOfNext(const ByteReader& frame) {
    // Dereferenced without a check, so the frame must have at least one byte left; Next tests
    // AtEnd first.
    const int protocol = *frame.Peek<uint8_t>();
    // This test cannot be left to ProtocolSize, which answers kVariableSize for numbers outside
    // the table. Two bytes of an unknown message would then be taken for its length.
    if (protocol < kFirstGameProtocol || protocol > kLastGameProtocol) return 0;
    const int size = ProtocolSize(protocol);
    // A number within the range but without a row gives kUnknownSize, which is 0 and so passes
    // through as "cannot be told".
    if (size != kVariableSize) return static_cast<size_t>(size);
    const auto head = frame.Peek<VariableHead>();
    // The length leaves out the protocol byte, which is added back here. A FriendStatusMessage
    // with 10 bytes of names has length 5 - 1 + 10 = 14 and takes 15 bytes in the frame. If too
    // few bytes remain for the head itself, the result is 0.
    return head ? sizeof head->protocol + head->length : 0;
}

}  // namespace

// Numbers 65 to 252 give 188 entries; 136, for example, lands at index 71 with size 39. Entries
// without a row keep the 0 of the empty braces, which is kUnknownSize. A row outside the range
// fails to compile, while a repeated number compiles and its last row wins. The extern declaration
// in the header gives this constexpr array external linkage.
constexpr std::array<int, kLastGameProtocol - kFirstGameProtocol + 1> g_nProtocolSize = [] {
    std::array<int, kLastGameProtocol - kFirstGameProtocol + 1> sizes{};
    for (const auto& [protocol, size] : kSizes) sizes[protocol - kFirstGameProtocol] = size;
    return sizes;
}();

int ProtocolSize(int protocol) {
    if (protocol < kFirstGameProtocol || protocol > kLastGameProtocol) return kVariableSize;
    return g_nProtocolSize[protocol - kFirstGameProtocol];
}

std::span<const uint8_t> MessageWalk::Next() {
    // An end is final: later calls return here and leave the reader, the order and the reason for
    // the end as they are.
    if (m_End != End::kNone) return {};
    if (m_Reader.AtEnd()) {
        m_End = End::kWhole;
        return {};
    }
    // Handled before the size lookup, as this number has no row under its name in kSizes. An order
    // that is cut short leaves m_Order empty and counts as broken.
    if (m_Reader.Peek<uint8_t>() == S2C_SWITCH_GAME_SERVER) {
        m_Order = m_Reader.Read<SwitchGameServerMessage>();
        m_End = m_Order ? End::kSwitch : End::kBroken;
        return {};
    }
    const auto message = m_Reader.ReadBytes(SizeOfNext(m_Reader));
    // Size 0 has to end the walk as well as a failed read: it would not move the reader, and the
    // next call would meet the same byte again.
    if (!message || message->empty()) {
        m_End = End::kBroken;
        return {};
    }
    return *message;
}
