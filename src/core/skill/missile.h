// The body of a skill on the map: an arrow, a fireball, a wall of flames. It shows hits; the server deals the damage.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/npc/npc_types.h"
#include "core/skill/missile_res.h"
#include "core/skill/missile_template.h"

class KNpc;
class KSkill;
struct KMagicAttrib;

struct MisslePlace {
    int region = -1;  // slot in the sub-world; -1 when off the map
    int cellX = 0, cellY = 0;
    int offsetX = 0, offsetY = 0;  // 1/1024 map units
};

// What the form of a skill decides for one missile.
struct KMissleLaunch {
    int launcher = 0;
    int parentMissle = 0;  // the missile that launched this one, if any
    int target = 0;        // a character when positive
    int delay = 0;         // logic steps before the flight
    int direction = 0;     // of 64; -1 for none
};

class KMissle {
public:
    bool IsInUse() const { return m_nIndex > 0; }
    bool IsOnMap() const { return m_Place.region >= 0; }
    eMissleStatus GetStatus() const { return m_eStatus; }
    int GetLauncher() const { return m_Launch.launcher; }
    int GetTarget() const { return m_Launch.target; }
    int GetDirection() const { return m_Launch.direction; }
    int GetHeight() const { return m_nHeight; }
    // Whether the launcher's slot still holds the character that launched it.
    bool IsLauncherPresent() const;
    KRPosition2 GetMpsPos() const;
    KLightInfo GetLightInfo() const;

    // Setting up, in this order, a slot that the missile set has just handed out.
    void Create(const KMissleTemplate& source, const KSkill& skill, const KMissleLaunch& launch);
    void ApplyAttrib(const KMagicAttrib& attribute);
    // Components scaled by 1024.
    void SetFlightVector(KRPosition2 vector) { m_Vector = vector; }

    // One logic step. False when the missile is not, or no longer, alive.
    bool Activate();
    void Paint();
    // Takes the missile off the map and frees its slot. False when the slot was free.
    bool Remove();

    int m_nSubWorld = 0;
    MisslePlace m_Place;
    KMissleSettings m_Settings;

private:
    friend class KMissleSet;

    static constexpr int kRememberedHits = 20;

    // The characters already hit.
    struct Hits {
        // Without a damage interval, each of these is hit once only, and a full list ends the hitting.
        std::array<int, kRememberedHits> once{};
        // A moving missile passes through these; the oldest is forgotten first.
        std::array<int, kRememberedHits> stack{};
        int stackPosition = 0;
        int remaining = 0;  // 0: no limit
        int64_t nextDamageFrame = 0;
    };

    // missile.cpp
    void Release();
    void LeaveScene() const;
    void DropLostTarget();
    bool PrePareFly();
    void DoWait();
    void DoFly();
    void DoVanish();
    void VanishWithEffect();
    bool HasLauncherMoved() const;
    KRPosition2 GetParentPos() const;
    KRPosition3 GetPosition() const;
    const KSkill* GetSkill() const;

    // missile_flight.cpp
    void OnFly();
    void Fall();
    KRPosition2 NextDisplacement();
    KRPosition2 Orbit(int radius, int centreDistance);
    void TurnBack();
    void AimAtTarget();
    void JoinLauncher(KRPosition2 offset);
    bool CheckBeyondRegion(int dx, int dy);
    void MoveTo(const MisslePlace& place);
    std::optional<MisslePlace> GetOffsetAxis(const MisslePlace& from, int cellsX, int cellsY) const;

    // missile_collision.cpp
    bool CheckCollision();
    bool CanTouch(const KNpc& npc, const MisslePlace& cell) const;
    void ProcessCollision();
    void ProcessCollision(const MisslePlace& centre, int range);
    bool Hit(int npc);
    void DoCollision(int npc);
    bool CheckRepeatDamage(int npc) const;
    bool CheckCanDamage(int npc) const;
    void PushNpcInDamageStack(int npc);
    void EmptyDamageStack() { m_Hits.stack.fill(0); }

    int m_nIndex = -1;  // own slot; -1 while free
    eMissleStatus m_eStatus = MS_WAIT;
    int m_nStep = 0;
    int m_nHeight = 0;  // map units

    int m_nSkillId = 0;
    int m_nSkillLevel = 0;
    int m_nRelationMask = 0;

    KMissleLaunch m_Launch;
    uint32_t m_uLauncherId = 0;
    NPCCAMP m_LauncherCamp = CAMP_NOVICE;
    uint32_t m_uTargetId = 0;
    KRPosition2 m_LauncherStart;
    KRPosition2 m_ParentStart;

    KRPosition2 m_Vector;
    int m_nDrawDirection = 0;
    int m_nAngle = 0;  // of a circle or spiral
    int m_nStepsSinceAim = 0;
    bool m_bTurnedBack = false;

    Hits m_Hits;
    KMissleRes m_Res;
};

extern std::array<KMissle, MAX_MISSLE> Missle;
