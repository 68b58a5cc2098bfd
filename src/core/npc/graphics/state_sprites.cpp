/*
 * Keeps a character's state effects and target ring, and hands their frames to the render bridge.
 * Show matches the slots to the wanted ids, Animate moves the sprites on, and Draw and DrawRing
 * paint them. The bridge is given the character and a state id with each sprite, so taking away an
 * effect or a ring must name the same pair to it.
 */
#include "core/npc/graphics/state_sprites.h"

#include <algorithm>

#include "base/game_text.h"
#include "scene/render_bridge.h"

namespace {

// The ring's sprite is known to the view by a state id of its own.
constexpr int kFriendlyRingId = 254;
constexpr int kHostileRingId = 255;
constexpr int kRingFrames = 5;
// Five frames in 15 logic steps show each frame for 3.
constexpr int kRingCycle = 15;

void Drop(int npc, KStateSpr& state) {
    if (state.id == 0) return;
    if (g_pRenderBridge) g_pRenderBridge->RemoveSpriteByIdx(npc, state.id);
    state = {};
}

StatePlace LayerOf(const KStateSpr& state) {
    if (state.place == STATE_ANCHOR_HEAD) return StatePlace::Head;
    if (state.place == STATE_ANCHOR_FEET) return StatePlace::Feet;
    const int frame = state.control.GetCurFrame();
    // The range is half open: bounds of 2 and 5 put frames 2, 3 and 4 behind the body, and equal
    // bounds put none there.
    return frame >= state.behindFrom && frame < state.behindUntil ? StatePlace::BehindBody : StatePlace::BeforeBody;
}

void DrawState(int npc, const KStateSpr& state, KRPosition3 position, uint8_t alpha) {
    if (state.id == 0) return;
    position.nZ += state.height;
    g_pRenderBridge->DrawPrimitives_State(npc, state.id, state.control.MakeRecord(position, alpha), LayerOf(state));
}

int RingId(KStateSprites::Ring ring) {
    switch (ring) {
        case KStateSprites::Ring::None: return 0;
        case KStateSprites::Ring::Friendly: return kFriendlyRingId;
        case KStateSprites::Ring::Hostile: return kHostileRingId;
    }
    return 0;
}

}  // namespace

void KStateSprites::Show(int npc, std::span<const uint8_t> ids, const CStateMagicTable& table) {
    // Dropping comes first, so that the slots it frees are there for Add.
    for (KStateSpr& state : m_Slots) {
        if (std::ranges::count(ids, state.id) == 0) Drop(npc, state);
    }
    for (const int id : ids) {
        // States that already show keep their slot and their cycle, and an id listed twice takes
        // one slot.
        if (std::ranges::count(m_Slots, id, &KStateSpr::id) == 0) Add(id, table.GetInfo(id));
    }
}

void KStateSprites::Add(int id, const KStateGraphic& graphic) {
    // Slots lie place after place: the feet, with value 2, have slots 12 to 17.
    const auto slots = std::span(m_Slots).subspan(graphic.place * kSlotsPerPlace, kSlotsPerPlace);
    const auto slot = std::ranges::find(slots, 0, &KStateSpr::id);
    if (graphic.animation.file.empty() || slot == slots.end()) return;

    *slot = {id, graphic.place, graphic.behindFrom, graphic.behindUntil, graphic.height};
    slot->control.SetSprFile(graphic.animation);
}

void KStateSprites::SetRing(int npc, Ring from, Ring to) {
    if (from != Ring::None && g_pRenderBridge) g_pRenderBridge->RemoveSpriteByIdx(npc, RingId(from));
    // Without a file the sprite stands still in Animate, which is how it stays when no ring
    // follows.
    m_RingSprite.Release();
    if (to == Ring::None) return;

    const std::string& file =
        to == Ring::Hostile ? "\\Spr\\Ui4\\头顶图标\\脚底选中红.spr"_gbk : "\\Spr\\Ui4\\头顶图标\\脚底选中绿.spr"_gbk;
    m_RingSprite.SetSprFile(file, kRingFrames, 1, kRingCycle);
}

void KStateSprites::Animate() {
    for (KStateSpr& state : m_Slots) state.control.GetNextFrame();
    m_RingSprite.GetNextFrame();
}

void KStateSprites::Draw(int npc, StateAnchor place, KRPosition3 position, uint8_t alpha) const {
    for (const KStateSpr& state : std::span(m_Slots).subspan(place * kSlotsPerPlace, kSlotsPerPlace)) {
        DrawState(npc, state, position, alpha);
    }
}

void KStateSprites::DrawRing(int npc, Ring ring, KRPosition3 position, uint8_t alpha) const {
    if (ring == Ring::None) return;
    // The image is the one that the last SetRing chose, so `ring` must be the `to` given there;
    // here it only picks the id.
    g_pRenderBridge->DrawPrimitives_State(npc, RingId(ring), m_RingSprite.MakeRecord(position, alpha),
                                          StatePlace::Feet);
}
