// The three factions, and a player's membership. The table needs nothing else of the core.
#pragma once

#include <array>

#include "base/game_text.h"

class KFaction {
public:
    static constexpr int kCount = 3;

    bool Init();
    // Empty for a number that names no faction.
    GameText GetName(int number) const;

private:
    std::array<GameText, kCount> m_szNames;
};

extern KFaction g_Faction;

class KPlayerFaction {
public:
    static constexpr int kNone = -1;

    void Release() { *this = KPlayerFaction(); }
    void LeaveFaction() { m_nCurFaction = kNone; }
    int GetCurFactionNo() const { return m_nCurFaction; }
    GameText GetCurFactionName() const { return g_Faction.GetName(m_nCurFaction); }

    int m_nCurFaction = kNone;
    int m_nFirstFaction = kNone;
    int m_nJoinCount = 0;
};
