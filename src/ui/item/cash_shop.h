// The cash shop: five shops under tabs, six goods a page with a buy button each, the player's points and coins, and a
// button that exchanges for coins. A tab asks the server for its shop, which arrives through ChangeShop.
#pragma once

#include <array>
#include <vector>

#include "core/ui_records.h"
#include "ui/base/scene_views.h"
#include "ui/base/window.h"

class iCoreShell;

namespace engine {
class PictureItem;
}

class KuiSuperShop final : public KuiWindow {
public:
    static constexpr int kGoodsPerPage = 6;
    static constexpr int kTabCount = 5;

    KuiSuperShop(iCoreShell& shell, IDescView& descs, const BuySellInfo& info);

    // The shop of the tab that was asked for; its first page is shown.
    void ChangeShop(const BuySellInfo& info);

    void UpdateData();
    void SetPage(int page);
    int CurrentTab() const { return m_nCurrentTab; }

protected:
    void Update(float seconds) override;

private:
    void InitShopTabs(engine::Node& background);
    void SetTabLook(int tab, bool selected);
    void CreateItemUi(const KUiShopGoods& goods, int index);

    void OnSwitchShop(int tab);
    void OnBuyItem(int goodsColumn);
    void OnItemDetail(int goodsColumn);
    void LeftCallBackFunc();
    void RightCallBackFunc();

    iCoreShell& m_Shell;
    IDescView& m_Descs;  // of the main game scene
    BuySellInfo m_Info;
    std::vector<KUiShopGoods> m_Goods;
    int m_nPageCount = 0;
    int m_nCurrentPage = 0;
    int m_nCurrentTab = 0;
    std::array<engine::PictureItem*, kTabCount> m_Tabs{};
    engine::Node* m_pPage = nullptr;  // the cells of the shown page
    engine::Label* m_pPageLabel = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    engine::Label* m_pPointsLabel = nullptr;
};
