#include "core/core_shell.h"
#include "game/game_world.h"
#include "game/item_windows.h"
#include "game/trade_windows.h"
#include "ui/item/cash_shop.h"

void TradeWindows::SubscribeStallAndCashShop() {
    m_Handlers.On(NTF_OPEN_SUPER_SHOP, [this](const BuySellInfo& info) { OpenSuperShop(info); });
}

void TradeWindows::OpenPlayerShop(const KUiPlayerItem*) {}

void TradeWindows::OpenSuperShop(const BuySellInfo& info) {
    if (auto* shop = m_Windows.Find<KuiSuperShop>(WindowTag::SuperShop)) return shop->ChangeShop(info);
    m_Windows.Open<KuiSuperShop>(WindowTag::SuperShop, info);
}
