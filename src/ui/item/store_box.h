// The storage chest: four boxes of 6 by 8 cells, one shown at a time, the money kept there, buttons that deposit and
// withdraw money, and one that tidies the chest. A touch on a stored item opens its detail popup, which offers taking
// it out; the boxes that the player has not opened are covered.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/ui_records.h"
#include "ui/base/scene_views.h"
#include "ui/base/window.h"
#include "ui/item/item_cell.h"

namespace engine {
class Button;
}

class KuiStoreBox final : public KuiWindow {
public:
    static constexpr int kBoxCount = 4;
    static constexpr int kColumns = 6;
    static constexpr int kRowsPerBox = 8;
    static constexpr int kDepositTag = 1002;
    static constexpr int kWithdrawTag = 1003;
    // The most that the chest holds.
    static constexpr int kMoneyLimit = 1'000'000'000;

    // The window needs a picture of the packs; without it there is none.
    static bool CanOpen();

    KuiStoreBox(iCoreShell& shell, IDescView& descs);

    // Shows one box, 0 to 3.
    void UpdateData(int box);
    int CurrentBox() const { return m_nCurrentBox; }
    // An item of the chest came or went; its row counts over all boxes.
    void UpdateItem(const KUiObjAtRegion& record, bool added);

protected:
    void Update(float seconds) override;
    bool OnTouchBegan(const engine::Touch& touch) override;

private:
    void AddControls();
    // False for an item of another box or outside the pool.
    bool AddObject(const KUiObjAtRegion& record);
    void OnBoxButton(int box, engine::TouchPhase phase);
    void OnMoneyButton(int tag);
    void OpenMoneyPad(int tag, std::string_view prompt, int limit);
    void SetBoxLook(int box, bool pressed);

    iCoreShell& m_Shell;
    IDescView& m_Descs;  // of the main game scene
    engine::Sprite& m_Background;
    ItemGrid m_Grid;
    std::optional<ItemCells> m_Cells;  // none without the close button's picture
    engine::Label* m_pMoneyLabel = nullptr;
    std::array<engine::Button*, kBoxCount> m_BoxButtons{};
    std::array<engine::Node*, kColumns * kRowsPerBox> m_Covers{};
    int m_nStoreMoney = 0;  // as last shown; the most that can be withdrawn
    int m_nCurrentBox = -1;
    bool m_bPadOpen = false;
};
