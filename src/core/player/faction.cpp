/*
 * Reads the faction names into memory, faction 0 from row 1, and serves them by number; they stay
 * empty until Init has loaded the table.
 */
#include "core/player/faction.h"

#include "base/tab_file.h"

KFaction g_Faction;

bool KFaction::Init() {
    constexpr size_t kNameLength = 63;
    KTabFile table;
    if (!table.Load("\\settings\\faction\\门派设定.txt"_gbk)) return false;
    // The table has no header row.
    for (int number = 0; number < kCount; ++number) m_szNames[number] = table.GetString(number + 1, 1, {}, kNameLength);
    return true;
}

GameText KFaction::GetName(int number) const { return number >= 0 && number < kCount ? m_szNames[number] : GameText(); }
