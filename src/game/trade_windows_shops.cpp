#include "core/core_shell.h"
#include "game/game_world.h"
#include "game/item_windows.h"
#include "game/trade_windows.h"
#include "ui/item/cash_shop.h"
#include "ui/item/player_shop.h"

void TradeWindows::SubscribeStallAndCashShop() {
    m_Handlers.On(NTF_OPEN_PLAYER_SHOP, [this](const KUiPlayerItem& seller) { OpenPlayerShop(&seller); });
    m_Handlers.On(NTF_OPEN_SUPER_SHOP, [this](const BuySellInfo& info) { OpenSuperShop(info); });
}

// A later record reloads the open stall, and none closes it. Closed by the player, it takes the bag beside it along.
void TradeWindows::OpenPlayerShop(const KUiPlayerItem* seller) {
    auto* stall = m_Windows.Find<KuiPlayerShop>(WindowTag::PlayerShop);
    if (!seller) {
        if (stall) m_Windows.Close(WindowTag::PlayerShop);
        return;
    }
    m_World.Items().OpenBag(BagOpener::PlayerShop);
    if (stall) return stall->UpdateItem(nullptr, true);
    // The viewed stall's items are the pool's until they are cleared.
    m_Windows.Open<KuiPlayerShop>(WindowTag::PlayerShop, m_Shell, m_World.Items(), *seller).onClose =
        [&shell = m_Shell, &windows = m_Windows](int) {
            shell.OperationRequest(OP_CLEAR_STALL_VIEW);
            windows.Remove(WindowTag::Bag);
        };
}

void TradeWindows::OpenSuperShop(const BuySellInfo& info) {
    if (auto* shop = m_Windows.Find<KuiSuperShop>(WindowTag::SuperShop)) return shop->ChangeShop(info);
    m_Windows.Open<KuiSuperShop>(WindowTag::SuperShop, m_Shell, m_World.Items(), info);
}
