// Opens and feeds the trade, another player's equipment and stall, the cash shop, composing, the lottery and hand-ins.
#pragma once

#include "base/game_text.h"
#include "core/ui_records.h"
#include "game/window_family.h"
#include "net/protocol/shared_records.h"
#include "ui/base/scene_views.h"
#include "ui/item/item_object.h"

class TradeWindows final : public WindowFamily, public IHandInView {
public:
    TradeWindows(KGameWorld& world, WindowStack& windows);

    // ---- Trade, its wager and another player's equipment (trade_windows.cpp)

    void OpenPlayerTrade(const KUiPlayerItem& partner, bool wager);
    void OpenParadeItem(const KUiPlayerParade& parade);
    // The bag was closed: an open trade is cancelled and an open compose window ended.
    void OnBagClosed();

    // ---- Another player's stall and the cash shop (trade_windows_shops.cpp)

    void OpenPlayerShop(const KUiPlayerItem* seller);
    void OpenSuperShop(const BuySellInfo& info);

    // ---- Composing, the lottery wheel and the hand-in box (trade_windows_compose.cpp)

    void OpenEnchase();
    void OpenTreasureChest(int slot);
    void OpenExchangeItem(const GameText& caption, int capacity);
    void AddExchangeItem(const KUiItemdObject& record) override;
    void RemoveExchangeItem(const KUiItemdObject& record) override;

private:
    // Each subscribes its windows' notifications; the constructor calls them in this order.
    void SubscribeTrade();
    void SubscribeStallAndCashShop();
    void SubscribeCompose();
    // The compose window's part of OnBagClosed.
    void EndEnchaseWithBag();
    // Of the hand-in box: what lay in it shows in the bag again.
    void ShowEveryBagItem() const;
};
