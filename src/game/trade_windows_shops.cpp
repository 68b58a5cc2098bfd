#include "game/trade_windows.h"

void TradeWindows::SubscribeStallAndCashShop() {}

void TradeWindows::OpenPlayerShop(const KUiPlayerItem*) {}

void TradeWindows::OpenSuperShop(const BuySellInfo&) {}
