// The automatic play's collecting of what lies on the ground.
#pragma once

#include <optional>

#include "core/autoplay/hunting_ground.h"
#include "core/autoplay/skip_list.h"

class KObj;

class AutoCollector {
public:
    // `target` is the object being collected, which the player's own taps may change as well.
    AutoCollector(const AutoPlaySettings& settings, const HuntingGround& ground, int& target)
        : m_Settings(settings), m_Ground(ground), m_nTarget(target) {}

    // Picks up the tapped or else the nearest wanted object, or with `mayWalk` heads for it. Says whether it did.
    bool Collect(bool mayWalk);

    void ResetCounts() { m_nPickMoveCount = m_nPickRepeatCount = 0; }
    // Drops the target and gives the skipped objects another chance.
    void Reset();

private:
    int ChooseObject();
    bool CheckObject(const KObj& object, const std::optional<HuntingRange>& range);
    bool PassesFilter(const KObj& object) const;
    bool FollowObject(int index, bool mayWalk);

    const AutoPlaySettings& m_Settings;
    const HuntingGround& m_Ground;
    int& m_nTarget;
    SkipList m_SkipList;
    int m_nLastPickId = 0;  // the server's id, because the next drop may take the same pool slot
    int m_nPickMoveCount = 0;
    int m_nPickRepeatCount = 0;
};
