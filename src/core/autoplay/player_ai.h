// Automatic play: once switched on, it drives the local player's character through the same requests as a hand would.
#pragma once

#include <memory>

struct AutoPlaySettings;

class KPlayerAI {
public:
    KPlayerAI();
    ~KPlayerAI();

    // Switches off and resets the state and the settings.
    void Init();

    // Switched on and not suspended by the server.
    bool IsActiving() const;
    // Switches it on or off.
    void SetActiving();
    // One logic step.
    void Active();

    // See auto_play_settings.h. A change takes effect with the next step. Valid until the next Init.
    AutoPlaySettings& Settings();
    const AutoPlaySettings& Settings() const;

    // Releases the locked target when there is one; otherwise locks `npc`, or for 0 the current or the nearest enemy.
    void SetLockTarget(int npc);
    // Turns to `npc`, or for 0 to another enemy nearby.
    void ChangeTarget(int npc);
    // Walks to the nearest character that can be talked to.
    void FindDialogerNear();
    // That character, or 0.
    int GetDialogerNear() const;
    // Casts the active skill at the nearest enemy, for a skill that was used by hand without a target.
    void AIUseSkill();

    bool m_bManualMove = false;  // the user moved or aimed by hand: no targets until the character stands
    int m_nTargetNpc = 0;
    int m_nTargetObj = 0;

private:
    // Kept out of this header, which nearly every source file includes.
    struct State;

    bool CheckEverySecond();
    bool FollowLeader();

    bool m_bActive = false;
    std::unique_ptr<State> m_pState;
};
