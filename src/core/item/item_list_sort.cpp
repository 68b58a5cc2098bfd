// KItemList: tidying the bag or the repository.
#include <algorithm>
#include <functional>
#include <tuple>

#include "base/ini_file.h"
#include "core/client_callback.h"
#include "core/item/item.h"
#include "core/item/item_list.h"
#include "core/player/player.h"
#include "core/private_settings.h"
#include "core/protocol/client_commands.h"
#include "core/world/sub_world.h"

namespace {

constexpr int kStepsPerMove = 5;
// Five seconds: a server that refuses a move must not leave the player unable to drop items or to sort again.
constexpr int kGiveUpSteps = 90;

auto SortKey(int index) {
    const KItem& item = Item[index];
    return std::tuple(item.m_nGenre, item.m_nDetailType, item.m_nParticular, item.m_dwID);
}

}  // namespace

void KItemList::InitSortOutItem(int place) {
    if (place != POS_BAG && place != POS_REPOSITORY) return;
    if (Owner().GetLockState() != 0) {
        PostSystemMessage("Trạng thái khoá không thể thực hiện"_tcvn);
        StopSorting();
        return;
    }

    std::vector<int> items;
    for (const PlayerItem& entry : m_Items) {
        if (entry.nPlace == place) items.push_back(entry.nIdx);
    }
    std::ranges::sort(items, std::greater(), SortKey);

    m_Sort = {.place = place};
    for (const int index : items) m_Sort.pending.push_back(Item[index].m_dwID);
    if (IsSorting()) {
        PostSystemMessage("Bắt đầu sắp xếp"_tcvn);
    } else {
        StopSorting();
    }
}

void KItemList::SortOutItem() {
    if (!IsSorting()) return;
    if (++m_Sort.idleSteps > kGiveUpSteps) {
        StopSorting();
        return;
    }
    if (m_bLocked || g_SubWorldSet.m_nLoopCount % kStepsPerMove != 0) return;

    const bool inBag = m_Sort.place == POS_BAG;
    GridCell& target = m_Sort.target;
    const PlayerItem* entry = FindSame(SearchID(m_Sort.pending.back()));
    if (entry && entry->nPlace == m_Sort.place && GridCell{entry->nX, entry->nY} != target) {
        SendClientCmdMoveItem(inBag ? kMoveInBag : kMoveInRepository, entry->nX, entry->nY, target.x, target.y);
        return;
    }

    if (++target.x == kRoomSizes[inBag ? ROOM_BAG : ROOM_REPOSITORY].columns) target = {0, target.y + 1};
    m_Sort.pending.pop_back();
    m_Sort.idleSteps = 0;
    if (!IsSorting()) {
        StopSorting();
        PostSystemMessage("Hoàn tất sắp xếp"_tcvn);
    }
}

// The bag window sets the key when it asks for a sort, and asks for no other until it is cleared.
void KItemList::StopSorting() {
    m_Sort = {};
    KIniFile* settings = g_pPrivateSettings ? g_pPrivateSettings->GetPrivateSettingFile() : nullptr;
    if (settings) settings->WriteInteger("Player", "IsArranging", 0);
}
