// The pool's slots, the server ids that lead to them, and the requests for unknown ones.
#include "core/npc/npc_set.h"

#include <algorithm>
#include <utility>

#include "base/ini_file.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/world/sub_world.h"

// Manages the slots of the Npc pool and the table that leads from server ids to slots. A slot is
// on the free list or the used list: Add moves it to the used one, loads the character and places
// it in its region, and Remove undoes that. SetID later ties the slot to the id by which SearchID
// finds it. A character that lost its region keeps its slot until InsertNpcToRegion puts it back
// or CheckBalance drops it for silence. Unanswered requests to the server wait in m_Requests,
// which CheckBalance also prunes. Init fills the free list, so it has to run before Add.
KNpcSet NpcSet;

namespace {

// Frames of the server's silence after which a character, or a request for one, is forgotten.
constexpr uint32_t kNpcLifetime = 1000;
constexpr uint32_t kRequestLifetime = 100;

constexpr size_t kMaxRequests = 199;

}  // namespace

// RemoveAll comes first because it walks the used list, which is rebuilt just after.
void KNpcSet::Init() {
    RemoveAll();
    m_FreeIdx.InitFull(MAX_NPC);
    m_UseIdx.Init(MAX_NPC);
    LoadPlayerBaseValue();
    m_Requests.clear();
    m_bShowName = m_bShowLife = true;
}

// Starts again from the defaults in the struct, so a missing file leaves them in force.
void KNpcSet::LoadPlayerBaseValue() {
    m_PlayerBaseValue = {};
    KIniFile file;
    if (!file.Load("\\settings\\npc\\player\\BaseValue.ini")) return;

    // The present value goes in as the fallback: without a RunFrame key, runFrame stays 15.
    const auto read = [&file](const char* section, const char* key, int& value) {
        value = file.GetInteger(section, key, value);
    };
    const auto readBody = [&read](const char* section, PlayerBaseValue::Body& body) {
        read(section, "StandFrame", body.standFrame);
        read(section, "WalkFrame", body.walkFrame);
        read(section, "RunFrame", body.runFrame);
    };
    readBody("Male", m_PlayerBaseValue.male);
    readBody("Female", m_PlayerBaseValue.female);
    read("Common", "WalkSpeed", m_PlayerBaseValue.walkSpeed);
    read("Common", "RunSpeed", m_PlayerBaseValue.runSpeed);
    read("Common", "AttackFrame", m_PlayerBaseValue.attackFrame);
    read("Common", "HurtFrame", m_PlayerBaseValue.hurtFrame);
}

// The slot is not reserved: until Add takes it off the free list, a second call gives the same
// one.
int KNpcSet::FindFree() const { return m_FreeIdx.GetFirst(); }

int KNpcSet::GetNextIdx(int index) const { return m_UseIdx.GetNext(index); }

int KNpcSet::Add(int packedTemplate, int playerClass, int subWorld, int x, int y, bool refuseBlocked) {
    const RegionPosition place = CurrentWorld().Mps2Map(x, y);
    const KRegion* region = CurrentWorld().GetRegion(place.region);
    if (!region || region->GetBarrierMin(place.cellX, place.cellY, refuseBlocked) != kNoBarrier) return 0;
    return Add(packedTemplate, playerClass, subWorld, place);
}

// Takes the place as given, without the barrier test of the other overload. The refusals come
// before the lists change, so a refused call leaves nothing behind.
int KNpcSet::Add(int packedTemplate, int playerClass, int subWorld, const RegionPosition& place) {
    KRegion* region = CurrentWorld().GetRegion(place.region);
    const int index = FindFree();
    if (index == 0 || subWorld != 0 || !region) return 0;
    m_FreeIdx.Remove(index);
    m_UseIdx.Insert(index);

    KNpc& npc = Npc[index];
    npc.Remove();
    npc.m_nIndex = index;
    // Undoes PackNpcTemplate: settings index 5 at level 20 is packed as 327700, whose high half
    // gives 5 and low half 20.
    npc.Load(packedTemplate >> 16, packedTemplate & 0xFFFF, playerClass);
    npc.m_Place = place;
    // InsertNpcToRegion later finds the character's region by this id, as a region's slot may
    // change.
    npc.m_nRegionId = region->m_nRegionId;
    npc.StampSync();
    region->AddNpc(index);
    npc.OccupyCell();
    return index;
}

void KNpcSet::Remove(int index) {
    if (!IsNpcIndex(index) || !m_UseIdx.Contains(index)) return;
    KNpc& npc = Npc[index];
    npc.LeaveMap();
    // Has to run while the record still holds its id.
    ForgetID(index);
    npc.ClearNpcState();
    npc.m_SkillList.Clear();
    npc.Remove();
    m_UseIdx.Remove(index);
    m_FreeIdx.Insert(index);

    // The slot is the next to be handed out, and its next character must not inherit the player's attention.
    NpcTargets& targets = LocalPlayer().Body().m_Target;
    if (targets.npc == index) targets.npc = 0;
    if (targets.followed == index) targets.followed = 0;
    if (LocalPlayer().m_nDialogNpc == index) LocalPlayer().m_nDialogNpc = 0;
}

void KNpcSet::RemoveAll() {
    for (const int index : m_UseIdx) Remove(index);
    m_ShownPlayers = {};
}

void KNpcSet::SetID(int index, uint32_t id) {
    if (!IsNpcIndex(index)) return;
    ForgetID(index);
    Npc[index].m_dwID = id;
    m_IndexOfId[id] = index;
}

void KNpcSet::ForgetID(int index) {
    const uint32_t id = Npc[index].GetID();
    // The entry may already lead elsewhere: if slots 3 and 7 were both given id 50, 7 last, then
    // forgetting slot 3 must leave the entry for 7.
    if (SearchID(id) == index) m_IndexOfId.erase(id);
}

int KNpcSet::SearchID(uint32_t id) const {
    const auto found = m_IndexOfId.find(id);
    return found != m_IndexOfId.end() ? found->second : 0;
}

void KNpcSet::InsertNpcToRegion(int regionSlot) {
    KSubWorld& world = CurrentWorld();
    KRegion* region = world.GetRegion(regionSlot);
    if (!region || !region->IsLoaded()) return;
    // The exchange stores the present map and yields the one before, so only the first call after
    // a change of map sees a difference.
    const bool sameMap = std::exchange(m_nMapId, world.m_nMapId) == world.m_nMapId;

    for (const int index : m_UseIdx) {
        KNpc& npc = Npc[index];
        // Only the server places the local player.
        if (npc.IsOnMap() || npc.IsPlayer()) continue;
        // Region ids repeat from map to map.
        if (!sameMap) npc.m_nRegionId = kNoRegion;
        if (npc.m_nRegionId != region->m_nRegionId) continue;

        npc.m_Place.region = regionSlot;
        region->AddNpc(index);
        npc.OccupyCell();
        npc.StampSync();
        if (!npc.IsDead()) npc.ProcNetCommand(DO_STAND);
    }
}

void KNpcSet::CheckBalance() {
    const uint32_t now = CurrentWorld().m_nFrame;
    for (const int index : m_UseIdx) {
        // Unsigned subtraction survives a wrap of the frame counter: 5 - 4294967290 is 11. A
        // silence of exactly 1000 frames is still kept.
        if (now - Npc[index].m_nSyncFrame > kNpcLifetime && !Npc[index].IsPlayer()) Remove(index);
    }
    std::erase_if(m_Requests, [now](const Request& request) { return now - request.frame > kRequestLifetime; });
}

// Gives the position plus one, so that 0 can mean "none".
int KNpcSet::GetRequestIndex(uint32_t id) const {
    const auto found = std::ranges::find(m_Requests, id, &Request::id);
    return found != m_Requests.end() ? static_cast<int>(found - m_Requests.begin()) + 1 : 0;
}

// Asking again does not renew the frame, so a request lapses by its first asking. When the list is
// full, the new id is dropped silently.
void KNpcSet::InsertNpcRequest(uint32_t id) {
    if (m_Requests.size() < kMaxRequests && !IsNpcRequestExist(id)) m_Requests.push_back({id, CurrentWorld().m_nFrame});
}

void KNpcSet::RemoveNpcRequest(uint32_t id) {
    std::erase_if(m_Requests, [id](const Request& request) { return request.id == id; });
}
