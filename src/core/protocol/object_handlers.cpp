// Objects on the ground.
#include "core/protocol/client_commands.h"
#include "core/protocol/handlers.h"
#include "core/world/object_set.h"
#include "core/world/sub_world.h"
#include "net/protocol/object_messages.h"

namespace {

// Translates the server's id into a slot of Object, or null when the object is not held.
KObj* FindHeldObject(int id) {
    const int index = ObjSet.FindID(id);
    return IsObjectIndex(index) ? &Object[index] : nullptr;
}

// On a miss the caller gets null and drops its change; the requested object is expected to arrive
// with its own state. No list of pending requests is kept, so each further message about a missing
// object asks again.
KObj* FindOrRequestObject(int id) {
    KObj* object = FindHeldObject(id);
    if (!object) SendToServer(RequestObjectPacket{.objectId = id});
    return object;
}

void SyncObjectAdd(const ObjectAddMessage& message, ByteReader name) {
    // A repeated add leaves the held object as it is.
    if (FindHeldObject(message.objectId)) return;
    const KObjItemInfo info{.itemId = message.itemId,
                            .amount = message.amount,
                            .width = message.itemWidth,
                            .height = message.itemHeight,
                            .quality = message.quality,
                            .genre = message.genre,
                            .detail = message.detail,
                            .dropping = (message.flags & kObjectDropBit) != 0,
                            .owner = static_cast<uint32_t>(message.owner),
                            .name = GameText(name.ReadCString())};
    ObjSet.ClientAdd(message.objectId, message.dataIndex, message.state, message.direction, message.frame, message.x,
                     message.y, info);
}

void SyncObjectState(const ObjectStateMessage& message) {
    KObj* object = FindOrRequestObject(message.objectId);
    if (!object) return;
    // The object was known before its region was loaded. Now that there is news of it, its region
    // is looked for by id; if GetRegion still gives none, the object is not entered anywhere, but
    // its state is updated all the same.
    if (object->m_Place.region == kNoRegion) {
        KSubWorld& world = CurrentWorld();
        object->m_Place.region = world.FindRegion(object->m_nRegionId);
        if (KRegion* region = world.GetRegion(object->m_Place.region)) region->AddObj(object->m_nIndex);
    }
    object->SetState(message.state);
}

void SyncObjectDir(const ObjectDirMessage& message) {
    if (KObj* object = FindOrRequestObject(message.objectId)) object->SetDir(message.direction);
}

void SyncObjectRemove(const ObjectRemoveMessage& message) {
    // Uses the plain lookup, since requesting an object only to remove it would be pointless.
    if (KObj* object = FindHeldObject(message.objectId)) object->Remove();
}

}  // namespace

void AddObjectHandlers(KProtocolProcess& table) {
    table.On(SyncObjectAdd);
    table.On(SyncObjectState);
    table.On(SyncObjectDir);
    table.On(SyncObjectRemove);
}
