// One timed state (a buff or a debuff) on a character.
#pragma once

#include <array>

#include "core/magic_attrib.h"

inline constexpr int kMaxStateAttribs = 18;
inline constexpr int kStateLastsForever = -1;

struct KStateNode {
    int m_nSkillId = 0;
    int m_nLevel = 0;
    int m_nTime = 0;  // steps left, kStateLastsForever, or below that: minus the wall-clock second at which it ends
    int m_nValue = 0;
    bool m_bListed = false;  // the server may pause or remove it
    bool m_bPaused = false;

    // Applying these undoes the last change: negated while the state is in force, plain while it is paused.
    // Type 0 is an empty slot.
    std::array<KMagicAttrib, kMaxStateAttribs> m_Attribs{};
};
