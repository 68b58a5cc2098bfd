#include "game/trade_windows.h"

void TradeWindows::SubscribeCompose() {}

void TradeWindows::OpenEnchase() {}

void TradeWindows::OpenTreasureChest(int) {}

void TradeWindows::OpenExchangeItem(const GameText&, int) {}

void TradeWindows::AddExchangeItem(const KUiItemdObject&) {}

void TradeWindows::RemoveExchangeItem(const KUiItemdObject&) {}

void TradeWindows::EndEnchaseWithBag() {}
