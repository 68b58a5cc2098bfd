// Another player's equipment sheet: a portrait, the boxes of what the player wears, a panel with the name, territory,
// PK, spouse and ranking beside a face, and a column of action buttons. It shows a snapshot of the server's answer;
// touching a worn item opens its detail popup.
#pragma once

#include <array>
#include <memory>

#include "core/ui_records.h"
#include "engine/label.h"
#include "ui/base/scene_views.h"
#include "ui/base/window.h"
#include "ui/item/equipment_box.h"

class KuiParadeItem final : public KuiWindow {
public:
    // The rows of the information panel, in order.
    enum Row { ROW_NAME, ROW_TITLE, ROW_TERRITORY, ROW_PK, ROW_SPOUSE, ROW_RANKING, ROW_COUNT };

    KuiParadeItem(iCoreShell& shell, IDescView& descs, const KUiPlayerParade& record);
    ~KuiParadeItem() override;

    void UpdateData(const KUiPlayerParade* record);
    void UpdateBaseData(const KUiPlayerParade& record);
    // Reads the viewed player's equipment from the core.
    void UpdateAllEquips();
    void UpdateEquip(const KUiObjAtRegion* record, bool added);

    bool IsMale() const { return m_Viewed.sex != 0; }
    const engine::Label* Value(Row row) const { return m_Values[row]; }
    const EquipmentBoxes* Boxes() const { return m_pBoxes.get(); }
    // The background, which holds every node of the sheet.
    const engine::Node* Page() const { return m_pBackground; }

protected:
    bool OnTouchBegan(const engine::Touch& touch) override;

private:
    void addDialogData();
    void addInformation();
    void addButtons();

    iCoreShell& m_Shell;
    IDescView& m_Descs;  // of the main game scene
    KUiPlayerParade m_Viewed;
    engine::Sprite* m_pBackground = nullptr;
    std::unique_ptr<EquipmentBoxes> m_pBoxes;
    std::array<engine::Label*, ROW_COUNT> m_Values{};
};
