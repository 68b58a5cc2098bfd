/*
 * Opens the NPC shop and the storage chest when notified, each together with the bag, and passes
 * item changes in the chest on to its window.
 */
#include "core/core_shell.h"
#include "game/game_world.h"
#include "game/item_windows.h"
#include "ui/item/npc_shop.h"
#include "ui/item/store_box.h"

void ItemWindows::SubscribeShopAndStore() {
    m_Handlers.On(NTF_OPEN_NPC_SHOP, [this](const BuySellInfo& info) { OpenNpcShop(info); });
    m_Handlers.On(NTF_OPEN_STORE_BOX, [this] { OpenStoreBox(); });
    m_Handlers.On(NTF_ITEM_CHANGED, [this](const KUiObjAtContRegion& object, bool added) {
        // The bag has its own handler for this notification. A change that comes while no chest is
        // open is dropped.
        if (object.container != UOC_STORE_BOX) return;
        if (auto* box = m_Windows.Find<KuiStoreBox>(WindowTag::StoreBox)) box->UpdateItem(object, added);
    });
}

void ItemWindows::OpenNpcShop(const BuySellInfo& info) {
    m_Windows.Open<KuiShop>(WindowTag::NpcShop, m_Shell, *this, info);
    OpenBag(BagOpener::NpcShop);
}

// Without its picture in the packs the chest does not open, but an old one still closes.
void ItemWindows::OpenStoreBox() {
    // This opener replaces an open bag, while the shop's keeps it.
    OpenBag(BagOpener::StoreBox);
    m_Windows.Remove(WindowTag::StoreBox);
    if (KuiStoreBox::CanOpen()) m_Windows.Open<KuiStoreBox>(WindowTag::StoreBox, m_Shell, *this);
}
