// Opens and feeds the bag, the detail popups, the storage chest and the NPC shop.
#pragma once

#include "base/game_text.h"
#include "engine/geometry.h"
#include "game/window_family.h"
#include "net/protocol/shared_records.h"
#include "ui/base/scene_views.h"
#include "ui/item/item_object.h"

class KuiItem;

// Who opens the bag decides whether an open one is replaced or kept, the pick mode and the equipment panel.
enum class BagOpener { ControlBar, MouseGet, NpcShop, StoreBox, PlayerShop, ExchangeItem, Enchase, Trade };

class ItemWindows final : public WindowFamily, public IDescView {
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

    void OpenDesc(int kind, const KUiItemdObject& record, int context, int figure) override;
    void OpenCustomDesc(DisplayView text, engine::Vec2 point) override;
    // Takes away the popup of free text, if that is the one open.
    void CloseCustomDesc();
    void OpenLinkedItemDesc(int item) override;

    // ---- The NPC shop and the storage chest (item_windows_shop.cpp)

    void OpenNpcShop(const BuySellInfo& info);
    void OpenStoreBox();

private:
    // Each subscribes its windows' notifications; the constructor calls them in this order.
    void SubscribeBag();
    void SubscribeDescriptions();
    void SubscribeShopAndStore();
};
