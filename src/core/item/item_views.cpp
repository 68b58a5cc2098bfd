#include "core/item/item_views.h"

#include <span>
#include <utility>

#include "base/byte_writer.h"
#include "core/client_callback.h"
#include "core/item/item.h"
#include "core/item/item_set.h"
#include "core/protocol/client_commands.h"
#include "net/protocol/item_messages.h"

KEquipItem g_cEquipItem;
KImeItem g_cImeItem;
KStoreItem g_cStoreItem;
KTextItem g_cTextItem;

namespace {

constexpr uint32_t kTemplateVersion = 1;

void Free(int& slot) { ItemSet.Remove(std::exchange(slot, 0)); }

void FreeAll(std::span<int> slots) {
    for (int& slot : slots) Free(slot);
}

}  // namespace

void KEquipItem::ApplyViewEquip(std::string_view name) {
    if (name.empty()) return;
    m_bViewStarted = false;
    ViewEquipPacket packet{};
    SetFieldText(packet.name, name);
    SendToServer(packet);
}

// The previous player's items stay on show until the answer begins.
void KEquipItem::StartView() {
    if (!m_bViewStarted) DeleteAll();
    m_bViewStarted = true;
}

void KEquipItem::GetItem(ByteReader message) {
    const auto view = message.Read<ViewItemMessage>();
    if (!view) return;
    StartView();
    if (view->place >= PLACE_COUNT) return;

    MagicLevels levels;
    for (size_t i = 0; i < levels.size(); ++i) levels[i] = view->magicLevels[i];
    int& slot = m_Items[view->place];
    Free(slot);
    slot = ItemSet.Add(view->nature, view->genre, view->level, view->luck, view->detail, view->particular, &levels,
                       view->version, view->seed);
    if (slot == 0) return;

    KItem& item = Item[slot];
    item.m_dwID = view->itemId;
    item.SetDurability(view->durability);
    item.SetEnhance(view->enhanceKind, view->enhanceLevel);
}

void KEquipItem::GetData(ByteReader message) {
    const auto view = message.Read<ViewDataMessage>();
    if (!view) return;
    StartView();
    CoreDataChanged(NTF_OPEN_PARADE_ITEM, view->parade);
}

void KEquipItem::DeleteAll() {
    m_bViewStarted = false;
    FreeAll(m_Items);
}

int KImeItem::Create(int slot, int genre, int detail, int particular, int level) {
    if (slot < 0 || slot >= kImmediateSlotCount) return 0;
    int& item = m_Items[slot];
    if (item != 0) {
        CoreDataChanged(NTF_ITEM_CHANGED, {{.kind = UOK_ITEM, .index = item, .column = slot}, UOC_QUICK_USE}, false);
        Free(item);
    }
    item = ItemSet.Add(NATURE_PLAIN, genre, level, 0, detail, particular, nullptr, kTemplateVersion, 0);
    return item;
}

void KImeItem::DeleteAll() { FreeAll(m_Items); }

void KStoreItem::DeleteAll() { FreeAll(m_Items); }

int KTextItem::Clear() {
    FreeAll(m_Items);
    return static_cast<int>(std::exchange(m_Items, {}).size());
}
