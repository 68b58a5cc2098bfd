#include "game/trade_windows.h"

TradeWindows::TradeWindows(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {
    SubscribeTrade();
    SubscribeStallAndCashShop();
    SubscribeCompose();
}

void TradeWindows::SubscribeTrade() {}

void TradeWindows::OpenPlayerTrade(const KUiPlayerItem&, bool) {}

void TradeWindows::OpenParadeItem(const KUiPlayerParade&) {}

void TradeWindows::OnBagClosed() { EndEnchaseWithBag(); }
