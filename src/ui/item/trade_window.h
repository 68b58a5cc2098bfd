// The window of a running trade with another player: both offers as grids of 5 by 3, the money each side puts in, the
// lock and trade buttons and a status line. In the wager mode both sides stake their offers and each plays a hand in
// the picker inside it. Items enter and leave the own offer through the bag; this window only shows the result.
#pragma once

#include <optional>

#include "core/ui_records.h"
#include "engine/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "ui/base/scene_views.h"
#include "ui/base/window.h"
#include "ui/item/item_cell.h"

class KuiPlayerFolk;
struct TradeLayout;

class KuiPlayerTrade final : public KuiWindow {
public:
    static constexpr int kOwnLockFrameTags[] = {5001, 5002};
    static constexpr int kPartnerLockFrameTags[] = {5003, 5004};
    static constexpr int kWagerTag = 1002;

    // Without a partner a placeholder stands in. A mode other than 0 is a wager.
    KuiPlayerTrade(iCoreShell& shell, IDescView& descs, IChatInputView& chat, const KUiPlayerItem* partner, int mode);
    ~KuiPlayerTrade() override;

    // Changes of the own offer and of the partner's; UOK_MONEY carries an amount.
    void UpdateSelfItems(const KUiObjAtRegion* record, bool added);
    void UpdateOtherItems(const KUiObjAtRegion* record, bool added);
    // Shows the core's lock and confirmation flags. In a wager the value is the partner's hand once both have played.
    void UpdateTradeOperData(int value);
    // True when the window stays: a wager that the server restarted for another hand.
    bool UpdateTradeEnd(bool restarted);
    // The trade is over: reports nothing and goes.
    void closeTrade() { closePopLayer(); }
    // Empties both offers and the money, for the next hand.
    void clearData();

    bool IsWager() const { return m_nMode != 0; }
    int OfferedMoney() const { return m_nOfferedMoney; }
    int BagMoneyLeft() const { return m_nBagMoneyLeft; }
    int ChosenHand() const { return m_nChosenHand; }
    ItemCells* OwnCells() { return m_OwnCells ? &*m_OwnCells : nullptr; }
    ItemCells* PartnerCells() { return m_PartnerCells ? &*m_PartnerCells : nullptr; }
    KuiPlayerFolk* Folk() const { return m_pFolk; }
    engine::EditBox* MoneyBox() const { return m_pMoneyBox; }
    engine::Button* LockButton() const { return m_pLockButton; }
    engine::Button* TradeButton() const { return m_pTradeButton; }

protected:
    bool OnTouchBegan(const engine::Touch& touch) override;

private:
    void addDialogData(const TradeLayout& layout);
    void addButtons(const TradeLayout& layout);
    void addMoney(const TradeLayout& layout);
    void addGrids(const TradeLayout& layout);

    void OnLock();
    void OnTrade();
    void OnInfo() const;
    void OnChat() const;
    void OnEditBegan();
    void OnEditEnded();
    // Works out the offer from the typed amount, within what the bag holds; nothing is sent.
    void OnAdjustedMoney();
    void ShowMoney(engine::Label* label, int amount) const;
    void AddCell(ItemCells& cells, const KUiObjAtRegion& record, UiContainer container, const ItemGrid& grid);
    bool TouchCells(ItemCells& cells, engine::Vec2 point, int context);

    iCoreShell& m_Shell;
    IDescView& m_Descs;  // of the main game scene
    IChatInputView& m_Chat;
    int m_nMode;
    KUiPlayerItem m_Partner;
    engine::Sprite* m_pBackground = nullptr;
    std::optional<ItemCells> m_OwnCells, m_PartnerCells;
    ItemGrid m_OwnGrid, m_PartnerGrid;
    engine::Button* m_pLockButton = nullptr;
    engine::Button* m_pTradeButton = nullptr;
    engine::Label* m_pTradeCaption = nullptr;
    engine::Label* m_pStatus = nullptr;
    engine::Label* m_pOwnMoney = nullptr;
    engine::Label* m_pPartnerMoney = nullptr;
    engine::EditBox* m_pMoneyBox = nullptr;
    KuiPlayerFolk* m_pFolk = nullptr;

    int m_nTypedMoney = 0;
    int m_nBagMoneyLeft = 0;
    int m_nOfferedMoney = 0;
    int m_nEntryCount = 0;  // numbers the cells in the order they came
    int m_nChosenHand = -1;
};
