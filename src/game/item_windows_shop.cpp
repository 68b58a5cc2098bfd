#include "core/core_shell.h"
#include "game/game_world.h"
#include "game/item_windows.h"
#include "ui/item/npc_shop.h"

void ItemWindows::SubscribeShopAndStore() {
    m_Handlers.On(NTF_OPEN_NPC_SHOP, [this](const BuySellInfo& info) { OpenNpcShop(info); });
}

void ItemWindows::OpenNpcShop(const BuySellInfo& info) {
    m_Windows.Open<KuiShop>(WindowTag::NpcShop, info);
    if (!m_Windows.IsOpen(WindowTag::Bag)) OpenBag(BagOpener::NpcShop);
}

void ItemWindows::OpenStoreBox() {}
