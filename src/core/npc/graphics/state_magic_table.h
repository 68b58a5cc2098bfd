// Which sprite shows each state, and where on the character.
#pragma once

#include <array>

#include "core/npc/graphics/sprite_animation.h"

enum StateAnchor { STATE_ANCHOR_HEAD, STATE_ANCHOR_BODY, STATE_ANCHOR_FEET, STATE_ANCHOR_COUNT };

struct KStateGraphic {
    SpriteAnimation animation = {.frames = 1, .directions = 1, .interval = 1};
    StateAnchor place = STATE_ANCHOR_HEAD;
    bool loops = true;
    int behindFrom = 0;
    int behindUntil = 0;
    int height = 0;
};

class CStateMagicTable {
public:
    bool Init();
    // A graphic without a file for an id outside the table.
    const KStateGraphic& GetInfo(int id) const;

private:
    static constexpr int kMaxId = 256;

    std::array<KStateGraphic, kMaxId + 1> m_Graphics;  // by id
};
