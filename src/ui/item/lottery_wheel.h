// The lottery wheel: a marker runs round twelve named slots and, once the player stops it, comes to rest on the slot
// that the server has drawn.
#pragma once

#include <array>
#include <string_view>

#include "engine/widgets/menu.h"
#include "ui/base/scene_views.h"
#include "ui/base/window.h"
#include "ui/item/lottery_spin.h"

class iCoreShell;

class KuiTreasureChest final : public KuiWindow {
public:
    struct SlotRecord {
        DisplayView name;  // shown in the free-text popup at a touch
        int x, y;          // y counts down from the top of the wheel
    };
    static const std::array<SlotRecord, KTreasureSpin::kSlotCount> kSlots;

    KuiTreasureChest(iCoreShell& shell, IDescView& descs, int targetSlot);

    // False when the wheel's picture is missing: the opener then removes it at once.
    bool IsReady() const { return m_bReady; }

    // (Re)starts the spin towards a slot.
    void UpdateData(int targetSlot);
    // The stop button's action.
    void Stop();
    // The slot whose marker place lies within 20 units of a point of the wheel's space on both axes, or -1.
    int GetPointAtPos(float x, float y) const;

    const KTreasureSpin& Spin() const { return m_Spin; }
    engine::PictureItem* StopButton() const { return m_pStopButton; }
    engine::Sprite& Wheel() const { return *m_pWheel; }

protected:
    void Update(float seconds) override;
    bool OnTouchBegan(const engine::Touch& touch) override;

private:
    void PlaceMarker();
    Vec2 MarkerCorner(int slot) const;

    iCoreShell& m_Shell;
    IDescView& m_Descs;  // of the main game scene
    engine::Sprite* m_pWheel = nullptr;
    engine::Sprite* m_pMarker = nullptr;
    engine::PictureItem* m_pStopButton = nullptr;
    Vec2 m_MarkerOffset;
    KTreasureSpin m_Spin;
    bool m_bReady = false;
};
