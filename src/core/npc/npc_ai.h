// Takes the local player's body to the target that was tapped, and acts on it there. Others only obey the server.
#pragma once

class KNpcAI {
public:
    void Activate(int npcIndex);

private:
    void ProcessPlayer() const;
    void FollowPeople(int target) const;
    void FollowObject(int object) const;
    // True when the target is no longer worth following.
    static bool CheckNpc(int target);

    void ApproachDialoger(int target, int distanceSquare) const;
    void StartDialog(int target) const;
    void Attack(int target) const;
    void FollowPlayer(int target, int distanceSquare) const;

    int m_nIndex = 0;
};

extern KNpcAI NpcAI;
