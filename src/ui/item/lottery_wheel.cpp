/*
 * Shows the lottery wheel and moves its marker round the slots. KTreasureSpin decides which slot
 * the marker is on; each display frame this window draws that slot, advances the spin and enables
 * the stop button once a stop would be taken. When the spin is done, it reports to the core and
 * closes. Touching a slot opens a description with the slot's name.
 */
#include "ui/item/lottery_wheel.h"

#include <cmath>
#include <vector>

#include "base/string_util.h"
#include "core/core_shell.h"
#include "engine/actions.h"
#include "engine/texture_cache.h"
#include "scene/sprite_frames.h"

namespace {

// With it, slot 0 at (188, 36) puts the marker's corner at x 206 and 84 below the wheel's top
// edge.
constexpr Vec2 kMarkerOffset{18, 48};
constexpr float kSlotReach = 20;  // a touch this near a marker place, on both axes, is on its slot
constexpr int kMarkerZ = 1000;
constexpr float kMarkerFrameSeconds = 0.1F;
constexpr Vec2 kStopButtonAt{0, 20};
constexpr int kStopNormalFrame = 2, kStopPressedFrame = 3;

// Built on the first call and kept, so the returned reference stays valid.
const std::string& WheelFile() {
    static const std::string path = g_StrLower("\\Spr\\Ui4\\彩票\\太岁彩\\太岁彩00.spr"_gbk);
    return path;
}
const std::string& MarkerFile() {
    static const std::string path = g_StrLower("\\Spr\\Ui4\\彩票\\太岁星宿火.spr"_gbk);
    return path;
}
const std::string& StopButtonFile() {
    static const std::string path = g_StrLower("\\Spr\\Ui4\\彩票\\太岁彩\\开始停止退出00.spr"_gbk);
    return path;
}

}  // namespace

// Indexed by the spin's slot number, clockwise from the top. Positions are measured down from the
// top, so MarkerCorner has to flip y.
const std::array<KuiTreasureChest::SlotRecord, KTreasureSpin::kSlotCount> KuiTreasureChest::kSlots = {{
    {"Ngũ Quỷ", 188, 36},
    {"Đại Hao", 227, 60},
    {"Bạch Hổ", 251, 101},
    {"Thiên Cẩu", 251, 151},
    {"Bách Việt", 226, 193},
    {"Tử Vi", 188, 218},
    {"Thiên Đức", 135, 218},
    {"Thái Âm", 95, 193},
    {"Thái Dương", 71, 151},
    {"Thái Tuế", 71, 101},
    {"Tiểu Hao", 95, 60},
    {"Dịch Mã", 135, 36},
}};

// m_bReady is set last, so Update does nothing when the wheel's picture fails to load. Without the
// stop button's pictures the spin never starts and the marker rests on slot 0.
KuiTreasureChest::KuiTreasureChest(iCoreShell& shell, IDescView& descs, int targetSlot)
    : KuiWindow(TouchPolicy::Pass), m_Shell(shell), m_Descs(descs) {
    const engine::Picture wheel = KGetIniData::getinidata_one(WheelFile()).texture;
    if (!wheel) return;
    m_pWheel = &AddBackground(wheel);
    ScheduleUpdate();
    m_MarkerOffset = kMarkerOffset;
    const SpriteFrame first = KGetIniData::getinidata_new(MarkerFile());
    std::vector<engine::TexturePtr> frames;
    for (int frame = 0; first && frame < first.info.frames; ++frame) {
        // A frame missing from the cache is left out, and the animation runs with the rest.
        if (auto texture = engine::TextureCache::Instance().Find(FileTextureKey(MarkerFile(), frame))) {
            frames.push_back(std::move(texture));
        }
    }
    m_pMarker = &m_pWheel->Add<engine::Sprite>({.anchor = kBottomLeft, .z = kMarkerZ}, first.texture);
    if (!frames.empty()) {
        m_pMarker->RunAction(engine::action::RepeatForever(engine::action::Animate(frames, kMarkerFrameSeconds)));
    }

    const auto stop = SprButtonPictures(StopButtonFile(), kStopNormalFrame, kStopPressedFrame);
    if (stop) {
        auto& menu = m_pWheel->Add<engine::Menu>({.at = {m_pWheel->Width() / 2, 0}});
        m_pStopButton = &menu.Add<engine::PictureItem>({.at = kStopButtonAt}, *stop);
        m_pStopButton->onTap = [this] { Stop(); };
        // Must follow the creation of the button, because UpdateData returns at once without one.
        UpdateData(targetSlot);
    }
    PlaceMarker();
    m_bReady = true;
}

void KuiTreasureChest::UpdateData(int targetSlot) {
    if (!m_pStopButton) return;
    m_Spin.Start(targetSlot);
    m_pStopButton->SetEnabled(false);
}

// The button goes off only when the spin accepts the stop; CanStop is false from then on, so
// Update does not enable it again.
void KuiTreasureChest::Stop() {
    if (m_Spin.Stop() && m_pStopButton) m_pStopButton->SetEnabled(false);
}

Vec2 KuiTreasureChest::MarkerCorner(int slot) const {
    const SlotRecord& record = kSlots[slot];
    return {static_cast<float>(record.x) + m_MarkerOffset.x,
            m_pWheel->Height() - m_MarkerOffset.y - static_cast<float>(record.y)};
}

void KuiTreasureChest::PlaceMarker() {
    if (m_pMarker) m_pMarker->SetPosition(MarkerCorner(m_Spin.Slot()));
}

int KuiTreasureChest::GetPointAtPos(float x, float y) const {
    if (!m_pWheel) return -1;
    for (int slot = 0; slot < KTreasureSpin::kSlotCount; ++slot) {
        const Vec2 corner = MarkerCorner(slot);
        // Neighbouring areas can overlap slightly, as slots 0 and 1 are 39 apart in x and 24 in y;
        // the lower slot wins.
        if (std::abs(x - corner.x) < kSlotReach && std::abs(y - corner.y) < kSlotReach) return slot;
    }
    return -1;
}

// The marker is placed before the spin advances, so each frame shows the slot reached in the frame
// before.
void KuiTreasureChest::Update(float) {
    if (!m_bReady || !m_pMarker) return;
    PlaceMarker();
    const bool done = m_Spin.Advance();
    if (m_pStopButton && m_Spin.CanStop() && !m_pStopButton->IsEnabled()) m_pStopButton->SetEnabled(true);
    if (done) {
        m_Shell.OperationRequest(OP_CHEST_DONE);
        closePopLayer();
    }
}

bool KuiTreasureChest::OnTouchBegan(const engine::Touch& touch) {
    if (!m_pWheel || !IsOnBackground(touch.position)) return false;
    const Vec2 point = m_pWheel->ToLocal(touch.position);
    const int slot = GetPointAtPos(point.x, point.y);
    if (slot >= 0) m_Descs.OpenCustomDesc(kSlots[slot].name, touch.position);
    // A touch on the wheel is consumed even when it hits no slot.
    return true;
}
