// What a live missile looks and sounds like, and the effects that it has left behind.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/skill/missile_template.h"
#include "core/skill/skill_special.h"

class KMissleRes {
public:
    // Chooses the look of a new missile in pool slot `slot`.
    void Init(int slot, const KMissleTemplate& source);
    // Removes every effect.
    void Clear();

    void PlaySound(eMissleStatus status) const;

    // Starts the animation of a state, on character `npc` when that is not 0. False when the state has none or the
    // character already shows one.
    bool CreateSpecialEffect(eMissleStatus status, KRPosition3 position, int direction, int npc);
    // Once a logic step.
    void StepEffects();
    bool HasEffects() const { return !m_Effects.empty(); }

    // Paints the flying missile, `elapsed` steps into a flight of `life`. False when there is no such frame.
    bool Draw(KRPosition3 position, int direction, int64_t life, int64_t elapsed) const;

private:
    int64_t FlightFrame(int framesPerDirection, int interval, int64_t life, int64_t elapsed) const;

    std::array<const KMissleStateLook*, MS_COUNT> m_Look{};  // null: nothing to show or play
    KMissleLooping m_Looping;
    int m_nSlot = 0;
    std::vector<KSkillSpecial> m_Effects;  // the effects that it has left behind
};
