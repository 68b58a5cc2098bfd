/*
 * Turns each request of the core into a packet record and hands it to SendToServer, where all of
 * them end. Moving, selling and buying take a detour through SendItemRequest, which holds them
 * back while the local player's item list is locked. The other commands go out at once. No
 * function here returns a result, so a caller cannot tell whether anything was sent.
 */
#include "core/protocol/client_commands.h"

#include <string>

#include "core/player/player.h"
#include "core/protocol/handlers.h"
#include "net/game_client.h"
#include "net/protocol/friend_messages.h"
#include "net/protocol/item_messages.h"
#include "net/protocol/ladder_messages.h"
#include "net/protocol/npc_messages.h"
#include "net/protocol/object_messages.h"
#include "net/protocol/player_messages.h"
#include "net/protocol/world_messages.h"

namespace {

// A request with `locks` false still waits for an existing lock but sets none, so several can
// follow one another.
void SendItemRequest(const Packet& packet, bool locks) {
    KItemList& items = LocalPlayer().m_ItemList;
    if (items.IsLockOperation()) return;
    SendToServer(packet);
    if (locks) items.LockOperation();
}

// Each value is cut to one byte, so it must lie between 0 and 255; 256 would become 0.
ItemCell CellAt(int place, int x, int y) {
    return {static_cast<uint8_t>(place), static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
}

}  // namespace

void SendToServer(std::span<const uint8_t> packet) {
    // The templates in the header build the bytes and come through here too, so this is the one
    // test for a client.
    if (g_pClient) g_pClient->SendPackToServer(packet);
}

void SendClientCmdRequestNpc(uint32_t npcId) { SendToServer(RequestNpcPacket{.npcId = npcId}); }

void SendClientCmdRun(int x, int y) { SendToServer(RunPacket{.x = x, .y = y}); }

void SendClientCmdSkill(int x, int y, int skillId, int targetX, int targetY) {
    SendToServer(SkillPacket{.skillId = skillId, .x = x, .y = y, .targetX = targetX, .targetY = targetY});
}

void SendClientCmdSit(bool sit) { SendToServer(SitPacket{.sit = sit}); }

void SendClientCmdRevive(int choice) { SendToServer(RevivePacket{.choice = choice}); }

void SendClientCmdRide() { SendToServer(RidePacket{}); }

void SendObjMouseClick(int objectId, uint32_t regionId) {
    SendToServer(ObjMouseClickPacket{.regionId = regionId, .objectId = objectId});
}

void SendClientCmdMoveItem(int place, int fromX, int fromY, int toX, int toY) {
    // Both cells get the same place, so this command moves an item within one container only.
    const MoveItemPacket move{.from = CellAt(place, fromX, fromY), .to = CellAt(place, toX, toY)};
    SendItemRequest(MakePacket(move), place != POS_TRADE);
}

void SendClientCmdSell(uint32_t itemId) { SendItemRequest(MakePacket(SellPacket{.itemId = itemId}), true); }

void SendClientCmdBuy(int shop, int goods, int count) {
    SendItemRequest(MakePacket(BuyPacket{.shop = shop, .goods = goods, .count = count}), true);
}

void SendClientCmdStoreMoney(int direction, int amount) {
    SendToServer(StoreMoneyPacket{.direction = static_cast<uint8_t>(direction), .amount = amount});
}

void SendClientCmdRepair(uint32_t itemId) { SendToServer(RepairPacket{.itemId = itemId}); }

void SendClientCmdSeperate(uint32_t itemId, int count) {
    SendToServer(SeparatePacket{.itemId = itemId, .count = count});
}

void SendClientCmdBind(uint32_t itemId, int mode) { SendToServer(BindPacket{.itemId = itemId, .mode = mode}); }

void SendClientCmdQueryLadder(uint32_t ladderId) {
    // An id of 0 is dropped without a request.
    if (ladderId != 0) SendToServer(QueryLadderPacket{.ladderId = ladderId});
}

void SendClientCmdNotify(int id, int value) {
    SendToServer(NotifyPacket{.id = static_cast<uint8_t>(id), .value = value});
}

void SendClientCmdSetTask(int taskId, int value) {
    // The number travels in 16 bits: 2050 arrives unchanged, but 65536 would arrive as 0.
    SendToServer(SetTaskPacket{.value = value, .taskId = static_cast<uint16_t>(taskId)});
}

void SendClientCmdFriend(int kind, int value, std::string_view name) {
    // Cut before the length is taken, so that the length byte and the text agree.
    name = CutName(name);
    // The length leaves out the terminator, which is sent all the same: a name of four bytes gives
    // length 4 and a tail of five. The copy is needed because a string_view has no terminator that
    // could be counted on.
    SendToServer(FriendNameRecord{.kind = static_cast<uint8_t>(kind),
                                  .value = static_cast<uint32_t>(value),
                                  .nameLength = static_cast<uint8_t>(name.size())},
                 std::string(name) + '\0');
}

void onCaptchaSuccess() { SendClientCmdNotify(NOTIFY_CAPTCHA, 1); }

void onCaptchaFailed() { SendClientCmdNotify(NOTIFY_CAPTCHA, 0); }
