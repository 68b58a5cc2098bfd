// The rankings.
#pragma once

#include <cstdint>

#include "net/protocol/numbers.h"

inline constexpr int kLadderRowCount = 10;

#pragma pack(push, 1)

// Server to client.

// Followed by the int32 ids of the rankings.
struct LadderListMessage {
    uint8_t protocol = S2C_LADDER_LIST;
    uint16_t length;
    int32_t count;
};
static_assert(sizeof(LadderListMessage) == 7);

struct LadderRow {
    char text[68];
    int32_t value;
    uint8_t smallValue;
};
static_assert(sizeof(LadderRow) == 73);

struct LadderResultMessage {
    uint8_t protocol = S2C_LADDER_RESULT;
    int16_t ladderId;
    uint8_t unused[2];
    LadderRow rows[kLadderRowCount];
};
static_assert(sizeof(LadderResultMessage) == 735);

// Client to server.

struct QueryLadderPacket {
    uint8_t protocol = C2S_QUERY_LADDER;
    uint32_t ladderId;
};
static_assert(sizeof(QueryLadderPacket) == 5);

#pragma pack(pop)
