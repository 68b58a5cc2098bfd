// The shapes in which one cast lays out its missiles or its child skills.
#pragma once

#include <initializer_list>

#include "core/skill/missile_template.h"
#include "scene/geometry.h"

class KMissle;
class KSkill;
struct KSkillSettings;

// Whom the missiles of a cast belong to.
struct TSkillParam {
    int launcher = 0;
    int parentMissle = 0;  // the missile that casts; 0 when the character does
    int delay = 0;         // logic steps, added to each missile's own delay
    int target = 0;        // a character, if any
};

class KMissleForms {
public:
    KMissleForms(const KSkill& skill, const TSkillParam& param);

    void CastWall(int direction, MapPoint centre) const;
    void CastLine(int direction, MapPoint origin) const;
    // Like CastLine, but the missiles fly exactly at the target rather than in the nearest of the 64 directions.
    void CastExtractiveLineMissle(int direction, MapPoint origin, MapPoint target) const;
    void CastSpread(int direction, MapPoint origin) const;
    void CastExtractiveSpreadMissle(int direction, MapPoint origin, MapPoint target) const;
    void CastCircle(int direction, MapPoint centre) const;
    void CastRound(int direction, MapPoint centre) const;
    void CastZone(int direction, MapPoint centre) const;

private:
    void Fan(int direction, MapPoint origin) const;
    // A missile, or else the child skill. False when no missile could be made.
    bool Place(MapPoint point, int direction, int index, std::initializer_list<eMissleMoveKind> flyingKinds) const;
    void PlaceInGrid(MapPoint point, int direction, int index) const;
    // Null when the pool is full or the point is not loaded.
    KMissle* Launch(MapPoint point, int direction, int index) const;
    void CastChild(MapPoint point, int index, int parentMissle) const;
    int DelayOf(int index) const;

    const KSkill& m_Skill;
    const KSkillSettings& m_Settings;
    TSkillParam m_Param;
};
