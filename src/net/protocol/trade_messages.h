// Trades between two players, and the rock-paper-scissors wager that uses the same exchange.
#pragma once

#include <cstdint>

#include "net/protocol/numbers.h"

// 0 and 1 both end the trade.
enum class TradePhase : uint8_t { kClosed = 0, kIdle = 1, kStarted = 2 };

enum class TradeOutcome : uint8_t { kCancelled = 0, kDone = 1, kReopened = 2 };

enum TradeDecisionKind : uint8_t { TRADE_CANCEL = 0, TRADE_CONFIRM = 1, TRADE_LOCK = 2 };

#pragma pack(push, 1)

// Server to client.

struct TradeApplyStartMessage {
    uint8_t protocol = S2C_TRADE_APPLY_START;
    int32_t request;  // comes back in the TradeReplyInvitePacket
    uint32_t npcId;
    int32_t wager;
};
static_assert(sizeof(TradeApplyStartMessage) == 13);

struct TradeChangeStateMessage {
    uint8_t protocol = S2C_TRADE_CHANGE_STATE;
    TradePhase phase;
    uint32_t npcId;
    int32_t wager;
};
static_assert(sizeof(TradeChangeStateMessage) == 10);

struct TradeMoneyMessage {
    uint8_t protocol = S2C_TRADE_MONEY_SYNC;
    int32_t amount;  // offered by the partner
};
static_assert(sizeof(TradeMoneyMessage) == 5);

struct TRADE_STATE_SYNC {
    uint8_t protocol = S2C_TRADE_PRESS_OK_SYNC;
    uint8_t ownLock, partnerLock;
    uint8_t ownConfirm, partnerConfirm;
    uint8_t windowValue;
};
static_assert(sizeof(TRADE_STATE_SYNC) == 6);

struct TradeDecisionMessage {
    uint8_t protocol = S2C_TRADE_DECISION;
    TradeOutcome outcome;
};
static_assert(sizeof(TradeDecisionMessage) == 2);

// Client to server.

struct TradeApplyStartPacket {
    uint8_t protocol = C2S_TRADE_APPLY_START;
    uint32_t npcId;
    uint32_t wager;
};
static_assert(sizeof(TradeApplyStartPacket) == 9);

struct TradeReplyInvitePacket {
    uint8_t protocol = C2S_TRADE_REPLY_INVITE;
    uint8_t accept;
    int32_t request;
    int32_t wager;
};
static_assert(sizeof(TradeReplyInvitePacket) == 10);

struct TradeMoveMoneyPacket {
    uint8_t protocol = C2S_TRADE_MOVE_MONEY;
    int32_t amount;
};
static_assert(sizeof(TradeMoveMoneyPacket) == 5);

struct TradeDecisionPacket {
    uint8_t protocol = C2S_TRADE_DECISION;
    uint8_t decision;  // TradeDecisionKind
    uint8_t value;     // the hand played in a wager
};
static_assert(sizeof(TradeDecisionPacket) == 3);

#pragma pack(pop)
