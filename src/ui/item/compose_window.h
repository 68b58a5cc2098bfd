// The compose window: the items that the player has laid into the nine enchasing slots, whether they make up a recipe
// and what it costs, and the button that asks the server to carry the recipe out.
#pragma once

#include <string_view>

#include "core/ui_records.h"
#include "engine/label.h"
#include "ui/base/dialog_frame.h"
#include "ui/base/scene_views.h"
#include "ui/base/window.h"
#include "ui/item/item_cell.h"

inline constexpr std::string_view ENCHASE_TITLE = "Hợp thành";
inline constexpr std::string_view ENCHASE_START_ACTION = "Bắt đầu";
inline constexpr std::string_view ENCHASE_TOOL_TITLE = "Đạo cụ nên dùng";
inline constexpr std::string_view ENCHASE_VALIDATE_SUCCESS = "Phù hợp điều kiện hợp thành";
inline constexpr std::string_view ENCHASE_VALIDATE_ERROR = "Không phù hợp điều kiện hợp thành";

class KuiEnchase final : public KuiWindow {
public:
    static constexpr int kSlotCount = 9;
    static constexpr int kNoRecipe = -1;
    static constexpr int kStartTag = 100;

    // Tells the server that the window is open.
    KuiEnchase(iCoreShell& shell, IDescView& descs, IWindowStackView& windows);

    // An item that entered (add) or left the enchasing slots; its row is the slot. Null takes every item out.
    void UpdateItem(const KUiObjAtRegion* record, bool add);
    // The first recipe that the slots make up, kNoRecipe for none, and its cost.
    void UpdateEnchaseInfo(int recipe, int cost);

    int Recipe() const { return m_nRecipe; }
    engine::Node& Content() const { return *m_pContent; }
    const ItemCells& Cells() const { return m_Cells; }
    engine::Label& CostLabel() const { return *m_pCost; }
    engine::Label& VerdictLabel() const { return *m_pVerdict; }
    // Where the centre of a slot's cell lies in the content node.
    Vec2 SlotCenter(int slot) const;

protected:
    bool OnTouchBegan(const engine::Touch& touch) override;

private:
    void BuildContent();
    void AddItem(const KUiObjAtRegion& record);
    void OnStart();
    void OnClose();

    iCoreShell& m_Shell;
    IDescView& m_Descs;  // of the main game scene
    IWindowStackView& m_Windows;
    KuiNewDialog* m_pFrame = nullptr;
    engine::Node* m_pContent = nullptr;
    engine::Label* m_pCost = nullptr;
    engine::Label* m_pVerdict = nullptr;
    ItemCells m_Cells;
    int m_nRecipe = kNoRecipe;
};
