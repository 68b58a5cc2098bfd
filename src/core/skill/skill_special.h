// An animation that a missile leaves at a point, or on a character, for the length of one cycle.
#pragma once

#include <cstdint>

#include "core/npc/graphics/sprite_animation.h"
#include "scene/paint_records.h"

// Times are on the world set's step counter.
class KSkillSpecial {
public:
    // `direction` is one of 64; `npc` is the character to follow, or 0.
    KSkillSpecial(int missile, const SpriteAnimation& animation, KRPosition3 position, int direction, int npc,
                  uint32_t now);

    bool IsOver(uint32_t now) const { return now - m_uStart >= m_uLength; }
    bool Follows(uint32_t npcId) const { return m_nNpc > 0 && m_uNpcId == npcId; }

    void Draw(uint32_t now);
    // Takes its sprite off the screen.
    void Remove() const;

private:
    int m_nMissle;
    SpriteAnimation m_Animation;
    KRPosition3 m_Position;
    int m_nFirstFrame = 0;
    int m_nNpc;
    uint32_t m_uNpcId;
    uint32_t m_uStart;
    uint32_t m_uLength = 0;
};
