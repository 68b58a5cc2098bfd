// The goods of the shop that an NPC has opened: ten a page, each with its picture, name and price. It sells nothing by
// itself; a touch on a goods opens its detail popup, which offers buying.
#pragma once

#include <cstdint>
#include <vector>

#include "base/game_text.h"
#include "core/ui_records.h"
#include "ui/base/scene_views.h"
#include "ui/base/window.h"

class KItem;
class iCoreShell;

class KuiShop final : public KuiWindow {
public:
    static constexpr int kGoodsPerPage = 10;

    KuiShop(iCoreShell& shell, IDescView& descs, const BuySellInfo& info);

    // Reloads the goods from the core and shows the first page.
    void UpdateData();
    void SetPage(int page);
    int CurrentPage() const { return m_nCurrentPage; }

protected:
    bool OnTouchBegan(const engine::Touch& touch) override;

private:
    void NewGoodsContainer();
    // False for goods without an item.
    bool AddObjectS(const KUiShopGoods& goods, int index);
    void Clear();
    void LeftCallBackFunc();
    void RightCallBackFunc();

    iCoreShell& m_Shell;
    IDescView& m_Descs;  // of the main game scene
    BuySellInfo m_Info;
    engine::Sprite& m_Background;
    engine::Node* m_pGoods = nullptr;  // the cells of the shown page
    engine::Label* m_pPageLabel = nullptr;
    std::vector<KUiShopGoods> m_Goods;
    int m_nPageCount = 0;
    int m_nCurrentPage = 0;
};
