// The body of a skill on the map: an arrow, a fireball, a wall of flames. It shows hits; the server deals the damage.
#pragma once

#include <array>
#include <cstdint>

#include "core/npc/npc_types.h"
#include "core/skill/missile_res.h"
#include "core/skill/missile_template.h"
#include "scene/geometry.h"

class KNpc;
class KSkill;
struct KMagicAttrib;

// What the form of a skill decides for one missile.
struct KMissleLaunch {
    int launcher = 0;
    int parentMissle = 0;  // the missile that launched this one, if any
    int target = 0;        // a character, if any
    int delay = 0;         // logic steps before the flight
    int direction = 0;     // of 64; -1 for none
};

class KMissle {
public:
    int GetIndex() const { return m_nIndex; }
    bool IsInUse() const { return m_nIndex > 0; }
    bool IsOnMap() const { return m_Place.region >= 0; }
    eMissleStatus GetStatus() const { return m_eStatus; }
    int GetLauncher() const { return m_Launch.launcher; }
    int GetTarget() const { return m_Launch.target; }
    int GetDirection() const { return m_Launch.direction; }
    // Whether the launcher's slot still holds the character that launched it.
    bool IsLauncherPresent() const;
    MapPoint GetMpsPos() const;
    KLightInfo GetLightInfo() const;

    // Setting up, in this order, a slot that the missile set has just handed out.
    void Create(const KMissleTemplate& source, const KSkill& skill, const KMissleLaunch& launch);
    void ApplyAttrib(const KMagicAttrib& attribute);
    // Components scaled by 1024.
    void SetFlightVector(MapPoint vector) { m_Vector = vector; }

    // One logic step. False when the missile is not, or no longer, alive.
    bool Activate();
    void Paint();
    // Takes the missile off the map and frees its slot. False when the slot was free.
    bool Remove();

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
    void Expire();
    void StepFlight();
    void DoVanish();
    void VanishWithEffect();
    bool HasLauncherMoved() const;
    MapPoint GetParentPos() const;
    KRPosition3 GetPosition() const;
    int64_t GetEndStep() const { return int64_t{m_Launch.delay} + m_Settings.lifeTime; }

    // missile_flight.cpp
    void OnFly();
    void Fall();
    bool Advance();
    bool Orbit(int radius, int centreDistance);
    void TurnBack();
    void AimAtTarget();
    bool JoinLauncher(MapPoint offset);
    bool CheckBeyondRegion(int64_t dx, int64_t dy);
    bool MoveTo(const RegionPosition& place);

    // missile_collision.cpp
    void CheckCollision();
    RegionPosition GetOffsetAxis(const RegionPosition& from, int cellsX, int cellsY) const;
    bool CanTouch(const KNpc& npc, const RegionPosition& cell) const;
    // The same without the relation, for a character already found to relate as the skill asks.
    bool CanReach(const KNpc& npc, const RegionPosition& cell) const;
    void ProcessCollision();
    void ProcessCollision(const RegionPosition& centre, int range);
    bool Hit(int npc);
    void DoCollision(int npc);
    bool CheckRepeatDamage(int npc) const;
    bool CheckCanDamage(int npc) const;
    void PushNpcInDamageStack(int npc);
    void EmptyDamageStack() { m_Hits.stack.fill(0); }

    // Its slot and its life.
    int m_nIndex = -1;  // own slot; -1 while free
    eMissleStatus m_eStatus = MS_WAIT;
    int m_nStep = 0;  // logic steps since it was set up

    // Who launched it, and at what.
    const KSkill* m_pSkill = nullptr;  // the skill manager keeps it
    KMissleLaunch m_Launch;
    uint32_t m_uLauncherId = 0;
    NPCCAMP m_LauncherCamp = CAMP_NOVICE;
    MapPoint m_LauncherStart;
    MapPoint m_ParentStart;
    uint32_t m_uTargetId = 0;

public:
    // Its place and flight.
    int m_nSubWorld = 0;
    RegionPosition m_Place;
    KMissleSettings m_Settings;

private:
    int m_nHeight = 0;  // map units
    MapPoint m_Vector;
    int m_nAngle = 0;  // of a circle or spiral
    int m_nStepsSinceAim = 0;
    bool m_bTurnedBack = false;

    Hits m_Hits;

    // Its look.
    int m_nDrawDirection = 0;
    KMissleRes m_Res;
};

extern std::array<KMissle, MAX_MISSLE> Missle;
