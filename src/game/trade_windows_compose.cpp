/*
 * Runs the compose window, the lottery wheel and the hand-in box, which are opened and fed by
 * notifications. All three work with the player's items; the compose window and the hand-in box
 * also open the bag beside them. What has to be undone at the end hangs on each window's onClose,
 * which is set only once the window has been opened and, for the wheel and the box, found ready.
 */
#include "core/core_shell.h"
#include "game/game_world.h"
#include "game/item_windows.h"
#include "game/trade_windows.h"
#include "ui/item/bag_window.h"
#include "ui/item/compose_window.h"
#include "ui/item/hand_in_box.h"
#include "ui/item/lottery_wheel.h"

void TradeWindows::SubscribeCompose() {
    m_Handlers.On(NTF_OPEN_ENCHASE, [this](int) { OpenEnchase(); });
    m_Handlers.On(NTF_ENCHASE_INFO, [this](int recipe, int cost) {
        if (auto* window = m_Windows.Find<KuiEnchase>(WindowTag::Enchase)) window->UpdateEnchaseInfo(recipe, cost);
    });
    m_Handlers.On(NTF_ITEM_CHANGED, [this](const KUiObjAtContRegion& object, bool added) {
        // Changes in other containers, such as the trade offer, belong to other handlers.
        if (object.container != UOC_ENCHASE) return;
        if (auto* window = m_Windows.Find<KuiEnchase>(WindowTag::Enchase)) window->UpdateItem(&object, added);
    });
    m_Handlers.On(NTF_OPEN_TREASURE_CHEST, [this](int slot) { OpenTreasureChest(slot); });
    m_Handlers.On(NTF_OPEN_EXCHANGE_ITEM,
                  [this](const GameText& caption, int capacity) { OpenExchangeItem(caption, capacity); });
}

// Closing everything also ends an open compose window in the core.
void TradeWindows::OpenEnchase() {
    // Comes first, since it would otherwise close the windows opened below.
    m_Windows.CloseAll();
    m_World.Items().OpenBag(BagOpener::Enchase);
    auto& window = m_Windows.Open<KuiEnchase>(WindowTag::Enchase, m_Shell, m_World.Items(), m_Windows);
    // Tells the core that composing has ended, whichever way the window is closed with a report.
    window.onClose = [&shell = m_Shell](int) { shell.OperationRequest(OP_ENCHASE_WINDOW, false); };
}

void TradeWindows::OpenTreasureChest(int slot) {
    auto& wheel = m_Windows.Open<KuiTreasureChest>(WindowTag::TreasureChest, m_Shell, m_World.Items(), slot);
    // A wheel that is not ready is taken away before onClose is set, so no clearing request goes
    // to the core for it.
    if (!wheel.IsReady()) return m_Windows.Remove(WindowTag::TreasureChest);
    // The name of a slot that the player touched goes with the wheel.
    wheel.onClose = [this](int) {
        m_Shell.OperationRequest(OP_CHEST_CLEAR);
        m_World.Items().CloseCustomDesc();
    };
}

void TradeWindows::ShowEveryBagItem() const {
    // Null stands for all items here; without a bag window there is nothing to show again.
    if (KuiItem* bag = m_World.Items().Bag()) bag->ShowItem(nullptr, true);
}

void TradeWindows::OpenExchangeItem(const GameText& caption, int capacity) {
    m_World.Items().OpenBag(BagOpener::ExchangeItem);
    // A box that is replaced reports nothing, so what lay in it would stay hidden in the bag.
    if (m_Windows.Find(WindowTag::ExchangeItem)) ShowEveryBagItem();
    auto& box = m_Windows.Open<KuiExchangeItem>(WindowTag::ExchangeItem, m_Shell, m_World.Items(), tcvn2utf8(caption),
                                                capacity);
    // As with the wheel, a box that is not ready goes before it has an onClose.
    if (!box.IsReady()) return m_Windows.Remove(WindowTag::ExchangeItem);
    box.onClose = [this](int) { ShowEveryBagItem(); };
}

void TradeWindows::AddExchangeItem(const KUiItemdObject& record) {
    auto* box = m_Windows.Find<KuiExchangeItem>(WindowTag::ExchangeItem);
    // The item is hidden in the bag only after the box has taken it; a refused one stays visible
    // there.
    if (!box || !box->addItem(record)) return;
    if (KuiItem* bag = m_World.Items().Bag()) bag->ShowItem(&record, false);
}

void TradeWindows::RemoveExchangeItem(const KUiItemdObject& record) {
    auto* box = m_Windows.Find<KuiExchangeItem>(WindowTag::ExchangeItem);
    if (!box) return;
    box->removeItem(record);
    // Undoes the hiding done by AddExchangeItem for this one item.
    if (KuiItem* bag = m_World.Items().Bag()) bag->ShowItem(&record, true);
}

void TradeWindows::EndEnchaseWithBag() {
    if (!m_Windows.IsOpen(WindowTag::Enchase)) return;
    // Closing runs the window's onClose, and through it the core learns that composing has ended.
    m_Windows.Close(WindowTag::Enchase);
}
