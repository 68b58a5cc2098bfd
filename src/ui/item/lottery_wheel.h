// The lottery wheel: a marker runs round twelve named slots and, once the player stops it, comes to rest on the slot
// that the server has drawn.
#pragma once

#include <array>
#include <string_view>

#include "engine/widgets/menu.h"
#include "ui/base/window.h"

// The marker's run, counted in display frames. It speeds up over 55 frames to one slot a frame, runs on until it is
// asked to stop, goes on to the drawn slot, makes one more turn that slows down, rests and is done.
class KTreasureSpin {
public:
    static constexpr int kSlotCount = 12;

    enum Phase { SPIN_RUNNING = 0, SPIN_STOP_ASKED = 1, SPIN_SLOWING = 2 };

    // (Re)starts from slot 0.
    void Start(int target);
    // Ignored while the wheel still speeds up; true when it was taken.
    bool Stop();
    // One display frame. True on the frame on which the marker has shown the draw long enough.
    bool Advance();

    bool IsStarted() const { return m_bStarted; }
    // Whether Stop would be taken.
    bool CanStop() const { return m_bStarted && m_nPhase == SPIN_RUNNING && (m_nCountdown == 0 || m_nInterval == 0); }
    int Phase() const { return m_nPhase; }
    int Slot() const { return m_nCurrent; }
    int Target() const { return m_nTarget; }

private:
    void MoveOn() { m_nCurrent = (m_nCurrent + 1) % kSlotCount; }

    bool m_bStarted = false;  // until then the wheel stands still on slot 0
    int m_nPhase = SPIN_RUNNING;
    int m_nCountdown = 0;  // frames left before the next step
    int m_nInterval = 0;   // the frames between steps
    int m_nCurrent = 0;
    int m_nTarget = 0;
    int m_nSought = 0;  // steps taken since the stop, to give up on a target that is not on the wheel
    bool m_bDone = false;
};

class KuiTreasureChest final : public KuiWindow {
public:
    struct SlotRecord {
        std::string_view name;  // UTF-8 here; shown in TCVN3 through the detail popup
        int x, y;               // y counts down from the top of the wheel
    };
    static const std::array<SlotRecord, KTreasureSpin::kSlotCount> kSlots;

    explicit KuiTreasureChest(int targetSlot);

    // False when the wheel's picture is missing: the opener then removes it at once.
    bool IsReady() const { return m_bReady; }

    // (Re)starts the spin towards a slot.
    void UpdateData(int targetSlot);
    // The stop button's action.
    void Stop();
    // The slot whose marker place lies within 20 units of a point of the wheel's space on both axes, or -1.
    int GetPointAtPos(float x, float y) const;

    const KTreasureSpin& Spin() const { return m_Spin; }
    engine::Sprite* Marker() const { return m_pMarker; }
    engine::PictureItem* StopButton() const { return m_pStopButton; }
    engine::Sprite& Wheel() const { return *m_pWheel; }

protected:
    void Update(float seconds) override;
    bool OnTouchBegan(const engine::Touch& touch) override;

private:
    void PlaceMarker();
    Vec2 MarkerCorner(int slot) const;

    engine::Sprite* m_pWheel = nullptr;
    engine::Sprite* m_pMarker = nullptr;
    engine::PictureItem* m_pStopButton = nullptr;
    Vec2 m_MarkerOffset;
    KTreasureSpin m_Spin;
    bool m_bReady = false;
};
