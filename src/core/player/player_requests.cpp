// KPlayer: requests about items and ground objects, and answers to the server's dialogues.
#include "base/byte_writer.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/player/script_action.h"
#include "core/protocol/client_commands.h"
#include "core/world/object.h"
#include "core/world/sub_world.h"
#include "net/protocol/item_messages.h"
#include "net/protocol/object_messages.h"

bool KPlayer::UseItem(int item, const UseItemPos& at) {
    if (m_nPlayerIndex <= 0 || !IsItemIndex(item)) return false;
    // While trading or keeping a stall, an item can be used only if the trade place is its source
    // or its target.
    if (CheckTrading() && at.nPlace != POS_TRADE && at.nTargetPlace != POS_TRADE) return false;
    // Only medicine is held to a waiting time, which is looked up by the item's particular number
    // and not by the single item.
    if (Item[item].m_nGenre == GENRE_MEDICINE && !m_ItemList.CheckNextTimeUse(Item[item].m_nParticular)) return false;

    SendToServer(UseItemPacket{.itemId = Item[item].m_dwID,
                               .place = static_cast<uint8_t>(at.nPlace),
                               .targetPlace = static_cast<uint8_t>(at.nTargetPlace),
                               .x = static_cast<uint8_t>(at.nX),
                               .y = static_cast<uint8_t>(at.nY)});
    m_nDialogNpc = 0;
    return true;
}

bool KPlayer::ThrowAwayItem(int item) {
    // Also refused while the bag is being sorted.
    if (CheckTrading() || m_ItemList.IsSorting() || !IsItemIndex(item)) return false;
    SendToServer(ThrowAwayItemPacket{.itemId = Item[item].m_dwID});
    return true;
}

void KPlayer::MoveItem(const ItemPos& from, const ItemPos& to) {
    // Once the offer is locked nothing may be taken back out of it; moves that start elsewhere
    // still go to the server.
    if (CheckTrading() && from.nPlace == POS_TRADE && m_cTrade.m_bLocked) return;
    SendClientCmdMoveItem(from.nPlace, from.nX, from.nY, to.nX, to.nY);
}

void KPlayer::PickUpObj(int object) {
    if (CheckTrading() || !IsObjectIndex(object) || !Object[object].IsPickable()) return;
    const KObj& loot = Object[object];

    // Keeps its default for money and other loot, which needs no room in the bag. Only for an item
    // is a free spot of its width and height looked up, and without one the request is not sent.
    // The spot is merely proposed in the packet; nothing is placed in the bag here.
    ItemPos room;
    if (loot.GetKind() == OBJ_ITEM) {
        const auto found = m_ItemList.SearchPosition(loot.m_ItemInfo.width, loot.m_ItemInfo.height);
        if (!found) {
            PostSystemMessage("Khoảng trống trong túi không đủ"_tcvn);
            return;
        }
        room = *found;
    }
    SendToServer(PickUpObjPacket{.objectId = loot.GetID(),
                                 .place = static_cast<uint8_t>(room.nPlace),
                                 .x = static_cast<uint8_t>(room.nX),
                                 .y = static_cast<uint8_t>(room.nY)});
}

void KPlayer::ObjMouseClick(int object) {
    if (CheckTrading() || !IsObjectIndex(object)) return;
    const KObj& clicked = Object[object];
    // CheckObject also passes doors and traps to this function, and for them it ends here with
    // nothing sent.
    if (clicked.GetKind() != OBJ_BOX && clicked.GetKind() != OBJ_PROP) return;
    const KRegion* region = CurrentWorld().GetRegion(clicked.m_Place.region);
    // The object knows its region by a local index, while the server is given the region's own id,
    // so the region has to be present and loaded before that id is read.
    if (region && region->IsLoaded()) SendObjMouseClick(clicked.GetID(), region->m_nRegionId);
}

void KPlayer::CheckObject(int object) {
    // Cleared before the index is checked, so even a bad index ends the selection.
    m_nSelectedObject = 0;
    if (!IsObjectIndex(object)) return;
    switch (Object[object].GetKind()) {
        case OBJ_BOX:
        case OBJ_DOOR:
        case OBJ_TRAP:
        case OBJ_PROP: ObjMouseClick(object); break;
        case OBJ_ITEM:
        case OBJ_MONEY: PickUpObj(object); break;
        // An object of another kind stays the body's target, while the handled kinds clear it
        // below even if their request was refused.
        default: return;
    }
    Body().m_Target.object = 0;
}

void KPlayer::OnSelectFromUI(int answer, SelectUiKind kind, UIInfo window) {
    // Both question styles wait on the same flag, and the information window has its own. An
    // answer from a window the server is not waiting for is dropped silently. The flags are only
    // read here, so sending an answer does not itself clear them.
    const bool isQuestion = window == UI_QUESTION || window == UI_QUESTION_SECOND_STYLE;
    if ((isQuestion && g_bUISelIntelActiveWithServer) || (window == UI_INFORMATION && g_bUISpeakActiveWithServer)) {
        SendToServer(PLAYER_SELECTUI_COMMAND{.answer = answer, .kind = kind});
    }
}

void KPlayer::SendTextCmdToServer(int kind, std::string_view text) {
    // The kind travels as one byte, so only values from 0 to 255 arrive unchanged; 256 would be
    // sent as 0.
    TextCmdPacket packet{.kind = static_cast<uint8_t>(kind)};
    SetFieldText(packet.text, text);
    SendToServer(packet);
}
