// Automatic play: once switched on, it drives the local player's character through the same requests as a hand would.
#pragma once

class KNpc;

class KPlayerAI {
public:
    // Binds to the player's character and calls Release.
    void Init(int playerIndex);
    // Follows the player to another character and keeps everything else.
    void Bind(KNpc& body) { m_pNpc = &body; }
    // Switches off and resets the state and the settings.
    void Release();

    // Switched on and not suspended by the server.
    bool IsActiving() const;
    // Switches it on or off.
    void SetActiving();
    // One logic step, while IsActiving.
    void Active();

    // Releases the locked target when there is one; otherwise locks `npc`, or for 0 the current or the nearest enemy.
    void SetLockTarget(int npc);
    // Turns to `npc`, or for 0 to another enemy nearby.
    void ChangeTarget(int npc);
    // Walks to the nearest character that can be talked to.
    void FindDialogerNear();
    // That character, or 0.
    int GetDialogerNear();
    // Casts the active skill at the nearest enemy, for a skill that was used by hand without a target.
    void AIUseSkill();

    bool m_bManualMove = false;  // the user moved or aimed by hand: no targets until the character stands
    bool m_bAutoRevive = false;  // a setting: answer the death message with the revive request
    int m_nTargetNpc = 0;
    int m_nTargetObj = 0;

private:
    bool m_bActive = false;
    KNpc* m_pNpc = nullptr;
};
