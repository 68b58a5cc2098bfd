// Opens and feeds the bag, the detail popups, the storage chest and the NPC shop.
#pragma once

#include "base/game_text.h"
#include "engine/geometry.h"
#include "game/window_family.h"
#include "net/protocol/shared_records.h"
#include "ui/item/item_object.h"

class KuiItem;

// Who opens the bag decides whether an open one is replaced or kept, the pick mode and the equipment panel.
enum class BagOpener { ControlBar, MouseGet, NpcShop, StoreBox, PlayerShop, ExchangeItem, Enchase, Trade };

class ItemWindows final : public WindowFamily {
public:
    ItemWindows(KGameWorld& world, WindowStack& windows);

    // ---- The bag (item_windows.cpp)

    // The bag with its equipment page, unless it is open.
    void OpenBag() { OpenBag(BagOpener::ControlBar); }
    void OpenBag(BagOpener opener);
    // The bag in pick mode, in place of an open one.
    void OpenMouseGet();
    // Told when the bag closes.
    void closeItemPadCallback();
    // The open bag, shown or hidden; null when there is none.
    KuiItem* Bag() const;
    void DrawPrimitives_Custom(FigureView view, const KRUImage& record, PartGroup group, int part, int order) override;

    // ---- Detail popups (item_windows_desc.cpp)

    // The detail popup of an item of some window, with the worn item of the same place beside it when the options ask.
    // `kind` 2 is a state, any other an item; `context` names the window that asks.
    void OpenDesc(int kind, const KUiItemdObject& record, int context, int figure);
    // A popup of free text at a point of the screen.
    void OpenCustomDesc(const GameText& text, engine::Vec2 point);
    // Takes away the popup of free text, if that is the one open.
    void CloseCustomDesc();
    // The detail popup for a chat link. The item is given back to the pool as soon as this returns.
    void OpenLinkedItemDesc(int item);

    // ---- The NPC shop and the storage chest (item_windows_shop.cpp)

    void OpenNpcShop(const BuySellInfo& info);
    void OpenStoreBox();

private:
    // Each subscribes its windows' notifications; the constructor calls them in this order.
    void SubscribeBag();
    void SubscribeDescriptions();
    void SubscribeShopAndStore();
};
