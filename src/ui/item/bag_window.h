// The player's inventory window: the bag in two pages of seven rows, money, points and weight, the discard lock and the
// arranging button, and on a panel to its left the equipment page and the pet page. It shows what the core holds and
// changes nothing itself: every move is a request, and the window follows the core's item changes.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/ui_records.h"
#include "engine/widgets/button.h"
#include "ui/base/scene_views.h"
#include "ui/base/window.h"
#include "ui/item/equipment_box.h"
#include "ui/item/item_cell.h"

struct KRUImage;

class KuiItem final : public KuiWindow {
public:
    static constexpr int kPageRows = 7;
    static constexpr int kPageCount = 2;

    // In pick mode the pet page shows first and the first tap on an item opens its popup for picking.
    KuiItem(iCoreShell& shell, IDescView& descs, IWindowStackView& windows, bool pickMode, bool equipmentShown);
    ~KuiItem() override;

    // Hides the equipment panel.
    void closeEquipment();
    // Shows bag page 0 or 1, reloading it from the core when it is not the page shown.
    void UpdateData(int page);
    // Adds the cells of the records (rows over the whole bag) that lie on the page shown. 1 when handled.
    int AddObject(std::span<const KUiDraggedObject> records);
    // A change of a bag item; null re-selects the current page's button.
    void UpdateItem(const KUiObjAtRegion* record, bool added);
    // A change of a worn item; the record's row is the box.
    void UpdateEquip(const KUiObjAtRegion* record, bool added);
    // Shows or hides one item's cell, or every cell shown when the record is null.
    void ShowItem(const KUiItemdObject* record, bool shown);
    // One part of the pet's figure, painted by the core inside DrawCustom.
    void DrawPrimitives(const KRUImage& record, int group, int part, int z);

    // For the scene and for tests.
    int CurrentPage() const { return m_nCurPage; }
    bool IsPickMode() const { return m_bPickMode; }
    bool IsDiscardLocked() const { return m_bDiscardLock; }
    bool IsEquipmentShown() const;
    bool IsPetPageShown() const;
    const ItemCells* Cells() const { return m_Cells ? &*m_Cells : nullptr; }
    const EquipmentBoxes* Boxes() const { return m_pBoxes.get(); }

protected:
    void Update(float seconds) override;
    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMoved(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;

private:
    // ---- The bag (bag_window.cpp)
    void addDialogData(bool equipmentShown);
    void addBagSide();
    void addEquipmentPanel(bool equipmentShown);
    void buttonCallBackFunc(int tag);
    void equipTabPress();
    void petTabPress();
    // Shows the pet page or the equipment page on the side panel, and marks its tab.
    void showSidePage(bool pet);
    void showPageButtons(std::optional<int> pressed);
    void updateBagBoxExpand();
    void refreshCells();
    void dropItem(const KUiItemdObject& item, engine::Vec2 gridPoint);
    bool tapItem(int item, engine::Vec2 gridPoint);
    void toggleDiscardLock();
    void arrangeBag();
    void loadPrivateSetting();
    void savePrivateSetting() const;
    bool loadIsArranging() const;
    void saveIsArranging(bool arranging) const;
    void arranging() const;
    engine::Vec2 ToGrid(engine::Vec2 screenPoint) const;
    ItemCellPlace PlaceOf(int column, int row, int width, int height) const;
    int WearerFigure() const;

    // ---- The equipment page (bag_equipment_page.cpp)
    void addEquipLayer(bool shown);
    void UpdateAllEquips();
    void AddEquipBox(int box, int item, bool added);
    void touchEquipBox(engine::Vec2 screenPoint);

    // ---- The pet page (bag_pet_page.cpp)
    void addPetLayer(bool shown);
    void firstUpdateRuntimePetInfo(const KUiPartnerInfo& partner);
    void updateRuntimePetInfo(const KUiPartnerInfo& partner);
    void updatePetPage();
    void feedingBtnPress();
    void summonBtnPress();
    void unSummonBtnPress();
    void checkBoxStateEvent(int tag);

    iCoreShell& m_Shell;
    IDescView& m_Descs;  // of the main game scene
    IWindowStackView& m_Windows;
    bool m_bShown = false;
    Size m_Screen;
    engine::Sprite* m_pEquipPanel = nullptr;
    engine::Sprite* m_pBagBg = nullptr;
    engine::Node* m_pGrid = nullptr;
    engine::Label* m_pWeightLabel = nullptr;
    engine::Label* m_pMoneyLabel = nullptr;
    engine::Label* m_pPointLabel = nullptr;
    std::array<engine::Button*, kPageCount> m_PageButtons{};
    engine::Button* m_pDiscardBox = nullptr;
    engine::Button* m_pEquipTab = nullptr;
    engine::Button* m_pPetTab = nullptr;

    int m_nMoney = 0;
    int m_nCurPage = -1;
    std::optional<ItemCells> m_Cells;  // from when the grid is built
    GameText m_szAdvStr;
    bool m_bPickMode = false;
    // The item being dragged, with the page it was picked up on.
    std::optional<KUiItemdObject> m_Selected;
    int m_nSelectedPage = 0;
    bool m_bDiscardLock = false;
    bool m_bExpandWatch = false;

    engine::Node* m_pEquipLayer = nullptr;
    std::unique_ptr<EquipmentBoxes> m_pBoxes;

    engine::Node* m_pPetLayer = nullptr;
    engine::Label* m_pPetName = nullptr;
    engine::Sprite* m_pPetFrame = nullptr;
    engine::Node* m_pPreview = nullptr;
    engine::Button* m_pFeedButton = nullptr;
    engine::Button* m_pSummonButton = nullptr;
    engine::Button* m_pUnsummonButton = nullptr;
    bool m_bHasPet = false;
};
