// Steers one walking character around what is directly in its way. It never searches for a route.
#pragma once

class KNpcFindPath {
public:
    enum class Result { kOffMap = -1, kStop = 0, kGo = 1 };
    enum class Distance { kOverflow = -1, kWithinStep = 0, kFar = 1 };

    void Init(int npcIndex);
    void ClearSomeParameter();

    // The direction (0..63) of the next step from (x1024, y1024), given in 1/1024 map units.
    Result GetDir(int x1024, int y1024, int destX, int destY, int step, int* dir);

    // The obstacle kind that the character would meet after moving by (dx, dy), in 1/1024 map units; 0 when free.
    int CheckBarrier(int dx, int dy) const;

    static Distance CheckDistance(int x1, int y1, int x2, int y2, int step);

private:
    bool IsFree(int dir8, int step) const;
    Result ContinueDetour(int wanted, int step, int* dir);
    Result StartDetour(int wanted, int step, int* dir);
    bool IsWorthADetour(int x, int y) const;

    int m_nNpcIndex = 0;
    int m_nDestX = 0, m_nDestY = 0;
    int m_nDetourSteps = 0;
    int m_nDetourStarts = 0;  // for the remembered destination
    int m_nSide = 0;          // +1 turns toward larger directions, -1 toward smaller
    bool m_bDetouring = false;
};
