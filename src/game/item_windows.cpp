#include "game/item_windows.h"

#include "core/core_shell.h"
#include "game/game_world.h"
#include "game/trade_windows.h"
#include "ui/item/bag_window.h"

ItemWindows::ItemWindows(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {
    SubscribeBag();
    SubscribeDescriptions();
    SubscribeShopAndStore();
}

namespace {

// What each opener does with a bag that is open, and how it opens a new one.
struct BagOpening {
    bool replaces;  // else an open bag is kept as it is
    bool pickMode;
    bool equipment;      // the equipment panel shows
    bool hideEquipment;  // and is hidden again at once
};

constexpr BagOpening OpeningOf(BagOpener opener) {
    switch (opener) {
        case BagOpener::ControlBar: return {false, false, true, false};
        case BagOpener::MouseGet: return {true, true, true, false};
        case BagOpener::NpcShop: return {false, false, false, false};
        case BagOpener::StoreBox: return {true, false, false, false};
        case BagOpener::PlayerShop: return {false, false, true, false};
        case BagOpener::ExchangeItem: return {false, false, true, false};
        case BagOpener::Enchase: return {false, false, true, true};
        case BagOpener::Trade: return {true, false, true, true};
    }
    return {};
}

}  // namespace

void ItemWindows::SubscribeBag() {
    m_Handlers.On(NTF_ITEM_CHANGED, [this](const KUiObjAtContRegion& object, bool added) {
        KuiItem* bag = Bag();
        if (!bag) return;
        if (object.container == UOC_BAG) bag->UpdateItem(&object, added);
        if (object.container == UOC_EQUIPMENT) bag->UpdateEquip(&object, added);
    });
    m_Handlers.On(NTF_OPEN_MOUSE_GET, [this] { OpenMouseGet(); });
}

void ItemWindows::OpenMouseGet() { OpenBag(BagOpener::MouseGet); }

void ItemWindows::OpenBag(BagOpener opener) {
    const BagOpening opening = OpeningOf(opener);
    if (Bag() && !opening.replaces) return;
    auto& bag = m_Windows.Open<KuiItem>(WindowTag::Bag, m_Shell, *this, m_Windows, opening.pickMode, opening.equipment);
    bag.onClose = [this](int) { closeItemPadCallback(); };
    if (opening.hideEquipment) bag.closeEquipment();
}

// A trade or a compose window does not outlive the bag.
void ItemWindows::closeItemPadCallback() { m_World.Trade().OnBagClosed(); }

KuiItem* ItemWindows::Bag() const { return m_Windows.Find<KuiItem>(WindowTag::Bag); }

void ItemWindows::DrawPrimitives_Custom(FigureView view, const KRUImage& record, PartGroup group, int part, int order) {
    if (view != FigureView::ItemWindow) return;
    if (KuiItem* bag = Bag()) bag->DrawPrimitives(record, static_cast<int>(group), part, order);
}
