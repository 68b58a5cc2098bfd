/*
 * Opens the trade window and another player's equipment, and passes the core's notifications on to
 * them. The constructor subscribes these together with the stall, cash shop and compose groups. A
 * trade is tied to the bag: OpenPlayerTrade opens both, and OnBagClosed ends the trade when the
 * bag goes.
 */
#include "game/trade_windows.h"

#include "core/core_shell.h"
#include "game/chat/chat_routing.h"
#include "game/game_world.h"
#include "game/item_windows.h"
#include "ui/item/equipment_view.h"
#include "ui/item/trade_window.h"

namespace {

constexpr int kPlainTrade = 0;
constexpr int kWager = 1;

}  // namespace

TradeWindows::TradeWindows(KGameWorld& world, WindowStack& windows) : WindowFamily(world, windows) {
    SubscribeTrade();
    SubscribeStallAndCashShop();
    SubscribeCompose();
}

void TradeWindows::SubscribeTrade() {
    // Looks the window up at every notification, since it may have been closed meanwhile; the
    // handlers then drop the message.
    const auto trade = [this] { return m_Windows.Find<KuiPlayerTrade>(WindowTag::Trade); };

    m_Handlers.On(NTF_TRADE_OPEN,
                  [this](const KUiPlayerItem& partner, bool wager) { OpenPlayerTrade(partner, wager); });
    m_Handlers.On(NTF_ITEM_CHANGED, [trade](const KUiObjAtContRegion& object, bool added) {
        // The compose window listens to the same notification, so each handler picks out its own
        // container.
        if (object.container != UOC_TRADE_OFFER) return;
        if (auto* window = trade()) window->UpdateSelfItems(&object, added);
    });
    m_Handlers.On(NTF_TRADE_PARTNER_ITEM, [trade](const KUiObjAtRegion& object, bool added) {
        if (auto* window = trade()) window->UpdateOtherItems(&object, added);
    });
    m_Handlers.On(NTF_TRADE_OPER_DATA, [trade](int partnerHand) {
        if (auto* window = trade()) window->UpdateTradeOperData(partnerHand);
    });
    m_Handlers.On(NTF_TRADE_END, [trade](bool reopened) {
        // The window stays if UpdateTradeEnd returns true, and is closed otherwise.
        if (auto* window = trade(); window && !window->UpdateTradeEnd(reopened)) window->closeTrade();
    });
    m_Handlers.On(NTF_OPEN_PARADE_ITEM, [this](const KUiPlayerParade& parade) { OpenParadeItem(parade); });
}

// A trade window that is still open belongs to a trade that the core has already given up, so it goes without a word
// to the server, which would otherwise take it for the new trade's cancellation.
void TradeWindows::OpenPlayerTrade(const KUiPlayerItem& partner, bool wager) {
    // Must come before CloseAll, which would otherwise close the old trade window in the ordinary
    // way and report it.
    m_Windows.Remove(WindowTag::Trade);
    m_Windows.CloseAll();
    m_World.Items().OpenBag(BagOpener::Trade);
    m_Windows.Open<KuiPlayerTrade>(WindowTag::Trade, m_Shell, m_World.Items(), m_World.Chat(), &partner,
                                   wager ? kWager : kPlainTrade);
}

void TradeWindows::OpenParadeItem(const KUiPlayerParade& parade) {
    m_Windows.Open<KuiParadeItem>(WindowTag::Parade, m_Shell, m_World.Items(), parade);
}

void TradeWindows::OnBagClosed() {
    // Close, unlike the silent Remove in OpenPlayerTrade, cancels the trade.
    m_Windows.Close(WindowTag::Trade);
    EndEnchaseWithBag();
}
