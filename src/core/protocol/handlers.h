// What the handlers of the server's messages share. Each family lives in one source file and enters itself in the
// table.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/byte_reader.h"
#include "core/protocol/protocol_process.h"

class KNpc;

void AddWorldHandlers(KProtocolProcess& table);
void AddPlayerHandlers(KProtocolProcess& table);
void AddNpcSyncHandlers(KProtocolProcess& table);
void AddNpcCommandHandlers(KProtocolProcess& table);
void AddObjectHandlers(KProtocolProcess& table);
void AddItemHandlers(KProtocolProcess& table);
void AddTeamHandlers(KProtocolProcess& table);
void AddShownMessageHandler(KProtocolProcess& table);
void AddChatHandler(KProtocolProcess& table);
void AddFriendHandler(KProtocolProcess& table);
void AddLadderHandlers(KProtocolProcess& table);

// The character with this server id, or null.
KNpc* FindHeldNpc(uint32_t id);

// A name ends at a zero byte or with the message, and is cut to fit a name field with its terminator.
std::string_view ReadName(ByteReader& message);
std::string_view CutName(std::string_view name);
