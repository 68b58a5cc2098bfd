#include "game/item_windows.h"

void ItemWindows::SubscribeShopAndStore() {}

void ItemWindows::OpenNpcShop(const BuySellInfo&) {}

void ItemWindows::OpenStoreBox() {}
