/*
 * Deals with one object on the ground per call, either trying to take it or walking a step towards
 * it. Collect has ChooseObject find a candidate, which CheckObject and PassesFilter vet, and hands
 * it to FollowObject, which acts on it or gives it up. Two counters limit the effort spent on one
 * object, and the skip list carries refusals over to later calls.
 */
#include "core/autoplay/auto_collector.h"

#include <cstdint>

#include "core/autoplay/surroundings.h"
#include "core/item/item_kinds.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/world/object.h"

namespace {

constexpr int kReach = 400;
constexpr int kMaxPickRepeats = 10;
constexpr int kMaxWalkSteps = 100;
constexpr int kBestQuality = 6;

int DistanceSquareTo(int object) { return Object[object].GetDistanceSquare(LocalPlayer().m_nIndex); }

bool IsInReach(const KObj& object) { return DistanceSquareTo(object.m_nIndex) < kReach * kReach; }

// An item keeps its id when it is picked up and dropped again. Money has none.
int64_t SkipKey(const KObj& object) {
    // Money is keyed by its pool index and an item by its negated id, which keeps positive numbers
    // of the two kinds apart in one list. Widening comes before the negation, so that it cannot
    // overflow.
    return object.GetKind() == OBJ_MONEY ? object.m_nIndex : -int64_t{object.m_ItemInfo.itemId};
}

bool FitsIntoBag(const KObj& object) {
    return object.GetKind() != OBJ_ITEM ||
           LocalPlayer().m_ItemList.SearchPosition(object.m_ItemInfo.width, object.m_ItemInfo.height);
}

}  // namespace

void AutoCollector::Reset() {
    m_SkipList.Clear();
    m_nTarget = 0;
}

bool AutoCollector::Collect(bool mayWalk) {
    const int object = ChooseObject();
    // The counts belong to one object. A pick leaves m_nTarget at 0, so the id is compared as
    // well; otherwise each repeat would start the count again.
    if (object != 0 && object != m_nTarget && Object[object].GetID() != m_nLastPickId) ResetCounts();
    m_nTarget = 0;
    return object != 0 && FollowObject(object, mayWalk);
}

int AutoCollector::ChooseObject() {
    KNpc& body = LocalPlayer().Body();
    int& tapped = body.m_Target.object;
    if (!IsObjectIndex(tapped) || !Object[tapped].IsPickable()) tapped = 0;
    if (!body.IsFightMode() && !m_Settings.m_bPickInTown) return 0;

    const auto range = m_Ground.GetRange();
    const auto accepts = [&](int index) {
        const KObj& object = Object[index];
        return !m_SkipList.Contains(SkipKey(object)) && FitsIntoBag(object) && CheckObject(object, range);
    };
    // A tapped object that is refused ends the choice; the search for the nearest does not stand
    // in for it.
    if (tapped != 0) return accepts(tapped) ? tapped : 0;
    return FindItemsAround(m_Settings.m_nSearchRadius, m_Settings.m_bPickEquip, m_Settings.m_bPickProps)
        .Nearest(DistanceSquareTo, accepts);
}

bool AutoCollector::CheckObject(const KObj& object, const std::optional<HuntingRange>& range) {
    const bool droppedBySelf = object.m_ItemInfo.owner == LocalPlayer().Body().GetID();
    if (droppedBySelf) {
        // The refusal does not depend on the entry finding room, since the owner test turns the
        // object away again next time.
        m_SkipList.AddIfRoom(SkipKey(object));
        return false;
    }
    if (!m_Settings.m_bMoveToPick && !IsInReach(object)) return false;
    if (range && !range->Holds(object.GetMpsPos())) return false;
    return object.GetKind() == OBJ_MONEY || PassesFilter(object);
}

bool AutoCollector::PassesFilter(const KObj& object) const {
    const KObjItemInfo& item = object.m_ItemInfo;
    if (item.genre != GENRE_EQUIPMENT) return item.genre != GENRE_MEDICINE;
    if (item.detail >= EQUIP_HORSE && item.detail <= EQUIP_COAT) return true;
    switch (m_Settings.m_nEquipFilter) {
        case EquipFilter::All: return true;
        case EquipFilter::Jewellery:
            return item.detail == EQUIP_AMULET || item.detail == EQUIP_RING || item.detail == EQUIP_PENDANT;
        // Qualities 1 to 6 pass; 0 and anything above 6 do not.
        case EquipFilter::Magical: return item.quality > 0 && item.quality <= kBestQuality;
    }
    return false;
}

bool AutoCollector::FollowObject(int index, bool mayWalk) {
    const KObj& object = Object[index];
    const bool triedBefore = object.GetID() == m_nLastPickId;
    // The first try leaves the repeat count at 0 and the next ten raise it to 10, so an object is
    // given up after eleven tries. The walking limit is tested before the reach, and so ends the
    // attempt even for an object that is now close enough.
    if ((triedBefore && m_nPickRepeatCount >= kMaxPickRepeats) || m_nPickMoveCount >= kMaxWalkSteps) {
        m_SkipList.Add(SkipKey(object));
        ResetCounts();
        return false;
    }

    if (IsInReach(object)) {
        if (triedBefore) ++m_nPickRepeatCount;
        m_nLastPickId = object.GetID();
        LocalPlayer().CheckObject(index);
        return true;
    }
    if (!mayWalk) return false;
    const MapPoint at = object.GetMpsPos();
    LocalPlayer().Body().ClientGotoPos(at.x, at.y);
    ++m_nPickMoveCount;
    // Set only while walking; Collect has cleared it, so after a pick or a refusal it reads 0.
    m_nTarget = index;
    return true;
}
