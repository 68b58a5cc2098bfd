// The looping effects that show a character's states, and the ring under the player's target.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/npc/graphics/spr_control.h"
#include "core/npc/graphics/state_magic_table.h"

struct KStateSpr {
    int id = 0;  // 0: empty
    StateAnchor place = STATE_ANCHOR_HEAD;
    // The frames in which a body effect passes behind the character.
    int behindFrom = 0;
    int behindUntil = 0;
    int height = 0;
    KSprControl control;
};

// The owner keeps which ring shows, and whether any state does, where every step reads them: these sprites are
// touched only when that changes, and while they show.
class KStateSprites {
public:
    enum class Ring : uint8_t { None, Friendly, Hostile };

    // Shows the states of `ids` and no others. A place holds six; further ones are left out.
    void Show(int npc, std::span<const uint8_t> ids, const CStateMagicTable& table);
    // Puts the ring `to` in place of the ring `from` that shows.
    void SetRing(int npc, Ring from, Ring to);

    void Animate();
    // Paints the effects of one place at a map point, each raised by its own height.
    void Draw(int npc, StateAnchor place, KRPosition3 position, uint8_t alpha) const;
    // The ring goes with the feet.
    void DrawRing(int npc, Ring ring, KRPosition3 position, uint8_t alpha) const;

private:
    static constexpr int kSlotsPerPlace = 6;

    void Add(int id, const KStateGraphic& graphic);

    KSprControl m_RingSprite;
    std::array<KStateSpr, STATE_ANCHOR_COUNT * kSlotsPerPlace> m_Slots;
};
