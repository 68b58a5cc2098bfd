// What the core tells the game server. Without a game client nothing is sent, and nothing is reported.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "net/protocol/packet.h"

// The one way out of the core: SendToServer(UseItemPacket{.itemId = id, ...}).
void SendToServer(std::span<const uint8_t> packet);

template <ProtocolRecord Record>
void SendToServer(const Record& record, std::string_view tail = {}) {
    SendToServer(MakePacket(record, tail));
}

// Ids are the server's; points are in map units.
void SendClientCmdRequestNpc(uint32_t npcId);
void SendClientCmdRun(int x, int y);
void SendClientCmdSkill(int x, int y, int skillId, int targetX, int targetY);
void SendClientCmdSit(bool sit);
void SendClientCmdRevive(int choice);
void SendClientCmdRide();
void SendObjMouseClick(int objectId, uint32_t regionId);

// These three send nothing while the item list is locked, and lock it until the server's next message.
// A move inside the trade offer does not lock.
void SendClientCmdMoveItem(int place, int fromX, int fromY, int toX, int toY);
void SendClientCmdSell(uint32_t itemId);
void SendClientCmdBuy(int shop, int goods, int count);

void SendClientCmdStoreMoney(int direction, int amount);  // a StoreMoneyDirection
void SendClientCmdRepair(uint32_t itemId);
void SendClientCmdSeperate(uint32_t itemId, int count);
void SendClientCmdBind(uint32_t itemId, int mode);

void SendClientCmdQueryLadder(uint32_t ladderId);
void SendClientCmdNotify(int id, int value);  // a ClientNotice
void SendClientCmdSetTask(int taskId, int value);

// A friend request, its answer or the end of a relation; see FriendNameRecord for `kind` and `value`.
void SendClientCmdFriend(int kind, int value, std::string_view name);

void onCaptchaSuccess();
void onCaptchaFailed();
