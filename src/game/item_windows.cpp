#include "game/item_windows.h"

ItemWindows::ItemWindows(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {
    SubscribeBag();
    SubscribeDescriptions();
    SubscribeShopAndStore();
}

void ItemWindows::SubscribeBag() {}

void ItemWindows::OpenBag(BagOpener) {}

KuiItem* ItemWindows::Bag() const { return nullptr; }

void ItemWindows::DrawPrimitives_Custom(FigureView, const KRUImage&, PartGroup, int, int) {}
