// Another player's stall: the seller's name and a grid of 5 by 7 cells of the items on offer. It shows no prices; a
// touch on an item opens its detail popup.
#pragma once

#include <optional>

#include "core/ui_records.h"
#include "ui/base/scene_views.h"
#include "ui/base/window.h"
#include "ui/item/item_cell.h"

class KuiPlayerShop final : public KuiWindow {
public:
    KuiPlayerShop(iCoreShell& shell, IDescView& descs, const KUiPlayerItem& seller);

    // Reloads every cell from the core.
    void UpdateData();
    // Null reloads everything.
    void UpdateItem(const KUiObjAtRegion* record, bool added);

protected:
    void Update(float seconds) override;
    bool OnTouchBegan(const engine::Touch& touch) override;

private:
    void AddObject(const KUiObjAtRegion& record);

    iCoreShell& m_Shell;
    IDescView& m_Descs;  // of the main game scene
    KUiPlayerItem m_Seller;
    engine::Sprite& m_Background;
    ItemGrid m_Grid;
    std::optional<ItemCells> m_Cells;  // none without the close button's picture
};
