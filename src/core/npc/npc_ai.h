// Takes the local player's body to the target that was tapped, and acts on it there. Others only obey the server.
#pragma once

class KNpcAI {
public:
    void Activate(int npcIndex);

private:
    void ProcessPlayer();
    void FollowPeople(int target);
    void FollowObject(int object);
    // True when the target is no longer worth following.
    static bool CheckNpc(int target);

    void ApproachDialoger(int target, int distanceSquare);
    void StartDialog(int target);
    void Attack(int target);
    void FollowPlayer(int target, int distanceSquare);

    int m_nIndex = 0;
};

extern KNpcAI NpcAI;
