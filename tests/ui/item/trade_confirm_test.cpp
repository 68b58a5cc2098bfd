/*
 * Drives the buy, sell, repair and split confirmations through their own handlers and checks what
 * they show, send and report. Each test puts goods or an item into the core, lets Show place a
 * window in the running scene, and then types or steps a quantity. OnConfirm or OnCancel ends the
 * window's work: packets are read back through the item fixture, while the window's choice arrives
 * by onClose in m_choices. Packets left from the setup have to be taken away first where a test
 * counts what confirming sends.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "core/item/item.h"
#include "core/player/player.h"
#include "engine/director.h"
#include "engine/widgets/edit_box.h"
#include "net/protocol/item_messages.h"
#include "sample/item_ids.h"
#include "support/display.h"
#include "support/item_fixture.h"
#include "support/node_search.h"
#include "ui/base/money.h"
#include "ui/item/split_confirm.h"
#include "ui/item/trade_confirm.h"

namespace {

using support::All;
using testing::ElementsAre;
using testing::IsEmpty;

// The confirmations on an offscreen display, over a core whose player is in town.
class ConfirmTest : public support::ItemFixture {
protected:
    // The display comes first and the empty layer last, since Show needs a running scene to put
    // its window in.
    void SetUp() override {
        m_director = support::OffscreenDirector();
        ASSERT_TRUE(m_director);
        ItemFixture::SetUp();
        m_director->ReplaceScene<engine::Layer>();
    }

    // The reverse of SetUp: the director outlives the core's teardown and goes last.
    void TearDown() override {
        ItemFixture::TearDown();
        m_director.reset();
    }

    // The scene takes ownership, so the returned reference is good only while the scene keeps the
    // window. Each closing adds its choice to m_choices, which lets a test with several windows
    // check them in order.
    template <class Window>
    Window& Show(std::unique_ptr<Window> window) {
        EXPECT_TRUE(window);
        Window& shown = m_director->RunningScene()->Adopt(std::move(window));
        shown.onClose = [this](int choice) { m_choices.push_back(choice); };
        return shown;
    }

    static engine::EditBox& Box(engine::Node& window) { return *All<engine::EditBox>(window).at(0); }
    // Setting the text is not the end of typing, so onEnd is called by hand to make the window
    // read and limit the entry.
    static void Type(engine::Node& window, DisplayView text) {
        Box(window).SetText(text);
        Box(window).onEnd();
    }
    // Buttons are told apart by the picture they show at the moment. With no match there is no
    // reference to return, so the throw ends the test after the failure is noted.
    static engine::Button& ButtonShowing(engine::Node& window, std::string_view picture) {
        for (engine::Button* button : All<engine::Button>(window)) {
            if (button->ShownPicture() == picture) return *button;
        }
        ADD_FAILURE() << "no button shows " << picture;
        throw std::runtime_error("no button");
    }
    static bool ShowsText(engine::Node& window, DisplayView text) {
        for (engine::Label* label : All<engine::Label>(window)) {
            if (label->Text() == text) return true;
        }
        return false;
    }

    static KUiItemBuySelInfo Price(int unit, int currency = CURRENCY_MONEY) {
        return {.name = "Thuốc"_tcvn, .basePrice = unit, .tradePrice = unit, .currency = currency};
    }
    static KUiObjAtContRegion Own(int item) { return {{UOK_ITEM, item, 0, 0, 1, 1}, UOC_BAG}; }

    std::unique_ptr<engine::Director> m_director;
    std::vector<int> m_choices;
};

TEST_F(ConfirmTest, BuyingIsCappedByTheHoldings) {
    // 1000 pays for six at 150, which cost 900; a seventh would need 1050. The typed 9 therefore
    // becomes 6 and the increase button goes off.
    List().SetMoney(1000, 0, 0);
    const KUiObjAtContRegion goods{{UOK_SHOP_GOODS, 0, 0, 0, 1, 1}, UOC_SHOP};
    auto& window = Show(KuiNewTradeConfirm::Create(*g_pCoreShell, goods, Price(150), NTCA_BUY));
    EXPECT_EQ(window.Quantity(), 1);
    EXPECT_TRUE(ShowsText(window, "Mua") && ShowsText(window, "150"));

    Type(window, "9");
    EXPECT_EQ(window.Quantity(), 6);
    EXPECT_TRUE(ShowsText(window, "900"));
    EXPECT_FALSE(ButtonShowing(window, "ui/common/increase-btn.png").IsEnabled());
    // Buying may go down to 0, unlike splitting, whose lowest count is 1.
    for (int i = 0; i < 6; ++i) window.OnDecreaseBuyNum();
    EXPECT_EQ(window.Quantity(), 0);
    EXPECT_FALSE(ButtonShowing(window, "ui/common/decrease-btn.png").IsEnabled());
    EXPECT_TRUE(ButtonShowing(window, "ui/common/increase-btn.png").IsEnabled());

    // A quantity of 0 buys nothing, yet it was confirmed: the window beneath closes as after a purchase.
    window.OnConfirm();
    EXPECT_THAT(Sent<BuyPacket>(), IsEmpty());
    EXPECT_THAT(m_choices, ElementsAre(kConfirmChoice));
}

TEST_F(ConfirmTest, TheQuantityStartsAtZeroWhenOneCannotBePaid) {
    // 100 is less than the price of 150, so not even the usual first piece is affordable.
    List().SetMoney(100, 0, 0);
    auto& window = Show(KuiNewTradeConfirm::Create(*g_pCoreShell, {{UOK_SHOP_GOODS}, UOC_SHOP}, Price(150), NTCA_BUY));
    EXPECT_EQ(window.Quantity(), 0);
}

TEST_F(ConfirmTest, FreeGoodsHaveNoCap) {
    // A price of 0 sets no limit, whatever the player holds. The lower bound still applies: -5
    // becomes 0.
    auto& window = Show(KuiNewTradeConfirm::Create(*g_pCoreShell, {{UOK_SHOP_GOODS}, UOC_SHOP}, Price(0), NTCA_BUY));
    Type(window, "40");
    EXPECT_EQ(window.Quantity(), 40);
    Type(window, "-5");
    EXPECT_EQ(window.Quantity(), 0);
}

TEST_F(ConfirmTest, PricesCarryTheirCurrency) {
    KUiItemBuySelInfo price = Price(20, CURRENCY_REPUTATION);
    auto& window = Show(KuiNewTradeConfirm::Create(*g_pCoreShell, {{UOK_SHOP_GOODS}, UOC_SHOP}, price, NTCA_BUY));
    Type(window, "3");
    EXPECT_EQ(window.Quantity(), 0) << "no reputation to pay with";
    EXPECT_EQ(ConfirmPriceText(60, CURRENCY_REPUTATION), "60 danh vọng");
    EXPECT_EQ(ConfirmPriceText(60, CURRENCY_POINTS), "60");
    EXPECT_EQ(GetMoneyUnitSprite(CURRENCY_MONEY), "ui/common/icon-gold.png");
    EXPECT_EQ(GetMoneyUnitSprite(CURRENCY_RENOWN), "");
}

TEST_F(ConfirmTest, SellingSendsTheItemThatWasShown) {
    const int potion = Give(sample::kLifePotion, {POS_BAG, 0, 0}, {.count = 5});
    auto& window = Show(KuiNewTradeConfirm::Create(*g_pCoreShell, Own(potion), Price(50), NTCA_SELL));
    EXPECT_EQ(window.Quantity(), 1);
    EXPECT_FALSE(Box(window).IsEnabled());
    EXPECT_TRUE(ShowsText(window, "Bán") && ShowsText(window, "50"));
    window.OnIncreaseBuyNum();  // as a tap would, were the button not disabled
    // Drops what was sent so far, so the single SellPacket below can come only from confirming.
    TakeSent();

    window.OnConfirm();
    ASSERT_EQ(Sent<SellPacket>().size(), 1u);
    // EXPECT_EQ takes its arguments by reference; the braces make a copy, so no reference is bound
    // to the field inside the packet.
    EXPECT_EQ(uint32_t{Sent<SellPacket>()[0].itemId}, Item[potion].m_dwID);
    EXPECT_THAT(m_choices, ElementsAre(kConfirmChoice));
}

// The item leaves while the window is open and another takes its pool slot: that one must not be sold.
TEST_F(ConfirmTest, AnotherItemInTheSameSlotIsNeverSoldOrRepaired) {
    for (const int mode : {NTCA_SELL, NTCA_REPAIR}) {
        const int armor = Give(sample::Gear(EQUIP_ARMOR), {POS_BAG, 0, 0}, {.durability = 30});
        auto& window = Show(KuiNewTradeConfirm::Create(*g_pCoreShell, Own(armor), Price(50), mode));
        Take(armor);
        // The second armor must get the same pool index, or the test would not show that the index
        // alone is not enough to identify the item.
        ASSERT_EQ(Give(sample::Gear(EQUIP_ARMOR), {POS_BAG, 0, 0}, {.durability = 30}), armor);
        TakeSent();
        window.OnConfirm();
        EXPECT_THAT(TakeSent(), IsEmpty());
        Take(armor);
    }
    // One entry for each mode: a confirmation that finds its item gone reports a cancel, not a
    // purchase or repair.
    EXPECT_THAT(m_choices, ElementsAre(kCancelChoice, kCancelChoice));
}

TEST_F(ConfirmTest, AnUnknownModeOnlyAsks) {
    auto& window = Show(KuiNewTradeConfirm::Create(*g_pCoreShell, {{UOK_SHOP_GOODS}, UOC_SHOP}, Price(10), 3));
    EXPECT_TRUE(ShowsText(window, "Xác nhận"));
    TakeSent();
    window.OnConfirm();
    EXPECT_THAT(TakeSent(), IsEmpty());
}

// ---- Splitting

TEST_F(ConfirmTest, SplittingLeavesAtLeastOnePiece) {
    const int potion = Give(sample::kLifePotion, {POS_BAG, 0, 0}, {.count = 5});
    auto& window = Show(KuiTradeConfirm::Create(*g_pCoreShell, Own(potion), Price(50), kSplitMode));
    EXPECT_EQ(window.Count(), 1);
    EXPECT_EQ(Box(window).Text(), "1");
    // Six steps from 1 would give 7, but of five potions at most four can be split off.
    for (int i = 0; i < 6; ++i) window.OnPlus();
    EXPECT_EQ(window.Count(), 4);
    const struct {
        DisplayView typed;
        int count;
    } cases[] = {{"9", 4}, {"0", 1}, {"-3", 1}, {"3", 3}};
    // Typing is held to the same range of 1 to 4, and the box is rewritten with the count that was
    // taken: "9" turns into "4", "-3" into "1".
    for (const auto& test : cases) {
        Type(window, test.typed);
        EXPECT_EQ(window.Count(), test.count) << test.typed;
        EXPECT_EQ(Box(window).Text(), std::to_string(test.count));
    }
    // The last case left the count at 3, so one step down makes the 2 that the packet must carry.
    window.OnMinus();
    TakeSent();
    window.OnConfirm();
    ASSERT_EQ(Sent<SeparatePacket>().size(), 1u);
    EXPECT_EQ(int{Sent<SeparatePacket>()[0].count}, 2);
    EXPECT_THAT(m_choices, ElementsAre(kConfirmChoice));
}

TEST_F(ConfirmTest, AnItemThatDoesNotStackSplitsOne) {
    const int armor = Give(sample::Gear(EQUIP_ARMOR), {POS_BAG, 0, 0});
    auto& window = Show(KuiTradeConfirm::Create(*g_pCoreShell, Own(armor), Price(50), kSplitMode));
    // Neither stepping nor typing moves the count from 1 here, so the upper bound never falls
    // below the lower one.
    window.OnPlus();
    EXPECT_EQ(window.Count(), 1);
    Type(window, "7");
    EXPECT_EQ(window.Count(), 1);
    window.OnCancel();
    EXPECT_THAT(Sent<SeparatePacket>(), IsEmpty());
    EXPECT_THAT(m_choices, ElementsAre(kCancelChoice));
}

}  // namespace
